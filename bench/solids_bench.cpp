// Benchmarks of the solids-handling classes: `dimensor size` on generated
// solids lines (crusher, screen, drum filter, dryer, cyclone), file in to
// file out, beside a plain load and save of the same file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/size_command.h"
#include "host/standin/session.h"

namespace {

using nlohmann::json;

// The engine's number-with-units form, e.g. Quantity(0.5, "FEET") gives {"value": 0.5, "units":
// "FEET"}.
json Quantity(double value, const char* units) { return {{"value", value}, {"units", units}}; }

// Builds one component-database entry: the equipment information (component name, category and
// item type code), and beside it an entry under the item's own name. That entry's slots are
// `own_slots` plus "object name" and "Type", and these two overwrite any keys of the same name in
// `own_slots`. "Type" names the block that ties the item to its streams.
json Item(const std::string& name, const char* category, const char* item_code,
          const std::string& block, json own_slots) {
  own_slots["object name"] = name;
  own_slots["Type"] = block;
  return {
      {"equipment information",
       {{"slots",
         {{"component name", name}, {"category code", category}, {"item type code", item_code}}}}},
      {name, {{"slots", own_slots}}}};
}

// A project document of `lines` solids lines, each with its own streams;
// every line's flows differ a little.
std::string GenerateSolidsLines(int lines) {
  // Each section is keyed by name, so reusing a name replaces the earlier entry rather than adding
  // a second one.
  json databases = json::object();
  json streams = json::object();
  json blocks = json::object();
  json items = json::object();
  json size_objects = json::object();
  for (int i = 0; i < lines; ++i) {
    const std::string n = "-" + std::to_string(i);
    const double ore = 200000.0 + 10.0 * i;
    auto stream = [&](const char* name, json slots) { streams[name + n] = {{"slots", slots}}; };
    stream("ORE", {{"SOLID MASS FLOW", Quantity(ore, "LB/H")}});
    stream("CRUSHED", {{"SOLID MASS FLOW", Quantity(ore, "LB/H")}});
    stream("FINES", {{"SOLID MASS FLOW", Quantity(0.75 * ore, "LB/H")}});
    // The slurry's 7488 LB/H of liquid splits into 600 in the cake and 6888 in the filtrate, so
    // the flows on either side of the filter add up.
    stream("SLURRY", {{"SOLID MASS FLOW", Quantity(3000, "LB/H")},
                      {"LIQUID MASS FLOW", Quantity(7488, "LB/H")},
                      {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}});
    stream("CAKE", {{"SOLID MASS FLOW", Quantity(3000, "LB/H")},
                    {"LIQUID MASS FLOW", Quantity(600, "LB/H")}});
    stream("FILTRATE", {{"LIQUID MASS FLOW", Quantity(6888, "LB/H")}});
    stream("DRY", {{"SOLID MASS FLOW", Quantity(2955, "LB/H")}});
    stream("VENT", {{"VAPOR MASS FLOW", Quantity(9000, "LB/H")},
                    {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")},
                    {"TEMPERATURE", Quantity(300, "DEG F")}});
    stream("CLEAN", {{"VAPOR MASS FLOW", Quantity(9000, "LB/H")}});
    // Five items per line, chained through shared stream names: ORE→CR→CRUSHED→VS→FINES,
    // SLURRY→F→CAKE and FILTRATE, CAKE→D→DRY and VENT, VENT→CY→CLEAN. A line feed separates
    // several exit streams.
    const struct {
      const char* prefix;
      const char* category;
      const char* item_code;
      const char* inlet;
      const char* exits;
    } kinds[] = {
        {"CR", "ECR", "CONE", "ORE", "CRUSHED"},
        {"VS", "EVS", "RECTANGLE", "CRUSHED", "FINES"},
        {"F", "EF", "ROTY DRUM", "SLURRY", "CAKE\nFILTRATE"},
        {"D", "ERD", "DIRECT", "CAKE", "DRY\nVENT"},
        {"CY", "EDC", "CYCLONE", "VENT", "CLEAN"},
    };
    for (const auto& kind : kinds) {
      const std::string name = kind.prefix + n;
      const std::string block = name + "-B";
      json own = json::object();
      // Only the crusher and the filter get dimension slots of their own; the other three start
      // with empty own slots.
      if (std::string(kind.prefix) == "CR") own["CpMantleDiameter"] = Quantity(0.5, "FEET");
      if (std::string(kind.prefix) == "F") {
        own["CpDrumDiameter"] = Quantity(96, "INCHES");
        own["CpDrumLength"] = Quantity(144, "INCHES");
      }
      databases[name + "COMP"] = Item(name, kind.category, kind.item_code, block, own);
      std::string exits = kind.exits;
      // Puts the line suffix in front of each line feed, and `exits + n` below adds it to the last
      // name. With n "-3", "CAKE\nFILTRATE" becomes "CAKE-3\nFILTRATE", then "CAKE-3\nFILTRATE-3".
      // Moving `at` past the inserted text makes the next search start after that line feed.
      for (std::size_t at = exits.find('\n'); at != std::string::npos;
           at = exits.find('\n', at + 1)) {
        exits.insert(at, n);
        at += n.size();
      }
      blocks[block] = {{"class", 405},
                       {"slots", {{"Inlet stream", kind.inlet + n}, {"Exit stream", exits + n}}}};
      // The model joins the category and the item code, e.g. "ECR CONE".
      items[name] = {{"model", std::string(kind.category) + " " + kind.item_code},
                     {"slots", json::object()}};
      // Gives every item an empty object in the SIZE database.
      size_objects[name] = json::object();
    }
  }
  for (const char* db : {"UTILITY", "DESIGN", "KVPPROJ", "KVPPROC", "PROC"})
    databases[db] = json::object();
  databases["SIZE"] = size_objects;
  const json document = {
      {"project", {{"valid", true}, {"unit_set", "english"}, {"user_instance", 1}}},
      {"simulation", {{"valid", true}, {"simulator", 1}}},
      {"registry", {{"SystemCacheDir", "C:\\KVP\\SYSTEM"}}},
      {"databases", databases},
      {"system_databases", {{"C:\\KVP\\SYSTEM\\zedivi", json::object()}}},
      {"streams", {{"PROCESS", streams}}},
      {"blocks", blocks},
      {"items", items},
  };
  // Indents with one space per level.
  return document.dump(1);
}

// A scratch folder with the generated document; removed at the end.
class ScratchDocument {
 public:
  // mkdtemp needs a writable, NUL-terminated copy of the pattern: it replaces XXXXXX in place and
  // creates the folder. If it fails, folder_ stays empty, which Ok reports.
  explicit ScratchDocument(const std::string& text) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "dimensor-bench-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) != nullptr) folder_ = buffer.data();
    input_ = folder_ + "/lines.json";
    output_ = folder_ + "/lines.sized.json";
    std::ofstream(input_) << text;
  }
  // Removal errors are ignored. With no folder there is nothing to remove.
  ~ScratchDocument() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  // False, with the benchmark skipped, when there is no scratch folder.
  bool Ok(benchmark::State& state) const {
    if (folder_.empty()) state.SkipWithError("no scratch folder");
    return !folder_.empty();
  }
  const std::string& Input() const { return input_; }
  const std::string& Output() const { return output_; }

 private:
  std::string folder_;
  std::string input_;
  std::string output_;
};

}  // namespace

// `dimensor size DOCUMENT --output FILE`: every iteration sizes the same
// unsized document, so no item reads back its own earlier results.
void BM_SolidsLinesCommand(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  ScratchDocument document(GenerateSolidsLines(lines));
  // Returns before the timing loop once the run has been skipped.
  if (!document.Ok(state)) return;
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = dimensor_app::RunCommand(
        {"size", document.Input(), "--output", document.Output()}, out, err);
    if (status != 0) {
      state.SkipWithError("not every item was sized");
      break;
    }
  }
  // Every line holds five items, so 200 lines count as 1000 items per iteration.
  state.counters["items"] = 5.0 * lines;
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 5 * lines);
}
// 20 and 200 lines, that is 100 and 1000 items.
BENCHMARK(BM_SolidsLinesCommand)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// The same file loaded and saved without sizing: what the command costs
// beyond its own sizing.
void BM_SolidsLinesRoundTrip(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  ScratchDocument document(GenerateSolidsLines(lines));
  if (!document.Ok(state)) return;
  for (auto _ : state) {
    std::string error;
    std::unique_ptr<standin::Session> session =
        standin::Session::LoadFile(document.Input(), &error);
    if (!session || !session->SaveFile(document.Output(), &error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  // Only the counter is set here. No items-processed rate is reported, because nothing is sized.
  state.counters["items"] = 5.0 * lines;
}
BENCHMARK(BM_SolidsLinesRoundTrip)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);
