/*
 * Finds every JSON document under the fixtures and examples roots, maps between file paths and the
 * names the sweep tables use, filters documents by left-out rows, and strips message lists out of
 * JSON trees. EveryDocument names each file through NameOf, and PathOf reverses that naming.
 * DocumentsBut runs EveryDocument's list through LeftOutBecause. WithoutMessages walks arrays and
 * objects recursively, using IsMessageList to decide which keys to drop.
 */
#include "document_sweep_support.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace document_sweep {

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = fs::path(DIMENSOR_FIXTURES);
const fs::path kExamples = fs::path(DIMENSOR_EXAMPLES);
// Marks the names of example documents; PathOf uses it to choose which root to resolve against.
constexpr std::string_view kExamplesPrefix = "examples/";

template <typename Json>
Json WithoutMessagesOf(const Json& value) {
  if (value.is_array()) {
    Json out = Json::array();
    for (const Json& item : value) out.push_back(WithoutMessagesOf(item));
    return out;
  }
  if (!value.is_object()) return value;
  Json out = Json::object();
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (IsMessageList(it.key())) continue;
    Json kept = WithoutMessagesOf(it.value());
    // Drops an object that is empty only because its message lists were removed. For example,
    // {"Sizing Error(s)": [...]} goes, but an object that was already {} stays.
    if (kept.is_object() && kept.empty() && !it.value().empty()) continue;
    out[it.key()] = std::move(kept);
  }
  return out;
}

}  // namespace

std::vector<Document> EveryDocument() {
  std::vector<Document> found;
  for (const fs::path& root : {kFixtures, kExamples}) {
    std::error_code error;
    // With the error_code overload, a root that cannot be opened adds no entries instead of
    // throwing.
    for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      found.push_back({entry.path(), NameOf(entry.path()), entry.file_size()});
    }
  }
  // Sorting by full path makes the order the same whatever order directory iteration gives.
  std::sort(found.begin(), found.end(),
            [](const Document& a, const Document& b) { return a.path < b.path; });
  return found;
}

std::string NameOf(const fs::path& path) {
  const fs::path plain = path.lexically_normal();
  const fs::path examples = plain.lexically_relative(kExamples.lexically_normal());
  // A path outside the examples root comes out relative with a leading "..", so it falls through
  // to the fixtures case. For example, <examples>/plant.json becomes "examples/plant".
  if (!examples.empty() && *examples.begin() != "..")
    return std::string(kExamplesPrefix) + fs::path(examples).replace_extension().generic_string();
  // For example, <fixtures>/readme/pump.json becomes "readme/pump".
  return plain.lexically_relative(kFixtures.lexically_normal())
      .replace_extension()
      .generic_string();
}

fs::path PathOf(const std::string& name) {
  if (name.rfind(kExamplesPrefix, 0) == 0)
    return kExamples / (name.substr(kExamplesPrefix.size()) + ".json");
  return kFixtures / (name + ".json");
}

const char* LeftOutBecause(std::span<const LeftOutRow> rows, const std::string& name,
                           const std::string& unit_set) {
  for (const LeftOutRow& row : rows) {
    const std::string_view rows_set = row.unit_set;
    // An empty unit_set matches only rows marked "both".
    if (name == row.name && (rows_set == "both" || (!unit_set.empty() && rows_set == unit_set)))
      return row.why;
  }
  return nullptr;
}

std::vector<Document> DocumentsBut(std::span<const LeftOutRow> rows) {
  std::vector<Document> kept = EveryDocument();
  std::erase_if(kept, [&](const Document& document) {
    // Passing "" keeps documents that are left out in only one unit set.
    return LeftOutBecause(rows, document.name, "") != nullptr;
  });
  return kept;
}

bool IsMessageList(std::string_view slot) {
  static constexpr std::string_view kLists[] = {"Sizing Warning(s)", "Sizing Error(s)",
                                                "Sizing Note(s)", "Sizing Calculation(s)",
                                                "Error"};
  // The size database's numbered copies, and the towers' numbered warnings
  // in the component record.
  static constexpr std::string_view kNumbered[] = {"Warning(s) ", "Error(s) ",
                                                   "Sizing Calculation(s) ", "Sizing Note(s) ",
                                                   "Sizing Warning "};
  if (std::find(std::begin(kLists), std::end(kLists), slot) != std::end(kLists)) return true;
  return std::any_of(std::begin(kNumbered), std::end(kNumbered), [&](std::string_view head) {
    // At least one character must follow the head, and all of them must be digits. "Error(s) 12"
    // matches; "Error(s) " and "Error(s) 1a" do not.
    return slot.size() > head.size() && slot.substr(0, head.size()) == head &&
           slot.find_first_not_of("0123456789", head.size()) == std::string_view::npos;
  });
}

nlohmann::json WithoutMessages(const nlohmann::json& value) { return WithoutMessagesOf(value); }

nlohmann::ordered_json WithoutMessages(const nlohmann::ordered_json& value) {
  return WithoutMessagesOf(value);
}

}  // namespace document_sweep
