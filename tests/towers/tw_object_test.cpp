// Tests of the tower object: construction and copies, the report options,
// the item inputs in their two layers, the design criteria with their
// fallbacks, the input checks, the stream lists and the ports.
#include <gtest/gtest.h>

#include <string>

#include "host/kvlista.h"
#include "tw_test_support.h"

namespace {

using namespace tw_test;

// The component record's slots and the project item's slots spliced into the
// column fixture.
std::string WithInputs(const std::string& component_slots, const std::string& item_slots = "",
                       const std::string& criteria = "") {
  // Starts from the column fixture and makes each splice only when its argument is non-empty, so
  // WithInputs("", "", "") gives back the fixture as read.
  std::string text = ReadFixture("column.json");
  // The component slots go right after the object name, and a comma is appended so the fixture
  // slot that follows still parses; callers therefore pass members with no trailing comma.
  if (!component_slots.empty())
    text = Replace(text, "\"object name\": \"T-101\",",
                   "\"object name\": \"T-101\", " + component_slots + ",");
  // The project item's slot object is empty in the fixture, so the item slots become its whole
  // content and need no separating comma.
  if (!item_slots.empty())
    text = Replace(text, "\"model\": \"DTW TRAYED\", \"slots\": {}",
                   "\"model\": \"DTW TRAYED\", \"slots\": {" + item_slots + "}");
  // The criteria go in front of the fixture's own criteria entries, joined by a comma, so they
  // must be one or more complete members.
  if (!criteria.empty())
    text = Replace(text, "\"design_criteria\": {", "\"design_criteria\": {" + criteria + ",");
  return text;
}

// Retypes the project item from category DTW, type TRAYED to the given codes; the tests use it for
// packed items and for DDDT items.
std::string AsItem(std::string text, const char* category, const char* item_code) {
  text = Replace(text, "\"category code\": \"DTW\", \"item type code\": \"TRAYED\"",
                 std::string("\"category code\": \"") + category + "\", \"item type code\": \"" +
                     item_code + "\"");
  return text;
}

// A new object holds an empty record and no stream lists until something reads the session; the
// report sub type and Initialize depend on whether the sizer options object exists.
TEST(TowerObject, NewObjectIsEmptyAndReadsTheReportOptions) {
  auto session = Install(WithInputs("", "", ""));
  auto tower = MakeTower(*session);
  EXPECT_EQ(tower->Tray().tower_diameter, 0);
  EXPECT_STREQ(tower->Tray().tray_type, "");
  EXPECT_EQ(tower->List("inlet"), nullptr);
  // The caller's list is filled with "X" first; it still holds only "X" afterwards, so with no
  // inlet list of its own GetInletStreams neither clears nor appends to it.
  void* caller = list2_create();
  list2_append_to_end(caller, "X", 0);
  tower->GetInletStreams(caller);
  EXPECT_EQ(Entries(caller), std::vector<std::string>{"X"});
  // The list made by list2_create stays the test's to delete; the tower does not take it over.
  list2_delete(caller);
  EXPECT_STREQ(tower->GetReportSubType(), "");
  EXPECT_EQ(tower->Initialize(), 0);

  // Puts the options object in front of T-101; its "Source sub type" string is what
  // GetReportSubType returns below.
  std::string text = Replace(ReadFixture("column.json"), "\"T-101\": { \"slots\": { \"object name\"",
                             "\"KORVAN sizer options\": { \"slots\": { \"Source sub type\": "
                             "\"tarvest\" } },\n      \"T-101\": { \"slots\": { \"object name\"");
  auto with_options = Install(text);
  auto reported = MakeTower(*with_options);
  EXPECT_STREQ(reported->GetReportSubType(), "tarvest");
  // Initialize returns 0 for the bare fixture and 1 once the options object is present.
  EXPECT_EQ(reported->Initialize(), 1);
}

TEST(TowerObject, CopyOwnsItsListsAndRecords) {
  auto session = Install(ReadFixture("column.json"));
  auto source = MakeTower(*session);
  // GetLastInfo fills the lists and records before the copy; without it List would return nullptr,
  // as in the first test, and there would be nothing to compare.
  source->GetLastInfo();
  auto copy = std::make_unique<TestTower>(*source);
  void* source_feeds = source->List("feed");
  void* copy_feeds = copy->List("feed");
  EXPECT_NE(source_feeds, copy_feeds);
  EXPECT_EQ(Entries(copy_feeds), Entries(source_feeds));
  EXPECT_EQ(copy->Tray().bottom_sump_height, 6.0);
  // The source is destroyed before the copy's lists are read, so reading them only works because
  // the copy holds lists of its own.
  source.reset();
  EXPECT_EQ(Entries(copy->List("inlet")),
            (std::vector<std::string>{"F1", "R1", "BR1"}));
  EXPECT_STREQ(copy->Tray().foaming_tendency, "Low");

  // The target already has its own lists from GetLastInfo, so this assignment replaces filled
  // lists rather than empty ones.
  auto target = MakeTower(*session);
  target->GetLastInfo();
  *target = *copy;
  EXPECT_EQ(Entries(target->List("exit")), (std::vector<std::string>{"OVH", "BTM"}));
  EXPECT_NE(target->List("exit"), copy->List("exit"));
  // Tray() and GetTowerInfo() refer to one record, and the assignment keeps it that way.
  EXPECT_EQ(&target->Tray(), &target->GetTowerInfo());

  // An empty list given to SetInletStreams is refused: the call returns 0 and the three inlet
  // entries stay.
  void* empty = list2_create();
  EXPECT_EQ(target->SetInletStreams(empty), 0);
  EXPECT_EQ(list2_length(target->List("inlet")), 3);
  list2_delete(empty);
}

// Each case splices slots into the component record, the project item or both, and reads what the
// input step put into the records.
TEST(TowerInputs, ComponentRecordComesBeforeTheProjectItem) {
  struct Case {
    const char* name;
    std::string component;
    std::string item;
    double diameter;
    double spacing;
    const char* tray_type;
  };
  // In "component diameter wins" the item's VALVE does not replace the tray type, which stays
  // SIEVE. In "project fills the gap", 3.048 m / 0.3048 m per foot = 10 ft.
  const Case cases[] = {
      // 457.2 mm = 18 in (25.4 mm an inch).
      {"spacing in mm", R"("Tray Spacing": { "value": 457.2, "units": "MM" })", "", 0, 18,
       "SIEVE"},
      {"component diameter wins", R"("CpVesselDiameter": { "value": 8, "units": "FEET" })",
       R"("CpVesselDiameter": { "value": 10, "units": "FEET" }, "CpTrayType": "VALVE")", 8, 0,
       "SIEVE"},
      {"project fills the gap", "", R"("CpVesselDiameter": { "value": 3.048, "units": "M" })",
       10, 0, "SIEVE"},
      {"own tray type", R"("TRAY TYPE": "BUBBLE CAP")", "", 0, 0, "BUBBLE CAP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto session = Install(WithInputs(c.component, c.item));
    auto tower = MakeTower(*session);
    // The inputs are read only by this call; MakeTower alone leaves the records empty.
    tower->tw_main_get_user_input_from_add_module_screen();
    // A tolerance is used because the millimetre and metre values go through unit conversions in
    // doubles.
    EXPECT_NEAR(tower->Tray().tower_diameter, c.diameter, 1e-9);
    EXPECT_NEAR(tower->Tray().tray_spacing, c.spacing, 1e-9);
    EXPECT_STREQ(tower->Tray().tray_type, c.tray_type);
  }
}

// Three item types: a DTW packed item, a DDDT packed item and a DDDT trayed item, each reading its
// own slot names.
TEST(TowerInputs, PackedAndDoubleDiameterSlots) {
  {
    auto session = Install(AsItem(WithInputs(R"("CpNumberPackedSections": 2.3)",
                                             R"("CpPackingType": "2.0PPR")"),
                                  "DTW", "PACKED"));
    auto tower = MakeTower(*session);
    tower->tw_main_get_user_input_from_add_module_screen();
    // A count of 2.3 packed sections comes out as 3.
    EXPECT_EQ(tower->Packed().number_of_sections, 3);
    // No packing slot on the component record empties it; the item fills it.
    EXPECT_STREQ(tower->Packed().packing_material, "2.0PPR");
  }
  {
    // On a DDDT packed item the component's "TOP PACKING MAT'L" gives the packing material.
    auto session = Install(AsItem(WithInputs(R"("TOP PACKING MAT'L": "1.5PPR")"), "DDDT",
                                  "PACKED"));
    auto tower = MakeTower(*session);
    tower->tw_main_get_user_input_from_add_module_screen();
    EXPECT_STREQ(tower->Packed().packing_material, "1.5PPR");
  }
  {
    // On a DDDT trayed item, "NO. TRAYS/PACKED HGT" fills the bottom tray count and leaves the top
    // count 0, while "Tray Spacing Top Section" goes to the top spacing.
    auto session = Install(AsItem(
        WithInputs(R"("NO. TRAYS/PACKED HGT": 11, "Tray Spacing Top Section": 20)"), "DDDT",
        "TRAYED"));
    auto tower = MakeTower(*session);
    tower->tw_main_get_user_input_from_add_module_screen();
    EXPECT_EQ(tower->Tray().bottom_trays, 11);
    EXPECT_EQ(tower->Tray().top_trays, 0);
    EXPECT_EQ(tower->Tray().top_tray_spacing, 20);
  }
}

TEST(TowerInputs, ReportedStageEfficiencyGivesOneInTheProjectLayer) {
  // The efficiency flag goes into the simulator block next to "ITEM MODEL", not into the component
  // record.
  auto session = Install(Replace(ReadFixture("column.json"), "\"ITEM MODEL\": \"DISTL\",",
                                 "\"ITEM MODEL\": \"DISTL\", \"MURPHREE STAGE EFFICIENCY (SIM)\": "
                                 "\"yes\","));
  auto tower = MakeTower(*session);
  tower->tw_main_get_user_input_from_add_module_screen();
  EXPECT_EQ(tower->Tray().tray_efficiency, 1.0);
}

// The item's model is renamed to "DTW TRAYED X", so its own criteria key differs from the general
// "DTW TRAYED" key that the fixture already holds.
TEST(TowerCriteria, OwnKeyThenGeneralKeyThenDefault) {
  struct Case {
    const char* name;
    std::string criteria;
    const char* model;
    double efficiency;
  };
  // "general key" gives 0 because the efficiency under "DTW PACKED" does not reach a trayed item;
  // "fallback to DTW TRAYED" gives 0 because the own key has no efficiency.
  const Case cases[] = {
      {"own key", R"("DTW TRAYED X": { "Tray Efficiency": 0.7 })", "DTW TRAYED X", 0.7},
      {"general key", R"("DTW TRAYED X": {}, "DTW PACKED": { "Tray Efficiency": 0.5 })",
       "DTW TRAYED X", 0.0},
      {"fallback to DTW TRAYED", R"("DTW TRAYED X": { "Flooding": 1 })", "DTW TRAYED X", 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = WithInputs("", "", c.criteria);
    text = Replace(text, "\"model\": \"DTW TRAYED\"", std::string("\"model\": \"") + c.model + "\"");
    auto session = Install(text);
    auto tower = MakeTower(*session);
    // GetDesCriteriaInfo alone fills the records from the criteria; no input step runs first.
    tower->GetDesCriteriaInfo();
    EXPECT_EQ(tower->Tray().tray_efficiency, c.efficiency);
    // The general key gives the heights whichever own key is missing them.
    EXPECT_EQ(tower->Tray().bottom_sump_height, 6.0);
    EXPECT_EQ(tower->Tray().flooding_factor, 0.9);
    EXPECT_EQ(tower->Tray().relative_volatility, 1.5);
    EXPECT_STREQ(tower->Tray().tray_pitch, "TRIANGULAR");
    EXPECT_STREQ(tower->Packed().packing_material, "1.0PPR");
  }
}

// A multi-section tower ignores the own key, so its 0.7 efficiency is not used, and its packing
// type stays Random although "DTW PACKED" names Structured.
TEST(TowerCriteria, MultiSectionUsesOnlyTheGeneralKeyAndPackingFollowsItsType) {
  auto session = Install(WithInputs(
      "", "", R"("DTW PACKED": { "Packing Type": "Structured" }, "DTW TRAYED X": { "Tray Efficiency": 0.7 })"));
  {
    auto tower = MakeTower(*session);
    tower->SetMultiSectionTower();
    tower->GetDesCriteriaInfo();
    EXPECT_EQ(tower->Tray().tray_efficiency, 0.0);
    EXPECT_STREQ(tower->Packed().packing_type, "Random");
  }
  // A packed item whose own key "DTW PACKED X" is missing: the general "DTW PACKED" key with type
  // Structured supplies the packing values checked below.
  auto packed = Install(Replace(
      AsItem(WithInputs("", "", R"("DTW PACKED": { "Packing Type": "Structured" })"), "DTW",
             "PACKED"),
      "\"model\": \"DTW TRAYED\"", "\"model\": \"DTW PACKED X\""));
  auto tower = MakeTower(*packed);
  // Set beforehand to show that reading criteria for a packed item leaves the trayed flooding
  // factor as it was.
  tower->Tray().flooding_factor = 0.75;
  tower->GetDesCriteriaInfo();
  // The Structured packing type brings material 68PVC, surface area 75 and flood approach 0.8.
  EXPECT_STREQ(tower->Packed().packing_material, "68PVC");
  EXPECT_EQ(tower->Packed().surface_area, 75.0);
  EXPECT_EQ(tower->Packed().flood_approach, 0.8);
  EXPECT_EQ(tower->Tray().flooding_factor, 0.75);
  // No trayed fallback for a packed item.
  EXPECT_EQ(tower->Tray().bottom_sump_height, 0.0);
}

TEST(TowerChecks, NegativeScreenValuesAreResetWithTheirTexts) {
  auto session = Install(ReadFixture("column.json"));
  auto tower = MakeTower(*session);
  // Three negative fields and one positive diameter: only the negative values are reset to 0.
  tower->Tray().tray_spacing = -1;
  tower->Tray().flooding_factor = -0.2;
  tower->Tray().tower_diameter = 4;
  tower->Packed().number_of_sections = -2;
  // Output is cleared so that only the check's printed messages are compared.
  session->Output().printed.clear();
  // No code, no kind: nothing is checked. Every trayed code (any case and
  // blanks) checks the trayed fields, every packed one the packed fields.
  tower->tw_design_check_design_inputs("");
  EXPECT_EQ(tower->Tray().tray_spacing, -1);
  tower->tw_design_check_design_inputs("bubble cap");
  EXPECT_EQ(tower->Tray().tray_spacing, 0);
  EXPECT_EQ(tower->Tray().flooding_factor, 0);
  EXPECT_EQ(tower->Tray().tower_diameter, 4);
  tower->tw_design_check_design_inputs("DC HE TW");
  EXPECT_EQ(tower->Packed().number_of_sections, 0);
  const std::vector<std::string> expected = {
      "Tray spacing cannot be negative. Reset to zero. Value will be estimated by program.",
      "Flooding factor cannot be negative. Reset to zero. Value will be estimated by program.",
      "No of packed sections cannot be negative. Reset to zero. Value will be estimated by "
      "program."};
  // The messages come in the order of the calls, the two trayed ones and then the packed one; they
  // are printed only, so the warning list stays empty.
  EXPECT_EQ(session->Output().printed, expected);
  EXPECT_EQ(tower->Warnings().GetLength(), 0);
}

TEST(TowerStreams, ListsByKindAndPortsWithRefluxBeforeFeed) {
  auto session = Install(ReadFixture("column.json"));
  auto tower = MakeTower(*session);
  // The inlet list holds feed, reflux and bottoms return in that order.
  ASSERT_EQ(tower->GetLastInfo(), 1);
  EXPECT_EQ(Entries(tower->List("inlet")),
            (std::vector<std::string>{"F1", "R1", "BR1"}));
  EXPECT_EQ(Entries(tower->List("reflux")), std::vector<std::string>{"R1"});
  EXPECT_EQ(Entries(tower->List("bottoms_exit")), std::vector<std::string>{"BTM"});
  ASSERT_EQ(tower->UpdateConnectivity(), 1);
  // Each port entry is the stream name, a space and its kind; the inlet ports put reflux first,
  // then bottoms return, then feed, unlike the inlet list.
  EXPECT_EQ(Ports(*session, "__STREAMS__IN"),
            (std::vector<std::string>{"R1 REFLUX", "BR1 BOTTOMS RETURN", "F1 FEED"}));
  EXPECT_EQ(Ports(*session, "__STREAMS__EX"),
            (std::vector<std::string>{"OVH OVERHEAD", "BTM BOTTOMS"}));
}

// A TEBRO column names its exits only as plain exit streams: the lightest is
// the overhead, the heaviest the bottoms, the rest draws, each with one port.
TEST(TowerStreams, TebroExitsAreSortedIntoOneExitPortEach) {
  // The block's overhead and bottoms exits are replaced by one "Exit stream" list, so the kinds
  // must come from densities: X1 at 0.3 PCF is the lightest, X2 at 55 the heaviest, and X3 at 2
  // lies between them.
  std::string text = ReadFixture("column.json");
  text = Replace(text, "\"ITEM MODEL\": \"DISTL\"", "\"ITEM MODEL\": \"TEBRO\"");
  text = Replace(text, R"("Overhead Exit": "OVH",
      "Bottoms Exit": "BTM")",
                 R"("Exit stream": ["X1", "X2", "X3"])");
  // The density objects are put at the front of PROCESS so each exit stream has a "TOTAL MASS
  // DENSITY".
  text = Replace(text, "\"PROCESS\": {",
                 R"("PROCESS": {
      "X1": { "slots": { "TOTAL MASS DENSITY": { "value": 0.3, "units": "PCF" } } },
      "X2": { "slots": { "TOTAL MASS DENSITY": { "value": 55, "units": "PCF" } } },
      "X3": { "slots": { "TOTAL MASS DENSITY": { "value": 2, "units": "PCF" } } },)");
  auto session = Install(text);
  auto tower = MakeTower(*session);
  tower->GetLastInfo();
  EXPECT_EQ(Entries(tower->List("overhead")), std::vector<std::string>{"X1"});
  EXPECT_EQ(Entries(tower->List("bottoms_exit")), std::vector<std::string>{"X2"});
  EXPECT_EQ(Entries(tower->List("side_exchanger_inlet")),
            std::vector<std::string>{"X3"});
  // GetLastInfo alone already writes the draw's port; the overhead and bottoms ports follow only
  // with UpdateConnectivity.
  EXPECT_EQ(Ports(*session, "__STREAMS__EX"), std::vector<std::string>{"X3 DRAW"});
  ASSERT_EQ(tower->UpdateConnectivity(), 1);
  EXPECT_EQ(Ports(*session, "__STREAMS__EX"),
            (std::vector<std::string>{"X1 OVERHEAD", "X2 BOTTOMS", "X3 DRAW"}));
}

TEST(TowerStreams, BottomsProductPortsFollowTheThermosyphonConfiguration) {
  struct Case {
    const char* config;
    bool written;
  };
  // The raw strings use the j delimiter because "(SIM)" followed by a quote would end a plain raw
  // string early.
  const Case cases[] = {{R"j("THERMOSYPHONCONFIG(SIM)": "1",)j", false},
                        {R"j("THERMOSYPHONCONFIG(SIM)": "2",)j", true},
                        {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    std::string text = ReadFixture("column.json");
    text = Replace(text, "\"Bottoms Exit\": \"BTM\"",
                   std::string(c.config) + "\"Bottoms Exit\": \"BTM\", \"BOTTOMS PRODUCT\": \"F1\"");
    auto session = Install(text);
    auto tower = MakeTower(*session);
    tower->GetLastInfo();
    tower->UpdateConnectivity();
    const std::vector<std::string> ports = Ports(*session, "__STREAMS__EX");
    // Only configuration "2" adds a third exit port, the one for "BOTTOMS PRODUCT" F1; "1" and no
    // slot at all leave the two exits.
    EXPECT_EQ(ports.size(), c.written ? 3u : 2u);
  }
}

// Empty lists rewrite no ports: the item keeps the connectors it has.
TEST(TowerStreams, NoStreamsWarnOnEachCallAndCommitKeepsThePorts) {
  // The stream slots are removed, and the component is given an existing inlet port "_in__1"
  // holding F1 as a feed.
  std::string text = WithoutStreamSlots(ReadFixture("column.json"));
  text = Replace(text, "\"object name\": \"T-101\",",
                 R"("object name": "T-101", "__STREAMS__IN": ["_in__1"], "_in__1": "F1\nPROCESS\nFEED",)");
  auto session = Install(text);
  auto tower = MakeTower(*session);
  tower->GetStreamInfo();
  tower->GetStreamInfo();
  // Two calls give four warnings: in this fixture each call adds two, and nothing stops the second
  // call from repeating them.
  EXPECT_EQ(tower->Warnings().GetLength(), 4);
  EXPECT_EQ(session->Output().boxes.size(), 0u);  // quiet in a batch run
  tower->UpdateConnectivity();
  EXPECT_EQ(Ports(*session, "__STREAMS__IN"), std::vector<std::string>{"F1 FEED"});
}

// The screen's order of calls: GetLastInfo, ReturnValues, SetValues, Size,
// Commit. A TEBRO column (whose shortcut set-up is not built, so Size stops
// before any process data) keeps one exit port per stream and gets no
// invented design conditions.
TEST(TowerScreenOrder, PortsAndDesignConditionsHoldInTheScreenOrder) {
  // A TEBRO column whose exit list holds R1, BTM and OVH; their kinds come from the fixture's
  // densities.
  std::string text = ReadFixture("column.json");
  text = Replace(text, "\"ITEM MODEL\": \"DISTL\"", "\"ITEM MODEL\": \"TEBRO\"");
  text = Replace(text, R"("Overhead Exit": "OVH",
      "Bottoms Exit": "BTM")",
                 R"("Exit stream": ["R1", "BTM", "OVH"])");
  auto session = Install(text);
  // The component name is passed explicitly, as the screen would pass it.
  auto tower = MakeTower(*session, "T101COMP");
  // The object is checked before the screen-order calls use it.
  ASSERT_TRUE(tower->IsValid());
  CStrList names, values;
  EXPECT_EQ(tower->GetLastInfo(), 1);
  EXPECT_EQ(tower->ReturnValues(names, values), 1);
  EXPECT_EQ(tower->SetValues(names, values), 1);
  // Size returns 0 here, yet Commit still follows, as the screen would call it.
  EXPECT_EQ(tower->Size(), 0);
  tower->Commit();
  // Densities 42, 45 and 0.35 PCF: OVH the overhead, BTM the bottoms.
  EXPECT_EQ(Ports(*session, "__STREAMS__EX"),
            (std::vector<std::string>{"OVH OVERHEAD", "BTM BOTTOMS", "R1 DRAW"}));
  // None of the four design-condition slots exists after Commit.
  for (const char* slot : {"CpDesignGaugePressure", "CpDesignTemperature",
                           "CpOperatingTemperature", "CpVacuumDesignGaugePressure"})
    EXPECT_FALSE(DatabaseSlot(*session, "T101COMP", "T-101", slot).IsValid()) << slot;
}

// The item's number and text slots, for comparing what two requests wrote.
std::vector<std::string> ItemResults(standin::Session& session, std::vector<const char*> slots) {
  // A missing slot gives "-", a number gives std::to_string's six decimals, a space and the units,
  // and anything else gives its text; a tray count without units reads "10.000000 " with a
  // trailing space.
  std::vector<std::string> results;
  for (const char* slot : slots) {
    const CkvSlot value = DatabaseSlot(session, "T101COMP", "T-101", slot);
    results.push_back(!value.IsValid()  ? std::string("-")
                      : value.IsNumber() ? std::to_string(value.Number()) + " " + value.Units()
                                         : std::string(value.Text()));
  }
  return results;
}

// The mends hold in the screen's order as in the batch order: a mixed
// double-diameter column sized again after a batch request keeps its trays
// on top (10 trays, 17.5 ft; 22 ft of packing below, 28 ft); a packed tower
// that fails (no "dP" curves, or an HETP of 0 for "IMTP40") writes no
// geometry and no bed count.
TEST(TowerScreenOrder, MendsHoldInTheScreenOrder) {
  // The eight item slots of the mixed column compared between the batch and the screen orders.
  const std::vector<const char*> mixed_slots = {
      "CpNumberTraysTopSection",      "CpTangentTangentHeightTopSection",
      "CpDiameterTopSection",         "CpDiameterBottomSection",
      "CpPackingHeightBottomSection", "CpTangentTangentHeightBottomSection",
      "CpNumberTraysBottomSection",   "Tray Spacing Top Section"};
  auto session = Install(MixedSections(false));
  {
    // The batch object lives in its own block and is destroyed before the screen object reads the
    // same item.
    auto batch = MakeTower(*session);
    ASSERT_EQ(batch->GetLastInfo(), 1);
    ASSERT_EQ(batch->Size(), 1);
    batch->Commit();
  }
  const std::vector<std::string> first = ItemResults(*session, mixed_slots);
  // first[0] is the top tray count, first[1] the top tangent height, first[4] the bottom packing
  // height and first[5] the bottom tangent height.
  EXPECT_EQ(first[0], "10.000000 ");
  EXPECT_EQ(first[1], "17.500000 FEET");
  EXPECT_EQ(first[4], "22.000000 FEET");
  EXPECT_EQ(first[5], "28.000000 FEET");
  auto screen = MakeTower(*session);
  CStrList names, values;
  ASSERT_EQ(screen->GetLastInfo(), 1);
  ASSERT_EQ(screen->ReturnValues(names, values), 1);
  ASSERT_EQ(screen->SetValues(names, values), 1);
  ASSERT_EQ(screen->Size(), 1);
  screen->Commit();
  // The screen order, with ReturnValues and SetValues between GetLastInfo and Size, must leave all
  // eight slots as the batch request wrote them.
  EXPECT_EQ(ItemResults(*session, mixed_slots), first);

  const std::string packed = ReadFixture("packed.json");
  // One fixture renames the pressure-drop curve set and the other switches the packing to IMTP40;
  // each makes Size fail.
  for (const std::string& text :
       {Replace(packed, "\"Pressure Drop for Random Packings\"", "\"Pressure Drop for Saddles\""),
        Replace(packed, "\"CpPackingType\": \"1.5PPR\"", "\"CpPackingType\": \"IMTP40\"")}) {
    auto failed_session = Install(text);
    auto tower = MakeTower(*failed_session);
    CStrList screen_names, screen_values;
    tower->GetLastInfo();
    tower->ReturnValues(screen_names, screen_values);
    tower->SetValues(screen_names, screen_values);
    EXPECT_EQ(tower->Size(), 0);
    tower->Commit();
    // "-" for all four slots: the failed request writes neither geometry nor bed count.
    EXPECT_EQ(ItemResults(*failed_session, {"CpNumberPackedSections", "CpVesselDiameter",
                                            "CpTotalPackingHeight", "CpTangentTangentHeight"}),
              (std::vector<std::string>{"-", "-", "-", "-"}));
  }
}

TEST(TowerScreenOrder, NumberedWarningsOfEarlierRequestsGoAtTheFirstCommitOnly) {
  std::string text = ReadFixture("column.json");
  // Switched to the DDDT category, whose sizing writes numbered "Sizing Warning" slots.
  text = Replace(text, "\"category code\": \"DTW\"", "\"category code\": \"DDDT\"");
  // A numbered warning from an earlier request sits on the component before this request starts.
  text = Replace(text, "\"object name\": \"T-101\",",
                 "\"object name\": \"T-101\", \"Sizing Warning 7\": \"old\",");
  auto session = Install(text);
  auto tower = MakeTower(*session);
  CStrList names, values;
  tower->GetLastInfo();
  tower->ReturnValues(names, values);
  tower->SetValues(names, values);
  ASSERT_EQ(tower->Size(), 1);
  tower->Commit();
  // The first Commit removes the older numbered warnings before writing its own: 7 is gone and 2
  // is new.
  EXPECT_FALSE(DatabaseSlot(*session, "T101COMP", "T-101", "Sizing Warning 7").IsValid());
  EXPECT_TRUE(DatabaseSlot(*session, "T101COMP", "T-101", "Sizing Warning 2").IsValid());
  // The repeated Commit finds the materials it wrote: no default, no new
  // numbered warning, and the first ones stay.
  tower->Commit();
  EXPECT_TRUE(DatabaseSlot(*session, "T101COMP", "T-101", "Sizing Warning 1").IsValid());
  EXPECT_TRUE(DatabaseSlot(*session, "T101COMP", "T-101", "Sizing Warning 2").IsValid());
  EXPECT_FALSE(DatabaseSlot(*session, "T101COMP", "T-101", "Sizing Warning 3").IsValid());
  // A second Size of one object designs the same tower.
  const double diameter = tower->Tray().top_diameter;
  ASSERT_EQ(tower->Size(), 1);
  EXPECT_EQ(tower->Tray().top_diameter, diameter);
  EXPECT_EQ(tower->Tray().top_trays, 10);
}

// The screen's order without GetLastInfo: a Size that fails leaves the
// records empty, and Commit writes no 0 over the geometry the item holds.
TEST(TowerScreenOrder, FailedSizeKeepsTheStoredGeometry) {
  // With the stage count removed, Size returns 0 below; the stored geometry is spliced onto the
  // component.
  std::string text = Replace(ReadFixture("column.json"), "\"Number of stages\": 14,", "");
  text = Replace(text, "\"object name\": \"T-101\",",
                 R"("object name": "T-101", "CpVesselDiameter": { "value": 7, "units": "FEET" },
        "CpTangentTangentHeight": { "value": 50, "units": "FEET" },
        "CpTraySpacing": { "value": 18, "units": "INCHES" }, "CpNumberTrays": 30,
        "CpTrayType": "VALVE",)");
  auto session = Install(text);
  auto tower = MakeTower(*session);
  // Size is called without GetLastInfo, so the records it leaves are empty.
  EXPECT_EQ(tower->Size(), 0);
  tower->Commit();
  const struct {
    const char* slot;
    const char* units;
    double value;
  } stored[] = {{"CpVesselDiameter", "FEET", 7},
                {"CpTangentTangentHeight", "FEET", 50},
                {"CpTraySpacing", "INCHES", 18},
                {"CpNumberTrays", "", 30}};
  for (const auto& s : stored) {
    SCOPED_TRACE(s.slot);
    CkvSlot slot = DatabaseSlot(*session, "T101COMP", "T-101", s.slot);
    EXPECT_EQ(slot.Number(), s.value);
    EXPECT_STREQ(slot.Units(), s.units);
  }
  // The tray type is a text slot, so it is checked apart from the numeric ones.
  EXPECT_STREQ(DatabaseSlot(*session, "T101COMP", "T-101", "CpTrayType").Text(), "VALVE");
}

}  // namespace
