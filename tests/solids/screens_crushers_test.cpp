// Screens and crushers through the dimensor command: capacity per area from
// the property database, shapes and splits, exits found again on a second
// run, Bond's law, and items without streams or sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "solids/crsh_obj.h"
#include "solids/sc_obj.h"
#include "solids_test_support.h"
#include "tests/support/doc_test_support.h"

using namespace solids_test;

namespace {

constexpr const char* kFixture = "solids_line.json";

}  // namespace

// VS-1: 500000 LB/H = 250 TPH; opening 1.2 INCHES has the key "1.25", whose
// capacity for sand and gravel is 2.5 TPH/SF; two decks: 1.9 x 2.5 = 4.75.
//   area = 250 / 4.75 = 52.632 SF (below 120: 5 FEET wide, 10.526 long).
// VS-2: 0.5 x 420000 = 210000 LB/H = 105 TPH; crushed stone is not in the
// property database, so 3 TPH/SF: 35 SF, ceil(35 / 16) = 3 screens of 16 SF,
//   D = (1.273239544731026 x 16)^0.5 = 4.51351 FEET = 54.162 INCHES.
TEST(Screen, RectangularAndCircularScreensAreSizedThroughTheCommand) {
  SizedDocument doc(kFixture, {"SC1COMP", "SC2COMP"});
  EXPECT_EQ(doc.Status(), 0);
  EXPECT_NEAR(doc.Number("SC1COMP", "VS-1", "CpSurfaceArea", "SF"), 52.6316, 1e-4);
  EXPECT_NEAR(doc.Number("SC1COMP", "VS-1", "CpWidth", "FEET"), 5.0, 1e-9);
  EXPECT_NEAR(doc.Number("SC1COMP", "VS-1", "CpLength", "FEET"), 10.5263, 1e-4);
  EXPECT_EQ(doc.Text("SC1COMP", "VS-1", "CpNumberItems"), "1");
  EXPECT_EQ(doc.Text("SC1COMP", "VS-1", "CpNumberDecks"), "2");
  EXPECT_EQ(doc.ExitPorts("SC1COMP", "VS-1"), (std::vector<std::string>{"FINES OUTLET"}));

  // Sized twice: the exits written on "OUTLET" are found again, and the
  // stored area and count are one screen's and the screens'.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    if (pass == 1) doc.SizeAgain();
    EXPECT_EQ(doc.Code("SC2COMP", "Size"), 1);
    EXPECT_EQ(doc.Text("SC2COMP", "VS-2", "CpNumberItems"), "3");
    EXPECT_NEAR(doc.Number("SC2COMP", "VS-2", "CpSurfaceArea", "SF"), 16.0, 1e-9);
    EXPECT_NEAR(doc.Number("SC2COMP", "VS-2", "CpScreenDiameter", "INCHES"), 54.1622, 1e-4);
    EXPECT_EQ(doc.ExitPorts("SC2COMP", "VS-2"), (std::vector<std::string>{"FINES OUTLET"}));
  }
}

// The deck count as the item gives it. VS-1 as above (250 TPH at 2.5
// TPH/SF): with 2 decks, written as a number or as the text the report
// writes, 1.9 x 2.5 = 4.75 TPH/SF and 52.632 SF; a count given in units of
// a length is not used (a warning says so), the screen has one deck:
// 250 / 2.5 = 100 SF, 5 FEET wide (100 <= 120 SF) and 100 / 5 = 20 long.
TEST(Screen, DeckCountIsReadAsANumberOrTextButNotInUnitsOfAMeasure) {
  const struct {
    const char* decks;
    double area_sf;
    double length_ft;
    bool warned;
  } cases[] = {
      {R"("CpNumberDecks": 2)", 52.6316, 10.5263, false},
      {R"("CpNumberDecks": "2")", 52.6316, 10.5263, false},
      {R"("CpNumberDecks": { "value": 2, "units": "FEET" })", 100.0, 20.0, true},
  };
  const std::string fixture = ReadText(FixturePath(kFixture));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.decks);
    const ScratchFile file(doc_test::Replace(fixture, R"("Type": "SCB1", "CpNumberDecks": 2)",
                                   std::string(R"("Type": "SCB1", )") + c.decks));
    SizedDocument doc(file.Path(), {"SC1COMP"});
    EXPECT_EQ(doc.Code("SC1COMP", "Size"), 1);
    EXPECT_NEAR(doc.Number("SC1COMP", "VS-1", "CpSurfaceArea", "SF"), c.area_sf, 1e-4);
    EXPECT_NEAR(doc.Number("SC1COMP", "VS-1", "CpWidth", "FEET"), 5.0, 1e-9);
    EXPECT_NEAR(doc.Number("SC1COMP", "VS-1", "CpLength", "FEET"), c.length_ft, 1e-4);
    ASSERT_NE(doc.Item("SC1COMP"), nullptr);
    EXPECT_EQ(Joined(doc.Item("SC1COMP")->warnings).find("\"CpNumberDecks\" is given in FEET") !=
                  std::string::npos,
              c.warned);
  }
}

TEST(Screen, FeedWithoutSolidsIsNotSized) {
  SizedDocument doc(kFixture, {"SC3COMP"});
  EXPECT_EQ(doc.Code("SC3COMP", "Size"), 0);
  ASSERT_NE(doc.Item("SC3COMP"), nullptr);
  EXPECT_TRUE(Contains(doc.Item("SC3COMP")->errors, "No inlet solid flow specified."));
}

// The same object sized twice: the area worked out in the first sizing is
// not multiplied by the count again.
TEST(Screen, SecondSizeOfTheSameObjectKeepsAreaAndCount) {
  auto session = Install(kFixture);
  ASSERT_TRUE(session);
  auto screen = Make<CScObj>(*session, "SC2COMP");
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    ASSERT_EQ(screen->Size(), 1);
    EXPECT_EQ(screen->GetScInfo().item_count, 3.0);
    EXPECT_EQ(screen->GetScInfo().area, 16.0);
  }
  // Without a Size nothing is written.
  auto unsized = Make<CScObj>(*session, "SC1COMP");
  EXPECT_EQ(unsized->Commit(), 1);
  CkvGenericObject item(session->Project(), "SC1COMP", "VS-1", 0, nullptr, 0);
  CkvSlot area;
  EXPECT_FALSE(item.GetValue("CpSurfaceArea", area));
}

// CR-1: 250000 - 9000 - 1000 = 240000 LB/H = 120 TPH = 2 short tons a minute;
// Bond with a feed four times the 0.5 FEET mantle:
//   P = 1.46 x 2 x 13.81 x (1 / 0.5^0.5 - 1 / 2^0.5) = 28.514 HP.
TEST(Crusher, ConeCrusherPowerByBondsLaw) {
  SizedDocument doc(kFixture, {"CR1COMP", "CR3COMP"});
  // The mill below works out no power and is not sized.
  EXPECT_EQ(doc.Status(), 1);
  EXPECT_NEAR(doc.Number("CR1COMP", "CR-1", "CpDriverPower", "HP"), 28.5142, 1e-4);
  EXPECT_NEAR(doc.Number("CR1COMP", "CR-1", "CpCrusherFlowrate", "LB/H"), 240000.0, 1e-6);
  EXPECT_NEAR(doc.Number("CR1COMP", "CR-1", "CpMantleDiameter", "FEET"), 0.5, 1e-12);
  // No product size is known: none is written over the item's.
  EXPECT_FALSE(doc.Has("CR1COMP", "CR-1", "CpProductSize"));

  // A rod mill without a diameter: both warnings, no power written, and an
  // error naming the power.
  const auto* mill = doc.Item("CR3COMP");
  ASSERT_NE(mill, nullptr);
  // The list keeps a message a line an item; the item's slot joins them.
  EXPECT_NE(Joined(mill->warnings)
                .find("Mill diameter not specified.\n Some parameters may not be calculated."),
            std::string::npos);
  EXPECT_TRUE(Contains(mill->warnings, "Outlet diameter not available."));
  EXPECT_FALSE(doc.Has("CR3COMP", "ML-1", "CpDriverPower"));
  EXPECT_TRUE(Contains(mill->errors, "Result \"CpDriverPower\" was worked out as 0 HP, not a "
                                     "positive number. The item is not sized."));
}

TEST(Crusher, CrusherWithoutStreamsKeepsItsStoredValues) {
  SizedDocument doc(kFixture, {"CR2COMP"});
  EXPECT_EQ(doc.Status(), 1);
  EXPECT_EQ(doc.Code("CR2COMP", "Size"), 0);
  EXPECT_EQ(doc.Code("CR2COMP", "Commit"), 1);
  EXPECT_NEAR(doc.Number("CR2COMP", "CR-2", "CpDriverPower", "HP"), 50.0, 1e-9);
  EXPECT_NEAR(doc.Number("CR2COMP", "CR-2", "CpCrusherFlowrate", "LB/H"), 1000.0, 1e-9);
}

// A crusher whose power is to be worked out and that has no diameter says,
// beside "Outlet diameter not available.", which slots it looked in and the
// one to give, and is not sized; English and metric, three runs each.
TEST(Crusher, WithoutADiameterNamesTheSlotsItLookedIn) {
  const struct {
    const char* item_code;
    const char* said;
  } cases[] = {
      {"GYRATORY",
       "Object \"CR-101\" gives no diameter for the power: \"CpMantleDiameter\", \"OUTLET "
       "DIAMETER\" and \"CpDiameterInside\" hold none above 0. Give \"CpMantleDiameter\"."},
      {"CONE",
       "Object \"CR-101\" gives no diameter for the power: \"CpMantleDiameter\", \"OUTLET "
       "DIAMETER\" and \"CpDiameterInside\" hold none above 0. Give \"CpMantleDiameter\"."},
      {"ROD MILL",
       "Object \"CR-101\" gives no diameter for the power: \"CpDiameterInside\", \"OUTLET "
       "DIAMETER\" and its block's \"MILL DIAMETER\" hold none above 0. Give "
       "\"CpDiameterInside\"."},
  };
  for (const auto& one : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(one.item_code) + (metric ? ", metric" : ", english"));
      nlohmann::json document =
          nlohmann::json::parse(doc_test::ReadFixture("readme", "crusher.json"));
      document["databases"]["CR101COMP"]["equipment information"]["slots"]["item type code"] =
          one.item_code;
      document["databases"]["CR101COMP"]["CR-101"]["slots"].erase("CpMantleDiameter");
      if (metric) document["project"]["unit_set"] = "metric";
      const ScratchFile file(document.dump(), std::string(one.item_code) + (metric ? "m" : ""));
      SizedDocument doc(file.Path());
      doc.SizeThreeTimes([&](int) {
        EXPECT_EQ(doc.Status(), 1);
        const auto* report = doc.Item("CR101COMP");
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(Contains(report->warnings, "Outlet diameter not available."));
        EXPECT_TRUE(Contains(report->warnings, one.said)) << Joined(report->warnings);
        EXPECT_FALSE(doc.Has("CR101COMP", "CR-101", "CpDriverPower"));
      });
    }
  }
}
