// The fired heater reads its values by the rules every class shares: a
// utility entry's numbers in the units they carry, a negative stream amount
// warned about and left out, an efficiency above 1 warned about and not used,
// a design input of 0 or less not given, a state no stream gave never taken
// as 0. One table, each row sized through the dimensor command three times,
// and the fuel stream a first run makes left as it is by the second.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/kvapi.h"
#include "host/standin/session.h"
#include "host/standin/store.h"
#include "nlohmann/json.hpp"
#include "tests/support/value_rule_table.h"
#include "tests/support/doc_json.h"

namespace {

using doc_json::Quantity;

using nlohmann::json;
using value_rule_table::Expect;
using value_rule_table::Number;
using value_rule_table::Row;
using value_rule_table::Text;

using doc_json::Fixture;
using doc_json::Metric;

// The README heater: crude 50000 LB/H at 50 PCF and 150 PSIA on its ports,
// block duty 6.8E6 BTU/H, heating value 16000 BTU/LB, no efficiency (1).
json ReadmeHeater() { return doc_json::Readme("fired-heater"); }

// The heater of fur_heater.json found through its block (no ports): inlets
// "CRUDE" (50000 LB/H at 50 PCF, 150 PSIA) and "NEG", exit "HOT-CRUDE" (140
// PSIA, 650 DEG F); absorbed 6.8E6 BTU/H; efficiency 0.85; 16000 BTU/LB.
json BlockHeaterWithNegativeInlet() {
  json document = Fixture("solids", "fur_heater.json");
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

// One slot of a stream of class "KVP ADDED UTILITY" in the saved document:
// a number in `units`, a text (`units` null), or no slot at all (`absent`).
struct StreamExpect {
  const char* stream;
  const char* slot;
  double value;
  const char* units;
  double tolerance;  // relative
  const char* text = nullptr;
  bool absent = false;
};

StreamExpect StreamText(const char* stream, const char* slot, const char* text) {
  return {stream, slot, 0.0, nullptr, 0.0, text};
}

StreamExpect StreamAbsent(const char* stream, const char* slot) {
  return {stream, slot, 0.0, nullptr, 0.0, nullptr, true};
}

struct HeaterRow {
  Row row;
  std::vector<StreamExpect> streams;
  // The item's saved "Sizing Warning(s)", whole, when given.
  std::optional<std::string> item_warnings;
};

// The harness's checks, then those of the fuel stream and the item's
// warnings the last run saved.
class HeaterChecker : public value_rule_table::Checker {
 public:
  // The document as saved by a first run, then by a second.
  std::pair<std::string, std::string> TwoRuns(const std::string& document) {
    const std::string path = Write(document, "doc.json");
    std::string saved[2];
    for (std::string& bytes : saved) {
      const doc_test::CommandRun result = Run({"size", path});
      EXPECT_EQ(result.status, 0) << result.out << result.err;
      bytes = doc_test::FileBytes(path);
    }
    return {saved[0], saved[1]};
  }

  void CheckSaved(const HeaterRow& row) {
    std::string error;
    const std::unique_ptr<standin::Session> session =
        standin::Session::LoadFile(folder_ + "/doc.json", &error);
    ASSERT_TRUE(session) << error;
    session->Install();
    for (const StreamExpect& e : row.streams) {
      SCOPED_TRACE(std::string(e.stream) + " \"" + e.slot + "\"");
      CkvStream stream(e.stream, KV_CLASS_UTILITY_STREAM, session->Project(), 0);
      ASSERT_TRUE(stream.IsValid());
      CkvSlot slot;
      const bool found = stream.GetValue(e.slot, slot) != 0;
      if (e.absent) {
        EXPECT_FALSE(found) << "slot written";
        continue;
      }
      ASSERT_TRUE(found);
      if (e.text != nullptr) {
        EXPECT_EQ(std::string(slot.Text()), e.text);
        continue;
      }
      double value = 0.0;
      ASSERT_TRUE(slot.GetValueInUnits(e.units, value));
      EXPECT_NEAR(value, e.value, e.value * e.tolerance) << "in " << e.units;
    }
    if (row.item_warnings) {
      SCOPED_TRACE("the item's warnings");
      const auto warnings =
          session->GetStore().FindSlot("#ITEMS", "H-101", "Sizing Warning(s)", false);
      ASSERT_TRUE(warnings.has_value());
      EXPECT_EQ(warnings->text, *row.item_warnings);
    }
  }
};

Expect HeaterNumber(const char* slot, double value, const char* units) {
  return Number("H101COMP", "H-101", slot, value, units);
}

Expect HeaterAbsent(const char* slot) {
  return value_rule_table::Absent("H101COMP", "H-101", slot);
}

// Rows sized three times each (unless a row says otherwise), then checked.
struct HeaterTable {
  std::vector<HeaterRow> rows;

  HeaterRow& Add(std::string name, const json& document, std::vector<Expect> expects,
                 std::vector<std::string> report_has, std::vector<StreamExpect> streams = {}) {
    Row row;
    row.name = std::move(name);
    row.document = document.dump(2);
    row.expects = std::move(expects);
    row.report_has = std::move(report_has);
    row.three_runs = true;
    rows.push_back({std::move(row), std::move(streams), std::nullopt});
    return rows.back();
  }

  void Check() const {
    for (const HeaterRow& one : rows) {
      SCOPED_TRACE(one.row.name);
      HeaterChecker checker;
      checker.Begin();
      checker.Check(one.row);
      checker.CheckSaved(one);
      checker.Finish();
    }
  }
};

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
    rows.push_back({std::move(row), std::move(streams), std::nullopt});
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
    checker.CheckSaved(one);
    checker.Finish();
  }
}

namespace {

// The README heater with the block's "UTILITY ID" naming the utility entry
// "FUELGAS" of the slots given.
json HeaterWithEntry(json entry_slots) {
  json document = ReadmeHeater();
  document["blocks"]["B1"]["slots"]["UTILITY ID"] = "FUELGAS";
  document["databases"]["UTILITY"]["FUELGAS"]["slots"] = std::move(entry_slots);
  return document;
}

json& CrudeSlots(json& document) { return document["streams"]["PROCESS"]["CRUDE"]["slots"]; }
json& HotCrudeSlots(json& document) {
  return document["streams"]["PROCESS"]["HOT-CRUDE"]["slots"];
}

constexpr const char* kNoDesignTemperature =
    "The design temperature could not be worked out: no stream of the furnace gives a "
    "\"TEMPERATURE\". \"CpDesignTemperature\" is not written.";
constexpr const char* kExitBoundsTemperature =
    "The design temperature could not be worked out: the process exit stream \"HOT-CRUDE\" gives "
    "no usable \"TEMPERATURE\", and the heater's hottest process state is its exit's. "
    "\"CpDesignTemperature\" is not written.";
constexpr const char* kInletBoundsPressure =
    "The design pressure could not be worked out: the process inlet stream \"CRUDE\" gives no "
    "usable \"PRESSURE\", and the heater's highest process pressure is its inlet's. "
    "\"CpDesignGaugePressure\" is not written.";

// fur_heater.json's heater (400 -> 650 DEG F, 150 -> 140 PSIA) on its ports,
// or found through its block's "Inlet stream" and "Exit stream".
json BothEndsHeater(bool through_block) {
  json document = Fixture("solids", "fur_heater.json");
  if (!through_block) return document;
  json& record = document["databases"]["H101COMP"]["H-101"]["slots"];
  for (const char* slot : {"__STREAMS__IN", "_in__1", "__STREAMS__EX", "_ex__1"})
    record.erase(slot);
  document["blocks"]["B1"]["slots"]["Inlet stream"] = "CRUDE";
  document["blocks"]["B1"]["slots"]["Exit stream"] = "HOT-CRUDE";
  document["databases"]["PROC"] = {{"CRUDE", json::object()}, {"HOT-CRUDE", json::object()}};
  return document;
}

}  // namespace

// Design states from states a stream gave, the fuel stream as a first run
// makes it, a negative duty or heating value said once and not used, and a
// fired duty that overflows named as such; English and metric alike.
TEST(FiredHeaterValueRules, StatesDutiesAndFuelStream) {
  const char* kFiredDuty = "Furnace duty (fired)";
  const char* kAbsorbedDuty = "Furnace duty (absorbed)";
  const char* kDesignPressure = "CpDesignGaugePressure";
  const char* kDesignTemperature = "CpDesignTemperature";
  HeaterTable table;
  for (const bool metric : {false, true}) {
    const std::string set = metric ? " (metric)" : " (English)";
    const auto project = [metric](json document) {
      return metric ? Metric(std::move(document)) : document;
    };
    // The README heater (control): 150 PSIA = 135.304 PSIG, design the
    // larger of 1.1 x 135.304 = 148.834 and 135.304 + 25 = 160.304 PSIG;
    // 650 + 50 = 700 DEG F. Its new fuel stream "H-101" holds the fired
    // 6.8E6 BTU/H = 6.8 MMBTU/H = 6.8E6 x 0.29307107 W = 1.99288 MEGAW both
    // as "Rate" and as "DUTY" (fluid "Hydrocarbon Gas"), 6.8E6 / 16000 = 425
    // LB/H, the process's 650 DEG F and 150 PSIA, and the ideal gas of
    // molecular weight 30 there: 150 x 30 / (10.7316 x 1109.67) = 0.377880
    // PCF.
    table.Add("README heater: design states and a new fuel stream" + set,
              project(ReadmeHeater()),
              {HeaterNumber(kDesignPressure, 160.304, "PSIG"),
               HeaterNumber(kDesignTemperature, 700.0, "DEG F"),
               HeaterNumber(kFiredDuty, 6.8e6, "BTU/H")},
              {},
              {{"H-101", "Rate", metric ? 1.992883276 : 6.8, metric ? "MEGAW" : "MMBTU/H", 1e-6},
               {"H-101", "DUTY", 6.8, "MMBTU/H", 1e-9},
               StreamText("H-101", "DESCRIPTION", "Fuel"),
               {"H-101", "TOTAL MASS FLOW", 425.0, "LB/H", 1e-9},
               {"H-101", "TEMPERATURE", 650.0, "DEG F", 1e-9},
               {"H-101", "PRESSURE", 150.0, "PSIA", 1e-9},
               {"H-101", "TOTAL MASS DENSITY", 0.377880, "PCF", 1e-4}});
    // The utility entry describes its stream on every run; a fluid "Fuel"
    // keeps the duty as "Rate" alone.
    table.Add("fuel entry's description" + set,
              project(HeaterWithEntry({{"Description", "Plant gas"}})), {}, {},
              {StreamText("FUELGAS", "DESCRIPTION", "Plant gas"),
               {"FUELGAS", "Rate", 6.8, "MMBTU/H", 1e-9},
               {"FUELGAS", "DUTY", 6.8, "MMBTU/H", 1e-9}});
    table.Add("fuel entry of fluid \"Fuel\"" + set,
              project(HeaterWithEntry({{"Description", "Fuel gas"}, {"Fluid", "Fuel"}})), {}, {},
              {StreamText("FUELGAS", "DESCRIPTION", "Fuel gas"),
               {"FUELGAS", "Rate", 6.8, "MMBTU/H", 1e-9}, StreamAbsent("FUELGAS", "DUTY")});

    // No process pressure, or one refused: no design pressure, said naming
    // the inlet that bounds it, and a fuel stream without a pressure or a
    // density; the temperature stands.
    const std::vector<StreamExpect> fuel_without_pressure = {
        {"H-101", "TEMPERATURE", 650.0, "DEG F", 1e-9}, StreamAbsent("H-101", "PRESSURE"),
        StreamAbsent("H-101", "TOTAL MASS DENSITY"), StreamAbsent("H-101", "VAPOR MASS DENSITY"),
        {"H-101", "TOTAL MASS FLOW", 425.0, "LB/H", 1e-9}};
    json no_pressure = ReadmeHeater();
    CrudeSlots(no_pressure).erase("PRESSURE");
    table.Add("no process PRESSURE" + set, project(no_pressure),
              {HeaterAbsent(kDesignPressure), HeaterNumber(kDesignTemperature, 700.0, "DEG F")},
              {kInletBoundsPressure}, fuel_without_pressure);
    json refused_pressure = ReadmeHeater();
    CrudeSlots(refused_pressure)["PRESSURE"] = Quantity(-20, "PSIG");
    table.Add("process PRESSURE -20 PSIG" + set, project(refused_pressure),
              {HeaterAbsent(kDesignPressure), HeaterNumber(kDesignTemperature, 700.0, "DEG F")},
              {kInletBoundsPressure, "\"PRESSURE\" of -"}, fuel_without_pressure);
    // The entry's own state wins where the process gives none: 86 DEG F and
    // 87.2148 PSIA, 87.2148 x 30 / (10.7316 x 545.67) = 0.446804 PCF.
    json entry_state = HeaterWithEntry({{"Inlet temperature", 86}, {"Pressure", 87.2148}});
    CrudeSlots(entry_state).erase("PRESSURE");
    table.Add("no process PRESSURE, the fuel entry's state" + set, project(entry_state),
              {HeaterAbsent(kDesignPressure)}, {kInletBoundsPressure},
              {{"FUELGAS", "TEMPERATURE", 86.0, "DEG F", 1e-9},
               {"FUELGAS", "PRESSURE", 87.2148, "PSIA", 1e-9},
               {"FUELGAS", "TOTAL MASS DENSITY", 0.446804, "PCF", 1e-4}});
    // No exit temperature: no design temperature, no fuel temperature.
    json no_temperature = ReadmeHeater();
    HotCrudeSlots(no_temperature).erase("TEMPERATURE");
    table.Add("no exit TEMPERATURE" + set, project(no_temperature),
              {HeaterNumber(kDesignPressure, 160.304, "PSIG"), HeaterAbsent(kDesignTemperature)},
              {kExitBoundsTemperature},
              {StreamAbsent("H-101", "TEMPERATURE"), {"H-101", "PRESSURE", 150.0, "PSIA", 1e-9},
               StreamAbsent("H-101", "TOTAL MASS DENSITY")});
    // 0 DEG F is a temperature: design 0 + 50 = 50 DEG F; the fuel at 0 DEG
    // F and 150 PSIA: 150 x 30 / (10.7316 x 459.67) = 0.912225 PCF.
    json zero_temperature = ReadmeHeater();
    HotCrudeSlots(zero_temperature)["TEMPERATURE"] = Quantity(0, "DEG F");
    table.Add("exit TEMPERATURE 0 DEG F" + set, project(zero_temperature),
              {HeaterNumber(kDesignTemperature, 50.0, "DEG F")}, {},
              {{"H-101", "TEMPERATURE", 0.0, "DEG F", 1e-9},
               {"H-101", "TOTAL MASS DENSITY", 0.912225, "PCF", 1e-4}});
    table.rows.back().row.report_lacks = {kNoDesignTemperature, kExitBoundsTemperature};

    // The process leaves at its hottest and enters at its highest pressure.
    // With both ends' states: 650 + 50 = 700 DEG F; 150 PSIA = 135.304 PSIG,
    // 135.304 + 25 = 160.304 PSIG. Without the exit's temperature the
    // inlet's 400 DEG F would give 450: none is worked out, said naming the
    // exit; without the inlet's pressure the exit's 140 PSIA would give
    // 150.304 PSIG: none, said naming the inlet. Without the exit's pressure
    // the inlet still bounds it: 160.304 PSIG. On ports and through the block.
    for (const bool through_block : {false, true}) {
      const std::string path = through_block ? ", through the block" : ", on ports";
      json no_exit_temperature = BothEndsHeater(through_block);
      HotCrudeSlots(no_exit_temperature).erase("TEMPERATURE");
      table.Add("inlet TEMPERATURE, none at the exit" + path + set,
                project(no_exit_temperature),
                {HeaterNumber(kDesignPressure, 160.304, "PSIG"),
                 HeaterAbsent(kDesignTemperature)},
                {kExitBoundsTemperature});
      json no_inlet_pressure = BothEndsHeater(through_block);
      CrudeSlots(no_inlet_pressure).erase("PRESSURE");
      table.Add("exit PRESSURE, none at the inlet" + path + set, project(no_inlet_pressure),
                {HeaterAbsent(kDesignPressure), HeaterNumber(kDesignTemperature, 700.0, "DEG F")},
                {kInletBoundsPressure});
      json no_exit_pressure = BothEndsHeater(through_block);
      HotCrudeSlots(no_exit_pressure).erase("PRESSURE");
      table.Add("inlet PRESSURE, none at the exit" + path + set, project(no_exit_pressure),
                {HeaterNumber(kDesignPressure, 160.304, "PSIG"),
                 HeaterNumber(kDesignTemperature, 700.0, "DEG F")},
                {});
      table.rows.back().row.report_lacks = {"could not be worked out"};
    }

    // A negative "CpDuty" is said and the block's duty sizes the heater:
    // 6.8E6 BTU/H fired at efficiency 1, 425 LB/H of fuel. The first run
    // writes its fired duty over it, so later runs read that back unsaid.
    json negative_duty = ReadmeHeater();
    negative_duty["databases"]["H101COMP"]["H-101"]["slots"]["CpDuty"] = Quantity(-8e6, "BTU/H");
    const std::vector<Expect> block_duty = {HeaterNumber(kFiredDuty, 6.8e6, "BTU/H"),
                                            HeaterNumber(kAbsorbedDuty, 6.8e6, "BTU/H"),
                                            HeaterNumber("CpDuty", 6.8e6, "BTU/H")};
    table.Add("\"CpDuty\" -8E6 BTU/H, first run" + set, project(negative_duty), block_duty,
              {"\"CpDuty\" of -8e+06 BTU/H is not above 0: it is not used."},
              {{"H-101", "TOTAL MASS FLOW", 425.0, "LB/H", 1e-9}});
    table.rows.back().row.three_runs = false;
    table.rows.back().row.report_lacks = {"No furnace duty was found"};
    table.Add("\"CpDuty\" -8E6 BTU/H" + set, project(negative_duty), block_duty, {},
              {{"H-101", "TOTAL MASS FLOW", 425.0, "LB/H", 1e-9}});
    table.rows.back().row.report_lacks = {"No furnace duty was found"};
    // 6.8E6 / 1E-310 overflows: the error says so, and nothing is written.
    json tiny_efficiency = ReadmeHeater();
    tiny_efficiency["design_criteria"]["EFU BOX"]["Furnace fractional efficiency"] = 1e-310;
    table.Add("criterion efficiency 1E-310" + set, project(tiny_efficiency),
              {HeaterAbsent(kFiredDuty), HeaterAbsent("CpDuty"), HeaterAbsent(kDesignPressure)},
              {"The fired duty (the absorbed duty 6.8e+06 BTU/H over the efficiency 1e-310) is "
               "not a finite number. The furnace is not sized."});
    table.rows.back().row.status = 1;
    table.rows.back().row.report_lacks = {"No furnace duty was found"};

    // A negative heating value is said once, and only so: the fuel flow is
    // left open.
    json negative_heating = ReadmeHeater();
    negative_heating["design_criteria"]["EFU BOX"]["Fuel heating value"] =
        Quantity(-16000, "BTU/LB");
    table.Add("criterion \"Fuel heating value\" -16000 BTU/LB" + set, project(negative_heating),
              {HeaterNumber(kFiredDuty, 6.8e6, "BTU/H")}, {})
        .item_warnings =
        "Design criteria \"EFU BOX\": \"Fuel heating value\" of -16000 BTU/LB is not above 0: it "
        "is not used.";
    table.rows.back().row.report_lacks = {"not found in design criteria"};
    // A negative count of items is said, and 1 stands.
    json negative_count = ReadmeHeater();
    negative_count["databases"]["H101COMP"]["H-101"]["slots"]["CpNumberItems"] = -3;
    table.Add("\"CpNumberItems\" -3" + set, project(negative_count),
              {HeaterNumber(kFiredDuty, 6.8e6, "BTU/H")},
              {"Object \"H-101\": \"CpNumberItems\" of -3 is no count of 1 or more: it is not "
               "used."});
  }
  table.Check();
}

// What a first run makes of the fuel stream and the item, a second run
// leaves byte for byte.
TEST(FiredHeaterFuelStream, SecondRunRewritesNothing) {
  const struct {
    const char* name;
    json document;
  } cases[] = {
      {"README heater", ReadmeHeater()},
      {"README heater (metric)", Metric(ReadmeHeater())},
      {"fuel entry", HeaterWithEntry({{"Description", "Plant gas"}})},
      {"fuel entry (metric)", Metric(HeaterWithEntry({{"Description", "Fuel gas"}}))},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.name);
    HeaterChecker checker;
    checker.Begin();
    const auto [first, second] = checker.TwoRuns(one.document.dump(2));
    EXPECT_EQ(second, first);
    checker.Finish();
  }
}

namespace {

// The README heater absorbing 3.6E7 BTU/H, its fuel of 20000 BTU/LB.
json HeaterOf36Million() {
  json document = ReadmeHeater();
  document["blocks"]["B1"]["slots"]["duty (sim)"] = Quantity(3.6e7, "BTU/H");
  document["design_criteria"]["EFU BOX"]["Fuel heating value"] = Quantity(20000, "BTU/LB");
  return document;
}

}  // namespace

// An efficiency is read as a fraction in the units it carries, from the
// criteria or the block, on both sides of 1; a negative phase flow of the
// process is said and left out.
TEST(FiredHeaterValueRules, EfficienciesInTheirUnitsAndPhaseFlows) {
  const char* kFiredDuty = "Furnace duty (fired)";
  const char* kEfficiency = "Furnace efficiency";
  HeaterTable table;
  for (const bool metric : {false, true}) {
    const std::string set = metric ? " (metric)" : " (English)";
    const auto project = [metric](json document) {
      return metric ? Metric(std::move(document)) : document;
    };
    const auto with_efficiency = [&](const char* where, json efficiency) {
      json document = HeaterOf36Million();
      if (std::string(where) == "criterion") {
        document["design_criteria"]["EFU BOX"]["Furnace fractional efficiency"] = efficiency;
      } else {
        document["blocks"]["B1"]["slots"]["COMBUSTION EFFICIENCY"] = efficiency;
      }
      return project(document);
    };
    // {85, "PERCENT"} is 0.85: 3.6E7 / 0.85 = 4.23529E7 BTU/H fired, and
    // 4.23529E7 / 20000 = 2117.65 LB/H of fuel (metric 2117.65 x 0.45359237 = 960.549 KG/H).
    for (const char* where : {"criterion", "block"}) {
      table.Add(std::string(where) + " efficiency {85, \"PERCENT\"}" + set,
                with_efficiency(where, Quantity(85, "PERCENT")),
                {HeaterNumber(kFiredDuty, 4.2352941e7, "BTU/H"),
                 HeaterNumber(kEfficiency, 0.85, "")},
                {},
                {{"H-101", "TOTAL MASS FLOW", metric ? 960.548548 : 2117.647059,
                  metric ? "KG/H" : "LB/H", 1e-6}});
      table.rows.back().row.report_lacks = {"no fraction between 0 and 1"};
    }
    // At the limit, 100 PERCENT and a plain 1 are the whole duty: 3.6E7
    // BTU/H fired, 3.6E7 / 20000 = 1800 LB/H; 100.0001 PERCENT is past it,
    // said and not used, and 1 stands alike.
    const std::vector<StreamExpect> fuel_1800 = {
        {"H-101", "TOTAL MASS FLOW", 1800.0, "LB/H", 1e-9}};
    table.Add("criterion efficiency {100, \"PERCENT\"}" + set,
              with_efficiency("criterion", Quantity(100, "PERCENT")),
              {HeaterNumber(kFiredDuty, 3.6e7, "BTU/H"), HeaterNumber(kEfficiency, 1.0, "")}, {},
              fuel_1800);
    table.rows.back().row.report_lacks = {"no fraction between 0 and 1"};
    table.Add("block efficiency 1" + set, with_efficiency("block", 1),
              {HeaterNumber(kFiredDuty, 3.6e7, "BTU/H"), HeaterNumber(kEfficiency, 1.0, "")}, {},
              fuel_1800);
    table.rows.back().row.report_lacks = {"no fraction between 0 and 1"};
    for (const char* where : {"criterion", "block"}) {
      const std::string slot = std::string(where) == "criterion" ? "Furnace fractional efficiency"
                                                                 : "COMBUSTION EFFICIENCY";
      table.Add(std::string(where) + " efficiency {100.0001, \"PERCENT\"}" + set,
                with_efficiency(where, Quantity(100.0001, "PERCENT")),
                {HeaterNumber(kFiredDuty, 3.6e7, "BTU/H"), HeaterNumber(kEfficiency, 1.0, "")},
                {"\"" + slot + "\" of 100", "is no fraction between 0 and 1: it is not used."},
                fuel_1800);
    }
    // A negative efficiency is said the same way.
    table.Add("block efficiency -0.85" + set, with_efficiency("block", -0.85),
              {HeaterNumber(kFiredDuty, 3.6e7, "BTU/H"), HeaterNumber(kEfficiency, 1.0, "")},
              {"\"COMBUSTION EFFICIENCY\" of -0.85 is no fraction between 0 and 1: it is not "
               "used."},
              fuel_1800);

    // The README heater whose crude gives a "LIQUID MASS FLOW" of -50000
    // LB/H: said and left out as if the stream lacked it, so its liquid is
    // its "TOTAL MASS FLOW" less its vapour (none): 50000 LB/H, a liquid,
    // "LIQ", 50000 / 50 = 1000 CFH x 7.48051948 GAL/CF / 60 = 124.675 GPM;
    // the same with the slot removed.
    json negative_liquid = ReadmeHeater();
    CrudeSlots(negative_liquid)["LIQUID MASS FLOW"] = Quantity(-50000, "LB/H");
    table.Add("process \"LIQUID MASS FLOW\" -50000 LB/H" + set, project(negative_liquid),
              {Text("H101COMP", "H-101", "CpProcessType", "LIQ"),
               HeaterNumber("CpStandardGasFlowrate", 1000.0 * 7.48051948 / 60.0, "GPM")},
              {"Stream \"CRUDE\" gives a negative \"LIQUID MASS FLOW\""});
    json no_liquid = ReadmeHeater();
    CrudeSlots(no_liquid).erase("LIQUID MASS FLOW");
    table.Add("process without \"LIQUID MASS FLOW\"" + set, project(no_liquid),
              {Text("H101COMP", "H-101", "CpProcessType", "LIQ"),
               HeaterNumber("CpStandardGasFlowrate", 1000.0 * 7.48051948 / 60.0, "GPM")},
              {});
  }
  table.Check();
}
