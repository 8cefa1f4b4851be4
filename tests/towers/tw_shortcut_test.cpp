// Tests of the process data of shortcut column models: stage counts of the
// Vireo and SimSci shortcuts, the distillate and the stage extremes from the
// feeds and exits, the fluid rules and the vapour density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tw_test_support.h"

namespace {

using namespace tw_test;

const std::string kExitsInOrder = "\"Exit stream\": [\"DIST\", \"BTMS\"]";

// The VUMPA column of 16.6 stages (condenser and reboiler) with its feed at
// 220 F, 60 psia, 40 000 LB/H of liquid at 52 PCF, MW 70; DIST at 110 F, 55
// psia, 15 000 LB/H, MW 58; BTMS at 300 F, 62 psia, 25 000 LB/H of liquid at
// 48 PCF, MW 90; reflux ratio 2.2. Listed either way, the distillate is DIST
// and BTMS counts as a bottoms exit.
TEST(TowerShortcut, ExitsGiveTheSameProcessDataInEitherOrder) {
  for (const char* exits : {"\"Exit stream\": [\"DIST\", \"BTMS\"]",
                            "\"Exit stream\": [\"BTMS\", \"DIST\"]"}) {
    SCOPED_TRACE(exits);
    auto session = Install(Replace(ReadFixture("shortcut.json"), kExitsInOrder, exits));
    auto tower = MakeTower(*session);
    tower->GetLastInfo();
    ASSERT_EQ(tower->tw_setup_main(), 1) << Lines(tower->Errors()).size();
    const QM_TW_INFO& tw = tower->Tray();
    // 16.6 less the condenser and the reboiler; end ceil(16.6) - 1.
    EXPECT_NEAR(tw.number_of_stages, 14.6, 1e-12);
    EXPECT_EQ(tw.start_stage, 2);
    EXPECT_EQ(tw.end_stage, 16);
    EXPECT_EQ(tw.distillate_flow, 15000);
    EXPECT_EQ(tw.max_vapor_flow, 3.2 * 15000);
    // The feed's liquid is the largest (BTMS 25 000 LB/H is not), so the
    // liquid keeps the feed's MW and density.
    EXPECT_EQ(tw.max_liquid_flow, 40000);
    EXPECT_EQ(tw.liq_mol_weight, 70);
    EXPECT_EQ(tw.liq_density, 52);
    EXPECT_EQ(tw.vap_mol_weight, 58);
    EXPECT_EQ(tw.max_stage_temperature, 300);
    EXPECT_EQ(tw.min_stage_temperature, 110);
    EXPECT_NEAR(tw.max_stage_pressure, 62, 1e-9);
    EXPECT_NEAR(tw.min_stage_pressure, 55, 1e-9);
    // 55 psia = 3.7425 ATM, 300 F = 422.04 K: 3.7425 x 58 / (1.1835 x 422.04).
    EXPECT_NEAR(tw.vap_density, 0.43458, 1e-5);
    EXPECT_STREQ(tw.stage_flow_units, "LB/H");
    EXPECT_STREQ(tw.stage_temperature_units, "DEG F");
    EXPECT_EQ(tw.stream_max_temperature, 220);
    EXPECT_EQ(tower->Warnings().GetLength(), 0);
    // Then the sieve design of these loads: 3.692 ft before rounding.
    ASSERT_EQ(tower->Size(), 1);
    EXPECT_NEAR(tower->Tray().tower_diameter, 3.692, 5e-4);
  }
}

TEST(TowerShortcut, FluidRulesFillWhatTheStreamsLeaveOpen) {
  {
    // "Number of stages" 12.4 with both duties: 10.4 stages, 2 to 12.
    // A vapour MW of 44 above the liquid's 18 raises the liquid's to 44.
    std::string text = Replace(ReadFixture("shortcut.json"), "\"Number of stages\": 16.6",
                               "\"Number of stages\": 12.4");
    text = Replace(text, "\"MOLECULAR WEIGHT\": 70", "\"MOLECULAR WEIGHT\": 18");
    text = Replace(text, "\"MOLECULAR WEIGHT\": 58", "\"MOLECULAR WEIGHT\": 44");
    auto session = Install(text);
    auto tower = MakeTower(*session);
    tower->GetLastInfo();
    ASSERT_EQ(tower->tw_setup_main(), 1);
    EXPECT_NEAR(tower->Tray().number_of_stages, 10.4, 1e-12);
    EXPECT_EQ(tower->Tray().start_stage, 2);
    EXPECT_EQ(tower->Tray().end_stage, 12);
    EXPECT_EQ(tower->Tray().liq_mol_weight, 44);
  }
  {
    // A bottoms exit with more liquid than the feed (50 000 against 40 000
    // LB/H) carries the liquid: its MW 90 raises the feed's 70; the density
    // takes the larger of 52 and 48 PCF, 52.
    const std::string text =
        Replace(ReadFixture("shortcut.json"),
                R"("LIQUID MASS FLOW": { "value": 25000, "units": "LB/H" })",
                R"("LIQUID MASS FLOW": { "value": 50000, "units": "LB/H" })");
    auto session = Install(text);
    auto tower = MakeTower(*session);
    tower->GetLastInfo();
    ASSERT_EQ(tower->tw_setup_main(), 1);
    EXPECT_EQ(tower->Tray().max_liquid_flow, 50000);
    EXPECT_EQ(tower->Tray().liq_mol_weight, 90);
    EXPECT_EQ(tower->Tray().liq_density, 52);
  }
  // Exits at absolute zero (-459.67 DEG F; colder ones are no possible
  // state and are not used) and a feed without liquid (so its temperature
  // does not count): no vapour density from the gas law at 0 K, so the
  // default 0.075 PCF with its warning.
  std::string text = ReadFixture("shortcut.json");
  text = Replace(text, "\"LIQUID MASS FLOW\": { \"value\": 40000, \"units\": \"LB/H\" },", "");
  text = Replace(text, "\"value\": 110, \"units\": \"DEG F\"",
                 "\"value\": -459.67, \"units\": \"DEG F\"");
  text = Replace(text, "\"value\": 300, \"units\": \"DEG F\"",
                 "\"value\": -459.67, \"units\": \"DEG F\"");
  auto session = Install(text);
  auto tower = MakeTower(*session);
  tower->GetLastInfo();
  ASSERT_EQ(tower->tw_setup_main(), 1);
  EXPECT_EQ(tower->Tray().vap_density, 0.075);
  EXPECT_EQ(Lines(tower->Warnings()),
            (std::vector<std::string>{
                "Vapor phase density could not be obtained.",
                "Default value of 0.075 PCF is used. Please check your results."}));
}

// The SimSci shortcut counts its stages from the R/R-minimum table: the row
// within 0.01 of the criterion "R/R-Minimum" (2.0 when none), less a
// condenser and a reboiler listed under that count in the duty tables.
TEST(TowerShortcut, SimsciShortcutTakesItsStagesFromTheRrMinimumTable) {
  struct Case {
    const char* name;
    const char* rows;
    const char* criterion;  // extra design criterion slots
    int result;
    double stages, start, end;
  };
  const Case cases[] = {
      {"criterion default 2.0, duties under 10", R"("8": "2.6", "10": "2.0", "12": "1.7")", "", 1,
       8, 2, 9},
      {"2.02 is not 2.0, an empty duty removes nothing", R"("8": "2.02", "12": "2.0")", "", 1,
       12, 1, 12},
      {"no row for 1.5", R"("8": "2.6", "10": "2.0", "12": "1.7")",
       "\"R/R-Minimum\": 1.5, ", 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = ReadFixture("shortcut.json");
    text = Replace(text, "\"simulator\": 1", "\"simulator\": 5");
    text = Replace(text, "\"ITEM MODEL\": \"VUMPA\"",
                   R"("ITEM MODEL": "SHORTCUT", "MINIMUM REFLUX RATIO": 1.1,
      "TRAY R/R-MIN": "C1 RR", "TRAY CONDENSER DUTY": "C1 CD", "TRAY REBOILER DUTY": "C1 RD")");
    text = Replace(text, "\"PROC\": {}",
                   std::string("\"PROC\": { \"C1 RR\": { \"slots\": { ") + c.rows +
                       R"( } }, "C1 CD": { "slots": { "10": "-5000000" } },
      "C1 RD": { "slots": { "10": "6000000", "12": "" } } })");
    text = Replace(text, "\"design_criteria\": { \"DTW TRAYED\": {",
                   std::string("\"design_criteria\": { \"DTW TRAYED\": { ") + c.criterion);
    auto session = Install(text);
    auto tower = MakeTower(*session);
    tower->GetLastInfo();
    EXPECT_EQ(tower->tw_setup_main(), c.result);
    EXPECT_EQ(tower->Tray().number_of_stages, c.stages);
    EXPECT_EQ(tower->Tray().start_stage, c.start);
    EXPECT_EQ(tower->Tray().end_stage, c.end);
    if (c.result == 1) {
      // Reflux 1.1 x 2.0 = 2.2: (2.2 + 1) x 15 000 LB/H.
      EXPECT_NEAR(tower->Tray().max_vapor_flow, 48000, 1e-9);
    } else {
      EXPECT_EQ(Lines(tower->Errors()),
                std::vector<std::string>{"Information related to operating stages not present."});
    }
  }
}

}  // namespace
