// Tests of the process vessel design and its results: the two velocity
// methods, the root finder, vertical and horizontal vessels, the boot, the
// written slots and the vacuum rule.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ves_test_support.h"

namespace {

using namespace ves_test;

const char* const kV101Slots = R"("V-101": { "slots": { "object name": "V-101", "Type": "FL1" } })";

bool HasLineStartingWith(const CStrList& list, const std::string& start) {
  for (const std::string& line : Lines(list))
    if (line.rfind(start, 0) == 0) return true;
  return false;
}

TEST(VesselDesign, EntrainmentVelocity) {
  auto session = Install(ReadFixture("separator.json"));
  auto vessel = MakeVessel(*session);
  VESSEL_INFO& r = vessel->Record();
  r.exit_light_liq_mass_flow = 6000.0;
  r.exit_light_liq_density = 45.0;
  // S = 6000/90000 × (0.6/45)^0.5 = 0.007698; ln S = -4.8667 gives Kv 0.2896;
  // u = Kv × (44.4/0.6)^0.5 × 3600 = 0.2896 × 8.6023 × 3600.
  EXPECT_NEAR(vessel->proc_vs_determine_vap_vel_liquid_entrainment_method(90000, 0.6, 1.0, 0.0),
              8968.4, 2.0);
  // A user Kv stands: 0.3 × 8.602325 × 3600 = 9290.51; a negative one is
  // 0.227: 0.227 × 8.602325 × 3600 = 7029.82.
  EXPECT_NEAR(vessel->proc_vs_determine_vap_vel_liquid_entrainment_method(90000, 0.6, 1.0, 0.3),
              9290.51, 0.5);
  EXPECT_NEAR(vessel->proc_vs_determine_vap_vel_liquid_entrainment_method(90000, 0.6, 1.0, -1.0),
              7029.82, 0.5);
  EXPECT_TRUE(vessel->Warnings().IsEmpty());
  // S below 0.006: clamped, Kv = exp(-1.877478 - 0.814580 x - ...) at
  // x = ln 0.006 = -5.115996: -1.877478 + 4.167401 - 4.896418 + 1.944691
  // - 0.695236 = -1.357040, Kv 0.25742; 0.25742 × 8.602325 × 3600 = 7971.88.
  EXPECT_NEAR(vessel->proc_vs_determine_vap_vel_liquid_entrainment_method(900000, 0.6, 1.0, 0.0),
              7971.88, 1.0);
  EXPECT_TRUE(HasLineStartingWith(vessel->Warnings(), "Separation factor(less than 0.006)"));
  // No light liquid: 62.4 PCF assumed and kept.
  r.exit_light_liq_density = 0.0;
  vessel->proc_vs_determine_vap_vel_liquid_entrainment_method(90000, 0.6, 1.0, 0.0);
  EXPECT_EQ(r.exit_light_liq_density, 62.4);
}

TEST(VesselDesign, SettlingVelocityRegimes) {
  struct Case {
    double droplet;
    double velocity;
    const char* warning;
  };
  // ρV 0.6, ρL 45, μ 0.05: (g ρV Δρ / μ²)^0.33 = (4.44481e12)^0.33 = 14 937.
  // Newton's law: 1.74 (g d Δρ / ρV)^0.5, with g Δρ / ρV = 4.17118e8 × 44.4 /
  // 0.6 = 3.086673e10.
  const Case cases[] = {
      // K = 1.49: Stokes, g Δρ d² / (18 μ) = 4.17118e8 × 44.4 × 1e-8 / 0.9.
      {0.0001, 205.775, ""},
      // K = 7.47: Newton, with the regime warning: 1.74 × (3.086673e10 ×
      // 0.0005)^0.5 = 1.74 × 15 433 366^0.5 = 1.74 × 3928.532.
      {0.0005, 6835.646,
       "Reynolds number predicts flow is in intermediate region. Please check stream flows."},
      // K = 186.7: Newton, 1.74 × 385 834 150^0.5 = 1.74 × 19 642.66.
      {0.0125, 34178.23, ""},
      // 1.74 × 15 433 366 000^0.5 = 1.74 × 124 231.10.
      {0.5, 216162.1,
       "Bubble diameter is outside the range. Terminal settling velocity calculated may be "
       "incorrect."},
  };
  auto session = Install(ReadFixture("separator.json"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.droplet);
    auto vessel = MakeVessel(*session);
    vessel->Record().particle_diameter = c.droplet;
    EXPECT_NEAR(vessel->proc_vs_determine_vap_vel_particle_size_separation(0.6, 45.0), c.velocity,
                c.velocity * 1e-3);
    if (*c.warning != '\0') {
      EXPECT_TRUE(HasLine(vessel->Warnings(), c.warning));
    } else {
      EXPECT_TRUE(vessel->Warnings().IsEmpty());
    }
  }
}

TEST(VesselDesign, CubicRootFinder) {
  auto session = Install(ReadFixture("separator.json"));
  auto vessel = MakeVessel(*session);
  EXPECT_NEAR(vessel->proc_vs_cal_root_3rd_order_polynoimial_by_mnr(0, 50, 1, 0, 0, -8), 2.0, 1e-5);
  // π/4 × D² × (3D - 2) = 22.22 CF.
  const double q = 0.7853981634;
  EXPECT_NEAR(vessel->proc_vs_cal_root_3rd_order_polynoimial_by_mnr(0, 50, 3 * q, -2 * q, 0,
                                                                    -22.2222),
              2.360, 1e-3);
  EXPECT_TRUE(vessel->Warnings().IsEmpty());
  // No sign change in the bracket.
  EXPECT_EQ(vessel->proc_vs_cal_root_3rd_order_polynoimial_by_mnr(0, 50, 1, 0, 0, 1), 0.0);
  EXPECT_TRUE(HasLine(vessel->Warnings(), "Diameter is outside range 0 to 1000 feet."));
}

TEST(VesselDesign, VerticalSeparatorEnglishAndMetric) {
  struct Case {
    bool metric;
    double height;
    double capacity;
    const char* level_warning;
  };
  const Case cases[] = {
      // π/4 × 5² × 6.5 = 0.7853982 × 162.5 = 127.6272 CF.
      {false, 6.5, 127.6272,
       "Calculated liquid level (  1.33 ft) is less than the minimum specified in the design "
       "criteria (  4.00 ft)."},
      // 1250 + 150 + 600 MM = 6.56 ft; π/4 × 5² × 7 = 0.7853982 × 175 =
      // 137.4447 CF.
      {true, 7.0, 137.4447,
       "Calculated liquid level (  1.33 ft) is less than the minimum specified in the design "
       "criteria (  4.10 ft)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metric ? "metric" : "english");
    std::string text = ReadFixture("separator.json");
    if (c.metric) text = Replace(text, R"("unit_set": "english")", R"("unit_set": "metric")");
    auto session = Install(text);
    auto vessel = MakeVessel(*session);
    vessel->GetLastInfo();
    ASSERT_EQ(vessel->Size(), 1);
    const VESSEL_INFO& r = vessel->Record();
    EXPECT_EQ(r.diameter, 5.0);
    // The height as the document holds it: in metric, 7 FEET read back
    // from 2.1336 M is a hair above 7.
    EXPECT_NEAR(r.height, c.height, 1e-9 * c.height);
    EXPECT_NEAR(r.capacity, c.capacity, 1e-4);
    EXPECT_TRUE(HasLine(vessel->Warnings(), c.level_warning));
    EXPECT_TRUE(HasLine(vessel->Calculations(),
                        "ves_dia(based on vapor flow) =  4.61 ft; ves_dia(based on L/D and "
                        "Liq.flow) =  2.36 ft; Max chosen."));
    EXPECT_TRUE(HasLineStartingWith(vessel->Warnings(), "Actual L/D ratio is 1.4"));
    EXPECT_TRUE(HasLine(vessel->Warnings(), "User defined L/D ratio from design criteria is 3"));
  }
}

TEST(VesselDesign, GivenDimensionsStandAndCapacityFollows) {
  auto session = Install(Replace(ReadFixture("separator.json"), kV101Slots,
                                 R"("V-101": { "slots": { "object name": "V-101", "Type": "FL1",
        "CpVesselDiameter": { "value": 4.2, "units": "FEET" },
        "CpLiquidVolume": { "value": 500, "units": "CF" } } })"));
  auto vessel = MakeVessel(*session);
  vessel->GetLastInfo();
  ASSERT_EQ(vessel->Size(), 1);
  const VESSEL_INFO& r = vessel->Record();
  EXPECT_EQ(r.diameter, 4.2);
  // H = 4 × 500 / π / 4.2² = 36.09 ft, rounded to 36.5; the capacity is that
  // of the final cylinder, π/4 × 17.64 × 36.5 = 0.7853982 × 643.86 = 505.6865 CF.
  EXPECT_EQ(r.height, 36.5);
  EXPECT_NEAR(r.capacity, 505.6865, 1e-4);
}

TEST(VesselDesign, HorizontalDrumWithBoot) {
  auto session = Install(ReadFixture("separator.json"));
  auto vessel = MakeVessel(*session, "V102COMP");
  vessel->GetLastInfo();
  ASSERT_EQ(vessel->Size(), 1);
  const VESSEL_INFO& r = vessel->Record();
  // Oil 800 CF/H for 10 min over 0.8: 166.67 CF; (4 × 166.67 / 3π)^0.33 =
  // 4.077 ft; length 4 × 166.67 / π / 4.077² = 12.77 ft.
  EXPECT_TRUE(HasLine(vessel->Calculations(),
                      "ves_dia(based on vapor flow) =  0.69 ft; ves_dia(based on L/D and "
                      "Liq.flow) =  4.08 ft; Max chosen."));
  EXPECT_EQ(r.diameter, 4.5);
  EXPECT_EQ(r.height, 13.0);
  EXPECT_NEAR(r.capacity, 206.756, 1e-3);
  // Water 32.05 CF/H: 5.342 CF; diameter 0.48 raised to 1.5, length 3.02.
  EXPECT_EQ(r.boot_diameter, 1.5);
  EXPECT_EQ(r.boot_length, 3.5);
  EXPECT_STREQ(r.heavy_liq_outlet, "WATER");
}

TEST(VesselDesign, BootWithoutHeavyLiquid) {
  auto session = Install(ReadFixture("separator.json"));
  auto vessel = MakeVessel(*session, "V102COMP");
  VESSEL_INFO& r = vessel->Record();
  r.min_boot_length = 3.0;
  r.min_boot_diameter = 1.5;
  r.boot_liq_velocity = 0.5;
  EXPECT_EQ(vessel->proc_vs_size_boot(10.0), 0);
  EXPECT_TRUE(HasLine(vessel->Calculations(), "No Heavy Liquid Flow found.  Boot not sized"));
  r.boot_diameter = 2.0;
  EXPECT_EQ(vessel->proc_vs_size_boot(10.0), 1);
  EXPECT_EQ(r.boot_length, 3.0);
}

TEST(VesselResults, SlotsByOrientation) {
  struct Case {
    const char* database;
    const char* object;
    const char* category;
    std::vector<const char*> written;
    std::vector<const char*> absent;
  };
  const Case cases[] = {
      {"V101COMP", "V-101", "DVT",
       {"CpTangentTangentHeight", "CpOperatingTemperature", "CpDesignTemperature",
        "Minimum Ht. Btw Low and High Liquid Level Taps"},
       {"CpDripLegDiameter", "Vapor area / cross sectional area", "Separation factor multiplier",
        "CpTemperature", "CpVacuumDesignGaugePressure"}},
      {"V101COMP", "V-101", "EVT",
       {"CpTemperature", "CpDesignGaugePressure"},
       {"CpOperatingTemperature", "CpDesignTemperature"}},
      {"V102COMP", "V-102", "DHT",
       {"CpTangentTangentLength", "CpDripLegDiameter", "Vapor area / cross sectional area"},
       {"CpTangentTangentHeight", "Minimum Ht. Btw Low and High Liquid Level Taps"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    auto session = Install(ReadFixture("separator.json"));
    auto vessel = MakeVessel(*session, c.database);
    vessel->SetCategory(c.category);
    vessel->GetLastInfo();
    ASSERT_EQ(vessel->Size(), 1);
    vessel->Commit();
    for (const char* slot : c.written)
      EXPECT_TRUE(DatabaseSlot(*session, c.database, c.object, slot).IsValid()) << slot;
    for (const char* slot : c.absent)
      EXPECT_FALSE(DatabaseSlot(*session, c.database, c.object, slot).IsValid()) << slot;
  }
}

TEST(VesselResults, VacuumDesignPressure) {
  struct Case {
    double op_press;  // PSIA
    const char* stored;
    bool keep;
    double written;  // PSIG; NaN: none
    bool metric = false;
  };
  const double none = std::nan("");
  // The rule of this document is the operating gauge pressure itself.
  const Case cases[] = {
      {14.595, "", false, none},
      {2.696, R"(, "CpVacuumDesignGaugePressure": { "value": -10, "units": "PSIG" })", false, -12.0},
      {9.696, R"(, "CpVacuumDesignGaugePressure": { "value": -10, "units": "PSIG" })", false, -10.0},
      {9.696, "", false, -5.0},
      {14.0, "", false, -0.696},
      // A stored rating of -20 PSIG is beyond full vacuum: the lower of it
      // and the rule's -5 is full vacuum.
      {9.696, R"(, "CpVacuumDesignGaugePressure": { "value": -20, "units": "PSIG" })", false, -14.6},
      // Kept design conditions take the same rule: the vessel runs below
      // the atmosphere.
      {9.696, "", true, -5.0},
      // The stored value is a gauge pressure in either unit set.
      {9.696, R"(, "CpVacuumDesignGaugePressure": { "value": -68.9476, "units": "KPAG" })", false,
       -10.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.op_press) + c.stored);
    std::string text = Replace(ReadFixture("separator.json"), kV101Slots,
                               std::string(R"("V-101": { "slots": { "object name": "V-101", "Type": "FL1")") +
                                   c.stored + "} }");
    if (c.metric) text = Replace(text, R"("unit_set": "english")", R"("unit_set": "metric")");
    text = Replace(text, R"("items": {)", R"("design_rules": { "default": {
      "pressure_factor": 1.0, "pressure_margin": { "value": 0, "units": "PSI" } } },
  "items": {)");
    auto session = Install(text);
    auto vessel = MakeVessel(*session);
    vessel->Record().op_press = c.op_press;
    // The design pressure this document's rule gives: the operating one.
    vessel->Record().design_press = c.op_press;
    vessel->SetConditionsKnown(true);
    vessel->SetKeep(c.keep ? 1 : 0);
    vessel->proc_vs_write_results();
    const double written = Number(*session, "CpVacuumDesignGaugePressure", "PSIG");
    if (std::isnan(c.written)) {
      EXPECT_TRUE(std::isnan(written));
    } else {
      EXPECT_NEAR(written, c.written, 1e-4);
    }
  }
  // With nothing stored and the default rule (a positive design gauge
  // pressure), full vacuum.
  auto session = Install(ReadFixture("separator.json"));
  auto vessel = MakeVessel(*session);
  vessel->Record().op_press = 14.0;
  // -0.696 PSIG: max(1.1 × -0.696, -0.696 + 25) = 24.304 PSIG = 39 PSIA.
  vessel->Record().design_press = 39.0;
  vessel->SetConditionsKnown(true);
  vessel->proc_vs_write_results();
  EXPECT_NEAR(Number(*session, "CpVacuumDesignGaugePressure", "PSIG"), -14.6, 1e-9);
}

}  // namespace
