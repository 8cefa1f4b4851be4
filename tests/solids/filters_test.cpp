// Filters and centrifuges through the dimensor command and object by
// object: rotary drum areas and exit ports by phase, bowl centrifuges, splits
// that hold over a second sizing, and a feed without liquid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/strmprp.h"
#include "solids/flt_obj.h"
#include "solids_test_support.h"

using namespace solids_test;

namespace {

constexpr const char* kFixture = "collectors_filters.json";

}  // namespace

// RDF-1: pi x 8 x 12 FEET = 301.593 SF; 7488 LB/H of liquid at 62.4 PCF =
// 120 CFH. CF-1: 1000 CFH = 1000 x 7.48052 / 60 = 124.675 GPM, so
//   D = 10^((124.675 + 1075) / 928.57) = 19.587 INCHES,
//   L = 40 + 19.587 / (2 tan 15 deg) = 40 + 36.549 = 76.549 INCHES.
TEST(Filter, RotaryDrumAndSolidBowlAreSizedThroughTheCommand) {
  SizedDocument doc(kFixture, {"F1COMP", "C1COMP"});
  EXPECT_EQ(doc.Status(), 0);
  EXPECT_NEAR(doc.Number("F1COMP", "RDF-1", "CpSurfaceArea", "SF"), 301.5929, 1e-4);
  EXPECT_NEAR(doc.Number("F1COMP", "RDF-1", "CpSolidFlowrate", "LB/H"), 3000.0, 1e-9);
  EXPECT_NEAR(doc.Number("F1COMP", "RDF-1", "CpLiquidFlowrate", "CFH"), 120.0, 1e-9);
  EXPECT_NEAR(doc.Number("F1COMP", "RDF-1", "CpDrumDiameter", "INCHES"), 96.0, 1e-9);
  EXPECT_EQ(doc.ExitPorts("F1COMP", "RDF-1"),
            (std::vector<std::string>{"CAKE SOLIDS OUTLET", "FILTRATE LIQUID OUTLET"}));

  EXPECT_NEAR(doc.Number("C1COMP", "CF-1", "CpBowlDiameter", "INCHES"), 19.587, 1e-3);
  EXPECT_NEAR(doc.Number("C1COMP", "CF-1", "CpBowlLength", "INCHES"), 76.549, 1e-3);
  EXPECT_NEAR(doc.Number("C1COMP", "CF-1", "CpFlowrate", "LB/H"), 62400.0, 1e-9);
  EXPECT_FALSE(doc.Has("C1COMP", "CF-1", "CpNumberItems"));
}

// The flow stays the total in CFH, so a second sizing reads the same flow:
// 2000 CFH = 249.35 GPM gets no default bowl length either time; 5000 CFH =
// 623.38 GPM splits at 500 GPM into 2 bowls of 10^(1575 / 928.57) = 49.68
// INCHES both times.
TEST(Filter, BowlCentrifugeSizedTwiceReadsItsTotalFlowBothTimes) {
  auto session = Install(kFixture);
  ASSERT_TRUE(session);
  auto small = Make<CFltObj>(*session, "C2COMP");
  auto large = Make<CFltObj>(*session, "C3COMP");
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    ASSERT_EQ(small->Size(), 1);
    EXPECT_DOUBLE_EQ(small->GetFltInfo().liquid_vol_flow, 2000.0);
    EXPECT_EQ(small->GetFltInfo().length, 0.0);
    ASSERT_EQ(large->Size(), 1);
    EXPECT_EQ(large->GetFltInfo().item_count, 2.0);
    EXPECT_NEAR(large->GetFltInfo().diameter, 49.68, 0.01);
  }
  EXPECT_EQ(small->Commit(), 1);
  EXPECT_EQ(large->Commit(), 1);
  EXPECT_TRUE(std::isnan(ProjectNumber(*session, "C2COMP", "CF-2", "CpBowlLength", "INCHES")));
  CkvGenericObject large_item(session->Project(), "C3COMP", "CF-3", 0, nullptr, 0);
  char count[64] = {};
  large_item.GetValue("CpNumberItems", count, sizeof count);
  // Whole digits, as every solids count.
  EXPECT_STREQ(count, "2");
}

// A split leaves the value per item; sizing again splits the items
// together, never the per-item value. CF-4: 28000 LB/H of solids, 2 batch
// baskets of 14000 LB/H, D = 10^(38307.688 / 23076.92) = 45.71 INCHES.
// RDF-2: 93600 LB/H at 93.6 PCF = 1000 CFH of solids, area 1000 / 0.033 x
// 0.0833 = 2524.2 SF, 2 drums of 2000 SF.
TEST(Filter, SplitsHoldWhenTheSameObjectIsSizedAgain) {
  auto session = Install(kFixture);
  ASSERT_TRUE(session);
  auto batch = Make<CFltObj>(*session, "C4COMP");
  auto drum = Make<CFltObj>(*session, "F2COMP");
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    ASSERT_EQ(batch->Size(), 1);
    EXPECT_EQ(batch->GetFltInfo().item_count, 2.0);
    EXPECT_DOUBLE_EQ(batch->GetFltInfo().solid_mass_flow, 14000.0);
    EXPECT_NEAR(batch->GetFltInfo().diameter, 45.71, 0.01);
    ASSERT_EQ(drum->Size(), 1);
    EXPECT_EQ(drum->GetFltInfo().item_count, 2.0);
    EXPECT_DOUBLE_EQ(drum->GetFltInfo().area, 2000.0);
  }
  // A copy carries the split along.
  CFltObj copy(*drum);
  ASSERT_EQ(copy.Size(), 1);
  EXPECT_EQ(copy.GetFltInfo().item_count, 2.0);
}

TEST(Filter, FeedWithoutLiquidIsNotSized) {
  SizedDocument doc(kFixture, {"F3COMP"});
  EXPECT_EQ(doc.Status(), 1);
  EXPECT_EQ(doc.Code("F3COMP", "Size"), 0);
  ASSERT_NE(doc.Item("F3COMP"), nullptr);
  EXPECT_TRUE(Contains(doc.Item("F3COMP")->errors, "No inlet liquid flow specified."));
  EXPECT_FALSE(doc.Has("F3COMP", "SW-1", "CpSurfaceArea"));
}

// The host's phase codes from the three mass flows.
TEST(Filter, PhaseCodesOfTheHost) {
  const struct {
    double solid, liquid, vapour;
    int phase;
  } cases[] = {
      {0, 0, 0, -1}, {5, 0, 0, 0}, {0, 5, 0, 1}, {0, 0, 5, 2},
      {0, 5, 5, 3},  {5, 5, 0, 4}, {5, 0, 5, 5}, {5, 5, 5, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(st_prop_get_phase(c.solid, c.liquid, 0.0, c.vapour), c.phase)
        << c.solid << " " << c.liquid << " " << c.vapour;
  }
}

// Leaf filters in both spellings of the item code: 1 CFH of solids gives
// 1 / 0.033 x 0.0833 = 2.52 SF, raised to the leaf filter's 50 SF; vapour
// leaves through the vent, a slurry through the drain.
TEST(Filter, LeafFiltersInBothSpellingsGetTheirBoundAndTheirPorts) {
  SizedDocument doc(kFixture, {"F4COMP", "F5COMP"});
  EXPECT_EQ(doc.Status(), 0);
  EXPECT_NEAR(doc.Number("F4COMP", "LF-1", "CpSurfaceArea", "SF"), 50.0, 1e-9);
  EXPECT_NEAR(doc.Number("F5COMP", "LF-2", "CpSurfaceArea", "SF"), 50.0, 1e-9);
  const std::vector<std::string> ports = {"STEAM VENT", "SLUDGE DRAIN"};
  EXPECT_EQ(doc.ExitPorts("F4COMP", "LF-1"), ports);
  EXPECT_EQ(doc.ExitPorts("F5COMP", "LF-2"), ports);
}
