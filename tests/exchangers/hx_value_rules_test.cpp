// The exchanger's reads of a number through `dimensor size`, one table: a
// number's own units hold wherever it is read (a utility entry, the property
// database's film resistances, tube wall conductivities and air-cooler
// limits), units of another measure are warned and not used, and a design
// input below 0 is warned and not used; English and metric.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "hx_user_test_support.h"
#include "tests/support/value_rule_table.h"

namespace {

using nlohmann::json;
using namespace hx_user_test;

constexpr const char* kPropertyDb = "C:\\KVP\\SYSTEM\\zedivi";

json& PropertyObject(json& doc, const char* object) {
  return doc["system_databases"][kPropertyDb][object]["slots"];
}

}  // namespace

// Rows, each in an English and a metric project:
//   Rule 1, the units a number carries:
//   CW given {23.8889, "DEG C"} -> {37.7778, "DEG C"} (75 -> 100 DEG F,
//   whatever "Temperature units" say) for the README water cooler: suitable,
//   U = 1 / (0.006 + 0.002 / 0.75) = 115.385, F 0.887832, LMTD 54.4347,
//   2.31E6 / (115.385 x 0.887832 x 54.4347) = 414.245 SF.
//   Water film {0.00035222, "M2 K/W"} = 0.002 H SF DEG F/BTU (x 1/0.17611):
//   the README exchanger keeps U 115.385, 3.6E6 / (115.385 x 0.910481 x
//   139.042) = 246.454 SF (taken as stored: U 154.568).
//   Tube wall "CS" {44.9991, "W/M/K"} = 26 BTU/H/FT/DEG F (x 1/1.730735):
//   U = 1 / (0.006 + 0.002 / 0.75 + (0.125 / 12) / 26) = 110.286, 257.848 SF;
//   the control {26, "BTU/H/FT/DEG F"} gives the same.
//   Air-cooler "U_AC LOWER LIMIT - Sensible" {100, "PSIA"} with the upper
//   limit 120: warned and not used, U the middle of 8 and 120 = 64; air 77
//   -> 87 DEG F against 220 -> 140: LMTD (133 - 63) / ln(133 / 63) =
//   93.6813, R 8, P 10 / 143, F 0.984172, 1.44E6 / (64 x 0.984172 x 93.6813)
//   = 244.039 SF (the limit taken as 100 would give U 110, 141.986 SF).
//   Rule 5, a design input below 0, warned naming its slot and value and not
//   used, the design going on as without it:
//   "Overall U" -80 on the project item: U worked out, 115.385, 246.454 SF.
//   "CpNumberShells" -3 on the component record: one shell, the same.
//   The utility's "Energy transfer per unit mass" -50 BTU/LB, cooling the
//   README process to 90 DEG F: 60,000 x 0.55 x 90 = 2.97E6 BTU/H over the
//   water's 1 BTU/LB/DEG F x (100 - 75) = 25 BTU/LB = 118,800 LB/H =
//   53,886.8 KG/H (+50 would give 59,400).
TEST(HxValueRules, ExchangerReadsFollowTheSharedRules) {
  using value_rule_table::Number;
  // A figure to six significant digits.
  constexpr double kSixDigits = 4e-6;
  struct Case {
    const char* name;
    const char* sample;
    const char* db;
    const char* item;
    std::function<void(json&)> edit;
    const char* area_slot;
    double u, area_sf;
    const char* warning;  // null: none of "is given in" / "is not above 0"
    bool three_runs;
    const char* report_english;  // a line the report holds, by unit set
    const char* report_metric;
  };
  const Case cases[] = {
      {"utility in DEG C", "exchanger-utility", "E202COMP", "E-202",
       [](json& doc) {
         json& cw = doc["databases"]["UTILITY"]["CW"]["slots"];
         cw["Inlet temperature"] = Value(23.888888888888889, "DEG C");
         cw["Exit temperature"] = Value(37.777777777777779, "DEG C");
       },
       "CpHeatTransferArea", 115.385, 414.245, nullptr, true, "Utility CW suitable",
       "Utility CW suitable"},
      {"film resistance in M2 K/W", "exchanger", "E201COMP", "E-201",
       [](json& doc) {
         PropertyObject(doc, "Water")["Film resistance - sensible - heating"] =
             Value(0.00035222, "M2 K/W");
       },
       "CpHeatTransferArea", 115.385, 246.454, nullptr, true, nullptr, nullptr},
      {"wall conductivity in W/M/K", "exchanger", "E201COMP", "E-201",
       [](json& doc) {
         PropertyObject(doc, "Thermal Conductivity - Tube Materials")["CS"] =
             Value(44.9991, "W/M/K");
       },
       "CpHeatTransferArea", 110.286, 257.848, nullptr, true, nullptr, nullptr},
      {"wall conductivity in BTU/H/FT/DEG F", "exchanger", "E201COMP", "E-201",
       [](json& doc) {
         PropertyObject(doc, "Thermal Conductivity - Tube Materials")["CS"] =
             Value(26, "BTU/H/FT/DEG F");
       },
       "CpHeatTransferArea", 110.286, 257.848, nullptr, true, nullptr, nullptr},
      {"air-cooler limit in PSIA", "air-cooler", "E203COMP", "E-203",
       [](json& doc) {
         doc["streams"]["PROCESS"]["A-IN"]["slots"]["PRIMARY FLUID COMPONENT"] =
             "Light Hydrocarbon Liquid";
         json& fluid = PropertyObject(doc, "Light Hydrocarbon Liquid");
         fluid["U_AC LOWER LIMIT - Sensible"] = Value(100, "PSIA");
         fluid["U_AC UPPER LIMIT - Sensible"] = Value(120, "BTU/H/SF/DEG F");
       },
       "CpBareTubeAreaFirstService", 64, 244.039,
       "\"U_AC LOWER LIMIT - sensible\" is given in PSIA, units of pressure; units of "
       "heat-transfer coefficient are expected. The value is not used.",
       true, nullptr, nullptr},
      {"Overall U -80 on the project item", "exchanger", "E201COMP", "E-201",
       [](json& doc) {
         doc["items"]["E-201"]["slots"]["Overall U"] = Value(-80, "BTU/H/SF/DEG F");
       },
       "CpHeatTransferArea", 115.385, 246.454,
       "\"Overall U\" of -80 BTU/H/SF/DEG F is not above 0: it is not used.", false, nullptr,
       nullptr},
      {"CpNumberShells -3 on the component record", "exchanger", "E201COMP", "E-201",
       [](json& doc) { Record(doc, "E201COMP", "E-201")["CpNumberShells"] = -3; },
       "CpHeatTransferArea", 115.385, 246.454,
       "Object \"E-201\": \"CpNumberShells\" of -3 is no count of 1 or more: it is not used.",
       false, nullptr, nullptr},
      {"utility energy per mass -50", "exchanger-utility", "E202COMP", "E-202",
       [](json& doc) {
         doc["streams"]["PROCESS"]["P-OUT"]["slots"]["TEMPERATURE"] = Value(90, "DEG F");
         json& cw = doc["databases"]["UTILITY"]["CW"]["slots"];
         cw["Energy transfer per unit mass"] = -50;
         cw["Energy units"] = "BTU/LB";
       },
       "CpHeatTransferArea", 115.385, 1315.397,
       "\"Energy transfer per unit mass\" of -50 BTU/LB is not above 0: it is not used.", false,
       "    CW Inlet: 118800 LB/H\n", "    CW Inlet: 53886.8 KG/H\n"},
  };
  std::vector<value_rule_table::Row> rows;
  for (const char* unit_set : kUnitSets) {
    const bool metric = std::string(unit_set) == "metric";
    for (const Case& c : cases) {
      json doc = SampleIn(c.sample, unit_set);
      c.edit(doc);
      value_rule_table::Row row;
      row.name = std::string(unit_set) + ", " + c.name;
      row.document = doc.dump(1);
      row.args = {"--item", c.db};
      row.expects = {Number(c.db, c.item, "Overall U", c.u, "BTU/H/SF/DEG F", kSixDigits),
                     Number(c.db, c.item, c.area_slot, c.area_sf, "SF", kSixDigits)};
      if (c.warning != nullptr) {
        row.report_has.push_back(std::string("  warning: ") + c.warning + "\n");
      } else {
        row.report_lacks = {"is given in", "is not above 0"};
      }
      const char* line = metric ? c.report_metric : c.report_english;
      if (line != nullptr) row.report_has.push_back(line);
      row.three_runs = c.three_runs;
      rows.push_back(row);
    }
  }
  value_rule_table::CheckRows(rows);
}

namespace {

using value_rule_table::Absent;
using value_rule_table::Number;

// A figure to six significant digits.
constexpr double kSix = 4e-6;

// The exchanger of fixed terminals: H1 300 -> H2 `hot_out`, C1 100 -> C2
// `cold_out` DEG F, "DUTY" 3E6 BTU/H on the component record, "Overall U"
// 100 on the project item.
json FixedTerminals(const char* unit_set, double hot_out, double cold_out) {
  json doc = SampleIn("exchanger", unit_set);
  Temperatures(doc, {300, hot_out, 100, cold_out}, "DEG F");
  Record(doc, "E201COMP", "E-201")["DUTY"] = Value(3e6, "BTU/H");
  ProjectItem(doc, "E-201")["Overall U"] = Value(100, "BTU/H/SF/DEG F");
  return doc;
}

// The README air cooler with "Overall U" 60 on the project item.
json AirCooler(const char* unit_set) {
  json doc = SampleIn("air-cooler", unit_set);
  ProjectItem(doc, "E-203")["Overall U"] = Value(60, "BTU/H/SF/DEG F");
  return doc;
}

void Air(json& doc, const char* key, double in, double out) {
  json& criteria = doc["design_criteria"][key];
  criteria["Air Cooler Inlet Temperature"] = Value(in, "DEG F");
  criteria["Air Cooler Exit Temperature"] = Value(out, "DEG F");
}

value_rule_table::Row SizedRow(const std::string& name, const json& doc, const char* db) {
  value_rule_table::Row row;
  row.name = name;
  row.document = doc.dump(1);
  row.args = {"--item", db};
  row.three_runs = true;
  return row;
}

}  // namespace

// Rows, each in an English and a metric project, three runs:
//   Air cooler, 1.44E6 BTU/H (30,000 LB/H x 0.6 x 80), U 60: one air for F
//   and the engine's LMTD, read under the item's model, else "DHE AIR
//   COOLER". Air 95 -> 125 DEG F: LMTD (95 - 45) / ln(95 / 45) = 66.9152;
//   P = 30 / 125 = 0.24, R = 80 / 30: Bowman-Mueller-Nagle F 0.899973 (the
//   fit, 1.208 x 0.12 + 0.8037 = 0.9487, is higher); 1.44E6 / (60 x 0.899973
//   x 66.9152) = 398.526 SF, with or without a model of the item's own. No
//   criteria (control): 77 -> 87, LMTD 93.6813, F 0.984172, 260.308 SF.
//   Air 100 -> 280 DEG F against 300 -> 120: R = 1, P = 0.9; a pass reaches
//   P1 < 2 / (2 + sqrt 2) = 0.585786, P1 = 0.9 / (0.1 N + 0.9): N > 6.36, at
//   least 7 shells: exit 1 and no design written.
//   UA of a kept area = duty / (F x LMTD): hot 300 -> 200, cold 100 -> 150,
//   P 0.25, R 2: F 0.942046, LMTD 50 / ln 1.5 = 123.315; 3E6 / (0.942046 x
//   123.315) = 25,824.5 BTU/H/DEG F, with "CpHeatTransferArea" 500 SF, and
//   with "RAW SURFACE AREA" 300 SF x 1.2 = 360 SF; the README utility
//   exchanger with 500 SF: 2.31E6 / (0.887832 x 54.4347) = 47,797.5.
//   Shells in series, hot 300 -> 150, cold 100 -> 250: R = 1, both ends 50,
//   LMTD 50; F of 10^5 shells and more is 1 (P1 tiny): 3E6 / (100 x 50) =
//   600 SF. Capacities of R 2 (20,000 and 40,000 LB/H at 1 BTU/LB/DEG F)
//   against terminals of R 1 leave no train of 3 shells: said, and the one
//   shell's fit, 1.208 x (-0.5) + 0.8037 = 0.1997, stands: 3004.51 SF.
//   Side heater, 2.4E6 BTU/H, U 50, LMTD 60: a given F of 1.5 is said and
//   0.9 used on every run (888.889 SF); an inlet at 0 DEG F is a
//   temperature: 2.4E6 / (50 x 0.9 x 60) = 888.889 SF.
TEST(HxValueRules, OneAirKeptAreasShellTrainsAndSideHeaterChecks) {
  const std::string too_few_shells = "at least 7 shells in series. The item is not sized.";
  const std::string f_above_one =
      "Temperature Correction Factor (  1.50) given is above 1 and is not used.";
  std::vector<value_rule_table::Row> rows;
  for (const char* unit_set : kUnitSets) {
    const std::string set = std::string(unit_set) + ", ";
    // A mean difference is saved in the project's units of a difference:
    // DEG C of 1.8 DEG F each in a metric project.
    const bool metric = std::string(unit_set) == "metric";
    auto air_cooler = [&](const char* name, json doc, double lmtd, double area) {
      value_rule_table::Row row = SizedRow(set + name, doc, "E203COMP");
      row.expects = {Number("E203COMP", "E-203", "LMTD (Uncorrected)", metric ? lmtd / 1.8 : lmtd,
                            metric ? "DEG C" : "DEG F", kSix),
                     Number("E203COMP", "E-203", "CpBareTubeAreaFirstService", area, "SF", kSix)};
      rows.push_back(row);
    };
    json doc = AirCooler(unit_set);
    air_cooler("air cooler without criteria", doc, 93.6813, 260.308);
    Air(doc, "DHE AIR COOLER", 95, 125);
    air_cooler("air cooler without a model, air of \"DHE AIR COOLER\"", doc, 66.9152, 398.526);
    doc = AirCooler(unit_set);
    doc["items"]["E-203"]["model"] = "MY AC";
    Air(doc, "MY AC", 95, 125);
    Air(doc, "DHE AIR COOLER", 77, 87);
    air_cooler("air cooler with the air under its model", doc, 66.9152, 398.526);
    // Texts where the air's temperatures are wanted are said and not used:
    // the control's 77 -> 87 air stands.
    doc = AirCooler(unit_set);
    doc["design_criteria"]["DHE AIR COOLER"]["Air Cooler Inlet Temperature"] = "warm";
    doc["design_criteria"]["DHE AIR COOLER"]["Air Cooler Exit Temperature"] = "DEG F";
    air_cooler("air cooler with texts for its air", doc, 93.6813, 260.308);
    rows.back().report_has = {
        "\"Air Cooler Inlet Temperature\" holds the text \"warm\", no number: it is not used.",
        "\"Air Cooler Exit Temperature\" holds the text \"DEG F\", no number: it is not used."};

    doc = SampleIn("air-cooler", unit_set);
    doc["streams"]["PROCESS"]["A-IN"]["slots"]["TEMPERATURE"] = Value(300, "DEG F");
    doc["streams"]["PROCESS"]["A-OUT"]["slots"]["TEMPERATURE"] = Value(120, "DEG F");
    Air(doc, "DHE AIR COOLER", 100, 280);
    value_rule_table::Row row = SizedRow(set + "air cooler no bundle can reach", doc, "E203COMP");
    row.status = 1;
    row.report_has = {too_few_shells};
    for (const char* slot : {"CpBareTubeAreaFirstService", "Overall U", "DUTY", "CpNumberBays",
                             "CpPowerPerFan"})
      row.expects.push_back(Absent("E203COMP", "E-203", slot));
    rows.push_back(row);

    auto kept_area = [&](const char* name, json doc, const char* db, const char* item,
                         double area, double ua) {
      value_rule_table::Row row = SizedRow(set + name, doc, db);
      row.expects = {Number(db, item, "CpHeatTransferArea", area, "SF", kSix),
                     Number(db, item, "UA", ua, "BTU/H/DEG F", kSix)};
      rows.push_back(row);
    };
    doc = FixedTerminals(unit_set, 200, 150);
    Record(doc, "E201COMP", "E-201")["CpHeatTransferArea"] = Value(500, "SF");
    kept_area("given area 500 SF", doc, "E201COMP", "E-201", 500, 25824.5);
    doc = FixedTerminals(unit_set, 200, 150);
    ProjectItem(doc, "E-201")["RAW SURFACE AREA"] = Value(300, "SF");
    ProjectItem(doc, "E-201")["Heat Exchanger Area Minimum Overdesign Factor"] = 1.2;
    kept_area("raw area 300 SF with overdesign 1.2", doc, "E201COMP", "E-201", 360, 25824.5);
    doc = SampleIn("exchanger-utility", unit_set);
    Record(doc, "E202COMP", "E-202")["CpHeatTransferArea"] = Value(500, "SF");
    kept_area("utility exchanger given 500 SF", doc, "E202COMP", "E-202", 500, 47797.5);

    for (const double shells : {1e5, 1e6, 1e8, 2147483647.0}) {
      doc = FixedTerminals(unit_set, 150, 250);
      Record(doc, "E201COMP", "E-201")["CpNumberShells"] = shells;
      row = SizedRow(set + "shells in series: " + std::to_string(shells), doc, "E201COMP");
      row.expects = {Number("E201COMP", "E-201", "TEMPERATURE CORRECTION FACTOR", 1.0, "", kSix),
                     Number("E201COMP", "E-201", "CpHeatTransferArea", 600, "SF", kSix)};
      row.report_lacks = {"warning: Temperature Correction Factor", "shells in series are needed"};
      rows.push_back(row);
    }
    doc = FixedTerminals(unit_set, 150, 250);
    Record(doc, "E201COMP", "E-201")["CpNumberShells"] = 3;
    json& streams = doc["streams"]["PROCESS"];
    streams["H1"]["slots"]["TOTAL MASS FLOW"] = Value(20000, "LB/H");
    streams["H1"]["slots"]["LIQUID SPECIFIC HEAT CAPACITY"] = Value(1, "BTU/LB/DEG F");
    streams["C2"]["slots"]["TOTAL MASS FLOW"] = Value(40000, "LB/H");
    streams["C2"]["slots"]["LIQUID SPECIFIC HEAT CAPACITY"] = Value(1, "BTU/LB/DEG F");
    row = SizedRow(set + "capacities contradict the terminals", doc, "E201COMP");
    row.expects = {Number("E201COMP", "E-201", "TEMPERATURE CORRECTION FACTOR", 0.1997, "", kSix),
                   Number("E201COMP", "E-201", "CpHeatTransferArea", 3004.51, "SF", kSix)};
    row.report_has = {
        "The train of 3 shells in series cannot be formed: the streams' flows and heat "
        "capacities give a capacity-rate ratio R of 2, the terminal temperatures R 1."};
    rows.push_back(row);

    auto side_heater = [&](const char* name, json doc, const std::vector<std::string>& has) {
      value_rule_table::Row row = SizedRow(set + name, doc, "E204COMP");
      row.expects = {Number("E204COMP", "E-204", "TEMPERATURE CORRECTION FACTOR", 0.9, "", kSix),
                     Number("E204COMP", "E-204", "CpHeatTransferArea", 888.889, "SF", kSix)};
      row.report_has = has;
      rows.push_back(row);
    };
    doc = SampleIn("side-heater", unit_set);
    side_heater("side heater control", doc, {});
    ProjectItem(doc, "E-204")["TEMPERATURE CORRECTION FACTOR"] = 1.5;
    side_heater("side heater F 1.5", doc, {f_above_one});
    doc = SampleIn("side-heater", unit_set);
    doc["blocks"]["B1"]["slots"]["Inlet temperature"] = Value(0, "DEG F");
    side_heater("side heater inlet 0 DEG F", doc, {});
  }
  value_rule_table::CheckRows(rows);
}

// A metric project's results read back as inputs (the U the air-cooler
// engine chose, a duty in W) are those run 1 designed with: the plant's
// figures are the same double on every run.
TEST(HxValueRules, MetricResultsReadBackAsRunOneUsedThem) {
  json doc = json::parse(app_test::FileBytes(std::string(DIMENSOR_EXAMPLES) + "/exchanger-plant.json"));
  Metric(doc);
  const std::string path = Scratch(doc, "plant-metric.json");
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    ASSERT_EQ(app_test::RunArgs({"size", path}).status, 0);
    const json saved = json::parse(app_test::FileBytes(path));
    const json& area = saved["databases"]["E203COMP"]["E-203"]["slots"]["CpBareTubeAreaFirstService"];
    EXPECT_EQ(area["value"].get<double>(), 37.02429532448668);
    for (const char* stream : {"CW1 Inlet", "CW1 Exit"}) {
      const json& flow = saved["streams"]["KVP ADDED UTILITY"][stream]["slots"]["TOTAL MASS FLOW"];
      EXPECT_EQ(flow["value"].get<double>(), 4191.1934988) << stream;
    }
  }
  app_test::RemoveScratch(path);
}

// Rows, each in an English and a metric project, three runs:
//   Factors in the units they carry: the exchanger of fixed terminals (hot
//   300 -> 200, cold 100 -> 150, F 0.942046, LMTD 123.315, U 100): raw
//   3E6 / (100 x 0.942046 x 123.315) = 258.245 SF; an overdesign of {120,
//   "PERCENT"} on the project item or as the criterion of the item's model
//   is 1.2: 309.894 SF; {100, "PERCENT"} and 1 are 1: 258.245 SF. A given F
//   of {85, "PERCENT"} is 0.85: 3E6 / (100 x 0.85 x 123.315) = 286.211 SF;
//   {100, "PERCENT"} is 1: 243.280 SF; {100.0001, "PERCENT"} is above 1, said
//   and worked out: 258.245 SF. The side heater with {120, "PERCENT"}: 1.2 x
//   888.889 = 1066.67 SF; the air cooler (U 60): 1.2 x 260.308 = 312.369 SF.
//   A stream without its temperature: C1 absent or at -1000 DEG F fails
//   naming it (exit 1, nothing written); with LMTD 120 and F 0.9 given, 3E6 /
//   (100 x 0.9 x 120) = 277.778 SF and no F worked out; with UA 25,000, 25,000
//   / 100 = 250 SF and no F or LMTD written. A utility entry at -1000 / -900
//   DEG F, or without its inlet temperature, serves nothing: exit 1.
//   Impossible design states on the block are said and the design works
//   them out: the air cooler's tube at 220 DEG F, 50 PSIA x 1.1 -> 55 PSIA,
//   the larger with +25 PSI: 75 PSIA = 60.304 PSIG; the README exchanger's
//   shell 320 + 50 = 370 DEG F, 150 PSIA + 25 = 175 PSIA = 160.304 PSIG.
//   C1's "LIQUID MASS FLOW" -45,000 LB/H is said and left out (the figures
//   are those without it: C1's total 45,000 LB/H is its liquid, no phase
//   change, the README's 246.454 SF). Block "NUMBER OF SHELLS" -3 is said,
//   one shell.
TEST(HxValueRules, FactorsInTheirUnitsMissingTemperaturesAndImpossibleStates) {
  std::vector<value_rule_table::Row> rows;
  for (const char* unit_set : kUnitSets) {
    const std::string set = std::string(unit_set) + ", ";
    auto area = [&](const std::string& name, const json& doc, const char* db, const char* item,
                    const char* slot, double sf, std::vector<std::string> has = {}) {
      value_rule_table::Row row = SizedRow(set + name, doc, db);
      row.expects = {Number(db, item, slot, sf, "SF", kSix)};
      row.report_has = std::move(has);
      rows.push_back(row);
      return &rows.back();
    };
    const char* e201 = "E201COMP";
    const char* area_slot = "CpHeatTransferArea";
    const char* overdesign = "Heat Exchanger Area Minimum Overdesign Factor";
    json doc = FixedTerminals(unit_set, 200, 150);
    area("fixed terminals control", doc, e201, "E-201", area_slot, 258.245);
    ProjectItem(doc, "E-201")[overdesign] = Value(120, "PERCENT");
    area("overdesign 120 PERCENT on the project item", doc, e201, "E-201", area_slot, 309.894);
    doc = FixedTerminals(unit_set, 200, 150);
    doc["items"]["E-201"]["model"] = "DHE FIXED T S";
    doc["design_criteria"]["DHE FIXED T S"][overdesign] = Value(120, "PERCENT");
    area("overdesign 120 PERCENT as the criterion", doc, e201, "E-201", area_slot, 309.894);
    // A factor below 0 is refused, naming the item it was read from, and the
    // design is the one without it.
    doc = FixedTerminals(unit_set, 200, 150);
    ProjectItem(doc, "E-201")[overdesign] = -2;
    area("overdesign -2 on the project item", doc, e201, "E-201", area_slot, 258.245,
         {"Object \"E-201\": \"Heat Exchanger Area Minimum Overdesign Factor\" of -2 is not "
          "above 0: it is not used."});
    for (const auto& [given, label] :
         {std::pair{Value(100, "PERCENT"), "100 PERCENT"}, std::pair{json(1), "1"}}) {
      doc = FixedTerminals(unit_set, 200, 150);
      ProjectItem(doc, "E-201")[overdesign] = given;
      area(std::string("overdesign ") + label, doc, e201, "E-201", area_slot, 258.245);
    }
    const struct {
      const char* label;
      double percent;
      double sf;
      const char* warning;
    } f_rows[] = {{"F 85 PERCENT", 85, 286.211, nullptr},
                  {"F 100 PERCENT", 100, 243.280, nullptr},
                  {"F 100.0001 PERCENT", 100.0001, 258.245, "given is above 1 and is not used"}};
    for (const auto& f : f_rows) {
      doc = FixedTerminals(unit_set, 200, 150);
      ProjectItem(doc, "E-201")["TEMPERATURE CORRECTION FACTOR"] = Value(f.percent, "PERCENT");
      value_rule_table::Row* row = area(f.label, doc, e201, "E-201", area_slot, f.sf);
      if (f.warning != nullptr) row->report_has = {f.warning};
    }
    doc = SampleIn("side-heater", unit_set);
    ProjectItem(doc, "E-204")[overdesign] = Value(120, "PERCENT");
    area("side heater overdesign 120 PERCENT", doc, "E204COMP", "E-204", area_slot, 1066.67);
    doc = AirCooler(unit_set);
    ProjectItem(doc, "E-203")[overdesign] = Value(120, "PERCENT");
    area("air cooler overdesign 120 PERCENT", doc, "E203COMP", "E-203",
         "CpBareTubeAreaFirstService", 312.369);

    const std::string c1_named = "Stream \"C1\" gives no usable \"TEMPERATURE\"";
    for (const bool below_zero : {false, true}) {
      doc = FixedTerminals(unit_set, 200, 150);
      json& c1 = doc["streams"]["PROCESS"]["C1"]["slots"];
      if (below_zero)
        c1["TEMPERATURE"] = Value(-1000, "DEG F");
      else
        c1.erase("TEMPERATURE");
      value_rule_table::Row row =
          SizedRow(set + (below_zero ? "C1 at -1000 DEG F" : "C1 without TEMPERATURE"), doc, e201);
      row.status = 1;
      row.report_has = {c1_named};
      row.expects = {Absent(e201, "E-201", area_slot),
                     Absent(e201, "E-201", "TEMPERATURE CORRECTION FACTOR")};
      rows.push_back(row);
      if (below_zero) continue;
      json given = doc;
      ProjectItem(given, "E-201")["LMTD"] = Value(120, "DEG F");
      ProjectItem(given, "E-201")["TEMPERATURE CORRECTION FACTOR"] = 0.9;
      area("C1 without TEMPERATURE, LMTD and F given", given, e201, "E-201", area_slot, 277.778,
           {c1_named});
      given = doc;
      ProjectItem(given, "E-201")["UA"] = Value(25000, "BTU/H/DEG F");
      value_rule_table::Row* ua =
          area("C1 without TEMPERATURE, UA given", given, e201, "E-201", area_slot, 250, {c1_named});
      ua->expects.push_back(Absent(e201, "E-201", "TEMPERATURE CORRECTION FACTOR"));
      ua->expects.push_back(Absent(e201, "E-201", "LMTD (Uncorrected)"));
    }
    for (const bool impossible : {true, false}) {
      doc = SampleIn("exchanger-utility", unit_set);
      json& cw = doc["databases"]["UTILITY"]["CW"]["slots"];
      if (impossible) {
        cw["Inlet temperature"] = Value(-1000, "DEG F");
        cw["Exit temperature"] = Value(-900, "DEG F");
      } else {
        cw.erase("Inlet temperature");
      }
      value_rule_table::Row row = SizedRow(
          set + (impossible ? "utility entry at -1000 DEG F" : "utility entry without inlet"), doc,
          "E202COMP");
      row.status = 1;
      row.report_has = {"No appropriate utility available. Please check the utility specification file."};
      if (impossible) row.report_has.push_back("\"Inlet temperature\" of -1000 DEG F is below absolute zero");
      row.expects = {Absent("E202COMP", "E-202", "CpHeatTransferArea")};
      rows.push_back(row);
    }

    doc = SampleIn("air-cooler", unit_set);
    json& block = doc["blocks"]["B1"]["slots"];
    block["Tube Design Temperature"] = Value(-1000, "DEG F");
    block["Tube Design Pressure"] = Value(-50, "PSIA");
    value_rule_table::Row row = SizedRow(set + "air cooler impossible tube design", doc, "E203COMP");
    row.expects = {Number("E203COMP", "E-203", "CpDesignTemperatureInlet", 220, "DEG F", kSix),
                   Number("E203COMP", "E-203", "CpDesignGaugePressureFirstService", 60.304, "PSIG",
                          kSix)};
    row.report_has = {"\"Tube Design Temperature\" of -1000 DEG F is below absolute zero"};
    rows.push_back(row);
    doc = SampleIn("exchanger", unit_set);
    json& b1 = doc["blocks"]["B1"]["slots"];
    b1["Shell Design Temperature"] = Value(-1000, "DEG F");
    b1["Shell Design Pressure"] = Value(-50, "PSIA");
    row = SizedRow(set + "exchanger impossible shell design", doc, e201);
    row.expects = {Number(e201, "E-201", "CpDesignTemperatureShell", 370, "DEG F", kSix),
                   Number(e201, "E-201", "CpDesignTemperatureTube", 370, "DEG F", kSix),
                   Number(e201, "E-201", "CpDesignGaugePressureShell", 160.304, "PSIG", kSix)};
    rows.push_back(row);

    doc = SampleIn("exchanger", unit_set);
    json control = doc;
    doc["streams"]["PROCESS"]["C1"]["slots"]["LIQUID MASS FLOW"] = Value(-45000, "LB/H");
    row = SizedRow(set + "C1 LIQUID MASS FLOW -45000", doc, e201);
    row.report_has = {"Stream \"C1\" gives a negative \"LIQUID MASS FLOW\""};
    control["streams"]["PROCESS"]["C1"]["slots"].erase("LIQUID MASS FLOW");
    row.expects = {Number(e201, "E-201", area_slot, 246.454, "SF", kSix)};
    rows.push_back(row);
    row = SizedRow(set + "C1 without LIQUID MASS FLOW", control, e201);
    row.expects = {Number(e201, "E-201", area_slot, 246.454, "SF", kSix)};
    row.report_lacks = {"gives a negative"};
    rows.push_back(row);

    doc = SampleIn("exchanger", unit_set);
    doc["blocks"]["B1"]["slots"]["NUMBER OF SHELLS"] = -3;
    row = SizedRow(set + "block NUMBER OF SHELLS -3", doc, e201);
    row.expects = {Number(e201, "E-201", area_slot, 246.454, "SF", kSix)};
    row.report_has = {
        "Object \"B1\": \"NUMBER OF SHELLS\" of -3 is no count of 1 or more: it is not used."};
    rows.push_back(row);
  }
  value_rule_table::CheckRows(rows);
}

namespace {

json Plant(const char* unit_set) {
  json doc = json::parse(
      app_test::FileBytes(std::string(DIMENSOR_EXAMPLES) + "/exchanger-plant.json"));
  if (std::string(unit_set) == "metric") Metric(doc);
  return doc;
}

json Fixture(const char* name) {
  return json::parse(
      app_test::FileBytes(std::string(DIMENSOR_FIXTURES) + "/" + name));
}

}  // namespace

// Rows, each in an English and a metric project, three runs: each stream
// amount, wall and utility state is read by its measure, and a control with
// plain in-range values keeps its figures.
//   The example plant's air cooler E-203 with A-IN's "LIQUID MASS FLOW"
//   -30,000 LB/H: said naming the stream, the slot and the value, and left
//   out, so the figures are those of A-IN without the slot (the control),
//   whose total 30,000 LB/H is its liquid: the plant's 398.526 SF.
//   Shells in series, hot 300 -> 150, cold 100 -> 250, 10^5 shells: H1's
//   heat capacity -1 BTU/LB/DEG F is said and left out; the capacities give
//   no R, the terminals give R 1, F 1: 3E6 / (100 x 50) = 600 SF.
//   The README exchanger with the tube wall conductivity 26 BTU/H/FT/DEG F:
//   a block "tube thickness (sim)" of -0.1 INCHES is said and not used, the
//   built-in 0.125 IN wall stands: U = 1 / (0.006 + 0.002 / 0.75 + (0.125 /
//   12) / 26) = 110.286, 257.848 SF, as the control without it.
TEST(HxValueRules, StreamAmountsAndWallsByTheirMeasure) {
  std::vector<value_rule_table::Row> rows;
  for (const char* unit_set : kUnitSets) {
    const std::string set = std::string(unit_set) + ", ";
    json doc = Plant(unit_set);
    json& a_in = doc["streams"]["PROCESS"]["A-IN"]["slots"];
    a_in.erase("LIQUID MASS FLOW");
    value_rule_table::Row row = SizedRow(set + "plant E-203, A-IN without LIQUID MASS FLOW", doc,
                                         "E203COMP");
    row.expects = {Number("E203COMP", "E-203", "CpBareTubeAreaFirstService", 398.526, "SF", kSix)};
    row.report_lacks = {"gives a negative"};
    rows.push_back(row);
    a_in["LIQUID MASS FLOW"] = Value(-30000, "LB/H");
    row = SizedRow(set + "plant E-203, A-IN LIQUID MASS FLOW -30000", doc, "E203COMP");
    row.expects = {Number("E203COMP", "E-203", "CpBareTubeAreaFirstService", 398.526, "SF", kSix)};
    row.report_has = {
        "Stream \"A-IN\" gives a negative \"LIQUID MASS FLOW\" (-30000 LB/H): it is not used."};
    rows.push_back(row);

    doc = FixedTerminals(unit_set, 150, 250);
    Record(doc, "E201COMP", "E-201")["CpNumberShells"] = 1e5;
    json& h1 = doc["streams"]["PROCESS"]["H1"]["slots"];
    h1["TOTAL MASS FLOW"] = Value(20000, "LB/H");
    h1["LIQUID SPECIFIC HEAT CAPACITY"] = Value(-1, "BTU/LB/DEG F");
    row = SizedRow(set + "shells in series, H1 heat capacity -1", doc, "E201COMP");
    row.expects = {Number("E201COMP", "E-201", "TEMPERATURE CORRECTION FACTOR", 1.0, "", kSix),
                   Number("E201COMP", "E-201", "CpHeatTransferArea", 600, "SF", kSix)};
    row.report_has = {"Stream \"H1\" gives a negative \"LIQUID SPECIFIC HEAT CAPACITY\" (-1 "
                      "BTU/LB/DEG F): it is not used."};
    rows.push_back(row);

    // The README utility exchanger on its block's utility "CW": 60,000 x
    // 0.55 x 70 = 2.31E6 BTU/H over CW's 25 BTU/LB = 92,400 LB/H (41,911.9
    // KG/H), 414.245 SF; a block "UTILITY USAGE" of -1000 LB/H is said and
    // left out, the flow worked out as without it.
    for (const bool negative : {false, true}) {
      doc = SampleIn("exchanger-utility", unit_set);
      doc["blocks"]["B1"]["slots"]["UTILITY ID"] = "CW";
      if (negative) doc["blocks"]["B1"]["slots"]["UTILITY USAGE"] = Value(-1000, "LB/H");
      row = SizedRow(set + (negative ? "block UTILITY USAGE -1000" : "block utility CW"), doc,
                     "E202COMP");
      row.expects = {Number("E202COMP", "E-202", "CpHeatTransferArea", 414.245, "SF", kSix)};
      row.report_has = {std::string(unit_set) == "metric" ? "    CW Inlet: 41911.9 KG/H\n"
                                                          : "    CW Inlet: 92400 LB/H\n"};
      // The block is named as an object, not as a stream.
      const std::string said =
          "Object \"B1\" gives a negative \"UTILITY USAGE\" (-1000 LB/H): it is not used.";
      if (negative)
        row.report_has.push_back(said);
      else
        row.report_lacks = {said};
      rows.push_back(row);
    }

    for (const bool negative : {false, true}) {
      doc = SampleIn("exchanger", unit_set);
      doc["system_databases"]["C:\\KVP\\SYSTEM\\zedivi"]["Thermal Conductivity - Tube Materials"]
         ["slots"]["CS"] = Value(26, "BTU/H/FT/DEG F");
      if (negative) doc["blocks"]["B1"]["slots"]["tube thickness (sim)"] = Value(-0.1, "INCHES");
      row = SizedRow(set + (negative ? "block tube wall -0.1 INCHES" : "tube wall control"), doc,
                     "E201COMP");
      row.expects = {Number("E201COMP", "E-201", "Overall U", 110.286, "BTU/H/SF/DEG F", kSix),
                     Number("E201COMP", "E-201", "CpHeatTransferArea", 257.848, "SF", kSix)};
      const std::string said =
          "\"tube thickness (sim)\" of -0.1 INCHES is not above 0: it is not used.";
      if (negative)
        row.report_has = {said};
      else
        row.report_lacks = {said};
      rows.push_back(row);
    }
  }
  value_rule_table::CheckRows(rows);
}

// The simulator's own air on the air cooler E-302 is kept as a utility
// entry: one that holds the same air (80 -> 120 DEG F at 15 PSI) serves,
// and no other is added. An entry whose stored pressure is 0 PSI, no state
// a fluid can have, is said and matches nothing (a stored 0 used to match
// every pressure), so the air gets an entry of its own. English and metric,
// three runs: the second and third runs find the entry the first added.
TEST(HxValueRules, UtilityEntriesAreMatchedOnStates) {
  const char* kNewAir = "Air -15.000000 PSI 80.000000 DEG F";
  std::vector<value_rule_table::Row> rows;
  for (const char* unit_set : kUnitSets) {
    for (const bool impossible : {false, true}) {
      json doc = Fixture("exchangers/ex2_plant.json");
      if (std::string(unit_set) == "metric") Metric(doc);
      json& entry = doc["databases"]["UTILITY"]["AIR1"]["slots"];
      entry = {{"Description", "AIR1"},      {"Fluid", "Air"},
               {"Utility type", "Heat Source"}, {"Inlet temperature", 80},
               {"Exit temperature", 120},    {"Temperature units", "DEG F"},
               {"Pressure", impossible ? 0 : 15}, {"Pressure units", "PSI"}};
      value_rule_table::Row row =
          SizedRow(std::string(unit_set) + (impossible ? ", air entry at 0 PSI"
                                                       : ", air entry at 15 PSI"),
                   doc, "E302COMP");
      if (impossible) {
        row.report_has = {"\"Pressure\" of 0 PSI"};
        row.expects = {value_rule_table::Text("UTILITY", kNewAir, "Fluid", "Air")};
      } else {
        row.report_lacks = {"\"Pressure\" of"};
        row.expects = {Absent("UTILITY", kNewAir, "Fluid")};
      }
      rows.push_back(row);
    }
  }
  value_rule_table::CheckRows(rows);
}

// A plate-fin exchanger's dimensions are design inputs: PF-C's
// "CpExchangerLength" of -96 INCHES is said, naming the slot and the value
// as written, and the item goes on as without a length (the control): no
// volume from two dimensions, so the plate-fin program is needed, and
// without it the item is not sized; the stored entry stays. English and
// metric, three runs.
TEST(HxValueRules, PlateFinDimensionBelowZeroIsNotGiven) {
  const std::string said = "\"CpExchangerLength\" of -96 INCHES is not above 0: it is not used.";
  const std::string no_program = "Failed to create instance of RGDX Application.";
  std::vector<value_rule_table::Row> rows;
  for (const char* unit_set : kUnitSets) {
    for (const bool negative : {false, true}) {
      json doc = Fixture("rigorous/plate_fin.json");
      if (std::string(unit_set) == "metric") Metric(doc);
      json& record = Record(doc, "PFCCOMP", "PF-C");
      if (negative)
        record["CpExchangerLength"] = Value(-96, "INCHES");
      else
        record.erase("CpExchangerLength");
      value_rule_table::Row row = SizedRow(
          std::string(unit_set) + (negative ? ", PF-C length -96 INCHES" : ", PF-C without length"),
          doc, "PFCCOMP");
      row.status = 1;
      row.report_has = {no_program};
      if (negative)
        row.report_has.push_back(said);
      else
        row.report_lacks = {said};
      row.expects = {Absent("PFCCOMP", "PF-C", "CpExchangerVolume"),
                     Number("PFCCOMP", "PF-C", "CpExchangerWidth", 36, "INCHES", kSix)};
      if (negative)
        row.expects.push_back(Number("PFCCOMP", "PF-C", "CpExchangerLength", -96, "INCHES", kSix));
      else
        row.expects.push_back(Absent("PFCCOMP", "PF-C", "CpExchangerLength"));
      rows.push_back(row);
    }
  }
  value_rule_table::CheckRows(rows);
}
