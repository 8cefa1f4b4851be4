// Benchmarks of compressor sizing: the host's batch order for one compressor
// item, and `dimensor size` on generated plants of compressors and pumps.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_support.h"
#include "rotating/comp_obj.h"

using dimensor_bench::AddPumpItem;
using dimensor_bench::ItemName;
using dimensor_bench::kFeedStepLbPerHour;
using dimensor_bench::kPumpCriteria;
using dimensor_bench::PlantParts;
using dimensor_bench::Quantity;
using dimensor_bench::TimeDimensorSize;
using dimensor_bench::TimeFreshBatchOrder;

namespace {

// Gas of every generated compressor: 1200 LB/H and up at 0.08 PCF, from
// 30 to 90 PSIA.
constexpr double kGasBaseLbPerHour = 1200.0;
constexpr double kGasDensityPcf = 0.08;

// Builds one gas stream's JSON object, with equal vapor and total mass flow and fixed gas data;
// its fluid class "Hydrocarbon Gas" matches the property entry written into the plant below.
std::string GasSlots(double flow, double pressure_psia, double temperature_f) {
  return std::string("{\"slots\": {") + "\"VAPOR MASS FLOW\": " + Quantity(flow, "LB/H") +
         ", \"TOTAL MASS FLOW\": " + Quantity(flow, "LB/H") +
         ", \"VAPOR MASS DENSITY\": " + Quantity(kGasDensityPcf, "PCF") +
         ", \"PRESSURE\": " + Quantity(pressure_psia, "PSIA") +
         ", \"TEMPERATURE\": " + Quantity(temperature_f, "DEG F") +
         ", \"MOLECULAR WEIGHT\": 20, \"Z_TOTAL (SIM)\": 0.97, \"Specific heat ratio\": 1.3"
         ", \"PRIMARY FLUID COMPONENT\": \"Hydrocarbon Gas\"}}";
}

// `compressors` compressor items ("EGC CENTRIF", suction on the INLET port,
// discharge named by the block) and `pumps` pump items, each with its own
// streams.
std::string GeneratePlant(int compressors, int pumps) {
  PlantParts plant;
  for (int i = 0; i < compressors; ++i) {
    const std::string name = ItemName("K", i);
    const std::string suction = name + "-S";
    const std::string discharge = name + "-D";
    // Each compressor's flow rises by kFeedStepLbPerHour per index above 1200 LB/H, so no two
    // items share a flow.
    const double flow = kGasBaseLbPerHour + kFeedStepLbPerHour * i;
    // The "Type" slot points at the block added below, and connector "_in__1" places the suction
    // stream on PROCESS at the INLET port.
    plant.AddItem(name, "EGC", "CENTRIF",
                  "\"object name\": \"" + name + "\", \"Type\": \"" + name +
                      "-B\", \"__STREAMS__IN\": [\"_in__1\"], \"_in__1\": \"" + suction +
                      "\\nPROCESS\\nINLET\"");
    PlantParts::Add(plant.streams, "\"" + suction + "\": " + GasSlots(flow, 30.0, 70.0));
    PlantParts::Add(plant.streams, "\"" + discharge + "\": " + GasSlots(flow, 90.0, 220.0));
    // The block names only the discharge as its exit stream; suction reaches the item through its
    // connector.
    PlantParts::Add(plant.blocks, "\"" + name + "-B\": {\"class\": 405, \"slots\": {"
                                  "\"ITEM MODEL\": \"COMPR\", \"Exit stream\": \"" +
                                      discharge + "\"}}");
  }
  // Pump indices continue after the last compressor index, so every item in the plant gets a
  // distinct index.
  for (int i = compressors; i < compressors + pumps; ++i) AddPumpItem(plant, i);
  // The compressor entry is joined after a comma, so kPumpCriteria must be a member list with no
  // trailing comma.
  plant.criteria = std::string(kPumpCriteria) +
                   ", \"EGC CENTRIF\": {\"Compressor Overdesign Factor\": 1.15}";
  plant.properties =
      "\"Hydrocarbon Gas\": {\"slots\": {\"COMPRESSIBILITY VAPOR\": 0.95, "
      "\"HEAT CAPACITY RATIO VAPOR\": 1.25}}";
  return plant.Document();
}

void BM_CompressorBatchOrder(benchmark::State& state) {
  // A one-compressor plant with no pumps; the component database is named as the item name plus
  // "COMP".
  TimeFreshBatchOrder<CCompObj>(state, GeneratePlant(1, 0), ItemName("K", 0) + "COMP");
}
BENCHMARK(BM_CompressorBatchOrder);

void BM_DimensorSizeCompressors(benchmark::State& state) {
  const int item_count = static_cast<int>(state.range(0));
  // Splits the count between compressors and pumps, with any odd item going to pumps: 1001 gives
  // 500 compressors and 501 pumps.
  TimeDimensorSize(state, GeneratePlant(item_count / 2, item_count - item_count / 2),
                      item_count);
}
// Each size runs exactly three iterations, timed manually and reported in milliseconds.
BENCHMARK(BM_DimensorSizeCompressors)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
