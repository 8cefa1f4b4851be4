// Tests of the vessel's input layers: item inputs, project item inputs and
// the design criteria with their built-in defaults.
#include <gtest/gtest.h>

#include <string>

#include "ves_test_support.h"

namespace {

using namespace ves_test;

// The exact text of V-101's codes in separator.json that WithCodes swaps out, so it has to match
// the fixture as written.
const char* const kV101Codes = R"("category code": "DVT", "item type code": "CYLINDER")";
// V-101's project item entry, whose empty slots WithItemSlots fills in.
const char* const kV101Item = R"("V-101": { "model": "DVT CYLINDER", "slots": {} })";
// V-101's object in the V101COMP database; tests replace it to give stored dimensions or a storage
// volume.
const char* const kV101Slots = R"("V-101": { "slots": { "object name": "V-101", "Type": "FL1" } })";

// Lets the one separator fixture stand for each kind of vessel by its category and item type
// codes, for example DVT or DHT, DAT or EAT, STORAGE or SPHEROID.
std::string WithCodes(const std::string& category, const std::string& item) {
  return Replace(ReadFixture("separator.json"), kV101Codes,
                 "\"category code\": \"" + category + "\", \"item type code\": \"" + item + "\"");
}

// The slots text goes into the item's braces as it is, so callers pass comma-separated JSON
// members without braces; an empty string leaves the slots as {}.
std::string WithItemSlots(const std::string& text, const std::string& slots) {
  return Replace(text, kV101Item, R"("V-101": { "model": "DVT CYLINDER", "slots": {)" + slots + "} }");
}

// With no design criteria and no project item values, GetLastInfo falls back on built-in defaults.
// Only r_vc, the separation factor multiplier and the disengagement factor change with the
// category (DVT or DHT); the lengths change only with the unit set.
TEST(VesselInputs, ProcessDefaultsWithoutCriteriaOrProjectItemValues) {
  struct Case {
    const char* category;
    bool metric;
    double r_vc, multiplier, disengagement, level, nozzle, tangent;
  };
  // 1250, 600 and 150 MM over 304.8 MM per foot.
  const Case cases[] = {
      {"DVT", false, 1.0, 1.0, 0.5, 4.0, 2.0, 0.5},
      {"DHT", false, 0.2, 1.25, 0.0, 4.0, 2.0, 0.5},
      {"DVT", true, 1.0, 1.0, 0.5, 4.101050, 1.968504, 0.492126},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category) + (c.metric ? " metric" : " english"));
    std::string text = WithCodes(c.category, "CYLINDER");
    // The fixture is English; switching unit_set changes only the defaults' source units, because
    // the record still holds feet (1250 MM is 4.101050 ft).
    if (c.metric) text = Replace(text, R"("unit_set": "english")", R"("unit_set": "metric")");
    auto session = Install(text);
    auto vessel = MakeVessel(*session);
    vessel->GetLastInfo();
    const VESSEL_INFO& r = vessel->Record();
    // These defaults are checked in every case, so neither the category nor the unit set moves
    // them.
    EXPECT_EQ(r.hd_ratio, 3.0);
    EXPECT_EQ(r.residence_time, 10.0);
    EXPECT_STREQ(r.sizing_method, "Liquid Entrainment Method");
    EXPECT_EQ(r.particle_diameter, 0.0125);
    EXPECT_EQ(r.min_boot_length, 3.0);
    EXPECT_EQ(r.min_boot_diameter, 1.5);
    EXPECT_EQ(r.boot_liq_velocity, 0.5);
    EXPECT_EQ(r.kv_factor, 0.0);
    EXPECT_EQ(r.r_vc, c.r_vc);
    EXPECT_EQ(r.sep_factor_mult, c.multiplier);
    EXPECT_EQ(r.disengagement_factor, c.disengagement);
    EXPECT_NEAR(r.min_liq_level, c.level, 1e-6);
    EXPECT_NEAR(r.ht_btw_InNozz_HLLTap, c.nozzle, 1e-6);
    EXPECT_NEAR(r.ht_lll_tangent, c.tangent, 1e-6);
  }
}

// The height to diameter ratio follows the project item's design pressure taken as absolute: 250
// PSI keeps 3, 300 gives 4 and 600 gives 5.
TEST(VesselInputs, RatioFromTheProjectItemsDesignPressure) {
  struct Case {
    const char* slots;
    double ratio;
  };
  const Case cases[] = {
      {R"("CpDesignGaugePressure": { "value": 300, "units": "PSI" })", 4.0},
      {R"("CpDesignGaugePressure": { "value": 600, "units": "PSI" })", 5.0},
      {R"("CpDesignGaugePressure": { "value": 250, "units": "PSI" })", 3.0},
      // 285.304 PSIG is 300 PSI absolute.
      {R"("CpDesignGaugePressure": { "value": 285.304, "units": "PSIG" })", 4.0},
      // A ratio given as -1 is named and not used: the pressure's ratio
      // stands, as for an agitated vessel.
      {R"("Process Vessel Height to Diameter Ratio": -1,
          "CpDesignGaugePressure": { "value": 600, "units": "PSI" })", 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slots);
    // Each case installs a fresh session, so one case's project item slots never reach the next.
    auto session = Install(WithItemSlots(ReadFixture("separator.json"), c.slots));
    auto vessel = MakeVessel(*session);
    vessel->GetLastInfo();
    EXPECT_EQ(vessel->Record().hd_ratio, c.ratio);
  }
  // An agitated vessel takes the ratio from the pressure instead of -1.
  auto session = Install(WithItemSlots(WithCodes("DAT", "CYLINDER"),
                                       R"("Process Vessel Height to Diameter Ratio": -1,
          "CpDesignGaugePressure": { "value": 600, "units": "PSI" })"));
  auto vessel = MakeVessel(*session);
  vessel->GetLastInfo();
  EXPECT_EQ(vessel->Record().hd_ratio, 5.0);
}

// Design criteria of 7 MINUTE residence and a 600 MM least diameter.
std::string WithCriteria(const std::string& text) {
  // The criteria are keyed by "DVT CYLINDER", the model of V-101's project item, so they reach
  // V-101; 600 MM is 600 / 304.8 = 1.9685 ft.
  return Replace(text, R"("items": {)",
                 R"("design_criteria": { "DVT CYLINDER": {
      "Residence Time": { "value": 7, "units": "MINUTE" },
      "Minimum vessel diameter": { "value": 600, "units": "MM" } } },
  "items": {)");
}

// Project item values come before the criteria in the default context: 0.25 HOUR is 15 minutes,
// not the criteria's 7. In the spreadsheet context they are not read: the criteria's 7 minutes
// stands, and the method and the 4 ft level fall back to the defaults.
TEST(VesselInputs, ProjectItemCriteriaAndSpreadsheetContext) {
  std::string text = WithItemSlots(ReadFixture("separator.json"),
                                   R"("Residence Time": { "value": 0.25, "units": "HOUR" },
          "Vapor/Liquid Separator Sizing Method": "Settling",
          "Minimum Ht. Btw Low and High Liquid Level Taps": { "value": 1, "units": "M" })");
  text = WithCriteria(text);
  auto session = Install(text);
  {
    auto vessel = MakeVessel(*session);
    vessel->GetLastInfo();
    const VESSEL_INFO& r = vessel->Record();
    EXPECT_DOUBLE_EQ(r.residence_time, 15.0);
    EXPECT_STREQ(r.sizing_method, "Settling");
    // 1 M of least level is 1 / 0.3048 = 3.2808 ft.
    EXPECT_NEAR(r.min_liq_level, 1.0 / 0.3048, 1e-9);
    EXPECT_NEAR(r.min_diameter, 600.0 / 304.8, 1e-9);
  }
  {
    // A second vessel on the same session, made in the spreadsheet context, reads the same
    // document differently.
    auto vessel = MakeVessel(*session, "V101COMP", "spreadsheet");
    vessel->GetLastInfo();
    const VESSEL_INFO& r = vessel->Record();
    EXPECT_DOUBLE_EQ(r.residence_time, 7.0);
    EXPECT_STREQ(r.sizing_method, "Liquid Entrainment Method");
    EXPECT_EQ(r.min_liq_level, 4.0);
  }
}

// Project item values in units of another dimension count as not given: the
// criteria hold (7 MINUTE, 600 MM), never the bare numbers 0.25 and 2.
TEST(VesselInputs, ProjectItemValuesInForeignUnitsAreNotGiven) {
  std::string text = WithItemSlots(ReadFixture("separator.json"),
                                   R"("Residence Time": { "value": 0.25, "units": "PSIA" },
          "Minimum vessel diameter": { "value": 2, "units": "LB/H" })");
  text = WithCriteria(text);
  auto session = Install(text);
  auto vessel = MakeVessel(*session);
  vessel->GetLastInfo();
  // 0.25 PSIA is no time and 2 LB/H is no length, so the 7 MINUTE and 600 MM of the criteria hold.
  EXPECT_DOUBLE_EQ(vessel->Record().residence_time, 7.0);
  EXPECT_NEAR(vessel->Record().min_diameter, 600.0 / 304.8, 1e-9);
}

// The mapped CpVesselDiameter (1.2 M, 3.937 ft) comes before the simulator's DIAMETER (SIM) of 9
// ft.
TEST(VesselInputs, ItemDimensionsMappedSlotBeforeSimulatorValues) {
  auto session = Install(Replace(ReadFixture("separator.json"), kV101Slots,
                                 R"x("V-101": { "slots": { "object name": "V-101", "Type": "FL1",
        "CpVesselDiameter": { "value": 1.2, "units": "M" },
        "DIAMETER (SIM)": { "value": 9, "units": "FEET" },
        "CpTangentTangentHeight": 0,
        "CpVesselHeight": { "value": 12, "units": "FEET" } } })x"));
  auto vessel = MakeVessel(*session);
  vessel->GetLastInfo();
  EXPECT_NEAR(vessel->Record().diameter, 1.2 / 0.3048, 1e-9);
  // A stored 0 counts as not given: the next source gives the height.
  EXPECT_EQ(vessel->Record().height, 12.0);
}

// CpLiquidVolumeGallonsBarrels is read in gallons when CpVolumeUnits says GALLONS and, in the
// English set, when no units are given: 10000 gallons is 1336.81 CF. In the metric set with no
// units it is 10000 M3, 353146.667 CF.
TEST(VesselInputs, StorageCapacityUnitsAndDefaults) {
  struct Case {
    const char* item;
    const char* units_slot;
    bool metric;
    double capacity_cf;
    double ratio;
  };
  // 1 GALLON = 0.133680556 CF; 1 M3 = 35.3146667 CF.
  const Case cases[] = {
      {"STORAGE", R"(, "CpVolumeUnits": "GALLONS")", false, 1336.80556, 0.5},
      {"STORAGE", "", false, 1336.80556, 0.5},
      {"STORAGE", "", true, 353146.667, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.units_slot) + (c.metric ? " metric" : ""));
    std::string text = Replace(WithCodes("DVT", c.item), kV101Slots,
                               std::string(R"("V-101": { "slots": { "object name": "V-101",
        "Type": "FL1", "CpLiquidVolumeGallonsBarrels": 10000)") +
                                   c.units_slot + "} }");
    if (c.metric) text = Replace(text, R"("unit_set": "english")", R"("unit_set": "metric")");
    auto session = Install(text);
    auto vessel = MakeVessel(*session);
    vessel->GetLastInfo();
    const VESSEL_INFO& r = vessel->Record();
    EXPECT_NEAR(r.capacity, c.capacity_cf, 1e-3);
    EXPECT_EQ(r.hd_ratio, c.ratio);
    // Every storage case takes the same defaults: 30 days at 24 hours a day and 10 % vapour free
    // space.
    EXPECT_EQ(r.holding_days, 30.0);
    EXPECT_EQ(r.holding_hours, 24.0);
    EXPECT_EQ(r.vapor_free_space, 10.0);
  }
  // A spheroid takes a ratio of 0.4, where a storage cylinder takes 0.5.
  auto session = Install(WithCodes("DVT", "SPHEROID"));
  auto vessel = MakeVessel(*session);
  vessel->GetLastInfo();
  EXPECT_EQ(vessel->Record().hd_ratio, 0.4);
}

// With no Agitator Type the anchor is taken. PADDLE takes the anchor's values and description but
// keeps its own type name, and "mech seal" is kept in lower case. Every case has the STD driver,
// one T6FB impeller and ht_dis of 1.
TEST(VesselInputs, AgitatorChoice) {
  struct Case {
    const char* type_slot;
    const char* type;
    double value_a, value_b, speed;
    const char* description;
  };
  const Case cases[] = {
      {"", "ANCHOR", 5.0, 0.75, 400.0, "Agitator-Fixed, Geared, Anchor, Stuff. Box"},
      {R"("Agitator Type": "mech seal")", "mech seal", 200.0, 2.0, 0.0,
       "Agitator, Mech-Seal, Variable Diameter"},
      {R"("Agitator Type": "PORTPROP")", "PORTPROP", 7.5, 0.33, 1800.0,
       "Portable Propeller Agitator"},
      {R"("Agitator Type": "PADDLE")", "PADDLE", 5.0, 0.75, 400.0,
       "Agitator-Fixed, Geared, Anchor, Stuff. Box"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto session = Install(WithItemSlots(WithCodes("EAT", "CYLINDER"), c.type_slot));
    auto vessel = MakeVessel(*session);
    vessel->GetLastInfo();
    const AGITATOR_INFO& a = vessel->Agitator();
    EXPECT_STREQ(a.agitator_type, c.type);
    EXPECT_EQ(a.agitator_value_a, c.value_a);
    EXPECT_EQ(a.agitator_value_b, c.value_b);
    EXPECT_EQ(a.agitator_speed, c.speed);
    EXPECT_STREQ(a.agitator_description, c.description);
    EXPECT_STREQ(a.driver_type, "STD");
    EXPECT_STREQ(a.impeller_type, "T6FB");
    EXPECT_EQ(a.impeller_count, 1);
    EXPECT_EQ(vessel->Record().ht_dis, 1.0);
  }
}

// There is no part of an impeller: a count with a part is the next whole
// one, said naming the project item and the slot (0.4 is 1); 0, a negative
// one or a word is said, and the one impeller of the default stands.
TEST(VesselInputs, ImpellerCountIsWholeUpwards) {
  struct Case {
    const char* value;
    int count;
    const char* warning;  // "": none about the count
  };
  const Case cases[] = {
      {"2.5", 3,
       R"(Object "V-101": "CpNumberImpellers" of 2.5 is not a whole count: it is made whole )"
       "upwards, 3."},
      {"0.4", 1,
       R"(Object "V-101": "CpNumberImpellers" of 0.4 is not a whole count: it is made whole )"
       "upwards, 1."},
      {"2", 2, ""},
      {"0", 1, R"(Object "V-101": "CpNumberImpellers" of 0 is no count of 1 or more)"},
      {"-1", 1, "CpNumberImpellers"},
      {R"("high")", 1, "CpNumberImpellers"},
  };
  // The value goes into the JSON as it is, so "high" arrives as a string and the others arrive as
  // numbers.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    auto session = Install(WithItemSlots(WithCodes("EAT", "CYLINDER"),
                                         std::string(R"("CpNumberImpellers": )") + c.value));
    auto vessel = MakeVessel(*session);
    vessel->GetLastInfo();
    EXPECT_EQ(vessel->Agitator().impeller_count, c.count);
    // The warnings are joined so that one search covers all of them; for -1 and "high" only the
    // slot's name is looked for, not the wording.
    const std::string warnings = vessel->Warnings().Joined("\n");
    // An empty expected warning means that no warning may name the slot at all, as for the whole
    // count 2.
    if (c.warning[0] == '\0') {
      EXPECT_EQ(warnings.find("CpNumberImpellers"), std::string::npos) << warnings;
    } else {
      EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
    }
  }
}

}  // namespace
