// CHxObj utility selection and the project's utility specifications: the
// best entry for a process, the utility amount, and the save-time
// bookkeeping that checks the simulator's utility against the entries.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_side_support.h"
#include "exchangers/hx_side_text.h"
#include "framework/host_lists.h"
#include "host/genx32.h"
#include "host/kvpstat.h"
#include "host/uomcv32.h"
#include "framework/message_text.h"

namespace t = hx_side_text;

namespace {

// Sends one predefined step to the status line in sizing mode, so that a step's percent and its
// text always travel together.
void Status(const hx_text::StatusStep& step) {
  status_write(step.percent, hx_text::kStatusModeSizing, step.text);
}

// The terminal values of one entry, in DEG F and PSI.
struct EntryConditions {
  // Filled by UtilityEntryNumber in DEG F. An entry whose read fails is skipped before any
  // comparison, so a value left at 0 is never matched.
  double t_in = 0.0;
  double t_out = 0.0;
  double pressure = 0.0;
};

}  // namespace

// Choice ---------------------------------------------------------------------------------------

int CHxObj::hx_util_determine(char* name_out, const char* process, double t_in, double t_out) {
  // A null process is read as empty text. It is not sensible, so it passes on unchanged. The
  // search then seeks a sink, and is_utility_fluid_ok finds no entry suitable for it.
  const char* wanted = process ? process : "";
  if (SameTextIgnoringCase(wanted, hx_text::kProcessSensible)) {
    // Equal temperatures need no utility. 0 is returned with name_out untouched and nothing noted,
    // before the block or the table is consulted.
    if (t_out == t_in) return 0;
    // The direction follows the temperatures. 100 in and 150 out is heating; 150 in and 100 out is
    // cooling. The search below then knows whether to seek a source or a sink.
    wanted = t_out > t_in ? t::kProcessHeating : t::kProcessCooling;
  }
  // A utility named on the simulator block wins over the table. Its name is taken as written, with
  // no check of type, enabled state or approach.
  if (sim_block_object != nullptr && sim_block_object->IsValid()) {
    char block_utility[kStreamNameLen] = {};
    // The id is read with inheritance into a stream-name buffer. An absent or empty id falls
    // through to the table search.
    if (sim_block_object->GetValueWithInheritance(hx_text::kSlotUtilityId, block_utility,
                                                  sizeof block_utility) &&
        block_utility[0] != '\0') {
      // An entry name cut short could name another entry.
      if (std::strlen(block_utility) >= kNameLen) {
        char text[t::kMessageLen];
        std::snprintf(text, sizeof text, t::kMsgUtilityNameTooLong,
                      data_access::NamePrefixForMessage(block_utility).c_str());
        AddError(text);
        // No table search is tried in its place: the error stands and the caller gets 0.
        return 0;
      }
      // name_out must hold kNameLen characters; the length test above keeps the name whole.
      CopyText(name_out, kNameLen, block_utility);
      return 1;
    }
  }
  // For a sensible process the search receives heating or cooling, never sensible itself.
  return GetAppropriateUtility(name_out, wanted, t_in, t_out);
}

int CHxObj::GetAppropriateUtility(char* name_out, const char* process, double t_in,
                                  double t_out) {
  // Vaporization and heating need a source. Every other text, whether condensation, cooling or one
  // not known, seeks a sink.
  const bool source = SameTextIgnoringCase(process, hx_text::kProcessVaporization) ||
                      SameTextIgnoringCase(process, t::kProcessHeating);
  const char* wanted = source ? t::kUtilityTypeSource : t::kUtilityTypeSink;
  notes.AddTextList(source ? t::kNoteSeekSource : t::kNoteSeekSink, '\n');

  // The entries come from the utility table held in util_file. A table that cannot be opened gives
  // 0, with no note of a choice and no error.
  CkvProjectStreamsConfig config(user_instance, util_file, t::kUtilityConfigClass, 0, nullptr);
  if (!config.IsValid()) return 0;

  // A suitable entry replaces the best only when both of its differences are at or below the best
  // so far.
  double best_in = t::kNoDifferenceYet;
  double best_out = t::kNoDifferenceYet;
  char best[kNameLen] = {};
  bool announced = false;
  std::vector<std::string> causes;
  // Each pair names an entry and the temperature slot it lacked. After the walk any pair cancels
  // the choice, even when a suitable entry was found.
  std::vector<std::pair<std::string, const char*>> unknown_candidates;
  char text[t::kMessageLen];
  // The choice only reads the entries: their count stands for the whole walk.
  const int entry_count = config.GetNumEntries();
  for (int i = 0; i < entry_count; ++i) {
    // The entry is owned here and released at the end of each pass.
    std::unique_ptr<CkvProjectConfig> entry(config.InstantiateEntry(i));
    // An entry whose name the record cannot hold whole could only be named
    // cut, as another entry: it is never chosen.
    if (entry == nullptr || !entry->IsValid() || std::strlen(entry->Name()) >= kNameLen) continue;
    char type[kNameLen] = {};
    char enabled[kNameLen] = {};
    // An entry whose type cannot be read, or is not the wanted source or sink, is skipped
    // silently, before any note is written for it.
    if (!lib_get_value_c_api(entry.get(), t::kSlotUtilityType, type, sizeof type,
                             hx_text::kReadInherit) ||
        !SameTextIgnoringCase(type, wanted))
      continue;
    // The result of this read is not checked. An absent flag leaves the text empty, so only an
    // explicit no, in any case, passes the entry over.
    lib_get_value_c_api(entry.get(), t::kSlotEnabled, enabled, sizeof enabled,
                        hx_text::kReadInherit);
    if (SameTextIgnoringCase(enabled, hx_text::kNo)) continue;
    // The heading note is written once, just before the first enabled entry of the wanted type.
    if (!announced) notes.AddTextList(t::kNoteBestUtility, '\n');
    announced = true;

    double u_in = 0.0;
    double u_out = 0.0;
    char units[kNameLen] = {};
    // Without a units text the temperatures are taken in the project's units: DEG C when unit_type
    // is 1, else DEG F.
    if (!lib_get_value_c_api(entry.get(), t::kSlotTemperatureUnits, units, sizeof units,
                             hx_text::kReadInherit))
      CopyText(units, sizeof units, unit_type == 1 ? t::kUnitsDegC : hx_text::kUnitsDegF);
    // Temperatures in units the table does not know cannot be compared: the
    // entry is passed over (said by the reader). A temperature absent or
    // refused leaves the entry unknown, and it might be the best one: the
    // choice is then not made at all, rather than made without it.
    bool known = true;
    // The inlet is read first, then the exit; a break below leaves the exit unread.
    for (const auto& [slot, field] :
         {std::pair<const char*, double*>{hx_text::kSlotInletTemperature, &u_in},
          std::pair<const char*, double*>{t::kSlotExitTemperature, &u_out}}) {
      EntryRead why = EntryRead::kTaken;
      // The read is not required, so an absent slot still returns true, with why set to kAbsent.
      // Only a true return together with kTaken counts as a known temperature.
      if (UtilityEntryNumber(entry.get(), entry->Name(), slot, t::kSlotTemperatureUnits, units,
                             hx_text::kUnitsDegF, *field, /*required=*/false,
                             /*pressure_is_state=*/false, /*entry_serves_without=*/false,
                             /*pressure_is_rating=*/false, &why) &&
          why == EntryRead::kTaken)
        continue;
      known = false;
      // kUnits means the number's own units or the entry's could not be converted, and a warning
      // was already given. The entry is passed over without joining the unknown candidates.
      if (why == EntryRead::kUnits) break;
      // An entry whose temperature units cannot be read is passed over
      // whatever its numbers: it could not be the best one.
      double probe = 0.0;
      // The probe only tests whether the entry's units text converts to DEG F. When it does not,
      // UtilityValueInUnits has warned and the entry is passed over.
      if (!UtilityValueInUnits(entry->Name(), t::kSlotTemperatureUnits, units,
                               hx_text::kUnitsDegF, probe))
        break;
      // The entry remains a candidate that could not be judged. An entry lacking both temperatures
      // adds two pairs, one for each slot.
      unknown_candidates.emplace_back(entry->Name(), slot);
    }
    // An entry with either temperature unknown is never suitable. For the rest,
    // is_utility_fluid_ok applies the minimum approach at three ends.
    const bool suitable = known && is_utility_fluid_ok(process, t_in, t_out, u_in, u_out);
    FormatMessage(text, sizeof text, suitable ? t::kNoteSuitable : t::kNoteNotSuitable,
                  entry->Name());
    notes.AddTextList(text, '\n');
    if (!suitable) {
      // Told only when no entry serves: then the user needs each cause.
      if (known) {
        // Causes are gathered for known entries only. The empty test covers a process that is
        // neither heating nor cooling duty: is_utility_fluid_ok rejects it, though every approach
        // may pass.
        const std::string cause = UtilityEndThatFails(entry->Name(), process, t_in, t_out, u_in,
                                                      u_out);
        if (!cause.empty()) causes.push_back(cause);
      }
      continue;
    }
    // The differences pair counter-current ends: the utility inlet against the process exit, and
    // the utility exit against the process inlet.
    const double d_in = std::fabs(u_in - t_out);
    const double d_out = std::fabs(u_out - t_in);
    // Both must be no larger, so ties go to the later entry. Take heating from 100 to 150 with
    // suitable entries in this order. 300/290 gives 150 and 190. 250/240 gives 100 and 140 and
    // replaces it. 240/250 gives 90 and 150 and does not.
    if (d_in <= best_in && d_out <= best_out) {
      best_in = d_in;
      best_out = d_out;
      CopyText(best, sizeof best, entry->Name());
    }
  }
  // Every such entry is named, even when a suitable one was found. The choice then gives 0 and
  // name_out is untouched.
  if (!unknown_candidates.empty()) {
    for (const auto& [name, slot] : unknown_candidates)
      ReportUtilityEntryUnknown(t::kErrUtilityCandidateUnknown, name.c_str(), slot);
    return 0;
  }
  // best stays empty only when no entry passed the suitability test.
  if (best[0] != '\0') {
    CopyText(name_out, kNameLen, best);
    std::snprintf(text, sizeof text, t::kNoteChosen, best);
    notes.AddTextList(text, '\n');
    return 1;
  }
  // With no entry chosen, the general message comes first. Then each recorded cause not already
  // among the errors follows, so a repeated cause is listed once.
  notes.AddTextList(t::kMsgNoSuitableUtility, '\n');
  AddError(t::kMsgNoSuitableUtility);
  for (const std::string& cause : causes) {
    if (!errors.IsMember(cause.c_str())) AddError(cause.c_str());
  }
  return 0;
}

namespace {

// One approach an entry must clear: a utility end beyond a process end by
// more than the minimum, above it for a source, below it for a sink.
struct ApproachCheck {
  // True when the check takes the utility's inlet, else its exit.
  bool utility_inlet;
  // True when the check takes the process inlet, else its exit.
  bool process_inlet;
};
// In the order the choice tests them: the utility inlet against the process
// inlet and exit, then the utility exit against the process inlet.
constexpr ApproachCheck kApproachChecks[] = {{true, true}, {true, false}, {false, true}};

}  // namespace

// Returns the message for the first check in kApproachChecks that fails, or empty text when all
// three clear. Take a source with process 100 to 150 and utility 160 to 140. The approaches are
// 60, then 10, so the second is reported when the minimum is at least 10 and below 60.
std::string CHxObj::UtilityEndThatFails(const char* entry, const char* process, double p_in,
                                        double p_out, double u_in, double u_out) {
  const bool source = SameTextIgnoringCase(process, hx_text::kProcessVaporization) ||
                      SameTextIgnoringCase(process, t::kProcessHeating);
  for (const ApproachCheck& check : kApproachChecks) {
    const double utility = check.utility_inlet ? u_in : u_out;
    const double stream = check.process_inlet ? p_in : p_out;
    // The sign makes a positive approach mean the utility lies on the right side: above the stream
    // for a source, below it for a sink.
    const double approach = source ? utility - stream : stream - utility;
    // An approach equal to the minimum fails, as in is_utility_fluid_ok.
    if (approach > t::kMinimumApproachDegF) continue;
    char text[t::kMessageLen];
    FormatMessage(text, sizeof text, t::kMsgUtilityEndFails,
                  data_access::NamePrefixForMessage(entry).c_str(),
                  check.utility_inlet ? t::kEndInlet : t::kEndExit, utility,
                  source ? t::kAbove : t::kBelow,
                  check.process_inlet ? t::kEndInlet : t::kEndExit, stream);
    return text;
  }
  return {};
}

// Returns 1 only when all three approaches exceed the minimum strictly. Vaporization or heating
// want the utility above the process, condensation or cooling below it, and any other text gives
// 0. Heating from 100 to 150 with utility 200 to 180 has approaches 100, 50 and 80.
int CHxObj::is_utility_fluid_ok(const char* process, double p_in, double p_out, double u_in,
                                double u_out) {
  const double gap = t::kMinimumApproachDegF;
  if (SameTextIgnoringCase(process, hx_text::kProcessVaporization) ||
      SameTextIgnoringCase(process, t::kProcessHeating))
    return (u_in - p_in > gap && u_in - p_out > gap && u_out - p_in > gap) ? 1 : 0;
  if (SameTextIgnoringCase(process, hx_text::kProcessCondensation) ||
      SameTextIgnoringCase(process, t::kProcessCooling))
    return (p_in - u_in > gap && p_out - u_in > gap && p_in - u_out > gap) ? 1 : 0;
  return 0;
}

// Returns true with value in the wanted units when the slot is read and usable. An optional slot
// that is absent or refused also returns true and leaves value as it was, so callers that need a
// number test why.
bool CHxObj::UtilityEntryNumber(CkvValueObject* entry, const char* name, const char* slot,
                                const char* units_slot, const char* entry_units,
                                const char* wanted, double& value, bool required,
                                bool pressure_is_state, bool entry_serves_without,
                                bool pressure_is_rating, EntryRead* why) {
  EntryRead ignored = EntryRead::kTaken;
  // A null why is served by a local, so the code below always has an outcome to write.
  EntryRead& outcome = why != nullptr ? *why : ignored;
  outcome = EntryRead::kTaken;
  double number = 0.0;
  char carried[kNameLen] = {};
  // A text that is no number is said, and taken as the slot not given; a
  // slot the entry needs and lacks is said naming the entry.
  const Found found = ReadNumberAsWrittenApi(entry, slot, &number, carried, sizeof carried);
  // Only a required slot is warned about when absent, and a warning already listed is not added
  // again.
  if (found == Found::kAbsent && required) {
    char text[t::kMessageLen];
    FormatMessage(text, sizeof text, t::kMsgUtilitySlotMissing,
                  data_access::NamePrefixForMessage(name).c_str(), slot);
    if (!warnings.IsMember(text)) AddWarning(text);
  }
  if (found != Found::kValue) {
    outcome = found == Found::kAbsent ? EntryRead::kAbsent : EntryRead::kRefused;
    // Required slots fail here; optional ones succeed, with the outcome telling why no number
    // came.
    return !required;
  }
  // The number's own units, when it carries any, before the entry's.
  const bool own = carried[0] != '\0';
  const char* units = own ? carried : entry_units;
  // The number as read, before conversion, so the messages of TakeState and
  // TakeDesignPressureRating show what the entry holds.
  const double written = number;
  // A warning for unusable units names the value's own slot when the units came with the number,
  // else the units slot. The value is left unconverted.
  if (!UtilityValueInUnits(name, own ? slot : units_slot, units, wanted, number,
                           entry_serves_without)) {
    outcome = EntryRead::kUnits;
    return false;
  }
  Found taken = Found::kValue;
  // A pressure read as a rating goes through TakeDesignPressureRating, but only when PSI is
  // wanted. Other pressures are checked as states only when pressure_is_state is set.
  if (pressure_is_rating && std::strcmp(wanted, hx_text::kUnitsPsi) == 0)
    taken = TakeDesignPressureRating(name, slot, written, units, wanted, &value);
  // A temperature is a state of the utility: one below absolute zero is
  // said with the number as written, and the entry cannot serve.
  else if (std::strcmp(wanted, hx_text::kUnitsDegF) == 0 ||
           (pressure_is_state && std::strcmp(wanted, hx_text::kUnitsPsi) == 0))
    taken = TakeState(name, slot, written, units, wanted, &value);
  else
    value = number;
  if (taken == Found::kValue) return true;
  // A state or rating that was turned down makes the read fail, whether or not the slot is
  // required.
  outcome = taken == Found::kAbsent ? EntryRead::kAbsent : EntryRead::kRefused;
  return false;
}

// The slot fills two places in the format. An identical message already among the errors is not
// added again.
void CHxObj::ReportUtilityEntryUnknown(const char* format, const char* entry,
                                       const char* slot) {
  char text[t::kMessageLen];
  FormatMessage(text, sizeof text, format, data_access::NamePrefixForMessage(entry).c_str(),
                slot, slot);
  if (!errors.IsMember(text)) AddError(text);
}

// Returns true after replacing value with its conversion. On failure value is left as given, one
// warning says why, and false is returned.
bool CHxObj::UtilityValueInUnits(const char* entry, const char* units_slot, const char* units,
                                 const char* wanted, double& value, bool entry_serves_without) {
  double converted = value;
  if (hx_side::ConvertKnown(value, units, wanted, converted)) {
    value = converted;
    return true;
  }
  char meant[kNameLen] = {};
  char cause[t::kMessageLen] = {};
  // For units the table does not know, a suggested spelling is added to the cause when
  // units_is_known offers one.
  if (!units_is_known(units, meant, sizeof meant)) {
    std::string unknown = t::kUtilityUnitsUnknown;
    if (meant[0] != '\0') {
      FormatMessage(cause, sizeof cause, t::kUtilityUnitsHint, meant);
      unknown += cause;
    }
    CopyText(cause, sizeof cause, unknown.c_str());
  } else {
    const char* measure = units_measure(units);
    const char* measure_wanted = units_measure(wanted);
    FormatMessage(cause, sizeof cause, t::kUtilityUnitsOtherMeasure, measure ? measure : "",
                  measure_wanted ? measure_wanted : "");
  }
  char text[t::kMessageLen];
  FormatMessage(text, sizeof text,
                entry_serves_without ? t::kMsgUtilityValueUnitsUnusable
                                     : t::kMsgUtilityUnitsUnusable,
                data_access::NamePrefixForMessage(entry).c_str(), units_slot,
                data_access::NamePrefixForMessage(units).c_str(), cause);
  // The same warning, for the same entry, slot and units, is listed once however often it arises.
  if (!warnings.IsMember(text)) AddWarning(text);
  return false;
}

// Amount -----------------------------------------------------------------------------------------

int CHxObj::hx_util_calc_utility_amount(int model_type) {
  // The record is shared with the other design steps; its fields are in English units.
  HX_INFO& r = *record;
  // For the two utility models the amount is a side's process flow. HX_MODEL_COLD_UTIL takes the
  // hot side's mass flow; HX_MODEL_HOT_UTIL takes the cold side's.
  if (model_type == HX_MODEL_COLD_UTIL) {
    r.util_amount = r.hot_mass_flow;
  } else if (model_type == HX_MODEL_HOT_UTIL) {
    r.util_amount = r.cold_mass_flow;
  } else if (model_type == HX_MODEL_IN_EX) {
    char block_utility[kStreamNameLen] = {};
    // Only an exchanger model without an amount yet asks the block, and only when the block names
    // a utility.
    if (r.util_amount <= 0.0 && sim_block_object != nullptr && sim_block_object->IsValid() &&
        lib_get_value_c_api(sim_block_object, hx_text::kSlotUtilityId, block_utility,
                            sizeof block_utility, hx_text::kReadInherit)) {
      // Room for the id plus the marker suffix; snprintf cuts the text should the two not fit.
      char suffixed[kStreamNameLen + 16];
      std::snprintf(suffixed, sizeof suffixed, "%s%s", block_utility,
                    hx_text::kMarkerUtilitySuffix);
      char text[t::kMessageLen];
      // The block's usage applies only when the record's util_resource equals the id with the
      // suffix, ignoring case. Otherwise a note names both and the usage is not read.
      if (SameTextIgnoringCase(suffixed, r.util_resource)) {
        // A usage is a flow: a negative one is said and left out.
        ReadStreamAmount(sim_block_object, t::kSlotUtilityUsage, hx_text::kUnitsLbPerHour,
                         &r.util_amount);
        // A usage of 0 adds no note and leaves the fallbacks below to work out the amount.
        if (r.util_amount != 0.0) {
          std::snprintf(text, sizeof text, t::kNoteBlockUsage, r.util_amount);
          notes.AddTextList(text, '\n');
        }
      } else {
        std::snprintf(text, sizeof text, t::kNoteBlockUsageNotUsed, r.util_resource, suffixed);
        notes.AddTextList(text, '\n');
      }
    }
    // Without an amount or an energy per mass, one is sought from the heat capacity of the
    // utility's fluid.
    if (r.util_amount <= 0.0 && r.util_energy_per_mass <= 0.0) UtilityEnergyPerMassFromCp();
    // The amount is duty over energy per mass: a duty of 1,000,000 with 500 per unit mass gives
    // 2,000.
    if (r.util_amount <= 0.0 && r.util_energy_per_mass > 0.0)
      r.util_amount = r.duty / r.util_energy_per_mass;
  }
  // 1 is returned whatever the outcome; an amount still at 0 or below shows that none could be
  // worked out.
  return 1;
}

// Sets util_energy_per_mass from cp times the temperature change, or warns and leaves it as it
// was.
void CHxObj::UtilityEnergyPerMassFromCp() {
  HX_INFO& r = *record;
  char text[t::kMessageLen];
  // Only a sensible duty can be worked out here. Any other or empty process gives a warning naming
  // it, or the unknown text, on each call.
  if (!SameTextIgnoringCase(r.util_ht_process, hx_text::kProcessSensible)) {
    // A phase change takes its latent heat, which the entry alone can give.
    std::snprintf(text, sizeof text, t::kMsgUtilityPhaseChangeNoEnergy, r.util_name,
                  r.util_ht_process[0] != '\0' ? r.util_ht_process : t::kProcessUnknown);
    AddWarning(text);
    return;
  }
  // The library takes kelvin and atmospheres, so the mean of the two temperatures and the pressure
  // are converted from DEG F and PSI.
  const double t_mean_k =
      hx_side::Convert((r.util_t_in + r.util_t_out) / 2.0, hx_text::kUnitsDegF, t::kUnitsDegK);
  const double p_atm = hx_side::Convert(r.util_p, hx_text::kUnitsPsi, t::kUnitsAtm);
  // Without an inlet phase no cp is sought, which leads to the warning below.
  const double cp = r.util_phase_in[0] != '\0'
                        ? hx_side::LibraryCp(r.fl2_component, t_mean_k, p_atm, r.util_phase_in)
                        : 0.0;
  // The absolute change serves heating and cooling alike: 100 to 60 with a cp of 0.5 gives 20.
  const double change = std::fabs(r.util_t_out - r.util_t_in);
  const double energy = cp * change;
  // A cp of 0, a change of 0, or a result that is not finite gives a warning and no energy per
  // mass.
  if (!(std::isfinite(energy) && energy > 0.0)) {
    std::snprintf(text, sizeof text, t::kMsgUtilitySensibleNoEnergy, r.util_name);
    AddWarning(text);
    return;
  }
  r.util_energy_per_mass = energy;
  // The working, with cp, change and result, is logged among the calculations.
  std::snprintf(text, sizeof text, t::kCalcUtilityEnergyFromCp, r.util_name, cp, change, energy);
  calculations.AddTextList(text, '\n');
}

// Save-time bookkeeping ----------------------------------------------------------------------------

int CHxObj::hx_util_calc_info() {
  Status(t::kStatusCheckingEquipment);
  Status(t::kStatusUtilityCalcs);
  // The component is marked only when the check returns 1. Only the utility models can return 1;
  // the exchanger model always gives 0 there.
  if (hxst1_check_utility_amount(comp_file, record->hx_model_type) && comp_object != nullptr &&
      comp_object->IsValid())
    comp_object->SetValue(t::kSlotUpdatedUtilityFile, hx_text::kYes);
  Status(t::kStatusUpdatedSpecs);
  // 1 is returned whether or not the utility file was updated.
  return 1;
}

int CHxObj::hxst1_check_utility_amount(const char* /*database*/, int model_type) {
  HX_INFO& r = *record;
  char in_name[kNameLen] = {};
  char out_name[kNameLen] = {};
  int result = 0;
  // Each handled model creates the utility's stream objects. The stream names then go to the side
  // given by hx_util_get_util_stream_side.
  if (model_type == HX_MODEL_IN_EX) {
    Status(t::kStatusWritingUtility);
    // Energy per mass follows duty and amount: 1,000,000 over 2,000 gives 500. An amount of 0
    // leaves it as it was.
    if (r.util_amount > 0.0) r.util_energy_per_mass = r.duty / r.util_amount;
    hx_util_create_util_object(in_name, out_name, r.fl2_component, r.util_description,
                               r.util_amount, r.util_t_in, r.util_t_out, r.util_p, r.duty);
  } else if (model_type == HX_MODEL_HOT_UTIL || model_type == HX_MODEL_COLD_UTIL) {
    // A hot-utility model takes the cold side's flow, temperatures and inlet pressure; a
    // cold-utility model takes the hot side's.
    const bool cold = model_type == HX_MODEL_HOT_UTIL;
    const double flow = cold ? r.cold_mass_flow : r.hot_mass_flow;
    const double t_in = cold ? r.cold_t_in : r.hot_t_in;
    const double t_out = cold ? r.cold_t_out : r.hot_t_out;
    const double pressure = cold ? r.cold_p_in : r.hot_p_in;
    if (flow > 0.0) r.util_energy_per_mass = r.duty / flow;
    Status(t::kStatusUtilityFlowKnown);
    Status(t::kStatusCheckUpdate);
    // The entry's name replaces util_description before the streams are made, so the streams carry
    // the name of the matched or new entry. result is 1 only when the table yielded one.
    result = hx_util_update_utility_file(util_file, r.fl2_component, r.util_description, t_in,
                                         t_out, pressure, r.util_energy_per_mass) == 1
                 ? 1
                 : 0;
    Status(t::kStatusWritingUtility);
    Status(t::kStatusCreatingStreams);
    hx_util_create_util_object(in_name, out_name, r.fl2_component, r.util_description, flow,
                               t_in, t_out, pressure, r.duty);
  } else {
    // Other models do nothing and change no stream name.
    return 0;
  }
  // 0 puts the names on the shell streams and 1 on the tube streams; any other value leaves both.
  switch (hx_util_get_util_stream_side()) {
    case 0:
      CopyText(r.shell_in_stream, sizeof r.shell_in_stream, in_name);
      CopyText(r.shell_out_stream, sizeof r.shell_out_stream, out_name);
      break;
    case 1:
      CopyText(r.tube_in_stream, sizeof r.tube_in_stream, in_name);
      CopyText(r.tube_out_stream, sizeof r.tube_out_stream, out_name);
      break;
    default:
      break;
  }
  return result;
}

// Specification update ------------------------------------------------------------------------------

int CHxObj::hx_util_exists(double a, double b, double c, double ref_a, double ref_b,
                           double ref_c) {
  // A reference of 0 matches any value. Otherwise the relative difference is compared: 101 against
  // 100 differs by 0.01 and matches when the tolerance is at least that.
  auto matches = [](double value, double reference) {
    return reference == 0.0 ||
           std::fabs(value - reference) / std::fabs(reference) <= t::kUtilityMatchTolerance;
  };
  // All three must match; one miss rejects the entry.
  return matches(a, ref_a) && matches(b, ref_b) && matches(c, ref_c) ? 1 : 0;
}

int CHxObj::hx_util_update_utility_file(const char* database, const char* fluid, char* name_out,
                                        double t_in, double t_out, double pressure,
                                        double energy_per_mass) {
  // A table that will not open gives 0, before any status line.
  CkvProjectStreamsConfig config(user_instance, database, t::kUtilityConfigClass, 0, nullptr);
  if (!config.IsValid()) return 0;
  Status(t::kStatusCheckingUtility);

  // The entries are counted afresh on each pass.
  for (int i = 0; i < config.GetNumEntries(); ++i) {
    std::unique_ptr<CkvProjectConfig> entry(config.InstantiateEntry(i));
    if (entry == nullptr || !entry->IsValid()) continue;
    char entry_fluid[kNameLen] = {};
    lib_get_value_c_api(entry.get(), t::kSlotFluid, entry_fluid, sizeof entry_fluid,
                        hx_text::kReadInherit);
    // Fluid names compare without regard to case. Entries for other fluids are passed over before
    // their numbers are read.
    if (!SameTextIgnoringCase(entry_fluid, fluid)) continue;
    EntryConditions stored;
    char t_units[kNameLen] = {};
    char p_units[kNameLen] = {};
    // Without a units text the entry's numbers are in the project's units,
    // as the choice of a utility reads them.
    const bool metric = unit_type == 1;
    if (!lib_get_value_c_api(entry.get(), t::kSlotTemperatureUnits, t_units, sizeof t_units,
                             hx_text::kReadInherit))
      CopyText(t_units, sizeof t_units, metric ? t::kUnitsDegC : hx_text::kUnitsDegF);
    if (!lib_get_value_c_api(entry.get(), t::kSlotPressureUnits, p_units, sizeof p_units,
                             hx_text::kReadInherit))
      CopyText(p_units, sizeof p_units, metric ? t::kUnitsKpa : hx_text::kUnitsPsi);
    // The three values are states of the utility, each in the units it
    // carries, else in the entry's. An entry that lacks one, gives it in
    // units the table does not know, or gives a state no fluid can have
    // (warned) matches nothing: a missing value would otherwise match every
    // utility.
    const char* entry_name = entry->Name();
    // The reads stop at the first failure, so at most one missing slot of an entry is warned
    // about.
    if (!UtilityEntryNumber(entry.get(), entry_name, hx_text::kSlotInletTemperature,
                            t::kSlotTemperatureUnits, t_units, hx_text::kUnitsDegF, stored.t_in,
                            /*required=*/true) ||
        !UtilityEntryNumber(entry.get(), entry_name, t::kSlotExitTemperature,
                            t::kSlotTemperatureUnits, t_units, hx_text::kUnitsDegF, stored.t_out,
                            /*required=*/true) ||
        !UtilityEntryNumber(entry.get(), entry_name, t::kSlotEntryPressure,
                            t::kSlotPressureUnits, p_units, hx_text::kUnitsPsi, stored.pressure,
                            /*required=*/true, /*pressure_is_state=*/true))
      continue;
    // A match whose name name_out cannot hold whole is passed over, and the walk goes on to the
    // remaining entries.
    if (hx_util_exists(t_in, t_out, pressure, stored.t_in, stored.t_out, stored.pressure) &&
        std::strlen(entry->Name()) < kNameLen) {
      // The matched entry names the utility streams.
      CopyText(name_out, kNameLen, entry->Name());
      Status(t::kStatusAddedUtility);
      return 1;
    }
  }

  // No entry matched: a new one is named, filled and committed, and its name is returned.
  char name[kNameLen] = {};
  // When no name can be made, the table gets no new entry and 0 is returned.
  if (!GetNewUtilityDescription(config, fluid, t_in, pressure, name)) return 0;
  hx_util_add_slot_values(config, pressure, t_in, t_out, energy_per_mass, fluid, name);
  config.Commit();
  CopyText(name_out, kNameLen, name);
  Status(t::kStatusAddedUtility);
  return 1;
}

// The name is built from the fluid, pressure and inlet temperature. When it names an existing
// entry, numbered forms are tried from 1 up.
int CHxObj::GetNewUtilityDescription(CkvProjectStreamsConfig& config, const char* fluid,
                                     double t_in, double pressure, char* name_out) {
  char candidate[kNameLen];
  const char* fluid_text = fluid ? fluid : "";
  // A name that does not fit is refused, never cut into another entry's name.
  int used = std::snprintf(candidate, sizeof candidate, t::kEntryNameFormat, fluid_text,
                           pressure, t_in);
  if (used < 0 || static_cast<std::size_t>(used) >= sizeof candidate) return 0;
  // A name counts as taken when an entry can be instantiated under it.
  auto taken = [&config](const char* name) {
    std::unique_ptr<CkvProjectConfig> entry(config.InstantiateEntry(name));
    return entry != nullptr;
  };
  // With the plain name and suffix 1 taken and 2 free, the name ends numbered 2. Once the suffix
  // passes kMaxEntrySuffix, 0 is returned.
  for (int suffix = 1; taken(candidate); ++suffix) {
    if (suffix > t::kMaxEntrySuffix) return 0;
    used = std::snprintf(candidate, sizeof candidate, t::kNumberedEntryNameFormat, fluid_text,
                         pressure, t_in, suffix);
    if (used < 0 || static_cast<std::size_t>(used) >= sizeof candidate) return 0;
  }
  CopyText(name_out, kNameLen, candidate);
  return 1;
}

int CHxObj::hx_util_add_slot_values(CkvProjectStreamsConfig& config, double pressure,
                                    double t_in, double t_out, double energy_per_mass,
                                    const char* fluid, const char* name) {
  // An entry that cannot be added or opened gives 0 before any value is written.
  if (!config.AddEntry(name)) return 0;
  std::unique_ptr<CkvProjectConfig> entry(config.InstantiateEntry(name));
  if (entry == nullptr || !entry->IsValid()) return 0;
  // A simulator's air stays air: entered as water, no later save would find
  // it and every save would add another entry.
  const char* entry_fluid = t::kFluidWater;
  const char* type = t::kUtilityTypeSink;
  // A fluid whose name contains steam becomes a steam source. An exact match for air stays air, as
  // a sink. Any other fluid is stored as water, also a sink.
  if (hx_side::Contains(fluid, t::kFluidSteam)) {
    entry_fluid = t::kFluidSteam;
    type = t::kUtilityTypeSource;
  } else if (SameTextIgnoringCase(fluid, hx_text::kFluidAir)) {
    entry_fluid = hx_text::kFluidAir;
  }
  const bool metric = unit_type == 1;
  // The record's values are English. A metric project gets the entry in DEG C, kPa and cal/g, with
  // the units slots below set to match.
  if (metric) {
    energy_per_mass = hx_side::Convert(energy_per_mass, t::kUnitsBtuPerLb, t::kUnitsCalPerG);
    t_in = hx_side::Convert(t_in, hx_text::kUnitsDegF, t::kUnitsDegC);
    t_out = hx_side::Convert(t_out, hx_text::kUnitsDegF, t::kUnitsDegC);
    pressure = hx_side::Convert(pressure, hx_text::kUnitsPsi, t::kUnitsKpa);
  }
  CkvProjectConfig& e = *entry;
  e.SetValue(t::kSlotEntryDescription, name);
  // The numbers carry no units of their own, so they are read in the units named by the units
  // slots.
  e.SetValue(t::kSlotEntryPressure, pressure, "");
  e.SetValue(hx_text::kSlotInletTemperature, t_in, "");
  e.SetValue(t::kSlotExitTemperature, t_out, "");
  e.SetValue(t::kSlotEnergyPerMass, energy_per_mass, "");
  e.SetValue(t::kSlotUnitCost, 0.0, "");
  e.SetValue(t::kSlotUnitCostUnits, metric ? t::kCostUnitsMetric : t::kCostUnitsEnglish);
  e.SetValue(t::kSlotPressureUnits, metric ? t::kUnitsKpa : hx_text::kUnitsPsi);
  e.SetValue(t::kSlotTemperatureUnits, metric ? t::kUnitsDegC : hx_text::kUnitsDegF);
  e.SetValue(t::kSlotFluid, entry_fluid);
  e.SetValue(t::kSlotUtilityType, type);
  // The design pressure is the operating pressure itself, and the design temperature is the hotter
  // end: 300 in and 250 out gives 300.
  e.SetValue(t::kSlotDesignPressure, pressure, "");
  e.SetValue(t::kSlotDesignTemperature, t_in > t_out ? t_in : t_out, "");
  return 1;
}
