// The exchanger's reads of a number through `dimensor size`: a number's own
// units hold wherever it is read (a utility entry, the property database's
// film resistances, tube wall conductivities and air-cooler limits), units of
// another measure are warned and not used, English and metric.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "hx_user_test_support.h"

namespace {

using nlohmann::json;
using namespace hx_user_test;

constexpr const char* kPropertyDb = "C:\\KVP\\SYSTEM\\zedivi";

json& PropertyObject(json& doc, const char* object) {
  return doc["system_databases"][kPropertyDb][object]["slots"];
}

}  // namespace

// Rows, each in an English and a metric project:
//   CW given {23.8889, "DEG C"} -> {37.7778, "DEG C"} (75 -> 100 DEG F,
//   whatever "Temperature units" say) for the README water cooler: suitable,
//   U = 1 / (0.006 + 0.002 / 0.75) = 115.385, F 0.887832, LMTD 54.4347,
//   2.31E6 / (115.385 x 0.887832 x 54.4347) = 414.245 SF.
//   Water film {0.00035222, "M2 K/W"} = 0.002 H SF DEG F/BTU (x 1/0.17611):
//   the README exchanger keeps U 115.385, 3.6E6 / (115.385 x 0.910481 x
//   139.042) = 246.454 SF.
//   Tube wall "CS" {44.9991, "W/M/K"} = 26 BTU/H/FT/DEG F (x 1/1.730735):
//   U = 1 / (0.006 + 0.002 / 0.75 + (0.125 / 12) / 26) = 110.286, 257.848 SF;
//   the control {26, "BTU/H/FT/DEG F"} gives the same.
//   Air-cooler "U_AC LOWER LIMIT - Sensible" {100, "PSIA"} with the upper
//   limit 120: warned and not used, U the middle of 8 and 120 = 64; air 77
//   -> 87 DEG F against 220 -> 140: LMTD (133 - 63) / ln(133 / 63) =
//   93.6813, R 8, P 10 / 143, F 0.984172, 1.44E6 / (64 x 0.984172 x 93.6813)
//   = 244.039 SF (the limit taken as 100 would give U 110, 141.986 SF).
TEST(HxValueRules, NumbersAreReadInTheUnitsTheyCarry) {
  const struct {
    const char* name;
    const char* sample;
    const char* db;
    const char* item;
    std::function<void(json&)> edit;
    const char* area_slot;
    double u, area_sf;
    const char* warning;  // null: none of "is given in"
  } cases[] = {
      {"utility in DEG C", "exchanger-utility", "E202COMP", "E-202",
       [](json& doc) {
         json& cw = doc["databases"]["UTILITY"]["CW"]["slots"];
         cw["Inlet temperature"] = Value(23.888888888888889, "DEG C");
         cw["Exit temperature"] = Value(37.777777777777779, "DEG C");
       },
       "CpHeatTransferArea", 115.385, 414.245, nullptr},
      {"film resistance in M2 K/W", "exchanger", "E201COMP", "E-201",
       [](json& doc) {
         PropertyObject(doc, "Water")["Film resistance - sensible - heating"] =
             Value(0.00035222, "M2 K/W");
       },
       "CpHeatTransferArea", 115.385, 246.454, nullptr},
      {"wall conductivity in W/M/K", "exchanger", "E201COMP", "E-201",
       [](json& doc) {
         PropertyObject(doc, "Thermal Conductivity - Tube Materials")["CS"] =
             Value(44.9991, "W/M/K");
       },
       "CpHeatTransferArea", 110.286, 257.848, nullptr},
      {"wall conductivity in BTU/H/FT/DEG F", "exchanger", "E201COMP", "E-201",
       [](json& doc) {
         PropertyObject(doc, "Thermal Conductivity - Tube Materials")["CS"] =
             Value(26, "BTU/H/FT/DEG F");
       },
       "CpHeatTransferArea", 110.286, 257.848, nullptr},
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
       "heat-transfer coefficient are expected. The value is not used."},
  };
  for (const char* unit_set : kUnitSets) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << unit_set << ", " << c.name);
      json doc = SampleIn(c.sample, unit_set);
      c.edit(doc);
      const std::string path = Scratch(doc, "units.json");
      const app_test::CommandRun run = app_test::RunArgs({"size", path, "--item", c.db});
      EXPECT_EQ(run.status, 0) << run.out;
      app_test::SavedDocument saved(path);
      ASSERT_TRUE(saved.Loaded());
      EXPECT_NEAR(saved.Number(c.db, c.item, "Overall U", "BTU/H/SF/DEG F").value_or(-1), c.u,
                  1e-3);
      EXPECT_NEAR(saved.Number(c.db, c.item, c.area_slot, "SF").value_or(-1), c.area_sf, 1e-3);
      if (c.warning != nullptr) {
        EXPECT_NE(run.out.find(c.warning), std::string::npos) << run.out;
      } else {
        EXPECT_EQ(run.out.find("is given in"), std::string::npos) << run.out;
      }
      app_test::RemoveScratch(path);
    }
  }
}

// A design input below 0 is warned naming its slot and value and not used,
// on each layer the exchanger reads it from; the design goes on as without
// it, English and metric:
//   "Overall U" -80 on the project item: U worked out, 1 / (0.006 + 0.002 /
//   0.75) = 115.385, 3.6E6 / (115.385 x 0.910481 x 139.042) = 246.454 SF.
//   "CpNumberShells" -3 on the component record: one shell, the same.
//   The utility's "Energy transfer per unit mass" -50 BTU/LB, cooling the
//   README process to 90 DEG F: 60,000 x 0.55 x 90 = 2.97E6 BTU/H over the
//   water's 1 BTU/LB/DEG F x (100 - 75) = 25 BTU/LB = 118,800 LB/H (+50
//   would give 59,400).
TEST(HxValueRules, NegativeDesignInputsAreWarnedAndNotUsed) {
  const struct {
    const char* name;
    const char* sample;
    const char* db;
    const char* item;
    std::function<void(json&)> edit;
    const char* warning;
    double area_sf;     // 0: not checked
    double cw_lb_per_h;  // 0: not checked
  } cases[] = {
      {"Overall U on the project item", "exchanger", "E201COMP", "E-201",
       [](json& doc) { doc["items"]["E-201"]["slots"]["Overall U"] = Value(-80, "BTU/H/SF/DEG F"); },
       "\"Overall U\" of -80 BTU/H/SF/DEG F is not above 0: it is not used.", 246.454, 0},
      {"CpNumberShells on the component record", "exchanger", "E201COMP", "E-201",
       [](json& doc) { Record(doc, "E201COMP", "E-201")["CpNumberShells"] = -3; },
       "\"CpNumberShells\" of -3 is not above 0: it is not used.", 246.454, 0},
      {"utility energy per mass", "exchanger-utility", "E202COMP", "E-202",
       [](json& doc) {
         doc["streams"]["PROCESS"]["P-OUT"]["slots"]["TEMPERATURE"] = Value(90, "DEG F");
         json& cw = doc["databases"]["UTILITY"]["CW"]["slots"];
         cw["Energy transfer per unit mass"] = -50;
         cw["Energy units"] = "BTU/LB";
       },
       "\"Energy transfer per unit mass\" of -50 BTU/LB is not above 0: it is not used.", 0, 118800},
  };
  for (const char* unit_set : kUnitSets) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << unit_set << ", " << c.name);
      json doc = SampleIn(c.sample, unit_set);
      c.edit(doc);
      const std::string path = Scratch(doc, "negative.json");
      const app_test::CommandRun run = app_test::RunArgs({"size", path, "--item", c.db});
      EXPECT_EQ(run.status, 0) << run.out;
      EXPECT_NE(run.out.find("  warning: " + std::string(c.warning) + "\n"), std::string::npos)
          << run.out;
      app_test::SavedDocument saved(path);
      ASSERT_TRUE(saved.Loaded());
      EXPECT_NEAR(saved.Number(c.db, c.item, "Overall U", "BTU/H/SF/DEG F").value_or(-1), 115.385,
                  1e-3);
      if (c.area_sf > 0) {
        EXPECT_NEAR(saved.Number(c.db, c.item, "CpHeatTransferArea", "SF").value_or(-1),
                    c.area_sf, 1e-3);
      }
      if (c.cw_lb_per_h > 0) {
        EXPECT_NEAR(StreamFlowLbPerHour(path, "CW Inlet"), c.cw_lb_per_h, 1e-6 * c.cw_lb_per_h);
      }
      app_test::RemoveScratch(path);
    }
  }
}
