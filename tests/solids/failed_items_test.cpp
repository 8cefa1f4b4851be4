// Solids-handling items that fail, through the dimensor command: a count no
// int holds, a code no sizing rule knows, an input the sizing cannot do
// without. Each fails on every run, names its cause and writes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/solids/solids_test_support.h"

using namespace solids_test;

namespace {

struct FailedItem {
  const char* label;
  bool metric;
  OneItem item;
  const char* error_part;  // a text the item's errors hold
  std::vector<const char*> absent;  // result slots the item must not hold
};

void CheckFailedItems(const std::vector<FailedItem>& rows) {
  for (const FailedItem& row : rows) {
    SCOPED_TRACE(row.label);
    json document = json::parse(OneItemDocument(row.item));
    if (row.metric) document["project"]["unit_set"] = "metric";
    const ScratchFile file(document.dump(), row.label);
    SizedDocument doc(file.Path());
    doc.SizeThreeTimes([&](int) {
      EXPECT_EQ(doc.Status(), 1);
      const dimensor_app::ItemReport* report = doc.Item("XCOMP");
      ASSERT_NE(report, nullptr);
      EXPECT_FALSE(report->ok);
      EXPECT_NE(Joined(report->errors).find(row.error_part), std::string::npos)
          << Joined(report->errors);
      std::string written;
      for (const auto& result : report->results) written += result.slot + " ";
      EXPECT_TRUE(report->results.empty()) << written;
      for (const char* slot : row.absent) EXPECT_FALSE(doc.Has("XCOMP", "X-1", slot)) << slot;
      // No stream is made: the document keeps its inlet and exit alone.
      const json saved = json::parse(ReadText(doc.SavedPath()));
      std::vector<std::string> streams;
      for (const auto& [name, stream] : saved["streams"]["PROCESS"].items()) streams.push_back(name);
      EXPECT_EQ(streams, (std::vector<std::string>{"IN", "OUT"}));
      EXPECT_EQ(saved["streams"].size(), 1u);
    });
  }
}

json Solids(double flow, const char* units) {
  return {{"SOLID MASS FLOW", Quantity(flow, units)}};
}

constexpr const char* kBeyondLargestCount = "beyond the largest count, 2147483647";

}  // namespace

// A count no int holds fails the item before anything is written: no
// one-unit design of the largest screen, dryer or crystallizer stands, so a
// second run has nothing of its own to read back as given and fails alike.
//   Screen, 1E308 LB/H = 5E304 TPH, / 3 TPH/SF = 1.67E304 SF, / 192 SF a
//   screen = 8.7E301 screens. Metric 1E307 KG/H = 2.2E307 LB/H: 3.7E303 SF,
//   1.9E301 screens.
//   Rotary dryer, 1E307 KG/H of solids = 2.36E305 CFH at 93.6 PCF, x 0.75 x
//   4 = 7.1E305 CF, D = (7.1E305 / pi)^(1/3) = 6.1E101 FEET, area 4 pi D^2 =
//   4.7E204 SF, / 2000 SF = 2.3E201 dryers.
//   Oslo crystallizer, 2.2E307 LB/H / 572 000 LB/H a unit = 3.9E301 units.
//   "SCROLL CON" centrifuge, 1E306 LB/H of water at 62.4 PCF = 1.6E304 CFH
//   = 2E303 GPM, / 475 GPM a machine = 4.2E300 machines.
TEST(SolidsFailedItems, CountBeyondAnIntWritesNothing) {
  const std::vector<const char*> screen = {"CpNumberItems", "CpLength", "CpWidth",
                                           "CpSurfaceArea", "CpNumberDecks"};
  OneItem centrifuge{"ECT", "SCROLL CON"};
  centrifuge.inlet = {{"LIQUID MASS FLOW", Quantity(1e306, "LB/H")},
                      {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
  OneItem english_screen{"EVS", "RECTANGLE"};
  english_screen.inlet = Solids(1e308, "LB/H");
  OneItem metric_screen{"EVS", "RECTANGLE"};
  metric_screen.inlet = Solids(1e307, "KG/H");
  OneItem dryer{"ERD", "DIRECT"};
  dryer.exit = Solids(1e307, "KG/H");
  OneItem crystallizer{"ECRY", "OSLO"};
  crystallizer.exit = Solids(1e307, "KG/H");
  CheckFailedItems({
      {"screen, English", false, english_screen, kBeyondLargestCount, screen},
      {"screen, metric", true, metric_screen, kBeyondLargestCount, screen},
      {"rotary dryer, metric", true, dryer, kBeyondLargestCount,
       {"CpNumberItems", "CpSurfaceArea"}},
      {"Oslo crystallizer, metric", true, crystallizer, kBeyondLargestCount,
       {"CpNumberItems", "CpCrystallizerRate"}},
      {"scroll conveyor centrifuge", false, centrifuge, kBeyondLargestCount,
       {"CpNumberItems", "CpFlowrate", "CpCentrifugeDiameter"}},
  });
}

// Every class with a code table: a code outside it either fails, naming
// the code and every known code in the table's order (crystallizer,
// centrifuge, dust collector), or is sized by the rule its class gives
// other codes (screen, filter, crusher, dryer).
TEST(SolidsCodeTables, UnknownCodeFailsOrTakesTheRuleForOtherCodes) {
  OneItem crystallizer{"ECRY", "DTB"};
  crystallizer.exit = Solids(1.3e6, "LB/H");
  OneItem centrifuge{"ECT", "SCROLL"};
  centrifuge.inlet = {{"LIQUID MASS FLOW", Quantity(7488, "LB/H")},
                      {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
  OneItem collector{"EDC", "NO SUCH"};
  collector.inlet = {{"VAPOR MASS FLOW", Quantity(9000, "LB/H")},
                     {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")}};
  CheckFailedItems({
      {"crystallizer \"DTB\"", false, crystallizer,
       "Crystallizer item type code \"DTB\" has no sizing rule (known codes: \"BATCH VAC\", "
       "\"OSLO\", \"MECHANICAL\"). The item is not sized.",
       {"CpNumberItems", "CpCrystallizerRate", "CpLiquidVolume", "CpLength"}},
      {"centrifuge \"SCROLL\"", false, centrifuge,
       "Centrifuge item type code \"SCROLL\" has no sizing rule (known codes: \"TUBULAR\", "
       "\"DISK\", \"BATCH TOP\", \"BATCH BOTM\", \"BATCH AUTO\", \"INVERTING\", \"BOT UNLOAD\", "
       "\"TOP UNLOAD\", \"SOLID BOWL\", \"SCREEN BWL\", \"RECIP CONV\", \"SCROLL CON\", "
       "\"VIBRATORY\"). The item is not sized.",
       {"CpNumberItems", "CpFlowrate", "CpCentrifugeDiameter"}},
      {"dust collector \"NO SUCH\"", false, collector,
       "Dust collector item type code \"NO SUCH\" has no sizing rule (known codes: "
       "\"CYCLONE\", \"MULT CYCLO\", \"PULSE SHKR\", \"CLOTH BAY\", \"ELC L VOLT\", "
       "\"ELC H VOLT\", \"WASHERS\", \"CENTRF PRE\", \"VENTURI SC\", \"WATER CYCL\", "
       "\"OIL WATER\", \"PULP STOCK\"). The item is not sized.",
       {"CpGasFlowrate", "CpCycloneDiameter", "CpAirTemperature", "CpNumberItems"}},
  });

  const struct {
    const char* label;
    OneItem item;
    const char* slot;
    const char* units;
    double value;
  } sized[] = {
      // Screen: 300 000 LB/H = 150 TPH, / 3 TPH/SF = 50 SF: one deck.
      {"screen \"TROMMEL\": decks", {"EVS", "TROMMEL", {}, {}, Solids(300000, "LB/H")},
       "CpSurfaceArea", "SF", 50.0},
      // Filter: 3120 LB/H of solids at 93.6 PCF = 33.333 CFH, / 0.033 FEET of
      // cake x 0.0833 HOUR = 84.141 SF (6240 LB/H of liquid at 62.4 PCF =
      // 100 CFH makes it a feed).
      {"filter \"MEMBRANE\": area",
       {"EF", "MEMBRANE", {}, {},
        {{"SOLID MASS FLOW", Quantity(3120, "LB/H")},
         {"LIQUID MASS FLOW", Quantity(6240, "LB/H")},
         {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}}},
       "CpSurfaceArea", "SF", 3120.0 / 93.6 / 0.033 * 0.0833},
      // Crusher: 240 000 LB/H = 120 TPH = 2 tons a minute; outlet 0.5 FEET,
      // feed 2 FEET: 1.46 x 2 x 13.81 x (1/sqrt(0.5) - 1/sqrt(2)) =
      // 28.5142 HP.
      {"crusher \"JAW\": outlet diameter",
       {"ECR", "JAW", {{"OUTLET DIAMETER", Quantity(0.5, "FEET")}}, {}, {},
        Solids(240000, "LB/H")},
       "CpDriverPower", "HP", 1.46 * 2.0 * 13.81 * (1.0 / std::sqrt(0.5) - 1.0 / std::sqrt(2.0))},
      // Tray dryer: 1563.12 LB/H of solids at 93.6 PCF = 16.7 CFH, / 0.167
      // CFH per SF = 100 SF, a tray 10 FEET square.
      {"dryer \"FLASH\" under \"ED\": tray",
       {"ED", "FLASH", {}, {}, {}, Solids(1563.12, "LB/H")}, "CpTrayArea", "SF", 100.0},
  };
  for (const auto& one : sized) {
    SCOPED_TRACE(one.label);
    const ScratchFile file(OneItemDocument(one.item), one.label);
    SizedDocument doc(file.Path());
    doc.SizeThreeTimes([&](int) {
      EXPECT_EQ(doc.Status(), 0);
      EXPECT_NEAR(doc.Number("XCOMP", "X-1", one.slot, one.units), one.value, 1e-9 * one.value);
    });
  }
}

// A liquid cyclone or oil-water separator is laid out on its diameter: one
// given neither on the item nor on the block fails the item, naming both
// slots, with nothing written (no per-manifold count of 1, no 801.282 CFH =
// 50 000 LB/H / 62.4 PCF, no 50 000 LB/H of water as the solids).
TEST(SolidsFailedItems, LiquidCycloneWithoutItsDiameter) {
  const json water = {{"LIQUID MASS FLOW", Quantity(50000, "LB/H")},
                      {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
  OneItem separator{"ESE", "OIL WATER"};
  separator.inlet = water;
  OneItem cyclone{"ESE", "WATER CYCL"};
  cyclone.inlet = water;
  CheckFailedItems({
      {"oil-water separator", false, separator,
       "Diameter has to be provided: neither the item's \"CpDiameterWidth\" nor the block's "
       "\"DIAMETER OR WIDTH\" gives one. The item is not sized.",
       {"CpNumberCyclonesPerManifold", "CpLiquidFlowrate", "CpDiameterWidth", "CpLength"}},
      {"water cyclone, metric", true, cyclone,
       "Diameter has to be provided: neither the item's \"CpCycloneDiameter\" nor the block's "
       "\"CYCLONE DIAMETER\" gives one. The item is not sized.",
       {"CpNumberCyclonesPerManifold", "CpSolidFlowrate", "CpCycloneDiameter"}},
  });
}
