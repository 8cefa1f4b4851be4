// CPumpObj: construction, copy, the stored-input layers, the stream lists,
// the screen's name/value exchange and the item's port connections.
#include "rotating/pump_obj.h"
#include "rotating/stored_capacity.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "framework/host_lists.h"
#include "framework/stream_lists.h"
#include "host/genx32.h"
#include "host/kvpstat.h"
#include "host/ucnv32.h"
#include "host/uomcv32.h"
#include "host/viewmap.h"

using namespace pump_text;

namespace {

// Defaults of the design-criteria layer.
constexpr double kDefaultOverdesignFactor = 1.0;
// Room for a box text: the message and a stream's display name.
constexpr std::size_t kBoxTextLen = 1024;


}  // namespace

// Construction, copy and assignment -------------------------------------------

CPumpObj::CPumpObj(int interactive, const char* a0, const char* component_db, const char* a2,
                   const char* size_db, const char* calling_context, void* owner_window,
                   CkvProject* project, CkvSimCase* sim_case)
    : CSizeEquip(interactive, a0, component_db, a2, size_db, calling_context, owner_window,
                 project, sim_case) {
  PresetPumpPart();
}

CPumpObj::CPumpObj(CkvProject* project, CkvSimCase* sim_case, const char* block_name,
                   const char* a3, const char* a4)
    : CSizeEquip(project, sim_case, block_name, a3, a4) {
  PresetPumpPart();
}

CPumpObj::CPumpObj(CSizeEquip& other) : CSizeEquip(other) { PresetPumpPart(); }

CPumpObj::CPumpObj(CPumpObj& other) : CSizeEquip(other) {
  PresetPumpPart();
  CopyPumpPart(other);
}

CPumpObj& CPumpObj::operator=(CPumpObj& other) {
  if (this == &other) return *this;
  CSizeEquip::operator=(other);
  CopyPumpPart(other);
  return *this;
}

CPumpObj::~CPumpObj() { FreeStreamLists(); }

void CPumpObj::PresetPumpPart() {
  record = &info;
  *record = PUMP_INFO{};
  record->item_count = 1;
  inlet_streams = nullptr;
  exit_streams = nullptr;
  fetch_pending = 1;
  run = RunState{};
}

void CPumpObj::CopyPumpPart(const CPumpObj& other) {
  *record = *other.record;
  fetch_pending = other.fetch_pending;
  run = other.run;
  CopyStreamLists(inlet_streams, exit_streams, other.inlet_streams, other.exit_streams);
}

// Record and stream lists ----------------------------------------------------------

void CPumpObj::FreeStreamLists() {
  FreeStreamList(inlet_streams);
  FreeStreamList(exit_streams);
}

int CPumpObj::Initialize() {
  *record = PUMP_INFO{};
  FreeStreamLists();
  fetch_pending = 1;
  run = RunState{};
  return 1;
}

int CPumpObj::SetInletStreams(void* list) { return ReplaceStreamList(inlet_streams, list); }
int CPumpObj::SetExitStreams(void* list) { return ReplaceStreamList(exit_streams, list); }
void CPumpObj::GetInletStreams(void* list) { CopyStreamListInto(inlet_streams, list); }
void CPumpObj::GetExitStreams(void* list) { CopyStreamListInto(exit_streams, list); }

bool CPumpObj::IsHdStock() const { return stricmpwos(item_code, kItemCodeHdStock) == 0; }

CPumpObj::SlotNames CPumpObj::ItemSlotNames() {
  SlotNames names = {kSlotCapacityLiquid, kSlotViscosity};
  if (SameTextIgnoringCase(category_code, kCategoryVacuumPump)) {
    names.capacity = kSlotCapacityGas;
  } else if (IsHdStock()) {
    names.capacity = kSlotCapacityStock;
  }
  if (SameTextIgnoringCase(category_code, kCategoryGearPump)) {
    names.viscosity = kSlotViscosityGearPump;
  }
  return names;
}

void CPumpObj::ShowBox(const char* text) const {
  if (!quiet) m_messageBox(nullptr, text, kBoxCaption, MB_OK | MB_ICONEXCLAMATION);
}


// Stored-input layers ---------------------------------------------------------------

int CPumpObj::GetLastInfo() {
  pump_stp_get_kvpcomp_info();
  if (GetProjObjectInfo() == 1) pump_stp_get_block_info();
  pump_stp_get_proc_info();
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

void CPumpObj::KeepStoredFactor(const char* given_name, double given) {
  double factor = 0.0;
  if (KeepFactorStoredWithResult(comp_object, ItemSlotNames().capacity,
                                 IsHdStock() ? kUnitsLbPerHour : kUnitsCfh, record->capacity,
                                 kSlotOverdesignFactor, given_name, given, &factor))
    record->overdesign_factor = factor;
}

int CPumpObj::pump_stp_get_kvpcomp_info() {
  if (!comp_object || !comp_object->IsValid()) return 0;
  pump_stp_read_stored_layer(comp_object);
  return 1;
}

int CPumpObj::pump_stp_get_block_info() {
  if (!proj_object || !proj_object->IsValid()) return 0;
  // A factor of 0 or less scales no capacity: the criteria decide then.
  double factor = 0.0;
  record->overdesign_factor =
      ReadFractionApi(proj_object, kSlotOverdesignFactor, kUnitsFraction, FractionRule::kFactor,
                      &factor) == Found::kValue
          ? factor
          : 0.0;
  pump_stp_read_stored_layer(proj_object);
  return 1;
}

// The user's inputs as the component record or the project item holds them:
// a value found replaces the field; the specific gravity and the efficiency
// are reset when the layer lacks them.
void CPumpObj::pump_stp_read_stored_layer(CkvValueObject* object) {
  const SlotNames names = ItemSlotNames();
  const struct {
    const char* slot;
    double PUMP_INFO::*field;
    const char* units;
  } converted[] = {
      {names.capacity, &PUMP_INFO::capacity, IsHdStock() ? kUnitsLbPerHour : kUnitsCfh},
      {kSlotFluidHead, &PUMP_INFO::head, kUnitsFeet},
      {names.viscosity, &PUMP_INFO::max_viscosity, kUnitsCpoise},
      {kSlotDriverPower, &PUMP_INFO::driver_power, kUnitsHp},
  };
  // A design input of 0 or less is not given; a negative one is said. A
  // capacity below 0 is no capacity to size on, nor to replace by the
  // inlet flow: the pump is not sized on it (unless a later layer or the
  // screen gives one).
  for (const auto& read : converted) {
    double value = 0.0;
    const Found found = ReadDesignInputApi(object, read.slot, read.units, &value);
    if (found == Found::kValue) {
      record->*read.field = value;
      if (read.field == &PUMP_INFO::capacity) run.refused_capacity.clear();
    } else if (found == Found::kRefused && read.field == &PUMP_INFO::capacity) {
      // Only a flow below 0 fails the pump; one in units of another
      // measure, or a word, was said by the reader and is not used.
      double converted = 0.0;
      double written = 0.0;
      char units[kNameLen] = {};
      if (ReadDesignValueApi(object, read.slot, read.units, &converted) != Found::kValue ||
          !(converted < 0.0) ||
          ReadNumberAsWrittenApi(object, read.slot, &written, units, sizeof units) !=
              Found::kValue)
        continue;
      run.refused_capacity = stored_capacity::RefusedError(
          object == comp_object ? component_name : object_name, read.slot, written, units,
          kItemWordPump);
    }
  }
  record->specific_gravity = 0.0;
  double gravity = 0.0;
  if (ReadDesignInputApi(object, kSlotSpecificGravity, kUnitsNone, &gravity) == Found::kValue)
    record->specific_gravity = gravity;
  // The efficiency slots hold percent: {0.85, "FRACTION"} is 85; a plain
  // number above 100 is no efficiency and is said.
  record->efficiency_percent = 0.0;
  for (const char* slot : {kSlotEfficiencyPercent, kSlotEfficiencyPercentSim}) {
    double percent = 0.0;
    if (ReadFractionApi(object, slot, kUnitsPercent, FractionRule::kFraction, &percent) ==
        Found::kValue) {
      record->efficiency_percent = percent;
      break;
    }
  }
}

// Simulator results fill only the fields the user left open.
int CPumpObj::pump_stp_get_proc_info() {
  pump_stp_get_proc_efficiency();
  const SlotNames names = ItemSlotNames();
  CkvValueObject* block = sim_block_object;
  const struct {
    double PUMP_INFO::*field;
    CkvValueObject* object;
    const char* slot;
    const char* units;  // null: the stored number as it is
  } reads[] = {
      {&PUMP_INFO::specific_gravity, comp_object, kSlotSpecificGravity, nullptr},
      {&PUMP_INFO::specific_gravity, block, kSlotBlockSpecificGravity, nullptr},
      {&PUMP_INFO::driver_power, comp_object, kSlotDriverPowerSim, kUnitsHp},
      {&PUMP_INFO::driver_power, block, kSlotDriverPowerSim, kUnitsHp},
      {&PUMP_INFO::head, comp_object, kSlotFluidHead, kUnitsFeet},
      {&PUMP_INFO::head, block, kSlotBlockHead, kUnitsFeet},
      {&PUMP_INFO::max_viscosity, comp_object, names.viscosity, kUnitsCpoise},
      {&PUMP_INFO::max_viscosity, block, kSlotBlockViscosity, kUnitsCpoise},
  };
  for (const auto& read : reads) {
    double& field = record->*read.field;
    if (field > 0.0) continue;
    double value = 0.0;
    if (ReadDesignInputApi(read.object, read.slot, read.units ? read.units : kUnitsNone,
                           &value) == Found::kValue)
      field = value;
  }
  return 1;
}

// The efficiency in percent, else a fraction (which some simulators give as
// a percentage too) turned into percent.
void CPumpObj::pump_stp_get_proc_efficiency() {
  double& percent = record->efficiency_percent;
  CkvValueObject* block = sim_block_object;
  const struct {
    CkvValueObject* object;
    const char* slot;
  } percent_reads[] = {
      {comp_object, kSlotEfficiencyPercent},
      {block, kSlotEfficiencyPercentSim},
  };
  for (const auto& read : percent_reads) {
    double value = 0.0;
    if (percent <= 0.0 && ReadFractionApi(read.object, read.slot, kUnitsPercent,
                                          FractionRule::kFraction, &value) == Found::kValue)
      percent = value;
  }
  if (percent > 0.0) return;
  const struct {
    CkvValueObject* object;
    const char* slot;
  } fraction_reads[] = {
      {comp_object, kSlotFractionalEfficiency},
      {block, kSlotFractionalEfficiency},
      {comp_object, kSlotEfficiencySim},
      {block, kSlotEfficiencySim},
  };
  // A plain number above 1 in these slots is a simulator's percentage; one
  // carrying PERCENT or FRACTION holds by its units, and above a whole
  // fraction it is said and the default stands.
  double fraction = 0.0;
  for (const auto& read : fraction_reads) {
    double value = 0.0;
    if (fraction <= 0.0 &&
        ReadFractionApi(read.object, read.slot, kUnitsFraction,
                        FractionRule::kFractionOrPlainPercent, &value) == Found::kValue)
      fraction = value;
  }
  percent = fraction * kPercentPerFraction;
}

int CPumpObj::GetDesCriteriaInfo() {
  if (record->overdesign_factor <= 0.0) {
    double factor = 0.0;
    // A criterion of 0 or less is no factor: the default stands.
    record->overdesign_factor = ReadCriterionFraction(kSlotOverdesignFactor, kUnitsFraction,
                                                      FractionRule::kFactor,
                                                      &factor) == Found::kValue
                                    ? factor
                                    : kDefaultOverdesignFactor;
  }
  return 1;
}

// Streams ------------------------------------------------------------------------------

int CPumpObj::GetStreamInfo() {
  WriteStatus(kStatusCheckingInlets);
  if (!inlet_streams) inlet_streams = list2_create();
  if (inlet_streams && list2_length(inlet_streams) == 0) {
    GetStreams(1, kSlotInletStreamList, kPortInlet, inlet_streams);
  }
  WriteStatus(kStatusCheckingExits);
  if (!exit_streams) exit_streams = list2_create();
  if (exit_streams && list2_length(exit_streams) == 0) {
    GetStreams(2, kSlotExitStreamList, kPortOutlet, exit_streams);
  }
  return (inlet_streams && list2_length(inlet_streams) > 0) ? 1 : 0;
}

int CPumpObj::UpdateConnectivity() {
  if (inlet_streams) {
    lib_fun_delete_old_ports(comp_file, component_name, 1);
    lib_func_add_new_ports(comp_file, component_name, kInletConnectorList, inlet_streams,
                           kPortInlet, kPrefixInletConnector, 1);
  }
  if (exit_streams) {
    lib_fun_delete_old_ports(comp_file, component_name, 2);
    lib_func_add_new_ports(comp_file, component_name, kExitConnectorList, exit_streams,
                           kPortOutlet, kPrefixExitConnector, 2);
  }
  return 1;
}

// Request operations -------------------------------------------------------------------

int CPumpObj::Size() {
  run.outcome.Begin(errors);
  int result = 1;
  if (fetch_pending) {
    GetDesCriteriaInfo();
    result = GetStreamInfo();
  }
  if (result == 1 && !run.refused_capacity.empty() && !(record->capacity > 0.0)) {
    errors.AddTextList(run.refused_capacity.c_str(), '\n');
    ShowBox(run.refused_capacity.c_str());
    result = 0;
  }
  if (result == 1) result = pump_stp();
  if (result == 1) result = pump_siz();
  return run.outcome.End(errors, result == 1 ? 1 : 0);
}

int CPumpObj::SaveParameters() {
  pump_write_results();
  return 1;
}

// Screen name/value exchange ---------------------------------------------------------

// The stream reported to the screen. With several streams the one with the
// largest total mass flow is reported, but the list itself is left as it
// is: every connected stream stays connected when the ports are rewritten.
void CPumpObj::ChooseReportedStream(void* list, const char* box_format, char* out) {
  char display[kStreamNameLen] = {};
  if (!CSizeEquip::ChooseReportedStream(list, out, display)) return;
  char text[kBoxTextLen] = {};
  std::snprintf(text, sizeof text, box_format, display);
  ShowBox(text);
}

int CPumpObj::ReturnValues(CStrList& names, CStrList& values) {
  BeginScreenLists(names, values);
  struct {
    void* list;
    const char* box_format;
    const char* name;
    char chosen[kStreamNameLen];
  } streams[] = {
      {inlet_streams, kMsgMultipleInletsChosen, kScreenInletStream, {}},
      {exit_streams, kMsgMultipleExitsChosen, kScreenOutletStream, {}},
  };
  // Every pair, the two streams' included, carries the data word of the
  // entry read last: the exit's when there is one.
  std::int64_t data = 0;
  for (auto& side : streams) {
    if (!side.list || list2_length(side.list) == 0) continue;
    ChooseReportedStream(side.list, side.box_format, side.chosen);
    list2_get_item(side.list, 0, &data);
  }
  for (const auto& side : streams) {
    if (side.chosen[0]) list2_add_slot_value(&names, &values, side.name, side.chosen, data);
  }

  const SlotNames slot_names = ItemSlotNames();
  // A stock pump's capacity is a mass flow and is shown as one.
  const bool mass_capacity = IsHdStock();
  const struct {
    const char* name;
    double value;
    const char* internal_units;  // null: a number without units
    const char* english_units;
    const char* metric_units;
    bool shown_at_zero = false;  // a temperature that is set: 0 DEG F is one
  } pairs[] = {
      {kScreenOverdesignFactor, record->overdesign_factor, nullptr, nullptr, nullptr},
      {slot_names.viscosity, record->max_viscosity, kUnitsCpoise, kUnitsCpoise, kUnitsMpaS},
      {slot_names.capacity, record->capacity, mass_capacity ? kUnitsLbPerHour : kUnitsCfh,
       mass_capacity ? kUnitsLbPerHour : kUnitsGpm,
       mass_capacity ? kUnitsKgPerHour : kUnitsLitrePerSecond},
      {kSlotDriverPower, record->driver_power, kUnitsHp, kUnitsHp, kUnitsKw},
      {kScreenDesignPressure, record->design_press, kUnitsPsi, kUnitsPsi, kUnitsKpa},
      {kSlotDesignTemperature, record->design_temp, kUnitsDegF, kUnitsDegF, kUnitsDegC,
       record->design_temp_set && !run.design_temp_unknown},
      {kSlotFluidHead, record->head, kUnitsFeet, kUnitsFeet, kUnitsMetre},
      {kSlotNumberItems, record->item_count, nullptr, nullptr, nullptr},
      {kSlotEfficiencyPercent, record->efficiency_percent, nullptr, nullptr, nullptr},
      {kSlotSpecificGravity, record->specific_gravity, nullptr, nullptr, nullptr},
  };
  for (const auto& pair : pairs) {
    if (pair.value == 0.0 && !pair.shown_at_zero) continue;
    AddScreenNumber(names, values, pair.name, pair.value,
                    {pair.internal_units, pair.english_units, pair.metric_units}, data);
  }
  return names.GetLength() == values.GetLength() ? 1 : 0;
}

namespace {

// How a number of the screen is taken into the record: each as the stored
// layers read it, in the units it carries. A value not used (said by its
// reader, naming the screen's name and the value as written) leaves the
// field as it was, as a number without units does where units are needed.
enum class ScreenRule {
  kFactor,       // a factor in its units ({120, "PERCENT"} is 1.2), above 0
  kInput,        // a flow, density, viscosity, capacity, power or head: 0 when
                 // missing, 0 when given as 0
  kState,        // a temperature or pressure: 0 (unset) when missing; 0 DEG F
                 // is a temperature
  kDesignValue,  // the design pressure, which may be a vacuum rating: 0 when
                 // missing
  kPlainInput,   // a plain number above 0 (a weight, a gravity): 0 when missing
                 // or not used
  kPercent,      // the efficiency, in its own PERCENT: 0 when missing or not
                 // used, so the default stands
  kCountOrKeep,  // stored as it is when found as a count; else unchanged
};

}  // namespace

bool CPumpObj::ScreenStreamIsKnown(const char* stream, const char* screen_name) {
  char name[kStreamNameLen];
  if (!TakeWholeStreamName(stream, name, sizeof name)) return false;
  if (GetStreamID(name) != 0) return true;
  char message[kMessageTextLen];
  std::snprintf(message, sizeof message, kMsgScreenStreamUnknown,
                data_access::NamePrefixForMessage(name).c_str(), screen_name);
  warnings.AddTextList(message, '\n');
  ShowMessage(message);
  return false;
}

int CPumpObj::SetValues(CStrList& names, CStrList& values) {
  if (names.GetLength() == 0 || values.GetLength() == 0) return 0;

  // A name that does not fit, or names no stream of the project, would leave
  // a connector to nothing in place of the connected streams.
  TakeScreenStreams(names, values, inlet_streams, exit_streams,
                    {ScreenStreamPolicy::Match::kStreamName,
                     [this](const char* stream, const char* screen_name) {
                       return ScreenStreamIsKnown(stream, screen_name);
                     }});

  const SlotNames slot_names = ItemSlotNames();
  const struct {
    const char* name;
    double PUMP_INFO::*field;
    ScreenRule rule;
    const char* units;
    // A temperature's presence, apart from its value (0 DEG F is one).
    bool PUMP_INFO::*set = nullptr;
  } fields[] = {
      {kScreenOverdesignFactor, &PUMP_INFO::overdesign_factor, ScreenRule::kFactor,
       kUnitsFraction},
      {kScreenTotalMassFlow, &PUMP_INFO::total_mass_flow, ScreenRule::kInput, kUnitsLbPerHour},
      {kScreenTotalVolumeFlow, &PUMP_INFO::total_vol_flow, ScreenRule::kInput, kUnitsCfh},
      {kScreenMinDensity, &PUMP_INFO::min_density, ScreenRule::kInput, kUnitsPcf},
      {slot_names.viscosity, &PUMP_INFO::max_viscosity, ScreenRule::kInput, kUnitsCpoise},
      {kScreenMinMolecularWeight, &PUMP_INFO::min_mw, ScreenRule::kPlainInput, kUnitsNone},
      {kScreenMinInletPressure, &PUMP_INFO::min_inlet_press, ScreenRule::kState, kUnitsPsi},
      {kScreenMaxExitPressure, &PUMP_INFO::max_exit_press, ScreenRule::kState, kUnitsPsi},
      {kScreenMinInletTemperature, &PUMP_INFO::min_inlet_temp, ScreenRule::kState, kUnitsDegF,
       &PUMP_INFO::min_inlet_temp_set},
      {kScreenMaxExitTemperature, &PUMP_INFO::max_exit_temp, ScreenRule::kState, kUnitsDegF,
       &PUMP_INFO::max_exit_temp_set},
      {kScreenDesignPressure, &PUMP_INFO::design_press, ScreenRule::kDesignValue, kUnitsPsi},
      {kSlotDesignTemperature, &PUMP_INFO::design_temp, ScreenRule::kState, kUnitsDegF,
       &PUMP_INFO::design_temp_set},
      {kScreenFluidDensity, &PUMP_INFO::fluid_density, ScreenRule::kInput, kUnitsPcf},
      // A stock pump's capacity comes back as the mass flow it was shown as.
      {slot_names.capacity, &PUMP_INFO::capacity, ScreenRule::kInput,
       IsHdStock() ? kUnitsLbPerHour : kUnitsCfh},
      {kSlotDriverPower, &PUMP_INFO::driver_power, ScreenRule::kInput, kUnitsHp},
      {kSlotFluidHead, &PUMP_INFO::head, ScreenRule::kInput, kUnitsFeet},
      {kSlotNumberItems, &PUMP_INFO::item_count, ScreenRule::kCountOrKeep, kUnitsNone},
      {kSlotEfficiencyPercent, &PUMP_INFO::efficiency_percent, ScreenRule::kPercent,
       kUnitsPercent},
      {kSlotSpecificGravity, &PUMP_INFO::specific_gravity, ScreenRule::kPlainInput, kUnitsNone},
  };
  for (const auto& entry : fields) {
    double number = 0.0;
    char units[kNameLen] = {};
    // A value handed back as it was shown is the number the record holds.
    const bool found = ReadScreenNumber(names, values, entry.name, &number, units, sizeof units);
    double& field = record->*entry.field;
    if (!found) {
      // A missing name clears what the screen sets, but for the factor and
      // the count, which keep what the stored layers gave.
      if (entry.rule != ScreenRule::kFactor && entry.rule != ScreenRule::kCountOrKeep) {
        field = 0.0;
        if (entry.set) record->*entry.set = false;
      }
      continue;
    }
    double taken = 0.0;
    switch (entry.rule) {
      case ScreenRule::kFactor:
        if (TakeFraction(entry.name, number, units, entry.units, FractionRule::kFactor,
                         &taken) == Found::kValue)
          field = taken;
        break;
      case ScreenRule::kInput:
        // A flow or a length without units could be in any units: not taken.
        if (!units[0]) break;
        switch (TakeDesignInput(entry.name, number, units, entry.units, &taken)) {
          case Found::kValue:
            field = taken;
            break;
          case Found::kAbsent:
            field = 0.0;
            break;
          case Found::kRefused:
            break;
        }
        break;
      case ScreenRule::kState:
        if (units[0] && TakeState(component_name, entry.name, number, units, entry.units,
                                  &taken) == Found::kValue) {
          field = taken;
          if (entry.set) record->*entry.set = true;
        }
        break;
      case ScreenRule::kDesignValue:
        if (units[0] && TakeDesignValue(entry.name, number, units, entry.units, &taken) ==
                            Found::kValue)
          field = taken;
        break;
      case ScreenRule::kPlainInput:
        field = TakeDesignInput(entry.name, number, units, entry.units, &taken) == Found::kValue
                    ? taken
                    : 0.0;
        break;
      case ScreenRule::kPercent:
        field = TakeFraction(entry.name, number, units, entry.units, FractionRule::kFraction,
                             &taken) == Found::kValue
                    ? taken
                    : 0.0;
        break;
      case ScreenRule::kCountOrKeep:
        // The count step: a part of a pump is one more pump, said naming the
        // item; a count of 0 or less counts nothing and is said.
        if (!CountInUnitsOfAMeasure(entry.name, units)) {
          if (const std::optional<std::int32_t> whole =
                  TakeWholeCount(comp_object, entry.name, number))
            field = *whole;
        }
        break;
    }
  }
  // A factor typed beside a capacity handed back as stored is said and not
  // used, as the project item's is: the pair stands.
  KeepStoredFactor(kScreenOverdesignFactor, record->overdesign_factor);
  return 1;
}
