// Benchmarks of plate-fin exchangers sized from their dimensions: the whole
// `dimensor size` command, document file in to sized file out, beside a
// plain load and save of the same file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/size_command.h"
#include "host/standin/session.h"

namespace {

namespace fs = std::filesystem;

// Each generated exchanger has its own block, streams and dimensions, so the
// document grows linearly with the number of items.
constexpr double kBaseLengthInches = 96.0;
constexpr double kLengthStepInches = 0.01;

std::string Inches(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "{\"value\": %.6g, \"units\": \"INCHES\"}", value);
  return text;
}

std::string PlateFinPlant(int count) {
  std::string databases, streams, blocks, items;
  auto add = [](std::string& to, const std::string& entry) {
    if (!to.empty()) to += ",\n";
    to += entry;
  };
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "PF-%06d", i);
    const std::string item(name);
    const std::string block = item + "-B";
    add(databases, "\"" + item + "COMP\": {\"equipment information\": {\"slots\": {" +
                       "\"component name\": \"" + item +
                       "\", \"category code\": \"C\", \"item type code\": \"COLD BOX\"}}, \"" +
                       item + "\": {\"slots\": {\"object name\": \"" + item + "\", \"Type\": \"" +
                       block + "\", \"CpExchangerLength\": " +
                       Inches(kBaseLengthInches + kLengthStepInches * i) +
                       ", \"CpExchangerWidth\": " + Inches(36) +
                       ", \"CpExchangerDepth\": " + Inches(48) + "}}}");
    add(streams, "\"" + item + "-H1\": {\"slots\": {\"TOTAL MASS FLOW\": {\"value\": 1000, "
                 "\"units\": \"LB/H\"}}}");
    add(streams, "\"" + item + "-H2\": {\"slots\": {\"TOTAL MASS FLOW\": {\"value\": 1000, "
                 "\"units\": \"LB/H\"}}}");
    add(blocks, "\"" + block + "\": {\"class\": 405, \"slots\": {\"ITEM MODEL\": \"LNG\", " +
                    "\"HOT INLET STREAM\": \"" + item + "-H1\", \"HOT EXIT STREAM\": \"" + item +
                    "-H2\", \"NUMBER OF EXCHANGERS PER UNIT\": 2}}");
    add(items, "\"" + item + "\": {\"model\": \"C COLD BOX\", \"slots\": {}}");
  }
  return std::string("{\n") +
         "\"project\": {\"valid\": true, \"unit_set\": \"english\", \"user_instance\": 1},\n" +
         "\"simulation\": {\"valid\": true, \"simulator\": 1},\n" +
         "\"registry\": {\"SystemCacheDir\": \"C:\\\\KVP\\\\SYSTEM\"},\n" +
         "\"databases\": {\n" + databases +
         ",\n\"UTILITY\": {}, \"DESIGN\": {}, \"KVPPROJ\": {}, \"KVPPROC\": {}, \"PROC\": {}, "
         "\"SIZE\": {}},\n" +
         "\"system_databases\": {\"C:\\\\KVP\\\\SYSTEM\\\\zedivi\": {}},\n" +
         "\"streams\": {\"PROCESS\": {\n" + streams + "}},\n" + "\"blocks\": {\n" + blocks +
         "},\n" + "\"items\": {\n" + items + "}\n}\n";
}

// The plant written once to a scratch folder, removed at the end.
struct PlantFile {
  explicit PlantFile(int count) {
    folder = fs::temp_directory_path() / ("dimensor-bench-pf-" + std::to_string(count));
    fs::create_directories(folder);
    input = (folder / "plant.json").string();
    output = (folder / "plant.sized.json").string();
    std::ofstream(input, std::ios::binary) << PlateFinPlant(count);
  }
  ~PlantFile() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  fs::path folder;
  std::string input;
  std::string output;
};

}  // namespace

// The command a user runs: load, size every exchanger, save to another file
// (so every iteration sizes the same unsized document).
void BM_PlateFinDimensorSize(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  PlantFile plant(count);
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        dimensor_app::RunCommand({"size", plant.input, "--output", plant.output}, out, err);
    if (status != 0) {
      state.SkipWithError("not every exchanger was sized");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlateFinDimensorSize)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same file loaded and saved, nothing sized.
void BM_PlateFinJsonRoundTrip(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  PlantFile plant(count);
  for (auto _ : state) {
    std::string error;
    auto session = standin::Session::LoadFile(plant.input, &error);
    if (!session || !session->SaveFile(plant.output, &error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlateFinJsonRoundTrip)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
