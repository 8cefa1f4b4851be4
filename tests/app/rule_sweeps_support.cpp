// The sweeps' shared steps: the base documents, one in-process sizing of a
// document, the results and messages compared, the number slots walked.
#include "rule_sweeps_support.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <cstdio>
#include <iterator>
#include <sstream>

#include "app/item_report.h"
#include "app/options.h"
#include "app/size_command.h"

namespace rule_sweeps {

namespace fs = std::filesystem;

namespace {

const fs::path kExamples = fs::path(DIMENSOR_EXAMPLES);
const fs::path kFixtures = fs::path(DIMENSOR_FIXTURES);

std::vector<std::string> JsonFiles(const fs::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  if (!fs::is_directory(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".json") names.push_back(prefix + entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

fs::path PathOf(const std::string& name) {
  const std::size_t slash = name.find('/');
  const std::string group = name.substr(0, slash);
  const std::string file = name.substr(slash + 1) + ".json";
  if (group == "examples") return kExamples / file;
  if (group == "sweeps") return kFixtures / "app" / "sweeps" / file;
  return kFixtures / "readme" / file;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A scratch folder of this process, made once.
const fs::path& ScratchFolder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "dimensor-sweep-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return fs::path(mkdtemp(buffer.data()) != nullptr ? buffer.data() : ".");
  }();
  return folder;
}

struct ScratchRemover {
  ~ScratchRemover() {
    std::error_code ignored;
    fs::remove_all(ScratchFolder(), ignored);
  }
};

std::string ResultText(const dimensor_app::ResultValue& value) {
  if (!value.is_number) return value.text;
  std::ostringstream text;
  text.precision(12);
  text << value.number << ' ' << value.units;
  return text.str();
}

bool IsNumberSlot(const nlohmann::json& value) {
  return value.is_number() || (value.is_object() && value.contains("value") &&
                               value.contains("units") && value["value"].is_number());
}

void TakeSlots(nlohmann::json& owner, const std::string& section, const std::string& database,
               const std::string& name, std::vector<SlotPlace>& out) {
  for (auto& [slot, value] : owner.items())
    if (IsNumberSlot(value)) out.push_back({section, database, name, slot, &value, &owner});
}

void WalkObjects(nlohmann::json& node, const std::string& section, const std::string& database,
                 const std::string& name, std::vector<SlotPlace>& out) {
  if (!node.is_object()) return;
  if (auto it = node.find("slots"); it != node.end() && it->is_object())
    TakeSlots(*it, section, database, name, out);
  for (auto& [key, child] : node.items()) {
    if (key == "slots" || !child.is_object()) continue;
    // A database's objects carry the database's name with them.
    const std::string child_database =
        section == "databases" && database.empty() && name.empty() ? key : database;
    WalkObjects(child, section, child_database, key, out);
  }
}

}  // namespace

std::vector<std::string> DocumentNames(const std::string& group) {
  if (group == "examples") return JsonFiles(kExamples, "examples/");
  std::vector<std::string> names = JsonFiles(kFixtures / "readme", "readme/");
  for (const std::string& name : JsonFiles(kFixtures / "app" / "sweeps", "sweeps/"))
    names.push_back(name);
  return names;
}

nlohmann::json LoadDocument(const std::string& name, const std::string& unit_set) {
  std::ifstream in(PathOf(name));
  nlohmann::json document = nlohmann::json::parse(in);
  document["project"]["unit_set"] = unit_set;
  return document;
}

Outcome Size(const nlohmann::json& document, std::string* failure) {
  static ScratchRemover remover;
  static int count = 0;
  const fs::path input = ScratchFolder() / ("in" + std::to_string(++count) + ".json");
  const fs::path output = ScratchFolder() / ("out" + std::to_string(count) + ".json");
  {
    std::ofstream out(input);
    out << document.dump(1);
  }
  dimensor_app::Options options;
  options.document = input.string();
  options.output = output.string();
  dimensor_app::RunReport run;
  std::ostringstream err;
  Outcome outcome;
  try {
    dimensor_app::SizeDocument(options, run, err);
  } catch (const std::exception& stopped) {
    if (failure != nullptr) *failure = stopped.what();
  }
  if (failure != nullptr && !run.error.empty()) *failure = run.error;
  for (const dimensor_app::ItemReport& item : run.items) {
    ItemOutcome& own = outcome[item.name];
    own.ok = item.ok;
    for (const dimensor_app::ResultValue& value : item.results) {
      own.results[value.slot] = ResultText(value);
      if (value.is_number) own.numbers[value.slot] = value.number;
    }
    for (const auto* list : {&item.warnings, &item.errors, &item.notes})
      own.messages.insert(own.messages.end(), list->begin(), list->end());
    own.errors = item.errors;
    if (!item.problem.empty()) {
      own.errors.push_back(item.problem);
      own.messages.push_back(item.problem);
    }
  }
  std::error_code ignored;
  fs::remove(input, ignored);
  fs::remove(output, ignored);
  return outcome;
}

std::vector<std::string> Moved(const Outcome& before, const Outcome& after, double tolerance) {
  std::vector<std::string> lines;
  for (const auto& [item, was] : before) {
    const auto it = after.find(item);
    if (it == after.end()) {
      lines.push_back(item + " not sized");
      continue;
    }
    const ItemOutcome& now = it->second;
    if (was.ok != now.ok) {
      std::string line = item + (now.ok ? " sized (failed before)" : " failed");
      if (!now.ok && !now.errors.empty()) line += ": " + now.errors.front();
      lines.push_back(line);
      continue;
    }
    std::vector<std::string> slots;
    for (const auto& [slot, text] : was.results) slots.push_back(slot);
    for (const auto& [slot, text] : now.results)
      if (!was.results.count(slot)) slots.push_back(slot);
    for (const std::string& slot : slots) {
      const auto a = was.results.find(slot);
      const auto b = now.results.find(slot);
      if (a == was.results.end() || b == now.results.end()) {
        lines.push_back(item + " " + slot + " " +
                        (a == was.results.end() ? "(none)" : a->second) + " -> " +
                        (b == now.results.end() ? "(none)" : b->second));
        continue;
      }
      const auto na = was.numbers.find(slot);
      const auto nb = now.numbers.find(slot);
      bool same = a->second == b->second;
      if (na != was.numbers.end() && nb != now.numbers.end()) {
        const double x = na->second;
        const double y = nb->second;
        same = std::fabs(x - y) <= tolerance * std::max({std::fabs(x), std::fabs(y), 1e-300}) ||
               x == y;
      }
      if (!same) lines.push_back(item + " " + slot + " " + a->second + " -> " + b->second);
    }
  }
  return lines;
}

std::vector<std::string> NewMessages(const Outcome& before, const Outcome& after) {
  std::vector<std::string> fresh;
  for (const auto& [item, now] : after) {
    const auto it = before.find(item);
    for (const std::string& message : now.messages) {
      if (it != before.end() &&
          std::find(it->second.messages.begin(), it->second.messages.end(), message) !=
              it->second.messages.end())
        continue;
      fresh.push_back(message);
    }
  }
  return fresh;
}

bool SlotPlace::HasUnits() const { return node != nullptr && node->is_object(); }

std::string SlotPlace::Units() const {
  return HasUnits() ? (*node)["units"].get<std::string>() : std::string();
}

double SlotPlace::Value() const {
  if (node == nullptr) return 0.0;
  return HasUnits() ? (*node)["value"].get<double>() : node->get<double>();
}

std::vector<SlotPlace> NumberSlots(nlohmann::json& document) {
  std::vector<SlotPlace> out;
  for (auto& [section, node] : document.items()) {
    if (!node.is_object()) continue;
    // Criteria and design rules hold their slots as the object's own keys.
    if (section == "design_criteria" || section == "design_rules") {
      for (auto& [name, object] : node.items())
        if (object.is_object()) TakeSlots(object, section, "", name, out);
      continue;
    }
    WalkObjects(node, section, "", "", out);
  }
  return out;
}

nlohmann::json* SlotIn(nlohmann::json& document, const SlotPlace& place) {
  for (SlotPlace& other : NumberSlots(document))
    if (other.section == place.section && other.database == place.database &&
        other.object == place.object && other.slot == place.slot)
      return other.node;
  return nullptr;
}

void RemoveSlot(nlohmann::json& document, const SlotPlace& place) {
  for (SlotPlace& other : NumberSlots(document))
    if (other.section == place.section && other.database == place.database &&
        other.object == place.object && other.slot == place.slot) {
      other.owner->erase(other.slot);
      return;
    }
}

bool Holds(const std::string& text, const std::string& part) {
  return Lower(text).find(Lower(part)) != std::string::npos;
}

bool NamesObjectAndSlot(const std::vector<std::string>& messages, const std::string& object,
                        const std::string& slot) {
  return std::any_of(messages.begin(), messages.end(), [&](const std::string& message) {
    return Holds(message, object) && Holds(message, slot);
  });
}

const Exception* FindException(const std::vector<Exception>& table, const std::string& document,
                               const SlotPlace& place, const std::string& unit_set) {
  for (const Exception& row : table) {
    const auto fits = [](const char* pattern, const std::string& value) {
      return std::string(pattern) == "*" || Lower(pattern) == Lower(value);
    };
    if (fits(row.document, document) && fits(row.object, place.object) &&
        fits(row.slot, place.slot) && fits(row.unit_set, unit_set))
      return &row;
  }
  return nullptr;
}

std::vector<std::string> RunSweep(const std::string& document, const std::string& unit_set,
                                  const SlotCheck& check, const std::vector<Exception>& exceptions,
                                  int* checked) {
  std::vector<std::string> failures;
  const nlohmann::json base_document = LoadDocument(document, unit_set);
  std::string stopped;
  const Outcome base = Size(base_document, &stopped);
  if (base.empty()) {
    failures.push_back(document + " [" + unit_set + "]: the base document did not size: " +
                       stopped);
    return failures;
  }
  nlohmann::json walked = base_document;
  const std::vector<SlotPlace> places = NumberSlots(walked);
  for (const SlotPlace& place : places) {
    nlohmann::json copy = base_document;
    SlotPlace own = place;
    own.node = SlotIn(copy, place);
    if (own.node == nullptr) continue;
    const Verdict verdict = check(copy, own, base);
    if (!verdict.in_sweep) continue;
    if (checked != nullptr) ++*checked;
    if (verdict.failure.empty()) continue;
    const std::string where = document + " [" + unit_set + "] " + place.section + " " +
                              (place.database.empty() ? "" : place.database + "/") +
                              place.object + " \"" + place.slot + "\"";
    if (const Exception* row = FindException(exceptions, document, place, unit_set)) {
      std::printf("let through: %s (%s): %s\n", where.c_str(), row->reason,
                  verdict.failure.c_str());
      continue;
    }
    failures.push_back(where + ": " + verdict.failure);
  }
  return failures;
}

Outcome SizeChanged(const std::string& document, const std::string& unit_set,
                    const std::function<void(nlohmann::json&)>& change) {
  nlohmann::json copy = LoadDocument(document, unit_set);
  change(copy);
  return Size(copy);
}

bool IsTemperatureUnits(const std::string& units) {
  return units == "DEG F" || units == "DEG C" || units == "DEG K" || units == "K" ||
         units == "DEG R";
}

bool IsPressureUnits(const std::string& units) {
  static const char* const kUnits[] = {"PSI", "PSIA", "PSIG", "KPA", "KPAG", "BAR", "BARG",
                                       "ATM", "MPA", "PA", "MMHG", "KG/CM2"};
  return std::any_of(std::begin(kUnits), std::end(kUnits),
                     [&](const char* u) { return units == u; });
}

bool IsGaugeUnits(const std::string& units) {
  return units == "PSIG" || units == "KPAG" || units == "BARG";
}

bool IsFlowUnits(const std::string& units) {
  static const char* const kUnits[] = {"LB/H", "KG/H", "KG/S", "TON/H", "LB/S", "TPH",
                                       "LBMOL/H", "KMOL/H", "CFH", "CFM", "GPM", "M3/H",
                                       "M3/S", "L/S", "L/MIN", "BBL/D", "CFS"};
  return std::any_of(std::begin(kUnits), std::end(kUnits),
                     [&](const char* u) { return units == u; });
}

}  // namespace rule_sweeps
