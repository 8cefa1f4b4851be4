// Benchmarks of pump sizing: the host's batch order for one pump item, and
// the `dimensor size` work (load, size every item, save) on generated plants.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/item_facts.h"
#include "app/item_report.h"
#include "app/sizing_classes.h"
#include "bench/plant_generator.h"
#include "host/standin/session.h"
#include "rotating/pump_obj.h"

namespace {

using dimensor_bench::GeneratePlant;
using dimensor_bench::ItemName;

std::unique_ptr<standin::Session> LoadPlant(const std::string& json, benchmark::State& state) {
  std::string error;
  std::unique_ptr<standin::Session> session = standin::Session::LoadText(json, "plant", &error);
  if (!session) state.SkipWithError(error.c_str());
  return session;
}

double PeakRssMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// Sizes every item of the session as `dimensor size` does; the number sized.
int SizeEveryItem(standin::Session& session) {
  int sized = 0;
  for (const std::string& item : session.ComponentDatabases()) {
    const dimensor_app::ItemFacts facts =
        dimensor_app::ReadItemFacts(session.Project(), session.SimCase(), item);
    const dimensor_app::ClassChoice choice =
        dimensor_app::ChooseSizingClass(facts.group, facts.category_code, facts.explicit_class);
    if (choice.sizing_class == nullptr) continue;
    dimensor_app::SizerArgs args;
    args.component_db = item.c_str();
    args.project = session.Project();
    args.sim_case = session.SimCase();
    dimensor_app::ItemReport report;
    dimensor_app::SizeItem(*choice.sizing_class, args, report);
    if (report.ok) ++sized;
  }
  return sized;
}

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

// One run per iteration: load the document, size every item, save it; each
// phase is timed on its own and reported as counters beside the total.
void BM_DimensorSize(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int item_count = static_cast<int>(state.range(0));
  const std::string json = GeneratePlant(item_count / 2, item_count - item_count / 2);
  double load_s = 0.0;
  double size_s = 0.0;
  double save_s = 0.0;
  std::size_t saved_bytes = 0;
  std::size_t status_lines = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    std::unique_ptr<standin::Session> session = LoadPlant(json, state);
    if (!session) break;
    const Clock::time_point loaded = Clock::now();
    // As `dimensor size` may: the status lines are followed (here only
    // counted) rather than all kept in memory.
    session->SetRecording(false);
    std::size_t lines_shown = 0;
    session->SetStatusSink([&lines_shown](int, const std::string&) { ++lines_shown; });
    session->Install();
    const int sized = SizeEveryItem(*session);
    const Clock::time_point done = Clock::now();
    const std::string saved = session->SaveText();
    const Clock::time_point written = Clock::now();
    status_lines = lines_shown;
    session->Uninstall();
    if (sized != item_count) {
      state.SkipWithError("not every item was sized");
      break;
    }
    saved_bytes = saved.size();
    benchmark::DoNotOptimize(saved.data());
    load_s += std::chrono::duration<double>(loaded - start).count();
    size_s += std::chrono::duration<double>(done - loaded).count();
    save_s += std::chrono::duration<double>(written - done).count();
    state.SetIterationTime(std::chrono::duration<double>(written - start).count());
  }
  const double runs = static_cast<double>(state.iterations());
  if (runs == 0) return;
  state.counters["items"] = item_count;
  state.counters["load_ms"] = 1000.0 * load_s / runs;
  state.counters["size_ms"] = 1000.0 * size_s / runs;
  state.counters["save_ms"] = 1000.0 * save_s / runs;
  state.counters["sized_items_per_s"] = item_count * runs / size_s;
  state.counters["load_save_items_per_s"] = item_count * runs / (load_s + save_s);
  state.counters["document_MiB"] = static_cast<double>(json.size()) / (1024.0 * 1024.0);
  state.counters["saved_MiB"] = static_cast<double>(saved_bytes) / (1024.0 * 1024.0);
  state.counters["status_lines"] = static_cast<double>(status_lines);
  state.counters["peak_rss_MiB"] = PeakRssMiB();
  state.SetItemsProcessed(static_cast<std::int64_t>(item_count * runs));
}
BENCHMARK(BM_DimensorSize)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
