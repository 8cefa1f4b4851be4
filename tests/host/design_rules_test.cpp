// Tests of the stand-in design rules and result writer: criteria by model
// key, design pressure and temperature, and values stored in a unit set.
#include <gtest/gtest.h>

#include <string>

#include "host/kvbsob.h"
#include "host/qml.h"
#include "host/strmprp.h"
#include "host_test_support.h"

namespace {

using host_test::InstallFixture;

constexpr const char* kPlant = "plant.json";
constexpr const char* kPumpKey = "DCP CENTRIF";

// Criteria ---------------------------------------------------------------------------

TEST(HostDesignRules, NumericCriteriaConvertIntoTheAskedUnits) {
  auto session = InstallFixture(kPlant);
  double value = -1.0;
  // Key compared ignoring case and trailing blanks, name ignoring case.
  ASSERT_EQ(qml_get_and_adjust_criteria_n("dcp centrif  ", "PUMP OVERDESIGN FACTOR", &value, ""),
            1);
  EXPECT_EQ(value, 1.1);
  ASSERT_EQ(qml_get_and_adjust_criteria_n(kPumpKey, "Minimum Design Pressure", &value, "PSIA"), 1);
  EXPECT_NEAR(value, 64.696, 1e-9);  // 50 PSIG + 14.696
  ASSERT_EQ(qml_get_and_adjust_criteria_n(kPumpKey, "Minimum Design Pressure", &value, ""), 1);
  EXPECT_EQ(value, 50.0);  // no units asked: as stored

  value = -1.0;
  EXPECT_EQ(qml_get_and_adjust_criteria_n(kPumpKey, "Minimum Design Pressure", &value, "FEET"), 0);
  EXPECT_EQ(qml_get_and_adjust_criteria_n(kPumpKey, "Seal type", &value, ""), 0);
  EXPECT_EQ(qml_get_and_adjust_criteria_n("DHE", "Pump overdesign factor", &value, ""), 0);
  EXPECT_EQ(value, -1.0);
}

TEST(HostDesignRules, TextCriteriaAndNumbersReadAsText) {
  auto session = InstallFixture(kPlant);
  char text[16] = "";
  ASSERT_EQ(qml_get_criteria_value_c(kPumpKey, "seal type", text, sizeof text), 1);
  EXPECT_STREQ(text, "DOUBLE");
  ASSERT_EQ(qml_get_criteria_value_c(kPumpKey, "Minimum Design Pressure", text, sizeof text), 1);
  EXPECT_STREQ(text, "50");
  EXPECT_EQ(qml_get_criteria_value_c(kPumpKey, "Missing", text, sizeof text), 0);
  session->Uninstall();
  EXPECT_EQ(qml_get_criteria_value_c(kPumpKey, "Seal type", text, sizeof text), 0);
}

// Design pressure and temperature -------------------------------------------------------

TEST(HostDesignRules, DesignPressureIsTheLargerOfFactorAndMargin) {
  auto session = InstallFixture(kPlant);
  struct PressureCase {
    const char* key;
    double operating;
    const char* units;
    double design;
  };
  const PressureCase cases[] = {
      // "default": 1.1 x 300 = 330 beats 300 + 25.
      {kPumpKey, 300, "PSIG", 330},
      // 1.1 x 100 = 110 loses to 100 + 25 = 125.
      {kPumpKey, 100, "PSIG", 125},
      // In PSIA: 114.696 PSIA is 100 PSIG, designed at 125 PSIG = 139.696 PSIA.
      {kPumpKey, 114.696, "PSIA", 139.696},
      // "DHE" has its own factor 1.2 and takes the default's 25 PSI margin:
      // 1.2 x 200 = 240 beats 225.
      {"dhe ", 200, "PSIG", 240},
  };
  for (const PressureCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.operating));
    double design = 0.0;
    ASSERT_EQ(qml_calculate_design_press(c.key, c.operating, &design, c.units), 1);
    EXPECT_NEAR(design, c.design, 1e-9);
  }
  double design = 0.0;
  EXPECT_EQ(qml_calculate_design_press(kPumpKey, 100, &design, "PSIX"), 0);
  EXPECT_EQ(design, 100.0);
}

TEST(HostDesignRules, DesignTemperatureAddsTheMarginAsADifference) {
  auto session = InstallFixture(kPlant);
  double design = 0.0;
  ASSERT_EQ(qml_calculate_design_temp(kPumpKey, 200, &design, "DEG F"), 1);
  EXPECT_NEAR(design, 250, 1e-9);  // default margin 50 DEG F
  ASSERT_EQ(qml_calculate_design_temp(kPumpKey, 100, &design, "DEG C"), 1);
  EXPECT_NEAR(design, 100 + 50 / 1.8, 1e-9);  // 50 F difference = 27.78 C
  ASSERT_EQ(qml_calculate_design_temp("DHE", 200, &design, "DEG F"), 1);
  EXPECT_NEAR(design, 236, 1e-9);  // 20 C difference = 36 F
  EXPECT_EQ(qml_calculate_design_temp(kPumpKey, 200, &design, "PSIG"), 0);
  EXPECT_EQ(design, 200.0);
}

TEST(HostDesignRules, BuiltInRulesWithoutADocumentRule) {
  auto session = host_test::InstallJson(host_test::MinimalDocument());
  double design = 0.0;
  ASSERT_EQ(qml_calculate_design_press("ANY", 100, &design, "PSIG"), 1);
  EXPECT_NEAR(design, 125, 1e-9);  // 25 PSI beats 1.1 x 100
  ASSERT_EQ(qml_calculate_design_temp("ANY", 100, &design, "DEG F"), 1);
  EXPECT_NEAR(design, 150, 1e-9);
}

// Result writer ---------------------------------------------------------------------------

TEST(HostDesignRules, ResultIsStoredInTheProjectsUnitSet) {
  auto session = InstallFixture(kPlant);
  CkvGenericObject pump(host_test::kPlantInstance, "P101COMP", "P-101", 0, nullptr, 0);
  struct WriteCase {
    const char* slot;
    double value;
    const char* value_units;
    int unit_type;
    double stored;
    const char* stored_units;
  };
  const WriteCase cases[] = {
      {"Head E", 100, "FEET", 0, 100, "FEET"},
      {"Head M", 100, "FEET", 1, 30.48, "M"},
      {"Flow M", 3600, "LB/H", 1, 3600 * 0.45359237, "KG/H"},
      {"Count", 3, "", 0, 3, "FEET"},  // no value units: taken as in the target units
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.slot);
    const char* metric = std::string(c.slot) == "Flow M" ? "KG/H" : "M";
    const char* english = std::string(c.slot) == "Flow M" ? "LB/H" : "FEET";
    ASSERT_EQ(ob_adjust_and_add_in_correct_base_type_api(&pump, c.slot, c.value, c.value_units,
                                                         english, metric, c.unit_type),
              1);
    CkvSlot slot;
    ASSERT_EQ(pump.GetValue(c.slot, slot), 1);
    EXPECT_NEAR(slot.Number(), c.stored, 1e-9);
    EXPECT_STREQ(slot.Units(), c.stored_units);
  }
  EXPECT_EQ(ob_adjust_and_add_in_correct_base_type_api(&pump, "Bad", 1, "PSIX", "PSIG", "KPAG", 0),
            0);
  EXPECT_EQ(ob_adjust_and_add_in_correct_base_type_api(nullptr, "Bad", 1, "", "", "", 0), 0);
  CkvSlot slot;
  EXPECT_EQ(pump.GetValue("Bad", slot), 0);

  // The database form opens (and creates) the object for writing.
  ASSERT_EQ(ob_adjust_and_add_in_correct_base_type("SIZE", "NEW", "Area", 1, "M2", "SF", "M2", 0),
            1);
  CkvGenericObject created(host_test::kPlantInstance, "SIZE", "NEW", 0, nullptr, 0);
  ASSERT_EQ(created.GetValue("Area", slot), 1);
  EXPECT_NEAR(slot.Number(), 1 / 0.09290304, 1e-9);  // 10.7639 SF per M2
  EXPECT_STREQ(slot.Units(), "SF");
}

// A gauge result asked for in an absolute metric unit keeps its basis: it is
// stored in the gauge form of that unit and reads back as the same gauge
// pressure. 190.304 PSI x 6.894757 kPa/PSI = 1312.100 kPa (gauge).
TEST(HostDesignRules, GaugeResultStaysGaugeInTheMetricSet) {
  auto session = InstallFixture(kPlant);
  CkvGenericObject pump(host_test::kPlantInstance, "P101COMP", "P-101", 0, nullptr, 0);
  const struct {
    const char* metric;
    double stored;
    const char* stored_units;
  } cases[] = {
      {"KPA", 1312.100, "KPAG"},
      {"BAR", 13.12100, "BARG"},
      {"KPAG", 1312.100, "KPAG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.metric);
    ASSERT_EQ(ob_adjust_and_add_in_correct_base_type_api(&pump, "P", 190.304, "PSIG", "PSIG",
                                                         c.metric, 1),
              1);
    CkvSlot slot;
    ASSERT_EQ(pump.GetValue("P", slot), 1);
    EXPECT_NEAR(slot.Number(), c.stored, 1e-3 * c.stored / 1312.100);
    EXPECT_STREQ(slot.Units(), c.stored_units);
    double back = 0.0;
    ASSERT_EQ(slot.GetValueInUnits("PSIG", back), 1);
    EXPECT_NEAR(back, 190.304, 1e-9);
  }
  // An absolute result stays absolute, and the English set is unchanged.
  ASSERT_EQ(ob_adjust_and_add_in_correct_base_type_api(&pump, "P", 100, "PSIA", "PSIA", "KPA", 1),
            1);
  CkvSlot slot;
  ASSERT_EQ(pump.GetValue("P", slot), 1);
  EXPECT_STREQ(slot.Units(), "KPA");
  EXPECT_NEAR(slot.Number(), 689.4757, 1e-4);
  ASSERT_EQ(ob_adjust_and_add_in_correct_base_type_api(&pump, "P", 50, "PSIG", "PSIG", "KPA", 0),
            1);
  ASSERT_EQ(pump.GetValue("P", slot), 1);
  EXPECT_STREQ(slot.Units(), "PSIG");
}

}  // namespace
