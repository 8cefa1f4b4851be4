// The stand-in host's in-memory model: databases of named objects with named
// slots, the stream connections and the project-wide settings of a document.
#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/kvbsob.h"

namespace standin {

// Names ---------------------------------------------------------------------

// Upper-cased ASCII copy: the key under which names are indexed, so that
// lookups ignore case.
std::string NameKey(std::string_view name);
// True when two texts are equal byte for byte, compared in place a word at
// a time: names and units are short, and a call to compare them cost more
// than the comparison.
[[gnu::always_inline]] inline bool SameText(std::string_view a, std::string_view b) {
  const std::size_t size = a.size();
  if (size != b.size()) return false;
  const char* const x = a.data();
  const char* const y = b.data();
  if (size >= sizeof(std::uint64_t)) {
    const auto differs = [&](std::size_t at) {
      std::uint64_t x_word, y_word;
      std::memcpy(&x_word, x + at, sizeof x_word);
      std::memcpy(&y_word, y + at, sizeof y_word);
      return x_word != y_word;
    };
    // The last word overlaps the one before it where the length is no
    // multiple of a word.
    for (std::size_t at = 0; at + sizeof(std::uint64_t) < size; at += sizeof(std::uint64_t))
      if (differs(at)) return false;
    return !differs(size - sizeof(std::uint64_t));
  }
  if (size >= sizeof(std::uint32_t)) {
    const std::size_t tail = size - sizeof(std::uint32_t);
    std::uint32_t x_head, y_head, x_tail, y_tail;
    std::memcpy(&x_head, x, sizeof x_head);
    std::memcpy(&y_head, y, sizeof y_head);
    std::memcpy(&x_tail, x + tail, sizeof x_tail);
    std::memcpy(&y_tail, y + tail, sizeof y_tail);
    return ((x_head ^ y_head) | (x_tail ^ y_tail)) == 0;
  }
  // One to three bytes: the first, the middle and the last are all of them.
  return size == 0 || (x[0] == y[0] && x[size / 2] == y[size / 2] && x[size - 1] == y[size - 1]);
}
// SameName past its exact spelling: equal ignoring ASCII case, for texts of
// one length that differ.
bool SameNameFolded(std::string_view a, std::string_view b);
// True when two names are equal ignoring ASCII case.
inline bool SameName(std::string_view a, std::string_view b) {
  // Names are nearly always asked in the spelling they are kept in.
  if (a.size() != b.size()) return false;
  return SameText(a, b) || SameNameFolded(a, b);
}

// Eight bytes of a name at once with a to z made upper case and every other
// byte as it was, as SameName folds them: the high bit of each place says
// "at least a" and "above z" after adding to its low seven bits (no sum
// carries into the next place), and bytes from 0x80 are left alone.
constexpr std::uint64_t AsciiUpperWord(std::uint64_t word) {
  constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  const std::uint64_t low = word & ~kHighBits;
  const std::uint64_t at_least_a = low + (0x80 - 'a') * kEveryByte;
  const std::uint64_t above_z = low + (0x80 - 'z' - 1) * kEveryByte;
  const std::uint64_t lower = at_least_a & ~above_z & ~word & kHighBits;
  return word ^ (lower >> 2);  // 0x80 >> 2 is the case bit
}

// An index of names ignoring case, looked up by any text without building a
// key first.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const;
};
struct NameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return SameName(a, b); }
};

// Why a store refuses a name past the numbers it counts names and objects
// in (2^32 objects in a database, 2^27 distinct slot names and units).
inline constexpr const char* kMsgTooManyNames = "too many names in one document";

// The name an entry is indexed by: its own Name(), or the key of a named
// text (the document's small named sections).
template <typename Entry>
std::string_view IndexedName(const Entry& entry) {
  return entry.Name();
}
inline std::string_view IndexedName(const std::pair<std::string, std::string>& entry) {
  return entry.first;
}

// Positions of named entries in a vector, found by name ignoring case: an
// open-addressing table of positions over the entries' own names
// (IndexedName), so that a name is not kept twice. While the entries are few
// there is no table and they are searched in order. Of entries of one name
// the first is found, as by the search in order.
//
// Each place holds the position in its low bits and, in the bits the
// position leaves free, the same bits of its name's hash (its tag): a probe
// that meets another name's place passes it on the tag alone, without
// reading that entry, which lies far from the one sought in cold memory.
class PositionIndex {
 public:
  template <typename Entry>
  std::optional<std::size_t> Find(std::string_view name, const std::vector<Entry>& entries) const {
    if (table_.empty()) {
      for (std::size_t i = 0; i < entries.size(); ++i)
        if (SameName(IndexedName(entries[i]), name)) return i;
      return std::nullopt;
    }
    const std::size_t hash = NameHash{}(name);
    const std::size_t mask = table_.size() - 1;
    const std::uint32_t tag_bits = TagBits();
    const std::uint32_t tag = HashTag(hash) & tag_bits;
    for (std::size_t at = hash & mask; table_[at] != 0; at = (at + 1) & mask) {
      const std::uint32_t place = table_[at];
      if ((place & tag_bits) != tag) continue;
      const std::size_t position = (place & ~tag_bits) - 1;
      if (SameName(IndexedName(entries[position]), name)) return position;
    }
    return std::nullopt;
  }
  // The last entry was added.
  template <typename Entry>
  void Added(const std::vector<Entry>& entries) {
    const std::size_t count = entries.size();
    if (count <= kScanLimit) return;
    if (2 * count > table_.size()) {
      Rebuild(entries);
    } else {
      Put(count - 1, IndexedName(entries[count - 1]));
    }
  }
  // Positions changed (an entry was removed).
  template <typename Entry>
  void Rebuild(const std::vector<Entry>& entries) {
    const std::size_t count = entries.size();
    table_.clear();
    if (count <= kScanLimit) {
      table_.shrink_to_fit();
      return;
    }
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    table_.assign(size, 0);
    for (std::size_t i = 0; i < count; ++i) Put(i, IndexedName(entries[i]));
  }

 private:
  static constexpr std::size_t kScanLimit = 8;
  // The top half of the hash: the bottom half picks the place.
  static std::uint32_t HashTag(std::size_t hash) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
  }
  // The bits of a place above its position: the table is at least twice the
  // entries, so a position plus one never reaches the table's size.
  std::uint32_t TagBits() const {
    const int position_bits = std::countr_zero(table_.size());
    return position_bits >= 32 ? 0 : ~std::uint32_t{0} << position_bits;
  }
  void Put(std::size_t position, std::string_view name) {
    if (position >= std::numeric_limits<std::uint32_t>::max())
      throw std::length_error(kMsgTooManyNames);
    const std::size_t hash = NameHash{}(name);
    const std::size_t mask = table_.size() - 1;
    const std::uint32_t tag_bits = TagBits();
    std::size_t at = hash & mask;
    while (table_[at] != 0) at = (at + 1) & mask;
    table_[at] = (HashTag(hash) & tag_bits) | static_cast<std::uint32_t>(position + 1);
  }

  std::vector<std::uint32_t> table_;  // position + 1 under the tag; 0 is free
};

// Reserved database names. Names beginning with this mark never come from a
// document's project databases, so they cannot collide with them.
inline constexpr char kReservedMark = '#';
inline constexpr const char* kBlocksDatabase = "#BLOCKS";
inline constexpr const char* kItemsDatabase = "#ITEMS";
// "#STREAM <class id>" for the four stream classes.
std::string StreamDatabaseName(int class_id);
// "#SYS:<path>" with every '/' turned into '\', so either separator finds the
// same installation database.
std::string SystemDatabaseName(std::string_view path);
// The stream class of a stream database name, 0 for any other name.
int StreamClassOfDatabase(std::string_view database);

// Stream classes with the class texts used in documents and connector slots.
struct StreamClassInfo {
  int class_id;
  const char* text;
};
inline constexpr StreamClassInfo kStreamClasses[] = {
    {3005, "PROCESS"},
    {3105, "KVP ADDED UTILITY"},
    {3205, "KVP ADDED PREMAP"},
    {3305, "USER ADDED PROCESS"},
};
// Class id of a class text (exact text), 0 when unknown.
int StreamClassOfText(std::string_view text);
// Class text of a class id, null when unknown.
const char* StreamClassText(int class_id);

// Values and objects ----------------------------------------------------------

// The items of a list value, read in place: those of a stored list, or of a
// list value's own vector. Each item is followed by a NUL in memory, so its
// data() may be passed on as a C text.
class ListView {
 public:
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::string_view;
    using reference = std::string_view;
    using pointer = void;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    std::string_view operator*() const;
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    // Iterators of one list are equal at the same item.
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    friend class ListView;
    const char* at_ = nullptr;                         // the next item of a stored list
    const std::vector<std::string>* vector_ = nullptr;  // or of a vector
    std::size_t index_ = 0;
  };

  ListView() = default;
  explicit ListView(const std::vector<std::string>* items) : vector_(items) {}
  // `block`: a stored list (see PackedSlot), or null for none.
  static ListView Stored(const char* block);

  std::size_t size() const;
  bool empty() const { return size() == 0; }
  Iterator begin() const;
  Iterator end() const;
  std::vector<std::string> ToVector() const;
  bool operator==(const ListView& other) const;

 private:
  const char* block_ = nullptr;
  const std::vector<std::string>* vector_ = nullptr;
};

struct ValueView;

// Doubles hold every whole number of a smaller magnitude exactly: a whole
// number below it is written without a fraction, one from it on keeps the
// digits it was read with while nothing changes it.
inline constexpr double kExactWholeLimit = 9007199254740992.0;  // 2^53

struct Value {
  KV_SLOT_TYPE kind = KV_SLOT_NONE;
  std::string text;                // KV_SLOT_TEXT
  double number = 0.0;             // KV_SLOT_NUMBER
  std::string units;               // KV_SLOT_NUMBER; empty for a bare number
  std::vector<std::string> items;  // KV_SLOT_LIST
  // A whole number as the document wrote it (from -2^63 to 2^64 - 1), kept
  // so that one beyond the exact range of a double (2^53) is saved digit for
  // digit while nothing changes it; `number` holds its nearest double.
  struct Whole {
    std::uint64_t magnitude = 0;
    bool negative = false;
    bool operator==(const Whole&) const = default;
  };
  std::optional<Whole> exact_whole;
  // A whole number below -2^63 or from 2^64 on, as its text (sign and
  // digits), kept for the same reason; `number` holds its nearest double.
  std::string whole_digits;

  static Value Text(std::string text);
  static Value Number(double number, std::string units = {});
  static Value WholeNumber(std::int64_t whole, std::string units = {});
  static Value WholeNumber(Whole whole, std::string units = {});
  // `digits`: the text of a whole number past 64 bits (see WholeDigitsOf).
  static Value WholeDigits(std::string digits, std::string units = {});
  // The exact whole number, when the value holds one that `number` still
  // stands for (nothing has changed the number since).
  std::optional<Whole> ExactWhole() const;
  // The same for a whole number past 64 bits: its digits, else empty.
  std::string_view ExactWholeDigits() const;
  static Value List(std::vector<std::string> items);
  // The value read in place; valid while the value is unchanged.
  ValueView View() const;
  // The same value, however its number was written.
  bool operator==(const Value& other) const {
    return kind == other.kind && text == other.text && number == other.number &&
           units == other.units && items == other.items;
  }
};

// A value read in place, from the store or from a Value: valid until the
// slot it was read from is written or removed (or the Value changes). Its
// texts are followed by a NUL in memory.
struct ValueView {
  KV_SLOT_TYPE kind = KV_SLOT_NONE;
  std::string_view text;   // KV_SLOT_TEXT
  double number = 0.0;     // KV_SLOT_NUMBER
  std::string_view units;  // KV_SLOT_NUMBER; empty for a bare number
  ListView items;          // KV_SLOT_LIST
  std::optional<Value::Whole> exact_whole;
  std::string_view whole_digits;  // of a whole number past 64 bits

  static ValueView OfText(std::string_view text) {
    ValueView view;
    view.kind = KV_SLOT_TEXT;
    view.text = text;
    return view;
  }
  static ValueView OfNumber(double number, std::string_view units = {}) {
    ValueView view;
    view.kind = KV_SLOT_NUMBER;
    view.number = number;
    view.units = units;
    return view;
  }

  std::optional<Value::Whole> ExactWhole() const { return exact_whole; }
  // A value of its own, holding copies of the texts.
  Value ToValue() const;
  // The same value, however its number was written.
  bool operator==(const ValueView& other) const {
    return kind == other.kind && text == other.text && number == other.number &&
           units == other.units && items == other.items;
  }
  bool operator==(const Value& other) const { return *this == other.View(); }
};

// Texts of values ------------------------------------------------------------

// The value of a text that is a whole number as JSON writes it (a '-', then
// digits without a leading zero) and that a double does not hold exactly
// (from 2^53 on): one that keeps its text, within 64 bits as its whole
// number, past them as its digits. None for any other text.
std::optional<Value> WholeBeyondDouble(std::string_view text, std::string units = {});

// Copies `text` into `out` of `size` characters, cut to fit, terminated.
void CopyCut(std::string_view text, char* out, std::size_t size);
// The shortest text of a number that reads back (at most 15 digits).
std::string NumberText(double number);
// A value as one text: a text as stored, a number alone, a list's items
// joined by line feeds.
std::string ValueText(const ValueView& value);
inline std::string ValueText(const Value& value) { return ValueText(value.View()); }
// The shortest text of a number that reads back as exactly that number (at
// most 17 significant digits): for value texts that are copied, not shown.
std::string ExactNumberText(double number);
// A value as a value text, as the all-slots loader hands it out: a text as
// stored, a number as its exact text followed, when it has units, by a line
// feed and the units, a list's items joined by line feeds.
std::string ValueTextWithUnits(const ValueView& value);
inline std::string ValueTextWithUnits(const Value& value) {
  return ValueTextWithUnits(value.View());
}
// A value text back into a value. `kind`: the slot kind it was loaded from,
// as the all-slots loader keeps it in the item's data word; a text stays a
// text and a list is cut at its line feeds. Any other kind (0 for lists from
// other sources) is guessed: a number line followed by a known units line is
// a number with units, a lone number a number, anything else a text.
Value ParseValueText(std::string_view text, std::int64_t kind = KV_SLOT_NONE);

// Numbers of names by hash: open addressing in one block, each number beside
// the top 32 bits of its name's hash (NameHash), its tag. A look-up reads the
// text of hardly any name but the one it seeks, and the table grows without
// reading any: a map of nodes cost an allocation a name and a trip through
// cold memory a look-up.
class NameIndex {
 public:
  static std::uint32_t Tag(std::string_view name) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(NameHash{}(name)) >> 32);
  }
  // The first number added under `tag` for which `match(number)` holds, in
  // the table's order; null when there is none.
  template <typename Match>
  std::optional<std::uint32_t> Find(std::uint32_t tag, Match match) const {
    if (entries_.empty()) return std::nullopt;
    for (std::size_t at = Home(tag); entries_[at].number != kEmpty; at = (at + 1) & Mask()) {
      if (entries_[at].tag == tag && match(entries_[at].number)) return entries_[at].number;
    }
    return std::nullopt;
  }
  void Add(std::uint32_t tag, std::uint32_t number);

 private:
  static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();
  struct Entry {
    std::uint32_t number = kEmpty;
    std::uint32_t tag = 0;
  };
  // The top bits of the hash, which its last multiply spread best.
  std::size_t Home(std::uint32_t tag) const { return tag >> shift_; }
  std::size_t Mask() const { return entries_.size() - 1; }
  void Put(const Entry& entry);
  void Grow();

  std::vector<Entry> entries_;
  std::size_t used_ = 0;
  unsigned shift_ = 32;  // 32 less the bits of the table's size
};

// The slot names and units of one store, each spelling kept once and known
// by a number. Names are found ignoring case: every spelling also carries
// the number of the first spelling of its name ignoring case (its fold).
class NameTable {
 public:
  NameTable();
  NameTable(const NameTable&) = delete;
  NameTable& operator=(const NameTable&) = delete;

  // The number of a spelling, added when new. 0 is the empty text.
  std::uint32_t Intern(std::string_view text);
  // The fold of any spelling of a known name, null when no spelling of it
  // was ever interned.
  std::optional<std::uint32_t> FindFold(std::string_view text) const;
  // FindFold's answer where the text was asked from the same place lately
  // and found; null otherwise, without a look-up.
  std::optional<std::uint32_t> RecentFold(std::string_view text) const;
  std::uint32_t Fold(std::uint32_t id) const { return entries_[id].fold; }
  // The number of a spelling asked from the same place lately and found;
  // null otherwise, without a look-up.
  std::optional<std::uint32_t> RecentId(std::string_view text) const;
  // True while no other spelling of the name has been interned: a slot of
  // that name then holds this very number.
  bool SoleSpelling(std::uint32_t id) const {
    return entries_[id].fold == id && (id >= respelt_.size() || !respelt_[id]);
  }
  // The spelling, followed by a NUL in memory.
  std::string_view Text(std::uint32_t id) const { return entries_[id].text; }

 private:
  struct Entry {
    std::string_view text;
    std::uint32_t fold;
    // The spelling interned next after this one, the last time it was.
    std::uint32_t next = 0;
  };
  // By number, the first spellings of names of which another spelling has
  // been interned (rare: a table grows this only to the last such one).
  std::vector<bool> respelt_;
  std::deque<std::string> texts_;  // a deque keeps its texts in place
  std::vector<Entry> entries_;
  std::uint32_t last_ = 0;  // the spelling interned last
  // Intern without the guess of what comes next.
  std::uint32_t Find(std::string_view text);
  // Every spelling, under the tag of its name ignoring case: the other
  // spellings of a name lie beside it.
  NameIndex index_;
  // The number of `text` as spelt, null when new; `fold` gets the fold of
  // any other spelling of its name met on the way.
  std::optional<std::uint32_t> FindSpelling(std::string_view text, std::uint32_t tag,
                                            std::optional<std::uint32_t>& fold) const;
  // Spellings recently found, by the address and length they were asked
  // with: the module asks its own constant names again and again, each from
  // one place in memory. A spelling's number and fold never change, and the
  // text at the address is compared whole before an answer is used, so a
  // buffer that now holds another name is looked up anew.
  struct Recent {
    const char* data = nullptr;
    std::size_t size = 0;
    std::uint32_t id = 0;
  };
  static constexpr unsigned kRecentBits = 10;
  Recent& RecentPlace(std::string_view text) const;
  mutable std::array<Recent, std::size_t{1} << kRecentBits> recent_{};
};

// A slot as an object keeps it, in 16 bytes: the numbers of its name and
// units, and the number itself, a short text in place, or a long text or a
// list in a block of its own.
class PackedSlot {
 public:
  PackedSlot(std::uint32_t name, const ValueView& value, NameTable& names);
  PackedSlot(PackedSlot&& other) noexcept
      : name_(other.name_), info_(other.info_), data_(other.data_) {
    other.info_ = 0;  // owns no block any longer
  }
  PackedSlot& operator=(PackedSlot&& other) noexcept;
  PackedSlot(const PackedSlot&) = delete;
  PackedSlot& operator=(const PackedSlot&) = delete;
  ~PackedSlot() { Release(); }

  std::uint32_t Name() const { return name_; }
  ValueView View(const NameTable& names) const;
  void Assign(const ValueView& value, NameTable& names);

 private:
  void Release();

  // info_: the kind in the low 2 bits, then the flags; above them the units'
  // number (numbers) or the length of a text.
  static constexpr std::uint32_t kKindBits = 0x3;
  static constexpr std::uint32_t kWhole = 0x4;     // data_ holds a whole's magnitude
  static constexpr std::uint32_t kNegative = 0x8;  // of a negative whole
  static constexpr std::uint32_t kInPlace = 0x10;  // a short text in data_
  // A number's block holds its double and its whole digits; the bit texts
  // use for kInPlace, which numbers do not use.
  static constexpr std::uint32_t kDigits = 0x10;
  static constexpr unsigned kAuxShift = 5;

  std::uint32_t name_;
  std::uint32_t info_ = 0;
  union Data {
    double number;
    std::uint64_t magnitude;
    char chars[8];
    char* block;
  } data_{};
};

// A slot read in place: its name and its value.
struct Slot {
  std::string_view name;
  ValueView value;
  bool operator==(const Slot&) const = default;
};

// The slots of an object in stored order, read in place.
class SlotList {
 public:
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Slot;
    using reference = Slot;
    using pointer = void;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(const PackedSlot* at, const NameTable* names) : at_(at), names_(names) {}
    Slot operator*() const { return Slot{names_->Text(at_->Name()), at_->View(*names_)}; }
    // The number of the slot's name in its store's name table: the same
    // spelling, the same number.
    std::uint32_t NameNumber() const { return at_->Name(); }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    const PackedSlot* at_ = nullptr;
    const NameTable* names_ = nullptr;
  };

  SlotList(const std::vector<PackedSlot>& slots, const NameTable& names)
      : slots_(&slots), names_(&names) {}
  Iterator begin() const { return {slots_->data(), names_}; }
  Iterator end() const { return {slots_->data() + slots_->size(), names_}; }
  std::size_t size() const { return slots_->size(); }
  bool empty() const { return slots_->empty(); }
  Slot operator[](std::size_t i) const { return *Iterator(slots_->data() + i, names_); }
  bool operator==(const SlotList& other) const;

 private:
  const std::vector<PackedSlot>* slots_;
  const NameTable* names_;
};

// An optional value kept on the heap: a pointer's room when absent, for the
// fields most objects leave empty.
template <typename T>
class Boxed {
 public:
  Boxed() = default;
  Boxed(const Boxed& other) : held_(other.held_ ? std::make_unique<T>(*other.held_) : nullptr) {}
  Boxed(Boxed&&) noexcept = default;
  Boxed& operator=(const Boxed& other) {
    if (this != &other) held_ = other.held_ ? std::make_unique<T>(*other.held_) : nullptr;
    return *this;
  }
  Boxed& operator=(Boxed&&) noexcept = default;
  Boxed& operator=(T value) {
    held_ = std::make_unique<T>(std::move(value));
    return *this;
  }
  explicit operator bool() const { return held_ != nullptr; }
  bool has_value() const { return held_ != nullptr; }
  void reset() { held_.reset(); }
  const T& operator*() const { return *held_; }
  T& operator*() { return *held_; }
  const T* operator->() const { return held_.get(); }
  T* operator->() { return held_.get(); }
  bool operator==(const Boxed& other) const {
    return held_ ? other.held_ && *held_ == *other.held_ : !other.held_;
  }

 private:
  std::unique_ptr<T> held_;
};

// Where an object inherits its missing slots from. An empty database means
// the object's own database.
struct ParentRef {
  std::string database;
  std::string object;
  bool operator==(const ParentRef&) const = default;
};

enum : int { kDefaultBlockClass = 405 };
// The class of a plain object that a document keeps in the blocks database
// beside the blocks (a stage table of a block's report, for example): no
// simulator block of either class opens it.
enum : int { kPlainObjectClass = 0 };

// Positions of an object's slots by the fold of their names, for objects of
// many slots: open addressing in one block (a map of nodes cost an allocation
// a slot and a trip through memory a look-up).
class FoldIndex {
 public:
  std::optional<std::uint32_t> Find(std::uint32_t fold) const;
  // Sets the position of the fold, adding it when new.
  void Set(std::uint32_t fold, std::uint32_t position);
  void Erase(std::uint32_t fold);

 private:
  static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();
  struct Entry {
    std::uint32_t fold = kEmpty;
    std::uint32_t position = 0;
  };
  std::size_t Home(std::uint32_t fold) const {
    // Fibonacci hashing: folds are small numbers handed out in order.
    return static_cast<std::size_t>((std::uint64_t{fold} * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  std::size_t Mask() const { return entries_.size() - 1; }
  // The place of the fold, or of the empty entry where it would go.
  std::size_t Place(std::uint32_t fold) const;
  void Grow();

  std::vector<Entry> entries_;
  std::size_t used_ = 0;
  unsigned shift_ = 64;
};

class Object {
 public:
  // `names`: the table of the store the object belongs to, which outlives it.
  Object(std::string name, NameTable& names) : name_(std::move(name)), names_(&names) {}
  Object(Object&&) noexcept = default;
  Object& operator=(Object&&) noexcept = default;

  const std::string& Name() const { return name_; }
  SlotList Slots() const { return SlotList(slots_, *names_); }
  std::optional<ValueView> FindSlot(std::string_view name) const;
  // Replaces the value of an existing slot in place, or appends a new slot.
  // Returns the fold of its name (see NameTable).
  std::uint32_t SetSlot(std::string_view name, const ValueView& value);
  std::uint32_t SetSlot(std::string_view name, const Value& value) {
    return SetSlot(name, value.View());
  }
  // Appends a new slot; false, with nothing changed, when the object has a
  // slot of that name (ignoring case) already.
  bool AddSlot(std::string_view name, const ValueView& value);
  // True when the slot was there.
  bool DeleteSlot(std::string_view name);
  // Deletes the slot of each of `count` names (`name_at(i)`, ignoring case)
  // that the object holds, as DeleteSlot of each in turn would; the number
  // deleted. An object of many slots loses them in one pass over its slots:
  // one at a time, each deletion moved every later slot of an item of
  // thousands of connectors. A handful of slots are deleted one by one.
  template <typename NameAt>
  std::size_t DeleteSlots(std::size_t count, NameAt&& name_at) {
    std::size_t deleted = 0;
    if (!index_) {
      for (std::size_t i = 0; i < count; ++i) deleted += DeleteSlot(name_at(i)) ? 1 : 0;
      return deleted;
    }
    // Found before any moves: a slot holds one name, so the slots found are
    // those the deletions one by one would take, named twice or not.
    std::vector<bool> doomed(slots_.size(), false);
    for (std::size_t i = 0; i < count; ++i) {
      if (const std::optional<std::size_t> position = SlotPosition(name_at(i)))
        doomed[*position] = true;
    }
    return DeleteMarked(doomed);
  }
  // Room for `count` more slots, so that adding them moves none.
  void ReserveSlots(std::size_t count) { slots_.reserve(slots_.size() + count); }

  Boxed<ParentRef> parent;
  Boxed<std::string> line_name;          // streams
  // The model of a project item, empty for any other object.
  std::string_view Model() const { return model_ ? std::string_view(*model_) : std::string_view(); }
  void SetModel(std::string_view model) {
    if (model.empty()) {
      model_.reset();
    } else {
      model_ = std::string(model);
    }
  }
  int block_class = kDefaultBlockClass;  // simulator blocks

  bool operator==(const Object& other) const;

 private:
  static constexpr std::size_t kSlotScanLimit = 24;
  std::optional<std::size_t> SlotPosition(std::string_view name) const;
  // Adds a slot of a name the object does not hold.
  void Append(std::string_view name, const ValueView& value);
  void Reindex(std::size_t from);
  // Deletes the slots marked, keeping the others in their order.
  std::size_t DeleteMarked(const std::vector<bool>& doomed);

  // A bit for each slot's name (NameMark), so that most look-ups of a slot
  // the object does not hold end before its names are read.
  std::uint64_t name_marks_ = 0;
  std::string name_;
  Boxed<std::string> model_;
  NameTable* names_;
  std::vector<PackedSlot> slots_;
  // Position by the fold of the name; none while the object holds at most
  // kSlotScanLimit slots.
  std::unique_ptr<FoldIndex> index_;
};

// kServed: an installation database the stand-in itself provides (found by
// its path like a system database, never saved into the document).
enum class DatabaseKind { kProject, kSystem, kStreams, kBlocks, kItems, kServed };

class Database {
 public:
  // `names`: the table of the store the database belongs to, which outlives it.
  Database(std::string name, DatabaseKind kind, NameTable& names)
      : name_(std::move(name)), kind_(kind), names_(&names) {}

  const std::string& Name() const { return name_; }
  DatabaseKind Kind() const { return kind_; }
  const std::vector<Object>& Objects() const { return objects_; }
  Object* Find(std::string_view name);
  const Object* Find(std::string_view name) const;
  // The existing object of that name, or a new one appended.
  Object& Add(std::string_view name);
  bool Remove(std::string_view name);
  // Gives back the room the objects' vector grew beyond them.
  void ShrinkToFit() { objects_.shrink_to_fit(); }

  bool operator==(const Database& other) const;

 private:
  std::optional<std::size_t> Position(std::string_view name) const;

  std::string name_;
  DatabaseKind kind_;
  NameTable* names_;
  std::vector<Object> objects_;
  PositionIndex index_;
};

// Document settings -----------------------------------------------------------

enum class UnitSet { kEnglish, kMetric };

struct ProjectSettings {
  bool valid = true;
  UnitSet unit_set = UnitSet::kEnglish;
  unsigned user_instance = 1;
  std::optional<std::string> folder;  // as written in the document
  bool operator==(const ProjectSettings&) const = default;
};

struct SimulationSettings {
  bool valid = true;
  int simulator = 0;
  bool operator==(const SimulationSettings&) const = default;
};

enum class ConnectionEnd { kSource, kSink };

// One host connection between a stream and a block or item. `kSource`: the
// item feeds the stream; `kSink`: the stream feeds the item.
struct Connection {
  std::int64_t id = 0;
  std::string stream;
  int class_id = 0;
  std::string item;
  ConnectionEnd end = ConnectionEnd::kSink;
  // The id is the store's own handle and takes no part in equality.
  bool operator==(const Connection& other) const {
    return stream == other.stream && class_id == other.class_id && item == other.item &&
           end == other.end;
  }
};

struct Criterion {
  std::string name;
  Value value;  // a text or a number with or without units
  bool operator==(const Criterion&) const = default;
};

struct CriteriaSet {
  std::string key;
  std::vector<Criterion> criteria;
  bool operator==(const CriteriaSet&) const = default;
};

// A margin of a design rule; `units` empty means it was written as a bare
// number in the rule's built-in units.
struct RuleMargin {
  double value = 0.0;
  std::string units;
  bool operator==(const RuleMargin&) const = default;
};

struct DesignRule {
  std::string key;
  std::optional<double> pressure_factor;
  std::optional<RuleMargin> pressure_margin;
  std::optional<RuleMargin> temperature_margin;
  bool operator==(const DesignRule&) const = default;
};

// The warnings of the design rules that are not used, one per field: a
// margin below 0 or a pressure factor below 1 would design below the
// operating value; the built-in value stands for it (host/qml.cpp).
class Store;
std::vector<std::string> DesignRuleNotices(const Store& store);

using NamedTexts = std::vector<std::pair<std::string, std::string>>;

// A stored chart: per value of its parameter one curve of points (x, y),
// x increasing; the curves stand in increasing parameter value.
struct CurvePoint {
  double x = 0.0;
  double y = 0.0;
  bool operator==(const CurvePoint&) const = default;
};

struct Curve {
  double value = 0.0;
  std::vector<CurvePoint> points;
  bool operator==(const Curve&) const = default;
};

struct CurveTable {
  std::string name;
  std::string parameter;
  std::vector<Curve> curves;
  bool operator==(const CurveTable&) const = default;
};

// The store -----------------------------------------------------------------

class Store {
 public:
  Store();
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // True while a store at this address lives: views hold a plain pointer and
  // ask this before every access, so a view outliving its session finds
  // nothing instead of touching freed memory.
  static bool IsAlive(const Store* store) {
    if (store != nullptr && store == alive_store_ && Generation() == alive_generation_) return true;
    return IsAliveInRegistry(store);
  }
  // A count that changes whenever any store is made or ends, or a database
  // or object is added or removed: a view that found its object when the
  // count stood at the same value may use it again without looking it up.
  static std::uint64_t Generation() { return generation_.load(); }

  // Databases ---
  Database* FindDatabase(std::string_view name);
  const Database* FindDatabase(std::string_view name) const;
  // The existing database of that name, or a new empty one.
  Database& AddDatabase(std::string_view name, DatabaseKind kind);
  bool DeleteDatabase(std::string_view name);
  // Gives back the room the databases grew beyond their objects, once a
  // document is loaded: objects move, so views look them up again.
  void ShrinkToFit();
  const std::vector<Database>& Databases() const { return databases_; }

  // Objects and slots ---
  Object* FindObject(std::string_view database, std::string_view object);
  const Object* FindObject(std::string_view database, std::string_view object) const;
  // The slot of the object, or with `inherit` of its parent chain (a chain
  // that comes back on itself stops there).
  std::optional<ValueView> FindSlot(std::string_view database, std::string_view object,
                                    std::string_view slot, bool inherit) const;
  // The same, from the object `start` of `database`, already found.
  std::optional<ValueView> FindSlotFrom(const Object* start, std::string_view database,
                                        std::string_view slot, bool inherit) const;

  // Connections ---
  std::int64_t AddConnection(Connection connection);
  bool RemoveConnection(std::int64_t id);
  const Connection* FindConnection(std::int64_t id) const;
  const std::vector<Connection>& Connections() const { return connections_; }

  // Settings ---
  // The stored chart of that name (ignoring case), or null.
  const CurveTable* FindCurveTable(std::string_view name) const;
  // Value of a name in a list of named texts (name ignoring case), or null.
  static const std::string* FindNamed(const NamedTexts& texts, std::string_view name);

  ProjectSettings project;
  std::optional<SimulationSettings> simulation;
  NamedTexts registry;  // install folders by key
  NamedTexts display_names;
  std::vector<CriteriaSet> design_criteria;
  std::vector<DesignRule> design_rules;
  std::vector<CurveTable> curves;
  std::optional<std::int64_t> zrq;
  // Folder that a relative project folder and relative file names are taken
  // from (the document's own folder).
  std::string document_dir;
  // The stream name index of the host's stream naming (kvstreamnames.cpp),
  // kept with the store it indexes; not part of the document.
  std::shared_ptr<void> stream_name_index;
  // The display names' index (misc.cpp), likewise.
  std::shared_ptr<void> display_name_index;

  // The project folder: `project.folder` taken from the document's folder.
  std::string ProjectDir() const;

  // Model equality (what a document holds), used to check round trips.
  bool SameContent(const Store& other) const;

  // Number writes refused because the number was not finite (JSON holds no
  // such number), kept so a run can tell which result of an item never
  // reached the document even when the item ignored the refusal. At most
  // kMaxNonFiniteWrites are kept between two takes.
  struct NonFiniteWrite {
    std::string database;
    std::string object;
    std::string slot;
  };
  static constexpr std::size_t kMaxNonFiniteWrites = 64;
  void NoteNonFiniteWrite(std::string_view database, std::string_view object,
                          std::string_view slot);
  // The writes noted since the last take; the list is then empty.
  std::vector<NonFiniteWrite> TakeNonFiniteWrites();

  // The slots written to one object while it is watched, in the order of
  // their first write, so that a run can report what an item wrote (not
  // what it held before). Watching another object, or none (empty names),
  // starts a new list.
  void WatchWrites(std::string_view database, std::string_view object);
  // `fold`: the fold of the slot's name, as the write that stored it gave.
  void NoteWrite(std::string_view database, std::string_view object, std::string_view slot,
                 std::uint32_t fold) {
    if (!watched_object_.empty()) NoteWatchedWrite(database, object, slot, fold);
  }
  std::vector<std::string> TakeWatchedWrites();

 private:
  // Position of a database by name, or else by installation path.
  std::optional<std::size_t> DatabasePosition(std::string_view name) const;
  // Position of a database by its own name only.
  std::optional<std::size_t> ExactPosition(std::string_view name) const;
  // DatabasePosition's answers for the last few names asked, each as spelt:
  // an item's views ask for the same few databases (the item's own, the
  // blocks, the streams) again and again, each asking anew. An answer holds
  // while no database has been added or removed since it was found (the
  // answer depends on nothing else; sizing adds objects all the time).
  struct DatabaseMemo {
    static constexpr std::size_t kNameRoom = 56;
    std::uint64_t generation = 0;  // of database_changes_; 0: empty
    std::optional<std::size_t> position;
    std::size_t size = 0;
    char name[kNameRoom];
  };
  static constexpr unsigned kDatabaseMemoBits = 6;
  mutable std::array<DatabaseMemo, std::size_t{1} << kDatabaseMemoBits> database_memos_{};
  // Counts the databases added and removed.
  std::uint64_t database_changes_ = 1;
  // The place of a name's answer, by its length and its first and last
  // bytes: names of one kind differ at either end ("#STREAM 3005", an item's
  // own database "P101COMP_a156").
  static std::size_t DatabaseMemoPlace(std::string_view name);
  std::optional<std::size_t> FindDatabasePosition(std::string_view name) const;

  // Views read it before every access (see Generation), so it is read
  // inline. Counts across stores: one count serves every view, and a change
  // in any store only makes views look again.
  static inline std::atomic<std::uint64_t> generation_{1};
  friend void NoteStructureChange();
  // The store this thread last found alive, and the generation it was found
  // at: while no store has been made or ended since, it still lives, and the
  // registry's lock is not taken again.
  static inline thread_local const Store* alive_store_ = nullptr;
  static inline thread_local std::uint64_t alive_generation_ = 0;
  static bool IsAliveInRegistry(const Store* store);

  // Before the databases, which point into it.
  NameTable names_;
  std::vector<Database> databases_;
  PositionIndex index_;
  std::vector<Connection> connections_;
  std::int64_t next_connection_id_ = 1;
  std::vector<NonFiniteWrite> non_finite_writes_;
  void NoteWatchedWrite(std::string_view database, std::string_view object,
                        std::string_view slot, std::uint32_t fold);
  std::string watched_database_;
  std::string watched_object_;
  std::vector<std::string> watched_writes_;
  // The folds of the names in watched_writes_, in the same order, and a
  // mark at each of them (an item writes hundreds of slots, each noted).
  std::vector<std::uint32_t> watched_folds_;
  std::vector<bool> watched_marks_;
  void ClearWatchedMarks();
};

}  // namespace standin
