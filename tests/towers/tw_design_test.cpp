// Tests of the tower designs: fluid estimates and tray counts, the sieve,
// bubble-cap and valve diameters, the largest stage and the double-diameter
// split, heights, and the design-condition rules of the result writer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tw_test_support.h"

namespace {

using namespace tw_test;

class TowerDesign : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = Install(ReadFixture("column.json"));
    tower_ = MakeTower(*session_);
  }
  QM_TW_INFO& tw() { return tower_->Tray(); }
  std::unique_ptr<standin::Session> session_;
  std::unique_ptr<TestTower> tower_;
};

TEST_F(TowerDesign, FluidEstimatesAndEfficiencyCaps) {
  struct Case {
    double viscosity, volatility;
    const char* volatility_class;
    double efficiency;
  };
  // E = 0.492 (mu a)^-0.245 below the cap of the volatility class.
  const Case cases[] = {
      // 0.4^-0.245 = e^(0.245 x 0.91629) = 1.25169, x 0.492 = 0.61583.
      {0.2, 2.0, "High", 0.61583},
      {0.01, 1.2, "Very low", 0.6},                         // 0.492 x 0.012^-0.245 capped
      {0.01, 1.5, "Low", 0.75},
      {0.01, 1.6, "High", 0.9},
      // Volatility 0 becomes 1.5: 0.3^-0.245 = e^(0.245 x 1.20397) = 1.34309,
      // x 0.492 = 0.66080.
      {0.2, 0.0, "Low", 0.66080},
      // A volatility below 0 is not given either: the same 1.5.
      {0.2, -1.0, "Low", 0.66080},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volatility_class);
    tw() = QM_TW_INFO{};
    tw().liq_viscosity = c.viscosity;
    tw().relative_volatility = c.volatility;
    tw().surface_tension = 0.5;
    tower_->tw_fluid();
    EXPECT_STREQ(tw().volatility_class, c.volatility_class);
    EXPECT_NEAR(tw().tray_efficiency, c.efficiency, 5e-6);
    EXPECT_EQ(tw().surface_tension, 25.0);
    EXPECT_EQ(tw().liq_density, 62.4);
    EXPECT_EQ(tw().vap_viscosity, 0.022);
  }
  // Water's density gives about 0.324 cP: 62.4 PCF = 0.999552 g/cc, whose
  // root 0.999776 times 0.324 is 0.323927.
  tw() = QM_TW_INFO{};
  tower_->tw_fluid();
  EXPECT_NEAR(tw().liq_viscosity, 0.323927, 1e-6);
}

TEST_F(TowerDesign, ActualTraysFromStagesAndEfficiency) {
  tw().number_of_stages = 20;
  tw().tray_efficiency = 0.6;
  tower_->tw_main_obtain_actual_no_of_trays();
  EXPECT_EQ(tw().number_of_trays, 34);  // 20 / 0.6 = 33.3
  EXPECT_EQ(Lines(tower_->Calculations()).size(), 1u);
  EXPECT_EQ(Lines(tower_->Warnings()).front(), "Please verify the calculated number of trays.");

  auto exact = MakeTower(*session_);
  exact->Tray().number_of_stages = 20;
  exact->Tray().tray_efficiency = 1.0;
  exact->tw_main_obtain_actual_no_of_trays();
  EXPECT_EQ(exact->Tray().number_of_trays, 20);
  EXPECT_EQ(exact->Warnings().GetLength(), 0);

  auto given = MakeTower(*session_);
  given->Tray().number_of_trays = 12;
  given->Tray().number_of_stages = 20;
  given->Tray().tray_efficiency = 0.5;
  given->tw_main_obtain_actual_no_of_trays();
  EXPECT_EQ(given->Tray().number_of_trays, 12);
  EXPECT_EQ(given->Warnings().GetLength(), 0);
}

// L 50 000 LB/H, V 40 000 LB/H, 45 and 0.3 PCF, 20 dyne/cm, built-in
// defaults: 138.53 GPM, W 69.26, hc 1.14, Cf 0.304, uf 3.71 FPS, Ab 13.86,
// Ad 0.69, At 14.54 SF, D 4.30 ft.
TEST_F(TowerDesign, SieveWholeTowerDesign) {
  tw().max_liquid_flow = 50000;
  tw().max_vapor_flow = 40000;
  tw().liq_density = 45;
  tw().vap_density = 0.3;
  tw().surface_tension = 20;
  tower_->twst1_get_sieve_tray_defaults();
  EXPECT_EQ(tw().weir_height, 2.0);
  EXPECT_EQ(tw().fractional_hole_area, 0.1);
  EXPECT_EQ(tw().derating_factor, 0.9);
  EXPECT_EQ(tw().flooding_factor, 0.8);
  EXPECT_EQ(tw().downcomer_velocity, 0.45);
  EXPECT_STREQ(tw().foaming_tendency, "Low");
  tower_->twst1_diameter();
  EXPECT_NEAR(tw().clear_liquid_height, 1.14, 5e-3);
  EXPECT_NEAR(tw().capacity_parameter, 0.304, 5e-4);
  EXPECT_NEAR(tw().flood_velocity, 3.71, 5e-3);
  EXPECT_NEAR(tw().bubbling_area, 13.86, 5e-3);
  EXPECT_NEAR(tw().downcomer_area, 0.69, 5e-3);
  EXPECT_NEAR(tw().total_area, 14.54, 5e-3);
  EXPECT_NEAR(tw().tower_diameter, 4.30, 5e-3);
  EXPECT_NEAR(tw().liq_vol_flow, 1111.111, 1e-3);  // 50 000 / 45, back in CFH

  // A small stage: the trace shows the unclamped diameter, the result 1.5.
  EXPECT_EQ(tower_->twst1_calc_stage_diameter(100, 80, 45, 0.3), 1.5);
  const std::vector<std::string> trace = Lines(tower_->Calculations());
  EXPECT_NE(trace.back().find("< Minimum 1.5 Feet."), std::string::npos);
}

// The fixture's column through GetLastInfo and Size, worked by hand: 42 PCF
// = 0.6728 g/cc gives 0.324 x 0.6728^0.5 = 0.2658 cP; 79 366 LB/H / 42 PCF =
// 1889.7 CFH = 235.60 GPM; hc 1.181 in; Cf 0.3169; uf 3.615 FPS; 65 036 /
// 0.35 = 51.62 CFS over 0.9 x 0.9 x 3.615 gives 17.63 SF; 1889.7 CFH over
// 0.45 x 3600 FPH gives 1.17 SF; D = (18.80 x 4/pi)^0.5 = 4.892 ft.
TEST_F(TowerDesign, FixtureColumnSieveDesign) {
  ASSERT_EQ(tower_->GetLastInfo(), 1);
  ASSERT_EQ(tower_->Size(), 1);
  EXPECT_NEAR(tw().liq_viscosity, 0.2658, 5e-5);
  EXPECT_NEAR(tw().tray_efficiency, 0.6163, 5e-5);
  EXPECT_NEAR(tw().liq_vol_flow, 1889.68, 0.01);  // 79 366.4 / 42
  EXPECT_NEAR(tw().clear_liquid_height, 1.181, 5e-4);
  EXPECT_NEAR(tw().capacity_parameter, 0.3169, 5e-4);
  EXPECT_NEAR(tw().flood_velocity, 3.615, 5e-4);
  EXPECT_NEAR(tw().bubbling_area, 17.63, 5e-3);
  EXPECT_NEAR(tw().downcomer_area, 1.17, 5e-3);
  EXPECT_NEAR(tw().tower_diameter, 4.892, 5e-4);
  EXPECT_EQ(tw().flooding_factor, 0.9);
  EXPECT_EQ(tw().derating_factor, 0.9);
  EXPECT_EQ(tw().number_of_trays, 20);
  EXPECT_NEAR(tw().tangent_height, 48.0, 1e-9);
}

TEST_F(TowerDesign, SieveDefaultsComeFromThePropertyDatabase) {
  std::string text = Replace(ReadFixture("column.json"), "\"C:\\\\KVP\\\\SYSTEM\\\\zedivi\": {}",
                             R"("C:\\KVP\\SYSTEM\\zedivi": {
      "Sieve tray parameters": { "slots": { "outlet weir height": 3, "Flooding factor": 0.7 } },
      "Sieve tray derating factor": { "slots": { "Low": 0.85 } },
      "Sieve tray downcomer liquid velocity - 18 TS": { "slots": { "Low": 0.3 } } })");
  auto session = Install(text);
  auto tower = MakeTower(*session);
  tower->Tray().tray_spacing = 12;
  tower->twst1_get_sieve_tray_defaults();
  EXPECT_EQ(tower->Tray().weir_height, 3.0);
  EXPECT_EQ(tower->Tray().fractional_hole_area, 0.1);
  EXPECT_EQ(tower->Tray().flooding_factor, 0.7);
  EXPECT_EQ(tower->Tray().derating_factor, 0.85);
  EXPECT_EQ(tower->Tray().downcomer_velocity, 0.3);
}

TEST_F(TowerDesign, BubbleCapAndValveDiameters) {
  // 0.0956 (50 000 / (4.2 x (50 x 0.5)^0.5))^0.5 = 4.66 ft; 1 000 LB/H 0.66.
  tower_->twst1_get_bubble_cap_defaults();
  EXPECT_NEAR(tower_->twst1_bc_calc_stage_diameter(0, 50000, 50, 0.5), 4.665, 1e-3);
  EXPECT_EQ(tower_->twst1_bc_calc_stage_diameter(0, 1000, 50, 0.5), 1.5);

  struct Case {
    int passes;
    double expected;
  };
  for (const Case& c : {Case{1, 4.36}, Case{2, 4.32}, Case{4, 4.09}})
    EXPECT_NEAR(TestTower::twst1_valve_regression(c.passes, 5.0, 500.0), c.expected, 5e-3)
        << c.passes;
  EXPECT_EQ(TestTower::twst1_valve_regression(1, 0.0, 500.0), 0.0);

  tw().tray_passes = 3;
  tower_->twst1_valve_get_defaults();
  EXPECT_EQ(tw().tray_passes, 2);
  // No vapour load: no logarithm, the minimum diameter, no NaN.
  tw().liq_density = 50;
  tw().max_liquid_flow = 10000;
  tower_->twst1_valve_diameter();
  EXPECT_EQ(tw().tower_diameter, 1.5);
  // Without the "Vapor Capacity Factor" chart a stage has no capacity factor
  // and so no diameter (never the minimum standing for one), with one
  // warning however many stages.
  EXPECT_EQ(tower_->twst1_valve_calc_stage_diameter(0, 0, 50, 0.5), 0.0);
  EXPECT_EQ(tower_->twst1_valve_calc_stage_diameter(9000, 8000, 50, 0.5), 0.0);
  EXPECT_EQ(Lines(tower_->Warnings()),
            std::vector<std::string>{"The chart \"Vapor Capacity Factor\" gives no vapor capacity "
                                     "factor: the valve trays are designed for the whole tower, "
                                     "not stage by stage."});
}

// 65 036 LB/H of vapour over 1e-305 PCF overflows: each stage design hands
// on a diameter that is not finite (for its caller to report), never 1.5.
TEST_F(TowerDesign, OverflowingStageDesignsAreNotFinite) {
  const std::string chart = R"("curves": { "Vapor Capacity Factor": { "parameter": "TS", "curves": [
      { "value": 24, "points": [[0, 0.3], [1, 0.4]] } ] } },
  "design_criteria":)";
  auto session = Install(Replace(ReadFixture("column.json"), "\"design_criteria\":", chart));
  auto tower = MakeTower(*session);
  tower->Tray().surface_tension = 25;  // as the fluid estimates leave it
  EXPECT_FALSE(std::isfinite(tower->twst1_calc_stage_diameter(79366, 65036, 42, 1e-305)));
  EXPECT_FALSE(std::isfinite(tower->twst1_valve_calc_stage_diameter(79366, 65036, 42, 1e-305)));
  EXPECT_FALSE(std::isfinite(tower->twst1_bc_calc_stage_diameter(79366, 1e308, 42, 1e-305)));
  EXPECT_FALSE(std::isfinite(TestTower::twst1_valve_regression(2, INFINITY, 235.6)));
}

// Every half-foot height up to 200 ft, written in MM and read back in FEET
// (a hair above its step for some), is written again as the same MM value.
TEST_F(TowerDesign, HalfFootHeightsWrittenAndReadBackInMetricDoNotMove) {
  auto session = Install(Replace(ReadFixture("column.json"), "\"unit_set\": \"english\"",
                                 "\"unit_set\": \"metric\""));
  auto tower = MakeTower(*session);
  for (int halves = 1; halves <= 400; ++halves) {
    const double feet = halves / 2.0;
    SCOPED_TRACE(feet);
    tower->twst2_write_results("CpTangentTangentHeight", feet, "FEET", "MM");
    CkvSlot first = DatabaseSlot(*session, "T101COMP", "T-101", "CpTangentTangentHeight");
    double read_back = 0.0;
    ASSERT_TRUE(first.GetValueInUnits("FEET", read_back));
    tower->twst2_write_results("CpTangentTangentHeight", read_back, "FEET", "MM");
    CkvSlot second = DatabaseSlot(*session, "T101COMP", "T-101", "CpTangentTangentHeight");
    EXPECT_EQ(second.Number(), first.Number());
    EXPECT_NEAR(first.Number(), feet * 304.8, 1e-6);
  }
}

TEST_F(TowerDesign, LargestStageAndDoubleDiameterSplit) {
  auto lists = [](const std::vector<std::pair<int, double>>& rows, CStrList& stages,
                  CStrList& diameters) {
    for (const auto& [stage, diameter] : rows) {
      stages.Append(std::to_string(stage).c_str());
      diameters.Append(std::to_string(diameter).c_str());
    }
  };
  {
    CStrList stages, diameters;
    lists({{2, 3.0}, {5, 4.2}, {9, 4.2}}, stages, diameters);
    double largest = 0, stage = 0;
    EXPECT_EQ(tower_->GetMaxDiameterAndStage(stages, diameters, &largest, &stage), 1);
    EXPECT_EQ(largest, 4.2);
    EXPECT_EQ(stage, 5);
  }
  struct Case {
    const char* name;
    double n;
    std::vector<std::pair<int, double>> rows;
    double bottom_d, bottom_s, top_d, top_s;
  };
  std::vector<std::pair<int, double>> profile;
  for (int s = 2; s <= 20; ++s) profile.push_back({s, s <= 9 ? 3.5 : s == 15 ? 5.0 : 4.9});
  std::vector<std::pair<int, double>> first_largest = profile;
  first_largest.insert(first_largest.begin(), {1, 5.0});
  const Case cases[] = {
      {"split at the largest stage", 20, profile, 5.0, 12, 3.5, 8},
      {"largest at the top", 20, first_largest, 5.0, 10, 5.0, 10},
      {"exactly 20 per cent deviation", 10, {{1, 4.0}, {2, 5.0}, {3, 5.0}}, 5.0, 9, 4.0, 1},
      {"bottom share of exactly 20 per cent", 10,
       {{1, 4.0}, {2, 4.0}, {3, 4.0}, {4, 4.0}, {5, 4.0}, {6, 4.0}, {7, 4.0}, {8, 4.0}, {9, 5.0}},
       5.0, 5, 5.0, 5},
      {"odd equal split", 7, {{1, 5.0}}, 5.0, 4, 5.0, 3},
      {"largest beyond the stages", 10, {{1, 3.0}, {12, 5.0}}, 5.0, 9, 3.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CStrList stages, diameters;
    lists(c.rows, stages, diameters);
    tw().number_of_stages = c.n;
    double bottom_d = 0, bottom_s = 0, top_d = 0, top_s = 0;
    ASSERT_EQ(tower_->GetDoubleDiameterInfo(stages, diameters, &bottom_d, &bottom_s, &top_d, &top_s),
              1);
    EXPECT_EQ(bottom_d, c.bottom_d);
    EXPECT_EQ(bottom_s, c.bottom_s);
    EXPECT_EQ(top_d, c.top_d);
    EXPECT_EQ(top_s, c.top_s);
  }
}

TEST_F(TowerDesign, TrayedHeights) {
  struct Case {
    double trays;
    double expected_trays;
    double expected_height;
  };
  // (10 - 1) x 24 in = 18 ft, plus 4 ft and 6 ft.
  for (const Case& c : {Case{10, 10, 28}, Case{9.2, 10, 28}, Case{1, 1, 10}}) {
    double height = 0.0;
    double trays = c.trays;
    tower_->twst1_calc_ht(&height, 4.0, 6.0, &trays, 1.0, 24.0);
    EXPECT_EQ(trays, c.expected_trays);
    EXPECT_NEAR(height, c.expected_height, 1e-9);
  }
  // Without trays there is no height (never (0 - 1) x spacing).
  double height = 0.0;
  double trays = 0.0;
  tower_->twst1_calc_ht(&height, 4.0, 6.0, &trays, 1.0, 24.0);
  EXPECT_EQ(height, 0.0);
  // Each computed height leaves its trace as three lines of the list, like
  // every other trace; none for the height not computed.
  const std::vector<std::string> trace = Lines(tower_->Calculations());
  ASSERT_EQ(trace.size(), 9u);
  EXPECT_EQ(trace[0],
            "Int. ht(216.00 inches) = (Act number of Trays( 10.00) -1)*TraySpacing( 24.00 Inches).");
  EXPECT_EQ(trace[1], "Int. ht( 18.00 in feet).");
  EXPECT_EQ(trace[2],
            " Tower height( 28.00 ft) = Int. Ht( 18.00 ft) + Vap. Ht(  4.00 ft) + BotHt(  6.00 ft).");
}

TEST_F(TowerDesign, VacuumDesignPressureRule) {
  struct Case {
    double design_psia;
    const char* stored;
    double expected_psig;
  };
  const Case cases[] = {
      {5.0, "", 5.0 - 14.696},  // the gauge design pressure
      {0.0, "", -14.6},         // -14.696 is beyond full vacuum
      {5.0, R"("CpVacuumDesignGaugePressure": { "value": -12, "units": "PSIG" },)", -12.0},
      // 30 PSIA is 15.304 PSIG; a stored 5 PSIG is the lower, but no vacuum.
      {30.0, R"("CpVacuumDesignGaugePressure": { "value": 5, "units": "PSIG" },)", -14.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design_psia);
    auto session = Install(Replace(ReadFixture("column.json"), "\"object name\": \"T-101\",",
                                   std::string("\"object name\": \"T-101\",") + c.stored));
    auto tower = MakeTower(*session);
    // A column operating at 5 / 2 PSIA, below the atmosphere.
    tower->Tray().stage_temperature_found = 1;
    tower->Tray().max_stage_pressure = 5.0;
    tower->Tray().min_stage_pressure = 2.0;
    tower->Tray().design_pressure = c.design_psia;
    tower->twst2_write_vacuum("CpVacuumDesignGaugePressure", false, true);
    CkvSlot written = DatabaseSlot(*session, "T101COMP", "T-101", "CpVacuumDesignGaugePressure");
    double value = 0.0;
    ASSERT_TRUE(written.GetValueInUnits("PSIG", value));
    EXPECT_NEAR(value, c.expected_psig, 1e-9);
  }
}

// An overhead stream name that does not fit (a stream name holds 255
// characters) is refused with a warning stating the limit, never cut into the
// name of another stream.
TEST_F(TowerDesign, OverheadStreamNameTooLongIsRefusedWithAWarning) {
  const std::string name(300, 'O');
  auto session = Install(Replace(ReadFixture("column.json"), "\"Overhead Exit\": \"OVH\"",
                                 "\"Overhead Exit\": \"" + name + "\""));
  auto tower = MakeTower(*session);
  tower->twst2_write_overhead_mol_weight();
  EXPECT_FALSE(
      DatabaseSlot(*session, "T101COMP", "T-101", "CpMolecularWeightOverheads").IsValid());
  EXPECT_EQ(Lines(tower->Warnings()),
            std::vector<std::string>{
                "The object name held by slot \"Overhead Exit\" is longer than 255 characters; "
                "it is not used."});
}

// A cold double-diameter column: nothing stored, so the record's operating
// temperature below 0 is written as it is, not raised to 0.
TEST_F(TowerDesign, ColdDoubleDiameterColumnKeepsItsTemperatures) {
  auto session = Install(Replace(ReadFixture("column.json"), "\"category code\": \"DTW\"",
                                 "\"category code\": \"DDDT\""));
  auto tower = MakeTower(*session);
  tower->Tray().max_stage_temperature = -40;
  tower->Tray().max_stage_pressure = 100;
  tower->Tray().stream_max_temperature = 77;
  tower->Tray().stream_max_pressure = 15;
  tower->twst2_write_parameters_DDDT();
  double value = 0.0;
  ASSERT_TRUE(DatabaseSlot(*session, "T101COMP", "T-101", "CpOperatingTemperatureBottomSection")
                  .GetValueInUnits("DEG F", value));
  EXPECT_NEAR(value, -40.0, 1e-9);
  ASSERT_TRUE(DatabaseSlot(*session, "T101COMP", "T-101", "CpDesignTemperatureTopSection")
                  .GetValueInUnits("DEG F", value));
  EXPECT_NEAR(value, 10.0, 1e-9);  // -40 F plus the 50 F margin
}

}  // namespace
