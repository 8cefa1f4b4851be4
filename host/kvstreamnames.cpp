// The host stream name index (kvstreamnames.h): every stream's own name and
// line name by hash, kept with the store and extended as streams are added.
#include "host/kvstreamnames.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "host/kvapi.h"
#include "host/standin/context.h"
#include "host/standin/store.h"

namespace {

constexpr std::size_t kClassCount = std::size(standin::kStreamClasses);
constexpr std::size_t kNoPosition = static_cast<std::size_t>(-1);
// Smallest table, and the share of a table filled before it grows (3/4):
// entries are 8 bytes, so 20 000 streams without line names keep 256 KiB.
constexpr unsigned kFirstTableBits = 4;
constexpr std::size_t kLoadNumerator = 3;
constexpr std::size_t kLoadDenominator = 4;

// Names are compared and hashed as the store compares and hashes them
// (standin::SameName, standin::NameHash): ignoring the case of a to z.
using standin::SameName;

std::uint64_t NameHash(std::string_view name) { return standin::NameHash{}(name); }

bool HasOwnLineName(const standin::Object& stream) {
  return stream.line_name && !stream.line_name->empty() &&
         !SameName(*stream.line_name, stream.Name());
}

// The two names a stream is known by. A line name equal to the own name (as
// a created stream has) is the own name, counted once.
enum Which : std::size_t { kOwnName, kLineName, kWhichCount };

const std::string* NameOf(const standin::Object& stream, Which which) {
  if (which == kOwnName) return &stream.Name();
  return HasOwnLineName(stream) ? &*stream.line_name : nullptr;
}

// The place of a stream class in standin::kStreamClasses, kClassCount for
// any other class.
std::size_t ClassSlot(int class_id) {
  std::size_t c = 0;
  while (c < kClassCount && standin::kStreamClasses[c].class_id != class_id) ++c;
  return c;
}

// Positions of one kind of name of the streams of every class by hash: an
// open-addressing table of one entry per name. The names stay in the store; a
// position found is confirmed against the stored stream's name, so that
// nothing is kept twice. A name that several streams carry (the line name of
// a plant's copies, or of every stream of a unit) keeps its positions in a
// run of their own, in the order they were read, so that neither adding a
// stream nor asking for a name walks past every earlier stream of that name.
struct PositionsByName {
  // The class's place in standin::kStreamClasses, in the low bits of an
  // entry's tag; above it, whether the entry's position is that of a run.
  static constexpr std::uint32_t kClassBits = 2;
  static constexpr std::uint32_t kClassMask = (1u << kClassBits) - 1;
  static constexpr std::uint32_t kRunBit = kClassMask + 1;
  static constexpr std::uint32_t kTagMask = ~(kClassMask | kRunBit);
  static_assert(kClassCount <= kClassMask + 1);

  struct Entry {
    std::uint32_t position_plus_one = 0;  // 0: free; with kRunBit, the run's
    std::uint32_t tag = 0;                // bits of the name's hash, the class, kRunBit
  };
  // A stream of a run: its class's place and its position.
  struct Place {
    std::uint32_t class_slot;
    std::uint32_t position;
  };
  std::vector<Entry> table;
  std::vector<std::vector<Place>> runs;
  unsigned shift = 0;  // 64 less the bits of the table's size
  std::size_t entries = 0;

  static std::uint32_t TagOf(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash) & kTagMask;
  }
  // Room for `count` entries; nothing in it.
  void Reset(std::size_t count) {
    table.clear();
    table.shrink_to_fit();
    runs.clear();
    runs.shrink_to_fit();
    entries = 0;
    if (count == 0) return;
    unsigned bits = kFirstTableBits;
    while (kLoadDenominator * count > kLoadNumerator * (std::size_t{1} << bits)) ++bits;
    table.assign(std::size_t{1} << bits, {});
    shift = 64 - bits;
  }
  bool Fits(std::size_t more) const {
    return !table.empty() &&
           kLoadDenominator * (entries + more) <= kLoadNumerator * table.size();
  }
  // The top bits of the hash, which its last multiply spread best.
  std::size_t FirstSlot(std::uint64_t hash) const { return static_cast<std::size_t>(hash >> shift); }
  // The streams of an entry, in the order they were put.
  template <typename Each>
  void EachPlace(const Entry& entry, Each&& each) const {
    if ((entry.tag & kRunBit) == 0) {
      each(Place{entry.tag & kClassMask, entry.position_plus_one - 1});
      return;
    }
    for (const Place place : runs[entry.position_plus_one - 1]) {
      if (!each(place)) return;
    }
  }
  // Adds the stream at `position` of class `class_slot`: to the entry of a
  // name of the same hash bits for which `same_name(place)` holds (the
  // entry's first stream), else as a new entry.
  template <typename IsSame>
  void Put(std::size_t class_slot, std::size_t position, std::uint64_t hash, IsSame&& same_name) {
    const std::size_t mask = table.size() - 1;
    const std::uint32_t tag = TagOf(hash);
    // The store counts a database's objects in 32 bits, so a position fits.
    const Place place{static_cast<std::uint32_t>(class_slot), static_cast<std::uint32_t>(position)};
    std::size_t at = FirstSlot(hash);
    for (; table[at].position_plus_one != 0; at = (at + 1) & mask) {
      Entry& entry = table[at];
      if ((entry.tag & kTagMask) != tag) continue;
      Place first{};
      EachPlace(entry, [&](const Place held) {
        first = held;
        return false;
      });
      if (!same_name(first)) continue;
      if ((entry.tag & kRunBit) == 0) {
        runs.push_back({first});
        entry = {static_cast<std::uint32_t>(runs.size()), tag | kRunBit};
      }
      runs[entry.position_plus_one - 1].push_back(place);
      return;
    }
    table[at] = {place.position + 1, tag | place.class_slot};
    ++entries;
  }
};

// How far the index has read one class database.
//
// Streams are only ever appended to their class database (loaded, or made by
// a first write) and keep their line name from then on, so the index reads
// each database's new tail. The host itself never removes a stream; when one
// was removed all the same and a database shrank, or its last stream read is
// no longer where it was (a stream removed before it), or a position found
// holds no name of the entry's hash, every database is read again whole.
// Unseen only: the last stream read made anew under both its names after
// another was removed and one added before it; the one added is found once
// a name of one removed was asked for.
struct ClassRead {
  std::size_t indexed = 0;  // streams read from the database
  // The names of the last stream read, as written.
  std::string last_name;
  std::string last_line_name;
  std::size_t database_position = kNoPosition;
  // The class database's streams, as of the index's generation.
  const std::vector<standin::Object>* streams = nullptr;
};

// The classes holding a stream of one own name, as last found for that
// exact spelling.
struct KnownClasses {
  std::string name;
  unsigned holding = 0;  // bit c: standin::kStreamClasses[c]
  bool known = false;
};

// Sizing asks the class of the same few names (an item's streams and the
// names its searches list) over and over between creations; a direct-mapped
// table answers those without touching the index's table or the streams.
constexpr unsigned kKnownClassesBits = 7;

struct StreamNameIndex {
  // The store generation the index was last brought up to date at: while it
  // stands, no database or object was made or removed, so nothing is new.
  std::uint64_t generation = 0;
  std::array<ClassRead, kClassCount> classes;
  std::array<PositionsByName, kWhichCount> by;
  // By base key: every numbered name base-1 .. base-n is some stream's name
  // (while names are only added, so this only grows until streams move).
  std::unordered_map<std::string, int> numbered_in_use;
  // Times streams were found moved (see ClassRead).
  std::uint64_t restarts = 0;
  // Answers hold only as long as the generation and the restarts they were
  // found at: a stream made or removed, or streams found moved, forgets them.
  std::array<KnownClasses, std::size_t{1} << kKnownClassesBits> known_classes;
  std::uint64_t known_generation = 0;
  std::uint64_t known_restarts = 0;
};

std::string_view LineNameOf(const standin::Object& stream) {
  return stream.line_name ? std::string_view(*stream.line_name) : std::string_view();
}

// Whether `stream` is still the last stream `read` read, as far as its names
// tell.
bool IsLastRead(const ClassRead& read, const standin::Object& stream) {
  return stream.Name() == read.last_name && LineNameOf(stream) == read.last_line_name;
}

// Names of `which` kind among the streams of every class not yet read, or
// with `from_start` among all of them.
std::size_t NamesToRead(const StreamNameIndex& index, Which which, bool from_start) {
  std::size_t count = 0;
  for (const ClassRead& read : index.classes) {
    const std::vector<standin::Object>& streams = *read.streams;
    for (std::size_t i = from_start ? 0 : read.indexed; i < streams.size(); ++i)
      count += NameOf(streams[i], which) != nullptr ? 1 : 0;
  }
  return count;
}

void ReadStreams(StreamNameIndex& index, bool from_start) {
  for (std::size_t c = 0; c < kClassCount; ++c) {
    ClassRead& read = index.classes[c];
    const std::vector<standin::Object>& streams = *read.streams;
    for (std::size_t i = from_start ? 0 : read.indexed; i < streams.size(); ++i) {
      for (std::size_t w = 0; w < kWhichCount; ++w) {
        const std::string* name = NameOf(streams[i], Which(w));
        if (name == nullptr) continue;
        index.by[w].Put(c, i, NameHash(*name), [&](const PositionsByName::Place held) {
          const std::vector<standin::Object>& holder = *index.classes[held.class_slot].streams;
          const std::string* held_name =
              held.position < holder.size() ? NameOf(holder[held.position], Which(w)) : nullptr;
          return held_name != nullptr && SameName(*held_name, *name);
        });
      }
    }
    read.indexed = streams.size();
    read.last_name = streams.empty() ? std::string_view() : streams.back().Name();
    read.last_line_name = streams.empty() ? std::string_view() : LineNameOf(streams.back());
  }
}

void Reindex(StreamNameIndex& index) {
  for (std::size_t w = 0; w < kWhichCount; ++w)
    index.by[w].Reset(NamesToRead(index, Which(w), true));
  ReadStreams(index, true);
}

// Streams moved: what was learnt from them no longer holds.
void Restart(StreamNameIndex& index) {
  ++index.restarts;
  index.numbered_in_use.clear();
  Reindex(index);
}

// The database of stream class `c`, remembered by its position in the store
// and confirmed by its name there; null when the store has none.
const standin::Database* ClassDatabase(standin::Store& store, ClassRead& read, std::size_t c) {
  static const std::array<std::string, kClassCount> kNames = [] {
    std::array<std::string, kClassCount> names;
    for (std::size_t i = 0; i < kClassCount; ++i)
      names[i] = standin::StreamDatabaseName(standin::kStreamClasses[i].class_id);
    return names;
  }();
  const std::vector<standin::Database>& databases = store.Databases();
  if (read.database_position < databases.size() &&
      databases[read.database_position].Name() == kNames[c])
    return &databases[read.database_position];
  const standin::Database* found = store.FindDatabase(kNames[c]);
  read.database_position =
      found != nullptr ? static_cast<std::size_t>(found - databases.data()) : kNoPosition;
  return found;
}

StreamNameIndex& CurrentIndex(standin::Store& store) {
  auto* index = static_cast<StreamNameIndex*>(store.stream_name_index.get());
  if (index == nullptr) {
    auto made = std::make_shared<StreamNameIndex>();
    index = made.get();
    store.stream_name_index = std::move(made);
  }
  const std::uint64_t generation = standin::Store::Generation();
  if (index->generation == generation) return *index;
  static const std::vector<standin::Object> kNone;
  bool moved = false;
  bool grew = false;
  for (std::size_t c = 0; c < kClassCount; ++c) {
    ClassRead& read = index->classes[c];
    const standin::Database* db = ClassDatabase(store, read, c);
    const std::vector<standin::Object>& streams = db != nullptr ? db->Objects() : kNone;
    read.streams = &streams;
    moved = moved || streams.size() < read.indexed ||
            (read.indexed > 0 && !IsLastRead(read, streams[read.indexed - 1]));
    grew = grew || streams.size() > read.indexed;
  }
  if (moved) {
    Restart(*index);
  } else if (grew) {
    bool fits = true;
    for (std::size_t w = 0; w < kWhichCount; ++w) {
      const std::size_t more = NamesToRead(*index, Which(w), false);
      fits = fits && (more == 0 || index->by[w].Fits(more));
    }
    if (fits) {
      ReadStreams(*index, false);
    } else {
      Reindex(*index);
    }
  }
  index->generation = generation;
  return *index;
}

// A name asked for, with its hash.
struct Asked {
  std::string_view name;
  std::uint64_t hash;
  explicit Asked(std::string_view text) : name(text), hash(NameHash(text)) {}
};

enum class NameKind { kOwn, kOwnOrLine };

// Calls `found(stream, class_slot)` for each stream named `asked` (by its own
// name, or with kOwnOrLine also by its line name) until it returns true; true
// when one did. An entry whose position holds no name of the entry's hash
// means streams moved: the index is read again and asked anew.
template <typename Found>
bool EachNamed(StreamNameIndex& index, const Asked& asked, NameKind kind, Found&& found) {
  const std::uint32_t tag = PositionsByName::TagOf(asked.hash);
  const std::size_t kinds = kind == NameKind::kOwn ? std::size_t{1} : std::size_t{kWhichCount};
  for (bool read_again = false;; read_again = true) {
    bool moved = false;
    bool done = false;
    for (std::size_t w = 0; w < kinds && !moved; ++w) {
      const PositionsByName& names = index.by[w];
      if (names.table.empty()) continue;
      const std::size_t mask = names.table.size() - 1;
      for (std::size_t at = names.FirstSlot(asked.hash);
           names.table[at].position_plus_one != 0 && !moved; at = (at + 1) & mask) {
        const PositionsByName::Entry& entry = names.table[at];
        if ((entry.tag & PositionsByName::kTagMask) != tag) continue;
        names.EachPlace(entry, [&](const PositionsByName::Place place) {
          const std::vector<standin::Object>& streams = *index.classes[place.class_slot].streams;
          const standin::Object* stream =
              place.position < streams.size() ? &streams[place.position] : nullptr;
          const std::string* name = stream != nullptr ? NameOf(*stream, Which(w)) : nullptr;
          if (name != nullptr && SameName(*name, asked.name)) {
            done = found(*stream, place.class_slot);
            return !done;
          }
          // Another name of the same tag is no sign of a move.
          moved = !read_again && (name == nullptr || PositionsByName::TagOf(NameHash(*name)) != tag);
          return !moved;
        });
        if (done) return true;
      }
    }
    if (!moved) return false;
    Restart(index);
  }
}

}  // namespace

std::string StreamNameKey(const char* name) {
  std::string key(name ? name : "");
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

namespace {

// Whether a stream of any class has the name, and whether one that is not
// among the caller's own utility streams (`except`, by own name's key) does.
struct NameUse {
  bool any = false;
  bool taken = false;
};

NameUse UseOf(StreamNameIndex& index, const Asked& asked,
              const std::set<std::string>& except) {
  NameUse use;
  EachNamed(index, asked, NameKind::kOwnOrLine, [&](const standin::Object& stream, std::size_t c) {
    use.any = true;
    use.taken = standin::kStreamClasses[c].class_id != KV_CLASS_UTILITY_STREAM ||
                except.empty() || except.count(StreamNameKey(stream.Name().c_str())) == 0;
    return use.taken;
  });
  return use;
}

bool Taken(StreamNameIndex& index, std::string_view name,
           const std::set<std::string>& except) {
  return UseOf(index, Asked(name), except).taken;
}

// The store behind a valid project. A project of this stand-in is known by
// its type before anything more is asked of it.
standin::Store* LiveProjectStore(CkvProject* project) {
  standin::Store* store = nullptr;
  if (project != nullptr && typeid(*project) == typeid(standin::StandinProject)) {
    store = static_cast<standin::StandinProject*>(project)->GetStore();
    if (!standin::Store::IsAlive(store)) store = nullptr;
  } else {
    store = standin::StoreOf(project);
  }
  return store != nullptr && store->project.valid ? store : nullptr;
}

// "base-number" into `out`; false when it does not fit.
bool Numbered(const char* base, int number, char* out, std::size_t size) {
  const int length = std::snprintf(out, size, "%s-%d", base, number);
  return length >= 0 && static_cast<std::size_t>(length) < size;
}

// True when `text` is some name's key (StreamNameKey leaves it unchanged).
bool IsKey(const std::string& text) {
  for (char c : text) {
    if (c == '\0' || (c >= 'a' && c <= 'z')) return false;
  }
  return true;
}

// Where a spelling's answer is kept: by its first and last eight bytes and
// its length, since the names of one item share their ends ("FEED-A_a303",
// "FEED-B_a303") and those of a kind their starts.
std::size_t KnownClassesPlace(std::string_view name) {
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  if (name.size() >= kWord) {
    std::memcpy(&first, name.data(), kWord);
    std::memcpy(&last, name.data() + name.size() - kWord, kWord);
  } else {
    std::memcpy(&first, name.data(), name.size());
  }
  // Multiplies that carry every byte into the top bits.
  const std::uint64_t key =
      (first * 0x9E3779B97F4A7C15u) ^ ((last + name.size()) * 0xC2B2AE3D27D4EB4Fu);
  return static_cast<std::size_t>((key ^ (key >> 29)) >> (64 - kKnownClassesBits));
}

void ForgetKnownClasses(StreamNameIndex& index) {
  for (KnownClasses& known : index.known_classes) known.known = false;
  index.known_generation = index.generation;
  index.known_restarts = index.restarts;
}

// The classes holding a stream whose own name is `name`, by their place.
unsigned ClassesHolding(StreamNameIndex& index, const char* name) {
  if (index.known_generation != index.generation || index.known_restarts != index.restarts)
    ForgetKnownClasses(index);
  const std::string_view spelling(name);
  KnownClasses& known = index.known_classes[KnownClassesPlace(spelling)];
  if (known.known && known.name == spelling) return known.holding;
  unsigned holding = 0;
  EachNamed(index, Asked(spelling), NameKind::kOwn, [&](const standin::Object&, std::size_t c) {
    holding |= 1u << c;
    return false;
  });
  // Streams found moved on the way: what was kept was found before.
  if (index.known_restarts != index.restarts) ForgetKnownClasses(index);
  known.name.assign(spelling);
  known.holding = holding;
  known.known = true;
  return holding;
}

}  // namespace

int StreamNameTaken(CkvProject* project, const char* name, const std::set<std::string>& except) {
  standin::Store* store = LiveProjectStore(project);
  if (store == nullptr) return 0;
  return Taken(CurrentIndex(*store), name ? name : "", except) ? 1 : 0;
}

int FirstStreamClassNamed(CkvProject* project, const char* name, const int* classes,
                          std::size_t count) {
  standin::Store* store = LiveProjectStore(project);
  if (store == nullptr || name == nullptr || classes == nullptr) return 0;
  const unsigned holding = ClassesHolding(CurrentIndex(*store), name);
  for (std::size_t i = 0; i < count && holding != 0; ++i) {
    const std::size_t c = ClassSlot(classes[i]);
    if (c < kClassCount && (holding & (1u << c)) != 0) return classes[i];
  }
  return 0;
}

std::uint64_t StreamNamesGeneration() { return standin::Store::Generation(); }

int FirstFreeStreamName(CkvProject* project, const char* base,
                        const std::set<std::string>& except, int max_suffix, char* out,
                        std::size_t size) {
  if (out == nullptr || size == 0) return 0;
  out[0] = '\0';
  if (base == nullptr || std::strlen(base) >= size) return 0;
  standin::Store* store = LiveProjectStore(project);
  if (store == nullptr) {
    std::snprintf(out, size, "%s", base);
    return 1;
  }
  StreamNameIndex& index = CurrentIndex(*store);
  if (!Taken(index, base, except)) {
    std::snprintf(out, size, "%s", base);
    return 1;
  }
  // Below the numbers known to be in use, only a name of the caller's own
  // streams can be free for the caller.
  const std::string base_key = StreamNameKey(base);
  const std::string prefix = base_key + "-";
  int best = 0;
  for (bool settled = false; !settled;) {
    const std::uint64_t restarts = index.restarts;
    const auto known = index.numbered_in_use.find(base_key);
    int in_use = known != index.numbered_in_use.end() ? known->second : 0;
    best = 0;
    bool none = false;
    for (const std::string& own : except) {
      if (!IsKey(own)) continue;
      std::vector<std::string> keys;
      EachNamed(index, Asked(own), NameKind::kOwn, [&](const standin::Object& stream, std::size_t) {
        keys.push_back(own);
        if (HasOwnLineName(stream)) keys.push_back(StreamNameKey(stream.line_name->c_str()));
        return false;
      });
      for (const std::string& key : keys) {
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = key.substr(prefix.size());
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0')
          continue;
        const int number = std::stoi(digits);
        if (number <= in_use && (best == 0 || number < best) && !Taken(index, key, except))
          best = number;
      }
    }
    char candidate[512];
    for (int number = in_use + 1; best == 0; ++number) {
      if (number > max_suffix || !Numbered(base, number, candidate, sizeof candidate)) {
        none = true;
        break;
      }
      const NameUse use = UseOf(index, Asked(candidate), except);
      if (use.any) in_use = number;
      if (!use.taken) best = number;
    }
    // Streams found moved on the way: ask again of the index read anew.
    settled = index.restarts == restarts;
    if (!settled) continue;
    index.numbered_in_use[base_key] = in_use;
    if (none) return 0;
  }
  if (best > max_suffix || !Numbered(base, best, out, size)) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}
