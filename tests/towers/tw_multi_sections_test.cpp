// Tests of the multi-section tower's sections: the simulator's sections read
// from the five lists, completed over the column's stages, arranged into at
// most three tower sections, and named by tokens and suffixes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tw_multi_test_support.h"

namespace {

using namespace tw_test;
using namespace tw_multi_test;

// A section object of the simulation data database.
struct Sec {
  const char* name;
  double start;
  double end;
  double diameter;  // FEET, 0: none reported
  const char* type; // "Internal type"
  double hetp;      // FEET, 0: none
};

std::string SectionObject(const Sec& s) {
  std::string slots = "\"start stage\": " + std::to_string(s.start) +
                      ", \"end stage\": " + std::to_string(s.end) + ", \"Internal type\": \"" +
                      s.type + "\"";
  if (s.diameter > 0)
    slots += ", \"TOWER DIAMETER\": { \"value\": " + std::to_string(s.diameter) +
             ", \"units\": \"FEET\" }";
  if (s.hetp > 0)
    slots += ", \"HETP\": { \"value\": " + std::to_string(s.hetp) + ", \"units\": \"FEET\" }";
  return std::string("\"") + s.name + "\": { \"slots\": { " + slots + " } }";
}

// The process-data column with a stage count, its condenser and reboiler
// (or not), a simulator, section lists of the block and section objects.
std::string Column(int simulator, int stages, bool condenser, bool reboiler,
                   const std::vector<std::pair<const char*, std::vector<const char*>>>& lists,
                   const std::vector<Sec>& objects, const std::string& more_block_slots = "") {
  std::string text = ReadFixture("column.json");
  text = Replace(text, "\"simulator\": 1", "\"simulator\": " + std::to_string(simulator));
  text = Replace(text, "\"Number of stages\": 14", "\"Number of stages\": " + std::to_string(stages));
  if (!condenser)
    text = Replace(text, "\"Condenser duty\": { \"value\": -5000000, \"units\": \"BTU/H\" },", "");
  if (!reboiler)
    text = Replace(text, "\"Reboiler duty\": { \"value\": 6000000, \"units\": \"BTU/H\" },", "");
  std::string block = more_block_slots;
  for (const auto& [slot, names] : lists) {
    std::string items;
    for (const char* name : names) items += (items.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    block += std::string(", \"") + slot + "\": [" + items + "]";
  }
  text = Replace(text, "\"Bottoms Exit\": \"BTM\" } }", "\"Bottoms Exit\": \"BTM\"" + block + " } }");
  std::string proc;
  for (const Sec& s : objects) proc += (proc.empty() ? "" : ", ") + SectionObject(s);
  return Replace(text, "\"PROC\": {},", "\"PROC\": {" + proc + "},");
}

struct Range {
  double start;
  double end;
  bool operator==(const Range&) const = default;
};

std::vector<Range> Ranges(const CMultiTwObj& tower) {
  std::vector<Range> ranges;
  for (const auto& [key, record] : tower.GetSections()) {
    EXPECT_EQ(key, record.start_stage);
    EXPECT_EQ(record.number_of_stages, record.end_stage - record.start_stage + 1);
    ranges.push_back({record.start_stage, record.end_stage});
  }
  return ranges;
}

std::vector<std::string> Suffixes(TestMulti& tower) {
  std::vector<std::string> suffixes;
  for (const std::string& token : tower.GetSectionTokens()) suffixes.push_back(tower.Suffix(token));
  return suffixes;
}

constexpr const char* kTraySizing = "TRAY SIZING SECTIONS";
constexpr const char* kTrayRating = "TRAY RATING SECTIONS";
constexpr const char* kPackSizing = "packing sizing sections";
constexpr const char* kPackRating = "PACKING RATING SECTIONS";
constexpr const char* kGeneral = "SIZING SECTIONS";

// Arrangement: joining by diameter, sub-sections, tokens, numbering. Each
// column has a condenser and a reboiler unless the case says otherwise.
TEST(MultiSections, SectionsAreCompletedArrangedAndNamed) {
  struct Case {
    const char* name;
    int simulator;
    int stages;
    std::vector<std::pair<const char*, std::vector<const char*>>> lists;
    std::vector<Sec> objects;
    std::vector<std::string> tokens;
    std::vector<Range> ranges;
    int count;
    std::vector<std::string> suffixes;
  };
  const Case cases[] = {
      // Equal diameters join one section; stage 21 is the reboiler's.
      {"join", 1, 21, {{kTraySizing, {"T"}}, {kPackSizing, {"P"}}},
       {{"T", 2, 10, 6.0, "SIEVE", 0}, {"P", 11, 20, 6.0, "PALL", 0}},
       {"Section-1-TRAYED-1", "Section-1-PACKED-1"}, {{2, 10}, {11, 20}}, 1,
       {"BottomSection", "BottomSection"}},
      // Diameters 6 and 4: two sections, numbered from the top in a Vireo
      // case and from the bottom in a ChemCAD one.
      {"vireo", 1, 21, {{kTraySizing, {"T"}}, {kPackSizing, {"P"}}},
       {{"T", 2, 10, 6.0, "SIEVE", 0}, {"P", 11, 20, 4.0, "PALL", 0}},
       {"Section-1-TRAYED-1", "Section-2-PACKED-1"}, {{2, 10}, {11, 20}}, 2,
       {"TopSection", "BottomSection"}},
      {"chemcad", 3, 21, {{kTraySizing, {"T"}}, {kPackSizing, {"P"}}},
       {{"T", 2, 10, 6.0, "SIEVE", 0}, {"P", 11, 20, 4.0, "PALL", 0}},
       {"Section-1-TRAYED-1", "Section-2-PACKED-1"}, {{2, 10}, {11, 20}}, 2,
       {"BottomSection", "TopSection"}},
      // Within 0.1 ft join (6.0 and 5.9, difference taken in doubles); 6.11
      // does not.
      {"5.9 joins", 1, 21, {{kPackSizing, {"A", "B"}}},
       {{"A", 2, 10, 6.0, "PALL", 0}, {"B", 11, 20, 5.9, "PALL", 0}},
       {"Section-1-PACKED-1", "Section-1-PACKED-2"}, {{2, 10}, {11, 20}}, 1,
       {"BottomSection", "BottomSection"}},
      {"6.11 opens", 1, 21, {{kPackSizing, {"A", "B"}}},
       {{"A", 2, 10, 6.0, "PALL", 0}, {"B", 11, 20, 6.11, "PALL", 0}},
       {"Section-1-PACKED-1", "Section-2-PACKED-1"}, {{2, 10}, {11, 20}}, 2,
       {"TopSection", "BottomSection"}},
      // Two packed sub-sections at most; a second trayed one opens a section.
      {"three packed", 1, 20, {{kPackSizing, {"A", "B", "C"}}},
       {{"A", 2, 6, 5.0, "PALL", 0}, {"B", 7, 12, 5.0, "PALL", 0}, {"C", 13, 19, 5.0, "PALL", 0}},
       {"Section-1-PACKED-1", "Section-1-PACKED-2", "Section-2-PACKED-1"},
       {{2, 6}, {7, 12}, {13, 19}}, 2, {"TopSection", "TopSection", "BottomSection"}},
      {"two trayed", 1, 20, {{kTraySizing, {"A", "B"}}},
       {{"A", 2, 9, 5.0, "SIEVE", 0}, {"B", 10, 19, 5.0, "SIEVE", 0}},
       {"Section-1-TRAYED-1", "Section-2-TRAYED-1"}, {{2, 9}, {10, 19}}, 2,
       {"TopSection", "BottomSection"}},
      // A section without a diameter never joins the one before it.
      {"no diameter", 1, 20, {{kTraySizing, {"A"}}, {kPackSizing, {"B"}}},
       {{"A", 2, 9, 5.0, "SIEVE", 0}, {"B", 10, 19, 0.0, "PALL", 0}},
       {"Section-1-TRAYED-1", "Section-2-PACKED-1"}, {{2, 9}, {10, 19}}, 2,
       {"TopSection", "BottomSection"}},
      // Gaps go to the section before; no condenser or reboiler: 1 to N.
      {"gaps", 1, 20, {{kTraySizing, {"A", "B"}}},
       {{"A", 3, 8, 5.0, "SIEVE", 0}, {"B", 12, 15, 7.0, "SIEVE", 0}},
       {"Section-1-TRAYED-1", "Section-2-TRAYED-1"}, {{1, 11}, {12, 20}}, 2,
       {"TopSection", "BottomSection"}},
      // Rating before sizing: an overlapping sizing section is dropped.
      {"overlap", 1, 20, {{kTraySizing, {"S"}}, {kTrayRating, {"R"}}},
       {{"S", 5, 12, 4.0, "SIEVE", 0}, {"R", 1, 8, 5.0, "SIEVE", 0}},
       {"Section-1-TRAYED-1"}, {{1, 19}}, 1, {"BottomSection"}},
      // The general list: a section's own internal type gives its kind, in
      // the case the simulator wrote it; any other type is trays.
      {"general", 4, 20, {{kGeneral, {"A", "B"}}},
       {{"A", 2, 9, 5.0, "Packed", 0}, {"B", 10, 19, 5.0, "VALVE", 0}},
       {"Section-1-Packed-1", "Section-1-TRAYED-1"}, {{2, 9}, {10, 19}}, 1,
       {"BottomSection", "BottomSection"}},
      // Nothing reported: one trayed section without a record.
      {"none", 1, 20, {}, {}, {"Section-1-TRAYED-1"}, {}, 1, {"BottomSection"}},
      // A section without stages is skipped.
      {"no stages", 1, 20, {{kTraySizing, {"A"}}}, {{"A", 0, 9, 5.0, "SIEVE", 0}},
       {"Section-1-TRAYED-1"}, {}, 1, {"BottomSection"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool condenser = std::string(c.name) != "gaps";
    auto session = Install(Column(c.simulator, c.stages, condenser, condenser, c.lists, c.objects));
    auto tower = MakeMulti(*session);
    EXPECT_EQ(tower->Flag(), 1);
    EXPECT_EQ(tower->GetSectionTokens(), c.tokens);
    EXPECT_EQ(Ranges(*tower), c.ranges);
    EXPECT_EQ(tower->GetSectionCount(), c.count);
    EXPECT_EQ(Suffixes(*tower), c.suffixes);
    EXPECT_TRUE(tower->GetSectionInternals().empty());
  }
}

// Five sections of clearly different diameters: the third to fifth fold into
// section 3, one packed and one trayed record, both of the largest of their
// diameters; the trayed one is placed right after the packed one. Packed
// 10-12 (HETP 2) and 16-19 (HETP 3) merge into 10-16 with the later's HETP;
// trayed 13-15 moves to 17-19.
TEST(MultiSections, SectionsBeyondTheSecondFoldIntoTheThird) {
  const std::vector<Sec> objects = {
      {"S1", 2, 5, 3.0, "SIEVE", 0},  {"S2", 6, 9, 4.0, "SIEVE", 0},
      {"S3", 10, 12, 5.0, "PALL", 2}, {"S4", 13, 15, 7.0, "SIEVE", 0},
      {"S5", 16, 19, 6.0, "PALL", 3}};
  const std::vector<std::string> tokens = {"Section-1-TRAYED-1", "Section-2-TRAYED-1",
                                           "Section-3-PACKED-1", "Section-3-TRAYED-1"};
  for (int simulator : {1, 3}) {
    SCOPED_TRACE(simulator);
    auto session = Install(Column(simulator, 20, true, true,
                                  {{kTraySizing, {"S1", "S2", "S4"}}, {kPackSizing, {"S3", "S5"}}},
                                  objects));
    auto tower = MakeMulti(*session);
    EXPECT_EQ(tower->GetSectionTokens(), tokens);
    EXPECT_EQ(tower->GetSectionCount(), 3);
    EXPECT_EQ(Ranges(*tower), (std::vector<Range>{{2, 5}, {6, 9}, {10, 16}, {17, 19}}));
    EXPECT_EQ(tower->GetSections().at(10).tower_diameter, 7.0);
    EXPECT_EQ(tower->GetSections().at(17).tower_diameter, 7.0);
    EXPECT_EQ(tower->GetSections().at(2).tower_diameter, 3.0);
    EXPECT_EQ(tower->PackHeights(),
              (std::map<std::string, double>{{"Pack Sizing_10.000000_16.000000", 3.0}}));
    EXPECT_EQ(Suffixes(*tower),
              simulator == 1
                  ? (std::vector<std::string>{"TopSection", "MiddleSection", "BottomSection",
                                              "BottomSection"})
                  : (std::vector<std::string>{"BottomSection", "MiddleSection", "TopSection",
                                              "TopSection"}));
  }
}

// A ZEMOR block numbers from the top only with "TopDownNumbering" 1.
TEST(MultiSections, ZemorNumberingFollowsTheBlock) {
  const std::vector<Sec> objects = {{"T", 2, 10, 6.0, "SIEVE", 0}, {"P", 11, 20, 4.0, "PACKED", 0}};
  for (const auto& [slot, suffixes] :
       std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"", {"BottomSection", "TopSection"}},
           {", \"TopDownNumbering\": 0", {"BottomSection", "TopSection"}},
           {", \"TopDownNumbering\": 1", {"TopSection", "BottomSection"}}}) {
    SCOPED_TRACE(slot);
    auto session = Install(Column(4, 21, true, true, {{kGeneral, {"T", "P"}}}, objects, slot));
    auto tower = MakeMulti(*session);
    EXPECT_EQ(tower->GetSectionTokens(),
              (std::vector<std::string>{"Section-1-TRAYED-1", "Section-2-PACKED-1"}));
    EXPECT_EQ(Suffixes(*tower), suffixes);
  }
}

// A dropped packed section removes only the HETP entry it filed itself: the
// rating section held keeps its own entry over the same stages, and follows
// it when stretched to the reboiler's stage (10-18 to 10-19).
TEST(MultiSections, DroppedSectionLeavesTheHeldSectionsHetp) {
  struct Case {
    const char* name;
    Sec rating;
    Sec sizing;
    std::map<std::string, double> map;
  };
  const Case cases[] = {
      {"same stages", {"R", 10, 18, 3.0, "PALL", 2.0}, {"S", 10, 18, 3.0, "PALL", 2.5},
       {{"Pack Sizing_10.000000_19.000000", 2.0}}},
      {"other stages", {"R", 10, 18, 3.0, "PALL", 2.0}, {"S", 12, 19, 3.0, "PALL", 2.5},
       {{"Pack Sizing_10.000000_19.000000", 2.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto session = Install(Column(1, 20, true, true,
                                  {{kTraySizing, {"T"}}, {kPackRating, {"R"}}, {kPackSizing, {"S"}}},
                                  {{"T", 2, 9, 5.0, "SIEVE", 0}, c.rating, c.sizing}));
    auto tower = MakeMulti(*session);
    EXPECT_EQ(Ranges(*tower), (std::vector<Range>{{2, 9}, {10, 19}}));
    EXPECT_EQ(tower->PackHeights(), c.map);
  }
}

// A section reaching past "Number of stages" has no stages on the column:
// it is left out with a warning naming it, its stages and the column's
// count, as one reaching below stage 1 is. B is then the only section and
// reaches up to stage 1 (no condenser) and down to N = 12 (no reboiler).
TEST(MultiSections, SectionsOutsideTheStageCountAreLeftOut) {
  auto session = Install(Column(1, 12, false, false, {{kTraySizing, {"A", "B", "C"}}},
                                {{"A", -3, 2, 5.0, "SIEVE", 0},
                                 {"B", 5, 7, 5.0, "SIEVE", 0},
                                 {"C", 10, 30, 5.0, "SIEVE", 0}}));
  auto tower = MakeMulti(*session);
  EXPECT_EQ(Ranges(*tower), (std::vector<Range>{{1, 12}}));
  EXPECT_EQ(Lines(tower->Warnings()),
            (std::vector<std::string>{
                "Section \"A\": \"start stage\" of -3 is no count of 1 or more: it is not used.",
                "Simulator section A is not used: its stages -3 to 2 are not a range within "
                "stages 1 to 12.",
                "Simulator section C is not used: its stages 10 to 30 are not a range within "
                "stages 1 to 12."}));
  // A column whose stage count is not reported keeps every range, gaps too.
  std::string text = Column(1, 12, true, true, {{kTraySizing, {"A", "B"}}},
                            {{"A", 3, 5, 5.0, "SIEVE", 0}, {"B", 8, 9, 5.0, "SIEVE", 0}});
  auto unnumbered = Install(Replace(text, "\"Number of stages\": 12,", ""));
  auto tower2 = MakeMulti(*unnumbered);
  EXPECT_EQ(Ranges(*tower2), (std::vector<Range>{{3, 5}, {8, 9}}));
}

// Lists and names are read whole: a list that fills its buffer is refused,
// a name that does not fit is skipped, each with the name warning.
TEST(MultiSections, OverlongListsAndNamesAreRefusedNotCut) {
  std::vector<const char*> many = {"A"};
  std::vector<std::string> names;
  for (int i = 0; i < 700; ++i) names.push_back("SECTION" + std::to_string(i));
  for (const std::string& name : names) many.push_back(name.c_str());
  const std::string long_name(200, 'S');
  const Sec a = {"A", 2, 9, 5.0, "SIEVE", 0};
  {
    auto session = Install(Column(1, 20, true, true, {{kTraySizing, many}}, {a}));
    auto tower = MakeMulti(*session);
    EXPECT_EQ(Ranges(*tower), std::vector<Range>{});
    EXPECT_EQ(Lines(tower->Warnings()),
              std::vector<std::string>{"The object name held by slot \"TRAY SIZING SECTIONS\" "
                                       "is longer than 5998 characters; it is not used."});
  }
  auto session = Install(Column(1, 20, true, true, {{kTraySizing, {long_name.c_str(), "A"}}}, {a}));
  auto tower = MakeMulti(*session);
  EXPECT_EQ(Ranges(*tower), (std::vector<Range>{{2, 19}}));
  EXPECT_EQ(Lines(tower->Warnings()),
            std::vector<std::string>{"The object name held by slot \"TRAY SIZING SECTIONS\" is "
                                     "longer than 127 characters; it is not used."});
}

// A copy holds copies of the records; Initialize again starts over.
TEST(MultiSections, CopiesOwnTheirSectionsAndInitializeStartsOver) {
  auto session = Install(Column(1, 21, true, true, {{kTraySizing, {"T"}}, {kPackSizing, {"P"}}},
                                {{"T", 2, 10, 6.0, "SIEVE", 0}, {"P", 11, 20, 4.0, "PALL", 0}}));
  auto tower = MakeMulti(*session);
  ASSERT_EQ(tower->GetLastInfo(), 1);
  auto copy = std::make_unique<TestMulti>(*tower);
  tower.reset();
  EXPECT_EQ(copy->GetSectionTokens(),
            (std::vector<std::string>{"Section-1-TRAYED-1", "Section-2-PACKED-1"}));
  EXPECT_EQ(Ranges(*copy), (std::vector<Range>{{2, 10}, {11, 20}}));
  EXPECT_EQ(copy->GetSectionInternals().size(), 2u);
  copy->Initialize();
  EXPECT_TRUE(copy->GetSectionInternals().empty());
  EXPECT_EQ(copy->GetSectionTokens().size(), 2u);
  EXPECT_EQ(copy->GetSectionCount(), 2);
}

}  // namespace
