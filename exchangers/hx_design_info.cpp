// CHxObj design pressures and temperatures of both sides, and the port
// connectors of the exchanger's streams.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "exchangers/hx_obj.h"
#include "exchangers/hx_request_text.h"
#include "exchangers/hx_thermal_support.h"
#include "host/genx32.h"
#include "host/kvpstat.h"
#include "host/qml.h"
#include "host/uomcv32.h"

namespace {

// The utility entry's design temperature when it gives none (DEG F).
constexpr double kNoUtilityDesignT = -32767.0;
constexpr double kTwoThirds = 0.6666666666666666;
// Sides of the utility entry.
constexpr int kShellSide = 1;
constexpr int kTubeSide = 2;
constexpr int kPercentDesign = 91;
// The stream change list of a stream whose connection changes.
constexpr int kStreamModifiedOperation = 2;

// The four port connectors: the stream field, port, prefix and direction.
struct PortConnector {
  char (HX_INFO::*stream)[kNameLen];
  const char* port;
  const char* prefix;
  int direction;
};
constexpr PortConnector kTubeConnectors[] = {
    {&HX_INFO::tube_in_stream, hx_text::kPortTubeInlet, hx_text::kConnectorTubeIn, 1},
    {&HX_INFO::tube_out_stream, hx_text::kPortTubeOutlet, hx_text::kConnectorTubeExit, 2},
};
constexpr PortConnector kShellConnectors[] = {
    {&HX_INFO::shell_in_stream, hx_text::kPortShellInlet, hx_text::kConnectorShellIn, 1},
    {&HX_INFO::shell_out_stream, hx_text::kPortShellOutlet, hx_text::kConnectorShellExit, 2},
};

bool NoStream(const char* name) {
  return name[0] == '\0' || SameTextIgnoringCase(name, hx_text::kMarkerNone);
}

}  // namespace

// Design pressures and temperatures ----------------------------------------------------

std::string CHxObj::HottestEndWithoutTemperature(bool shell, const char* slot) {
  const HX_INFO& info = *record;
  const bool hot = SameTextIgnoringCase(info.hot_side, hx_text::kSideShell) == shell;
  const char* end = shell ? (hot ? info.shell_in_stream : info.shell_out_stream)
                          : (hot ? info.tube_in_stream : info.tube_out_stream);
  if (NoStream(end) ||
      std::find(streams_without_temperature.begin(), streams_without_temperature.end(), end) ==
          streams_without_temperature.end())
    return std::string();
  const std::string text = hx_thermal::FormatText(hx_text::kWarnNoHottestEndTemperature, end, slot);
  if (!warnings.IsMember(text.c_str())) hx_thermal::AddShown(warnings, quiet, text.c_str());
  return end;
}

// One side's design conditions while they are settled.
struct CHxObj::SideDesign {
  int side;
  const char* progress_p;
  const char* block_p;
  const char* block_t;
  const char* slot_p;
  const char* slot_t;
  const char* inlet;
  double operating_p;
  double t_in;
  double t_out;
  double* design_p;
  double* design_t;
  bool p_from_block = false;
  bool t_from_block = false;
  // No operating pressure, or no temperature at the side's hottest end:
  // that design value is not worked out.
  bool p_unknown = false;
  bool t_unknown = false;
  // What the 2/3 rule made of a side whose pressure is not worked out.
  const char* p_unknown_format = nullptr;
  // The utility entry's design pressure, which may be a vacuum rating.
  bool p_rating = false;
};

// Where the design conditions of both sides come from: the utility entry
// (found, and on which side), the simulator block, and whether the outside
// program designed the block.
struct CHxObj::DesignSources {
  bool utility = false;
  int side = 0;
  CkvValueObject* block = nullptr;
  bool rigorous = false;
};

int CHxObj::hxst2_write_design_information(const char* database) {
  // Sides never assigned give no operating conditions to design from: the
  // stored design values stay rather than take those of 0 DEG F and 0 PSI.
  if (!SidesAssigned()) return 1;
  HX_INFO& info = *record;
  DesignSources from;
  char entry[kNameLen] = {};
  from.utility = SaveUtilityResource(entry, from.side) != 0;
  from.block =
      sim_block_object != nullptr && sim_block_object->IsValid() ? sim_block_object : nullptr;
  char program[kNameLen] = {};
  if (from.block != nullptr) from.block->GetValue(hx_text::kSlotTvxProgram, program, sizeof program);
  from.rigorous = SameTextIgnoringCase(program, hx_text::kRigorousDesignedBy);

  SideDesign sides[] = {
      {kTubeSide, hx_text::kStatusTubeDesignPressure, hx_text::kBlockTubeDesignPressure,
       hx_text::kBlockTubeDesignTemperature, hx_text::kSlotTubeDesignPressure,
       hx_text::kSlotTubeDesignTemperature, info.tube_in_stream, info.tube_p, info.tube_t_in,
       info.tube_t_out, &info.tube_design_p, &info.tube_design_t},
      {kShellSide, hx_text::kStatusShellDesignPressure, hx_text::kBlockShellDesignPressure,
       hx_text::kBlockShellDesignTemperature, hx_text::kSlotShellDesignPressure,
       hx_text::kSlotShellDesignTemperature, info.shell_in_stream, info.shell_p, info.shell_t_in,
       info.shell_t_out, &info.shell_design_p, &info.shell_design_t},
  };
  DesignSidePressures(sides, from);
  ApplyTwoThirdsRule(sides);
  WriteSidePressures(sides, database);
  DesignSideTemperatures(sides, from, database);
  return 1;
}

bool CHxObj::DesignFromBlock(const DesignSources& from, const char* slot, const char* units,
                             double& out) {
  // A block's design state converted into `units`; false without it, and
  // false (warned) for one no fluid can be in, so the design works one out
  // from the operating state as without it.
  if (from.block == nullptr) return false;
  double value = 0.0;
  if (lib_read_value_api(from.block, slot, units, &value) != Found::kValue) return false;
  out = value;
  return true;
}

void CHxObj::DesignSidePressures(SideDesign (&sides)[2], const DesignSources& from) {
  HX_INFO& info = *record;
  for (SideDesign& s : sides) {
    status_write(kPercentDesign, hx_text::kStatusModeSizing, s.progress_p);
    if (from.utility && from.side == s.side &&
        (info.util_design_p > 0.0 || info.util_design_p_given)) {
      *s.design_p = info.util_design_p;
      s.p_rating = info.util_design_p_given != 0;
    } else if (DesignFromBlock(from, s.block_p, hx_text::kUnitsPsi, *s.design_p)) {
      s.p_from_block = true;
    } else if (s.operating_p > 0.0) {
      qml_calculate_design_press(equip_full_code, s.operating_p, s.design_p, hx_text::kUnitsPsi);
    } else {
      s.p_unknown = true;
    }
  }
  if (from.rigorous && sides[0].p_from_block && sides[1].p_from_block)
    CopyText(info.apply_two_thirds_rule, kNameLen, hx_text::kNo);
}

// A shell designed much stronger than the tube bundle, or the reverse, must
// not be let down by the weaker side. A side whose pressure is not worked
// out is raised only from a value stored for it: with none there is nothing
// the rule could be said to have kept.
void CHxObj::ApplyTwoThirdsRule(SideDesign (&sides)[2]) {
  HX_INFO& info = *record;
  if (!SameTextIgnoringCase(info.apply_two_thirds_rule, hx_text::kYes)) return;
  SideDesign& tube = sides[0];
  SideDesign& shell = sides[1];
  const bool tube_weaker = info.shell_design_p > info.tube_design_p;
  SideDesign& weaker = tube_weaker ? tube : shell;
  const double least = kTwoThirds * (tube_weaker ? info.shell_design_p : info.tube_design_p);
  if (!(least > *weaker.design_p)) return;
  bool raise = true;
  if (weaker.p_unknown) {
    double stored_psig = 0.0;
    const bool stored = ReadDesignValueApi(comp_object, weaker.slot_p, hx_text::kUnitsPsig,
                                           &stored_psig) == Found::kValue;
    char scratch_units[64] = {};
    double stored_psi = stored_psig;
    if (stored)
      units_adjust(hx_text::kUnitsPsig, hx_text::kUnitsPsi, stored_psig, &stored_psi,
                   scratch_units, "", hx_text::kUnitsModeAbsolute);
    raise = stored && least > stored_psi;
    weaker.p_unknown_format = !stored ? hx_text::kWarnNoOperatingPressureNoTwoThirds
                              : raise ? hx_text::kWarnNoOperatingPressureRaised
                                      : nullptr;
  }
  if (!raise) return;
  notes.AddTextList(tube_weaker ? hx_text::kNoteTwoThirdsTube : hx_text::kNoteTwoThirdsShell,
                    '\n');
  *weaker.design_p = least;
}

void CHxObj::WriteSidePressures(SideDesign (&sides)[2], const char* database) {
  for (const SideDesign& s : sides) {
    if (s.p_unknown) DesignPressureFrom(s.operating_p, s.slot_p, {s.inlet}, s.p_unknown_format);
  }
  char scratch[64] = {};
  for (const SideDesign& s : sides) {
    // A value the project item keeps stands there as it is.
    if ((!(*s.design_p > 0.0) && !s.p_rating) || KeptOnItem(s.slot_p, RatingMeasure::kPressure))
      continue;
    units_adjust(hx_text::kUnitsPsi, hx_text::kUnitsPsig, *s.design_p, s.design_p, scratch, "",
                 hx_text::kUnitsModeAbsolute);
    hxst2_calculate_design_conditions(database, s.slot_p, *s.design_p, hx_text::kUnitsPsig, 2);
  }
}

void CHxObj::DesignSideTemperatures(SideDesign (&sides)[2], const DesignSources& from,
                                    const char* database) {
  HX_INFO& info = *record;
  status_write(kPercentDesign, hx_text::kStatusModeSizing, hx_text::kStatusDesignTemperature);
  const auto from_utility = [&](const SideDesign& s) {
    return from.utility && from.side == s.side && info.util_design_t != kNoUtilityDesignT;
  };
  for (SideDesign& s : sides) {
    const double operating = s.t_in >= s.t_out ? s.t_in : s.t_out;
    if (from_utility(s)) {
      *s.design_t = info.util_design_t;
    } else if (DesignFromBlock(from, s.block_t, hx_text::kUnitsDegF, *s.design_t)) {
      s.t_from_block = true;
    } else if (!HottestEndWithoutTemperature(s.side == kShellSide, s.slot_t).empty()) {
      s.t_unknown = true;
    } else {
      qml_calculate_design_temp(equip_full_code, operating, s.design_t, hx_text::kUnitsDegF);
    }
  }
  SideDesign& tube = sides[0];
  SideDesign& shell = sides[1];
  const bool both_from_program = from.rigorous && tube.t_from_block && shell.t_from_block;
  // The tube side is never designed colder than the shell around it: while
  // the shell's design temperature is unknown, so is the bound of one the
  // tube's own streams give.
  const bool tube_worked_out = !tube.t_from_block && !from_utility(tube);
  if (shell.t_unknown && !tube.t_unknown && tube_worked_out) {
    tube.t_unknown = true;
    if (!warnings.IsMember(hx_text::kWarnTubeDesignTemperatureUnbounded))
      hx_thermal::AddShown(warnings, quiet, hx_text::kWarnTubeDesignTemperatureUnbounded);
  }
  if (!both_from_program && !shell.t_unknown && info.shell_design_t > info.tube_design_t)
    info.tube_design_t = info.shell_design_t;
  for (const SideDesign& s : {tube, shell}) {
    if (!s.t_unknown && !KeptOnItem(s.slot_t, RatingMeasure::kTemperature))
      hxst2_calculate_design_conditions(database, s.slot_t, *s.design_t, hx_text::kUnitsDegF, 1);
  }
}

// Ports -------------------------------------------------------------------------------------

int CHxObj::hxst2_write_streams_and_port_function() {
  PortAppender appender(*this);
  if (stricmpwos(item_code, hx_text::kItemAirCooler) == 0)
    return hxst2_write_streams_and_port_function_air(appender);
  return hxst2_write_streams_and_port_function_shellTube(appender);
}

bool CHxObj::SideHasStreams(bool tube) const {
  const HX_INFO& info = *record;
  return tube ? !NoStream(info.tube_in_stream) && !NoStream(info.tube_out_stream)
              : !NoStream(info.shell_in_stream) && !NoStream(info.shell_out_stream);
}

void CHxObj::AppendSideConnectors(PortAppender& appender, bool tube) {
  for (const PortConnector& connector : tube ? kTubeConnectors : kShellConnectors)
    appender.Append(record->*connector.stream, connector.port, connector.prefix,
                    connector.direction);
}

int CHxObj::hxst2_write_streams_and_port_function_air(PortAppender& appender) {
  if (!SideHasStreams(true)) return 0;
  AppendSideConnectors(appender, true);
  return 1;
}

int CHxObj::hxst2_write_streams_and_port_function_shellTube(PortAppender& appender) {
  if (!hxst2_write_streams_and_port_function_air(appender)) return 0;
  if (!SideHasStreams(false)) return 0;
  AppendSideConnectors(appender, false);
  return 1;
}

void CHxObj::DeleteSideConnectors(bool tube, bool shell) {
  const char* ports[4] = {};
  std::size_t count = 0;
  for (const PortConnector* side : {tube ? kTubeConnectors : nullptr,
                                    shell ? kShellConnectors : nullptr}) {
    if (side == nullptr) continue;
    ports[count++] = side[0].port;
    ports[count++] = side[1].port;
  }
  for (int direction = 1; direction <= 2; ++direction) {
    void* slots = list2_create();
    void* kept = list2_create();
    if (slots == nullptr || kept == nullptr) {
      if (slots != nullptr) list2_delete(slots);
      if (kept != nullptr) list2_delete(kept);
      return;
    }
    lib_func_get_connector_list(direction, slots);
    for (int i = 0; i < list2_length(slots); ++i) {
      const char* slot = list2_get_item(slots, i, nullptr);
      char stream[kStreamNameLen];
      char class_text[kNameLen];
      char port[kNameLen];
      lib_func_get_conn_str_prop(comp_file, component_name, slot, stream, class_text, port);
      bool rewritten = false;
      for (std::size_t p = 0; p < count; ++p)
        rewritten = rewritten || SameTextIgnoringCase(port, ports[p]);
      if (!rewritten) {
        list2_append_to_end(kept, slot, 0);
        continue;
      }
      if (stream[0] != '\0') AddStreamToList(stream, kStreamModifiedOperation);
      comp_object->DeleteSlots(slot);
    }
    if (list2_length(kept) == 0)
      lib_func_delete_connectors(comp_file, component_name, direction);
    else
      lib_func_write_connector_list(kept, direction);
    list2_delete(slots);
    list2_delete(kept);
  }
}
