// Benchmarks of process vessel sizing: the host's batch order for one
// vertical separator, and the `dimensor size` work (load, size every drum,
// save) on generated documents of vertical and horizontal drums.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "bench/plant_generator.h"
#include "host/standin/session.h"
#include "vessels/ves_obj.h"

namespace {

using dimensor_bench::Quantity;

// Drum generator -----------------------------------------------------------------

// Every generated drum has its own block and its own inlet and exit streams,
// so the document grows linearly with the number of drums; even drums are
// vertical flash drums, odd ones horizontal drums with a water boot. The
// vapour flow varies a little so that the drums are not all the same.
constexpr double kVaporLbPerHour = 90000.0;
constexpr double kFlowStepLbPerHour = 1.0;

std::string DrumName(int index) { return dimensor_bench::ItemName("V", index); }

std::string Stream(const std::string& name, double vapor, double liquid, double liquid_density,
                   double pressure) {
  std::string slots = "\"TEMPERATURE\": " + Quantity(110, "DEG F") +
                      ", \"PRESSURE\": " + Quantity(pressure, "PSIA");
  if (vapor > 0)
    slots += ", \"VAPOR MASS FLOW\": " + Quantity(vapor, "LB/H") +
             ", \"VAPOR MASS DENSITY\": " + Quantity(0.6, "PCF");
  if (liquid > 0)
    slots += ", \"LIQUID MASS FLOW\": " + Quantity(liquid, "LB/H") +
             ", \"LIQUID MASS DENSITY\": " + Quantity(liquid_density, "PCF");
  return "\"" + name + "\": {\"slots\": {" + slots + "}}";
}

std::string GenerateDrums(int drums) {
  std::string databases, size_objects, streams, blocks, items;
  auto add = [](std::string& to, const std::string& entry) {
    if (!to.empty()) to += ",\n";
    to += entry;
  };
  for (int i = 0; i < drums; ++i) {
    const std::string name = DrumName(i);
    const std::string block = name + "-B";
    const bool horizontal = i % 2 == 1;
    const char* category = horizontal ? "DHT" : "DVT";
    const char* item_code = horizontal ? "HORIZ DRUM" : "CYLINDER";
    const double vapor = horizontal ? 3000.0 : kVaporLbPerHour + kFlowStepLbPerHour * i;
    const double oil = horizontal ? 40000.0 : 6000.0;
    const double water = horizontal ? 2000.0 : 0.0;
    const double pressure = horizontal ? 60.0 : 150.0;
    add(databases, "\"" + name + "COMP\": {\"equipment information\": {\"slots\": {"
                   "\"component name\": \"" + name + "\", \"category code\": \"" + category +
                       "\", \"item type code\": \"" + item_code + "\"}}, \"" + name +
                       "\": {\"slots\": {\"object name\": \"" + name + "\", \"Type\": \"" +
                       block + "\"}}}");
    add(size_objects, "\"" + name + "\": {}");
    add(streams, Stream(name + "-F", vapor, oil + water, 51.0, pressure));
    add(streams, Stream(name + "-V", vapor, 0.0, 0.0, pressure));
    add(streams, Stream(name + "-L", 0.0, oil, 50.0, pressure));
    std::string exits = "\"" + name + "-V\", \"" + name + "-L\"";
    if (water > 0) {
      add(streams, Stream(name + "-W", 0.0, water, 62.4, pressure));
      exits += ", \"" + name + "-W\"";
    }
    add(blocks, "\"" + block + "\": {\"class\": 405, \"slots\": {\"ITEM MODEL\": \"FLASH\", "
                "\"Inlet stream\": \"" + name + "-F\", \"Exit stream\": [" + exits + "]}}");
    add(items, "\"" + name + "\": {\"model\": \"" + category + " " + item_code +
                   "\", \"slots\": {}}");
  }
  return dimensor_bench::DocumentText(databases, size_objects, streams, blocks, items);
}

}  // namespace

// The batch order for one vertical separator: every iteration sizes the drum
// of a fresh document, so no run reads back the results of an earlier one.
void BM_VesselBatchOrder(benchmark::State& state) {
  dimensor_bench::TimeFreshBatchOrder<CVesObj>(state, GenerateDrums(1), DrumName(0) + "COMP");
}
BENCHMARK(BM_VesselBatchOrder);

// `dimensor size` on generated drums: load, size and save timed apart.
void BM_DimensorSizeVessels(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  dimensor_bench::TimeDimensorSize(state, GenerateDrums(count), count);
}
BENCHMARK(BM_DimensorSizeVessels)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
