// A plate-fin core item sized again counts the same hot streams: the
// connectors a first run wrote hold every inlet of a side in one list, and
// the block still names which of them are cold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nlohmann/json.hpp"
#include "tests/support/doc_test_support.h"
#include "tests/support/value_rule_table.h"

namespace {

using value_rule_table::Number;

// The core item PF-K of one hot pair (PF-H1 -> PF-H2) and one cold pair
// whose inlet the block names: "CpNumberOfStreams" counts the hot inlets,
// 1, on every run, English and metric. A cold inlet the document does not
// have is said on every run while the block names it.
TEST(PlateFinSettle, HotInletsCountedAlikeOnEveryRun) {
  const struct {
    const char* fixture;
    std::vector<std::string> said;
  } cases[] = {
      {"plate_fin_cold_inlet.json", {}},
      {"plate_fin_cold_inlet_unknown.json",
       {"The stream \"NOPE\" named by \"COLD INLET STREAM\" is not a stream of the document."}},
  };
  std::vector<value_rule_table::Row> rows;
  for (const auto& c : cases) {
    for (const bool metric : {false, true}) {
      nlohmann::json document = nlohmann::json::parse(doc_test::ReadFixture("settle", c.fixture));
      if (metric) document["project"]["unit_set"] = "metric";
      rows.push_back({std::string(c.fixture) + (metric ? ", metric" : ", English"),
                      document.dump(),
                      {},
                      0,
                      {Number("PFKCOMP", "PF-K", "CpNumberOfStreams", 1.0, "")},
                      c.said,
                      {},
                      true});
    }
  }
  value_rule_table::CheckRows(rows);
}

}  // namespace
