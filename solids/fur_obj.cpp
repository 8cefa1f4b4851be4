// CFurObj: construction, the item, block and criteria inputs, and the process
// and fuel streams found from the ports or by the block's model type.
#include "solids/fur_obj.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/genx32.h"
#include "host/kvlista.h"
#include "host/kvpstat.h"

using namespace fur_text;

namespace {

// Water, for a process stream that gives no density (PCF).
constexpr double kWaterDensityPcf = 62.4;
// Names held by the record.
constexpr std::size_t kStreamName = sizeof(FUR_INFO::process_inlet_stream);


bool Valid(CkvValueObject* object) { return object && object->IsValid(); }

// The first entry of a host list, or null.
const char* FirstEntry(void* list) {
  return (list && list2_length(list) > 0) ? list2_get_item(list, 0, nullptr) : nullptr;
}

// A host list that is freed with its scope.
struct ScopedList {
  void* list = list2_create();
  ~ScopedList() {
    if (list) list2_delete(list);
  }
  ScopedList() = default;
  ScopedList(const ScopedList&) = delete;
  ScopedList& operator=(const ScopedList&) = delete;
};

}  // namespace

// Construction, copy and assignment -------------------------------------------

CFurObj::CFurObj(int interactive, const char* a0, const char* component_db, const char* a2,
                 const char* size_db, const char* calling_context, void* owner_window,
                 CkvProject* project, CkvSimCase* sim_case)
    : CSizeEquip(interactive, a0, component_db, a2, size_db, calling_context, owner_window,
                 project, sim_case) {
  PresetFurnacePart();
}

CFurObj::CFurObj(CSizeEquip& other) : CSizeEquip(other) { PresetFurnacePart(); }

CFurObj::CFurObj(CFurObj& other) : CSizeEquip(other) {
  PresetFurnacePart();
  *record = *other.record;
  outcome = other.outcome;
  max_temp_known = other.max_temp_known;
  max_press_known = other.max_press_known;
  temperature_unbounded_by = other.temperature_unbounded_by;
  pressure_unbounded_by = other.pressure_unbounded_by;
}

CFurObj& CFurObj::operator=(CFurObj& other) {
  if (this == &other) return *this;
  CSizeEquip::operator=(other);
  *record = *other.record;
  outcome = other.outcome;
  max_temp_known = other.max_temp_known;
  max_press_known = other.max_press_known;
  temperature_unbounded_by = other.temperature_unbounded_by;
  pressure_unbounded_by = other.pressure_unbounded_by;
  return *this;
}

void CFurObj::PresetFurnacePart() {
  record = &info;
  *record = FUR_INFO{};
  record->item_count = 1;
  max_temp_known = false;
  max_press_known = false;
  temperature_unbounded_by.clear();
  pressure_unbounded_by.clear();
}


void CFurObj::Show(const char* text) { ShowMessage(text); }

void CFurObj::Warn(const char* text) {
  warnings.AddTextList(text, '\n');
  Show(text);
}

void CFurObj::Fail(const char* text) {
  errors.AddTextList(text, '\n');
  Show(text);
}

// Stream names ----------------------------------------------------------------------

void CFurObj::GetProcessInletStream(char* out) {
  if (out) CopyText(out, kStreamName, record->process_inlet_stream);
}
void CFurObj::GetProcessExitStream(char* out) {
  if (out) CopyText(out, kStreamName, record->process_exit_stream);
}
void CFurObj::GetFuelInletStream(char* out) {
  if (out) CopyText(out, kStreamName, record->fuel_inlet_stream);
}
int CFurObj::SetProcessInletStream(const char* name) {
  return TakeStreamName(record->process_inlet_stream, name ? name : "") ? 1 : 0;
}
int CFurObj::SetProcessExitStream(const char* name) {
  return TakeStreamName(record->process_exit_stream, name ? name : "") ? 1 : 0;
}
int CFurObj::SetFuelInletStream(const char* name) {
  return TakeStreamName(record->fuel_inlet_stream, name ? name : "") ? 1 : 0;
}

// Request operations ------------------------------------------------------------------

int CFurObj::SetValues(CStrList& names, CStrList& values) {
  return (names.GetLength() > 0 && values.GetLength() > 0) ? 1 : 0;
}

int CFurObj::ReturnValues(CStrList& names, CStrList& values) {
  names.RemoveAll();
  values.RemoveAll();
  return 0;
}

int CFurObj::Size() {
  outcome.Begin(errors);
  temperature_unbounded_by.clear();
  pressure_unbounded_by.clear();
  GetDesCriteriaInfo();
  furnace_main_get_block_info();
  const int result = GetStreamInfo() != 0 ? fur_size() : 0;
  return outcome.End(errors, result);
}

// Inputs ------------------------------------------------------------------------------

// Without a heating value the fuel flow is left open: a default of 1 BTU/LB
// would pass the fired duty off as a mass flow. An efficiency is a fraction
// ({85, "PERCENT"} is 0.85; a plain 85 is no fraction); one outside (0, 1],
// or a heating value below 0, is warned about by the reader and not used, as
// a missing one, and said only so.
void CFurObj::GetDesCriteriaInfo() {
  if (record->efficiency <= 0.0) {
    double efficiency = 0.0;
    record->efficiency = ReadCriterionFraction(kCriterionEfficiency, kUnitsFraction,
                                               FractionRule::kFraction,
                                               &efficiency) == Found::kValue
                             ? efficiency
                             : 1.0;
  }
  if (record->fuel_heating_value <= 0.0) {
    double value = 0.0;
    const Found found = ReadCriterionDesignInput(kCriterionHeatingValue, kUnitsBtuPerLb, &value);
    record->fuel_heating_value = found == Found::kValue ? value : 0.0;
    if (found == Found::kAbsent) warnings.AddTextList(kMsgNoHeatingValue, '\n');
  }
}

void CFurObj::furnace_main_get_block_info() {
  CkvValueObject* block = sim_block_object;
  // A count of 0 or less is no count, said naming the object, and 1
  // stands; a part of a heater is one more heater, said.
  std::int32_t count = 0;
  record->item_count =
      ReadWholeCountApi(comp_object, kSlotNumberItems, &count) == Found::kValue ? count : 1.0;
  if (record->item_count <= 1.0 && Valid(block)) {
    count = 0;
    record->item_count =
        ReadWholeCountApi(block, kSlotNumberItems, &count) == Found::kValue ? count : 1.0;
  }
  // A negative "CpDuty" is said and not used: the simulator's duty decides.
  if (record->fired_duty == 0.0 && Valid(comp_object)) {
    double duty = 0.0;
    if (ReadDesignInputApi(comp_object, kSlotDuty, kUnitsBtuPerHour, &duty) == Found::kValue) {
      record->fired_duty = duty;
    }
  }
  // A duty given as "CpDuty" is the fired duty. The simulator's absorbed
  // duty is read beside it all the same: a "CpDuty" that this heater wrote
  // from it on an earlier run leaves the absorbed duty the block's (Size).
  if (record->absorbed_duty == 0.0) {
    const struct {
      CkvValueObject* object;
      const char* slot;
    } duties[] = {
        {block, kSlotBlockDutySim},       {comp_object, kSlotHxDutySim},
        {block, kSlotHxDutySim},          {comp_object, kSlotHeatDutySim},
        {block, kSlotHeatDutySim},        {block, kSlotSpecifiedDuty},
        {block, kSlotDutySimUpper},
    };
    // The simulator's duty is signed by its own convention: a heater's
    // absorbed duty is its size.
    for (const auto& read : duties) {
      if (record->absorbed_duty != 0.0) break;
      double duty = 0.0;
      if (ReadDesignValueApi(read.object, read.slot, kUnitsBtuPerHour, &duty) == Found::kValue) {
        record->absorbed_duty = duty;
      }
    }
    record->absorbed_duty = std::fabs(record->absorbed_duty);
  }
  double efficiency = 0.0;
  if (ReadFractionApi(block, kSlotCombustionEfficiency, kUnitsFraction, FractionRule::kFraction,
                      &efficiency) == Found::kValue) {
    record->efficiency = efficiency;
  }
}

// Streams -------------------------------------------------------------------------------

int CFurObj::GetStreamInfo() {
  if (fur_des_get_str_from_con() != 0) return 1;
  return fur_des_get_streams_from_proc_info();
}

bool CFurObj::TakeStreamName(char* dest, const char* name) {
  char whole[kStreamName] = {};
  if (!TakeWholeStreamName(name, whole, sizeof whole)) return false;
  CopyText(dest, kStreamName, whole);
  return true;
}

void CFurObj::TakeConnected(int direction, const char* port, char* name) {
  ScopedList streams;
  if (!streams.list) return;
  void* list = streams.list;
  GetStreams(direction, "", port, list);
  const char* first = FirstEntry(list);
  if (first && *first) TakeStreamName(name, first);
}

void CFurObj::FirstNameOfSlot(const char* slot, char* out) {
  out[0] = '\0';
  ScopedList streams;
  if (!streams.list) return;
  void* list = streams.list;
  GetStreams(-1, slot, "", list);
  const char* first = FirstEntry(list);
  if (first) TakeStreamName(out, first);
}

int CFurObj::fur_des_get_str_from_con() {
  WriteStatus(kStatusCheckingInlets);
  TakeConnected(1, kPortInlet, record->process_inlet_stream);
  TakeConnected(1, kPortFuelInlet, record->fuel_inlet_stream);
  WriteStatus(kStatusExits);
  TakeConnected(2, kPortOutlet, record->process_exit_stream);
  if (!record->process_inlet_stream[0] || !record->process_exit_stream[0]) return 0;

  EndConditions in;
  EndConditions out;
  if (!ReadEnds(record->process_inlet_stream, record->process_exit_stream, in, out)) {
    Warn(kMsgStreamsNotProper);
  }
  // The ports a first run wrote lead here from then on: the phase must come
  // out as it did from the block, or a gas heater turns liquid on resizing.
  if (!record->process_phase[0]) FillPhase();
  record->mass_flow = in.flow;
  if (record->density <= 0.0) {
    double density = 0.0;
    if (ReadStreamAmount(proc_file, record->process_inlet_stream, kStreamTotalDensity, kUnitsPcf,
                         &density) != Found::kValue)
      density = 0.0;
    TakeDensity(density);
  }
  return CompleteRecord(in, out);
}

int CFurObj::fur_des_get_streams_from_proc_info() {
  const bool all_named = record->process_inlet_stream[0] && record->process_exit_stream[0] &&
                         record->fuel_inlet_stream[0];
  const int model = all_named ? HX_MODEL_HOT_COLD : hx_stp_check_hx_model_type();
  WriteStatus(kStatusConnected);
  switch (model) {
    case HX_MODEL_IN_EX:
      return fur_des_get_info_from_in_ex_stream();
    case HX_MODEL_HOT_COLD:
      return fur_des_get_info_from_hot_cold_stream();
    case HX_MODEL_COLD_UTIL:
      return fur_des_get_info_from_cold_util_stream();
    case HX_MODEL_HOT_UTIL:
      Show(kMsgHotProcess);
      return 0;
    case HX_MODEL_SHELL_TUBE:
      return fur_des_get_info_from_shell_tube_stream();
    default:
      Show(kMsgUnidentified);
      return 0;
  }
}

// The block lists fuel, air and process streams together; labels tell them
// apart and the largest flow of each kind wins.
int CFurObj::fur_des_get_info_from_in_ex_stream() {
  WriteStatus(kStatusCheckingInletInfo);
  ScopedList fuels;
  ScopedList flue;
  ScopedList air;
  void* lists[] = {fuels.list, flue.list, air.list};
  const char* label_slots[] = {kSlotFuelLabels, kSlotFlueLabels, kSlotAirLabels};
  for (int i = 0; i < 3; ++i) {
    if (lists[i]) GetStreams(-1, label_slots[i], "", lists[i]);
  }
  char dbs[kFileLen] = {};
  BuildDatabaseList(dbs, sizeof dbs);
  auto flow_of = [&](const char* name) {
    double flow = 0.0;
    return ReadStreamAmount(dbs, name, kStreamTotalMassFlow, kUnitsLbPerHour, &flow) ==
                   Found::kValue
               ? flow
               : 0.0;
  };
  auto on_list = [](void* list, const char* name) { return list && list2_member(list, name); };
  // Walks the names of `slot`; `choose(name, flow)` keeps the candidates.
  auto walk = [&](const char* slot, auto choose) {
    ScopedList names;
    if (!names.list) return;
    void* list = names.list;
    GetStreams(-1, slot, "", list);
    for (int i = 0; i < list2_length(list); ++i) {
      const char* name = list2_get_item(list, i, nullptr);
      if (name && *name) choose(name, flow_of(name));
    }
  };
  if (!record->process_inlet_stream[0]) {
    double best_fuel = 0.0;
    double best_process = 0.0;
    walk(kSlotInletStream, [&](const char* name, double flow) {
      if (on_list(fuels.list, name)) {
        if (flow >= 0.0 && flow > best_fuel) {
          best_fuel = flow;
          TakeStreamName(record->fuel_inlet_stream, name);
        }
      } else if (!on_list(air.list, name) && flow >= 0.0 && flow > best_process) {
        best_process = flow;
        TakeStreamName(record->process_inlet_stream, name);
      }
    });
  }
  WriteStatus(kStatusExitInfo);
  if (!record->process_exit_stream[0]) {
    double best = 0.0;
    walk(kSlotExitStream, [&](const char* name, double flow) {
      if (!on_list(flue.list, name) && flow >= 0.0 && flow > best) {
        best = flow;
        TakeStreamName(record->process_exit_stream, name);
      }
    });
  }
  // A stream is taken only with a flow: say which end found none.
  if (!record->process_inlet_stream[0]) Fail(kMsgNoInletWithFlow);
  if (!record->process_exit_stream[0]) Fail(kMsgNoExitWithFlow);
  EndConditions in;
  EndConditions out;
  if (record->process_inlet_stream[0] && record->process_exit_stream[0]) {
    if (!ReadProcessEnds(in, out, kMsgStreamsNotProper, true, false)) return 0;
    record->mass_flow = in.flow;
  }
  return CompleteRecord(in, out);
}

int CFurObj::fur_des_get_info_from_hot_cold_stream() {
  char hot[kNameLen] = {};
  char cold[kNameLen] = {};
  if (!record->process_inlet_stream[0] || !record->fuel_inlet_stream[0]) {
    hx_stp_get_hot_and_cold_stream_names("", kEndInlet, hot, cold);
    if (!record->process_inlet_stream[0]) CopyText(record->process_inlet_stream, kStreamName, cold);
    if (!record->fuel_inlet_stream[0]) CopyText(record->fuel_inlet_stream, kStreamName, hot);
  }
  if (!record->process_exit_stream[0]) {
    hot[0] = cold[0] = '\0';
    hx_stp_get_hot_and_cold_stream_names("", kEndExit, hot, cold);
    CopyText(record->process_exit_stream, kStreamName, cold);
  }
  if (!record->process_inlet_stream[0] || !record->process_exit_stream[0] ||
      !record->fuel_inlet_stream[0]) {
    Warn(kMsgHotColdNames);
  }
  EndConditions in;
  EndConditions out;
  if (record->process_inlet_stream[0] && record->process_exit_stream[0] &&
      !ReadProcessEnds(in, out, kMsgColdNotProper, false, false)) {
    return 0;
  }
  Highest max_temp;
  Highest max_press;
  TakeEnd(in, &max_temp, &max_press);
  TakeEnd(out, &max_temp, &max_press);
  if (record->mass_flow <= 0.0) record->mass_flow = in.flow;
  if (record->fuel_inlet_stream[0]) {
    EndConditions fuel;
    EndConditions none;
    if (!ReadEnds(record->fuel_inlet_stream, "", fuel, none)) return 0;
    TakeEnd(fuel, &max_temp, &max_press);
  }
  TakeMaxima(in, out, max_temp, max_press);
  return VolumeFlowResult();
}

int CFurObj::fur_des_get_info_from_cold_util_stream() {
  if (!record->process_inlet_stream[0]) {
    FirstNameOfSlot(kSlotColdInletStream, record->process_inlet_stream);
  }
  if (!record->process_exit_stream[0]) {
    FirstNameOfSlot(kSlotExitStream, record->process_exit_stream);
  }
  EndConditions in;
  EndConditions out;
  if (record->process_inlet_stream[0] && record->process_exit_stream[0] &&
      !ReadProcessEnds(in, out, kMsgColdUtilNotProper, false, true)) {
    return 0;
  }
  if (record->mass_flow <= 0.0) record->mass_flow = in.flow;
  Highest max_temp;
  Highest max_press;
  TakeEnd(in, &max_temp, &max_press);
  TakeEnd(out, &max_temp, &max_press);
  // The firing side is known only by its states on the item, else the block.
  const struct {
    const char* slot;
    Highest* highest;
    const char* units;
  } hot_side[] = {
      {kSlotHotInletPressure, &max_press, kUnitsPsia},
      {kSlotHotExitPressure, &max_press, kUnitsPsia},
      {kSlotHotInletTemperature, &max_temp, kUnitsDegF},
      {kSlotHotExitTemperature, &max_temp, kUnitsDegF},
  };
  for (const auto& read : hot_side) {
    double value = 0.0;
    if (lib_read_value_api(comp_object, read.slot, read.units, &value) == Found::kValue ||
        lib_read_value_api(sim_block_object, read.slot, read.units, &value) == Found::kValue) {
      read.highest->Take(value, true);
    }
  }
  TakeMaxima(in, out, max_temp, max_press);
  return VolumeFlowResult();
}

int CFurObj::fur_des_get_info_from_shell_tube_stream() {
  char shell_in[kStreamName] = {};
  char shell_out[kStreamName] = {};
  char tube_in[kStreamName] = {};
  char tube_out[kStreamName] = {};
  const bool need_names = !record->process_inlet_stream[0] || !record->process_exit_stream[0];
  if (need_names) {
    FirstNameOfSlot(kSlotShellInlet, shell_in);
    FirstNameOfSlot(kSlotShellOutlet, shell_out);
    FirstNameOfSlot(kSlotTubeInlet, tube_in);
    FirstNameOfSlot(kSlotTubeOutlet, tube_out);
  }
  // The hotter side fires the cooler one.
  auto side_temperature = [&](const char* inlet, const char* exit, const char* message) {
    Highest side;
    if (!inlet[0] || !exit[0]) return side;
    EndConditions in;
    EndConditions out;
    if (!ReadEnds(inlet, exit, in, out)) Show(message);
    side.Take(in.temperature, in.has_temperature);
    side.Take(out.temperature, out.has_temperature);
    return side;
  };
  const Highest shell_temp = side_temperature(shell_in, shell_out, kMsgShellNotProper);
  const Highest tube_temp = side_temperature(tube_in, tube_out, kMsgTubeNotProper);
  if (need_names) {
    // A side that gives no temperature is not the hotter one; with neither
    // known the shell side is the process.
    const bool shell_is_process =
        !shell_temp.known || (tube_temp.known && tube_temp.value >= shell_temp.value);
    const char* process_in = shell_is_process ? shell_in : tube_in;
    const char* process_out = shell_is_process ? shell_out : tube_out;
    const char* fuel = shell_is_process ? tube_in : shell_in;
    if (!record->process_inlet_stream[0] && process_in[0]) {
      CopyText(record->process_inlet_stream, kStreamName, process_in);
    }
    if (!record->process_exit_stream[0] && process_out[0]) {
      CopyText(record->process_exit_stream, kStreamName, process_out);
    }
    if (!record->fuel_inlet_stream[0] && fuel[0]) {
      CopyText(record->fuel_inlet_stream, kStreamName, fuel);
    }
  }
  EndConditions in;
  EndConditions out;
  if (record->process_inlet_stream[0] && record->process_exit_stream[0] &&
      !ReadProcessEnds(in, out, nullptr, false, false)) {
    return 0;
  }
  if (record->mass_flow <= 0.0) record->mass_flow = in.flow;
  return CompleteRecord(in, out);
}

// Stream conditions ---------------------------------------------------------------------

int CFurObj::furnace_stp_get_stream_info(const char* inlet, const char* exit,
                                         EndConditions* in, EndConditions* out) {
  auto read = [&](const char* name, EndConditions* end) {
    *end = EndConditions{};
    char class_text[kNameLen] = {};
    int class_id = 0;
    if (!lib_stream_type(name, class_text, class_id)) return false;
    CkvStream stream(name, class_id, project, 0);
    if (!stream.IsValid()) return false;
    if (ReadStreamAmount(&stream, kStreamTotalMassFlow, kUnitsLbPerHour, &end->flow) !=
        Found::kValue) {
      end->flow = 0.0;
    }
    end->has_pressure =
        lib_read_value_api(&stream, kStreamPressure, kUnitsPsia, &end->pressure) == Found::kValue;
    end->has_temperature = lib_read_value_api(&stream, kStreamTemperature, kUnitsDegF,
                                              &end->temperature) == Found::kValue;
    if (!end->has_pressure) end->pressure = 0.0;
    if (!end->has_temperature) end->temperature = 0.0;
    return true;
  };
  if (inlet && *inlet && !read(inlet, in)) return 0;
  if (!exit || !*exit) return 1;
  return read(exit, out) ? 1 : 0;
}

int CFurObj::ReadEnds(const char* inlet, const char* exit, EndConditions& in,
                      EndConditions& out) {
  return furnace_stp_get_stream_info(inlet, exit, &in, &out);
}

void CFurObj::FillPhase() {
  char phase[kNameLen] = {};
  // Only the phase the fluid enters in is used: an exit without flows says
  // nothing the heater needs.
  hx_fluid_get_ht_process(record->process_inlet_stream, record->process_exit_stream, phase,
                          nullptr);
  CopyText(record->process_phase, sizeof record->process_phase, phase);
}

void CFurObj::FillDensity(CkvStream* stream) {
  if (record->density > 0.0) return;
  double density = 0.0;
  if (stream != nullptr &&
      ReadStreamAmount(stream, kStreamTotalDensity, kUnitsPcf, &density) != Found::kValue) {
    density = 0.0;
  }
  TakeDensity(density);
}

void CFurObj::TakeDensity(double density) {
  if (density <= 0.0) {
    Show(kMsgNoDensity);
    density = kWaterDensityPcf;
  }
  record->density = density;
}

int CFurObj::ReadProcessEnds(EndConditions& in, EndConditions& out,
                             const char* failure_message, bool warn, bool phase_always) {
  char class_text[kNameLen] = {};
  int class_id = 0;
  if (!lib_stream_type(record->process_inlet_stream, class_text, class_id)) return 0;
  CkvStream stream(record->process_inlet_stream, class_id, project, 0);
  if (!stream.IsValid()) return 0;
  if (!ReadEnds(record->process_inlet_stream, record->process_exit_stream, in, out) &&
      failure_message) {
    if (warn) {
      Warn(failure_message);
    } else {
      Show(failure_message);
    }
  }
  if (phase_always || !record->process_phase[0]) FillPhase();
  FillDensity(&stream);
  return 1;
}

int CFurObj::CompleteRecord(const EndConditions& in, const EndConditions& out) {
  Highest max_temp;
  Highest max_press;
  TakeEnd(in, &max_temp, &max_press);
  TakeEnd(out, &max_temp, &max_press);
  TakeMaxima(in, out, max_temp, max_press);
  return VolumeFlowResult();
}

void CFurObj::TakeEnd(const EndConditions& end, Highest* temperature, Highest* pressure) {
  temperature->Take(end.temperature, end.has_temperature);
  pressure->Take(end.pressure, end.has_pressure);
}

// A state found by an earlier Size of this object stays, as the other
// fields the readers fill do. The process leaves the heater at its hottest
// and enters it at its highest pressure: without those ends' states the
// design would be worked from a milder one (another end's, the fuel's or the
// firing side's), so the design state is not worked out at all.
void CFurObj::TakeMaxima(const EndConditions& in, const EndConditions& out,
                         Highest temperature, Highest pressure) {
  // The end that bounds the state is named whether or not a milder one
  // gave a value: it is the stream the user has to look at.
  if (!out.has_temperature) {
    temperature.known = false;
    temperature_unbounded_by = record->process_exit_stream;
  }
  if (!in.has_pressure) {
    pressure.known = false;
    pressure_unbounded_by = record->process_inlet_stream;
  }
  if (!max_temp_known && temperature.known) {
    record->max_temp = temperature.value;
    max_temp_known = true;
  }
  if (!max_press_known && pressure.known) {
    record->max_press = pressure.value;
    max_press_known = true;
  }
}

int CFurObj::VolumeFlowResult() {
  if (record->vol_flow <= 0.0 && record->mass_flow > 0.0 && record->density > 0.0) {
    record->vol_flow = record->mass_flow / record->density;
  }
  if (record->vol_flow > 0.0) return 1;
  if (outcome.ErrorsSaid(errors)) return 0;
  if (!record->process_inlet_stream[0] || !record->process_exit_stream[0]) {
    Fail(kMsgNoProcessStreams);
  } else {
    std::string text(std::strlen(kMsgNoProcessFlow) + kStreamName, '\0');
    std::snprintf(text.data(), text.size(), kMsgNoProcessFlow, record->process_inlet_stream);
    Fail(text.c_str());
  }
  return 0;
}
