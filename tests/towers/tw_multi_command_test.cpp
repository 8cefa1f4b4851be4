// Tests of multi-section towers through the dimensor command: each section
// sized with its own records and written under its suffix, the heights
// joined along the column, the counts of sections, failing sections, and
// documents sized again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/size_command.h"
#include "tw_multi_test_support.h"

namespace {

using namespace tw_test;
using namespace tw_multi_test;

using doc_test::CommandRun;
using doc_test::FileBytes;

class MultiCommandTest : public doc_test::CommandTest {};

// The multi-section fixture, worked by hand. Process data of the fixture column
// (its sized test): O'Connell efficiency 0.6163; design pressure 36.26 psia
// - 14.696 = 21.56 psig, the larger of 1.1 x that and + 25 psi: 46.563 psig.
// PS1 10-18 is stretched to 10-19 (stage 20 is the reboiler's). Trayed
// section 1 of 2 (Vireo numbers top-down: "TopSection"): 8 stages / 0.6163
// = 12.98, 13 trays; (13 - 1) x 24 in = 24 ft + 4 + 6 = 34 ft; not the last
// section, so its sump is replaced by 1 ft: 34 - 6 + 1 = 29 ft. Packed
// section 2 of 2 ("BottomSection"): its own tray record has the "DTW PACKED"
// heights: 18 + 3 + 5 = 26 ft; not section 1, so its vapour height is
// replaced: 26 - 3 + 1 = 24 ft. 18 ft in beds of 20 ft: 1 bed.
TEST_F(MultiCommandTest, SectionsAreSizedAndWrittenUnderTheirSuffixes) {
  struct Case {
    const char* name;
    bool metric;
  };
  for (const Case c : {Case{"english", false}, Case{"metric", true}}) {
    SCOPED_TRACE(c.name);
    const std::string text = ReadFixture("multi.json");
    const std::string path = Write(c.metric ? Metric(text) : text);
    std::vector<std::string> runs;
    for (int run = 1; run <= 3; ++run) {
      SCOPED_TRACE(run);
      const CommandRun result = Run({"size", path});
      ASSERT_EQ(result.status, 0) << result.out << result.err;
      EXPECT_NE(result.out.find("T101COMP: CMultiTwObj: sized"), std::string::npos) << result.out;
      runs.push_back(FileBytes(path));
      Saved saved(path);
      EXPECT_NEAR(saved.Number("CpDiameterTopSection", "FEET"), 5.0, 1e-9);
      EXPECT_NEAR(saved.Number("CpTangentTangentHeightTopSection", "FEET"), 29.0, 1e-9);
      EXPECT_NEAR(saved.Number("CpTraySpacingTopSection", "INCHES"), 24.0, 1e-9);
      EXPECT_EQ(saved.Slot("CpNumberTraysTopSection").Number(), 13);
      EXPECT_STREQ(saved.Slot("CpTrayTypeTopSection").Text(), "SIEVE");
      EXPECT_NEAR(saved.Number("CpDiameterBottomSection", "FEET"), 3.0, 1e-9);
      EXPECT_NEAR(saved.Number("CpPackingHeight1BottomSection", "FEET"), 18.0, 1e-9);
      EXPECT_NEAR(saved.Number("CpTangentTangentHeightBottomSection", "FEET"), 24.0, 1e-9);
      EXPECT_STREQ(saved.Slot("CpPackingMaterial1BottomSection").Text(), "1.5PPR");
      EXPECT_EQ(saved.Slot("CpNumberPackedSectionsBottomSection").Number(), 1);
      EXPECT_NEAR(saved.Number("CpDesignPressureTopSection", "PSIG"), 46.563, 1e-3);
      EXPECT_NEAR(saved.Number("CpDesignPressureBottomSection", "PSIG"), 46.563, 1e-3);
      EXPECT_EQ(saved.Slot("Number of Trayed Sections").Number(), 1);
      EXPECT_EQ(saved.Slot("Number of Packed Sections").Number(), 1);
      // The unsuffixed heights are written by every section: the last's stay.
      EXPECT_NEAR(saved.Number("Bottom Sump Height", "FEET"), 5.0, 1e-9);
      EXPECT_NEAR(saved.Number("Vapor Disengagement Height", "FEET"), 3.0, 1e-9);
      // No plain tower's slots.
      EXPECT_FALSE(saved.Slot("CpVesselDiameter").IsValid());
      EXPECT_FALSE(saved.Slot("CpDesignGaugePressure").IsValid());
      if (c.metric) {
        // 46.563 psig x 6.894757 = 321.04 kPa gauge; 5 ft = 1524 mm.
        EXPECT_STREQ(saved.Slot("CpDesignPressureTopSection").Units(), "KPAG");
        EXPECT_NEAR(saved.Slot("CpDesignPressureTopSection").Number(), 321.04, 5e-3);
        EXPECT_STREQ(saved.Slot("CpDiameterTopSection").Units(), "MM");
        EXPECT_NEAR(saved.Slot("CpDiameterTopSection").Number(), 1524.0, 1e-6);
      }
    }
    // Run 2 reads run 1's results back; from then on the document settles.
    EXPECT_EQ(runs[2], runs[1]);
  }
}

// Heights along the column. Two packed sub-sections (10-14 with 10 ft and
// 15-19 with 8 ft packed, one diameter) share section 2: the first is 10 + 3
// + 5 = 18 ft less its vapour height + 1 = 16 ft; the second 8 + 3 + 5 = 16
// ft joins it: 16 + 16 - 5 - 3 = 24 ft, the section's 18 ft of packing with
// a 5 ft sump and 1 ft on top. A trayed and a packed sub-section of one
// diameter share the only section (suffix "BottomSection"): the packed one
// first, 18 + 3 + 5 = 26 ft with both its heights; the trayed one joins it:
// 34 + 26 - 6 - 4 = 50 ft.
TEST_F(MultiCommandTest, SubSectionsJoinTheirHeights) {
  struct Case {
    const char* name;
    std::string objects;
    std::string lists;
    std::vector<std::pair<const char*, double>> feet;
    std::vector<std::pair<const char*, double>> numbers;
  };
  const Case cases[] = {
      {"two packed",
       kTwoPacked, kTwoPackedLists,
       {{"CpPackingHeight1BottomSection", 10.0},
        {"CpPackingHeight2BottomSection", 8.0},
        {"CpTangentTangentHeightBottomSection", 24.0},
        {"CpDiameterBottomSection", 3.0},
        {"CpTangentTangentHeightTopSection", 29.0}},
       {{"Number of Trayed Sections", 1}, {"Number of Packed Sections", 2}}},
      {"one section",
       kTs1 + R"(, "PS1": { "slots": { "start stage": 10, "end stage": 18,
          "TOWER DIAMETER": { "value": 5.0, "units": "FEET" },
          "TOWER HEIGHT": { "value": 18, "units": "FEET" }, "Internal type": "PALL 1.5" } })",
       R"("TRAY SIZING SECTIONS": ["TS1"], "packing sizing sections": ["PS1"])",
       {{"CpPackingHeight1BottomSection", 18.0},
        {"CpTangentTangentHeightBottomSection", 50.0},
        {"CpDiameterBottomSection", 5.0}},
       {{"Number of Trayed Sections", 1}, {"Number of Packed Sections", 1},
        {"CpNumberTraysBottomSection", 13}}},
      // The packed sub-section at 5.05 ft is within 0.1 ft of the trayed
      // 5.0 ft: they join, and the trayed one takes the larger diameter,
      // max(5.05, 5.0) = 5.05 ft, written rounded up to the half foot: 5.5 ft.
      {"one section, packed 5.05 ft",
       kTs1 + R"(, "PS1": { "slots": { "start stage": 10, "end stage": 18,
          "TOWER DIAMETER": { "value": 5.05, "units": "FEET" },
          "TOWER HEIGHT": { "value": 18, "units": "FEET" }, "Internal type": "PALL 1.5" } })",
       R"("TRAY SIZING SECTIONS": ["TS1"], "packing sizing sections": ["PS1"])",
       {{"CpDiameterBottomSection", 5.5}},
       {{"Number of Trayed Sections", 1}, {"Number of Packed Sections", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(WithSections(c.objects, c.lists));
    const CommandRun run = Run({"size", path});
    ASSERT_EQ(run.status, 0) << run.out;
    Saved saved(path);
    for (const auto& [slot, feet] : c.feet) EXPECT_NEAR(saved.Number(slot, "FEET"), feet, 1e-9) << slot;
    for (const auto& [slot, number] : c.numbers) EXPECT_EQ(saved.Slot(slot).Number(), number) << slot;
  }
}

// A packed rating and a packed sizing section over the same stages 10-18
// (HETP 2.0 and 2.5), no "TOWER HEIGHT": the sizing section is dropped, and
// the rating section kept keeps its HETP, moved with it to 10-19. Its packed
// height is 2.0 x 10 = 20 ft, the tangent height 20 + 3 + 5 - 3 + 1 = 26 ft;
// the calculation line shows the 2.0 ft HETP it was worked with.
TEST_F(MultiCommandTest, KeptSectionKeepsItsSimulatorHetp) {
  const std::string path = Write(WithSections(kRatingAndSizing, kRatingAndSizingLists));
  const CommandRun run = Run({"size", path});
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("pack_ht( 20.00) = packing->HETP(  2.00) * no_of_trays(10.00)"),
            std::string::npos)
      << run.out;
  Saved saved(path);
  EXPECT_NEAR(saved.Number("CpPackingHeight1BottomSection", "FEET"), 20.0, 1e-9);
  EXPECT_NEAR(saved.Number("CpTangentTangentHeightBottomSection", "FEET"), 26.0, 1e-9);
  EXPECT_EQ(saved.Slot("Number of Packed Sections").Number(), 1);
}

// A first section left without a diameter (packed 2-9, no "TOWER DIAMETER",
// and no packed design: the property database holds no "dP" curves) fails
// the tower although the last one (trayed 10-19, 5 ft) is worked out: exit
// 1, the first section's error, and no result of either section written: a
// tower that is not sized has no design, not half of one.
TEST_F(MultiCommandTest, AnyUnsizedSectionFailsTheTower) {
  const std::string text = WithSections(kUnsizedFirst, kUnsizedFirstLists);
  const std::string path = Write(text);
  const CommandRun run = Run({"size", path});
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("T101COMP: CMultiTwObj: not sized: Size failed: No capacity parameter "
                         "from the curves \"Pressure Drop for Random Packings\""),
            std::string::npos)
      << run.out;
  Saved saved(path);
  for (const char* slot : {"CpDiameterBottomSection", "CpTangentTangentHeightBottomSection",
                           "CpDesignPressureBottomSection", "CpDesignPressureTopSection",
                           "CpDesignTemperatureTopSection", "CpDiameterTopSection",
                           "CpPackingHeight1TopSection", "CpTangentTangentHeightTopSection",
                           "CpPackingMaterial1TopSection", "CpNumberPackedSectionsTopSection",
                           "Number of Packed Sections"})
    EXPECT_FALSE(saved.Slot(slot).IsValid()) << slot;
}

// A set-up that fails stops the tower at that section with its own error;
// the sections worked out before it are not written either. Without "ITEM
// MODEL" a section's stages are its given trays: the trayed section has 13,
// the packed one (on its own tray record) none.
TEST_F(MultiCommandTest, FailingSetUpStopsAtItsSection) {
  const std::string path = Write(WithoutItemModel(ReadFixture("multi.json")));
  const CommandRun run = Run({"size", path});
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("T101COMP: CMultiTwObj: not sized: Size failed: Column stages could "
                         "not be obtained."),
            std::string::npos)
      << run.out;
  Saved saved(path);
  for (const char* slot : {"CpDiameterTopSection", "CpTangentTangentHeightTopSection",
                           "CpDesignPressureTopSection", "CpDesignPressureBottomSection",
                           "CpDiameterBottomSection", "CpTangentTangentHeightBottomSection",
                           "CpPackingMaterial1BottomSection", "Number of Packed Sections"})
    EXPECT_FALSE(saved.Slot(slot).IsValid()) << slot;
}

// A column whose first section cannot be set up writes nothing: no section's
// geometry or design conditions, no counts of its sections; a value the
// item already holds stays. Nothing in the report gives the stages (no
// "ITEM MODEL", no trays given).
TEST_F(MultiCommandTest, TowerStoppedAtItsFirstSectionWritesNoResults) {
  std::string text = Replace(ReadFixture("multi.json"), "\"ITEM MODEL\": \"DISTL\",", "");
  text = Replace(text, "\"object name\": \"T-101\",",
                 "\"object name\": \"T-101\", \"CpDiameterBottomSection\": "
                 "{ \"value\": 3.5, \"units\": \"FEET\" },");
  const std::string path = Write(text);
  const CommandRun run = Run({"size", path});
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("T101COMP: CMultiTwObj: not sized: Size failed: Column stages could "
                         "not be obtained."),
            std::string::npos)
      << run.out;
  Saved saved(path);
  for (const char* slot :
       {"CpDiameterTopSection", "CpTangentTangentHeightTopSection", "CpTrayTypeTopSection",
        "CpNumberTraysTopSection", "CpDesignPressureTopSection", "CpPackingHeight1BottomSection",
        "CpPackingMaterial1BottomSection", "CpNumberPackedSectionsBottomSection",
        "CpDesignPressureBottomSection", "Bottom Sump Height", "Packed Section Height",
        "Number of Trayed Sections", "Number of Packed Sections"})
    EXPECT_FALSE(saved.Slot(slot).IsValid()) << slot;
  EXPECT_NEAR(saved.Number("CpDiameterBottomSection", "FEET"), 3.5, 1e-9);
}

// Without section lists the column is one trayed section ("BottomSection")
// that keeps both its heights: 12 stages / 0.6163, 20 trays, 19 x 2 + 4 + 6
// = 48 ft, as the plain tower.
TEST_F(MultiCommandTest, ColumnWithoutSectionsIsOneTrayedSection) {
  const std::string path =
      Write(Replace(ReadFixture("column.json"), "\"item type code\": \"TRAYED\"",
                    "\"item type code\": \"TRAYED\", \"sizing class\": \"Multi-Section Tower\""));
  const CommandRun run = Run({"size", path});
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("T101COMP: CMultiTwObj: sized"), std::string::npos) << run.out;
  Saved saved(path);
  EXPECT_NEAR(saved.Number("CpTangentTangentHeightBottomSection", "FEET"), 48.0, 1e-9);
  EXPECT_EQ(saved.Slot("CpNumberTraysBottomSection").Number(), 20);
  EXPECT_NEAR(saved.Number("CpDiameterBottomSection", "FEET"), 5.0, 1e-9);
  EXPECT_EQ(saved.Slot("Number of Trayed Sections").Number(), 1);
  EXPECT_EQ(saved.Slot("Number of Packed Sections").Number(), 0);
}

// Section objects of the fixture's two lists, by stage ranges and the packed
// section's own slots.
std::string TwoSections(double trayed_start, double trayed_end, const std::string& packed) {
  char trayed[512];
  std::snprintf(trayed, sizeof trayed,
                R"("TS1": { "slots": { "start stage": %.17g, "end stage": %.17g,
    "TOWER DIAMETER": { "value": 5.0, "units": "FEET" },
    "Tray Spacing": { "value": 24, "units": "INCHES" }, "Internal type": "SIEVE" } }, )",
                trayed_start, trayed_end);
  return WithSections(std::string(trayed) + packed,
                      R"("TRAY SIZING SECTIONS": ["TS1"], "packing sizing sections": ["PS1"])");
}

const std::string kPs1 = R"("PS1": { "slots": { "start stage": 10, "end stage": 18,
    "TOWER DIAMETER": { "value": 3.0, "units": "FEET" },
    "TOWER HEIGHT": { "value": 18, "units": "FEET" }, "Internal type": "PALL 1.5" } })";

// Stage ranges that cannot be placed on the column never reach the stage
// map: a trayed section whose stages run backwards, lie below stage 1 (0
// included) or past the column's N = 20 (wholly, 25-30, or in part, 15-21)
// is left out with a warning naming it, its stages and N, and the packed
// section is the column: 10-18 stretched up to stage 2 (stage 1 is the
// condenser's) and down to 19 (20 is the reboiler's), one section keeping
// both heights: 18 + 3 + 5 = 26 ft. One ending on stage 20 lies on the
// column: 19-20 beside the packed 10-18, which is stretched up to stage 2
// only; 2 stages / 0.6163 = 3.2, 4 trays, 3 x 2 + 4 + 6 = 16 ft, its
// vapour height replaced by 1 ft: 13 ft ("BottomSection"); the packed
// section ("TopSection") 26 - 5 + 1 = 22 ft.
TEST_F(MultiCommandTest, StageRangesOffTheColumnAreLeftOutNotMapped) {
  struct Case {
    const char* name;
    double start, end;
    const char* warning;  // null: no section left out
  };
  const Case cases[] = {
      {"end -5", 3, -5, "its stages 3 to -5 are"},
      {"end -2147483653", 3, -2147483653.0, "its stages 3 to -2147483653 are"},
      {"start after end", 15, 5, "its stages 15 to 5 are"},
      {"start -2", -2, 9, "its stages -2 to 9 are"},
      {"start 0", 0, 9, "its stages 0 to 9 are"},
      {"end 0", 3, 0, "its stages 3 to 0 are"},
      {"beyond the limit", 2e9, 2e9 + 5, "its stages 2000000000 to 2000000005 are"},
      {"beyond N", 25, 30, "its stages 25 to 30 are"},
      {"one past N", 19, 21, "its stages 19 to 21 are"},
      {"ending on N", 19, 20, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(TwoSections(c.start, c.end, kPs1));
    const CommandRun run = Run({"size", path});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    Saved saved(path);
    if (c.warning != nullptr) {
      EXPECT_NE(run.out.find(std::string("warning: Simulator section TS1 is not used: ") +
                             c.warning + " not a range within stages 1 to 20."),
                std::string::npos)
          << run.out;
      EXPECT_NEAR(saved.Number("CpTangentTangentHeightBottomSection", "FEET"), 26.0, 1e-9);
      EXPECT_EQ(saved.Slot("Number of Trayed Sections").Number(), 0);
    } else {
      EXPECT_EQ(run.out.find("is not used"), std::string::npos) << run.out;
      EXPECT_NEAR(saved.Number("CpTangentTangentHeightTopSection", "FEET"), 22.0, 1e-9);
      EXPECT_NEAR(saved.Number("CpTangentTangentHeightBottomSection", "FEET"), 13.0, 1e-9);
      EXPECT_EQ(saved.Slot("CpNumberTraysBottomSection").Number(), 4);
    }
  }
}

// Each section's own data, sized three times (run 2 and 3 as run 1).
//  - A packed kind the simulator wrote in lower case sorts after the trayed
//    part of the same section (equal diameters, one section): the trayed
//    part first, 13 trays, 24 + 4 + 6 = 34 ft (only section: both heights
//    kept); the packed part joins it, 18 + 3 + 5 = 26 ft + 34 - 5 - 3 = 52
//    ft, and writes its packing under its own sub-section number 1.
//  - Two packed sections on stages 2-6 (HETP 2.0 ft, 3 ft) and 7-11 (HETP
//    3.0 ft, 4 ft) with N = 12, condenser and reboiler: each takes its own
//    HETP: 2.0 x 5 = 10 ft, 10 + 3 + 5 - 5 + 1 = 14 ft ("TopSection");
//    3.0 x 5 = 15 ft, 15 + 3 + 5 - 3 + 1 = 21 ft ("BottomSection").
//  - A stored section height of 0 or less is not given: the fixture's worked
//    29 ft (command test above) in place of -5 ft or 0.
//  - Stage 1 is the condenser's only when there is one: without "Condenser
//    duty" a trayed section on stage 1 alone is stretched down to 1-3 (the
//    packed one starts at 4): 3 / 0.6163 = 4.9, 5 trays, 4 x 2 + 4 + 6 = 18
//    ft, its sump replaced by 1 ft: 13 ft.
TEST_F(MultiCommandTest, SectionsKeepTheirOwnDataRunAfterRun) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<const char*, double>> feet;
    std::vector<std::pair<const char*, double>> numbers;
    std::vector<const char*> absent;
  };
  const std::string text = ReadFixture("multi.json");
  const std::string lower = Replace(
      Replace(TwoSections(2, 9, kPs1), "\"Internal type\": \"PALL 1.5\"", "\"Internal type\": \"packed\""),
      "\"TOWER DIAMETER\": { \"value\": 3.0", "\"TOWER DIAMETER\": { \"value\": 5.0");
  const std::string hetp = Replace(
      WithSections(R"("P1": { "slots": { "start stage": 2, "end stage": 6,
          "TOWER DIAMETER": { "value": 3.0, "units": "FEET" },
          "HETP": { "value": 2.0, "units": "FEET" }, "Internal type": "PALL 1.5" } },
        "P2": { "slots": { "start stage": 7, "end stage": 11,
          "TOWER DIAMETER": { "value": 4.0, "units": "FEET" },
          "HETP": { "value": 3.0, "units": "FEET" }, "Internal type": "PALL 1.5" } })",
                   R"("packing sizing sections": ["P1", "P2"])"),
      "\"Number of stages\": 20,", "\"Number of stages\": 12,");
  auto stored_height = [&text](const char* value) {
    return Replace(text, "\"object name\": \"T-101\",",
                   std::string("\"object name\": \"T-101\", \"CpTangentTangentHeightTopSection\": "
                               "{ \"value\": ") + value + ", \"units\": \"FEET\" },");
  };
  const std::string stage_one = Replace(
      Replace(TwoSections(1, 1, Replace(kPs1, "\"start stage\": 10", "\"start stage\": 4")),
              "\"Condenser duty\": { \"value\": -5000000, \"units\": \"BTU/H\" },", ""),
      "\"end stage\": 18", "\"end stage\": 10");
  const Case cases[] = {
      {"lower-case packed kind", lower,
       {{"CpTangentTangentHeightBottomSection", 52.0}, {"CpPackingHeight1BottomSection", 18.0}},
       {{"CpNumberTraysBottomSection", 13}},
       {"CpPackingHeight2BottomSection"}},
      {"own HETP", hetp,
       {{"CpPackingHeight1TopSection", 10.0}, {"CpTangentTangentHeightTopSection", 14.0},
        {"CpPackingHeight1BottomSection", 15.0}, {"CpTangentTangentHeightBottomSection", 21.0}},
       {},
       {}},
      {"height -5", stored_height("-5"), {{"CpTangentTangentHeightTopSection", 29.0}}, {}, {}},
      {"height 0", stored_height("0"), {{"CpTangentTangentHeightTopSection", 29.0}}, {}, {}},
      {"stage 1 without condenser", stage_one,
       {{"CpTangentTangentHeightTopSection", 13.0}},
       {{"CpNumberTraysTopSection", 5}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(c.text);
    std::vector<std::string> runs;
    for (int run = 1; run <= 3; ++run) {
      SCOPED_TRACE(run);
      const CommandRun result = Run({"size", path});
      ASSERT_EQ(result.status, 0) << result.out;
      runs.push_back(FileBytes(path));
      Saved saved(path);
      for (const auto& [slot, feet] : c.feet)
        EXPECT_NEAR(saved.Number(slot, "FEET"), feet, 1e-9) << slot;
      for (const auto& [slot, number] : c.numbers)
        EXPECT_EQ(saved.Slot(slot).Number(), number) << slot;
      for (const char* slot : c.absent) EXPECT_FALSE(saved.Slot(slot).IsValid()) << slot;
    }
    EXPECT_EQ(runs[2], runs[1]);
  }
}

// The calculation lines end on the heights written: section 1 of the
// fixture, 34 ft worked, its sump replaced by 1 ft: 29 ft; section 2, 26 ft
// worked, its vapour height replaced: 24 ft; two packed parts of one
// section joined: 16 + 16 - 5 - 3 = 24 ft.
TEST_F(MultiCommandTest, CalculationLinesShowTheHeightsWritten) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {"two sections", ReadFixture("multi.json"),
       {"calculation: Section 1 height( 29.00 ft) = height( 34.00 ft) - Vap. Ht(  0.00 ft) - "
        "BotHt(  6.00 ft) + joints(1.00 ft).",
        "calculation: Section 2 height( 24.00 ft) = height( 26.00 ft) - Vap. Ht(  3.00 ft) - "
        "BotHt(  0.00 ft) + joints(1.00 ft)."}},
      {"joined parts", WithSections(kTwoPacked, kTwoPackedLists),
       {"calculation: Section 2 height( 24.00 ft) = this part( 16.00 ft) + part before( 16.00 "
        "ft) - BotHt(  5.00 ft) - Vap. Ht(  3.00 ft)."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(c.text);
    const CommandRun run = Run({"size", path});
    ASSERT_EQ(run.status, 0) << run.out;
    for (const char* line : c.lines) EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
  }
}

}  // namespace
