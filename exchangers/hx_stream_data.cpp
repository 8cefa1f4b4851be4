// CHxObj stream data of the sides: temperatures, pressures, flows and fluid
// descriptions of the process streams and of the simulator's own utility.
#include <cmath>
#include <cstring>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_side_support.h"
#include "exchangers/hx_side_text.h"
#include "exchangers/hx_thermal_support.h"
#include "framework/host_lists.h"
#include "framework/message_text.h"
#include "host/genx32.h"
#include "host/kvpstat.h"

namespace t = hx_side_text;

namespace {

void Status(const char* text) { status_write(t::kStatusStreamRead, 3, text); }

}  // namespace

// Dispatch ---------------------------------------------------------------------------

int CHxObj::hx_stp_get_stream_data(int model_type, bool temperatures_needed) {
  status_write(t::kStatusStreamData, 3, t::kStatusObtainingStreams);
  streams_without_temperature.clear();
  int result = 0;
  switch (model_type) {
    case HX_MODEL_IN_EX:
      result = hx_stp_get_stream_info_for_in_ex_stream();
      break;
    case HX_MODEL_HOT_COLD:
      result = hx_stp_get_stream_info_for_hot_cold_stream();
      break;
    case HX_MODEL_COLD_UTIL:
      result = hx_stp_get_stream_info_for_cold_util_stream();
      break;
    case HX_MODEL_HOT_UTIL:
      result = hx_stp_get_stream_info_for_hot_util_stream();
      break;
    default:
      if (!quiet) m_printf("%s", hx_text::kMsgUnknownModelType);
      return 0;
  }
  // A stream without its temperature is named before any step would take
  // 0 DEG F for it; the side checks' own words would only blur the cause.
  if (!CheckStreamTemperatures(model_type, temperatures_needed)) return 0;
  return result;
}

// One stream pair and one fluid ----------------------------------------------------------

int CHxObj::hx_stp_get_stream_info(const char* inlet, const char* exit, double* t_in,
                                   double* p_in, double* flow_in, double* t_out, double* p_out,
                                   double* flow_out) {
  char dbs[kFileLen];
  BuildDatabaseList(dbs, sizeof dbs);
  const char* in_name = inlet ? inlet : "";
  const char* out_name = exit ? exit : "";
  // A duty given by the user (or found earlier) is never replaced here.
  if (record->duty == 0.0) {
    // A stream's duty is signed (heat in or out); only two non-zero ends
    // give the side's duty.
    double duty_in = 0.0;
    double duty_out = 0.0;
    if (ReadDesignValue(dbs, in_name, hx_text::kSlotDuty, hx_text::kUnitsBtuPerHour, &duty_in) ==
            Found::kValue &&
        ReadDesignValue(dbs, out_name, hx_text::kSlotDuty, hx_text::kUnitsBtuPerHour,
                        &duty_out) == Found::kValue &&
        duty_in != 0.0 && duty_out != 0.0)
      record->duty = std::fabs(duty_in) - std::fabs(duty_out);
  }
  struct EndRead {
    const char* stream;
    double* flow;
    double* pressure;
    double* temperature;
  };
  const EndRead ends[] = {{in_name, flow_in, p_in, t_in}, {out_name, flow_out, p_out, t_out}};
  for (const EndRead& end : ends) {
    // A stream is read as a stream, so that a state no fluid can have (an
    // absolute pressure of 0 or less, a temperature below absolute zero) is
    // reported and not used, on every end alike.
    char class_text[kNameLen] = "";
    int class_id = 0;
    CkvStream* stream = end.stream[0] != '\0' && lib_stream_type(end.stream, class_text, class_id)
                            ? hx_thermal::OpenStream(end.stream, class_id, project)
                            : nullptr;
    // A temperature is a state: 0 DEG F is one, and a stream without one
    // (or with one no fluid can have) is named where the design needs it.
    Found temperature = Found::kAbsent;
    // The end's flow: its total, else the sum of the phase flows it gives.
    if (stream != nullptr) {
      const phase_flows::PhaseFlows flows = ReadPhaseFlows(stream, end.stream);
      if (flows.AnyGiven()) *end.flow = flows.total;
      lib_read_value_api(stream, t::kStreamPressure, hx_text::kUnitsPsi, end.pressure);
      temperature = lib_read_value_api(stream, hx_text::kStreamTemperature, hx_text::kUnitsDegF,
                                       end.temperature);
      delete stream;
    } else {
      const phase_flows::PhaseFlows flows = ReadPhaseFlows(dbs, end.stream);
      if (flows.AnyGiven()) *end.flow = flows.total;
      lib_read_value(dbs, end.stream, t::kStreamPressure, hx_text::kUnitsPsi, end.pressure);
      temperature = lib_read_value(dbs, end.stream, hx_text::kStreamTemperature,
                                   hx_text::kUnitsDegF, end.temperature);
    }
    if (temperature != Found::kValue && end.stream[0] != '\0' &&
        !hx_side::IsUtilityMarker(end.stream) &&
        !SameTextIgnoringCase(end.stream, hx_text::kMarkerNone))
      streams_without_temperature.push_back(end.stream);
  }
  return 1;
}

int CHxObj::CheckStreamTemperatures(int model_type, bool needed) {
  sized_without_temperatures = false;
  if (streams_without_temperature.empty()) return 1;
  const HX_INFO& r = *record;
  // Two process streams and no utility to choose: a duty with LMTD and F,
  // or with UA, designs without the streams' ends.
  const bool given = !needed && model_type == HX_MODEL_HOT_COLD &&
                     stricmpwos(item_code, hx_text::kItemAirCooler) != 0 && r.duty > 0.0 &&
                     ((r.lmtd > 0.0 && r.f_factor > 0.0 && r.f_factor <= 1.0) || r.ua > 0.0);
  for (const std::string& stream : streams_without_temperature) {
    const std::string text = hx_thermal::FormatText(
        given ? hx_text::kMsgStreamTemperatureMissingGiven : hx_text::kErrStreamTemperatureMissing,
        data_access::NamePrefixForMessage(stream.c_str()).c_str());
    CStrList& list = given ? warnings : errors;
    if (!list.IsMember(text.c_str())) hx_thermal::AddShown(list, quiet, text.c_str());
  }
  sized_without_temperatures = given;
  return given ? 1 : 0;
}

void CHxObj::hx_stp_get_fluid_description(const char* inlet, const char* exit, char* component,
                                          double* viscosity, char* phase, char* process) {
  char dbs[kFileLen];
  BuildDatabaseList(dbs, sizeof dbs);
  const char* in_name = inlet ? inlet : "";
  lib_get_value_c(dbs, in_name, t::kStreamPrimaryFluid, component, kNameLen, hx_text::kReadInherit);
  TrimString(component);
  text_remove_trailing_blanks(component);
  ReadStreamAmount(dbs, in_name, t::kSlotViscosity, t::kUnitsCpoise, viscosity);
  PairHeatTransferProcess(in_name, exit ? exit : "", phase, process);
}

double CHxObj::BlockNumber(const char* slot, const char* units) {
  char dbs[kFileLen];
  char objs[kFileLen];
  BuildDatabaseList(dbs, sizeof dbs);
  BuildObjectList(objs, sizeof objs);
  // In the measure's units: a steam state no fluid can have is said and
  // counts as not given.
  double value = 0.0;
  return lib_read_value(dbs, objs, slot, units, &value) == Found::kValue ? value : 0.0;
}

void CHxObj::ReportBlockUtilityState(const char* slot, const char* fluid, const char* measure) {
  char text[t::kMessageLen];
  FormatMessage(text, sizeof text, t::kErrBlockUtilityStateMissing,
                data_access::NamePrefixForMessage(sim_block_name).c_str(), slot, fluid, measure);
  if (!errors.IsMember(text)) hx_thermal::AddShown(errors, quiet, text);
}

void CHxObj::ReportBlockUtilityFlowMissing() {
  if (sim_block_object == nullptr || !sim_block_object->IsValid()) return;
  const bool hot_only = hx_stp_check_slots_exist(hx_text::kSlotHotInletStream, nullptr) &&
                        !hx_stp_check_slots_exist(hx_text::kSlotColdInletStream, nullptr);
  const bool cold_only = !hx_stp_check_slots_exist(hx_text::kSlotHotInletStream, nullptr) &&
                         hx_stp_check_slots_exist(hx_text::kSlotColdInletStream, nullptr);
  if (!hot_only && !cold_only) return;
  const bool air_cooler = stricmpwos(item_code, hx_text::kItemAirCooler) == 0;
  const char* slot = cold_only ? t::kSlotSteamFlow
                     : air_cooler ? t::kSlotColdAirFlow
                                  : t::kSlotColdWaterFlow;
  const char* utility = cold_only ? t::kUtilityWordSteam
                        : air_cooler ? t::kUtilityWordAir
                                     : t::kUtilityWordWater;
  const char* side = cold_only ? t::kSideWordCold : t::kSideWordHot;
  double number = 0.0;
  char units[kNameLen] = {};
  const Found found =
      ReadNumberAsWrittenApi(sim_block_object, slot, &number, units, sizeof units);
  char text[t::kMessageLen];
  const std::string block = data_access::NamePrefixForMessage(sim_block_name);
  if (found == Found::kValue) {
    // A flow above 0 made the configuration: this block's flow did not.
    if (number > 0.0) return;
    FormatMessage(text, sizeof text, t::kErrBlockUtilityFlowNotPositive, block.c_str(), side,
                  slot, number, units[0] != '\0' ? " " : "",
                  data_access::NamePrefixForMessage(units).c_str(), utility);
  } else {
    FormatMessage(text, sizeof text, t::kErrBlockUtilityFlowAbsent, block.c_str(), side, slot,
                  utility);
  }
  if (!errors.IsMember(text)) hx_thermal::AddShown(errors, quiet, text);
}

void CHxObj::hx_stp_read_side_pair(bool hot) {
  HX_INFO& r = *record;
  double exit_flow = 0.0;
  if (hot) {
    hx_stp_get_stream_info(r.hot_in_stream, r.hot_out_stream, &r.hot_t_in, &r.hot_p_in,
                           &r.hot_mass_flow, &r.hot_t_out, &r.hot_p_out, &exit_flow);
  } else {
    hx_stp_get_stream_info(r.cold_in_stream, r.cold_out_stream, &r.cold_t_in, &r.cold_p_in,
                           &r.cold_mass_flow, &r.cold_t_out, &r.cold_p_out, &exit_flow);
  }
}

int CHxObj::hx_stp_side_is_ok(bool hot) {
  const HX_INFO& r = *record;
  if (hot)
    return hx_stream_input_is_ok(simulator_type, r.hot_t_in, r.hot_t_out, r.hot_p_in,
                                 r.hot_p_out, r.hot_ht_process, r.hot_phase);
  return hx_stream_input_is_ok(simulator_type, r.cold_t_in, r.cold_t_out, r.cold_p_in,
                               r.cold_p_out, r.cold_ht_process, r.cold_phase);
}

// The four configurations ------------------------------------------------------------------

int CHxObj::hx_stp_get_stream_info_for_in_ex_stream() {
  HX_INFO& r = *record;
  const bool cold_process = hx_side::IsUtilityMarker(r.hot_in_stream);
  const char* inlet = cold_process ? r.cold_in_stream : r.hot_in_stream;
  const char* exit = cold_process ? r.cold_out_stream : r.hot_out_stream;
  if (std::strstr(r.util_resource, hx_text::kMarkerUtility) == nullptr)
    CopyText(r.util_resource, sizeof r.util_resource, hx_text::kMarkerNone);

  Status(t::kStatusInExProcess);
  double exit_flow = 0.0;
  hx_stp_get_stream_info(inlet, exit, &r.proc_t_in, &r.proc_p_in, &r.proc_mass_flow,
                         &r.proc_t_out, &r.proc_p_out, &exit_flow);
  Status(t::kStatusInExFluid);
  hx_stp_get_fluid_description(inlet, exit, r.fl1_component, &r.fl1_viscosity, r.proc_phase,
                               r.proc_ht_process);
  Status(t::kStatusCheckingConditions);
  return hx_stream_input_is_ok(simulator_type, r.proc_t_in, r.proc_t_out, r.proc_p_in,
                               r.proc_p_out, r.proc_ht_process, r.proc_phase);
}

int CHxObj::hx_stp_get_stream_info_for_hot_cold_stream() {
  HX_INFO& r = *record;
  hx_stp_read_side_pair(true);
  hx_stp_read_side_pair(false);
  Status(t::kStatusHotFluid);
  hx_stp_get_fluid_description(r.hot_in_stream, r.hot_out_stream, r.fl1_component,
                               &r.fl1_viscosity, r.hot_phase, r.hot_ht_process);
  Status(t::kStatusColdFluid);
  hx_stp_get_fluid_description(r.cold_in_stream, r.cold_out_stream, r.fl2_component,
                               &r.fl2_viscosity, r.cold_phase, r.cold_ht_process);
  Status(t::kStatusCheckingHot);
  if (!hx_stp_side_is_ok(true)) return 0;
  Status(t::kStatusCheckingCold);
  return hx_stp_side_is_ok(false);
}

int CHxObj::hx_stp_get_stream_info_for_cold_util_stream() {
  HX_INFO& r = *record;
  // The simulator's own utility brings no design temperature: not given,
  // so the design rules work one out from the operating temperature.
  r.util_design_t = t::kNoDesignTemperature;
  Status(t::kStatusColdConditions);
  hx_stp_read_side_pair(false);
  Status(t::kStatusColdFluidSteam);
  hx_stp_get_fluid_description(r.cold_in_stream, r.cold_out_stream, r.fl1_component,
                               &r.fl1_viscosity, r.cold_phase, r.cold_ht_process);

  Status(t::kStatusUtilityFlow);
  const double steam_lbmol = BlockNumber(t::kSlotSteamFlow, t::kUnitsLbmolPerHour);
  r.hot_mass_flow = steam_lbmol > 0.0 ? steam_lbmol * t::kSteamLbPerLbmol : steam_lbmol;
  if (r.hot_mass_flow <= 0.0) {
    AddError(t::kMsgUtilitySideBad);
    return 0;
  }
  {
    // Steam is named by its pressure and temperature: without either (absent,
    // or refused by the reader) there is no steam to design against, and an
    // entry made from nothing would be written anew on every run.
    char dbs[kFileLen];
    char objs[kFileLen];
    BuildDatabaseList(dbs, sizeof dbs);
    BuildObjectList(objs, sizeof objs);
    Status(t::kStatusUtilityPressure);
    double steam_p = 0.0;
    const bool have_p = lib_read_value(dbs, objs, t::kSlotSteamPressure, hx_text::kUnitsPsi,
                                       &steam_p) == Found::kValue;
    if (!have_p)
      ReportBlockUtilityState(t::kSlotSteamPressure, t::kUtilityWordSteam, t::kMeasurePressure);
    Status(t::kStatusUtilityTemperature);
    double steam_t = 0.0;
    const bool have_t = lib_read_value(dbs, objs, t::kSlotSteamTemperature, hx_text::kUnitsDegF,
                                       &steam_t) == Found::kValue;
    if (!have_t)
      ReportBlockUtilityState(t::kSlotSteamTemperature, t::kUtilityWordSteam,
                              t::kMeasureTemperature);
    if (!have_p || !have_t) return 0;
    r.hot_p_in = r.hot_p_out = steam_p;
    r.hot_t_in = r.hot_t_out = steam_t;
  }
  Status(t::kStatusUtilityFluid);
  CopyText(r.fl2_component, sizeof r.fl2_component, t::kFluidSteam);
  r.fl2_viscosity = 0.0;
  CopyText(r.hot_ht_process, sizeof r.hot_ht_process, hx_text::kProcessCondensation);
  CopyText(r.hot_phase, sizeof r.hot_phase, t::kPhaseGasLower);

  Status(t::kStatusCheckingConditions);
  if (!hx_stp_side_is_ok(false)) {
    AddError(t::kMsgColdSideInconsistent);
    return 0;
  }
  Status(t::kStatusFurtherConditions);
  if (!hx_stp_side_is_ok(true)) {
    AddError(t::kMsgUtilitySimInconsistent);
    return 0;
  }
  if (stricmpwos(item_code, hx_text::kItemAirCooler) == 0 &&
      SameTextIgnoringCase(r.fl2_component, t::kFluidSteam)) {
    AddError(t::kMsgSimFluidWrongItem);
    return 0;
  }
  return 1;
}

int CHxObj::hx_stp_get_stream_info_for_hot_util_stream() {
  HX_INFO& r = *record;
  // The simulator's own utility brings no design temperature: not given,
  // so the design rules work one out from the operating temperature.
  r.util_design_t = t::kNoDesignTemperature;
  Status(t::kStatusHotConditions);
  hx_stp_read_side_pair(true);
  Status(t::kStatusHotFluidUtil);
  hx_stp_get_fluid_description(r.hot_in_stream, r.hot_out_stream, r.fl1_component,
                               &r.fl1_viscosity, r.hot_phase, r.hot_ht_process);

  struct BlockField {
    const t::BlockValue& value;
    double& field;
    Found found;
  };
  BlockField pressures[] = {{t::kColdUtilityInletPressure, r.cold_p_in, Found::kAbsent},
                            {t::kColdUtilityExitPressure, r.cold_p_out, Found::kAbsent}};
  BlockField temperatures[] = {{t::kColdUtilityInletTemperature, r.cold_t_in, Found::kAbsent},
                               {t::kColdUtilityExitTemperature, r.cold_t_out, Found::kAbsent}};
  char dbs[kFileLen];
  char objs[kFileLen];
  BuildDatabaseList(dbs, sizeof dbs);
  BuildObjectList(objs, sizeof objs);
  for (BlockField* fields : {pressures, temperatures}) {
    for (int i = 0; i < 2; ++i) {
      BlockField& entry = fields[i];
      Status(entry.value.status);
      double value = 0.0;
      entry.found = lib_read_value(dbs, objs, entry.value.slot, entry.value.units, &value);
      entry.field = entry.found == Found::kValue ? value : entry.value.fallback;
    }
  }

  Status(t::kStatusUtilityClass);
  struct SimulatorUtility {
    const char* flow_slot;
    const char* fluid;
    const char* phase;
  };
  constexpr SimulatorUtility kUtilities[] = {
      {t::kSlotColdAirFlow, hx_text::kFluidAir, hx_text::kPhaseGas},
      {t::kSlotColdWaterFlow, t::kFluidWater, hx_text::kPhaseLiquid}};
  const SimulatorUtility* found = nullptr;
  for (const SimulatorUtility& utility : kUtilities) {
    // A flow of 0 names no utility; a negative one is said and left out.
    double flow = 0.0;
    if (ReadStreamAmount(dbs, objs, utility.flow_slot, hx_text::kUnitsLbPerHour, &flow) ==
            Found::kValue &&
        flow > 0.0) {
      r.cold_mass_flow = flow;
      found = &utility;
      break;
    }
  }
  if (found == nullptr) {
    AddError(t::kMsgUtilityFlowMissing);
    return 0;
  }
  CopyText(r.fl2_component, sizeof r.fl2_component, found->fluid);
  CopyText(r.cold_ht_process, sizeof r.cold_ht_process, hx_text::kProcessSensible);
  CopyText(r.cold_phase, sizeof r.cold_phase, found->phase);
  r.fl2_viscosity = 0.0;

  // The utility's two temperatures are the block's: its flow was worked out
  // for them, so neither is taken from elsewhere (the air cooler's own air
  // would pair the block's flow with another air).
  const bool air_utility = found == &kUtilities[0];
  bool temperatures_known = true;
  for (const BlockField& entry : temperatures) {
    if (entry.found == Found::kValue) continue;
    ReportBlockUtilityState(entry.value.slot,
                            air_utility ? t::kUtilityWordAir : t::kUtilityWordWater,
                            t::kMeasureTemperature);
    temperatures_known = false;
  }
  if (!temperatures_known) return 0;

  Status(t::kStatusCheckingHot);
  if (!hx_stp_side_is_ok(true)) {
    AddError(t::kMsgHotSideSimBad);
    return 0;
  }
  Status(t::kStatusUtilitySide);
  if (!hx_stp_side_is_ok(false)) {
    AddError(t::kMsgHotSideInputBad);
    return 0;
  }
  const bool air_cooler = stricmpwos(item_code, hx_text::kItemAirCooler) == 0;
  const bool water = SameTextIgnoringCase(r.fl2_component, t::kFluidWater);
  const bool air = SameTextIgnoringCase(r.fl2_component, hx_text::kFluidAir);
  if ((air_cooler && water) || (!air_cooler && air)) {
    AddError(t::kMsgReportFluidWrongItem);
    return 0;
  }
  return 1;
}
