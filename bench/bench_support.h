// What the in-memory benchmarks share: loading a generated plant, sizing
// every item the way `dimensor size` does, and the process's peak memory.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "app/item_facts.h"
#include "app/item_report.h"
#include "app/sizing_classes.h"
#include "host/standin/session.h"

namespace dimensor_bench {

inline std::unique_ptr<standin::Session> LoadPlant(const std::string& json,
                                                   benchmark::State& state) {
  std::string error;
  std::unique_ptr<standin::Session> session = standin::Session::LoadText(json, "plant", &error);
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

}  // namespace dimensor_bench
