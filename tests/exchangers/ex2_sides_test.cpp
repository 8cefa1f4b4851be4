// Tests of the exchanger's shell and tube sides: the position rules, the
// user's hot side, the three configurations' assigners and the utility of a
// process stream without a partner.
#include <gtest/gtest.h>

#include <string>

#include "ex2_test_support.h"

namespace {

using ex2_test::ExpectFields;
using ex2_test::ExpectLines;
using ex2_test::Fields;
using ex2_test::InstallSides;
using ex2_test::Lines;
using ex2_test::MakeHx;
using ex2_test::Put;
using ex2_test::Set;
using ex2_test::SideHx;
using Rec = HX_INFO;

// Position rules ------------------------------------------------------------------------------

TEST(HxSides, PositionRulesInOrderWithTheirNotes) {
  auto session = InstallSides();
  // Each row names the inputs its rule turns on; the others keep these defaults.
  struct Case {
    const char* category = "DHE";   // or null for the item's own
    const char* item = "TEMA EXCH";  // likewise
    const char* fl2;
    const char* fl1_phase = "Liquid";
    double fl1_p = 1, fl2_p = 2, fl1_t_in = 1, fl2_t_in = 2;
    const char* position_before = "";  // a position already given
    const char* position;
    const char* calculation;
    const char* note = "";
  };
  const Case cases[] = {
      {.category = "DRB", .item = "KETTLE", .fl2 = "Water", .position = "fluid 1",
       .calculation = "hx_fluid_position_shell: For Kettle reboilers the process(hot) fluid is "
                      "assigned to the shell side."},
      {.category = "DRB", .item = "THERMOSIPH", .fl2 = "Water", .position = "fluid 2",
       .calculation = "hx_fluid_position_shell: For THERMOSIPH reboilers the process(hot) fluid "
                      "is assigned to the tube side."},
      // Rules 1 and 2 are for DRB only.
      {.item = "KETTLE", .fl2 = "Air", .position = "fluid 2",
       .calculation = "hx_fluid_position_shell: Fluid2 is found to be AIR and so is assigned to "
                      "the the shell side."},
      {.category = "DRB", .item = "AIRCOOLER", .fl2 = "Water", .position = "fluid 2",
       .calculation = "hx_fluid_position_shell: For AIR COOLER the process fluid is assigned to "
                      "the tube side."},
      {.fl2 = "STEAM", .position = "fluid 1",
       .calculation = "hx_fluid_position_shell: fl2 is Steam and fl1 is NOT a medium/heavy HC "
                      "liq(fouling); So, the Steam is assigned to the tube side."},
      {.fl2 = "water", .fl1_phase = "Gas", .position = "fluid 1",
       .calculation = "hx_fluid_position_shell: fl2 is Water, and fl1 is NOT a Gas; Here, the "
                      "Water stream is assigned to the tube side.",
       .note = "One stream is Water and the other stream is not a Gas. Here, the water stream "
               "is assigned to the Tube side."},
      {.fl2 = "Refrigerant-ethylene", .fl1_phase = "Gas", .position = "fluid 1",
       .calculation = "hx_fluid_position_shell: Fluid 2 - Refrigerant-ethylene; Assign the "
                      "Refrigerant to the tube side.",
       .note = "Utility stream was found to be Refrigerant-ethylene.  It is assigned to the tube "
               "side."},
      // The refrigerant rule is case-sensitive.
      {.fl2 = "refrigerant", .fl1_phase = "Gas", .fl1_p = 150, .fl2_p = 100, .position = "fluid 2",
       .calculation = "hx_fluid_position_shell: (Higher P fluid assigned to Tube side) "
                      "refrigerant(has low P), it is assigned to Shell"},
      // Two missing pressures.
      {.fl2 = "Oil", .fl1_phase = "Gas", .fl1_p = 0, .fl2_p = 0, .position = "fluid 2",
       .calculation = "hx_fluid_position_shell: (Higher P fluid assigned to Tube side) Oil(has "
                      "low P), it is assigned to Shell"},
      {.fl2 = "Oil", .fl1_phase = "GAS", .fl1_p = 100, .fl2_p = 150, .position = "fluid 1",
       .calculation = "hx_fluid_position_shell: (Gas phase - Tube side )Based on phase for "
                      "Naphtha = Gas, it is assigned to Shell"},
      {.fl2 = "Oil", .fl1_p = 100, .fl2_p = 150, .fl1_t_in = 300, .fl2_t_in = 200,
       .position = "fluid 2",
       .calculation = "hx_fluid_position_shell: Higher temperature - tube side "
                      "Naphtha(fl1_t_in > fl2_t_in) it is assigned to tubeside"},
      {.fl2 = "Oil", .fl1_p = 100, .fl2_p = 150, .fl1_t_in = 200, .fl2_t_in = 300,
       .position = "fluid 2",
       .calculation = "hx_fluid_position_shell: None of the conditions were satisfied and so "
                      "default assigment of utility fluid to shell side."},
      // The last rule leaves a position already given alone, without a note.
      {.category = nullptr, .item = nullptr, .fl2 = "Oil", .fl1_p = 100, .fl2_p = 150,
       .fl1_t_in = 200, .fl2_t_in = 300, .position_before = "fluid 1", .position = "fluid 1",
       .calculation = ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.item << ", " << c.fl2 << ": " << c.calculation);
    auto hx = MakeHx(*session, "E201COMP");
    if (c.category != nullptr) hx->SetCategoryCode(c.category);
    if (c.item != nullptr) hx->SetItemCode(c.item);
    char position[128] = "";
    Set(position, c.position_before);
    hx->hx_fluid_position_shell(position, "Naphtha", c.fl2, c.fl1_phase, "sensible", c.fl1_t_in,
                                0, c.fl1_p, c.fl2_t_in, 0, c.fl2_p);
    EXPECT_STREQ(position, c.position);
    ExpectLines(hx->Calculations(), {.whole = c.calculation});
    ExpectLines(hx->Notes(), {.whole = c.note});
  }
  auto hx = MakeHx(*session, "E201COMP");
  char position[128] = "fluid 1";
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

constexpr const char* kNoUtility =
    "No appropriate utility available. Please check the utility specification file.";

// Hot Naphtha from 280 to 170 DEG F at 100 PSI, cold Oil from 95 to 150 at 150.
const Fields kHotCold = {
    {&Rec::fl1_component, "Naphtha"}, {&Rec::hot_phase, "Liquid"},
    {&Rec::hot_ht_process, "sensible"}, {&Rec::hot_mass_flow, 10000.0},
    {&Rec::hot_t_in, 280.0}, {&Rec::hot_t_out, 170.0}, {&Rec::hot_p_in, 100.0},
    {&Rec::hot_in_stream, "H-IN"}, {&Rec::hot_out_stream, "H-OUT"},
    {&Rec::fl2_component, "Oil"}, {&Rec::cold_phase, "Liquid"},
    {&Rec::cold_ht_process, "sensible"}, {&Rec::cold_mass_flow, 20000.0},
    {&Rec::cold_t_in, 95.0}, {&Rec::cold_t_out, 150.0}, {&Rec::cold_p_in, 150.0},
    {&Rec::cold_in_stream, "C-IN"}, {&Rec::cold_out_stream, "C-OUT"}};

// A process stream cooled from 180 to 110 DEG F, its partner still to choose.
const Fields kCooledProcess = {
    {&Rec::hot_in_stream, "S-IN"}, {&Rec::hot_out_stream, "S-OUT"},
    {&Rec::cold_in_stream, "NONE"}, {&Rec::cold_out_stream, "NONE"},
    {&Rec::util_resource, "NONE"}, {&Rec::fl1_component, "Light Hydrocarbon Liquid"},
    {&Rec::proc_phase, "Liquid"}, {&Rec::proc_ht_process, "sensible"},
    {&Rec::proc_mass_flow, 10000.0}, {&Rec::proc_t_in, 180.0}, {&Rec::proc_t_out, 110.0},
    {&Rec::proc_p_in, 50.0}};

// The step a case runs: the whole assignment, or the choice of utility alone.
enum class Step { kAssign, kChooseUtility };

// Each assigner by rule or by the user's side: what the record holds before
// the step, its result, the sides it assigns and its three message lists.
TEST(HxSides, AssignersByRuleOrByTheUser) {
  auto session = InstallSides();
  const struct {
    const char* label;
    const char* component_db;
    const Fields* streams = nullptr;  // a set-up above, or null: `given` alone
    Fields given{};
    const char* util_file = nullptr;  // or null for the item's own
    Step step = Step::kAssign;
    int model = HX_MODEL_IN_EX;
    int result;
    Fields assigned{};
    Lines calculations{};
    Lines notes{};
    Lines errors{};
    void (*then)(SideHx&) = nullptr;  // a further step on the same exchanger
  } cases[] = {
      {.label = "hot and cold: rule 10, the hotter fluid 1 to the tubes",
       .component_db = "E201COMP", .streams = &kHotCold, .model = HX_MODEL_HOT_COLD, .result = 1,
       .assigned = {{&Rec::shell_fluid, "Oil"}, {&Rec::shell_mass_flow, 20000.0},
                    {&Rec::shell_t_in, 95.0}, {&Rec::shell_p, 150.0},
                    {&Rec::shell_in_stream, "C-IN"}, {&Rec::tube_fluid, "Naphtha"},
                    {&Rec::tube_t_out, 170.0}, {&Rec::tube_out_stream, "H-OUT"},
                    {&Rec::hot_side, "Tube"}}},
      {.label = "the user's shell for the hot stream: its note and no rule",
       .component_db = "E201COMP", .streams = &kHotCold, .given = {{&Rec::hot_side, "SHELL"}},
       .model = HX_MODEL_HOT_UTIL, .result = 1,
       .assigned = {{&Rec::shell_fluid, "Naphtha"}, {&Rec::shell_in_stream, "H-IN"},
                    {&Rec::hot_side, "Shell"}},
       .calculations = {.whole = "Fluid assignment to shell/tube side based on user "
                                 "specification for hot stream side"}},
      {.label = "simulator steam goes to the tubes", .component_db = "E203COMP",
       .given = {{&Rec::fl1_component, "Water"}, {&Rec::cold_phase, "Liquid"},
                 {&Rec::cold_t_in, 95.0}, {&Rec::cold_t_out, 150.0},
                 {&Rec::cold_in_stream, "C-IN"}, {&Rec::cold_out_stream, "C-OUT"},
                 {&Rec::fl2_component, "Steam"}, {&Rec::hot_phase, "gas"},
                 {&Rec::hot_ht_process, "condensation"}, {&Rec::hot_mass_flow, 720.0},
                 {&Rec::hot_t_in, 281.0}, {&Rec::hot_t_out, 281.0},
                 {&Rec::hot_in_stream, "Utility from simulator"},
                 {&Rec::hot_out_stream, "Utility from simulator"}},
       .model = HX_MODEL_COLD_UTIL, .result = 1,
       .assigned = {{&Rec::shell_fluid, "Water"}, {&Rec::tube_fluid, "Steam"},
                    {&Rec::tube_ht_process, "condensation"}, {&Rec::tube_mass_flow, 720.0},
                    {&Rec::tube_in_stream, "Utility from simulator"}, {&Rec::hot_side, "Tube"}}},
      // Rule 6: the process on the shell, the water (the marked pair) in the tubes.
      {.label = "process stream with the best utility", .component_db = "E203COMP",
       .streams = &kCooledProcess, .result = 1,
       .assigned = {{&Rec::util_name, "CW1"}, {&Rec::util_resource, "CW1-KVP UTILITY"},
                    {&Rec::util_t_in, 75.0}, {&Rec::util_p, 60.0}, {&Rec::util_design_p, 90.0},
                    {&Rec::util_design_t, 150.0}, {&Rec::util_energy_per_mass, 25.0},
                    {&Rec::shell_fluid, "Light Hydrocarbon Liquid"},
                    {&Rec::shell_in_stream, "S-IN"}, {&Rec::tube_fluid, "Water"},
                    {&Rec::tube_in_stream, "NONE"}, {&Rec::tube_mass_flow, 0.0},
                    {&Rec::hot_side, "Shell"}},
       .notes = {.among = {"One stream is Water"}}},
      {.label = "the user's tube for the process: no rule", .component_db = "E203COMP",
       .streams = &kCooledProcess, .given = {{&Rec::hot_side, "Tube"}}, .result = 1,
       .assigned = {{&Rec::tube_in_stream, "S-IN"}}, .calculations = {.whole = ""}},
      // A resource naming an entry that no longer exists falls back to the
      // choice; one naming an existing entry is taken as it is.
      {.label = "a resource that is gone", .component_db = "E203COMP",
       .streams = &kCooledProcess, .given = {{&Rec::util_resource, "CW9-KVP UTILITY"}},
       .step = Step::kChooseUtility, .result = 1,
       .assigned = {{&Rec::util_resource, "CW1-KVP UTILITY"}},
       .then = [](SideHx& hx) {
         Set(hx.Rec().util_resource, "CW2-KVP UTILITY");
         EXPECT_EQ(hx.hx_fluid_select_utility_fluid(), 1);
         EXPECT_STREQ(hx.Rec().util_name, "CW2");
       }},
      // Heated from 120 to 299.5: the only heat source (300 -> 290) cannot serve.
      {.label = "no utility can serve", .component_db = "E203COMP", .streams = &kCooledProcess,
       .given = {{&Rec::proc_t_in, 120.0}, {&Rec::proc_t_out, 299.5},
                 {&Rec::util_resource, "CW9-KVP UTILITY"}},
       .result = 0,
       .assigned = {{&Rec::shell_fluid, ""},
                    {&Rec::util_resource, "CW9"}},  // cut until a choice succeeds
       .errors = {.among = {"Specified utilities are unable to perform the heat transfer.",
                            kNoUtility}}},
      {.label = "specifications that cannot be opened", .component_db = "E203COMP",
       .streams = &kCooledProcess, .util_file = "NOPE", .result = 0,
       .errors = {.whole = kNoUtility}},
      {.label = "air cooler takes air at its criteria", .component_db = "E202COMP",
       .streams = &kCooledProcess, .given = {{&Rec::air_t_in, 77.0}, {&Rec::air_t_out, 70.0}},
       .result = 1,
       .assigned = {{&Rec::util_name, "Air"}, {&Rec::fl2_component, "Inorganic Gas"},
                    {&Rec::util_t_in, 77.0},
                    {&Rec::util_t_out, 87.0},  // not above the inlet: inlet + 10
                    {&Rec::util_design_t, 70.0}, {&Rec::util_p, 14.6},
                    {&Rec::util_resource, "Air-KVP UTILITY"},
                    // Rule 3: the process in the tubes.
                    {&Rec::tube_fluid, "Light Hydrocarbon Liquid"},
                    {&Rec::shell_fluid, "Inorganic Gas"}, {&Rec::hot_side, "Tube"}},
       // Blanks in the item code count here.
       .then = [](SideHx& hx) {
         hx.SetItemCode("AIRCOOLER");
         EXPECT_EQ(hx.hx_fluid_utility_determine_air_properties(), 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto hx = MakeHx(*session, c.component_db);
    if (c.streams != nullptr) Put(hx->Rec(), *c.streams);
    Put(hx->Rec(), c.given);
    if (c.util_file != nullptr) hx->SetUtilFile(c.util_file);
    const int result = c.step == Step::kAssign ? hx->hx_fluid(c.model)
                                               : hx->hx_fluid_select_utility_fluid();
    EXPECT_EQ(result, c.result);
    ExpectFields(hx->Rec(), c.assigned);
    ExpectLines(hx->Calculations(), c.calculations);
    ExpectLines(hx->Notes(), c.notes);
    ExpectLines(hx->Errors(), c.errors);
    if (c.then != nullptr) c.then(*hx);
  }
}

}  // namespace
