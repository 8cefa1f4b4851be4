// CPumpObj: the stream set-up with the design conditions, the sizing (head,
// capacity, driver power) and the result writer of the pump.
#include <cstdio>

#include "host/kvapi.h"
#include "host/kvlista.h"
#include "host/qml.h"
#include "host/strmprp.h"
#include "rotating/pump_obj.h"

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
// Markers of a value that no stream or slot gave.
constexpr double kTemperatureNotFoundDegF = -10000.0;
constexpr double kDesignPressureNotFoundPsi = -1.0;
constexpr double kDesignTemperatureNotFoundDegF = -999.0;
constexpr double kOperatingTemperatureNoRecordDegF = -999.9;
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
  if (record->fluid_density <= 0.0) {
    record->fluid_density = record->total_vol_flow > 0.0
                                ? record->total_mass_flow / record->total_vol_flow
                                : kWaterDensityPcf;
  }
  WriteStatus(kStatusSetupEnd);
  return 1;
}

// Sums the liquid and solid flows of the inlets and takes the extremes the
// sizing needs; vapour is only reported, never pumped.
void CPumpObj::pump_stp_read_inlets() {
  const int count = inlet_streams ? list2_length(inlet_streams) : 0;
  if (count > 1) {
    calculations.AddTextList(kMsgMultipleInlets, '\n');
    warnings.AddTextList(kMsgMultipleInlets, '\n');
  }
  double mass_sum = 0.0;
  double volume_sum = 0.0;
  double min_pressure = 0.0;
  double min_temperature = kTemperatureNotFoundDegF;
  double min_mw = 0.0;
  double max_viscosity = 0.0;
  bool vapor = false;
  for (int i = 0; i < count; ++i) {
    const char* name = list2_get_item(inlet_streams, i, nullptr);
    if (!name || !*name) continue;
    char class_text[kNameLen] = {};
    int class_id = 0;
    if (!lib_stream_type(name, class_text, class_id)) continue;
    CkvStream stream(name, class_id, project, 0);
    if (!stream.IsValid()) continue;
    // Each value is read afresh: a stream without it counts as not giving it.
    auto read = [&](const char* slot, const char* units, double not_given) {
      double value = 0.0;
      return lib_get_and_adjust_api(&stream, slot, &value, units) ? value : not_given;
    };
    const int step = kStatusStreamStepPercent;
    WriteStatus({step, kStatusMassFlow});
    const double liquid = read(kStreamLiquidMassFlow, kUnitsLbPerHour, 0.0);
    const double solid = read(kStreamSolidMassFlow, kUnitsLbPerHour, 0.0);
    if (read(kStreamVaporMassFlow, kUnitsLbPerHour, 0.0) > 0.0) vapor = true;
    const double mass = liquid + solid;
    WriteStatus({step, kStatusDensity});
    const double liquid_density = read(kStreamLiquidDensity, kUnitsPcf, kDefaultLiquidDensityPcf);
    const double solid_density = read(kStreamSolidDensity, kUnitsPcf, kDefaultSolidDensityPcf);
    WriteStatus({step, kStatusViscosity});
    const double viscosity = read(kStreamLiquidViscosity, kUnitsCpoise, 0.0);
    WriteStatus({step, kStatusVolumeFlow});
    volume_sum += liquid / liquid_density + solid / solid_density;
    WriteStatus({step, kStatusOverallMassFlow});
    mass_sum += mass;
    WriteStatus({step, kStatusPressure});
    const double pressure = read(kStreamPressure, kUnitsPsi, 0.0);
    WriteStatus({step, kStatusTemperature});
    const double temperature = read(kStreamTemperature, kUnitsDegF, kTemperatureNotFoundDegF);
    WriteStatus({step, kStatusMolecularWeight});
    double mw = 0.0;
    lib_get_value_n_api(&stream, kStreamMolecularWeight, &mw, kReadInherit);
    WriteStatus({step, kStatusMinInletPressure});
    if (pressure > 0.0 && (min_pressure <= 0.0 || pressure < min_pressure)) {
      min_pressure = pressure;
    }
    WriteStatus({step, kStatusMinInletTemperature});
    if (temperature > kTemperatureNotFoundDegF &&
        (min_temperature == kTemperatureNotFoundDegF || temperature < min_temperature)) {
      min_temperature = temperature;
    }
    WriteStatus({step, kStatusMinInletMw});
    if (mw > 0.0 && (min_mw <= 0.0 || mw < min_mw)) min_mw = mw;
    WriteStatus({step, kStatusMinInletDensity});
    WriteStatus({step, kStatusMaxViscosity});
    if (viscosity > max_viscosity) max_viscosity = viscosity;
  }
  if (vapor) {
    warnings.AddTextList(kMsgInletVapor, '\n');
    ShowBox(kMsgInletVapor);
  }
  if (record->total_mass_flow <= 0.0) record->total_mass_flow = mass_sum;
  if (record->total_vol_flow <= 0.0) record->total_vol_flow = volume_sum;
  if (record->min_mw <= 0.0) record->min_mw = min_mw;
  if (record->min_inlet_press <= 0.0) record->min_inlet_press = min_pressure;
  if (record->max_viscosity <= 0.0) record->max_viscosity = max_viscosity;
  if (record->min_inlet_temp == 0.0) record->min_inlet_temp = min_temperature;
  // No inlet density is derived; only the screen sets the minimum.
  if (record->min_density <= 0.0) record->min_density = 0.0;
}

// The exits give only the pressure and temperature ranges.
void CPumpObj::pump_stp_read_exits() {
  double max_pressure = 0.0;
  double max_temperature = kTemperatureNotFoundDegF;
  bool vapor = false;
  const int count = exit_streams ? list2_length(exit_streams) : 0;
  if (count > 1) calculations.AddTextList(kMsgMultipleExits, '\n');
  for (int i = 0; i < count; ++i) {
    const char* name = list2_get_item(exit_streams, i, nullptr);
    if (!name || !*name) continue;
    char class_text[kNameLen] = {};
    int class_id = 0;
    if (!lib_stream_type(name, class_text, class_id)) continue;
    CkvStream stream(name, class_id, project, 0);
    if (!stream.IsValid()) continue;
    auto read = [&](const char* slot, const char* units, double not_given) {
      double value = 0.0;
      return lib_get_and_adjust_api(&stream, slot, &value, units) ? value : not_given;
    };
    if (read(kStreamVaporMassFlow, kUnitsLbPerHour, 0.0) > 0.0) vapor = true;
    WriteStatus({kStatusExitStepPercent, kStatusPressure});
    const double pressure = read(kStreamPressure, kUnitsPsi, 0.0);
    WriteStatus({kStatusExitStepPercent, kStatusTemperature});
    const double temperature = read(kStreamTemperature, kUnitsDegF, kTemperatureNotFoundDegF);
    WriteStatus({kStatusStreamStepPercent, kStatusMaxExitPressure});
    if (pressure > 0.0 && pressure > max_pressure) max_pressure = pressure;
    WriteStatus({kStatusStreamStepPercent, kStatusMaxExitTemperature});
    if (temperature > kTemperatureNotFoundDegF && temperature > max_temperature) {
      max_temperature = temperature;
    }
  }
  if (vapor) {
    warnings.AddTextList(kMsgExitVapor, '\n');
    ShowBox(kMsgExitVapor);
  }
  if (record->max_exit_press <= 0.0) record->max_exit_press = max_pressure;
  if (record->max_exit_temp == 0.0) record->max_exit_temp = max_temperature;
}

// Design conditions ----------------------------------------------------------------------

// The project item may pin both design values ("CpAllowResize" "No"); else
// the design rules fill the ones still open.
void CPumpObj::pump_stp_design_conditions() {
  bool allow_resize = true;
  char allow[kNameLen] = {};
  if (!lib_get_value_c_api(proj_object, kSlotAllowResize, allow, sizeof allow, kReadInherit)) {
    CopyText(allow, sizeof allow, kAllowResizeDefault);
  }
  if (EqualsIgnoringCase(allow, kAllowResizeNo) &&
      lib_get_and_adjust_api(proj_object, kSlotDesignGaugePressure, &record->design_press,
                             kUnitsPsi) &&
      lib_get_and_adjust_api(proj_object, kSlotDesignTemperature, &record->design_temp,
                             kUnitsDegF)) {
    allow_resize = false;
  }
  if (!allow_resize) return;
  if (record->design_press <= 0.0) pump_stp_get_design_pressure();
  if (record->design_temp == 0.0) pump_stp_get_design_temp();
}

int CPumpObj::pump_stp_get_design_pressure() {
  double minimum = 0.0;
  if (!GetValueFromDesCriteria(kCriterionMinDesignPressure, minimum, kUnitsPsi)) minimum = 0.0;

  double exit_pressure = 0.0;
  if (!lib_get_and_adjust_api(comp_object, kSlotExitPressure, &exit_pressure, kUnitsPsi) &&
      !lib_get_and_adjust_api(sim_block_object, kSlotExitPressure, &exit_pressure, kUnitsPsi)) {
    exit_pressure = kDesignPressureNotFoundPsi;
  }

  double user_design = 0.0;
  if (comp_object) {
    if (!lib_get_and_adjust_api(comp_object, kSlotDesignGaugePressure, &user_design, kUnitsPsi) &&
        !lib_get_and_adjust_api(sim_block_object, kSlotBlockDesignPressure, &user_design,
                                kUnitsPsi)) {
      user_design = kDesignPressureNotFoundPsi;
    }
  }

  const double operating_max =
      exit_pressure > record->max_exit_press ? exit_pressure : record->max_exit_press;
  if (operating_max > user_design) {
    qml_calculate_design_press(equip_full_code, operating_max, &record->design_press, kUnitsPsi);
  } else {
    record->design_press = user_design;
  }
  if (record->design_press < minimum) record->design_press = minimum;
  return 1;
}

int CPumpObj::pump_stp_get_design_temp() {
  double minimum = 0.0;
  if (!GetValueFromDesCriteria(kCriterionMinDesignTemperature, minimum, kUnitsDegF)) {
    minimum = 0.0;
  }
  // The component record's slot, else the block's; `not_found` when neither.
  auto read_pair = [&](const char* own_slot, const char* block_slot, double not_found) {
    double value = 0.0;
    if (lib_get_and_adjust_api(comp_object, own_slot, &value, kUnitsDegF)) return value;
    if (lib_get_and_adjust_api(sim_block_object, block_slot, &value, kUnitsDegF)) return value;
    return not_found;
  };
  const double exit_temperature = read_pair(
      kSlotDesignTemperatureOutlet, kSlotBlockExitTemperature, kDesignTemperatureNotFoundDegF);
  const double user_design = read_pair(kSlotDesignTemperature, kSlotBlockDesignTemperature,
                                       kDesignTemperatureNotFoundDegF);
  const double operating =
      comp_object ? read_pair(kSlotOperatingTemperature, kSlotBlockTemperature,
                              kDesignTemperatureNotFoundDegF)
                  : kOperatingTemperatureNoRecordDegF;

  double operating_max = record->max_exit_temp;
  if (exit_temperature > operating_max) operating_max = exit_temperature;
  if (operating > operating_max) operating_max = operating;

  record->design_temp = user_design;
  if (operating_max > record->design_temp) {
    qml_calculate_design_temp(equip_full_code, operating_max, &record->design_temp, kUnitsDegF);
  }
  if (record->design_temp < minimum) record->design_temp = minimum;
  return 1;
}

// Sizing -----------------------------------------------------------------------------------

int CPumpObj::pump_siz() {
  WriteStatus(kStatusCheckingParameters);
  if (record->efficiency_percent <= 0.0) record->efficiency_percent = kDefaultEfficiencyPercent;
  if (record->fractional_efficiency <= 0.0) {
    record->fractional_efficiency = record->efficiency_percent / kPercentPerFraction;
  }
  if (record->specific_gravity <= 0.0) {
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
  if (!(record->min_inlet_press < record->max_exit_press)) {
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
  if (flow > 0.0) {
    const double capacity = flow * overdesign;
    char note[kNoteTextLen] = {};
    std::snprintf(note, sizeof note, kMsgCapacityFormat, capacity, flow, overdesign);
    calculations.AddTextList(note, '\n');
    return capacity;
  }
  calculations.AddTextList(kMsgNoInletFlow, '\n');
  warnings.AddTextList(kMsgNoInletFlow, '\n');
  ShowBox(kMsgNoInletFlow);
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
  if (record->overdesign_factor > 0.0) {
    comp_object->SetValue(kSlotOverdesignFactor, record->overdesign_factor, kUnitsNone, 0);
  }
  if (record->item_count > 1.0) {
    char count[kNumberTextLen] = {};
    // Counts beyond an int are written whole rather than wrapped.
    if (record->item_count < 2147483647.0) {
      std::snprintf(count, sizeof count, "%i", static_cast<int>(record->item_count));
    } else {
      std::snprintf(count, sizeof count, "%.0f", record->item_count);
    }
    comp_object->SetValue(kSlotNumberItems, count, 0);
  }
  WriteStatus(kStatusWritingEfficiency);
  if (record->efficiency_percent > 0.0) {
    comp_object->SetValue(kSlotEfficiencyPercent, record->efficiency_percent, kUnitsPercent, 0);
  }
  if (record->fractional_efficiency > 0.0) {
    comp_object->SetValue(kSlotFractionalEfficiency, record->fractional_efficiency, kUnitsNone,
                          0);
  }
  WriteStatus(kStatusWritingCapacity);
  if (record->capacity <= 0.0) {
    comp_object->SetValue(kSlotError, kMsgIncompleteItem, 0);
  } else {
    char capacity_name[kNameLen] = {};
    CapacityName(capacity_name);
    if (IsHdStock()) {
      ob_adjust_and_add_in_correct_base_type_api(comp_object, capacity_name, record->capacity,
                                                 kUnitsLbPerHour, kUnitsLbPerHour,
                                                 kUnitsKgPerHour, unit_type);
    } else {
      ob_adjust_and_add_in_correct_base_type_api(comp_object, capacity_name, record->capacity,
                                                 kUnitsCfh, kUnitsCfh, kUnitsM3PerHour,
                                                 unit_type);
    }
  }
  WriteStatus(kStatusWritingHead);
  if (record->head > 0.0) {
    ob_adjust_and_add_in_correct_base_type_api(comp_object, kSlotFluidHead, record->head,
                                               kUnitsFeet, kUnitsFeet, kUnitsMetre, unit_type);
  }
  WriteStatus(kStatusWritingGravity);
  if (record->specific_gravity > 0.0) {
    comp_object->SetValue(kSlotSpecificGravity, record->specific_gravity, kUnitsNone, 0);
  }
  WriteStatus(kStatusWritingViscosity);
  if (record->max_viscosity > 0.0) {
    char viscosity_name[kNameLen] = {};
    ViscosityName(viscosity_name);
    ob_adjust_and_add_in_correct_base_type_api(comp_object, viscosity_name,
                                               record->max_viscosity, kUnitsCpoise,
                                               kUnitsCpoise, kUnitsMpaS, unit_type);
  }
  WriteStatus(kStatusWritingDone);
  return 1;
}

// The record keeps the absolute pressure; only the written value is gauge.
void CPumpObj::pump_stp_write_design_pressure() {
  const double gauge = ConvertUnits(record->design_press, kUnitsPsi, kUnitsPsig);
  ob_adjust_and_add_in_correct_base_type_api(comp_object, kSlotDesignGaugePressure, gauge,
                                             kUnitsPsig, kUnitsPsig, kUnitsKpa, unit_type);
}

void CPumpObj::pump_stp_write_design_temp() {
  ob_adjust_and_add_in_correct_base_type_api(comp_object, kSlotDesignTemperature,
                                             record->design_temp, kUnitsDegF, kUnitsDegF,
                                             kUnitsDegC, unit_type);
}
