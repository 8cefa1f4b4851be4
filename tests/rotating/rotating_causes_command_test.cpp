// Rotating items that cannot be sized name what is missing or wrong, through
// the dimensor command: a missing pressure is said as missing (not as a
// pressure order), a pressure order names both pressures, a cooling tower is
// named as one, a fluid without its heat capacity is named, and no item whose
// flow is known is told its flow cannot be calculated.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nlohmann/json.hpp"
#include "tests/solids/solids_test_support.h"
#include "tests/support/doc_json.h"

namespace {

using doc_json::StreamSlots;

using nlohmann::json;
using solids_test::Joined;
using solids_test::Quantity;

// A README sample as a document to edit.
json Readme(const std::string& sample) {
  return json::parse(solids_test::ReadText(std::string(DIMENSOR_FIXTURES) + "/readme/" + sample +
                                           ".json"));
}

// Texts that say a flow is missing: wrong for an item whose flow is known.
constexpr const char* kFlowBlamed[] = {"incomplete information",
                                       "Volumetric flow cannot be calculated"};

}  // namespace

// Each row: a README sample changed by `edit`, sized once; exit 1, the item
// not sized, its errors holding `causes` (whole lines, in this order, not
// necessarily next to each other), none of `absent_texts` in any line, and
// none of `absent_slots` written.
// The compressor's inlet gives 1200 / 0.08 = 15 000 CFH and the cooling
// tower's 6000 / 0.072 = 83 333 CFH: neither is blamed on its flow.
TEST(RotatingCauses, FailedItemsNameWhatIsMissingOrWrong) {
  const struct {
    const char* label;
    const char* sample;
    const char* database;
    const char* object;
    std::function<void(json&)> edit;
    std::vector<std::string> causes;
    std::vector<std::string> absent_texts;
    std::vector<const char*> absent_slots;
  } rows[] = {
      {"compressor without exit pressure", "compressor", "K101COMP", "K-101",
       [](json& d) { StreamSlots(d, "GAS-OUT").erase("PRESSURE"); },
       {"No exit pressure was found: neither the exit stream(s) (\"PRESSURE\") nor the block "
        "(\"Exit pressure -gauge\") gives one. The compressor cannot be sized."},
       {"lesser than", "Maximum exit P", kFlowBlamed[0], kFlowBlamed[1]},
       {"CpActualGasFlowrateInlet", "Error", "Compressor Overdesign Factor"}},
      // A turbo-expander lets the pressure fall from its inlet's.
      {"expander without inlet pressure", "compressor", "K101COMP", "K-101",
       [](json& d) {
         json& record = d["databases"]["K101COMP"]["equipment information"]["slots"];
         record["category code"] = "DTUR";
         record["item type code"] = "TURBOEXP";
         StreamSlots(d, "GAS-IN").erase("PRESSURE");
       },
       {"No inlet pressure was found: neither the inlet stream(s) (\"PRESSURE\") nor the block "
        "(\"Inlet pressure-gauge\") gives one. The expander cannot be sized."},
       {"lesser than", "Maximum exit P", kFlowBlamed[0], kFlowBlamed[1]},
       {"CpActualGasFlowrateInlet", "Error"}},
      // Exit 20 below inlet 30 PSIA: both named with their values.
      {"compressor exit below inlet", "compressor", "K101COMP", "K-101",
       [](json& d) { StreamSlots(d, "GAS-OUT")["PRESSURE"] = Quantity(20, "PSIA"); },
       {"Maximum exit pressure found to be lesser than the minimum inlet pressure.",
        "Maximum exit P =   20.000 PSI;", "Minimum inlet P =   30.000 PSI;",
        "Compressor cannot be sized with these inputs."},
       {kFlowBlamed[0], kFlowBlamed[1]},
       {"CpActualGasFlowrateInlet", "Error"}},
      {"cooling tower without pressures", "cooling-tower", "CT101COMP", "CT-101",
       [](json& d) {
         StreamSlots(d, "AIR-IN").erase("PRESSURE");
         StreamSlots(d, "AIR-OUT").erase("PRESSURE");
       },
       {"No inlet or exit pressure was found: neither the streams (\"PRESSURE\") nor the block "
        "(\"Inlet pressure-gauge\", \"Exit pressure -gauge\") gives one. The cooling tower "
        "cannot be sized."},
       {"Compressor", "compressor", "Maximum exit P", kFlowBlamed[0], kFlowBlamed[1]},
       {"CpActualGasFlowrateInlet", "Error", "CpNumberItems"}},
      // Exit 500 above inlet 400 PSIA: both named with their values.
      {"turbine exit above inlet", "turbine", "TB101COMP", "TB-101",
       [](json& d) { StreamSlots(d, "LP-STEAM")["PRESSURE"] = Quantity(500, "PSIA"); },
       {"The exit pressure (500.000 PSIA) is not below the inlet pressure (400.000 PSIA): a "
        "turbine expands its gas.",
        "Turbine power output cannot be calculated. Please check inlet and exit stream(s)."},
       {"No exit pressure"},
       {"CpPowerOutput", "Heat capacity ratio", "FRACTIONAL EFFICIENCY"}},
      {"turbine without exit pressure", "turbine", "TB101COMP", "TB-101",
       [](json& d) { StreamSlots(d, "LP-STEAM").erase("PRESSURE"); },
       {"No exit pressure was found: neither the exit stream(s) (\"PRESSURE\") nor the item "
        "(\"EXIT PRESSURE\") gives one.",
        "Turbine power output cannot be calculated. Please check inlet and exit stream(s)."},
       {"is not below"},
       {"CpPowerOutput", "Gas outlet pressure"}},
      // The property data of the README has no "Propane": cp 0.
      {"turbine fluid without heat capacity", "turbine", "TB101COMP", "TB-101",
       [](json& d) { StreamSlots(d, "HP-STEAM")["PRIMARY FLUID COMPONENT"] = "Propane"; },
       {"No vapour heat capacity of \"Propane\" was found in the property data (\"HEAT "
        "CAPACITY VAPOR\").",
        "Turbine power output cannot be calculated. Please check inlet and exit stream(s)."},
       {"pressure"},
       {"CpPowerOutput", "Heat capacity ratio"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    json document = Readme(row.sample);
    row.edit(document);
    const solids_test::ScratchFile file(document.dump(2), row.label);
    solids_test::SizedDocument sized(file.Path());
    EXPECT_EQ(sized.Status(), 1);
    const dimensor_app::ItemReport* item = sized.Item(row.database);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->ok);
    std::size_t from = 0;
    for (const std::string& cause : row.causes) {
      std::size_t at = from;
      while (at < item->errors.size() && item->errors[at] != cause) ++at;
      EXPECT_LT(at, item->errors.size()) << cause << "\n--- errors:\n" << Joined(item->errors);
      from = at + 1;
    }
    // The report's reason is the first cause.
    EXPECT_NE(item->problem.find(row.causes.front().substr(0, 40)), std::string::npos)
        << item->problem;
    for (const auto* list : {&item->errors, &item->warnings, &item->host_messages}) {
      for (const std::string& line : *list) {
        for (const std::string& text : row.absent_texts) {
          EXPECT_EQ(line.find(text), std::string::npos) << text << " in: " << line;
        }
      }
    }
    for (const char* slot : row.absent_slots) {
      EXPECT_FALSE(sized.Has(row.database, row.object, slot)) << slot;
    }
  }
}
