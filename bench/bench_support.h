// What the in-memory benchmarks share: generated plant documents, loading
// them, sizing every item the way `dimensor size` does, the timing of load,
// sizing and save apart, and the host's batch order on a fresh document.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "app/item_facts.h"
#include "app/item_report.h"
#include "app/sizing_classes.h"
#include "bench/plant_generator.h"
#include "host/standin/session.h"

namespace dimensor_bench {

// The sections of a generated document, each a comma-separated JSON list.
struct PlantParts {
  std::string databases;
  std::string size_objects;
  std::string streams;
  std::string blocks;
  std::string items;
  std::string criteria;
  std::string properties;  // objects of the property database

  static void Add(std::string& to, const std::string& entry) {
    if (!to.empty()) to += ",\n";
    to += entry;
  }
  // One equipment item: its component database with "equipment information"
  // and its record (`record` holds the record's slots), its size object and
  // project item.
  void AddItem(const std::string& name, const char* category, const char* item_type,
               const std::string& record) {
    Add(databases, "\"" + name + "COMP\": {\"equipment information\": {\"slots\": {"
                   "\"component name\": \"" + name + "\", \"category code\": \"" + category +
                   "\", \"item type code\": \"" + item_type + "\"}}, \"" + name +
                   "\": {\"slots\": {" + record + "}}}");
    Add(size_objects, "\"" + name + "\": {}");
    Add(items, "\"" + name + "\": {\"model\": \"" + category + " " + item_type +
                   "\", \"slots\": {}}");
  }
  std::string Document() const {
    return std::string("{\n") +
           "\"project\": {\"valid\": true, \"unit_set\": \"english\", \"user_instance\": 1},\n" +
           "\"simulation\": {\"valid\": true, \"simulator\": 1},\n" +
           "\"registry\": {\"SystemCacheDir\": \"C:\\\\KVP\\\\SYSTEM\"},\n" +
           "\"databases\": {\n" + databases +
           ",\n\"UTILITY\": {}, \"DESIGN\": {}, \"KVPPROJ\": {}, \"KVPPROC\": {}, \"PROC\": {},\n" +
           "\"SIZE\": {" + size_objects + "}},\n" +
           "\"system_databases\": {\"C:\\\\KVP\\\\SYSTEM\\\\zedivi\": {" + properties + "}},\n" +
           "\"streams\": {\"PROCESS\": {\n" + streams + "}},\n" +
           "\"blocks\": {\n" + blocks + "},\n" +
           "\"items\": {\n" + items + "},\n" +
           "\"design_criteria\": {" + criteria + "}\n}\n";
  }
};

// Pump item `index` ("DCP CENTRIF", fed through its INLET port) with its own
// feed and discharge streams and its block.
inline void AddPumpItem(PlantParts& plant, int index) {
  const std::string name = ItemName("P", index);
  const std::string feed = name + "-F";
  const std::string discharge = name + "-D";
  const double flow = kFeedBaseLbPerHour + kFeedStepLbPerHour * index;
  plant.AddItem(name, "DCP", "CENTRIF",
                "\"object name\": \"" + name + "\", \"Type\": \"" + name +
                    "-B\", \"__STREAMS__IN\": [\"_in__1\"], \"_in__1\": \"" + feed +
                    "\\nPROCESS\\nINLET\"");
  PlantParts::Add(plant.streams, "\"" + feed + "\": " + StreamSlots(flow, 20.0, 100.0));
  PlantParts::Add(plant.streams, "\"" + discharge + "\": " + StreamSlots(flow, 120.0, 102.0));
  PlantParts::Add(plant.blocks, "\"" + name + "-B\": {\"class\": 405, \"slots\": {"
                                "\"ITEM MODEL\": \"PUMP\", \"Exit stream\": \"" +
                                    discharge + "\"}}");
}
inline constexpr const char* kPumpCriteria = "\"DCP CENTRIF\": {\"Pump overdesign factor\": 1.1}";

// The document `json` as a session; on failure the benchmark is skipped
// with the loader's error and null is returned.
inline std::unique_ptr<standin::Session> LoadPlant(const std::string& json,
                                                   benchmark::State& state,
                                                   const char* label = "plant") {
  std::string error;
  std::unique_ptr<standin::Session> session = standin::Session::LoadText(json, label, &error);
  if (!session) state.SkipWithError(error.c_str());
  return session;
}

inline double PeakRssMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// Sizes every item of the session as `dimensor size` does; the number sized.
inline int SizeEveryItem(standin::Session& session) {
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

// One run per iteration of the document `json` of `item_count` items: load
// it, size every item, save it; each phase is timed on its own and reported
// as counters beside the total (use with UseManualTime).
inline void TimeDimensorSize(benchmark::State& state, const std::string& json, int item_count) {
  using Clock = std::chrono::steady_clock;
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
    session->SetStatusSink([&lines_shown](int, std::string_view) { ++lines_shown; });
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

// The host's batch order for item `component_db` of `json`, with a `Sizer`
// of that item's class: every iteration loads the document afresh outside
// the timing, so no run reads back the results of an earlier one; the timed
// part is constructor, IsValid, GetLastInfo, Size, Commit, UpdateSizeInfo and
// destructor.
template <class Sizer>
void TimeFreshBatchOrder(benchmark::State& state, const std::string& json,
                         const std::string& component_db) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<standin::Session> session = LoadPlant(json, state, "item");
    if (!session) break;
    session->SetRecording(false);
    session->Install();
    state.ResumeTiming();
    int codes = 0;
    {
      Sizer item(0, "", component_db.c_str(), "", "", "", nullptr, session->Project(),
             session->SimCase());
      codes = item.IsValid();
      codes += item.GetLastInfo();
      codes += item.Size();
      codes += item.Commit();
      codes += item.UpdateSizeInfo();
    }
    state.PauseTiming();
    session->Uninstall();
    session.reset();
    state.ResumeTiming();
    if (codes != 5) {
      state.SkipWithError("the item did not size");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace dimensor_bench
