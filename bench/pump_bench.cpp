// Benchmarks of pump sizing: the host's batch order for one pump item, and
// the `dimensor size` work (load, size every item, save) on generated plants.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "rotating/pump_obj.h"

using namespace bench_support;

namespace {

// A few general items are fed by a neighbour's discharge as well.
constexpr int kGeneralBlockSpread = 3;

// A project document of `pumps` pump items and `generals` general items
// (category "C", streams in their block's slots), each with its own feed and
// discharge streams, block, project item and size object, so the document
// grows linearly with the number of items.
std::string GeneratePlant(int pumps, int generals) {
  PlantParts plant;
  for (int i = 0; i < pumps; ++i) AddPumpItem(plant, i);
  for (int i = pumps; i < pumps + generals; ++i) {
    const std::string name = ItemName("G", i);
    const std::string feed = name + "-F";
    const std::string discharge = name + "-D";
    const double flow = kFeedBaseLbPerHour + kFeedStepLbPerHour * i;
    plant.AddItem(name, "C", "BLEND TEE",
                  "\"object name\": \"" + name + "\", \"Type\": \"" + name +
                      "-B\", \"CpCodeOfAccount\": \"?\"");
    PlantParts::Add(plant.streams, "\"" + feed + "\": " + StreamSlots(flow, 20.0, 100.0));
    PlantParts::Add(plant.streams, "\"" + discharge + "\": " + StreamSlots(flow, 120.0, 102.0));
    std::string block_slots = "\"ITEM MODEL\": \"MIXER\", \"Exit stream\": \"" + discharge +
                              "\", \"Inlet stream\": [\"" + feed + "\"";
    if (i % kGeneralBlockSpread == 0 && i > 0) {
      block_slots += ", \"" + ItemName(i - 1 < pumps ? "P" : "G", i - 1) + "-D\"";
    }
    block_slots += "]";
    PlantParts::Add(plant.blocks,
                    "\"" + name + "-B\": {\"class\": 405, \"slots\": {" + block_slots + "}}");
  }
  plant.criteria = kPumpCriteria;
  return plant.Document();
}

}  // namespace

// The batch order for one pump item --------------------------------------------------

void BM_PumpBatchOrder(benchmark::State& state) {
  MeasureBatchOrder<CPumpObj>(state, GeneratePlant(1, 0), ItemName("P", 0) + "COMP");
}
BENCHMARK(BM_PumpBatchOrder);

// `dimensor size` on a generated plant --------------------------------------------------

void BM_DimensorSize(benchmark::State& state) {
  const int item_count = static_cast<int>(state.range(0));
  MeasureDimensorSize(state, GeneratePlant(item_count / 2, item_count - item_count / 2),
                      item_count);
}
BENCHMARK(BM_DimensorSize)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
