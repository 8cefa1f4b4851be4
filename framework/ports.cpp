// CSizeEquip ports: connector slots and direction lists of the component
// record, the project's stream change lists and stream disconnection.
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "framework/host_lists.h"
#include "framework/host_names.h"
#include "framework/size_equip.h"
#include "framework/stream_change_marker.h"
#include "host/genx32.h"
#include "host/kvinit.h"

namespace {

// The stream change marker: the project information database's name with
// this added names a file whose presence asks for change lists.
constexpr const char* kStreamChangeMarkerExtension = ".qdw";
constexpr std::size_t kMarkerPathLen = 256;
// A connector's value: stream name, class text and port on three lines.
constexpr std::size_t kConnectorValueLen = kStreamNameLen + 2 * kNameLen;
constexpr std::string_view kConnectorFieldBreak = "\n";
// A connector slot's name: its direction's prefix, this, then its number.
constexpr std::string_view kConnectorNumberMark = "_";
constexpr std::size_t kIntDigits = 12;  // "-2147483648"
// The highest number an appended connector may take; a rewritten direction
// numbers its connectors from 1, an appended one takes the lowest free
// number from 0.
constexpr int kLastConnectorNumber = 9999;
constexpr int kFirstNewConnectorNumber = 1;
// A side still waiting for a utility, never a stream to connect.
constexpr const char* kUtilityMarker = "NONE";
// Exits of machines that part vapour from liquid.
constexpr const char* kPortOutlet = "OUTLET";
constexpr const char* kPortDrain = "DRAIN";
constexpr const char* kSlotExitStream = "Exit stream";
constexpr const char* kPrefixExit = "_ex_";

// Stream change operations, each with its change-list object of the project
// information database.
constexpr int kStreamAdded = 1;
constexpr int kStreamModified = 2;
constexpr int kStreamDeleted = 3;

struct ChangeList {
  int operation;
  const char* object;
};
constexpr ChangeList kChangeLists[] = {
    {kStreamAdded, "_STR_ADD_LIST_"},
    {kStreamModified, "_STR_MOD_LIST_"},
    {kStreamDeleted, "_STR_DEL_LIST_"},
};

using data_access::IsEmptyText;

// A stream or slot name without its trailing blanks.
std::string_view WithoutTrailingBlanks(std::string_view name) {
  const std::size_t last = name.find_last_not_of(" \t");
  return name.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// What a stream list entry asks for.
enum class Entry { kSkip, kStream, kTooLong };

// The entry's stream name without trailing blanks (into `out` of
// kStreamNameLen). Empty entries and the utility marker are skipped; a name
// too long for a stream is refused rather than cut into another name.
Entry TakeStreamName(const char* entry, char* out) {
  const std::string_view name = WithoutTrailingBlanks(entry ? entry : "");
  if (name.empty() || SameTextIgnoringCase(name, kUtilityMarker)) return Entry::kSkip;
  if (name.size() >= kStreamNameLen) return Entry::kTooLong;
  std::memcpy(out, name.data(), name.size());
  out[name.size()] = '\0';
  return Entry::kStream;
}

// Of the two directions that have a list (1 inlets, 2 exits).
std::size_t DirectionIndex(int direction) { return direction == 1 ? 0 : 1; }

bool HasLineBreak(const char* text) {
  return text != nullptr && std::strchr(text, '\n') != nullptr;
}

// A connector's number as it ends the connector's name.
std::string_view ConnectorNumberText(int number, char (&digits)[kIntDigits]) {
  const char* digits_end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return std::string_view(digits, static_cast<std::size_t>(digits_end - digits));
}

// prefix + "_" + number; false when the name would not fit a slot name.
bool FormatConnectorName(std::string_view prefix, int number, char* out) {
  char digits[kIntDigits];
  const std::size_t length = JoinText(
      out, kNameLen, {prefix, kConnectorNumberMark, ConnectorNumberText(number, digits)});
  return length < kNameLen;
}

// The stream and port of one connector slot of an object.
void ReadConnector(CkvValueObject* object, const char* slot, std::string& stream,
                   std::string& port) {
  stream.clear();
  port.clear();
  CkvSlot value;
  if (object == nullptr || !object->IsValid() ||
      !object->GetValueWithInheritance(slot, value) || !value.IsValid())
    return;
  const CStrList lines = value.List();
  if (const char* line = lines.GetTextAt(0)) stream = line;
  if (const char* line = lines.GetTextAt(2)) port = line;
}

// Deletes the list of connectors of a direction from the item's record.
int DeleteDirectionList(CkvGenericObject& holder, int direction) {
  if (!holder.IsValid()) return 0;
  if (const char* list_slot = data_access::DirectionListSlot(direction))
    holder.DeleteSlots(list_slot);
  return 1;
}

// Names compare as the host compares them, ignoring ASCII letter case (the
// program runs in the C locale, where that is all toupper changes).
char FoldLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

// `text` folded onto the end of `key`.
void AppendFolded(std::string& key, std::string_view text) {
  const std::size_t start = key.size();
  key.resize(start + text.size());
  char* out = key.data() + start;
  for (const char c : text) *out++ = FoldLetter(c);
}

// The key under which a connector's stream and port are compared: stream
// names ignore letter case and trailing blanks, ports letter case.
void ConnectionKey(std::string_view stream, std::string_view port, std::string& key) {
  key.clear();
  AppendFolded(key, WithoutTrailingBlanks(stream));
  key.push_back('\n');
  AppendFolded(key, port);
}

// The key of a slot name: letter case and trailing blanks aside.
void SlotKey(std::string_view slot, std::string& key) {
  key.clear();
  AppendFolded(key, WithoutTrailingBlanks(slot));
}

// Keys of one direction's connectors. An item has a handful of connectors,
// which a scan finds sooner than a hash; past this many the keys are hashed,
// so that appending many streams stays one pass over the connectors.
constexpr std::size_t kKeysScannedAtMost = 16;

class KeySet {
 public:
  bool Contains(const std::string& key) const {
    if (!hashed_.empty()) return hashed_.count(key) != 0;
    for (std::size_t at = 0; at < scanned_.size();) {
      const std::size_t end = scanned_.find('\0', at);
      if (scanned_.compare(at, end - at, key) == 0) return true;
      at = end + 1;
    }
    return false;
  }
  void Clear() {
    scanned_.clear();
    scanned_count_ = 0;
    hashed_.clear();
  }
  void Insert(const std::string& key) {
    if (!hashed_.empty()) {
      hashed_.insert(key);
      return;
    }
    // One text of keys each ended by a NUL, which no name holds.
    scanned_.append(key);
    scanned_.push_back('\0');
    if (++scanned_count_ <= kKeysScannedAtMost) return;
    for (std::size_t at = 0; at < scanned_.size();) {
      const std::size_t end = scanned_.find('\0', at);
      hashed_.insert(scanned_.substr(at, end - at));
      at = end + 1;
    }
    scanned_.clear();
  }

 private:
  std::string scanned_;
  std::size_t scanned_count_ = 0;
  std::unordered_set<std::string> hashed_;
};

// What one direction of an item already connects, read once, so that
// appending many streams costs one pass over the connectors and not one per
// stream. A rewrite that never asks what is connected reads the slot names
// alone.
class DirectionPorts {
 public:
  enum class Reads { kSlotNames, kConnections };
  DirectionPorts(CkvValueObject* object, void* slot_names, Reads reads, int first_number = 0,
                 int last_number = kLastConnectorNumber)
      : slot_names_(slot_names),
        connections_(reads == Reads::kConnections),
        first_number_(first_number),
        next_number_(first_number),
        last_number_(last_number) {
    key_.reserve(kStreamNameLen + kNameLen);
    std::string stream;
    std::string port;
    for (int i = 0; i < list2_length(slot_names_); ++i) {
      const char* slot = list2_get_item(slot_names_, i, nullptr);
      InsertSlot(slot != nullptr ? slot : "");
      if (!connections_) continue;
      ReadConnector(object, slot, stream, port);
      InsertConnection(stream, port);
    }
  }
  // Whether `stream` is connected on `port`: the connection Add then makes.
  bool Connects(const char* stream, const char* port) {
    ConnectionKey(stream, port != nullptr ? port : "", asked_);
    return connected_.Contains(asked_);
  }
  // The lowest numbered connector name with `prefix` that no connector of
  // the direction has; numbers only get taken, so the search resumes where
  // the last one ended.
  bool NextFreeSlot(const char* prefix, char* slot) {
    free_slot_.clear();
    // Another prefix's numbers say nothing of this one's: search it afresh.
    const std::string_view wanted = prefix != nullptr ? prefix : "";
    if (wanted != prefix_) {
      prefix_.assign(wanted);
      name_key_.clear();
      AppendFolded(name_key_, prefix_);
      name_key_.append(kConnectorNumberMark);
      next_number_ = first_number_;
    }
    // The name's key is its folded prefix and mark, then the number: a
    // number never ends in a blank.
    for (;; ++next_number_) {
      char digits[kIntDigits];
      const std::string_view number = ConnectorNumberText(next_number_, digits);
      if (prefix_.size() + kConnectorNumberMark.size() + number.size() >= kNameLen) return false;
      key_.assign(name_key_);
      key_.append(number);
      if (!slots_.Contains(key_)) {
        if (!FormatConnectorName(prefix_, next_number_, slot)) return false;
        // key_ is the key of the name given out, until something else is
        // looked up: Add of that name need not make it again.
        free_slot_.assign(slot);
        return true;
      }
      if (next_number_ >= last_number_) return false;
    }
  }
  // Lists the connector `slot`; where connections are read, it connects
  // the stream and port last asked of Connects.
  bool Add(const char* slot, std::int64_t data = 0) {
    if (!list2_append_to_end(slot_names_, slot, data)) return false;
    if (!free_slot_.empty() && free_slot_ == slot)
      slots_.Insert(key_);
    else
      InsertSlot(slot);
    free_slot_.clear();
    if (connections_) connected_.Insert(asked_);
    return true;
  }

 private:
  void InsertSlot(std::string_view slot) {
    free_slot_.clear();
    SlotKey(slot, key_);
    slots_.Insert(key_);
  }
  void InsertConnection(std::string_view stream, std::string_view port) {
    free_slot_.clear();
    ConnectionKey(stream, port, key_);
    connected_.Insert(key_);
  }

  void* slot_names_;
  bool connections_;
  KeySet slots_;
  KeySet connected_;
  std::string key_;  // room for the key being looked up
  std::string free_slot_;  // the name NextFreeSlot last gave out, key_ its key
  std::string asked_;  // key of the connection last asked
  std::string prefix_;  // of the last connector name searched
  std::string name_key_ = std::string(kConnectorNumberMark);  // its key, the mark after it
  int first_number_;
  int next_number_;
  int last_number_;
};

}  // namespace

// Host TList walkers ----------------------------------------------------------

namespace {

// Both kinds of info node load themselves from the entry's item.
template <class InfoNode>
int LoadInfoNodeAt(TList* list, int index, InfoNode& node, std::int64_t* data) {
  if (list == nullptr || index < 0) return 0;
  TListNode* entry = list_node_at(list, index);
  if (entry == nullptr) return 0;
  node = list_node_item(entry);
  if (data != nullptr) *data = list_node_data(entry);
  return 1;
}

}  // namespace

int list_get_object_info_at(TList* list, int index, CkvObjectInfoNode& node,
                            std::int64_t* data) {
  return LoadInfoNodeAt(list, index, node, data);
}

int list_get_connector_info_at(TList* list, int index, CkvConnectorInfoNode& node,
                               std::int64_t* data) {
  return LoadInfoNodeAt(list, index, node, data);
}

// Reading and writing connectors ----------------------------------------------

void CSizeEquip::lib_func_get_conn_str_prop(const char* db, const char* object, const char* slot,
                                            char* stream, char* class_text, char* port) {
  char* outputs[] = {stream, class_text, port};
  for (char* output : outputs)
    if (output != nullptr) output[0] = '\0';
  if (project == nullptr || IsEmptyText(slot)) return;

  CkvGenericObject holder(project, db ? db : "", object ? object : "", 0, nullptr, 0);
  CkvSlot value;
  if (!holder.IsValid() || !holder.GetValueWithInheritance(slot, value) || !value.IsValid())
    return;
  const CStrList lines = value.List();
  const std::size_t sizes[] = {kStreamNameLen, kNameLen, kNameLen};
  // A stream or port too long for its buffer is left empty, never cut into
  // another name.
  for (int i = 0; i < 3; ++i)
    if (outputs[i] != nullptr) CopyWholeName(outputs[i], sizes[i], lines.GetTextAt(i));
}

int CSizeEquip::lib_func_create_connector_slot(const char* slot, const char* stream,
                                               const char* port) {
  if (IsEmptyText(slot) || comp_object == nullptr || !comp_object->IsValid()) return 0;
  const char* name = stream ? stream : "";
  const char* port_name = port ? port : "";
  // A connector cut short would name another stream or port: refuse it.
  if (std::strlen(name) >= kStreamNameLen || std::strlen(port_name) >= kNameLen) return 0;

  // A name no stream has gets a connector without a class.
  const data_access::StreamClass* stream_class = data_access::ProbeStreamClass(project, name);
  const char* class_text = stream_class != nullptr ? stream_class->text : "";
  char value[kConnectorValueLen];
  JoinText(value, sizeof value, {name, kConnectorFieldBreak, class_text, kConnectorFieldBreak,
                                  port_name});
  return comp_object->SetValue(slot, value) ? 1 : 0;
}

int CSizeEquip::lib_func_write_connector_list(void* slot_names, int direction) {
  char* joined = list2_to_list(slot_names);
  if (joined == nullptr) return 0;
  if (joined[0] == '\0') {
    list_free(joined);
    return 0;
  }
  const char* list_slot = data_access::DirectionListSlot(direction);
  if (list_slot != nullptr && comp_object != nullptr && comp_object->IsValid())
    comp_object->SetValue(list_slot, joined);
  list_free(joined);
  return 1;
}

int CSizeEquip::lib_func_delete_connectors(const char* db, const char* object, int direction) {
  if (project == nullptr) return 0;
  CkvGenericObject holder(project, db ? db : "", object ? object : "", 0, nullptr, 0);
  return DeleteDirectionList(holder, direction);
}

// Stream change lists ---------------------------------------------------------

int CSizeEquip::AddStreamToList(const char* stream, int operation) {
  if (IsEmptyText(stream)) return 0;
  if (stream_change_marker < 0) {
    // A project information name too long for the marker path has no marker.
    char marker[kMarkerPathLen];
    const std::size_t length =
        JoinText(marker, sizeof marker, {proj_file, kStreamChangeMarkerExtension});
    stream_change_marker =
        length < sizeof marker && CStreamChangeMarkerRun::Present(marker) ? 1 : 0;
  }
  if (stream_change_marker == 0) return 0;

  for (const ChangeList& change_list : kChangeLists) {
    if (change_list.operation != operation) continue;
    CkvGenericObject holder(user_instance, proj_file, change_list.object, 1, nullptr, 0);
    if (!holder.IsValid()) return 0;
    return holder.SetValue(stream, "") ? 1 : 0;
  }
  return 0;
}

// Rewriting an item's ports ---------------------------------------------------

CkvGenericObject* CSizeEquip::PortHolder(const char* db, const char* object) {
  const char* database = db ? db : "";
  const char* name = object ? object : "";
  if (!port_holder || port_holder_project != project ||
      std::strcmp(port_holder->Fn(), database) != 0 ||
      std::strcmp(port_holder->Name(), name) != 0) {
    port_holder.reset(new (0) CkvGenericObject(project, database, name, 0, nullptr, 0));
    port_holder_project = project;
  }
  return port_holder.get();
}

int CSizeEquip::lib_fun_delete_old_ports(const char* db, const char* object, int direction) {
  // A connector whose stream name is too long to use was reported when it
  // was read; the record keeps it, and the direction list keeps naming it.
  std::optional<CkvGenericObject> unkept;  // when no view could be kept
  CkvGenericObject* held = PortHolder(db, object);
  if (held == nullptr)
    held = &unkept.emplace(project, db ? db : "", object ? object : "", 0, nullptr, 0);
  CkvGenericObject& holder = *held;
  void* kept = nullptr;  // made for the first connector kept
  void* slot_names = list2_create();
  if (slot_names != nullptr) {
    lib_func_get_connector_list(direction, slot_names);
    // Many connectors are deleted together: one at a time, each deletion
    // moved every later slot of an item of thousands of connectors. A name
    // listed twice is read again as it would be after its deletion, so what
    // is pending goes first. A handful are deleted as they are read.
    struct Pending {
      CStrList names;
      KeySet keys;
      std::string key;
    };
    std::optional<Pending> pending;
    if (list2_length(slot_names) > static_cast<int>(kKeysScannedAtMost)) pending.emplace();
    auto delete_pending = [&] {
      if (pending->names.GetLength() > 0 && holder.IsValid()) holder.DeleteSlots(pending->names);
      pending->names.RemoveAll();
      pending->keys.Clear();
    };
    for (int i = 0; i < list2_length(slot_names); ++i) {
      const char* slot = list2_get_item(slot_names, i, nullptr);
      if (pending) {
        pending->key.clear();
        AppendFolded(pending->key, slot);
        if (pending->keys.Contains(pending->key)) delete_pending();
      }
      std::string stream;
      std::string port;
      ReadConnector(holder.IsValid() ? &holder : nullptr, slot, stream, port);
      if (stream.size() >= kStreamNameLen) {
        if (kept == nullptr) kept = list2_create();
        list2_append_to_end(kept, slot, 0);
        continue;
      }
      if (!stream.empty()) AddStreamToList(stream.c_str(), kStreamModified);
      if (pending) {
        pending->names.Append(slot);
        pending->keys.Insert(pending->key);
      } else if (holder.IsValid()) {
        holder.DeleteSlots(slot);
      }
    }
    if (pending) delete_pending();
  }
  if (slot_names != nullptr) list2_delete(slot_names);
  if (project != nullptr) DeleteDirectionList(holder, direction);
  if (kept != nullptr) {
    if (list2_length(kept) > 0) lib_func_write_connector_list(kept, direction);
    list2_delete(kept);
  }
  return 1;
}

int CSizeEquip::lib_func_add_new_ports(const char* /*db*/, const char* /*object*/,
                                       const char* /*list_slot*/, void* streams,
                                       const char* port, const char* prefix, int direction) {
  if (streams == nullptr || list2_length(streams) == 0) return 0;
  void* slot_names = list2_create();
  if (slot_names == nullptr) return 0;
  // What the rewrite did not replace (a connector kept because its stream
  // name could not be used) stays listed, and no new connector takes its name.
  lib_func_get_connector_list(direction, slot_names);
  DirectionPorts ports(comp_object, slot_names, DirectionPorts::Reads::kSlotNames,
                       kFirstNewConnectorNumber, std::numeric_limits<int>::max());

  // An entry that cannot be written is refused alone: the others' connectors
  // are still written.
  bool failed = false;
  for (int i = 0; i < list2_length(streams); ++i) {
    std::int64_t data = 0;
    const char* text = list2_get_item(streams, i, &data);
    char stream[kStreamNameLen];
    const Entry entry = TakeStreamName(text, stream);
    if (entry == Entry::kSkip) continue;
    if (entry == Entry::kTooLong) {
      TakeWholeStreamName(text, stream, sizeof stream);  // names the refusal
      failed = true;
      continue;
    }
    char slot[kNameLen];
    if (!ports.NextFreeSlot(prefix, slot) || !lib_func_create_connector_slot(slot, stream, port)) {
      failed = true;
      continue;
    }
    AddStreamToList(stream, kStreamModified);
    if (!ports.Add(slot, data)) {
      // A connector no direction list names would be lost to every reader.
      comp_object->DeleteSlots(slot);
      failed = true;
    }
  }
  // Even after a failure the direction list names what was written, so no
  // connector is orphaned and none already written is lost.
  lib_func_write_connector_list(slot_names, direction);
  list2_delete(slot_names);
  return failed ? 0 : 1;
}

int CSizeEquip::lib_func_append_ports(const char* stream, const char* port, const char* prefix,
                                      int direction) {
  return PortAppender(*this).Append(stream, port, prefix, direction);
}

int CSizeEquip::lib_func_append_ports(const char* /*db*/, const char* /*object*/,
                                      const char* /*list_slot*/, void* streams, const char* port,
                                      const char* prefix, int direction) {
  AppendPorts(streams, port, prefix, direction);
  return 1;
}

int CSizeEquip::AppendPorts(void* streams, const char* port, const char* prefix,
                            int direction) {
  return PortAppender(*this).AppendAll(streams, port, prefix, direction);
}

// Appending ports -------------------------------------------------------------

struct CSizeEquip::PortAppender::Direction {
  Direction(CkvValueObject* object, void* names)
      : slot_names(names), ports(object, names, DirectionPorts::Reads::kConnections) {}
  ~Direction() { list2_delete(slot_names); }
  Direction(const Direction&) = delete;
  Direction& operator=(const Direction&) = delete;

  void* slot_names;
  DirectionPorts ports;
  // A stream or port with a line break reads back from its connector as
  // another stream and port than were written: after one, the next call
  // reads the connectors afresh, as it would on its own.
  bool read_again = false;
};

CSizeEquip::PortAppender::PortAppender(CSizeEquip& equip) : equip_(equip) {}

CSizeEquip::PortAppender::~PortAppender() = default;

CSizeEquip::PortAppender::Direction* CSizeEquip::PortAppender::Connectors(int direction) {
  // A connector outside both direction lists would be orphaned.
  if (data_access::DirectionListSlot(direction) == nullptr) return nullptr;
  std::unique_ptr<Direction>& held = directions_[DirectionIndex(direction)];
  if (held && held->read_again) held.reset();
  if (!held) {
    void* slot_names = list2_create();
    if (slot_names == nullptr) return nullptr;
    equip_.lib_func_get_connector_list(direction, slot_names);
    held = std::make_unique<Direction>(equip_.comp_object, slot_names);
  }
  return held.get();
}

CSizeEquip::PortAppender::Appended CSizeEquip::PortAppender::AppendStream(
    Direction& connectors, const char* entry, const char* port, const char* prefix) {
  char name[kStreamNameLen];
  const Entry kind = TakeStreamName(entry, name);
  // A name too long to hold is refused with a message, never cut.
  if (kind == Entry::kTooLong) equip_.TakeWholeStreamName(entry, name, sizeof name);
  if (kind != Entry::kStream) return Appended::kRefused;
  DirectionPorts& ports = connectors.ports;
  if (ports.Connects(name, port)) return Appended::kAlready;

  equip_.AddStreamToList(name, kStreamModified);
  char slot[kNameLen];
  if (!ports.NextFreeSlot(prefix, slot) ||
      !equip_.lib_func_create_connector_slot(slot, name, port))
    return Appended::kRefused;
  if (!ports.Add(slot)) {
    equip_.comp_object->DeleteSlots(slot);
    return Appended::kRefused;
  }
  if (HasLineBreak(name) || HasLineBreak(port)) connectors.read_again = true;
  return Appended::kConnector;
}

int CSizeEquip::PortAppender::Append(const char* stream, const char* port, const char* prefix,
                                     int direction) {
  Direction* connectors = Connectors(direction);
  if (connectors == nullptr) return 0;
  const Appended appended =
      AppendStream(*connectors, stream != nullptr ? stream : "", port, prefix);
  if (appended == Appended::kConnector)
    equip_.lib_func_write_connector_list(connectors->slot_names, direction);
  return appended == Appended::kRefused ? 0 : 1;
}

int CSizeEquip::PortAppender::AppendAll(void* streams, const char* port, const char* prefix,
                                        int direction) {
  Direction* connectors = Connectors(direction);
  if (connectors == nullptr) return 0;
  // 1 when every stream named is connected there, already or now.
  int result = 1;
  bool added = false;
  for (int i = 0; i < list2_length(streams); ++i) {
    switch (AppendStream(*connectors, list2_get_item(streams, i, nullptr), port, prefix)) {
      case Appended::kRefused:
        result = 0;
        break;
      case Appended::kConnector:
        added = true;
        break;
      case Appended::kAlready:
        break;
    }
  }
  if (added) equip_.lib_func_write_connector_list(connectors->slot_names, direction);
  return result;
}

// Disconnection ---------------------------------------------------------------

int CSizeEquip::DisconnectStreams() {
  for (int i = 0; i < source_streams.GetLength(); ++i) {
    std::int64_t class_id = 0;
    const char* name = source_streams.GetTextAt(i, &class_id);
    DisconnectOneStream(name, static_cast<int>(class_id), 1, 0);
  }
  for (int i = 0; i < sink_streams.GetLength(); ++i) {
    std::int64_t class_id = 0;
    const char* name = sink_streams.GetTextAt(i, &class_id);
    DisconnectOneStream(name, static_cast<int>(class_id), 0, 1);
  }
  return 1;
}

int CSizeEquip::DisconnectOneStream(const char* stream, int class_id, int source, int sink) {
  if (project == nullptr || !project->IsValid()) return 0;
  if (KvapipGetZRQWrap() == 1)
    return DisconnectStreamWrap(project, stream, class_id, source, sink);

  CkvStream item(stream ? stream : "", class_id, project, 0);
  if (!item.IsValid()) return 0;
  int direction = 0;
  if (source && sink)
    direction = 0;
  else if (source)
    direction = 1;
  else if (sink)
    direction = 2;
  else
    return 0;

  TList* connectors = item.GetConnectors(direction, 1, nullptr);
  CkvConnectorInfoNode node;
  for (int i = 0; list_get_connector_info_at(connectors, i, node); ++i) {
    CkvConnector* connector = node.InstantiateConnector(project, 0);
    if (connector == nullptr) continue;
    connector->Disconnect(project);
    connector->Delete();
    delete connector;
  }
  if (connectors != nullptr) list_delete(connectors);
  return 1;
}

void CSizeEquip::GetOutletAndDrainStreams(void* list) {
  if (list == nullptr || list2_length(list) != 0) return;
  GetStreams(2, "", kPortOutlet, list);
  GetStreams(2, "", kPortDrain, list);
  if (list2_length(list) == 0) GetStreams(-1, kSlotExitStream, "", list);
}

void CSizeEquip::ReportNoOutletOrDrainStream() {
  ReportNoStreams(false, {kPortOutlet, kPortDrain}, kSlotExitStream);
}

void CSizeEquip::ConnectOutletAndDrainStreams(void* list) {
  lib_fun_delete_old_ports(comp_file, component_name, 2);
  PortAppender exits(*this);
  const int count = list ? list2_length(list) : 0;
  for (int i = 0; i < count; ++i) {
    const char* name = list2_get_item(list, i, nullptr);
    if (IsEmptyText(name)) continue;
    char class_text[kNameLen] = {};
    int class_id = 0;
    if (!lib_stream_type(name, class_text, class_id)) continue;
    const char* port = nullptr;
    {
      // The stream is released before its port is written.
      CkvStream stream(name, class_id, project, 0);
      if (!stream.IsValid()) continue;
      port = StreamAmount(stream, host_names::kStreamVaporMassFlow, host_names::kUnitsLbPerHour,
                         0.0) > 0.0
                 ? kPortOutlet
                 : kPortDrain;
    }
    exits.Append(name, port, kPrefixExit, 2);
  }
}
