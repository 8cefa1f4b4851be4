// Tests of the simulator's own column sections: the merge into two groups,
// the trayed, packed and mixed case rules, the mapping of internal types,
// the pack-height map and the readers of each simulator.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "tw_test_support.h"

namespace {

using namespace tw_test;

constexpr double kFeetPerMetre = 1.0 / 0.3048;

// The process-data column with another simulator and codes, more block slots
// and objects of the simulation data database, and more databases.
std::string Column(int simulator, const char* category, const char* item,
                   const std::string& block_slots, const std::string& proc_objects,
                   const std::string& databases = "") {
  std::string text = ReadFixture("column.json");
  text = Replace(text, "\"simulator\": 1", "\"simulator\": " + std::to_string(simulator));
  text = Replace(text, "\"category code\": \"DTW\"",
                 std::string("\"category code\": \"") + category + "\"");
  text = Replace(text, "\"item type code\": \"TRAYED\"",
                 std::string("\"item type code\": \"") + item + "\"");
  text = Replace(text, "\"Bottoms Exit\": \"BTM\" } }",
                 "\"Bottoms Exit\": \"BTM\"" + block_slots + " } }");
  return Replace(text, "\"PROC\": {},", "\"PROC\": {" + proc_objects + "}," + databases);
}

// The column of `stages` stages in place of the fixture's 14, so that
// sections reaching stage 20 lie within it.
std::string WithStages(const std::string& text, int stages) {
  return Replace(text, "\"Number of stages\": 14,",
                 "\"Number of stages\": " + std::to_string(stages) + ",");
}

// A Vireo section object of the simulation data database.
std::string Section(const char* name, int start, int end, double diameter_ft, double spacing_in,
                    const char* type) {
  return std::string("\"") + name + "\": { \"slots\": { \"start stage\": " + std::to_string(start) +
         ", \"end stage\": " + std::to_string(end) +
         ", \"TOWER DIAMETER\": { \"value\": " + std::to_string(diameter_ft) +
         ", \"units\": \"FEET\" }, \"Tray Spacing\": { \"value\": " + std::to_string(spacing_in) +
         ", \"units\": \"INCHES\" }, \"Internal type\": \"" + type + "\" } }";
}

std::unique_ptr<TestTower> Ready(standin::Session& session) {
  auto tower = MakeTower(session);
  tower->GetLastInfo();
  return tower;
}

TW_SECTION_READING Reading(double diameter, double spacing, double start, double end) {
  return {diameter, spacing, end - start + 1.0, start, end};
}

// Merge and case rules --------------------------------------------------------------------

TEST(TowerSections, MergeKeepsTheLargerFirstAndJoinsTheNearerGroup) {
  auto session = Install(Column(1, "DDDT", "TRAYED", "", ""));
  auto tower = Ready(*session);
  TW_SECTION_GROUPS groups = {};
  // Stage 1 (4 ft) then stage 15 (6 ft): the larger ends in the first group.
  tower->tw_szstp_assign_values("Tray Sizing", Reading(4, 18, 1, 9), groups);
  tower->tw_szstp_assign_values("Tray Sizing", Reading(6, 24, 15, 20), groups);
  EXPECT_EQ(groups.diameter1, 6);
  EXPECT_EQ(groups.diameter2, 4);
  // Stage 10 is 5 from 15 and 9 from 1: it joins the first group, whose
  // spacing stays the larger and whose stages add up.
  tower->tw_szstp_assign_values("Tray Sizing", Reading(5, 30, 10, 14), groups);
  EXPECT_EQ(groups.start1, 10);
  EXPECT_EQ(groups.end1, 20);
  EXPECT_EQ(groups.stages1, 11);
  EXPECT_EQ(groups.spacing1, 30);
  EXPECT_EQ(groups.diameter1, 6);
  ASSERT_EQ(tower->tw_szstp_case_tray(groups), 1);
  // The top is the group of the lower stages.
  EXPECT_EQ(tower->Tray().top_diameter, 4);
  EXPECT_EQ(tower->Tray().top_stages, 9);
  EXPECT_EQ(tower->Tray().bottom_diameter, 6);
  EXPECT_EQ(tower->Tray().bottom_tray_spacing, 30);
  // A tie goes to the first group: 4 ft at stages 1-7, 6 ft at 15-20, then
  // a reading at stage 8, 7 from either start, joins the first group (6 ft),
  // which then starts at 8 and has 6 + 7 = 13 stages.
  TW_SECTION_GROUPS tie = {};
  tower->tw_szstp_assign_values("Tray Sizing", Reading(4, 18, 1, 7), tie);
  tower->tw_szstp_assign_values("Tray Sizing", Reading(6, 24, 15, 20), tie);
  tower->tw_szstp_assign_values("Tray Sizing", Reading(5, 24, 8, 14), tie);
  EXPECT_EQ(tie.start1, 8);
  EXPECT_EQ(tie.stages1, 13);
  EXPECT_EQ(tie.start2, 1);
  EXPECT_EQ(tie.stages2, 7);
  // Packed readings of one group stack their heights.
  TW_SECTION_GROUPS packed = {};
  tower->tw_szstp_assign_values("Pack Sizing", Reading(5, 10, 1, 5), packed);
  tower->tw_szstp_assign_values("Pack Sizing", Reading(5, 12, 6, 10), packed);
  tower->tw_szstp_assign_values("Pack Sizing", Reading(5, 8, 11, 12), packed);
  EXPECT_EQ(packed.spacing1 + packed.spacing2, 30);
  EXPECT_EQ(tower->Warnings().GetLength(), 0);
}

TEST(TowerSections, ZeroDiameterSectionMovesTheGroupAndRefusesTheRest) {
  auto session = Install(Column(1, "DTW", "TRAYED", "", ""));
  auto tower = Ready(*session);
  TW_SECTION_GROUPS groups = {};
  tower->tw_szstp_assign_values("Tray Sizing", Reading(5, 24, 1, 10), groups);
  tower->tw_szstp_assign_values("Tray Sizing", Reading(0, 18, 11, 20), groups);
  EXPECT_EQ(groups.diameter1, 5);
  EXPECT_EQ(groups.start1, 1);
  EXPECT_EQ(groups.diameter2, 0);
  EXPECT_EQ(groups.start2, 11);
  tower->tw_szstp_assign_values("Tray Sizing", Reading(7, 24, 21, 25), groups);
  EXPECT_EQ(groups.diameter1, 5);
  EXPECT_EQ(Lines(tower->Warnings()),
            (std::vector<std::string>{"Sizing sections present in the report will not be used.",
                                      "The values in the sections may not be correct."}));
}

// Each case: the item, the trayed and packed readings, and what the records
// hold afterwards.
TEST(TowerSections, CaseRulesFillOnlyUnsetFieldsOrRefuseTheReport) {
  struct Case {
    const char* name;
    const char* category;
    const char* item;
    std::vector<TW_SECTION_READING> trays;
    std::vector<TW_SECTION_READING> packs;
    double given_diameter;  // the user's tower diameter, 0 for none
    int result;
    const char* warning;  // the second line, "" for none
    std::vector<double> tray_fields;  // tower, spacing; top, bottom diameter
    // tower, height; top, bottom diameter; top, bottom packing height
    std::vector<double> pack_fields;
  };
  const Case cases[] = {
      {"single diameter: each maximum from another section", "DTW", "TRAYED",
       {Reading(5, 24, 1, 5), Reading(7, 18, 6, 10)}, {}, 0, 1, "", {7, 24, 0, 0},
       {0, 0, 0, 0, 0, 0}},
      {"a user diameter stands, the spacing is taken", "DTW", "TRAYED", {Reading(5, 24, 1, 5)},
       {}, 3, 1, "", {3, 24, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {"packed item refuses trayed sections", "DTW", "PACKED", {Reading(5, 24, 1, 5)}, {}, 0, 0,
       "Packed tower chosen.", {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {"trayed item refuses packed sections", "DTW", "TRAYED", {}, {Reading(5, 10, 1, 5)}, 0, 0,
       "Trayed tower chosen.", {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {"packed single diameter: heights add up", "DTW", "PACKED", {},
       {Reading(4, 10, 1, 5), Reading(5, 12, 6, 10)}, 0, 1, "", {0, 0, 0, 0},
       {5, 22, 0, 0, 0, 0}},
      // 4 ft with a 10 ft bed on stages 1-9, 6 ft with a 12 ft bed on 15-20:
      // the 6 ft reading ends in the first group, yet the top is the group
      // of the lower stages, 4 ft / 10 ft; bottom 6 ft / 12 ft.
      {"packed double diameter: the top is the group of the lower stages", "DDDT", "PACKED", {},
       {Reading(4, 10, 1, 9), Reading(6, 12, 15, 20)}, 0, 1, "", {0, 0, 0, 0},
       {0, 0, 4, 6, 10, 12}},
      {"mixed single diameter, trayed item: the trays", "DTW", "TRAYED", {Reading(5, 24, 1, 5)},
       {Reading(6, 10, 6, 10)}, 0, 1, "Trayed tower chosen.", {5, 24, 0, 0},
       {0, 0, 0, 0, 0, 0}},
      {"mixed double diameter, trays on top", "DDDT", "TRAYED", {Reading(4, 18, 1, 19)},
       {Reading(6, 20, 20, 30)}, 0, 1, "", {0, 0, 4, 0}, {0, 0, 0, 6, 0, 20}},
      {"mixed double diameter, packing on top", "DDDT", "TRAYED", {Reading(6, 24, 20, 30)},
       {Reading(4, 20, 1, 19)}, 0, 1, "", {0, 0, 0, 6}, {0, 0, 4, 0, 20, 0}},
      {"mixed double diameter packed item is refused", "DDDT", "PACKED", {Reading(4, 18, 1, 19)},
       {Reading(6, 20, 20, 30)}, 0, 0, "Double diameter packed tower cannot have mixed sections.",
       {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {"a zero diameter refuses the report", "DTW", "TRAYED", {Reading(0, 24, 1, 5)}, {}, 0, 0,
       "Diameter or tray spacing value may not be correct in the simulator report.",
       {0, 24, 0, 0}, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto session = Install(Column(1, c.category, c.item, "", ""));
    auto tower = Ready(*session);
    tower->Tray().tower_diameter = c.given_diameter;
    TW_SECTION_GROUPS trays = {};
    TW_SECTION_GROUPS packs = {};
    for (const TW_SECTION_READING& r : c.trays)
      tower->tw_szstp_assign_values("Tray Sizing", r, trays);
    for (const TW_SECTION_READING& r : c.packs)
      tower->tw_szstp_assign_values("Pack Sizing", r, packs);
    const bool mixed = !c.trays.empty() && !c.packs.empty();
    const int result = mixed ? tower->tw_szstp_case_mixed(trays, packs)
                       : c.packs.empty() ? tower->tw_szstp_case_tray(trays)
                                         : tower->tw_szstp_case_pack(packs);
    EXPECT_EQ(result, c.result);
    const std::vector<std::string> warnings = Lines(tower->Warnings());
    if (*c.warning == '\0')
      EXPECT_TRUE(warnings.empty());
    else
      EXPECT_EQ(warnings.size() == 2 ? warnings[1] : "", c.warning);
    const QM_TW_INFO& tw = tower->Tray();
    const PACKING_INFO& pk = tower->Packed();
    EXPECT_EQ((std::vector<double>{tw.tower_diameter, tw.tray_spacing, tw.top_diameter,
                                   tw.bottom_diameter}),
              c.tray_fields);
    EXPECT_EQ((std::vector<double>{pk.tower_diameter, pk.pack_height, pk.top_diameter,
                                   pk.bottom_diameter, pk.top_pack_height,
                                   pk.bottom_pack_height}),
              c.pack_fields);
  }
}

// Internal types and the pack-height map ----------------------------------------------------

TEST(TowerSections, MappingTakesTheLastTrayTypeAndTheFirstMappedPacking) {
  const std::string map =
      R"( "map": { "Mapping TOWER Tray Type": { "slots": { "VALVE-1": "valve", "SIEVE-2": "sieve" } },
        "Mapping TOWER Packing Type": { "slots": { "PALL-1": "pall rings", "MELLA": "mellapak" } } },)";
  {
    auto session = Install(Column(1, "DTW", "TRAYED", "", "", map));
    auto tower = Ready(*session);
    CStrList trays;
    CStrList packs;
    trays.Append("VALVE-1");
    trays.Append("SIEVE-2");
    EXPECT_EQ(tower->tw_szstp_obtain_internal_type(trays, packs), 1);
    EXPECT_STREQ(tower->Tray().tray_type, "SIEVE");
  }
  {
    auto session = Install(Column(1, "DTW", "PACKED", "", "", map));
    auto tower = Ready(*session);
    CStrList trays;
    CStrList packs;
    packs.Append("RASCHIG");
    packs.Append("PALL-1");
    packs.Append("MELLA");
    tower->tw_szstp_obtain_internal_type(trays, packs);
    EXPECT_STREQ(tower->Packed().packing_material, "PALL RINGS");
    EXPECT_EQ(Lines(tower->Calculations()),
              (std::vector<std::string>{
                  "The internal type( RASCHIG ) obtained from simulation report, does not have "
                  "any Korvan types",
                  "(No default mapping currently available)"}));
  }
  {
    // A double-diameter tower: label 1 is the top packing, any other the bottom.
    auto session = Install(Column(1, "DDDT", "PACKED", "", "", map));
    auto tower = Ready(*session);
    CStrList trays;
    CStrList packs;
    packs.Append("PALL-1", 1);
    packs.Append("MELLA", 0);
    tower->tw_szstp_obtain_internal_type(trays, packs);
    EXPECT_STREQ(tower->Packed().top_packing_material, "PALL RINGS");
    EXPECT_STREQ(tower->Packed().bottom_packing_material, "MELLAPAK");
  }
  {
    // No "map" database: nothing is mapped, silently.
    auto session = Install(Column(1, "DTW", "TRAYED", "", ""));
    auto tower = Ready(*session);
    const std::string before = tower->Tray().tray_type;
    CStrList trays;
    CStrList packs;
    trays.Append("VALVE-1");
    EXPECT_EQ(tower->tw_szstp_obtain_internal_type(trays, packs), 0);
    EXPECT_EQ(tower->Tray().tray_type, before);
    EXPECT_EQ(tower->Calculations().GetLength(), 0);
    EXPECT_EQ(tower->Warnings().GetLength(), 0);
  }
}

TEST(TowerSections, LongMappedTrayTypeIsCutToItsField) {
  const std::string long_type(300, 'v');
  auto session = Install(Column(1, "DTW", "TRAYED", "", "",
                                R"( "map": { "Mapping TOWER Tray Type": { "slots": { "V1": ")" +
                                    long_type + "\" } } },"));
  auto tower = Ready(*session);
  CStrList trays;
  CStrList packs;
  trays.Append("V1");
  tower->tw_szstp_obtain_internal_type(trays, packs);
  EXPECT_EQ(std::string(tower->Tray().tray_type), std::string(127, 'V'));
}

TEST(TowerSections, PackHeightMapFollowsAChangedStageRange) {
  auto session = Install(Column(1, "DTW", "PACKED", "", ""));
  auto tower = Ready(*session);
  auto& map = tower->PackHeights();
  // An empty map stays empty.
  tower->tw_pack_adjust_pack_height_map(1, 5, 3, 8);
  EXPECT_TRUE(map.empty());
  map["Pack Sizing_1.000000_5.000000"] = 1.5;
  // A range without an entry gives an entry of 0 under the new range.
  tower->tw_pack_adjust_pack_height_map(2, 6, 3, 8);
  EXPECT_EQ(map.at("Pack Sizing_3.000000_8.000000"), 0.0);
  // An entry moves with its range, over what the new key held.
  tower->tw_pack_adjust_pack_height_map(1, 5, 3, 8);
  EXPECT_EQ(map.count("Pack Sizing_1.000000_5.000000"), 0u);
  EXPECT_EQ(map.at("Pack Sizing_3.000000_8.000000"), 1.5);
  // A new bound of 0 only takes the old entry out.
  tower->tw_pack_adjust_pack_height_map(3, 8, 0, 8);
  EXPECT_TRUE(map.empty());
}

// Readers ----------------------------------------------------------------------------------

TEST(TowerSections, VireoReaderTakesHeightsAndKeepsTheFirstHetpOfARange) {
  const std::string block = R"(, "TRAY SIZING SECTIONS": ["S1", "S2"],
      "packing sizing sections": ["P1", "P2"])";
  const std::string proc = R"(
      "S1": { "slots": { "start stage": 3, "end stage": 12,
        "TOWER DIAMETER": { "value": 5, "units": "FEET" },
        "TOWER HEIGHT": { "value": 240, "units": "INCHES" }, "Internal type": "SIEVE" } },
      "S2": { "slots": { "TOWER DIAMETER": { "value": 4, "units": "FEET" } } },
      "P1": { "slots": { "start stage": 3, "end stage": 10, "HETP": { "value": 2, "units": "FEET" },
        "TOWER DIAMETER": { "value": 5, "units": "FEET" }, "Internal type": "PALL" } },
      "P2": { "slots": { "start stage": 3, "end stage": 10, "HETP": { "value": 3, "units": "FEET" },
        "TOWER DIAMETER": { "value": 5, "units": "FEET" } } })";
  auto session = Install(Column(1, "DTW", "TRAYED", block, proc));
  auto tower = Ready(*session);
  TW_SECTION_GROUPS trays = {};
  TW_SECTION_GROUPS packs = {};
  CStrList tray_types;
  CStrList pack_types;
  tower->tw_szstp_vireo_get_tray_info_and_tray_type(trays, tray_types);
  tower->tw_szstp_vireo_get_packing_info_and_packing_type(packs, pack_types);
  // S1: 240 in over stages 3 to 12 is 24 in; S2 without a range: 1 stage.
  EXPECT_EQ(trays.diameter1, 5);
  EXPECT_EQ(trays.spacing1, 24);
  EXPECT_EQ(trays.stages1, 10);
  EXPECT_EQ(trays.diameter2, 4);
  EXPECT_EQ(trays.stages2, 1);
  EXPECT_EQ(Lines(tray_types), std::vector<std::string>{"SIEVE"});
  EXPECT_EQ(Lines(pack_types), std::vector<std::string>{"PALL"});
  EXPECT_EQ(tower->PackHeights().size(), 1u);
  EXPECT_EQ(tower->PackHeights().at("Pack Sizing_3.000000_10.000000"), 2.0);
  EXPECT_EQ(Lines(tower->Calculations())[1],
            "TOWER HEIGHT (240.00 INCHES) obtained from Vireo Plus Simulator Info (S1).");
}

// A list that fills the reading buffer, and a section name that does not fit
// its field, are refused whole with the name warning, never cut into another
// name.
TEST(TowerSections, OverlongSectionListsAndNamesAreRefused) {
  const std::string long_name(200, 'S');
  std::string many = "\"S1\"";
  for (int i = 0; i < 700; ++i) many += ", \"SECTION" + std::to_string(i) + "\"";
  const std::string proc = Section("S1", 2, 9, 4.5, 18, "SIEVE");
  {
    auto session = Install(Column(1, "DTW", "TRAYED",
                                  ", \"TRAY SIZING SECTIONS\": [" + many + "]", proc));
    auto tower = Ready(*session);
    TW_SECTION_GROUPS trays = {};
    CStrList types;
    tower->tw_szstp_vireo_get_tray_info_and_tray_type(trays, types);
    EXPECT_EQ(trays.diameter2, 0);
    EXPECT_EQ(Lines(tower->Warnings()),
              std::vector<std::string>{"The object name held by slot \"TRAY SIZING SECTIONS\" "
                                       "is longer than 5998 characters; it is not used."});
  }
  auto session = Install(Column(1, "DTW", "TRAYED",
                                ", \"TRAY SIZING SECTIONS\": [\"" + long_name + "\", \"S1\"]",
                                proc));
  auto tower = Ready(*session);
  TW_SECTION_GROUPS trays = {};
  CStrList types;
  tower->tw_szstp_vireo_get_tray_info_and_tray_type(trays, types);
  EXPECT_EQ(trays.diameter2, 4.5);
  EXPECT_EQ(Lines(tower->Warnings()),
            std::vector<std::string>{"The object name held by slot \"TRAY SIZING SECTIONS\" is "
                                     "longer than 127 characters; it is not used."});
}

// SimSci tray tables: section keys from the start-stage table, a sizing
// diameter table per stage, the units object, and the tray-type table.
const std::string kSimsciTables = R"(
      "T START": { "slots": { "S1": "1", "S2": "11" } },
      "T STOP": { "slots": { "S1": "10", "S2": "20" } },
      "T SPACING": { "slots": { "S1": "24", "S2": "18" } },
      "T DIAMETER": { "slots": { "1": "1.2", "5": "1.5", "12": "1.8", "20": "1.6" } },
      "T TYPES": { "slots": { "S1": "VALVE  ", "S2": "SIEVE" } },
      "T UNITS": { "slots": { "DESIGN DIAMETER": "M", "Tray Spacing": "INCHES" } })";
const std::string kSimsciSlots = R"j(, "TRAY START NUMBER": "T START", "TRAY STOP NUMBER": "T STOP",
      "SIMULATOR TRAY SPACING": "T SPACING", "DESIGN DIAMETER": "T DIAMETER",
      "TRAY TYPE (SIM)": "T TYPES")j";

TEST(TowerSections, SimsciTablesGiveSectionDiametersInTheirUnits) {
  const struct {
    const char* name;
    std::string slots;
    double diameter;
    int unit_warnings;
  } cases[] = {
      // Stages 1 to 10 hold 1.2 and 1.5 M, stages 11 to 20 1.8 and 1.6 M:
      // the larger group is 1.8 M = 5.906 ft; spacing the larger, 24 in.
      {"units object", kSimsciSlots + R"(, "units object reference": "T UNITS")",
       1.8 * kFeetPerMetre, 0},
      // Without units, FEET and INCHES are assumed, with a diameter and a
      // spacing warning for each of the two sections.
      {"no units object", kSimsciSlots, 1.8, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stages 1 to 20 on a column of 20 stages: its last stage is the
    // sections' end, which stands.
    auto session = Install(WithStages(Column(5, "DTW", "TRAYED", c.slots, kSimsciTables), 20));
    auto tower = Ready(*session);
    TW_SECTION_GROUPS trays = {};
    CStrList types;
    tower->tw_stp2_simsci_get_tray_info_and_tray_type(trays, types);
    EXPECT_NEAR(trays.diameter1, c.diameter, 1e-9);
    EXPECT_EQ(trays.spacing2, 24);
    EXPECT_EQ(trays.start2, 1);
    EXPECT_EQ(trays.end1, 20);
    EXPECT_EQ(Lines(types), (std::vector<std::string>{"VALVE", "SIEVE"}));
    const std::vector<std::string> warnings = Lines(tower->Warnings());
    ASSERT_EQ(warnings.size(), 2u * c.unit_warnings);
    if (c.unit_warnings > 0) {
      EXPECT_EQ(warnings[0], "Diameter units not obtained from the report.");
      EXPECT_EQ(warnings[1], "Following unit will be assumed. - Feet");
      EXPECT_EQ(warnings[3], "Following unit will be assumed. - INCHES");
    }
  }
}

// A SimSci section's stage number that is no whole number is made whole
// upwards and said: S1 stopping at 9.5 stops at 10, as a stop at 10 does.
TEST(TowerSections, SimsciFractionalStageNumbersAreMadeWhole) {
  std::string tables = kSimsciTables;
  tables.replace(tables.find(R"("S1": "10")"), 10, R"("S1": "9.5")");
  auto session = Install(WithStages(
      Column(5, "DTW", "TRAYED", kSimsciSlots + R"(, "units object reference": "T UNITS")", tables),
      20));
  auto tower = Ready(*session);
  TW_SECTION_GROUPS trays = {};
  CStrList types;
  tower->tw_stp2_simsci_get_tray_info_and_tray_type(trays, types);
  EXPECT_EQ(trays.start2, 1);
  EXPECT_EQ(trays.end2, 10);
  const std::vector<std::string> warnings = Lines(tower->Warnings());
  EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                      "Section \"S1\": \"T STOP\" of 9.5 is not a whole count: it is made whole "
                      "upwards, 10."),
            warnings.end());
}

// A TARVEST report names its tables with the TARVEST slots, and its sizing
// diameters are per section. The driver refuses such a report first, so the
// reader is called directly.
TEST(TowerSections, TarvestReportReadsTheTarvestTableNames) {
  const std::string tables = R"(
      "T START": { "slots": { "S1": "3" } }, "T STOP": { "slots": { "S1": "12" } },
      "T DIAMETER": { "slots": { "S1": "7" } }, "R DIAMETER": { "slots": { "R1": "8" } },
      "R START": { "slots": { "R1": "13" } }, "R STOP": { "slots": { "R1": "20" } })";
  const std::string slots = R"(, "TARVEST TRAY START NUMBER": "T START",
      "TARVEST TRAY STOP NUMBER": "T STOP", "TARVEST DESIGN DIAMETER": "T DIAMETER",
      "TARVEST RATING TRAY DIAMETER": "R DIAMETER", "TARVEST RATING TRAY START NUMBER": "R START",
      "TARVEST RATING TRAY STOP NUMBER": "R STOP", "TRAY START NUMBER": "R START")";
  auto session = Install(WithStages(Column(5, "DTW", "TRAYED", slots, tables), 20));
  auto tower = Ready(*session);
  tower->SetReportSubType("Tarvest");
  TW_SECTION_GROUPS trays = {};
  CStrList types;
  tower->tw_stp2_simsci_get_tray_info_and_tray_type(trays, types);
  // S1: 7 ft, stages 3 to 12; R1: 8 ft, stages 13 to 20.
  EXPECT_EQ(trays.diameter1, 8);
  EXPECT_EQ(trays.start1, 13);
  EXPECT_EQ(trays.stages1, 8);
  EXPECT_EQ(trays.diameter2, 7);
  EXPECT_EQ(trays.start2, 3);
  EXPECT_EQ(trays.stages2, 10);
}

TEST(TowerSections, ChemcadAndSimsciPackedSectionsReadTheirStageLists) {
  {
    // ChemCAD: the largest diameter (1.5 M = 4.921 ft), the stage list's
    // smallest and largest numbers (3 and 9, "abc" skipped); no internal types.
    const std::string proc = R"(
      "P1": { "slots": { "TOWER DIAMETER": ["1.2", "1.5"], "TOWER DIAMETER UNIT": "M",
        "STAGE": ["4", "3", "abc", "9"], "TOWER HEIGHT": { "value": 12, "units": "FEET" },
        "Internal type": "PALL" } })";
    auto session =
        Install(Column(3, "DTW", "PACKED", R"(, "packing sizing sections": ["P1"])", proc));
    auto tower = Ready(*session);
    EXPECT_EQ(tower->tw_szstp_main(), 1);
    EXPECT_NEAR(tower->Packed().tower_diameter, 1.5 * kFeetPerMetre, 1e-9);
    EXPECT_EQ(tower->Packed().pack_height, 12);
  }
  // SimSci: the stage object lists 5, 6, 7 and 12: start 5, end 12, 8 stages.
  const std::string proc = R"(
      "PS1": { "slots": { "PACKED SECTION STAGES": "PS1 STAGES",
        "TOWER DIAMETER": { "value": 3, "units": "FEET" },
        "TOWER HEIGHT": { "value": 16, "units": "FEET" }, "Internal type": "MELLA" } },
      "PS1 STAGES": { "slots": { "SECTION STAGE NUMBERS": ["6", "5", "x", "7", "12"] } })";
  auto session = Install(Column(5, "DDDT", "PACKED", R"(, "PACKED SECTION": ["PS1"])", proc));
  auto tower = Ready(*session);
  // One section for a column of two diameters: none of it is kept (the own
  // design takes the column), and the warning gives its stages as read.
  EXPECT_EQ(tower->tw_szstp_main(), 0);
  EXPECT_EQ(tower->Packed().top_diameter, 0);
  EXPECT_EQ(tower->Packed().bottom_diameter, 0);
  EXPECT_EQ(tower->Packed().bottom_pack_height, 0);
  std::string warnings;
  for (const std::string& line : Lines(tower->Warnings())) warnings += line + "\n";
  EXPECT_NE(warnings.find("only \"PS1\" (stages 5 to 12) is left"), std::string::npos)
      << warnings;
}

// ZEMOR double-diameter packing: each item labelled after the group its
// section joined (the first section the second group, 2; the larger second
// section the first group, 1).
TEST(TowerSections, ZemorLabelsItemsByTheirGroup) {
  const std::string proc = R"(
      "Z1": { "slots": { "Internal type": "Packed", "Packing type": "PALL-1", "start stage": 1,
        "end stage": 8, "TOWER DIAMETER": { "value": 4, "units": "FEET" } } },
      "Z2": { "slots": { "Internal type": "VALVE-2", "start stage": 9, "end stage": 12,
        "TOWER DIAMETER": { "value": 7, "units": "FEET" } } },
      "Z3": { "slots": { "Internal type": "PACKED", "Packing type": "MELLA", "start stage": 13,
        "end stage": 20, "TOWER DIAMETER": { "value": 6, "units": "FEET" } } })";
  auto session = Install(WithStages(
      Column(4, "DDDT", "PACKED", R"(, "SIZING SECTIONS": ["Z1", "Z2", "Z3"])", proc), 20));
  auto tower = Ready(*session);
  TW_SECTION_GROUPS trays = {};
  TW_SECTION_GROUPS packs = {};
  CStrList tray_types;
  CStrList pack_types;
  tower->tw_szstp_zemor_get_internal_info(1, trays, tray_types);
  tower->tw_szstp_zemor_get_internal_info(2, packs, pack_types);
  EXPECT_EQ(trays.diameter2, 7);
  ASSERT_EQ(tray_types.GetLength(), 1);
  std::int64_t label = 0;
  EXPECT_STREQ(tray_types.GetTextAt(0, &label), "VALVE-2");
  EXPECT_EQ(label, 2);
  ASSERT_EQ(pack_types.GetLength(), 2);
  EXPECT_STREQ(pack_types.GetTextAt(0, &label), "PALL-1");
  EXPECT_EQ(label, 2);
  EXPECT_STREQ(pack_types.GetTextAt(1, &label), "MELLA");
  EXPECT_EQ(label, 1);
  EXPECT_EQ(packs.diameter1, 6);
  EXPECT_EQ(packs.diameter2, 4);
}

// A trayed item whose project item names a tray type keeps its own design.
TEST(TowerSections, ProjectTrayTypeSkipsTheReport) {
  std::string text = Column(1, "DTW", "TRAYED", R"(, "TRAY SIZING SECTIONS": ["S1"])",
                            Section("S1", 2, 9, 4.5, 18, "SIEVE"));
  text = Replace(text, "\"model\": \"DTW TRAYED\", \"slots\": {}",
                 "\"model\": \"DTW TRAYED\", \"slots\": { \"CpTrayType\": \"BUBBLE CAP\" }");
  auto session = Install(text);
  auto tower = Ready(*session);
  tower->Tray().tray_type[0] = '\0';
  EXPECT_EQ(tower->tw_szstp_main(), 0);
  EXPECT_STREQ(tower->Tray().tray_type, "BUBBLE CAP");
  EXPECT_EQ(tower->Tray().tower_diameter, 0);
}

}  // namespace
