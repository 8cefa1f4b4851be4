// The exchanger's sizing screen: values shown and taken back in English and
// metric units, the checks of the edited values and of the TEMA type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/kvapi.h"
#include "host/kvbsob.h"
#include "host/kvlista.h"
#include "hx_commit_support.h"
#include "hx_object_test_support.h"

using namespace hx_object_test;

namespace {

std::string Metric(std::string text) {
  const std::string english = "\"unit_set\": \"english\"";
  const auto at = text.find(english);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) text.replace(at, english.size(), "\"unit_set\": \"metric\"");
  return text;
}

struct Screen {
  CStrList names;
  CStrList values;
  void Add(const char* name, const char* value) { list2_add_slot_value(&names, &values, name, value, 0); }
  std::string Value(const char* name) {
    const char* value = list2_get_slot_value(&names, &values, name, nullptr);
    return value != nullptr ? value : "(absent)";
  }
};

const char* const kValidCodes =
    "-----------Valid Tema Codes-----------\n Front end Head Type: A, B, C, N, D \n Shell Type: "
    "E,F,G,H,J,K,X \n Rear end Head Type: L,M,N,P,S,T,U,W ";

}  // namespace

TEST(HxScreen, TemaTypeIsCheckedLetterByLetterAndAgainstTheModel) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "HXDEFCOMP");
  struct Case {
    const char* tema;
    const char* code;
    int result;
    const char* tema_after;
    std::string warning;
  };
  const Case cases[] = {
      {"BEM", "TEMA EXCH", 1, "BEM", ""},
      {"bem", "tema exch", 1, "bem", ""},
      {"Bem", "TEMA EXCH", 1, "Bem", ""},
      {"", "TEMA EXCH", 1, "", ""},
      {"BEMX", "TEMA EXCH", 1, "", "TEMA type should have 3 letters. It will be assigned by program."},
      {"AQL", "TEMA EXCH", 0, "AQL",
       std::string("Q is not a valid shell type. Please check TEMA type.\n") + kValidCodes},
      {"ZEM", "TEMA EXCH", 0, "ZEM",
       std::string("Z is not a valid Front end tema type. Please check TEMA type.\n") + kValidCodes},
      {"AEZ", "TEMA EXCH", 0, "AEZ",
       std::string("Z is not a valid Rear end head type. Please check TEMA type.\n") + kValidCodes},
      {"BKU", "TEMA EXCH", 0, "BKU",
       "Shell type k not allowed for TEMA EXCH (Valid Shell Types: E,F,G,H,J,X) Please check "
       "TEMA type."},
      {"BEU", "KETTLE", 0, "BEU", "Kettle reboiler should have K shell type. Please check TEMA type."},
      {"AEM", "UTUBE", 0, "AEM", "U-tube should have U rear end head type. Please check TEMA type."},
      {"AES", "FLOAT HEAD", 1, "AES", ""},
      {"AEU", "FLOAT HEAD", 0, "AEU",
       "Float head should have P,S or T rear end head type. Please check TEMA type."},
      {"BEM", "FIXED T S", 1, "BEM", ""},
      {"BES", "fixed t s", 0, "BES",
       "Fixed tubesheet should have L,M or N rear end head type. Please check TEMA type."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tema) + " on " + c.code);
    auto fresh = MakeHx(*session, "HXDEFCOMP");
    char tema[16] = {};
    CopyText(tema, sizeof tema, c.tema);
    session->Output().printed.clear();
    EXPECT_EQ(fresh->hx_design_check_tema_type(tema, c.code), c.result);
    EXPECT_STREQ(tema, c.tema_after);
    EXPECT_EQ(fresh->GetWarnings().Joined("\n"), c.warning);
    // Shown whole, as data, whether or not the object is interactive.
    if (!c.warning.empty()) {
      ASSERT_EQ(session->Output().printed.size(), 1u);
      EXPECT_EQ(session->Output().printed[0].rfind(c.warning.substr(0, 20), 0), 0u);
    }
  }
}

TEST(HxScreen, EditedValuesAreCheckedAndCountsMadeWhole) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  {
    auto hx = MakeHx(*session, "HXDEFCOMP");
    Screen screen;
    screen.Add("HOT INLET STREAM", "H1");
    screen.Add("HOT OUTLET STREAM", "H2");
    screen.Add("COLD INLET STREAM", "CW-KVP UTILITY");
    screen.Add("CpNumberTubePasses", "2.7");
    screen.Add("CpNumberShellPasses", "-2");
    screen.Add("CpTEMAType", "BEM  ");
    session->Output().printed.clear();
    EXPECT_EQ(hx->SetValues(screen.names, screen.values), 1);
    const HX_INFO& info = hx->GetHxInfo();
    EXPECT_EQ(info.no_of_tube_passes, 3);  // 2.7 made whole upwards, said
    EXPECT_NE(hx->GetWarnings().Joined("\n").find(
                  "\"CpNumberTubePasses\" of 2.7 is not a whole count: it is made whole upwards, 3."),
              std::string::npos);
    EXPECT_EQ(info.no_of_shell_passes, 0);
    EXPECT_STREQ(info.tema_type, "BEM");
    ASSERT_FALSE(session->Output().printed.empty());
    EXPECT_EQ(session->Output().printed[0],
              "Number of shell passes cannot be negative.Reset to zero. Value will be estimated "
              "by program.");
    // The utility entry names both ends; the cold side is the utility.
    EXPECT_STREQ(info.cold_out_stream, "CW-KVP UTILITY");
    EXPECT_EQ(info.hx_model_type, HX_MODEL_IN_EX);
    EXPECT_STREQ(info.util_resource, "CW-KVP UTILITY");
    // The screen's values got the defaults of what they left empty.
    EXPECT_EQ(info.tube_od, 1.0);
  }
  {
    auto hx = MakeHx(*session, "HXDEFCOMP");
    Screen screen;
    screen.Add("CpTEMAType", "BZM");
    EXPECT_EQ(hx->SetValues(screen.names, screen.values), 0);
    EXPECT_EQ(hx->GetWarnings().Joined("\n"),
              std::string("Z is not a valid shell type. Please check TEMA type.\n") + kValidCodes);
    EXPECT_EQ(hx->GetHxInfo().hx_model_type, 0);
    CStrList empty;
    EXPECT_EQ(hx->SetValues(empty, screen.values), 0);
  }
}

// Numbers typed on the screen are read by their measure, as the item's own
// slots are: a U in PSIA, a tube length of -5 FEET and an LMTD of -10 are
// said and not taken (before, the U's 100 and the -60 inches were); an LMTD
// of 10 DEG C is a difference, 18 DEG F; a duty keeps its sign.
TEST(HxScreen, TypedNumbersAreTakenByTheirMeasure) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  const struct {
    const char* lmtd;
    double lmtd_taken;  // DEG F; -1: not taken
  } lmtds[] = {{"10\nDEG C", 18.0}, {"-10", -1.0}};
  for (const auto& lmtd : lmtds) {
    SCOPED_TRACE(lmtd.lmtd);
    auto hx = MakeHx(*session, "HXDEFCOMP");
    Screen screen;
    screen.Add("HOT INLET STREAM", "H1");
    screen.Add("HOT OUTLET STREAM", "H2");
    screen.Add("COLD INLET STREAM", "CW-KVP UTILITY");
    screen.Add("OVERALL HEAT TRANSFER COEFFICIENT", "100\nPSIA");
    screen.Add("CpTubeLengthExtended", "-5\nFEET");
    screen.Add("DUTY", "-3000000\nBTU/H");
    screen.Add("LMTD", lmtd.lmtd);
    screen.Add("OVERDESIGN FACTOR", "-2");
    EXPECT_EQ(hx->SetValues(screen.names, screen.values), 1);
    const HX_INFO& info = hx->GetHxInfo();
    EXPECT_NE(info.u_coeff, 100.0);
    EXPECT_GT(info.tube_length, 0.0);
    EXPECT_EQ(info.duty, -3.0e6);
    if (lmtd.lmtd_taken > 0.0)
      EXPECT_NEAR(info.lmtd, lmtd.lmtd_taken, 1e-9);
    else
      EXPECT_NE(info.lmtd, -10.0);
    const std::string warnings = hx->GetWarnings().Joined("\n");
    EXPECT_NE(warnings.find("\"OVERALL HEAT TRANSFER COEFFICIENT\" is given in PSIA, units of "
                            "pressure"),
              std::string::npos)
        << warnings;
    EXPECT_NE(warnings.find("\"CpTubeLengthExtended\" of -5 FEET is not above 0: it is not used."),
              std::string::npos)
        << warnings;
    // A factor typed below 0 is refused naming the item, as read from its record.
    EXPECT_NE(warnings.find("Object \"HX-DEF\": \"OVERDESIGN FACTOR\" of -2 is not above 0: "
                            "it is not used."),
              std::string::npos)
        << warnings;
    EXPECT_EQ(warnings.find("\"LMTD\" of -10 is not above 0") != std::string::npos,
              lmtd.lmtd_taken < 0.0)
        << warnings;
  }
}

TEST(HxScreen, ShownValuesComeBackTheSameInEitherUnitSet) {
  for (bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "english");
    const std::string text = ReadFixture("ex1_inputs.json");
    auto session = Install(metric ? Metric(text) : text);
    ASSERT_TRUE(session);
    auto source = MakeHx(*session, "HXBLKCOMP");
    ASSERT_EQ(source->GetLastInfo(), 1);
    HX_INFO& info = source->Info();
    info.duty = 3.6e6;
    info.shell_fouling = 0.002;
    CopyText(info.hot_in_stream, sizeof info.hot_in_stream, "H1");
    CopyText(info.hot_out_stream, sizeof info.hot_out_stream, "H2");
    CopyText(info.cold_in_stream, sizeof info.cold_in_stream, "C1");
    CopyText(info.cold_out_stream, sizeof info.cold_out_stream, "C2");
    Screen shown;
    ASSERT_EQ(source->ReturnValues(shown.names, shown.values), 1);
    if (metric) {
      // 40 DEG F as a difference is 22.22 DEG C; 3.6E6 BTU/H = 9.0718E8 CAL/H.
      EXPECT_EQ(shown.Value("LMTD").substr(0, 7), "22.2222");
      EXPECT_NE(shown.Value("DUTY").find("\nCAL/H"), std::string::npos);
    } else {
      EXPECT_EQ(shown.Value("LMTD"), "40\nDEG F");
    }

    auto target = MakeHx(*session, "HXBLKCOMP");
    ASSERT_EQ(target->SetValues(shown.names, shown.values), 1);
    const HX_INFO& back = target->GetHxInfo();
    EXPECT_NEAR(back.lmtd, 40.0, 1e-6);
    EXPECT_NEAR(back.duty, 3.6e6, 1.0);
    EXPECT_NEAR(back.area, info.area, 1e-6);
    EXPECT_NEAR(back.u_coeff, 85.0, 1e-6);
    EXPECT_NEAR(back.shell_fouling, 0.002, 1e-9);
    EXPECT_NEAR(back.f_factor, 0.9, 1e-12);
    EXPECT_STREQ(back.tema_type, "BJU");
    EXPECT_STREQ(back.hot_in_stream, "H1");
    EXPECT_EQ(back.hx_model_type, HX_MODEL_HOT_COLD);
  }
}

TEST(HxScreen, AirCoolerScreenShowsOnlyWhatIsSetAndKeepsTheAirSide) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "HXACCOMP");
  Screen empty;
  EXPECT_EQ(hx->ReturnValues(empty.names, empty.values), 0);
  EXPECT_EQ(empty.names.GetLength(), 0);

  Screen edited;
  edited.Add("HOT INLET STREAM", "T1");
  edited.Add("HOT OUTLET STREAM", "T2");
  edited.Add("COLD INLET STREAM", "C1");
  edited.Add("CpBayWidth", "3\nM");
  edited.Add("LMTD", "50\nDEG F");
  EXPECT_EQ(hx->SetValues(edited.names, edited.values), 1);
  const HX_INFO& info = hx->GetHxInfo();
  EXPECT_STREQ(info.cold_in_stream, "NONE");
  EXPECT_STREQ(info.cold_out_stream, "NONE");
  EXPECT_NEAR(info.bay_width, 3.0 / 0.0254, 1e-9);  // 3 M = 118.11 IN
  EXPECT_EQ(info.lmtd, 0.0);                         // not read back for an air cooler

  Screen shown;
  ASSERT_EQ(hx->ReturnValues(shown.names, shown.values), 1);
  EXPECT_EQ(shown.names.GetTextAt(0), std::string("HOT INLET STREAM"));
  EXPECT_EQ(shown.Value("CpBayWidth").substr(0, 7), "118.110");
  EXPECT_EQ(shown.Value("CpNumberBays"), "(absent)");
}

TEST(HxScreen, NewObjectShowsItsEighteenTexts) {
  auto session = Install(ReadFixture("ex1_inputs.json"));
  ASSERT_TRUE(session);
  auto hx = MakeHx(*session, "HXDEFCOMP");
  Screen shown;
  ASSERT_EQ(hx->ReturnValues(shown.names, shown.values), 1);
  EXPECT_EQ(shown.names.GetLength(), 18);
  EXPECT_EQ(shown.Value("KVP Utility Fluid Side"), "");
  // An in/exit exchanger shows its utility entry on the utility side.
  hx->SetUtilityRes("CW-KVP UTILITY");
  hx->SetHotInletStream("NONE");
  Screen again;
  hx->ReturnValues(again.names, again.values);
  EXPECT_EQ(again.Value("HOT OUTLET STREAM"), "CW-KVP UTILITY");
  // No temperatures yet: the utility's 0/0 matches the shell's 0/0.
  EXPECT_EQ(again.Value("KVP Utility Fluid Side"), "Shell");
}

// The screen order (GetLastInfo, ReturnValues, SetValues, Size, Commit) of
// the two-stream exchanger E-201, English and metric: a good design writes
// its results (3.6E6 BTU/H at U 78.279 and 417.77 SF, worked in the command
// tests); with the block's inlet stream slots gone the design fails, and
// the commit writes its error but no result, neither over the good run's
// results nor into a fresh record.
TEST(HxScreen, FailedDesignWritesNoResultsInTheScreenOrder) {
  const auto screen_order = [](standin::Session& session, int expected_size) {
    auto hx = MakeHx(session, "E201COMP");
    EXPECT_EQ(hx_commit_test::SizeAndCommit(*hx, /*screen=*/true), expected_size);
  };
  const auto record = [](standin::Session& session) {
    return hx_commit_test::SlotsButConnectors(session.SaveText(), "E201COMP", "E-201");
  };
  const auto without_inlet_slots = [](const std::string& text) {
    nlohmann::json doc = nlohmann::json::parse(text);
    for (const char* slot : {"Hot inlet stream", "Cold inlet stream"})
      doc["blocks"]["B-E201"]["slots"].erase(slot);
    return doc.dump();
  };
  const auto error = [](standin::Session& session) {
    CkvProjectObject item("E-201", KV_CLASS_PROJECT_ITEM, session.Project(), 0);
    CkvSlot value;
    item.GetValue("Sizing Error(s)", value);
    return std::string(value.IsValid() ? value.Text() : "");
  };
  const std::string no_slots =
      "neither the simulator block \"B-E201\" nor the component record \"E-201\" has a stream slot";
  for (bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "english");
    const std::string text = ReadFixture("ex1_plant.json");
    auto good = Install(metric ? Metric(text) : text);
    ASSERT_TRUE(good);
    screen_order(*good, 1);
    CkvGenericObject stored(good->Project(), "E201COMP", "E-201", 0, nullptr, 0);
    const struct {
      const char* slot;
      const char* units;
      double value, tolerance;
    } results[] = {{"DUTY", "BTU/H", 3.6e6, 1e-3},
                   {"Overall U", "BTU/H/SF/DEG F", 78.279, 1e-3},
                   {"CpHeatTransferArea", "SF", 417.77, 0.01}};
    for (const auto& result : results) {
      CkvSlot slot;
      double value = 0.0;
      stored.GetValue(result.slot, slot);
      EXPECT_EQ(slot.GetValueInUnits(result.units, value), 1) << result.slot;
      EXPECT_NEAR(value, result.value, result.tolerance) << result.slot;
    }
    const nlohmann::json after_good = record(*good);

    auto again = Install(without_inlet_slots(good->SaveText()));
    ASSERT_TRUE(again);
    screen_order(*again, 0);
    EXPECT_EQ(record(*again), after_good);
    EXPECT_NE(error(*again).find(no_slots), std::string::npos) << error(*again);

    auto fresh = Install(without_inlet_slots(metric ? Metric(text) : text));
    ASSERT_TRUE(fresh);
    const nlohmann::json before = record(*fresh);
    screen_order(*fresh, 0);
    EXPECT_EQ(record(*fresh), before);
    EXPECT_NE(error(*fresh).find(no_slots), std::string::npos) << error(*fresh);
  }
}

// The screen order refuses an air cooler whose block names its hot side only
// and gives no air flow above 0, as the batch order does: the cooler's own
// air would otherwise pair with the block's process, with no word. The same
// block with its 30 000 LB/H of air is taken.
TEST(HxScreen, AirCoolerWhoseBlockGivesNoAirFlowIsRefusedNamingIt) {
  for (const bool with_flow : {true, false}) {
    SCOPED_TRACE(with_flow ? "with its air flow" : "without");
    nlohmann::json doc = nlohmann::json::parse(ReadFixture("ex2_plant.json"));
    if (!with_flow) doc["blocks"]["B-E302"]["slots"].erase("COLD AIR FLOW");
    auto session = Install(doc.dump());
    ASSERT_TRUE(session);
    auto hx = MakeHx(*session, "E302COMP");
    Screen edited;
    edited.Add("HOT INLET STREAM", "A-IN");
    edited.Add("HOT OUTLET STREAM", "A-OUT");
    EXPECT_EQ(hx->SetValues(edited.names, edited.values), with_flow ? 1 : 0);
    const std::string errors = hx->errors.Joined("\n");
    EXPECT_EQ(errors.find("Simulator block \"B-E302\" names its hot streams only and gives no "
                          "\"COLD AIR FLOW\"") != std::string::npos,
              !with_flow)
        << errors;
  }
}
