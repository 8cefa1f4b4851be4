// A count stored on a solids item ("CpNumberItems") on both sides of the
// largest count an int holds, 2147483647, through the dimensor command.
#include <gtest/gtest.h>

#include <string>

#include "tests/solids/solids_test_support.h"

using namespace solids_test;

namespace {

// Named with the record the count was read from.
std::string BeyondLargestCount(const char* count) {
  return std::string("Object \"X-1\": \"CpNumberItems\" of ") + count +
         " is beyond the largest count, 2147483647. The value is not used and the item is not "
         "sized.";
}

}  // namespace

// At the largest count the stored count is used; one past it (and 3E9) it
// is refused by name: exit 1 on every run, the stored count stays as it was
// and no result is written.
//   Rectangle, 100 SF of its own (one screen's): 5 FEET wide (not above
//   120 SF), 100 / 5 = 20 FEET long, the count written back.
//   Other screen, 100 SF of its own: the fewest decks of 80 SF on one
//   screen that hold it, 2, 160 SF (the stored count does not reach the
//   result: only its read refuses it).
//   Oslo crystallizer, a rate of its own of 300 000 LB/H a unit: the count
//   it is per unit of comes with it, below 572 000 LB/H no split.
TEST(SolidsStoredCounts, NumberOfItemsOnBothSidesOfTheLargestCount) {
  const struct {
    const char* label;
    OneItem item;
    const char* slot;  // a result of the accepted side
    const char* units;
    double value;
    const char* items_written;  // the count written on the accepted side
  } items[] = {
      {"rectangular screen", {"EVS", "RECTANGLE", {{"CpSurfaceArea", Quantity(100, "SF")}}},
       "CpLength", "FEET", 20.0, "2147483647"},
      {"other screen", {"EVS", "TROMMEL", {{"CpSurfaceArea", Quantity(100, "SF")}}},
       "CpSurfaceArea", "SF", 160.0, "1"},
      {"Oslo crystallizer",
       {"ECRY", "OSLO", {{"CpCrystallizerRate", Quantity(300000, "LB/H")}}},
       "CpCrystallizerRate", "LB/H", 300000.0, "2147483647"},
  };
  const struct {
    double count;
    const char* text;  // as the message spells it
    bool used;
  } counts[] = {{2147483647.0, "2147483647", true},
                {2147483648.0, "2147483648", false},
                {3e9, "3000000000", false}};
  for (const auto& one : items) {
    for (const auto& count : counts) {
      SCOPED_TRACE(std::string(one.label) + " " + count.text);
      OneItem item = one.item;
      item.own["CpNumberItems"] = count.count;
      item.inlet = {{"SOLID MASS FLOW", Quantity(20000, "LB/H")}};
      const ScratchFile file(OneItemDocument(item), std::string(one.item.item_code) + count.text);
      SizedDocument doc(file.Path());
      doc.SizeThreeTimes([&](int) {
        const dimensor_app::ItemReport* report = doc.Item("XCOMP");
        ASSERT_NE(report, nullptr);
        if (count.used) {
          EXPECT_EQ(doc.Status(), 0) << Joined(report->errors);
          EXPECT_NEAR(doc.Number("XCOMP", "X-1", one.slot, one.units), one.value, 1e-9);
          EXPECT_EQ(doc.Text("XCOMP", "X-1", "CpNumberItems"), one.items_written);
          return;
        }
        EXPECT_EQ(doc.Status(), 1);
        EXPECT_TRUE(Contains(report->errors, BeyondLargestCount(count.text)))
            << Joined(report->errors);
        EXPECT_TRUE(report->results.empty());
        EXPECT_EQ(doc.Slot("XCOMP", "X-1", "CpNumberItems").Number(), count.count);
        for (const char* slot : {"CpLength", "CpWidth", "CpNumberDecks"}) {
          EXPECT_FALSE(doc.Has("XCOMP", "X-1", slot)) << slot;
        }
      });
    }
  }
}
