// CCompCore: construction, copy, the stored-input layers, the stream lists,
// the screen's name/value exchange and the port connections of compressors
// and cooling towers.
#include "rotating/comp_core.h"
#include "rotating/stored_capacity.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "framework/stream_lists.h"
#include "host/genx32.h"
#include "host/kvpstat.h"
#include "host/ucnv32.h"

using namespace comp_text;
using comp_detail::StartsWithIgnoringCase;
using comp_detail::Valid;

namespace {

// Overdesign factors when the design criteria give none.
constexpr double kCompressorOverdesign = 1.1;
constexpr double kCoolingTowerOverdesign = 1.0;
// A ratio of specific heats must exceed this to describe a gas.
constexpr double kSmallestCpCv = 1.0;
// Room for a shown message.
constexpr std::size_t kMessageTextLen = 1024;



}  // namespace

// Construction, copy and assignment -------------------------------------------

template <class Info>
CCompCore<Info>::CCompCore(int interactive, const char* a0, const char* component_db,
                           const char* a2, const char* size_db, const char* calling_context,
                           void* owner_window, CkvProject* project, CkvSimCase* sim_case)
    : CSizeEquip(interactive, a0, component_db, a2, size_db, calling_context, owner_window,
                 project, sim_case) {
  PresetPart();
}

template <class Info>
CCompCore<Info>::CCompCore(CkvProject* project, CkvSimCase* sim_case, const char* block_name,
                           const char* a3, const char* a4)
    : CSizeEquip(project, sim_case, block_name, a3, a4) {
  PresetPart();
}

template <class Info>
CCompCore<Info>::CCompCore(CSizeEquip& other) : CSizeEquip(other) {
  PresetPart();
}

template <class Info>
CCompCore<Info>::CCompCore(CCompCore& other) : CSizeEquip(other) {
  PresetPart();
  CopyPart(other);
}

template <class Info>
CCompCore<Info>& CCompCore<Info>::operator=(CCompCore& other) {
  if (this == &other) return *this;
  CSizeEquip::operator=(other);
  CopyPart(other);
  return *this;
}

template <class Info>
CCompCore<Info>::~CCompCore() {
  FreeStreamLists();
}

template <class Info>
void CCompCore<Info>::PresetPart() {
  record = &info;
  *record = Info{};
  record->item_count = 1;
  inlet_streams = nullptr;
  exit_streams = nullptr;
  fetch_pending = 1;
  outcome = SizeOutcome();
  refused_capacity.clear();
}

template <class Info>
void CCompCore<Info>::CopyPart(const CCompCore& other) {
  *record = *other.record;
  fetch_pending = other.fetch_pending;
  outcome = other.outcome;
  refused_capacity = other.refused_capacity;
  exit_lacks_pressure = other.exit_lacks_pressure;
  exit_lacks_temperature = other.exit_lacks_temperature;
  inlet_pressure_gaps = other.inlet_pressure_gaps;
  inlet_pressure_partial = other.inlet_pressure_partial;
  exit_pressure_gaps = other.exit_pressure_gaps;
  exit_pressure_partial = other.exit_pressure_partial;
  inlet_lacks_temperature = other.inlet_lacks_temperature;
  inlet_flow_gaps = other.inlet_flow_gaps;
  CopyStreamLists(inlet_streams, exit_streams, other.inlet_streams, other.exit_streams);
}

template <class Info>
void CCompCore<Info>::FreeStreamLists() {
  FreeStreamList(inlet_streams);
  FreeStreamList(exit_streams);
}

template <class Info>
int CCompCore<Info>::Initialize() {
  *record = Info{};
  FreeStreamLists();
  fetch_pending = 1;
  outcome = SizeOutcome();
  refused_capacity.clear();
  return 1;
}

template <class Info>
int CCompCore<Info>::SetInletStreams(void* list) {
  return ReplaceStreamList(inlet_streams, list);
}
template <class Info>
int CCompCore<Info>::SetExitStreams(void* list) {
  return ReplaceStreamList(exit_streams, list);
}
template <class Info>
void CCompCore<Info>::GetInletStreams(void* list) {
  CopyStreamListInto(inlet_streams, list);
}
template <class Info>
void CCompCore<Info>::GetExitStreams(void* list) {
  CopyStreamListInto(exit_streams, list);
}

// Codes and output ---------------------------------------------------------------

// Cooling towers have no expander rules.
template <class Info>
bool CCompCore<Info>::IsExpander() const {
  return !kCoolingTower && StartsWithIgnoringCase(category_code, kCategoryExpander) &&
         StartsWithIgnoringCase(item_code, kItemExpander);
}

template <class Info>
typename CCompCore<Info>::SlotNames CCompCore<Info>::ItemSlotNames() {
  SlotNames names = {};
  GetNewSlotNameField(kGenericCapacity, names.capacity);
  if constexpr (kCoolingTower) {
    CopyText(names.driver_power, sizeof names.driver_power, kSlotDriverPower);
  } else {
    GetNewSlotNameField(kGenericDriverPower, names.driver_power);
  }
  return names;
}

template <class Info>
void CCompCore<Info>::Show(const char* text) {
  this->ShowMessage(text);
}


template <class Info>
bool CCompCore<Info>::ReadInput(CkvValueObject* object, const char* slot, const char* units,
                                double& field) {
  double value = 0.0;
  if (ReadDesignInputApi(object, slot, units, &value) != Found::kValue) return false;
  field = value;
  return true;
}

template <class Info>
void CCompCore<Info>::ReadStoredCapacity(CkvValueObject* object, const char* slot) {
  double value = 0.0;
  const Found found = ReadDesignInputApi(object, slot, kUnitsCfh, &value);
  if (found == Found::kValue) {
    record->capacity = value;
    refused_capacity.clear();
  } else if (found == Found::kRefused) {
    // Only a flow below 0 fails the item; one in units of another measure,
    // or a word, was said by the reader and is not used.
    double converted = 0.0;
    double written = 0.0;
    char units[kNameLen] = {};
    if (ReadDesignValueApi(object, slot, kUnitsCfh, &converted) != Found::kValue ||
        !(converted < 0.0) ||
        ReadNumberAsWrittenApi(object, slot, &written, units, sizeof units) != Found::kValue)
      return;
    refused_capacity = stored_capacity::RefusedError(
        object == comp_object ? component_name : object_name, slot, written, units,
        kCoolingTower ? kItemNameCoolingTower : (IsExpander() ? kItemNameExpander
                                                               : kItemNameCompressor));
  }
}

template <class Info>
int CCompCore<Info>::ReadIntercoolerTemperature(CkvValueObject* object, double* value) {
  // The shared reader says a temperature below absolute zero, or one in
  // units of another measure, and leaves it unused; 0 DEG F is a temperature.
  double temperature = 0.0;
  if (lib_read_value_api(object, kSlotIntercoolerTemperature, kUnitsDegF, &temperature) !=
      Found::kValue)
    return 0;
  *value = temperature;
  return 1;
}

// Stored-input layers ---------------------------------------------------------------

template <class Info>
int CCompCore<Info>::GetLastInfo() {
  comp_stp_get_kvpcomp_info();
  if (GetProjObjectInfo() == 1) comp_stp_get_block_info();
  comp_stp_get_proc_info();
  // The project item's factor, before the criteria stand in for none.
  const double given = record->overdesign_factor;
  GetDesCriteriaInfo();
  // A capacity an earlier run wrote keeps the factor written beside it, the
  // one that made it (a factor typed on that run's screen too); the
  // criteria are still read, so what they say is said on every run.
  KeepStoredFactor(kSlotOverdesignFactor, given);
  GetStreamInfo();
  fetch_pending = 0;
  return 1;
}

template <class Info>
void CCompCore<Info>::KeepStoredFactor(const char* given_name, double given) {
  double factor = 0.0;
  if (KeepFactorStoredWithResult(comp_object, ItemSlotNames().capacity, kUnitsCfh,
                                 record->capacity, kSlotOverdesignFactor, given_name, given,
                                 &factor))
    record->overdesign_factor = factor;
}

template <class Info>
int CCompCore<Info>::comp_stp_get_kvpcomp_info() {
  if (!Valid(comp_object)) return 0;
  const SlotNames names = ItemSlotNames();
  // Design inputs of 0 or less are not given; a negative one is said.
  ReadStoredCapacity(comp_object, names.capacity);
  ReadInput(comp_object, names.driver_power, kUnitsHp, record->driver_power);
  record->cp_cv = 0.0;
  ReadInput(comp_object, kSlotSpecificHeatRatio, kUnitsNone, record->cp_cv);
  ReadStoredCompressibility(comp_object, /*only_open=*/false);
  const struct {
    double Info::*field;
    const char* slot;
    const char* units;
    bool Info::*set;  // its presence: 0 DEG F and a vacuum rating are values
    bool pressure;
  } designs[] = {
      {&Info::design_inlet_temp, kSlotDesignTemperatureInlet, kUnitsDegF,
       &Info::design_inlet_temp_set, false},
      {&Info::design_exit_temp, kSlotDesignTemperatureOutlet, kUnitsDegF,
       &Info::design_exit_temp_set, false},
      {&Info::design_inlet_press, kSlotDesignPressureInlet, kUnitsPsia,
       &Info::design_inlet_press_set, true},
      {&Info::design_exit_press, kSlotDesignPressureOutlet, kUnitsPsia,
       &Info::design_exit_press_set, true},
  };
  for (const auto& read : designs) {
    double& field = record->*read.field;
    field = 0.0;
    record->*read.set = ReadStoredDesign(comp_object, read.slot, read.units, read.pressure, &field);
    if (!(record->*read.set)) field = 0.0;
  }
  return 1;
}

// Both compressibility factors of a stored layer: the object's own slot, else
// the simulator's name for it with inheritance; 0 when neither.
template <class Info>
void CCompCore<Info>::ReadStoredCompressibility(CkvValueObject* object, bool only_open) {
  const struct {
    double Info::*field;
    const char* own_slot;
    const char* inherited_slot;
  } factors[] = {
      {&Info::z_inlet, kSlotZInlet, kSlotBlockZInlet},
      {&Info::z_outlet, kSlotZOutlet, kSlotBlockZOutlet},
  };
  for (const auto& read : factors) {
    double& field = record->*read.field;
    if (only_open && field > 0.0) continue;
    field = 0.0;
    // The own slot decides only whether the object gives the factor itself;
    // its number is read by the design-input rule (the own slot is what a
    // read with inheritance finds first), so a negative one is said and
    // the simulator's name is tried as if it were absent.
    double own = 0.0;
    if (lib_get_own_number(object, read.own_slot, &own) &&
        ReadInput(object, read.own_slot, kUnitsNone, field))
      continue;
    field = 0.0;
    ReadInput(object, read.inherited_slot, kUnitsNone, field);
  }
}

template <class Info>
int CCompCore<Info>::comp_stp_get_block_info() {
  if (!Valid(proj_object)) return 0;
  // A factor of 0 or less scales no capacity: the criteria decide then;
  // {110, "PERCENT"} is 1.1.
  record->overdesign_factor = 0.0;
  ReadFractionApi(proj_object, kSlotOverdesignFactor, kUnitsFraction, FractionRule::kFactor,
                  &record->overdesign_factor);
  if (!(record->overdesign_factor > 0.0)) record->overdesign_factor = 0.0;
  const SlotNames names = ItemSlotNames();
  if (record->capacity <= 0.0) ReadStoredCapacity(proj_object, names.capacity);
  if (record->driver_power <= 0.0) {
    ReadInput(proj_object, names.driver_power, kUnitsHp, record->driver_power);
  }
  if (record->cp_cv <= 0.0) {
    record->cp_cv = 0.0;
    ReadInput(proj_object, kSlotSpecificHeatRatio, kUnitsNone, record->cp_cv);
  }
  ReadStoredCompressibility(proj_object, /*only_open=*/true);
  if constexpr (!kCoolingTower) {
    if (!record->intercooler_temp_set) {
      record->intercooler_temp = 0.0;
      record->intercooler_temp_set =
          ReadIntercoolerTemperature(proj_object, &record->intercooler_temp) != 0;
    }
  }
  return 1;
}

// Simulator results fill only the fields the user left open.
template <class Info>
int CCompCore<Info>::comp_stp_get_proc_info() {
  CkvValueObject* block = sim_block_object;
  double& power = record->driver_power;
  if (power <= 0.0) {
    power = 0.0;
    if (!ReadInput(comp_object, kSlotDriverPower, kUnitsHp, power) &&
        !ReadInput(comp_object, kSlotDriverPowerSim, kUnitsHp, power)) {
      power = 0.0;
    }
  }
  if (power <= 0.0 && Valid(block)) {
    power = 0.0;
    // A signed figure: an expander's is negative.
    const auto read_power = [&](const char* slot) {
      return ReadDesignValueApi(block, slot, kUnitsHp, &power) == Found::kValue && power != 0.0;
    };
    if (!read_power(kSlotBlockDriverPower) && !read_power(kSlotDriverPowerSim)) power = 0.0;
    // An expander's simulator reports the power it gives as negative work.
    if (power < 0.0 && IsExpander()) power = -power;
  }

  // Stored numbers, tried in order while the field is open; a value of 0 or
  // less leaves it open.
  struct Read {
    double Info::*field;
    CkvValueObject* object;
    const char* slot;
  };
  const Read compressor_reads[] = {
      {&Info::z_inlet, comp_object, kSlotZInlet},
      {&Info::z_inlet, block, kSlotBlockZInlet},
      {&Info::z_inlet, block, kSlotBlockZInletSim},
      {&Info::z_outlet, comp_object, kSlotZOutlet},
      {&Info::z_outlet, block, kSlotBlockZOutlet},
      {&Info::z_outlet, block, kSlotBlockZOutletSim},
      {&Info::cp_cv, comp_object, kSlotSpecificHeatRatio},
      {&Info::cp_cv, block, kSlotBlockSpecificHeatRatio},
      {&Info::cp_cv, block, kSlotBlockSpecificHeatRatioSim},
  };
  const Read cooling_tower_reads[] = {
      {&Info::z_inlet, comp_object, kSlotZInlet},
      {&Info::z_inlet, block, kSlotBlockZInlet},
      {&Info::z_outlet, comp_object, kSlotZOutlet},
      {&Info::z_outlet, block, kSlotBlockZOutlet},
      {&Info::cp_cv, comp_object, kSlotSpecificHeatRatio},
      {&Info::cp_cv, block, kSlotBlockSpecificHeatRatio},
  };
  auto apply = [&](const auto& reads) {
    for (const Read& read : reads) {
      double& field = record->*read.field;
      if (field > 0.0) continue;
      field = 0.0;
      ReadInput(read.object, read.slot, kUnitsNone, field);
    }
  };
  if constexpr (kCoolingTower) {
    apply(cooling_tower_reads);
  } else {
    apply(compressor_reads);
    if (!record->intercooler_temp_set) {
      record->intercooler_temp = 0.0;
      record->intercooler_temp_set =
          lib_read_value_api(block, kSlotBlockIntercoolerTemperature, kUnitsDegF,
                             &record->intercooler_temp) == Found::kValue;
      if (!record->intercooler_temp_set) record->intercooler_temp = 0.0;
    }
  }
  return 1;
}

template <class Info>
int CCompCore<Info>::GetDesCriteriaInfo() {
  if (record->overdesign_factor <= 0.0) {
    double factor = 0.0;
    // A criterion of 0 or less is no factor: the default stands.
    record->overdesign_factor =
        ReadCriterionFraction(kSlotOverdesignFactor, kUnitsFraction, FractionRule::kFactor,
                              &factor) == Found::kValue
            ? factor
            : (kCoolingTower ? kCoolingTowerOverdesign : kCompressorOverdesign);
  }
  char* driver = record->driver_type;
  if (driver[0] == '\0') {
    // Only the item's own choice stands before the criteria: a value it
    // inherits is a default, and the criteria are the defaults.
    const bool from_item = !kCoolingTower && Valid(proj_object) &&
                           proj_object->GetValue(kSlotDriverType, driver,
                                                 sizeof record->driver_type) &&
                           driver[0] != '\0';
    if (!from_item) driver[0] = '\0';
    if (!from_item && !GetValueFromDesCriteria(kCriterionDriverType, driver,
                                               sizeof record->driver_type)) {
      CopyText(driver, sizeof record->driver_type, kDriverNone);
    }
  }
  return 1;
}

// Streams ------------------------------------------------------------------------------

template <class Info>
int CCompCore<Info>::GetStreamInfo() {
  WriteStatus(kStatusCheckingInlets);
  if (!inlet_streams) inlet_streams = list2_create();
  if (inlet_streams && list2_length(inlet_streams) == 0) {
    GetStreams(1, kSlotInletStreamList, kPortInlet, inlet_streams);
  }
  WriteStatus(kStatusCheckingExits);
  if (!exit_streams) exit_streams = list2_create();
  GetOutletAndDrainStreams(exit_streams);
  return (inlet_streams && list2_length(inlet_streams) > 0) ? 1 : 0;
}

// An exit with vapour leaves by the outlet, one without by the drain.
template <class Info>
int CCompCore<Info>::UpdateConnectivity() {
  if (inlet_streams) {
    lib_fun_delete_old_ports(comp_file, component_name, 1);
    lib_func_add_new_ports(comp_file, component_name, kInletConnectorList, inlet_streams,
                           kPortInlet, kPrefixInletConnector, 1);
  }
  if (!exit_streams) return 1;
  ConnectOutletAndDrainStreams(exit_streams);
  return 1;
}

// Request operations -------------------------------------------------------------------

template <class Info>
int CCompCore<Info>::Size() {
  outcome.Begin(errors);
  int result = 1;
  if (fetch_pending) {
    GetDesCriteriaInfo();
    result = GetStreamInfo();
  }
  if (result == 1 && !refused_capacity.empty() && !(record->capacity > 0.0)) {
    errors.AddTextList(refused_capacity.c_str(), '\n');
    Show(refused_capacity.c_str());
    result = 0;
  }
  if (result == 1) result = comp_stp();
  if (result == 1) comp_siz();
  return outcome.End(errors, result);
}

template <class Info>
int CCompCore<Info>::SaveParameters() {
  comp_siz_results();
  return 1;
}

// Screen name/value exchange ---------------------------------------------------------

template <class Info>
int CCompCore<Info>::ReturnValues(CStrList& names, CStrList& values) {
  BeginScreenLists(names, values);
  struct {
    void* list;
    const char* box_format;
    const char* name;
    char chosen[kStreamNameLen];
    std::int64_t data;
    bool present;
  } streams[] = {
      {inlet_streams, kMsgMultipleInletsChosen, kScreenInletStream, {}, 0, false},
      {exit_streams, kMsgMultipleExitsChosen, kScreenOutletStream, {}, 0, false},
  };
  for (auto& side : streams) {
    if (!side.list || list2_length(side.list) == 0) continue;
    side.present = true;
    list2_get_item(side.list, 0, &side.data);
    char display[kStreamNameLen] = {};
    if (ChooseReportedStream(side.list, side.chosen, display) && side.chosen[0]) {
      char text[kMessageTextLen] = {};
      std::snprintf(text, sizeof text, side.box_format, display);
      Show(text);
    }
  }
  // The inlet pair carries its own entry's data word, every later pair the
  // exit's when there is one, else the inlet's.
  const std::int64_t later_data =
      streams[1].present ? streams[1].data : (streams[0].present ? streams[0].data : 0);
  for (const auto& side : streams) {
    if (!side.chosen[0]) continue;
    list2_add_slot_value(&names, &values, side.name, side.chosen,
                         &side == &streams[0] ? side.data : later_data);
  }

  const SlotNames slot_names = ItemSlotNames();
  double overdesign = record->overdesign_factor;
  double intercooler = 0.0;
  bool intercooler_shown = false;  // 0 DEG F is a temperature
  if constexpr (kCoolingTower) {
    overdesign = 0.0;  // a cooling tower shows no overdesign factor
  } else {
    intercooler = record->intercooler_temp;
    intercooler_shown = record->intercooler_temp_set;
  }
  const struct {
    const char* name;
    double value;
    const char* internal_units;  // null: a number without units
    const char* english_units;
    const char* metric_units;
    bool shown_at_zero = false;  // a temperature that is set: 0 DEG F is one
  } pairs[] = {
      {slot_names.capacity, record->capacity, kUnitsCfh, kUnitsCfm, kUnitsM3PerHour},
      {kScreenOverdesignFactor, overdesign, nullptr, nullptr, nullptr},
      {slot_names.driver_power, record->driver_power, kUnitsHp, kUnitsHp, kUnitsKw},
      {kSlotZInlet, record->z_inlet, nullptr, nullptr, nullptr},
      {kSlotZOutlet, record->z_outlet, nullptr, nullptr, nullptr},
      {kSlotSpecificHeatRatio, record->cp_cv, nullptr, nullptr, nullptr},
      {kScreenMinInletTemperature, record->min_inlet_temp, kUnitsDegF, kUnitsDegF, kUnitsDegC,
       record->min_inlet_temp_set},
      {kScreenMaxExitTemperature, record->max_exit_temp, kUnitsDegF, kUnitsDegF, kUnitsDegC,
       record->max_exit_temp_set},
      {kScreenMaxExitPressure, record->max_exit_press, kUnitsPsi, kUnitsPsi, kUnitsKpa},
  };
  for (const auto& pair : pairs) {
    if (pair.value == 0.0 && !pair.shown_at_zero) continue;
    AddScreenNumber(names, values, pair.name, pair.value,
                          {pair.internal_units, pair.english_units, pair.metric_units},
                          later_data);
  }
  if (record->fluid[0]) {
    list2_add_slot_value(&names, &values, kScreenFluid, record->fluid, later_data);
  }
  if (intercooler_shown) {
    AddScreenNumber(names, values, kSlotIntercoolerTemperature, intercooler,
                          {kUnitsDegF, kUnitsDegF, kUnitsDegC}, later_data);
  }
  return names.GetLength() == values.GetLength() ? 1 : 0;
}

template <class Info>
int CCompCore<Info>::SetValues(CStrList& names, CStrList& values) {
  if (names.GetLength() == 0 || values.GetLength() == 0) return 0;

  TakeScreenStreams(names, values, inlet_streams, exit_streams,
                    {ScreenStreamPolicy::Match::kHostList, nullptr});

  // The number of a screen name with its units text; false when missing. A
  // value handed back as it was shown is the number the record holds.
  auto screen_number = [&](const char* name, double* number, char* units) {
    return ReadScreenNumber(names, values, name, number, units, kNameLen);
  };
  double number = 0.0;
  char units[kNameLen] = {};
  // Each number is read as the stored layers read it, in the units it
  // carries: {110, "PERCENT"} is a factor of 1.1, and one not used is said
  // naming the screen's name and the value as written. A value not used
  // leaves the field as it was.
  double taken = 0.0;
  if constexpr (!kCoolingTower) {
    if (screen_number(kScreenOverdesignFactor, &number, units) &&
        TakeFraction(kScreenOverdesignFactor, number, units, kUnitsFraction,
                     FractionRule::kFactor, &taken) == Found::kValue) {
      record->overdesign_factor = taken;
    }
  }
  // A flow or power without units could be in any units: not taken.
  const SlotNames slot_names = ItemSlotNames();
  const struct {
    const char* name;
    double Info::*field;
    const char* units;
  } converted[] = {
      {slot_names.capacity, &Info::capacity, kUnitsCfh},
      {slot_names.driver_power, &Info::driver_power, kUnitsHp},
  };
  for (const auto& entry : converted) {
    units[0] = '\0';
    if (screen_number(entry.name, &number, units) && units[0] &&
        TakeDesignInput(entry.name, number, units, entry.units, &taken) == Found::kValue) {
      record->*entry.field = taken;
    }
  }
  units[0] = '\0';
  if (screen_number(kSlotSpecificHeatRatio, &number, units)) {
    // A negative ratio is said by the reader; one of 1 or less describes no
    // gas and is said as such.
    const Found found = TakeDesignInput(kSlotSpecificHeatRatio, number, units, kUnitsNone, &taken);
    if (found == Found::kValue && taken > kSmallestCpCv) {
      record->cp_cv = taken;
    } else if (found != Found::kRefused) {
      char text[kMessageTextLen] = {};
      std::snprintf(text, sizeof text, kMsgCpCvRefused, number);
      warnings.AddTextList(text, '\n');
      calculations.AddTextList(text, '\n');
    }
  }
  const struct {
    const char* name;
    double Info::*field;
  } factors[] = {
      {kSlotZInlet, &Info::z_inlet},
      {kSlotZOutlet, &Info::z_outlet},
  };
  for (const auto& entry : factors) {
    units[0] = '\0';
    if (screen_number(entry.name, &number, units) &&
        TakeDesignInput(entry.name, number, units, kUnitsNone, &taken) == Found::kValue) {
      record->*entry.field = taken;
    }
  }
  if constexpr (!kCoolingTower) {
    if (!record->intercooler_temp_set) {
      units[0] = '\0';
      if (screen_number(kSlotIntercoolerTemperature, &number, units)) {
        // A bare number is taken as DEG F; 0 DEG F is a temperature, one
        // below absolute zero is said and not used.
        if (TakeState(component_name, kSlotIntercoolerTemperature, number,
                      units[0] ? units : kUnitsDegF, kUnitsDegF, &taken) == Found::kValue) {
          record->intercooler_temp = taken;
          record->intercooler_temp_set = true;
        }
      } else if (ReadIntercoolerTemperature(proj_object, &record->intercooler_temp) ||
                 lib_read_value_api(sim_block_object, kSlotBlockIntercoolerTemperature,
                                    kUnitsDegF, &record->intercooler_temp) == Found::kValue) {
        record->intercooler_temp_set = true;
      } else {
        record->intercooler_temp = 0.0;
      }
    }
    // A factor typed beside a capacity handed back as stored is said and
    // not used, as the project item's is: the pair stands.
    KeepStoredFactor(kScreenOverdesignFactor, record->overdesign_factor);
  }
  return 1;
}

template class CCompCore<COMPRESSOR_INFO>;
template class CCompCore<COOLTW_INFO>;
