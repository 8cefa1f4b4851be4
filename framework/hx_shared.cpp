// CSizeEquip routines shared by the two-fluid classes (exchangers, fired
// heaters): stream configuration of the block, hot and cold streams, phase.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/host_lists.h"
#include "framework/host_names.h"
#include "framework/size_equip.h"
#include "host/genx32.h"
#include "host/viewmap.h"

namespace {

// Messages --------------------------------------------------------------------
constexpr const char* kAirCoolerShellTubeError =
    "Cannot map/size properly to air cooler.\nPlease check/delete and change mapping(for "
    "example to DHE TEMA EXCH).\n(Because Simulator block has process streams specified for "
    "both shell and tube side.)";
constexpr const char* kAirCoolerHotColdError =
    "Cannot map/size properly to air cooler.\nPlease check/delete and change mapping(for "
    "example to DHE TEMA EXCH).\n(Because Simulator block has process streams specified for "
    "both hot and cold streams.)";
constexpr const char* kAirUtilityError =
    "Air utility cannot be used. Please change mapping to DHE AIRCOOLER.\nPlease check/delete "
    "and change mapping.\n(Because Simulator block has AIR specified as the utility.)";
constexpr const char* kAirCoolerWaterError =
    "Cannot map/size properly to air cooler.\nPlease check/delete and change mapping(for "
    "example to DHE TEMA EXCH).\n(Because Simulator block has COLD WATER is specified as the "
    "utility to be used.)";
constexpr const char* kAirCoolerSteamError =
    "Cannot map/size properly to air cooler.\nPlease check/delete and change mapping(for "
    "example to DHE TEMA EXCH).\n(Because Simulator block has STEAM is specified as the "
    "utility to be used.)";
constexpr const char* kInExNote = "HxModelType = in_ex_stream.";
// An item with no stream anywhere: the record without a block, or the
// record and its block, and the slots looked for.
constexpr const char* kNoTypeNoStreamSlots =
    "the component record \"%s\" has no \"Type\" naming its simulator block and no stream "
    "slot of its own (%s), and no stream is connected at its ports";
constexpr const char* kNoStreamSlots =
    "neither the simulator block \"%s\" nor the component record \"%s\" has a stream slot "
    "(%s), and no stream is connected at the item's ports";
constexpr const char* kStreamSlotsLooked =
    "\"Hot inlet stream\", \"Cold inlet stream\", \"Shell inlet stream\" and \"Tube inlet "
    "stream\", or \"Inlet stream\" and \"Exit Stream\"";
// One slot of a pair given without the other: the slot given, the one
// missing, the record and the block looked in.
constexpr const char* kHalfStreamPair =
    "\"%s\" is given but \"%s\" is not (looked for on the component record \"%s\" and the "
    "simulator block \"%s\"): the exchanger has no %s to size from";
// Arguments: the side's label, the chosen stream's display name, the label.
constexpr const char* kMultipleStreamsWarning =
    "WARNING HX SIZING: Multiple Streams Found for the %s.\nThe Sizer has selected the %s "
    "stream as the  %s based on the criteria \nthat this is the stream with the maximum total "
    "mass flow rate \nPlease verify inlet stream selection.";
constexpr std::size_t kMessageLen = 1024;

// Block and stream slots ------------------------------------------------------
constexpr const char* kAirCoolerItemCode = "AIR COOLER";
constexpr const char* kShellInletSlot = "Shell inlet stream";
constexpr const char* kTubeInletSlot = "Tube inlet stream";
constexpr const char* kHotInletSlot = "Hot inlet stream";
constexpr const char* kColdInletSlot = "Cold inlet stream";
constexpr const char* kInletSlot = "Inlet stream";
constexpr const char* kExitSlot = "Exit Stream";
constexpr const char* kInletCountSlot = "Number of inlets";
constexpr const char* kOutletCountSlot = "Number of outlets";
constexpr const char* kColdAirFlowSlot = "COLD AIR FLOW";
constexpr const char* kColdWaterFlowSlot = "COLD WATER FLOW";
constexpr const char* kSteamFlowSlot = "steam flow";
// The block's program slot, and the program whose hot/cold blocks are air
// coolers.
constexpr const char* kProgramSlot = "TVXProgram";
constexpr const char* kAirCoolerProgram = "FNCXPLUS";
constexpr const char* kSimDutySlot = "duty (sim)";

constexpr const char* kMolarFlowUnits = "LBMOL/H";
constexpr const char* kDutyUnits = "BTU/H";

// A block with this many inlets and outlets joins two process streams.
constexpr double kTwoStreamCount = 2.0;

// Hot and cold ends -----------------------------------------------------------
constexpr const char* kInletEnd = "Inlet";
constexpr const char* kChemcadInletSlot = "inlet stream";
constexpr const char* kChemcadExitSlot = "exit stream";

struct EndLabels {
  const char* hot;
  const char* cold;
};
constexpr EndLabels kInletLabels = {"hot inlet stream", "cold inlet stream"};
constexpr EndLabels kExitLabels = {"hot exit stream", "cold exit stream"};

// Phase and heat-transfer process ---------------------------------------------
constexpr const char* kPhaseLiquid = "Liquid";
constexpr const char* kPhaseGas = "Gas";
constexpr const char* kVaporization = "vaporization";
constexpr const char* kSensible = "sensible";
constexpr const char* kCondensation = "condensation";
// Vapour-to-liquid ratio up to which a stream enters as a liquid.
constexpr double kLiquidRatioLimit = 0.5;

// What one end holds, told by its flows: an end without liquid is all
// vapour whatever its vapour (a ratio of vapour to liquid cannot tell it, as
// an end split half and half has the ratio 1 too).
enum class EndPhase { kLiquid, kVapor, kTwoPhase };

EndPhase PhaseOfEnd(double vapor, double liquid) {
  if (!(liquid > 0.0)) return EndPhase::kVapor;
  return vapor > 0.0 ? EndPhase::kTwoPhase : EndPhase::kLiquid;
}

// The inlet and exit phases that settle the process outright.
struct ProcessByPhases {
  EndPhase inlet;
  EndPhase exit;
  const char* process;
};
constexpr ProcessByPhases kProcessByPhases[] = {
    {EndPhase::kLiquid, EndPhase::kVapor, kVaporization},
    {EndPhase::kLiquid, EndPhase::kLiquid, kSensible},
    {EndPhase::kVapor, EndPhase::kVapor, kSensible},
    {EndPhase::kVapor, EndPhase::kLiquid, kCondensation},
};

// What the fluid is taken as when neither end of a stream tells a phase
// (the end of the warning that names both streams).
constexpr const char* kMsgNeitherTakenLiquid =
    "the fluid is taken as a liquid (its total less its solids), with no phase change.";
constexpr const char* kMsgNeitherTakenGas = "the fluid is taken as a gas, with no phase change.";

}  // namespace

// Stream configuration --------------------------------------------------------

int CSizeEquip::hx_stp_check_slots_exist(const char* slot1, const char* slot2) {
  CkvSlot slot;
  for (const char* name : {slot1, slot2}) {
    if (name == nullptr || *name == '\0') continue;
    slot.Clear();
    if (comp_object != nullptr && comp_object->IsValid())
      comp_object->GetValueWithInheritance(name, slot);
    if (!slot.IsValid() && sim_block_object != nullptr && sim_block_object->IsValid()) {
      slot.Clear();
      sim_block_object->GetValueWithInheritance(name, slot);
    }
    if (!slot.IsValid()) return 0;
  }
  return 1;
}

int CSizeEquip::hx_stp_report_no_stream_slots() {
  for (const char* slot : {kShellInletSlot, kTubeInletSlot, kHotInletSlot, kColdInletSlot,
                           kInletSlot, kExitSlot}) {
    if (hx_stp_check_slots_exist(slot, nullptr)) return 0;
  }
  const bool block = sim_block_object != nullptr && sim_block_object->IsValid();
  // A block that "Type" names and the document lacks was named at
  // start-up: that error stands for this one.
  char named[kNameLen] = {};
  if (!block && BlockNamedByType(named, sizeof named)) return 1;
  char text[kMessageLen];
  if (block) {
    std::snprintf(text, sizeof text, kNoStreamSlots,
                  data_access::NamePrefixForMessage(sim_block_name).c_str(),
                  data_access::NamePrefixForMessage(component_name).c_str(), kStreamSlotsLooked);
  } else {
    std::snprintf(text, sizeof text, kNoTypeNoStreamSlots,
                  data_access::NamePrefixForMessage(component_name).c_str(), kStreamSlotsLooked);
  }
  if (!errors.IsMember(text)) {
    errors.AddTextList(text, '\n');
    if (!quiet) m_printf("%s", text);
  }
  return 1;
}

int CSizeEquip::hx_stp_report_half_stream_pair() {
  // Each pair that makes a configuration, and what the exchanger lacks
  // without each slot.
  const struct {
    const char* slot;
    const char* missing_means;
  } kPairs[][2] = {
      {{kInletSlot, "inlet stream"}, {kExitSlot, "exit stream"}},
      {{kShellInletSlot, "shell inlet stream"}, {kTubeInletSlot, "tube inlet stream"}},
  };
  for (const auto& pair : kPairs) {
    for (int given = 0; given < 2; ++given) {
      const auto& missing = pair[1 - given];
      if (!hx_stp_check_slots_exist(pair[given].slot, nullptr) ||
          hx_stp_check_slots_exist(missing.slot, nullptr))
        continue;
      char text[kMessageLen];
      std::snprintf(text, sizeof text, kHalfStreamPair, pair[given].slot, missing.slot,
                    data_access::NamePrefixForMessage(component_name).c_str(),
                    data_access::NamePrefixForMessage(sim_block_name).c_str(),
                    missing.missing_means);
      if (!errors.IsMember(text)) {
        errors.AddTextList(text, '\n');
        if (!quiet) m_printf("%s", text);
      }
      return 1;
    }
  }
  return 0;
}

int CSizeEquip::hx_stp_check_hx_model_type() {
  char dbs[kFileLen];
  char objs[kFileLen];
  BuildDatabaseList(dbs, sizeof dbs);
  BuildObjectList(objs, sizeof objs);
  // A stream count is a count; a utility flow counts only when above 0 (a
  // negative one is said and left out).
  auto block_count = [&](const char* slot) {
    std::int32_t count = 0;
    return ReadWholeCount(dbs, objs, slot, &count) == Found::kValue ? count : 0;
  };
  auto block_value = [&](const char* slot, const char* units) {
    double value = 0.0;
    return ReadDesignInput(dbs, objs, slot, units, &value) == Found::kValue ? value : 0.0;
  };
  auto conflict = [&](const char* text) {
    errors.AddTextList(text, '\n');
    if (!quiet) m_printf("%s", text);
    return static_cast<int>(HX_MODEL_NONE);
  };
  const bool air_cooler = stricmpwos(item_code, kAirCoolerItemCode) == 0;

  if (simulator_type == KV_SIM_CHEMCAD) {
    const bool two_by_two = block_count(kInletCountSlot) == kTwoStreamCount &&
                            block_count(kOutletCountSlot) == kTwoStreamCount;
    return two_by_two ? HX_MODEL_HOT_COLD : HX_MODEL_IN_EX;
  }
  if (hx_stp_check_slots_exist(kShellInletSlot, kTubeInletSlot))
    return air_cooler ? conflict(kAirCoolerShellTubeError) : HX_MODEL_SHELL_TUBE;

  if (hx_stp_check_slots_exist(kHotInletSlot, kColdInletSlot)) {
    if (!air_cooler) return HX_MODEL_HOT_COLD;
    char program[kNameLen] = {};
    const bool air_program = sim_block_object != nullptr && sim_block_object->IsValid() &&
                             sim_block_object->GetValue(kProgramSlot, program, sizeof program) &&
                             std::strcmp(program, kAirCoolerProgram) == 0;
    return air_program ? HX_MODEL_HOT_COLD : conflict(kAirCoolerHotColdError);
  }
  if (hx_stp_check_slots_exist(kHotInletSlot, nullptr)) {
    if (block_value(kColdAirFlowSlot, host_names::kUnitsLbPerHour) != 0.0)
      return air_cooler ? HX_MODEL_HOT_UTIL : conflict(kAirUtilityError);
    if (block_value(kColdWaterFlowSlot, host_names::kUnitsLbPerHour) != 0.0)
      return air_cooler ? conflict(kAirCoolerWaterError) : HX_MODEL_HOT_UTIL;
    return HX_MODEL_IN_EX;
  }
  if (hx_stp_check_slots_exist(kColdInletSlot, nullptr)) {
    if (block_value(kSteamFlowSlot, kMolarFlowUnits) != 0.0)
      return air_cooler ? conflict(kAirCoolerSteamError) : HX_MODEL_COLD_UTIL;
    return HX_MODEL_IN_EX;
  }
  if (hx_stp_check_slots_exist(kInletSlot, kExitSlot)) {
    notes.AddTextList(kInExNote, '\n');
    return HX_MODEL_IN_EX;
  }
  return HX_MODEL_NONE;
}

// Hot and cold streams --------------------------------------------------------

int CSizeEquip::hx_stp_get_hot_and_cold_stream_names(const char* /*owner*/, const char* end,
                                                     char* hot_out, char* cold_out) {
  const bool inlet = SameTextIgnoringCase(end, kInletEnd);

  if (simulator_type == KV_SIM_CHEMCAD) {
    void* streams = nullptr;
    const int found = GetStreams(0, inlet ? kChemcadInletSlot : kChemcadExitSlot, "", streams);
    if (found) {
      const char* hot = list2_get_item(streams, 0, nullptr);
      const char* cold = list2_get_item(streams, 1, nullptr);
      if (hot != nullptr && *hot != '\0' && hot_out != nullptr)
        TakeWholeStreamName(hot, hot_out, kNameLen);
      if (cold != nullptr && *cold != '\0' && cold_out != nullptr)
        TakeWholeStreamName(cold, cold_out, kNameLen);
    }
    if (streams != nullptr) list2_delete(streams);
    return found ? 1 : 0;
  }

  const EndLabels& labels = inlet ? kInletLabels : kExitLabels;
  const struct {
    const char* label;
    char* out;
  } sides[] = {{labels.hot, hot_out}, {labels.cold, cold_out}};

  for (const auto& side : sides) {
    void* streams = nullptr;
    if (!GetStreams(0, side.label, "", streams)) {
      if (streams != nullptr) list2_delete(streams);
      return 0;
    }
    char chosen[kStreamNameLen] = {};
    if (list2_length(streams) == 1) {
      TakeWholeStreamName(list2_get_item(streams, 0, nullptr), chosen, sizeof chosen);
    } else {
      lib_GetStreamWithMax_total_mass_flow(streams, chosen);
      char display[kStreamNameLen] = {};
      if (!DisplayMapper::GetNodeData(project, chosen, display, sizeof display))
        CopyText(display, sizeof display, chosen);
      char message[kMessageLen];
      std::snprintf(message, sizeof message, kMultipleStreamsWarning, side.label, display,
                    side.label);
      warnings.AddTextList(message, '\n');
      if (!quiet) m_printf("%s", message);
    }
    list2_delete(streams);
    // A name too long for the caller is refused whole (a cut one could name
    // another stream), and the side is not found.
    if (chosen[0] != '\0' && side.out != nullptr &&
        !TakeWholeStreamName(chosen, side.out, kNameLen))
      return 0;
  }
  return 1;
}

// Phase and heat-transfer process ---------------------------------------------

void CSizeEquip::hx_fluid_get_ht_process(const char* inlet, const char* exit, char* phase_out,
                                         char* process_out) {
  char dbs[kFileLen];
  BuildDatabaseList(dbs, sizeof dbs);
  // A duty is signed: a heater's and a cooler's differ in sign.
  auto stream_duty = [&](const char* stream) {
    double value = 0.0;
    return ReadDesignValue(dbs, stream ? stream : "", kSimDutySlot, kDutyUnits, &value) ==
                   Found::kValue
               ? value
               : 0.0;
  };
  phase_flows::PhaseFlows in = ReadPhaseFlows(dbs, inlet);
  phase_flows::PhaseFlows out = ReadPhaseFlows(dbs, exit);

  // An end without a phase of its own takes the other's, with no phase
  // change. A caller asking the phase alone needs no exit while the inlet
  // tells it.
  const bool exit_wanted = process_out != nullptr;
  phase_flows::PairPhase settled = phase_flows::PairPhase::kBoth;
  if (exit_wanted || !in.HasPhase()) {
    bool total_liquid = false;
    settled = SettleStreamEnds(inlet, in, exit, out, &total_liquid);
    if (settled == phase_flows::PairPhase::kNeither) {
      if (phase_out != nullptr)
        CopyText(phase_out, kNameLen, total_liquid ? kPhaseLiquid : kPhaseGas);
      if (process_out != nullptr) CopyText(process_out, kNameLen, kSensible);
      return;
    }
  }
  const double vapor_in = in.vapor;
  const double liquid_in = in.liquid;
  const double vapor_out = out.vapor;
  const double liquid_out = out.liquid;

  // An inlet with liquid enters as a liquid while its vapour is at most half
  // its liquid; one without liquid is a gas.
  const bool enters_liquid = liquid_in > 0.0 && vapor_in / liquid_in <= kLiquidRatioLimit;
  if (phase_out != nullptr)
    CopyText(phase_out, kNameLen, enters_liquid ? kPhaseLiquid : kPhaseGas);
  if (process_out == nullptr) return;
  if (settled != phase_flows::PairPhase::kBoth) {
    CopyText(process_out, kNameLen, kSensible);
    return;
  }

  // Only these simulators give a duty on their streams.
  double duty_drop = 0.0;
  if (simulator_type == KV_SIM_VIREO || simulator_type == KV_SIM_ZEMOR) {
    const double duty_in = stream_duty(inlet);
    if (duty_in != 0.0) {
      const double duty_out = stream_duty(exit);
      if (duty_out != 0.0) duty_drop = duty_in - duty_out;
    }
  }

  const EndPhase phase_in = PhaseOfEnd(vapor_in, liquid_in);
  const EndPhase phase_exit = PhaseOfEnd(vapor_out, liquid_out);
  const char* process = nullptr;
  for (const ProcessByPhases& rule : kProcessByPhases)
    if (process == nullptr && phase_in == rule.inlet && phase_exit == rule.exit)
      process = rule.process;
  if (process == nullptr) {
    const bool condensing = vapor_in > vapor_out || liquid_out > liquid_in;
    const bool vaporizing = vapor_out > vapor_in || liquid_in > liquid_out;
    if (condensing && duty_drop >= 0.0)
      process = kCondensation;
    else if (vaporizing && duty_drop <= 0.0)
      process = kVaporization;
    else
      process = kSensible;
  }
  CopyText(process_out, kNameLen, process);
}

phase_flows::PairPhase CSizeEquip::SettleStreamEnds(const char* inlet, phase_flows::PhaseFlows& in,
                                                    const char* exit,
                                                    phase_flows::PhaseFlows& out,
                                                    bool* total_liquid) {
  // Neither end tells: the fluid is a liquid when the end that gives flows
  // (the inlet first) gives a total above its solids and no phase flow (its
  // liquid by difference, as before the rule), else a gas.
  const phase_flows::PhaseFlows& deciding = in.AnyGiven() ? in : out;
  const bool liquid = !deciding.vapor_given && !deciding.liquid_given && deciding.total_given &&
                      deciding.total - deciding.solid > 0.0;
  if (total_liquid != nullptr) *total_liquid = liquid;
  const phase_flows::PairPhase settled =
      SettlePairPhases(inlet, in, exit, out, liquid ? kMsgNeitherTakenLiquid : kMsgNeitherTakenGas);
  if (settled == phase_flows::PairPhase::kNeither && liquid) {
    phase_flows::TakeTotalAsLiquid(in);
    phase_flows::TakeTotalAsLiquid(out);
  }
  return settled;
}
