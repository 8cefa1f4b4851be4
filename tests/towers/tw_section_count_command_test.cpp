// Tests of two-diameter columns whose simulator sections leave one section,
// of sections designed empty, and of the largest packed bed written back,
// through the dimensor command in both unit sets, three runs each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/size_command.h"
#include "tw_test_support.h"

namespace {

using namespace tw_test;

using doc_test::CommandRun;
using doc_test::FileBytes;

class TowerSectionCountTest : public doc_test::CommandTest {
 protected:
  // Three runs of `path`, each with `status`; `check` after each; runs 2
  // and 3 save the same bytes.
  template <typename Check>
  void SizeThreeTimes(const std::string& path, int status, Check check) {
    CommandRun run;
    doc_test::SizeThreeTimes(
        path,
        [&](int) {
          run = Run({"size", path});
          EXPECT_EQ(run.status, status) << run.out;
        },
        [&](int) {
          Saved saved(path);
          check(run, saved);
        });
  }
};

constexpr const char* kTrayedSlots[] = {
    "CpDiameterTopSection",       "CpDiameterBottomSection",
    "CpTangentTangentHeightTopSection", "CpTangentTangentHeightBottomSection",
    "Tray Spacing Top Section",   "Tray Spacing Bottom Section"};
constexpr const char* kPackedSlots[] = {
    "CpDiameterTopSection",       "CpDiameterBottomSection",
    "CpTangentTangentHeightTopSection", "CpTangentTangentHeightBottomSection",
    "CpPackingHeightTopSection",  "CpPackingHeightBottomSection"};

// The sections fixture (a "DDDT" column of 21 stages, 19 less the condenser
// and the reboiler), its internal types left unmapped so that its trays are
// sieve trays as without sections; packed, with the fixture's packed curves.
std::string SectionsColumn(bool packed) {
  std::string text = Replace(ReadFixture("sections.json"),
                             R"("map": { "Mapping TOWER Tray Type": { "slots": { "VALVE-1": "valve" } } },)",
                             "");
  if (!packed) return text;
  text = Replace(text, R"("item type code": "TRAYED")", R"("item type code": "PACKED")");
  text = Replace(text, R"("TRAY SIZING SECTIONS")", R"("packing sizing sections")");
  return Replace(text, R"("items":)", R"("curves": { "Pressure Drop for Random Packings": {
    "parameter": "dP", "curves": [
      { "value": 1.0, "points": [[0.01, 1.0], [10, 1.0]] },
      { "value": 2.0, "points": [[0.01, 1.4], [10, 1.4]] } ] } },
  "items":)");
}

std::string WithoutSections(const std::string& text, bool packed) {
  return Replace(text,
                 std::string(",\n      \"") +
                     (packed ? "packing sizing sections" : "TRAY SIZING SECTIONS") +
                     "\": [\"T103-S1\", \"T103-S2\"]",
                 "");
}

// One section left for the two of a "DDDT" column: the other was written as
// 0 ft with 0 trays (or 0 ft of packing). The column is designed as one with
// no simulator sections, which divides its 19 stages equally, each half made
// whole upwards: 19 / 2 = 9.5, 10 a section, 10 / 0.8 = 12.5, 13 trays;
// (13 - 1) x 24 in = 24 ft, + 4 ft of vapour space on top (28 ft) and + 6 ft
// of sump below (30 ft); packed, 1.0PPR's HETP 1.5 ft x 10 = 15 ft a
// section, 19 and 21 ft. The diameters are the no-section design's. The
// fixture's sections 2-9 and 10-20 (4.5 and 6 ft) stand, and so does a
// section of stages 2 to 20, within the column's 21.
TEST_F(TowerSectionCountTest, OneSectionLeftDesignsTheColumnAsWithoutSections) {
  struct Case {
    const char* name;
    bool packed;
    std::string (*edit)(std::string, bool);
    const char* left;  // "" for two sections
  };
  const Case cases[] = {
      {"second within the first", false,
       [](std::string text, bool) {
         text = Replace(text, R"("start stage": 10, "end stage": 20,)",
                        R"("start stage": 5, "end stage": 9,)");
         return Replace(text, R"("start stage": 2, "end stage": 9,)",
                        R"("start stage": 2, "end stage": 20,)");
       },
       "only \"T103-S1\" (stages 2 to 20) is left"},
      {"second within the first, packed", true,
       [](std::string text, bool) {
         text = Replace(text, R"("start stage": 10, "end stage": 20,)",
                        R"("start stage": 5, "end stage": 9,)");
         return Replace(text, R"("start stage": 2, "end stage": 9,)",
                        R"("start stage": 2, "end stage": 20,)");
       },
       "only \"T103-S1\" (stages 2 to 20) is left"},
      {"two of the same stages", false,
       [](std::string text, bool) {
         return Replace(text, R"("start stage": 10, "end stage": 20,)",
                        R"("start stage": 2, "end stage": 9,)");
       },
       "only \"T103-S1\" (stages 2 to 9) is left"},
      {"one listed", false,
       [](std::string text, bool) {
         return Replace(text, R"(["T103-S1", "T103-S2"])", R"(["T103-S1"])");
       },
       "only \"T103-S1\" (stages 2 to 9) is left"},
      {"two sections", false, [](std::string text, bool) { return text; }, ""},
  };
  for (const bool metric : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (metric ? ", metric" : ", english"));
      std::string column = SectionsColumn(c.packed);
      if (metric) column = Metric(column);
      // The column designed with no sections at all.
      const std::string plain = Write(WithoutSections(column, c.packed), "plain.json");
      ASSERT_EQ(Run({"size", plain}).status, 0);
      Saved expected(plain);
      const std::string path = Write(c.edit(column, c.packed));
      SizeThreeTimes(path, 0, [&](const CommandRun& run, Saved& saved) {
        const bool left = *c.left != '\0';
        EXPECT_EQ(run.out.find(c.left) != std::string::npos && left, left) << run.out;
        if (!left) {
          EXPECT_EQ(run.out.find("is left for"), std::string::npos) << run.out;
          EXPECT_NEAR(saved.Number("CpDiameterTopSection", "FEET"), 4.5, 1e-9);
          EXPECT_NEAR(saved.Number("CpDiameterBottomSection", "FEET"), 6.0, 1e-9);
          return;
        }
        EXPECT_NE(run.out.find("the tower is designed as without simulator sections, over all "
                               "its 19 stages."),
                  std::string::npos)
            << run.out;
        for (const char* slot : c.packed ? kPackedSlots : kTrayedSlots) {
          const char* units = std::string(slot).rfind("Tray", 0) == 0 ? "INCHES" : "FEET";
          EXPECT_NEAR(saved.Number(slot, units), expected.Number(slot, units), 1e-9) << slot;
        }
        EXPECT_NEAR(saved.Number("CpTangentTangentHeightTopSection", "FEET"),
                    c.packed ? 19.0 : 28.0, 1e-9);
        EXPECT_NEAR(saved.Number("CpTangentTangentHeightBottomSection", "FEET"),
                    c.packed ? 21.0 : 30.0, 1e-9);
        if (c.packed) {
          EXPECT_NEAR(saved.Number("CpPackingHeightTopSection", "FEET"), 15.0, 1e-9);
          EXPECT_NEAR(saved.Number("CpPackingHeightBottomSection", "FEET"), 15.0, 1e-9);
        } else {
          EXPECT_EQ(saved.Slot("CpNumberTraysTopSection").Number(), 13);
          EXPECT_EQ(saved.Slot("CpNumberTraysBottomSection").Number(), 13);
        }
      });
    }
  }
}

// A section designed empty is no section: a one-stage "DDDT" column (3
// stages less the condenser and the reboiler) split stage by stage puts its
// one stage in the bottom (ceil(1 / 2) = 1) and none on top, so the top has
// no trays and no height. The column fails and writes no geometry.
TEST_F(TowerSectionCountTest, SectionWithoutTraysIsNeverWritten) {
  std::string text = WithoutSections(SectionsColumn(false), false);
  text = Replace(text, R"("Number of stages": 21,)",
                 R"("Number of stages": 3, "STAGE LIQUID FLOW RATES": "C1 L",
      "STAGE VAPOR FLOW RATES": "C1 V",)");
  text = Replace(text, R"("items":)", R"("block_data": {
    "C1 L": { "slots": { "1": "300", "2": "300", "3": "300" } },
    "C1 V": { "slots": { "1": "250", "2": "250", "3": "250" } } },
  "items":)");
  for (const bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "english");
    const std::string path = Write(metric ? Metric(text) : text);
    SizeThreeTimes(path, 1, [](const CommandRun& run, Saved& saved) {
      EXPECT_NE(run.out.find("  error: The double-diameter tower's top section has a diameter of "),
                std::string::npos)
          << run.out;
      EXPECT_NE(run.out.find("a tangent height of 0 ft and 0 trays: a section without all three "
                             "is no design, and the tower is not sized.\n"),
                std::string::npos)
          << run.out;
      for (const char* slot : kTrayedSlots) EXPECT_FALSE(saved.Slot(slot).IsValid()) << slot;
      EXPECT_FALSE(saved.Slot("CpNumberTraysTopSection").IsValid());
    });
  }
}

// The largest bed is written as the beds were counted against it, never
// raised to the half foot: the packed fixture's 27 ft of packing (HETP
// 2.25 ft x 12 stages) under {6, "M"} = 6 / 0.3048 = 19.685 ft is 27 /
// 19.685 = 1.37, 2 beds, written 19.685 ft or 6 M (not 20 ft, 6.096 M);
// under 13.4 ft, 27 / 13.4 = 2.01, 3 beds, written 13.4 ft (4.08432 M), not
// 13.5 ft, under which the next run would count 2. 20 ft stays 20 ft (6.096
// M). A multi-section tower writes it beside its section's: 18 ft of
// packing under 19.685 ft, 1 bed.
TEST_F(TowerSectionCountTest, LargestBedIsWrittenAsUsed) {
  struct Case {
    const char* name;
    const char* fixture;
    const char* given;
    int beds;
    double feet;
    double metres;
  };
  const Case cases[] = {
      {"6 M", "packed.json", R"({ "value": 6, "units": "M" })", 2, 6 / 0.3048, 6.0},
      {"13.4 FEET", "packed.json", R"({ "value": 13.4, "units": "FEET" })", 3, 13.4, 4.08432},
      {"20 FEET", "packed.json", R"({ "value": 20, "units": "FEET" })", 2, 20.0, 6.096},
      {"multi-section, 6 M", "multi.json", R"({ "value": 6, "units": "M" })", 1, 6 / 0.3048,
       6.0},
  };
  for (const bool metric : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (metric ? ", metric" : ", english"));
      const bool multi = std::string(c.fixture) == "multi.json";
      std::string text =
          Replace(ReadFixture(c.fixture), R"("Packed Section Height": { "value": 20, "units": "FEET" })",
                  std::string(R"("Packed Section Height": )") + c.given);
      const std::string path = Write(metric ? Metric(text) : text);
      SizeThreeTimes(path, 0, [&](const CommandRun&, Saved& saved) {
        std::vector<const char*> slots = {"Packed Section Height"};
        if (multi) slots.push_back("Packed Section HeightBottomSection");
        for (const char* slot : slots) {
          SCOPED_TRACE(slot);
          const CkvSlot written = saved.Slot(slot);
          EXPECT_STREQ(written.Units(), metric ? "M" : "FEET");
          // Metric: the number given, to the last digit.
          if (metric)
            EXPECT_EQ(written.Number(), c.metres);
          else
            EXPECT_NEAR(written.Number(), c.feet, 1e-12 * c.feet);
        }
        EXPECT_EQ(saved.Slot(multi ? "CpNumberPackedSectionsBottomSection"
                                   : "CpNumberPackedSections")
                      .Number(),
                  c.beds);
      });
    }
  }
}

}  // namespace
