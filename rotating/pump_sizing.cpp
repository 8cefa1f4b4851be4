// CPumpObj: the stream set-up with the design conditions, the sizing (head,
// capacity, driver power) and the result writer of the pump.
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "host/kvapi.h"
#include "host/kvlista.h"
#include "host/qml.h"
#include "host/strmprp.h"
#include "rotating/pump_obj.h"
#include "rotating/inlet_minima.h"
#include "rotating/running_extreme.h"
#include "framework/host_lists.h"
#include "framework/stream_amount.h"
#include "framework/message_text.h"

using namespace pump_text;

namespace {

// Water at 60 DEG F (PCF): the specific gravity divisor and the density of a
// fluid whose volume flow is unknown.
constexpr double kWaterDensityPcf = 62.43;
// Densities assumed for a stream that does not give its own (PCF).
constexpr double kDefaultLiquidDensityPcf = 62.4;
constexpr double kDefaultSolidDensityPcf = 93.6;
// Head of water per pressure difference (FEET per PSI), for the pump head.
constexpr double kFeetOfWaterPerPsi = 2.31;
constexpr double kDefaultEfficiencyPercent = 70.0;
// Markers of a value that no stream or slot gave (the stream temperature's
// is the class's).
constexpr double kDesignPressureNotFoundPsi = -1.0;
constexpr double kSpecificGravityFallback = 1.0;
// Room for the capacity note.
constexpr std::size_t kNoteTextLen = 256;

}  // namespace

// Stream set-up --------------------------------------------------------------------------

int CPumpObj::pump_stp() {
  WriteStatus(kStatusSetupStart);
  pump_stp_read_inlets();
  WriteStatus(kStatusInletsDone);
  pump_stp_read_exits();
  WriteStatus(kStatusExitsDone);
  pump_stp_design_conditions();
  WriteStatus(kStatusDesignDone);
  // Without a volume flow the inlets' own liquid density stands for the
  // fluid; the density of water stands for none (no head is worked on it).
  if (record->fluid_density <= 0.0) {
    if (record->total_vol_flow > 0.0) {
      record->fluid_density = record->total_mass_flow / record->total_vol_flow;
    } else if (run.given_liquid_density > 0.0) {
      record->fluid_density = run.given_liquid_density;
    } else {
      record->fluid_density = kWaterDensityPcf;
      run.density_assumed = true;
    }
  }
  WriteStatus(kStatusSetupEnd);
  return 1;
}

// Sums the liquid and solid flows of the inlets and takes the extremes the
// sizing needs; vapour is only reported, never pumped.
void CPumpObj::pump_stp_read_inlets() {
  if (inlet_streams && list2_length(inlet_streams) > 1) {
    calculations.AddTextList(kMsgMultipleInlets, '\n');
    warnings.AddTextList(kMsgMultipleInlets, '\n');
  }
  double mass_sum = 0.0;
  double volume_sum = 0.0;
  // The liquid densities the inlets give themselves, for a fluid density
  // where no volume flow is known.
  double given_density_sum = 0.0;
  int given_densities = 0;
  InletMinima minima(0.0, kTemperatureNotFoundDegF);
  RunningMaximum max_temperature(kTemperatureNotFoundDegF, kTemperatureNotFoundDegF);
  RunningMaximum max_viscosity(0.0, 0.0);
  bool vapor = false;
  // The record's flow and least pressure are the inlets' own unless given.
  const bool flow_from_inlets =
      !((IsHdStock() ? record->total_mass_flow : record->total_vol_flow) > 0.0);
  const bool pressure_from_inlets = !(record->min_inlet_press > 0.0);
  bool inlet_without_flow = false;
  bool inlet_without_pressure = false;
  ForEachListedStream(inlet_streams, [&](CkvStream& stream) {
    const int step = kStatusStreamStepPercent;
    // A negative amount is said and left out; 0 gives nothing to divide by.
    const auto amount = [&](const char* slot, const char* units, double not_given) {
      double value = 0.0;
      return ReadStreamAmount(&stream, slot, units, &value) == Found::kValue && value > 0.0
                 ? value
                 : not_given;
    };
    WriteStatus({step, kStatusMassFlow});
    // The phases by the shared rule: a total with one phase flow gives the
    // other.
    const phase_flows::PhaseFlows flows = ReadPhaseFlows(&stream, stream.Name());
    const double liquid = flows.liquid;
    const double solid = flows.solid > 0.0 ? flows.solid : 0.0;
    if (flows.vapor > 0.0) vapor = true;
    // A liquid neither given nor worked out from a total, beside no solids:
    // the stream's flow is not known, which is no flow of 0.
    if (!flows.liquid_given && !flows.liquid_by_difference && !flows.solid_given)
      inlet_without_flow = true;
    const double mass = liquid + solid;
    WriteStatus({step, kStatusDensity});
    const double own_density = amount(kStreamLiquidDensity, kUnitsPcf, 0.0);
    if (own_density > 0.0) {
      given_density_sum += own_density;
      ++given_densities;
    }
    const double liquid_density = own_density > 0.0 ? own_density : kDefaultLiquidDensityPcf;
    // A stream that gives no solid flow has none; where it gives neither a
    // total to tell that by nor a density of its own, its volume rests on
    // those two defaults alone, and that is said.
    if (liquid > 0.0 && !flows.solid_given && !flows.total_given && !(own_density > 0.0)) {
      char note[kMessageTextLen] = {};
      std::snprintf(note, sizeof note, kNoteLiquidAlone, stream.Name());
      notes.AddTextList(note, '\n');
    }
    const double solid_density = amount(kStreamSolidDensity, kUnitsPcf, kDefaultSolidDensityPcf);
    WriteStatus({step, kStatusViscosity});
    const double viscosity = StreamAmount(stream, kStreamLiquidViscosity, kUnitsCpoise, 0.0);
    WriteStatus({step, kStatusVolumeFlow});
    volume_sum += liquid / liquid_density + solid / solid_density;
    WriteStatus({step, kStatusOverallMassFlow});
    mass_sum += mass;
    const auto [pressure, temperature] = StreamPressureAndTemperature(
        stream, step, kStatusPressure, kStatusTemperature, kTemperatureNotFoundDegF);
    if (!(pressure > 0.0)) inlet_without_pressure = true;
    WriteStatus({step, kStatusMolecularWeight});
    const double mw = amount(kStreamMolecularWeight, kUnitsNone, 0.0);
    minima.Add(step, {pressure, temperature, mw, 0.0});  // no inlet density is derived
    max_temperature.Add(temperature);
    WriteStatus({step, kStatusMaxViscosity});
    max_viscosity.Add(viscosity);
  });
  if (vapor) {
    warnings.AddTextList(kMsgInletVapor, '\n');
    ShowBox(kMsgInletVapor);
  }
  if (record->total_mass_flow <= 0.0) record->total_mass_flow = mass_sum;
  if (record->total_vol_flow <= 0.0) record->total_vol_flow = volume_sum;
  if (record->min_mw <= 0.0) record->min_mw = minima.mw.Value();
  if (record->min_inlet_press <= 0.0) record->min_inlet_press = minima.pressure.Value();
  // Where no inlet gives one, the single-inlet rule says so; where some do,
  // what they give is no least pressure, nor the inlets' flow.
  run.inlet_flow_partial =
      flow_from_inlets && inlet_without_flow && (IsHdStock() ? mass_sum : volume_sum) > 0.0;
  run.inlet_pressure_partial =
      pressure_from_inlets && inlet_without_pressure && record->min_inlet_press > 0.0;
  if (record->max_viscosity <= 0.0) record->max_viscosity = max_viscosity.Value();
  if (!record->min_inlet_temp_set) {
    record->min_inlet_temp = minima.temperature.Value();
    record->min_inlet_temp_set = true;
  }
  // A minimum inlet temperature given on the screen is an inlet temperature too.
  run.max_inlet_temp = std::fmax(max_temperature.Value(), record->min_inlet_temp);
  // No inlet density is derived; only the screen sets the minimum.
  if (record->min_density <= 0.0) record->min_density = 0.0;
  run.given_liquid_density = given_densities > 0 ? given_density_sum / given_densities : 0.0;
}

// The exits give only the pressure and temperature ranges.
void CPumpObj::pump_stp_read_exits() {
  if (exit_streams && list2_length(exit_streams) > 1) {
    calculations.AddTextList(kMsgMultipleExits, '\n');
  }
  RunningMaximum max_pressure(0.0, 0.0);
  RunningMaximum max_temperature(kTemperatureNotFoundDegF, kTemperatureNotFoundDegF);
  bool vapor = false;
  run.exit_lacks_temperature = false;
  run.exit_lacks_pressure = false;
  ForEachListedStream(exit_streams, [&](CkvStream& stream) {
    if (StreamAmount(stream, kStreamVaporMassFlow, kUnitsLbPerHour, 0.0) > 0.0) vapor = true;
    const auto [pressure, temperature] =
        StreamPressureAndTemperature(stream, kStatusExitStepPercent, kStatusPressure,
                                     kStatusTemperature, kTemperatureNotFoundDegF);
    if (!(temperature > kTemperatureNotFoundDegF)) run.exit_lacks_temperature = true;
    if (!(pressure > 0.0)) run.exit_lacks_pressure = true;
    WriteStatus({kStatusStreamStepPercent, kStatusMaxExitPressure});
    max_pressure.Add(pressure);
    WriteStatus({kStatusStreamStepPercent, kStatusMaxExitTemperature});
    max_temperature.Add(temperature);
  });
  if (vapor) {
    warnings.AddTextList(kMsgExitVapor, '\n');
    ShowBox(kMsgExitVapor);
  }
  const bool pressure_from_exits = !(record->max_exit_press > 0.0);
  if (record->max_exit_press <= 0.0) record->max_exit_press = max_pressure.Value();
  run.exit_pressure_partial =
      pressure_from_exits && run.exit_lacks_pressure && record->max_exit_press > 0.0;
  if (!record->max_exit_temp_set) {
    record->max_exit_temp = max_temperature.Value();
    record->max_exit_temp_set = true;
  }
}

// Design conditions ----------------------------------------------------------------------

// The design values follow the one rating rule: one the project item keeps
// ("CpAllowResize" "No") stands, one stored gives way to the rule's when
// below it, and the design rules work out the rest.
void CPumpObj::pump_stp_design_conditions() {
  run.design_temp_unknown = false;
  run.design_press_kept = false;
  const std::optional<double> kept_pressure =
      ReadKeptRating(kSlotDesignGaugePressure, RatingMeasure::kPressure);
  const std::optional<double> kept_temperature =
      ReadKeptRating(kSlotDesignTemperature, RatingMeasure::kTemperature);
  pump_stp_get_design_pressure(kept_pressure);
  pump_stp_get_design_temp(kept_temperature);
}

int CPumpObj::pump_stp_get_design_pressure(std::optional<double> kept) {
  std::optional<double> minimum;
  double value = 0.0;
  if (ReadCriterion(kCriterionMinDesignPressure, kUnitsPsi, &value) == Found::kValue)
    minimum = value;

  // The exit pressure is a state; a stored design pressure a design value.
  double exit_pressure = 0.0;
  if (lib_read_value_api(comp_object, kSlotExitPressure, kUnitsPsi, &exit_pressure) !=
          Found::kValue &&
      lib_read_value_api(sim_block_object, kSlotExitPressure, kUnitsPsi, &exit_pressure) !=
          Found::kValue) {
    exit_pressure = kDesignPressureNotFoundPsi;
  }

  DesignRating rating;
  rating.measure = RatingMeasure::kPressure;
  rating.slot = kSlotDesignGaugePressure;
  rating.kept = kept;
  if (!kept) {
    // One typed on the screen stands for the record's.
    if (record->design_press > 0.0) rating.stored = record->design_press;
    if (!rating.stored)
      rating.stored = ReadStoredRating(comp_object, kSlotDesignGaugePressure,
                                       RatingMeasure::kPressure);
    if (!rating.stored && comp_object != nullptr) {
      rating.stored = ReadStoredRating(sim_block_object, kSlotBlockDesignPressure,
                                       RatingMeasure::kPressure);
      if (rating.stored) rating.owner = sim_block_object;
    }
    // The kept minimum stays as the pump's page says: only the rule's and a
    // stored value are raised to the criterion.
    rating.minimum = minimum;
  }
  const double operating_max =
      exit_pressure > record->max_exit_press ? exit_pressure : record->max_exit_press;
  // No exit pressure at all: no design pressure is worked out from nothing;
  // a stored one stands as it is. An exit stream without a pressure leaves
  // the exits' maximum unknown (the item's own exit pressure stands for its
  // exits): a design worked out from the others could lie below the one it
  // would give, so none is; they still raise a stored or kept one.
  const bool exits_unknown = run.exit_lacks_pressure && !(exit_pressure > 0.0);
  if (exits_unknown && operating_max > 0.0 && !kept)
    SayListedStreamsLack(exit_streams, {kStreamPressure}, kLackDesignPressure);
  if (exits_unknown) rating.known = DesignRating::Known::kFloor;
  if (operating_max > 0.0) {
    double by_rule = 0.0;
    qml_calculate_design_press(equip_full_code, operating_max, &by_rule, kUnitsPsi);
    rating.by_rule = by_rule;
    rating.operating = operating_max;
  }
  const SettledRating settled = SettleDesignRating(rating);
  // A head given without an exit pressure sizes the pump; the discharge is
  // not worked back from it, so the missing design pressure is said.
  if (!settled.value) {
    record->design_press = 0.0;
    if (!(operating_max > 0.0)) {
      warnings.AddTextList(kMsgNoDesignPressure, '\n');
      ShowBox(kMsgNoDesignPressure);
    }
    return 1;
  }
  record->design_press = *settled.value;
  run.design_press_kept = true;
  return 1;
}

int CPumpObj::pump_stp_get_design_temp(std::optional<double> kept) {
  // The criterion's minimum, 0 DEG F when none is given.
  double value = 0.0;
  if (ReadCriterion(kCriterionMinDesignTemperature, kUnitsDegF, &value) != Found::kValue)
    value = 0.0;
  const std::optional<double> minimum = value;
  // The component record's slot, else the block's; none when neither.
  // 0 DEG F is a temperature.
  CkvValueObject* found_on = nullptr;
  auto read_pair = [&](const char* own_slot, const char* block_slot) -> std::optional<double> {
    double value = 0.0;
    if (lib_read_value_api(comp_object, own_slot, kUnitsDegF, &value) == Found::kValue) {
      found_on = comp_object;
      return value;
    }
    if (lib_read_value_api(sim_block_object, block_slot, kUnitsDegF, &value) == Found::kValue) {
      found_on = sim_block_object;
      return value;
    }
    return std::nullopt;
  };
  DesignRating rating;
  rating.measure = RatingMeasure::kTemperature;
  rating.slot = kSlotDesignTemperature;
  rating.kept = kept;
  if (!kept) {
    // One typed on the screen stands for the record's.
    if (record->design_temp_set) {
      rating.stored = record->design_temp;
    } else {
      rating.stored = read_pair(kSlotDesignTemperature, kSlotBlockDesignTemperature);
      if (rating.stored) rating.owner = found_on;
    }
    rating.minimum = minimum;
  }
  const std::optional<double> exit_found =
      read_pair(kSlotDesignTemperatureOutlet, kSlotBlockExitTemperature);
  // The block names its operating temperature as a stream does.
  const std::optional<double> operating_found =
      comp_object ? read_pair(kSlotOperatingTemperature, kStreamTemperature) : std::nullopt;

  std::optional<double> operating;
  const auto take = [&](double one) {
    if (!operating || one > *operating) operating = one;
  };
  if (record->max_exit_temp > kTemperatureNotFoundDegF) take(record->max_exit_temp);
  // The item's own exit temperature stands for its exits; else an exit
  // stream without one is taken at the largest inlet temperature, and
  // without that the exits' maximum is not known: a design worked out from
  // the other exits could lie below the one the missing exit would give.
  bool exits_unknown = false;
  if (!exit_found && !operating_found && !operating) {
    // Nothing gives a temperature but the inlets: a design of 0 DEG F
    // would stand for a value that was never worked out.
    if (!rating.stored && !kept) {
      DesignTemperatureFromInlets(minimum.value_or(kTemperatureNotFoundDegF));
      return 1;
    }
  }
  if (run.exit_lacks_temperature && !exit_found) {
    // A kept value stands without the streams being named.
    if (kept)
      exits_unknown = true;
    else if (SayExitsWithoutTemperature())
      take(run.max_inlet_temp);
    else
      exits_unknown = true;
  }
  if (exit_found) take(*exit_found);
  if (operating_found) take(*operating_found);
  if (exits_unknown) rating.known = DesignRating::Known::kFloor;
  if (operating) {
    double by_rule = *operating;
    qml_calculate_design_temp(equip_full_code, *operating, &by_rule, kUnitsDegF);
    rating.by_rule = by_rule;
    rating.operating = *operating;
  }
  const SettledRating settled = SettleDesignRating(rating);
  if (!settled.value) {
    run.design_temp_unknown = true;
    record->design_temp = 0.0;
    return 1;
  }
  record->design_temp = *settled.value;
  record->design_temp_set = true;
  return 1;
}

bool CPumpObj::SayExitsWithoutTemperature() {
  if (!(run.max_inlet_temp > kTemperatureNotFoundDegF)) {
    SayListedStreamsLack(exit_streams, {kStreamTemperature}, kLackDesignTemperature);
    return false;
  }
  const char* units = unit_type != 0 ? kUnitsDegC : kUnitsDegF;
  char lack[kMessageTextLen] = {};
  std::snprintf(lack, sizeof lack, kLackExitTemperatureAtInlet,
                ConvertUnits(run.max_inlet_temp, kUnitsDegF, units), units);
  SayListedStreamsLack(exit_streams, {kStreamTemperature}, lack);
  return true;
}

void CPumpObj::DesignTemperatureFromInlets(double minimum) {
  SayExitsWithoutTemperature();
  if (!(run.max_inlet_temp > kTemperatureNotFoundDegF)) {
    run.design_temp_unknown = true;
    record->design_temp = 0.0;
    warnings.AddTextList(kMsgNoDesignTemperature, '\n');
    ShowBox(kMsgNoDesignTemperature);
    return;
  }
  const char* units = unit_type != 0 ? kUnitsDegC : kUnitsDegF;
  char note[kMessageTextLen] = {};
  std::snprintf(note, sizeof note, kMsgDesignTemperatureFromInlet,
                ConvertUnits(run.max_inlet_temp, kUnitsDegF, units), units);
  notes.AddTextList(note, '\n');
  qml_calculate_design_temp(equip_full_code, run.max_inlet_temp, &record->design_temp, kUnitsDegF);
  if (record->design_temp < minimum) record->design_temp = minimum;
  record->design_temp_set = true;
}

// Sizing -----------------------------------------------------------------------------------

int CPumpObj::pump_siz() {
  WriteStatus(kStatusCheckingParameters);
  if (record->efficiency_percent <= 0.0) record->efficiency_percent = kDefaultEfficiencyPercent;
  if (record->fractional_efficiency <= 0.0) {
    record->fractional_efficiency = record->efficiency_percent / kPercentPerFraction;
  }
  if (record->specific_gravity <= 0.0 && !run.density_assumed) {
    WriteStatus(kStatusSpecificGravity);
    record->specific_gravity = record->fluid_density / kWaterDensityPcf;
    if (record->specific_gravity <= 0.0) record->specific_gravity = kSpecificGravityFallback;
  }
  WriteStatus(kStatusTotalHead);
  if (record->head <= 0.0) {
    WriteStatus(kStatusCalculatingHead);
    pump_siz_head();
  }
  WriteStatus(kStatusCalculatingCapacity);
  if (record->capacity <= 0.0) {
    const double flow = IsHdStock() ? record->total_mass_flow : record->total_vol_flow;
    record->capacity = pump_get_final_capacity(flow, record->overdesign_factor);
  }
  WriteStatus(kStatusCapacityDone);
  if (record->driver_power <= 0.0) {
    record->driver_power = pump_get_final_driver_power(record->overdesign_factor);
  }
  WriteStatus(kStatusSizingDone);
  return 1;
}

// Head from the pressure rise of water scaled by the specific gravity.
void CPumpObj::pump_siz_head() {
  // Without an inlet or an exit pressure there is no pressure rise to take a
  // head from; that is said as such, not as a pressure order that was never
  // compared.
  // Nor is one taken from some of several streams while another gives none.
  struct Texts {
    const char* message;
    const char* error;
    const char* lack;
  };
  const struct {
    double pressure;
    bool partial;
    void* streams;
    Texts none;
    Texts some;
  } needed[] = {
      {record->min_inlet_press, run.inlet_pressure_partial, inlet_streams,
       {kMsgNoInletPressure, kErrorNoHeadNoInletPressure, kLackInletPressure},
       {kMsgInletWithoutPressure, kErrorNoHeadInletWithoutPressure, kLackInletPressureOfSeveral}},
      {record->max_exit_press, run.exit_pressure_partial, exit_streams,
       {kMsgNoExitPressure, kErrorNoHeadNoExitPressure, kLackExitPressure},
       {kMsgExitWithoutPressure, kErrorNoHeadExitWithoutPressure, kLackExitPressureOfSeveral}},
  };
  for (const auto& end : needed) {
    if (end.pressure > 0.0 && !end.partial) continue;
    const Texts& said = end.pressure > 0.0 ? end.some : end.none;
    warnings.AddTextList(said.message, '\n');
    SayListedStreamsLack(end.streams, {kStreamPressure}, said.lack);
    calculations.AddTextList(said.message, '\n');
    ShowBox(said.message);
    errors.AddTextList(said.error, '\n');
    record->head = 0.0;
    return;
  }
  // No flow and no density of its own: the head would be that of water.
  if (!(record->specific_gravity > 0.0)) {
    warnings.AddTextList(kMsgNoLiquidDensity, '\n');
    ShowBox(kMsgNoLiquidDensity);
    errors.AddTextList(kErrorNoHeadNoDensity, '\n');
    record->head = 0.0;
    return;
  }
  if (!(record->min_inlet_press < record->max_exit_press)) {
    // A pump without a head is no design: the item is not sized.
    errors.AddTextList(kErrorNoHeadExitNotAboveInlet, '\n');
    char number[kNumberTextLen] = {};
    CkvString message(kMsgHeadPressureCheck);
    std::snprintf(number, sizeof number, kMsgHeadPressureFormat, record->max_exit_press);
    message += number;
    message += kUnitsPsi;
    message += kMsgHeadMinInletPressure;
    std::snprintf(number, sizeof number, kMsgHeadPressureFormat, record->min_inlet_press);
    message += number;
    message += kUnitsPsi;
    warnings.AddTextList(message, '\n');
    calculations.AddTextList(message, '\n');
    ShowBox(message);
    record->head = 0.0;
    return;
  }
  calculations.AddTextList(kMsgHeadFormula, '\n');
  record->head = (record->max_exit_press - record->min_inlet_press) * kFeetOfWaterPerPsi /
                 record->specific_gravity;
  if (record->head <= 0.0) record->head = 0.0;
}

double CPumpObj::pump_get_final_capacity(double flow, double overdesign) {
  if (flow > 0.0 && !run.inlet_flow_partial) {
    const double capacity = flow * overdesign;
    char note[kNoteTextLen] = {};
    FormatMessage(note, sizeof note, kMsgCapacityFormat, capacity, flow, overdesign);
    calculations.AddTextList(note, '\n');
    return capacity;
  }
  // No flow at all, or a flow some inlets give while another gives none.
  const bool partial = flow > 0.0;
  const char* message = partial ? kMsgInletWithoutFlow : kMsgNoInletFlow;
  calculations.AddTextList(message, '\n');
  warnings.AddTextList(message, '\n');
  SayListedStreamsLack(inlet_streams, {kStreamLiquidMassFlow, kStreamSolidMassFlow},
                       partial ? kLackInletFlowOfSeveral : kLackInletFlow);
  ShowBox(message);
  return 0.0;
}

// The driver is the cost engine's to size; the sizing only says so.
double CPumpObj::pump_get_final_driver_power(double /*overdesign*/) {
  calculations.AddTextList(kMsgDriverPowerLeft, '\n');
  return 0.0;
}

// Results ------------------------------------------------------------------------------------

int CPumpObj::pump_write_results() {
  if (!comp_object || !comp_object->IsValid()) return 0;
  WriteStatus(kStatusWritingStart);
  pump_stp_write_design_pressure();
  pump_stp_write_design_temp();
  const SlotNames names = ItemSlotNames();
  const bool mass_capacity = IsHdStock();
  // A pump without a capacity or a head is not sized.
  const bool failed = run.outcome.Failed() || !(record->capacity > 0.0);
  // In the order the slots are added to the record.
  const ResultRow rows[] = {
      {nullptr, kSlotOverdesignFactor, record->overdesign_factor, 0.0, ResultForm::kPlainNumber,
       kUnitsNone, nullptr, nullptr, nullptr, true},
      {nullptr, kSlotNumberItems, record->item_count, 1.0, ResultForm::kWholeNumberText, nullptr,
       nullptr, nullptr, nullptr, true},
      {kStatusWritingEfficiency, kSlotEfficiencyPercent, record->efficiency_percent, 0.0,
       ResultForm::kPlainNumber, kUnitsPercent, nullptr, nullptr, nullptr, true},
      {nullptr, kSlotFractionalEfficiency, record->fractional_efficiency, 0.0,
       ResultForm::kPlainNumber, kUnitsNone, nullptr, nullptr, nullptr, true},
      {kStatusWritingCapacity, names.capacity, record->capacity, 0.0, ResultForm::kInUnitSet,
       mass_capacity ? kUnitsLbPerHour : kUnitsCfh, mass_capacity ? kUnitsLbPerHour : kUnitsCfh,
       mass_capacity ? kUnitsKgPerHour : kUnitsM3PerHour, kMsgIncompleteItem, true},
      {kStatusWritingHead, kSlotFluidHead, record->head, 0.0, ResultForm::kInUnitSet, kUnitsFeet,
       kUnitsFeet, kUnitsMetre},
      {kStatusWritingGravity, kSlotSpecificGravity, record->specific_gravity, 0.0,
       ResultForm::kPlainNumber, kUnitsNone},
      {kStatusWritingViscosity, names.viscosity, record->max_viscosity, 0.0,
       ResultForm::kInUnitSet, kUnitsCpoise, kUnitsCpoise, kUnitsMpaS},
  };
  for (const ResultRow& row : rows) {
    if (row.status) WriteStatus({kStatusWritingPercent, row.status});
    const bool has_value = row.value > row.written_above;
    if (!has_value) {
      // The capacity's error text stands for a capacity that could not be
      // worked out, whether or not the pump failed on something else too.
      // A capacity stored below 0 has said why on its own.
      if (row.error_text && run.refused_capacity.empty())
        comp_object->SetValue(kSlotError, row.error_text, 0);
      continue;
    }
    if (failed && row.setting) continue;
    const int stored = pump_write_result(row);
    if (row.error_text) ClearErrorOnceStored(stored);
  }
  WriteStatus(kStatusWritingDone);
  return 1;
}

int CPumpObj::pump_write_result(const ResultRow& row) {
  switch (row.form) {
    case ResultForm::kPlainNumber:
      return CheckResultStored(comp_object->SetValue(row.slot, row.value, row.units, 0),
                               row.slot, row.value);
    case ResultForm::kInUnitSet:
      return CheckResultStored(
          ob_adjust_and_add_in_correct_base_type_api(comp_object, row.slot, row.value, row.units,
                                                     row.english_units, row.metric_units,
                                                     unit_type),
          row.slot, row.value);
    case ResultForm::kWholeNumberText: {
      // The count was made whole, within an int, by the count step.
      char text[kNumberTextLen] = {};
      std::snprintf(text, sizeof text, "%i", data_access::WholeCount(row.value));
      return CheckResultStored(comp_object->SetValue(row.slot, text, 0), row.slot, row.value);
    }
  }
  return 0;
}

// The record keeps the absolute pressure; only the written value is gauge.
// No design pressure was worked out without an exit pressure: nothing is
// written over the stored one. A kept rating is written as it stands.
void CPumpObj::pump_stp_write_design_pressure() {
  if (!run.design_press_kept && !(record->design_press > 0.0)) return;
  if (KeepStoredRating(comp_object, kSlotDesignGaugePressure, RatingMeasure::kPressure,
                  record->design_press))
    return;
  const double gauge = ConvertUnits(record->design_press, kUnitsPsi, kUnitsPsig);
  CheckResultStored(
      ob_adjust_and_add_in_correct_base_type_api(comp_object, kSlotDesignGaugePressure, gauge,
                                                 kUnitsPsig, kUnitsPsig, kUnitsKpa, unit_type),
      kSlotDesignGaugePressure, gauge);
}

void CPumpObj::pump_stp_write_design_temp() {
  if (run.design_temp_unknown) return;
  // A stored rating that stands stays as written.
  if (KeepStoredRating(comp_object, kSlotDesignTemperature, RatingMeasure::kTemperature,
                       record->design_temp))
    return;
  CheckResultStored(ob_adjust_and_add_in_correct_base_type_api(
                        comp_object, kSlotDesignTemperature, record->design_temp, kUnitsDegF,
                        kUnitsDegF, kUnitsDegC, unit_type),
                    kSlotDesignTemperature, record->design_temp);
}
