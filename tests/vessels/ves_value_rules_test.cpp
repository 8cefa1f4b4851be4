// The rules every class reads its values by, for vessels, in one table
// through the dimensor command: a tank capacity in the units its number
// carries, 0 °F as a temperature, kept design values no fluid can have, and
// design inputs (criteria, capacities) of 0 or less.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/value_rule_table.h"
#include "ves_test_support.h"

namespace {

using Json = nlohmann::ordered_json;
using value_rule_table::Absent;
using value_rule_table::Number;
using value_rule_table::Row;
using value_rule_table::Text;

Json Fixture(const char* name, const char* unit_set = "english") {
  Json document = Json::parse(ves_test::ReadFixture(name));
  document["project"]["unit_set"] = unit_set;
  return document;
}

Json Quantity(double value, const char* units) { return Json{{"value", value}, {"units", units}}; }

Json& Slots(Json& document, const char* database, const char* object) {
  return document["databases"][database][object]["slots"];
}

// The separator with its three streams at `temperature` °F.
std::string SeparatorAt(double temperature, const char* unit_set) {
  Json document = Fixture("separator.json", unit_set);
  for (const char* stream : {"FEED", "VAP", "LIQ"})
    document["streams"]["PROCESS"][stream]["slots"]["TEMPERATURE"] = Quantity(temperature, "DEG F");
  return document.dump(2);
}

// The separator with its three streams at `pressure` PSIA.
std::string SeparatorAtPressure(double pressure, const char* unit_set) {
  Json document = Fixture("separator.json", unit_set);
  for (const char* stream : {"FEED", "VAP", "LIQ"})
    document["streams"]["PROCESS"][stream]["slots"]["PRESSURE"] = Quantity(pressure, "PSIA");
  return document.dump(2);
}

std::string WithCriteria(Json document, const char* key, const Json& criteria) {
  document["design_criteria"][key] = criteria;
  return document.dump(2);
}

// The storage fixture whose agitated vessel is fed 9000 LB/H of liquid
// without a density (62.4 PCF): 144.23 CF/H.
Json AgitatedWithoutDensity() {
  Json document = Fixture("storage.json");
  document["streams"]["PROCESS"]["SLURRY"]["slots"].erase("LIQUID MASS DENSITY");
  return document;
}

// The storage fixture with its sphere and spheroid fed PRODUCT (2000 LB/H at
// 50 PCF, 40 CF/H) and `capacity` CF given to the sphere, spheroid and
// agitated vessel, `gallons` to the tank.
std::string CapacitiesGiven(double capacity, double gallons) {
  Json document = Fixture("storage.json");
  for (const auto& [database, object] :
       std::vector<std::pair<const char*, const char*>>{{"SP1COMP", "SP-1"}, {"SD1COMP", "SD-1"}}) {
    Slots(document, database, object)["Inlet stream"] = "PRODUCT";
    Slots(document, database, object)["CpLiquidVolume"] = Quantity(capacity, "CF");
  }
  Slots(document, "AG1COMP", "AG-1")["CpLiquidVolume"] = Quantity(capacity, "CF");
  Slots(document, "TK1COMP", "TK-1")["CpLiquidVolumeGallonsBarrels"] = Quantity(gallons, "GALLONS");
  return document.dump(2);
}

TEST(VesselValueRules, OneTable) {
  std::vector<Row> rows;

  // A number's own units ----------------------------------------------------
  // 500 000 gal = 66 840.28 CF; D = (4 × 66 840.28 / (0.5π))^0.33 = 53.24 →
  // 53.5 ft = 16.3068 m; H = 4 × 66 840.28 / π / 53.24² = 30.03 → 30.5 ft =
  // 9.2964 m; π/4 × 53.5² × 30.5 = 68 564.18 CF × 0.0283168 = 1941.52 M3
  // (read as 500 000 M3 it was 102.26 by 60.96 m).
  const std::vector<value_rule_table::Expect> metric_tank = {
      Number("TK1COMP", "TK-1", "CpVesselDiameter", 16.3068, "M", 1e-9),
      Number("TK1COMP", "TK-1", "CpVesselHeight", 9.2964, "M", 1e-9),
      Number("TK1COMP", "TK-1", "CpLiquidVolume", 1941.52, "", 2e-6),
      Text("TK1COMP", "TK-1", "CpVolumeUnits", "M3"),
  };
  {
    Json document = Fixture("storage.json", "metric");
    Slots(document, "TK1COMP", "TK-1")["CpLiquidVolumeGallonsBarrels"] =
        Quantity(500000, "GALLONS");
    rows.push_back({"storage tank: record capacity in gallons, metric project", document.dump(2),
                    {"--item", "TK1COMP"}, 0, metric_tank, {}, {"is not what the vessel"}, true});
  }
  {
    Json document = Fixture("storage.json", "metric");
    Slots(document, "TK1COMP", "TK-1")["Type"] = "TK1B";
    document["blocks"]["TK1B"] = {{"class", 405},
                                  {"slots", {{"CAPACITY", Quantity(500000, "GALLONS")}}}};
    rows.push_back({"storage tank: block capacity in gallons, metric project", document.dump(2),
                    {"--item", "TK1COMP"}, 0, metric_tank, {}, {"is not what the vessel"}, true});
  }
  {
    // 5000 M3 = 176 573.3 CF; D = (4 × 176 573.3 / (0.5π))^0.33 =
    // 449 619^0.33 = e^(13.0161 × 0.33) = 73.35 → 73.5 ft; H = 4 × 176 573.3
    // / π / 73.35² = 41.79 → 42 ft.
    Json document = Fixture("storage.json");
    Slots(document, "TK1COMP", "TK-1")["CpLiquidVolumeGallonsBarrels"] = Quantity(5000, "M3");
    rows.push_back({"storage tank: record capacity in cubic metres, English project",
                    document.dump(2),
                    {"--item", "TK1COMP"},
                    0,
                    {Number("TK1COMP", "TK-1", "CpVesselDiameter", 73.5, "FEET", 1e-12),
                     Number("TK1COMP", "TK-1", "CpVesselHeight", 42.0, "FEET", 1e-12),
                     Text("TK1COMP", "TK-1", "CpVolumeUnits", "GALLONS")},
                    {},
                    {},
                    true});
  }
  {
    // Control: a plain number is in the tank's units (gallons): 53.5 by
    // 30.5 ft, 68 564.18 CF = 512 895.68 gal.
    Json document = Fixture("storage.json");
    Slots(document, "TK1COMP", "TK-1")["CpLiquidVolumeGallonsBarrels"] = 500000;
    rows.push_back({"storage tank: plain capacity, English project", document.dump(2),
                    {"--item", "TK1COMP"}, 0,
                    {Number("TK1COMP", "TK-1", "CpVesselDiameter", 53.5, "FEET", 1e-12),
                     Number("TK1COMP", "TK-1", "CpVesselHeight", 30.5, "FEET", 1e-12),
                     Number("TK1COMP", "TK-1", "CpLiquidVolume", 512895.68, "", 2e-8)},
                    {}, {}, true});
  }

  // 0 °F is a temperature -----------------------------------------------------
  // The separator's streams at 0 °F: operating 0 °F, design 0 + 50 = 50 °F
  // (not 77 / 127 °F); at 1 °F: 1 / 51 °F. In kelvin 0 °F = 255.372 K,
  // 50 °F = 283.150 K. The design pressure stays max(1.1 × 135.304, 135.304
  // + 25) = 160.304 PSIG.
  const struct {
    double temperature;
    const char* unit_set;
    const char* units;
    double operating, design;
  } separators[] = {
      {0.0, "english", "DEG F", 0.0, 50.0},
      {1.0, "english", "DEG F", 1.0, 51.0},
      {0.0, "metric", "DEG K", 255.372222, 283.15},
  };
  for (const auto& c : separators) {
    rows.push_back({std::string("vertical separator: streams at ") +
                        std::to_string(c.temperature) + " °F, " + c.unit_set,
                    SeparatorAt(c.temperature, c.unit_set),
                    {"--item", "V101COMP"},
                    0,
                    {Number("V101COMP", "V-101", "CpOperatingTemperature", c.operating, c.units,
                            1e-6),
                     Number("V101COMP", "V-101", "CpDesignTemperature", c.design, c.units, 1e-6),
                     Number("V101COMP", "V-101", "CpDesignGaugePressure", 160.304, "PSIG", 1e-9)},
                    {},
                    {},
                    true});
  }

  // Operating below the atmosphere ------------------------------------------
  // At 5 PSIA (more than 0.01 PSI below 14.6): 5 - 14.696 = -9.696 PSIG,
  // design max(1.1 × -9.696, -9.696 + 25) = 15.304 PSIG; the vacuum rule's
  // 15.304 PSIG against nothing stored (0) gives 0, full vacuum: -14.6 PSIG
  // = -14.6 × 6.894757 = -100.663 KPAG. At 40 PSIA none is written.
  const struct {
    double pressure;
    const char* unit_set;
    const char* units;
    double design;
    double vacuum;  // NaN: none written
  } vacuums[] = {
      {5.0, "english", "PSIG", 15.304, -14.6},
      {5.0, "metric", "KPAG", 105.5174, -100.6635},
      {40.0, "english", "PSIG", 50.304, std::nan("")},
  };
  for (const auto& c : vacuums) {
    std::vector<value_rule_table::Expect> expects = {
        Number("V101COMP", "V-101", "CpDesignGaugePressure", c.design, c.units, 1e-5)};
    if (std::isnan(c.vacuum)) {
      expects.push_back(Absent("V101COMP", "V-101", "CpVacuumDesignGaugePressure"));
    } else {
      expects.push_back(
          Number("V101COMP", "V-101", "CpVacuumDesignGaugePressure", c.vacuum, c.units, 1e-5));
    }
    rows.push_back({std::string("vertical separator at ") + std::to_string(c.pressure) +
                        " PSIA, " + c.unit_set,
                    SeparatorAtPressure(c.pressure, c.unit_set), {"--item", "V101COMP"}, 0,
                    expects, {}, {}, true});
  }

  // Kept design values no fluid can have -------------------------------------
  {
    // -1000 °F is below absolute zero; -50 PSIG is -35.304 PSIA. Neither is
    // kept: the separator is designed from its streams, 120 + 50 = 170 °F
    // and 160.304 PSIG, and its operating temperature is written.
    Json document = Fixture("separator.json");
    document["items"]["V-101"]["slots"] = {
        {"CpAllowResize", "No"},
        {"CpDesignGaugePressure", Quantity(-50, "PSIG")},
        {"CpDesignTemperature", Quantity(-1000, "DEG F")}};
    rows.push_back(
        {"vertical separator: kept design values no fluid can have", document.dump(2),
         {"--item", "V101COMP"}, 0,
         {Number("V101COMP", "V-101", "CpDesignTemperature", 170.0, "DEG F", 1e-9),
          Number("V101COMP", "V-101", "CpDesignGaugePressure", 160.304, "PSIG", 1e-9),
          Number("V101COMP", "V-101", "CpOperatingTemperature", 120.0, "DEG F", 1e-9)},
         {"Object \"V-101\": \"CpDesignGaugePressure\" of -50 PSIG is not above zero absolute "
          "pressure and is not used.",
          "Object \"V-101\": \"CpDesignTemperature\" of -1000 DEG F is below absolute zero and is "
          "not used."},
         {}, true});
  }

  // Design inputs of 0 or less ------------------------------------------------
  {
    // Clearances of -2 and -0.5 ft are not given: 4 + 0.5 + 2 = 6.5 ft
    // (taken as found they made the vessel 4 - 0.5 - 2 = 1.5 ft tall).
    Json document = Fixture("separator.json");
    rows.push_back(
        {"vertical separator: clearance criteria below 0",
         WithCriteria(document, "DVT CYLINDER",
                      {{"Ht. Btw Inlet Nozzle and High Liquid Level Tap", Quantity(-2, "FEET")},
                       {"Ht. Btw Low Liquid Level Tap and Tangent Line", Quantity(-0.5, "FEET")}}),
         {"--item", "V101COMP"}, 0,
         {Number("V101COMP", "V-101", "CpTangentTangentHeight", 6.5, "FEET", 1e-12),
          Number("V101COMP", "V-101", "CpVesselDiameter", 5.0, "FEET", 1e-12)},
         {"\"Ht. Btw Inlet Nozzle and High Liquid Level Tap\" of -2 FEET is not above 0: it is "
          "not used.",
          "\"Ht. Btw Low Liquid Level Tap and Tangent Line\" of -0.5 FEET is not above 0: it is "
          "not used."},
         {}, true});
  }
  // The agitated vessel holds 144.23 CF/H for 10 min: 24.04 CF; D = (4 ×
  // 24.04 / (3π))^0.33 = 10.202^0.33 = 2.152 → 2.5 ft; H = 4 × 24.04 / π /
  // 2.152² = 6.61, + 1 = 7.61 → 8 ft; π/4 × 2.5² × 8 = 39.27 CF. A
  // disengagement height of -3 ft gave 4 ft and 19.63 CF; a residence time
  // of -10 min gave no capacity at all.
  const std::vector<value_rule_table::Expect> agitated = {
      Number("AG1COMP", "AG-1", "CpVesselDiameter", 2.5, "FEET", 1e-12),
      Number("AG1COMP", "AG-1", "CpTangentTangentHeight", 8.0, "FEET", 1e-12),
      Number("AG1COMP", "AG-1", "CpLiquidVolume", 39.2699, "CF", 1e-5),
  };
  const struct {
    const char* name;
    const char* criterion;
    Json value;
    const char* warning;
  } agitated_rows[] = {
      {"agitated vessel: disengagement height below 0", "Minimum disengagement height",
       Quantity(-3, "FEET"),
       "\"Minimum disengagement height\" of -3 FEET is not above 0: it is not used."},
      {"agitated vessel: residence time below 0", "Residence Time", Quantity(-10, "MINUTE"),
       "\"Residence Time\" of -10 MINUTE is not above 0: it is not used."},
  };
  for (const auto& c : agitated_rows) {
    std::vector<value_rule_table::Expect> expects = agitated;
    expects.push_back(Number("AG1COMP", "AG-1", "Minimum disengagement height", 1.0, "FEET"));
    expects.push_back(Number("AG1COMP", "AG-1", "Residence Time", 10.0, "MINUTE"));
    rows.push_back({c.name,
                    WithCriteria(AgitatedWithoutDensity(), "DAT JACKETED", {{c.criterion, c.value}}),
                    {"--item", "AG1COMP"}, 0, expects, {c.warning}, {}, true});
  }
  rows.push_back({"agitated vessel: control without criteria", AgitatedWithoutDensity().dump(2),
                  {"--item", "AG1COMP"}, 0, agitated, {}, {"is not above 0"}, false});

  // No negative amounts: a second inlet of -4000 LB/H at 60 PCF beside
  // SLURRY's 9000 LB/H. Left out, the vessel holds 150 CF/H for 10 min, 25
  // CF: D = (4 × 25 / (3π))^0.33 = 2.180 → 2.5 ft, H = 4 × 25 / π / 2.180²
  // + 1 = 7.70 → 8 ft (summed, 83.3 CF/H would give 13.9 CF and 2 ft).
  {
    Json document = Fixture("storage.json");
    Slots(document, "AG1COMP", "AG-1")["Inlet stream"] = Json::array({"SLURRY", "NEG"});
    document["streams"]["PROCESS"]["NEG"]["slots"] = {
        {"LIQUID MASS FLOW", Quantity(-4000, "LB/H")},
        {"LIQUID MASS DENSITY", Quantity(60, "PCF")},
        {"TEMPERATURE", Quantity(80, "DEG F")},
        {"PRESSURE", Quantity(20, "PSIA")}};
    rows.push_back({"agitated vessel: a negative inlet flow beside a good one", document.dump(2),
                    {"--item", "AG1COMP"}, 0,
                    {Number("AG1COMP", "AG-1", "CpVesselDiameter", 2.5, "FEET", 1e-12),
                     Number("AG1COMP", "AG-1", "CpTangentTangentHeight", 8.0, "FEET", 1e-12),
                     Number("AG1COMP", "AG-1", "CpLiquidVolume", 39.2699, "CF", 1e-5)},
                    {"Stream \"NEG\" gives a negative \"LIQUID MASS FLOW\" (-4000 LB/H): it is not "
                     "used."},
                    {}, true});
  }

  // A capacity of -500 CF (-500 gal for the tank) is not given: each vessel
  // sizes from its flows. 2000 / 50 = 40 CF/H × 720 h = 28 800 CF. Sphere:
  // ∛(6 × 28 800 / π) = 38.03 → 38.5 ft, π/6 × 38.5³ = 29 880.01 CF.
  // Spheroid: (6 × 28 800 / (0.4π))^0.33 = 49.6 → 50 ft, 6 × 28 800 /
  // (π × 49.6²) = 22.3 → 22.5 ft, π/6 × 50² × 22.5 = 29 452.43 CF. Tank:
  // 28 800 / 0.9 = 32 000 CF, 42 by 23.5 ft. Agitated: 9000 / 60 = 150 CF/H
  // for 10 min, 25 CF, 2.5 by 8 ft.
  rows.push_back(
      {"sphere, spheroid, tank and agitated vessel: capacity below 0", CapacitiesGiven(-500, -500),
       {"--item", "SP1COMP", "SD1COMP", "TK1COMP", "AG1COMP"}, 0,
       {Number("SP1COMP", "SP-1", "CpVesselDiameter", 38.5, "FEET", 1e-12),
        Number("SP1COMP", "SP-1", "CpLiquidVolume", 29880.01, "CF", 1e-6),
        Number("SD1COMP", "SD-1", "CpVesselDiameter", 50.0, "FEET", 1e-12),
        Number("SD1COMP", "SD-1", "CpVesselHeight", 22.5, "FEET", 1e-12),
        Number("SD1COMP", "SD-1", "CpLiquidVolume", 29452.43, "CF", 1e-6),
        Number("TK1COMP", "TK-1", "CpVesselDiameter", 42.0, "FEET", 1e-12),
        Number("TK1COMP", "TK-1", "CpVesselHeight", 23.5, "FEET", 1e-12),
        Number("AG1COMP", "AG-1", "CpVesselDiameter", 2.5, "FEET", 1e-12),
        Number("AG1COMP", "AG-1", "CpTangentTangentHeight", 8.0, "FEET", 1e-12)},
       {"\"CpLiquidVolumeGallonsBarrels\" of -500 GALLONS is not above 0: it is not used."},
       {"Vessel capacity cannot be calculated"}, true});
  // The sphere, spheroid and agitated vessel write their capacity where they
  // read it: only the first run finds the -500 CF to name.
  rows.push_back({"sphere, spheroid and agitated vessel: capacity below 0 named",
                  CapacitiesGiven(-500, -500),
                  {"--item", "SP1COMP", "SD1COMP", "AG1COMP"},
                  0,
                  {},
                  {"SP1COMP: CVesObj: sized\n", "SD1COMP: CVesObj: sized\n",
                   "AG1COMP: CVesObj: sized\n",
                   "\"CpLiquidVolume\" of -500 CF is not above 0: it is not used."},
                  {},
                  false});

  value_rule_table::CheckRows(rows);
}

}  // namespace
