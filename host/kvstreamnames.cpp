// The host stream name index (kvstreamnames.h): every stream's own name and
// line name by key, kept with the store and extended as streams are added.
#include "host/kvstreamnames.h"

#include <array>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/kvapi.h"
#include "host/standin/context.h"
#include "host/standin/store.h"

namespace {

struct IndexedStream {
  int class_id;
  std::string own_key;
};

// Streams are only ever appended to their class database (loaded, or made by
// a first write) and keep their line name from then on, so the index reads
// each database's new tail; a database that shrank is read again whole.
struct StreamNameIndex {
  // The store generation the index was last brought up to date at: while it
  // stands, no database or object was made or removed, so nothing is new.
  std::uint64_t generation = 0;
  std::array<std::size_t, std::size(standin::kStreamClasses)> indexed{};
  std::unordered_map<std::string, std::vector<IndexedStream>> by_key;
  // The keys (own name, line name) of each stream, by its own name's key.
  std::unordered_map<std::string, std::vector<std::string>> keys_of_stream;
  // By base key: every numbered name base-1 .. base-n is some stream's name
  // (names are only ever added, so this only grows).
  std::unordered_map<std::string, int> numbered_in_use;
};

void IndexStream(StreamNameIndex& index, const standin::Object& stream, int class_id) {
  const std::string own = StreamNameKey(stream.Name().c_str());
  index.by_key[own].push_back({class_id, own});
  index.keys_of_stream[own].push_back(own);
  if (stream.line_name && !stream.line_name->empty()) {
    const std::string line = StreamNameKey(stream.line_name->c_str());
    if (line != own) {
      index.by_key[line].push_back({class_id, own});
      index.keys_of_stream[own].push_back(line);
    }
  }
}

StreamNameIndex& CurrentIndex(standin::Store& store) {
  auto index = std::static_pointer_cast<StreamNameIndex>(store.stream_name_index);
  if (!index) {
    index = std::make_shared<StreamNameIndex>();
    store.stream_name_index = index;
  }
  const std::uint64_t generation = standin::Store::Generation();
  if (index->generation == generation) return *index;
  bool shrank = false;
  for (std::size_t c = 0; c < std::size(standin::kStreamClasses); ++c) {
    const standin::Database* db =
        store.FindDatabase(standin::StreamDatabaseName(standin::kStreamClasses[c].class_id));
    if ((db != nullptr ? db->Objects().size() : 0) < index->indexed[c]) shrank = true;
  }
  if (shrank) *index = StreamNameIndex{};
  for (std::size_t c = 0; c < std::size(standin::kStreamClasses); ++c) {
    const int class_id = standin::kStreamClasses[c].class_id;
    const standin::Database* db = store.FindDatabase(standin::StreamDatabaseName(class_id));
    if (db == nullptr) continue;
    const std::vector<standin::Object>& streams = db->Objects();
    for (std::size_t i = index->indexed[c]; i < streams.size(); ++i)
      IndexStream(*index, streams[i], class_id);
    index->indexed[c] = streams.size();
  }
  index->generation = generation;
  return *index;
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

bool Taken(const StreamNameIndex& index, const std::string& key,
           const std::set<std::string>& except) {
  const auto found = index.by_key.find(key);
  if (found == index.by_key.end()) return false;
  for (const IndexedStream& stream : found->second) {
    if (stream.class_id == KV_CLASS_UTILITY_STREAM && except.count(stream.own_key) != 0)
      continue;
    return true;
  }
  return false;
}

standin::Store* LiveProjectStore(CkvProject* project) {
  standin::Store* store = standin::StoreOf(project);
  if (store == nullptr || !standin::Store::IsAlive(store) || !store->project.valid) return nullptr;
  return store;
}

// "base-number" into `out`; false when it does not fit.
bool Numbered(const char* base, int number, char* out, std::size_t size) {
  const int length = std::snprintf(out, size, "%s-%d", base, number);
  return length >= 0 && static_cast<std::size_t>(length) < size;
}

}  // namespace

int StreamNameTaken(CkvProject* project, const char* name, const std::set<std::string>& except) {
  standin::Store* store = LiveProjectStore(project);
  if (store == nullptr) return 0;
  return Taken(CurrentIndex(*store), StreamNameKey(name), except) ? 1 : 0;
}

int FirstStreamClassNamed(CkvProject* project, const char* name, const int* classes,
                          std::size_t count) {
  standin::Store* store = LiveProjectStore(project);
  if (store == nullptr || name == nullptr || classes == nullptr) return 0;
  const StreamNameIndex& index = CurrentIndex(*store);
  const std::string key = StreamNameKey(name);
  const auto found = index.by_key.find(key);
  if (found == index.by_key.end()) return 0;
  for (std::size_t c = 0; c < count; ++c) {
    for (const IndexedStream& stream : found->second) {
      if (stream.class_id == classes[c] && stream.own_key == key) return classes[c];
    }
  }
  return 0;
}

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
  const std::string base_key = StreamNameKey(base);
  if (!Taken(index, base_key, except)) {
    std::snprintf(out, size, "%s", base);
    return 1;
  }
  // Below the numbers known to be in use, only a name of the caller's own
  // streams can be free for the caller.
  int& in_use = index.numbered_in_use[base_key];
  const std::string prefix = base_key + "-";
  int best = 0;
  for (const std::string& own : except) {
    const auto keys = index.keys_of_stream.find(own);
    if (keys == index.keys_of_stream.end()) continue;
    for (const std::string& key : keys->second) {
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
  if (best == 0) {
    for (int number = in_use + 1;; ++number) {
      if (number > max_suffix || !Numbered(base, number, candidate, sizeof candidate)) return 0;
      const std::string key = StreamNameKey(candidate);
      if (index.by_key.count(key) == 0) {
        best = number;
        break;
      }
      in_use = number;
      if (!Taken(index, key, except)) {
        best = number;
        break;
      }
    }
  }
  if (best > max_suffix || !Numbered(base, best, out, size)) {
    out[0] = '\0';
    return 0;
  }
  return 1;
}
