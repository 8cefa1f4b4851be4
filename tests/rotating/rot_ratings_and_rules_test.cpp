// Rotating equipment through the dimensor command, both unit sets, three
// runs each: compressor design pressures stored or kept as ratings, pump
// efficiencies by their units, design temperatures a negative margin takes
// below absolute zero, and property data no fluid has.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "nlohmann/json.hpp"
#include "tests/support/doc_test_support.h"
#include "tests/support/doc_json.h"
#include "tests/support/value_rule_table.h"

namespace {

using doc_json::Quantity;
using doc_json::Readme;

using nlohmann::json;
using value_rule_table::Absent;
using value_rule_table::Number;
using value_rule_table::AddEnglishAndMetric;
using value_rule_table::Row;

constexpr const char* kPropertyDb = "C:\\KVP\\SYSTEM\\zedivi";

// A README sample whose design rule has the temperature margin `margin`
// DEG F.
json WithTemperatureMargin(const char* sample, double margin) {
  json document = Readme(sample);
  document["design_rules"] = {{"default", {{"temperature_margin", Quantity(margin, "DEG F")}}}};
  return document;
}

}  // namespace

// A compressor's design pressure stored on its record, or kept on the
// project item ("CpAllowResize" "No"), is a rating: down to full vacuum,
// -15 PSIG (-103.4 kPag), it stands; below it is said as written and the
// rule works the design from the inlet: 30 PSIA = 15.304 PSIG, max(1.1 x
// 15.304, 15.304 + 25) = 40.304 PSIG.
TEST(RotatingRatingsAndRules, CompressorDesignPressureDownToFullVacuum) {
  const char* slot = "CpDesignGaugePressureInlet";
  struct Case {
    const char* name;
    json pressure;
    double psig;       // the design inlet pressure written
    const char* said;  // empty: nothing said
  };
  const Case cases[] = {
      {"-1000 PSIG", Quantity(-1000, "PSIG"), 40.304, "of -1000 PSIG is below full vacuum"},
      {"-15.01 PSIG", Quantity(-15.01, "PSIG"), 40.304, "of -15.01 PSIG is below full vacuum"},
      {"-15 PSIG", Quantity(-15, "PSIG"), -15.0, ""},
      {"-14.696 PSIG", Quantity(-14.696, "PSIG"), -14.696, ""},
      {"-10 PSIG", Quantity(-10, "PSIG"), -10.0, ""},
      // -103.4 kPa / 6.894757 = -14.99690 PSIG; -103.5 is -15.01140.
      {"-103.4 KPAG", Quantity(-103.4, "KPAG"), -14.99690, ""},
      {"-103.5 KPAG", Quantity(-103.5, "KPAG"), 40.304, "of -103.5 KPAG is below full vacuum"},
  };
  std::vector<Row> rows;
  for (const Case& c : cases) {
    for (const bool kept : {false, true}) {
      json document = Readme("compressor");
      if (kept) {
        document["items"]["K-101"]["slots"] = {{"CpAllowResize", "No"}, {slot, c.pressure}};
      } else {
        document["databases"]["K101COMP"]["K-101"]["slots"][slot] = c.pressure;
      }
      Row row;
      row.name = std::string(kept ? "kept " : "stored ") + c.name;
      row.document = document.dump(2);
      // A stored rating below the rule's 40.304 PSIG gives way to it; a
      // kept one stands.
      row.expects = {Number("K101COMP", "K-101", slot, kept ? c.psig : 40.304, "PSIG", 1e-5)};
      if (c.said[0] != '\0') {
        row.report_has = {std::string("\"") + slot + "\" " + c.said};
      } else {
        row.report_lacks = {"below full vacuum"};
      }
      AddEnglishAndMetric(rows, row);
    }
  }
  value_rule_table::CheckRows(rows);
}

// A pump's fractional efficiency converts by the units it carries: PERCENT
// or FRACTION above a whole fraction is said and the 70 % default stands;
// only a plain number above 1 is a simulator's percentage (75 is 0.75), a
// plain 1 the whole fraction.
TEST(RotatingRatingsAndRules, PumpEfficiencyByItsUnits) {
  struct Case {
    const char* name;
    json efficiency;
    double percent;
    const char* said;
  };
  const Case cases[] = {
      {"150 PERCENT", Quantity(150, "PERCENT"), 70.0, "\"PUMP EFFICIENCY\" of 150 PERCENT"},
      {"100.0001 PERCENT", Quantity(100.0001, "PERCENT"), 70.0,
       "\"PUMP EFFICIENCY\" of 100.0001 PERCENT"},
      {"100 PERCENT", Quantity(100, "PERCENT"), 100.0, ""},
      {"75 PERCENT", Quantity(75, "PERCENT"), 75.0, ""},
      {"5000 PERCENT", Quantity(5000, "PERCENT"), 70.0, "\"PUMP EFFICIENCY\" of 5000 PERCENT"},
      {"1.5 FRACTION", Quantity(1.5, "FRACTION"), 70.0, "\"PUMP EFFICIENCY\" of 1.5 FRACTION"},
      {"2 FRACTION", Quantity(2, "FRACTION"), 70.0, "\"PUMP EFFICIENCY\" of 2 FRACTION"},
      {"0.75 FRACTION", Quantity(0.75, "FRACTION"), 75.0, ""},
      {"plain 75", 75, 75.0, ""},
      {"plain 0.75", 0.75, 75.0, ""},
      // A plain 1 is the whole fraction, 100 %; just past it a plain number
      // is a percentage: 1.5 is 1.5 %.
      {"plain 1", 1, 100.0, ""},
      {"plain 1.5", 1.5, 1.5, ""},
      {"plain 150", 150, 70.0, "\"PUMP EFFICIENCY\" of 150 is no fraction"},
  };
  std::vector<Row> rows;
  for (const Case& c : cases) {
    json document = Readme("pump");
    document["blocks"]["B1"]["slots"]["PUMP EFFICIENCY"] = c.efficiency;
    Row row;
    row.name = c.name;
    row.document = document.dump(2);
    row.expects = {Number("P101COMP", "P-101", "CpPumpEfficiencyPercent", c.percent, "")};
    if (c.said[0] != '\0') {
      row.report_has = {c.said};
    } else {
      row.report_lacks = {"is no fraction"};
    }
    AddEnglishAndMetric(rows, row);
  }
  value_rule_table::CheckRows(rows);
}

// A design rule's negative temperature margin would design below the
// operating temperature, below absolute zero even: it is said as the rules
// are read, naming the rule set and key, and the built-in +50 DEG F stands
// in every class that works a design temperature by the rule. Compressor
// inlet 70 / exit 220 DEG F -> 120 / 270, cooling tower 80 / 100 -> 130 /
// 150, turbine 700 (its hottest given temperature) -> 750.
TEST(RotatingRatingsAndRules, NegativeRuleTemperatureMarginIsNotUsed) {
  struct Case {
    const char* name;
    const char* sample;
    const char* database;
    const char* object;
    const char* slot;
    double design;  // DEG F
  };
  const Case cases[] = {
      {"compressor inlet", "compressor", "K101COMP", "K-101", "CpDesignTemperatureInlet", 120.0},
      {"compressor exit", "compressor", "K101COMP", "K-101", "CpDesignTemperatureOutlet", 270.0},
      {"cooling tower inlet", "cooling-tower", "CT101COMP", "CT-101", "CpDesignTemperatureInlet",
       130.0},
      {"cooling tower exit", "cooling-tower", "CT101COMP", "CT-101", "CpDesignTemperatureOutlet",
       150.0},
      {"turbine", "turbine", "TB101COMP", "TB-101", "CpDesignTemperature", 750.0},
  };
  std::vector<Row> rows;
  for (const Case& c : cases) {
    const struct {
      double value;
      const char* text;
    } margins[] = {{-2000.0, "-2000"}, {-529.0, "-529"}};
    for (const auto& margin : margins) {
      Row row;
      row.name = std::string(c.name) + ", margin " + margin.text;
      row.document = WithTemperatureMargin(c.sample, margin.value).dump(2);
      row.expects = {Number(c.database, c.object, c.slot, c.design, "DEG F")};
      row.report_has = {std::string("Design rule \"default\": \"temperature_margin\" of ") +
                        margin.text +
                        " DEG F is below 0: it is not used; the built-in 50 DEG F stands."};
      row.report_lacks = {"below absolute zero"};
      AddEnglishAndMetric(rows, row);
    }
  }
  value_rule_table::CheckRows(rows);
}

// Property data no fluid has are said and sized as if absent. The README
// turbine's "Steam" then takes the built-in 0.48 BTU/LB/DEG F: R/MW =
// 1.98719 / 18 = 0.110399, (k - 1)/k = 0.110399 / 0.48 = 0.229998; 0.125 ^
// 0.229998 = 0.619887; 0.5 x 0.48 x 1159.67 x 0.380113 x 20000 = 2 115 870
// BTU/H / 2544.43 = 831.6 HP. A "Steam" of 0.55 CAL/G/DEG C is used: k - 1
// over k = 0.110399 / 0.55 = 0.200725, 0.125 ^ 0.200725 = 0.658780, 0.5 x
// 0.55 x 1159.67 x 0.341220 x 20000 / 2544.43 = 855.4 HP.
TEST(RotatingRatingsAndRules, PropertyDataNoFluidHasAreSaid) {
  struct Case {
    const char* name;
    std::optional<double> cp;
    double hp;
    bool said;
  };
  const Case cases[] = {
      {"Steam absent", std::nullopt, 831.6, false},
      {"Steam 0", 0.0, 831.6, true},
      {"Steam -0.55", -0.55, 831.6, true},
      {"Steam 0.55", 0.55, 855.4, false},
  };
  std::vector<Row> rows;
  for (const Case& c : cases) {
    json document = Readme("turbine");
    if (c.cp) {
      document["system_databases"][kPropertyDb]["Steam"]["slots"]["HEAT CAPACITY VAPOR"] =
          Quantity(*c.cp, "CAL/G/DEG C");
    }
    Row row;
    row.name = c.name;
    row.document = document.dump(2);
    row.expects = {Number("TB101COMP", "TB-101", "CpPowerOutput", c.hp, "HP", 2e-4)};
    const std::string said = "Property data of \"Steam\": \"HEAT CAPACITY VAPOR\"";
    if (c.said) {
      row.report_has = {said, "is not above 0: it is not used."};
    } else {
      row.report_lacks = {said};
    }
    AddEnglishAndMetric(rows, row);
  }
  // The compressor's fluid (from its exit) with a compressibility and a
  // ratio no gas has: said, and Z is 1 as without them.
  for (const char* slot : {"COMPRESSIBILITY VAPOR", "HEAT CAPACITY RATIO VAPOR"}) {
    json document = Readme("compressor");
    document["streams"]["PROCESS"]["GAS-OUT"]["slots"]["PRIMARY FLUID COMPONENT"] = "Methane";
    document["system_databases"][kPropertyDb]["Methane"]["slots"][slot] =
        std::string(slot) == "COMPRESSIBILITY VAPOR" ? -0.95 : -1.25;
    Row row;
    row.name = std::string("compressor ") + slot;
    row.document = document.dump(2);
    row.expects = {Number("K101COMP", "K-101", "CpCompressibilityFactorInlet", 1.0, "")};
    row.report_has = {std::string("Property data of \"Methane\": \"") + slot + "\" of -"};
    AddEnglishAndMetric(rows, row);
  }
  value_rule_table::CheckRows(rows);
}
