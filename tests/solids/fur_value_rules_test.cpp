// The fired heater reads its values by the rules every class shares: a
// utility entry's numbers in the units they carry, a negative stream amount
// warned about and left out, an efficiency above 1 warned about and not used.
// One table, each row sized through the dimensor command three times.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/kvapi.h"
#include "host/standin/session.h"
#include "nlohmann/json.hpp"
#include "tests/support/value_rule_table.h"

namespace {

using nlohmann::json;
using value_rule_table::Expect;
using value_rule_table::Number;
using value_rule_table::Row;

json Quantity(double value, const char* units) { return {{"value", value}, {"units", units}}; }

json Fixture(const std::string& path) {
  return json::parse(doc_test::FileBytes(std::string(DIMENSOR_FIXTURES) + path));
}

// The README heater: crude 50000 LB/H at 50 PCF and 150 PSIA on its ports,
// block duty 6.8E6 BTU/H, heating value 16000 BTU/LB, no efficiency (1).
json ReadmeHeater() { return Fixture("/readme/fired-heater.json"); }

// The heater of fur_heater.json found through its block (no ports): inlets
// "CRUDE" (50000 LB/H at 50 PCF, 150 PSIA) and "NEG", exit "HOT-CRUDE" (140
// PSIA, 650 DEG F); absorbed 6.8E6 BTU/H; efficiency 0.85; 16000 BTU/LB.
json BlockHeaterWithNegativeInlet() {
  json document = Fixture("/solids/fur_heater.json");
  json& record = document["databases"]["H101COMP"]["H-101"]["slots"];
  for (const char* slot : {"__STREAMS__IN", "_in__1", "__STREAMS__EX", "_ex__1"})
    record.erase(slot);
  json& block = document["blocks"]["B1"]["slots"];
  block["Inlet stream"] = json::array({"NEG", "CRUDE"});
  block["Exit stream"] = "HOT-CRUDE";
  document["databases"]["PROC"] = {{"CRUDE", json::object()},
                                   {"HOT-CRUDE", json::object()},
                                   {"NEG", json::object()}};
  document["streams"]["PROCESS"]["NEG"]["slots"] = {
      {"TOTAL MASS FLOW", Quantity(-10000, "LB/H")},
      {"LIQUID MASS FLOW", Quantity(-10000, "LB/H")}};
  return document;
}

// A fuel utility entry "FUELGAS", named by the block's "UTILITY ID".
json HeaterWithFuelEntry(json temperature, json pressure) {
  json document = ReadmeHeater();
  document["blocks"]["B1"]["slots"]["UTILITY ID"] = "FUELGAS";
  document["databases"]["UTILITY"]["FUELGAS"]["slots"] = {
      {"Inlet temperature", std::move(temperature)}, {"Pressure", std::move(pressure)}};
  return document;
}

// One slot of a stream of class "KVP ADDED UTILITY" in the saved document.
struct StreamExpect {
  const char* stream;
  const char* slot;
  double value;
  const char* units;
  double tolerance;  // relative
};

struct HeaterRow {
  Row row;
  std::vector<StreamExpect> streams;
};

// The harness's checks, then those of the fuel stream the last run saved.
class HeaterChecker : public value_rule_table::Checker {
 public:
  void CheckStreams(const std::vector<StreamExpect>& streams) {
    std::string error;
    const std::unique_ptr<standin::Session> session =
        standin::Session::LoadFile(folder_ + "/doc.json", &error);
    ASSERT_TRUE(session) << error;
    session->Install();
    for (const StreamExpect& e : streams) {
      SCOPED_TRACE(std::string(e.stream) + " \"" + e.slot + "\"");
      CkvStream stream(e.stream, KV_CLASS_UTILITY_STREAM, session->Project(), 0);
      CkvSlot slot;
      ASSERT_TRUE(stream.GetValue(e.slot, slot));
      double value = 0.0;
      ASSERT_TRUE(slot.GetValueInUnits(e.units, value));
      EXPECT_NEAR(value, e.value, e.value * e.tolerance) << "in " << e.units;
    }
  }
};

Expect HeaterNumber(const char* slot, double value, const char* units) {
  return Number("H101COMP", "H-101", slot, value, units);
}

}  // namespace

TEST(FiredHeaterValueRules, OneTable) {
  const char* kFiredDuty = "Furnace duty (fired)";
  const char* kAbsorbedDuty = "Furnace duty (absorbed)";
  const char* kFlow = "CpStandardGasFlowrate";
  std::vector<HeaterRow> rows;
  const auto add = [&rows](std::string name, const json& document, std::vector<Expect> expects,
                           std::vector<std::string> report_has,
                           std::vector<StreamExpect> streams = {}) {
    Row row;
    row.name = std::move(name);
    row.document = document.dump(2);
    row.expects = std::move(expects);
    row.report_has = std::move(report_has);
    row.three_runs = true;
    rows.push_back({std::move(row), std::move(streams)});
  };

  // A number's own units. The entry's 30 DEG C = 86 DEG F; 5 BARG = 5 x
  // 14.50377 + 14.69595 = 87.2148 PSIA; the new fuel gas of molecular weight
  // 30 there: 87.2148 x 30 / (10.7316 x (86 + 459.67)) = 0.44680 PCF. Plain
  // numbers are in DEG F and PSIA: 86 and 87.2148 give the same stream.
  const std::vector<StreamExpect> fuel_at_86 = {
      {"FUELGAS", "TEMPERATURE", 86.0, "DEG F", 1e-9},
      {"FUELGAS", "PRESSURE", 87.2148, "PSIA", 1e-5},
      {"FUELGAS", "TOTAL MASS DENSITY", 0.44680, "PCF", 1e-4},
      {"FUELGAS", "TOTAL MASS FLOW", 425.0, "LB/H", 1e-9}};
  add("fuel entry in DEG C and BARG",
      HeaterWithFuelEntry(Quantity(30, "DEG C"), Quantity(5, "BARG")), {}, {}, fuel_at_86);
  add("fuel entry as plain numbers (control)", HeaterWithFuelEntry(86, 87.2148), {}, {},
      fuel_at_86);

  // A negative stream amount is said and left out. Through the block, the
  // inlet "NEG" of -10000 LB/H is passed over for "CRUDE": fired 6.8E6 /
  // 0.85 = 8E6 BTU/H, 50000 / 50 = 1000 CFH = 124.675 GPM.
  add("block inlet of a negative flow", BlockHeaterWithNegativeInlet(),
      {HeaterNumber(kFiredDuty, 8e6, "BTU/H"), HeaterNumber(kFlow, 124.675325, "GPM")},
      {"Stream \"NEG\" gives a negative \"TOTAL MASS FLOW\" (-10000 LB/H): it is not used."});
  // The block is read on the first run only: it connects "CRUDE" and
  // "HOT-CRUDE", and later runs take those ports, where "NEG" is none.
  rows.back().row.three_runs = false;
  // The process inlet's density of -50 PCF: water's 62.4 stands in, 50000 /
  // 62.4 = 801.282 CFH = 99.9001 GPM.
  json negative_density = ReadmeHeater();
  negative_density["streams"]["PROCESS"]["CRUDE"]["slots"]["TOTAL MASS DENSITY"] =
      Quantity(-50, "PCF");
  add("process inlet of a negative density", negative_density,
      {HeaterNumber(kFlow, 99.9000999, "GPM")},
      {"Stream \"CRUDE\" gives a negative \"TOTAL MASS DENSITY\" (-50 PCF): it is not used."});

  // An efficiency is a fraction: 85 (a percent) from the criteria, or 1.25
  // from the block, is said and not used, and 1 stands: fired 6.8E6 BTU/H,
  // fuel 6.8E6 / 16000 = 425 LB/H. At 1 the block's is used alike; 0.85
  // from the criteria gives 6.8E6 / 0.85 = 8E6 BTU/H and 500 LB/H.
  const auto with_efficiency = [](const char* where, double efficiency) {
    json document = ReadmeHeater();
    if (std::string(where) == "criterion") {
      document["design_criteria"]["EFU BOX"]["Furnace fractional efficiency"] = efficiency;
    } else {
      document["blocks"]["B1"]["slots"]["COMBUSTION EFFICIENCY"] = efficiency;
    }
    return document;
  };
  const std::vector<StreamExpect> fuel_425 = {{"H-101", "TOTAL MASS FLOW", 425.0, "LB/H", 1e-9}};
  add("criterion efficiency 85", with_efficiency("criterion", 85),
      {HeaterNumber(kFiredDuty, 6.8e6, "BTU/H"), HeaterNumber(kAbsorbedDuty, 6.8e6, "BTU/H"),
       HeaterNumber("Furnace efficiency", 1.0, "")},
      {"\"Furnace fractional efficiency\" of 85 is no fraction between 0 and 1: it is not used."},
      fuel_425);
  add("block efficiency 1.25", with_efficiency("block", 1.25),
      {HeaterNumber(kFiredDuty, 6.8e6, "BTU/H"), HeaterNumber("Furnace efficiency", 1.0, "")},
      {"\"COMBUSTION EFFICIENCY\" of 1.25 is no fraction between 0 and 1: it is not used."},
      fuel_425);
  add("block efficiency 1 (at the limit)", with_efficiency("block", 1.0),
      {HeaterNumber(kFiredDuty, 6.8e6, "BTU/H"), HeaterNumber("Furnace efficiency", 1.0, "")},
      {}, fuel_425);
  rows.back().row.report_lacks = {"no fraction between 0 and 1"};
  add("criterion efficiency 0.85 (control)", with_efficiency("criterion", 0.85),
      {HeaterNumber(kFiredDuty, 8e6, "BTU/H"), HeaterNumber("Furnace efficiency", 0.85, "")},
      {}, {{"H-101", "TOTAL MASS FLOW", 500.0, "LB/H", 1e-9}});

  for (const HeaterRow& one : rows) {
    SCOPED_TRACE(one.row.name);
    HeaterChecker checker;
    checker.Begin();
    checker.Check(one.row);
    checker.CheckStreams(one.streams);
    checker.Finish();
  }
}
