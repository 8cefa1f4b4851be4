// The shared value rules as the pump, the compressor and the turbine read
// them, through the dimensor command: 0 DEG F is a temperature, a negative
// stream amount is left out beside a good stream, and an overdesign factor
// of 0 or less is not given.
#include <gtest/gtest.h>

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
using value_rule_table::Row;
using value_rule_table::Text;

json& Slots(json& document, const char* stream) {
  return document["streams"]["PROCESS"][stream]["slots"];
}

// A README sample with a second inlet `name` of `slots` listed after the
// block's first.
json WithSecondInlet(const char* sample, const char* first, const char* name, const json& slots) {
  json document = Readme(sample);
  Slots(document, name) = slots;
  document["blocks"]["B1"]["slots"]["Inlet stream"] = json::array({first, name});
  return document;
}

// A README sample whose item takes the criteria of `model`.
json WithCriterion(const char* sample, const char* item, const char* model, const char* criterion,
                   double value) {
  json document = Readme(sample);
  document["items"][item]["model"] = model;
  document["design_criteria"] = {{model, {{criterion, value}}}};
  return document;
}

constexpr const char* kNoPumpDesignTemperature = "No exit, inlet, block or component temperature";

}  // namespace

TEST(RotatingValueRules, PumpCompressorAndTurbine) {
  std::vector<Row> rows;

  // 0 is a value ------------------------------------------------------------

  // Air (cp 0.24 BTU/LB/DEG F, MW 29) from 400 to 50 PSIA at 0 DEG F, 20000
  // LB/H: (k - 1)/k = 1.98719 / (29 x 0.24) = 0.285516; 0.24 x 459.67 x
  // (1 - 0.125^0.285516) x 0.5 x 20000 = 493 936 BTU/H / 2544.43 = 194.124
  // HP. The exit at -200 DEG F (near the isentropic 459.67 x 0.125^0.285516
  // = 253.9 DEG R, -205.8 DEG F): design from the inlet, 0 + 50 = 50 DEG F.
  {
    json document = Readme("turbine");
    json& inlet = Slots(document, "HP-STEAM");
    inlet["TEMPERATURE"] = Quantity(0, "DEG F");
    inlet["PRIMARY FLUID COMPONENT"] = "Air";
    inlet["MOLECULAR WEIGHT"] = 29;
    Slots(document, "LP-STEAM")["TEMPERATURE"] = Quantity(-200, "DEG F");
    Row row;
    row.name = "turbine, air inlet at 0 DEG F";
    row.document = document.dump(2);
    row.expects = {Number("TB101COMP", "TB-101", "CpPowerOutput", 194.124, "HP", 1e-5),
                   Number("TB101COMP", "TB-101", "Gas inlet temperature", 0.0, "DEG F"),
                   Number("TB101COMP", "TB-101", "CpDesignTemperature", 50.0, "DEG F")};
    row.report_lacks = {"No inlet temperature", "cannot be calculated"};
    rows.push_back(row);
  }
  // The README pump's exit at 0 DEG F: design 0 + 50 = 50 DEG F.
  {
    json document = Readme("pump");
    Slots(document, "S2")["TEMPERATURE"] = Quantity(0, "DEG F");
    Row row;
    row.name = "pump, exit at 0 DEG F";
    row.document = document.dump(2);
    row.expects = {Number("P101COMP", "P-101", "CpDesignTemperature", 50.0, "DEG F")};
    row.report_lacks = {kNoPumpDesignTemperature};
    rows.push_back(row);
  }
  // The README compressor's inlet at 0 DEG F: design 0 + 50 = 50 DEG F; with
  // no inlet temperature at all, none.
  {
    json document = Readme("compressor");
    Slots(document, "GAS-IN")["TEMPERATURE"] = Quantity(0, "DEG F");
    Row row;
    row.name = "compressor, inlet at 0 DEG F";
    row.document = document.dump(2);
    row.expects = {Number("K101COMP", "K-101", "CpDesignTemperatureInlet", 50.0, "DEG F")};
    rows.push_back(row);

    Slots(document, "GAS-IN").erase("TEMPERATURE");
    row.name = "compressor, inlet without temperature";
    row.document = document.dump(2);
    row.expects = {Absent("K101COMP", "K-101", "CpDesignTemperatureInlet")};
    rows.push_back(row);
  }
  // Metric, suction at -40 DEG C (-40 DEG F): design -40 + 50 = 10 DEG F =
  // -12.2222 DEG C.
  {
    json document = Readme("compressor");
    document["project"]["unit_set"] = "metric";
    Slots(document, "GAS-IN")["TEMPERATURE"] = Quantity(-40, "DEG C");
    Row row;
    row.name = "compressor, metric suction at -40 DEG C";
    row.document = document.dump(2);
    row.expects = {Number("K101COMP", "K-101", "CpDesignTemperatureInlet", -12.2222222, "DEG C")};
    rows.push_back(row);
  }

  // An inlet's phases by the shared rule --------------------------------------

  // The pump's S1 written as its total with a vapour of 0: the liquid is
  // 10000 - 0 = 10000 LB/H, 10000 / 50 = 200 CFH, as with the liquid given.
  {
    json document = Readme("pump");
    json& inlet = Slots(document, "S1");
    inlet.erase("LIQUID MASS FLOW");
    inlet["TOTAL MASS FLOW"] = Quantity(10000, "LB/H");
    inlet["VAPOR MASS FLOW"] = Quantity(0, "LB/H");
    Row row;
    row.name = "pump, total and vapour 0";
    row.document = document.dump(2);
    row.expects = {Number("P101COMP", "P-101", "CpLiquidFlowrate", 200.0, "CFH")};
    rows.push_back(row);
  }
  // The compressor's GAS-IN written as its total with a liquid of 0: the
  // vapour is 1200 LB/H, 1200 / 0.08 = 15000 CFH x 1.1 = 16500 CFH.
  {
    json document = Readme("compressor");
    json& inlet = Slots(document, "GAS-IN");
    inlet.erase("VAPOR MASS FLOW");
    inlet["TOTAL MASS FLOW"] = Quantity(1200, "LB/H");
    inlet["LIQUID MASS FLOW"] = Quantity(0, "LB/H");
    Row row;
    row.name = "compressor, total and liquid 0";
    row.document = document.dump(2);
    row.expects = {Number("K101COMP", "K-101", "CpActualGasFlowrateInlet", 16500.0, "CFH")};
    rows.push_back(row);
  }

  // A negative stream amount is left out -----------------------------------

  // 10000 LB/H at 50 PCF beside -4000 LB/H at 50 PCF: the negative flow is
  // said and not used (taken as it stood, 6000 / 50 = 120 CFH), and the
  // second inlet then gives no flow, so the pump is not sized on the first
  // alone (200 CFH): it fails, as a pump of that one inlet would.
  {
    Row row;
    row.name = "pump, negative second inlet";
    row.document = WithSecondInlet("pump", "S1", "S3",
                                   {{"LIQUID MASS FLOW", Quantity(-4000, "LB/H")},
                                    {"LIQUID MASS DENSITY", Quantity(50, "PCF")},
                                    {"PRESSURE", Quantity(20, "PSIA")}})
                       .dump(2);
    row.status = 1;
    row.expects = {value_rule_table::Absent("P101COMP", "P-101", "CpLiquidFlowrate")};
    row.report_has = {"Stream \"S3\" gives a negative \"LIQUID MASS FLOW\" (-4000 LB/H): it is "
                      "not used.",
                      "An inlet stream gives no liquid or solid flow: the inlets' flow is not "
                      "known."};
    rows.push_back(row);
  }
  // 1200 LB/H at 0.08 PCF = 15000 CFH beside -2400 LB/H at -0.08 PCF (taken
  // as they stand, 30000 CFH would be the largest): 15000 x 1.1 = 16500 CFH.
  {
    Row row;
    row.name = "compressor, negative second inlet";
    row.document = WithSecondInlet("compressor", "GAS-IN", "GAS-2",
                                   {{"VAPOR MASS FLOW", Quantity(-2400, "LB/H")},
                                    {"VAPOR MASS DENSITY", Quantity(-0.08, "PCF")},
                                    {"PRESSURE", Quantity(30, "PSIA")}})
                       .dump(2);
    row.expects = {Number("K101COMP", "K-101", "CpActualGasFlowrateInlet", 16500.0, "CFH")};
    row.report_has = {
        "Stream \"GAS-2\" gives a negative \"VAPOR MASS FLOW\" (-2400 LB/H): it is not used.",
        "Stream \"GAS-2\" gives a negative \"VAPOR MASS DENSITY\" (-0.08 PCF): it is not used."};
    rows.push_back(row);
  }
  // 20000 LB/H of steam beside -5000 LB/H: gas rate 20000 LB/H and the
  // README's 831.636 HP (15000 LB/H would give 623.727 HP).
  {
    Row row;
    row.name = "turbine, negative second inlet";
    row.document =
        WithSecondInlet("turbine", "HP-STEAM", "HP-2",
                        {{"VAPOR MASS FLOW", Quantity(-5000, "LB/H")}})
            .dump(2);
    row.expects = {Number("TB101COMP", "TB-101", "Gas rate", 20000.0, "LB/H"),
                   Number("TB101COMP", "TB-101", "CpPowerOutput", 831.636, "HP", 1e-6)};
    row.report_has = {
        "Stream \"HP-2\" gives a negative \"VAPOR MASS FLOW\" (-5000 LB/H): it is not used."};
    rows.push_back(row);
  }

  // An overdesign factor of 0 or less is not given -------------------------

  // Pump criterion: -1.2 warned and 0 silently give the default 1: 10000 /
  // 50 = 200 CFH; 1.2 gives 240 CFH.
  const struct {
    double factor;
    double capacity_cfh;
  } pump_factors[] = {{-1.2, 200.0}, {0.0, 200.0}, {1.2, 240.0}};
  const std::string pump_refused = "\"Pump overdesign factor\" of -1.2 is not above 0";
  for (const auto& one : pump_factors) {
    Row row;
    row.name = "pump, overdesign criterion " + std::to_string(one.factor);
    row.document =
        WithCriterion("pump", "P-101", "DCP CENTRIF", "Pump overdesign factor", one.factor)
            .dump(2);
    row.expects = {Number("P101COMP", "P-101", "CpLiquidFlowrate", one.capacity_cfh, "CFH")};
    if (one.factor < 0.0) {
      row.report_has = {pump_refused + ": it is not used."};
    } else {
      row.report_lacks = {"is not above 0"};
    }
    rows.push_back(row);
  }
  // Compressor criterion -1.1: the default 1.1 stands, 15000 x 1.1 = 16500
  // CFH (with -1.1 there would be no capacity).
  {
    Row row;
    row.name = "compressor, overdesign criterion -1.1";
    row.document = WithCriterion("compressor", "K-101", "EGC CENTRIF",
                                 "Compressor Overdesign Factor", -1.1)
                       .dump(2);
    row.expects = {Number("K101COMP", "K-101", "CpActualGasFlowrateInlet", 16500.0, "CFH")};
    row.report_has = {
        "\"Compressor Overdesign Factor\" of -1.1 is not above 0: it is not used."};
    row.report_lacks = {"Volumetric flow cannot be calculated"};
    rows.push_back(row);
  }
  // Turbine criterion -1.05: the default 1 stands, the README's 831.636 HP.
  {
    Row row;
    row.name = "turbine, overdesign criterion -1.05";
    row.document = WithCriterion("turbine", "TB-101", "ETUR STEAM", "Turbine overdesign factor",
                                 -1.05)
                       .dump(2);
    row.expects = {Number("TB101COMP", "TB-101", "CpPowerOutput", 831.636, "HP", 1e-6)};
    row.report_has = {"\"Turbine overdesign factor\" of -1.05 is not above 0: it is not used."};
    rows.push_back(row);
  }

  // A turbine's efficiency is a fraction, written as the item's "FRACTIONAL
  // EFFICIENCY" beside a power it does not change (the README's 831.636 HP):
  // 0.5 is written as given; 85, a percent typed as a fraction, is said and
  // the default 1 stands, where before it was dropped without a word.
  for (const double efficiency : {0.5, 85.0}) {
    Row row;
    json document = Readme("turbine");
    document["databases"]["TB101COMP"]["TB-101"]["slots"]["EFFICIENCY"] =
        Quantity(efficiency, "FRACTION");
    row.name = "turbine, efficiency " + std::to_string(efficiency);
    row.document = document.dump(2);
    row.expects = {Number("TB101COMP", "TB-101", "CpPowerOutput", 831.636, "HP", 1e-6),
                   Number("TB101COMP", "TB-101", "FRACTIONAL EFFICIENCY",
                          efficiency > 1.0 ? 1.0 : 0.5, "")};
    if (efficiency > 1.0) {
      row.report_has = {
          "\"EFFICIENCY\" of 85 FRACTION is no fraction between 0 and 1: it is not used."};
    }
    rows.push_back(row);
  }

  // Every result is read back by the next run (a stored capacity or power
  // is the user's): each row is sized three times.
  for (Row& row : rows) row.three_runs = true;
  value_rule_table::CheckRows(rows);
}

// A pump given its head and no exit pressure sizes on the head; the design
// pressure needs an exit pressure (the discharge is not worked back from the
// head), so none is written and the warning says so. 150 FEET = 45.72 M.
TEST(RotatingValueRules, PumpHeadWithoutExitPressure) {
  std::vector<Row> rows;
  const std::string warned =
      "the design pressure (\"CpDesignGaugePressure\") could not be worked out";
  for (const bool metric : {false, true}) {
    json document = Readme("pump");
    if (metric) document["project"]["unit_set"] = "metric";
    document["databases"]["P101COMP"]["P-101"]["slots"]["CpFluidHead"] =
        metric ? Quantity(45.72, "M") : Quantity(150, "FEET");
    Row control;
    control.name = std::string("pump, head and exit pressure, ") + (metric ? "metric" : "english");
    control.document = document.dump(2);
    control.expects = {Number("P101COMP", "P-101", "CpFluidHead", 150.0, "FEET"),
                       Number("P101COMP", "P-101", "CpLiquidFlowrate", 200.0, "CFH")};
    control.report_lacks = {warned};
    control.three_runs = true;
    rows.push_back(control);

    Slots(document, "S2").erase("PRESSURE");
    Row row;
    row.name = std::string("pump, head without exit pressure, ") + (metric ? "metric" : "english");
    row.document = document.dump(2);
    // 10000 LB/H at 50 PCF: 200 CFH; the head as given.
    row.expects = {Number("P101COMP", "P-101", "CpFluidHead", 150.0, "FEET"),
                   Number("P101COMP", "P-101", "CpLiquidFlowrate", 200.0, "CFH"),
                   Absent("P101COMP", "P-101", "CpDesignGaugePressure")};
    row.report_has = {warned};
    row.three_runs = true;
    rows.push_back(row);
  }
  value_rule_table::CheckRows(rows);
}

// A cooling tower is one item: a stored count is said not to be used and
// "1" is written; sized again, the "1" it wrote is its own and says nothing.
TEST(RotatingValueRules, CoolingTowerStoredCount) {
  std::vector<Row> rows;
  for (const char* stored : {"3", "3000000000"}) {
    for (const bool metric : {false, true}) {
      json document = Readme("cooling-tower");
      if (metric) document["project"]["unit_set"] = "metric";
      document["databases"]["CT101COMP"]["CT-101"]["slots"]["CpNumberItems"] = stored;
      Row row;
      row.name = std::string("cooling tower, stored count ") + stored + (metric ? ", metric" : "");
      row.document = document.dump(2);
      row.expects = {Text("CT101COMP", "CT-101", "CpNumberItems", "1")};
      row.report_has = {std::string("The stored \"CpNumberItems\" ") + stored +
                        " is not used: a cooling tower is sized as one item and \"1\" is "
                        "written."};
      rows.push_back(row);
    }
  }
  // The control: the count it wrote itself, on every run, without a word.
  {
    Row row;
    row.name = "cooling tower, its own count";
    row.document = Readme("cooling-tower").dump(2);
    row.expects = {Text("CT101COMP", "CT-101", "CpNumberItems", "1")};
    row.report_lacks = {"is not used"};
    row.three_runs = true;
    rows.push_back(row);
  }
  value_rule_table::CheckRows(rows);
}

// Values read in the measure they are: an intercooler temperature below
// absolute zero on the project item of a "DGC" compressor is said and not
// used, and neither intercooler slot is written; 100 DEG F (control) is
// written with "CpInterCoolerYN" "YES". Metric: 100 DEG F = 37.7778 DEG C.
TEST(RotatingValueRules, CompressorIntercoolerTemperature) {
  std::vector<Row> rows;
  for (const bool metric : {false, true}) {
    for (const double temperature : {100.0, -500.0}) {
      json document = Readme("compressor");
      if (metric) document["project"]["unit_set"] = "metric";
      document["databases"]["K101COMP"]["equipment information"]["slots"]["category code"] =
          "DGC";
      document["items"]["K-101"]["slots"]["CpIntercoolerOutletTemperature"] =
          Quantity(temperature, "DEG F");
      Row row;
      row.name = std::string("compressor, intercooler ") + std::to_string(temperature) +
                 (metric ? ", metric" : "");
      row.document = document.dump(2);
      if (temperature > 0.0) {
        row.expects = {
            Number("K101COMP", "K-101", "CpIntercoolerOutletTemperature", 100.0, "DEG F"),
            Text("K101COMP", "K-101", "CpInterCoolerYN", "YES")};
        row.report_lacks = {"absolute zero"};
      } else {
        row.expects = {Absent("K101COMP", "K-101", "CpIntercoolerOutletTemperature"),
                       Absent("K101COMP", "K-101", "CpInterCoolerYN"),
                       Number("K101COMP", "K-101", "CpActualGasFlowrateInlet", 16500.0, "CFH")};
        row.report_has = {"\"CpIntercoolerOutletTemperature\" of -500 DEG F is below absolute zero"};
      }
      row.three_runs = true;
      rows.push_back(row);
    }
  }
  value_rule_table::CheckRows(rows);
}

// Fractions and factors read in the slot's own unit: a number that carries
// PERCENT or FRACTION is converted, a plain one keeps its reading. The
// README pump (10000 LB/H at 50 PCF: 200 CFH) and compressor (1200 LB/H at
// 0.08 PCF: 15000 CFH), English and metric, each sized three times.
TEST(RotatingValueRules, FractionsAndFactorsInTheirUnits) {
  std::vector<Row> rows;
  const auto add = [&](Row row, bool metric, json document) {
    if (metric) document["project"]["unit_set"] = "metric";
    row.name += metric ? ", metric" : ", english";
    row.document = document.dump(2);
    row.three_runs = true;
    rows.push_back(row);
  };
  for (const bool metric : {false, true}) {
    // Pump overdesign {120, "PERCENT"} on the project item: 1.2 x 200 = 240
    // CFH; as the criterion the same.
    {
      json document = Readme("pump");
      document["items"]["P-101"]["slots"]["Pump overdesign factor"] = Quantity(120, "PERCENT");
      Row row;
      row.name = "pump, overdesign 120 PERCENT on the item";
      row.expects = {Number("P101COMP", "P-101", "CpLiquidFlowrate", 240.0, "CFH")};
      add(row, metric, document);

      json criterion = Readme("pump");
      criterion["items"]["P-101"]["model"] = "DCP CENTRIF";
      criterion["design_criteria"] = {
          {"DCP CENTRIF", {{"Pump overdesign factor", Quantity(120, "PERCENT")}}}};
      row.name = "pump, overdesign criterion 120 PERCENT";
      add(row, metric, criterion);
    }
    // Compressor overdesign {110, "PERCENT"}: 1.1 x 15000 = 16500 CFH.
    {
      json document = Readme("compressor");
      document["items"]["K-101"]["slots"]["Compressor Overdesign Factor"] =
          Quantity(110, "PERCENT");
      Row row;
      row.name = "compressor, overdesign 110 PERCENT on the item";
      row.expects = {Number("K101COMP", "K-101", "CpActualGasFlowrateInlet", 16500.0, "CFH")};
      add(row, metric, document);
    }
    // The pump's efficiency slot holds percent. {0.85, "FRACTION"} is 85 %;
    // both sides of the limit: 100 PERCENT and {1, "FRACTION"} are 100 %,
    // 100.0001 PERCENT and a plain 250 are said and the default 70 stands.
    const struct {
      json value;
      double percent;
      const char* refused;  // the value as the warning shows it, or null
    } efficiencies[] = {
        {Quantity(0.85, "FRACTION"), 85.0, nullptr},
        {Quantity(100, "PERCENT"), 100.0, nullptr},
        {Quantity(1, "FRACTION"), 100.0, nullptr},
        {85, 85.0, nullptr},
        // The warning shows the number as written.
        {Quantity(100.0001, "PERCENT"), 70.0, "100.0001 PERCENT is no fraction between 0 and 1"},
        {250, 70.0, "250 is no fraction between 0 and 1"},
    };
    for (const auto& one : efficiencies) {
      json document = Readme("pump");
      // On the project item, which no run writes over: said on every run.
      document["items"]["P-101"]["slots"]["CpPumpEfficiencyPercent"] = one.value;
      Row row;
      row.name = "pump, efficiency " + one.value.dump();
      row.expects = {
          Number("P101COMP", "P-101", "CpPumpEfficiencyPercent", one.percent, ""),
          Number("P101COMP", "P-101", "PUMP FRACTIONAL EFFICIENCY", one.percent / 100.0, ""),
          Number("P101COMP", "P-101", "CpLiquidFlowrate", 200.0, "CFH")};
      if (one.refused) {
        row.report_has = {std::string("\"CpPumpEfficiencyPercent\" of ") + one.refused};
      } else {
        row.report_lacks = {"\"CpPumpEfficiencyPercent\" of"};
      }
      add(row, metric, document);
    }
    // The turbine's "EFFICIENCY" is a fraction: {85, "PERCENT"} is 0.85,
    // written beside the README's 831.636 HP, which it does not change.
    {
      json document = Readme("turbine");
      document["databases"]["TB101COMP"]["TB-101"]["slots"]["EFFICIENCY"] =
          Quantity(85, "PERCENT");
      Row row;
      row.name = "turbine, efficiency 85 PERCENT";
      row.expects = {Number("TB101COMP", "TB-101", "FRACTIONAL EFFICIENCY", 0.85, ""),
                     Number("TB101COMP", "TB-101", "CpPowerOutput", 831.636, "HP", 1e-6)};
      row.report_lacks = {"no fraction"};
      add(row, metric, document);
    }
  }
  value_rule_table::CheckRows(rows);
}

// Design inputs below 0 are said with the number and units the user gave,
// and not used: the figures are those without them.
TEST(RotatingValueRules, NegativeDesignInputsSaid) {
  std::vector<Row> rows;
  for (const bool metric : {false, true}) {
    {
      json document = Readme("pump");
      if (metric) document["project"]["unit_set"] = "metric";
      // On the project item, which no run writes over: said on every run.
      document["items"]["P-101"]["slots"]["CpFluidHead"] = Quantity(-150, "FEET");
      Row row;
      row.name = std::string("pump, head -150 FEET") + (metric ? ", metric" : "");
      row.document = document.dump(2);
      // The head from the pressures: (120 - 20) x 2.31 / (50 / 62.43) = 288.427 FEET.
      row.expects = {Number("P101COMP", "P-101", "CpFluidHead", 288.427, "FEET", 1e-5)};
      row.report_has = {"\"CpFluidHead\" of -150 FEET"};
      row.three_runs = true;
      rows.push_back(row);
    }
    {
      json document = Readme("compressor");
      if (metric) document["project"]["unit_set"] = "metric";
      document["items"]["K-101"]["slots"]["CpSpecificHeatRatio"] = -1.3;
      Row row;
      row.name = std::string("compressor, ratio of specific heats -1.3") + (metric ? ", metric" : "");
      row.document = document.dump(2);
      row.expects = {Number("K101COMP", "K-101", "CpActualGasFlowrateInlet", 16500.0, "CFH"),
                     Absent("K101COMP", "K-101", "CpSpecificHeatRatio")};
      row.report_has = {"\"CpSpecificHeatRatio\" of -1.3"};
      row.three_runs = true;
      rows.push_back(row);
    }
    // A count of -3 identical turbines counts nothing: one turbine, the
    // README's 831.636 HP, and no count written.
    {
      json document = Readme("turbine");
      if (metric) document["project"]["unit_set"] = "metric";
      document["databases"]["TB101COMP"]["TB-101"]["slots"]["CpNumberItems"] = -3;
      Row row;
      row.name = std::string("turbine, count -3") + (metric ? ", metric" : "");
      row.document = document.dump(2);
      row.expects = {Number("TB101COMP", "TB-101", "CpPowerOutput", 831.636, "HP", 1e-6),
                     Number("TB101COMP", "TB-101", "CpNumberItems", -3, "")};
      row.report_has = {
          "Object \"TB-101\": \"CpNumberItems\" of -3 is no count of 1 or more: it is not used."};
      row.three_runs = true;
      rows.push_back(row);
    }
  }
  value_rule_table::CheckRows(rows);
}

// A stored design pressure is a design value, which may be a vacuum rating:
// one at or below 0 absolute (-14.696 PSIG is 0 PSIA, -15 PSIG -0.304 PSIA)
// is kept as the stored design value, where before it was said to be no
// state and written over by the rule's max(1.1 x 15.304, 15.304 + 25) =
// 40.304 PSIG. The control, -10 PSIG (4.696 PSIA), was kept before too. The
// exit's design value is the rule's: max(1.1 x 75.304, 75.304 + 25) =
// 100.304 PSIG. Metric: -15 PSIG = -103.421 KPAG. With "CpAllowResize"
// "No", a vacuum rating on the project item is the design value written.
TEST(RotatingValueRules, CompressorStoredVacuumRatingKept) {
  std::vector<Row> rows;
  const struct {
    const char* label;
    json stored;
    double psig;
  } ratings[] = {
      {"-15 PSIG", Quantity(-15, "PSIG"), -15.0},
      {"-14.696 PSIG", Quantity(-14.696, "PSIG"), -14.696},
      {"-103.421 KPAG", Quantity(-103.4213594, "KPAG"), -15.0},
      {"-10 PSIG (control)", Quantity(-10, "PSIG"), -10.0},
  };
  for (const bool metric : {false, true}) {
    for (const auto& one : ratings) {
      for (const bool locked : {false, true}) {
        json document = Readme("compressor");
        if (metric) document["project"]["unit_set"] = "metric";
        if (locked) {
          document["items"]["K-101"]["slots"]["CpAllowResize"] = "No";
          document["items"]["K-101"]["slots"]["CpDesignGaugePressureInlet"] = one.stored;
        } else {
          document["databases"]["K101COMP"]["K-101"]["slots"]["CpDesignGaugePressureInlet"] =
              one.stored;
        }
        Row row;
        row.name = std::string("compressor, vacuum rating ") + one.label +
                   (locked ? " on the locked item" : " stored") + (metric ? ", metric" : "");
        row.document = document.dump(2);
        row.expects = {
            // Stored, a rating below the rule's 40.304 PSIG (30 PSIA inlet)
            // gives way to it; kept, it stands.
            Number("K101COMP", "K-101", "CpDesignGaugePressureInlet", locked ? one.psig : 40.304,
                   "PSIG", 1e-6),
            Number("K101COMP", "K-101", "CpDesignGaugePressureOutlet", 100.304, "PSIG", 1e-9),
            Number("K101COMP", "K-101", "CpActualGasFlowrateInlet", 16500.0, "CFH")};
        row.report_lacks = {"absolute pressure", "is not used"};
        row.three_runs = true;
        rows.push_back(row);
      }
    }
  }
  value_rule_table::CheckRows(rows);
}

// A molecular weight, compressibility factor or ratio of specific heats no
// fluid has below 0: a stream's negative one is said naming the stream, the
// slot and the value, and left out as if the stream lacked it. Controls in
// range are used as they stand.
//   Compressor: MW -20 enters no mean, so none is written. Z_TOTAL -0.9
//   beside Z_VAPOR 0.93 leaves the vapour's 0.93 (before, the negative total
//   hid it and the correlation's factor was written). An inlet Cp/Cv -1.3
//   leaves the exit's 1.25; 1.3 and 1.25 give (1.3 + 1.25) / 2 = 1.275.
//   Pump: MW -18 changes no figure (200 CFH).
//   Turbine: a second inlet with MW -18 and no flow leaves HP-STEAM's 18
//   and the README's 831.636 HP.
TEST(RotatingValueRules, NegativeStreamPropertiesLeftOut) {
  std::vector<Row> rows;
  const auto said = [](const char* stream, const char* slot, const char* value) {
    return std::string("Stream \"") + stream + "\" gives a negative \"" + slot + "\" (" + value;
  };
  for (const bool metric : {false, true}) {
    const auto add = [&](Row row, json document) {
      if (metric) document["project"]["unit_set"] = "metric";
      row.name += metric ? ", metric" : ", english";
      row.document = document.dump(2);
      row.three_runs = true;
      rows.push_back(row);
    };
    {
      json document = Readme("compressor");
      Slots(document, "GAS-IN")["MOLECULAR WEIGHT"] = -20;
      Row row;
      row.name = "compressor, inlet MW -20";
      row.expects = {Absent("K101COMP", "K-101", "CpMolecularWeight"),
                     Number("K101COMP", "K-101", "CpActualGasFlowrateInlet", 16500.0, "CFH")};
      row.report_has = {said("GAS-IN", "MOLECULAR WEIGHT", "-20")};
      add(row, document);

      Slots(document, "GAS-IN")["MOLECULAR WEIGHT"] = 20;
      row.name = "compressor, inlet MW 20 (control)";
      row.expects = {Number("K101COMP", "K-101", "CpMolecularWeight", 20.0, "")};
      row.report_has = {};
      row.report_lacks = {"gives a negative"};
      add(row, document);
    }
    {
      json document = Readme("compressor");
      Slots(document, "GAS-IN")["Z_TOTAL (SIM)"] = -0.9;
      Slots(document, "GAS-IN")["Z_VAPOR (SIM)"] = 0.93;
      Row row;
      row.name = "compressor, inlet Z_TOTAL -0.9 beside Z_VAPOR 0.93";
      row.expects = {Number("K101COMP", "K-101", "CpCompressibilityFactorInlet", 0.93, "")};
      row.report_has = {said("GAS-IN", "Z_TOTAL (SIM)", "-0.9")};
      add(row, document);

      Slots(document, "GAS-IN")["Z_TOTAL (SIM)"] = 0.93;
      Slots(document, "GAS-IN").erase("Z_VAPOR (SIM)");
      row.name = "compressor, inlet Z_TOTAL 0.93 (control)";
      row.report_has = {};
      row.report_lacks = {"gives a negative"};
      add(row, document);
    }
    {
      json document = Readme("compressor");
      Slots(document, "GAS-IN")["Specific heat ratio"] = -1.3;
      Slots(document, "GAS-OUT")["Specific heat ratio"] = 1.25;
      Row row;
      row.name = "compressor, inlet Cp/Cv -1.3";
      row.expects = {Number("K101COMP", "K-101", "CpSpecificHeatRatio", 1.25, "")};
      row.report_has = {said("GAS-IN", "Specific heat ratio", "-1.3")};
      add(row, document);

      Slots(document, "GAS-IN")["Specific heat ratio"] = 1.3;
      row.name = "compressor, inlet Cp/Cv 1.3 (control)";
      row.expects = {Number("K101COMP", "K-101", "CpSpecificHeatRatio", 1.275, "")};
      row.report_has = {};
      row.report_lacks = {"gives a negative"};
      add(row, document);
    }
    {
      json document = Readme("pump");
      Slots(document, "S1")["MOLECULAR WEIGHT"] = -18;
      Row row;
      row.name = "pump, inlet MW -18";
      row.expects = {Number("P101COMP", "P-101", "CpLiquidFlowrate", 200.0, "CFH")};
      row.report_has = {said("S1", "MOLECULAR WEIGHT", "-18")};
      add(row, document);
    }
    {
      Row row;
      row.name = "turbine, second inlet MW -18";
      row.expects = {Number("TB101COMP", "TB-101", "CpPowerOutput", 831.636, "HP", 1e-6),
                     Number("TB101COMP", "TB-101", "Gas rate", 20000.0, "LB/H")};
      row.report_has = {said("HP-2", "MOLECULAR WEIGHT", "-18")};
      add(row, WithSecondInlet("turbine", "HP-STEAM", "HP-2",
                               {{"MOLECULAR WEIGHT", -18},
                                {"PRESSURE", Quantity(400, "PSIA")},
                                {"TEMPERATURE", Quantity(700, "DEG F")}}));
    }
  }
  value_rule_table::CheckRows(rows);
}
