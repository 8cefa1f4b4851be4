// Tests of the routines shared by the two-fluid classes: model type rules and
// errors, slot existence, hot and cold stream names, phase and process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_test_equip.h"
#include "framework/size_equip.h"

namespace {

constexpr const char* kE1 =
    "Cannot map/size properly to air cooler.\nPlease check/delete and change mapping(for "
    "example to DHE TEMA EXCH).\n(Because Simulator block has process streams specified for "
    "both shell and tube side.)";
constexpr const char* kE2 =
    "Cannot map/size properly to air cooler.\nPlease check/delete and change mapping(for "
    "example to DHE TEMA EXCH).\n(Because Simulator block has process streams specified for "
    "both hot and cold streams.)";
constexpr const char* kE3 =
    "Air utility cannot be used. Please change mapping to DHE AIRCOOLER.\nPlease check/delete "
    "and change mapping.\n(Because Simulator block has AIR specified as the utility.)";
constexpr const char* kE4 =
    "Cannot map/size properly to air cooler.\nPlease check/delete and change mapping(for "
    "example to DHE TEMA EXCH).\n(Because Simulator block has COLD WATER is specified as the "
    "utility to be used.)";
constexpr const char* kE5 =
    "Cannot map/size properly to air cooler.\nPlease check/delete and change mapping(for "
    "example to DHE TEMA EXCH).\n(Because Simulator block has STEAM is specified as the "
    "utility to be used.)";
constexpr const char* kNote = "HxModelType = in_ex_stream.";

// Block slot fragments.
constexpr const char* kShellTube = R"(, "Shell inlet stream": "S", "Tube inlet stream": "T")";
constexpr const char* kHotCold = R"(, "Hot inlet stream": "H1", "Cold inlet stream": "K1")";
constexpr const char* kHot = R"(, "Hot inlet stream": "H1")";
constexpr const char* kCold = R"(, "Cold inlet stream": "K1")";
constexpr const char* kAirFlow = R"(, "COLD AIR FLOW": { "value": 10, "units": "LB/H" })";
constexpr const char* kWaterFlow = R"(, "COLD WATER FLOW": { "value": 10, "units": "LB/H" })";
constexpr const char* kSteamFlow = R"(, "steam flow": { "value": 5, "units": "LBMOL/H" })";

class HxSharedTest : public data_test::DataAccessTest {
 protected:
  // The exchanger fixture for a simulator, an item code and extra block slots.
  void Load(int simulator, const char* item_code, const std::string& block_slots,
            int interactive = 0, std::vector<data_test::Edit> more_edits = {}) {
    std::vector<data_test::Edit> edits = {{"@SIMULATOR@", std::to_string(simulator)},
                                          {"@ITEM_CODE@", item_code},
                                          {"@BLOCK_SLOTS@", block_slots}};
    edits.insert(edits.end(), more_edits.begin(), more_edits.end());
    ASSERT_NO_FATAL_FAILURE(DataAccessTest::Load("data_hx.json", edits, interactive));
  }
};

// Model type ------------------------------------------------------------------

TEST_F(HxSharedTest, ModelTypeRulesAndAirCoolerConflicts) {
  struct Case {
    const char* name;
    int simulator;
    const char* item_code;
    std::string block_slots;
    int model;
    const char* error;
    bool note;
  };
  const std::string two_by_two = R"(, "Number of inlets": 2, "Number of outlets": 2)";
  const Case cases[] = {
      {"chemcad 2x2", 3, "TEMA EXCH", two_by_two, HX_MODEL_HOT_COLD, nullptr, false},
      {"chemcad 2x2 air cooler with shell and tube", 3, "AIR COOLER", two_by_two + kShellTube,
       HX_MODEL_HOT_COLD, nullptr, false},
      {"chemcad 2x3", 3, "TEMA EXCH", R"(, "Number of inlets": 2, "Number of outlets": 3)",
       HX_MODEL_IN_EX, nullptr, false},
      {"chemcad without counts", 3, "TEMA EXCH", "", HX_MODEL_IN_EX, nullptr, false},
      {"shell and tube", 1, "TEMA EXCH", kShellTube, HX_MODEL_SHELL_TUBE, nullptr, false},
      {"shell and tube air cooler", 1, "AIR COOLER", kShellTube, HX_MODEL_NONE, kE1, false},
      {"hot and cold", 1, "TEMA EXCH", kHotCold, HX_MODEL_HOT_COLD, nullptr, false},
      {"hot and cold air cooler program", 1, "AIR COOLER",
       std::string(kHotCold) + R"(, "TVXProgram": "FNCXPLUS")", HX_MODEL_HOT_COLD, nullptr,
       false},
      {"hot and cold air cooler lower-case program", 1, "AIR COOLER",
       std::string(kHotCold) + R"(, "TVXProgram": "fncxplus")", HX_MODEL_NONE, kE2, false},
      {"hot and cold air cooler no program", 1, "air cooler", kHotCold, HX_MODEL_NONE, kE2,
       false},
      {"hot, air and water, air cooler", 1, "AIR COOLER",
       std::string(kHot) + kAirFlow + kWaterFlow, HX_MODEL_HOT_UTIL, nullptr, false},
      {"hot, air and water, other item", 1, "TEMA EXCH",
       std::string(kHot) + kAirFlow + kWaterFlow, HX_MODEL_NONE, kE3, false},
      {"hot and water", 1, "TEMA EXCH", std::string(kHot) + kWaterFlow, HX_MODEL_HOT_UTIL,
       nullptr, false},
      {"hot and water air cooler", 1, "AIR COOLER", std::string(kHot) + kWaterFlow,
       HX_MODEL_NONE, kE4, false},
      {"hot alone", 1, "TEMA EXCH", kHot, HX_MODEL_IN_EX, nullptr, false},
      {"cold and steam", 1, "TEMA EXCH", std::string(kCold) + kSteamFlow, HX_MODEL_COLD_UTIL,
       nullptr, false},
      {"cold and steam air cooler", 1, "AIR COOLER", std::string(kCold) + kSteamFlow,
       HX_MODEL_NONE, kE5, false},
      {"cold alone", 1, "TEMA EXCH", kCold, HX_MODEL_IN_EX, nullptr, false},
      {"inlet and exit", 1, "TEMA EXCH", R"(, "Inlet stream": "A", "Exit Stream": "B")",
       HX_MODEL_IN_EX, nullptr, true},
      {"no stream slots", 1, "TEMA EXCH", "", HX_MODEL_NONE, nullptr, false},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(Load(c.simulator, c.item_code, c.block_slots));
    EXPECT_EQ(equip_->hx_stp_check_hx_model_type(), c.model) << c.name;
    EXPECT_EQ(equip_->errors.Joined("\n"), c.error ? c.error : "") << c.name;
    EXPECT_EQ(equip_->notes.Joined("\n"), c.note ? kNote : "") << c.name;
  }
}

TEST_F(HxSharedTest, AirCoolerProgramIsReadFromTheBlockItself) {
  // The block inherits "FNCXPLUS" from a template block: that does not count.
  const data_test::Edit template_block = {
      R"("blocks": { "B1": { "slots")",
      R"("blocks": { "TEMPLATE": { "slots": { "TVXProgram": "FNCXPLUS" } },)"
      R"( "B1": { "parent": "TEMPLATE", "slots")"};
  ASSERT_NO_FATAL_FAILURE(Load(1, "AIR COOLER", kHotCold, 0, {template_block}));
  char inherited[kNameLen] = {};
  ASSERT_TRUE(equip_->sim_block_object->GetValueWithInheritance("TVXProgram", inherited,
                                                                sizeof inherited));
  EXPECT_STREQ(inherited, "FNCXPLUS");
  EXPECT_EQ(equip_->hx_stp_check_hx_model_type(), HX_MODEL_NONE);
  EXPECT_EQ(equip_->errors.Joined("\n"), kE2);
}

TEST_F(HxSharedTest, ConflictIsShownOnlyWhenInteractive) {
  const std::string slots = std::string(kHot) + kAirFlow;
  for (int interactive : {0, 1}) {
    ASSERT_NO_FATAL_FAILURE(Load(1, "TEMA EXCH", slots, interactive));
    EXPECT_EQ(equip_->hx_stp_check_hx_model_type(), HX_MODEL_NONE);
    bool shown = false;
    for (const std::string& text : session_->Output().printed) shown = shown || text == kE3;
    EXPECT_EQ(shown, interactive == 1);
  }
}

TEST_F(HxSharedTest, SlotsExistInTheRecordOrTheBlock) {
  ASSERT_NO_FATAL_FAILURE(Load(1, "TEMA EXCH", kHot));
  struct Case {
    const char* first;
    const char* second;
    int result;
  };
  const Case cases[] = {
      {"", "", 1},
      {nullptr, nullptr, 1},
      {"", "Hot inlet stream", 1},
      {"object name", "Hot inlet stream", 1},  // one in the record, one in the block
      {"Hot inlet stream", "Missing", 0},
      {"Missing", "", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(equip_->hx_stp_check_slots_exist(c.first, c.second), c.result)
        << (c.first ? c.first : "null") << " / " << (c.second ? c.second : "null");
}

// Hot and cold streams --------------------------------------------------------

TEST_F(HxSharedTest, SeveralStreamsChooseTheLargestFlowWithAWarning) {
  const std::string slots = R"(, "Hot inlet stream": "H1\nH2\nH3")"
                            R"(, "Cold inlet stream": "K1\nK2")"
                            R"(, "Hot exit stream": "HX", "Cold exit stream": "KX")";
  ASSERT_NO_FATAL_FAILURE(Load(1, "TEMA EXCH", slots, 1));
  char hot[kNameLen] = {};
  char cold[kNameLen] = {};
  EXPECT_EQ(equip_->hx_stp_get_hot_and_cold_stream_names("E1", "INLET", hot, cold), 1);
  EXPECT_STREQ(hot, "H2");   // 300 lb/h beats 200 and 100
  EXPECT_STREQ(cold, "K2");  // 80 lb/h beats 50

  // The display name keeps its '%' as data; K2 has none and shows its own name.
  const std::string hot_warning =
      "WARNING HX SIZING: Multiple Streams Found for the hot inlet stream.\nThe Sizer has "
      "selected the Hot %s feed stream as the  hot inlet stream based on the criteria \nthat "
      "this is the stream with the maximum total mass flow rate \nPlease verify inlet stream "
      "selection.";
  const std::string cold_warning =
      "WARNING HX SIZING: Multiple Streams Found for the cold inlet stream.\nThe Sizer has "
      "selected the K2 stream as the  cold inlet stream based on the criteria \nthat this is "
      "the stream with the maximum total mass flow rate \nPlease verify inlet stream "
      "selection.";
  EXPECT_EQ(equip_->warnings.Joined("\n"), hot_warning + "\n" + cold_warning);
  const auto& printed = session_->Output().printed;
  ASSERT_GE(printed.size(), 2u);
  EXPECT_EQ(printed[printed.size() - 2], hot_warning);
  EXPECT_EQ(printed.back(), cold_warning);

  EXPECT_EQ(equip_->hx_stp_get_hot_and_cold_stream_names("E1", "Exit", hot, cold), 1);
  EXPECT_STREQ(hot, "HX");
  EXPECT_STREQ(cold, "KX");
}

TEST_F(HxSharedTest, MissingSideAnswersZero) {
  ASSERT_NO_FATAL_FAILURE(Load(1, "TEMA EXCH", kHot));
  char hot[kNameLen] = {};
  char cold[kNameLen] = "preset";
  EXPECT_EQ(equip_->hx_stp_get_hot_and_cold_stream_names("E1", "Inlet", hot, cold), 0);
  EXPECT_STREQ(hot, "H1");  // the hot side was already written
  EXPECT_STREQ(cold, "preset");
  EXPECT_TRUE(equip_->warnings.IsEmpty());
}

TEST_F(HxSharedTest, ChemcadTakesTheFirstTwoNamesOfOneSlot) {
  ASSERT_NO_FATAL_FAILURE(Load(3, "TEMA EXCH", R"(, "inlet stream": "A1\nA2\nA3")"));
  char hot[kNameLen] = {};
  char cold[kNameLen] = {};
  EXPECT_EQ(equip_->hx_stp_get_hot_and_cold_stream_names("E1", "inlet", hot, cold), 1);
  EXPECT_STREQ(hot, "A1");
  EXPECT_STREQ(cold, "A2");
  EXPECT_EQ(equip_->hx_stp_get_hot_and_cold_stream_names("E1", "Exit", hot, cold), 0);
}

// Phase and process -----------------------------------------------------------

TEST_F(HxSharedTest, PhaseAndProcessFromTheFlows) {
  struct Case {
    const char* inlet;
    const char* exit;
    int simulator;
    const char* phase;
    const char* process;
    // The stream a warning names (an end without any flow), if any.
    const char* warned;
  };
  const Case cases[] = {
      {"L100", "V100", 0, "Liquid", "vaporization", nullptr},
      {"L100", "L100", 0, "Liquid", "sensible", nullptr},
      {"V100", "V100", 0, "Gas", "sensible", nullptr},
      {"V100", "L100", 0, "Gas", "condensation", nullptr},
      {"M50", "M50", 0, "Liquid", "sensible", nullptr},   // ratio exactly 0.5 is liquid
      {"TP1", "TP2", 0, "Gas", "condensation", nullptr},  // 60/40 in; vapour falls
      {"TP1D", "TP2D", 1, "Gas", "sensible", nullptr},    // duty 100 - 200 < 0 stops it
      {"TP1D", "TP2D", 4, "Gas", "sensible", nullptr},
      {"TP1D", "TP2D", 0, "Gas", "condensation", nullptr},  // duties ignored
      {"TP2", "TP1", 0, "Liquid", "vaporization", nullptr},  // 30/70 in; vapour rises
      {"GAS1", "GAS2", 0, "Gas", "sensible", nullptr},      // no liquid at either end
      // An end split half and half is two-phase, never "no liquid": boiled
      // to all vapour it vaporizes, as a pound either side of half does;
      // all vapour condensing to it condenses.
      {"HALF", "V45K", 0, "Gas", "vaporization", nullptr},
      {"NEARHALF", "V45K", 0, "Gas", "vaporization", nullptr},
      {"V45K", "HALF", 0, "Gas", "condensation", nullptr},
      {"HALF", "HALF", 0, "Gas", "sensible", nullptr},
      // 44 999.9 of liquid in a total of 45 000 is all liquid, as printed.
      {"PRINTED", "L100", 0, "Liquid", "sensible", nullptr},
      {"PRINTED", "V45K", 0, "Liquid", "vaporization", nullptr},
      // A total alone tells no phase: the end takes the other end's, with no
      // phase change, and is named.
      {"L100", "T100", 0, "Liquid", "sensible", "T100"},
      {"T100", "L100", 0, "Liquid", "sensible", "T100"},
      {"T100", "V100", 0, "Gas", "sensible", "T100"},
      // 100 - 30 vapour - 20 solids = 50 liquid: 30/50 = 0.6 > 0.5 is a gas
      // (without the solids 30/70 = 0.43 would read liquid); its 30 of
      // vapour condense to the liquid exit.
      {"T100S", "L100", 0, "Gas", "condensation", nullptr},
      // A negative liquid flow is left out: the total alone is left, which
      // takes the other end's phase.
      {"NEGL", "V100", 0, "Gas", "sensible", "NEGL"},
      // An end without any flow decides no phase change: the other end's
      // phase holds, and the silent end is named.
      {"L100", "NOFLOW", 0, "Liquid", "sensible", "NOFLOW"},
      {"V100", "NOFLOW", 0, "Gas", "sensible", "NOFLOW"},
      {"NOFLOW", "L100", 0, "Liquid", "sensible", "NOFLOW"},
      {"NOFLOW", "NOFLOW2", 0, "Gas", "sensible", "NOFLOW2"},
      {"NOSUCH", "", 0, "Gas", "sensible", "NOSUCH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.inlet << " -> " << c.exit);
    ASSERT_NO_FATAL_FAILURE(Load(c.simulator, "TEMA EXCH", ""));
    char phase[kNameLen] = {};
    char process[kNameLen] = {};
    equip_->hx_fluid_get_ht_process(c.inlet, c.exit, phase, process);
    EXPECT_STREQ(phase, c.phase);
    EXPECT_STREQ(process, c.process);
    const std::string warnings = equip_->warnings.Joined("\n");
    if (c.warned == nullptr) {
      EXPECT_EQ(warnings.find("no \"LIQUID MASS FLOW\""), std::string::npos) << warnings;
    } else {
      EXPECT_NE(warnings.find(std::string("\"") + c.warned + "\" give"), std::string::npos)
          << warnings;
      EXPECT_NE(warnings.find("no \"LIQUID MASS FLOW\""), std::string::npos) << warnings;
    }
  }
}

// A caller asking only the inlet's phase (the fired heater) needs no exit:
// an exit without a phase is not said; an inlet without one is.
TEST_F(HxSharedTest, PhaseAloneNamesOnlyASilentInlet) {
  const struct {
    const char* inlet;
    const char* exit;
    const char* phase;
    bool warned;
  } cases[] = {
      {"L100", "NOFLOW", "Liquid", false},
      // A total alone and no exit: today's liquid, said.
      {"T100", "", "Liquid", true},
      {"NOFLOW", "V100", "Gas", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.inlet << " -> " << c.exit);
    ASSERT_NO_FATAL_FAILURE(Load(0, "TEMA EXCH", ""));
    char phase[kNameLen] = {};
    equip_->hx_fluid_get_ht_process(c.inlet, c.exit, phase, nullptr);
    EXPECT_STREQ(phase, c.phase);
    EXPECT_EQ(equip_->warnings.Joined("\n").find("MASS FLOW") != std::string::npos, c.warned)
        << equip_->warnings.Joined("\n");
  }
}

}  // namespace
