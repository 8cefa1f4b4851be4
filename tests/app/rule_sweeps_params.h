// The parameters every sweep runs over: each base document in the English
// and the metric unit set, one test each so that they run side by side.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>

#include "rule_sweeps_support.h"

namespace rule_sweeps {

using SweepParam = std::tuple<std::string, std::string>;

inline std::string SweepName(const ::testing::TestParamInfo<SweepParam>& info) {
  std::string name = std::get<0>(info.param) + "_" + std::get<1>(info.param);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace rule_sweeps

// Instantiates `suite` over the README documents and the examples.
#define RULE_SWEEP_INSTANTIATE(suite)                                                       \
  INSTANTIATE_TEST_SUITE_P(                                                                 \
      Readme, suite,                                                                        \
      ::testing::Combine(::testing::ValuesIn(rule_sweeps::DocumentNames("readme")),         \
                         ::testing::Values("english", "metric")),                           \
      rule_sweeps::SweepName);                                                              \
  INSTANTIATE_TEST_SUITE_P(                                                                 \
      Examples, suite,                                                                      \
      ::testing::Combine(::testing::ValuesIn(rule_sweeps::DocumentNames("examples")),       \
                         ::testing::Values("english", "metric")),                           \
      rule_sweeps::SweepName)
