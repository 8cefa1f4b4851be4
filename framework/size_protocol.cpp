// CSizeEquip request protocol: Commit, the message write-back into the
// project item and the size database, the base virtual bodies and the report writer.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iterator>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/host_lists.h"
#include "framework/size_equip.h"
#include "host/genx32.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"

namespace {

constexpr const char* kSlotItemError = "Error";
// Slots an item writes that hold no result: the message lists and the
// item's error text (connectors, which start with "_", neither).
constexpr std::string_view kSlotsNoResults[] = {kSlotSizingWarnings, kSlotSizingErrors,
                                                kSlotSizingNotes, kSlotSizingCalculations,
                                                kSlotItemError};
constexpr const char* kPortInlet = "INLET";
// Connector directions: where the item is a stream's sink, and its source.
constexpr int kInletDirection = 1;
constexpr int kExitDirection = 2;
constexpr const char* kPortOutlet = "OUTLET";
constexpr const char* kMsgBaseGeneralSection = "hxrgdx_info_general_ok1: CSizeEquip called";

// Slots of the component record that stay out of the size database.
constexpr std::string_view kSlotsKeptFromSizeDb[] = {"object name",       "Title",
                                                     "CpRemarks1",        "CpRemarks2",
                                                     "CpItemDescription", "CpUserTag",
                                                     "CpQuotedCost"};

// Numbered message slots of the size object: name prefix, then the item's
// position in its list.
constexpr const char* kFormatWarningSlot = "Warning(s) %d";
constexpr const char* kFormatErrorSlot = "Error(s) %d";
constexpr const char* kFormatCalculationSlot = "Sizing Calculation(s) %d";
constexpr const char* kFormatNoteSlot = "Sizing Note(s) %d";
// Where each format takes its number, and room for the digits of an int.
constexpr std::string_view kNumberMark = "%d";
constexpr std::size_t kNumberDigits = 12;

// A result the component record refused, by its slot name and the reason.
constexpr const char* kMsgResultNotStored = "Result \"%s\" could not be written: %s.";
constexpr const char* kReasonNotFinite = "its value is not a finite number";
constexpr const char* kReasonRefused = "the record refused it";
constexpr std::size_t kResultMessageLen = kNameLen + 128;

// A report line: the name padded to 48, the value to 20, then the units.
constexpr const char* kReportLineFormat = "  %-48s%-20s%s\n";

// The text of each numbered slot's name before its number.
constexpr std::string_view NumberedSlotPrefix(std::string_view format) {
  return format.substr(0, format.find(kNumberMark));
}
constexpr std::string_view kNumberedSlotPrefixes[] = {
    NumberedSlotPrefix(kFormatWarningSlot), NumberedSlotPrefix(kFormatErrorSlot),
    NumberedSlotPrefix(kFormatCalculationSlot), NumberedSlotPrefix(kFormatNoteSlot)};

// The digits a slot's number is written in (std::isdigit's in every locale,
// without asking the locale for each character of each name).
constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// True when `name` is `prefix` followed by a decimal number (the prefix
// compared ignoring case, as the store matches slot names).
bool IsNumberedSlot(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size()) return false;
  // The digits first: most names end otherwise.
  for (const char digit : name.substr(prefix.size())) {
    if (!IsDecimalDigit(digit)) return false;
  }
  return SameTextIgnoringCase(name.substr(0, prefix.size()), prefix);
}

bool IsNumberedMessageSlot(std::string_view name) {
  // Asked of every slot a record copies: most names end otherwise.
  if (name.empty() || !IsDecimalDigit(name.back())) return false;
  for (const std::string_view prefix : kNumberedSlotPrefixes) {
    if (IsNumberedSlot(name, prefix)) return true;
  }
  return false;
}

// A slot the size database does not take from the component record, or a
// numbered message slot of an earlier request.
bool IsLeftOutOfSizeDb(std::string_view name) {
  for (const std::string_view kept : kSlotsKeptFromSizeDb) {
    if (name.size() == kept.size() && SameTextIgnoringCase(name, kept)) return true;
  }
  return IsNumberedMessageSlot(name);
}

// The name of numbered slot `number` of `format`, from `made`, the names of
// that format made so far. Each name is made once and stays in one place:
// the store knows a name asked again from the same place without looking it
// up, and items write hundreds of them.
const char* NumberedSlotName(std::string_view format, std::deque<std::string>& made,
                             int number) {
  while (made.size() <= static_cast<std::size_t>(number)) {
    // The format's text around its "%d", with the number put in between.
    const std::size_t number_at = format.find(kNumberMark);
    const std::string_view after = format.substr(number_at + kNumberMark.size());
    std::string& name = made.emplace_back(format.substr(0, number_at));
    char digits[kNumberDigits];
    name.append(digits, std::to_chars(digits, digits + sizeof digits, made.size() - 1).ptr);
    name.append(after);
  }
  return made[static_cast<std::size_t>(number)].c_str();
}

// A stream a running Commit created or wrote, as it stood before: none, or
// its slots.
struct KeptStream {
  KeptStream(const char* stream, int id) : name(stream), class_id(id) {}
  std::string name;
  int class_id;
  bool existed = false;
  CkvSlotsKept slots;
};

// The streams kept by the Commit running on this thread, and whose it is.
struct CommitStreams {
  const CSizeEquip* owner = nullptr;
  std::list<KeptStream> streams;
};
thread_local CommitStreams* running_commit = nullptr;

// Makes `streams` the running Commit's for as long as it lives.
class RunningCommit {
 public:
  explicit RunningCommit(CommitStreams& streams) : outer_(running_commit) {
    running_commit = &streams;
  }
  ~RunningCommit() { running_commit = outer_; }
  RunningCommit(const RunningCommit&) = delete;
  RunningCommit& operator=(const RunningCommit&) = delete;

 private:
  CommitStreams* outer_;
};

// The host's text of a stream class, as connectors name it; null when none.
const char* StreamClassText(int class_id) {
  for (const data_access::StreamClass& known : data_access::kStreamProbeOrder) {
    if (known.id == class_id) return known.text;
  }
  return nullptr;
}

// Puts every kept stream back: one that was created goes, one found again
// takes back the slots it held (unless `created_only`). The streams removed
// are listed in `removed`.
void PutBackStreams(CkvProject* project, std::list<KeptStream>& kept,
                    std::vector<const KeptStream*>& removed, bool created_only = false) {
  for (KeptStream& stream : kept) {
    CkvStream view(stream.name.c_str(), stream.class_id, project, 0);
    if (stream.existed) {
      if (created_only) continue;
      view.PutBackSlots(stream.slots, [](std::string_view) { return true; });
    } else if (view.Remove()) {
      removed.push_back(&stream);
    }
  }
}

}  // namespace

// Protocol ---------------------------------------------------------------------

void CSizeEquip::ShowMessage(const char* text) {
  if (text == nullptr || text[0] == '\0') return;
  if (!quiet) {
    m_printf("%s", text);
  } else {
    quiet_messages.Append(text);
  }
}

bool IsResultSlotName(std::string_view name) {
  if (name.empty() || name.front() == '_') return false;
  for (std::string_view other : kSlotsNoResults) {
    if (name.size() == other.size() && SameTextIgnoringCase(name, other)) return false;
  }
  return true;
}

bool CSizeEquip::ItemFailed() {
  if (!errors.IsEmpty()) return true;
  if (comp_object == nullptr || !comp_object->IsValid()) return false;
  char text[kNameLen] = {};
  return comp_object->GetValue(kSlotItemError, text, sizeof text) != 0 && text[0] != '\0';
}

int CSizeEquip::Commit() {
  // All three steps run whatever the earlier ones answered, but a failed
  // save or port rewrite must not be reported as a successful commit. Such
  // a commit, one whose results the record refused in part, one after a
  // count refused as beyond the limit or a connector naming a stream the
  // document does not hold (whatever the class's own writer did with it),
  // and the commit of an item that failed (an error said, or an error text
  // on its record) leave no result of this request: the record's result
  // slots go back to what they held before it, in every class, the streams
  // it created go with the connectors naming them, and a stream it found
  // again goes back to what it held; its messages, other ports and error
  // text stay. A design worked out from what a failed item could read is no
  // design: kept, it would stand over the user's stored one.
  CkvSlotsKept before;
  const bool kept = comp_object != nullptr && comp_object->IsValid() &&
                    comp_object->KeepSlots(before) != 0;
  CommitStreams streams;
  streams.owner = this;
  int saved = 0;
  int connected = 0;
  {
    const RunningCommit running(streams);
    saved = SaveParameters();
    // An item that refused a stream name failed on it; connectors rewritten
    // from the streams it kept would hide that name from the next run, which
    // then reads them in place of the list that holds it. The same for a
    // connector naming a stream the document does not hold.
    connected = stream_name_refused || connector_stream_missing ? 1 : UpdateConnectivity();
  }
  const bool failed = saved == 0 || connected == 0 ||
                      CkvValueObject::WriteRefusedSince(before) || CountRefused() ||
                      connector_stream_missing || ItemFailed();
  if (!failed && stream_name_refused) {
    // No connector names a stream it made: left, it would stand beside
    // another made by the next run, a new one on every run.
    std::vector<const KeptStream*> removed;
    PutBackStreams(project, streams.streams, removed, true);
  }
  if (failed) {
    if (kept) comp_object->PutBackSlots(before, IsResultSlotName);
    std::vector<const KeptStream*> removed;
    PutBackStreams(project, streams.streams, removed);
    // The item's connectors naming a removed stream go, and each direction
    // list keeps the others in their order.
    const auto names_removed = [&](const char* slot) {
      char stream[kStreamNameLen];
      char class_text[kNameLen];
      char port[kNameLen];
      lib_func_get_conn_str_prop(comp_file, component_name, slot, stream, class_text, port);
      for (const KeptStream* gone : removed) {
        const char* text = StreamClassText(gone->class_id);
        if (data_access::SameStreamName(stream, gone->name.c_str()) && text != nullptr &&
            SameTextIgnoringCase(class_text, text))
          return true;
      }
      return false;
    };
    for (const int direction : {kInletDirection, kExitDirection}) {
      if (removed.empty() || comp_object == nullptr || !comp_object->IsValid()) break;
      void* slots = list2_create();
      void* staying = list2_create();
      if (slots != nullptr && staying != nullptr) {
        lib_func_get_connector_list(direction, slots);
        bool dropped = false;
        for (int i = 0; i < list2_length(slots); ++i) {
          const char* slot = list2_get_item(slots, i, nullptr);
          if (slot == nullptr) continue;
          if (names_removed(slot)) {
            comp_object->DeleteSlots(slot);
            dropped = true;
          } else {
            list2_append_to_end(staying, slot, 0);
          }
        }
        if (dropped && list2_length(staying) > 0) lib_func_write_connector_list(staying, direction);
        if (dropped && list2_length(staying) == 0)
          lib_func_delete_connectors(comp_file, component_name, direction);
      }
      if (slots != nullptr) list2_delete(slots);
      if (staying != nullptr) list2_delete(staying);
    }
  }
  const int written = AddWarningAndError();
  if (saved == 0 || connected == 0) return 0;
  return written;
}

void CSizeEquip::KeepStreamForCommit(const char* stream, int class_id) {
  CommitStreams* commit = running_commit;
  if (commit == nullptr || commit->owner != this || stream == nullptr || stream[0] == '\0')
    return;
  // What the stream held when this Commit first touched it is what comes back.
  for (const KeptStream& kept : commit->streams) {
    if (kept.class_id == class_id && data_access::SameStreamName(kept.name.c_str(), stream))
      return;
  }
  KeptStream& kept = commit->streams.emplace_back(stream, class_id);
  CkvStream view(stream, class_id, project, 0);
  kept.existed = view.IsValid() && view.KeepSlots(kept.slots) != 0;
}

int CSizeEquip::AddWarningAndError() {
  if (proj_object == nullptr || !proj_object->IsValid()) return 0;
  struct MessageSlot {
    const CStrList* list;
    const char* slot;
  };
  const MessageSlot slots[] = {{&warnings, kSlotSizingWarnings},
                               {&errors, kSlotSizingErrors},
                               {&notes, kSlotSizingNotes},
                               {&calculations, kSlotSizingCalculations}};
  for (const MessageSlot& entry : slots) {
    if (entry.list->IsEmpty()) continue;
    proj_object->SetValue(entry.slot, entry.list->Joined("\n").c_str(), 0);
  }
  return 1;
}

int CSizeEquip::GetConnectedStreams() {
  void* inlets = list2_create();
  GetStreams(1, "", kPortInlet, inlets);
  const char* first_inlet = list2_get_item(inlets, 0, nullptr);
  if (first_inlet != nullptr && first_inlet[0] != '\0') AppendStreamToSinkList(first_inlet);
  list2_delete(inlets);

  void* outlets = list2_create();
  GetStreams(2, "", kPortOutlet, outlets);
  const char* first_outlet = list2_get_item(outlets, 0, nullptr);
  if (first_outlet != nullptr && first_outlet[0] != '\0') AppendStreamToSourceList(first_outlet);
  list2_delete(outlets);
  return 1;
}

int CSizeEquip::GetStreamInfo() { return 0; }

int CSizeEquip::UpdateSizeInfo() {
  // Only a stored size object is written: one that exists stands in an
  // existing database, and is valid.
  CkvGenericObject size_object(user_instance, size_file, object_name, 1, nullptr, 0);
  if (!size_object.Exists()) return 0;

  int copied = 0;
  // Numbered message slots left by an earlier request would outlive this
  // one's shorter lists, so every one of them goes before the new ones are
  // written; a copy takes them out with the slots kept from the size database.
  // A component database named as the size database makes the size object
  // the component record itself: a copy into it would only take the record's
  // own "object name" and the other slots kept out of the size database.
  const auto same_name = [](std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
  };
  const bool is_component_record = comp_object != nullptr &&
                                   same_name(comp_object->Fn(), size_object.Fn()) &&
                                   same_name(comp_object->Name(), size_object.Name());
  if (comp_object != nullptr && comp_object->IsValid() && !is_component_record)
    copied = size_object.CopyAllSlotsFrom(*comp_object, IsLeftOutOfSizeDb);
  if (copied == 0) size_object.DeleteSlotsWhere(IsNumberedMessageSlot);
  struct NumberedList {
    const CStrList* list;
    const char* format;
  };
  const NumberedList numbered[] = {{&warnings, kFormatWarningSlot},
                                   {&errors, kFormatErrorSlot},
                                   {&calculations, kFormatCalculationSlot},
                                   {&notes, kFormatNoteSlot}};
  // The names made so far, by format.
  thread_local std::deque<std::string> made_names[std::size(numbered)];
  for (std::size_t which = 0; which < std::size(numbered); ++which) {
    const NumberedList& entry = numbered[which];
    for (int i = 0; i < entry.list->GetLength(); ++i) {
      const char* item = entry.list->GetTextAt(i);
      if (item == nullptr) continue;
      size_object.SetValue(NumberedSlotName(entry.format, made_names[which], i), item, 0);
    }
  }
  return copied;
}

// Rigorous-program deck and result sections -------------------------------------

int CSizeEquip::hxrgdx_info_general_ok(FILE*, char*, char*) {
  m_printf("%s", kMsgBaseGeneralSection);
  return 1;
}

int CSizeEquip::hxrgdx_get_results() { return 1; }
int CSizeEquip::hxrgdx_info_geo_ok(FILE*, char*, char*) { return 1; }
int CSizeEquip::hxrgdx_info_proc_ok(FILE*, char*) { return 1; }
int CSizeEquip::hxrgdx_info_stre_ok(FILE*, char*) { return 1; }

// Report writer ------------------------------------------------------------------

void CSizeEquip::WriteToFile(const char* file_name, void* names, void* values) {
  if (file_name == nullptr || file_name[0] == '\0') return;
  const int count = list2_length(names);
  if (count != list2_length(values)) return;
  FILE* file = std::fopen(file_name, "a");
  if (file == nullptr) return;
  for (int i = count - 1; i >= 0; --i) {
    const char* name = list2_get_item(names, i, nullptr);
    const char* value_text = list2_get_item(values, i, nullptr);
    if (value_text == nullptr || value_text[0] == '\0') continue;
    // The value text is "number\nunits": split its two lines.
    std::vector<char> rest(value_text, value_text + std::strlen(value_text) + 1);
    std::vector<char> value(rest.size(), '\0');
    std::vector<char> units(rest.size(), '\0');
    list_pop_first(rest.data(), value.data(), value.size());
    list_pop_first(rest.data(), units.data(), units.size());
    std::fprintf(file, kReportLineFormat, name != nullptr ? name : "", value.data(),
                 units.data());
  }
  std::fclose(file);
}

// Results --------------------------------------------------------------------------

void ResultNotStoredText(const char* slot, bool finite, char* out, std::size_t size) {
  if (out == nullptr || size == 0) return;
  std::snprintf(out, size, kMsgResultNotStored, slot != nullptr ? slot : "",
                finite ? kReasonRefused : kReasonNotFinite);
}

int CSizeEquip::ClearErrorOnceStored(int stored) {
  if (stored && comp_object != nullptr && comp_object->IsValid()) {
    comp_object->DeleteSlots(kSlotItemError);
  }
  return stored;
}

int CSizeEquip::CheckResultStored(int stored, const char* slot, double value) {
  if (stored) return stored;
  char text[kResultMessageLen] = {};
  ResultNotStoredText(slot, std::isfinite(value), text, sizeof text);
  errors.AddTextList(text, '\n');
  return stored;
}
