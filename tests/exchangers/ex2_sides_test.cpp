// Tests of the exchanger's shell and tube sides: the position rules, the
// user's hot side, the three configurations' assigners and the utility of a
// process stream without a partner.
#include <gtest/gtest.h>

#include <string>

#include "ex2_test_support.h"

namespace {

using ex2_test::Has;
using ex2_test::InstallSides;
using ex2_test::MakeHx;
using ex2_test::Set;

// Position rules ------------------------------------------------------------------------------

TEST(HxSides, PositionRulesInOrderWithTheirNotes) {
  auto session = InstallSides();
  struct Case {
    const char* category;
    const char* item;
    const char* fl2;
    const char* fl1_phase;
    double fl1_p, fl2_p, fl1_t_in, fl2_t_in;
    const char* position;
    const char* calculation;
    const char* note;  // or null
  };
  const Case cases[] = {
      {"DRB", "KETTLE", "Water", "Liquid", 1, 2, 1, 2, "fluid 1",
       "hx_fluid_position_shell: For Kettle reboilers the process(hot) fluid is assigned to the "
       "shell side.",
       nullptr},
      {"DRB", "THERMOSIPH", "Water", "Liquid", 1, 2, 1, 2, "fluid 2",
       "hx_fluid_position_shell: For THERMOSIPH reboilers the process(hot) fluid is assigned to "
       "the tube side.",
       nullptr},
      {"DHE", "KETTLE", "Air", "Liquid", 1, 2, 1, 2, "fluid 2",  // rules 1, 2 for DRB only
       "hx_fluid_position_shell: Fluid2 is found to be AIR and so is assigned to the the shell "
       "side.",
       nullptr},
      {"DRB", "AIRCOOLER", "Water", "Liquid", 1, 2, 1, 2, "fluid 2",
       "hx_fluid_position_shell: For AIR COOLER the process fluid is assigned to the tube side.",
       nullptr},
      {"DHE", "TEMA EXCH", "STEAM", "Liquid", 1, 2, 1, 2, "fluid 1",
       "hx_fluid_position_shell: fl2 is Steam and fl1 is NOT a medium/heavy HC liq(fouling); So, "
       "the Steam is assigned to the tube side.",
       nullptr},
      {"DHE", "TEMA EXCH", "water", "Gas", 1, 2, 1, 2, "fluid 1",
       "hx_fluid_position_shell: fl2 is Water, and fl1 is NOT a Gas; Here, the Water stream is "
       "assigned to the tube side.",
       "One stream is Water and the other stream is not a Gas. Here, the water stream is "
       "assigned to the Tube side."},
      {"DHE", "TEMA EXCH", "Refrigerant-ethylene", "Gas", 1, 2, 1, 2, "fluid 1",
       "hx_fluid_position_shell: Fluid 2 - Refrigerant-ethylene; Assign the Refrigerant to the "
       "tube side.",
       "Utility stream was found to be Refrigerant-ethylene.  It is assigned to the tube side."},
      {"DHE", "TEMA EXCH", "refrigerant", "Gas", 150, 100, 1, 2, "fluid 2",  // case-sensitive
       "hx_fluid_position_shell: (Higher P fluid assigned to Tube side) refrigerant(has low P), "
       "it is assigned to Shell",
       nullptr},
      {"DHE", "TEMA EXCH", "Oil", "Gas", 0, 0, 1, 2, "fluid 2",  // two missing pressures
       "hx_fluid_position_shell: (Higher P fluid assigned to Tube side) Oil(has low P), it is "
       "assigned to Shell",
       nullptr},
      {"DHE", "TEMA EXCH", "Oil", "GAS", 100, 150, 1, 2, "fluid 1",
       "hx_fluid_position_shell: (Gas phase - Tube side )Based on phase for Naphtha = Gas, it is "
       "assigned to Shell",
       nullptr},
      {"DHE", "TEMA EXCH", "Oil", "Liquid", 100, 150, 300, 200, "fluid 2",
       "hx_fluid_position_shell: Higher temperature - tube side Naphtha(fl1_t_in > fl2_t_in) it "
       "is assigned to tubeside",
       nullptr},
      {"DHE", "TEMA EXCH", "Oil", "Liquid", 100, 150, 200, 300, "fluid 2",
       "hx_fluid_position_shell: None of the conditions were satisfied and so default assigment "
       "of utility fluid to shell side.",
       nullptr},
  };
  for (const Case& c : cases) {
    auto hx = MakeHx(*session, "E201COMP");
    hx->SetCategoryCode(c.category);
    hx->SetItemCode(c.item);
    char position[128] = "";
    hx->hx_fluid_position_shell(position, "Naphtha", c.fl2, c.fl1_phase, "sensible", c.fl1_t_in,
                                0, c.fl1_p, c.fl2_t_in, 0, c.fl2_p);
    EXPECT_STREQ(position, c.position) << c.calculation;
    EXPECT_EQ(ex2_test::Joined(hx->Calculations()), c.calculation);
    EXPECT_EQ(ex2_test::Joined(hx->Notes()), c.note ? c.note : "") << c.calculation;
  }
  // The last rule leaves a position already given alone, without a note.
  auto hx = MakeHx(*session, "E201COMP");
  char position[128] = "fluid 1";
  hx->hx_fluid_position_shell(position, "Naphtha", "Oil", "Liquid", "sensible", 200, 0, 100, 300,
                              0, 150);
  EXPECT_STREQ(position, "fluid 1");
  EXPECT_EQ(hx->Calculations().GetLength(), 0);
  // From a known hot side: fluid 1 is hot when its hotter end is at least
  // fluid 2's.
  const struct {
    const char* hot_side;
    double fl1_t_out;
    const char* position;
  } known[] = {{"shell", 300, "fluid 1"}, {"Tube", 300, "fluid 2"}, {"Tube", 200, "fluid 1"}};
  for (const auto& k : known) {
    SCOPED_TRACE(testing::Message() << k.hot_side << " " << k.fl1_t_out);
    hx->hx_fluid_check_shell_fluid_position(k.hot_side, position, 100, k.fl1_t_out, 200, 250);
    EXPECT_STREQ(position, k.position);
  }
}

// The three assigners -----------------------------------------------------------------------------

void SetHotCold(HX_INFO& r) {
  Set(r.fl1_component, "Naphtha");
  Set(r.hot_phase, "Liquid");
  Set(r.hot_ht_process, "sensible");
  r.hot_mass_flow = 10000;
  r.hot_t_in = 280;
  r.hot_t_out = 170;
  r.hot_p_in = 100;
  Set(r.hot_in_stream, "H-IN");
  Set(r.hot_out_stream, "H-OUT");
  Set(r.fl2_component, "Oil");
  Set(r.cold_phase, "Liquid");
  Set(r.cold_ht_process, "sensible");
  r.cold_mass_flow = 20000;
  r.cold_t_in = 95;
  r.cold_t_out = 150;
  r.cold_p_in = 150;
  Set(r.cold_in_stream, "C-IN");
  Set(r.cold_out_stream, "C-OUT");
}

TEST(HxSides, HotAndColdStreamsByRuleOrByTheUser) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E201COMP");
  HX_INFO& r = hx->Rec();
  SetHotCold(r);
  // Rule 10: the hotter fluid 1 goes to the tubes.
  ASSERT_EQ(hx->hx_fluid(HX_MODEL_HOT_COLD), 1);
  EXPECT_STREQ(r.shell_fluid, "Oil");
  EXPECT_EQ(r.shell_mass_flow, 20000.0);
  EXPECT_EQ(r.shell_t_in, 95.0);
  EXPECT_EQ(r.shell_p, 150.0);
  EXPECT_STREQ(r.shell_in_stream, "C-IN");
  EXPECT_STREQ(r.tube_fluid, "Naphtha");
  EXPECT_EQ(r.tube_t_out, 170.0);
  EXPECT_STREQ(r.tube_out_stream, "H-OUT");
  EXPECT_STREQ(r.hot_side, "Tube");

  // The user's "Tube" for the hot stream, with its note and no rule.
  auto user = MakeHx(*session, "E201COMP");
  SetHotCold(user->Rec());
  Set(user->Rec().hot_side, "SHELL");
  ASSERT_EQ(user->hx_fluid(HX_MODEL_HOT_UTIL), 1);
  EXPECT_STREQ(user->Rec().shell_fluid, "Naphtha");
  EXPECT_STREQ(user->Rec().shell_in_stream, "H-IN");
  EXPECT_STREQ(user->Rec().hot_side, "Shell");
  EXPECT_EQ(ex2_test::Joined(user->Calculations()),
            "Fluid assignment to shell/tube side based on user specification for hot stream "
            "side");
}

TEST(HxSides, SimulatorSteamGoesToTheTubes) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E203COMP");
  HX_INFO& r = hx->Rec();
  Set(r.fl1_component, "Water");
  Set(r.cold_phase, "Liquid");
  r.cold_t_in = 95;
  r.cold_t_out = 150;
  Set(r.cold_in_stream, "C-IN");
  Set(r.cold_out_stream, "C-OUT");
  Set(r.fl2_component, "Steam");
  Set(r.hot_phase, "gas");
  Set(r.hot_ht_process, "condensation");
  r.hot_mass_flow = 720;
  r.hot_t_in = r.hot_t_out = 281;
  Set(r.hot_in_stream, "Utility from simulator");
  Set(r.hot_out_stream, "Utility from simulator");
  ASSERT_EQ(hx->hx_fluid(HX_MODEL_COLD_UTIL), 1);
  EXPECT_STREQ(r.shell_fluid, "Water");
  EXPECT_STREQ(r.tube_fluid, "Steam");
  EXPECT_STREQ(r.tube_ht_process, "condensation");
  EXPECT_EQ(r.tube_mass_flow, 720.0);
  EXPECT_STREQ(r.tube_in_stream, "Utility from simulator");
  EXPECT_STREQ(r.hot_side, "Tube");
}

// A process stream cooled from 180 to 110 DEG F, its partner still to choose.
void SetCooledProcess(HX_INFO& r) {
  Set(r.hot_in_stream, "S-IN");
  Set(r.hot_out_stream, "S-OUT");
  Set(r.cold_in_stream, "NONE");
  Set(r.cold_out_stream, "NONE");
  Set(r.util_resource, "NONE");
  Set(r.fl1_component, "Light Hydrocarbon Liquid");
  Set(r.proc_phase, "Liquid");
  Set(r.proc_ht_process, "sensible");
  r.proc_mass_flow = 10000;
  r.proc_t_in = 180;
  r.proc_t_out = 110;
  r.proc_p_in = 50;
}

TEST(HxSides, ProcessStreamWithTheBestUtility) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E203COMP");
  HX_INFO& r = hx->Rec();
  SetCooledProcess(r);
  ASSERT_EQ(hx->hx_fluid(HX_MODEL_IN_EX), 1);
  EXPECT_STREQ(r.util_name, "CW1");
  EXPECT_STREQ(r.util_resource, "CW1-KVP UTILITY");
  EXPECT_EQ(r.util_t_in, 75.0);
  EXPECT_EQ(r.util_p, 60.0);
  EXPECT_EQ(r.util_design_p, 90.0);
  EXPECT_EQ(r.util_design_t, 150.0);
  EXPECT_EQ(r.util_energy_per_mass, 25.0);
  // Rule 6: the process on the shell, the water (the marked pair) in the tubes.
  EXPECT_STREQ(r.shell_fluid, "Light Hydrocarbon Liquid");
  EXPECT_STREQ(r.shell_in_stream, "S-IN");
  EXPECT_STREQ(r.tube_fluid, "Water");
  EXPECT_STREQ(r.tube_in_stream, "NONE");
  EXPECT_EQ(r.tube_mass_flow, 0.0);
  EXPECT_STREQ(r.hot_side, "Shell");
  EXPECT_TRUE(Has(hx->Notes(), "One stream is Water"));

  // The user's "Tube": the process in the tubes, no rule, no note.
  auto user = MakeHx(*session, "E203COMP");
  SetCooledProcess(user->Rec());
  Set(user->Rec().hot_side, "Tube");
  ASSERT_EQ(user->hx_fluid(HX_MODEL_IN_EX), 1);
  EXPECT_STREQ(user->Rec().tube_in_stream, "S-IN");
  EXPECT_EQ(user->Calculations().GetLength(), 0);

  // A resource naming an entry that no longer exists falls back to the choice.
  auto gone = MakeHx(*session, "E203COMP");
  SetCooledProcess(gone->Rec());
  Set(gone->Rec().util_resource, "CW9-KVP UTILITY");
  ASSERT_EQ(gone->hx_fluid_select_utility_fluid(), 1);
  EXPECT_STREQ(gone->Rec().util_resource, "CW1-KVP UTILITY");
  // A resource naming an existing entry is taken as it is.
  Set(gone->Rec().util_resource, "CW2-KVP UTILITY");
  ASSERT_EQ(gone->hx_fluid_select_utility_fluid(), 1);
  EXPECT_STREQ(gone->Rec().util_name, "CW2");
}

TEST(HxSides, NoUtilityEndsTheAssignment) {
  auto session = InstallSides();
  const char* no_utility =
      "No appropriate utility available. Please check the utility specification file.";
  // Heated from 120 to 299.5: the only heat source (300 -> 290) cannot serve.
  auto hx = MakeHx(*session, "E203COMP");
  HX_INFO& r = hx->Rec();
  SetCooledProcess(r);
  r.proc_t_in = 120;
  r.proc_t_out = 299.5;
  Set(r.util_resource, "CW9-KVP UTILITY");
  EXPECT_EQ(hx->hx_fluid(HX_MODEL_IN_EX), 0);
  EXPECT_TRUE(Has(hx->Errors(), "Specified utilities are unable to perform the heat transfer."));
  EXPECT_TRUE(Has(hx->Errors(), no_utility));
  EXPECT_STREQ(r.shell_fluid, "");
  EXPECT_STREQ(r.util_resource, "CW9");  // cut until a choice succeeds

  // Specifications that cannot be opened.
  auto closed = MakeHx(*session, "E203COMP");
  SetCooledProcess(closed->Rec());
  closed->SetUtilFile("NOPE");
  EXPECT_EQ(closed->hx_fluid(HX_MODEL_IN_EX), 0);
  EXPECT_EQ(ex2_test::Joined(closed->Errors()), no_utility);
}

TEST(HxSides, AirCoolerTakesAirAtItsCriteria) {
  auto session = InstallSides();
  auto hx = MakeHx(*session, "E202COMP");
  HX_INFO& r = hx->Rec();
  SetCooledProcess(r);
  r.air_t_in = 77;
  r.air_t_out = 70;
  ASSERT_EQ(hx->hx_fluid(HX_MODEL_IN_EX), 1);
  EXPECT_STREQ(r.util_name, "Air");
  EXPECT_STREQ(r.fl2_component, "Inorganic Gas");
  EXPECT_EQ(r.util_t_in, 77.0);
  EXPECT_EQ(r.util_t_out, 87.0);  // not above the inlet: inlet + 10
  EXPECT_EQ(r.util_design_t, 70.0);
  EXPECT_EQ(r.util_p, 14.6);
  EXPECT_STREQ(r.util_resource, "Air-KVP UTILITY");
  // Rule 3: the process in the tubes.
  EXPECT_STREQ(r.tube_fluid, "Light Hydrocarbon Liquid");
  EXPECT_STREQ(r.shell_fluid, "Inorganic Gas");
  EXPECT_STREQ(r.hot_side, "Tube");
  // Blanks in the item code count here.
  hx->SetItemCode("AIRCOOLER");
  EXPECT_EQ(hx->hx_fluid_utility_determine_air_properties(), 0);
}

}  // namespace
