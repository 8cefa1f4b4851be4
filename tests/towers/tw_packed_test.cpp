// Tests of the packed column design on the object: defaults and packing
// factor, the whole-tower and stage flood diameters, the empirical stage
// method, HETP rules and precedence, beds, and the flood designs' failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tw_test_support.h"

namespace {

using namespace tw_test;

class PackedTower : public TestTower {
 public:
  using TestTower::TestTower;
  using CTwObj::tw_pack;
  using CTwObj::tw_pack_assign_values_to_the_right_variables;
  using CTwObj::tw_pack_calc_packedheight_for_dtw;
  using CTwObj::tw_pack_calc_stage_diameter;
  using CTwObj::tw_pack_calc_stage_diameter_empirical_method;
  using CTwObj::tw_pack_calc_towerdiameter;
  using CTwObj::tw_pack_calculate_HETP;
  using CTwObj::tw_pack_calculate_height;
  using CTwObj::tw_pack_calculate_pack_height;
  using CTwObj::tw_pack_get_defaults;
  using CTwObj::tw_pack_get_packing_factor;
  using CTwObj::tw_pack_get_pd_at_flood_point;
  std::map<std::string, double>& Map() { return pack_height_map; }
  // The installation's property database as if it had never been there.
  void LosePropertyDatabase() { CopyText(prop_db, sizeof prop_db, "C:\\KVP\\SYSTEM\\gone"); }
};

std::unique_ptr<PackedTower> MakePacked(standin::Session& session) {
  return std::make_unique<PackedTower>(0, "", "T101COMP", "", "", "", nullptr, session.Project(),
                                       session.SimCase());
}

class PackedDesign : public ::testing::Test {
 protected:
  void SetUp() override { Open(ReadFixture("packed.json")); }
  void Open(const std::string& text) {
    tower_.reset();
    session_ = Install(text);
    tower_ = MakePacked(*session_);
    ASSERT_TRUE(tower_->IsValid());
  }
  PACKING_INFO& pk() { return tower_->Packed(); }
  QM_TW_INFO& tw() { return tower_->Tray(); }
  std::unique_ptr<standin::Session> session_;
  std::unique_ptr<PackedTower> tower_;
};

// The process data of the trayed fixture, packed with "1.5PPR" (factor 40 in
// the property database), flooding 0.8 and derating 1 (criteria defaults),
// "dP" curves flat at 1.0 (dP 1.0) and 1.4 (dP 2.0). Worked by hand:
// L = 661.39 lbmol/h x 120 = 79 366 LB/H, V = 551.16 x 118 = 65 036 LB/H;
// X = 1.2203 x (0.35 / 42)^0.5 = 0.1114; dP at flood 0.115 x 40^0.7 = 1.5210;
// capacity 1.0 + 0.4 x 0.5210 = 1.2084; nu = 0.26575 / (42 / 62.4) = 0.3948;
// C flood 1.2084 / (40^0.5 x 0.3948^0.05 = 6.0374) = 0.2002; design 0.8 x 1
// x 0.2002 = 0.1601; u = 0.1601 / (0.35 / 41.65)^0.5 = 1.7467 FPS; vapour
// 185 818 CFH = 51.616 CFS; D = (51.616 / 1.7467 x 4/pi)^0.5 = 6.1339 ft.
// HETP 1.5 x 1.5 = 2.25 ft, 12 stages: 27 ft packed, 27 + 4 + 6 = 37 ft,
// 27 / 20 = 1.35: 2 beds.
TEST_F(PackedDesign, FixtureColumnFloodDesignAndHeights) {
  ASSERT_EQ(tower_->GetLastInfo(), 1);
  ASSERT_EQ(tower_->Size(), 1);
  EXPECT_STREQ(pk().packing_material, "1.5PPR");
  EXPECT_EQ(pk().packing_factor, 40.0);
  EXPECT_NEAR(pk().pd_flood, 1.5210, 1e-4);
  EXPECT_NEAR(pk().flow_parameter, 0.1114, 1e-4);
  EXPECT_NEAR(pk().capacity_param_flood, 1.2084, 1e-4);
  EXPECT_NEAR(pk().kinematic_viscosity, 0.3948, 1e-4);
  EXPECT_NEAR(pk().c_factor_flood, 0.2002, 1e-4);
  EXPECT_NEAR(pk().c_factor_design, 0.1601, 1e-4);
  EXPECT_NEAR(pk().superficial_velocity, 1.7467, 1e-4);
  EXPECT_NEAR(tw().vap_vol_flow, 185818.2, 0.1);
  EXPECT_NEAR(pk().tower_diameter, 6.1339, 1e-4);
  EXPECT_NEAR(pk().HETP, 2.25, 1e-12);
  EXPECT_NEAR(pk().pack_height, 27.0, 1e-9);
  EXPECT_NEAR(pk().tangent_height, 37.0, 1e-9);
  EXPECT_EQ(pk().number_of_sections, 2);
  EXPECT_EQ(tower_->Errors().GetLength(), 0);
}

TEST_F(PackedDesign, DefaultsAndPackingFactor) {
  tower_->tw_pack_get_defaults();
  EXPECT_STREQ(pk().packing_material, "1.0PPR");
  EXPECT_EQ(pk().derate_factor, 0.9);
  EXPECT_EQ(pk().flood_approach, 0.75);
  tower_->tw_pack_get_packing_factor();
  EXPECT_EQ(pk().packing_factor, 56.0);  // the database's entry
  // Fp = 55: 0.115 x 55^0.7 = 0.115 x 16.529 = 1.9009.
  struct Case {
    const char* material;
    double given;
    bool lose_database;
    double factor;
    double pd_flood;
  };
  const Case cases[] = {
      {"2.0PPR", 0.0, false, 55.0, 1.9009},  // no entry: the built-in 55
      {"1.5PPR", 0.0, false, 40.0, 1.5210},
      // Given: kept; 70^0.7 = e^(0.7 x 4.24850) = 19.569, x 0.115 = 2.2504.
      {"1.5PPR", 70.0, false, 70.0, 2.2504},
      {"1.5PPR", 0.0, true, 0.0, 0.0},       // no property database: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material + std::string(c.lose_database ? " without database" : ""));
    auto tower = MakePacked(*session_);
    if (c.lose_database) tower->LosePropertyDatabase();
    CopyText(tower->Packed().packing_material, sizeof tower->Packed().packing_material,
             c.material);
    tower->Packed().packing_factor = c.given;
    tower->tw_pack_get_packing_factor();
    tower->tw_pack_get_pd_at_flood_point();
    EXPECT_EQ(tower->Packed().packing_factor, c.factor);
    EXPECT_NEAR(tower->Packed().pd_flood, c.pd_flood, 1e-4);
  }
}

// Each missing piece of the flood design stops it with its own error and no
// diameter: never an infinite or NaN one.
TEST_F(PackedDesign, FloodDesignWithoutItsDataGivesNoDiameter) {
  const std::string no_curves = Replace(ReadFixture("packed.json"),
                                        "\"Pressure Drop for Random Packings\"",
                                        "\"Pressure Drop for Structured Packings\"");
  struct Case {
    const char* name;
    std::string text;
    void (*spoil)(PackedTower&);
    const char* error;
  };
  const Case cases[] = {
      {"no property database", ReadFixture("packed.json"),
       [](PackedTower& t) { t.LosePropertyDatabase(); },
       "Packing factor of \"1.5PPR\" could not be obtained (no property database, and no "
       "\"Packing Factor for Packings\" above 0 given). The packed tower diameter cannot be "
       "calculated."},
      {"negative packing factor", ReadFixture("packed.json"),
       [](PackedTower& t) { t.Packed().packing_factor = -5.0; },
       "Packing factor of \"1.5PPR\" could not be obtained (no property database, and no "
       "\"Packing Factor for Packings\" above 0 given). The packed tower diameter cannot be "
       "calculated."},
      {"no dP curves", no_curves, [](PackedTower&) {},
       "No capacity parameter from the curves \"Pressure Drop for Random Packings\" (parameter "
       "\"dP\"): the document holds no such curves, or they give none above 0. The packed "
       "tower diameter cannot be calculated."},
      {"no vapour", ReadFixture("packed.json"), [](PackedTower& t) { t.Tray().max_vapor_flow = 0; },
       "The packed tower diameter cannot be calculated: the flows, densities, liquid viscosity "
       "and design factors give no finite diameter above 0."},
      {"liquid as light as the vapour", ReadFixture("packed.json"),
       [](PackedTower& t) { t.Tray().liq_density = t.Tray().vap_density; },
       "The packed tower diameter cannot be calculated: the flows, densities, liquid viscosity "
       "and design factors give no finite diameter above 0."},
      {"negative derating factor", ReadFixture("packed.json"),
       [](PackedTower& t) { t.Packed().derate_factor = -1.0; },
       "The packed tower diameter cannot be calculated: the flows, densities, liquid viscosity "
       "and design factors give no finite diameter above 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.text);
    tower_->GetLastInfo();
    ASSERT_EQ(tower_->tw_setup_main(), 1);
    tower_->tw_fluid();
    c.spoil(*tower_);
    EXPECT_EQ(tower_->tw_pack(), 0);
    EXPECT_EQ(Lines(tower_->Errors()), std::vector<std::string>{c.error});
    EXPECT_EQ(pk().tower_diameter, 0.0);
    for (double value : {pk().c_factor_flood, pk().c_factor_design, pk().superficial_velocity,
                         pk().kinematic_viscosity, pk().flow_parameter, pk().pd_flood})
      EXPECT_TRUE(std::isfinite(value));
  }
  // Through Size: the driver hands the failure up.
  Open(no_curves);
  tower_->GetLastInfo();
  EXPECT_EQ(tower_->Size(), 0);
  EXPECT_EQ(pk().pack_height, 0.0);
}

// Stage flood diameters with the fixture's factors: the same flows as the
// whole tower give its 6.1339 ft; twice the vapour (and liquid) 6.1339 x
// 2^0.5 = 8.6746 ft, the curves being flat in X; 1 000 LB/H of vapour
// 6.1339 x (1000 / 65036)^0.5 = 0.7606 ft, raised to 1.5.
TEST_F(PackedDesign, StageDiametersAndTheirMinimum) {
  tower_->GetLastInfo();
  tw().liq_viscosity = 0.26575;
  const double liquid = 79366.41, vapor = 65036.37;
  EXPECT_NEAR(tower_->tw_pack_calc_stage_diameter(liquid, vapor, 42, 0.35), 6.1339, 1e-4);
  EXPECT_NEAR(tower_->tw_pack_calc_stage_diameter(2 * liquid, 2 * vapor, 42, 0.35), 8.6746, 1e-4);
  EXPECT_EQ(tower_->tw_pack_calc_stage_diameter(1220.3, 1000, 42, 0.35), 1.5);
  EXPECT_EQ(Lines(tower_->Calculations()).back(),
            "tower_diameter(  0.76) less than minimum of 1.5 feet.  So minimum used.");
  // The stage records nothing of its design.
  EXPECT_EQ(pk().tower_diameter, 0.0);
  EXPECT_EQ(pk().c_factor_flood, 0.0);
  // No vapour, or no curves: no stage diameter, not an infinite one.
  EXPECT_EQ(tower_->tw_pack_calc_stage_diameter(liquid, 0, 42, 0.35), 0.0);
  Open(Replace(ReadFixture("packed.json"), "\"parameter\": \"dP\"", "\"parameter\": \"TS\""));
  tower_->GetLastInfo();
  tw().liq_viscosity = 0.26575;
  EXPECT_EQ(tower_->tw_pack_calc_stage_diameter(liquid, vapor, 42, 0.35), 0.0);
}

// Empirical flood line at X = 1 (L = V, equal densities of 1 PCF =
// 16.018 kg/m3): Y = exp(-3.3861) = 0.03384; mu 1 cP = 0.001 Pa s,
// mu^0.1 = 0.5012; G = (0.03384 x 16.018^2 / (40 x 0.5012))^0.5 = 0.6581
// kg/m2 s; V 36 000 LB/H = 4.5359 kg/s over 0.8 x 0.6581 gives 8.615 m2,
// D = (8.615 x 4/pi)^0.5 = 3.312 m = 10.866 ft. 525 LB/H gives 0.400 m =
// 1.31 ft, raised to 1.5; X outside 0.015 to 10 gives 0, not 1.5.
// Away from X = 1, where the two log terms count: L 3 600 LB/H, X = 0.1,
// ln X = -2.30259: Y = exp(-3.3861 + 1.0814 x 2.30259 - 0.1273 x 5.30190)
// = exp(-1.57105) = 0.20783; G = (0.20783 x 256.59 / 20.047)^0.5 = 1.6310
// kg/m2 s; A = 4.5359 / (0.8 x 1.6310) = 3.4764 m2; D = (3.4764 x
// 4/pi)^0.5 = 2.1039 m = 6.9025 ft.
TEST_F(PackedDesign, EmpiricalStageDiameter) {
  tower_->GetLastInfo();
  tw().liq_viscosity = 1.0;
  struct Case {
    double liquid, vapor, expected;
  };
  const Case cases[] = {
      {36000, 36000, 10.866}, {3600, 36000, 6.9025}, {525, 525, 1.5}, {360, 36000, 0.0},
      {432000, 36000, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.liquid);
    EXPECT_NEAR(tower_->tw_pack_calc_stage_diameter_empirical_method(c.liquid, c.vapor, 1, 1),
                c.expected, 1e-3);
  }
  // Without a packing factor it gives no diameter.
  auto bare = MakePacked(*session_);
  bare->LosePropertyDatabase();
  bare->Tray().liq_viscosity = 1.0;
  EXPECT_EQ(bare->tw_pack_calc_stage_diameter_empirical_method(36000, 36000, 1, 1), 0.0);
}

TEST_F(PackedDesign, HetpRules) {
  struct Case {
    const char* type;
    const char* material;
    double given;
    double surface_area;
    double diameter;
    double hetp;
  };
  const Case cases[] = {
      {"Random", "1.0PPR", 0, 0, 5.0, 1.5},
      {"Random", "1.0PPR", 0, 0, 1.8, 1.8},  // a small column's diameter
      {"Random", "1.0PPR", 0, 0, 1.2, 1.5},
      {"Random", "1.0PPR", 0, 0, 2.5, 1.5},
      {"Random", "1.0PPR", 0, 0, 2.0, 2.0},  // at most 2 ft: 2.0 ft itself counts
      {"Random", "2.0PPR", 1.2, 0, 1.9, 1.9},  // given, then the diameter rule
      {"Random", "PPR", 0, 0, 5.0, 0.0},       // no nominal size
      {"structured", "68PVC", 0, 0, 1.0, 1.666667},  // 1200 / 75 = 16 in, + 4 = 20 in
      {"Structured", "68PVC", 0, 250, 1.0, 0.733333},  // 1200 / 250 = 4.8 in, + 4 = 8.8 in
      {"Structured", "68PVC", 0.9, 0, 1.0, 0.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.material + " D " + std::to_string(c.diameter));
    pk() = PACKING_INFO{};
    CopyText(pk().packing_type, sizeof pk().packing_type, c.type);
    CopyText(pk().packing_material, sizeof pk().packing_material, c.material);
    pk().HETP = c.given;
    pk().surface_area = c.surface_area;
    tower_->tw_pack_calculate_HETP(c.diameter);
    EXPECT_NEAR(pk().HETP, c.hetp, 1e-6);
  }
  // An empty packing name becomes "1.0PPR" before the rules.
  pk() = PACKING_INFO{};
  tower_->tw_pack_get_defaults();
  tower_->tw_pack_calculate_HETP(5.0);
  EXPECT_EQ(pk().HETP, 1.5);
}

// A simulator section of the same stage count wins; a given HETP wins
// without sections; the criterion wins when sections exist but none fits.
TEST_F(PackedDesign, PackHeightPrecedence) {
  Open(Replace(ReadFixture("packed.json"), "\"Packed Section Height\": {",
               "\"HETP\": { \"value\": 3, \"units\": \"FEET\" }, \"Packed Section Height\": {"));
  struct Case {
    const char* name;
    bool with_map;
    double given_hetp;
    double stages;
    double pack_height;
  };
  const Case cases[] = {
      {"section of 10 stages", true, 1.2, 10, 20.0},   // 2.0 x 10
      {"no section of 9", true, 1.2, 9, 27.0},         // criterion 3 x 9
      {"given, no sections", false, 1.2, 9, 10.8},     // 1.2 x 9
      {"nothing given", false, 0.0, 9, 27.0},          // criterion
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tower_->Map().clear();
    if (c.with_map) {
      tower_->Map()["Pack Sizing_2.000000_11.000000"] = 2.0;
      tower_->Map()["Pack Sizing_12.000000_11.000000"] = 5.0;  // no span
    }
    pk().HETP = c.given_hetp;
    double height = 0.0;
    tower_->tw_pack_calculate_pack_height(&height, 5.0, c.stages);
    EXPECT_NEAR(height, c.pack_height, 1e-9);
  }
  // Without the criterion the rules: 1.5 ft x 1.0 in, 8 stages.
  Open(ReadFixture("packed.json"));
  CopyText(pk().packing_material, sizeof pk().packing_material, "1.0PPR");
  double height = 0.0;
  tower_->tw_pack_calculate_pack_height(&height, 5.0, 8);
  EXPECT_NEAR(height, 12.0, 1e-9);
  EXPECT_EQ(Lines(tower_->Calculations()).back(),
            "pack_ht( 12.00) = packing->HETP(  1.50) * no_of_trays(8.00)");
}

TEST_F(PackedDesign, BedsOfTheSingleDiameterTower) {
  struct Case {
    const char* item_code;
    double pack_height;
    double section_height;
    int given;
    int beds;
  };
  const Case cases[] = {
      {"PACKED", 45, 20, 0, 3}, {"PACKED", 15, 20, 0, 1}, {"PACKED", 40, 20, 0, 2},
      {"PACKED", 45, 0, 0, 1},  {"PACKED", 45, 20, 4, 4},
      // Every packed code counts its beds as "PACKED" does: 45 / 20 = 2.25, 3.
      {"DC HE TW", 45, 20, 0, 3}, {"PACKED TOWER", 45, 20, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item_code) + " " + std::to_string(c.pack_height));
    Open(Replace(ReadFixture("packed.json"), "\"item type code\": \"PACKED\"",
                 std::string("\"item type code\": \"") + c.item_code + "\""));
    pk().pack_height = c.pack_height;
    pk().max_section_height = c.section_height;
    pk().number_of_sections = c.given;
    tw().vapor_disengagement_height = 4;
    tw().bottom_sump_height = 6;
    tower_->tw_pack_calc_packedheight_for_dtw();
    EXPECT_EQ(pk().number_of_sections, c.beds);
    EXPECT_NEAR(pk().tangent_height, c.pack_height + 10, 1e-9);
  }
}

// A double-diameter packed column without stage profiles: the whole-tower
// design, and 9 stages divided 5 and 5 with the warning.
TEST_F(PackedDesign, DoubleDiameterWithoutProfilesIsDividedEqually) {
  std::string text = Replace(ReadFixture("packed.json"), "\"category code\": \"DTW\"",
                             "\"category code\": \"DDDT\"");
  Open(text);
  tower_->GetLastInfo();
  ASSERT_EQ(tower_->tw_setup_main(), 1);
  tower_->tw_fluid();
  // The sections' packing is the criterion's "1.0PPR"; the factor of the
  // single-diameter case keeps its diameter.
  pk().packing_factor = 40;
  tw().number_of_stages = 9;
  ASSERT_EQ(tower_->tw_pack(), 1);
  EXPECT_NEAR(pk().top_diameter, 6.1339, 1e-4);
  EXPECT_NEAR(pk().bottom_diameter, 6.1339, 1e-4);
  EXPECT_EQ(pk().top_stages, 5);
  EXPECT_EQ(pk().bottom_stages, 5);
  EXPECT_EQ(Lines(tower_->Warnings()),
            std::vector<std::string>{
                "Stages are divided equally among the two sections of the double diameter tower."});
  // Given section values stay.
  Open(text);
  pk().top_diameter = 3.0;
  pk().tower_diameter = 5.0;
  tw().number_of_stages = 7;
  pk().bottom_stages = 2;
  tower_->tw_pack_assign_values_to_the_right_variables();
  EXPECT_EQ(pk().top_diameter, 3.0);
  EXPECT_EQ(pk().bottom_diameter, 5.0);
  EXPECT_EQ(pk().top_stages, 4);
  EXPECT_EQ(pk().bottom_stages, 2);
}

// Stage flows (KMOL/H) of 14 rows, the condenser and reboiler rows skipped:
// liquid 300 on every stage, vapour 250 on stage 5 and 125 elsewhere. Stage 5
// is the whole tower's case, 6.1339 ft; the others 6.1339 / 2^0.5 = 4.3373 ft
// (the curves are flat in X, so D goes with the root of the vapour load). A
// single diameter takes the largest; two sections split at stage 5: stages 2
// to 4 lie 29 per cent below it (top, 3 stages), 9 stages stay at the bottom.
TEST_F(PackedDesign, StageProfilesGiveTheDiameters) {
  std::string liquid, vapor;
  for (int stage = 1; stage <= 14; ++stage) {
    const std::string label = (stage > 1 ? ", \"" : "\"") + std::to_string(stage) + "\": ";
    liquid += label + "\"300\"";
    vapor += label + (stage == 5 ? "\"250\"" : "\"125\"");
  }
  std::string text = Replace(ReadFixture("packed.json"), "\"Number of stages\": 14,",
                             R"("Number of stages": 14, "STAGE LIQUID FLOW RATES": "C1 L", )"
                             R"("STAGE VAPOR FLOW RATES": "C1 V",)");
  text = Replace(text, "\"items\":",
                 "\"block_data\": { \"C1 L\": { \"slots\": {" + liquid +
                     "} }, \"C1 V\": { \"slots\": {" + vapor + "} } },\n  \"items\":");
  Open(text);
  tower_->GetLastInfo();
  ASSERT_EQ(tower_->Size(), 1);
  EXPECT_NEAR(pk().tower_diameter, 6.1339, 1e-4);
  EXPECT_EQ(pk().c_factor_flood, 0.0);  // no whole-tower design ran

  Open(Replace(text, "\"category code\": \"DTW\"", "\"category code\": \"DDDT\""));
  tower_->GetLastInfo();
  pk().packing_factor = 40;
  ASSERT_EQ(tower_->Size(), 1);
  EXPECT_NEAR(pk().top_diameter, 4.3373, 1e-4);
  EXPECT_NEAR(pk().bottom_diameter, 6.1339, 1e-4);
  EXPECT_EQ(pk().top_stages, 3);
  EXPECT_EQ(pk().bottom_stages, 9);
  // 1.0PPR: HETP 1.5 ft; top 4.5 + 4 ft, bottom 13.5 + 6 ft.
  EXPECT_NEAR(pk().top_pack_height, 4.5, 1e-9);
  EXPECT_NEAR(pk().top_tangent_height, 8.5, 1e-9);
  EXPECT_NEAR(pk().bottom_pack_height, 13.5, 1e-9);
  EXPECT_NEAR(pk().bottom_tangent_height, 19.5, 1e-9);
}

}  // namespace
