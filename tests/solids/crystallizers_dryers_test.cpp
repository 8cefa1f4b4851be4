// Crystallizers and dryers through the dimensor command: residence times,
// caps that split an item and hold over a second run, dryer areas and
// capacities by kind, and the gas flow of an air dryer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "solids/cry_obj.h"
#include "solids/dry_obj.h"
#include "solids_test_support.h"

using namespace solids_test;

namespace {

constexpr const char* kFixture = "solids_line.json";

}  // namespace

// CRY-1: 70200 LB/H at 117 PCF = 600 CFH; crystals of 0.833 MM growing
// 0.36 MM/h stay 0.833 / 1.08 = 0.771296 h: 600 x 0.771296 = 462.778 CF.
// CRY-2: 1300000 LB/H, ceil(1300000 / 572000) = 3 units of 572000 LB/H.
// CRY-3: 187200 LB/H at 93.6 PCF = 2000 CFH: 1542.59 CF, 2 vessels of 1095.
TEST(Crystallizer, BatchAndOsloAreSizedAndKeepTheirCountsWhenSizedAgain) {
  SizedDocument doc(kFixture, {"CY1COMP", "CY2COMP", "CY3COMP"});
  EXPECT_EQ(doc.Status(), 0);
  EXPECT_NEAR(doc.Number("CY1COMP", "CRY-1", "CpLiquidVolume", "CF"), 462.778, 1e-3);
  EXPECT_EQ(doc.Text("CY1COMP", "CRY-1", "CpNumberItems"), "1");
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    if (pass == 1) doc.SizeAgain();
    EXPECT_EQ(doc.Text("CY2COMP", "CRY-2", "CpNumberItems"), "3");
    EXPECT_NEAR(doc.Number("CY2COMP", "CRY-2", "CpCrystallizerRate", "LB/H"), 572000.0, 1e-6);
    EXPECT_EQ(doc.Text("CY3COMP", "CRY-3", "CpNumberItems"), "2");
    EXPECT_NEAR(doc.Number("CY3COMP", "CRY-3", "CpLiquidVolume", "CF"), 1095.0, 1e-9);
  }
}

TEST(Crystallizer, SameObjectSizedTwiceKeepsItsSplit) {
  auto session = Install(kFixture);
  ASSERT_TRUE(session);
  auto crystallizer = Make<CCryObj>(*session, "CY3COMP");
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_EQ(crystallizer->Size(), 1);
    EXPECT_EQ(crystallizer->GetCryInfo().item_count, 2.0);
    EXPECT_EQ(crystallizer->GetCryInfo().liquid_volume, 1095.0);
  }
  EXPECT_NEAR(crystallizer->GetCryInfo().residence_time, 0.833 / 1.08, 1e-12);
}

// 9360 LB/H at 93.6 PCF = 100 CFH. Vacuum: 100 x 0.75 x 100 / 25 = 300 CF.
// Pan, 300 CFH at 2.25 CFH/SF: 133.333 SF, D = (4 / pi x 133.333)^0.5 =
// 13.0294 FEET. Rotary: 300 CF at L/D 4: D = (4 x 300 / (4 pi))^(1/3) =
// 4.5708, L = 18.2831, area = pi x D x L = 262.537 SF. Air dryer: 8080 LB/H
// of vapour through a solid-free exit / 0.0808 PCF = 100000 CFH.
TEST(Dryer, EachKindIsSizedThroughTheCommand) {
  SizedDocument doc(kFixture, {"DR1COMP", "DR2COMP", "DR3COMP", "DR4COMP"});
  EXPECT_EQ(doc.Status(), 0);
  EXPECT_NEAR(doc.Number("DR1COMP", "D-1", "CpDryerCapacity", "CF"), 300.0, 1e-9);
  EXPECT_NEAR(doc.Number("DR2COMP", "D-2", "CpSurfaceArea", "SF"), 133.3333, 1e-4);
  EXPECT_NEAR(doc.Number("DR3COMP", "D-3", "CpSurfaceArea", "SF"), 262.537, 1e-3);
  EXPECT_NEAR(doc.Number("DR4COMP", "D-4", "CpGasFlowrate", "CFH"), 100000.0, 1e-6);
  EXPECT_FALSE(doc.Has("DR4COMP", "D-4", "CpNumberItems"));
  EXPECT_EQ(doc.ExitPorts("DR4COMP", "D-4"),
            (std::vector<std::string>{"DRY-100 SOLIDS OUTLET", "AIR-OUT TUBE OUTLET",
                                      "WET-AIR SOLIDS OUTLET"}));
}

TEST(Dryer, PanAndRotaryGeometry) {
  auto session = Install(kFixture);
  ASSERT_TRUE(session);
  auto pan = Make<CDryObj>(*session, "DR2COMP");
  ASSERT_EQ(pan->Size(), 1);
  EXPECT_NEAR(pan->GetDryInfo().diameter, 13.0294, 1e-4);
  auto rotary = Make<CDryObj>(*session, "DR3COMP");
  ASSERT_EQ(rotary->Size(), 1);
  EXPECT_NEAR(rotary->GetDryInfo().diameter, 4.5708, 1e-4);
  EXPECT_NEAR(rotary->GetDryInfo().length, 18.2831, 1e-4);
}

// 18720 LB/H = 200 CFH: 600 CF, 2 vacuum dryers of 400 CF, by the command
// twice and by one object twice.
TEST(Dryer, SplitVacuumDryerKeepsCountAndCapacityWhenSizedAgain) {
  SizedDocument doc(kFixture, {"DR5COMP"});
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    if (pass == 1) doc.SizeAgain();
    EXPECT_EQ(doc.Text("DR5COMP", "D-5", "CpNumberItems"), "2");
    EXPECT_NEAR(doc.Number("DR5COMP", "D-5", "CpDryerCapacity", "CF"), 400.0, 1e-9);
  }
  auto dryer = Make<CDryObj>(doc.Session(), "DR5COMP");
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_EQ(dryer->Size(), 1);
    EXPECT_EQ(dryer->GetDryInfo().item_count, 2.0);
    EXPECT_EQ(dryer->GetDryInfo().capacity, 400.0);
  }
}

// Sized again, the air dryer finds its exits on the connectors the first run
// wrote and keeps them in the order written (the order of its "Exit stream"
// slot), whichever port each is on; the gas flow stays 100000 CFH.
TEST(Dryer, SizedAgainKeepsItsExitConnectorsInTheirOrder) {
  SizedDocument doc(kFixture, {"DR4COMP"});
  const std::vector<std::string> first = doc.ExitPorts("DR4COMP", "D-4");
  EXPECT_EQ(first, (std::vector<std::string>{"DRY-100 SOLIDS OUTLET", "AIR-OUT TUBE OUTLET",
                                             "WET-AIR SOLIDS OUTLET"}));
  doc.SizeAgain();
  EXPECT_EQ(doc.Status(), 0);
  EXPECT_NEAR(doc.Number("DR4COMP", "D-4", "CpGasFlowrate", "CFH"), 100000.0, 1e-6);
  EXPECT_EQ(doc.ExitPorts("DR4COMP", "D-4"), first);
}
