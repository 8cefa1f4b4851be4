// CTurbObj: construction, the stream set-up with the design conditions, the
// power output from an isentropic expansion, the results and the ports.
#include "rotating/turb_obj.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "framework/host_lists.h"
#include "framework/stream_lists.h"
#include "host/genx32.h"
#include "host/kvpstat.h"
#include "host/phyx32.h"
#include "host/qml.h"
#include "host/strmprp.h"
#include "rotating/inlet_minima.h"
#include "rotating/running_extreme.h"
#include "framework/stream_amount.h"

using namespace turb_text;

namespace {

// Markers of values that no stream or slot gave; they are never data.
constexpr double kNoStreamValue = -10000.0;
constexpr double kNoItemPressurePsi = -1.0;
constexpr double kNoItemTemperatureDegF = -999.0;
// Water at 60 DEG F: the density of a fluid whose volume flow is unknown.
constexpr double kWaterDensityPcf = 62.43;
// Gas constant (CAL/(GMOL K)): Cp - Cv of an ideal gas per mole.
constexpr double kGasConstantCalPerMolK = 1.98719;
// Half of the isentropic enthalpy drop is taken as the shaft work.
constexpr double kWorkShare = 0.5;
// Densities (GM/CC) that part light organic, hydrocarbon and inorganic gases.
constexpr double kLightGasDensityLimit = 0.25;
constexpr double kHydrocarbonGasDensityLimit = 0.5;
constexpr std::size_t kNumberTextLen = 64;
// The power as worked out when the criteria give no overdesign factor.
constexpr double kDefaultOverdesignFactor = 1.0;
// Room for a cause of a missing power, with a fluid name.
constexpr std::size_t kMessageTextLen = 512;

bool Valid(CkvValueObject* object) { return object && object->IsValid(); }

// The lowest inlet value: the item's own, when it gives one, where it lies
// below the streams' minimum or the streams gave none.
double LowestInletValue(double streams_minimum, double item_value, bool item_given) {
  const bool below = streams_minimum == kNoStreamValue || item_value < streams_minimum;
  return item_given && below ? item_value : streams_minimum;
}

}  // namespace

// Construction, copy and assignment -------------------------------------------

CTurbObj::CTurbObj(int interactive, const char* a0, const char* component_db, const char* a2,
                   const char* size_db, const char* calling_context, void* owner_window,
                   CkvProject* project, CkvSimCase* sim_case)
    : CSizeEquip(interactive, a0, component_db, a2, size_db, calling_context, owner_window,
                 project, sim_case) {
  PresetTurbinePart();
}

CTurbObj::CTurbObj(CSizeEquip& other) : CSizeEquip(other) { PresetTurbinePart(); }

CTurbObj::CTurbObj(CTurbObj& other) : CSizeEquip(other) {
  PresetTurbinePart();
  *record = *other.record;
  outcome = other.outcome;
  CopyStreamLists(inlet_streams, exit_streams, other.inlet_streams, other.exit_streams);
}

CTurbObj& CTurbObj::operator=(CTurbObj& other) {
  if (this == &other) return *this;
  CSizeEquip::operator=(other);
  *record = *other.record;
  outcome = other.outcome;
  CopyStreamLists(inlet_streams, exit_streams, other.inlet_streams, other.exit_streams);
  return *this;
}

CTurbObj::~CTurbObj() {
  FreeStreamList(inlet_streams);
  FreeStreamList(exit_streams);
}

void CTurbObj::PresetTurbinePart() {
  record = &info;
  *record = TURBINE_INFO{};
  record->item_count = 1;
  inlet_streams = nullptr;
  exit_streams = nullptr;
  outcome = SizeOutcome();
}

int CTurbObj::SetInletStreams(void* list) { return ReplaceStreamList(inlet_streams, list); }
int CTurbObj::SetExitStreams(void* list) { return ReplaceStreamList(exit_streams, list); }
void CTurbObj::GetInletStreams(void* list) { CopyStreamListInto(inlet_streams, list); }
void CTurbObj::GetExitStreams(void* list) { CopyStreamListInto(exit_streams, list); }


// Request operations --------------------------------------------------------------

int CTurbObj::SetValues(CStrList& names, CStrList& values) {
  return (names.GetLength() > 0 && values.GetLength() > 0) ? 1 : 0;
}

int CTurbObj::ReturnValues(CStrList& names, CStrList& values) {
  names.RemoveAll();
  values.RemoveAll();
  return 0;
}

int CTurbObj::Size() {
  outcome.Begin(errors);
  GetDesCriteriaInfo();
  int result = GetStreamInfo() == 1 ? 1 : 0;
  if (result == 1) result = turb_stp() == 1 ? 1 : 0;
  if (result == 1) result = turb_siz();
  return outcome.End(errors, result);
}

int CTurbObj::GetStreamInfo() {
  WriteStatus(kStatusCheckingInlets);
  if (!inlet_streams) inlet_streams = list2_create();
  if (inlet_streams && list2_length(inlet_streams) == 0) {
    GetStreams(1, kSlotInletStreamList, kPortSteamSupply, inlet_streams);
  }
  WriteStatus(kStatusCheckingExits);
  if (!exit_streams) exit_streams = list2_create();
  GetOutletAndDrainStreams(exit_streams);
  const bool inlets = inlet_streams && list2_length(inlet_streams) > 0;
  const bool exits = exit_streams && list2_length(exit_streams) > 0;
  if (!inlets) ReportNoStreams(true, {kPortSteamSupply}, kSlotInletStreamList);
  if (!exits) ReportNoOutletOrDrainStream();
  return (inlets && exits) ? 1 : 0;
}

int CTurbObj::UpdateConnectivity() {
  if (inlet_streams) {
    lib_fun_delete_old_ports(comp_file, component_name, 1);
    lib_func_add_new_ports(comp_file, component_name, kInletConnectorList, inlet_streams,
                           kPortSteamSupply, kPrefixInletConnector, 1);
  }
  if (exit_streams) ConnectOutletAndDrainStreams(exit_streams);
  return 1;
}

int CTurbObj::SaveParameters() {
  turbine_write_results();
  return 1;
}

// Set-up ------------------------------------------------------------------------------

int CTurbObj::GetDesCriteriaInfo() {
  if (record->overdesign_factor <= 0.0) {
    double factor = 0.0;
    // A criterion of 0 or less is no factor: the default stands.
    record->overdesign_factor = ReadCriterionFraction(kCriterionOverdesign, kUnitsFraction,
                                                      FractionRule::kFactor,
                                                      &factor) == Found::kValue
                                    ? factor
                                    : kDefaultOverdesignFactor;
  }
  return 1;
}

int CTurbObj::turb_stp() {
  WriteStatus(kStatusSetupStart);
  double mass_sum = 0.0;
  double volume_sum = 0.0;
  InletMinima minima(kNoStreamValue, kNoStreamValue);
  char fluid[kNameLen] = {};
  const int in_step = kStatusInletPercent;
  ForEachListedStream(inlet_streams, [&](CkvStream& stream) {
    // A negative amount is said and left out.
    const auto amount = [&](const char* slot, const char* units) {
      double value = 0.0;
      return ReadStreamAmount(&stream, slot, units, &value) == Found::kValue && value > 0.0
                 ? value
                 : 0.0;
    };
    WriteStatus({in_step, kStatusMassFlow});
    const double mass = amount(kStreamVaporMassFlow, kUnitsLbPerHour);
    // The first inlet with vapour that names its fluid gives the fluid.
    if (mass > 0.0 && !fluid[0]) {
      lib_get_value_c_api(&stream, kStreamPrimaryFluid, fluid, sizeof fluid, kReadInherit);
    }
    WriteStatus({in_step, kStatusDensity});
    const double density = amount(kStreamVaporDensity, kUnitsPcf);
    WriteStatus({in_step, kStatusVolumeFlow});
    if (mass > 0.0 && density > 0.0) volume_sum += mass / density;
    WriteStatus({in_step, kStatusOverallMassFlow});
    mass_sum += mass;
    const auto [pressure, temperature] = StreamPressureAndTemperature(
        stream, in_step, kStatusPressure, kStatusTemperature, kNoStreamValue);
    WriteStatus({in_step, kStatusMolecularWeight});
    const double mw = amount(kStreamMolecularWeight, kUnitsNone);
    minima.Add(in_step, {pressure, temperature, mw, density});
  });
  if (record->gas_rate <= 0.0) record->gas_rate = mass_sum;
  if (record->vol_flow <= 0.0) record->vol_flow = volume_sum;
  if (record->min_mw <= 0.0) record->min_mw = minima.mw.Value();
  if (record->min_density <= 0.0) record->min_density = minima.density.Value();
  if (!record->fluid[0]) CopyText(record->fluid, sizeof record->fluid, fluid);

  WriteStatus(kStatusInletsDone);
  RunningMaximum max_pressure(0.0, 0.0);
  RunningMaximum max_temperature(kNoStreamValue, kNoStreamValue);
  const int out_step = kStatusExitPercent;
  ForEachListedStream(exit_streams, [&](CkvStream& stream) {
    WriteStatus({out_step, kStatusExitVaporFlow});
    StreamAmount(stream, kStreamVaporMassFlow, kUnitsLbPerHour, 0.0);
    const auto [pressure, temperature] = StreamPressureAndTemperature(
        stream, out_step, kStatusPressure, kStatusTemperature, kNoStreamValue);
    WriteStatus({out_step, kStatusMaxExitPressure});
    max_pressure.Add(pressure);
    WriteStatus({out_step, kStatusMaxExitTemperature});
    max_temperature.Add(temperature);
  });
  WriteStatus(kStatusExitsDone);
  turb_assign_pressures(minima.pressure.Value(), max_pressure.Value());
  turb_assign_temperatures(minima.temperature.Value(), max_temperature.Value());

  // The design values follow the one rating rule: one the project item
  // keeps stands, one stored gives way to the rule's when below it.
  WriteStatus(kStatusDesign);
  turb_stp_get_design_pressure(ReadKeptRating(kSlotDesignGaugePressure, RatingMeasure::kPressure));
  turb_stp_get_design_temp(ReadKeptRating(kSlotDesignTemperature, RatingMeasure::kTemperature));
  WriteStatus(kStatusSetupEnd);
  if (record->fluid_density <= 0.0) {
    record->fluid_density =
        record->vol_flow > 0.0 ? record->gas_rate / record->vol_flow : kWaterDensityPcf;
  }
  return 1;
}

double CTurbObj::ItemValue(const char* slot, const char* block_slot, const char* units,
                           double not_given) {
  double value = 0.0;
  if (lib_read_value_api(comp_object, slot, units, &value) == Found::kValue) return value;
  if (lib_read_value_api(sim_block_object, block_slot, units, &value) == Found::kValue) {
    return value;
  }
  return not_given;
}

// The item's own pressures stand in where the streams give none; a marker of
// "not given" never reaches the record.
void CTurbObj::turb_assign_pressures(double min_inlet_press, double max_exit_press) {
  auto item_value = [&](const char* slot, const char* block_slot) {
    return ItemValue(slot, block_slot, kUnitsPsi, kNoItemPressurePsi);
  };
  const double item_exit = item_value(kSlotExitPressure, kSlotExitPressure);
  const double exit = item_exit > max_exit_press ? item_exit : max_exit_press;

  const double item_inlet = item_value(kSlotInletPressure, kSlotInletPressure);
  double inlet = LowestInletValue(min_inlet_press, item_inlet, item_inlet > 0.0);
  const double steam = item_value(kSlotSteamPressure, kSlotBlockSteamPressure);
  if (steam > 0.0) inlet = steam;

  if (record->inlet_press <= 0.0 && inlet > 0.0) record->inlet_press = inlet;
  if (record->exit_press <= 0.0 && exit > 0.0) record->exit_press = exit;
}

void CTurbObj::turb_assign_temperatures(double min_inlet_temp, double max_exit_temp) {
  auto item_value = [&](const char* slot, const char* block_slot) {
    return ItemValue(slot, block_slot, kUnitsDegF, kNoItemTemperatureDegF);
  };
  const double item_exit = item_value(kSlotDesignTemperatureOutlet, kSlotBlockExitTemperature);
  const double exit = max_exit_temp > item_exit ? max_exit_temp : item_exit;

  const double item_inlet = item_value(kSlotDesignTemperatureInlet, kSlotBlockInletTemperature);
  const double inlet =
      LowestInletValue(min_inlet_temp, item_inlet, item_inlet != kNoItemTemperatureDegF);
  auto is_marker = [](double value) {
    return value == kNoStreamValue || value == kNoItemTemperatureDegF;
  };
  if (!record->inlet_temp_given && !is_marker(inlet)) {
    record->inlet_temp = inlet;
    record->inlet_temp_given = true;
  }
  if (!record->exit_temp_given && !is_marker(exit)) {
    record->exit_temp = exit;
    record->exit_temp_given = true;
  }
}

void CTurbObj::turb_stp_get_design_pressure(std::optional<double> kept) {
  DesignRating rating;
  rating.measure = RatingMeasure::kPressure;
  rating.slot = kSlotDesignGaugePressure;
  rating.kept = kept;
  // One typed on the screen stands for the record's.
  if (!kept && record->design_press > 0.0) rating.stored = record->design_press;
  if (!kept && !rating.stored)
    rating.stored = ReadStoredRating(comp_object, kSlotDesignGaugePressure,
                                     RatingMeasure::kPressure);
  // The inlet bounds the design: without its pressure none is worked out
  // from the exhaust, far below it; the stream without one is named and a
  // stored design pressure stays.
  if (record->inlet_press > 0.0) {
    double operating = record->inlet_press;
    if (record->exit_press > operating) operating = record->exit_press;
    double by_rule = 0.0;
    qml_calculate_design_press(equip_full_code, operating, &by_rule, kUnitsPsi);
    rating.by_rule = by_rule;
    rating.operating = operating;
  } else if (!kept) {
    SayListedStreamsLack(inlet_streams, {kStreamPressure}, kLackDesignPressure);
  }
  const SettledRating settled = SettleDesignRating(rating);
  record->design_press_kept = settled.value.has_value();
  if (settled.value) record->design_press = *settled.value;
}

// Only the temperatures that are given take part.
void CTurbObj::turb_stp_get_design_temp(std::optional<double> kept) {
  DesignRating rating;
  rating.measure = RatingMeasure::kTemperature;
  rating.slot = kSlotDesignTemperature;
  rating.kept = kept;
  // One typed on the screen stands for the record's.
  if (!kept && record->design_temp_given) rating.stored = record->design_temp;
  if (!kept && !rating.stored)
    rating.stored = ReadStoredRating(comp_object, kSlotDesignTemperature,
                                     RatingMeasure::kTemperature);
  // As the design pressure: not worked out from the exhaust alone.
  if (record->inlet_temp_given) {
    double operating = record->inlet_temp;
    if (record->exit_temp_given && record->exit_temp > operating) operating = record->exit_temp;
    double by_rule = 0.0;
    if (DesignTemperatureByRule(kSlotDesignTemperature, operating, &by_rule))
      rating.by_rule = by_rule;
    rating.operating = operating;
  } else if (!kept) {
    SayListedStreamsLack(inlet_streams, {kStreamTemperature}, kLackDesignTemperature);
  }
  const SettledRating settled = SettleDesignRating(rating);
  record->design_temp_given = settled.value.has_value();
  if (settled.value) record->design_temp = *settled.value;
}

// Sizing -----------------------------------------------------------------------------------

int CTurbObj::turb_siz() {
  if (record->item_count <= 1.0) {
    // The count step makes a part of a turbine one more and says so; one of
    // 0 or less is said, and 1 stands.
    const auto count_of = [&](CkvValueObject* object) {
      std::int32_t count = 0;
      return ReadWholeCountApi(object, kSlotNumberItems, &count) == Found::kValue
                 ? static_cast<double>(count)
                 : 1.0;
    };
    record->item_count = count_of(comp_object);
    if (record->item_count <= 1.0) record->item_count = count_of(sim_block_object);
  }
  WriteStatus(kStatusEfficiency);
  if (record->fractional_efficiency <= 0.0) {
    if (!Valid(comp_object)) {
      record->fractional_efficiency = 0.0;
    } else {
      // A plain efficiency above 1 (85 meant as a percent) is said and the
      // default stands; {85, "PERCENT"} is 0.85.
      auto efficiency_of = [&](CkvValueObject* object) {
        double value = 0.0;
        return ReadFractionApi(object, kSlotEfficiency, kUnitsFraction, FractionRule::kFraction,
                               &value) == Found::kValue
                   ? value
                   : 1.0;
      };
      record->fractional_efficiency = efficiency_of(comp_object);
      if (record->fractional_efficiency == 1.0) {
        record->fractional_efficiency = efficiency_of(sim_block_object);
      }
    }
  }

  WriteStatus(kStatusDriverPower);
  int result = 1;
  double& power = record->power_output;
  if (power <= 0.0) {
    // A power stored on the item is its design power, taken as it stands (an
    // earlier sizing wrote it with its overdesign); only the simulator's or
    // a computed power gets the overdesign factor.
    const struct {
      CkvValueObject* object;
      const char* slot;
    } reads[] = {
        {comp_object, kSlotPowerOutput},      {sim_block_object, kSlotBlockPowerOutput},
        {comp_object, kSlotDriverPower},      {sim_block_object, kSlotBlockDriverPower},
        {comp_object, kSlotWork},             {sim_block_object, kSlotWork},
        {sim_block_object, kSlotDriverPowerSim},
    };
    // A power is signed (a simulator reports work done on the fluid as
    // negative), so it is read as a design value; 0 gives none.
    bool from_item = false;
    for (const auto& read : reads) {
      if (power > 0.0) break;
      double value = 0.0;
      if (ReadDesignValueApi(read.object, read.slot, kUnitsHp, &value) != Found::kValue ||
          value == 0.0)
        continue;
      power = value;
      from_item = read.object == comp_object;
    }
    if (power < 0.0 && GetSimCounter() == KV_SIM_VIREO &&
        std::strcmp(item_model, kItemModelCompressor) == 0) {
      power = -power;
    }
    if (power <= 0.0) {
      from_item = false;
      WriteStatus(kStatusCalculatingPower);
      result = turbine_calculate_power_output();
    }
    WriteStatus(kStatusOverdesign);
    if (!from_item && record->overdesign_factor > 0.0) power *= record->overdesign_factor;
  }
  WriteStatus(kStatusSizingDone);
  return result;
}

// Isentropic expansion of an ideal gas: W = 0.5 x cp x T x (1 - (P2/P1)^((k-1)/k))
// x flow, with k = cp / (cp - R/MW). Only inputs that make a real expansion
// are used: a gas with a molecular weight and a heat capacity above R/MW,
// a positive pressure that falls, an inlet temperature that was given and
// lies above absolute zero, and an exit temperature the heat capacity is
// taken at. Each input that fails is named, then the
// power error closes the list.
int CTurbObj::turbine_calculate_power_output() {
  if (record->cp <= 0.0) calculate_fluid_Cp();
  const double cp_cal = ConvertUnits(record->cp, kUnitsHeatCapacity, kUnitsCalPerGramDegC);
  const double inlet_rankine = ConvertUnits(record->inlet_temp, kUnitsDegF, kUnitsDegR);
  const double mw = record->min_mw;
  const double r_per_mw = mw > 0.0 ? kGasConstantCalPerMolK / mw : 0.0;
  const double inlet = record->inlet_press;
  const double exit = record->exit_press;
  char text[kMessageTextLen] = {};
  std::vector<std::string> causes;
  const auto say = [&](const char* line) { causes.emplace_back(line); };
  // Without a flow no inlet names its fluid: its heat capacity is no cause
  // of its own.
  const bool flowing = record->gas_rate > 0.0;
  if (!flowing) {
    say(kMsgNoGasRate);
    SayListedStreamsLack(inlet_streams, {kStreamVaporMassFlow}, kLackGasRate);
  }
  if (!(mw > 0.0)) say(kMsgNoMolecularWeight);
  if (flowing && !(cp_cal > 0.0)) {
    std::snprintf(text, sizeof text, kMsgNoHeatCapacity, record->fluid);
    say(text);
  } else if (flowing && mw > 0.0 && !(cp_cal > r_per_mw)) {
    std::snprintf(text, sizeof text, kMsgHeatCapacityNotAboveR, record->fluid, cp_cal, r_per_mw,
                  mw);
    say(text);
  }
  if (!(inlet > 0.0)) {
    say(kMsgNoInletPressure);
    SayListedStreamsLack(inlet_streams, {kStreamPressure}, kLackInletPressure);
  }
  if (!(exit > 0.0)) {
    say(kMsgNoExitPressure);
    SayListedStreamsLack(exit_streams, {kStreamPressure}, kLackExitPressure);
  }
  if (inlet > 0.0 && exit > 0.0 && !(exit < inlet)) {
    std::snprintf(text, sizeof text, kMsgPressureNotFalling, exit, inlet);
    say(text);
  }
  if (!record->inlet_temp_given) {
    say(kMsgNoInletTemperature);
    SayListedStreamsLack(inlet_streams, {kStreamTemperature}, kLackInletTemperature);
  } else if (!(inlet_rankine > 0.0)) {
    std::snprintf(text, sizeof text, kMsgInletTemperatureNotAboveZero, record->inlet_temp);
    say(text);
  }
  if (!record->exit_temp_given) {
    say(kMsgNoExitTemperature);
    SayListedStreamsLack(exit_streams, {kStreamTemperature}, kLackExitTemperatureForPower);
  }
  if (!causes.empty()) {
    record->power_output = 0.0;
    for (const std::string& cause : causes) {
      errors.AddTextList(cause.c_str(), '\n');
      ShowMessage(cause.c_str());
    }
    errors.AddTextList(kMsgNoPower, '\n');
    ShowMessage(kMsgNoPower);
    return 0;
  }
  record->cp_cv = cp_cal / (cp_cal - r_per_mw);
  const double exponent = (record->cp_cv - 1.0) / record->cp_cv;
  const double power_btu_h =
      record->cp * inlet_rankine * (1.0 - compiler_pow_double(exit / inlet, exponent)) *
      kWorkShare * record->gas_rate;
  record->power_output = ConvertUnits(power_btu_h, kUnitsBtuPerHour, kUnitsHp);
  return 1;
}

void CTurbObj::calculate_fluid_Cp() {
  if (!record->fluid[0]) {
    const double density = ConvertUnits(record->min_density, kUnitsPcf, kUnitsGmPerCc);
    const char* fluid = density <= kLightGasDensityLimit         ? kFluidLightGas
                        : density <= kHydrocarbonGasDensityLimit ? kFluidHydrocarbonGas
                                                                 : kFluidInorganicGas;
    CopyText(record->fluid, sizeof record->fluid, fluid);
  }
  SayPropertyNotUsed(record->fluid, host_names::kPropertyVaporHeatCapacity);
  const double cp = lib_cp_for_phase(record->fluid,
                                     ConvertUnits(record->exit_temp, kUnitsDegF, kUnitsDegK),
                                     ConvertUnits(record->exit_press, kUnitsPsi, kUnitsAtm),
                                     kPhaseGas);
  record->cp = ConvertUnits(cp, kUnitsCalPerGramDegC, kUnitsHeatCapacity);
}

// Results ------------------------------------------------------------------------------------

int CTurbObj::turbine_write_results() {
  if (!Valid(comp_object)) return 0;
  auto status = [](const char* text) { WriteStatus({kStatusWritingPercent, text}); };
  auto in_unit_set = [&](const char* slot, double value, const char* units,
                         const char* english, const char* metric) {
    ob_adjust_and_add_in_correct_base_type_api(comp_object, slot, value, units, english, metric,
                                               unit_type);
  };
  // A turbine that did not size writes no setting or default (the
  // efficiency of 1, the count) beside the figures its streams gave.
  const bool failed = outcome.Failed();
  WriteStatus(kStatusWritingStart);
  turb_stp_write_design_pressure();
  turb_stp_write_design_temp();
  if (record->power_output > 0.0) {
    status(kStatusWritingPower);
    in_unit_set(kSlotPowerOutput, record->power_output, kUnitsHp, kUnitsHp, kUnitsKw);
  }
  if (!failed && record->fractional_efficiency > 0.0 && record->fractional_efficiency <= 1.0) {
    status(kStatusWritingEfficiency);
    comp_object->SetValue(kSlotFractionalEfficiency, record->fractional_efficiency, kUnitsNone,
                          0);
  }
  // The count was made whole, within an int, by the count step.
  if (!failed && record->item_count > 1.0) {
    status(kStatusWritingCount);
    char text[kNumberTextLen] = {};
    std::snprintf(text, sizeof text, "%i", data_access::WholeCount(record->item_count));
    comp_object->SetValue(kSlotNumberItems, text, 0);
  }
  if (record->gas_rate > 0.0) {
    status(kStatusWritingGasRate);
    in_unit_set(kSlotGasRate, record->gas_rate, kUnitsLbPerHour, kUnitsLbPerHour,
                kUnitsKgPerHour);
  }
  if (record->cp_cv > 0.0) {
    status(kStatusWritingRatio);
    comp_object->SetValue(kSlotHeatCapacityRatio, record->cp_cv, kUnitsNone, 0);
  }
  // Operating conditions that no stream or slot gave are left unwritten.
  const struct {
    const char* status;
    const char* slot;
    double value;
    bool given;
    const char* units;
    const char* english;
    const char* metric;
  } conditions[] = {
      {kStatusWritingInletTemperature, kSlotGasInletTemperature, record->inlet_temp,
       record->inlet_temp_given, kUnitsDegF, kUnitsDegF, kUnitsDegC},
      {kStatusWritingOutletTemperature, kSlotGasOutletTemperature, record->exit_temp,
       record->exit_temp_given, kUnitsDegF, kUnitsDegF, kUnitsDegC},
      {kStatusWritingInletPressure, kSlotGasInletPressure, record->inlet_press,
       record->inlet_press > 0.0, kUnitsPsia, kUnitsPsia, kUnitsKpa},
      {kStatusWritingOutletPressure, kSlotGasOutletPressure, record->exit_press,
       record->exit_press > 0.0, kUnitsPsia, kUnitsPsia, kUnitsKpa},
  };
  // An exit temperature neither the streams nor the item gave leaves the
  // gas outlet temperature (and the heat capacity at it) unworked: the
  // stream without one is named.
  if (!record->exit_temp_given && !failed)
    SayListedStreamsLack(exit_streams, {kStreamTemperature}, kLackExitTemperature);
  for (const auto& condition : conditions) {
    status(condition.status);
    if (condition.given) {
      in_unit_set(condition.slot, condition.value, condition.units, condition.english,
                  condition.metric);
    }
  }
  WriteStatus(kStatusWritingDone);
  return 1;
}

// The record keeps the absolute pressure; only the written value is gauge.
void CTurbObj::turb_stp_write_design_pressure() {
  if (!record->design_press_kept && record->design_press <= 0.0) return;
  // A stored rating that stands stays as written.
  if (KeepStoredRating(comp_object, kSlotDesignGaugePressure, RatingMeasure::kPressure,
                  record->design_press))
    return;
  const double gauge = ConvertUnits(record->design_press, kUnitsPsi, kUnitsPsig);
  ob_adjust_and_add_in_correct_base_type_api(comp_object, kSlotDesignGaugePressure, gauge,
                                             kUnitsPsig, kUnitsPsig, kUnitsKpa, unit_type);
}

void CTurbObj::turb_stp_write_design_temp() {
  if (!record->design_temp_given) return;
  for (const char* slot : {kSlotDesignTemperature, kSlotOperatingTemperature}) {
    // A stored design rating that stands stays as written.
    if (slot == kSlotDesignTemperature &&
        KeepStoredRating(comp_object, slot, RatingMeasure::kTemperature, record->design_temp))
      continue;
    ob_adjust_and_add_in_correct_base_type_api(comp_object, slot, record->design_temp,
                                               kUnitsDegF, kUnitsDegF, kUnitsDegC, unit_type);
  }
}
