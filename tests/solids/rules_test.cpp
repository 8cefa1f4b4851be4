// The sizing rules of dust collectors, screens, crushers, crystallizers and
// dryers, case by case, each on a one-item document; figures worked by hand
// from the rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "solids/crsh_obj.h"
#include "solids/cry_obj.h"
#include "solids/dc_obj.h"
#include "solids/dry_obj.h"
#include "solids/sc_obj.h"
#include "solids_test_support.h"

using namespace solids_test;

namespace {

// Gas at 0.075 PCF: LB/H for a volume flow in CFH.
json Gas(double cfh) {
  return {{"VAPOR MASS FLOW", Quantity(0.075 * cfh, "LB/H")},
          {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")}};
}

// Solids at 93.6 PCF (the default density): LB/H for a volume in CFH.
json Solids(double cfh) { return {{"SOLID MASS FLOW", Quantity(93.6 * cfh, "LB/H")}}; }

// Short tons per hour as LB/H.
json Tons(double tph) { return {{"SOLID MASS FLOW", Quantity(2000.0 * tph, "LB/H")}}; }

}  // namespace

// Dust collectors -------------------------------------------------------------------

// Nothing given: a pulse-jet filter takes 10 CFM/SF, 120000 CFH / (60 x 10)
// = 200 SF. A cloth filter takes 2.5 with the block's unit flow of 150000
// CFH: 1000 SF, over the 0.9 efficiency 1111.11 SF. Ten cells (one being
// cleaned) of 100 bags of 20 SF: 18000 SF for 1080000 CFH, 1 CFM/SF.
TEST(CollectorRules, BagFilterAreaAndRatio) {
  const struct {
    OneItem item;
    double ratio;
    double area;
  } cases[] = {
      {{"EDC", "PULSE SHKR", {}, {}, Gas(120000)}, 10.0, 200.0},
      {{"EDC",
        "CLOTH BAY",
        {},
        {{"FLOW RATE", Quantity(150000, "CFH")}, {"EFFICIENCY OF CYCLONE (SIM)", 90}},
        Gas(150000)},
       // The ratio is the unit's gas over its cloth, the cloth the
       // efficiency added included: 150 000 / 60 / 1111.11 = 2.25.
       2.25,
       1000.0 / 0.9},
      {{"EDC",
        "CLOTH BAY",
        {{"NUMBER OF CELLS", 10},
         {"NUMBER OF BAGS/CELL", 100},
         {"BAGHOUSE FILTER AREA/BAG", Quantity(20, "SF")}},
        {{"NUMBER OF CELLS BEING CLEANED", 1}},
        Gas(1080000)},
       1.0,
       18000.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item.item_code);
    auto sized = SizeOneItem<CDcObj>(c.item);
    ASSERT_EQ(sized.size_code, 1);
    EXPECT_NEAR(sized.object->GetDcInfo().air_to_cloth_ratio, c.ratio, 1e-9);
    EXPECT_NEAR(sized.object->GetDcInfo().filter_area, c.area, 1e-6);
  }
}

// 54000 CFH = 15 CFS through one cyclone: (16 / 2.5 x 15 / 150)^0.5 = 0.8
// FEET, 1.0 over an efficiency of 0.8. A total of 100 CFH with a given unit
// flow of 30: the given flow differs by more than 10 %, so the diameter is
// worked out again (with a warning) and ceil(100 / 30) = 4 cyclones.
TEST(CollectorRules, CycloneDiameterAndCount) {
  OneItem unit_flow{"EDC", "CYCLONE", {{"VOLUMETRIC FLOW RATE", Quantity(54000, "CFH")}}};
  unit_flow.inlet = Gas(1);
  auto plain = SizeOneItem<CDcObj>(unit_flow);
  ASSERT_EQ(plain.size_code, 1);
  EXPECT_NEAR(plain.object->GetDcInfo().diameter, 0.8, 1e-9);
  unit_flow.block = {{"EFFICIENCY OF CYCLONE (SIM)", 0.8}};
  auto efficient = SizeOneItem<CDcObj>(unit_flow);
  EXPECT_NEAR(efficient.object->GetDcInfo().diameter, 1.0, 1e-9);

  OneItem split{
      "EDC",
      "CYCLONE",
      {{"CpGasFlowrate", Quantity(30, "CFH")}, {"CpCycloneDiameter", Quantity(5, "FEET")}}};
  split.inlet = Gas(100);
  auto sized = SizeOneItem<CDcObj>(split);
  ASSERT_EQ(sized.size_code, 1);
  EXPECT_EQ(sized.object->GetDcInfo().cyclone_count, 4.0);
  EXPECT_DOUBLE_EQ(sized.object->GetDcInfo().unit_gas_flow, 30.0);
  EXPECT_LT(sized.object->GetDcInfo().diameter, 1.0);
  EXPECT_EQ(sized.object->GetWarnings().Joined("\n"),
            "Inlet stream(s) \"IN\" give no \"TEMPERATURE\": the air temperature "
            "\"CpAirTemperature\" is taken as 87 DEG F.\n"
            "Cyclone diameter will be recalculated for linear velocity of 150 ft/sec.");
}

// A water cyclone's solids are water: 6240 LB/H is 100 CFH; its diameter is
// its own "CpCycloneDiameter". A pulp-stock cyclone given 2.2 per manifold
// has 3, warned: there is no part of a cyclone.
TEST(CollectorRules, LiquidCyclones) {
  OneItem water{"ESE",
                "WATER CYCL",
                {{"CpSolidFlowrate", Quantity(6240, "LB/H")},
                 {"CpCycloneDiameter", Quantity(1, "FEET")}}};
  water.inlet = {{"LIQUID MASS FLOW", Quantity(624, "LB/H")}};
  auto sized = SizeOneItem<CDcObj>(water);
  ASSERT_EQ(sized.size_code, 1);
  EXPECT_DOUBLE_EQ(sized.object->GetDcInfo().unit_gas_flow, 100.0);
  EXPECT_DOUBLE_EQ(sized.object->GetDcInfo().diameter, 1.0);
  EXPECT_EQ(sized.object->GetWarnings().GetLength(), 0);

  OneItem pulp{"DSE",
               "PULP STOCK",
               {{"NO. CYCLONE/MANIFOLD", 2.2}, {"CpCycloneDiameter", Quantity(1, "FEET")}}};
  pulp.inlet = water.inlet;
  auto kept = SizeOneItem<CDcObj>(pulp);
  EXPECT_DOUBLE_EQ(kept.object->GetDcInfo().cyclone_count, 3.0);
  EXPECT_EQ(kept.object->GetWarnings().Joined("\n"),
            "Object \"X-1\": \"NO. CYCLONE/MANIFOLD\" of 2.2 is not a whole count: it is made whole upwards, 3.");
}

// Screens ---------------------------------------------------------------------------------

// Without a property database the capacity is 3 TPH/SF for one deck.
TEST(ScreenRules, AreasAndShapes) {
  const struct {
    const char* item_code;
    double tph;
    json own;
    double area;
    double items;
    double decks;
  } cases[] = {
      {"OTHER", 600, {}, 240, 1, 3},                       // 200 SF: one screen of 3 decks of 80
      {"OTHER", 150, {}, 50, 1, 1},                        // 50 SF: one deck
      {"OTHER", 15, {}, 10, 1, 1},                         // 5 SF: at least 10
      {"OTHER", 900, {{"CpNumberDecks", 2}}, 320, 4, 1},   // 300 SF: 4 screens of 80
      {"RECTANGLE", 1200, {}, 192, 3, 0},                  // 400 SF: 3 screens of 192
      {"CIRCULAR", 51, {}, 17, 1, 0},                      // 17 SF: one screen
      {"CIRCULAR", 51, {{"CpNumberItems", 2}}, 16, 3, 0},  // 34 SF: 3 of 16
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item_code) + " " + std::to_string(c.tph));
    OneItem item{"EVS", c.item_code, c.own};
    item.inlet = Tons(c.tph);
    auto sized = SizeOneItem<CScObj>(item);
    ASSERT_EQ(sized.size_code, 1);
    EXPECT_NEAR(sized.object->GetScInfo().area, c.area, 1e-9);
    EXPECT_EQ(sized.object->GetScInfo().item_count, c.items);
    EXPECT_EQ(sized.object->GetScInfo().number_of_decks, c.decks);
  }
}

// 400 SF: 8 x 24 FEET a screen. 17 SF: (4 / pi x 17)^0.5 = 4.65243 FEET =
// 55.829 INCHES. Given 10 FEET long and 4 wide, 60 SF: the 40 SF of the pair
// is short, so the given width stays and the length is 60 / 4 = 15 FEET.
TEST(ScreenRules, Dimensions) {
  OneItem wide{"EVS", "RECTANGLE"};
  wide.inlet = Tons(1200);
  auto rectangle = SizeOneItem<CScObj>(wide);
  EXPECT_DOUBLE_EQ(rectangle.object->GetScInfo().width, 8.0);
  EXPECT_DOUBLE_EQ(rectangle.object->GetScInfo().length, 24.0);

  OneItem given{
      "EVS", "RECTANGLE", {{"CpLength", Quantity(10, "FEET")}, {"CpWidth", Quantity(4, "FEET")}}};
  given.inlet = Tons(180);
  auto fixed = SizeOneItem<CScObj>(given);
  EXPECT_DOUBLE_EQ(fixed.object->GetScInfo().width, 4.0);
  EXPECT_DOUBLE_EQ(fixed.object->GetScInfo().length, 15.0);

  OneItem round{"EVS", "CIRCULAR"};
  round.inlet = Tons(51);
  auto circle = SizeOneItem<CScObj>(round);
  EXPECT_NEAR(circle.object->GetScInfo().diameter, 55.829, 1e-3);
}

// Crushers ----------------------------------------------------------------------------------

// 60 TPH on 0.25 FEET: 1.46 x 1 x 13.81 x (2 - 1) = 20.1626 HP. A ball mill
// of the block's 8 FEET is 12 FEET long. A cone with only an outlet
// diameter is sized on it. A given power stops Bond's law.
TEST(CrusherRules, SizesAndPower) {
  OneItem cone{"ECR", "CONE", {{"CpMantleDiameter", Quantity(0.25, "FEET")}}};
  cone.exit = Tons(60);
  auto bond = SizeOneItem<CCrshObj>(cone);
  ASSERT_EQ(bond.size_code, 1);
  EXPECT_NEAR(bond.object->GetCrshInfo().driver_power, 20.1626, 1e-4);

  OneItem mill{"EM", "BALL MILL", {}, {{"MILL DIAMETER", Quantity(8, "FEET")}}};
  mill.exit = Tons(60);
  auto ball = SizeOneItem<CCrshObj>(mill);
  EXPECT_DOUBLE_EQ(ball.object->GetCrshInfo().size, 8.0);
  EXPECT_DOUBLE_EQ(ball.object->GetCrshInfo().mill_length, 12.0);

  OneItem outlet{
      "ECR",
      "CONE",
      {{"OUTLET DIAMETER", Quantity(0.05, "FEET")}, {"CpDriverPower", Quantity(40, "HP")}}};
  outlet.exit = Tons(60);
  auto given = SizeOneItem<CCrshObj>(outlet);
  EXPECT_DOUBLE_EQ(given.object->GetCrshInfo().size, 0.05);
  EXPECT_DOUBLE_EQ(given.object->GetCrshInfo().driver_power, 40.0);
  EXPECT_EQ(given.object->GetCrshInfo().solids_tph, 0.0);
}

// Crystallizers -------------------------------------------------------------------------------

// Batch vacuum: 10 CFH x 0.771296 h = 7.71 CF, at least 115; a given 3000
// CF is 3 vessels of 1095; a given 50 becomes 115. Oslo without solids in
// its exits takes the item's rate. Mechanical: 30 FEET.
TEST(CrystallizerRules, VolumesRatesAndLengths) {
  const struct {
    const char* item_code;
    json own;
    json exit;
    double CRY_INFO::*field;
    double expected;
    double items;
  } cases[] = {
      {"BATCH VAC", {}, Solids(10), &CRY_INFO::liquid_volume, 115, 1},
      {"BATCH VAC",
       {{"CpLiquidVolume", Quantity(3000, "CF")}},
       Solids(1),
       &CRY_INFO::liquid_volume,
       1095,
       3},
      {"BATCH VAC",
       {{"CpLiquidVolume", Quantity(50, "CF")}},
       Solids(1),
       &CRY_INFO::liquid_volume,
       115,
       1},
      {"OSLO",
       {{"CpCrystallizerRate", Quantity(10000, "LB/H")}},
       {{"LIQUID MASS FLOW", Quantity(5, "LB/H")}},
       &CRY_INFO::rate,
       10000,
       1},
      {"MECHANICAL", {}, Solids(1), &CRY_INFO::length, 30, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item_code);
    OneItem item{"ECRY", c.item_code, c.own};
    item.exit = c.exit;
    auto sized = SizeOneItem<CCryObj>(item);
    ASSERT_EQ(sized.size_code, 1);
    EXPECT_NEAR(sized.object->GetCryInfo().*c.field, c.expected, 1e-9);
    EXPECT_EQ(sized.object->GetCryInfo().item_count, c.items);
  }
}

// Dryers -----------------------------------------------------------------------------------------

// Tray: 1.67 CFH at 0.167 CFH/SF: length 10^0.5, 10 SF, at least 40. A
// project item's tray area of 500 SF stays. Drum: the block's 5 SF becomes
// 25 (10 for a single drum). Spray: 500 LB/H evaporated becomes 700; 20000
// is 3 dryers and stays 20000; 20000 PSIA is no rate at all.
TEST(DryerRules, AreasAndEvaporation) {
  const struct {
    const char* category;
    const char* item_code;
    json own;
    json block;
    json project;
    double DRY_INFO::*field;
    double expected;
    double items;
  } cases[] = {
      {"ED", "TRAY", {}, {}, {}, &DRY_INFO::area, 40, 1},
      {"ED", "TRAY", {}, {}, {{"CpTrayArea", Quantity(500, "SF")}}, &DRY_INFO::area, 500, 1},
      {"EDD", "DOUBLE", {}, {{"Tray Area", Quantity(5, "SF")}}, {}, &DRY_INFO::area, 25, 1},
      {"EDD", "SINGLE ATM", {}, {{"Tray Area", Quantity(5, "SF")}}, {}, &DRY_INFO::area, 10, 1},
      {"ED",
       "SPRAY",
       {{"CpEvaporationRate", Quantity(500, "LB/H")}},
       {},
       {},
       &DRY_INFO::evaporation_rate,
       700,
       1},
      {"ED",
       "SPRAY",
       {{"CpEvaporationRate", Quantity(20000, "LB/H")}},
       {},
       {},
       &DRY_INFO::evaporation_rate,
       20000,
       3},
      // A rate in pressure units is not given, and no liquid is evaporated:
      // nothing to size on (expected 0: not sized), not 700 LB/H.
      {"ED",
       "SPRAY",
       {{"CpEvaporationRate", Quantity(20000, "PSIA")}},
       {},
       {},
       &DRY_INFO::evaporation_rate,
       0,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " " + c.item_code);
    OneItem item{c.category, c.item_code, c.own, c.block};
    item.project = c.project;
    item.exit = Solids(1.67);
    auto sized = SizeOneItem<CDryObj>(item);
    if (c.expected == 0) {
      EXPECT_EQ(sized.size_code, 0);
      EXPECT_NE(sized.object->GetErrors().Joined("\n").find(
                    "give no \"LIQUID MASS FLOW\": the spray dryer (its evaporation rate) has "
                    "no flow to be sized on. The item is not sized."),
                std::string::npos)
          << sized.object->GetErrors().Joined("\n");
      continue;
    }
    ASSERT_EQ(sized.size_code, 1);
    EXPECT_NEAR(sized.object->GetDryInfo().*c.field, c.expected, 1e-9);
    EXPECT_EQ(sized.object->GetDryInfo().item_count, c.items);
  }
}

// The item's air temperature replaces the built-in 87 DEG F; an inlet
// stream's temperature replaces both.
TEST(CollectorRules, AirTemperature) {
  OneItem item{"EDC", "CYCLONE", {{"CpAirTemperature", Quantity(150, "DEG F")}}};
  item.inlet = Gas(54000);
  auto stored = SizeOneItem<CDcObj>(item);
  ASSERT_EQ(stored.size_code, 1);
  EXPECT_DOUBLE_EQ(stored.object->GetDcInfo().air_temperature, 150.0);
  item.inlet["TEMPERATURE"] = Quantity(200, "DEG F");
  auto streamed = SizeOneItem<CDcObj>(item);
  EXPECT_DOUBLE_EQ(streamed.object->GetDcInfo().air_temperature, 200.0);
  item.own = json::object();
  item.inlet.erase("TEMPERATURE");
  auto fallback = SizeOneItem<CDcObj>(item);
  EXPECT_DOUBLE_EQ(fallback.object->GetDcInfo().air_temperature, 87.0);
}
