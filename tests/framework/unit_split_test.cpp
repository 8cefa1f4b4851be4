// The split of an item into identical units: a figure per unit read back
// with the count it was written beside is one of that many units, kept while
// a unit holds no more than the largest, and split again as the units
// together once it passes it.
#include "framework/unit_split.h"

#include <gtest/gtest.h>

namespace {

// Each row worked by hand: the units in, the largest a unit holds (and the
// unit split into, where another), the units out.
TEST(UnitSplit, UnitsKeptUpToTheLargestAndSplitTogetherPastIt) {
  const struct {
    const char* label;
    unit_split::Units in;
    double largest;
    double each;
    unit_split::Units out;
  } rows[] = {
      {"one unit under the largest", {100.0, 1.0}, 192.0, 192.0, {100.0, 1.0}},
      {"one unit at the largest", {192.0, 1.0}, 192.0, 192.0, {192.0, 1.0}},
      {"at the largest but for a conversion's bits", {192.0 * (1.0 + 5e-10), 1.0}, 192.0, 192.0,
       {192.0 * (1.0 + 5e-10), 1.0}},
      {"past the largest by more than a conversion's bits", {192.0 * (1.0 + 2e-9), 1.0}, 192.0,
       192.0, {192.0, 2.0}},
      {"a whole of 400 in units of at most 192", {400.0, 1.0}, 192.0, 192.0, {192.0, 3.0}},
      // 3 screens of 198 SF read back: 594 SF, 3 again; a part in a million
      // more is 594.000594 SF, past 3 x 198: 4.
      {"3 units read back at the largest", {198.0, 3.0}, 198.0, 198.0, {198.0, 3.0}},
      {"3 units a part in a million past the largest", {198.000198, 3.0}, 198.0, 198.0,
       {198.0, 4.0}},
      {"3 units a part in a million under the largest", {197.999802, 3.0}, 198.0, 198.0,
       {197.999802, 3.0}},
      // A figure typed over the one written: within the largest, the count
      // stands; past it, 2 x 2500 = 5000 in units of 2000 is 3.
      {"typed within the largest", {1500.0, 2.0}, 2000.0, 2000.0, {1500.0, 2.0}},
      {"typed past the largest", {2500.0, 2.0}, 2000.0, 2000.0, {2000.0, 3.0}},
      {"typed past the largest, 3 x 300 in units of 198", {300.0, 3.0}, 198.0, 198.0,
       {198.0, 5.0}},
      {"no count counts one unit", {400.0, 0.0}, 192.0, 192.0, {192.0, 3.0}},
      {"no count, within", {100.0, 0.0}, 192.0, 192.0, {100.0, 1.0}},
      // Past 18 SF a round screen is split into screens of 16: 40 / 16 = 2.5
      // is 3; 3 read back of 20 SF each, 60 / 16 = 3.75, is 4.
      {"into units other than the largest", {40.0, 1.0}, 18.0, 16.0, {16.0, 3.0}},
      {"read back past the largest, into other units", {20.0, 3.0}, 18.0, 16.0, {16.0, 4.0}},
      {"read back within the largest, other units", {16.0, 3.0}, 18.0, 16.0, {16.0, 3.0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    const unit_split::Units out = unit_split::Split(row.in, row.largest, row.each);
    EXPECT_EQ(out.per_unit, row.out.per_unit);
    EXPECT_EQ(out.count, row.out.count);
    if (row.each == row.largest) {
      const unit_split::Units same = unit_split::Split(row.in, row.largest);
      EXPECT_EQ(same.per_unit, row.out.per_unit);
      EXPECT_EQ(same.count, row.out.count);
    }
  }
}

// 400 TPH worked from LB/H is 400.00000000000006: two units of 200, not
// three; a whole truly past two units' worth takes the third.
TEST(UnitSplit, CountForLeavesAConversionsBitsToTheUnitsTheyFill) {
  EXPECT_EQ(unit_split::CountFor(400.00000000000006, 200.0), 2.0);
  EXPECT_EQ(unit_split::CountFor(400.0, 200.0), 2.0);
  EXPECT_EQ(unit_split::CountFor(400.0004, 200.0), 3.0);
  EXPECT_EQ(unit_split::CountFor(2524.2424, 2000.0), 2.0);
  EXPECT_EQ(unit_split::CountFor(1.0, 2000.0), 1.0);
  EXPECT_FALSE(unit_split::PastLargest(192.0, 192.0));
  EXPECT_TRUE(unit_split::PastLargest(192.000192, 192.0));
}

}  // namespace
