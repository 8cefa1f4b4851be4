// Benchmarks of trayed tower sizing: the host's batch order for one column,
// and the `dimensor size` work (load, size every column, save) on generated
// documents of many columns.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "towers/tw_obj.h"

namespace {

// Column generator ---------------------------------------------------------------

// Every generated column has its own block and four streams, so the document
// grows linearly with the number of columns; the stage flows vary a little
// so that the columns are not all the same.
constexpr double kLiquidKmolPerHour = 300.0;
constexpr double kVaporKmolPerHour = 250.0;
constexpr double kFlowStepKmolPerHour = 0.01;

std::string Quantity(double value, const char* units) {
  char text[96];
  std::snprintf(text, sizeof text, "{\"value\": %.6g, \"units\": \"%s\"}", value, units);
  return text;
}

std::string ColumnName(int index) {
  char name[32];
  std::snprintf(name, sizeof name, "T-%06d", index);
  return name;
}

std::string Stream(const std::string& name, const std::string& slots) {
  return "\"" + name + "\": {\"slots\": {" + slots + "}}";
}

std::string GenerateColumns(int columns) {
  std::string databases, size_objects, streams, blocks, items;
  auto add = [](std::string& to, const std::string& entry) {
    if (!to.empty()) to += ",\n";
    to += entry;
  };
  for (int i = 0; i < columns; ++i) {
    const std::string name = ColumnName(i);
    const std::string block = name + "-B";
    add(databases, "\"" + name + "COMP\": {\"equipment information\": {\"slots\": {"
                   "\"component name\": \"" + name + "\", \"category code\": \"DTW\", "
                   "\"item type code\": \"TRAYED\"}}, \"" + name +
                       "\": {\"slots\": {\"object name\": \"" + name + "\", \"Type\": \"" +
                       block + "\"}}}");
    add(size_objects, "\"" + name + "\": {}");
    add(streams, Stream(name + "-F", "\"TEMPERATURE\": " + Quantity(200, "DEG F") +
                                           ", \"PRESSURE\": " + Quantity(45, "PSIA")));
    add(streams, Stream(name + "-R", "\"MOLECULAR WEIGHT\": 100, \"LIQUID MASS DENSITY\": " +
                                           Quantity(42, "PCF")));
    add(streams, Stream(name + "-O", "\"MOLECULAR WEIGHT\": 95, \"VAPOR MASS DENSITY\": " +
                                           Quantity(0.35, "PCF")));
    add(streams, Stream(name + "-BT", "\"MOLECULAR WEIGHT\": 120, \"LIQUID MASS DENSITY\": " +
                                            Quantity(45, "PCF")));
    const double step = kFlowStepKmolPerHour * i;
    add(blocks,
        "\"" + block + "\": {\"class\": 405, \"slots\": {\"ITEM MODEL\": \"DISTL\", "
        "\"Number of stages\": 14, \"Condenser duty\": " + Quantity(-5e6, "BTU/H") +
            ", \"Reboiler duty\": " + Quantity(6e6, "BTU/H") +
            ", \"stage pressure units\": \"KPA\", \"stage temperature units\": \"DEG C\", "
            "\"stage flow rate units\": \"KMOL/H\", "
            "\"Stage pressure MAXIMUM VALUE\": " + Quantity(250, "KPA") +
            ", \"Stage pressure MINIMUM VALUE\": " + Quantity(220, "KPA") +
            ", \"Stage temperature MAXIMUM VALUE\": " + Quantity(150, "DEG C") +
            ", \"Stage temperature MINIMUM VALUE\": " + Quantity(60, "DEG C") +
            ", \"STAGE LIQUID FLOW RATES MAXIMUM VALUE\": " +
            Quantity(kLiquidKmolPerHour + step, "KMOL/H") +
            ", \"STAGE LIQUID FLOW RATES MINIMUM VALUE\": " + Quantity(100, "KMOL/H") +
            ", \"STAGE VAPOR FLOW RATES MAXIMUM VALUE\": " +
            Quantity(kVaporKmolPerHour + step, "KMOL/H") +
            ", \"STAGE VAPOR FLOW RATES MINIMUM VALUE\": " + Quantity(80, "KMOL/H") +
            ", \"Inlet stream\": \"" + name + "-F\", \"REFLUX\": \"" + name +
            "-R\", \"Overhead Exit\": \"" + name + "-O\", \"Bottoms Exit\": \"" + name +
            "-BT\"}}");
    add(items, "\"" + name + "\": {\"model\": \"DTW TRAYED\", \"slots\": {}}");
  }
  return std::string("{\n") +
         "\"project\": {\"valid\": true, \"unit_set\": \"english\", \"user_instance\": 1},\n" +
         "\"simulation\": {\"valid\": true, \"simulator\": 1},\n" +
         "\"registry\": {\"SystemCacheDir\": \"C:\\\\KVP\\\\SYSTEM\"},\n" +
         "\"databases\": {\n" + databases +
         ",\n\"UTILITY\": {}, \"DESIGN\": {}, \"KVPPROJ\": {}, \"KVPPROC\": {}, \"PROC\": {},\n" +
         "\"SIZE\": {" + size_objects + "}},\n" +
         "\"system_databases\": {\"C:\\\\KVP\\\\SYSTEM\\\\zedivi\": {}},\n" +
         "\"streams\": {\"PROCESS\": {\n" + streams + "}},\n" +
         "\"blocks\": {\n" + blocks + "},\n" +
         "\"items\": {\n" + items + "},\n" +
         "\"design_criteria\": {\"DTW TRAYED\": {\"Bottom Sump Height\": " +
         Quantity(6, "FEET") + ", \"Vapor Disengagement Height\": " + Quantity(4, "FEET") +
         "}}\n}\n";
}

}  // namespace

// The batch order for one column: every iteration sizes the column of a
// fresh document, so no run reads back the results of an earlier one.
void BM_TowerBatchOrder(benchmark::State& state) {
  dimensor_bench::TimeFreshBatchOrder<CTwObj>(state, GenerateColumns(1), ColumnName(0) + "COMP");
}
BENCHMARK(BM_TowerBatchOrder);

// `dimensor size` on generated columns: load, size and save timed apart.
void BM_DimensorSizeTowers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  dimensor_bench::TimeDimensorSize(state, GenerateColumns(count), count);
}
BENCHMARK(BM_DimensorSizeTowers)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
