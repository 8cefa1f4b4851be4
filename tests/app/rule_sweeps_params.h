// The parameters every sweep runs over: each base document (and each as
// sized) in the English and the metric unit set, a document of several item
// classes once per class, one test each so that they run side by side.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "rule_sweeps_small_change.h"
#include "rule_sweeps_support.h"

namespace rule_sweeps {

// Document, unit set, item class ("" for every class of the document).
using SweepParam = std::tuple<std::string, std::string, std::string>;

inline std::vector<SweepParam> SweepParams() {
  std::vector<SweepParam> params;
  for (const std::string& name : BaseNames()) {
    std::vector<std::string> classes = ItemClasses(name);
    if (classes.size() < 2) classes = {""};
    for (const char* unit_set : {"english", "metric"})
      for (const std::string& item_class : classes) params.emplace_back(name, unit_set, item_class);
  }
  return params;
}

inline std::string SweepName(const ::testing::TestParamInfo<SweepParam>& info) {
  std::string name = std::get<0>(info.param) + "_" + std::get<1>(info.param);
  if (!std::get<2>(info.param).empty()) name += "_" + std::get<2>(info.param);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name + "_" + std::to_string(info.index);
}

// Runs `family` for the test's parameters and fails on every variant that
// does not hold, and on every written design of its sizings that lies below
// the operation it serves in silence.
inline void Sweep(const Family& family, const SweepParam& param) {
  if (!kPlainBuild) GTEST_SKIP() << "the sweeps run in the plain build";
  const auto& [document, unit_set, item_class] = param;
  WarmBases(unit_set);
  const CoverWatch watch;
  for (const std::string& failure : RunSweep(family, document, unit_set, item_class))
    ADD_FAILURE() << family.name << ": " << failure;
  for (const std::string& failure : UncoveredFailures(watch, document, unit_set))
    ADD_FAILURE() << family.name << ": " << failure;
}

}  // namespace rule_sweeps

// Instantiates `suite` over every base document.
#define RULE_SWEEP_INSTANTIATE(suite)                                                   \
  INSTANTIATE_TEST_SUITE_P(Documents, suite, ::testing::ValuesIn(rule_sweeps::SweepParams()), \
                           rule_sweeps::SweepName)
