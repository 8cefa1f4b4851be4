// Reading a well-formed project document straight into the store.
//
// Nearly every document the command reads is well formed, and its large
// sections are nearly all of it: building a JSON tree of each of their
// objects, only to copy it into the store and throw it away, cost more than
// the rest of the load. This reader takes those sections' objects from the
// text as it goes. It knows no messages: at the first thing it does not take
// as plainly valid it gives up, and the checking reader (document.cpp) reads
// the document again from the start, finding and naming the fault exactly as
// it always has. So everything here is at least as strict as that reader:
// JSON as its parser reads it (no comments, no byte order mark, well-formed
// UTF-8, no NUL), and the fields of the large sections as its loader checks
// them.
#include "host/standin/document_direct.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <optional>
#include <utility>

#include "host/kvapi.h"
#include "host/standin/distinct_names.h"
#include "host/standin/document_format.h"
#include "host/standin/units.h"

namespace standin {

namespace {

using namespace document_format;

// Names of one map that must stay apart when case is ignored; an empty name
// is refused. A name that lies in the text from `begin` to `end`, which
// outlives the reader, is kept as a view of it.
class NameSet {
 public:
  NameSet(const char* begin, const char* end)
      : names_(std::string_view(begin, static_cast<std::size_t>(end - begin))) {}
  bool Add(std::string_view name) { return !name.empty() && names_.Add(name); }

 private:
  DistinctNames names_;
};

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Whether `key` is the format's name `field`: an equality of bytes, which
// the compiler lays out inline for a constant name, where comparing texts
// (or the library's comparison of bytes, for the odd lengths most of the
// names have) calls the library for every member read.
bool IsField(std::string_view key, std::string_view field) {
  if (key.size() != field.size()) return false;
  for (std::size_t i = 0; i < field.size(); ++i)
    if (key[i] != field[i]) return false;
  return true;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The object kinds of the large sections, by the fields they may have
// beside "parent" and "slots".
enum class Kind { kDatabaseObject, kStream, kBlock, kItem };

class DirectReader {
 public:
  DirectReader(std::string_view text, Store& store, std::vector<DeferredSection>& deferred)
      : begin_(text.data()), at_(text.data()), end_(text.data() + text.size()),
        store_(store), deferred_(deferred) {}

  bool Read();

 private:
  // A number as the checking reader's parser classes it: a whole number
  // within 64 bits keeps its exact value; one past them, its digits.
  struct Number {
    double value = 0.0;
    std::optional<Value::Whole> whole;
    std::string_view digits;
  };

  // Lexing ---
  // The reader's place is a member, and a byte read through a char pointer
  // may be any object, the member too: the loops over bytes run on a local
  // copy of it, which the compiler may keep in a register.
  //
  // A pretty-printed document is a third blanks: the indent of each line
  // is passed over a word at a time, the rest of the white space a byte at
  // a time.
  void SkipSpace() {
    const char* at = at_;
    const char* const end = end_;
    // Most places hold no white space at all (a colon, a comma, a closing
    // brace right after what went before): every byte of white space lies
    // at or below the blank, so one test settles them.
    if (at < end && static_cast<unsigned char>(*at) > ' ') return;
    while (at < end) {
      const char c = *at;
      if (c == ' ') {
        at = PastBlanks(at, end);
        // An indent ends a line's white space.
        if (at < end && static_cast<unsigned char>(*at) > ' ') break;
      } else if (IsSpace(c)) {
        ++at;
      } else {
        break;
      }
    }
    at_ = at;
  }
  static const char* PastBlanks(const char* at, const char* end) {
    constexpr TextWord kBlankWord = 0x2020202020202020ULL;
    while (end - at >= static_cast<std::ptrdiff_t>(sizeof(TextWord))) {
      TextWord word;
      std::memcpy(&word, at, sizeof word);
      // Bytes that are blanks are zero here, and only those.
      const TextWord others = word ^ kBlankWord;
      if (others != 0) {
        const int bit = std::endian::native == std::endian::little ? std::countr_zero(others)
                                                                   : std::countl_zero(others);
        return at + bit / 8;
      }
      at += sizeof word;
    }
    while (at < end && *at == ' ') ++at;
    return at;
  }
  bool Take(char c) {
    SkipSpace();
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }
  bool Next(char c) {
    SkipSpace();
    return at_ < end_ && *at_ == c;
  }
  bool InText(std::string_view text) const {
    return text.data() >= begin_ && text.data() + text.size() <= end_;
  }
  // A string: a view into the text where it holds no escape, else into
  // `buffer`. Refuses a NUL, which no name or text may hold.
  bool String(std::string_view& out, std::string& buffer);
  // The rest of a string from its first byte that is not plain, at at_;
  // `start` is just past its opening quote.
  [[gnu::noinline]] bool StringRest(const char* start, std::string_view& out, std::string& buffer);
  bool Escape(std::string& buffer);
  bool ReadNumber(Number& out);
  // Passes over one value without reading it; the checking reader's parser
  // reads it later, so this need only find its end in a valid text.
  bool SkipValue();

  // The members of an object: `member(key)` reads each value. `buffer`
  // holds a key with escapes until the next key of the same object.
  template <typename Member>
  bool Members(std::string& buffer, Member member);

  // Sections ---
  bool Section(std::string_view key);
  bool Databases(bool system);
  bool Streams();
  bool Connections();
  bool Connection(standin::Connection& out);
  bool Group(Database& database, Kind kind);
  bool ObjectFields(Database& database, std::string_view name, Kind kind);
  bool Parent(Object& object);
  bool Slots(Object& object);
  // A slot's value into `out`, a value as it is default-constructed.
  bool SlotValue(ValueView& out);
  bool NumberWithUnits(ValueView& out);
  static void SetNumber(ValueView& out, const Number& number);
  bool KnownUnits(std::string_view units);
  std::string_view Keep(std::string_view text) {
    return InText(text) ? text : std::string_view(kept_.emplace_back(text));
  }

  const char* begin_;
  const char* at_;
  const char* end_;
  Store& store_;
  std::vector<DeferredSection>& deferred_;

  // One object's slots, gathered so that its slots are reserved once, as
  // the checking reader does; texts with escapes and lists are kept beside
  // them until the object is loaded.
  std::vector<std::pair<std::string_view, ValueView>> slots_;
  std::deque<std::string> kept_;
  std::deque<Value> lists_;
  std::string value_buffer_;
  // Spellings of units found known, by a hash of their first and last
  // bytes; views into the text.
  std::array<std::string_view, 16> known_units_{};
  // Loaded once the whole text is read, as the checking reader loads them
  // after the streams wherever the document puts them.
  std::vector<standin::Connection> connections_;
};

bool DirectReader::Escape(std::string& buffer) {
  // at_ is past the backslash.
  if (at_ == end_) return false;
  const char c = *at_++;
  switch (c) {
    case '"': buffer += '"'; return true;
    case '\\': buffer += '\\'; return true;
    case '/': buffer += '/'; return true;
    case 'b': buffer += '\b'; return true;
    case 'f': buffer += '\f'; return true;
    case 'n': buffer += '\n'; return true;
    case 'r': buffer += '\r'; return true;
    case 't': buffer += '\t'; return true;
    case 'u': break;
    default: return false;
  }
  const auto hex4 = [this](std::uint32_t& out) {
    if (end_ - at_ < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexDigit(at_[i]);
      if (digit < 0) return false;
      out = out << 4 | static_cast<std::uint32_t>(digit);
    }
    at_ += 4;
    return true;
  };
  std::uint32_t code = 0;
  if (!hex4(code)) return false;
  if (code >= 0xDC00 && code <= 0xDFFF) return false;
  if (code >= 0xD800 && code <= 0xDBFF) {
    std::uint32_t low = 0;
    if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
    at_ += 2;
    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  if (code == 0) return false;
  AppendUtf8(buffer, code);
  return true;
}

// Bytes a string holds as they are: printable ASCII but the quote and the
// backslash. Most of a document's strings are nothing else.
constexpr auto kPlainBytes = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

bool DirectReader::String(std::string_view& out, std::string& buffer) {
  if (!Take('"')) return false;
  // Nearly every string is plain to its closing quote: that is all this
  // path looks for; anything else is read from where it stopped.
  const char* const start = at_;
  const char* const end = end_;
  const char* at = start;
  bool stopped = false;
  while (end - at >= static_cast<std::ptrdiff_t>(sizeof(TextWord))) {
    TextWord word;
    std::memcpy(&word, at, sizeof word);
    const std::size_t first = FirstNotPlain(word);
    at += first;
    if (first < sizeof word) {
      stopped = true;
      break;
    }
  }
  if (!stopped)
    while (at < end && kPlainBytes[static_cast<unsigned char>(*at)]) ++at;
  if (at < end && *at == '"') {
    out = std::string_view(start, static_cast<std::size_t>(at - start));
    at_ = at + 1;
    return true;
  }
  at_ = at;
  return StringRest(start, out, buffer);
}

bool DirectReader::StringRest(const char* start, std::string_view& out, std::string& buffer) {
  bool escaped = false;
  while (true) {
    const char* plain = at_;
    // A word at a time while there are whole words; a word's first byte
    // that is not plain ends the scan there.
    while (end_ - at_ >= static_cast<std::ptrdiff_t>(sizeof(TextWord))) {
      TextWord word;
      std::memcpy(&word, at_, sizeof word);
      const std::size_t first = FirstNotPlain(word);
      at_ += first;
      if (first < sizeof word) break;
    }
    while (at_ < end_ && kPlainBytes[static_cast<unsigned char>(*at_)]) ++at_;
    if (escaped) buffer.append(plain, at_);
    if (at_ == end_) return false;
    const auto c = static_cast<unsigned char>(*at_);
    if (c == '"') break;
    if (c < 0x20) return false;
    if (c == '\\') {
      if (!escaped) buffer.assign(start, at_);
      escaped = true;
      ++at_;
      if (!Escape(buffer)) return false;
      continue;
    }
    // Well-formed sequences only, as the JSON parser checks them.
    const std::size_t length =
        Utf8SequenceLength(std::string_view(at_, static_cast<std::size_t>(end_ - at_)));
    if (length == 0) return false;
    if (escaped) buffer.append(at_, length);
    at_ += length;
  }
  out = escaped ? std::string_view(buffer) : std::string_view(start, static_cast<std::size_t>(at_ - start));
  ++at_;
  return true;
}

bool DirectReader::ReadNumber(Number& out) {
  SkipSpace();
  // On a local copy of the place, as SkipSpace does; the whole part's value
  // is taken as its digits are passed over.
  const char* const start = at_;
  const char* const end = end_;
  const char* at = start;
  const bool negative = at < end && *at == '-';
  if (negative) ++at;
  if (at == end) return false;
  const char* const whole_digits = at;
  std::uint64_t magnitude = 0;  // wraps past 19 digits, where it is not used
  if (*at == '0') {
    ++at;
  } else if (*at >= '1' && *at <= '9') {
    for (; at < end && IsDigit(*at); ++at) magnitude = magnitude * 10 + static_cast<unsigned>(*at - '0');
  } else {
    return false;
  }
  const auto digit_count = static_cast<std::size_t>(at - whole_digits);
  bool whole = true;
  if (at < end && *at == '.') {
    whole = false;
    ++at;
    if (at == end || !IsDigit(*at)) return false;
    while (at < end && IsDigit(*at)) ++at;
  }
  if (at < end && (*at == 'e' || *at == 'E')) {
    whole = false;
    ++at;
    if (at < end && (*at == '+' || *at == '-')) ++at;
    if (at == end || !IsDigit(*at)) return false;
    while (at < end && IsDigit(*at)) ++at;
  }
  at_ = at;
  const std::string_view token(start, static_cast<std::size_t>(at - start));
  out = Number();
  // Up to 19 digits a whole number is below 10^19, within 64 bits: its
  // value is exact. A negative one is the int64 it reads as.
  constexpr std::size_t kExactDigits = 19;
  constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;
  if (whole && digit_count <= kExactDigits && (!negative || magnitude <= kMostNegative)) {
    if (negative) {
      const std::int64_t value = magnitude == kMostNegative ? INT64_MIN
                                                            : -static_cast<std::int64_t>(magnitude);
      out.value = static_cast<double>(value);
      out.whole = Value::Whole{0 - static_cast<std::uint64_t>(value), value < 0};
    } else {
      out.value = static_cast<double>(magnitude);
      out.whole = Value::Whole{magnitude, false};
    }
    return true;
  }
  if (whole) {
    if (negative) {
      std::int64_t value = 0;
      const auto read = std::from_chars(token.data(), token.data() + token.size(), value);
      if (read.ec == std::errc()) {
        out.value = static_cast<double>(value);
        out.whole = Value::Whole{0 - static_cast<std::uint64_t>(value), value < 0};
        return true;
      }
    } else {
      std::uint64_t value = 0;
      const auto read = std::from_chars(token.data(), token.data() + token.size(), value);
      if (read.ec == std::errc()) {
        out.value = static_cast<double>(value);
        out.whole = Value::Whole{value, false};
        return true;
      }
    }
    // Past 64 bits: the number keeps its digits beside its nearest double.
    if (!WholeBeyondDouble(token)) return false;
    out.digits = token;
  }
  const auto read = std::from_chars(token.data(), token.data() + token.size(), out.value);
  return read.ec == std::errc() && read.ptr == token.data() + token.size() &&
         std::isfinite(out.value);
}

bool DirectReader::SkipValue() {
  SkipSpace();
  int depth = 0;
  while (at_ < end_) {
    const char c = *at_;
    if (c == '"') {
      for (++at_; at_ < end_ && *at_ != '"'; ++at_)
        if (*at_ == '\\' && at_ + 1 < end_) ++at_;
      if (at_ >= end_) return false;
      ++at_;
      if (depth == 0) return true;
    } else if (c == '{' || c == '[') {
      // A section skipped lies in the root object: nesting past the
      // format's limit, the root counted, is the checking reader's to refuse.
      if (++depth + 1 > static_cast<int>(kMaxNestingDepth)) return false;
      ++at_;
    } else if (c == '}' || c == ']') {
      if (depth == 0) return true;  // the end of an empty or scalar value
      ++at_;
      if (--depth == 0) return true;
    } else if (depth == 0 && (c == ',' || IsSpace(c))) {
      return true;
    } else {
      ++at_;
    }
  }
  return depth == 0;
}

template <typename Member>
bool DirectReader::Members(std::string& buffer, Member member) {
  if (!Take('{')) return false;
  if (Take('}')) return true;
  do {
    std::string_view key;
    if (!String(key, buffer) || !Take(':') || !member(key)) return false;
  } while (Take(','));
  return Take('}');
}

bool DirectReader::Read() {
  // A byte order mark, or anything else before the root object, is left to
  // the checking reader.
  SkipSpace();
  if (at_ == end_ || *at_ != '{') return false;
  std::string buffer;
  std::vector<std::string> keys;
  const bool read = Members(buffer, [this, &keys](std::string_view key) {
    for (const std::string& seen : keys)
      if (seen == key) return false;
    keys.emplace_back(key);
    return Section(key);
  });
  SkipSpace();
  if (!read || at_ != end_) return false;
  for (standin::Connection& connection : connections_) {
    if (store_.FindObject(StreamDatabaseName(connection.class_id), connection.stream) == nullptr)
      return false;
    store_.AddConnection(std::move(connection));
  }
  return true;
}

bool DirectReader::Section(std::string_view key) {
  if (IsField(key, kSectionDatabases)) return Databases(false);
  if (IsField(key, kSectionSystemDatabases)) return Databases(true);
  if (IsField(key, kSectionStreams)) return Streams();
  if (IsField(key, kSectionBlocks)) return Group(*store_.FindDatabase(kBlocksDatabase), Kind::kBlock);
  if (IsField(key, kSectionItems)) return Group(*store_.FindDatabase(kItemsDatabase), Kind::kItem);
  if (IsField(key, kSectionConnections)) return Connections();
  SkipSpace();
  const char* start = at_;
  if (!SkipValue()) return false;
  deferred_.push_back(DeferredSection{std::string(key), std::string_view(start, static_cast<std::size_t>(at_ - start))});
  return true;
}

bool DirectReader::Databases(bool system) {
  NameSet names(begin_, end_);
  std::string buffer;
  return Members(buffer, [&](std::string_view name) {
    if (!names.Add(name)) return false;
    if (!system && name[0] == kReservedMark) return false;
    const std::string database = system ? SystemDatabaseName(name) : std::string(name);
    // A system database is named by its path: two spellings of one path
    // would be one database.
    if (system && !names.Add(database)) return false;
    return Group(store_.AddDatabase(database, system ? DatabaseKind::kSystem : DatabaseKind::kProject),
                 Kind::kDatabaseObject);
  });
}

bool DirectReader::Streams() {
  std::string buffer;
  // A class named twice is a key named twice, which the checking reader
  // names: its second map would otherwise join the first.
  std::vector<int> classes;
  return Members(buffer, [this, &classes](std::string_view class_text) {
    const int class_id = StreamClassOfText(class_text);
    if (class_id == 0 || std::find(classes.begin(), classes.end(), class_id) != classes.end())
      return false;
    classes.push_back(class_id);
    return Group(*store_.FindDatabase(StreamDatabaseName(class_id)), Kind::kStream);
  });
}

bool DirectReader::Connections() {
  if (!Take('[')) return false;
  if (Take(']')) return true;
  do {
    if (!Connection(connections_.emplace_back())) return false;
  } while (Take(','));
  return Take(']');
}

bool DirectReader::Connection(standin::Connection& out) {
  bool has_class = false;
  bool has_end = false;
  std::optional<std::string> stream;
  std::optional<std::string> item;
  std::string buffer;
  const bool read = Members(buffer, [&](std::string_view key) {
    if (IsField(key, kFieldClass)) {
      Number number;
      if (has_class || !ReadNumber(number) || !number.whole || number.whole->negative ||
          number.whole->magnitude > static_cast<std::uint64_t>(INT_MAX) ||
          StreamClassText(static_cast<int>(number.whole->magnitude)) == nullptr)
        return false;
      has_class = true;
      out.class_id = static_cast<int>(number.whole->magnitude);
      return true;
    }
    std::optional<std::string>* text = IsField(key, kFieldStream) ? &stream
                                       : IsField(key, kFieldItem) ? &item
                                                           : nullptr;
    std::string_view value;
    if (IsField(key, kFieldEnd)) {
      if (has_end || !String(value, value_buffer_)) return false;
      has_end = true;
      if (IsField(value, kEndSource)) {
        out.end = ConnectionEnd::kSource;
      } else if (IsField(value, kEndSink)) {
        out.end = ConnectionEnd::kSink;
      } else {
        return false;
      }
      return true;
    }
    if (text == nullptr || text->has_value() || !String(value, value_buffer_)) return false;
    *text = std::string(value);
    return true;
  });
  if (!read || !has_class || !has_end || !stream || !item) return false;
  out.stream = std::move(*stream);
  out.item = std::move(*item);
  return true;
}

bool DirectReader::Group(Database& database, Kind kind) {
  std::string buffer;
  return Members(buffer, [&](std::string_view name) {
    return !name.empty() && ObjectFields(database, name, kind);
  });
}

bool DirectReader::ObjectFields(Database& database, std::string_view name, Kind kind) {
  // The database tells names apart ignoring case as the map's names must
  // be: a name it already holds (this map's, or one another map put there)
  // is left to the checking reader. Keeping a set of the names beside it
  // cost a tenth of the load.
  const std::size_t objects = database.Objects().size();
  Object& object = database.Add(name);
  if (database.Objects().size() == objects) return false;
  // None (empty) for a database object.
  const std::string_view own_field = kind == Kind::kStream ? kFieldLineName
                                     : kind == Kind::kBlock ? kFieldClass
                                     : kind == Kind::kItem  ? kFieldModel
                                                            : "";
  bool parent = false;
  bool slots = false;
  bool own = false;
  std::string buffer;
  return Members(buffer, [&](std::string_view key) {
    if (IsField(key, kFieldParent)) {
      if (parent) return false;
      parent = true;
      return Parent(object);
    }
    if (IsField(key, kFieldSlots)) {
      if (slots) return false;
      slots = true;
      return Slots(object);
    }
    if (own_field.empty() || !IsField(key, own_field) || own) return false;
    own = true;
    if (kind == Kind::kBlock) {
      Number number;
      if (!ReadNumber(number) || !number.whole) return false;
      const Value::Whole whole = *number.whole;
      if (whole.negative || (whole.magnitude != KV_CLASS_SIM_BLOCK &&
                             whole.magnitude != KV_CLASS_PREMAP_BLOCK))
        return false;
      object.block_class = static_cast<int>(whole.magnitude);
      return true;
    }
    std::string_view text;
    if (!String(text, value_buffer_)) return false;
    if (kind == Kind::kStream) {
      object.line_name = std::string(text);
    } else {
      object.SetModel(text);
    }
    return true;
  });
}

bool DirectReader::Parent(Object& object) {
  if (Next('"')) {
    std::string_view name;
    if (!String(name, value_buffer_)) return false;
    object.parent = ParentRef{{}, std::string(name)};
    return true;
  }
  std::optional<std::string> database;
  std::optional<std::string> target;
  std::string buffer;
  const bool read = Members(buffer, [&](std::string_view key) {
    std::optional<std::string>* field = IsField(key, kFieldDatabase) ? &database
                                        : IsField(key, kFieldObject) ? &target
                                                              : nullptr;
    std::string_view text;
    if (field == nullptr || field->has_value() || !String(text, value_buffer_)) return false;
    *field = std::string(text);
    return true;
  });
  if (!read || !database || !target) return false;
  object.parent = ParentRef{std::move(*database), std::move(*target)};
  return true;
}

bool DirectReader::Slots(Object& object) {
  slots_.clear();
  kept_.clear();
  lists_.clear();
  std::string buffer;
  const bool read = Members(buffer, [this](std::string_view name) {
    if (name.empty()) return false;
    // The value is read into its place in the list: a value is a large
    // record, and copies of it cost more than reading most values.
    auto& slot = slots_.emplace_back(std::piecewise_construct, std::forward_as_tuple(Keep(name)),
                                     std::forward_as_tuple());
    return SlotValue(slot.second);
  });
  if (!read) return false;
  object.ReserveSlots(slots_.size());
  for (const auto& [name, value] : slots_)
    if (!object.AddSlot(name, value)) return false;
  return true;
}

bool DirectReader::SlotValue(ValueView& out) {
  SkipSpace();
  if (at_ == end_) return false;
  if (*at_ == '"') {
    std::string_view text;
    if (!String(text, value_buffer_)) return false;
    out.kind = KV_SLOT_TEXT;
    out.text = Keep(text);
    return true;
  }
  if (*at_ == '{') return NumberWithUnits(out);
  if (*at_ == '[') {
    ++at_;
    std::vector<std::string> items;
    if (!Take(']')) {
      do {
        std::string_view item;
        if (!String(item, value_buffer_)) return false;
        items.emplace_back(item);
      } while (Take(','));
      if (!Take(']')) return false;
    }
    out = lists_.emplace_back(Value::List(std::move(items))).View();
    return true;
  }
  Number number;
  if (!ReadNumber(number)) return false;
  SetNumber(out, number);
  return true;
}

void DirectReader::SetNumber(ValueView& out, const Number& number) {
  out.kind = KV_SLOT_NUMBER;
  out.number = number.value;
  out.exact_whole = number.whole;
  out.whole_digits = number.digits;
}

bool DirectReader::NumberWithUnits(ValueView& out) {
  bool has_number = false;
  bool has_units = false;
  std::string buffer;
  const bool read = Members(buffer, [&](std::string_view key) {
    if (IsField(key, kFieldValue) && !has_number) {
      Number number;
      if (!ReadNumber(number)) return false;
      SetNumber(out, number);
      has_number = true;
      return true;
    }
    std::string_view text;
    if (!IsField(key, kFieldUnits) || has_units || !String(text, value_buffer_)) return false;
    out.units = Keep(text);
    has_units = true;
    return true;
  });
  return read && has_number && has_units && KnownUnits(out.units);
}

bool DirectReader::KnownUnits(std::string_view units) {
  // A document names a few units thousands of times; the units known never
  // change, so a spelling found once is known for the rest of the read.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(units[i]); };
  const std::size_t place =
      units.empty() ? 0 : (units.size() + byte(0) + 3 * byte(units.size() - 1)) % known_units_.size();
  std::string_view& known = known_units_[place];
  if (!units.empty() && known == units) return true;
  if (FindUnits(units) == nullptr) return false;
  if (InText(units)) known = units;
  return true;
}

}  // namespace

bool ReadDocumentDirect(std::string_view text, Store& store, std::vector<DeferredSection>& deferred) {
  try {
    DirectReader reader(text, store, deferred);
    return reader.Read();
  } catch (const std::exception&) {
    // Whatever it was (a store limit, memory), the checking reader meets it
    // again and reports it as it always has.
    return false;
  }
}

}  // namespace standin
