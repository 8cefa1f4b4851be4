// Tests of the column's process data: stage counts by simulator, profile
// extremes from value slots and stage tables, report units, fluid defaults,
// inlet maxima and the stage-flow services.
#include <gtest/gtest.h>

#include <string>

#include "tw_test_support.h"

namespace {

using namespace tw_test;

// Dividing a kmol/h rate by this gives lbmol/h, e.g. 300 / 0.45359237 = 661.39 lbmol/h, which the
// flow checks below then multiply by a molecular weight.
constexpr double kKmolPerLbmol = 0.45359237;  // pound mass over kilogram

// Runs the whole setup on the unchanged fixture. Each test that calls tw_setup_main first calls
// GetLastInfo on the same tower.
TEST(TowerSetup, VireoColumnGivesStagesProfilesAndFluidData) {
  auto session = Install(ReadFixture("column.json"));
  auto tower = MakeTower(*session);
  ASSERT_TRUE(tower->IsValid());
  tower->GetLastInfo();
  // tw_setup_main returns 1 when every step succeeds. The failure tests below expect 0.
  ASSERT_EQ(tower->tw_setup_main(), 1);
  // Tray() is read only after tw_setup_main has filled it.
  const QM_TW_INFO& tw = tower->Tray();
  // 14 stages less the condenser (start 2) and the reboiler (end 13).
  EXPECT_EQ(tw.number_of_stages, 12);
  EXPECT_EQ(tw.start_stage, 2);
  EXPECT_EQ(tw.end_stage, 13);
  // 250 and 220 kPa over 6.894757 kPa/psi.
  EXPECT_NEAR(tw.max_stage_pressure, 36.2594, 1e-4);
  EXPECT_NEAR(tw.min_stage_pressure, 31.9083, 1e-4);
  // 150 and 60 C as 1.8 C + 32.
  EXPECT_NEAR(tw.max_stage_temperature, 302.0, 1e-9);
  EXPECT_NEAR(tw.min_stage_temperature, 140.0, 1e-9);
  // Liquid: the heavier of the bottoms exit (120) and reflux (100), the
  // lighter density (42 of 45); vapour: 118 of 95 and 118, 0.35 of 0.6.
  EXPECT_EQ(tw.liq_mol_weight, 120);
  EXPECT_EQ(tw.liq_density, 42);
  EXPECT_EQ(tw.vap_mol_weight, 118);
  EXPECT_EQ(tw.vap_density, 0.35);
  // 300 kmol/h = 661.39 lbmol/h times 120; 250 kmol/h = 551.16 times 118.
  EXPECT_NEAR(tw.max_liquid_flow, 300.0 / kKmolPerLbmol * 120.0, 1e-6);
  // This pins the number as well as the formula: 661.3868 x 120 = 79366.4, and for vapour 551.1557
  // x 118 = 65036.4.
  EXPECT_NEAR(tw.max_liquid_flow, 79366.4, 0.1);
  EXPECT_NEAR(tw.max_vapor_flow, 65036.4, 0.1);
  EXPECT_STREQ(tw.stage_flow_units, "LB/H");
  EXPECT_STREQ(tw.stage_pressure_units, "PSI");
  // The inlets: feed 200 F / 45 psia, reflux 110 / 34, return 290 / 38.
  EXPECT_EQ(tw.stream_max_temperature, 290);
  EXPECT_EQ(tw.stream_max_pressure, 45);
  EXPECT_STREQ(tw.primary_fluid, "Light Hydrocarbon Liquid");
  // The complete fixture needs no default values, so no warning is raised.
  EXPECT_EQ(tower->Warnings().GetLength(), 0);
}

TEST(TowerSetup, MissingMolecularWeightsTakeDefaultsWithWarnings) {
  // ReplaceAll renames every "MOLECULAR WEIGHT" key, so neither phase finds one and both fall back
  // to 18 and 28. For example, 661.39 lbmol/h x 18 = 11905 LB/H of liquid.
  auto session = Install(ReplaceAll(ReadFixture("column.json"), "\"MOLECULAR WEIGHT\"", "\"MW\""));
  auto tower = MakeTower(*session);
  tower->GetLastInfo();
  ASSERT_EQ(tower->tw_setup_main(), 1);
  const QM_TW_INFO& tw = tower->Tray();
  EXPECT_NEAR(tw.max_liquid_flow, 300.0 / kKmolPerLbmol * 18.0, 1e-6);
  EXPECT_NEAR(tw.max_vapor_flow, 250.0 / kKmolPerLbmol * 28.0, 1e-6);
  // The comparison is by position, so the liquid pair of warnings must come before the vapour
  // pair.
  const std::vector<std::string> warnings = Lines(tower->Warnings());
  const std::vector<std::string> expected = {
      "Liquid phase molecular weight could not be obtained.",
      "Default value of 18.0 is used. Please check your results.",
      "Vapor phase molecular weight could not be obtained.",
      "Default value of 28.0 is used. Please check your results."};
  EXPECT_EQ(warnings, expected);
}

// Stage counts of Vireo and SimSci columns with and without their duties.
TEST(TowerSetup, StageCountsFollowTheSimulatorsRules) {
  // The counts are doubles because number_of_stages can hold a fractional stage count. The stage
  // count is text spliced straight into the JSON.
  struct Case {
    const char* name;
    int simulator;
    const char* stages;
    const char* extra_slots;
    double count, start, end;
  };
  // For the same 11.5 stages, the plain Vireo reboiler gives 10 stages ending at 11. A reboiler
  // exit vapour fraction moves the end to 12, and the thermosiphon configuration then gives 9 for
  // "3", 10 for "1" and 11 with none. SimSci with 10 gives 8 stages from 3 to 9.
  const Case cases[] = {
      {"vireo plain reboiler", 1, "11.5", "", 10, 2, 11},
      {"vireo thermosiphon 3", 1, "11.5",
       R"j("Reboiler exit vapor fraction": 0.3, "THERMOSYPHONCONFIG(SIM)": "3",)j", 9, 2, 12},
      {"vireo thermosiphon 1", 1, "11.5",
       R"j("Reboiler exit vapor fraction": 0.3, "THERMOSYPHONCONFIG(SIM)": "1",)j", 10, 2, 12},
      {"vireo thermosiphon no config", 1, "11.5", R"("Reboiler exit vapor fraction": 0.3,)", 11,
       2, 12},
      {"simsci", 5, "10", "", 8, 3, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = ReadFixture("column.json");
    text = Replace(text, "\"simulator\": 1", "\"simulator\": " + std::to_string(c.simulator));
    // The extra slots are written right after the count, so they land in the same object as
    // "Number of stages".
    text = Replace(text, "\"Number of stages\": 14,",
                   std::string("\"Number of stages\": ") + c.stages + ", " + c.extra_slots);
    auto session = Install(text);
    auto tower = MakeTower(*session);
    // The stage step is called on its own, without GetLastInfo or tw_setup_main.
    EXPECT_EQ(tower->tw_setup_get_total_trays_start_tray_and_end_tray(), 1);
    EXPECT_EQ(tower->Tray().number_of_stages, c.count);
    EXPECT_EQ(tower->Tray().start_stage, c.start);
    EXPECT_EQ(tower->Tray().end_stage, c.end);
  }
}

// Without a stage count the stage pressure table's labels count the stages.
TEST(TowerSetup, StageTableLabelsCountStages) {
  struct Case {
    const char* name;
    const char* model;
    const char* labels;
    double count, start, end;
  };
  // The numbered labels 1, 2, 3 and 12 give 4 stages, with start and end taken from the first and
  // last labels. With C and R marks and a non-number label, 5 are counted from 2 to 11. The side
  // stripper counts its 3 rows as stages 1 to 3 and ignores the labels 5 and 9.
  const Case cases[] = {
      {"numbered", "DISTL", R"("1": "20", "2": "21", "3": "22", "12": "23")", 4, 1, 12},
      {"condenser and reboiler marks", "DISTL",
       R"("C": "20", "2": "21", "3": "22", "11": "23", "R": "24", "x": "1")", 5, 2, 11},
      {"side stripper counts rows", "SIDESTRIPPER", R"("C": "20", "5": "21", "9": "22")", 3, 1,
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = ReadFixture("column.json");
    // With the count slot gone, the stage pressure table "C1 P" is the only source of the stage
    // count.
    text = Replace(text, "\"Number of stages\": 14,", "\"STAGE PRESSURE\": \"C1 P\",");
    text = Replace(text, "\"ITEM MODEL\": \"DISTL\"",
                   std::string("\"ITEM MODEL\": \"") + c.model + "\"");
    // The fixture's empty PROC object is replaced by one holding the table.
    text = Replace(text, "\"PROC\": {}",
                   std::string("\"PROC\": { \"C1 P\": { \"slots\": {") + c.labels + "} } }");
    auto session = Install(text);
    auto tower = MakeTower(*session);
    // The stage-table step is called directly.
    EXPECT_EQ(tower->tw_setup_get_theoretical_number_of_stages(), 1);
    EXPECT_EQ(tower->Tray().number_of_stages, c.count);
    EXPECT_EQ(tower->Tray().start_stage, c.start);
    EXPECT_EQ(tower->Tray().end_stage, c.end);
  }
}

TEST(TowerSetup, ProfileWithoutMinimumSlotIsReadFromItsStageTable) {
  std::string text = ReadFixture("column.json");
  text = Replace(text, R"("Stage temperature MINIMUM VALUE": { "value": 60, "units": "DEG C" },)",
                 R"("Stage temperature": "C1 T",)");
  text = Replace(text, "\"PROC\": {}",
                 R"("PROC": { "C1 T": { "slots": { "2": "40", "3": "0", "4": "x", "5": "95" } } })");
  auto session = Install(text);
  auto tower = MakeTower(*session);
  tower->GetLastInfo();
  ASSERT_EQ(tower->tw_setup_main(), 1);
  // 95 and 0 C: a row of 0 is a temperature like any other (32 F); the
  // non-number row is skipped.
  EXPECT_NEAR(tower->Tray().max_stage_temperature, 203.0, 1e-9);
  EXPECT_NEAR(tower->Tray().min_stage_temperature, 32.0, 1e-9);
}

// In each case one slot is deleted or the simulator number is changed. The run returns 0, and
// Errors holds exactly that step's single message.
TEST(TowerSetup, FailedStepsStopWithTheirErrors) {
  struct Case {
    const char* from;
    const char* to;
    const char* error;
  };
  const Case cases[] = {
      {R"("Number of stages": 14,
      "Condenser duty": { "value": -5000000, "units": "BTU/H" },
      "Reboiler duty": { "value": 6000000, "units": "BTU/H" },)",
       "", "Column stages could not be obtained."},
      {R"("Stage pressure MINIMUM VALUE": { "value": 220, "units": "KPA" },)", "",
       "Column pressures could not be obtained."},
      {R"("STAGE VAPOR FLOW RATES MAXIMUM VALUE": { "value": 250, "units": "KMOL/H" },)", "",
       "Column vapor flows could not be obtained."},
      {"\"simulator\": 1", "\"simulator\": 7", "Column stages could not be obtained."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    auto session = Install(Replace(ReadFixture("column.json"), c.from, c.to));
    auto tower = MakeTower(*session);
    tower->GetLastInfo();
    EXPECT_EQ(tower->tw_setup_main(), 0);
    EXPECT_EQ(Lines(tower->Errors()), std::vector<std::string>{c.error});
  }
}

// The column's stage profiles are there, but a shortcut model takes its
// data from the streams: the fixture's streams carry no liquid mass flow, and
// no "TRAY R/R-MIN" table counts the SimSci shortcut's stages.
TEST(TowerSetup, ShortcutModelsReadNoStageProfiles) {
  const struct {
    const char* model;
    const char* error;
  } cases[] = {{"shortcut", "Information related to operating stages not present."},
               {"Vumpa", "Stage liquid flow cannot be estimated."},
               {"TEBRO", "Stage liquid flow cannot be estimated."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    auto session = Install(Replace(ReadFixture("column.json"), "\"ITEM MODEL\": \"DISTL\"",
                                   std::string("\"ITEM MODEL\": \"") + c.model + "\""));
    auto tower = MakeTower(*session);
    tower->GetLastInfo();
    EXPECT_EQ(tower->tw_setup_main(), 0);
    EXPECT_EQ(Lines(tower->Errors()), std::vector<std::string>{c.error});
    // The stage pressure stays 0, which shows the profiles were never read.
    EXPECT_EQ(tower->Tray().max_stage_pressure, 0);
  }
}

TEST(TowerSetup, StageInfoPairsTheTwoStageObjectsAndSkipsCondenserAndReboiler) {
  // 10 stages with a condenser and a reboiler: the rows 1 and 12 are theirs.
  std::string rows;
  for (int stage = 1; stage <= 12; ++stage)
    rows += (stage > 1 ? ", \"" : "\"") + std::to_string(stage) + "\": \"" +
            std::to_string(100 + stage) + "\"";
  std::string text = ReadFixture("column.json");
  // A count of 12 with the fixture's two duties gives 10 stages, numbered 2 to 11. The liquid and
  // vapour tables are named here.
  text = Replace(text, "\"Number of stages\": 14,",
                 R"("Number of stages": 12, "STAGE LIQUID FLOW RATES": "C1 L", )"
                 R"("STAGE VAPOR FLOW RATES": "C1 V",)");
  // The two flow tables go into block_data, inserted before the "items" key, rather than into
  // PROC.
  text = Replace(text, "\"items\":",
                 "\"block_data\": { \"C1 L\": { \"slots\": {" + rows +
                     "} }, \"C1 V\": { \"slots\": {" + rows + "} } },\n  \"items\":");
  auto session = Install(text);
  auto tower = MakeTower(*session);
  ASSERT_EQ(tower->tw_setup_get_total_trays_start_tray_and_end_tray(), 1);
  ASSERT_EQ(tower->Tray().number_of_stages, 10);
  CStrList stages, liquid, vapour;
  // Only rows 2 to 11 are returned, in order. Stage 2 pairs with liquid "102", and stage 11 pairs
  // with vapour "111".
  ASSERT_EQ(tower->tw_setup_get_stage_info(stages, liquid, vapour), 1);
  ASSERT_EQ(stages.GetLength(), 10);
  EXPECT_STREQ(stages.GetTextAt(0), "2");
  EXPECT_STREQ(stages.GetTextAt(9), "11");
  EXPECT_STREQ(liquid.GetTextAt(0), "102");
  EXPECT_STREQ(vapour.GetTextAt(9), "111");

  double mass = 0.0;
  // With empty units the flow is taken as lbmol and multiplied by the MW, so 10 x 18 = 180. KMOL/H
  // is converted first, so 10 / 0.45359237 x 2 = 44.09. A negative flow returns 0.
  EXPECT_EQ(tower->tw_setup_get_stage_mass_rate(10.0, "", 18.0, mass), 1);
  EXPECT_EQ(mass, 180.0);
  EXPECT_EQ(tower->tw_setup_get_stage_mass_rate(10.0, "KMOL/H", 2.0, mass), 1);
  EXPECT_NEAR(mass, 20.0 / kKmolPerLbmol, 1e-9);
  EXPECT_EQ(tower->tw_setup_get_stage_mass_rate(-1.0, "", 2.0, mass), 0);
}

TEST(TowerSetup, InletMaximaHaveAmbientFloors) {
  std::string text = ReadFixture("column.json");
  // The feed is made cold, at 60 F and 10 psia, and Water is named as its primary fluid. The
  // reflux and bottoms return links are then removed, which leaves the feed as the only inlet.
  text = Replace(text, R"("TEMPERATURE": { "value": 200, "units": "DEG F" },
        "PRESSURE": { "value": 45, "units": "PSIA" })",
                 R"("TEMPERATURE": { "value": 60, "units": "DEG F" },
        "PRESSURE": { "value": 10, "units": "PSIA" }, "PRIMARY FLUID COMPONENT": "Water")");
  text = Replace(text, "\"REFLUX\": \"R1\",", "");
  text = Replace(text, "\"BOTTOMS RETURN\": \"BR1\",", "");
  auto session = Install(text);
  auto tower = MakeTower(*session);
  tower->GetLastInfo();
  ASSERT_EQ(tower->tw_setup_main(), 1);
  // The feed's 60 F and 10 psia lie below the floors, so 77 F and 15 psia are reported instead.
  EXPECT_EQ(tower->Tray().stream_max_temperature, 77.0);
  EXPECT_EQ(tower->Tray().stream_max_pressure, 15.0);
  EXPECT_STREQ(tower->Tray().primary_fluid, "Water");
}

}  // namespace
