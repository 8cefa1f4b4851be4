// What the document sweeps share: the walk over every JSON file under the
// fixtures and the examples, the name a sweep's tables give a document, the
// shape of a row that leaves a document out, and the message lists a run
// fills with what it said (which no sweep compares). Each sweep keeps its
// own left-out rows: the reasons a document is no base differ by sweep.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace document_sweep {

// One JSON file under the fixtures or the examples.
struct Document {
  std::filesystem::path path;
  std::string name;     // as NameOf gives it
  std::uintmax_t size;  // bytes
};

// Every JSON file under the fixtures and the examples, in path order.
std::vector<Document> EveryDocument();

// The name the tables give the file at `path`: its path under the fixtures
// without ".json" ("readme/pump", "host/plant.saved"), or "examples/..." for
// an example ("examples/plant").
std::string NameOf(const std::filesystem::path& path);

// The file a name given by NameOf stands for.
std::filesystem::path PathOf(const std::string& name);

// A document a sweep leaves out, in one unit set or both.
struct LeftOutRow {
  const char* name;      // as NameOf gives it
  const char* unit_set;  // "both", "english" or "metric"
  const char* why;
};

// Why `rows` leave `name` out in `unit_set` ("english" or "metric"; "" asks
// for the rows that leave it out in both), or null where no row does.
const char* LeftOutBecause(std::span<const LeftOutRow> rows, const std::string& name,
                           const std::string& unit_set);

// The files of EveryDocument that no row of `rows` leaves out in both unit
// sets.
std::vector<Document> DocumentsBut(std::span<const LeftOutRow> rows);

// A message list: what a run said, not what it sized. Each spelling the
// classes and the size database store, and the numbered forms.
bool IsMessageList(std::string_view slot);

// `value` less its message lists: an object that held nothing else (the
// slots of a project item that only said something) goes with them.
nlohmann::json WithoutMessages(const nlohmann::json& value);
nlohmann::ordered_json WithoutMessages(const nlohmann::ordered_json& value);

}  // namespace document_sweep
