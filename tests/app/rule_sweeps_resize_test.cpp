// What a run writes besides its results never changes the next design: every
// document the sweeps size, English and metric, sized once, then sized again
// from what that run saved with its result and message slots taken back to
// what the document held before (ports, connectors, streams and utility
// entries it wrote kept), gives run 1's outcome and design. Both sizings'
// written designs cover the operation they serve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "document_sweep_support.h"
#include "framework/tolerances.h"
#include "rule_sweeps_small_change.h"
#include "rule_sweeps_support.h"

namespace {

using rule_sweeps::Outcome;

// Documents whose re-size from scratch differs today for a fault being
// mended elsewhere, each with the issue item it belongs to. A row whose
// document holds fails, so the list empties as the mends land.
struct ResizePending {
  const char* document;
  const char* unit_set;  // "both", "english" or "metric"
  const char* issue;
};
const std::vector<ResizePending> kKnownFaultsPending = {
};

const ResizePending* PendingOf(const std::string& document, const std::string& unit_set) {
  for (const ResizePending& row : kKnownFaultsPending)
    if (document == row.document &&
        (std::string(row.unit_set) == "both" || unit_set == row.unit_set))
      return &row;
  return nullptr;
}

// `saved` with every result and message slot of each sized item's objects
// taken back to `before`'s (removed where `before` had none).
nlohmann::json FromScratch(const nlohmann::json& saved, const nlohmann::json& before,
                           const Outcome& run1) {
  nlohmann::json scratch = saved;
  for (const auto& [item, outcome] : run1) {
    if (!scratch.contains("databases") || !scratch["databases"].contains(item)) continue;
    std::set<std::string> results;
    for (const auto& [slot, text] : outcome.results) results.insert(slot);
    for (auto& [object, node] : scratch["databases"][item].items()) {
      if (!node.is_object() || !node.contains("slots") || !node["slots"].is_object()) continue;
      const nlohmann::json* held = nullptr;
      if (before.contains("databases") && before["databases"].contains(item) &&
          before["databases"][item].contains(object) &&
          before["databases"][item][object].contains("slots"))
        held = &before["databases"][item][object]["slots"];
      nlohmann::json& slots = node["slots"];
      std::vector<std::string> keys;
      for (const auto& [slot, value] : slots.items())
        if (results.count(slot) || document_sweep::IsMessageList(slot)) keys.push_back(slot);
      for (const std::string& slot : keys) {
        if (held != nullptr && held->contains(slot))
          slots[slot] = (*held)[slot];
        else
          slots.erase(slot);
      }
    }
  }
  return scratch;
}

using ResizeParam = std::tuple<std::string, std::string>;

std::vector<ResizeParam> ResizeParams() {
  std::vector<ResizeParam> params;
  for (const std::string& name : rule_sweeps::BaseNames())
    for (const char* unit_set : {"english", "metric"}) params.emplace_back(name, unit_set);
  return params;
}

class ResizeSweep : public ::testing::TestWithParam<ResizeParam> {};

TEST_P(ResizeSweep, ResizedFromScratchGivesRunOnesDesign) {
  if (!rule_sweeps::kPlainBuild) GTEST_SKIP() << "the sweeps run in the plain build";
  const auto& [document, unit_set] = GetParam();
  const rule_sweeps::BaseView base = rule_sweeps::ViewBase(document, unit_set);
  if (base.document == nullptr) GTEST_SKIP() << "left out: " << base.why_left_out;
  const rule_sweeps::CoverWatch watch;
  nlohmann::json saved;
  std::string stopped;
  const Outcome run1 = rule_sweeps::Size(*base.document, &stopped, &saved);
  if (saved.is_null()) GTEST_SKIP() << "run 1 saves nothing: " << stopped;
  const Outcome again = rule_sweeps::Size(FromScratch(saved, *base.document, run1));
  std::vector<std::string> moved =
      rule_sweeps::Moved(run1, again, tolerances::kSameNumberShare);
  for (const auto& [item, outcome] : again)
    if (!run1.count(item)) moved.push_back(item + " sized only from scratch");
  const ResizePending* pending = PendingOf(document, unit_set);
  if (pending != nullptr) {
    EXPECT_FALSE(moved.empty()) << document << " [" << unit_set
                                << "] re-sizes as run 1: its pending row (" << pending->issue
                                << ") goes";
    for (const std::string& line : moved)
      std::printf("pending (%s): %s [%s] %s\n", pending->issue, document.c_str(),
                  unit_set.c_str(), line.c_str());
  } else {
    for (const std::string& line : moved)
      ADD_FAILURE() << document << " [" << unit_set << "] from scratch: " << line;
  }
  for (const std::string& failure : rule_sweeps::UncoveredFailures(watch, document, unit_set))
    ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Documents, ResizeSweep, ::testing::ValuesIn(ResizeParams()),
                         [](const ::testing::TestParamInfo<ResizeParam>& info) {
                           std::string name =
                               std::get<0>(info.param) + "_" + std::get<1>(info.param);
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name + "_" + std::to_string(info.index);
                         });

}  // namespace
