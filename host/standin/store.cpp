// The stand-in host's in-memory model: name keys, objects with indexed slots,
// databases with indexed objects, inheritance and connections.
#include "host/standin/store.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "host/genx32.h"
#include "host/standin/units.h"

namespace standin {

// Names ---------------------------------------------------------------------

namespace {

// Room for the longest exact number text ("-1.2345678901234567e-308").
constexpr std::size_t kExactNumberTextLen = 32;
constexpr const char* kStreamDatabasePrefix = "#STREAM ";
constexpr std::string_view kSystemDatabasePrefix = "#SYS:";
// A parent chain longer than this is taken as a loop through names that are
// spelt differently; real chains are a few links long.
constexpr int kMaxInheritanceDepth = 64;

}  // namespace

namespace {

// ASCII upper case without the locale's call per character: names are
// compared on every look-up.
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

using Word = std::uint64_t;

Word MixWord(Word hash, Word word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
  return hash ^ (hash >> 29);
}

}  // namespace

std::size_t NameHash::operator()(std::string_view name) const {
  // Over the upper-cased bytes a word at a time: a name is hashed on nearly
  // every look-up of an object or a database.
  Word hash = name.size();
  std::size_t at = 0;
  for (; at + sizeof(Word) <= name.size(); at += sizeof(Word)) {
    Word word;
    std::memcpy(&word, name.data() + at, sizeof word);
    hash = MixWord(hash, AsciiUpperWord(word));
  }
  if (at < name.size()) {
    Word word = 0;
    std::memcpy(&word, name.data() + at, name.size() - at);
    hash = MixWord(hash, AsciiUpperWord(word));
  }
  hash *= 0xD6E8FEB86659FD93ULL;
  return static_cast<std::size_t>(hash ^ (hash >> 32));
}

std::string NameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = AsciiUpper(c);
  return key;
}

bool SameNameFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

std::string StreamDatabaseName(int class_id) {
  return kStreamDatabasePrefix + std::to_string(class_id);
}

std::string SystemDatabaseName(std::string_view path) {
  std::string name;
  name.reserve(kSystemDatabasePrefix.size() + path.size());
  name.append(kSystemDatabasePrefix).append(path);
  std::replace(name.begin() + static_cast<std::ptrdiff_t>(kSystemDatabasePrefix.size()), name.end(),
               '/', '\\');
  return name;
}

int StreamClassOfDatabase(std::string_view database) {
  for (const StreamClassInfo& info : kStreamClasses) {
    if (database == StreamDatabaseName(info.class_id)) return info.class_id;
  }
  return 0;
}

int StreamClassOfText(std::string_view text) {
  for (const StreamClassInfo& info : kStreamClasses) {
    if (text == info.text) return info.class_id;
  }
  return 0;
}

const char* StreamClassText(int class_id) {
  for (const StreamClassInfo& info : kStreamClasses) {
    if (info.class_id == class_id) return info.text;
  }
  return nullptr;
}

// Values --------------------------------------------------------------------

Value Value::Text(std::string text) {
  Value v;
  v.kind = KV_SLOT_TEXT;
  v.text = std::move(text);
  return v;
}

Value Value::Number(double number, std::string units) {
  Value v;
  v.kind = KV_SLOT_NUMBER;
  v.number = number;
  v.units = std::move(units);
  return v;
}

Value Value::WholeNumber(std::int64_t whole, std::string units) {
  Whole exact;
  exact.negative = whole < 0;
  // The magnitude of -2^63 has no int64 of its own: negated as unsigned.
  exact.magnitude = exact.negative ? 0 - static_cast<std::uint64_t>(whole)
                                   : static_cast<std::uint64_t>(whole);
  return WholeNumber(exact, std::move(units));
}

Value Value::WholeNumber(Whole whole, std::string units) {
  const double magnitude = static_cast<double>(whole.magnitude);
  Value value = Number(whole.negative ? -magnitude : magnitude, std::move(units));
  value.exact_whole = whole;
  return value;
}

Value Value::WholeDigits(std::string digits, std::string units) {
  // Read as the document's parser reads a number past 64 bits.
  Value value = Number(std::strtod(digits.c_str(), nullptr), std::move(units));
  value.whole_digits = std::move(digits);
  return value;
}

std::string_view Value::ExactWholeDigits() const {
  if (kind != KV_SLOT_NUMBER || whole_digits.empty()) return {};
  if (std::strtod(whole_digits.c_str(), nullptr) != number) return {};
  return whole_digits;
}

std::optional<Value::Whole> Value::ExactWhole() const {
  if (kind != KV_SLOT_NUMBER || !exact_whole) return std::nullopt;
  const double magnitude = static_cast<double>(exact_whole->magnitude);
  if ((exact_whole->negative ? -magnitude : magnitude) != number) return std::nullopt;
  return exact_whole;
}

Value Value::List(std::vector<std::string> items) {
  Value v;
  v.kind = KV_SLOT_LIST;
  v.items = std::move(items);
  return v;
}

ValueView Value::View() const {
  ValueView view;
  view.kind = kind;
  view.text = text;
  view.number = number;
  view.units = units;
  view.items = ListView(&items);
  view.exact_whole = ExactWhole();
  view.whole_digits = ExactWholeDigits();
  return view;
}

Value ValueView::ToValue() const {
  Value value;
  value.kind = kind;
  value.text = std::string(text);
  value.number = number;
  value.units = std::string(units);
  value.items = items.ToVector();
  value.exact_whole = exact_whole;
  value.whole_digits = std::string(whole_digits);
  return value;
}

// Lists ----------------------------------------------------------------------

namespace {

// A stored list's block: the count of items, then each item as its length,
// its characters and a NUL. A long text's block: its characters and a NUL,
// after its length when that does not fit in the slot (kMaxAux). Lengths
// are read with memcpy: they stand wherever the texts before them end.
std::size_t ReadLength(const char* at) {
  std::size_t length = 0;
  std::memcpy(&length, at, sizeof length);
  return length;
}

void WriteLength(char* at, std::size_t length) { std::memcpy(at, &length, sizeof length); }

}  // namespace

ListView ListView::Stored(const char* block) {
  ListView view;
  view.block_ = block;
  return view;
}

std::size_t ListView::size() const {
  if (vector_ != nullptr) return vector_->size();
  return block_ != nullptr ? ReadLength(block_) : 0;
}

ListView::Iterator ListView::begin() const {
  Iterator it;
  it.vector_ = vector_;
  if (block_ != nullptr) it.at_ = block_ + sizeof(std::size_t);
  return it;
}

ListView::Iterator ListView::end() const {
  Iterator it;
  it.vector_ = vector_;
  it.index_ = size();
  return it;
}

std::string_view ListView::Iterator::operator*() const {
  if (vector_ != nullptr) return (*vector_)[index_];
  return std::string_view(at_ + sizeof(std::size_t), ReadLength(at_));
}

ListView::Iterator& ListView::Iterator::operator++() {
  if (vector_ == nullptr) at_ += sizeof(std::size_t) + ReadLength(at_) + 1;
  ++index_;
  return *this;
}

std::vector<std::string> ListView::ToVector() const {
  std::vector<std::string> items;
  items.reserve(size());
  for (std::string_view item : *this) items.emplace_back(item);
  return items;
}

bool ListView::operator==(const ListView& other) const {
  if (size() != other.size()) return false;
  Iterator mine = begin();
  Iterator theirs = other.begin();
  for (std::size_t i = 0; i < size(); ++i, ++mine, ++theirs)
    if (*mine != *theirs) return false;
  return true;
}

// Interned names ----------------------------------------------------------------

void NameIndex::Add(std::uint32_t tag, std::uint32_t number) {
  if (number == kEmpty) throw std::length_error(kMsgTooManyNames);
  // At most half full: a look-up that misses, as every new name's does,
  // passes few entries.
  if (2 * (used_ + 1) > entries_.size()) Grow();
  Put(Entry{number, tag});
  ++used_;
}

void NameIndex::Put(const Entry& entry) {
  std::size_t at = Home(entry.tag);
  while (entries_[at].number != kEmpty) at = (at + 1) & Mask();
  entries_[at] = entry;
}

void NameIndex::Grow() {
  constexpr std::size_t kFirstSize = 16;
  // A tag has 32 bits to place an entry by.
  constexpr std::uint64_t kMaxSize = std::uint64_t{1} << 32;
  const std::size_t size = entries_.empty() ? kFirstSize : 2 * entries_.size();
  if (size > kMaxSize) throw std::length_error(kMsgTooManyNames);
  // Made whole before the old table is let go, so that running out of
  // memory leaves the index as it was.
  std::vector<Entry> old(size);
  old.swap(entries_);
  shift_ = 32 - static_cast<unsigned>(std::countr_zero(size));
  for (const Entry& entry : old) {
    if (entry.number != kEmpty) Put(entry);
  }
}

NameTable::NameTable() { Find({}); }

std::optional<std::uint32_t> NameTable::FindSpelling(std::string_view text, std::uint32_t tag,
                                                     std::optional<std::uint32_t>& fold) const {
  return index_.Find(tag, [&](std::uint32_t id) {
    const std::string_view kept = entries_[id].text;
    if (SameText(kept, text)) return true;
    if (!fold && SameName(kept, text)) fold = entries_[id].fold;
    return false;
  });
}

std::uint32_t NameTable::Intern(std::string_view text) {
  // The load interns the slot names and units of each object in the order
  // its document gives them, much the same from one object of a class to
  // the next: the spelling that came after the last one the time before is
  // compared first. A spelling's number never changes, and the whole text
  // is compared before the guess is taken.
  const std::uint32_t guess = entries_[last_].next;
  const std::uint32_t id = SameText(entries_[guess].text, text) ? guess : Find(text);
  entries_[last_].next = id;
  last_ = id;
  return id;
}

std::uint32_t NameTable::Find(std::string_view text) {
  // Results and units are written under the module's constant names, each
  // asked from its one place in memory (see FindFold).
  if (const std::optional<std::uint32_t> id = RecentId(text)) return *id;
  const std::uint32_t tag = NameIndex::Tag(text);
  std::optional<std::uint32_t> fold;
  if (const std::optional<std::uint32_t> id = FindSpelling(text, tag, fold)) {
    RecentPlace(text) = Recent{text.data(), text.size(), *id};
    return *id;
  }
  if (entries_.size() >= std::numeric_limits<std::uint32_t>::max())
    throw std::length_error(kMsgTooManyNames);
  const auto id = static_cast<std::uint32_t>(entries_.size());
  const std::string_view kept = texts_.emplace_back(text);
  entries_.push_back(Entry{kept, fold.value_or(id)});
  if (fold) {
    if (*fold >= respelt_.size()) respelt_.resize(*fold + 1);
    respelt_[*fold] = true;
  }
  index_.Add(tag, id);
  return id;
}

NameTable::Recent& NameTable::RecentPlace(std::string_view text) const {
  // Fibonacci hashing of the address: constant names lie packed side by side.
  const std::uint64_t address = reinterpret_cast<std::uintptr_t>(text.data()) + text.size();
  return recent_[(address * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits)];
}

std::optional<std::uint32_t> NameTable::RecentId(std::string_view text) const {
  const Recent& recent = RecentPlace(text);
  if (recent.data == text.data() && recent.size == text.size() && recent.data != nullptr &&
      SameText(entries_[recent.id].text, text))
    return recent.id;
  return std::nullopt;
}

std::optional<std::uint32_t> NameTable::RecentFold(std::string_view text) const {
  if (const std::optional<std::uint32_t> id = RecentId(text)) return entries_[*id].fold;
  return std::nullopt;
}

std::optional<std::uint32_t> NameTable::FindFold(std::string_view text) const {
  // Names are nearly always asked in a spelling already kept (the module's
  // own constants), which is remembered where it was asked from.
  if (const std::optional<std::uint32_t> fold = RecentFold(text)) return fold;
  std::optional<std::uint32_t> fold;
  if (const std::optional<std::uint32_t> id = FindSpelling(text, NameIndex::Tag(text), fold)) {
    RecentPlace(text) = Recent{text.data(), text.size(), *id};
    return entries_[*id].fold;
  }
  return fold;
}

// Stored slots ------------------------------------------------------------------

namespace {

// Room in info_ above the kind and the flags for the units' number or a
// text's length; a text of this length or more keeps it in its block.
constexpr std::uint32_t kMaxAux = (std::uint32_t{1} << (32 - 5)) - 1;

}  // namespace

PackedSlot::PackedSlot(std::uint32_t name, const ValueView& value, NameTable& names)
    : name_(name) {
  info_ = static_cast<std::uint32_t>(value.kind) & kKindBits;
  switch (value.kind) {
    case KV_SLOT_TEXT: {
      const std::size_t size = value.text.size();
      if (size < sizeof data_.chars) {
        std::memcpy(data_.chars, value.text.data(), size);
        data_.chars[size] = '\0';
        info_ |= kInPlace | static_cast<std::uint32_t>(size) << kAuxShift;
      } else if (size < kMaxAux) {
        // The length fits beside the kind: the block holds the text alone.
        data_.block = new char[size + 1];
        std::memcpy(data_.block, value.text.data(), size);
        data_.block[size] = '\0';
        info_ |= static_cast<std::uint32_t>(size) << kAuxShift;
      } else {
        data_.block = new char[sizeof(std::size_t) + size + 1];
        WriteLength(data_.block, size);
        std::memcpy(data_.block + sizeof(std::size_t), value.text.data(), size);
        data_.block[sizeof(std::size_t) + size] = '\0';
        info_ |= kMaxAux << kAuxShift;
      }
      break;
    }
    case KV_SLOT_NUMBER: {
      const std::uint32_t units = value.units.empty() ? 0 : names.Intern(value.units);
      if (units > kMaxAux) throw std::length_error(kMsgTooManyNames);
      info_ |= units << kAuxShift;
      if (!value.whole_digits.empty()) {
        const std::size_t size = value.whole_digits.size();
        data_.block = new char[sizeof(double) + size + 1];
        std::memcpy(data_.block, &value.number, sizeof(double));
        std::memcpy(data_.block + sizeof(double), value.whole_digits.data(), size);
        data_.block[sizeof(double) + size] = '\0';
        info_ |= kDigits;
      } else if (value.exact_whole) {
        info_ |= kWhole | (value.exact_whole->negative ? kNegative : 0);
        data_.magnitude = value.exact_whole->magnitude;
      } else {
        data_.number = value.number;
      }
      break;
    }
    case KV_SLOT_LIST: {
      std::size_t bytes = sizeof(std::size_t);
      for (std::string_view item : value.items) bytes += sizeof(std::size_t) + item.size() + 1;
      data_.block = new char[bytes];
      char* at = data_.block;
      WriteLength(at, value.items.size());
      at += sizeof(std::size_t);
      for (std::string_view item : value.items) {
        WriteLength(at, item.size());
        at += sizeof(std::size_t);
        std::memcpy(at, item.data(), item.size());
        at += item.size();
        *at++ = '\0';
      }
      break;
    }
    case KV_SLOT_NONE:
      break;
  }
}

PackedSlot& PackedSlot::operator=(PackedSlot&& other) noexcept {
  if (this != &other) {
    Release();
    name_ = other.name_;
    info_ = other.info_;
    data_ = other.data_;
    other.info_ = 0;
  }
  return *this;
}

void PackedSlot::Release() {
  const auto kind = static_cast<KV_SLOT_TYPE>(info_ & kKindBits);
  if ((kind == KV_SLOT_TEXT && (info_ & kInPlace) == 0) || kind == KV_SLOT_LIST ||
      (kind == KV_SLOT_NUMBER && (info_ & kDigits) != 0))
    delete[] data_.block;
  info_ = 0;
}

void PackedSlot::Assign(const ValueView& value, NameTable& names) {
  // Built before the old value goes: `value` may be read from this very slot.
  PackedSlot fresh(name_, value, names);
  *this = std::move(fresh);
}

ValueView PackedSlot::View(const NameTable& names) const {
  ValueView view;
  view.kind = static_cast<KV_SLOT_TYPE>(info_ & kKindBits);
  switch (view.kind) {
    case KV_SLOT_TEXT:
      if ((info_ & kInPlace) != 0) {
        view.text = std::string_view(data_.chars, info_ >> kAuxShift);
      } else if ((info_ >> kAuxShift) != kMaxAux) {
        view.text = std::string_view(data_.block, info_ >> kAuxShift);
      } else {
        view.text = std::string_view(data_.block + sizeof(std::size_t), ReadLength(data_.block));
      }
      break;
    case KV_SLOT_NUMBER:
      view.units = names.Text(info_ >> kAuxShift);
      if ((info_ & kDigits) != 0) {
        std::memcpy(&view.number, data_.block, sizeof(double));
        view.whole_digits = std::string_view(data_.block + sizeof(double));
      } else if ((info_ & kWhole) != 0) {
        const Value::Whole whole{data_.magnitude, (info_ & kNegative) != 0};
        const double magnitude = static_cast<double>(whole.magnitude);
        view.number = whole.negative ? -magnitude : magnitude;
        view.exact_whole = whole;
      } else {
        view.number = data_.number;
      }
      break;
    case KV_SLOT_LIST:
      view.items = ListView::Stored(data_.block);
      break;
    case KV_SLOT_NONE:
      break;
  }
  return view;
}

bool SlotList::operator==(const SlotList& other) const {
  if (size() != other.size()) return false;
  for (std::size_t i = 0; i < size(); ++i)
    if (!((*this)[i] == other[i])) return false;
  return true;
}

// Texts of values ------------------------------------------------------------

void CopyCut(std::string_view text, char* out, std::size_t size) {
  if (out == nullptr || size == 0) return;
  std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

std::string NumberText(double number) {
  char text[64];
  compiler_float_to_string(number, text, sizeof text);
  return text;
}

std::string ValueText(const ValueView& value) {
  switch (value.kind) {
    case KV_SLOT_TEXT:
      return std::string(value.text);
    case KV_SLOT_NUMBER:
      return NumberText(value.number);
    case KV_SLOT_LIST: {
      std::string joined;
      bool first = true;
      for (std::string_view item : value.items) {
        if (!first) joined += '\n';
        first = false;
        joined += item;
      }
      return joined;
    }
    case KV_SLOT_NONE:
      break;
  }
  return {};
}

std::string ExactNumberText(double number) {
  if (number == 0.0) number = 0.0;  // no "-0"
  char text[kExactNumberTextLen];
  std::to_chars_result written = std::to_chars(text, text + sizeof text, number);
  return std::string(text, written.ptr);
}

namespace {

// A whole number's digits, with its sign.
std::string WholeText(const Value::Whole& whole) {
  return (whole.negative && whole.magnitude != 0 ? "-" : "") + std::to_string(whole.magnitude);
}

}  // namespace

std::optional<Value> WholeBeyondDouble(std::string_view text, std::string units) {
  std::string_view digits = text;
  Value::Whole whole;
  whole.negative = !digits.empty() && digits[0] == '-';
  if (whole.negative) digits.remove_prefix(1);
  if (digits.empty() || (digits[0] == '0' && digits.size() > 1)) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), whole.magnitude);
  if (read.ec == std::errc::result_out_of_range ||
      (whole.negative && whole.magnitude > (std::uint64_t{1} << 63)))
    return Value::WholeDigits(std::string(text), std::move(units));
  if (static_cast<double>(whole.magnitude) < kExactWholeLimit) return std::nullopt;
  return Value::WholeNumber(whole, std::move(units));
}

std::string ValueTextWithUnits(const ValueView& value) {
  if (value.kind != KV_SLOT_NUMBER) return ValueText(value);
  const std::optional<Value::Whole> whole = value.ExactWhole();
  std::string number = !value.whole_digits.empty() ? std::string(value.whole_digits)
                       : whole                     ? WholeText(*whole)
                                                   : ExactNumberText(value.number);
  if (value.units.empty()) return number;
  number += '\n';
  number += value.units;
  return number;
}

namespace {

// A list's items from its value text: every line an item, empty ones too, so
// that a list copied through its text keeps its length; an empty text is an
// empty list.
std::vector<std::string> ListItems(std::string_view text) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  for (;;) {
    std::size_t line_feed = text.find('\n');
    items.emplace_back(text.substr(0, line_feed));
    if (line_feed == std::string_view::npos) break;
    text.remove_prefix(line_feed + 1);
  }
  return items;
}

// The kind of a value by the look of its text alone.
Value GuessValue(std::string_view text) {
  std::string whole(text);
  double number = 0.0;
  std::size_t line_feed = whole.find('\n');
  if (line_feed == std::string::npos) {
    if (std::optional<Value> exact = WholeBeyondDouble(whole)) return std::move(*exact);
    if (convert_todouble(whole.c_str(), &number) == 0) return Value::Number(number);
    return Value::Text(std::move(whole));
  }
  std::string first = whole.substr(0, line_feed);
  std::string units = whole.substr(line_feed + 1);
  if (units.find('\n') == std::string::npos && FindUnits(units) != nullptr) {
    if (std::optional<Value> exact = WholeBeyondDouble(first, units)) return std::move(*exact);
    if (convert_todouble(first.c_str(), &number) == 0)
      return Value::Number(number, std::move(units));
  }
  return Value::Text(std::move(whole));
}

}  // namespace

Value ParseValueText(std::string_view text, std::int64_t kind) {
  if (kind == KV_SLOT_TEXT) return Value::Text(std::string(text));
  if (kind == KV_SLOT_LIST) return Value::List(ListItems(text));
  // A number's text is read as the guess reads it; one that no longer reads
  // as a number is kept as the text it has become.
  return GuessValue(text);
}

// Objects -------------------------------------------------------------------

namespace {

// One of 64 bits for a name, from its length and its first and last letters:
// the same for every spelling of the name ignoring case, and cheaper to
// find than its number in the table.
std::uint64_t NameMark(std::string_view name) {
  if (name.empty()) return 1;
  const auto first = static_cast<unsigned char>(AsciiUpper(name.front()));
  const auto last = static_cast<unsigned char>(AsciiUpper(name.back()));
  return std::uint64_t{1} << ((name.size() * 7 + first * 3 + last) & 63);
}

}  // namespace

// FoldIndex ---------------------------------------------------------------------

std::size_t FoldIndex::Place(std::uint32_t fold) const {
  std::size_t at = Home(fold);
  while (entries_[at].fold != kEmpty && entries_[at].fold != fold) at = (at + 1) & Mask();
  return at;
}

std::optional<std::uint32_t> FoldIndex::Find(std::uint32_t fold) const {
  if (entries_.empty()) return std::nullopt;
  const Entry& entry = entries_[Place(fold)];
  if (entry.fold == kEmpty) return std::nullopt;
  return entry.position;
}

void FoldIndex::Set(std::uint32_t fold, std::uint32_t position) {
  // At most three quarters full: a look-up meets few others, and the index
  // takes less room than the map of nodes it replaced.
  if (4 * (used_ + 1) > 3 * entries_.size()) Grow();
  Entry& entry = entries_[Place(fold)];
  if (entry.fold == kEmpty) ++used_;
  entry = Entry{fold, position};
}

void FoldIndex::Erase(std::uint32_t fold) {
  if (entries_.empty()) return;
  std::size_t hole = Place(fold);
  if (entries_[hole].fold == kEmpty) return;
  // The entries after it in its run move back where their own search would
  // otherwise stop at the hole.
  for (std::size_t at = (hole + 1) & Mask(); entries_[at].fold != kEmpty; at = (at + 1) & Mask()) {
    const std::size_t home = Home(entries_[at].fold);
    const bool reachable = hole <= at ? (hole < home && home <= at) : (hole < home || home <= at);
    if (reachable) continue;
    entries_[hole] = entries_[at];
    hole = at;
  }
  entries_[hole] = Entry{};
  --used_;
}

void FoldIndex::Grow() {
  std::vector<Entry> old = std::move(entries_);
  const std::size_t size = old.empty() ? 64 : 2 * old.size();
  entries_.assign(size, Entry{});
  shift_ = 64 - static_cast<unsigned>(std::countr_zero(size));
  for (const Entry& entry : old) {
    if (entry.fold != kEmpty) entries_[Place(entry.fold)] = entry;
  }
}

// Object --------------------------------------------------------------------------

// Most objects hold a handful of slots: they are searched in order by the
// number of the name's fold, which costs less time and memory than a hash
// index per object. Past kSlotScanLimit slots the index is built and kept.
std::optional<std::size_t> Object::SlotPosition(std::string_view name) const {
  if (!index_) {
    // Most slots asked of an object are not there (a search goes on to the
    // parent, the block, the streams).
    if ((name_marks_ & NameMark(name)) == 0) return std::nullopt;
    // A name asked from a place of its own lately is known by its fold;
    // another (a name made in a buffer, an item of a list) is compared with
    // the few names there are rather than hashed first.
    if (const std::optional<std::uint32_t> id = names_->RecentId(name)) {
      // An object holds one slot of a name at most; while the name has one
      // spelling, its slot holds that number, found without the fold of
      // every slot's name.
      if (names_->SoleSpelling(*id)) {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
          if (slots_[i].Name() == *id) return i;
        }
        return std::nullopt;
      }
      const std::uint32_t fold = names_->Fold(*id);
      for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (names_->Fold(slots_[i].Name()) == fold) return i;
      }
      return std::nullopt;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      const std::string_view text = names_->Text(slots_[i].Name());
      if (text.size() == name.size() && SameName(text, name)) return i;
    }
    return std::nullopt;
  }
  const std::optional<std::uint32_t> fold = names_->FindFold(name);
  if (!fold) return std::nullopt;
  return index_->Find(*fold);
}

std::optional<ValueView> Object::FindSlot(std::string_view name) const {
  const std::optional<std::size_t> position = SlotPosition(name);
  if (!position) return std::nullopt;
  return slots_[*position].View(*names_);
}

std::uint32_t Object::SetSlot(std::string_view name, const ValueView& value) {
  if (const std::optional<std::size_t> position = SlotPosition(name)) {
    slots_[*position].Assign(value, *names_);
    return names_->Fold(slots_[*position].Name());
  }
  Append(name, value);
  return names_->Fold(slots_.back().Name());
}

bool Object::AddSlot(std::string_view name, const ValueView& value) {
  if (SlotPosition(name)) return false;
  Append(name, value);
  return true;
}

void Object::Append(std::string_view name, const ValueView& value) {
  const std::uint32_t id = names_->Intern(name);
  if (slots_.size() < slots_.capacity()) {
    // Made in its place: with room to spare no slot moves, so `value` stays
    // valid even when it is read from a slot of this object.
    slots_.emplace_back(id, value, *names_);
  } else {
    // Built before the slots grow, which would move the one `value` may be
    // read from. Grown by a quarter, not doubled: the slots of every object
    // stay until the run ends, and sizing adds a record's results to the
    // slots it was loaded with (by half, 10 000 pumps held 1.3 MB more at
    // their peak; the moves cost next to nothing).
    PackedSlot slot(id, value, *names_);
    slots_.reserve(slots_.size() + slots_.size() / 4 + 2);
    slots_.push_back(std::move(slot));
  }
  name_marks_ |= NameMark(name);
  if (index_) {
    index_->Set(names_->Fold(slots_.back().Name()), static_cast<std::uint32_t>(slots_.size() - 1));
  } else if (slots_.size() > kSlotScanLimit) {
    index_ = std::make_unique<FoldIndex>();
    Reindex(0);
  }
}

bool Object::DeleteSlot(std::string_view name) {
  const std::optional<std::size_t> position = SlotPosition(name);
  if (!position) return false;
  if (index_) index_->Erase(names_->Fold(slots_[*position].Name()));
  slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(*position));
  name_marks_ = 0;
  for (const PackedSlot& slot : slots_) name_marks_ |= NameMark(names_->Text(slot.Name()));
  if (index_) Reindex(*position);
  return true;
}

std::size_t Object::DeleteMarked(const std::vector<bool>& doomed) {
  std::size_t first = 0;
  while (first < slots_.size() && !doomed[first]) ++first;
  if (first == slots_.size()) return 0;
  std::size_t kept = first;
  for (std::size_t i = first; i < slots_.size(); ++i) {
    if (doomed[i]) {
      if (index_) index_->Erase(names_->Fold(slots_[i].Name()));
    } else {
      if (kept != i) slots_[kept] = std::move(slots_[i]);
      ++kept;
    }
  }
  const std::size_t deleted = slots_.size() - kept;
  slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(kept), slots_.end());
  name_marks_ = 0;
  for (const PackedSlot& slot : slots_) name_marks_ |= NameMark(names_->Text(slot.Name()));
  if (index_) Reindex(first);
  return deleted;
}

void Object::Reindex(std::size_t from) {
  for (std::size_t i = from; i < slots_.size(); ++i)
    index_->Set(names_->Fold(slots_[i].Name()), static_cast<std::uint32_t>(i));
}

bool Object::operator==(const Object& other) const {
  return name_ == other.name_ && Slots() == other.Slots() && parent == other.parent &&
         line_name == other.line_name && Model() == other.Model() && block_class == other.block_class;
}

// Databases -----------------------------------------------------------------

std::optional<std::size_t> Database::Position(std::string_view name) const {
  return index_.Find(name, objects_);
}

Object* Database::Find(std::string_view name) {
  const std::optional<std::size_t> position = Position(name);
  return position ? &objects_[*position] : nullptr;
}

const Object* Database::Find(std::string_view name) const {
  const std::optional<std::size_t> position = Position(name);
  return position ? &objects_[*position] : nullptr;
}

void NoteStructureChange() { Store::generation_.fetch_add(1); }

Object& Database::Add(std::string_view name) {
  if (const std::optional<std::size_t> position = Position(name)) return objects_[*position];
  NoteStructureChange();
  objects_.emplace_back(std::string(name), *names_);
  index_.Added(objects_);
  return objects_.back();
}

bool Database::Remove(std::string_view name) {
  const std::optional<std::size_t> position = Position(name);
  if (!position) return false;
  NoteStructureChange();
  objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(*position));
  index_.Rebuild(objects_);
  return true;
}

bool Database::operator==(const Database& other) const {
  return name_ == other.name_ && kind_ == other.kind_ && objects_ == other.objects_;
}

// Store liveness --------------------------------------------------------------

namespace {

std::mutex& LiveStoresMutex() {
  static std::mutex mutex;
  return mutex;
}

std::unordered_set<const Store*>& LiveStores() {
  static std::unordered_set<const Store*> stores;
  return stores;
}

}  // namespace

Store::Store() {
  // The reserved databases always exist, so that a first write can create a
  // stream, block or item in them.
  for (const StreamClassInfo& info : kStreamClasses)
    AddDatabase(StreamDatabaseName(info.class_id), DatabaseKind::kStreams);
  AddDatabase(kBlocksDatabase, DatabaseKind::kBlocks);
  AddDatabase(kItemsDatabase, DatabaseKind::kItems);
  std::lock_guard<std::mutex> lock(LiveStoresMutex());
  LiveStores().insert(this);
  NoteStructureChange();
}

Store::~Store() {
  std::lock_guard<std::mutex> lock(LiveStoresMutex());
  LiveStores().erase(this);
  NoteStructureChange();
}


bool Store::IsAliveInRegistry(const Store* store) {
  if (store == nullptr) return false;
  const std::uint64_t generation = Generation();
  std::lock_guard<std::mutex> lock(LiveStoresMutex());
  const bool alive = LiveStores().count(store) != 0;
  if (alive) {
    alive_store_ = store;
    alive_generation_ = generation;
  }
  return alive;
}

// Store: databases ------------------------------------------------------------

Database* Store::FindDatabase(std::string_view name) {
  return const_cast<Database*>(std::as_const(*this).FindDatabase(name));
}

std::optional<std::size_t> Store::ExactPosition(std::string_view name) const {
  return index_.Find(name, databases_);
}

std::optional<std::size_t> Store::DatabasePosition(std::string_view name) const {
  const std::uint64_t generation = database_changes_;
  // Two places a name, the one it was last found at first: an item asks a
  // handful of databases, and two of them sharing a place would turn each
  // other out on every ask.
  const std::size_t place = DatabaseMemoPlace(name);
  DatabaseMemo* const pair = &database_memos_[place & ~std::size_t{1}];
  for (DatabaseMemo* memo = pair; memo != pair + 2; ++memo) {
    if (memo->generation == generation && SameText({memo->name, memo->size}, name))
      return memo->position;
  }
  const std::optional<std::size_t> position = FindDatabasePosition(name);
  if (name.size() <= DatabaseMemo::kNameRoom) {
    pair[1] = pair[0];
    DatabaseMemo& memo = pair[0];
    memo.generation = generation;
    memo.position = position;
    memo.size = name.size();
    if (!name.empty()) std::memcpy(memo.name, name.data(), name.size());
  }
  return position;
}

std::size_t Store::DatabaseMemoPlace(std::string_view name) {
  // Loads of a fixed size, overlapping in a short name: a copy of a length
  // not known here is a call.
  const std::size_t size = name.size();
  const char* const text = name.data();
  Word first = 0;
  Word last = 0;
  if (size >= sizeof(Word)) {
    std::memcpy(&first, text, sizeof first);
    std::memcpy(&last, text + size - sizeof last, sizeof last);
  } else if (size >= sizeof(std::uint32_t)) {
    std::uint32_t head = 0;
    std::uint32_t tail = 0;
    std::memcpy(&head, text, sizeof head);
    std::memcpy(&tail, text + size - sizeof tail, sizeof tail);
    first = head;
    last = tail;
  } else if (size > 0) {
    first = Word{static_cast<unsigned char>(text[0])} |
            Word{static_cast<unsigned char>(text[size / 2])} << 8 |
            Word{static_cast<unsigned char>(text[size - 1])} << 16;
  }
  const Word mixed = (((first + size) * 0x9E3779B97F4A7C15ULL) ^ last) * 0xD6E8FEB86659FD93ULL;
  return static_cast<std::size_t>(mixed >> (64 - kDatabaseMemoBits));
}

std::optional<std::size_t> Store::FindDatabasePosition(std::string_view name) const {
  if (const std::optional<std::size_t> position = ExactPosition(name)) return position;
  // The host opens installation databases by their path through the same
  // calls as project databases, so a name that is no project database may
  // still be the path of one.
  if (name.empty() || name[0] == kReservedMark) return std::nullopt;
  return ExactPosition(SystemDatabaseName(name));
}

const Database* Store::FindDatabase(std::string_view name) const {
  std::optional<std::size_t> position = DatabasePosition(name);
  return position ? &databases_[*position] : nullptr;
}

Database& Store::AddDatabase(std::string_view name, DatabaseKind kind) {
  if (const std::optional<std::size_t> position = ExactPosition(name))
    return databases_[*position];
  NoteStructureChange();
  ++database_changes_;
  databases_.emplace_back(std::string(name), kind, names_);
  index_.Added(databases_);
  return databases_.back();
}

bool Store::DeleteDatabase(std::string_view name) {
  std::optional<std::size_t> position = DatabasePosition(name);
  if (!position) return false;
  DatabaseKind kind = databases_[*position].Kind();
  // The reserved databases of streams, blocks and items stay.
  if (kind != DatabaseKind::kProject && kind != DatabaseKind::kSystem) return false;
  NoteStructureChange();
  ++database_changes_;
  databases_.erase(databases_.begin() + static_cast<std::ptrdiff_t>(*position));
  index_.Rebuild(databases_);
  return true;
}

void Store::ShrinkToFit() {
  NoteStructureChange();
  for (Database& database : databases_) database.ShrinkToFit();
  databases_.shrink_to_fit();
}

// Store: objects and slots ----------------------------------------------------

Object* Store::FindObject(std::string_view database, std::string_view object) {
  Database* db = FindDatabase(database);
  return db ? db->Find(object) : nullptr;
}

const Object* Store::FindObject(std::string_view database, std::string_view object) const {
  const Database* db = FindDatabase(database);
  return db ? db->Find(object) : nullptr;
}

std::optional<ValueView> Store::FindSlot(std::string_view database, std::string_view object,
                                         std::string_view slot, bool inherit) const {
  return FindSlotFrom(FindObject(database, object), database, slot, inherit);
}

std::optional<ValueView> Store::FindSlotFrom(const Object* start, std::string_view database,
                                             std::string_view slot, bool inherit) const {
  if (start == nullptr) return std::nullopt;
  if (std::optional<ValueView> value = start->FindSlot(slot)) return value;
  if (!inherit || !start->parent) return std::nullopt;
  std::string db_name(database);
  const Object* current = start;
  std::vector<const Object*> visited;
  for (int depth = 0; current != nullptr && depth < kMaxInheritanceDepth; ++depth) {
    if (std::optional<ValueView> value = current->FindSlot(slot)) return value;
    if (!inherit || !current->parent) return std::nullopt;
    visited.push_back(current);
    if (!current->parent->database.empty()) db_name = current->parent->database;
    current = FindObject(db_name, current->parent->object);
    for (const Object* seen : visited) {
      if (seen == current) return std::nullopt;
    }
  }
  return std::nullopt;
}

// Store: connections ----------------------------------------------------------

std::int64_t Store::AddConnection(Connection connection) {
  connection.id = next_connection_id_++;
  connections_.push_back(std::move(connection));
  return connections_.back().id;
}

bool Store::RemoveConnection(std::int64_t id) {
  for (auto it = connections_.begin(); it != connections_.end(); ++it) {
    if (it->id == id) {
      connections_.erase(it);
      return true;
    }
  }
  return false;
}

const Connection* Store::FindConnection(std::int64_t id) const {
  for (const Connection& connection : connections_) {
    if (connection.id == id) return &connection;
  }
  return nullptr;
}

// Store: settings -------------------------------------------------------------

const std::string* Store::FindNamed(const NamedTexts& texts, std::string_view name) {
  for (const auto& [key, text] : texts) {
    if (SameName(key, name)) return &text;
  }
  return nullptr;
}

std::string Store::ProjectDir() const {
  namespace fs = std::filesystem;
  fs::path base = document_dir.empty() ? fs::path(".") : fs::path(document_dir);
  if (!project.folder || project.folder->empty()) return base.lexically_normal().string();
  fs::path folder(*project.folder);
  if (folder.is_absolute()) return folder.lexically_normal().string();
  return (base / folder).lexically_normal().string();
}

bool Store::SameContent(const Store& other) const {
  return databases_ == other.databases_ && connections_ == other.connections_ &&
         project == other.project && simulation == other.simulation && registry == other.registry &&
         display_names == other.display_names && design_criteria == other.design_criteria &&
         design_rules == other.design_rules && curves == other.curves && zrq == other.zrq;
}

void Store::NoteNonFiniteWrite(std::string_view database, std::string_view object,
                               std::string_view slot) {
  if (non_finite_writes_.size() >= kMaxNonFiniteWrites) return;
  non_finite_writes_.push_back(
      {std::string(database), std::string(object), std::string(slot)});
}

std::vector<Store::NonFiniteWrite> Store::TakeNonFiniteWrites() {
  std::vector<NonFiniteWrite> taken;
  taken.swap(non_finite_writes_);
  return taken;
}

void Store::WatchWrites(std::string_view database, std::string_view object) {
  watched_database_ = database;
  watched_object_ = object;
  watched_writes_.clear();
  ClearWatchedMarks();
}

void Store::ClearWatchedMarks() {
  for (const std::uint32_t fold : watched_folds_) watched_marks_[fold] = false;
  watched_folds_.clear();
}

void Store::NoteWatchedWrite(std::string_view database, std::string_view object,
                             std::string_view slot, std::uint32_t fold) {
  if (!SameName(object, watched_object_) || !SameName(database, watched_database_)) return;
  // Marked by the fold of its name, which the write that stored it knows:
  // an item writes hundreds of slots, and comparing each with every earlier
  // one cost more than the writes.
  if (fold >= watched_marks_.size()) watched_marks_.resize(fold + 1 + fold / 2);
  if (watched_marks_[fold]) return;
  watched_marks_[fold] = true;
  watched_folds_.push_back(fold);
  watched_writes_.emplace_back(slot);
}

std::vector<std::string> Store::TakeWatchedWrites() {
  std::vector<std::string> taken;
  taken.swap(watched_writes_);
  ClearWatchedMarks();
  return taken;
}

const CurveTable* Store::FindCurveTable(std::string_view name) const {
  for (const CurveTable& table : curves)
    if (SameName(table.name, name)) return &table;
  return nullptr;
}

}  // namespace standin
