// The rules every class reads its values by, for vessels, in one table
// through the dimensor command: a tank capacity in the units its number
// carries, 0 °F as a temperature, kept design values no fluid can have, and
// design inputs (criteria, capacities) of 0 or less.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/value_rule_table.h"
#include "ves_test_support.h"
#include "tests/support/doc_json.h"

namespace {

using doc_json::Quantity;
using doc_json::StreamSlots;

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

// A README vessel sample (tests/fixtures/readme/vessel-*.json) in
// `unit_set`.
Json Readme(const char* name, const char* unit_set) {
  Json document =
      Json::parse(doc_test::ReadFixture("readme", std::string("vessel-") + name + ".json"));
  document["project"]["unit_set"] = unit_set;
  return document;
}

// The README drum: V-102, DRUM-IN 3000 LB/H of vapour (0.075 PCF) and 42 000
// LB/H of liquid at 60 PSIA and 100 °F; exits DRUM-VAP, DRUM-OIL 40 000 LB/H
// at 50 PCF, DRUM-WATER 2000 LB/H without a density (62.4 PCF).
Json Drum(const char* unit_set) { return Readme("horizontal", unit_set); }

// The README separator: V-101, FLASH-IN 90 000 LB/H of vapour at 0.6 PCF and
// 6000 LB/H of liquid at 45 PCF, 150 PSIA and 120 °F; exits FLASH-VAP and
// FLASH-LIQ without temperature or pressure.
Json Separator(const char* unit_set) { return Readme("vertical", unit_set); }

// The separator fed 60 000 LB/H of liquid, which leaves as FLASH-LIQ 57 000
// and FLASH-LIQ2 3000 LB/H, both at 45 PCF, the exits in `exits` order.
Json SeparatorTwoLiquids(const char* unit_set, const std::vector<std::string>& exits) {
  Json document = Separator(unit_set);
  StreamSlots(document, "FLASH-IN")["LIQUID MASS FLOW"] = Quantity(60000, "LB/H");
  StreamSlots(document, "FLASH-LIQ")["LIQUID MASS FLOW"] = Quantity(57000, "LB/H");
  StreamSlots(document, "FLASH-LIQ2") = {{"LIQUID MASS FLOW", Quantity(3000, "LB/H")},
                                         {"LIQUID MASS DENSITY", Quantity(45, "PCF")}};
  document["blocks"]["B1"]["slots"]["Exit stream"] = exits;
  return document;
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
    // -1000 °F is below absolute zero; -50 PSIG is a rating below full
    // vacuum (-15 PSIG). Neither is kept: the separator is designed from
    // its streams, 120 + 50 = 170 °F and 160.304 PSIG, and its operating
    // temperature is written.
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
         {"\"CpDesignGaugePressure\" of -50 PSIG is below full vacuum (-15 PSIG): it is not "
          "used.",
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

// Liquids that are not separated, the streams' conditions, kept design
// values and the vacuum design, through the dimensor command.
TEST(VesselValueRules, LiquidsConditionsAndVacuum) {
  std::vector<Row> rows;
  using value_rule_table::Expect;

  // Liquids less than 5 % apart are one liquid -------------------------------
  // DRUM-OIL at 62.4 PCF beside DRUM-WATER's 62.4: 42 000 / 62.4 = 673.08
  // CF/H for 10 min = 112.18 CF / (1 - 0.2) = 140.22 CF; D = (4 × 140.22 /
  // (3π))^0.33 = 59.51^0.33 = 3.851 → 4.0 ft; L = 4 × 140.22 / (π × 3.851²)
  // = 12.04 → 12.5 ft; π/4 × 4² × 12.5 = 157.08 CF = 4.44797 M3. The vapour
  // (40 000 CF/H, Kv 0.2513 at S = 14 × √(0.075/62.4) = 0.4854) needs only
  // 0.72 ft. No boot. (The oil's flow alone gave 1.5 by 4.5 ft, 7.95 CF.)
  const std::vector<Expect> drum_as_one = {
      Number("V102COMP", "V-102", "CpVesselDiameter", 4.0, "FEET", 1e-12),
      Number("V102COMP", "V-102", "CpTangentTangentLength", 12.5, "FEET", 1e-12),
      Number("V102COMP", "V-102", "CpLiquidVolume", 157.0796, "CF", 1e-6),
      Absent("V102COMP", "V-102", "CpDripLegDiameter"),
      Absent("V102COMP", "V-102", "CpDripLegLength")};
  for (const char* unit_set : {"english", "metric"}) {
    Json document = Drum(unit_set);
    StreamSlots(document, "DRUM-OIL")["LIQUID MASS DENSITY"] = Quantity(62.4, "PCF");
    rows.push_back({std::string("horizontal drum: two liquids at 62.4 PCF held as one, ") + unit_set,
                    document.dump(2), {"--item", "V102COMP"}, 0, drum_as_one, {}, {}, true});
    // Control: the same 42 000 LB/H through one liquid exit.
    Json one_exit = Drum(unit_set);
    StreamSlots(one_exit, "DRUM-OIL") = {{"LIQUID MASS FLOW", Quantity(42000, "LB/H")},
                                         {"LIQUID MASS DENSITY", Quantity(62.4, "PCF")}};
    one_exit["blocks"]["B1"]["slots"]["Exit stream"] = Json::array({"DRUM-VAP", "DRUM-OIL"});
    rows.push_back({std::string("horizontal drum: control, 42 000 LB/H through one exit, ") +
                        unit_set,
                    one_exit.dump(2), {"--item", "V102COMP"}, 0, drum_as_one, {}, {}, true});
  }
  // The separator's 57 000 + 3000 LB/H at 45 PCF: 1333.3 CF/H for 10 min,
  // 222.2 CF. S = 60 000 / 90 000 × √(0.6/45) = 0.07698, Kv = 0.4414, 13 670
  // ft/h, vapour diameter 3.74 ft; liquid: 2.3562 D³ - 1.5708 D² = 222.2
  // (2 ft above the level) gives D = 4.785 → 5 ft; level 4 × 222.2 / (π ×
  // 4.785²) = 12.36 + 0.5 + 2 = 14.86 → 15 ft; π/4 × 25 × 15 = 294.524 CF,
  // in either order (FLASH-LIQ's flow alone gave 5 by 15 ft listed first,
  // FLASH-LIQ2's 5 by 6.5 ft, 127.627 CF).
  const std::vector<Expect> separator_as_one = {
      Number("V101COMP", "V-101", "CpVesselDiameter", 5.0, "FEET", 1e-12),
      Number("V101COMP", "V-101", "CpTangentTangentHeight", 15.0, "FEET", 1e-12),
      Number("V101COMP", "V-101", "CpLiquidVolume", 294.5243, "CF", 1e-6)};
  const struct {
    const char* unit_set;
    std::vector<std::string> exits;
  } separators[] = {
      {"english", {"FLASH-VAP", "FLASH-LIQ", "FLASH-LIQ2"}},
      {"english", {"FLASH-VAP", "FLASH-LIQ2", "FLASH-LIQ"}},
      {"metric", {"FLASH-VAP", "FLASH-LIQ2", "FLASH-LIQ"}},
  };
  for (const auto& c : separators) {
    rows.push_back({"vertical separator: two liquids at 45 PCF held as one, " + c.exits[1] +
                        " first, " + c.unit_set,
                    SeparatorTwoLiquids(c.unit_set, c.exits).dump(2), {"--item", "V101COMP"}, 0,
                    separator_as_one, {}, {}, true});
  }
  // Both sides of 5 %: DRUM-WATER at 52.45 PCF is 4.9 % above the oil's 50
  // and is held with it: 800 + 38.13 = 838.13 CF/H, 139.69 / 0.8 = 174.61
  // CF, D = 74.11^0.33 = 4.140 → 4.5 ft, L = 12.97 → 13 ft, no boot. At
  // 52.5 PCF (5 %) it is separated: 800 CF/H, 166.67 CF, D = 4.077 → 4.5 ft,
  // L = 12.76 → 13 ft, and its 38.10 CF/H for 10 min (6.35 CF) gets a boot
  // of at least 1.5 ft and 4 × 6.35 / (π × 1.5²) = 3.59 → 4 ft.
  // π/4 × 4.5² × 13 = 206.756 CF either way.
  const struct {
    double density;
    const char* unit_set;
    bool boot;
  } limits[] = {{52.45, "english", false}, {52.45, "metric", false}, {52.5, "english", true}};
  for (const auto& c : limits) {
    Json document = Drum(c.unit_set);
    StreamSlots(document, "DRUM-WATER")["LIQUID MASS DENSITY"] = Quantity(c.density, "PCF");
    std::vector<Expect> expects = {
        Number("V102COMP", "V-102", "CpVesselDiameter", 4.5, "FEET", 1e-12),
        Number("V102COMP", "V-102", "CpTangentTangentLength", 13.0, "FEET", 1e-12),
        Number("V102COMP", "V-102", "CpLiquidVolume", 206.75607, "CF", 1e-6)};
    if (c.boot) {
      expects.push_back(Number("V102COMP", "V-102", "CpDripLegDiameter", 1.5, "FEET", 1e-12));
      expects.push_back(Number("V102COMP", "V-102", "CpDripLegLength", 4.0, "FEET", 1e-12));
    } else {
      expects.push_back(Absent("V102COMP", "V-102", "CpDripLegDiameter"));
    }
    rows.push_back({std::string("horizontal drum: water at ") + std::to_string(c.density) +
                        " PCF beside oil at 50, " + c.unit_set,
                    document.dump(2), {"--item", "V102COMP"}, 0, expects, {}, {}, true});
  }

  // Exits without a temperature or pressure do not outvote the inlet --------
  // The inlet at 40 °F: operating 40, design 40 + 50 = 90 °F (277.594 and
  // 305.372 K); at 5 PSIA: -9.696 PSIG, design max(1.1 × -9.696, -9.696 +
  // 25) = 15.304 PSIG (105.5174 KPAG) and, below the atmosphere, full vacuum
  // -14.6 PSIG (-100.6635 KPAG). With no stream giving either, 77 / 127 °F
  // and 15 PSIA: 0.304 + 25 = 25.304 PSIG, no vacuum.
  const struct {
    const char* name;
    const char* database;
    const char* object;
    const char* inlet;
    const char* unit_set;
    std::optional<double> inlet_temperature;  // DEG F; none: the slot removed
    std::optional<double> inlet_pressure;     // PSIA
    double operating, design;                 // in `temperature_units`
    const char* temperature_units;
    double design_gauge;
    std::optional<double> vacuum;
    const char* pressure_units;
  } conditions[] = {
      {"vertical separator", "V101COMP", "V-101", "FLASH-IN", "english", 40.0, 150.0, 40.0, 90.0,
       "DEG F", 160.304, std::nullopt, "PSIG"},
      {"vertical separator", "V101COMP", "V-101", "FLASH-IN", "metric", 40.0, 150.0, 277.594444,
       305.372222, "DEG K", 1105.2572, std::nullopt, "KPAG"},
      {"vertical separator", "V101COMP", "V-101", "FLASH-IN", "english", 120.0, 5.0, 120.0, 170.0,
       "DEG F", 15.304, -14.6, "PSIG"},
      {"vertical separator", "V101COMP", "V-101", "FLASH-IN", "metric", 120.0, 5.0, 322.038889,
       349.816667, "DEG K", 105.5174, -100.6635, "KPAG"},
      {"vertical separator", "V101COMP", "V-101", "FLASH-IN", "english", std::nullopt,
       std::nullopt, 77.0, 127.0, "DEG F", 25.304, std::nullopt, "PSIG"},
      {"horizontal drum", "V102COMP", "V-102", "DRUM-IN", "english", 40.0, 5.0, 40.0, 90.0,
       "DEG F", 15.304, -14.6, "PSIG"},
      {"horizontal drum", "V102COMP", "V-102", "DRUM-IN", "metric", 40.0, 5.0, 277.594444,
       305.372222, "DEG K", 105.5174, -100.6635, "KPAG"},
  };
  for (const auto& c : conditions) {
    Json document = Readme(std::string(c.database) == "V101COMP" ? "vertical" : "horizontal", c.unit_set);
    Json& inlet = StreamSlots(document, c.inlet);
    if (c.inlet_temperature) {
      inlet["TEMPERATURE"] = Quantity(*c.inlet_temperature, "DEG F");
    } else {
      inlet.erase("TEMPERATURE");
    }
    if (c.inlet_pressure) {
      inlet["PRESSURE"] = Quantity(*c.inlet_pressure, "PSIA");
    } else {
      inlet.erase("PRESSURE");
    }
    std::vector<Expect> expects = {
        Number(c.database, c.object, "CpOperatingTemperature", c.operating, c.temperature_units,
               1e-6),
        Number(c.database, c.object, "CpDesignTemperature", c.design, c.temperature_units, 1e-6),
        Number(c.database, c.object, "CpDesignGaugePressure", c.design_gauge, c.pressure_units,
               1e-5)};
    expects.push_back(c.vacuum ? Number(c.database, c.object, "CpVacuumDesignGaugePressure",
                                        *c.vacuum, c.pressure_units, 1e-5)
                               : Absent(c.database, c.object, "CpVacuumDesignGaugePressure"));
    char name[256];
    std::snprintf(name, sizeof name, "%s: inlet at %s °F and %s PSIA, exits without, %s", c.name,
                  c.inlet_temperature ? std::to_string(*c.inlet_temperature).c_str() : "no",
                  c.inlet_pressure ? std::to_string(*c.inlet_pressure).c_str() : "no",
                  c.unit_set);
    rows.push_back({name, document.dump(2), {"--item", c.database}, 0, expects, {}, {}, true});
  }
  {
    // Control: the exits at the inlet's 40 °F and 5 PSIA give the same.
    Json document = Separator("english");
    for (const char* stream : {"FLASH-IN", "FLASH-VAP", "FLASH-LIQ"}) {
      StreamSlots(document, stream)["TEMPERATURE"] = Quantity(40, "DEG F");
      StreamSlots(document, stream)["PRESSURE"] = Quantity(5, "PSIA");
    }
    rows.push_back({"vertical separator: control, every stream at 40 °F and 5 PSIA",
                    document.dump(2), {"--item", "V101COMP"}, 0,
                    {Number("V101COMP", "V-101", "CpOperatingTemperature", 40.0, "DEG F", 1e-9),
                     Number("V101COMP", "V-101", "CpDesignTemperature", 90.0, "DEG F", 1e-9),
                     Number("V101COMP", "V-101", "CpDesignGaugePressure", 15.304, "PSIG", 1e-9),
                     Number("V101COMP", "V-101", "CpVacuumDesignGaugePressure", -14.6, "PSIG",
                            1e-9)},
                    {}, {}, true});
  }

  // Kept design values: 0 °F is kept, and one vacuum rule ---------------------
  // "CpAllowResize" "No" with a design pressure and temperature keeps both:
  // no operating temperature is written (the item keeps its own), 0 °F as
  // 1 °F. The vacuum design follows the one rule: the vessel runs below the
  // atmosphere (FLASH-IN at 5 PSIA), or its kept design pressure lies more
  // than 0.01 PSI below 14.6 PSIA: the figure is the lower of the design
  // pressure as gauge (kept - 14.696) and nothing stored, full vacuum when
  // that is 0 or above.
  const struct {
    const char* name;
    const char* unit_set;
    Json item_slots;
    std::optional<double> inlet_pressure;  // PSIA; none: the README's 150
    double design_temperature;             // DEG F written
    bool operating_written;
    double design_gauge;                   // PSIG written
    std::optional<double> vacuum;          // PSIG
  } kept[] = {
      {"kept 0 °F", "english",
       {{"CpAllowResize", "No"}, {"CpDesignGaugePressure", Quantity(100, "PSIG")},
        {"CpDesignTemperature", Quantity(0, "DEG F")}},
       std::nullopt, 0.0, false, 100.0, std::nullopt},
      {"kept 0 °F", "metric",
       {{"CpAllowResize", "No"}, {"CpDesignGaugePressure", Quantity(100, "PSIG")},
        {"CpDesignTemperature", Quantity(0, "DEG F")}},
       std::nullopt, 0.0, false, 100.0, std::nullopt},
      {"control: kept 1 °F", "english",
       {{"CpAllowResize", "No"}, {"CpDesignGaugePressure", Quantity(100, "PSIG")},
        {"CpDesignTemperature", Quantity(1, "DEG F")}},
       std::nullopt, 1.0, false, 100.0, std::nullopt},
      // 50 PSIG kept at 5 PSIA: full vacuum (none was written before).
      {"both kept at 5 PSIA", "english",
       {{"CpAllowResize", "No"}, {"CpDesignGaugePressure", Quantity(50, "PSIG")},
        {"CpDesignTemperature", Quantity(200, "DEG F")}},
       5.0, 200.0, false, 50.0, -14.6},
      {"both kept at 5 PSIA", "metric",
       {{"CpAllowResize", "No"}, {"CpDesignGaugePressure", Quantity(50, "PSIG")},
        {"CpDesignTemperature", Quantity(200, "DEG F")}},
       5.0, 200.0, false, 50.0, -14.6},
      // -5 PSIG kept: -5 (9.696 PSIA, below the atmosphere itself).
      {"both kept, -5 PSIG, at 5 PSIA", "english",
       {{"CpAllowResize", "No"}, {"CpDesignGaugePressure", Quantity(-5, "PSIG")},
        {"CpDesignTemperature", Quantity(200, "DEG F")}},
       5.0, 200.0, false, -5.0, -5.0},
      // Only the pressure kept: the temperature follows the rule (120 + 50),
      // and the vacuum design is the kept -5 (full vacuum before).
      {"only -5 PSIG kept, at 5 PSIA", "english",
       {{"CpAllowResize", "No"}, {"CpDesignGaugePressure", Quantity(-5, "PSIG")}},
       5.0, 170.0, true, -5.0, -5.0},
      {"only -5 PSIG kept, at 5 PSIA", "metric",
       {{"CpAllowResize", "No"}, {"CpDesignGaugePressure", Quantity(-5, "PSIG")}},
       5.0, 170.0, true, -5.0, -5.0},
      // At 150 PSIA: a kept 14.59 PSIA lies at the margin (none); 14.58 PSIA
      // beyond it: 14.58 - 14.696 = -0.116 PSIG; 14.6 PSIA at the limit.
      {"kept 14.59 PSIA at 150 PSIA", "english",
       {{"CpAllowResize", "No"}, {"CpDesignGaugePressure", Quantity(14.59, "PSIA")},
        {"CpDesignTemperature", Quantity(200, "DEG F")}},
       std::nullopt, 200.0, false, -0.106, std::nullopt},
      {"kept 14.58 PSIA at 150 PSIA", "english",
       {{"CpAllowResize", "No"}, {"CpDesignGaugePressure", Quantity(14.58, "PSIA")},
        {"CpDesignTemperature", Quantity(200, "DEG F")}},
       std::nullopt, 200.0, false, -0.116, -0.116},
      {"kept 14.58 PSIA at 150 PSIA", "metric",
       {{"CpAllowResize", "No"}, {"CpDesignGaugePressure", Quantity(14.58, "PSIA")},
        {"CpDesignTemperature", Quantity(200, "DEG F")}},
       std::nullopt, 200.0, false, -0.116, -0.116},
      {"kept 14.6 PSIA at 150 PSIA", "english",
       {{"CpAllowResize", "No"}, {"CpDesignGaugePressure", Quantity(14.6, "PSIA")},
        {"CpDesignTemperature", Quantity(200, "DEG F")}},
       std::nullopt, 200.0, false, -0.096, std::nullopt},
  };
  // 1 PSI = 6.894757 KPA; T(K) = (T(F) + 459.67) / 1.8.
  constexpr double kKpaPerPsi = 6.894757;
  for (const auto& c : kept) {
    const bool metric = std::string(c.unit_set) == "metric";
    Json document = Separator(c.unit_set);
    document["items"]["V-101"]["slots"] = c.item_slots;
    if (c.inlet_pressure) StreamSlots(document, "FLASH-IN")["PRESSURE"] = Quantity(*c.inlet_pressure, "PSIA");
    const char* temperature_units = metric ? "DEG K" : "DEG F";
    const double temperature =
        metric ? (c.design_temperature + 459.67) / 1.8 : c.design_temperature;
    const char* pressure_units = metric ? "KPAG" : "PSIG";
    const double scale = metric ? kKpaPerPsi : 1.0;
    std::vector<Expect> expects = {
        Number("V101COMP", "V-101", "CpDesignTemperature", temperature, temperature_units, 1e-6),
        Number("V101COMP", "V-101", "CpDesignGaugePressure", c.design_gauge * scale,
               pressure_units, 1e-5)};
    expects.push_back(c.operating_written
                          ? Number("V101COMP", "V-101", "CpOperatingTemperature",
                                   metric ? (120.0 + 459.67) / 1.8 : 120.0, temperature_units,
                                   1e-6)
                          : Absent("V101COMP", "V-101", "CpOperatingTemperature"));
    expects.push_back(c.vacuum ? Number("V101COMP", "V-101", "CpVacuumDesignGaugePressure",
                                        *c.vacuum * scale, pressure_units, 1e-5)
                               : Absent("V101COMP", "V-101", "CpVacuumDesignGaugePressure"));
    rows.push_back({std::string("vertical separator: ") + c.name + ", " + c.unit_set,
                    document.dump(2), {"--item", "V101COMP"}, 0, expects, {}, {}, true});
  }

  value_rule_table::CheckRows(rows);
}

// Given dimensions and the ratios of the design, through the dimensor
// command: a ratio of 0 is not given, a negative one or a share above 1 is
// warned and not used, and the default stands.
TEST(VesselValueRules, DimensionsAndRatios) {
  std::vector<Row> rows;
  using value_rule_table::Expect;
  constexpr const char* kFlowsOnly = "Vessel capacity will be based on inlet flows only.";

  // The README agitated vessel given 3 by 9.5 ft: that shell, π/4 × 3² ×
  // 9.5 = 67.1515 CF = 1.901536 M3, and nothing based on the flows. Without
  // dimensions its capacity does come from the inlet: 9000 LB/H at 62.4 PCF
  // for 10 min, 24.04 CF, 2.5 by 8 ft, 39.27 CF.
  for (const char* unit_set : {"english", "metric"}) {
    Json document = Readme("agitated", unit_set);
    Slots(document, "AG101COMP", "AG-101")["CpVesselDiameter"] = Quantity(3, "FEET");
    Slots(document, "AG101COMP", "AG-101")["CpTangentTangentHeight"] = Quantity(9.5, "FEET");
    rows.push_back({std::string("agitated vessel: both dimensions given, ") + unit_set,
                    document.dump(2), {"--item", "AG101COMP"}, 0,
                    {Number("AG101COMP", "AG-101", "CpVesselDiameter", 3.0, "FEET", 1e-12),
                     Number("AG101COMP", "AG-101", "CpTangentTangentHeight", 9.5, "FEET", 1e-12),
                     Number("AG101COMP", "AG-101", "CpLiquidVolume", 67.15154, "CF", 1e-6)},
                    {}, {kFlowsOnly}, true});
  }
  const std::vector<Expect> agitated = {
      Number("AG101COMP", "AG-101", "CpVesselDiameter", 2.5, "FEET", 1e-12),
      Number("AG101COMP", "AG-101", "CpTangentTangentHeight", 8.0, "FEET", 1e-12),
      Number("AG101COMP", "AG-101", "CpLiquidVolume", 39.26991, "CF", 1e-6)};
  // The agitated vessel's criterion "Process Vessel Height to Diameter
  // Ratio" under the item's model: -2 is named and not used, 0 is not
  // given; the default 3 stands and the vessel is the control's 2.5 by 8 ft.
  // (It failed "Vessel diameter cannot be calculated.")
  const struct {
    double ratio;
    const char* unit_set;
    const char* warning;
  } agitated_ratios[] = {
      {-2.0, "english",
       "\"Process Vessel Height to Diameter Ratio\" of -2 is not above 0: it is not used."},
      {-2.0, "metric",
       "\"Process Vessel Height to Diameter Ratio\" of -2 is not above 0: it is not used."},
      {0.0, "english", nullptr},
  };
  for (const auto& c : agitated_ratios) {
    Json document = Readme("agitated", c.unit_set);
    document["items"]["AG-101"] = {{"model", "DAT JACKETED"}, {"slots", Json::object()}};
    document["design_criteria"]["DAT JACKETED"] = {
        {"Process Vessel Height to Diameter Ratio", c.ratio}};
    std::vector<std::string> has;
    std::vector<std::string> lacks = {"cannot be calculated"};
    if (c.warning != nullptr) {
      has.push_back(c.warning);
    } else {
      lacks.push_back("is not above 0");
    }
    rows.push_back({std::string("agitated vessel: ratio criterion ") + std::to_string(c.ratio) +
                        ", " + c.unit_set,
                    document.dump(2), {"--item", "AG101COMP"}, 0, agitated, has, lacks, true});
  }

  // The drum's "Vapor area / cross sectional area" is a fraction: 20 (as a
  // criterion under the item's model or on the project item) is named and
  // not used, and so is -2; the default 0.2 stands: the README drum, 4.5 by
  // 13 ft, 206.756 CF (hand-worked beside the 5 % rows above). (20 failed
  // "Vessel Capacity could not be calculated."; -2 was dropped without a
  // word.) At 1 the vapour leaves the liquid no room: the design refuses it.
  const std::vector<Expect> drum = {
      Number("V102COMP", "V-102", "CpVesselDiameter", 4.5, "FEET", 1e-12),
      Number("V102COMP", "V-102", "CpTangentTangentLength", 13.0, "FEET", 1e-12),
      Number("V102COMP", "V-102", "CpLiquidVolume", 206.75607, "CF", 1e-6),
      Number("V102COMP", "V-102", "Vapor area / cross sectional area", 0.2, "", 1e-12)};
  const struct {
    double share;
    bool criterion;
    const char* unit_set;
    const char* warning;
  } shares[] = {
      {20.0, true, "english",
       "\"Vapor area / cross sectional area\" of 20 is no fraction between 0 and 1: it is not "
       "used."},
      {20.0, false, "english",
       "\"Vapor area / cross sectional area\" of 20 is no fraction between 0 and 1: it is not "
       "used."},
      {20.0, false, "metric",
       "\"Vapor area / cross sectional area\" of 20 is no fraction between 0 and 1: it is not "
       "used."},
      {-2.0, true, "english",
       "\"Vapor area / cross sectional area\" of -2 is no fraction between 0 and 1: it is not "
       "used."},
      {-2.0, false, "english",
       "\"Vapor area / cross sectional area\" of -2 is no fraction between 0 and 1: it is not "
       "used."},
  };
  for (const auto& c : shares) {
    Json document = Drum(c.unit_set);
    document["items"]["V-102"] = {{"model", "DHT HORIZ DRUM"}, {"slots", Json::object()}};
    if (c.criterion) {
      document["design_criteria"]["DHT HORIZ DRUM"] = {
          {"Vapor area / cross sectional area", c.share}};
    } else {
      document["items"]["V-102"]["slots"]["Vapor area / cross sectional area"] = c.share;
    }
    rows.push_back({std::string("horizontal drum: vapour share ") + std::to_string(c.share) +
                        (c.criterion ? " as a criterion, " : " on the project item, ") +
                        c.unit_set,
                    document.dump(2), {"--item", "V102COMP"}, 0, drum, {c.warning},
                    {"could not be calculated"}, true});
  }
  rows.push_back({"horizontal drum: control, no vapour share given", Drum("english").dump(2),
                  {"--item", "V102COMP"}, 0, drum, {}, {"no fraction"}, true});
  {
    Json document = Drum("english");
    document["items"]["V-102"] = {{"model", "DHT HORIZ DRUM"},
                                  {"slots", {{"Vapor area / cross sectional area", 1}}}};
    rows.push_back({"horizontal drum: vapour share 1, the whole section", document.dump(2),
                    {"--item", "V102COMP"}, 1,
                    {Absent("V102COMP", "V-102", "CpVesselDiameter"),
                     Absent("V102COMP", "V-102", "CpLiquidVolume")},
                    {"Vessel Capacity could not be calculated."}, {"no fraction"}, true});
  }

  // The separator's project item ratio of -3 is named and not used: the
  // default 3 stands and is written (it was used as 3 without a word). D =
  // 5 ft from the vapour (4.61 ft); the level, 22.2 CF over 4.61 ft, 1.33
  // ft, is below the 4 ft minimum: 4 + 0.5 + 2 = 6.5 ft, 127.627 CF; in a
  // metric project 1250 + 150 + 600 MM = 6.56 → 7 ft, 137.445 CF.
  const struct {
    const char* unit_set;
    double volume;
  } separator_ratios[] = {{"english", 127.627}, {"metric", 137.4447}};
  for (const auto& [unit_set, volume] : separator_ratios) {
    Json document = Separator(unit_set);
    document["items"]["V-101"]["slots"]["Process Vessel Height to Diameter Ratio"] = -3;
    rows.push_back({std::string("vertical separator: project item ratio -3, ") + unit_set,
                    document.dump(2), {"--item", "V101COMP"}, 0,
                    {Number("V101COMP", "V-101", "Process Vessel Height to Diameter Ratio", 3.0,
                            "", 1e-12),
                     Number("V101COMP", "V-101", "CpLiquidVolume", volume, "CF", 1e-5)},
                    {"\"Process Vessel Height to Diameter Ratio\" of -3 is not above 0: it is "
                     "not used."},
                    {}, true});
  }

  // The tank's vapour free space is a share in PERCENT: {0.1, "FRACTION"}
  // is 10 %, as {10, "PERCENT"} and the default; a plain 150 is no share of
  // the tank, named and not used. 2000 / 50 = 40 CF/H × 720 h = 28 800 CF /
  // 0.9 = 32 000 CF: 42 by 23.5 ft either way.
  const struct {
    const char* name;
    Json value;
    const char* warning;
  } free_spaces[] = {
      {"0.1 FRACTION", Quantity(0.1, "FRACTION"), nullptr},
      {"10 PERCENT", Quantity(10, "PERCENT"), nullptr},
      {"plain 150", 150,
       "\"Vapor Free Space (% of Total Storage Vessel Volume)\" of 150 is no fraction between 0 "
       "and 1: it is not used."},
  };
  for (const auto& c : free_spaces) {
    Json document = Fixture("storage.json");
    document["items"]["TK-1"]["slots"]["Vapor Free Space (% of Total Storage Vessel Volume)"] =
        c.value;
    std::vector<std::string> has;
    if (c.warning != nullptr) has.push_back(c.warning);
    rows.push_back({std::string("storage tank: vapour free space ") + c.name, document.dump(2),
                    {"--item", "TK1COMP"}, 0,
                    {Number("TK1COMP", "TK-1", "CpVesselDiameter", 42.0, "FEET", 1e-12),
                     Number("TK1COMP", "TK-1", "CpVesselHeight", 23.5, "FEET", 1e-12),
                     Number("TK1COMP", "TK-1",
                            "Vapor Free Space (% of Total Storage Vessel Volume)", 10.0, "",
                            1e-12)},
                    has, {}, true});
  }

  // One run: a later run reads the dimensions of the first back as given.
  rows.push_back({"agitated vessel: control, no dimensions given",
                  Readme("agitated", "english").dump(2), {"--item", "AG101COMP"}, 0, agitated,
                  {kFlowsOnly}, {}, false});

  value_rule_table::CheckRows(rows);
}

}  // namespace
