// Tests of a simulator section that reaches past its column's "Number of
// stages", through every reader of section stage ranges (Vireo trays and
// packing, ChemCAD packing, ZEMOR, SimSci trays and packing), a column of one
// diameter and a multi-section tower: ending on the column's last stage it
// stands, one stage past it it is refused naming the section, its stages and
// the column's count. Through the dimensor command in both unit sets, three
// runs each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/size_command.h"
#include "tw_test_support.h"

namespace {

using namespace tw_test;

using doc_test::CommandRun;

class TowerSectionPastColumnTest : public doc_test::CommandTest {};

constexpr const char* kVireoTrayList = R"("TRAY SIZING SECTIONS": ["T103-S1", "T103-S2"])";

// The sections fixture (a "DDDT" column of 21 stages; sections 2-9 of 4.5 ft
// and 10-20 of 6 ft) with its section list and section objects replaced.
std::string Sections(const std::string& list, const std::string& objects) {
  std::string text = ReadFixture("sections.json");
  text = Replace(text, kVireoTrayList, list);
  return objects.empty() ? text : Replace(text, R"("PROC": {)", R"("PROC": {)" + objects + ",");
}

// Packed: the item type and the fixture's packed curves.
std::string Packed(std::string text) {
  text = Replace(text, R"("item type code": "TRAYED")", R"("item type code": "PACKED")");
  return Replace(text, R"("items":)", R"("curves": { "Pressure Drop for Random Packings": {
    "parameter": "dP", "curves": [
      { "value": 1.0, "points": [[0.01, 1.0], [10, 1.0]] },
      { "value": 2.0, "points": [[0.01, 1.4], [10, 1.4]] } ] } },
  "items":)");
}

std::string Simulator(std::string text, int simulator) {
  return Replace(text, "\"simulator\": 1", "\"simulator\": " + std::to_string(simulator));
}

std::string VireoTrays(int end) {
  return Replace(ReadFixture("sections.json"), R"("start stage": 10, "end stage": 20,)",
                 R"("start stage": 10, "end stage": )" + std::to_string(end) + ",");
}

// "Number of stages" 20.5 is made whole upwards: the column's last stage
// is 21, as with 21.
std::string VireoTraysFractionalCount(int end) {
  return Replace(VireoTrays(end), R"("Number of stages": 21,)", R"("Number of stages": 20.5,)");
}

std::string VireoPacking(int end) {
  return Packed(Replace(VireoTrays(end), kVireoTrayList,
                        R"("packing sizing sections": ["T103-S1", "T103-S2"])"));
}

std::string Zemor(int end) {
  return Simulator(Replace(VireoTrays(end), kVireoTrayList,
                           R"("SIZING SECTIONS": ["T103-S1", "T103-S2"])"),
                   4);
}

// ChemCAD: each section's stage list and diameter list.
std::string ChemcadPacking(int end) {
  const std::string objects = R"(
      "C1S": { "slots": { "TOWER DIAMETER": ["4.5"], "TOWER DIAMETER UNIT": "FEET",
        "STAGE": ["2", "9"], "TOWER HEIGHT": { "value": 10, "units": "FEET" } } },
      "C2S": { "slots": { "TOWER DIAMETER": ["6.0"], "TOWER DIAMETER UNIT": "FEET",
        "STAGE": ["10", ")" + std::to_string(end) + R"("],
        "TOWER HEIGHT": { "value": 12, "units": "FEET" } } })";
  return Simulator(Packed(Sections(R"("packing sizing sections": ["C1S", "C2S"])", objects)), 3);
}

// SimSci: tables keyed by section, the sizing diameters by stage.
std::string SimsciTrays(int end) {
  const std::string last = std::to_string(end);
  const std::string objects = R"(
      "T START": { "slots": { "S1": "2", "S2": "10" } },
      "T STOP": { "slots": { "S1": "9", "S2": ")" + last + R"(" } },
      "T SPACING": { "slots": { "S1": "18", "S2": "24" } },
      "T DIAMETER": { "slots": { "2": "4.5", "9": "4.5", "10": "6.0", ")" + last + R"(": "6.0" } },
      "T UNITS": { "slots": { "DESIGN DIAMETER": "FEET", "Tray Spacing": "INCHES" } })";
  return Simulator(Sections(R"("TRAY START NUMBER": "T START", "TRAY STOP NUMBER": "T STOP",
      "SIMULATOR TRAY SPACING": "T SPACING", "DESIGN DIAMETER": "T DIAMETER",
      "units object reference": "T UNITS")",
                            objects),
                   5);
}

// SimSci packing: each section's stage object lists its stages.
std::string SimsciPacking(int end) {
  std::string stages;
  for (int stage = 10; stage <= end; ++stage)
    stages += (stages.empty() ? "\"" : ", \"") + std::to_string(stage) + "\"";
  const std::string objects = R"(
      "PS1": { "slots": { "PACKED SECTION STAGES": "PS1 STAGES",
        "TOWER DIAMETER": { "value": 4.5, "units": "FEET" },
        "TOWER HEIGHT": { "value": 10, "units": "FEET" } } },
      "PS1 STAGES": { "slots": { "SECTION STAGE NUMBERS": ["2", "5", "9"] } },
      "PS2": { "slots": { "PACKED SECTION STAGES": "PS2 STAGES",
        "TOWER DIAMETER": { "value": 6.0, "units": "FEET" },
        "TOWER HEIGHT": { "value": 12, "units": "FEET" } } },
      "PS2 STAGES": { "slots": { "SECTION STAGE NUMBERS": [)" + stages + "] } }";
  return Simulator(Packed(Sections(R"("PACKED SECTION": ["PS1", "PS2"])", objects)), 5);
}

// The same sections on a column of one diameter.
std::string SingleDiameter(int end) {
  std::string text = Replace(VireoTrays(end), R"("category code": "DDDT")",
                             R"("category code": "DTW")");
  return Replace(text, R"("model": "DDDT TRAYED")", R"("model": "DTW TRAYED")");
}

// The packed fixture (a column of one diameter, 14 stages, 12 less the
// condenser and the reboiler) given one Vireo packing section of 12 stages
// ending at `end`, with its own HETP of 1 ft.
std::string SingleDiameterPacking(int end) {
  std::string text = Replace(ReadFixture("packed.json"), R"("PROC": {},)",
                             R"("PROC": { "PS1": { "slots": { "start stage": )" +
                                 std::to_string(end - 11) + R"(, "end stage": )" +
                                 std::to_string(end) + R"(,
        "TOWER DIAMETER": { "value": 3.0, "units": "FEET" },
        "HETP": { "value": 1.0, "units": "FEET" } } } },)");
  return Replace(text, R"("Bottoms Exit": "BTM" } })",
                 R"("Bottoms Exit": "BTM", "packing sizing sections": ["PS1"] } })");
}

// The multi-section fixture (20 stages): trays 2-9, packing 10 to `end`.
std::string MultiSection(int end) {
  return Replace(ReadFixture("multi.json"), R"("start stage": 10, "end stage": 18,)",
                 R"("start stage": 10, "end stage": )" + std::to_string(end) + ",");
}

// Each reader's second section ends on the column's last stage, then one
// past it. A "DDDT" column refuses the one past: exit 1, nothing written,
// the error naming the section, its stages 10 to 22 and the column's 21,
// and no word of the stages it leaves or of a design without it.
// On the last stage it stands: the bottom section is the section's 6.0 ft.
// A column of one diameter leaves it out, warned, and is designed on the
// first section alone (4.5 ft; 6.0 ft, the larger, with both); packed,
// its section's HETP goes with it: 3-14 gives 3.0 ft and 1 ft x 12 stages
// = 12 ft of packing, while 4-15, of the same 12 stages, leaves the
// column's own design, 1.5PPR's 1.5 ft per inch x 1.5 in = 2.25 ft x 12 =
// 27 ft; a
// multi-section tower leaves its packed section 10-21 out, warned naming
// the column's 20 stages: one trayed section and no packed one (with it
// one of each).
TEST_F(TowerSectionPastColumnTest, SectionOnTheLastStageStandsAndOnePastIsRefused) {
  struct Figure {
    const char* slot;
    const char* units;  // null: a count
    double value;
  };
  struct Case {
    const char* name;
    std::string (*document)(int end);
    int last;  // the column's "Number of stages"
    int status_past;
    const char* said_past;  // the whole line
    std::vector<Figure> at_limit;
    std::vector<Figure> past;  // empty: nothing of the design written
  };
  const auto dddt_error = [](const char* section) {
    return std::string("  error: Simulator section \"") + section +
           "\" runs from stage 10 to stage 22, not within stages 1 to 21: the double-diameter "
           "tower is not sized.\n";
  };
  const std::string vireo = dddt_error("T103-S2");
  const std::string chemcad = dddt_error("C2S");
  const std::string simsci = dddt_error("S2");
  const std::string simsci_packed = dddt_error("PS2");
  const std::vector<Figure> bottom_six = {{"CpDiameterBottomSection", "FEET", 6.0},
                                          {"CpDiameterTopSection", "FEET", 4.5}};
  const Case cases[] = {
      {"Vireo trays", VireoTrays, 21, 1, vireo.c_str(), bottom_six, {}},
      {"Vireo trays, 20.5 stages", VireoTraysFractionalCount, 21, 1, vireo.c_str(), bottom_six,
       {}},
      {"Vireo packing", VireoPacking, 21, 1, vireo.c_str(), bottom_six, {}},
      {"ChemCAD packing", ChemcadPacking, 21, 1, chemcad.c_str(), bottom_six, {}},
      {"ZEMOR", Zemor, 21, 1, vireo.c_str(), bottom_six, {}},
      {"SimSci trays", SimsciTrays, 21, 1, simsci.c_str(), bottom_six, {}},
      {"SimSci packing", SimsciPacking, 21, 1, simsci_packed.c_str(), bottom_six, {}},
      {"one diameter", SingleDiameter, 21, 0,
       "  warning: Simulator section T103-S2 is not used: its stages 10 to 22 are not a range "
       "within stages 1 to 21.\n",
       {{"CpVesselDiameter", "FEET", 6.0}},
       {{"CpVesselDiameter", "FEET", 4.5}}},
      {"one diameter, packed", SingleDiameterPacking, 14, 0,
       "  warning: Simulator section PS1 is not used: its stages 4 to 15 are not a range "
       "within stages 1 to 14.\n",
       {{"CpVesselDiameter", "FEET", 3.0}, {"CpTotalPackingHeight", "FEET", 12.0}},
       {{"CpTotalPackingHeight", "FEET", 27.0}}},
      {"multi-section", MultiSection, 20, 0,
       "  warning: Simulator section PS1 is not used: its stages 10 to 21 are not a range "
       "within stages 1 to 20.\n",
       {{"Number of Trayed Sections", nullptr, 1}, {"Number of Packed Sections", nullptr, 1}},
       {{"Number of Trayed Sections", nullptr, 1}, {"Number of Packed Sections", nullptr, 0}}},
  };
  for (const bool metric : {false, true}) {
    for (const Case& c : cases) {
      for (const int end : {c.last, c.last + 1}) {
        const bool past = end > c.last;
        SCOPED_TRACE(std::string(c.name) + ", end stage " + std::to_string(end) +
                     (metric ? ", metric" : ", english"));
        std::string text = c.document(end);
        if (metric) text = Metric(text);
        const std::string path = Write(text);
        CommandRun run;
        doc_test::SizeThreeTimes(
            path,
            [&](int) {
              run = Run({"size", path});
              EXPECT_EQ(run.status, past ? c.status_past : 0) << run.out;
            },
            [&](int) {
              EXPECT_EQ(run.out.find(c.said_past) != std::string::npos, past) << run.out;
              // A refused tower is designed no other way, and says none.
              if (past && c.status_past != 0) {
                EXPECT_EQ(run.out.find("designed as without simulator sections"),
                          std::string::npos)
                    << run.out;
                EXPECT_EQ(run.out.find("belong to no section"), std::string::npos) << run.out;
              }
              if (!past) {
                EXPECT_EQ(run.out.find("not within stages"), std::string::npos) << run.out;
                EXPECT_EQ(run.out.find("is not used: its stages"), std::string::npos) << run.out;
              }
              Saved saved(path);
              const std::vector<Figure>& figures = past ? c.past : c.at_limit;
              if (figures.empty()) {
                for (const char* slot : {"CpDiameterTopSection", "CpDiameterBottomSection",
                                         "CpTangentTangentHeightBottomSection"})
                  EXPECT_FALSE(saved.Slot(slot).IsValid()) << slot;
              }
              for (const Figure& figure : figures) {
                if (figure.units == nullptr)
                  EXPECT_EQ(saved.Slot(figure.slot).Number(), figure.value) << figure.slot;
                else
                  EXPECT_NEAR(saved.Number(figure.slot, figure.units), figure.value, 1e-9)
                      << figure.slot;
              }
            });
      }
    }
  }
}

}  // namespace
