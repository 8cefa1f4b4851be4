// Tests of the multi-section tower's requests outside the batch order: the
// input screen's lists with their section tables, the screen's order of
// calls, and requests made before the sections have records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tw_multi_test_support.h"

namespace {

using namespace tw_test;
using namespace tw_multi_test;

double Item(standin::Session& session, const char* slot) {
  return DatabaseSlot(session, "T101COMP", "T-101", slot).Number();
}
bool Holds(standin::Session& session, const char* slot) {
  return DatabaseSlot(session, "T101COMP", "T-101", slot).IsValid();
}

using doc_test::ExpectShownAs;

// The multi-section fixture after GetLastInfo and Size (worked by hand in the
// command tests): each section's list under its suffix, the shared names
// once per section, in both unit sets. The trayed section's derating factor
// and the packed section's HETP and packing factor are 0 (no design set
// them) and are listed all the same: each section finds its own entry of a
// name without a suffix by its place. 29 ft = 8.8392 m, 24 ft = 7.3152 m, 18 ft =
// 5.4864 m, 5 ft = 1.524 m, 3 ft = 0.9144 m, 24 in = 609.6 mm.
TEST(MultiScreen, ReturnValuesListsEachSectionUnderItsSuffix) {
  const Pairs english = {
      {"Bottom Sump Height", "6\nFEET"},
      {"Vapor Disengagement Height", "4\nFEET"},
      {"CpTraySpacingTopSection", "24\nINCHES"},
      {"CpNumberTraysTopSection", "13"},
      {"Tray Efficiency", ""},
      {"Trayed Tower Flooding Factor", "0.9"},
      {"Trayed Tower Derating Factor", "0"},
      {"CpDiameterTopSection", "5\nFEET"},
      {"CpTangentTangentHeightTopSection", "29\nFEET"},
      {"Bottom Sump Height", "5\nFEET"},
      {"Vapor Disengagement Height", "3\nFEET"},
      {"CpPackingHeight1BottomSection", "18\nFEET"},
      {"CpDiameterBottomSection", "3\nFEET"},
      {"CpTangentTangentHeightBottomSection", "24\nFEET"},
      {"HETP", "0\nFEET"},
      {"Packing Factor for Packings", "0"},
      {"Packed Tower Derating Factor", "1"},
      {"Packed Tower Flooding Factor", "0.8"},
  };
  const Pairs metric = {
      {"Bottom Sump Height", "1.8288\nM"},
      {"Vapor Disengagement Height", "1.2192\nM"},
      {"CpTraySpacingTopSection", "609.6\nMM"},
      {"CpNumberTraysTopSection", "13"},
      {"Tray Efficiency", ""},
      {"Trayed Tower Flooding Factor", "0.9"},
      {"Trayed Tower Derating Factor", "0"},
      {"CpDiameterTopSection", "1.524\nM"},
      {"CpTangentTangentHeightTopSection", "8.8392\nM"},
      {"Bottom Sump Height", "1.524\nM"},
      {"Vapor Disengagement Height", "0.9144\nM"},
      {"CpPackingHeight1BottomSection", "5.4864\nM"},
      {"CpDiameterBottomSection", "0.9144\nM"},
      {"CpTangentTangentHeightBottomSection", "7.3152\nM"},
      {"HETP", "0\nM"},
      {"Packing Factor for Packings", "0"},
      {"Packed Tower Derating Factor", "1"},
      {"Packed Tower Flooding Factor", "0.8"},
  };
  for (const bool is_metric : {false, true}) {
    SCOPED_TRACE(is_metric ? "metric" : "english");
    const std::string text = ReadFixture("multi.json");
    auto session = Install(is_metric ? Metric(text) : text);
    auto tower = MakeMulti(*session);
    ASSERT_EQ(tower->GetLastInfo(), 1);
    ASSERT_EQ(tower->Size(), 1);
    CStrList names, values;
    names.Append("stale", 0);
    ASSERT_EQ(tower->ReturnValues(names, values), 1);
    const Pairs& expected = is_metric ? metric : english;
    const Pairs pairs = ListPairs(names, values);
    ASSERT_EQ(pairs.size(), expected.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      SCOPED_TRACE(expected[i].first);
      EXPECT_EQ(pairs[i].first, expected[i].first);
      if (!expected[i].second.empty()) ExpectShownAs(pairs[i].second, expected[i].second);
    }
    // O'Connell 0.6163, a plain number.
    EXPECT_NEAR(std::stod(pairs[4].second), 0.6163, 5e-5);
    EXPECT_EQ(pairs[4].second.find('\n'), std::string::npos);
    // The last section handled leaves its suffix and kind.
    EXPECT_EQ(tower->SectionName(), "BottomSection");
  }
}

// The screen's round trip gives the batch design: a batch object's lists
// (GetLastInfo, Size, ReturnValues) set into a fresh object that has read
// only the inputs (no heights, trays or factors of its own) give each section
// the batch object's exchanged fields, and sized and committed they write
// the batch's results. The sections keep their own sump and vapour heights
// (trayed 6 and 4 ft, packed 5 and 3 ft by the criteria of each kind), each
// found by its place among the entries of a name without a suffix; two
// packed sub-sections exchange their heights as "CpPackingHeight1" and
// "CpPackingHeight2". Batch heights (command tests): 29 ft top, 24 ft
// bottom; two packed: 29 ft top, 24 ft bottom, 10 + 8 ft packed.
TEST(MultiScreen, UneditedRoundTripGivesTheBatchDesign) {
  using Tw = QM_TW_INFO;
  using Pk = PACKING_INFO;
  const std::vector<double Tw::*> height_fields = {&Tw::bottom_sump_height,
                                                   &Tw::vapor_disengagement_height};
  const std::vector<double Tw::*> tray_fields = {
      &Tw::tray_spacing,    &Tw::number_of_trays, &Tw::tray_efficiency, &Tw::flooding_factor,
      &Tw::derating_factor, &Tw::tower_diameter,  &Tw::tangent_height};
  const std::vector<double Pk::*> pack_fields = {&Pk::pack_height,   &Pk::tower_diameter,
                                                 &Pk::tangent_height, &Pk::HETP,
                                                 &Pk::packing_factor, &Pk::derate_factor,
                                                 &Pk::flood_approach};
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<const char*, double>> written;  // FEET
  };
  const std::string plain = ReadFixture("multi.json");
  const std::string two = WithSections(kTwoPacked, kTwoPackedLists);
  const std::vector<std::pair<const char*, double>> plain_heights = {
      {"CpTangentTangentHeightTopSection", 29.0}, {"CpTangentTangentHeightBottomSection", 24.0}};
  const Case cases[] = {
      {"english", plain, plain_heights},
      {"metric", Metric(plain), plain_heights},
      {"two packed, metric", Metric(two),
       {{"CpTangentTangentHeightTopSection", 29.0},
        {"CpTangentTangentHeightBottomSection", 24.0},
        {"CpPackingHeight1BottomSection", 10.0},
        {"CpPackingHeight2BottomSection", 8.0}}},
  };
  auto near = [](double now, double held) {
    EXPECT_NEAR(now, held, 1e-9 * std::max(1.0, std::fabs(held)));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto batch_session = Install(c.text);
    auto batch = MakeMulti(*batch_session);
    ASSERT_EQ(batch->GetLastInfo(), 1);
    ASSERT_EQ(batch->Size(), 1);
    CStrList names, values;
    ASSERT_EQ(batch->ReturnValues(names, values), 1);
    ASSERT_EQ(batch->Commit(), 1);

    auto screen_session = Install(c.text);
    auto screen = MakeMulti(*screen_session);
    ASSERT_EQ(screen->GetLastInfo(), 1);
    // Before the lists the fresh sections hold no heights: what they hold
    // after comes from SetValues.
    for (const auto& [token, held] : screen->Internals())
      EXPECT_EQ(held.tray_info.tangent_height + held.packing_info.tangent_height, 0.0) << token;
    ASSERT_EQ(screen->SetValues(names, values), 1);
    for (const auto& [token, held] : batch->Internals()) {
      SCOPED_TRACE(token);
      const CInternals& now = screen->Internals().at(token);
      for (double Tw::*field : height_fields) near(now.tray_info.*field, held.tray_info.*field);
      if (token.find("TRAYED") != std::string::npos) {
        for (double Tw::*field : tray_fields) near(now.tray_info.*field, held.tray_info.*field);
      } else {
        for (double Pk::*field : pack_fields)
          near(now.packing_info.*field, held.packing_info.*field);
      }
    }
    EXPECT_EQ(screen->Internals().at("Section-1-TRAYED-1").tray_info.bottom_sump_height, 6.0);
    EXPECT_EQ(screen->Internals().at("Section-2-PACKED-1").tray_info.bottom_sump_height, 5.0);
    ASSERT_EQ(screen->Size(), 1);
    ASSERT_EQ(screen->Commit(), 1);
    for (const auto& [slot, feet] : c.written) {
      SCOPED_TRACE(slot);
      EXPECT_NEAR(DatabaseSlot(*screen_session, "T101COMP", "T-101", slot).Number(),
                  DatabaseSlot(*batch_session, "T101COMP", "T-101", slot).Number(), 1e-9);
      double value = 0.0;
      DatabaseSlot(*screen_session, "T101COMP", "T-101", slot).GetValueInUnits("FEET", value);
      EXPECT_NEAR(value, feet, 1e-6);
    }
  }
}

// SetValues takes each name by its rule: a name missing from the lists sets
// its field to 0 in every section (the sump here), a value with units that
// came without them leaves its field, a plain number is stored as read and
// the efficiency goes into the item at once; a packed section's height is
// read under its own suffix.
TEST(MultiScreen, SetValuesTakesEachNameByItsRule) {
  auto session = Install(ReadFixture("multi.json"));
  auto tower = MakeMulti(*session);
  ASSERT_EQ(tower->GetLastInfo(), 1);
  CStrList names, values;
  FillLists({{"Vapor Disengagement Height", "2\nFEET"},
             {"CpTraySpacingTopSection", "18"},
             {"CpNumberTraysTopSection", "11"},
             {"Tray Efficiency", "0.7"},
             {"CpDiameterTopSection", "1.5\nM"},
             {"CpTangentTangentHeightBottomSection", "9.144\nM"},
             {"CpPackingHeight1BottomSection", "12\nFEET"},
             {"CpTangentTangentHeightTopSection", "40\nFEET"}},
            names, values);
  ASSERT_EQ(tower->SetValues(names, values), 1);
  const CInternals& trayed = tower->Internals().at("Section-1-TRAYED-1");
  const CInternals& packed = tower->Internals().at("Section-2-PACKED-1");
  EXPECT_EQ(trayed.tray_info.bottom_sump_height, 0.0);
  EXPECT_EQ(packed.tray_info.bottom_sump_height, 0.0);
  EXPECT_EQ(trayed.tray_info.vapor_disengagement_height, 2.0);
  EXPECT_EQ(packed.tray_info.vapor_disengagement_height, 2.0);
  // 18 without units: the spacing stays unset (it was 0 before the screen).
  EXPECT_EQ(trayed.tray_info.tray_spacing, 0.0);
  EXPECT_EQ(trayed.tray_info.number_of_trays, 11.0);
  EXPECT_EQ(trayed.tray_info.tray_efficiency, 0.7);
  EXPECT_NEAR(Item(*session, "Tray Efficiency"), 0.7, 1e-12);
  // 1.5 m = 4.9213 ft; 9.144 m = 30 ft.
  EXPECT_NEAR(trayed.tray_info.tower_diameter, 1.5 / 0.3048, 1e-9);
  EXPECT_EQ(trayed.tray_info.tangent_height, 40.0);
  EXPECT_NEAR(packed.packing_info.tangent_height, 30.0, 1e-9);
  EXPECT_EQ(packed.packing_info.pack_height, 12.0);
  // Names not in the lists: 0.
  EXPECT_EQ(trayed.tray_info.flooding_factor, 0.0);
  EXPECT_EQ(packed.packing_info.flood_approach, 0.0);
  EXPECT_EQ(packed.packing_info.tower_diameter, 0.0);
}

// A section height of 0 or less from the screen is not given either: the
// trayed section's height is worked out, 29 ft as in the batch (command
// tests), in place of -5 ft or 0.
TEST(MultiScreen, ScreenHeightOfZeroOrLessIsWorkedOut) {
  for (const char* height : {"-5\nFEET", "0\nFEET"}) {
    SCOPED_TRACE(height);
    auto session = Install(ReadFixture("multi.json"));
    auto tower = MakeMulti(*session);
    ASSERT_EQ(tower->GetLastInfo(), 1);
    CStrList names, values;
    ASSERT_EQ(tower->ReturnValues(names, values), 1);
    FillLists({{"CpTangentTangentHeightTopSection", height}}, names, values);
    ASSERT_EQ(tower->SetValues(names, values), 1);
    ASSERT_EQ(tower->Size(), 1);
    ASSERT_EQ(tower->Commit(), 1);
    EXPECT_NEAR(Item(*session, "CpTangentTangentHeightTopSection"), 29.0, 1e-9);
  }
}

// Requests before GetLastInfo: the sections have no records, so Size sizes
// nothing and returns 0, ReturnValues gives empty lists, and SaveParameters
// writes only the two counts, both 0.
TEST(MultiScreen, RequestsBeforeGetLastInfoSizeAndWriteNothing) {
  auto session = Install(ReadFixture("multi.json"));
  auto tower = MakeMulti(*session);
  EXPECT_EQ(tower->GetSectionTokens().size(), 2u);
  EXPECT_EQ(tower->Size(), 0);
  CStrList names, values;
  names.Append("stale", 0);
  EXPECT_EQ(tower->ReturnValues(names, values), 1);
  EXPECT_EQ(names.GetLength(), 0);
  EXPECT_EQ(tower->SaveParameters(), 1);
  EXPECT_EQ(Item(*session, "Number of Trayed Sections"), 0);
  EXPECT_EQ(Item(*session, "Number of Packed Sections"), 0);
  EXPECT_FALSE(Holds(*session, "CpDiameterTopSection"));
  EXPECT_FALSE(Holds(*session, "CpDesignPressureTopSection"));
}

// The screen's order of calls (GetLastInfo, ReturnValues, SetValues, Size,
// Commit) keeps each mend: the kept section's HETP (2.0 x 10 = 20 ft), a
// packed section on its own tray record (no "ITEM MODEL", no trays of its
// own: its set-up fails), and a tower with any section left without a
// diameter failing; a tower that fails writes no section's results, as in
// the batch order. The section takes back its own sump and vapour heights,
// so the heights are the batch's: kept HETP 20 + 3 + 5 - 3 + 1 = 26 ft with
// the packed criteria.
TEST(MultiScreen, ScreenOrderKeepsEachSectionsOwnResults) {
  struct Case {
    const char* name;
    std::string text;
    int size;
    std::vector<std::pair<const char*, double>> written;  // in the item's stored units
    std::vector<const char*> absent;
    const char* error;
  };
  const Case cases[] = {
      {"kept HETP", WithSections(kRatingAndSizing, kRatingAndSizingLists), 1,
       {{"CpPackingHeight1BottomSection", 20.0}, {"CpTangentTangentHeightBottomSection", 26.0}},
       {},
       nullptr},
      {"own tray record", WithoutItemModel(ReadFixture("multi.json")), 0,
       {},
       {"CpDiameterTopSection", "CpTangentTangentHeightTopSection",
        "CpDesignPressureBottomSection", "CpDiameterBottomSection"},
       "Column stages could not be obtained."},
      {"unsized first section", WithSections(kUnsizedFirst, kUnsizedFirstLists), 0,
       {},
       {"CpDiameterBottomSection", "CpTangentTangentHeightBottomSection",
        "CpDesignPressureTopSection", "CpDiameterTopSection", "CpPackingMaterial1TopSection"},
       "No capacity parameter from the curves \"Pressure Drop for Random Packings\" (parameter "
       "\"dP\"): the document holds no such curves, or they give none above 0. The packed "
       "tower diameter cannot be calculated."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto session = Install(c.text);
    auto tower = MakeMulti(*session);
    ASSERT_EQ(tower->GetLastInfo(), 1);
    CStrList names, values;
    ASSERT_EQ(tower->ReturnValues(names, values), 1);
    ASSERT_EQ(tower->SetValues(names, values), 1);
    EXPECT_EQ(tower->Size(), c.size);
    ASSERT_EQ(tower->Commit(), 1);
    for (const auto& [slot, number] : c.written) EXPECT_NEAR(Item(*session, slot), number, 1e-9) << slot;
    for (const char* slot : c.absent) EXPECT_FALSE(Holds(*session, slot)) << slot;
    if (c.error != nullptr) {
      EXPECT_EQ(Lines(tower->Errors()), std::vector<std::string>{c.error});
    } else {
      EXPECT_EQ(tower->Errors().GetLength(), 0);
    }
  }
}

// A second round of the screen after a sizing: the two packed sub-sections
// of section 2 share "CpTangentTangentHeightBottomSection", each listed with
// its own height (16 ft for the first, 24 ft joined for the second, worked
// in the command tests); set back, each takes its own entry, so the
// section's joined 24 ft is what is written again, not the first part's 16.
TEST(MultiScreen, SubSectionsSharingASuffixTakeTheirOwnEntries) {
  auto session = Install(WithSections(kTwoPacked, kTwoPackedLists));
  auto tower = MakeMulti(*session);
  ASSERT_EQ(tower->GetLastInfo(), 1);
  ASSERT_EQ(tower->Size(), 1);
  CStrList names, values;
  ASSERT_EQ(tower->ReturnValues(names, values), 1);
  std::vector<std::string> heights;
  for (const auto& [name, value] : ListPairs(names, values))
    if (name == "CpTangentTangentHeightBottomSection") heights.push_back(value);
  EXPECT_EQ(heights, (std::vector<std::string>{"16\nFEET", "24\nFEET"}));
  ASSERT_EQ(tower->SetValues(names, values), 1);
  EXPECT_EQ(tower->Internals().at("Section-2-PACKED-1").packing_info.tangent_height, 16.0);
  EXPECT_EQ(tower->Internals().at("Section-2-PACKED-2").packing_info.tangent_height, 24.0);
  ASSERT_EQ(tower->Size(), 1);
  ASSERT_EQ(tower->Commit(), 1);
  EXPECT_EQ(Item(*session, "CpTangentTangentHeightBottomSection"), 24.0);
  EXPECT_EQ(Item(*session, "CpPackingHeight2BottomSection"), 8.0);
}

// Each section reads its own suffixed slots from the component record, then
// fills what is still unset from the project item; the names without a
// suffix are the second choice of both. A trayed section given no tray type
// by the component record is "SIEVE", which the project item does not
// replace.
TEST(MultiScreen, EachSectionReadsTheInputsOfItsSuffix) {
  struct Case {
    const char* name;
    std::string component;
    std::string project;
    double diameter_top, spacing, height_top, trays;
    const char* tray_type;
    double diameter_bottom, pack_height;
    const char* packing;
  };
  const Case cases[] = {
      {"component record",
       R"("CpDiameterTopSection": { "value": 6, "units": "FEET" },
          "CpTraySpacingTopSection": { "value": 18, "units": "INCHES" },
          "CpTrayTypeTopSection": "VALVE", "CpNumberTraysTopSection": 15,
          "CpTangentTangentHeightTopSection": { "value": 40, "units": "FEET" },
          "CpDiameterBottomSection": { "value": 1.2, "units": "M" },
          "CpPackingHeight1BottomSection": { "value": 12, "units": "FEET" },
          "Packing Type": "2.0PPR",)",
       R"("CpDiameterTopSection": { "value": 7, "units": "FEET" }, "TRAY TYPE": "BUBBLE")",
       6.0, 18.0, 40.0, 15.0, "VALVE", 1.2 / 0.3048, 12.0, "2.0PPR"},
      {"project item", "",
       R"("CpDiameterTopSection": { "value": 7, "units": "FEET" }, "TRAY TYPE": "BUBBLE",
          "Tray Spacing": { "value": 30, "units": "INCHES" },
          "TOTAL PACKING HEIGHT": { "value": 14, "units": "FEET" },
          "BOTTOM PACKING MAT'L": "1.0PPR")",
       7.0, 30.0, 0.0, 0.0, "SIEVE", 0.0, 14.0, "1.0PPR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = ReadFixture("multi.json");
    if (!c.component.empty())
      text = Replace(text, "\"object name\": \"T-101\",", "\"object name\": \"T-101\", " + c.component);
    text = Replace(text, "\"model\": \"DTW TRAYED\", \"slots\": {}",
                   "\"model\": \"DTW TRAYED\", \"slots\": {" + c.project + "}");
    auto session = Install(text);
    auto tower = MakeMulti(*session);
    ASSERT_EQ(tower->GetLastInfo(), 1);
    const QM_TW_INFO& tray = tower->Internals().at("Section-1-TRAYED-1").tray_info;
    const PACKING_INFO& pack = tower->Internals().at("Section-2-PACKED-1").packing_info;
    EXPECT_NEAR(tray.tower_diameter, c.diameter_top, 1e-9);
    EXPECT_NEAR(tray.tray_spacing, c.spacing, 1e-9);
    EXPECT_NEAR(tray.tangent_height, c.height_top, 1e-9);
    EXPECT_EQ(tray.number_of_trays, c.trays);
    EXPECT_STREQ(tray.tray_type, c.tray_type);
    EXPECT_NEAR(pack.tower_diameter, c.diameter_bottom, 1e-9);
    EXPECT_NEAR(pack.pack_height, c.pack_height, 1e-9);
    EXPECT_STREQ(pack.packing_material, c.packing);
    // Each section's criteria by its kind.
    EXPECT_EQ(tray.bottom_sump_height, 6.0);
    EXPECT_EQ(tower->Internals().at("Section-2-PACKED-1").tray_info.bottom_sump_height, 5.0);
    EXPECT_EQ(pack.max_section_height, 20.0);
  }
}

}  // namespace
