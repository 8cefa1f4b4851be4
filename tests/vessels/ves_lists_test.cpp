// Tests of the vessel's screen lists: the round trip of a sized separator,
// the separation factor, the stream entries and the values by item code.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ves_test_support.h"

namespace {

using namespace ves_test;

const char* const kEnglish = R"("unit_set": "english")";

std::string Shown(CStrList& names, CStrList& values, const char* name) {
  const char* text = list2_get_slot_value(&names, &values, name, nullptr);
  return text != nullptr ? text : "<absent>";
}

// Every number of the record, by name, for comparing two records.
std::vector<std::pair<const char*, double>> Numbers(const VESSEL_INFO& r) {
  return {{"height", r.height},
          {"diameter", r.diameter},
          {"capacity", r.capacity},
          {"boot_diameter", r.boot_diameter},
          {"boot_length", r.boot_length},
          {"hd_ratio", r.hd_ratio},
          {"residence_time", r.residence_time},
          {"vapor_free_space", r.vapor_free_space},
          {"min_diameter", r.min_diameter},
          {"kv_factor", r.kv_factor},
          {"disengagement_factor", r.disengagement_factor},
          {"particle_diameter", r.particle_diameter},
          {"r_vc", r.r_vc},
          {"sep_factor_mult", r.sep_factor_mult},
          {"min_boot_length", r.min_boot_length},
          {"min_boot_diameter", r.min_boot_diameter},
          {"boot_liq_velocity", r.boot_liq_velocity},
          {"ht_dis", r.ht_dis},
          {"ht_hll", r.ht_hll},
          {"ht_me", r.ht_me},
          {"min_liq_level", r.min_liq_level},
          {"ht_btw_InNozz_HLLTap", r.ht_btw_InNozz_HLLTap},
          {"ht_lll_tangent", r.ht_lll_tangent},
          {"holding_days", r.holding_days},
          {"holding_hours", r.holding_hours},
          {"separation_factor", r.separation_factor}};
}

// An unedited screen changes nothing: the sized separators come back through
// ReturnValues and SetValues as they were, to the precision of the texts,
// also with the criterion "Separation factor" (taken as Kv) 0.35.
TEST(VesselLists, UneditedScreenKeepsTheRecord) {
  struct Case {
    const char* database;
    bool metric;
    bool criterion;
  };
  const Case cases[] = {{"V101COMP", false, false}, {"V101COMP", true, false},
                        {"V102COMP", false, false}, {"V102COMP", true, false},
                        {"V101COMP", false, true},  {"V101COMP", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.database) + (c.metric ? " metric" : " english") +
                 (c.criterion ? " Kv 0.35" : ""));
    std::string text = ReadFixture("separator.json");
    if (c.metric) text = Replace(text, kEnglish, R"("unit_set": "metric")");
    if (c.criterion)
      text = Replace(text, R"("items": {)", R"("design_criteria": { "DVT CYLINDER": {
      "Separation factor": 0.35 } },
  "items": {)");
    auto session = Install(text);
    auto vessel = MakeVessel(*session, c.database);
    vessel->GetLastInfo();
    ASSERT_EQ(vessel->Size(), 1);
    const VESSEL_INFO before = vessel->Record();
    CStrList names;
    CStrList values;
    ASSERT_EQ(vessel->ReturnValues(names, values), 1);
    EXPECT_EQ(Shown(names, values, "Residence Time"), "10\nMINUTES");
    EXPECT_EQ(Shown(names, values, "Separation factor"), "<absent>");
    ASSERT_EQ(vessel->SetValues(names, values), 1);
    const VESSEL_INFO& after = vessel->Record();
    const auto was = Numbers(before);
    const auto is = Numbers(after);
    for (std::size_t i = 0; i < was.size(); ++i)
      EXPECT_NEAR(is[i].second, was[i].second, std::fabs(was[i].second) * 1e-12) << was[i].first;
    EXPECT_STREQ(after.sizing_method, before.sizing_method);
    if (c.criterion) {
      EXPECT_EQ(after.kv_factor, 0.35);
    }
    // The design it gives is the same.
    ASSERT_EQ(vessel->Size(), 1);
    EXPECT_NEAR(vessel->Record().diameter, before.diameter, 1e-9);
    EXPECT_NEAR(vessel->Record().capacity, before.capacity, before.capacity * 1e-9);
  }
}

TEST(VesselLists, SeparationFactorEnteredOnTheScreen) {
  struct Case {
    const char* entered;
    double kv;
    double separation_factor;
    const char* reported;
  };
  // ln 1 = 0: Kv = exp(-1.877478097) = 0.152975. A factor of 0 or less has no
  // logarithm: Kv stays at the 0.2 it held. A negative factor is said and
  // not taken (the factor stays 0 as it was).
  const Case cases[] = {
      {"1", 0.1529754088, 1.0, "1"},
      {"0", 0.2, 0.0, "<absent>"},
      {"-2", 0.2, 0.0, "<absent>"},
  };
  auto session = Install(ReadFixture("separator.json"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entered);
    auto vessel = MakeVessel(*session);
    vessel->Record().kv_factor = 0.2;
    CStrList names;
    CStrList values;
    names.Append("Separation factor");
    values.Append(c.entered);
    ASSERT_EQ(vessel->SetValues(names, values), 1);
    EXPECT_NEAR(vessel->Record().kv_factor, c.kv, 1e-9);
    EXPECT_EQ(vessel->Record().separation_factor, c.separation_factor);
    const bool said = vessel->GetWarnings().IsMember(
        "\"Separation factor\" of -2 is not above 0: it is not used.");
    EXPECT_EQ(said, std::string(c.entered) == "-2");
    ASSERT_EQ(vessel->ReturnValues(names, values), 1);
    EXPECT_EQ(Shown(names, values, "Separation factor"), c.reported);
  }
}

TEST(VesselLists, StreamEntries) {
  auto session = Install(ReadFixture("separator.json"));
  auto vessel = MakeVessel(*session);
  CStrList names;
  CStrList values;
  // Either list empty: nothing changes.
  vessel->Record().min_diameter = 3.0;
  EXPECT_EQ(vessel->SetValues(names, values), 0);
  EXPECT_EQ(vessel->Inlets(), nullptr);
  EXPECT_EQ(vessel->Record().min_diameter, 3.0);

  names.Append("INLET STREAM 1");
  values.Append("FEED", 7);
  ASSERT_EQ(vessel->SetValues(names, values), 1);
  EXPECT_EQ(Entries(vessel->Inlets()), (std::vector<std::string>{"FEED", "NONE", "NONE"}));
  EXPECT_EQ(Entries(vessel->Exits()), (std::vector<std::string>{"NONE", "NONE", "NONE"}));
  std::int64_t data = 0;
  list2_get_item(vessel->Inlets(), 0, &data);
  EXPECT_EQ(data, 7);
  // Values the lists lack: some are reset for the criteria step, some stay.
  EXPECT_EQ(vessel->Record().min_diameter, 3.0);
  EXPECT_EQ(vessel->Record().residence_time, 0.0);

  // Reported back with their data words; an empty entry as NONE.
  list2_append_to_end(vessel->Inlets(), "", 0);
  ASSERT_EQ(vessel->ReturnValues(names, values), 1);
  EXPECT_EQ(Shown(names, values, "INLET STREAM 1"), "FEED");
  EXPECT_EQ(Shown(names, values, "INLET STREAM 4"), "NONE");
  EXPECT_EQ(Shown(names, values, "OUTLET STREAM 3"), "NONE");
  list2_get_slot_value(&names, &values, "INLET STREAM 1", &data);
  EXPECT_EQ(data, 7);
  // The sizing method is always reported, also empty.
  EXPECT_EQ(Shown(names, values, "Vapor/Liquid Separator Sizing Method"), "");
}

TEST(VesselLists, UnitsAndRatioByItemCode) {
  struct Case {
    const char* codes;
    bool metric;
    const char* ratio_name;  // the one SetValues reads
  };
  const Case cases[] = {
      {R"("category code": "DHT", "item type code": "HORIZ DRUM")", false,
       "Process Vessel Height to Diameter Ratio"},
      {R"("category code": "DVT", "item type code": "STORAGE")", true,
       "Storage Vessel Height to Diameter Ratio"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes);
    std::string text = Replace(ReadFixture("separator.json"),
                               R"("category code": "DVT", "item type code": "CYLINDER")", c.codes);
    if (c.metric) text = Replace(text, kEnglish, R"("unit_set": "metric")");
    auto session = Install(text);
    auto vessel = MakeVessel(*session);
    VESSEL_INFO& r = vessel->Record();
    r.ht_dis = 1.0;
    r.boot_liq_velocity = 0.5;
    r.capacity = 100.0;
    r.hd_ratio = 2.0;
    CStrList names;
    CStrList values;
    ASSERT_EQ(vessel->ReturnValues(names, values), 1);
    // 1 ft = 304.8 mm; 0.5 ft/min = 0.1524 m/min; 100 CF = 2.8316847 m³.
    EXPECT_EQ(Shown(names, values, "Minimum disengagement height"), c.metric ? "304.8\nMM" : "1\nFEET");
    EXPECT_EQ(Shown(names, values, "Bootleg liquid velocity"), c.metric ? "0.1524\nM/MIN" : "0.5\nFPM");
    EXPECT_EQ(Shown(names, values, "Process Vessel Height to Diameter Ratio"), "2");
    EXPECT_EQ(Shown(names, values, "Storage Vessel Height to Diameter Ratio"), "2");

    CStrList edited_names;
    CStrList edited_values;
    for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>>{
             {c.ratio_name, "4"},
             {"Minimum disengagement height", "600\nMM"},
             {"CpLiquidVolume", "1\nM3"},
             // Units that do not convert leave the value as it was.
             {"Minimum vessel diameter", "2\nLB/H"}}) {
      edited_names.Append(name);
      edited_values.Append(value);
    }
    r.min_diameter = 3.0;
    ASSERT_EQ(vessel->SetValues(edited_names, edited_values), 1);
    EXPECT_EQ(r.hd_ratio, 4.0);
    EXPECT_NEAR(r.ht_dis, 600.0 / 304.8, 1e-12);
    EXPECT_NEAR(r.capacity, 35.3146667, 1e-6);
    EXPECT_EQ(r.min_diameter, 3.0);
  }
}

}  // namespace
