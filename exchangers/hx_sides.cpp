// CHxObj shell and tube sides: which fluid flows through the shell, the
// copy of each fluid's data to its side, and the utility of a process stream
// that has no partner.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_side_support.h"
#include "exchangers/hx_side_text.h"
#include "framework/host_lists.h"
#include "framework/message_text.h"
#include "host/genx32.h"
#include "host/kvpstat.h"
#include "host/phyx32.h"

namespace t = hx_side_text;

namespace {

void Status(const char* text) { status_write(t::kStatusSides, 3, text); }

constexpr std::size_t kSuffixLen = 12;  // "-KVP UTILITY"

}  // namespace

// The hot and the cold stream's value sets, with the fluid they carry.
CHxObj::SideFluid CHxObj::HotFluid(const HX_INFO& r, const char* component, double viscosity) {
  return {component,  r.hot_ht_process, r.hot_phase,     r.hot_mass_flow, r.hot_t_in,
          r.hot_t_out, r.hot_p_in,      viscosity,       r.hot_in_stream, r.hot_out_stream};
}

CHxObj::SideFluid CHxObj::ColdFluid(const HX_INFO& r, const char* component, double viscosity) {
  return {component,   r.cold_ht_process, r.cold_phase, r.cold_mass_flow, r.cold_t_in,
          r.cold_t_out, r.cold_p_in,      viscosity,    r.cold_in_stream, r.cold_out_stream};
}

// Dispatch and the three assigners ---------------------------------------------------------------

int CHxObj::hx_fluid(int model_type) {
  switch (model_type) {
    case HX_MODEL_IN_EX:
      if (!hx_fluid_select_utility_and_assign_shell_tube()) return 0;
      break;
    case HX_MODEL_HOT_COLD:
    case HX_MODEL_HOT_UTIL:
      hx_fluid_assign_shell_tube_for_hot_cold_and_hot_util();
      break;
    case HX_MODEL_COLD_UTIL:
      hx_fluid_assign_shell_tube_for_cold_util_stream();
      break;
    default:
      break;
  }
  Status(t::kStatusSidesDone);
  return 1;
}

int CHxObj::hx_fluid_assign_shell_tube_for_hot_cold_and_hot_util() {
  HX_INFO& r = *record;
  return AssignSides(HotFluid(r, r.fl1_component, r.fl1_viscosity),
                     ColdFluid(r, r.fl2_component, r.fl2_viscosity), false, true);
}

int CHxObj::hx_fluid_assign_shell_tube_for_cold_util_stream() {
  HX_INFO& r = *record;
  return AssignSides(ColdFluid(r, r.fl1_component, r.fl1_viscosity),
                     HotFluid(r, r.fl2_component, r.fl2_viscosity), true, false);
}

int CHxObj::hx_fluid_select_utility_and_assign_shell_tube() {
  HX_INFO& r = *record;
  Status(hx_text::kStatusSelectingUtility);
  if (!hx_fluid_select_utility_fluid()) {
    AddError(hx_text::kMsgNoUtility);
    return 0;
  }
  const bool utility_hot = hx_side::IsUtilityMarker(r.hot_in_stream);
  const char* process_in = utility_hot ? r.cold_in_stream : r.hot_in_stream;
  const char* process_out = utility_hot ? r.cold_out_stream : r.hot_out_stream;
  const char* utility_in = utility_hot ? r.hot_in_stream : r.cold_in_stream;
  const char* utility_out = utility_hot ? r.hot_out_stream : r.cold_out_stream;
  const SideFluid process = {r.fl1_component, r.proc_ht_process, r.proc_phase, r.proc_mass_flow,
                             r.proc_t_in,     r.proc_t_out,      r.proc_p_in,  r.fl1_viscosity,
                             process_in,      process_out};
  // The utility's amount is worked out after the design.
  const SideFluid utility = {r.fl2_component, r.util_ht_process, r.util_phase_in, 0.0,
                             r.util_t_in,     r.util_t_out,      r.util_p,        r.fl2_viscosity,
                             utility_in,      utility_out};
  return AssignSides(process, utility, utility_hot, false);
}

int CHxObj::AssignSides(const SideFluid& fluid1, const SideFluid& fluid2, bool fluid2_hot,
                        bool note_user_side) {
  HX_INFO& r = *record;
  Status(t::kStatusSelectingSides);
  char position[kNameLen] = {};
  const bool user_shell = SameTextIgnoringCase(r.hot_side, hx_text::kSideShell);
  const bool user_tube = SameTextIgnoringCase(r.hot_side, hx_text::kSideTube);
  if (user_shell || user_tube) {
    const bool fluid1_on_shell = fluid2_hot ? user_tube : user_shell;
    CopyText(position, sizeof position, fluid1_on_shell ? t::kFluid1 : t::kFluid2);
    if (note_user_side) calculations.AddTextList(t::kNoteUserHotSide, '\n');
  } else {
    hx_fluid_position_shell(position, fluid1.component, fluid2.component, fluid1.phase,
                            fluid1.process, fluid1.t_in, fluid1.t_out, fluid1.p, fluid2.t_in,
                            fluid2.t_out, fluid2.p);
  }
  Status(t::kStatusAssigningSides);
  const bool fluid1_on_shell = SameTextIgnoringCase(position, t::kFluid1);
  const SideFluid& shell = fluid1_on_shell ? fluid1 : fluid2;
  const SideFluid& tube = fluid1_on_shell ? fluid2 : fluid1;
  // The side writers read the record's own fields: copy the stream names
  // before any field of a pair is written over.
  char names[4][kNameLen];
  CopyText(names[0], kNameLen, shell.in_stream);
  CopyText(names[1], kNameLen, shell.out_stream);
  CopyText(names[2], kNameLen, tube.in_stream);
  CopyText(names[3], kNameLen, tube.out_stream);
  hx_fluid_assign_shell_side_variables(shell.component, shell.process, shell.phase, shell.flow,
                                       shell.t_in, shell.t_out, shell.p, shell.viscosity);
  hx_fluid_assign_tube_side_variables(tube.component, tube.process, tube.phase, tube.flow,
                                      tube.t_in, tube.t_out, tube.p, tube.viscosity);
  CopyText(r.shell_in_stream, sizeof r.shell_in_stream, names[0]);
  CopyText(r.shell_out_stream, sizeof r.shell_out_stream, names[1]);
  CopyText(r.tube_in_stream, sizeof r.tube_in_stream, names[2]);
  CopyText(r.tube_out_stream, sizeof r.tube_out_stream, names[3]);
  const bool hot_on_shell = fluid1_on_shell != fluid2_hot;
  CopyText(r.hot_side, sizeof r.hot_side, hot_on_shell ? hx_text::kSideShell : hx_text::kSideTube);
  return 1;
}

// Side writers -------------------------------------------------------------------------------------

void CHxObj::hx_fluid_assign_shell_side_variables(const char* component, const char* process,
                                                  const char* phase, double flow, double t_in,
                                                  double t_out, double p, double viscosity) {
  HX_INFO& r = *record;
  CopyText(r.shell_fluid, sizeof r.shell_fluid, component);
  CopyText(r.shell_ht_process, sizeof r.shell_ht_process, process);
  CopyText(r.shell_phase, sizeof r.shell_phase, phase);
  r.shell_mass_flow = flow;
  r.shell_t_in = t_in;
  r.shell_t_out = t_out;
  r.shell_p = p;
  r.shell_viscosity = viscosity;
}

void CHxObj::hx_fluid_assign_tube_side_variables(const char* component, const char* process,
                                                 const char* phase, double flow, double t_in,
                                                 double t_out, double p, double viscosity) {
  HX_INFO& r = *record;
  CopyText(r.tube_fluid, sizeof r.tube_fluid, component);
  CopyText(r.tube_ht_process, sizeof r.tube_ht_process, process);
  CopyText(r.tube_phase, sizeof r.tube_phase, phase);
  r.tube_mass_flow = flow;
  r.tube_t_in = t_in;
  r.tube_t_out = t_out;
  r.tube_p = p;
  r.tube_viscosity = viscosity;
}

// Position rules -----------------------------------------------------------------------------------

void CHxObj::hx_fluid_position_shell(char* position_out, const char* fl1_component,
                                     const char* fl2_component, const char* fl1_phase,
                                     const char* /*fl1_process*/, double fl1_t_in,
                                     double /*fl1_t_out*/, double fl1_p, double fl2_t_in,
                                     double /*fl2_t_out*/, double fl2_p) {
  const bool reboiler = stricmpwos(category_code, hx_text::kCategoryReboiler) == 0;
  auto item_is = [this](const char* code) { return stricmpwos(item_code, code) == 0; };
  const char* position = nullptr;
  const char* calculation = nullptr;
  const char* note = nullptr;
  const char* argument = nullptr;
  if (reboiler && item_is(hx_text::kItemKettle)) {
    position = t::kFluid1;
    calculation = t::kRuleKettle;
  } else if (reboiler && item_is(hx_text::kItemThermosiphon)) {
    position = t::kFluid2;
    calculation = t::kRuleThermosiphon;
  } else if (item_is(hx_text::kItemAirCooler)) {
    position = t::kFluid2;
    calculation = t::kRuleAirCooler;
  } else if (SameTextIgnoringCase(fl2_component, hx_text::kFluidAir)) {
    position = t::kFluid2;
    calculation = t::kRuleAir;
  } else if (SameTextIgnoringCase(fl2_component, t::kFluidSteam)) {
    position = t::kFluid1;
    calculation = t::kRuleSteam;
  } else if (SameTextIgnoringCase(fl2_component, t::kFluidWater)) {
    position = t::kFluid1;
    calculation = t::kRuleWater;
    note = t::kRuleWaterNote;
  } else if (hx_side::Contains(fl2_component, t::kFluidRefrigerant)) {
    position = t::kFluid1;
    calculation = t::kRuleRefrigerant;
    note = t::kRuleRefrigerantNote;
  } else if (fl1_p >= fl2_p) {
    position = t::kFluid2;
    calculation = t::kRuleHigherPressure;
    argument = fl2_component;
  } else if (SameTextIgnoringCase(fl1_phase, hx_text::kPhaseGas)) {
    position = t::kFluid1;
    calculation = t::kRuleGas;
    argument = fl1_component;
  } else if (fl1_t_in > fl2_t_in) {
    position = t::kFluid2;
    calculation = t::kRuleHigherTemperature;
    argument = fl1_component;
  } else if (position_out[0] == '\0') {
    position = t::kFluid2;
    calculation = t::kRuleDefault;
  } else {
    return;
  }
  CopyText(position_out, kNameLen, position);
  if (argument != nullptr) {
    char text[t::kMessageLen];
    std::snprintf(text, sizeof text, calculation, argument);
    calculations.AddTextList(text, '\n');
  } else {
    calculations.AddTextList(calculation, '\n');
  }
  if (note != nullptr) notes.AddTextList(note, '\n');
}

void CHxObj::hx_fluid_check_shell_fluid_position(const char* hot_side, char* position_out,
                                                 double fl1_t_in, double fl1_t_out,
                                                 double fl2_t_in, double fl2_t_out) {
  const double fl1_max = fl1_t_in > fl1_t_out ? fl1_t_in : fl1_t_out;
  const double fl2_max = fl2_t_in > fl2_t_out ? fl2_t_in : fl2_t_out;
  const bool fluid1_hot = fl1_max >= fl2_max;
  const bool shell = SameTextIgnoringCase(hot_side, hx_text::kSideShell);
  CopyText(position_out, kNameLen, fluid1_hot == shell ? t::kFluid1 : t::kFluid2);
}

// Utility of an in/exit stream -------------------------------------------------------------------------

int CHxObj::hx_fluid_select_utility_fluid() {
  HX_INFO& r = *record;
  int chosen = 0;
  if (stricmpwos(item_code, hx_text::kItemAirCooler) == 0) {
    chosen = hx_fluid_utility_determine_air_properties();
  } else {
    if (!hx_fluid_utility_selected_by_user(util_file, r.util_resource, r.util_name) &&
        !hx_util_determine(r.util_name, r.proc_ht_process, r.proc_t_in, r.proc_t_out))
      return 0;
    Status(t::kStatusUtilityProperties);
    chosen = hx_fluid_utility_determine_properties(util_file);
  }
  if (!chosen) return 0;
  // Joined without a printf pass, cut where a stream name is cut.
  std::string resource = r.util_description;
  resource += hx_text::kMarkerUtilitySuffix;
  if (resource.size() >= kStreamNameLen) resource.resize(kStreamNameLen - 1);
  // A marker cut short would name another entry.
  if (resource.size() >= sizeof r.util_resource) {
    char text[t::kMessageLen];
    std::snprintf(text, sizeof text, t::kMsgUtilityNameTooLong,
                  data_access::NamePrefixForMessage(r.util_description).c_str());
    AddError(text);
    return 0;
  }
  CopyText(r.util_resource, sizeof r.util_resource, resource.c_str());
  return 1;
}

int CHxObj::hx_fluid_utility_selected_by_user(const char* database, char* resource,
                                              char* name_out) {
  const std::size_t length = std::strlen(resource);
  if (!hx_side::Contains(resource, hx_text::kMarkerUtility) || length <= kSuffixLen) return 0;
  resource[length - kSuffixLen] = '\0';
  CkvProjectStreamsConfig config(user_instance, database, t::kUtilityConfigClass, 0, nullptr);
  if (!config.IsValid()) return 0;
  std::unique_ptr<CkvProjectConfig> entry(config.InstantiateEntry(resource));
  if (entry == nullptr) return 0;
  CopyText(name_out, kNameLen, resource);
  return 1;
}

int CHxObj::hx_fluid_utility_determine_properties(const char* /*database*/) {
  HX_INFO& r = *record;
  r.fl2_viscosity = 0.0;
  CkvProjectStreamsConfig config(user_instance, util_file, t::kUtilityConfigClass, 0, nullptr);
  if (!config.IsValid()) return 0;
  std::unique_ptr<CkvProjectConfig> entry(config.InstantiateEntry(r.util_name));
  if (entry == nullptr || !entry->IsValid()) return 0;

  // The reads count a text already in the buffer as found: start empty.
  auto text = [&entry, this](const char* slot, char* out, const char* fallback) {
    out[0] = '\0';
    if (!lib_get_value_c_api(entry.get(), slot, out, kNameLen, hx_text::kReadInherit))
      CopyText(out, kNameLen, fallback);
  };
  const bool metric = unit_type == 1;
  char t_units[kNameLen];
  char p_units[kNameLen];
  char e_units[kNameLen];
  text(t::kSlotTemperatureUnits, t_units, metric ? t::kUnitsDegC : hx_text::kUnitsDegF);
  text(t::kSlotPressureUnits, p_units, metric ? t::kUnitsKpa : hx_text::kUnitsPsi);
  text(t::kSlotEnergyUnits, e_units, metric ? t::kUnitsCalPerG : t::kUnitsBtuPerLb);
  char fluid[kNameLen];
  text(t::kSlotFluid, fluid, "");

  // An entry in temperature, pressure or energy units the table does not
  // know cannot serve: its values would be taken as they stand. It names no
  // fluid or description either, so no utility stream is made for it. A
  // number that carries its own units is read in them. The design values
  // decide nothing of whether the entry serves (its inlet, exit and
  // pressure do): one not usable is said by the reader and left out, and
  // the design rules work from the operating values instead.
  const char* name = r.util_name;
  struct EntryNumber {
    const char* slot;
    const char* units_slot;
    const char* units;
    const char* wanted;
    double* field;
    double missing;
    bool design;
    // A state the utility serves at: without it (absent or refused) there is
    // nothing to design against, and 0 would stand for none.
    bool state;
  };
  const EntryNumber numbers[] = {
      {t::kSlotEntryPressure, t::kSlotPressureUnits, p_units, hx_text::kUnitsPsi, &r.util_p, 0.0,
       false, true},
      {t::kSlotDesignPressure, t::kSlotPressureUnits, p_units, hx_text::kUnitsPsi,
       &r.util_design_p, 0.0, true, false},
      {hx_text::kSlotInletTemperature, t::kSlotTemperatureUnits, t_units, hx_text::kUnitsDegF,
       &r.util_t_in, 0.0, false, true},
      {t::kSlotExitTemperature, t::kSlotTemperatureUnits, t_units, hx_text::kUnitsDegF,
       &r.util_t_out, 0.0, false, true},
      {t::kSlotEnergyPerMass, t::kSlotEnergyUnits, e_units, t::kUnitsBtuPerLb,
       &r.util_energy_per_mass, 0.0, false, false},
      {t::kSlotDesignTemperature, t::kSlotTemperatureUnits, t_units, hx_text::kUnitsDegF,
       &r.util_design_t, t::kNoDesignTemperature, true, false},
  };
  bool known = true;
  r.util_design_p_given = 0;
  for (const EntryNumber& number : numbers) {
    *number.field = number.missing;
    if (!known) continue;
    // A design temperature is a state of the utility; a design pressure a
    // rating, down to full vacuum (an entry's own pressure of 0 is no
    // state, and refused). A rating is given only where a number was taken:
    // the read leaves an absent slot, or a text, as it found the value.
    const bool design_pressure = number.field == &r.util_design_p;
    double value = design_pressure ? std::numeric_limits<double>::quiet_NaN() : number.missing;
    EntryRead why = EntryRead::kTaken;
    const bool taken =
        UtilityEntryNumber(entry.get(), name, number.slot, number.units_slot, number.units,
                           number.wanted, value, /*required=*/false,
                           /*pressure_is_state=*/number.design || number.state,
                           /*entry_serves_without=*/number.design,
                           /*pressure_is_rating=*/design_pressure, &why);
    // The pressure is wanted for the phases of the fluid the entry names;
    // an entry naming none has no phases to work out (said below), and its
    // pressure then decides only its side's design pressure, which is not
    // worked out without it (said there).
    const bool needed = number.state && (number.field != &r.util_p || fluid[0] != '\0');
    if (needed && why != EntryRead::kTaken) {
      // Units the table does not know are said by the reader as such.
      if (why != EntryRead::kUnits)
        ReportUtilityEntryUnknown(t::kErrUtilityStateUnknown, name, number.slot);
      known = false;
    } else if (taken) {
      if (design_pressure && std::isnan(value)) continue;
      *number.field = value;
      if (design_pressure) r.util_design_p_given = 1;
    } else if (!number.design && !(number.state && why == EntryRead::kRefused)) {
      // A state not needed and refused (said) is as one not given.
      known = false;
    }
  }
  entry.reset();
  // An energy per mass below 0 is no figure of the utility: the flow is then
  // worked out as without it.
  if (known && r.util_energy_per_mass < 0.0) {
    IsGivenInput(t::kSlotEnergyPerMass, r.util_energy_per_mass, t::kUnitsBtuPerLb);
    r.util_energy_per_mass = 0.0;
  }
  if (!known) return 0;
  CopyText(r.fl2_component, sizeof r.fl2_component, fluid);
  CopyText(r.util_description, sizeof r.util_description, r.util_name);

  const double t_in_k = hx_side::Convert(r.util_t_in, hx_text::kUnitsDegF, t::kUnitsDegK);
  const double t_out_k = hx_side::Convert(r.util_t_out, hx_text::kUnitsDegF, t::kUnitsDegK);
  const double p_atm = hx_side::Convert(r.util_p, hx_text::kUnitsPsi, t::kUnitsAtm);
  char phase_in[kNameLen] = {};
  char phase_out[kNameLen] = {};
  char component[kNameLen] = {};
  int found = 0;
  if (lib_util_is_sat(r.fl2_component, t_in_k, p_atm)) {
    hx_util_assign_inlet_phase(r.fl2_component, phase_in);
    found = lib_util_get_sat_out_phase(r.fl2_component, t_in_k, p_atm, t_out_k, p_atm,
                                       phase_in, phase_out, component);
  } else {
    found = lib_util_get_in_out_phase(r.fl2_component, t_in_k, p_atm, t_out_k, p_atm, phase_in,
                                      phase_out, component);
  }
  if (found) {
    CopyText(r.util_phase_in, sizeof r.util_phase_in, phase_in);
    const char* process = hx_text::kProcessSensible;
    if (hx_side::StartsWith(phase_in, hx_text::kPhaseGas) &&
        hx_side::StartsWith(phase_out, hx_text::kPhaseLiquid))
      process = hx_text::kProcessCondensation;
    else if (hx_side::StartsWith(phase_in, hx_text::kPhaseLiquid) &&
             hx_side::StartsWith(phase_out, hx_text::kPhaseGas))
      process = hx_text::kProcessVaporization;
    CopyText(r.util_ht_process, sizeof r.util_ht_process, process);
  } else {
    // The phases need the fluid (its pressure is known when it is named);
    // an entry lacking it is still used, and the user is told what that
    // costs.
    const char* lacking = r.fl2_component[0] == '\0' ? t::kSlotFluid : nullptr;
    if (lacking != nullptr) {
      char message[t::kMessageLen];
      FormatMessage(message, sizeof message, t::kMsgUtilityEntryLacksSlot,
                    data_access::NamePrefixForMessage(r.util_name).c_str(), lacking);
      if (!warnings.IsMember(message)) AddWarning(message);
    }
  }
  return 1;
}

int CHxObj::hx_fluid_utility_determine_air_properties() {
  if (!SameTextIgnoringCase(item_code, hx_text::kItemAirCooler)) return 0;
  HX_INFO& r = *record;
  CopyText(r.util_name, sizeof r.util_name, hx_text::kFluidAir);
  CopyText(r.fl2_component, sizeof r.fl2_component, t::kFluidAirComponent);
  CopyText(r.util_description, sizeof r.util_description, hx_text::kFluidAir);
  CopyText(r.util_phase_in, sizeof r.util_phase_in, hx_text::kPhaseGas);
  CopyText(r.util_ht_process, sizeof r.util_ht_process, hx_text::kProcessSensible);
  r.util_t_in = r.air_t_in;
  r.util_t_out = r.air_t_out;
  if (r.util_t_in >= r.util_t_out) r.util_t_out = r.air_t_in + t::kAirRiseDegF;
  r.util_p = r.util_design_p = t::kAirPressurePsi;
  r.util_design_t = r.air_t_out;
  r.fl2_viscosity = 0.0;
  return 1;
}
