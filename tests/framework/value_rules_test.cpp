// Tests of the readers every class reads its values through: presence apart
// from the number, the units a number carries, states no fluid can have on
// any object, design inputs of 0 or less, fractions, and criteria in units
// of another measure.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data_test_equip.h"
#include "framework/value_rules.h"
#include "tests/support/doc_test_support.h"

namespace {

using data_test::DataAccessTest;
using data_test::Edit;
using Found = data_test::DataTestEquip::Found;

constexpr const char* kDatabases = "COMPDB\nPROC\nKVPPROJ\nKVPPROC";
constexpr const char* kObjects = "C1\nB1\nS1";

// The component record C1 and its block B1 gain these slots.
const std::vector<Edit> kStateSlots = {
    {R"("PLAIN": 7,)", R"("PLAIN": 7,
        "ZERO F": { "value": 0, "units": "DEG F" },
        "ZERO C": { "value": 0, "units": "DEG C" },
        "ABSOLUTE ZERO": { "value": -459.67, "units": "DEG F" },
        "BELOW ABSOLUTE ZERO": { "value": -460, "units": "DEG F" },
        "COLD": { "value": -1000, "units": "DEG F" },
        "ZERO GAUGE": { "value": 0, "units": "PSIG" },
        "NO PRESSURE": { "value": 0, "units": "PSIA" },
        "VACUUM GAUGE": { "value": -14.696, "units": "PSIG" },
        "GALLONS": { "value": 500000, "units": "GALLONS" },)"},
    {R"("ITEM MODEL": "HEATX",)",
     R"("ITEM MODEL": "HEATX", "INLET TEMPERATURE": { "value": -1000, "units": "DEG F" },
        "INLET PRESSURE": { "value": -50, "units": "PSIA" },)"}};

class ValueRulesTest : public DataAccessTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Load("data_lookup.json", kStateSlots)); }
  std::vector<std::string> Warnings() { return doc_test::Lines(equip_->warnings); }
};

// One row a read: what it finds, the value in the units asked for, and the
// warning it gives (empty: none).
struct ReadRow {
  const char* slot;
  const char* units;
  Found found;
  double value;
  const char* warning;
};

TEST_F(ValueRulesTest, ComponentRecordReadsTellAbsentRefusedAndValue) {
  const ReadRow rows[] = {
      // 0 is a value where 0 is a state: the old answer "found and non-zero"
      // could not tell 0 °F from no temperature.
      {"ZERO F", "DEG F", Found::kValue, 0.0, ""},
      {"ZERO C", "DEG F", Found::kValue, 32.0, ""},                 // 0 °C = 32 °F
      {"ZERO GAUGE", "PSIG", Found::kValue, 0.0, ""},
      {"ZERO GAUGE", "PSIA", Found::kValue, 14.696, ""},            // 0 + 14.696
      {"ZERO", "", Found::kValue, 0.0, ""},                         // a plain number
      // The edge of the impossible: 0 °R stands, a hair below it does not.
      {"ABSOLUTE ZERO", "DEG R", Found::kValue, 0.0, ""},
      {"BELOW ABSOLUTE ZERO", "DEG F", Found::kRefused, -7.0,
       "Object \"C1\": \"BELOW ABSOLUTE ZERO\" of -460 DEG F is below absolute zero"},
      {"COLD", "DEG C", Found::kRefused, -7.0, "is below absolute zero and is not used."},
      {"NO PRESSURE", "PSIA", Found::kRefused, -7.0,
       "Object \"C1\": \"NO PRESSURE\" of 0 PSIA is not above zero absolute pressure"},
      // -14.696 PSIG is 0 PSIA exactly.
      {"VACUUM GAUGE", "PSIG", Found::kRefused, -7.0, "not above zero absolute pressure"},
      // The units a number carries hold: 500 000 gal = 66 840.28 CF (231 in3 a gallon).
      {"GALLONS", "CF", Found::kValue, 66840.2778, ""},
      {"LENGTH", "PSIA", Found::kRefused, -7.0, "\"LENGTH\" is given in FEET"},
      {"NOT THERE", "DEG F", Found::kAbsent, -7.0, ""},
  };
  for (const ReadRow& row : rows) {
    SCOPED_TRACE(std::string(row.slot) + " in " + row.units);
    equip_->warnings.RemoveAll();
    double value = -7.0;  // stays when nothing is used
    EXPECT_EQ(equip_->lib_read_value_api(equip_->comp_object, row.slot, row.units, &value),
              row.found);
    EXPECT_NEAR(value, row.value, 1e-3);
    const std::vector<std::string> warnings = Warnings();
    if (*row.warning == '\0') {
      EXPECT_TRUE(warnings.empty()) << warnings.front();
    } else {
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_NE(warnings.front().find(row.warning), std::string::npos) << warnings.front();
    }
    // The layered search reads the record first and says the same.
    equip_->warnings.RemoveAll();
    double searched = -7.0;
    EXPECT_EQ(equip_->lib_read_value(kDatabases, kObjects, row.slot, row.units, &searched),
              row.found);
    EXPECT_NEAR(searched, row.value, 1e-3);
    EXPECT_EQ(Warnings().size(), *row.warning == '\0' ? 0u : 1u);
  }
}

TEST_F(ValueRulesTest, OldReadsKeepFoundAndNonZeroButRefuseImpossibleStates) {
#ifdef DIMENSOR_CHECKED_READS
  GTEST_SKIP() << "A checking build stops on these bare reads of temperatures and pressures "
                  "(MeasureReadersTest.CheckingBuildStopsOnBareReadsOfAMeasure); the plain "
                  "build runs them.";
#endif
  double value = -7.0;
  EXPECT_EQ(equip_->lib_get_and_adjust_api(equip_->comp_object, "ZERO F", &value, "DEG F"), 0);
  EXPECT_EQ(value, 0.0);
  value = 5.0;
  EXPECT_EQ(equip_->lib_get_and_adjust(kDatabases, kObjects, "COLD", &value, "DEG F"), 0);
  EXPECT_EQ(value, 5.0);
  // A block's state is checked as a stream's is.
  value = 5.0;
  EXPECT_EQ(equip_->lib_get_and_adjust_api(equip_->sim_block_object, "INLET TEMPERATURE", &value,
                                           "DEG F"),
            0);
  EXPECT_EQ(value, 5.0);
  value = 5.0;
  EXPECT_EQ(equip_->lib_get_and_adjust_api(equip_->sim_block_object, "INLET PRESSURE", &value,
                                           "PSIA"),
            0);
  EXPECT_EQ(value, 5.0);
  const std::vector<std::string> warnings = Warnings();
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_EQ(warnings[1],
            "Object \"B1\": \"INLET TEMPERATURE\" of -1000 DEG F is below absolute zero and is "
            "not used.");
  EXPECT_EQ(warnings[2],
            "Object \"B1\": \"INLET PRESSURE\" of -50 PSIA is not above zero absolute pressure "
            "and is not used.");
}

TEST_F(ValueRulesTest, DesignInputsAboveZeroAndFractionsUpToOne) {
  struct Row {
    double value;
    bool given;
    const char* warning;
  };
  const Row inputs[] = {
      {2.0, true, ""},
      {1e-9, true, ""},
      // A number that rounds to nothing in another unit set (5e-324 FEET
      // is 0 M) is not given; the smallest normal double itself is.
      {2.2250738585072014e-308, true, ""},
      {2.2250738585072e-308, false, ""},
      {5e-324, false, ""},
      {0.0, false, ""},  // 0 is "not given" by the records' own convention
      {-2.0, false, "\"Clearance\" of -2 FEET is not above 0: it is not used."},
  };
  for (const Row& row : inputs) {
    SCOPED_TRACE(row.value);
    equip_->warnings.RemoveAll();
    EXPECT_EQ(equip_->IsGivenInput("Clearance", row.value, "FEET"), row.given);
    const std::vector<std::string> warnings = Warnings();
    EXPECT_EQ(warnings.size(), *row.warning == '\0' ? 0u : 1u);
    if (!warnings.empty()) {
      EXPECT_EQ(warnings.front(), row.warning);
    }
  }
  const Row fractions[] = {
      {1.0, true, ""},  // at the limit
      {0.85, true, ""},
      {1.25, false, "\"Efficiency\" of 1.25 is no fraction between 0 and 1: it is not used."},
      {85.0, false, "\"Efficiency\" of 85 is no fraction between 0 and 1: it is not used."},
      {0.0, false, ""},
      {-0.5, false, "\"Efficiency\" of -0.5 is no fraction between 0 and 1: it is not used."},
  };
  for (const Row& row : fractions) {
    SCOPED_TRACE(row.value);
    equip_->warnings.RemoveAll();
    EXPECT_EQ(equip_->IsUsableFraction("Efficiency", row.value), row.given);
    const std::vector<std::string> warnings = Warnings();
    EXPECT_EQ(warnings.size(), *row.warning == '\0' ? 0u : 1u);
    if (!warnings.empty()) {
      EXPECT_EQ(warnings.front(), row.warning);
    }
  }
}

TEST_F(ValueRulesTest, CriterionInUnitsOfAnotherMeasureIsSaidAndNotUsed) {
  ASSERT_NO_FATAL_FAILURE(Load(
      "data_lookup.json",
      {{R"("display_names": {})", R"("display_names": {},
        "design_criteria": { "DCP CENTRIF": {
          "HETP": { "value": 0.6096, "units": "M" },
          "Bad HETP": { "value": 2, "units": "PSIA" },
          "Plain": 3 } })"}}));
  double hetp = 0.0;
  EXPECT_EQ(equip_->GetValueFromDesCriteria("HETP", hetp, "FEET"), 1);
  EXPECT_NEAR(hetp, 2.0, 1e-9);  // 0.6096 m = 2 ft
  double plain = 0.0;
  EXPECT_EQ(equip_->GetValueFromDesCriteria("Plain", plain, "FEET"), 1);
  EXPECT_EQ(plain, 3.0);  // a plain number keeps today's reading
  EXPECT_TRUE(equip_->warnings.GetLength() == 0);
  double bad = 7.0;
  EXPECT_EQ(equip_->GetValueFromDesCriteria("Bad HETP", bad, "FEET"), 0);
  EXPECT_EQ(bad, 7.0);
  const std::vector<std::string> warnings = Warnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings.front().find("\"Bad HETP\" is given in PSIA"), std::string::npos)
      << warnings.front();
}

TEST_F(ValueRulesTest, NumberReadAsTextIsNeverCut) {
  // 1e300 printed whole is 301 digits, more than a number's text holds: it
  // is written short, not cut into another number. 1e15 fits whole.
  ASSERT_NO_FATAL_FAILURE(Load("data_lookup.json", {{R"("PLAIN": 7,)", R"("PLAIN": 7,
        "HUGE": 1e300, "LARGE": 1e15,)"}}));
  char text[kNameLen] = {};
  EXPECT_EQ(equip_->lib_get_value_c(kDatabases, kObjects, "HUGE", text, sizeof text, "inherit"),
            1);
  EXPECT_STREQ(text, "1e+300");
  EXPECT_EQ(equip_->lib_get_value_c(kDatabases, kObjects, "LARGE", text, sizeof text, "inherit"),
            1);
  EXPECT_STREQ(text, "1000000000000000");
}

TEST(VacuumRule, MoreThanTheMarginBelowTheLimit) {
  // 14.6 PSIA with a margin of 0.01 PSI: 14.59 is at the margin, not below it.
  EXPECT_TRUE(value_rules::OperatesBelowAtmosphere(5.0));
  EXPECT_TRUE(value_rules::OperatesBelowAtmosphere(14.589));
  EXPECT_FALSE(value_rules::OperatesBelowAtmosphere(14.591));
  EXPECT_FALSE(value_rules::OperatesBelowAtmosphere(14.6));
  EXPECT_FALSE(value_rules::OperatesBelowAtmosphere(40.0));
}

TEST(VacuumRule, OneVacuumDesignForEveryTowerAndVessel) {
  const std::optional<double> none;
  struct Row {
    const char* name;
    std::optional<double> lowest_psia;
    std::optional<double> kept_psia;
    double design_psig;
    std::optional<double> stored_psig;
    std::optional<double> vacuum_psig;
  };
  // Gauge = absolute - 14.696 (one atmosphere in PSI).
  const Row rows[] = {
      // Operating below the atmosphere: a design pressure at or above 0 PSIG
      // gives full vacuum; a stored vacuum design lower than the design
      // pressure wins, a higher one does not.
      {"operates at 5 PSIA, design 15.304 PSIG", 5.0, none, 15.304, none, -14.6},
      {"design rule -12, stored -10", 2.696, none, -12.0, -10.0, -12.0},
      {"design rule -5, stored -10", 9.696, none, -5.0, -10.0, -10.0},
      {"design 0 PSIG", 5.0, none, 0.0, none, -14.6},
      {"stored 0 PSIG, design above", 5.0, none, 20.0, 0.0, -14.6},
      {"stored below full vacuum", 5.0, none, 20.0, -20.0, -14.6},
      {"design below full vacuum", 0.04, none, -14.656, none, -14.6},
      {"at full vacuum", 5.0, none, 20.0, -14.6, -14.6},
      // Operating above the atmosphere or at its margin, nothing kept: none.
      {"operates at 40 PSIA", 40.0, none, 25.304, none, none},
      {"operates at 14.59 PSIA, at the margin", 14.59, none, 0.0, none, none},
      {"operates at 14.58 PSIA, past the margin", 14.58, none, 10.0, none, -14.6},
      {"no operating pressure", none, none, 10.0, -5.0, none},
      // A kept design pressure below the atmosphere is its own test: a kept
      // -5 PSIG (9.696 PSIA) is written as -5.
      {"kept -5 PSIG, operating unknown", none, 9.696, -5.0, none, -5.0},
      {"kept 14.59 PSIA on a column at 40 / 20 PSIA", 20.0, 14.59, -0.106, none, none},
      {"kept 14.58 PSIA on a column at 40 / 20 PSIA", 20.0, 14.58, -0.116, none, -0.116},
      {"kept 14.6 PSIA on a column at 40 / 20 PSIA", 20.0, 14.6, -0.096, none, none},
      // A kept design pressure above the atmosphere leaves the operating test.
      {"kept 50 PSIG, operates at 5 PSIA", 5.0, 64.696, 50.0, none, -14.6},
      {"kept 10 PSIA, operates at 2 PSIA", 2.0, 10.0, -4.696, none, -4.696},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<double> vacuum = value_rules::VacuumDesignGaugePressure(
        row.lowest_psia, row.kept_psia, row.design_psig, row.stored_psig);
    ASSERT_EQ(vacuum.has_value(), row.vacuum_psig.has_value());
    if (vacuum.has_value()) {
      EXPECT_NEAR(*vacuum, *row.vacuum_psig, 1e-9);
    }
  }
}

}  // namespace
