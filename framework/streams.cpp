// CSizeEquip streams: class probe by name, stream slot reads, the recorded
// source and sink lists, the item's connectors and the gathering of its streams.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/host_lists.h"
#include "framework/host_names.h"
#include "framework/size_equip.h"
#include "framework/status_steps.h"
#include "host/genx32.h"
#include "host/kvstreamnames.h"
#include "host/uomcv32.h"
#include "host/viewmap.h"

namespace {

// A connector's value is read whole before it is split into its three lines.
constexpr std::size_t kConnectorTextLen = 6000;
// An item has a connector or two a direction, which a scan of the streams
// listed finds sooner than a hash; past this many the listed names are
// hashed, so that gathering many connectors' streams stays one pass.
constexpr int kConnectorsScannedAtMost = 16;
// Mode of the host's conversion for an absolute value (not a difference).
constexpr const char* kMsgStreamNameTooLong =
    "The stream name \"%s...\" is longer than %zu characters. The stream is not used.";
constexpr std::size_t kMessageLen = 256;
constexpr const char* kMsgNoSuchStream =
    "The stream \"%s\" named by \"%s\" is not a stream of the document.";
// A number with units where a stream name is wanted: the slot, the number
// and its units. A plain number stays a name (a simulator's stream number).
constexpr const char* kMsgNumberNamesNoStream =
    "\"%s\" holds %g %s, a number with units, where a stream name is wanted: it names no "
    "stream.";
// A side without a stream: where one was looked for (the ports, joined by
// " or ", and the list slot).
constexpr const char* kMsgNoInletStream =
    "No inlet stream: none is connected at %s and none is named by \"%s\".";
constexpr const char* kMsgNoExitStream =
    "No exit stream: none is connected at %s and none is named by \"%s\".";
// A connector naming a stream the document does not hold: the connector
// slot, the stream and the port.
constexpr const char* kMsgConnectorStreamMissing =
    "Connector \"%s\" names the stream \"%s\" at port \"%s\", which is not a stream of the "
    "document: the item is not sized and its connectors are kept.";
constexpr const char* kPortJoiner = " or ";
// A side still waiting for a utility names this, never a stream.
constexpr const char* kUtilityMarker = "NONE";

using data_access::IsEmptyText;
using data_access::kUnitsScratchLen;

// The connector slot names that `record`'s list of a direction names, as
// listed (empty ones too); false when the record has no such list.
bool ReadConnectorNames(CkvValueObject* record, int direction, CStrList& names) {
  const char* list_slot = data_access::DirectionListSlot(direction);
  if (list_slot == nullptr || record == nullptr) return false;
  // The read asks the view whether the record may be read.
  CkvSlot slot;
  if (!record->GetValue(list_slot, slot) || !slot.IsValid()) return false;
  data_access::AppendSlotItems(slot, names, false);
  return true;
}

// Records a stream once, with its class id as the item's data word.
int AppendStreamOnce(CkvProject* project, CStrList& list, const char* name) {
  if (IsEmptyText(name)) return 0;
  const data_access::StreamClass* stream_class = data_access::ProbeStreamClass(project, name);
  if (stream_class == nullptr) return 0;
  if (!list.IsMember(name)) list.Append(name, stream_class->id);
  return 1;
}

// The largest positive "TOTAL MASS FLOW" of a stream in LB/H, 0 when missing.
double TotalMassFlow(CkvProject* project, const char* name, int class_id) {
  CkvSlot slot;
  if (!data_access::ReadStreamSlot(project, name, class_id, host_names::kStreamTotalMassFlow,
                                   slot) ||
      !slot.IsNumber())
    return 0.0;
  double flow = slot.Number();
  // Units that are no mass flow (unknown, or of another dimension) give no
  // flow: the number is not a flow to compare.
  if (slot.HasUnits()) {
    char scratch[kUnitsScratchLen] = {};
    if (!units_adjust(slot.Units(), host_names::kUnitsLbPerHour, flow, &flow, scratch, "",
                      host_names::kUnitsModeAbsolute))
      return 0.0;
  }
  return flow;
}

// Where each stream stands among one direction's connectors (the first
// connector that names it, any port), by the key the host compares stream
// names with.
class ConnectorOrder {
 public:
  // A connector of the direction naming `stream`, at the port asked for or
  // at another.
  void Add(const char* stream, bool at_port_asked) {
    if (IsEmptyText(stream)) return;
    std::string key = StreamNameKey(stream);
    if (at_port_asked) at_port_asked_.insert(key);
    positions_.emplace(std::move(key), next_++);
  }
  // Puts the list's streams in their connectors' order when the `before`
  // streams it held came from other ports of the direction; a list that
  // holds a stream no connector names (one from a slot), or one the caller
  // listed that is connected at the port asked for, is left as it stands.
  void Sort(void* list, int before) const {
    struct Item {
      int position;
      std::string text;
      std::int64_t data;
    };
    std::vector<Item> items;
    for (int i = 0; i < list2_length(list); ++i) {
      std::int64_t data = 0;
      const char* text = list2_get_item(list, i, &data);
      const std::string key = StreamNameKey(text != nullptr ? text : "");
      const auto found = positions_.find(key);
      if (found == positions_.end()) return;
      if (i < before && at_port_asked_.count(key) != 0) return;
      items.push_back({found->second, text, data});
    }
    const auto by_position = [](const Item& a, const Item& b) { return a.position < b.position; };
    if (std::is_sorted(items.begin(), items.end(), by_position)) return;
    std::stable_sort(items.begin(), items.end(), by_position);
    // A list handle is the host's CStrList.
    CStrList* sorted = static_cast<CStrList*>(list);
    sorted->RemoveAll();
    for (const Item& item : items) sorted->Append(item.text.c_str(), item.data);
  }

 private:
  std::unordered_map<std::string, int> positions_;
  std::unordered_set<std::string> at_port_asked_;
  int next_ = 0;
};

}  // namespace

// Class probe and stream reads ------------------------------------------------

namespace data_access {

const StreamClass* ProbeStreamClass(CkvProject* project, const char* name) {
  if (project == nullptr || IsEmptyText(name)) return nullptr;
  // Asked for every name a search lists, streams or not: the host's name
  // index answers in one look-up instead of one in the store per class.
  static const auto kProbeClassIds = [] {
    std::array<int, std::size(kStreamProbeOrder)> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = kStreamProbeOrder[i].id;
    return ids;
  }();
  const int class_id =
      FirstStreamClassNamed(project, name, kProbeClassIds.data(), kProbeClassIds.size());
  for (const StreamClass& stream_class : kStreamProbeOrder) {
    if (stream_class.id == class_id) return &stream_class;
  }
  return nullptr;
}

int ReadStreamSlot(CkvProject* project, const char* name, int class_id, const char* slot,
                   CkvSlot& out) {
  bool known_class = false;
  for (const StreamClass& stream_class : kStreamProbeOrder)
    known_class = known_class || stream_class.id == class_id;
  if (!known_class || project == nullptr || IsEmptyText(name) || IsEmptyText(slot)) return 0;

  // The read asks the view whether the stream may be read.
  CkvStream stream(name, class_id, project, 0);
  const int answer = stream.GetValueWithInheritance(slot, out);
  return answer != 0 && out.IsValid() ? answer : 0;
}

const char* DirectionListSlot(int direction) {
  if (direction == 1) return kInletConnectorList;
  if (direction == 2) return kExitConnectorList;
  return nullptr;
}

}  // namespace data_access

int CSizeEquip::lib_stream_type(const char* name, char* class_text, int& class_id) {
  const data_access::StreamClass* stream_class = data_access::ProbeStreamClass(project, name);
  if (stream_class != nullptr) {
    if (class_text != nullptr) CopyText(class_text, kNameLen, stream_class->text);
    class_id = stream_class->id;
    return 1;
  }
  // A caller's preset stands; callers that want the probe alone clear both.
  return (class_text != nullptr && class_text[0] != '\0' && class_id != 0) ? 1 : 0;
}

int CSizeEquip::GetStreamID(const char* name) {
  const data_access::StreamClass* stream_class = data_access::ProbeStreamClass(project, name);
  return stream_class != nullptr ? stream_class->id : 0;
}

int CSizeEquip::lib_get_stream_val(const char* name, int class_id, const char* slot,
                                   CkvSlot& out) {
  return data_access::ReadStreamSlot(project, name, class_id, slot, out);
}

// Recorded source and sink streams --------------------------------------------

int CSizeEquip::AppendStreamToSourceList(const char* name) {
  return AppendStreamOnce(project, source_streams, name);
}

int CSizeEquip::AppendStreamToSinkList(const char* name) {
  return AppendStreamOnce(project, sink_streams, name);
}

int CSizeEquip::lib_func_IsStreamInList(int direction, const char* name) {
  void* streams = list2_create();
  if (streams == nullptr) return 0;
  lib_func_obtain_streams_from_connections(direction, "", streams);
  int found = 0;
  for (int i = 0; i < list2_length(streams) && !found; ++i)
    found = data_access::SameStreamName(list2_get_item(streams, i, nullptr), name) ? 1 : 0;
  list2_delete(streams);
  return found;
}

// The item's connectors -------------------------------------------------------

int CSizeEquip::lib_func_get_connector_list(int direction, void* list) {
  CStrList items;
  if (!ReadConnectorNames(comp_object, direction, items)) return 0;
  int appended = 0;
  for (int i = 0; i < items.GetLength(); ++i) {
    const char* item = items.GetTextAt(i);
    if (!IsEmptyText(item) && list2_append_to_end(list, item, 0)) ++appended;
  }
  return appended > 0 ? 1 : 0;
}

int CSizeEquip::lib_func_obtain_streams_from_connections(int direction, const char* port,
                                                         void* list) {
  CStrList connectors;
  ReadConnectorNames(comp_object, direction, connectors);

  // A stream is listed once, as list2_member compares names (ignoring the
  // case of a to z, as StreamNameKey folds them), after what the list held.
  std::optional<std::unordered_set<std::string>> listed;
  if (connectors.GetLength() > kConnectorsScannedAtMost) {
    listed.emplace();
    for (int i = 0; i < list2_length(list); ++i)
      listed->insert(StreamNameKey(list2_get_item(list, i, nullptr)));
  }
  auto listed_already = [&](const char* stream) {
    return listed ? !listed->insert(StreamNameKey(stream)).second : list2_member(list, stream) != 0;
  };

  const bool any_port = IsEmptyText(port);
  // Streams already listed from other ports of this direction keep the
  // connectors' order with the ones found now: the order written is the
  // order read back, whichever port a class asks for first.
  const int listed_before = list != nullptr ? list2_length(list) : 0;
  ConnectorOrder order;
  for (int i = 0; i < connectors.GetLength(); ++i) {
    const char* connector = connectors.GetTextAt(i);
    if (IsEmptyText(connector)) continue;
    if (comp_object == nullptr || !comp_object->IsValid()) break;
    char value[kConnectorTextLen] = {};
    if (!comp_object->GetValueWithInheritance(connector, value, sizeof value)) continue;
    // The stream line is read one character past a stream name, so that a
    // name too long for one is refused rather than cut.
    char line[kStreamNameLen + 1] = {};
    char class_text[kNameLen] = {};
    char connector_port[kNameLen] = {};
    const char* cursor = lib_func_get_str_upto_char(value, line, sizeof line, '\n');
    cursor = lib_func_get_str_upto_char(cursor, class_text, sizeof class_text, '\n');
    lib_func_get_str_upto_char(cursor, connector_port, sizeof connector_port, '\n');

    text_remove_trailing_blanks(line);
    const bool at_port = any_port || SameTextIgnoringCase(connector_port, port);
    if (listed_before > 0) order.Add(line, at_port);
    if (!at_port) continue;
    char stream[kStreamNameLen] = {};
    if (!TakeWholeStreamName(line, stream, sizeof stream)) continue;
    if (stream[0] == '\0') continue;
    // Read as a stream of no flow, it would size the item on nothing, and the
    // rewritten ports would drop it: the next run would read the block.
    if (GetStreamID(stream) == 0) {
      ReportConnectorStreamMissing(connector, stream, connector_port);
      continue;
    }
    if (listed_already(stream)) continue;
    if (!list2_append_to_end(list, stream, 0)) break;
  }
  if (listed_before > 0 && list2_length(list) > listed_before) order.Sort(list, listed_before);
  return (list != nullptr && list2_length(list) > 0) ? 1 : 0;
}

// Gathering an item's streams -------------------------------------------------

int CSizeEquip::lib_st_prop_get_info_from_list(const char* slot, void*& list,
                                               bool keep_missing) {
  if (IsEmptyText(slot)) return 0;
  // Each read asks its view whether it may be read, and leaves the slot
  // empty when it finds nothing.
  CkvSlot found;
  bool read = comp_object != nullptr &&
              comp_object->GetValueWithInheritance(slot, found) != 0 && found.IsValid();
  if (!read) {
    read = sim_block_object != nullptr &&
           sim_block_object->GetValueWithInheritance(slot, found) != 0 && found.IsValid();
  }
  if (read && found.IsNumber() && found.HasUnits()) {
    // Its number and units are no two names: a connector for each would be
    // one more on every run.
    char message[kMessageLen];
    std::snprintf(message, sizeof message, kMsgNumberNamesNoStream,
                  data_access::NamePrefixForMessage(slot).c_str(), found.Number(),
                  data_access::NamePrefixForMessage(found.Units()).c_str());
    if (!warnings.IsMember(message)) {
      warnings.AddTextList(message, '\n');
      if (!quiet) m_printf("%s", message);
    }
    read = false;
  }
  if (read) {
    // A text of one line is its one item, as a list of one: most slots name
    // one stream.
    const bool one_line = found.IsText() && std::strchr(found.Text(), '\n') == nullptr;
    CStrList items;
    if (!one_line) data_access::AppendSlotItems(found, items, false);
    const int count = one_line ? (found.Text()[0] != '\0' ? 1 : 0) : items.GetLength();
    for (int i = 0; i < count; ++i) {
      char name[kStreamNameLen];
      const char* item = one_line ? found.Text() : items.GetTextAt(i);
      if (!TakeWholeStreamName(item, name, sizeof name)) continue;
      // A name the document lacks is said, and left out of a list the
      // item's connectors are written from: a connector to it would fail
      // every later run where this one sized. A caller that reads names by
      // their place in the slot keeps it, to tell which one it was.
      if (WarnIfNoStream(name, slot) && !keep_missing) continue;
      if (list == nullptr) list = list2_create();
      if (list == nullptr) return 0;
      // A name given twice is one stream, as the connectors written for it
      // list it once: counted twice, run 1 would differ from the runs after.
      if (list2_member(list, name)) continue;
      list2_append_to_end(list, name, 0);
    }
  }
  return (list != nullptr && list2_length(list) > 0) ? 1 : 0;
}

bool CSizeEquip::WarnIfNoStream(const char* name, const char* slot) {
  // The utility marker stands for a side still waiting for its utility.
  if (IsEmptyText(name) || SameTextIgnoringCase(name, kUtilityMarker) || GetStreamID(name) != 0)
    return false;
  char message[kMessageLen];
  std::snprintf(message, sizeof message, kMsgNoSuchStream,
                data_access::NamePrefixForMessage(name).c_str(),
                data_access::NamePrefixForMessage(slot).c_str());
  if (warnings.IsMember(message)) return true;
  warnings.AddTextList(message, '\n');
  if (!quiet) m_printf("%s", message);
  return true;
}

void CSizeEquip::ReportConnectorStreamMissing(const char* connector, const char* stream,
                                              const char* port) {
  connector_stream_missing = true;
  char message[kMessageLen];
  std::snprintf(message, sizeof message, kMsgConnectorStreamMissing,
                data_access::NamePrefixForMessage(connector).c_str(),
                data_access::NamePrefixForMessage(stream).c_str(),
                data_access::NamePrefixForMessage(port).c_str());
  if (errors.IsMember(message)) return;
  errors.AddTextList(message, '\n');
  ShowMessage(message);
}

void CSizeEquip::ReportNoStreams(bool inlet, std::initializer_list<const char*> ports,
                                 const char* slot) {
  std::string where;
  for (const char* port : ports) {
    if (!where.empty()) where += kPortJoiner;
    where += std::string("\"") + port + "\"";
  }
  char message[kMessageLen];
  std::snprintf(message, sizeof message, inlet ? kMsgNoInletStream : kMsgNoExitStream,
                where.c_str(), slot);
  if (errors.IsMember(message)) return;
  errors.AddTextList(message, '\n');
  ShowMessage(message);
}

int CSizeEquip::GetStreams(int direction, const char* slot, const char* port, void*& list) {
  bool connectors_gave = false;
  if (!IsEmptyText(port) && (direction == 1 || direction == 2)) {
    // A caller without a list gets one only when the connectors fill it.
    const bool made_here = list == nullptr;
    if (made_here) list = list2_create();
    const int before = list2_length(list);
    lib_func_obtain_streams_from_connections(direction, port, list);
    connectors_gave = list2_length(list) > before;
    if (made_here && !connectors_gave && list != nullptr) {
      list2_delete(list);
      list = nullptr;
    }
  }
  if (!connectors_gave && !IsEmptyText(slot))
    lib_st_prop_get_info_from_list(slot, list, direction == 0);
  return (list != nullptr && list2_length(list) > 0) ? 1 : 0;
}

int CSizeEquip::GetStreams(int direction, const char* slot, const char* port, CStrList& list) {
  void* gathered = list2_create();
  const int result = GetStreams(direction, slot, port, gathered);
  if (result) {
    for (int i = 0; i < list2_length(gathered); ++i) {
      std::int64_t data = 0;
      const char* name = list2_get_item(gathered, i, &data);
      if (name != nullptr) list.Append(name, data);
    }
  }
  if (gathered != nullptr) list2_delete(gathered);
  return result;
}

void CSizeEquip::lib_GetStreamWithMax_total_mass_flow(void* list, char* name_out) {
  if (list == nullptr || name_out == nullptr || list2_length(list) == 0) return;
  double best_flow = 0.0;
  std::string best_name;
  for (int i = 0; i < list2_length(list); ++i) {
    const char* name = list2_get_item(list, i, nullptr);
    char class_text[kNameLen] = {};
    int class_id = 0;
    if (!lib_stream_type(name, class_text, class_id)) continue;
    const double flow = TotalMassFlow(project, name, class_id);
    if (flow > best_flow) {
      best_flow = flow;
      best_name = name;
    }
  }
  TakeWholeStreamName(best_name.c_str(), name_out, kStreamNameLen);
}

bool CSizeEquip::TakeWholeStreamName(const char* name, char* out, std::size_t size) {
  if (CopyWholeName(out, size, name)) return true;
  stream_name_refused = true;
  char message[kMessageLen];
  std::snprintf(message, sizeof message, kMsgStreamNameTooLong,
                data_access::NamePrefixForMessage(name).c_str(), size - 1);
  errors.AddTextList(message, '\n');
  if (!quiet) m_printf("%s", message);
  return false;
}

int CSizeEquip::ChooseReportedStream(void* list, char* out, char* display) {
  out[0] = '\0';
  display[0] = '\0';
  const int count = list ? list2_length(list) : 0;
  if (count == 1) {
    TakeWholeStreamName(list2_get_item(list, 0, nullptr), out, kStreamNameLen);
    return 0;
  }
  if (count < 2) return 0;
  lib_GetStreamWithMax_total_mass_flow(list, out);
  if (!DisplayMapper::GetNodeData(project, out, display, kStreamNameLen)) {
    CopyText(display, kStreamNameLen, out);
  }
  return 1;
}

double CSizeEquip::StreamAmount(CkvStream& stream, const char* slot, const char* units,
                                double not_given) {
  double value = 0.0;
  return ReadStreamAmount(&stream, slot, units, &value) == Found::kValue ? value : not_given;
}

CSizeEquip::StreamConditions CSizeEquip::StreamPressureAndTemperature(
    CkvStream& stream, int percent, const char* pressure_status, const char* temperature_status,
    double no_temperature) {
  StreamConditions conditions = {0.0, no_temperature};
  WriteStatus({percent, pressure_status});
  // A pressure of 0 or less absolute is no state: said, and not given.
  if (lib_read_value_api(&stream, host_names::kStreamPressure, host_names::kUnitsPsi,
                         &conditions.pressure) != Found::kValue)
    conditions.pressure = 0.0;
  WriteStatus({percent, temperature_status});
  // 0 DEG F is a temperature: whether the stream gives one is its slot's
  // answer, not the number's.
  if (lib_read_value_api(&stream, host_names::kStreamTemperature, host_names::kUnitsDegF,
                         &conditions.temperature) != Found::kValue)
    conditions.temperature = no_temperature;
  return conditions;
}

void CSizeEquip::ScreenValueText(double value, const char* internal_units,
                                 const char* english_units, const char* metric_units,
                                 int unit_type, char* out, std::size_t size) {
  ScreenValueText(value, ScreenUnits{internal_units, english_units, metric_units}, unit_type, out,
                  size);
}

int CSizeEquip::lib_get_own_number(CkvValueObject* object, const char* slot, double* value) {
  if (object == nullptr || !object->IsValid()) return 0;
  CkvSlot found;
  if (!object->GetValue(slot, found) || !found.IsNumber()) return 0;
  *value = found.Number();
  return *value != 0.0 ? 1 : 0;
}

// Streams that lack a slot ------------------------------------------------------

namespace {

constexpr const char* kMsgStreamGivesNo = "Stream \"%s\" gives no %s: %s";
constexpr const char* kSlotsOr = " or ";
constexpr std::size_t kLackMessageLen = 1024;

}  // namespace

void CSizeEquip::SayListedStreamsLack(void* list, std::initializer_list<const char*> slots,
                                      const char* lack,
                                      const std::function<bool(CkvStream&)>& skip) {
  ForEachListedStream(list, [&](CkvStream& stream) {
    if (skip && skip(stream)) return;
    // Each slot the stream does not hold is named: where the flow needs
    // two of them (a liquid and its density), the one missing is the cause.
    std::string lacking;
    for (const char* slot : slots) {
      CkvSlot found;
      if (stream.GetValueWithInheritance(slot, found) != 0 && found.IsValid()) continue;
      if (!lacking.empty()) lacking += kSlotsOr;
      lacking += '"';
      lacking += data_access::NamePrefixForMessage(slot);
      lacking += '"';
    }
    if (lacking.empty()) return;
    char text[kLackMessageLen];
    std::snprintf(text, sizeof text, kMsgStreamGivesNo,
                  data_access::NamePrefixForMessage(stream.Name()).c_str(), lacking.c_str(),
                  lack != nullptr ? lack : "");
    if (!warnings.IsMember(text)) warnings.Append(text);
  });
}
