// CFurObj: the fired duty, the results, the fuel stream (found and updated, or
// named and created from the utility specifications) and the ports.
#include <cmath>
#include <cstdio>
#include <memory>

#include "framework/host_lists.h"
#include "framework/message_text.h"
#include "host/genx32.h"
#include "host/kvapi.h"
#include "host/kvname.h"
#include "host/kvpstat.h"
#include "host/kvstreamnames.h"
#include "host/phyx32.h"
#include "host/qml.h"
#include "host/strmprp.h"
#include "solids/fur_obj.h"

using namespace fur_text;

namespace {

// Host class of the project's utility specifications.
constexpr int kUtilitySpecificationsClass = KV_CLASS_STREAMS_CONFIG;
// Every new fuel gas is written as a gas of this molecular weight.
constexpr double kFuelMolecularWeight = 30.0;
constexpr double kVaporFractionGas = 1.0;
// Numbers tried after the base name before a new fuel stream gives up.
constexpr int kLastUniqueNumber = 9999;
// Room for "-" and the largest such number.
constexpr std::size_t kUniqueSuffixLen = 8;
// Names held by the record.
constexpr std::size_t kStreamName = sizeof(FUR_INFO::process_inlet_stream);
constexpr int kStreamChangeAdded = 1;
// Room for the used-up names message: the base four times and its text.
constexpr std::size_t kNamesUsedUpMessageLen = 4 * kStreamName + 256;
// Room for the overflowed duty message and its two numbers.
constexpr std::size_t kFiredDutyMessageLen = 256;

bool Valid(CkvValueObject* object) { return object && object->IsValid(); }

// A fuel of fluid "Fuel" keeps its fired duty as a rate; any other fluid as
// a duty.
const char* EnergySlotFor(const char* fluid) {
  return SameTextIgnoringCase(fluid, kFluidFuel) ? kSlotRate : kSlotStreamDuty;
}

}  // namespace

// Fired duty --------------------------------------------------------------------------

// A heater without a duty is no design: a duty of 0 and a fuel stream of
// 0 LB/H would stand for a figure that was never given. Either duty gives
// the other through the efficiency: a fired duty given as "CpDuty" leaves
// the simulator's absorbed duty unread, and an absorbed duty of 0 beside it
// would be a figure that came from nothing.
int CFurObj::fur_size() {
  WriteStatus(kStatusFiredDutyStart);
  // The fired duty is written as "CpDuty" and read back by the next run: the
  // one made from the block's absorbed duty is taken as the document holds
  // it, so that the next run, finding it equal to the one it makes, keeps
  // the block's absorbed duty as the absorbed duty. A "CpDuty" that differs
  // is the user's fired duty, and the absorbed duty is made from it.
  if (record->efficiency > 0.0) {
    const double from_absorbed =
        record->absorbed_duty > 0.0
            ? AsStored(record->absorbed_duty / record->efficiency, kUnitsBtuPerHour,
                       kUnitsBtuPerHour, kUnitsWatt)
            : 0.0;
    if (record->fired_duty <= 0.0) {
      record->fired_duty = from_absorbed;
    } else if (record->fired_duty != from_absorbed) {
      record->absorbed_duty = record->fired_duty * record->efficiency;
    }
  }
  // A duty found but divided into an overflow is no missing duty: say so.
  if (record->fired_duty > 0.0 && !std::isfinite(record->fired_duty)) {
    char text[kFiredDutyMessageLen];
    FormatMessage(text, sizeof text, kMsgFiredDutyNotFinite, record->absorbed_duty,
                  record->efficiency);
    Fail(text);
    return 0;
  }
  if (!(record->fired_duty > 0.0)) {
    Fail(kMsgNoDuty);
    return 0;
  }
  // The design states are worked out from the largest operating ones; a
  // heater whose streams give none has no design state to write.
  auto say_unknown = [this](const std::string& stream, const char* format, const char* general) {
    if (stream.empty()) return Warn(general);
    char text[kNameLen + 320];
    FormatMessage(text, sizeof text, format, stream.c_str());
    Warn(text);
  };
  if (!max_press_known)
    say_unknown(pressure_unbounded_by, kFormatMsgInletGivesNoPressure, kMsgNoDesignPressure);
  if (!max_temp_known)
    say_unknown(temperature_unbounded_by, kFormatMsgExitGivesNoTemperature,
                kMsgNoDesignTemperature);
  WriteStatus(kStatusFiredDutyEnd);
  return 1;
}

// A failed sizing (one that never reached the fired duty, or said an error
// on the way, such as a refused count) has no design conditions, flow or
// duty to write and no fuel to make: the item keeps what it holds.
int CFurObj::SaveParameters() {
  if (!outcome.Ran() || outcome.Failed()) return 1;
  fur_write_results();
  return fur_update_fuel_info();
}

int CFurObj::UpdateConnectivity() {
  lib_fun_delete_old_ports(comp_file, component_name, 1);
  lib_fun_delete_old_ports(comp_file, component_name, 2);
  const struct {
    const char* stream;
    const char* port;
    const char* prefix;
    int direction;
  } ports[] = {
      {record->process_inlet_stream, kPortInlet, kPrefixInlet, 1},
      {record->process_exit_stream, kPortOutlet, kPrefixExit, 2},
      {record->fuel_inlet_stream, kPortFuelInlet, kPrefixInlet, 1},
  };
  PortAppender appender(*this);
  for (const auto& port : ports) {
    if (port.stream[0]) appender.Append(port.stream, port.port, port.prefix, port.direction);
  }
  return 1;
}

// Results ------------------------------------------------------------------------------------

// A design state that no stream gave an operating state for is not written
// (Size said so): the rule applied to nothing would pass 0 PSIA or 0 DEG F
// off as an operating state.
int CFurObj::fur_write_results() {
  WriteStatus(kStatusDesignPressure);
  if (max_press_known) {
    double design_press = 0.0;
    qml_calculate_design_press(equip_full_code, record->max_press, &design_press, kUnitsPsi);
    design_press = ConvertUnits(design_press, kUnitsPsi, kUnitsPsig);
    WriteStatus(kStatusWritingPressure);
    hxst2_calculate_design_conditions(comp_file, kSlotDesignGaugePressure, design_press,
                                      kUnitsPsig, 2);
  }
  WriteStatus(kStatusDesignTemperature);
  if (max_temp_known) {
    double design_temp = 0.0;
    qml_calculate_design_temp(equip_full_code, record->max_temp, &design_temp, kUnitsDegF);
    WriteStatus(kStatusWritingTemperature);
    hxst2_calculate_design_conditions(comp_file, kSlotDesignTemperature, design_temp,
                                      kUnitsDegF, 1);
  }

  if (!Valid(comp_object)) return 1;
  WriteStatus(kStatusWritingProcess);
  const bool gas = SameTextIgnoringCase(record->process_phase, kPhaseGas);
  comp_object->SetValue(kSlotProcessType, gas ? kProcessGas : kProcessLiquid, 0);
  const char* flow_units = gas ? (unit_type != 0 ? kUnitsM3PerHour : kUnitsCfm)
                               : (unit_type != 0 ? kUnitsLitrePerSecond : kUnitsGpm);
  WriteStatus(kStatusWritingFlow);
  comp_object->SetValue(kSlotFlow, ConvertUnits(record->vol_flow, kUnitsCfh, flow_units),
                        flow_units, 0);

  WriteStatus(kStatusWritingDuty);
  WriteDuty(kSlotAbsorbedDuty, record->absorbed_duty);
  WriteDuty(kSlotFiredDuty, record->fired_duty);
  WriteDuty(kSlotDuty, record->fired_duty);
  WriteStatus(kStatusWritingEfficiency);
  comp_object->SetValue(kSlotEfficiency, record->efficiency, kUnitsNone, 0);
  WriteStatus(kStatusWritingDone);
  return 1;
}

// A resizing reads the written "CpDuty" as the fired duty and finds no
// absorbed duty: the earlier run's value must stay.
void CFurObj::WriteDuty(const char* slot, double duty) {
  CkvSlot held;
  if (duty <= 0.0 && comp_object->GetValue(slot, held)) return;
  WriteAsStored(comp_object, slot, duty, kUnitsBtuPerHour, kUnitsBtuPerHour, kUnitsWatt);
}

// Fuel stream --------------------------------------------------------------------------------

int CFurObj::fur_update_fuel_info() {
  const char* name = record->fuel_inlet_stream;
  if (!name[0]) return fur_add_fuel_str();
  const int class_id = GetStreamID(name);
  // An added premap stream, or a name of no stream, is not the heater's to change.
  if (class_id != KV_CLASS_USER_PROCESS_STREAM && class_id != KV_CLASS_UTILITY_STREAM &&
      class_id != KV_CLASS_PROCESS_STREAM) {
    return 1;
  }
  KeepStreamForCommit(name, class_id);
  CkvStream stream(name, class_id, project, 0);
  if (!stream.IsValid()) return 1;
  char utility[kNameLen] = {};
  if (lib_get_value_c(proc_file, name, kSlotUtilityId, utility, sizeof utility, kReadInherit)) {
    stream.SetValue(kSlotDescription, utility, 0);
  } else {
    // Described as a new stream of its utility was, so that a second run
    // rewrites nothing the first one made.
    FuelEntry entry;
    FuelEntryOf(name, &entry);
    stream.SetValue(kSlotDescription, entry.description, 0);
    stream.SetValue(kSlotStreamType, kStreamTypeUtility, 0);
    fur_str_add_energy(&stream, kSlotRate, record->fired_duty);
    // A utility stream is the heater's own fuel: it follows the duty and
    // conditions as a new one would. Another class's flows are the
    // simulator's.
    if (class_id == KV_CLASS_UTILITY_STREAM) UpdateFuelConditions(stream, entry);
  }
  return 1;
}

bool CFurObj::FuelBaseName(char* base, std::size_t size) {
  base[0] = '\0';
  return lib_get_value_c_api(sim_block_object, kSlotUtilityId, base, size, kReadInherit) ||
         NameUtilStream(object_name, kPortFuelInlet, base, kNameLen);
}

void CFurObj::FuelEntryOf(const char* stream_name, FuelEntry* entry) {
  char base[kStreamName + 1] = {};
  if (!FuelBaseName(base, sizeof base)) CopyText(base, sizeof base, stream_name);
  fur_get_util_data(base, entry);
}

// A new fuel stream takes a name that no stream and no stream line of the
// project has, so that no other item's stream is written over.
int CFurObj::fur_add_fuel_str() {
  // Room for one character more than a stream name holds, so that a longer
  // id shows as too long instead of being cut into another name.
  char base[kStreamName + 1] = {};
  if (!FuelBaseName(base, sizeof base)) return 0;
  FuelEntry entry;
  fur_get_util_data(base, &entry);

  // Room for the base with its number; the record takes the name only whole.
  char name[kStreamName + kUniqueSuffixLen] = {};
  if (!FirstFreeStreamName(project, base, {}, kLastUniqueNumber, name, sizeof name)) {
    // The base always fits with its number here: only the numbers ran out.
    char text[kNamesUsedUpMessageLen];
    FormatMessage(text, sizeof text, kMsgFuelNamesUsedUp, base, base, base, base,
                  kLastUniqueNumber, kLastUniqueNumber);
    Fail(text);
    return 0;
  }
  if (!TakeStreamName(record->fuel_inlet_stream, name)) return 0;
  fur_add_fuel_utility(entry);
  AddStreamToList(name, kStreamChangeAdded);
  return 1;
}

void CFurObj::fur_get_util_data(const char* utility, FuelEntry* entry) {
  *entry = FuelEntry{};
  CopyText(entry->fluid, sizeof entry->fluid, kDefaultFluid);
  CopyText(entry->description, sizeof entry->description, kDefaultDescription);
  // The entry's own state wins; the process's stands only where the entry
  // gives none, and neither may be a state no stream gave.
  auto fall_back = [&] {
    Highest& temperature = entry->temperature_deg_f;
    Highest& pressure = entry->pressure_psia;
    if (!temperature.known) temperature.Take(record->max_temp, max_temp_known);
    if (!pressure.known) pressure.Take(record->max_press, max_press_known);
  };
  CkvProjectStreamsConfig specifications(user_instance, util_file[0] ? util_file : kUtilityDatabase,
                                         kUtilitySpecificationsClass, 0, "");
  if (!specifications.IsValid()) return fall_back();
  std::unique_ptr<CkvProjectConfig> config(specifications.InstantiateEntry(utility));
  if (!config) return fall_back();
  // Each in the units it carries (a plain number in DEG F and PSIA); 0 DEG F
  // is a temperature like any other.
  double number = 0.0;
  if (lib_read_value_api(config.get(), kEntryInletTemperature, kUnitsDegF, &number) ==
      Found::kValue) {
    entry->temperature_deg_f.Take(number, true);
  }
  number = 0.0;
  if (lib_read_value_api(config.get(), kEntryPressure, kUnitsPsia, &number) == Found::kValue) {
    entry->pressure_psia.Take(number, true);
  }
  char text[kNameLen] = {};
  if (lib_get_value_c_api(config.get(), kEntryFluid, text, sizeof text, kReadInherit)) {
    CopyText(entry->fluid, sizeof entry->fluid, text);
  }
  text[0] = '\0';
  if (lib_get_value_c_api(config.get(), kEntryDescription, text, sizeof text, kReadInherit)) {
    CopyText(entry->description, sizeof entry->description, text);
  }
  fall_back();
}

// Every fuel stream a heater found again gets "Rate" (with its description
// and type): a new one carries it from the start, beside the "DUTY" of a
// fluid other than "Fuel", so that the second run adds nothing.
void CFurObj::fur_add_fuel_utility(const FuelEntry& entry) {
  KeepStreamForCommit(record->fuel_inlet_stream, KV_CLASS_UTILITY_STREAM);
  CkvStream stream(record->fuel_inlet_stream, KV_CLASS_UTILITY_STREAM, project, 1);
  if (!stream.IsValid()) return;
  stream.SetValue(kSlotObjectName, record->fuel_inlet_stream, 0);
  stream.SetValue(kSlotStreamType, kStreamTypeUtility, 0);
  stream.SetValue(kSlotDescription, entry.description, 0);
  fur_str_add_energy(&stream, kSlotRate, record->fired_duty);
  const char* energy_slot = EnergySlotFor(entry.fluid);
  if (energy_slot != kSlotRate) fur_str_add_energy(&stream, energy_slot, record->fired_duty);
  stream.SetValue(kSlotPrimaryFluid, entry.fluid, 0);
  stream.SetValue(kSlotVaporFraction, kVaporFractionGas, kUnitsNone, 0);
  stream.SetValue(kStreamMolecularWeight, kFuelMolecularWeight, kUnitsNone, 0);
  WriteFuelConditions(stream,
                      {entry.pressure_psia, entry.temperature_deg_f, entry.fluid,
                       kFuelMolecularWeight},
                      true);
  st_prop_get_all_prop_api(&stream, entry.fluid);
}

void CFurObj::UpdateFuelConditions(CkvStream& stream, FuelEntry& entry) {
  FuelConditions fuel = {entry.pressure_psia, entry.temperature_deg_f, nullptr,
                         kFuelMolecularWeight};
  char* fluid = entry.fluid;
  // The duty goes where a new stream of this utility would hold it, so that
  // an earlier run's duty there does not stay beside the new "Rate".
  const char* energy_slot = EnergySlotFor(fluid);
  if (energy_slot != kSlotRate) fur_str_add_energy(&stream, energy_slot, record->fired_duty);
  // The stream's own fluid and molecular weight, where it names them.
  char own_fluid[kNameLen] = {};
  if (lib_get_value_c_api(&stream, kSlotPrimaryFluid, own_fluid, sizeof own_fluid,
                          kReadInherit) &&
      own_fluid[0]) {
    CopyText(fluid, sizeof entry.fluid, own_fluid);
  }
  fuel.fluid = fluid;
  fuel.molecular_weight = kFuelMolecularWeight;
  double own_mw = 0.0;
  if (ReadDesignInputApi(&stream, kStreamMolecularWeight, kUnitsNone, &own_mw) == Found::kValue) {
    fuel.molecular_weight = own_mw;
  }
  WriteFuelConditions(stream, fuel, false);
}

// The fuel's flow from the fired duty, its conditions, and its gas density:
// the fluid's own, else that of an ideal gas of its molecular weight; no
// density is written where neither is known. A stream found again keeps a
// flow that the missing heating value leaves open.
void CFurObj::WriteFuelConditions(CkvStream& stream, const FuelConditions& fuel,
                                  bool new_stream) {
  auto in_unit_set = [&](const char* slot, double value, const char* units,
                         const char* english, const char* metric) {
    ob_adjust_and_add_in_correct_base_type_api(&stream, slot, value, units, english, metric,
                                               unit_type);
  };
  const bool flow_known = record->fuel_heating_value > 0.0;
  const double fuel_flow = flow_known ? record->fired_duty / record->fuel_heating_value : 0.0;
  if (flow_known || new_stream) {
    in_unit_set(kStreamTotalMassFlow, fuel_flow, kUnitsLbPerHour, kUnitsLbPerHour,
                kUnitsKgPerHour);
  }
  // A state neither the utility entry nor a process stream gave is not
  // written, nor is a density that would need it.
  const Highest& temperature = fuel.temperature_deg_f;
  const Highest& pressure = fuel.pressure_psia;
  if (temperature.known) {
    in_unit_set(kStreamTemperature, temperature.value, kUnitsDegF, kUnitsDegF, kUnitsDegC);
  }
  if (pressure.known) {
    in_unit_set(kStreamPressure, pressure.value, kUnitsPsia, kUnitsPsia, kUnitsKpa);
  }
  if (flow_known || new_stream) {
    in_unit_set(kStreamVaporMassFlow, fuel_flow, kUnitsLbPerHour, kUnitsLbPerHour,
                kUnitsKgPerHour);
  }
  if (!temperature.known || !pressure.known) return;
  const double t_k = ConvertUnits(temperature.value, kUnitsDegF, kUnitsDegK);
  const double p_atm = ConvertUnits(pressure.value, kUnitsPsi, kUnitsAtm);
  double density_gm_cc = lib_den_for_phase(fuel.fluid, t_k, p_atm, kPhaseGas);
  if (!(density_gm_cc > 0.0)) {
    density_gm_cc = lib_ideal_gas_density(fuel.molecular_weight, t_k, p_atm);
  }
  if (!(density_gm_cc > 0.0) || !std::isfinite(density_gm_cc)) return;
  const double density = ConvertUnits(density_gm_cc, kUnitsGmPerCc, kUnitsPcf);
  in_unit_set(kStreamVaporDensity, density, kUnitsPcf, kUnitsPcf, kUnitsKgPerM3);
  in_unit_set(kStreamTotalDensity, density, kUnitsPcf, kUnitsPcf, kUnitsKgPerM3);
}

int CFurObj::fur_str_add_energy(CkvStream* stream, const char* slot, double duty_btu_h) {
  CkvSlot held;
  if (duty_btu_h <= 0.0 && stream->GetValue(slot, held)) return 1;
  const char* units = unit_type != 0 ? kUnitsMegawatt : kUnitsMmbtuPerHour;
  stream->SetValue(slot, ConvertUnits(duty_btu_h, kUnitsBtuPerHour, units), units, 0);
  return 1;
}
