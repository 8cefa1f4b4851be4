// CTwObj: the column's process data from the simulator block (stage count,
// profile extremes, fluid properties, report units, defaults, inlet maxima)
// and the stage services of the stage-by-stage design.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "host/genx32.h"
#include "host/kvlista.h"
#include "host/ucnv32.h"
#include "towers/tw_obj.h"
#include "framework/host_lists.h"
#include "towers/tw_tables.h"
#include "framework/message_owners.h"
#include "framework/message_text.h"
#include "framework/tolerances.h"

using namespace tw_text;
using tw_tables::kDefaultLiquidDensityPcf;
using tw_tables::LoadedTable;
using tw_tables::TableNumber;

namespace {

// Defaults of the fluid properties when no stream gives them.
constexpr double kDefaultLiquidMolWeight = 18.0;
constexpr double kDefaultVaporMolWeight = 28.0;
constexpr double kDefaultVaporDensityPcf = 0.075;
// Floors of the inlet maxima: ambient temperature and pressure.
constexpr double kInletTemperatureFloorDegF = 77.0;
constexpr double kInletPressureFloorPsi = 15.0;

// Room for a slot name built from a profile name.
constexpr std::size_t kSlotNameLen = 256;
// Room for a message naming a profile slot and two units texts.
constexpr std::size_t kProfileMessageLen = 768;

// One row of a stage table: its label, the stage it names (0 for a label
// that is no number) and its text.
struct StageRow {
  std::string label;
  double stage;
  std::string value;
};

// A stage table's rows in stage order (labels that are no number by their
// text), the first row of a stage standing for it.
std::vector<StageRow> StageRows(const CStrList& labels, const CStrList& values) {
  std::vector<StageRow> rows;
  for (int i = 0; i < labels.GetLength() && i < values.GetLength(); ++i) {
    const char* label = labels.GetTextAt(i);
    const char* value = values.GetTextAt(i);
    if (label == nullptr || value == nullptr) continue;
    rows.push_back({label, TableNumber(label), value});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const StageRow& a, const StageRow& b) {
    return a.stage != b.stage ? a.stage < b.stage : a.label < b.label;
  });
  return rows;
}

// Two rows of the same stage: the same number ("2" and "2.0"), or, for
// labels that are no number, the same text.
bool SameStage(const StageRow& a, const StageRow& b) {
  return a.stage != 0.0 || b.stage != 0.0 ? a.stage == b.stage : a.label == b.label;
}

// Marks of condenser and reboiler stages in a stage table's labels.
constexpr char kCondenserMark = 'C';
constexpr char kReboilerMark = 'R';

}  // namespace

// Main sequence ----------------------------------------------------------------------

int CTwObj::tw_setup_main() {
  WriteStatus(kStatusCheckingModel);
  stages_given = 0.0;
  // A stage count beyond any column would be designed into as many trays.
  auto within_limit = [this]() {
    if (!(tw->number_of_stages > kMostStages)) return 1;
    // Room for the whole message with the longest number either field can show.
    char message[2 * kNameLen];
    // Stages are made whole upwards in what is said: a shortcut model
    // designs on the fraction, but a column has no half stage.
    if (stages_given > 0.0 && stages_given != std::floor(stages_given))
      std::snprintf(message, sizeof message, kFormatMsgTooManyStagesGiven,
                    std::ceil(tw->number_of_stages), stages_given, kMostStages);
    else
      std::snprintf(message, sizeof message, kFormatMsgTooManyStages, tw->number_of_stages,
                    kMostStages);
    ReportError(message);
    return 0;
  };
  if (SameTextIgnoringCase(item_model, kModelShortcut))
    return tw_setup_for_shortcut_models(kShortcutCaseShortcut) && within_limit();
  if (SameTextIgnoringCase(item_model, kModelVumpa) || SameTextIgnoringCase(item_model, kModelTebro))
    return tw_setup_for_shortcut_models(kShortcutCaseVumpaTebro) && within_limit();

  struct Profile {
    StatusStep status;
    const char* name;
    double* max;
    double* min;
    const char* error;
  };
  WriteStatus(kStatusStages);
  if (!tw_setup_get_total_trays_start_tray_and_end_tray()) {
    // Without a simulator block nothing gives the stages: said, naming what
    // the column looked for.
    if (item_model[0] == '\0' || simulator_type == KV_SIM_NONE) {
      const std::string block =
          sim_block_name[0] != '\0' ? std::string(" (\"") + sim_block_name + "\")" : "";
      char cause[kProfileMessageLen];
      FormatMessage(cause, sizeof cause, kFormatMsgNoSimulation, component_name, block.c_str());
      ReportWarning(cause);
    }
    ReportError(kMsgNoStages);
    return 0;
  }
  if (!within_limit()) return 0;
  ReportUnitsReads report_units;
  // The flows' smallest values are not kept.
  double unused_liquid_min = 0.0;
  double unused_vapor_min = 0.0;
  const Profile profiles[] = {
      {kStatusPressures, kProfilePressure, &tw->max_stage_pressure, &tw->min_stage_pressure,
       kMsgNoPressures},
      {kStatusTemperatures, kProfileTemperature, &tw->max_stage_temperature,
       &tw->min_stage_temperature, kMsgNoTemperatures},
      {kStatusLiquidFlows, kProfileLiquidFlow, &tw->max_liquid_flow, &unused_liquid_min,
       kMsgNoLiquidFlows},
      {kStatusVaporFlows, kProfileVaporFlow, &tw->max_vapor_flow, &unused_vapor_min,
       kMsgNoVaporFlows},
  };
  for (const Profile& profile : profiles) {
    WriteStatus(profile.status);
    if (!tw_setup_get_stage_max_and_min_values(profile.name, *profile.max, *profile.min,
                                               report_units)) {
      char cause[kProfileMessageLen];
      std::snprintf(cause, sizeof cause, kFormatMsgNoProfile, sim_block_name, profile.name,
                    profile.name, profile.name);
      ReportWarning(cause);
      ReportError(profile.error);
      return 0;
    }
  }
  tw->stage_temperature_found = 1;
  WriteStatus(kStatusLiquidMw);
  tw_setup_get_liq_mw_and_den();
  WriteStatus(kStatusVaporMw);
  tw_setup_get_vap_mw_and_den();
  WriteStatus(kStatusReportUnits);
  tw_setup_get_flow_temp_pres_duty_units(report_units);
  WriteStatus(kStatusDefaults);
  tw_setup_get_default_values();
  WriteStatus(kStatusConverting);
  tw_setup_convert_to_internal_units();
  WriteStatus(kStatusInletMaxima);
  tw_setup_get_stream_max_temp_and_pressure(1, kSlotInletStream);
  WriteStatus(kStatusSetupDone);
  return 1;
}

// Stage count ------------------------------------------------------------------------

int CTwObj::tw_setup_get_total_trays_start_tray_and_end_tray() {
  if (item_model[0] == '\0') return tw->number_of_trays > 0.0 ? 1 : 0;
  switch (simulator_type) {
    case KV_SIM_VIREO:
      tw_vireo_get_tray_info();
      break;
    case KV_SIM_CHEMCAD:
    case KV_SIM_ZEMOR:
    case KV_SIM_SIMSCI:
      tw_setup_get_theoretical_number_of_stages();
      // Without a stage count the condenser and reboiler have no stage to
      // take: the count would only turn negative.
      if (!(tw->number_of_stages > 0.0)) break;
      if (check_exists(kSlotCondenserDuty)) {
        tw->number_of_stages -= 1.0;
        tw->start_stage += 1.0;
      }
      if (check_exists(kSlotReboilerDuty)) {
        tw->number_of_stages -= 1.0;
        tw->end_stage -= 1.0;
      }
      break;
    default:
      break;
  }
  // A count that the condenser and reboiler took down to 0 or below leaves
  // no stage to design.
  return tw->number_of_stages > 0.0 && tw->start_stage != 0.0 && tw->end_stage != 0.0 ? 1 : 0;
}

void CTwObj::tw_vireo_get_tray_info() {
  tw->number_of_stages = tw->start_stage = tw->end_stage = 0.0;
  double given = 0.0;
  const double stages = tw_read_stage_count(true, &given);
  if (stages > 0.0) {
    stages_given = given;
    tw->number_of_stages = stages;
    tw->start_stage = 1.0;
    tw->end_stage = tw->number_of_stages;
  }
  if (!(tw->number_of_stages > 0.0)) return;
  if (check_exists(kSlotCondenserDuty)) {
    tw->number_of_stages -= 1.0;
    tw->start_stage += 1.0;
  }
  if (!check_exists(kSlotReboilerDuty)) return;
  if (!tw_setup_vireo_reb_thermosiphon()) {
    tw->number_of_stages -= 1.0;
    tw->end_stage -= 1.0;
    return;
  }
  // A thermosiphon reboiler: its configuration says how many stages it takes.
  if (sim_block_object == nullptr || !sim_block_object->IsValid()) return;
  char config[kNameLen] = {};
  if (!sim_block_object->GetValueWithInheritance(kSlotThermosyphonConfig, config, sizeof config))
    return;
  tw->number_of_stages -= std::strcmp(config, kThermosyphonDouble) == 0 ? 2.0 : 1.0;
}

int CTwObj::tw_setup_vireo_reb_thermosiphon() {
  const SearchLists lists = MakeSearchLists();
  // A vapour fraction given (in (0, 1]; outside it said) marks a
  // thermosiphon.
  double fraction = 0.0;
  return ReadFraction(lists.databases, lists.objects, kSlotReboilerVaporFraction,
                      host_names::kUnitsFraction, FractionRule::kFraction, &fraction) != Found::kAbsent
             ? 1
             : 0;
}

int CTwObj::tw_setup_get_theoretical_number_of_stages() {
  tw->number_of_stages = tw->start_stage = tw->end_stage = 0.0;
  const SearchLists lists = MakeSearchLists();
  // A count not given (or said and not used): the stage table decides.
  double given = 0.0;
  const double stages = tw_read_stage_count(true, &given);
  if (stages > 0.0) {
    stages_given = given;
    tw->number_of_stages = stages;
    tw->start_stage = 2.0;
    tw->end_stage = stages;
    return 1;
  }
  char table[kNameLen] = {};
  if (!ReadObjectName(lists, kSlotStagePressureTable, table, sizeof table)) return 0;
  LoadedTable rows;
  if (!lib_lo_load_list2_all(lists.databases, table, &rows.names, &rows.values)) return 0;
  lo_load_list2_trim(rows.names, rows.values);
  const int count = list2_length(rows.names);
  if (count == 0) return 0;
  char model[kNameLen] = {};
  lib_get_value_c(lists.databases, lists.objects, kSlotItemModel, model, sizeof model,
                  kReadInherit);
  if (SameTextIgnoringCase(model, kModelSideStripper)) {
    tw->number_of_stages = count;
    tw->start_stage = 1.0;
    tw->end_stage = count;
    return 1;
  }
  for (int i = 0; i < count; ++i) {
    const char* label = list2_get_item(rows.names, i, nullptr);
    if (label == nullptr || *label == '\0') continue;
    const double stage = TableNumber(label);
    if (stage != 0.0) {
      tw->number_of_stages += 1.0;
      if (tw->start_stage == 0.0 || stage < tw->start_stage) tw->start_stage = stage;
      if (stage > tw->end_stage) tw->end_stage = stage;
    } else if (std::strchr(label, kCondenserMark) != nullptr ||
               std::strchr(label, kReboilerMark) != nullptr) {
      tw->number_of_stages += 1.0;
    }
  }
  return 1;
}

// Profiles ----------------------------------------------------------------------------

int CTwObj::tw_setup_get_stage_max_and_min_values(const char* name, double& max, double& min,
                                                  ReportUnitsReads& reads) {
  const SearchLists lists = MakeSearchLists();
  // A stage temperature or gauge pressure of 0 is a state like any other:
  // its presence comes from the slot. A flow of 0 is no flow.
  const bool states = std::strcmp(name, kProfileTemperature) == 0 ||
                      std::strcmp(name, kProfilePressure) == 0;
  auto holds_zero = [&](const char* slot) {
    double value = 0.0;
    return states &&
           lib_read_value(lists.databases, lists.objects, slot, "", &value) == Found::kValue &&
           value == 0.0;
  };
  // Each extreme is a number, with its own units or plain.
  struct Extreme {
    const char* format;
    char slot[kSlotNameLen];
    char units[kNameLen];
    double value;
    // Who holds it, for what is said of it: the item or the block.
    std::string owner;
  };
  Extreme extremes[] = {{kFormatProfileMaximum, {}, {}, 0.0, {}},
                        {kFormatProfileMinimum, {}, {}, 0.0, {}}};
  char report_units[kNameLen] = {};
  const int named = tw_setup_get_profile_units(name, report_units, sizeof report_units, reads);
  bool found = true;
  // A flow profile without its smallest flow (or with a smallest of 0, no
  // flow) is sized on its largest, as with a negative smallest one.
  bool minimum_flow_absent = false;
  for (Extreme& extreme : extremes) {
    FormatMessage(extreme.slot, sizeof extreme.slot, extreme.format, name);
    // The number with the units it is written in: the report's units rule
    // below compares them with the report's own, and the state is tested in
    // them. The item and its block hold a report's extremes.
    bool held = false;
    for (CkvValueObject* object : {static_cast<CkvValueObject*>(comp_object),
                                   static_cast<CkvValueObject*>(sim_block_object)}) {
      if (held || object == nullptr || !object->IsValid()) continue;
      held = object->GetValueWithInheritance(extreme.slot, extreme.value, extreme.units,
                                             sizeof extreme.units);
      if (held)
        extreme.owner = message_owners::ObjectPrefix(object == comp_object ? component_name
                                                                           : sim_block_name);
    }
    // Elsewhere it is read by its measure straight into the report's units
    // (a plain number is in them already): a state no fluid can have, or
    // units of another measure, is said there and the stage table decides.
    if (!held) {
      const Found read =
          states ? lib_read_value(lists.databases, lists.objects, extreme.slot, report_units,
                                  &extreme.value)
                 : ReadDesignValue(lists.databases, lists.objects, extreme.slot, report_units,
                                   &extreme.value);
      extreme.units[0] = '\0';
      if (read == Found::kRefused) {
        found = false;
        break;
      }
    }
    if (extreme.value == 0.0 && !holds_zero(extreme.slot)) {
      if (!states && &extreme == &extremes[1]) {
        minimum_flow_absent = true;
        break;
      }
      found = false;
      break;
    }
  }
  if (found && minimum_flow_absent) {
    // Said as the negative smallest flow is, by the holder of the largest.
    const std::string owner = !extremes[0].owner.empty()
                                  ? extremes[0].owner
                                  : message_owners::ObjectPrefix(sim_block_name);
    char message[kProfileMessageLen];
    std::snprintf(message, sizeof message, kFormatMsgMinimumFlowAbsent, owner.c_str(),
                  extremes[1].slot, kMsgMaximumServesAlone);
    ReportWarning(message);
    std::memcpy(extremes[1].units, extremes[0].units, sizeof extremes[1].units);
    extremes[1].value = extremes[0].value;
  }
  // An extreme no fluid can have is not used (said in the units it was
  // given in): the stage table, else no profile at all, stands for the pair.
  // A negative smallest flow is no flow either, but the largest, which the
  // design is sized on, serves alone.
  if (found) {
    for (Extreme& extreme : extremes) {
      const char* units = extreme.units[0] != '\0' ? extreme.units : report_units;
      if (const char* state = tw_setup_impossible_stage_state(name, extreme.value, units)) {
        const bool minimum_flow = !states && &extreme == &extremes[1];
        tw_setup_warn_impossible_stage(extreme.slot, extreme.value, units, state,
                                       extreme.owner.c_str(),
                                       minimum_flow && found ? kMsgMaximumServesAlone : "");
        if (minimum_flow && found) {
          std::memcpy(extreme.units, extremes[0].units, sizeof extreme.units);
          extreme.value = extremes[0].value;
        } else {
          found = false;
        }
      }
    }
  }
  if (found) {
    for (Extreme& extreme : extremes)
      found = tw_setup_profile_value_in_report_units(name, extreme.slot, extreme.units,
                                                     report_units, named, extreme.value) &&
              found;
  }
  if (found) {
    max = extremes[0].value;
    min = extremes[1].value;
    return 1;
  }
  char table[kNameLen] = {};
  if (!ReadObjectName(lists, name, table, sizeof table)) return 0;
  LoadedTable rows;
  if (!lib_lo_load_list2_all(lists.databases, table, &rows.names, &rows.values)) return 0;
  lo_load_list2_trim(rows.names, rows.values);
  const int count = list2_length(rows.names);
  bool refused = false;
  bool used = false;
  const std::string table_owner =
      message_owners::ObjectLabel(sim_block_name) + ", \"" + name + "\" table: ";
  bool text_said = false;
  for (int i = 0; i < count; ++i) {
    const char* text = list2_get_item(rows.values, i, nullptr);
    // A row that holds a text is that row alone: said (once a table, as a
    // refused value is) and left out.
    if (text != nullptr && *text != '\0' && !tw_tables::IsTableNumber(text)) {
      if (!text_said) {
        const char* label = list2_get_item(rows.names, i, nullptr);
        char message[kProfileMessageLen];
        FormatMessage(message, sizeof message, kFormatMsgStageTableText, table_owner.c_str(),
                      label != nullptr ? label : "", table, text);
        ReportWarning(message);
      }
      text_said = true;
      continue;
    }
    const double value = TableNumber(text);
    // A row of 0 is a temperature or a gauge pressure; an empty row, or a
    // flow of 0, gives nothing.
    if (states ? !tw_tables::IsTableNumber(text) : value == 0.0) continue;
    // A table of many stages is said once, by its first refused value.
    if (const char* state = tw_setup_impossible_stage_state(name, value, report_units)) {
      if (!refused)
        tw_setup_warn_impossible_stage(table, value, report_units, state, table_owner.c_str(),
                                       "");
      refused = true;
      continue;
    }
    // The extremes start from the first value used, not from 0: a column
    // whose stages are all below 0 has its maximum below 0.
    if (!used || value < min) min = value;
    if (!used || value > max) max = value;
    used = true;
  }
  // A table whose every state was refused gives no profile.
  return refused && !used ? 0 : 1;
}

bool CTwObj::tw_setup_lowest_stage_pressure(double start, double end, double* lowest) {
  const SearchLists lists = MakeSearchLists();
  char table[kNameLen] = {};
  if (!ReadObjectName(lists, kProfilePressure, table, sizeof table)) return false;
  LoadedTable rows;
  if (!lib_lo_load_list2_all(lists.databases, table, &rows.names, &rows.values)) return false;
  lo_load_list2_trim(rows.names, rows.values);
  ReportUnitsReads reads;
  char units[kNameLen] = {};
  tw_setup_get_profile_units(kProfilePressure, units, sizeof units, reads);
  bool found = false;
  const int count = list2_length(rows.names);
  for (int i = 0; i < count; ++i) {
    const double stage = TableNumber(list2_get_item(rows.names, i, nullptr));
    if (stage < start || stage > end) continue;
    const char* text = list2_get_item(rows.values, i, nullptr);
    // A pressure no fluid can have was said when the column read the table.
    if (!tw_tables::IsTableNumber(text)) continue;
    const double value = TableNumber(text);
    if (tw_setup_impossible_stage_state(kProfilePressure, value, units) != nullptr) continue;
    const double psi = ConvertUnits(value, units, kUnitsPsi);
    if (!found || psi < *lowest) *lowest = psi;
    found = true;
  }
  return found;
}

// A stage temperature below absolute zero, or a stage pressure not above zero
// absolute, is no state of a fluid (as a stream's): the reason, or null for a
// possible state or another profile, whose values are no states.
const char* CTwObj::tw_setup_impossible_stage_state(const char* profile, double value,
                                                    const char* units) {
  if (std::strcmp(profile, kProfileTemperature) == 0)
    return data_access::ImpossibleTemperature(value, units);
  if (std::strcmp(profile, kProfilePressure) == 0)
    return data_access::ImpossiblePressure(value, units);
  // A flow profile's values are amounts: one below 0 is no flow.
  if (std::strcmp(profile, kProfileLiquidFlow) == 0 || std::strcmp(profile, kProfileVaporFlow) == 0)
    return value < 0.0 ? kStateNegativeFlow : nullptr;
  return nullptr;
}

void CTwObj::tw_setup_warn_impossible_stage(const char* slot, double value, const char* units,
                                            const char* state, const char* owner,
                                            const char* consequence) {
  char message[kProfileMessageLen];
  std::snprintf(message, sizeof message, kFormatMsgImpossibleStage, owner, slot, value, units,
                state, consequence);
  ReportWarning(message);
}

namespace {

// The report's units slot of each profile, and the units its plain values
// are in when the report names none.
struct ProfileUnits {
  const char* profile;
  const char* units_slot;
  const char* fallback;
};
constexpr ProfileUnits kProfileUnits[] = {
    {kProfilePressure, kSlotStagePressureUnits, kUnitsPsi},
    {kProfileTemperature, kSlotStageTemperatureUnits, kUnitsDegF},
    {kProfileLiquidFlow, kSlotStageFlowUnits, kUnitsLbmolPerHour},
    {kProfileVaporFlow, kSlotStageFlowUnits, kUnitsLbmolPerHour},
};

const ProfileUnits* FindProfileUnits(const char* profile) {
  for (const ProfileUnits& entry : kProfileUnits)
    if (std::strcmp(entry.profile, profile) == 0) return &entry;
  return nullptr;
}

// Whether units `a` convert into units `b` as the same units: 0 and 1 go
// through unchanged (a scale or an offset would show on one of them).
bool SameUnits(const char* a, const char* b) {
  for (const double probe : {0.0, 1.0}) {
    double out = 0.0;
    if (!CSizeEquip::ConvertUnitsChecked(probe, a, b, out) ||
        std::fabs(out - probe) > tolerances::kSameNumberShare)
      return false;
  }
  return true;
}

}  // namespace

int CTwObj::tw_setup_get_profile_units(const char* name, char* units, std::size_t size,
                                       ReportUnitsReads& reads) {
  units[0] = '\0';
  const ProfileUnits* entry = FindProfileUnits(name);
  if (entry == nullptr) return 0;
  // The conversion to internal units reads the same slot from the same
  // source with the same fallback: a value put into these units here is
  // taken from them there.
  if (tw_setup_report_units(reads, entry->units_slot, units, size)) return 1;
  CopyText(units, size, entry->fallback);
  return 0;
}

int CTwObj::tw_setup_profile_value_in_report_units(const char* name, const char* slot,
                                                   const char* value_units,
                                                   const char* report_units, int units_named,
                                                   double& value) {
  // A plain number is in the report's units already.
  if (value_units[0] == '\0' || report_units[0] == '\0') return 1;
  char message[kProfileMessageLen];
  double converted = 0.0;
  if (!ConvertUnitsChecked(value, value_units, report_units, converted)) {
    std::snprintf(message, sizeof message, kFormatProfileUnitsUnusable, slot, value_units,
                  report_units);
    ReportWarningOnce(message);
    return 0;
  }
  if (units_named && !SameUnits(value_units, report_units)) {
    const ProfileUnits* entry = FindProfileUnits(name);
    std::snprintf(message, sizeof message, kFormatProfileUnitsDisagree, name, value_units,
                  entry != nullptr ? entry->units_slot : "", report_units, value_units);
    ReportWarningOnce(message);
  }
  value = converted;
  return 1;
}

// Fluid properties of the sorted streams ------------------------------------------------

namespace {

// Largest positive molecular weight and smallest positive density of a pass
// over streams.
struct PhaseProperties {
  double mol_weight = 0.0;
  double density = 0.0;
  void Take(double mw, double rho) {
    if (mw > 0.0 && mw > mol_weight) mol_weight = mw;
    if (rho > 0.0 && (density == 0.0 || rho < density)) density = rho;
  }
};

}  // namespace

void CTwObj::tw_setup_get_liq_mw_and_den() {
  tw_setup_phase_properties(bottoms_exit_streams, reflux_streams, kStreamLiquidDensity,
                            tw->liq_mol_weight, tw->liq_density);
}

void CTwObj::tw_setup_get_vap_mw_and_den() {
  tw_setup_phase_properties(overhead_streams, bottoms_return_streams, kStreamVaporDensity,
                            tw->vap_mol_weight, tw->vap_density);
}

void CTwObj::tw_setup_phase_properties(void* first, void* second, const char* density_slot,
                                       double& mol_weight, double& density) {
  void* streams = list2_create();
  for (void* list : {first, second})
    if (list != nullptr && list2_length(list) > 0) list2_append_lists(streams, list);
  PhaseProperties found;
  for (int i = 0; i < list2_length(streams); ++i) {
    const char* name = list2_get_item(streams, i, nullptr);
    if (name == nullptr || *name == '\0') continue;
    char class_text[kNameLen] = {};
    int class_id = 0;
    if (!lib_stream_type(name, class_text, class_id)) continue;
    CkvStream stream(name, class_id, project, 0);
    if (!stream.IsValid()) continue;
    found.Take(tw_stream_amount(stream, name, kStreamMolecularWeight, kUnitsNone),
               tw_stream_amount(stream, name, density_slot, kUnitsPcf));
  }
  if (found.mol_weight > 0.0) mol_weight = found.mol_weight;
  if (found.density > 0.0) density = found.density;
  list2_delete(streams);
}

// Units of the report, defaults and conversion -------------------------------------------

void CTwObj::tw_setup_units_source(char* out, std::size_t size) {
  if (GetSimCounter() != KV_SIM_SIMSCI) {
    const SearchLists lists = MakeSearchLists();
    CopyText(out, size, lists.objects);
    return;
  }
  // Without a units object every default applies.
  ReadObjectName(sim_block_object, kSlotUnitsObjectReference, out, size);
}

void CTwObj::tw_setup_get_flow_temp_pres_duty_units(ReportUnitsReads& reads) {
  tw_setup_get_units(reads);
}

int CTwObj::tw_setup_report_units(ReportUnitsReads& reads, const char* slot, char* out,
                                  std::size_t size) {
  if (!reads.source_read) {
    tw_setup_units_source(reads.source, sizeof reads.source);
    CopyText(reads.databases, sizeof reads.databases, MakeSearchLists().databases);
    reads.source_read = true;
  }
  if (reads.source[0] == '\0') return out[0] != '\0' ? 1 : 0;
  ReportUnitsReads::Text* held = nullptr;
  for (ReportUnitsReads::Text& text : reads.texts) {
    if (text.slot == nullptr) {
      text.slot = slot;
      lib_get_value_c(reads.databases, reads.source, slot, text.text, sizeof text.text,
                      kReadInherit);
    }
    if (std::strcmp(text.slot, slot) == 0) {
      held = &text;
      break;
    }
  }
  // A slot past those held, or a text longer than one is held, is read anew.
  if (held == nullptr || size > sizeof held->text)
    return lib_get_value_c(reads.databases, reads.source, slot, out, size, kReadInherit);
  if (held->text[0] != '\0') CopyText(out, size, held->text);
  return out[0] != '\0' ? 1 : 0;
}

void CTwObj::tw_setup_get_units(ReportUnitsReads& reads) {
  struct UnitsField {
    const char* slot;
    char* field;
    std::size_t size;
    const char* fallback;
  };
  const UnitsField fields[] = {
      {kSlotStagePressureUnits, tw->stage_pressure_units, sizeof tw->stage_pressure_units,
       kUnitsPsi},
      {kSlotStageTemperatureUnits, tw->stage_temperature_units,
       sizeof tw->stage_temperature_units, kUnitsDegF},
      {kSlotStageDutyUnits, tw->stage_duty_units, sizeof tw->stage_duty_units, kUnitsBtuPerHour},
      {kSlotStageFlowUnits, tw->stage_flow_units, sizeof tw->stage_flow_units,
       kUnitsLbmolPerHour},
  };
  for (const UnitsField& units : fields) {
    tw_setup_report_units(reads, units.slot, units.field, units.size);
    if (units.field[0] == '\0') CopyText(units.field, units.size, units.fallback);
  }
}

void CTwObj::tw_setup_get_default_values() {
  struct Default {
    double* field;
    double value;
    const char* message;
  };
  const Default defaults[] = {
      {&tw->liq_mol_weight, kDefaultLiquidMolWeight, kMsgLiquidMwDefault},
      {&tw->vap_mol_weight, kDefaultVaporMolWeight, kMsgVaporMwDefault},
      {&tw->liq_density, kDefaultLiquidDensityPcf, kMsgLiquidDensityDefault},
      {&tw->vap_density, kDefaultVaporDensityPcf, kMsgVaporDensityDefault},
  };
  for (const Default& d : defaults) {
    if (*d.field != 0.0) continue;
    *d.field = d.value;
    ReportWarning(d.message);
  }
}

void CTwObj::tw_setup_convert_to_internal_units() {
  tw_setup_toconvert(tw->stage_temperature_units, sizeof tw->stage_temperature_units, kUnitsDegF,
                     tw->max_stage_temperature, tw->min_stage_temperature);
  tw_setup_toconvert(tw->stage_pressure_units, sizeof tw->stage_pressure_units, kUnitsPsi,
                     tw->max_stage_pressure, tw->min_stage_pressure);
  if (tw->stage_flow_units[0] != '\0') {
    tw->max_liquid_flow = ConvertUnits(tw->max_liquid_flow, tw->stage_flow_units,
                                       kUnitsLbmolPerHour);
    tw->max_vapor_flow = ConvertUnits(tw->max_vapor_flow, tw->stage_flow_units,
                                      kUnitsLbmolPerHour);
  }
  CopyText(tw->stage_flow_units, sizeof tw->stage_flow_units, kUnitsLbmolPerHour);
  tw_setup_convert_to_mass_flow(tw->max_liquid_flow, tw->liq_mol_weight);
  tw_setup_convert_to_mass_flow(tw->max_vapor_flow, tw->vap_mol_weight);
  CopyText(tw->stage_flow_units, sizeof tw->stage_flow_units, kUnitsLbPerHour);
}

void CTwObj::tw_setup_toconvert(char* units, std::size_t units_size, const char* target,
                                double& first, double& second) {
  if (units[0] == '\0') return;
  first = ConvertUnits(first, units, target);
  second = ConvertUnits(second, units, target);
  CopyText(units, units_size, target);
}

void CTwObj::tw_setup_convert_to_mass_flow(double& flow, double mol_weight) {
  flow *= mol_weight;
}

// Inlet maxima and the primary fluid ---------------------------------------------------

void CTwObj::tw_setup_get_stream_max_temp_and_pressure(int, const char*) {
  WriteStatus(kStatusCheckingInlets);
  double max_temperature = kInletTemperatureFloorDegF;
  double max_pressure = kInletPressureFloorPsi;
  for (int i = 0; inlet_streams != nullptr && i < list2_length(inlet_streams); ++i) {
    const char* name = list2_get_item(inlet_streams, i, nullptr);
    if (name == nullptr || *name == '\0') continue;
    char class_text[kNameLen] = {};
    int class_id = 0;
    if (!lib_stream_type(name, class_text, class_id)) continue;
    CkvStream stream(name, class_id, project, 0);
    if (!stream.IsValid()) continue;
    char fluid[sizeof tw->primary_fluid] = {};
    if (lib_get_value_c_api(&stream, kStreamPrimaryFluid, fluid, sizeof fluid, kReadInherit)) {
      CopyText(tw->primary_fluid, sizeof tw->primary_fluid, fluid);
    } else if (tw->primary_fluid[0] == '\0') {
      CopyText(tw->primary_fluid, sizeof tw->primary_fluid, kDefaultPrimaryFluid);
    }
    // A state no fluid can have is said and left out, as a missing one.
    double state = 0.0;
    if (lib_read_value_api(&stream, kStreamPressure, kUnitsPsi, &state) == Found::kValue)
      tw->stream_pressure = state;
    if (lib_read_value_api(&stream, kStreamTemperature, kUnitsDegF, &state) == Found::kValue)
      tw->stream_temperature = state;
    tw->stream_max_temperature = std::max(max_temperature, tw->stream_temperature);
    tw->stream_max_pressure = std::max(max_pressure, tw->stream_pressure);
    max_temperature = tw->stream_max_temperature;
    max_pressure = tw->stream_max_pressure;
  }
}

// Small services ------------------------------------------------------------------------

// A stream's flow or density in `units`: a negative one is left out as if
// absent (0), and said naming the stream, the slot and the value.
double CTwObj::tw_stream_amount(CkvStream& stream, const char* name, const char* slot,
                                const char* units) {
  (void)name;
  double value = 0.0;
  return ReadStreamAmount(&stream, slot, units, &value) == Found::kValue ? value : 0.0;
}

double CTwObj::tw_read_stage_count(bool whole, double* as_given) {
  const SearchLists lists = MakeSearchLists();
  const std::string owner = tw_block_label();
  double stages = 0.0;
  if (ReadCountAsWritten(lists.databases, lists.objects, kSlotNumberOfStages, &stages, true) !=
      Found::kValue)
    return 0.0;
  if (stages == 0.0) {
    // No stage at all, as written: said as any count below 1.
    TakeWholeCount(owner.c_str(), kSlotNumberOfStages, 0.0);
    return 0.0;
  }
  if (as_given != nullptr) *as_given = stages;
  if (!whole && stages > 0.0) {
    if (stages != std::floor(stages)) {
      char note[3 * kNameLen];
      std::snprintf(note, sizeof note, kFormatMsgShortcutStagesAsGiven, owner.c_str(),
                    kSlotNumberOfStages, stages);
      if (!notes.IsMember(note)) notes.Append(note);
    }
    return stages;
  }
  const std::optional<std::int32_t> count =
      TakeWholeCount(owner.c_str(), kSlotNumberOfStages, stages);
  return count ? static_cast<double>(*count) : 0.0;
}

int CTwObj::tw_column_last_stage() {
  const SearchLists lists = MakeSearchLists();
  double stages = 0.0;
  if (ReadCountAsWritten(lists.databases, lists.objects, kSlotNumberOfStages, &stages, true) !=
          Found::kValue ||
      !(stages > 0.0) || stages > kMostStages)
    return kMostStages;
  return static_cast<int>(std::ceil(stages));
}

std::string CTwObj::tw_block_label() { return message_owners::ObjectLabel(sim_block_name); }

// A column has no half stage: a stage number is made whole upwards, and
// one below stage 1 is no stage; both said by the counts' one step.
double CTwObj::tw_whole_stage_number(double number, const char* slot, const char* owner) {
  if (number > kMostStages) return number;
  const std::optional<std::int32_t> whole = TakeWholeCount(owner, slot, number);
  return whole ? static_cast<double>(*whole) : number;
}

int CTwObj::check_exists(const char* duty) {
  const SearchLists lists = MakeSearchLists();
  // A duty is signed (a condenser's is negative): any value but 0 marks the
  // exchanger.
  double value = 0.0;
  return ReadDesignValue(lists.databases, lists.objects, duty, kUnitsBtuPerHour, &value) ==
                     Found::kValue &&
                 value != 0.0
             ? 1
             : 0;
}

int CTwObj::IsTrayEfficiencyGiven() {
  CkvValueObject* const places[] = {comp_object, sim_block_object};
  for (CkvValueObject* object : places) {
    if (object == nullptr || !object->IsValid()) continue;
    CkvSlot slot;
    if (object->GetValueWithInheritance(kSlotStageEfficiency, slot) && slot.IsValid()) return 1;
  }
  return 0;
}

// The flow profiles' units: both flows share the report's one units slot.
void CTwObj::tw_setup_get_stage_flow_units(char* units, std::size_t size) {
  ReportUnitsReads reads;
  tw_setup_get_profile_units(kProfileLiquidFlow, units, size, reads);
}

int CTwObj::tw_setup_get_stage_mass_rate(double flow, const char* units, double mol_weight,
                                         double& mass_flow) {
  if (units != nullptr && *units != '\0') flow = ConvertUnits(flow, units, kUnitsLbmolPerHour);
  mass_flow = flow * mol_weight;
  return mass_flow < 0.0 ? 0 : 1;
}

int CTwObj::tw_setup_get_stage_info(CStrList& stages, CStrList& liquid, CStrList& vapour) {
  if (sim_block_object == nullptr || !sim_block_object->IsValid()) return 0;
  char liquid_object[kNameLen] = {};
  char vapour_object[kNameLen] = {};
  if (!ReadObjectName(sim_block_object, kProfileLiquidFlow, liquid_object,
                      sizeof liquid_object) ||
      !ReadObjectName(sim_block_object, kProfileVaporFlow, vapour_object, sizeof vapour_object))
    return 0;
  CkvODB database(user_instance, sim_block_object->Fn(), 0);
  if (!database.Exists() || !database.Open()) return 0;
  CStrList liquid_labels;
  CStrList liquid_values;
  CStrList vapour_labels;
  CStrList vapour_values;
  const bool loaded =
      database.ObjectExists(liquid_object) && database.ObjectExists(vapour_object) &&
      database.LoadAllSlots(liquid_object, liquid_labels, liquid_values, 0, 0) &&
      database.LoadAllSlots(vapour_object, vapour_labels, vapour_values, 0, 0) &&
      liquid_labels.GetLength() > 0 && vapour_labels.GetLength() > 0;
  if (loaded) {
    const bool condenser = check_exists(kSlotCondenserDuty) != 0;
    const bool reboiler = check_exists(kSlotReboilerDutyStages) != 0;
    const double last = tw->number_of_stages + (condenser ? 1.0 : 0.0) + (reboiler ? 1.0 : 0.0);
    // Each stage takes its own row of each table by its label, whatever
    // order the tables are written in, and the stages are designed in
    // stage order: two tables that list their stages apart, or one without
    // a stage the other has, never pair one stage's liquid with another's
    // vapour.
    const std::vector<StageRow> liquid_rows = StageRows(liquid_labels, liquid_values);
    const std::vector<StageRow> vapour_rows = StageRows(vapour_labels, vapour_values);
    auto find = [](const std::vector<StageRow>& rows, const StageRow& row) {
      return std::find_if(rows.begin(), rows.end(),
                          [&row](const StageRow& other) { return SameStage(row, other); });
    };
    char message[kNameLen * 4];
    auto missing = [&](const StageRow& row, const char* profile) {
      FormatMessage(message, sizeof message, kFormatMsgStageRowMissing, sim_block_name,
                    row.label.c_str(), profile);
      ReportWarning(message);
    };
    for (const StageRow& row : liquid_rows) {
      if ((condenser && row.stage == 1.0) || (reboiler && row.stage == last)) continue;
      const auto vapour_row = find(vapour_rows, row);
      if (vapour_row == vapour_rows.end()) {
        missing(row, kProfileVaporFlow);
        continue;
      }
      stages.Append(row.label.c_str(), 0);
      liquid.Append(row.value.c_str(), 0);
      vapour.Append(vapour_row->value.c_str(), 0);
    }
    for (const StageRow& row : vapour_rows) {
      if ((condenser && row.stage == 1.0) || (reboiler && row.stage == last)) continue;
      if (find(liquid_rows, row) == liquid_rows.end()) missing(row, kProfileLiquidFlow);
    }
  }
  database.Close();
  return loaded && stages.GetLength() > 0 && liquid.GetLength() > 0 && vapour.GetLength() > 0
             ? 1
             : 0;
}
