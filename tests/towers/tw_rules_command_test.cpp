// Tests of towers through the dimensor command on the rules every kind of
// tower shares: stored and criteria values of 0 or less are not given, every
// trayed and packed item code keeps its design and criteria, impossible
// stage ranges, states, tray counts and 0 ft columns are refused, and what
// was kept or used is said and written.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/size_command.h"
#include "tw_multi_test_support.h"

namespace {

using namespace tw_test;

using doc_test::CommandRun;
using doc_test::FileBytes;

class TowerRulesTest : public doc_test::CommandTest {
 protected:
  // Sizes the document three times: each run exits 0 and meets `check`, and
  // the saved documents of runs 2 and 3 are the same bytes.
  template <typename Check>
  void SizeThreeTimes(const std::string& path, Check check) {
    doc_test::SizeThreeTimes(
        path,
        [&](int) {
          const CommandRun result = Run({"size", path});
          EXPECT_EQ(result.status, 0) << result.out << result.err;
        },
        [&](int) {
          Saved saved(path);
          check(saved);
        });
  }
};

// The document with one more criterion under `key`.
std::string WithCriterion(const std::string& text, const std::string& key,
                          const std::string& criterion) {
  return Replace(text, "\"" + key + "\": {", "\"" + key + "\": { " + criterion + ",");
}

// One expected figure of a saved document: a slot in FEET (a length) or a
// plain number (a count).
struct Figure {
  const char* slot;
  double value;
  bool feet;
};

void ExpectFigures(Saved& saved, const std::vector<Figure>& figures) {
  for (const Figure& f : figures) {
    if (f.feet) {
      EXPECT_NEAR(saved.Number(f.slot, "FEET"), f.value, 1e-9 * f.value) << f.slot;
    } else {
      EXPECT_EQ(saved.Slot(f.slot).Number(), f.value) << f.slot;
    }
  }
}

// The process-data fixtures, worked by hand (their sized tests):
//  - trayed "DTW" (column.json): O'Connell 0.492 (0.2658 cP x 1.5)^-0.245 =
//    0.6163; 12 stages / 0.6163 = 19.5, 20 trays; 19 x 24 in + 4 + 6 = 48 ft.
//  - "DDDT" of the same column: 6 stages a section, 10 trays each; top 9 x
//    2 + 4 = 22 ft, bottom 9 x 2 + 6 = 24 ft.
//  - packed "DTW" (packed.json): HETP 1.5 x 1.5 in = 2.25 ft, 12 stages, 27
//    ft of packing, 27 + 4 + 6 = 37 ft, 27 / 20 = 1.35, 2 beds.
//  - multi-section (multi.json): trayed top 8 / 0.6163 = 13 trays, 12 x 2 +
//    4 + 6 = 34 ft less its sump plus 1 ft: 29 ft; packed bottom 18 + 3 + 5 =
//    26 ft less its vapour height plus 1 ft: 24 ft.
const std::vector<Figure> kTrayedFigures = {
    {"CpTangentTangentHeight", 48.0, true}, {"CpNumberTrays", 20, false}};
const std::vector<Figure> kDoubleFigures = {{"CpTangentTangentHeightTopSection", 22.0, true},
                                            {"CpNumberTraysTopSection", 10, false},
                                            {"CpTangentTangentHeightBottomSection", 24.0, true},
                                            {"CpNumberTraysBottomSection", 10, false}};
const std::vector<Figure> kPackedFigures = {{"CpTotalPackingHeight", 27.0, true},
                                            {"CpTangentTangentHeight", 37.0, true},
                                            {"CpNumberPackedSections", 2, false}};
const std::vector<Figure> kMultiFigures = {{"CpTangentTangentHeightTopSection", 29.0, true},
                                           {"CpNumberTraysTopSection", 13, false},
                                           {"CpTangentTangentHeightBottomSection", 24.0, true}};

// A negative height stored on the component record is not given: worked out
// as if absent, in every run, and in a metric project (-1.5 M) as in an
// English one (48 ft = 14 630.4 mm).
TEST_F(TowerRulesTest, NegativeStoredHeightsAreWorkedOut) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Figure> figures;
  };
  const std::string minus5 = R"({ "value": -5, "units": "FEET" })";
  const Case cases[] = {
      {"trayed DTW", WithComponentSlots(ReadFixture("column.json"),
                                        "\"CpTangentTangentHeight\": " + minus5),
       kTrayedFigures},
      {"trayed DTW metric",
       Metric(WithComponentSlots(ReadFixture("column.json"),
                                 R"("CpTangentTangentHeight": { "value": -1.5, "units": "M" })")),
       kTrayedFigures},
      {"DDDT top", DoubleDiameter(WithComponentSlots(
                       ReadFixture("column.json"),
                       "\"CpTangentTangentHeightTopSection\": " + minus5)),
       kDoubleFigures},
      {"packed DTW",
       WithComponentSlots(ReadFixture("packed.json"),
                          "\"CpTangentTangentHeight\": " + minus5 +
                              R"(, "CpTotalPackingHeight": { "value": -3, "units": "FEET" })"),
       kPackedFigures},
      {"multi-section", WithComponentSlots(ReadFixture("multi.json"),
                                           "\"CpTangentTangentHeightTopSection\": " + minus5),
       kMultiFigures},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(c.text);
    SizeThreeTimes(path, [&](Saved& saved) { ExpectFigures(saved, c.figures); });
  }
  const std::string metric = Write(cases[1].text, "metric.json");
  ASSERT_EQ(Run({"size", metric}).status, 0);
  Saved saved(metric);
  EXPECT_STREQ(saved.Slot("CpTangentTangentHeight").Units(), "MM");
  EXPECT_NEAR(saved.Slot("CpTangentTangentHeight").Number(), 14630.4, 1e-6);
}

// A criterion of 0 or less is not given: the estimate or the default stands
// for it. "Tray Efficiency" -0.8 leaves the O'Connell 0.6163 (trays as the
// fixtures'), "Relative Volatility of Key Components" -2 the default 1.5,
// and a packed "Packed Section Height" -20 the 1 ft default: 27 beds.
TEST_F(TowerRulesTest, CriteriaOfZeroOrLessAreNotGiven) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Figure> figures;
  };
  const std::string efficiency = R"("Tray Efficiency": -0.8)";
  const std::string column = ReadFixture("column.json");
  const Case cases[] = {
      {"trayed DTW", WithCriterion(column, "DTW TRAYED", efficiency), kTrayedFigures},
      {"volatility", WithCriterion(column, "DTW TRAYED", R"("Relative Volatility of Key Components": -2)"),
       kTrayedFigures},
      {"DDDT", WithCriterion(DoubleDiameter(column), "DDDT TRAYED", efficiency), kDoubleFigures},
      {"multi-section", WithCriterion(ReadFixture("multi.json"), "DTW TRAYED", efficiency),
       kMultiFigures},
      {"packed DTW",
       Replace(ReadFixture("packed.json"), R"("Packed Section Height": { "value": 20,)",
               R"("Packed Section Height": { "value": -20,)"),
       {{"CpTotalPackingHeight", 27.0, true},
        {"CpTangentTangentHeight", 37.0, true},
        {"CpNumberPackedSections", 27, false},
        {"Packed Section Height", 1.0, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(c.text);
    const CommandRun run = Run({"size", path});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    Saved saved(path);
    ExpectFigures(saved, c.figures);
  }
}

// Every trayed and packed item code keeps its design and its criteria, with
// the project item's model ("DTW TRAYED" / "DTW PACKED", the general keys
// themselves) and without one (the general key of its kind): "DC HE TW" and
// "PACKED TOWER" are the packed fixture column, "BUBBLE CAP" and "VALVE"
// (sieve trays by their tray type) the trayed one, and a "VALVE" DDDT the
// double-diameter one; each sized three times.
TEST_F(TowerRulesTest, EveryTrayedAndPackedCodeKeepsItsDesign) {
  struct Case {
    const char* fixture;
    const char* code;
    bool dual;
    const char* model;
    std::vector<Figure> figures;
  };
  const Case cases[] = {
      {"packed.json", "DC HE TW", false, "DTW PACKED", kPackedFigures},
      {"packed.json", "PACKED TOWER", false, "DTW PACKED", kPackedFigures},
      {"column.json", "BUBBLE CAP", false, "DTW TRAYED", kTrayedFigures},
      {"column.json", "VALVE", false, "DTW TRAYED", kTrayedFigures},
      {"column.json", "VALVE", true, "DDDT TRAYED", kDoubleFigures},
  };
  for (const Case& c : cases) {
    for (const bool with_model : {true, false}) {
      SCOPED_TRACE(std::string(c.code) + (c.dual ? " DDDT" : "") +
                   (with_model ? " with model" : " without model"));
      std::string text = ReadFixture(c.fixture);
      const std::string kind = std::string(c.fixture) == "packed.json" ? "PACKED" : "TRAYED";
      text = Replace(text, "\"item type code\": \"" + kind + "\"",
                     std::string("\"item type code\": \"") + c.code + "\"");
      if (c.dual) {
        text = Replace(text, "\"category code\": \"DTW\"", "\"category code\": \"DDDT\"");
        text = Replace(text, "\"model\": \"DTW TRAYED\"", std::string("\"model\": \"") + c.model + "\"");
      }
      // The criteria stand under the general key of the kind.
      if (!with_model)
        text = Replace(text, std::string("\"model\": \"") + c.model + "\", ", "");
      const std::string path = Write(text);
      SizeThreeTimes(path, [&](Saved& saved) { ExpectFigures(saved, c.figures); });
    }
  }
}

// A three-section column whose middle packed section's packing "IMTP40" has
// no leading size (HETP 0) fails with its error and writes nothing: neither
// that section nor the trayed sections around it, worked out as they are.
TEST_F(TowerRulesTest, PackedSectionWithoutHeightWritesNothing) {
  const std::string sections = tw_multi_test::kTs1 + R"(,
  "PM": { "slots": { "start stage": 10, "end stage": 14,
    "TOWER DIAMETER": { "value": 3.0, "units": "FEET" }, "Internal type": "IMTP 40" } },
  "T3": { "slots": { "start stage": 15, "end stage": 19,
    "TOWER DIAMETER": { "value": 6.0, "units": "FEET" },
    "Tray Spacing": { "value": 24, "units": "INCHES" }, "Internal type": "SIEVE" } })";
  std::string text = tw_multi_test::WithSections(
      sections, R"("TRAY SIZING SECTIONS": ["TS1", "T3"], "packing sizing sections": ["PM"])");
  text = Replace(text, R"("PALL 1.5": "1.5ppr")", R"("IMTP 40": "IMTP40")");
  const std::string path = Write(text);
  const CommandRun run = Run({"size", path});
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("The HETP of 0 FEET of packing \"IMTP40\" is not above 0"),
            std::string::npos)
      << run.out;
  Saved saved(path);
  for (const char* slot :
       {"CpPackingHeight1MiddleSection", "CpTangentTangentHeightMiddleSection",
        "CpNumberPackedSectionsMiddleSection", "CpDiameterMiddleSection",
        "CpDesignPressureMiddleSection", "CpDesignTemperatureMiddleSection",
        "CpDiameterTopSection", "CpDiameterBottomSection"})
    EXPECT_FALSE(saved.Slot(slot).IsValid()) << slot;
}

// A column of one tray without sump or vapour space is (1 - 1) x 24 in + 0
// + 0 = 0 ft: not sized, with an error giving the trays and the height, and
// no geometry written. A shortcut column of 2.5 stages less condenser and
// reboiler has 0.5 stage, 0.5 / 0.6004 = 0.83, 1 tray; a rigorous one of 3
// stages has 1 stage, at "Tray Efficiency" 1.0 1 tray; the same as a
// multi-section tower's one section.
TEST_F(TowerRulesTest, ColumnOfOneTrayWithoutSumpIsNotSized) {
  const std::string no_heights = R"("DTW TRAYED": {
    "Bottom Sump Height": { "value": 6, "units": "FEET" },
    "Vapor Disengagement Height": { "value": 4, "units": "FEET" } })";
  const std::string rigorous =
      Replace(Replace(ReadFixture("column.json"), no_heights,
                      R"("DTW TRAYED": { "Tray Efficiency": 1.0 })"),
              "\"Number of stages\": 14,", "\"Number of stages\": 3,");
  struct Case {
    const char* name;
    std::string text;
    std::vector<const char*> slots;
  };
  const std::vector<const char*> plain = {"CpTangentTangentHeight", "CpNumberTrays",
                                          "CpVesselDiameter"};
  const Case cases[] = {
      {"shortcut",
       Replace(Replace(ReadFixture("shortcut.json"), no_heights, R"("DTW TRAYED": {})"),
               "\"Number of stages\": 16.6,", "\"Number of stages\": 2.5,"),
       plain},
      {"rigorous", rigorous, plain},
      {"multi-section",
       Replace(rigorous, "\"item type code\": \"TRAYED\"",
               "\"item type code\": \"TRAYED\", \"sizing class\": \"multi-section tower\""),
       {"CpTangentTangentHeightBottomSection", "CpNumberTraysBottomSection",
        "CpDiameterBottomSection"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(c.text);
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("error: 1 trays give a tangent height of 0 ft, not above 0"),
              std::string::npos)
        << run.out;
    Saved saved(path);
    for (const char* slot : c.slots) EXPECT_FALSE(saved.Slot(slot).IsValid()) << slot;
  }
}

// A "DDDT" simulator section starting below stage 1 or ending past the
// column's last stage ("Number of stages" 21) fails the tower, naming the
// section, its stages and the column's count; nothing is written. (An end at
// 99 would otherwise stack 90 / 0.8 = 112.5, 113 trays on a 21-stage
// column.) One ending at stage 21 is on the limit and sized: the bottom
// section 10..21 = 12 stages, 12 / 0.8 = 15 trays; (15 - 1) x 24 in = 28 ft
// + 6 ft sump = 34 ft.
TEST_F(TowerRulesTest, DoubleDiameterSectionOutsideTheStagesFails) {
  struct Case {
    const char* name;
    const char* from;
    const char* to;
    const char* error;  // null: sized
  };
  const Case cases[] = {
      {"end 21", "\"end stage\": 20,", "\"end stage\": 21,", nullptr},
      {"end 22", "\"end stage\": 20,", "\"end stage\": 22,",
       "Simulator section \"T103-S2\" runs from stage 10 to stage 22, not within stages 1 to "
       "21"},
      {"end 99", "\"end stage\": 20,", "\"end stage\": 99,",
       "Simulator section \"T103-S2\" runs from stage 10 to stage 99, not within stages 1 to "
       "21"},
      {"end 1001", "\"end stage\": 20,", "\"end stage\": 1001,",
       "Simulator section \"T103-S2\" runs from stage 10 to stage 1001, not within stages 1 to "
       "21"},
      {"end 2147483648", "\"end stage\": 20,", "\"end stage\": 2147483648,",
       "Simulator section \"T103-S2\" runs from stage 10 to stage 2147483648, not within"},
      {"start -5", "\"start stage\": 2,", "\"start stage\": -5,",
       "Simulator section \"T103-S1\" runs from stage -5 to stage 9, not within"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(Replace(ReadFixture("sections.json"), c.from, c.to));
    const CommandRun run = Run({"size", path});
    Saved saved(path);
    if (c.error == nullptr) {
      EXPECT_EQ(run.status, 0) << run.out;
      EXPECT_EQ(saved.Slot("CpNumberTraysBottomSection").Number(), 15);
      EXPECT_NEAR(saved.Number("CpTangentTangentHeightBottomSection", "FEET"), 34.0, 1e-9);
      continue;
    }
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find(std::string("error: ") + c.error), std::string::npos) << run.out;
    for (const char* slot : {"CpNumberTraysTopSection", "CpNumberTraysBottomSection",
                             "CpTangentTangentHeightTopSection",
                             "CpTangentTangentHeightBottomSection", "CpDiameterTopSection"})
      EXPECT_FALSE(saved.Slot(slot).IsValid()) << slot;
  }
}

// A stage temperature below absolute zero or a stage pressure not above zero
// absolute is no state of a fluid: warned about by its slot and value, not
// used, and without a usable value the column fails as for a missing
// profile, writing no design conditions.
TEST_F(TowerRulesTest, ImpossibleStageStatesAreNotUsed) {
  struct Case {
    const char* name;
    std::string text;
    const char* warning;
    const char* error;
  };
  const std::string column = ReadFixture("column.json");
  const Case cases[] = {
      {"temperature",
       Replace(Replace(column,
                       R"("Stage temperature MAXIMUM VALUE": { "value": 150, "units": "DEG C" })",
                       R"("Stage temperature MAXIMUM VALUE": { "value": -1000, "units": "DEG F" })"),
               R"("Stage temperature MINIMUM VALUE": { "value": 60, "units": "DEG C" })",
               R"("Stage temperature MINIMUM VALUE": { "value": -1010, "units": "DEG F" })"),
       "warning: Object \"C1\": \"Stage temperature MAXIMUM VALUE\" of -1000 DEG F is below "
       "absolute zero and is not used.",
       "error: Column temperatures could not be obtained."},
      {"pressure",
       Replace(Replace(column,
                       R"("Stage pressure MAXIMUM VALUE": { "value": 250, "units": "KPA" })",
                       R"("Stage pressure MAXIMUM VALUE": { "value": -50, "units": "PSIA" })"),
               R"("Stage pressure MINIMUM VALUE": { "value": 220, "units": "KPA" })",
               R"("Stage pressure MINIMUM VALUE": { "value": -60, "units": "PSIA" })"),
       "warning: Object \"C1\": \"Stage pressure MAXIMUM VALUE\" of -50 PSIA is not above zero "
       "absolute pressure and is not used.",
       "error: Column pressures could not be obtained."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(c.text);
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find(c.warning), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(c.error), std::string::npos) << run.out;
    Saved saved(path);
    for (const char* slot : {"CpOperatingTemperature", "CpDesignGaugePressure",
                             "CpDesignTemperature", "CpTangentTangentHeight"})
      EXPECT_FALSE(saved.Slot(slot).IsValid()) << slot;
  }
}

// The stage table of a profile (in the report's DEG C here) is checked row by
// row: -300 C is below absolute zero (-273.15 C), said once for the table
// and not used, so 95 and 40 C stand and the column is sized; a table of
// nothing but impossible states is no profile.
TEST_F(TowerRulesTest, ImpossibleStageTableStatesAreNotUsed) {
  struct Case {
    const char* rows;
    int status;
  };
  const Case cases[] = {{R"("2": "40", "3": "-300", "4": "-400", "5": "95")", 0},
                        {R"("2": "-300", "3": "-400")", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    std::string text = Replace(
        ReadFixture("column.json"),
        R"("Stage temperature MINIMUM VALUE": { "value": 60, "units": "DEG C" },)",
        R"("Stage temperature": "C1 T",)");
    text = Replace(text, "\"PROC\": {}",
                   std::string(R"("PROC": { "C1 T": { "slots": {)") + c.rows + "} } }");
    const std::string path = Write(text);
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, c.status) << run.out;
    const std::string warning =
        "warning: Object \"C1\", \"Stage temperature\" table: \"C1 T\" of -300 DEG C is below "
        "absolute zero and is not used.";
    EXPECT_NE(run.out.find(warning), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("of -400 DEG C"), std::string::npos) << run.out;
    Saved saved(path);
    if (c.status == 0) {
      EXPECT_TRUE(saved.Slot("CpOperatingTemperature").IsValid());
    } else {
      EXPECT_NE(run.out.find("error: Column temperatures could not be obtained."),
                std::string::npos);
      EXPECT_FALSE(saved.Slot("CpOperatingTemperature").IsValid());
    }
  }
}

// A given tray count is a count held within an int (1e12 is held as
// 2147483647, the largest int); more trays than 1000
// stages need at the efficiency used (1000 / 0.6163 = 1622.5: 1623) fail
// the column or section with the count, a multi-section tower's naming the
// section by its simulator name and stages. A column of 1000 stages (1002 with
// condenser and reboiler) is sized at 1623 trays, 1622 x 2 + 10 = 3254 ft,
// and reads its 1623 trays back as given run after run.
TEST_F(TowerRulesTest, GivenTrayCountsBeyondTheStageLimitFail) {
  struct Case {
    const char* name;
    std::string text;
    const char* error;
    // Given on the component record, so stored before the run and left as
    // the user gave them (FEET for a height, else a count).
    std::vector<std::pair<const char*, double>> kept = {};
    // How the error ends: a multi-section tower's names the section.
    const char* error_end = nullptr;
  };
  const std::string column = ReadFixture("column.json");
  const Case cases[] = {
      {"single 1e12", WithComponentSlots(column, R"("CpNumberTrays": 1e12)"),
       "error: The given 2147483647 trays are more than the 1623 trays that 1000 stages "
       "need at a tray efficiency of 0.6163"},
      {"single 1624", WithComponentSlots(column, R"("CpNumberTrays": 1624)"),
       "error: The given 1624 trays are more than the 1623 trays"},
      {"bottom section 3e10",
       DoubleDiameter(WithComponentSlots(column, R"("CpNumberTraysBottomSection": 3e10)")),
       "error: The given bottom section's 2147483647 trays are more than the 1623 trays"},
      {"multi-section section",
       WithComponentSlots(ReadFixture("multi.json"), R"("CpNumberTraysTopSection": 1e12)"),
       "trays that 1000 stages need at a tray efficiency of 0.6163",
       {}, "; the section \"TS1\" (stages 2 to 9) is not sized.\n"},
      // With a height of its own the section has nothing more to work out:
      // only the refused trays keep it from being written.
      {"multi-section section with its height",
       WithComponentSlots(ReadFixture("multi.json"),
                          R"("CpNumberTraysTopSection": 5000, )"
                          R"("CpTangentTangentHeightTopSection": { "value": 40, "units": "FEET" })"),
       "error: The given 5000 trays are more than the 1623 trays",
       {{"CpNumberTraysTopSection", 5000}, {"CpTangentTangentHeightTopSection", 40}},
       "; the section \"TS1\" (stages 2 to 9) is not sized.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(c.text);
    const CommandRun run = Run({"size", path});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find(c.error), std::string::npos) << run.out;
    if (c.error_end != nullptr) {
      EXPECT_NE(run.out.find(c.error_end), std::string::npos) << run.out;
    }
    Saved saved(path);
    // The refused column or section writes no geometry (the given count
    // stays as the user stored it); a multi-section tower's other section is
    // sized on its own.
    auto kept = [&](const char* slot) {
      for (const auto& [name, value] : c.kept)
        if (std::string(name) == slot) return true;
      return false;
    };
    for (const char* slot : {"CpTangentTangentHeight", "CpVesselDiameter",
                             "CpTangentTangentHeightTopSection", "CpDiameterTopSection"})
      if (!kept(slot)) {
        EXPECT_FALSE(saved.Slot(slot).IsValid()) << slot;
      }
    for (const auto& [slot, value] : c.kept) {
      if (std::string(slot).find("Height") != std::string::npos) {
        EXPECT_NEAR(saved.Number(slot, "FEET"), value, 1e-9) << slot;
      } else {
        EXPECT_EQ(saved.Slot(slot).Number(), value) << slot;
      }
    }
    if (c.text.find("DDDT") != std::string::npos) {
      EXPECT_FALSE(saved.Slot("CpTangentTangentHeightBottomSection").IsValid());
      EXPECT_FALSE(saved.Slot("CpDiameterBottomSection").IsValid());
    }
  }
  const std::string path =
      Write(Replace(column, "\"Number of stages\": 14,", "\"Number of stages\": 1002,"), "big.json");
  SizeThreeTimes(path, [](Saved& saved) {
    EXPECT_EQ(saved.Slot("CpNumberTrays").Number(), 1623);
    EXPECT_NEAR(saved.Number("CpTangentTangentHeight", "FEET"), 3254.0, 1e-9);
  });
  // The same count given is at the limit, not beyond it.
  const std::string given = Write(WithComponentSlots(column, R"("CpNumberTrays": 1623)"), "g.json");
  EXPECT_EQ(Run({"size", given}).status, 0);
  // A fractional count given is made whole upwards: 10.5 is 11 trays, (11 -
  // 1) x 24 in + 4 ft + 6 ft = 30 ft (cut down, 10 trays and 28 ft).
  const std::string fraction =
      Write(WithComponentSlots(column, R"("CpNumberTrays": 10.5)"), "fraction.json");
  SizeThreeTimes(fraction, [](Saved& saved) {
    EXPECT_EQ(saved.Slot("CpNumberTrays").Number(), 11);
    EXPECT_NEAR(saved.Number("CpTangentTangentHeight", "FEET"), 30.0, 1e-9);
  });
}

// A given bed count stands, but beds taller than the largest bed are said:
// 27 ft of packing in 1 given bed is 27 ft a bed, above the criterion's 20
// ft; in 2 beds 13.5 ft, within it (and at a largest bed of 13.5 ft, on it).
// In a metric project the largest bed 4.1148 m (13.5 ft) and the packing
// 8.2296 m (27 ft) written and read back pass through the units: 2 beds of
// 4.1148 m are still on the limit, run after run.
TEST_F(TowerRulesTest, GivenBedCountTooSmallIsKeptAndSaid) {
  struct Case {
    const char* name;
    int beds;
    double largest;
    const char* units;
    bool metric;
    bool warned;
  };
  const Case cases[] = {{"1 bed", 1, 20, "FEET", false, true},
                        {"2 beds", 2, 20, "FEET", false, false},
                        {"2 beds at 13.5 ft", 2, 13.5, "FEET", false, false},
                        {"2 beds at 4.1148 m, metric", 2, 4.1148, "M", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = WithComponentSlots(
        ReadFixture("packed.json"), "\"CpNumberPackedSections\": " + std::to_string(c.beds));
    char largest[96];
    std::snprintf(largest, sizeof largest,
                  "\"Packed Section Height\": { \"value\": %.10g, \"units\": \"%s\" }",
                  c.largest, c.units);
    text = Replace(text, "\"Packed Section Height\": { \"value\": 20, \"units\": \"FEET\" }",
                   largest);
    const std::string path = Write(c.metric ? Metric(text) : text);
    std::vector<std::string> runs;
    for (int run_number = 1; run_number <= 3; ++run_number) {
      SCOPED_TRACE(run_number);
      const CommandRun run = Run({"size", path});
      ASSERT_EQ(run.status, 0) << run.out;
      if (run_number == 1) {
        EXPECT_EQ(run.out.find("warning: The given 1 packed beds hold 27 ft of packing, 27 ft a "
                               "bed, above the largest bed of 20 ft") != std::string::npos,
                  c.warned)
            << run.out;
      }
      if (!c.warned) {
        EXPECT_EQ(run.out.find("packed beds hold"), std::string::npos) << run.out;
      }
      runs.push_back(FileBytes(path));
      Saved saved(path);
      EXPECT_EQ(saved.Slot("CpNumberPackedSections").Number(), c.beds);
      EXPECT_NEAR(saved.Number("CpTotalPackingHeight", "FEET"), 27.0, 1e-9);
    }
    EXPECT_EQ(runs[1], runs[2]);
  }
}

// A given tray spacing is written as the heights used it: the criterion
// "CpTraySpacing" 600 MM (23.622 in) gives 19 x 600 mm = 37.402 ft + 10 =
// 47.402 ft, written 47.5 ft (14 478 mm), and 600 MM (23.622 in) written;
// the "DDDT" sections 9 x 600 mm = 17.717 ft + 4 = 21.717, 22 ft and + 6 =
// 23.717, 24 ft, each "Tray Spacing ... Section" 600 MM.
TEST_F(TowerRulesTest, GivenTraySpacingIsWrittenAsUsed) {
  const std::string spacing = R"("CpTraySpacing": { "value": 600, "units": "MM" })";
  const std::string single = WithCriterion(ReadFixture("column.json"), "DTW TRAYED", spacing);
  const std::string dual =
      WithCriterion(DoubleDiameter(ReadFixture("column.json")), "DDDT TRAYED", spacing);
  for (const bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "english");
    const std::string path = Write(metric ? Metric(single) : single);
    SizeThreeTimes(path, [&](Saved& saved) {
      EXPECT_NEAR(saved.Number("CpTraySpacing", "MM"), 600.0, 1e-9);
      EXPECT_STREQ(saved.Slot("CpTraySpacing").Units(), metric ? "MM" : "INCHES");
      EXPECT_NEAR(saved.Number("CpTangentTangentHeight", "MM"), 14478.0, 1e-6);
    });
    const std::string path2 = Write(metric ? Metric(dual) : dual, "dual.json");
    SizeThreeTimes(path2, [&](Saved& saved) {
      EXPECT_NEAR(saved.Number("Tray Spacing Top Section", "MM"), 600.0, 1e-9);
      EXPECT_NEAR(saved.Number("Tray Spacing Bottom Section", "MM"), 600.0, 1e-9);
      EXPECT_NEAR(saved.Number("CpTangentTangentHeightTopSection", "FEET"), 22.0, 1e-9);
      EXPECT_NEAR(saved.Number("CpTangentTangentHeightBottomSection", "FEET"), 24.0, 1e-9);
    });
  }
}

}  // namespace
