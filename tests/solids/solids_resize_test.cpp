// Solids-handling items sized through the command as a user would: screens
// that settle and meet their limits at a converted flow, the bag filter's
// ratio per unit, padded category codes, and main results of 0 or less.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/solids/solids_test_support.h"

using namespace solids_test;

namespace {

// A one-item document written to a scratch file (removed with the object),
// with a screen capacity table for "Sand and Gravel" when `capacity` is
// positive (TPH per SF at the default 1 INCH opening, key "1.").
class ItemFile : public ScratchFile {
 public:
  explicit ItemFile(const OneItem& item, double capacity = 0.0, const char* tag = "",
                    bool metric = false)
      : ScratchFile(Document(item, capacity, metric), tag) {}

 private:
  static std::string Document(const OneItem& item, double capacity, bool metric) {
    json document = json::parse(OneItemDocument(item));
    if (metric) document["project"]["unit_set"] = "metric";
    if (capacity > 0.0) {
      document["system_databases"]["C:\\KVP\\SYSTEM\\zedivi"]["Sand and Gravel"] = {
          {"slots", {{"1.", capacity}}}};
    }
    return document.dump();
  }
};

json Solids(double lb_per_hour) { return {{"SOLID MASS FLOW", Quantity(lb_per_hour, "LB/H")}}; }

// A filter's feed: 6240 LB/H of water at 62.4 PCF = 100 CFH, with `solids`
// LB/H of solids (none when NaN).
json FilterFeed(double solids = std::nan("")) {
  json feed = {{"LIQUID MASS FLOW", Quantity(6240, "LB/H")},
               {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
  if (!std::isnan(solids)) feed["SOLID MASS FLOW"] = Quantity(solids, "LB/H");
  return feed;
}

}  // namespace

// A grizzly of 600000 LB/H = 300 TPH on a table value of 1.0 TPH/SF: 300 SF,
// which 2 screens of 2 decks of 80 SF hold (320 SF; 1 screen of 3 decks
// holds 240). The written count and decks are read back on runs 2 and 3 and
// hold the area already: they stay.
TEST(ScreenResize, OtherScreenKeepsItsScreensAndDecks) {
  OneItem grizzly{"EVS", "GRIZZLY"};
  grizzly.inlet = Solids(600000);
  ItemFile file(grizzly, 1.0);
  SizedDocument doc(file.Path());
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    if (run > 1) doc.SizeAgain();
    EXPECT_EQ(doc.Status(), 0);
    EXPECT_EQ(doc.Text("XCOMP", "X-1", "CpNumberItems"), "2");
    EXPECT_EQ(doc.Text("XCOMP", "X-1", "CpNumberDecks"), "2");
    EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpSurfaceArea", "SF"), 320.0, 1e-9);
  }
}

// Flows in LB/H reach a limit exactly once converted to TPH (2000 LB a ton):
//   rectangle 1152000 LB/H = 576 TPH / 3 = 192 SF: one screen, 8 x 24 FEET;
//   circular 108000 LB/H = 54 TPH / 3 = 18 SF: one screen of
//     (4 / pi x 18)^0.5 = 4.787307 FEET = 57.44768 INCHES;
//   grizzly 800000 LB/H = 400 TPH / 2.5 = 160 SF: one screen of 2 decks.
TEST(ScreenLimits, ConvertedFlowAtALimitIsWithinIt) {
  const struct {
    const char* item_code;
    double flow;
    double capacity;  // table value, 0: the default 3
    double area;
    const char* decks;  // null: none written
  } cases[] = {
      {"RECTANGLE", 1152000, 0.0, 192.0, nullptr},
      {"CIRCULAR", 108000, 0.0, 18.0, nullptr},
      {"GRIZZLY", 800000, 2.5, 160.0, "2"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.item_code);
    OneItem screen{"EVS", one.item_code};
    screen.inlet = Solids(one.flow);
    ItemFile file(screen, one.capacity, one.item_code);
    SizedDocument doc(file.Path());
    EXPECT_EQ(doc.Status(), 0);
    EXPECT_EQ(doc.Text("XCOMP", "X-1", "CpNumberItems"), "1");
    EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpSurfaceArea", "SF"), one.area, 1e-9);
    if (one.decks) {
      EXPECT_EQ(doc.Text("XCOMP", "X-1", "CpNumberDecks"), one.decks);
    } else {
      // No deck count was given: none (and never "0") is written.
      EXPECT_FALSE(doc.Has("XCOMP", "X-1", "CpNumberDecks"));
    }
  }
  OneItem rectangle{"EVS", "RECTANGLE"};
  rectangle.inlet = Solids(1152000);
  ItemFile file(rectangle);
  SizedDocument doc(file.Path());
  EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpWidth", "FEET"), 8.0, 1e-9);
  EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpLength", "FEET"), 24.0, 1e-9);
  OneItem circle{"EVS", "CIRCULAR"};
  circle.inlet = Solids(108000);
  ItemFile round_file(circle);
  SizedDocument round(round_file.Path());
  EXPECT_NEAR(round.Number("XCOMP", "X-1", "CpScreenDiameter", "INCHES"), 57.44768, 1e-4);
}

// A pulse-jet bag filter of two units: 240000 CFH of gas (18000 LB/H at
// 0.075 PCF), 120000 CFH a unit. With nothing given the ratio is 10 CFM/SF
// and a unit's cloth 120000 / (60 x 10) = 200 SF; run 2 reads that area back
// and works the ratio out again: 120000 / 60 / 200 = 10, not 20. A first run
// with the user's 250 SF a unit: 2000 CFM / 250 SF = 8 CFM/SF. The ratio
// is "CFM/SF" in a metric project too, and the area and flow read back from
// M2 and M3/H give it again to the last digit, 10, not 10.000000000000002:
// 12345 LB/H is 164600 CFH, 82300 CFH a unit over 82300 / 600 = 137.1667 SF.
TEST(BagFilterResize, RatioIsFlowPerUnitOverClothPerUnit) {
  const struct {
    bool metric;
    double lb_per_hour;
    double unit_cfh;
  } cases[] = {{false, 18000, 120000}, {true, 18000, 120000}, {true, 12345, 82300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.metric ? "metric " : "English ") + std::to_string(c.lb_per_hour));
    OneItem bag{"EDC", "PULSE SHKR", {{"CpNumberItems", "2"}}};
    bag.inlet = {{"VAPOR MASS FLOW", Quantity(c.lb_per_hour, "LB/H")},
                 {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")}};
    bag.exit = {{"VAPOR MASS FLOW", Quantity(c.lb_per_hour, "LB/H")}};
    ItemFile file(bag, 0.0, c.metric ? "metric" : "", c.metric);
    SizedDocument doc(file.Path());
    for (int run = 1; run <= 3; ++run) {
      SCOPED_TRACE(run);
      if (run > 1) doc.SizeAgain();
      EXPECT_EQ(doc.Status(), 0);
      EXPECT_STREQ(doc.Slot("XCOMP", "X-1", "CpAirMediaRatio").Units(), "CFM/SF");
      EXPECT_EQ(doc.Number("XCOMP", "X-1", "CpAirMediaRatio", "CFM/SF"), 10.0);
      EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpSurfaceArea", "SF"), c.unit_cfh / 600.0,
                  1e-9 * c.unit_cfh);
      EXPECT_NEAR(doc.Number("XCOMP", "X-1", "CpGasFlowrate", "CFH"), c.unit_cfh, 1e-6 * c.unit_cfh);
    }
  }
  OneItem bag{"EDC", "PULSE SHKR", {{"CpNumberItems", "2"}}};
  bag.inlet = {{"VAPOR MASS FLOW", Quantity(18000, "LB/H")},
               {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")}};
  bag.exit = {{"VAPOR MASS FLOW", Quantity(18000, "LB/H")}};
  bag.own["CpSurfaceArea"] = Quantity(250, "SF");
  ItemFile given_file(bag, 0.0, "given");
  SizedDocument given(given_file.Path());
  EXPECT_NEAR(given.Number("XCOMP", "X-1", "CpAirMediaRatio", "CFM/SF"), 8.0, 1e-9);
  EXPECT_NEAR(given.Number("XCOMP", "X-1", "CpSurfaceArea", "SF"), 250.0, 1e-9);
}

// A category code stored blank-padded sizes as the code itself: each item
// writes what the unpadded one writes. The tray dryer's hand figure: 156.312
// LB/H of solids at 93.6 PCF = 1.67 CFH, length (1.67 / 0.167)^0.5 FEET,
// area 10 SF raised to the tray minimum 40 SF (the rotary rule would give
// about 17 SF).
TEST(PaddedCategoryCodes, SizeAsTheTrimmedCode) {
  const json gas = {{"VAPOR MASS FLOW", Quantity(9000, "LB/H")},
                    {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")}};
  const json slurry = {{"LIQUID MASS FLOW", Quantity(50000, "LB/H")},
                       {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")},
                       {"SOLID MASS FLOW", Quantity(5000, "LB/H")}};
  const struct {
    const char* padded;
    const char* code;
    const char* item_code;
    json inlet;
    json exit;
  } cases[] = {
      {"ED  ", "ED", "TRAY", json::object(), Solids(156.312)},
      {"ECT ", "ECT", "SOLID BOWL", slurry, {{"LIQUID MASS FLOW", Quantity(45000, "LB/H")}}},
      {"EDC ", "EDC", "CYCLONE", gas, gas},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.padded);
    OneItem trimmed{one.code, one.item_code};
    trimmed.inlet = one.inlet;
    trimmed.exit = one.exit;
    OneItem padded = trimmed;
    padded.category = one.padded;
    ItemFile trimmed_file(trimmed, 0.0, "trimmed");
    ItemFile padded_file(padded, 0.0, "padded");
    SizedDocument expected(trimmed_file.Path());
    SizedDocument sized(padded_file.Path());
    EXPECT_EQ(expected.Status(), 0);
    EXPECT_EQ(sized.Status(), 0);
    const json want = json::parse(ReadText(expected.SavedPath()))["databases"]["XCOMP"]["X-1"];
    const json got = json::parse(ReadText(sized.SavedPath()))["databases"]["XCOMP"]["X-1"];
    EXPECT_EQ(got.dump(), want.dump());
    if (std::string(one.code) == "ED") {
      EXPECT_NEAR(sized.Number("XCOMP", "X-1", "CpTrayArea", "SF"), 40.0, 1e-9);
    }
  }
}

// Main results of 0 or less fail with an error naming them and are not
// written; a fixed minimum stays with a note.
//   mill (no diameter): no power, 0 HP;
//   cone crusher, exits of -2000 LB/H of solids: a negative flow is left
//     out (warned), so no solids: Bond's law gives 0 HP;
//   Oslo crystallizer, exits of -12345.6 LB/H of crystals, left out: 0 LB/H;
//   air dryer without a gas exit: 0 CFH;
//   rotary drum and disk filters with no solids, or -3000 LB/H: no solids
//     volume, so an area of 0 / 0.033 x 0.0833 = 0 SF, which the block's
//     filter area (none, 0) keeps unbounded.
TEST(MainResults, ZeroOrLessIsNotSized) {
  const struct {
    const char* category;
    const char* item_code;
    json own;
    json exit;
    const char* slot;
    const char* message;
    json inlet = json::object();
  } cases[] = {
      {"EM", "ROD MILL", json::object(), Solids(240000), "CpDriverPower",
       "Result \"CpDriverPower\" was worked out as 0 HP, not a positive number. The item is "
       "not sized."},
      {"ECR", "CONE", {{"CpMantleDiameter", Quantity(0.5, "FEET")}}, Solids(-2000),
       "CpDriverPower",
       "Result \"CpDriverPower\" was worked out as 0 HP, not a positive number. The item is "
       "not sized."},
      {"ECRY", "OSLO", json::object(), Solids(-12345.6), "CpCrystallizerRate",
       "Result \"CpCrystallizerRate\" was worked out as 0 LB/H, not a positive number. The item "
       "is not sized."},
      {"EAD", "ROTARY", json::object(), Solids(1000), "CpGasFlowrate",
       "Result \"CpGasFlowrate\" was worked out as 0 CFH, not a positive number. The item is not "
       "sized."},
      {"EF", "ROTY DRUM", json::object(), json::object(), "CpSurfaceArea",
       "Result \"CpSurfaceArea\" was worked out as 0 SF, not a positive number. The item is not "
       "sized.",
       FilterFeed()},
      {"DF", "ROTY DISK", json::object(), json::object(), "CpSurfaceArea",
       "Result \"CpSurfaceArea\" was worked out as 0 SF, not a positive number. The item is not "
       "sized.",
       FilterFeed(-3000)},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(std::string(one.category) + " " + one.item_code);
    OneItem item{one.category, one.item_code};
    item.own = one.own;
    item.exit = one.exit;
    item.inlet = one.inlet;
    ItemFile file(item, 0.0, one.category);
    SizedDocument doc(file.Path());
    EXPECT_EQ(doc.Status(), 1);
    const auto* report = doc.Item("XCOMP");
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(report->ok);
    EXPECT_TRUE(Contains(report->errors, one.message)) << Joined(report->errors);
    EXPECT_EQ(report->problem, std::string("sizing errors: ") + one.message);
    EXPECT_FALSE(doc.Has("XCOMP", "X-1", one.slot));
  }

  // The air dryer's refusal names neither stream nor slot: a warning beside
  // it does.
  OneItem air{"EAD", "ROTARY"};
  air.exit = Solids(1000);
  ItemFile air_file(air, 0.0, "air");
  SizedDocument air_doc(air_file.Path());
  const auto* air_report = air_doc.Item("XCOMP");
  ASSERT_NE(air_report, nullptr);
  EXPECT_TRUE(Contains(air_report->warnings,
                       "Stream(s) \"OUT\" give no \"VAPOR MASS FLOW\" for the air dryer."))
      << Joined(air_report->warnings);
}

// A dryer is sized on a flow: with none (no solids; a spray dryer no liquid
// evaporated) and no dimension given, its minimum would stand for a dryer
// of nothing. It is not sized, naming the streams looked in and the slot,
// and writes no result.
TEST(MainResults, DryerWithoutAFlowIsNotSized) {
  const struct {
    const char* category;
    const char* item_code;
    const char* slot;
    const char* message;
  } cases[] = {
      {"ED", "VACUUM", "CpDryerCapacity",
       "Stream(s) \"OUT\" give no \"SOLID MASS FLOW\": the dryer has no flow to be sized on. "
       "The item is not sized."},
      {"ED", "SPRAY", "CpEvaporationRate",
       "Stream(s) \"IN\" give no \"LIQUID MASS FLOW\": the spray dryer (its evaporation rate) "
       "has no flow to be sized on. The item is not sized."},
      {"ED", "TRAY", "CpTrayArea",
       "Stream(s) \"OUT\" give no \"SOLID MASS FLOW\": the dryer has no flow to be sized on. "
       "The item is not sized."},
      {"ED", "PAN", "CpSurfaceArea",
       "Stream(s) \"OUT\" give no \"SOLID MASS FLOW\": the dryer"},
      {"EDD", "DOUBLE ATM", "CpTrayArea",
       "Stream(s) \"OUT\" give no \"SOLID MASS FLOW\": the dryer"},
      {"ERD", "DIRECT", "CpSurfaceArea",
       "Stream(s) \"OUT\" give no \"SOLID MASS FLOW\": the dryer"},
  };
  for (const auto& one : cases) {
    for (const bool metric : {false, true}) {
      SCOPED_TRACE(std::string(one.category) + " " + one.item_code + (metric ? " metric" : ""));
      OneItem item{one.category, one.item_code};
      ItemFile file(item, 0.0, one.category, metric);
      SizedDocument doc(file.Path());
      EXPECT_EQ(doc.Status(), 1);
      const auto* report = doc.Item("XCOMP");
      ASSERT_NE(report, nullptr);
      EXPECT_FALSE(report->ok);
      EXPECT_TRUE(std::any_of(report->errors.begin(), report->errors.end(),
                              [&](const std::string& e) { return e.find(one.message) == 0; }))
          << Joined(report->errors);
      EXPECT_FALSE(doc.Has("XCOMP", "X-1", one.slot));
    }
  }
}

// A fixed minimum taken where the inputs gave nothing (a filter's feed
// without solids) is noted, and the item is sized with it; each figure is
// the minimum of its rule: leaf filter 50 SF, sewage 100 SF, sparkler 8 SF (0 / 0.033 x 0.0833 = 0);
// plate and frame 10 CF (0 LB/H x 0.25). Metric: 50 SF x 0.09290304 =
// 4.645152 M2.
TEST(MainResults, MinimumTakenFromNoInputIsNoted) {
  const struct {
    const char* category;
    const char* item_code;
    const char* slot;
    double minimum;
    const char* units;  // of the note and of `minimum`
    bool metric = false;
    const char* metric_units = nullptr;
    double metric_value = 0.0;
  } cases[] = {
      {"EF", "LEAF DRY", "CpSurfaceArea", 50, "SF"},
      {"EF", "LEAF DRY", "CpSurfaceArea", 50, "SF", true, "M2", 4.645152},
      {"EF", "SEWAGE", "CpSurfaceArea", 100, "SF"},
      {"EF", "SPARKLER", "CpSurfaceArea", 8, "SF"},
      {"EF", "PLATE FRAM", "CpFrameCapacity", 10, "CF"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(std::string(one.category) + " " + one.item_code + (one.metric ? " metric" : ""));
    OneItem item{one.category, one.item_code};
    if (std::string(one.category) == "EF") item.inlet = FilterFeed();
    ItemFile file(item, 0.0, one.category, one.metric);
    SizedDocument doc(file.Path());
    EXPECT_EQ(doc.Status(), 0);
    const auto* report = doc.Item("XCOMP");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->ok) << report->problem;
    char note[256] = {};
    std::snprintf(note, sizeof note,
                  "Result \"%s\" could not be worked out from the inputs; the minimum of %g %s is "
                  "taken.",
                  one.slot, one.minimum, one.units);
    EXPECT_TRUE(Contains(report->notes, note)) << Joined(report->notes);
    EXPECT_NEAR(doc.Number("XCOMP", "X-1", one.slot, one.units), one.minimum, 1e-9);
    if (one.metric) {
      const CkvSlot stored = doc.Slot("XCOMP", "X-1", one.slot);
      EXPECT_STREQ(stored.Units(), one.metric_units);
      EXPECT_NEAR(stored.Number(), one.metric_value, 1e-9);
    }
  }
}
