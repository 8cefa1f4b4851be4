// A bag filter's bags per cell is a count: one with a part is the next
// whole count, and 0, a negative count or a word is not used; each said
// naming the record and the slot. English and metric, three runs each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/solids/solids_test_support.h"

using namespace solids_test;

namespace {

// 54 000 LB/H of gas at 0.075 PCF, 720 000 CFH, through 4 cells of bags
// of 25 SF each.
OneItem BagFilter(const json& bags) {
  OneItem bag{"EDC", "CLOTH BAY"};
  bag.own = {{"NUMBER OF CELLS", 4}, {"BAGHOUSE FILTER AREA/BAG", Quantity(25, "SF")}};
  if (!bags.is_null()) bag.own["NUMBER OF BAGS/CELL"] = bags;
  bag.inlet = {{"VAPOR MASS FLOW", Quantity(54000, "LB/H")},
               {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")},
               {"TEMPERATURE", Quantity(100, "DEG F")}};
  return bag;
}

// The cloth area of the filter sized once (SF), and its report.
struct Sized {
  double area;
  std::vector<std::string> warnings;
  int status;
};

Sized SizeThreeTimes(const OneItem& item, bool metric, const std::string& tag) {
  Sized first{std::nan(""), {}, 0};
  SizeOneItemThreeTimes(
      item, metric, tag,
      [&](int run, const dimensor_app::ItemReport& report, SizedDocument& doc) {
        const double area = doc.Number("XCOMP", "X-1", "CpSurfaceArea", "SF");
        if (run == 1) {
          first = {area, report.warnings, doc.Status()};
        } else {
          EXPECT_NEAR(area, first.area, 1e-9 * first.area);
        }
      });
  return first;
}

// 2.5 bags is 3: 4 x 3 x 25 = 300 SF; 0.4 is 1: 100 SF. 0, -1 and a word
// give what the filter without the slot gives.
TEST(SolidsBagCount, BagsPerCellIsAWholeCountOrNotUsed) {
  const struct {
    const char* name;
    json bags;
    double area;  // SF; 0: that of the filter without the slot
    const char* said;
  } cases[] = {
      {"2.5", 2.5, 300,
       "Object \"X-1\": \"NUMBER OF BAGS/CELL\" of 2.5 is not a whole count: it is made whole upwards, 3."},
      {"0.4", 0.4, 100,
       "Object \"X-1\": \"NUMBER OF BAGS/CELL\" of 0.4 is not a whole count: it is made whole upwards, 1."},
      {"3", 3, 300, nullptr},
      {"0", 0, 0,
       "Object \"X-1\": \"NUMBER OF BAGS/CELL\" of 0 is no count of 1 or more: it is not "
       "used."},
      {"-1", -1, 0,
       "Object \"X-1\": \"NUMBER OF BAGS/CELL\" of -1 is no count of 1 or more: it is not "
       "used."},
      {"a word", "high", 0, "NUMBER OF BAGS/CELL"},
  };
  for (const bool metric : {false, true}) {
    const Sized without = SizeThreeTimes(BagFilter(nullptr), metric, "without");
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (metric ? ", metric" : ", english"));
      const Sized sized = SizeThreeTimes(BagFilter(c.bags), metric, c.name);
      EXPECT_EQ(sized.status, 0);
      EXPECT_NEAR(sized.area, c.area > 0 ? c.area : without.area, 1e-6);
      const auto says = [&](const std::string& text) {
        return std::any_of(sized.warnings.begin(), sized.warnings.end(),
                           [&](const std::string& w) { return w.find(text) != std::string::npos; });
      };
      if (c.said) {
        EXPECT_TRUE(says(c.said)) << Joined(sized.warnings);
      } else {
        EXPECT_FALSE(says("NUMBER OF BAGS/CELL")) << Joined(sized.warnings);
      }
    }
  }
}

}  // namespace
