// CTwObj: reactor columns: a packed item whose simulator block is a reactor
// is sized as a plug-flow vessel from its volume and one given dimension.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/circle_constants.h"
#include "host/genx32.h"
#include "towers/tw_obj.h"

using namespace tw_text;

namespace {

// The plug-flow size keeps the two forms of pi it has always used: the
// length from 1/pi, the diameter from pi.
constexpr double kOneOverPi = 0.3183098861827565;
constexpr double kCylinderAreaFactor = 4.0;  // area = pi D^2 / 4
// The packing of a single-diameter reactor stops this far below its
// tangent line (FEET).
constexpr double kPackingClearanceFt = 1.0;
// Room for the reason of a reactor refused.
constexpr std::size_t kReasonLen = 384;

}  // namespace

double CTwObj::tw_preac_read(const char* component_slot,
                             std::initializer_list<const char*> block_slots, const char* units) {
  // A reactor's dimension is a design input: 0 or less not given, a
  // negative one said.
  double value = 0.0;
  if (ReadDesignInputApi(comp_object, component_slot, units, &value) == Found::kValue)
    return value;
  for (const char* slot : block_slots)
    if (ReadDesignInputApi(sim_block_object, slot, units, &value) == Found::kValue) return value;
  return 0.0;
}

bool CTwObj::tw_preac_read_state(const char* component_slot,
                                 std::initializer_list<const char*> block_slots,
                                 const char* units, double* value) {
  if (comp_object != nullptr &&
      lib_read_value_api(comp_object, component_slot, units, value) == Found::kValue)
    return true;
  if (sim_block_object == nullptr) return false;
  for (const char* slot : block_slots)
    if (lib_read_value_api(sim_block_object, slot, units, value) == Found::kValue) return true;
  return false;
}

int CTwObj::tw_pre_is_reactor() {
  const double volume = tw_preac_read(kSlotReactorVolume, {kSlotReactorVolume}, kUnitsCf);
  const double diameter = tw_preac_read(
      kSlotReactorDiameterSim, {kSlotReactorDiameterSim, kSlotReactorDiameter}, kUnitsFeet);
  const double length = tw_preac_read(kSlotReactorLengthSim,
                                      {kSlotReactorLengthSim, kSlotReactorLength}, kUnitsFeet);
  return volume > 0.0 || (diameter > 0.0 && length > 0.0) ? 1 : 0;
}

int CTwObj::tw_preac() {
  reactor_declined = 0;
  if (!tw_pre_is_reactor()) return 0;
  const double volume = tw_preac_read(kSlotReactorVolume, {kSlotReactorVolume}, kUnitsCf);
  if (!(tw->tower_diameter > 0.0))
    tw->tower_diameter = tw_preac_read(
        kSlotReactorDiameterSim, {kSlotReactorDiameterSim, kSlotReactorDiameter}, kUnitsFeet);
  if (!(tw->tangent_height > 0.0))
    tw->tangent_height = tw_preac_read(
        kSlotReactorLengthSim, {kSlotReactorLengthSim, kSlotReactorLength}, kUnitsFeet);
  if (!tw_preac_calc_plug_flow_reactor_size(volume)) {
    // Sized as an ordinary packed column: the writer keeps its packing.
    reactor_declined = 1;
    return 0;
  }
  const double diameter = compiler_round_up_by_half(tw->tower_diameter);
  if (!SameTextIgnoringCase(category_code, kCategoryDouble)) {
    packing->tower_diameter = diameter;
    packing->tangent_height = compiler_round_up_by_half(tw->tangent_height);
    packing->pack_height = packing->tangent_height - kPackingClearanceFt;
    char reason[kReasonLen];
    std::snprintf(reason, sizeof reason, kFormatMsgReactorTooShort,
                  LengthText(packing->tangent_height).c_str(),
                  LengthText(kPackingClearanceFt).c_str(),
                  LengthText(packing->pack_height).c_str());
    // A reactor whose packing has no height is no design: nothing of it is
    // written, and the item fails.
    if (!tw_pack_height_stands(packing->pack_height, reason)) {
      packing->tower_diameter = packing->tangent_height = packing->pack_height = 0.0;
      return 1;
    }
  } else {
    packing->top_diameter = diameter;
    packing->bottom_diameter = diameter;
    packing->top_tangent_height = tw->tangent_height / 2.0;
    packing->bottom_tangent_height = tw->tangent_height / 2.0;
    packing->top_pack_height = compiler_round_up_by_half(packing->top_tangent_height);
    packing->bottom_pack_height = compiler_round_up_by_half(packing->bottom_tangent_height);
  }
  // The design conditions come from the temperatures and pressures given, a
  // temperature of 0 DEG F included; one no fluid can have is left out.
  // The inlet's from its streams when they gave one, else from the block.
  bool inlet_known = tw->stream_max_temperature > 0.0;
  if (!inlet_known)
    inlet_known = tw_preac_read_state(kSlotReactorInletTemperature, {kSlotBlockInletTemperature},
                                      kUnitsDegF, &tw->stream_max_temperature);
  double exit_temperature = 0.0;
  const bool exit_known = tw_preac_read_state(
      kSlotReactorExitTemperature, {kSlotBlockExitTemperature}, kUnitsDegF, &exit_temperature);
  char message[kReasonLen + 2 * kNameLen];
  if (inlet_known || exit_known) {
    tw->max_stage_temperature = inlet_known && exit_known
                                    ? std::max(tw->stream_max_temperature, exit_temperature)
                                    : (inlet_known ? tw->stream_max_temperature : exit_temperature);
    tw->stage_temperature_found = 1;
  } else {
    std::snprintf(message, sizeof message, kFormatMsgReactorNoTemperature, GetSimBlockName(),
                  kSlotBlockExitTemperature, kSlotBlockInletTemperature,
                  kSlotReactorExitTemperature, kSlotReactorInletTemperature);
    ReportWarning(message);
  }
  double block_pressure = 0.0;
  if (!(tw->stream_max_pressure > 0.0) &&
      tw_preac_read_state(kSlotInletPressure, {kSlotInletPressure}, kUnitsPsi, &block_pressure))
    tw->stream_max_pressure = block_pressure;
  double exit_pressure = 0.0;
  if (!tw_preac_read_state(kSlotExitPressure, {kSlotExitPressure}, kUnitsPsi, &exit_pressure))
    exit_pressure = 0.0;
  tw->max_stage_pressure = std::max(tw->stream_max_pressure, exit_pressure);
  if (!(tw->max_stage_pressure > 0.0)) {
    std::snprintf(message, sizeof message, kFormatMsgReactorNoPressure, GetSimBlockName(),
                  kSlotInletPressure, kSlotExitPressure);
    ReportWarning(message);
  }
  // The lower of the two pressures given is the one a vacuum design asks.
  tw->min_stage_pressure = tw->stream_max_pressure > 0.0 && exit_pressure > 0.0
                               ? std::min(tw->stream_max_pressure, exit_pressure)
                               : tw->max_stage_pressure;
  return 1;
}

int CTwObj::tw_preac_calc_plug_flow_reactor_size(double volume) {
  double& diameter = tw->tower_diameter;
  double& length = tw->tangent_height;
  if (diameter > 0.0 && length > 0.0) return 1;
  if (!(volume > 0.0)) return 0;
  if (diameter > 0.0) {
    length = volume * kCylinderAreaFactor * kOneOverPi / (diameter * diameter);
  } else if (length > 0.0) {
    diameter = std::sqrt(volume * kCylinderAreaFactor / kPi / length);
  }
  return diameter > 0.0 && length > 0.0 ? 1 : 0;
}

bool CTwObj::twst2_is_sized_reactor() { return tw_pre_is_reactor() != 0 && !reactor_declined; }
