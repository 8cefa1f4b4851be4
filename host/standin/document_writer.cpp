// The project document written from a store: the JSON text streamed
// section by section and object by object as it is produced.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/standin/document.h"
#include "host/standin/document_format.h"
#include "host/standin/store.h"

namespace standin {

namespace {

using namespace document_format;
using Json = nlohmann::ordered_json;

// Saving ---------------------------------------------------------------------------------

// Copies `count` bytes from `from` to `out`. Most texts written are names
// and short values: up to sixteen bytes go as two words or halves that may
// overlap, inline, where a call of the library's copy costs more than the
// copy; a longer text goes to the library.
inline void CopyBytes(char* out, const char* from, std::size_t count) {
  const auto two = [&](auto half) {
    constexpr std::size_t kSize = sizeof half;
    decltype(half) last;
    std::memcpy(&half, from, kSize);
    std::memcpy(&last, from + count - kSize, kSize);
    std::memcpy(out, &half, kSize);
    std::memcpy(out + count - kSize, &last, kSize);
  };
  if (count > 16) {
    std::memcpy(out, from, count);
  } else if (count >= 8) {
    two(std::uint64_t{});
  } else if (count >= 4) {
    two(std::uint32_t{});
  } else if (count != 0) {
    out[0] = from[0];
    out[count / 2] = from[count / 2];
    out[count - 1] = from[count - 1];
  }
}

// Fields that some sections write before "parent" and "slots".
enum class OwnField { kNone, kLineName, kClass, kModel };

// The saved text, written as it is produced, section by section and object
// by object, so that no tree of the document is held beside the store. The
// layout is nlohmann's dump with an indent of two: a member or list item a
// line, two more blanks a level, "{}" and "[]" when empty, a whole number
// without a fraction, any other number as its shortest text that reads back.
class DocumentWriter {
 public:
  // With a sink, the text goes out in whole blocks of kFlushBytes whenever
  // one is ready; Take then gives what is left.
  explicit DocumentWriter(const std::function<bool(std::string_view)>* sink = nullptr)
      : sink_(sink) {
    // A block and the object that ends it, so the text does not double.
    text_.resize(sink_ != nullptr ? kFlushBytes + kFlushBytes / 4 : kFirstBytes);
    at_ = text_.data();
    limit_ = at_ + text_.size();
  }

  // Opens an object or a list: the document itself, the value of the member
  // just begun or the next item of a list.
  void OpenObject() { Open('{', '}'); }
  void OpenList() { Open('[', ']'); }
  // The same as the value of a new member `key` of the open object.
  void OpenObject(std::string_view key) {
    Key(key);
    Open('{', '}');
  }
  void OpenList(std::string_view key) {
    Key(key);
    Open('[', ']');
  }
  void Close() {
    const Level level = levels_.back();
    levels_.pop_back();
    if (level.any) NewLine();
    Put(level.close);
  }
  // Begins a member of the open object; its value follows.
  void Key(std::string_view key) {
    NextLine();
    String(key);
    Append(kKeySeparator);
  }
  // Key that is one of the format's own field names, which need no escapes.
  void FieldKey(std::string_view field) { PlainKeyOnNextLine(field); }
  // Key for a slot's name, known by its number in the store's name table:
  // a document repeats a few thousand names hundreds of thousands of times,
  // so whether one is written as it is is found once per name.
  void SlotKey(std::uint32_t number, std::string_view name);
  // Begins an item of the open list; its value follows.
  void Item() { NextLine(); }

  void String(std::string_view text);
  void Bool(bool value) { Append(value ? kTrue : kFalse); }
  void Null() { Append(kNull); }
  void Whole(std::int64_t whole) { AppendChars(whole); }
  void Number(double number);
  // A slot's or criterion's value: a text, a number (with its units as
  // {"value": n, "units": "U"}) or a list of texts.
  void SlotValue(const ValueView& value);

  // A stored object as the member `key`, with its section's own field.
  void ObjectMember(std::string_view key, const Object& object, OwnField own);

  // Hands the whole blocks written so far to the sink (if any), or all of
  // the text when `always`; false once the sink failed.
  bool Flush(bool always = false) {
    const std::size_t used = Used();
    if (sink_ == nullptr || !ok_ || (!always && used < kFlushBytes)) return ok_;
    const std::size_t out = always ? used : used - used % kFlushBytes;
    ok_ = (*sink_)(std::string_view(text_.data(), out));
    std::memmove(text_.data(), text_.data() + out, used - out);
    at_ = text_.data() + (used - out);
    return ok_;
  }
  std::string Take() {
    Put('\n');
    text_.resize(Used());
    at_ = limit_ = nullptr;
    return std::move(text_);
  }

 private:
  static constexpr unsigned kIndentStep = 2;
  static constexpr std::string_view kKeySeparator = ": ";
  static constexpr std::string_view kTrue = "true";
  static constexpr std::string_view kFalse = "false";
  static constexpr std::string_view kNull = "null";
  // A file is written in blocks of this size, each at a multiple of it.
  static constexpr std::size_t kFlushBytes = 1 << 20;
  // Where a text held whole starts; it doubles as it fills.
  static constexpr std::size_t kFirstBytes = 1 << 16;

  struct Level {
    char close;
    bool any = false;  // a member or item written
  };

  // The text is written straight into `text_`, whose size is the room
  // there is; it is written up to `at_`, and `limit_` is its end. One check
  // of room for each piece, not one for each byte; the place is kept as
  // pointers, which each piece reads and moves with fewer steps than a count.
  char* Room(std::size_t count) {
    if (static_cast<std::size_t>(limit_ - at_) < count) [[unlikely]]
      Grow(count);
    return at_;
  }
  [[gnu::noinline]] void Grow(std::size_t count) {
    const std::size_t used = Used();
    text_.resize(std::max(2 * text_.size(), used + count));
    at_ = text_.data() + used;
    limit_ = text_.data() + text_.size();
  }
  std::size_t Used() const { return static_cast<std::size_t>(at_ - text_.data()); }
  void Advance(char* end) { at_ = end; }
  void Put(char c) {
    *Room(1) = c;
    ++at_;
  }
  void Append(std::string_view piece) {
    std::memcpy(Room(piece.size()), piece.data(), piece.size());
    at_ += piece.size();
  }

  // A text known to need no escapes, between its quotes.
  void PutPlainText(std::string_view text) {
    char* out = Room(text.size() + 2);
    *out++ = '"';
    CopyBytes(out, text.data(), text.size());
    out += text.size();
    *out++ = '"';
    Advance(out);
  }
  // A number's units: see plain_units_.
  void Units(std::string_view units);

  // A key known to need no escapes, between its quotes, and the separator,
  // at `out`; where it ends.
  static constexpr std::size_t PlainKeyRoom(std::string_view key) {
    return key.size() + 2 + kKeySeparator.size();
  }
  static char* WritePlainKey(char* out, std::string_view key) {
    *out++ = '"';
    CopyBytes(out, key.data(), key.size());
    out += key.size();
    *out++ = '"';
    std::memcpy(out, kKeySeparator.data(), kKeySeparator.size());
    return out + kKeySeparator.size();
  }
  // A line break to `indent` and a key that needs no escapes, as one piece:
  // nearly every line of a document is one.
  void PlainKeyLine(bool comma, std::size_t indent, std::string_view key) {
    char* out = Room(LineBreakRoom(indent) + PlainKeyRoom(key));
    Advance(WritePlainKey(WriteLineBreak(out, comma, indent), key));
  }
  // The same as the next member of the open object.
  void PlainKeyOnNextLine(std::string_view key) {
    Level& level = levels_.back();
    const bool comma = level.any;
    level.any = true;
    PlainKeyLine(comma, kIndentStep * levels_.size(), key);
  }

  void Open(char open, char close) {
    Put(open);
    levels_.push_back(Level{close});
  }
  void NewLine() { LineBreak(/*comma=*/false); }
  void NextLine() {
    LineBreak(levels_.back().any);
    levels_.back().any = true;
  }
  void LineBreak(bool comma) { LineBreakTo(comma, kIndentStep * levels_.size()); }
  void LineBreakTo(bool comma, std::size_t indent) {
    Advance(WriteLineBreak(Room(LineBreakRoom(indent)), comma, indent));
  }
  // The blanks of a usual depth go as one piece of fixed size (past the
  // indent, into room the text does not use yet).
  static constexpr std::size_t LineBreakRoom(std::size_t indent) {
    return 2 + std::max(indent, sizeof kBlanks);
  }
  static char* WriteLineBreak(char* out, bool comma, std::size_t indent) {
    if (comma) *out++ = ',';
    *out++ = '\n';
    if (indent <= sizeof kBlanks) {
      std::memcpy(out, kBlanks, sizeof kBlanks);
    } else {
      std::memset(out, ' ', indent);
    }
    return out + indent;
  }
  static constexpr char kBlanks[32] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                       ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                       ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  // A text is looked at a piece of this many bytes at a time.
  static constexpr std::size_t kPieceBytes = 256;
  // Writes the plain bytes of `text` from `from` on, a piece at a time; the
  // place of the first byte that is not plain, or the text's size. So few
  // bytes are not plain that looking at a piece once copied, where a word of
  // plain bytes can follow it, costs less than looking before copying, and
  // a piece copied past a byte that is not plain is only overwritten.
  std::size_t PlainPieces(std::string_view text, std::size_t from);
  // The number as loaded while it is the one stored, else its own text.
  void Number(const ValueView& value);
  // {"value": n, "units": "U"}
  void NumberWithUnits(const ValueView& value);
  // A number that is neither whole nor beyond the doubles, as its shortest
  // text that reads back.
  void Shortest(double number);
  template <typename T>
  void AppendChars(T number) {
    static constexpr std::size_t kMostDigits = 32;
    char* out = Room(kMostDigits);
    Advance(std::to_chars(out, out + kMostDigits, number).ptr);
  }

  // Spellings of units found to need no escapes, by where they lie. A
  // document names a few units hundreds of thousands of times, each from
  // one place in the store, which nothing changes while it is saved.
  std::array<std::string_view, 16> plain_units_{};

  // The shortest texts of numbers written lately, by their bits: a plant
  // holds the same few design values (a density, a factor, a margin) over
  // and over, and working out a number's shortest text costs hundreds of
  // instructions. A text depends on the number's bits alone; the table is of
  // a fixed size, whatever the document.
  static constexpr std::size_t kMostNumberChars = 64;
  static constexpr unsigned kNumberTextBits = 8;
  static constexpr std::uint64_t kNumberHashFactor = 0x9E3779B97F4A7C15ULL;
  struct NumberText {
    std::uint64_t bits = 0;
    std::uint8_t size = 0;  // none yet while 0
    char text[31] = {};     // the longest shortest text of a double is 24
  };
  static_assert(sizeof NumberText::text <= kMostNumberChars);
  std::array<NumberText, std::size_t{1} << kNumberTextBits> number_texts_{};

  enum class NameLayout : unsigned char { kUnknown, kAsItIs, kEscaped };
  std::vector<NameLayout> name_layouts_;  // by name number

  std::string text_;
  char* at_ = nullptr;
  char* limit_ = nullptr;
  std::vector<Level> levels_;
  const std::function<bool(std::string_view)>* sink_ = nullptr;
  bool ok_ = true;
};

using Word = document_format::TextWord;

// How many of the `count` bytes at `bytes` are plain (printable ASCII other
// than the quote and the backslash, held as they are in the saved document)
// before the first that is not. A word of plain bytes must follow them: the
// last word looked at may reach into it.
std::size_t PlainLength(const char* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; i += sizeof(Word)) {
    Word word;
    std::memcpy(&word, bytes + i, sizeof word);
    const std::size_t first = document_format::FirstNotPlain(word);
    if (first < sizeof(Word)) return i + first;
  }
  return count;
}

// A word of plain bytes, to follow the bytes PlainLength looks at.
constexpr char kPlainWord[sizeof(Word)] = {'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a'};

bool AllPlain(std::string_view text) {
  std::string padded(text);
  padded.append(kPlainWord, sizeof kPlainWord);
  return PlainLength(padded.data(), text.size()) == text.size();
}

void DocumentWriter::Units(std::string_view units) {
  const std::size_t place =
      (reinterpret_cast<std::uintptr_t>(units.data()) / alignof(std::max_align_t)) %
      plain_units_.size();
  std::string_view& known = plain_units_[place];
  if (known.data() == units.data() && known.size() == units.size()) {
    PutPlainText(units);
    return;
  }
  String(units);
  if (AllPlain(units)) known = units;
}

void DocumentWriter::SlotKey(std::uint32_t number, std::string_view name) {
  if (number >= name_layouts_.size())
    name_layouts_.resize(number + 1 + number / 2, NameLayout::kUnknown);
  NameLayout& layout = name_layouts_[number];
  if (layout == NameLayout::kUnknown) {
    layout = AllPlain(name) ? NameLayout::kAsItIs : NameLayout::kEscaped;
  }
  if (layout == NameLayout::kEscaped) {
    Key(name);
    return;
  }
  PlainKeyOnNextLine(name);
}

std::size_t DocumentWriter::PlainPieces(std::string_view text, std::size_t from) {
  while (from < text.size()) {
    const std::size_t piece = std::min(text.size() - from, kPieceBytes);
    char* out = Room(piece + sizeof(Word));
    CopyBytes(out, text.data() + from, piece);
    std::memcpy(out + piece, kPlainWord, sizeof kPlainWord);
    const std::size_t plain = PlainLength(out, piece);
    Advance(out + plain);
    from += plain;
    if (plain < piece) break;
  }
  return from;
}

// A text as nlohmann's dump writes it (characters beyond ASCII as they are,
// the short escapes, \u00XX for the other control characters). A text that
// is not UTF-8 (a module's fixed-size buffer may cut a character in two) is
// laid out by the library, which writes its stray bytes as U+FFFD: refusing
// it would lose the whole run's results, and dropping the bytes silently
// would hide that they were there.
void DocumentWriter::String(std::string_view text) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  const std::size_t start = Used();
  std::size_t i = 0;
  // Most texts are names and short values, plain all through: such a text
  // goes out between its quotes at once; any other goes on from its first
  // byte that is not plain.
  if (text.size() <= kPieceBytes) {
    char* out = Room(text.size() + 2 + sizeof(Word));
    out[0] = '"';
    CopyBytes(out + 1, text.data(), text.size());
    std::memcpy(out + 1 + text.size(), kPlainWord, sizeof kPlainWord);
    i = PlainLength(out + 1, text.size());
    if (i == text.size()) {
      out[1 + text.size()] = '"';
      Advance(out + text.size() + 2);
      return;
    }
    Advance(out + 1 + i);
  } else {
    Put('"');
    i = PlainPieces(text, 0);
  }
  while (i < text.size()) {
    const char c = text[i];
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x80) {
      const std::size_t length = Utf8SequenceLength(text.substr(i));
      if (length == 0) {
        at_ = text_.data() + start;
        Append(Json(std::string(text))
                   .dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace));
        return;
      }
      Append(text.substr(i, length));
      i = PlainPieces(text, i + length);
      continue;
    }
    ++i;
    switch (c) {
      case '"': Append("\\\""); break;
      case '\\': Append("\\\\"); break;
      case '\b': Append("\\b"); break;
      case '\f': Append("\\f"); break;
      case '\n': Append("\\n"); break;
      case '\r': Append("\\r"); break;
      case '\t': Append("\\t"); break;
      default: {
        const char escaped[] = {'\\', 'u', '0', '0', kHexDigits[code >> 4], kHexDigits[code & 0xF]};
        Append(std::string_view(escaped, sizeof escaped));
      }
    }
    i = PlainPieces(text, i);
  }
  Put('"');
}

void DocumentWriter::Number(double number) {
  if (std::isfinite(number) && number == std::floor(number) &&
      std::fabs(number) < kExactWholeLimit) {
    Whole(static_cast<std::int64_t>(number));
  } else if (!std::isfinite(number)) {
    Null();
  } else {
    Shortest(number);
  }
}

void DocumentWriter::Shortest(double number) {
  const auto bits = std::bit_cast<std::uint64_t>(number);
  NumberText& known = number_texts_[(bits * kNumberHashFactor) >> (64 - kNumberTextBits)];
  char* out = Room(kMostNumberChars);
  if (known.size != 0 && known.bits == bits) {
    std::memcpy(out, known.text, sizeof known.text);
    Advance(out + known.size);
    return;
  }
  char* const end = nlohmann::detail::to_chars(out, out + kMostNumberChars, number);
  const auto size = static_cast<std::size_t>(end - out);
  if (size <= sizeof known.text) {
    known.bits = bits;
    known.size = static_cast<std::uint8_t>(size);
    std::memcpy(known.text, out, size);
  }
  Advance(end);
}

void DocumentWriter::Number(const ValueView& value) {
  if (!value.whole_digits.empty()) {
    Append(value.whole_digits);
  } else if (const std::optional<Value::Whole> whole = value.ExactWhole()) {
    if (whole->negative && whole->magnitude != 0) Put('-');
    AppendChars(whole->magnitude);
  } else {
    Number(value.number);
  }
}

void DocumentWriter::NumberWithUnits(const ValueView& value) {
  // An object of two members, as OpenObject, FieldKey and Close lay it out,
  // written without a level of its own: a document holds one for nearly
  // every number.
  const std::size_t indent = kIndentStep * levels_.size();
  Put('{');
  PlainKeyLine(/*comma=*/false, indent + kIndentStep, kFieldValue);
  Number(value);
  PlainKeyLine(/*comma=*/true, indent + kIndentStep, kFieldUnits);
  Units(value.units);
  LineBreakTo(/*comma=*/false, indent);
  Put('}');
}

void DocumentWriter::SlotValue(const ValueView& value) {
  switch (value.kind) {
    case KV_SLOT_TEXT:
      String(value.text);
      return;
    case KV_SLOT_NUMBER:
      if (value.units.empty()) {
        Number(value);
      } else {
        NumberWithUnits(value);
      }
      return;
    case KV_SLOT_LIST:
      OpenList();
      for (std::string_view item : value.items) {
        Item();
        String(item);
      }
      Close();
      return;
    case KV_SLOT_NONE:
      break;
  }
  Null();
}

void DocumentWriter::ObjectMember(std::string_view key, const Object& object, OwnField own) {
  OpenObject(key);
  if (own == OwnField::kLineName && object.line_name) {
    FieldKey(kFieldLineName);
    String(*object.line_name);
  }
  if (own == OwnField::kClass) {
    FieldKey(kFieldClass);
    Whole(object.block_class);
  }
  if (own == OwnField::kModel) {
    FieldKey(kFieldModel);
    String(object.Model());
  }
  if (object.parent) {
    FieldKey(kFieldParent);
    if (object.parent->database.empty()) {
      String(object.parent->object);
    } else {
      OpenObject();
      FieldKey(kFieldDatabase);
      String(object.parent->database);
      FieldKey(kFieldObject);
      String(object.parent->object);
      Close();
    }
  }
  if (!object.Slots().empty()) {
    OpenObject(kFieldSlots);
    const SlotList slots = object.Slots();
    for (SlotList::Iterator at = slots.begin(); at != slots.end(); ++at) {
      const Slot slot = *at;
      SlotKey(at.NameNumber(), slot.name);
      SlotValue(slot.value);
    }
    Close();
  }
  Close();
}

// Which objects of a database a section holds.
enum class Pick { kAll, kBlocks, kPlain };

bool Picked(const Object& object, Pick pick) {
  if (pick == Pick::kAll) return true;
  return (object.block_class == kPlainObjectClass) == (pick == Pick::kPlain);
}

// A database's objects by name, each with its section's own field.
void WriteDatabase(DocumentWriter& writer, const Database& database,
                   OwnField own = OwnField::kNone, Pick pick = Pick::kAll) {
  writer.OpenObject();
  for (const Object& object : database.Objects()) {
    if (!Picked(object, pick)) continue;
    writer.ObjectMember(object.Name(), object, own);
    writer.Flush();
  }
  writer.Close();
}

bool HasPlainObjects(const Database& database) {
  for (const Object& object : database.Objects())
    if (Picked(object, Pick::kPlain)) return true;
  return false;
}

// Project databases by name, then installation databases by path.
void WriteDatabases(DocumentWriter& writer, const Store& store) {
  const std::size_t system_prefix = SystemDatabaseName("").size();
  const struct {
    const char* section;
    DatabaseKind kind;
    std::size_t name_start;
  } groups[] = {{kSectionDatabases, DatabaseKind::kProject, 0},
                {kSectionSystemDatabases, DatabaseKind::kSystem, system_prefix}};
  for (const auto& group : groups) {
    writer.OpenObject(group.section);
    for (const Database& database : store.Databases()) {
      if (database.Kind() != group.kind) continue;
      writer.Key(std::string_view(database.Name()).substr(group.name_start));
      WriteDatabase(writer, database);
    }
    writer.Close();
  }
}

void WriteStreams(DocumentWriter& writer, const Store& store) {
  writer.OpenObject(kSectionStreams);
  for (const StreamClassInfo& info : kStreamClasses) {
    const Database* streams = store.FindDatabase(StreamDatabaseName(info.class_id));
    if (streams == nullptr || streams->Objects().empty()) continue;
    writer.Key(info.text);
    WriteDatabase(writer, *streams, OwnField::kLineName);
  }
  writer.Close();
}

void WriteProject(DocumentWriter& writer, const ProjectSettings& project) {
  writer.OpenObject(kSectionProject);
  writer.FieldKey(kFieldValid);
  writer.Bool(project.valid);
  writer.FieldKey(kFieldUnitSet);
  writer.String(project.unit_set == UnitSet::kMetric ? kUnitSetMetric : kUnitSetEnglish);
  writer.FieldKey(kFieldUserInstance);
  writer.Whole(project.user_instance);
  if (project.folder) {
    writer.FieldKey(kFieldFolder);
    writer.String(*project.folder);
  }
  writer.Close();
}

void WriteSimulation(DocumentWriter& writer, const std::optional<SimulationSettings>& simulation) {
  writer.Key(kSectionSimulation);
  if (!simulation) {
    writer.Null();
    return;
  }
  writer.OpenObject();
  writer.FieldKey(kFieldValid);
  writer.Bool(simulation->valid);
  writer.FieldKey(kFieldSimulator);
  writer.Whole(simulation->simulator);
  writer.Close();
}

void WriteNamedTexts(DocumentWriter& writer, const char* section, const NamedTexts& texts) {
  writer.OpenObject(section);
  for (const auto& [name, text] : texts) {
    writer.Key(name);
    writer.String(text);
  }
  writer.Close();
}

// The connections one by one, as the large sections are: a plant has about
// two for each item.
void WriteConnections(DocumentWriter& writer, const Store& store) {
  writer.OpenList(kSectionConnections);
  for (const Connection& c : store.Connections()) {
    writer.Item();
    writer.OpenObject();
    writer.FieldKey(kFieldStream);
    writer.String(c.stream);
    writer.FieldKey(kFieldClass);
    writer.Whole(c.class_id);
    writer.FieldKey(kFieldItem);
    writer.String(c.item);
    writer.FieldKey(kFieldEnd);
    writer.String(c.end == ConnectionEnd::kSource ? kEndSource : kEndSink);
    writer.Close();
    writer.Flush();
  }
  writer.Close();
}

void WriteCriteria(DocumentWriter& writer, const Store& store) {
  writer.OpenObject(kSectionDesignCriteria);
  for (const CriteriaSet& set : store.design_criteria) {
    writer.OpenObject(set.key);
    for (const Criterion& criterion : set.criteria) {
      writer.Key(criterion.name);
      writer.SlotValue(criterion.value.View());
    }
    writer.Close();
  }
  writer.Close();
}

void WriteMargin(DocumentWriter& writer, const char* field, const RuleMargin& margin) {
  writer.Key(field);
  writer.SlotValue(ValueView::OfNumber(margin.value, margin.units));
}

void WriteRules(DocumentWriter& writer, const Store& store) {
  writer.OpenObject(kSectionDesignRules);
  for (const DesignRule& rule : store.design_rules) {
    writer.OpenObject(rule.key);
    if (rule.pressure_factor) {
      writer.FieldKey(kFieldPressureFactor);
      writer.Number(*rule.pressure_factor);
    }
    if (rule.pressure_margin) WriteMargin(writer, kFieldPressureMargin, *rule.pressure_margin);
    if (rule.temperature_margin)
      WriteMargin(writer, kFieldTemperatureMargin, *rule.temperature_margin);
    writer.Close();
  }
  writer.Close();
}

void WriteCurves(DocumentWriter& writer, const Store& store) {
  writer.OpenObject(kSectionCurves);
  for (const CurveTable& table : store.curves) {
    writer.OpenObject(table.name);
    writer.FieldKey(kFieldParameter);
    writer.String(table.parameter);
    writer.OpenList(kFieldCurves);
    for (const Curve& curve : table.curves) {
      writer.Item();
      writer.OpenObject();
      writer.FieldKey(kFieldValue);
      writer.Number(curve.value);
      writer.OpenList(kFieldPoints);
      for (const CurvePoint& point : curve.points) {
        writer.Item();
        writer.OpenList();
        for (double coordinate : {point.x, point.y}) {
          writer.Item();
          writer.Number(coordinate);
        }
        writer.Close();
      }
      writer.Close();
      writer.Close();
    }
    writer.Close();
    writer.Close();
  }
  writer.Close();
}

void WriteHost(DocumentWriter& writer, std::int64_t zrq) {
  writer.OpenObject(kSectionHost);
  writer.FieldKey(kFieldZrq);
  writer.Whole(zrq);
  writer.Close();
}


void WriteDocument(DocumentWriter& writer, const Store& store) {
  writer.OpenObject();
  WriteProject(writer, store.project);
  WriteSimulation(writer, store.simulation);
  WriteNamedTexts(writer, kSectionRegistry, store.registry);
  WriteDatabases(writer, store);
  WriteStreams(writer, store);
  writer.Key(kSectionBlocks);
  const Database& blocks = *store.FindDatabase(kBlocksDatabase);
  WriteDatabase(writer, blocks, OwnField::kClass, Pick::kBlocks);
  if (HasPlainObjects(blocks)) {
    writer.Key(kSectionBlockData);
    WriteDatabase(writer, blocks, OwnField::kNone, Pick::kPlain);
  }
  writer.Key(kSectionItems);
  WriteDatabase(writer, *store.FindDatabase(kItemsDatabase), OwnField::kModel);
  WriteConnections(writer, store);
  WriteNamedTexts(writer, kSectionDisplayNames, store.display_names);
  WriteCriteria(writer, store);
  WriteRules(writer, store);
  if (!store.curves.empty()) WriteCurves(writer, store);
  if (store.zrq) WriteHost(writer, *store.zrq);
  writer.Close();
}

}  // namespace

std::string SaveDocument(const Store& store) {
  DocumentWriter writer;
  WriteDocument(writer, store);
  return writer.Take();
}

bool SaveDocument(const Store& store, const std::function<bool(std::string_view)>& write) {
  DocumentWriter writer(&write);
  WriteDocument(writer, store);
  if (!writer.Flush(/*always=*/true)) return false;
  const std::string rest = writer.Take();
  return write(rest);
}


}  // namespace standin
