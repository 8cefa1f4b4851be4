// CSolidsEquip: the owned stream lists, the stream readers, the port
// rewrite and the result writers shared by the solids-handling classes.
#include "solids/solids_equip.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "framework/host_lists.h"
#include "framework/message_text.h"
#include "framework/stream_lists.h"
#include "framework/stream_amount.h"
#include "framework/tolerances.h"
#include "host/genx32.h"
#include "host/kvpstat.h"
#include "host/strmprp.h"
#include "host/uomcv32.h"

using namespace solids_text;

namespace {

// Room for a message naming a slot.
constexpr std::size_t kMessageTextLen = 256;
// Room for a count written as text.
constexpr std::size_t kCountTextLen = 64;

// "12.5 SF", or the number alone without units.
std::string NumberWithUnits(double value, const char* units) {
  char text[kCountTextLen] = {};
  std::snprintf(text, sizeof text, "%g", value);
  std::string out = text;
  if (units != nullptr && units[0] != '\0') out += std::string(" ") + units;
  return out;
}


}  // namespace

// Construction, copy and assignment -------------------------------------------

CSolidsEquip::CSolidsEquip(int interactive, const char* a0, const char* component_db,
                           const char* a2, const char* size_db, const char* calling_context,
                           void* owner_window, CkvProject* project, CkvSimCase* sim_case)
    : CSizeEquip(interactive, a0, component_db, a2, size_db, calling_context, owner_window, project,
                 sim_case) {}

CSolidsEquip::CSolidsEquip(CSizeEquip& other) : CSizeEquip(other) {}

CSolidsEquip::CSolidsEquip(CSolidsEquip& other) : CSizeEquip(other) {
  CopyStreamLists(inlet_streams, exit_streams, other.inlet_streams, other.exit_streams);
  inputs_read = other.inputs_read;
  outcome = other.outcome;
}

CSolidsEquip::~CSolidsEquip() {
  FreeStreamList(inlet_streams);
  FreeStreamList(exit_streams);
}

CSolidsEquip& CSolidsEquip::AssignSolidsPart(CSolidsEquip& other) {
  if (this == &other) return *this;
  CSizeEquip::operator=(other);
  CopyStreamLists(inlet_streams, exit_streams, other.inlet_streams, other.exit_streams);
  inputs_read = other.inputs_read;
  outcome = other.outcome;
  return *this;
}

// Stream lists of the host ------------------------------------------------------

int CSolidsEquip::SetInletStreams(void* list) { return ReplaceStreamList(inlet_streams, list); }
int CSolidsEquip::SetExitStreams(void* list) { return ReplaceStreamList(exit_streams, list); }
void CSolidsEquip::GetInletStreams(void* list) { CopyStreamListInto(inlet_streams, list); }
void CSolidsEquip::GetExitStreams(void* list) { CopyStreamListInto(exit_streams, list); }

// No screen exchange ---------------------------------------------------------------

int CSolidsEquip::GetLastInfo() { return 0; }

int CSolidsEquip::SetValues(CStrList& names, CStrList& values) {
  return (names.GetLength() > 0 && values.GetLength() > 0) ? 1 : 0;
}

int CSolidsEquip::ReturnValues(CStrList& names, CStrList& values) {
  names.RemoveAll();
  values.RemoveAll();
  return 0;
}

// Streams ------------------------------------------------------------------------------

int CSolidsEquip::FillStreamLists(std::initializer_list<const char*> exit_ports) {
  WriteStatus(kStatusCheckingInlets);
  if (!inlet_streams) inlet_streams = list2_create();
  if (inlet_streams && list2_length(inlet_streams) == 0) {
    GetStreams(1, kSlotInletStreamList, kPortInlet, inlet_streams);
  }
  WriteStatus(kStatusCheckingExits);
  if (!exit_streams) exit_streams = list2_create();
  if (exit_streams && list2_length(exit_streams) == 0) {
    // Each port's search reads all the exit connectors afresh: an item that
    // has none (one never sized) is told by one read.
    if (exit_ports.size() < 2 || HasExitConnectors()) {
      for (const char* port : exit_ports) GetStreams(2, "", port, exit_streams);
    }
    if (list2_length(exit_streams) == 0) GetStreams(-1, kSlotExitStreamList, "", exit_streams);
  }
  const bool inlets = inlet_streams && list2_length(inlet_streams) > 0;
  const bool exits = exit_streams && list2_length(exit_streams) > 0;
  // Without either side the item is not sized; say which side and where it
  // was looked for, once however often Size runs.
  if (!inlets) ReportNoStreams(true, {kPortInlet}, kSlotInletStreamList);
  if (!exits) ReportNoStreams(false, exit_ports, kSlotExitStreamList);
  return (inlets && exits) ? 1 : 0;
}

bool CSolidsEquip::HasExitConnectors() {
  void* connectors = list2_create();
  const bool any = connectors != nullptr && lib_func_get_connector_list(2, connectors) != 0;
  if (connectors != nullptr) list2_delete(connectors);
  return any;
}

double CSolidsEquip::DesignInput(CkvValueObject* object, const char* slot, const char* units) {
  double value = 0.0;
  return ReadDesignInputApi(object, slot, units, &value) == Found::kValue ? value : 0.0;
}

void CSolidsEquip::FillDesignInput(double& field, std::initializer_list<CkvValueObject*> objects,
                                   const char* slot, const char* units) {
  for (CkvValueObject* object : objects) {
    if (field > 0.0) return;
    const double value = DesignInput(object, slot, units);
    if (value > 0.0) field = value;
  }
}

void CSolidsEquip::ReportNoFlowToSizeOn(void* list, const char* slot, const char* kind) {
  ReportError(WholeMessage(kMsgNoFlowToSizeOn, data_access::QuotedNames(list).c_str(), slot, kind).c_str());
}

void CSolidsEquip::ReportMissingFlow(void* list, const char* slot, const char* kind) {
  const std::string text = WholeMessage(kMsgMissingFlow, data_access::QuotedNames(list).c_str(), slot, kind);
  if (!warnings.IsMember(text.c_str())) ReportWarning(text.c_str(), false);
}

void CSolidsEquip::SayStreamsLackSolids(void* list, const char* lack) {
  if (simulator_type == KV_SIM_WINGEMS) {
    SayListedStreamsLack(list, {kStreamSolidToLiquorRatio, kStreamLiquidMassFlow}, lack);
  } else {
    SayListedStreamsLack(list, {kStreamSolidMassFlow, kStreamTotalMassFlow}, lack);
  }
}

CSolidsEquip::StreamPhases CSolidsEquip::ReadStreamPhases(CkvStream& stream, bool said) {
  const auto read = [&](const char* slot) -> std::optional<double> {
    double value = 0.0;
    if (ReadStreamAmount(&stream, slot, kUnitsLbPerHour, &value) != Found::kValue)
      return std::nullopt;
    return value;
  };
  phase_flows::GivenFlows given;
  given.total = read(kStreamTotalMassFlow);
  given.vapor = read(kStreamVaporMassFlow);
  given.liquid = read(kStreamLiquidMassFlow);
  given.solid = read(kStreamSolidMassFlow);
  StreamPhases phases;
  // The solids are worked out before the phases: what a total leaves over
  // the phase flows given is solids here, so the rule leaves no other phase.
  // A WinGEMS stream's solids are its liquor's.
  if (simulator_type == KV_SIM_WINGEMS) {
    const double liquor_solids = WinGemsFlows(stream, said).solid_flow;
    if (!(given.solid.value_or(0.0) > 0.0) && liquor_solids > 0.0) given.solid = liquor_solids;
  } else if (!(given.solid.value_or(0.0) > 0.0) && given.total.has_value()) {
    const double total = *given.total;
    const double difference = total - given.liquid.value_or(0.0) - given.vapor.value_or(0.0);
    if (difference > tolerances::kPrintedFlowShare * total) {
      given.solid = difference;
      phases.solids_by_difference = true;
      // A phase the stream does not give is taken as none of it: said,
      // naming the stream and the slots, where that makes the solids.
      std::string slots;
      for (const auto& [slot, flow] : {std::pair{kStreamLiquidMassFlow, given.liquid},
                                       std::pair{kStreamVaporMassFlow, given.vapor}}) {
        if (!flow.has_value()) slots += (slots.empty() ? "\"" : " or \"") + std::string(slot) + "\"";
      }
      if (said && !slots.empty()) {
        const std::string text = WholeMessage(kMsgPhaseTakenAsNone, stream.Name(), slots.c_str(),
                                              NumberWithUnits(difference, kUnitsLbPerHour).c_str());
        if (!warnings.IsMember(text.c_str())) warnings.AddTextList(text.c_str(), '\n');
      }
    }
  }
  phases.flows = phase_flows::CompletePhaseFlows(given);
  if (said) ReportPhaseFlows(stream.Name(), phases.flows);
  return phases;
}

CSolidsEquip::SolidFlows CSolidsEquip::StreamSolids(CkvStream& stream) {
  SolidFlows flows = {};
  flows.mass = ReadStreamPhases(stream).flows.solid;
  flows.volume = SolidVolumeFlow(stream, flows.mass);
  return flows;
}

double CSolidsEquip::SolidVolumeFlow(CkvStream& stream, double solid_flow) {
  double density = StreamAmount(stream, kStreamSolidDensity, kUnitsPcf);
  if (density <= 0.0) density = solids_consts::kDefaultSolidDensityPcf;
  return solid_flow > 0.0 ? solid_flow / density : 0.0;
}

CSolidsEquip::LiquorFlows CSolidsEquip::WinGemsFlows(CkvStream& stream, bool noted) {
  // WinGEMS writes its numbers with their units: one without is not taken.
  // The ratio is a factor of the liquor ({10, "PERCENT"} is 0.1); the liquor
  // a mass flow, refused (warned) in units of another measure or negative.
  double ratio = 0.0;
  if (!CarriesUnits(stream, kStreamSolidToLiquorRatio) ||
      ReadFractionApi(&stream, kStreamSolidToLiquorRatio, host_names::kUnitsFraction, FractionRule::kFactor,
                      &ratio) != Found::kValue) {
    ratio = 0.0;
  }
  double liquid = 0.0;
  if (!CarriesUnits(stream, kStreamLiquidMassFlow) ||
      ReadStreamAmount(&stream, kStreamLiquidMassFlow, kUnitsLbPerHour, &liquid) != Found::kValue) {
    liquid = 0.0;
  }
  LiquorFlows flows = {};
  flows.liquid_flow = liquid > 0.0 ? liquid : 0.0;
  flows.solid_flow = ratio > 0.0 ? ratio * flows.liquid_flow : 0.0;
  if (noted && flows.solid_flow > 0.0) {
    char note[2 * kMessageTextLen];  // the stream name and three numbers
    std::snprintf(note, sizeof note, kNoteWinGemsSolids,
                  data_access::NamePrefixForMessage(stream.Name()).c_str(), flows.solid_flow,
                  ratio, flows.liquid_flow);
    if (!notes.IsMember(note)) notes.Append(note);
  }
  return flows;
}

bool CSolidsEquip::CarriesUnits(CkvValueObject& object, const char* slot) {
  // Only the slot's units are asked for: its number is read by the reader
  // of its measure.
  CkvSlot found;
  return object.GetValueWithInheritance(slot, found) && found.IsValid() && found.IsNumber() &&
         found.HasUnits();
}

CSolidsEquip::SolidFlows CSolidsEquip::WinGemsSolids(CkvStream& stream) {
  SolidFlows flows = {};
  flows.mass = WinGemsFlows(stream).solid_flow;
  flows.volume = flows.mass > 0.0 ? flows.mass / solids_consts::kDefaultSolidDensityPcf : 0.0;
  return flows;
}

// Ports ----------------------------------------------------------------------------------

void CSolidsEquip::RewritePorts(const char* exit_port) {
  if (inlet_streams) {
    lib_fun_delete_old_ports(comp_file, component_name, 1);
    lib_func_add_new_ports(comp_file, component_name, kInletConnectorList, inlet_streams,
                           kPortInlet, kPrefixInletConnector, 1);
  }
  if (exit_streams && exit_port) {
    lib_fun_delete_old_ports(comp_file, component_name, 2);
    lib_func_add_new_ports(comp_file, component_name, kExitConnectorList, exit_streams, exit_port,
                           kPrefixExitConnector, 2);
  }
}

// Messages and report ----------------------------------------------------------------

void CSolidsEquip::WriteStatus(const StatusStep& step) {
  status_write(step.percent, kStatusModeSizing, step.text);
}

void CSolidsEquip::WriteStatus(std::initializer_list<StatusStep> steps) {
  for (const StatusStep& step : steps) WriteStatus(step);
}

void CSolidsEquip::ReportError(const char* text) {
  errors.AddTextList(text, '\n');
  ShowMessage(text);
}

void CSolidsEquip::ReportWarning(const char* text, bool shown) {
  warnings.AddTextList(text, '\n');
  if (shown) ShowMessage(text);
}

double CSolidsEquip::ConvertUnits(double value, const char* from, const char* to) {
  if (std::strcmp(from, to) == 0) return value;
  char scratch[kNameLen] = {};
  double out = value;
  units_adjust(from, to, value, &out, scratch, "", kUnitsModeAbsolute);
  return out;
}

bool CSolidsEquip::HasComponent() { return comp_object && comp_object->IsValid(); }

bool CSolidsEquip::MainResultStands(const char* slot, double value, const char* units) {
  if (value > 0.0 && std::isfinite(value)) return true;
  char text[kMessageTextLen] = {};
  std::snprintf(text, sizeof text, kMsgMainResultNotPositive, slot,
                NumberWithUnits(value, units).c_str());
  if (!errors.IsMember(text)) ReportError(text);
  return false;
}

double CSolidsEquip::TakeMinimumWithNote(double value, double minimum, const char* slot,
                                         const char* units) {
  if (value > 0.0) return value < minimum ? minimum : value;
  char text[kMessageTextLen] = {};
  std::snprintf(text, sizeof text, kMsgMinimumTaken, slot,
                NumberWithUnits(minimum, units).c_str());
  if (!notes.IsMember(text)) notes.AddTextList(text, '\n');
  return minimum;
}

double CSolidsEquip::StoredCount(CkvValueObject* object, const char* slot) {
  // One read serves the check of its units and its text: the reads the
  // check and the text would make apart find the same slot.
  CkvSlot found;
  if (object == nullptr || data_access::IsEmptyText(slot) ||
      !object->GetValueWithInheritance(slot, found) || !found.IsValid())
    return 0.0;
  if (found.IsNumber() && found.HasUnits() && CountInUnitsOfAMeasure(slot, found.Units()))
    return 0.0;
  if (!object->IsValid()) return 0.0;
  // A number is taken whole, so that a part count is made whole upwards
  // below, not cut; a text (or list) by the text a text read gives.
  double number = 0.0;
  if (found.IsNumber()) {
    number = found.Number();
  } else {
    char text[kCountTextLen] = {};
    data_access::StoreAsText(found, text, sizeof text);
    if (text[0] == '\0') return 0.0;
    if (convert_todouble(text, &number) != 0) {
      // A word where a count is wanted is said, as every reader says it.
      double unused = 0.0;
      ReadNumberAsWrittenApi(object, slot, &unused, nullptr, 0);
      return 0.0;
    }
  }
  // A count of 0 or less counts nothing, a part of a unit is one more unit,
  // a count no int holds is not used (the item is not sized): each said
  // naming the object.
  const std::optional<std::int32_t> whole = TakeWholeCount(object, slot, number);
  return whole ? static_cast<double>(*whole) : 0.0;
}

int CSolidsEquip::ReadUnitCount(CkvValueObject* object, const char* slot, double* count) {
  std::int32_t whole = 0;
  if (ReadWholeCountApi(object, slot, &whole) != Found::kValue) return 0;
  *count = whole;
  return 1;
}

bool CSolidsEquip::ItemCodeKnown(const char* kind, std::span<const char* const> known) {
  std::string codes;
  for (const char* code : known) {
    if (stricmpwos(item_code, code) == 0) return true;
    data_access::AppendQuotedName(codes, code);
  }
  ReportError(WholeMessage(kMsgUnknownItemCode, kind, item_code, codes.c_str()).c_str());
  return false;
}

bool CSolidsEquip::CountStands(const char* slot, double count) {
  if (!std::isfinite(count)) {
    CheckResultStored(0, slot, count);
    return false;
  }
  return !CountBeyondLimit(slot, count);
}

void CSolidsEquip::WriteResult(const char* slot, double value, const char* units,
                               const char* english_units, const char* metric_units) {
  if (!HasComponent()) return;
  WriteAsStored(comp_object, slot, value, units, english_units, metric_units);
}

void CSolidsEquip::WriteCount(const char* slot, double count) {
  if (!HasComponent()) return;
  if (!std::isfinite(count)) {
    CheckResultStored(0, slot, count);
    return;
  }
  // A count no int holds is refused with an error, never written cut.
  if (CountBeyondLimit(slot, count)) return;
  char text[kCountTextLen] = {};
  // The very digits "%d" gives, without parsing a format per count.
  *std::to_chars(text, text + sizeof text - 1, data_access::WholeCount(count)).ptr = '\0';
  comp_object->SetValue(slot, text, 0);
}

void CSolidsEquip::WritePlain(const char* slot, double value, const char* units) {
  if (HasComponent()) CheckResultStored(comp_object->SetValue(slot, value, units, 0), slot, value);
}
