// Tests of the tower's input-screen lists: what ReturnValues shows by kind
// and unit set, what SetValues takes back (units, missing names, whole
// counts, the at-once efficiency write) and the input checks after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tw_test_support.h"

namespace {

using namespace tw_test;

std::string AsKind(const std::string& text, const char* category, const char* item_code) {
  return Replace(text, "\"category code\": \"DTW\", \"item type code\": \"TRAYED\"",
                 std::string("\"category code\": \"") + category + "\", \"item type code\": \"" +
                     item_code + "\"");
}

// The number of a value text (its first line).
double ValueNumber(const std::string& text) { return std::stod(text.substr(0, text.find('\n'))); }

using doc_test::ExpectShownAs;

// The fixture column after GetLastInfo and Size (worked by hand in the
// design tests: D 4.892 ft, efficiency 0.6163, 20 trays, 48 ft). The
// diameter shown is the record's, not the written 5 ft.
TEST(TowerScreen, ColumnListsInBothUnitSetsAndBackUnchanged) {
  struct Case {
    const char* name;
    bool metric;
    std::vector<std::string> exact;  // the value texts shown exactly, "" where not
    double diameter;
    const char* diameter_units;
  };
  const Case cases[] = {
      {"english", false,
       {"6\nFEET", "4\nFEET", "24\nINCHES", "20", "", "0.9", "0.9", "", "48\nFEET"}, 4.892,
       "FEET"},
      // 6 ft = 1.8288 m, 4 ft = 1.2192 m, 24 in = 609.6 mm, 4.892 ft = 1.491 m,
      // 48 ft = 14.6304 m.
      {"metric", true,
       {"1.8288\nM", "1.2192\nM", "609.6\nMM", "20", "", "0.9", "0.9", "", "14.6304\nM"}, 1.491,
       "M"},
  };
  const std::vector<std::string> order = {
      "Bottom Sump Height", "Vapor Disengagement Height", "CpTraySpacing",
      "CpNumberTrays",      "Tray Efficiency",            "Trayed Tower Flooding Factor",
      "Trayed Tower Derating Factor", "CpVesselDiameter", "CpTangentTangentHeight"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = ReadFixture("column.json");
    auto session = Install(c.metric ? Metric(text) : text);
    auto tower = MakeTower(*session);
    ASSERT_EQ(tower->GetLastInfo(), 1);
    ASSERT_EQ(tower->Size(), 1);
    CStrList names, values;
    names.Append("stale", 0);
    ASSERT_EQ(tower->ReturnValues(names, values), 1);
    const Pairs pairs = ListPairs(names, values);
    ASSERT_EQ(pairs.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
      SCOPED_TRACE(order[i]);
      EXPECT_EQ(pairs[i].first, order[i]);
      if (!c.exact[i].empty()) ExpectShownAs(pairs[i].second, c.exact[i]);
    }
    EXPECT_NEAR(ValueNumber(pairs[4].second), 0.6163, 5e-5);
    EXPECT_EQ(pairs[4].second.find('\n'), std::string::npos);
    EXPECT_NEAR(ValueNumber(pairs[7].second), c.diameter, 5e-4);
    EXPECT_EQ(pairs[7].second.substr(pairs[7].second.find('\n') + 1), c.diameter_units);

    // Handed back unchanged to a fresh object, the records are the same.
    auto fresh = MakeTower(*session);
    ASSERT_EQ(fresh->SetValues(names, values), 1);
    const QM_TW_INFO& a = tower->Tray();
    const QM_TW_INFO& b = fresh->Tray();
    for (double QM_TW_INFO::*field :
         {&QM_TW_INFO::bottom_sump_height, &QM_TW_INFO::vapor_disengagement_height,
          &QM_TW_INFO::tray_spacing, &QM_TW_INFO::number_of_trays, &QM_TW_INFO::tray_efficiency,
          &QM_TW_INFO::flooding_factor, &QM_TW_INFO::derating_factor,
          &QM_TW_INFO::tower_diameter, &QM_TW_INFO::tangent_height})
      EXPECT_NEAR(b.*field, a.*field, 1e-12 * std::fabs(a.*field));
    // The efficiency went into the item at once.
    EXPECT_NEAR(DatabaseSlot(*session, "T101COMP", "T-101", "Tray Efficiency").Number(),
                a.tray_efficiency, 1e-12);
  }
}

// Each kind's list in its order; every field handed back to a fresh object
// of the same kind comes back (here all given, all positive).
TEST(TowerScreen, EachKindExchangesItsListInOrder) {
  struct Case {
    const char* category;
    const char* item_code;
    std::vector<std::string> names;  // after the two common names
  };
  const Case cases[] = {
      {"DTW", "TRAYED",
       {"CpTraySpacing", "CpNumberTrays", "Tray Efficiency", "Trayed Tower Flooding Factor",
        "Trayed Tower Derating Factor", "CpVesselDiameter", "CpTangentTangentHeight"}},
      {"DTW", "PACKED",
       {"Packed Section Height", "CpTotalPackingHeight", "CpNumberPackedSections",
        "CpVesselDiameter", "CpTangentTangentHeight", "HETP", "Packing Factor for Packings",
        "Packed Tower Derating Factor", "Packed Tower Flooding Factor"}},
      {"dddt", "TRAYED",
       {"CpDiameterBottomSection", "CpTangentTangentHeightBottomSection", "CpDiameterTopSection",
        "CpTangentTangentHeightTopSection", "CpNumberTraysBottomSection",
        "CpNumberTraysTopSection", "Tray Efficiency", "Trayed Tower Flooding Factor",
        "Trayed Tower Derating Factor", "Tray Spacing Bottom Section",
        "Tray Spacing Top Section"}},
      {"DDDT", " packed",
       {"CpDiameterBottomSection", "CpTangentTangentHeightBottomSection",
        "CpPackingHeightBottomSection", "CpDiameterTopSection",
        "CpTangentTangentHeightTopSection", "CpPackingHeightTopSection", "HETP",
        "Packing Factor for Packings", "Packed Tower Derating Factor",
        "Packed Tower Flooding Factor"}},
      // Every packed code exchanges the packed list.
      {"DTW", "DC HE TW",
       {"Packed Section Height", "CpTotalPackingHeight", "CpNumberPackedSections",
        "CpVesselDiameter", "CpTangentTangentHeight", "HETP", "Packing Factor for Packings",
        "Packed Tower Derating Factor", "Packed Tower Flooding Factor"}},
      // Codes that are neither packed nor "TRAYED" name trayed columns.
      {"DTW", "BUBBLE CAP",
       {"CpTraySpacing", "CpNumberTrays", "Tray Efficiency", "Trayed Tower Flooding Factor",
        "Trayed Tower Derating Factor", "CpVesselDiameter", "CpTangentTangentHeight"}},
      {"DDDT", "valve",
       {"CpDiameterBottomSection", "CpTangentTangentHeightBottomSection", "CpDiameterTopSection",
        "CpTangentTangentHeightTopSection", "CpNumberTraysBottomSection",
        "CpNumberTraysTopSection", "Tray Efficiency", "Trayed Tower Flooding Factor",
        "Trayed Tower Derating Factor", "Tray Spacing Bottom Section",
        "Tray Spacing Top Section"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " " + c.item_code);
    auto session = Install(Metric(AsKind(ReadFixture("column.json"), c.category, c.item_code)));
    auto tower = MakeTower(*session);
    // Distinct values in every field either list could show.
    double next = 1.25;
    for (double* field :
         {&tower->Tray().bottom_sump_height, &tower->Tray().vapor_disengagement_height,
          &tower->Tray().tray_spacing, &tower->Tray().number_of_trays,
          &tower->Tray().tray_efficiency, &tower->Tray().flooding_factor,
          &tower->Tray().derating_factor, &tower->Tray().tower_diameter,
          &tower->Tray().tangent_height, &tower->Tray().bottom_diameter,
          &tower->Tray().bottom_tangent_height, &tower->Tray().top_diameter,
          &tower->Tray().top_tangent_height, &tower->Tray().bottom_trays,
          &tower->Tray().top_trays, &tower->Tray().bottom_tray_spacing,
          &tower->Tray().top_tray_spacing, &tower->Packed().max_section_height,
          &tower->Packed().pack_height, &tower->Packed().tower_diameter,
          &tower->Packed().tangent_height, &tower->Packed().HETP,
          &tower->Packed().packing_factor, &tower->Packed().derate_factor,
          &tower->Packed().flood_approach, &tower->Packed().bottom_diameter,
          &tower->Packed().bottom_tangent_height, &tower->Packed().bottom_pack_height,
          &tower->Packed().top_diameter, &tower->Packed().top_tangent_height,
          &tower->Packed().top_pack_height})
      *field = (next += 1.0);
    tower->Packed().number_of_sections = 3;
    CStrList names, values;
    ASSERT_EQ(tower->ReturnValues(names, values), 1);
    std::vector<std::string> expected = {"Bottom Sump Height", "Vapor Disengagement Height"};
    expected.insert(expected.end(), c.names.begin(), c.names.end());
    std::vector<std::string> shown;
    for (const auto& pair : ListPairs(names, values)) shown.push_back(pair.first);
    EXPECT_EQ(shown, expected);

    // Handed to a fresh object of the same kind, the same list comes back.
    auto fresh = MakeTower(*session);
    ASSERT_EQ(fresh->SetValues(names, values), 1);
    CStrList again_names, again_values;
    ASSERT_EQ(fresh->ReturnValues(again_names, again_values), 1);
    const Pairs first = ListPairs(names, values);
    const Pairs again = ListPairs(again_names, again_values);
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
      SCOPED_TRACE(first[i].first);
      EXPECT_EQ(again[i].first, first[i].first);
      const std::size_t feed = first[i].second.find('\n');
      EXPECT_NEAR(ValueNumber(again[i].second), ValueNumber(first[i].second),
                  1e-12 * ValueNumber(first[i].second));
      EXPECT_EQ(again[i].second.substr(again[i].second.find('\n') + 1),
                first[i].second.substr(feed + 1));
    }
  }
}

// ReturnValues on a record set by hand.
TEST(TowerScreen, ReturnValuesShowsWhatIsGiven) {
  struct Case {
    const char* name;
    bool metric;
    double derating;
    double diameter;
    Pairs expected;
  };
  const Case cases[] = {
      {"english", false, 0, 6.5,
       {{"CpTraySpacing", "24\nINCHES"},
        {"CpNumberTrays", "30"},
        {"Tray Efficiency", "0.7"},
        {"CpVesselDiameter", "6.5\nFEET"}}},
      // 24 in = 609.6 mm; 6.5 ft = 1.9812 m.
      {"metric", true, 0, 6.5,
       {{"CpTraySpacing", "609.6\nMM"},
        {"CpNumberTrays", "30"},
        {"Tray Efficiency", "0.7"},
        {"CpVesselDiameter", "1.9812\nM"}}},
      // A negative factor is shown, a negative diameter never.
      {"negative", false, -0.2, -6.5,
       {{"CpTraySpacing", "24\nINCHES"},
        {"CpNumberTrays", "30"},
        {"Tray Efficiency", "0.7"},
        {"Trayed Tower Derating Factor", "-0.2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = ReadFixture("column.json");
    auto session = Install(c.metric ? Metric(text) : text);
    auto tower = MakeTower(*session);
    tower->Tray().tray_spacing = 24;
    tower->Tray().number_of_trays = 30;
    tower->Tray().tray_efficiency = 0.7;
    tower->Tray().tower_diameter = c.diameter;
    tower->Tray().derating_factor = c.derating;
    CStrList names, values;
    ASSERT_EQ(tower->ReturnValues(names, values), 1);
    const Pairs pairs = ListPairs(names, values);
    ASSERT_EQ(pairs.size(), c.expected.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      EXPECT_EQ(pairs[i].first, c.expected[i].first);
      ExpectShownAs(pairs[i].second, c.expected[i].second);
    }
  }
  auto session = Install(ReadFixture("column.json"));
  auto empty = MakeTower(*session);
  CStrList names, values;
  names.Append("old", 0);
  values.Append("1", 0);
  EXPECT_EQ(empty->ReturnValues(names, values), 1);
  EXPECT_EQ(names.GetLength(), 0);
  EXPECT_EQ(values.GetLength(), 0);
}

// SetValues by name: units converted, a value without units or in units of
// another dimension ignored, a missing name or one without a number 0, a
// whole count cut toward zero, the efficiency into the item at once when
// above 0, and the checks last (printed also when quiet).
TEST(TowerScreen, SetValuesTakesEachNameByItsRule) {
  struct Case {
    const char* name;
    const char* item_code;
    Pairs lists;
    double diameter;     // the trayed diameter after (5 before)
    double efficiency;   // the field after
    int sections;        // packed sections after
    bool efficiency_written;
    std::vector<std::string> printed;
  };
  const char* kTraysReset =
      "No of trays cannot be negative. Reset to zero. Value will be estimated by program.";
  const char* kEfficiencyReset =
      "Efficiency cannot be negative. Reset to zero. Value will be estimated by program.";
  const char* kSectionsReset =
      "No of packed sections cannot be negative. Reset to zero. Value will be estimated by "
      "program.";
  const Case cases[] = {
      // 2 m / 0.3048 = 6.5617 ft.
      {"metres", "TRAYED", {{"CpVesselDiameter", "2\nM"}}, 2 / 0.3048, 0, 0, false, {}},
      {"no units", "TRAYED", {{"CpVesselDiameter", "2"}}, 5, 0, 0, false, {}},
      {"another dimension", "TRAYED", {{"CpVesselDiameter", "2\nLB/H"}}, 5, 0, 0, false, {}},
      {"missing", "TRAYED", {}, 0, 0, 0, false, {}},
      {"no number", "TRAYED", {{"CpVesselDiameter", "wide\nFEET"}}, 0, 0, 0, false, {}},
      {"efficiency", "TRAYED", {{"Tray Efficiency", "0.75"}}, 0, 0.75, 0, true, {}},
      {"zero efficiency", "TRAYED", {{"Tray Efficiency", "0"}}, 0, 0, 0, false, {}},
      {"negative efficiency", "TRAYED", {{"Tray Efficiency", "-0.5"}}, 0, 0, 0, false,
       {kEfficiencyReset}},
      {"negative trays", "TRAYED", {{"CpNumberTrays", "-3"}}, 0, 0, 0, false, {kTraysReset}},
      {"sections cut", "PACKED", {{"CpNumberPackedSections", "2.9"}}, 5, 0, 2, false, {}},
      {"negative sections", "PACKED", {{"CpNumberPackedSections", "-2.9"}}, 5, 0, 0, false,
       {kSectionsReset}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto session = Install(AsKind(ReadFixture("column.json"), "DTW", c.item_code));
    auto tower = MakeTower(*session);
    ASSERT_TRUE(tower->IsValid());
    tower->Tray().tower_diameter = 5;
    tower->Tray().number_of_trays = 12;
    session->Output().printed.clear();
    CStrList names, values;
    FillLists(c.lists, names, values);
    ASSERT_EQ(tower->SetValues(names, values), 1);
    EXPECT_NEAR(tower->Tray().tower_diameter, c.diameter, 1e-9);
    EXPECT_EQ(tower->Tray().tray_efficiency, c.efficiency);
    EXPECT_EQ(tower->Packed().number_of_sections, c.sections);
    EXPECT_EQ(session->Output().printed, c.printed);
    // A diameter in units of another measure is said, not dropped silently.
    std::vector<std::string> warned;
    if (std::string(c.name) == "another dimension")
      warned = {"\"CpVesselDiameter\" is given in LB/H, units of mass flow; units of length are "
                "expected. The value is not used."};
    EXPECT_EQ(Lines(tower->GetWarnings()), warned);
    CkvSlot written = DatabaseSlot(*session, "T101COMP", "T-101", "Tray Efficiency");
    EXPECT_EQ(written.IsValid(), c.efficiency_written);
    if (c.efficiency_written) {
      EXPECT_EQ(written.Number(), c.efficiency);
    }
    // A trayed list sets the trays it lacks to 0; a packed list leaves them.
    EXPECT_EQ(tower->Tray().number_of_trays,
              std::string(c.item_code) == "PACKED" ? 12 : 0);
  }
}

}  // namespace
