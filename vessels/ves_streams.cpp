// CVesObj: the stream lists and the stream step: inlet totals, the vapour,
// light and heavy liquid outlets, the operating and design conditions, the
// check of the stream results, and the exit ports written from the outlets.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include <strings.h>

#include "framework/host_lists.h"
#include "framework/tolerances.h"
#include "host/genx32.h"
#include "host/kvlista.h"
#include "host/qml.h"
#include "vessels/ves_obj.h"

using namespace ves_text;

namespace {

constexpr int kMaxExits = 3;
constexpr double kDefaultTemperatureF = 77.0;
constexpr double kDefaultPressurePsi = 15.0;
constexpr double kDefaultLiquidDensity = 62.4;
constexpr double kDefaultVaporDensity = 0.075;
constexpr double kDefaultHeavyDensity = 93.6;
// Two liquids closer than this in density are not separated.
constexpr double kSeparableDensityShare = 0.05;

// Whether liquids of densities `light` and `heavy` (PCF) are separated.
// Densities worked out from a flow over its volume land a hair off the one
// given: within the same-number tolerance of the share they are at it.
bool DensitiesSeparated(double light, double heavy) {
  if (heavy == light) return false;
  if (light == 0.0) return true;
  return !(std::fabs((heavy - light) / light) <
           kSeparableDensityShare * (1.0 - tolerances::kSameNumberShare));
}

// The larger of `held` and `value`, where either may be none.
std::optional<double> Larger(std::optional<double> held, std::optional<double> value) {
  if (!value) return held;
  if (!held) return value;
  return std::max(*held, *value);
}

// A stream name as the step uses it: trailing blanks removed; empty when the
// name is to be skipped (empty, or beginning with NONE in any case) or is too
// long to be held (`too_long` set then: a cut name could be another stream).
std::string UsableName(const char* item, bool* too_long) {
  *too_long = false;
  std::string text = item ? item : "";
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  if (text.size() >= kStreamNameLen) {
    *too_long = true;
    return "";
  }
  char name[kStreamNameLen] = {};
  CopyText(name, sizeof name, text.c_str());
  if (strncasecmp(name, kSkipStreamPrefix, std::strlen(kSkipStreamPrefix)) == 0) return "";
  return name;
}

}  // namespace

bool CVesObj::ListNamesAStream(void* list) {
  const int count = list != nullptr ? list2_length(list) : 0;
  for (int i = 0; i < count; ++i) {
    bool too_long = false;
    // A name too long to hold counts: the port writer names its refusal.
    if (!UsableName(list2_get_item(list, i, nullptr), &too_long).empty() || too_long) return true;
  }
  return false;
}

int CVesObj::GetStreamInfo() {
  WriteStatus(kStatusCheckingInlets);
  if (inlet_streams == nullptr) inlet_streams = list2_create();
  if (list2_length(inlet_streams) == 0) GetStreams(1, kSlotInletStream, kPortInlet, inlet_streams);
  WriteStatus(kStatusCheckingExits);
  if (exit_streams == nullptr) exit_streams = list2_create();
  if (list2_length(exit_streams) == 0) {
    for (const char* port : {kPortVapor, kPortLiquid, kPortHeavyLiquid, kPortOutlet})
      GetStreams(2, "", port, exit_streams);
    if (list2_length(exit_streams) == 0) GetStreams(-1, kSlotExitStream, "", exit_streams);
  }
  const int inlets = list2_length(inlet_streams);
  const int exits = list2_length(exit_streams);
  if (inlets >= 1 && exits <= kMaxExits) {
    reported_stream_error.clear();
    return 1;
  }

  std::string text;
  if (inlets < 1) text += kMsgNoInletPart;
  if (exits > kMaxExits) {
    char part[512];
    std::snprintf(part, sizeof part, kFmtTooManyExitsPart, exits);
    text += part;
  }
  if (text != reported_stream_error) {
    errors.AddTextList(text.c_str(), '\n');
    if (!quiet) m_printf("Error(s): %s", text.c_str());
    reported_stream_error = text;
  }
  return 0;
}

VesselStreamRead CVesObj::vsstream_get_stream_flow_properties(const char* name) {
  VesselStreamRead read;
  // The class id alone opens the stream: its text is not asked for.
  int class_id = 0;
  if (!lib_stream_type(name, nullptr, class_id)) return read;
  if (class_id != KV_CLASS_PROCESS_STREAM && class_id != KV_CLASS_UTILITY_STREAM &&
      class_id != KV_CLASS_PREMAP_STREAM && class_id != KV_CLASS_USER_PROCESS_STREAM)
    return read;
  CkvStream stream(name, class_id, project, 0);
  if (!stream.IsValid()) return read;
  read.read = true;
  // A temperature or pressure found is a value, 0 °F included; one the
  // reader refuses (a state no fluid can have, already named) is as none.
  double value = 0.0;
  if (lib_read_value_api(&stream, kStreamTemperature, kUnitsDegF, &value) == Found::kValue)
    read.temperature = value;
  value = 0.0;
  if (lib_read_value_api(&stream, kStreamPressure, kUnitsPsi, &value) == Found::kValue)
    read.pressure = value;
  // A negative flow or density is no amount: named, and left out as if the
  // stream lacked it (a negative inlet would shrink the vessel).
  auto amount = [&](const char* slot, const char* units, bool* given = nullptr) {
    double found = 0.0;
    const bool value = ReadStreamAmount(&stream, slot, units, &found) == Found::kValue;
    if (given != nullptr) *given = value;
    return value ? found : 0.0;
  };
  // The phase flows by the one rule every class shares: a total with one
  // phase flow gives the other by difference (said here, where a vessel's
  // hold-up turns on it).
  const phase_flows::PhaseFlows flows = ReadPhaseFlows(&stream, name);
  read.liq_mass = flows.liquid;
  read.vap_mass = flows.vapor;
  if (flows.total_given) read.total_mass = flows.total;
  read.liq_flow_told = flows.liquid_given || flows.liquid_by_difference;
  read.vap_flow_told = flows.vapor_given || flows.vapor_by_difference;
  read.liq_density_given = amount(kStreamLiquidDensity, kUnitsPcf);
  read.vap_density_given = amount(kStreamVaporDensity, kUnitsPcf);
  if (flows.liquid_by_difference && flows.liquid > 0.0)
    ReportFormatted(warnings, MB_ICONEXCLAMATION, kFmtPhaseFromTotal, name, kStreamLiquidMassFlow,
                    flows.liquid, kStreamVaporMassFlow);
  if (flows.vapor_by_difference && flows.vapor > 0.0)
    ReportFormatted(warnings, MB_ICONEXCLAMATION, kFmtPhaseFromTotal, name, kStreamVaporMassFlow,
                    flows.vapor, kStreamLiquidMassFlow);
  SetVolumeFlows(read);
  return read;
}

void CVesObj::SetVolumeFlows(VesselStreamRead& read) {
  read.liq_vol = 0.0;
  read.vap_vol = 0.0;
  if (read.liq_mass > 0.0) {
    const double density =
        read.liq_density_given > 0.0 ? read.liq_density_given : kDefaultLiquidDensity;
    read.liq_vol = read.liq_mass / density;
  }
  if (read.vap_mass > 0.0) {
    const double density =
        read.vap_density_given > 0.0 ? read.vap_density_given : kDefaultVaporDensity;
    read.vap_vol = read.vap_mass / density;
  }
}

CVesObj::ExitFlows CVesObj::ExitsByBalance(VesselStreamRead* exits, const std::string* names,
                                            int count, const VesselStreamStates& states) {
  const VESSEL_INFO& r = *record;
  auto open = [](const VesselStreamRead& exit) {
    return exit.read && !(exit.liq_mass > 0.0) && !(exit.vap_mass > 0.0);
  };
  auto take_total = [&](VesselStreamRead& exit, const char* name, bool as_liquid) {
    (as_liquid ? exit.liq_mass : exit.vap_mass) = *exit.total_mass;
    ReportFormatted(warnings, MB_ICONEXCLAMATION, kFmtTotalAsPhase, name, *exit.total_mass,
                    as_liquid ? kStreamLiquidMassFlow : kStreamVaporMassFlow);
    SetVolumeFlows(exit);
  };
  auto refuse = [&](const char* format, auto... args) {
    char text[1024];
    std::snprintf(text, sizeof text, format, args...);
    exits_refusal = text;
    return ExitFlows::kNotSized;
  };
  // A total alone with the density of one phase alone is that phase.
  for (int i = 0; i < count; ++i) {
    VesselStreamRead& exit = exits[i];
    if (!open(exit) || !exit.total_mass || !(*exit.total_mass > 0.0)) continue;
    const bool liquid_density = exit.liq_density_given > 0.0;
    if (liquid_density != (exit.vap_density_given > 0.0))
      take_total(exit, names[i].c_str(), liquid_density);
  }
  int open_index = -1;
  int open_count = 0;
  int flowing_count = 0;
  std::string open_names;
  double liquid_left = r.total_inlet_liq_mass_flow;
  double vapor_left = r.total_inlet_vap_mass_flow;
  for (int i = 0; i < count; ++i) {
    if (open(exits[i])) {
      open_index = i;
      ++open_count;
      data_access::AppendQuotedName(open_names, names[i]);
      continue;
    }
    if (exits[i].read) ++flowing_count;
    liquid_left -= exits[i].liq_mass;
    vapor_left -= exits[i].vap_mass;
  }
  if (open_count == 0) return ExitFlows::kKnown;
  // A simulator prints the inlets and the exits each to six figures: what
  // they leave within that rounding is no flow of either phase.
  const double inlet_total = r.total_inlet_liq_mass_flow + r.total_inlet_vap_mass_flow;
  const double rounding = tolerances::kPrintedFlowShare * inlet_total;
  const bool liquid = liquid_left > rounding;
  const bool vapor = vapor_left > rounding;
  // Exits that carry more than the inlets give (a phase may change in the
  // vessel, the mass may not) say an inlet lacks a flow.
  const bool inlets_short = liquid_left + vapor_left < -rounding;
  // What the balance hands the exits needs the inlets' whole flow: an inlet
  // that gives a phase's density and not its flow lacks that flow, and
  // neither the balance nor the inlets stand for the exits.
  if (liquid || vapor || inlets_short)
    for (const auto& [lacking, density, flow] :
         {std::tuple{&states.inlets_lacking_liquid, kStreamLiquidDensity, kStreamLiquidMassFlow},
          std::tuple{&states.inlets_lacking_vapor, kStreamVaporDensity, kStreamVaporMassFlow}})
      if (!lacking->empty())
        return refuse(kFmtInletsLackPhase, lacking->c_str(), density, flow, open_names.c_str());
  // The phase the exits carry beyond the inlets' is named.
  if (inlets_short)
    return refuse(kFmtExitsAboveInlets, open_names.c_str(), -(liquid_left + vapor_left),
                  states.inlet_names.c_str(),
                  liquid_left < vapor_left ? kStreamLiquidMassFlow : kStreamVaporMassFlow);
  // What is left within the rounding is noted where it is not 0.
  for (const auto& [left, phase] :
       {std::pair{liquid_left, "liquid"}, std::pair{vapor_left, "vapor"}}) {
    if (left == 0.0 || std::fabs(left) > rounding) continue;
    AddFormatted(notes, kFmtBalanceWithinPrinting, open_names.c_str(), phase, left,
                 tolerances::kPrintedFlowShare, inlet_total);
  }
  VesselStreamRead& exit = exits[open_index];
  const char* name = names[open_index].c_str();
  const bool total = exit.total_mass && *exit.total_mass > 0.0;
  if (!liquid && !vapor) {
    // The inlets leave nothing for the exits that give no flow: they carry
    // none, as they say, unless one gives a total it does not place.
    for (int i = 0; i < count; ++i)
      if (open(exits[i]) && exits[i].total_mass && *exits[i].total_mass > 0.0)
        return ExitFlows::kOnInlets;
    return ExitFlows::kKnown;
  }
  // More than one exit to share what is left: the exits could carry either
  // phase, or both. Beside exits that give their flows, the inlets would set
  // aside what those say (their densities, a boot), so the vessel is not
  // sized; exits that all give none leave the vessel to its inlets.
  if (open_count > 1)
    return flowing_count > 0 ? refuse(kFmtExitsNotTold, open_names.c_str())
                             : ExitFlows::kOnInlets;
  // One exit with both phases left over: it carries them both, and the
  // inlets stand for it.
  if (liquid && vapor) return ExitFlows::kOnInlets;
  if (total) {
    take_total(exit, name, liquid);
    return ExitFlows::kKnown;
  }
  (liquid ? exit.liq_mass : exit.vap_mass) = liquid ? liquid_left : vapor_left;
  ReportFormatted(warnings, MB_ICONEXCLAMATION, kFmtExitByBalance, name,
                  liquid ? kStreamLiquidMassFlow : kStreamVaporMassFlow,
                  liquid ? liquid_left : vapor_left, liquid ? "liquid" : "vapor");
  SetVolumeFlows(exit);
  return ExitFlows::kKnown;
}

std::string CVesObj::StreamNameOf(const char* item) {
  bool too_long = false;
  std::string name = UsableName(item, &too_long);
  if (too_long) Report(warnings, kMsgStreamNameTooLong, MB_ICONEXCLAMATION);
  return name;
}

int CVesObj::vsstream() {
  WriteStatus(kStatusBeginning);
  VesselStreamStates states;
  VesselStreamRead exits[kMaxExits];
  std::string exit_names[kMaxExits];
  ReadInletStreams(states);
  const int used = ReadExitStreams(exits, exit_names, states);
  SayStatesNotGiven(states);
  SettleExitFlows(exits, exit_names, used, states);
  ClassifyOutlets(exits, exit_names, used);
  TakeOutletFlows(exits, exit_names, used);
  TakeDesignConditions(states);
  WriteStatus(kStatusInputCheck);
  if (vessel_input_is_ok() == 0) return 0;
  WriteStatus(kStatusStreamsDone);
  return 1;
}

void CVesObj::ReadInletStreams(VesselStreamStates& states) {
  VESSEL_INFO& r = *record;
  WriteStatus(kStatusInlets);
  WriteStatus(kStatusInletProps);
  // The totals are this step's own: a second design of one object must not
  // count its inlets twice.
  r.total_inlet_vap_mass_flow = 0.0;
  r.total_inlet_liq_mass_flow = 0.0;
  r.total_inlet_liq_vol_flow = 0.0;
  r.total_inlet_vap_vol_flow = 0.0;
  for (int i = 0; i < list2_length(inlet_streams); ++i) {
    const std::string name = StreamNameOf(list2_get_item(inlet_streams, i, nullptr));
    if (name.empty()) continue;
    const VesselStreamRead in = vsstream_get_stream_flow_properties(name.c_str());
    r.total_inlet_vap_mass_flow += in.vap_mass;
    r.total_inlet_liq_mass_flow += in.liq_mass;
    r.total_inlet_liq_vol_flow += in.liq_vol;
    r.total_inlet_vap_vol_flow += in.vap_vol;
    states.max_press = Larger(states.max_press, in.pressure);
    states.max_temp = Larger(states.max_temp, in.temperature);
    states.stream_read = states.stream_read || in.read;
    if (in.read) data_access::AppendQuotedName(states.inlet_names, name);
    if (in.read && !in.total_mass && in.liq_density_given > 0.0 && !in.liq_flow_told)
      data_access::AppendQuotedName(states.inlets_lacking_liquid, name);
    if (in.read && !in.total_mass && in.vap_density_given > 0.0 && !in.vap_flow_told)
      data_access::AppendQuotedName(states.inlets_lacking_vapor, name);
  }
  // The inlets give the vessel its load: without a flow in any of them it is
  // not sized, and the slots they lack are said beside the refusal.
  if (!states.inlet_names.empty() && !(r.total_inlet_vap_mass_flow > 0.0) &&
      !(r.total_inlet_liq_mass_flow > 0.0))
    ReportFormatted(warnings, MB_ICONEXCLAMATION, kFmtInletsWithoutFlows,
                    states.inlet_names.c_str());
}

int CVesObj::ReadExitStreams(VesselStreamRead* exits, std::string* names,
                             VesselStreamStates& states) {
  WriteStatus(kStatusExits);
  WriteStatus(kStatusExitProps);
  int used = 0;
  for (int i = 0; i < list2_length(exit_streams) && used < kMaxExits; ++i) {
    const std::string name = StreamNameOf(list2_get_item(exit_streams, i, nullptr));
    if (name.empty()) continue;
    names[used] = name;
    VesselStreamRead& out = exits[used++];
    out = vsstream_get_stream_flow_properties(name.c_str());
    states.max_press = Larger(states.max_press, out.pressure);
    states.max_temp = Larger(states.max_temp, out.temperature);
    states.stream_read = states.stream_read || out.read;
    if (out.read) data_access::AppendQuotedName(states.exit_names, name);
  }
  return used;
}

void CVesObj::SayStatesNotGiven(const VesselStreamStates& states) {
  // The defaults stand only where no stream gives a state: said, naming the
  // streams read and the slot.
  const std::string& inlets = states.inlet_names;
  const std::string& exits = states.exit_names;
  const std::string all_names =
      inlets + (!inlets.empty() && !exits.empty() ? ", " : "") + exits;
  if (states.stream_read && !states.max_temp)
    ReportFormatted(warnings, MB_ICONEXCLAMATION, kFmtNoStreamState, all_names.c_str(),
                    kStreamTemperature, kDefaultTemperatureF, "DEG F");
  if (states.stream_read && !states.max_press)
    ReportFormatted(warnings, MB_ICONEXCLAMATION, kFmtNoStreamState, all_names.c_str(),
                    kStreamPressure, kDefaultPressurePsi, "PSIA");
}

void CVesObj::SettleExitFlows(VesselStreamRead* exits, const std::string* names, int count,
                              const VesselStreamStates& states) {
  // An exit that gives no flow is what the inlets leave for it; where that
  // cannot be told, the exits' flows are unknown and the vessel is sized on
  // its inlets (its exits stay its outlets; said once the outlets are
  // known, since a heavy liquid exit that gives its flow keeps its boot),
  // or not sized where the inlets cannot stand for them.
  exits_refusal.clear();
  const ExitFlows flows = ExitsByBalance(exits, names, count, states);
  exits_unknown = flows == ExitFlows::kOnInlets;
}

void CVesObj::ClassifyOutlets(const VesselStreamRead* exits, const std::string* names,
                              int count) {
  VESSEL_INFO& r = *record;
  // The liquid candidates: the exits that give a liquid flow come first, so
  // that an exit whose flow is not known never takes the place of one that
  // gives it; exits without a flow fill the places left, as before.
  int order[kMaxExits];
  int ordered = 0;
  for (const bool flowing : {true, false})
    for (int i = 0; i < count; ++i) {
      const VesselStreamRead& out = exits[i];
      if (out.vap_mass > 0.0 && out.vap_mass > out.liq_mass) continue;
      if ((out.liq_mass > 0.0) == flowing) order[ordered++] = i;
    }
  std::string candidates[2];
  double densities[2] = {0.0, 0.0};
  for (int k = 0; k < ordered && k < 2; ++k) {
    const VesselStreamRead& out = exits[order[k]];
    densities[k] = (out.liq_mass > 0.0 && out.liq_vol > 0.0) ? out.liq_mass / out.liq_vol : 0.0;
    candidates[k] = names[order[k]];
  }
  int vapor_index = -1;
  for (int i = 0; i < count; ++i) {
    const VesselStreamRead& out = exits[i];
    if (out.vap_mass > 0.0 && out.vap_mass > out.liq_mass) vapor_index = i;
  }
  if (vapor_index >= 0)
    CopyText(r.vapor_outlet, sizeof r.vapor_outlet, names[vapor_index].c_str());
  vsstream_assign_liquid_streams(densities[0], candidates[0].c_str(), densities[1],
                                 candidates[1].c_str());
  outlets_classified = true;

  // Every exit read keeps a port: one that is none of the three outlets
  // keeps the port of its phase, or "OUTLET" where its phase is not told.
  other_outlets.clear();
  for (int i = 0; i < count; ++i) {
    const VesselStreamRead& out = exits[i];
    const std::string& name = names[i];
    if (!out.read || name == r.vapor_outlet || name == r.light_liq_outlet ||
        name == r.heavy_liq_outlet)
      continue;
    if (out.vap_mass > 0.0 && out.vap_mass > out.liq_mass)
      other_outlets.push_back({name, kPortVapor, kPrefixVapor, true});
    else if (out.liq_mass > 0.0)
      other_outlets.push_back({name, kPortLiquid, kPrefixLiquid, false});
    else
      other_outlets.push_back({name, kPortOutlet, kPrefixOutlet, false});
  }
}

void CVesObj::TakeOutletFlows(const VesselStreamRead* exits, const std::string* names,
                              int count) {
  VESSEL_INFO& r = *record;
  WriteStatus(kStatusPhases);
  // An outlet is most often one of the exits just read: nothing has written
  // a stream since, so that read stands; any other name is read afresh.
  auto ReadOutlet = [&](const char* name) {
    for (int i = 0; i < count; ++i)
      if (names[i] == name) return exits[i];
    return vsstream_get_stream_flow_properties(name);
  };
  auto density_of = [](const VesselStreamRead& stream, double fallback) {
    return (stream.liq_mass > 0.0 && stream.liq_vol > 0.0) ? stream.liq_mass / stream.liq_vol
                                                           : fallback;
  };
  if (r.vapor_outlet[0] != '\0') {
    const VesselStreamRead v = ReadOutlet(r.vapor_outlet);
    r.exit_vap_mass_flow = v.vap_mass;
    r.exit_vap_vol_flow = v.vap_vol;
  }
  if (r.light_liq_outlet[0] != '\0') {
    const VesselStreamRead l = ReadOutlet(r.light_liq_outlet);
    r.exit_light_liq_mass_flow = l.liq_mass;
    r.total_exit_light_liq_vol_flow = l.liq_vol;
    r.exit_light_liq_density = density_of(l, kDefaultLiquidDensity);
  }
  if (r.heavy_liq_outlet[0] != '\0') {
    const VesselStreamRead h = ReadOutlet(r.heavy_liq_outlet);
    r.exit_heavy_liq_mass_flow = h.liq_mass;
    r.exit_heavy_liq_vol_flow = h.liq_vol;
    r.exit_heavy_liq_density = density_of(h, kDefaultHeavyDensity);
  }
  if (!exits_unknown) return;
  std::string open_names;
  for (int i = 0; i < count; ++i) {
    if (!exits[i].read || exits[i].liq_mass > 0.0 || exits[i].vap_mass > 0.0) continue;
    data_access::AppendQuotedName(open_names, names[i]);
  }
  if (HeavyOutletSeparated())
    ReportFormatted(warnings, MB_ICONEXCLAMATION, kFmtExitsUnknownWithBoot, open_names.c_str(),
                    r.heavy_liq_outlet);
  else
    ReportFormatted(warnings, MB_ICONEXCLAMATION, kFmtExitsUnknown, open_names.c_str());
}

void CVesObj::TakeDesignConditions(const VesselStreamStates& states) {
  VESSEL_INFO& r = *record;
  WriteStatus(kStatusDesignConditions);
  keep_design_conditions = 0;
  design_press_kept = false;
  design_temp_kept = false;
  // Both kept values are read, so that each one not used is named. A kept
  // value stands; the design rule works out the other.
  const KeptDesignValues kept =
      ReadKeptDesignValues(kSlotDesignGaugePressure, kSlotDesignTemperature);
  if (kept.pressure_psia) {
    r.design_press = *kept.pressure_psia;
    design_press_kept = true;
  }
  if (kept.temperature_f) {
    r.design_temp = *kept.temperature_f;
    design_temp_kept = true;
  }
  if (design_press_kept && design_temp_kept) keep_design_conditions = 1;
  // The operating conditions are the streams' also beside kept design
  // values: the vacuum design asks whether the vessel runs below the
  // atmosphere.
  if (states.stream_read) vsstream_get_operating_conditions(states.max_temp, states.max_press);
  if (states.stream_read) vsstream_get_design_temp_and_pressure();
  // Conditions from no stream at all would only overwrite the item's own
  // values.
  if (keep_design_conditions || states.stream_read) design_conditions_known = true;
}

void CVesObj::vsstream_assign_liquid_streams(double density1, const char* name1,
                                             double density2, const char* name2) {
  VESSEL_INFO& r = *record;
  double light_density = density1;
  double heavy_density = density2;
  if (density1 <= 0.0 && density2 <= 0.0) {
    CopyText(r.light_liq_outlet, sizeof r.light_liq_outlet, name1);
    CopyText(r.heavy_liq_outlet, sizeof r.heavy_liq_outlet, name2);
  } else if (density1 > 0.0 && density2 <= 0.0) {
    CopyText(r.light_liq_outlet, sizeof r.light_liq_outlet, name1);
  } else if (density2 > 0.0 && density1 <= 0.0) {
    CopyText(r.light_liq_outlet, sizeof r.light_liq_outlet, name2);
    light_density = density2;
    heavy_density = density1;
  } else if (density2 >= density1) {
    // On an exact tie the first candidate stays the light liquid: a later run
    // reads the exits back in port order, the liquid outlet first, and a tie
    // given to the second name would swap the outlets on every run.
    CopyText(r.light_liq_outlet, sizeof r.light_liq_outlet, name1);
    CopyText(r.heavy_liq_outlet, sizeof r.heavy_liq_outlet, name2);
  } else {
    CopyText(r.light_liq_outlet, sizeof r.light_liq_outlet, name2);
    CopyText(r.heavy_liq_outlet, sizeof r.heavy_liq_outlet, name1);
    light_density = density2;
    heavy_density = density1;
  }
  calculations.AddTextList(kMsgAssigningLiquids, '\n');
  AddFormatted(calculations, kFmtLiquidAssignment, r.light_liq_outlet, light_density,
               r.heavy_liq_outlet, heavy_density);
}

void CVesObj::vsstream_get_operating_conditions(std::optional<double> max_temp,
                                                 std::optional<double> max_press) {
  VESSEL_INFO& r = *record;
  r.op_press = max_press.value_or(kDefaultPressurePsi);
  r.op_temp = max_temp.value_or(kDefaultTemperatureF);
}

// Both design values follow the one rating rule: one kept on the project
// item stands, one stored (on the record, else given on the project item)
// gives way to the rule's when below it.
void CVesObj::vsstream_get_design_temp_and_pressure() {
  VESSEL_INFO& r = *record;
  // The temperature's minimum is 0 DEG F when no criterion gives one.
  std::optional<double> min_temp = 0.0;
  std::optional<double> min_press;
  double value = 0.0;
  if (ReadCriterion(kCriterionMinDesignTemp, kUnitsDegF, &value) == Found::kValue) min_temp = value;
  if (ReadCriterion(kCriterionMinDesignPress, kUnitsPsi, &value) == Found::kValue) min_press = value;

  // The item's own operating pressure ("GAUGE PRESSURE", held absolute):
  // the component record's, else the block's; a pressure no fluid can have
  // is named and not used.
  double gauge = 0.0;
  if (lib_read_value_api(comp_object, kSlotGaugePressure, kUnitsPsi, &gauge) != Found::kValue &&
      lib_read_value_api(sim_block_object, kSlotGaugePressure, kUnitsPsi, &gauge) != Found::kValue)
    gauge = 0.0;
  const double rule_press = std::max(r.op_press, gauge);
  DesignRating pressure;
  pressure.measure = RatingMeasure::kPressure;
  pressure.slot = kSlotDesignGaugePressure;
  if (design_press_kept) {
    pressure.kept = r.design_press;
  } else {
    pressure.stored =
        ReadStoredRating(comp_object, kSlotDesignGaugePressure, RatingMeasure::kPressure);
    if (!pressure.stored && r.design_press > 0.0) {
      pressure.stored = r.design_press;
      pressure.owner = proj_object;
    }
    pressure.minimum = min_press;
  }
  double by_rule = 0.0;
  qml_calculate_design_press(equip_full_code, rule_press, &by_rule, kUnitsPsi);
  pressure.by_rule = by_rule;
  pressure.operating = rule_press;
  r.design_press = SettleDesignRating(pressure).value.value_or(by_rule);

  // A stored design temperature of 0 °F is one.
  DesignRating temperature;
  temperature.measure = RatingMeasure::kTemperature;
  temperature.slot = kSlotDesignTemperature;
  if (design_temp_kept) {
    temperature.kept = r.design_temp;
  } else {
    temperature.stored =
        ReadStoredRating(comp_object, kSlotDesignTemperature, RatingMeasure::kTemperature);
    if (!temperature.stored) {
      temperature.stored = ReadStoredRating(sim_block_object, kSlotBlockDesignTemperature,
                                            RatingMeasure::kTemperature);
      if (temperature.stored) temperature.owner = sim_block_object;
    }
    temperature.minimum = min_temp;
  }
  qml_calculate_design_temp(equip_full_code, r.op_temp, &by_rule, kUnitsDegF);
  temperature.by_rule = by_rule;
  temperature.operating = r.op_temp;
  r.design_temp = SettleDesignRating(temperature).value.value_or(by_rule);
}

int CVesObj::vessel_input_is_ok() {
  VESSEL_INFO& r = *record;
  auto fail = [this](const char* text) {
    errors.AddTextList(text, '\n');
    if (!quiet) m_printf("%s", text);
    return 0;
  };
  if (r.total_inlet_vap_mass_flow == 0.0 && r.total_inlet_liq_mass_flow == 0.0)
    return fail(kMsgNoInletFlows);
  if (!exits_refusal.empty()) return fail(exits_refusal.c_str());
  // Exits whose flows are not known leave the vessel on its inlets; a heavy
  // liquid exit that gives its own flow, separated from the light liquid
  // exit, keeps its boot (the inlets' liquid already holds it, so it is not
  // added to the light liquid again).
  const bool on_inlets =
      exits_unknown ||
      (r.vapor_outlet[0] == '\0' && r.light_liq_outlet[0] == '\0' && r.heavy_liq_outlet[0] == '\0');
  const bool boot_kept = exits_unknown && HeavyOutletSeparated();
  if (on_inlets) {
    r.exit_vap_mass_flow = r.total_inlet_vap_mass_flow;
    r.exit_vap_vol_flow = r.total_inlet_vap_vol_flow;
    r.exit_light_liq_mass_flow = r.total_inlet_liq_mass_flow;
    r.total_exit_light_liq_vol_flow = r.total_inlet_liq_vol_flow;
    if (r.total_inlet_liq_vol_flow > 0.0)
      r.exit_light_liq_density = r.total_inlet_liq_mass_flow / r.total_inlet_liq_vol_flow;
    if (!boot_kept) {
      r.exit_heavy_liq_mass_flow = 0.0;
      r.exit_heavy_liq_vol_flow = 0.0;
      r.exit_heavy_liq_density = 0.0;
    }
    // Said only where it is true: a capacity given, or held by given
    // dimensions, is not based on any flow.
    if (CapacityFromFlows()) {
      warnings.AddTextList(kMsgInletFlowsOnly, '\n');
      if (!quiet) m_printf("%s", kMsgInletFlowsOnly);
    }
  }
  if (r.total_inlet_vap_mass_flow > 0.0 && r.total_inlet_vap_vol_flow == 0.0)
    return fail(kMsgInletVaporFlows);
  if (r.exit_vap_mass_flow > 0.0 && r.exit_vap_vol_flow == 0.0) return fail(kMsgExitVaporFlows);
  if (r.exit_light_liq_mass_flow > 0.0 && r.exit_light_liq_density == 0.0)
    return fail(kMsgLightDensity);
  if (r.exit_heavy_liq_mass_flow > 0.0 && r.exit_heavy_liq_density == 0.0)
    return fail(kMsgHeavyDensity);
  if (!boot_kept && !DensitiesSeparated(r.exit_light_liq_density, r.exit_heavy_liq_density)) {
    // Liquids that are not separated are one liquid: the heavy exit's flow
    // is held, and loads the vapour space, with the light one's, and no boot
    // is sized for it.
    r.exit_light_liq_mass_flow += r.exit_heavy_liq_mass_flow;
    r.total_exit_light_liq_vol_flow += r.exit_heavy_liq_vol_flow;
    r.exit_heavy_liq_mass_flow = 0.0;
    r.exit_heavy_liq_vol_flow = 0.0;
  }
  return 1;
}

bool CVesObj::HeavyOutletSeparated() const {
  const VESSEL_INFO& r = *record;
  return r.heavy_liq_outlet[0] != '\0' && r.exit_heavy_liq_mass_flow > 0.0 &&
         DensitiesSeparated(r.exit_light_liq_density, r.exit_heavy_liq_density);
}

int CVesObj::vsstream_write_streams_and_port_function_ex() {
  const VESSEL_INFO& r = *record;
  const struct {
    const char* name;
    const char* port;
    const char* prefix;
  } outlets[] = {{r.vapor_outlet, kPortVapor, kPrefixVapor},
                 {r.light_liq_outlet, kPortLiquid, kPrefixLiquid},
                 {r.heavy_liq_outlet, kPortHeavyLiquid, kPrefixHeavyLiquid}};
  PortAppender exits(*this);
  for (const VesselOtherOutlet& other : other_outlets)
    if (other.before_outlets) exits.Append(other.name.c_str(), other.port, other.prefix, 2);
  for (const auto& outlet : outlets)
    if (outlet.name[0] != '\0') exits.Append(outlet.name, outlet.port, outlet.prefix, 2);
  for (const VesselOtherOutlet& other : other_outlets)
    if (!other.before_outlets) exits.Append(other.name.c_str(), other.port, other.prefix, 2);
  return 1;
}
