// Benchmarks of pump sizing: the host's batch order for one pump item, and
// the `dimensor size` work (load, size every item, save) on generated plants.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "bench/plant_generator.h"
#include "host/standin/session.h"
#include "rotating/pump_obj.h"

namespace {

using dimensor_bench::LoadPlant;
using dimensor_bench::TimeDimensorSize;
using dimensor_bench::GeneratePlant;
using dimensor_bench::ItemName;

}  // namespace

// The batch order for one pump item --------------------------------------------------

// Every iteration sizes a pump that was never sized before: one that read back
// its own earlier results would skip the work a first sizing does. The
// plant holds this many pumps; a fresh copy is loaded (untimed) when all
// have been sized.
constexpr int kFreshPumps = 2000;

void BM_PumpBatchOrder(benchmark::State& state) {
  const std::string json = GeneratePlant(kFreshPumps, 0);
  std::unique_ptr<standin::Session> session;
  int next = kFreshPumps;
  for (auto _ : state) {
    if (next == kFreshPumps) {
      state.PauseTiming();
      if (session) session->Uninstall();
      session = LoadPlant(json, state);
      if (!session) break;
      session->Install();
      // A long loop would otherwise pile up every status line it was shown.
      session->SetRecording(false);
      next = 0;
      state.ResumeTiming();
    }
    const std::string component_db = ItemName("P", next++) + "COMP";
    CPumpObj pump(0, "", component_db.c_str(), "", "", "", nullptr, session->Project(),
                  session->SimCase());
    int codes = pump.IsValid();
    codes += pump.GetLastInfo();
    codes += pump.Size();
    codes += pump.Commit();
    codes += pump.UpdateSizeInfo();
    if (codes != 5) {
      state.SkipWithError("the pump item did not size");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
  if (session) session->Uninstall();
}
BENCHMARK(BM_PumpBatchOrder);

// `dimensor size` on a generated plant --------------------------------------------------

void BM_DimensorSize(benchmark::State& state) {
  const int item_count = static_cast<int>(state.range(0));
  TimeDimensorSize(state, GeneratePlant(item_count / 2, item_count - item_count / 2),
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
