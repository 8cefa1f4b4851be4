// One item driven through the host's batch order, and the run's report for
// people or as one JSON document.
#include "app/item_report.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/report_numbers.h"
#include "framework/host_lists.h"
#include "framework/size_equip.h"
#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/standin/store.h"

namespace dimensor_app {

namespace {

using Json = nlohmann::ordered_json;

// A text, or null when it is empty.
Json TextOrNull(const std::string& text) { return text.empty() ? Json() : Json(text); }

// Report texts.
constexpr const char* kProblemStartUp = "start-up failed: ";
constexpr const char* kProblemSize = "Size failed: ";
constexpr const char* kProblemCommit = "Commit failed: ";
constexpr const char* kProblemErrors = "sizing errors: ";
constexpr const char* kProblemRecordError = "the component record carries \"Error\": ";
constexpr const char* kNoMessage = "no message";
// A commit that cannot write the item's messages has nowhere to say why:
// the report names the missing project item.
constexpr const char* kProblemNoObjectName = "the component record \"%s\" has no \"object name\"";
constexpr const char* kProblemObjectNotInItems =
    "the component record \"%s\" names \"%s\" as its \"object name\", which is not in items";
constexpr std::string_view kStateSized = "sized";
constexpr std::string_view kStateFailed = "not sized";
constexpr std::string_view kTextResults = "results";
constexpr std::string_view kTextUtilityUse = "utility and fuel use";
constexpr const char* kTextSaved = "saved ";
constexpr const char* kTextNothingSaved = "nothing was saved";
constexpr const char* kTextSpoolUnread =
    "(the report of the items before this line could not all be read back from its file: ";
// Where the record's error text is found.
constexpr const char* kSlotObjectName = "object name";
constexpr const char* kSlotError = "Error";


// The host's calls, as the report names them.
constexpr std::string_view kCallIsValid = "IsValid";
constexpr std::string_view kCallGetLastInfo = "GetLastInfo";
constexpr std::string_view kCallSize = "Size";
constexpr std::string_view kCallCommit = "Commit";
constexpr std::string_view kCallUpdateSizeInfo = "UpdateSizeInfo";
// The calls of the batch order after construction, one report line each.
constexpr std::size_t kBatchOrderCalls = 5;

std::vector<std::string> ItemsOf(const CStrList& list) {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(std::max(list.GetLength(), 0)));
  for (int i = 0; i < list.GetLength(); ++i) {
    const char* text = list.GetTextAt(i);
    items.emplace_back(text != nullptr ? text : "");
  }
  return items;
}

// The four message lists in the order the write-back keeps them.
struct MessageList {
  const char* json_key;
  std::string_view text_label;
  std::vector<std::string> ItemReport::*items;
};
const MessageList kMessageLists[] = {
    {"warnings", "warning", &ItemReport::warnings},
    {"errors", "error", &ItemReport::errors},
    {"notes", "note", &ItemReport::notes},
    {"calculations", "calculation", &ItemReport::calculations},
};

// The first line of a text, for a one-line reason.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }


// Why the item has no project item to hold its messages, or empty when it
// has one (or its record cannot be read).
std::string MissingProjectItem(const SizerArgs& args, ComponentRecord& record) {
  const std::string tag = record.Name();
  if (tag.empty() || !record.IsValid()) return {};
  CkvSlot name;
  const bool named = record.GetValueWithInheritance(kSlotObjectName, name) && name.IsText() &&
                     name.Text()[0] != '\0';
  std::string text(kNameLen * 2 + 128, '\0');
  if (!named) {
    std::snprintf(text.data(), text.size(), kProblemNoObjectName,
                  data_access::NamePrefixForMessage(tag.c_str()).c_str());
  } else {
    CkvProjectObject item(name.Text(), KV_CLASS_PROJECT_ITEM, args.project, 0);
    if (item.IsValid()) return {};
    std::snprintf(text.data(), text.size(), kProblemObjectNotInItems,
                  data_access::NamePrefixForMessage(tag.c_str()).c_str(),
                  data_access::NamePrefixForMessage(name.Text()).c_str());
  }
  return text.c_str();
}

// The text of the "Error" slot of the item's component record, or empty.
std::string RecordError(ComponentRecord& record) {
  if (record.Name()[0] == '\0') return {};
  CkvSlot error;
  if (!record.IsValid() || !record.GetValue(kSlotError, error) || !error.IsText()) return {};
  return error.Text();
}

// The reason a step failed: the first thing the item said in it, or "no message".
std::string StepReason(const std::vector<std::string>& said) {
  return said.empty() ? kNoMessage : FirstLine(said.front());
}

// How far each of an item's message sources had grown when a step began, so
// that a failing step is reported by what the item said during that step.
struct SaidMark {
  std::size_t errors = 0;
  std::size_t warnings = 0;
  std::size_t shown = 0;
  std::size_t kept = 0;
};

SaidMark MarkNow(const CSizeEquip& sizer, const ItemReport& report) {
  return {static_cast<std::size_t>(sizer.GetErrors().GetLength()),
          static_cast<std::size_t>(sizer.GetWarnings().GetLength()), report.host_messages.size(),
          static_cast<std::size_t>(sizer.GetQuietMessages().GetLength())};
}

// The items a list gained since `from`; all of them when the list was
// emptied meanwhile.
std::vector<std::string> Since(const std::vector<std::string>& items, std::size_t from) {
  if (from > items.size()) from = 0;
  return {items.begin() + static_cast<std::ptrdiff_t>(from), items.end()};
}

// The first cause of a failing step: its first error, else its first
// warning, else the first message shown (or, by a quiet object, kept) in it.
// Empty when the step said nothing.
std::string StepCause(const CSizeEquip& sizer, const ItemReport& report, const SaidMark& from) {
  for (const std::vector<std::string>& said :
       {Since(ItemsOf(sizer.GetErrors()), from.errors),
        Since(ItemsOf(sizer.GetWarnings()), from.warnings),
        Since(report.host_messages, from.shown),
        Since(ItemsOf(sizer.GetQuietMessages()), from.kept)}) {
    if (!said.empty()) return StepReason(said);
  }
  return {};
}

// The step's own cause, else `known` (what the command can tell for
// itself), else what the item said before the step (an error its start-up
// or its input step reported explains a step that fails quietly after
// it), else "no message".
std::string FirstCause(const CSizeEquip& sizer, const ItemReport& report, const SaidMark& from,
                       const std::string& known = {}) {
  std::string cause = StepCause(sizer, report, from);
  if (cause.empty()) cause = known;
  if (cause.empty()) cause = StepCause(sizer, report, SaidMark{});
  return cause.empty() ? kNoMessage : cause;
}

}  // namespace

int RunReport::Count() const {
  return static_cast<int>(text_only ? outcomes.size() : items.size());
}

int RunReport::Sized() const {
  int sized = 0;
  if (text_only) {
    for (const Outcome& outcome : outcomes) sized += outcome.ok ? 1 : 0;
  } else {
    for (const ItemReport& item : items) sized += item.ok ? 1 : 0;
  }
  return sized;
}

int RunReport::Failed() const { return Count() - Sized(); }

namespace {

// A few dozen writes for the report of a large document; the lines of one
// block at most wait in memory.
constexpr std::size_t kItemsFileBlockBytes = std::size_t{1} << 18;

// Writes `text` at `offset` of `fd`; false when the file took less (a full
// disk, a file size limit).
bool WriteAt(int fd, std::string_view text, std::size_t offset) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::pwrite(fd, text.data() + written, text.size() - written,
                               static_cast<off_t>(offset + written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// Hands the first `bytes` of the report's file to `take`, block by block.
// False, with `code` the system's reason, when they cannot all be read.
template <typename Take>
bool ReadItemsFile(std::FILE* file, std::size_t bytes, Take take, int& code) {
  if (bytes == 0) return true;
  if (file == nullptr) {
    code = EBADF;
    return false;
  }
  const int fd = ::fileno(file);
  char block[1 << 16];
  std::size_t offset = 0;
  while (offset < bytes) {
    const ssize_t read = ::pread(fd, block, std::min(bytes - offset, sizeof block),
                                 static_cast<off_t>(offset));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) {
      code = read < 0 ? errno : EIO;
      return false;
    }
    take(std::string_view(block, static_cast<std::size_t>(read)));
    offset += static_cast<std::size_t>(read);
  }
  return true;
}

}  // namespace

void SizeItem(const SizingClass& sizing_class, const SizerArgs& args, ComponentRecord& record,
              ItemReport& report) {
  report.class_name = sizing_class.class_name;
  std::unique_ptr<CSizeEquip> sizer = sizing_class.make(args);
  report.calls.reserve(kBatchOrderCalls);
  const int valid = sizer->IsValid();
  report.calls.push_back({kCallIsValid, valid});
  if (!valid) {
    // The host only destroys an object whose start-up failed. Start-up
    // failures are shown by the host, never put in a message list.
    report.problem = kProblemStartUp + StepReason(report.host_messages);
    return;
  }
  report.calls.push_back({kCallGetLastInfo, sizer->GetLastInfo()});
  const SaidMark before_size = MarkNow(*sizer, report);
  const int sized = sizer->Size();
  report.calls.push_back({kCallSize, sized});
  // A failed Size is reported by what it said, not by what Commit adds.
  std::string size_cause;
  if (!sized) size_cause = FirstCause(*sizer, report, before_size);
  const SaidMark before_commit = MarkNow(*sizer, report);
  const int committed = sizer->Commit();
  report.calls.push_back({kCallCommit, committed});
  std::string commit_cause;
  if (!committed) commit_cause = FirstCause(*sizer, report, before_commit, MissingProjectItem(args, record));
  report.calls.push_back({kCallUpdateSizeInfo, sizer->UpdateSizeInfo()});
  report.warnings = ItemsOf(sizer->GetWarnings());
  report.errors = ItemsOf(sizer->GetErrors());
  report.notes = ItemsOf(sizer->GetNotes());
  report.calculations = ItemsOf(sizer->GetCalculations());
  // Sized only when every step said so, no error was reported and the
  // record carries no error text.
  const std::string record_error = RecordError(record);
  if (!sized) {
    report.problem = kProblemSize + size_cause;
  } else if (!committed) {
    report.problem = kProblemCommit + commit_cause;
  } else if (!report.errors.empty()) {
    report.problem = kProblemErrors + FirstLine(report.errors.front());
  } else if (!record_error.empty()) {
    report.problem = kProblemRecordError + FirstLine(record_error);
  }
  report.ok = report.problem.empty();
}

void SizeItem(const SizingClass& sizing_class, const SizerArgs& args, ItemReport& report) {
  ComponentRecord record(args.project, args.component_db,
                         RecordTagOf(args.project, args.component_db));
  SizeItem(sizing_class, args, record, report);
}

void AddLostResults(const std::vector<std::string>& slots, ItemReport& report) {
  for (const std::string& slot : slots) {
    char text[kNameLen + 128] = {};
    char refused[kNameLen + 128] = {};
    ResultNotStoredText(slot.c_str(), false, text, sizeof text);
    // A value made infinite by the units the record keeps is one the item
    // may have named as refused.
    ResultNotStoredText(slot.c_str(), true, refused, sizeof refused);
    bool named = false;
    for (const std::string& error : report.errors)
      named = named || error == text || error == refused;
    if (named) continue;
    report.errors.emplace_back(text);
    if (report.problem.empty()) report.problem = kProblemErrors + report.errors.front();
  }
  report.ok = report.problem.empty();
}

namespace {

// Whether a slot the run wrote may hold a result: no connector, no message
// list, not the error text.
bool MayBeResult(const std::string& slot) {
  // A stored name is read up to its first NUL, as the record reads it.
  return IsResultSlotName(std::string_view(slot.c_str()));
}

// A stored text as a C text reads it: up to its first NUL.
std::string_view AsCText(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

std::vector<ResultValue> ReadResults(ComponentRecord& record, std::vector<std::string> written) {
  std::vector<ResultValue> results;
  if (record.Name()[0] == '\0' || !record.IsValid()) return results;
  // Room for the results alone: the list is kept to the end of the run.
  written.erase(std::remove_if(written.begin(), written.end(),
                               [](const std::string& slot) { return !MayBeResult(slot); }),
                written.end());
  results.reserve(written.size());
  for (std::string& slot : written) {
    const std::optional<standin::ValueView> found = record.ReadSlot(slot.c_str(), false);
    if (!found) continue;
    const standin::ValueView& value = *found;
    const bool number = value.kind == KV_SLOT_NUMBER;
    const std::string_view text = AsCText(value.text);
    if (!number && !(value.kind == KV_SLOT_TEXT && text.find('\n') == std::string_view::npos))
      continue;
    ResultValue& result = results.emplace_back();
    result.slot = std::move(slot);
    result.is_number = number;
    if (number) {
      result.number = value.number;
      // Most numbers are bare: nothing to copy.
      if (!value.units.empty()) result.units = AsCText(value.units);
    } else {
      result.text = text;
    }
  }
  return results;
}

namespace {

// A shown text may grow fourfold: each control byte becomes "\xHH".
constexpr std::size_t kEscapedWidth = 4;
// Room for a line's indent, punctuation and number beside its texts: the
// widest is a result's ("    ", ": ", a number, " ", a line feed) or one
// call of the calls line (", ", " ", an int).
constexpr std::size_t kLineRoom = 64;
static_assert(kLineRoom >= 4 + 2 + kSixDigitTextRoom + 1 + 1);

bool IsTerminalControl(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7F;
}

// Texts are looked at eight bytes at a time, a word whose bytes are tested
// all at once.
using Word = std::uint64_t;
constexpr Word kOnes = 0x0101010101010101ULL;
constexpr Word kHighBits = 0x8080808080808080ULL;

// Whether a word has a byte below `limit` (at most 0x80); may say so of a
// word that has none, never the other way round.
constexpr bool AnyBelow(Word word, unsigned limit) {
  return ((word - limit * kOnes) & ~word & kHighBits) != 0;
}

// Whether `in_word` finds something in a word of `text`: a text of at
// least a word as words, its last one overlapping the one before; a
// shorter one as two overlapping halves of a word, or its bytes padded
// with a letter, which no test looks for.
template <typename InWord>
bool AnyWordFound(std::string_view text, InWord in_word) {
  using HalfWord = std::uint32_t;
  constexpr Word kPadding = 'a' * kOnes;
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  Word word = kPadding;
  if (size >= sizeof(Word)) {
    for (std::size_t i = 0; i + sizeof(Word) < size; i += sizeof(Word)) {
      std::memcpy(&word, bytes + i, sizeof word);
      if (in_word(word)) return true;
    }
    std::memcpy(&word, bytes + size - sizeof(Word), sizeof word);
  } else if (size >= sizeof(HalfWord)) {
    HalfWord first = 0;
    HalfWord last = 0;
    std::memcpy(&first, bytes, sizeof first);
    std::memcpy(&last, bytes + size - sizeof(HalfWord), sizeof last);
    word = first | (static_cast<Word>(last) << (8 * sizeof(HalfWord)));
  } else {
    for (std::size_t i = 0; i < size; ++i) {
      const unsigned shift = 8 * static_cast<unsigned>(i);
      word = (word & ~(Word{0xFF} << shift)) |
             (Word{static_cast<unsigned char>(bytes[i])} << shift);
    }
  }
  return in_word(word);
}

// Whether `text` may hold a control byte (line feeds and tabs count here):
// one below 0x20 or 0x7F; bytes from 0x80 on are no control.
bool MayHoldControl(std::string_view text) {
  return AnyWordFound(text, [](Word word) {
    const Word low = word & ~kHighBits;
    return (((low - 0x20 * kOnes) | (low + kOnes)) & ~word & kHighBits) != 0;
  });
}

// Whether `text` may need escapes in JSON: a byte below 0x20 or from 0x80
// on, a quote or a backslash.
bool MayNeedJsonEscape(std::string_view text) {
  return AnyWordFound(text, [](Word word) {
    return (word & kHighBits) != 0 || AnyBelow(word, 0x20) || AnyBelow(word ^ ('"' * kOnes), 1) ||
           AnyBelow(word ^ ('\\' * kOnes), 1);
  });
}

// Writes `text` as a terminal may show it at `out`, which has room for
// `kEscapedWidth` times the text; returns the end of what was written.
char* WriteTerminalText(std::string_view text, char* out) {
  // An empty text may have no place at all.
  if (text.empty()) return out;
  if (!MayHoldControl(text)) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
  }
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  for (char c : text) {
    if (!IsTerminalControl(c)) {
      *out++ = c;
      continue;
    }
    const unsigned char byte = static_cast<unsigned char>(c);
    const char escaped[] = {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    std::memcpy(out, escaped, sizeof escaped);
    out += sizeof escaped;
  }
  return out;
}

// Writes an item's lines into room taken beforehand, which `Room` gives.
class ItemTextWriter {
 public:
  // At most the room the lines of `item` take.
  static std::size_t Room(const ItemReport& item) {
    std::size_t texts = item.name.size() + item.class_name.size() + item.problem.size() +
                        item.note.size() + item.tag.size();
    for (const CallCode& call : item.calls) texts += call.call.size();
    for (const std::vector<ResultValue>* values : {&item.results, &item.utility_use})
      for (const ResultValue& result : *values)
        texts += result.slot.size() + result.text.size() + result.units.size();
    std::size_t lines =
        kFixedLines + item.calls.size() + item.results.size() + item.utility_use.size();
    for (const MessageList& list : kMessageLists) {
      for (const std::string& text : item.*list.items) texts += text.size();
      lines += (item.*list.items).size();
    }
    return kEscapedWidth * texts + kLineRoom * lines;
  }

  explicit ItemTextWriter(char* at) : at_(at) {}
  char* End() const { return at_; }

  void Lines(const ItemReport& item) {
    using namespace std::string_view_literals;
    Shown(item.name);
    Put(": "sv);
    if (!item.class_name.empty()) {
      Put(item.class_name);
      Put(": "sv);
    }
    Put(item.ok ? kStateSized : kStateFailed);
    if (!item.problem.empty()) {
      Put(": "sv);
      Shown(item.problem);
    }
    Put('\n');
    if (!item.note.empty()) {
      Put("  "sv);
      Shown(item.note);
      Put('\n');
    }
    if (CallsWorthALine(item)) {
      Put("  calls:"sv);
      std::string_view separator = " "sv;
      for (const CallCode& call : item.calls) {
        Put(separator);
        Put(call.call);
        Put(' ');
        at_ = std::to_chars(at_, at_ + kLineRoom, call.code).ptr;
        separator = ", "sv;
      }
      Put('\n');
    }
    if (!item.results.empty()) {
      Put("  "sv);
      Put(kTextResults);
      Put(" ("sv);
      Shown(item.tag);
      Put("):\n"sv);
      for (const ResultValue& result : item.results) {
        Put("    "sv);
        Put(result.slot);
        Put(": "sv);
        Result(result);
        Put('\n');
      }
    }
    if (!item.utility_use.empty()) {
      Put("  "sv);
      Put(kTextUtilityUse);
      Put(":\n"sv);
      for (const ResultValue& use : item.utility_use) {
        Put("    "sv);
        Shown(use.slot);
        Put(": "sv);
        Result(use);
        Put('\n');
      }
    }
    for (const MessageList& list : kMessageLists) {
      for (const std::string& text : item.*list.items) {
        Put("  "sv);
        Put(list.text_label);
        Put(": "sv);
        Shown(text);
        Put('\n');
      }
    }
  }

 private:
  // The item's first line, its note, its calls line and the headings of its
  // results and its utility use.
  static constexpr std::size_t kFixedLines = 5;

  // The codes explain a failure, so only an item that was not sized shows
  // them, and only when a call returned 0. A sized item's 0s are no failure:
  // `GetLastInfo` 0 is a class that reads its inputs in `Size`, and
  // `UpdateSizeInfo` 0 a document with no size database copy to update.
  static bool CallsWorthALine(const ItemReport& item) {
    if (item.ok) return false;
    for (const CallCode& call : item.calls)
      if (call.code == 0) return true;
    return false;
  }

  void Put(std::string_view text) {
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  void Put(char c) { *at_++ = c; }
  void Shown(std::string_view text) { at_ = WriteTerminalText(text, at_); }
  void Result(const ResultValue& result) {
    if (!result.is_number) {
      Shown(result.text);
      return;
    }
    // Results are shown to six significant digits, as an engineer reads
    // them; the saved document keeps every digit.
    at_ = SixSignificantDigits(at_, result.number);
    if (result.units.empty()) return;
    Put(' ');
    Shown(result.units);
  }

  char* at_;
};

// The lines of `item`, written into `room`, which only ever grows: one
// kept from item to item is taken once and never filled again.
std::string_view ItemLines(const ItemReport& item, std::string& room) {
  const std::size_t needed = ItemTextWriter::Room(item);
  if (room.size() < needed) room.resize(needed);
  ItemTextWriter writer(room.data());
  writer.Lines(item);
  return {room.data(), static_cast<std::size_t>(writer.End() - room.data())};
}

}  // namespace

void AppendTerminalText(std::string_view text, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + kEscapedWidth * text.size());
  out.resize(static_cast<std::size_t>(WriteTerminalText(text, out.data() + start) - out.data()));
}

std::string TerminalText(const std::string& text) {
  std::string shown;
  AppendTerminalText(text, shown);
  return shown;
}

void AppendItemText(const ItemReport& item, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + ItemTextWriter::Room(item));
  ItemTextWriter writer(out.data() + start);
  writer.Lines(item);
  out.resize(static_cast<std::size_t>(writer.End() - out.data()));
}

void RunReport::Add(ItemReport item) {
  if (!text_only) {
    items.push_back(std::move(item));
    return;
  }
  items_text += ItemLines(item, item_lines);
  if (items_text.size() >= kItemsFileBlockBytes && !items_file_failed) {
    if (!items_file_tried) {
      items_file_tried = true;
      items_file.reset(std::tmpfile());
    }
    // A block the file does not take whole stays here, and so does every
    // later item: the file keeps only the blocks it took.
    if (items_file && WriteAt(::fileno(items_file.get()), items_text, items_file_bytes)) {
      items_file_bytes += items_text.size();
      items_text.clear();
    } else {
      items_file_failed = true;
    }
  }
  outcomes.push_back(Outcome{std::move(item.name), item.ok});
}

void WriteItemText(const ItemReport& item, std::ostream& out) {
  std::string lines;
  AppendItemText(item, lines);
  out << lines;
}

void WriteTextReport(const RunReport& run, std::ostream& out) {
  bool whole = true;
  if (run.text_only) {
    int code = 0;
    if (!ReadItemsFile(run.items_file.get(), run.items_file_bytes,
                       [&out](std::string_view block) { out << block; }, code)) {
      // Only a fault of the disk itself: the lines the file took are gone.
      // The report is not whole, and says so where the command looks.
      out << kTextSpoolUnread << std::strerror(code) << ")\n";
      whole = false;
    }
    out << run.items_text;
  } else {
    for (const ItemReport& item : run.items) WriteItemText(item, out);
  }
  out << run.Count() << (run.Count() == 1 ? " item: " : " items: ") << run.Sized()
      << " sized, " << run.Failed() << " failed\n";
  // Totals alone would read as a run that kept its results.
  if (!run.saved_to.empty()) {
    out << kTextSaved << run.saved_to << "\n";
  } else {
    out << kTextNothingSaved << (run.error.empty() ? "" : ": " + TerminalText(run.error)) << "\n";
  }
  // The command tells a report that is not whole as one stdout did not take.
  if (!whole) out.setstate(std::ios::badbit);
}

namespace {

// A value as the report dumps it. Texts cut to a fixed buffer may end inside
// a UTF-8 sequence.
std::string Dumped(const Json& value) {
  return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

// A dumped text grows at most sixfold: a control byte becomes "\u00XX".
constexpr std::size_t kJsonEscapedWidth = 6;
// Room for a line's indent (two blanks a level, five levels deep at most),
// comma, line feed, a member's name and punctuation and a value that is no
// text (a number, "false", "null") beside the line's texts.
constexpr std::size_t kJsonLineRoom = 64;
// The levels within an item: the item, its codes, lists and results, one
// result.
constexpr std::size_t kJsonItemLevels = 3;
// Blanks an indent is copied from, as one word: the deepest indent of an
// item is two blanks a level for the report's two levels and the item's own.
constexpr char kJsonIndent[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                  ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
static_assert(sizeof kJsonIndent >= 2 * (2 + kJsonItemLevels));

// The JSON report's text, written as the library dumps a tree of it (two
// blanks a level, "{}" and "[]" when empty, members in the order first
// set), without building the tree; written into room measured beforehand.
class JsonReportText {
 public:
  // `depth`: the level the text starts at; `at`: room for it.
  JsonReportText(char* at, std::size_t depth) : at_(at), depth_(depth) {}
  char* End() const { return at_; }

  void OpenObject() { Open('{', '}'); }
  void OpenList() { Open('[', ']'); }
  void Close() {
    const Level level = levels_[--level_count_];
    if (level.any) LineBreak();
    *at_++ = level.close;
  }
  void Key(std::string_view key) {
    Next();
    Text(key);
    Put(": ");
  }
  void Item() { Next(); }

  // Plain texts (printable ASCII but the quote and the backslash) as they
  // are; any other is left to the library, whose escapes the report keeps.
  void Text(std::string_view text) {
    if (MayNeedJsonEscape(text)) {
      Put(Dumped(Json(std::string(text))));
      return;
    }
    *at_++ = '"';
    Put(text);
    *at_++ = '"';
  }
  void TextOrNull(std::string_view text) { text.empty() ? Null() : Text(text); }
  void Null() { Put("null"); }
  void Bool(bool value) { Put(value ? std::string_view("true") : std::string_view("false")); }
  void Whole(int whole) { at_ = std::to_chars(at_, at_ + kJsonLineRoom, whole).ptr; }
  // As the library writes a floating-point number: its shortest text that
  // reads back, with ".0" when whole; null when not finite.
  void Number(double number) {
    if (!std::isfinite(number)) {
      Null();
      return;
    }
    char digits[64];
    Put(std::string_view(digits, static_cast<std::size_t>(
                                     nlohmann::detail::to_chars(digits, digits + sizeof digits,
                                                                number) -
                                     digits)));
  }
  void Texts(const std::vector<std::string>& texts) {
    OpenList();
    for (const std::string& text : texts) {
      Item();
      Text(text);
    }
    Close();
  }

 private:
  struct Level {
    char close = '}';
    bool any = false;  // a member or item written
  };
  void Put(std::string_view text) {
    // An empty text may have no place at all.
    if (!text.empty()) std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  void Open(char open, char close) {
    *at_++ = open;
    levels_.at(level_count_++) = Level{close};
  }
  void Next() {
    Level& level = levels_[level_count_ - 1];
    if (level.any) *at_++ = ',';
    level.any = true;
    LineBreak();
  }
  void LineBreak() {
    *at_++ = '\n';
    std::memcpy(at_, kJsonIndent, sizeof kJsonIndent);
    at_ += 2 * (depth_ + level_count_);
  }

  char* at_;
  std::size_t depth_;
  std::array<Level, kJsonItemLevels> levels_;
  std::size_t level_count_ = 0;
};

// The members of an object built by assigning each in turn: a name set
// again keeps its first place and takes the last value.
template <typename Value>
std::vector<std::pair<std::string_view, Value>> LastByName(
    const std::vector<std::pair<std::string_view, Value>>& assigned) {
  std::vector<std::pair<std::string_view, Value>> members;
  for (const auto& [name, value] : assigned) {
    const auto same = std::find_if(members.begin(), members.end(),
                                   [&](const auto& member) { return member.first == name; });
    if (same != members.end()) {
      same->second = value;
    } else {
      members.emplace_back(name, value);
    }
  }
  return members;
}

// Hands each member of an object built by assigning `entries` in turn, by
// the names `name_of` gives, to `member` (name, entry): a name set again
// keeps its first place and takes the last entry. Names mostly differ, and
// are then handed over as they come.
template <typename Entry, typename NameOf, typename Member>
void EachMember(const std::vector<Entry>& entries, NameOf name_of, Member member) {
  bool repeated = false;
  for (std::size_t i = 0; i < entries.size() && !repeated; ++i) {
    for (std::size_t j = 0; j < i && !repeated; ++j)
      repeated = name_of(entries[i]) == name_of(entries[j]);
  }
  if (!repeated) {
    for (const Entry& entry : entries) member(name_of(entry), entry);
    return;
  }
  std::vector<std::pair<std::string_view, const Entry*>> assigned;
  assigned.reserve(entries.size());
  for (const Entry& entry : entries) assigned.emplace_back(name_of(entry), &entry);
  for (const auto& [name, entry] : LastByName(assigned)) member(name, *entry);
}

// The room the JSON text of `item` takes at most.
std::size_t ItemJsonRoom(const ItemReport& item) {
  // The item's members and the lines that close its codes, lists, results
  // and itself.
  constexpr std::size_t kFixedLines = 26;
  // A result's key, value, units and closing line.
  constexpr std::size_t kLinesPerResult = 4;
  std::size_t texts = item.name.size() + item.class_name.size() + item.tag.size() +
                      item.problem.size() + item.note.size();
  std::size_t lines = kFixedLines + item.calls.size() +
                      kLinesPerResult * (item.results.size() + item.utility_use.size());
  for (const CallCode& call : item.calls) texts += call.call.size();
  for (const std::vector<ResultValue>* values : {&item.results, &item.utility_use})
    for (const ResultValue& result : *values)
      texts += result.slot.size() + result.text.size() + result.units.size();
  const auto add_texts = [&](const std::vector<std::string>& list) {
    for (const std::string& text : list) texts += text.size();
    lines += list.size();
  };
  for (const MessageList& list : kMessageLists) add_texts(item.*list.items);
  add_texts(item.host_messages);
  return kJsonEscapedWidth * texts + kJsonLineRoom * lines + sizeof kJsonIndent;
}

// An item of the JSON report, at the level of the report's items, written
// into `room`, which only ever grows.
std::string_view ItemJson(const ItemReport& item, std::string& room) {
  // The report's object, its "items" list.
  static constexpr std::size_t kItemDepth = 2;
  const std::size_t needed = ItemJsonRoom(item);
  if (room.size() < needed) room.resize(needed);
  JsonReportText json(room.data(), kItemDepth);
  json.OpenObject();
  json.Key("name");
  json.Text(item.name);
  json.Key("class");
  json.TextOrNull(item.class_name);
  json.Key("tag");
  json.TextOrNull(item.tag);
  json.Key("codes");
  json.OpenObject();
  EachMember(
      item.calls, [](const CallCode& call) { return call.call; },
      [&json](std::string_view call, const CallCode& code) {
        json.Key(call);
        json.Whole(code.code);
      });
  json.Close();
  for (const MessageList& list : kMessageLists) {
    json.Key(list.json_key);
    json.Texts(item.*list.items);
  }
  json.Key("host_messages");
  json.Texts(item.host_messages);
  const auto values = [&json](const char* key, const std::vector<ResultValue>& entries) {
    json.Key(key);
    json.OpenObject();
    EachMember(
        entries, [](const ResultValue& result) { return std::string_view(result.slot); },
        [&json](std::string_view slot, const ResultValue& result) {
          json.Key(slot);
          json.OpenObject();
          json.Key("value");
          if (result.is_number) {
            json.Number(result.number);
          } else {
            json.Text(result.text);
          }
          json.Key("units");
          json.TextOrNull(result.units);
          json.Close();
        });
    json.Close();
  };
  values("results", item.results);
  values("utility_use", item.utility_use);
  json.Key("problem");
  json.TextOrNull(item.problem);
  if (!item.note.empty()) {
    json.Key("note");
    json.Text(item.note);
  }
  json.Key("ok");
  json.Bool(item.ok);
  json.Close();
  return {room.data(), static_cast<std::size_t>(json.End() - room.data())};
}

}  // namespace

// The report is written item by item, as a tree of the whole run would dump
// it: such a tree, and its text, would outgrow the store of the run.
void WriteJsonReport(const RunReport& run, std::ostream& out) {
  out << "{\n  \"document\": " << Dumped(run.document) << ",\n  \"saved_to\": "
      << Dumped(TextOrNull(run.saved_to)) << ",\n  \"items\": [";
  const char* separator = "\n    ";
  std::string room;
  for (const ItemReport& item : run.items) {
    out << separator << ItemJson(item, room);
    separator = ",\n    ";
  }
  if (!run.items.empty()) out << "\n  ";
  out << "],\n  \"sized\": " << run.Sized() << ",\n  \"failed\": " << run.Failed();
  if (!run.error.empty()) out << ",\n  \"error\": " << Dumped(run.error);
  out << "\n}\n";
}

void WriteJsonError(const std::string& document, const std::string& error, std::ostream& out) {
  Json answer;
  answer["document"] = document;
  answer["error"] = error;
  out << Dumped(answer) << "\n";
}

}  // namespace dimensor_app
