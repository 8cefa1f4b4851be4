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
#include "host/standin/session.h"
#include "rotating/pump_obj.h"

namespace {

// Plant generator ------------------------------------------------------------------

// Every generated item carries its own feed and discharge streams, so the
// document grows linearly with the number of items.
constexpr double kFeedBaseLbPerHour = 5000.0;
constexpr double kFeedStepLbPerHour = 1.0;
constexpr int kGeneralBlockSpread = 3;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

std::string Quantity(double value, const char* units) {
  return std::string("{\"value\": ") + Number(value) + ", \"units\": \"" + units + "\"}";
}

std::string ItemName(const char* prefix, int index) {
  char name[32];
  std::snprintf(name, sizeof name, "%s-%06d", prefix, index);
  return name;
}

std::string StreamSlots(double flow_lb_per_hour, double pressure_psia, double temperature_f) {
  return std::string("{\"slots\": {") +
         "\"LIQUID MASS FLOW\": " + Quantity(flow_lb_per_hour, "LB/H") +
         ", \"TOTAL MASS FLOW\": " + Quantity(flow_lb_per_hour, "LB/H") +
         ", \"LIQUID MASS DENSITY\": " + Quantity(62.4, "PCF") +
         ", \"LIQUID VISCOSITY\": " + Quantity(1.0, "CPOISE") +
         ", \"PRESSURE\": " + Quantity(pressure_psia, "PSIA") +
         ", \"TEMPERATURE\": " + Quantity(temperature_f, "DEG F") + "}}";
}

// A project document of `pumps` pump items (category "DCP", fed through
// their INLET port) and `generals` general items (category "C", streams in
// their block's slots), each with its block, project item and size object.
std::string GeneratePlant(int pumps, int generals) {
  std::string databases;
  std::string size_objects;
  std::string streams;
  std::string blocks;
  std::string items;
  auto add = [](std::string& to, const std::string& entry) {
    if (!to.empty()) to += ",\n";
    to += entry;
  };
  for (int i = 0; i < pumps + generals; ++i) {
    const bool pump = i < pumps;
    const std::string name = pump ? ItemName("P", i) : ItemName("G", i);
    const std::string db = name + "COMP";
    const std::string block = name + "-B";
    const std::string feed = name + "-F";
    const std::string discharge = name + "-D";
    const double flow = kFeedBaseLbPerHour + kFeedStepLbPerHour * i;
    std::string record = "\"object name\": \"" + name + "\", \"Type\": \"" + block + "\"";
    if (pump) {
      record += ", \"__STREAMS__IN\": [\"_in__1\"], \"_in__1\": \"" + feed + "\\nPROCESS\\nINLET\"";
    } else {
      record += ", \"CpCodeOfAccount\": \"?\"";
    }
    add(databases, "\"" + db + "\": {\"equipment information\": {\"slots\": {\"component name\": \"" +
                       name + "\", \"category code\": \"" + (pump ? "DCP" : "C") +
                       "\", \"item type code\": \"" + (pump ? "CENTRIF" : "BLEND TEE") +
                       "\"}}, \"" + name + "\": {\"slots\": {" + record + "}}}");
    add(size_objects, "\"" + name + "\": {}");
    add(streams, "\"" + feed + "\": " + StreamSlots(flow, 20.0, 100.0));
    add(streams, "\"" + discharge + "\": " + StreamSlots(flow, 120.0, 102.0));
    std::string block_slots = std::string("\"ITEM MODEL\": \"") + (pump ? "PUMP" : "MIXER") + "\"";
    block_slots += ", \"Exit stream\": \"" + discharge + "\"";
    if (!pump) {
      block_slots += ", \"Inlet stream\": [\"" + feed + "\"";
      // A few general items are fed by a neighbour's discharge as well.
      if (i % kGeneralBlockSpread == 0 && i > 0) {
        block_slots += ", \"" + ItemName(i - 1 < pumps ? "P" : "G", i - 1) + "-D\"";
      }
      block_slots += "]";
    }
    add(blocks, "\"" + block + "\": {\"class\": 405, \"slots\": {" + block_slots + "}}");
    add(items, "\"" + name + "\": {\"model\": \"" + (pump ? "DCP CENTRIF" : "C BLEND") +
                   "\", \"slots\": {}}");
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
         "\"design_criteria\": {\"DCP CENTRIF\": {\"Pump overdesign factor\": 1.1}}\n}\n";
}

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

void BM_PumpBatchOrder(benchmark::State& state) {
  const std::string json = GeneratePlant(1, 0);
  std::unique_ptr<standin::Session> session = LoadPlant(json, state);
  if (!session) return;
  session->Install();
  // A long loop would otherwise pile up every status line it was shown.
  session->SetRecording(false);
  const std::string component_db = ItemName("P", 0) + "COMP";
  for (auto _ : state) {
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
  session->Uninstall();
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
