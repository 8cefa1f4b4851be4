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
       "\"CpNumberShells\" of -3 is not above 0: it is not used.", false, nullptr, nullptr},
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
