// A state a stream does not give, and a capacity stored below 0, as the
// pump, the compressor, the cooling tower and the turbine meet them through
// the dimensor command: what stands in its place is said naming the stream
// (or object) and the slot, a design value is never worked out lower than
// the streams would give it, and an item that cannot be sized says why.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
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

json& Slots(json& document, const char* stream) {
  return document["streams"]["PROCESS"][stream]["slots"];
}

Row Sized(std::string name, const json& document, std::vector<value_rule_table::Expect> expects,
          std::vector<std::string> report_has, int status = 0) {
  Row row;
  row.name = std::move(name);
  row.document = document.dump(2);
  row.expects = std::move(expects);
  row.report_has = std::move(report_has);
  row.status = status;
  row.three_runs = true;
  return row;
}

Row Once(std::string name, const json& document, std::vector<value_rule_table::Expect> expects,
         std::vector<std::string> report_has) {
  Row row = Sized(std::move(name), document, std::move(expects), std::move(report_has));
  row.three_runs = false;
  return row;
}

}  // namespace

// A compressibility factor is asked of the property data only at a state
// the streams gave: without the temperature an ideal gas's 1 stands (the
// README samples' "Inorganic Gas" and air have no factor in the data, so 1
// either way) and the stream is named; the design temperature of that side
// is not worked out.
TEST(RotatingMissingStates, CompressibilityWithoutAStreamTemperature) {
  std::vector<Row> rows;
  const struct {
    const char* sample;
    const char* database;
    const char* object;
    const char* stream;
    const char* side;  // "Inlet" or "Outlet"
    bool metric;
  } cases[] = {
      {"compressor", "K101COMP", "K-101", "GAS-IN", "Inlet", false},
      {"compressor", "K101COMP", "K-101", "GAS-OUT", "Outlet", true},
      {"cooling-tower", "CT101COMP", "CT-101", "AIR-IN", "Inlet", true},
      {"cooling-tower", "CT101COMP", "CT-101", "AIR-OUT", "Outlet", false},
  };
  for (const auto& one : cases) {
    json document = Readme(one.sample, one.metric);
    Slots(document, one.stream).erase("TEMPERATURE");
    const std::string z = std::string("CpCompressibilityFactor") + one.side;
    const std::string design = std::string("CpDesignTemperature") + one.side;
    // Run 1 says it; a later run reads the factor run 1 wrote back as the
    // item's own.
    rows.push_back(Once(
        std::string(one.sample) + " without " + one.stream + " \"TEMPERATURE\"", document,
        {Number(one.database, one.object, z, 1.0, ""),
         Absent(one.database, one.object, design)},
        {"Stream \"" + std::string(one.stream) + "\" gives no \"TEMPERATURE\": \"" + z +
             "\" is taken as 1 (an ideal gas).",
         "Stream \"" + std::string(one.stream) + "\" gives no \"TEMPERATURE\": \"" + design +
             "\" is not worked out and not written."}));
  }
  value_rule_table::CheckRows(rows);
}

// The turbine takes its gas's heat capacity at the exit: without an exit
// temperature no power is worked out and the turbine is not sized, naming
// the stream. A power the block gives needs no heat capacity: the turbine
// sizes (500 HP, the default factor 1) and only "Gas outlet temperature" is
// left unwritten, said.
TEST(RotatingMissingStates, TurbineWithoutAnExitTemperature) {
  std::vector<Row> rows;
  for (const bool metric : {false, true}) {
    json document = Readme("turbine", metric);
    Slots(document, "LP-STEAM").erase("TEMPERATURE");
    rows.push_back(Sized(metric ? "metric, power worked out" : "power worked out", document,
                         {Absent("TB101COMP", "TB-101", "CpPowerOutput"),
                          Absent("TB101COMP", "TB-101", "Gas outlet temperature")},
                         {"Stream \"LP-STEAM\" gives no \"TEMPERATURE\": the turbine has no exit "
                          "temperature.",
                          "No exit temperature was found: neither the exit stream(s) "
                          "(\"TEMPERATURE\") nor the item (\"CpDesignTemperatureOutlet\", \"EXIT "
                          "TEMPERATURE\") gives one, and the heat capacity is taken at the exit."},
                         1));
    document["blocks"]["B1"]["slots"]["POWER OUTPUT"] = Quantity(500, "HP");
    Row given = Sized(metric ? "metric, power given" : "power given", document,
                      {Number("TB101COMP", "TB-101", "CpPowerOutput", 500.0, "HP"),
                       Absent("TB101COMP", "TB-101", "Gas outlet temperature")},
                      {"Stream \"LP-STEAM\" gives no \"TEMPERATURE\": \"Gas outlet temperature\" "
                       "is not worked out and not written."});
    given.report_lacks = {"No exit temperature was found"};
    rows.push_back(given);
  }
  value_rule_table::CheckRows(rows);
}

// A pump hardly warms its liquid: an exit stream without a temperature is
// taken at the largest inlet temperature, never left out of the exits'
// maximum (the design would then fall to the other exits'), and named. An
// exit without a pressure leaves the design pressure unwritten.
//   S1 at 100 DEG F, S2 without: 100 + 50 = 150 DEG F (65.5556 DEG C; the
//     inlet said as 37.78 DEG C);
//   a second exit S3 at 90 DEG F: max(90, 100) + 50 = 150 DEG F, not the
//     140 DEG F S3 alone gives; with S1 at 80 DEG F: max(90, 80) + 50 = 140;
//   no inlet temperature either (the README pump): none written.
TEST(RotatingMissingStates, PumpExitWithoutATemperatureOrPressure) {
  std::vector<Row> rows;
  const auto pump = [](double inlet_deg_f, bool second_exit, bool metric) {
    json document = Readme("pump", metric);
    Slots(document, "S2").erase("TEMPERATURE");
    if (inlet_deg_f > -1000.0) Slots(document, "S1")["TEMPERATURE"] = Quantity(inlet_deg_f, "DEG F");
    if (second_exit) {
      Slots(document, "S3") = {{"PRESSURE", Quantity(120, "PSIA")},
                               {"TEMPERATURE", Quantity(90, "DEG F")}};
      document["blocks"]["B1"]["slots"]["Exit stream"] = json::array({"S2", "S3"});
    }
    return document;
  };
  const std::string at_inlet = "Stream \"S2\" gives no \"TEMPERATURE\": it is taken at the largest "
                               "inlet temperature, ";
  rows.push_back(Sized("inlet at 100 DEG F", pump(100.0, false, false),
                       {Number("P101COMP", "P-101", "CpDesignTemperature", 150.0, "DEG F")},
                       {at_inlet + "100.00 DEG F, for \"CpDesignTemperature\"."}));
  rows.push_back(Sized("metric, inlet at 100 DEG F", pump(100.0, false, true),
                       {Number("P101COMP", "P-101", "CpDesignTemperature", 65.5555556, "DEG C")},
                       {at_inlet + "37.78 DEG C, for \"CpDesignTemperature\"."}));
  rows.push_back(Sized("second exit at 90 DEG F, inlet at 100 DEG F", pump(100.0, true, false),
                       {Number("P101COMP", "P-101", "CpDesignTemperature", 150.0, "DEG F")},
                       {at_inlet + "100.00 DEG F, for \"CpDesignTemperature\"."}));
  rows.push_back(Sized("second exit at 90 DEG F, inlet at 80 DEG F", pump(80.0, true, false),
                       {Number("P101COMP", "P-101", "CpDesignTemperature", 140.0, "DEG F")},
                       {at_inlet + "80.00 DEG F, for \"CpDesignTemperature\"."}));
  // The same for the design pressure: a second exit S3 without a pressure
  // leaves it unwritten (not the 120 PSIA exit's alone), named; nor is the
  // head taken from S2's rise alone ((120 - 20) x 2.31 / (50 / 62.43) =
  // 288.427 FEET would lie below S3's if it were higher): the pump fails.
  {
    json document = pump(100.0, true, false);
    Slots(document, "S3").erase("PRESSURE");
    rows.push_back(Sized("second exit without a pressure", document,
                         {Absent("P101COMP", "P-101", "CpDesignGaugePressure"),
                          Absent("P101COMP", "P-101", "CpFluidHead")},
                         {"Stream \"S3\" gives no \"PRESSURE\": \"CpDesignGaugePressure\" is "
                          "not worked out and not written.",
                          "Stream \"S3\" gives no \"PRESSURE\": the pump's head is not worked out "
                          "from the other exits."},
                         1));
  }
  rows.push_back(Sized("no inlet temperature", pump(-10000.0, false, false),
                       {Absent("P101COMP", "P-101", "CpDesignTemperature")},
                       {"Stream \"S2\" gives no \"TEMPERATURE\": \"CpDesignTemperature\" is not "
                        "worked out and not written."}));
  value_rule_table::CheckRows(rows);
}

// A capacity stored below 0, on the component record or the project item,
// is no capacity and no call for one worked out from the streams: the item
// is not sized and writes nothing, the error naming the object, the slot
// and the value as written. A capacity another layer gives stands.
TEST(RotatingMissingStates, CapacityStoredBelowZero) {
  std::vector<Row> rows;
  {
    json document = json::parse(doc_test::ReadFixture("rotating", "pump_cases.json"));
    Row row = Sized("pump_cases P-STORED, component record", document,
                    {Number("PSTOREDCOMP", "P-STORED", "CpStockFlowrateAD", -2267.96185, "KG/H"),
                     Absent("PSTOREDCOMP", "P-STORED", "CpDesignTemperature"),
                     Absent("PSTOREDCOMP", "P-STORED", "Error")},
                    {"Object \"P-STORED\": \"CpStockFlowrateAD\" of -2267.96185 KG/H is below 0: "
                     "the pump is not sized. Give a capacity above 0, or none to size it on its "
                     "inlet flow."},
                    1);
    document["databases"]["PSTOREDCOMP"]["P-STORED"]["slots"]["CpStockFlowrateAD"] =
        Quantity(-2267.96185, "KG/H");
    row.document = document.dump(2);
    row.args = {"--item", "PSTOREDCOMP"};
    rows.push_back(row);
  }
  {
    json document = Readme("pump");
    document["items"]["P-101"]["slots"]["CpLiquidFlowrate"] = Quantity(-100, "GPM");
    rows.push_back(Sized("pump, project item", document,
                         {Absent("P101COMP", "P-101", "CpLiquidFlowrate")},
                         {"Object \"P-101\": \"CpLiquidFlowrate\" of -100 GPM is below 0: the "
                          "pump is not sized."},
                         1));
    document["databases"]["P101COMP"]["P-101"]["slots"]["CpLiquidFlowrate"] =
        Quantity(240, "CFH");
    Row stands = Sized("pump, project item below 0 beside a stored 240 CFH", document,
                       {Number("P101COMP", "P-101", "CpLiquidFlowrate", 240.0, "CFH")}, {});
    stands.report_lacks = {"is below 0: the pump is not sized"};
    rows.push_back(stands);
  }
  for (const auto& [sample, database, object, word] :
       {std::tuple{"compressor", "K101COMP", "K-101", "compressor"},
        std::tuple{"cooling-tower", "CT101COMP", "CT-101", "cooling tower"}}) {
    json document = Readme(sample, true);
    document["databases"][database][object]["slots"]["CpActualGasFlowrateInlet"] =
        Quantity(-5000, "CFH");
    rows.push_back(Sized(std::string(sample) + ", metric, component record", document,
                         {Number(database, object, "CpActualGasFlowrateInlet", -5000.0, "CFH"),
                          Absent(database, object, "CpDesignTemperatureInlet"),
                          Absent(database, object, "Error")},
                         {"Object \"" + std::string(object) +
                          "\": \"CpActualGasFlowrateInlet\" of -5000 CFH is below 0: the " +
                          word + " is not sized."},
                         1));
  }
  value_rule_table::CheckRows(rows);
}

// A compressor's or cooling tower's exit without a temperature (pressure)
// beside another that gives one leaves that side's design value unwritten,
// named: the exits' maximum is not known. cooltw_air's WETAIR (100 DEG F)
// and COLD (85 DEG F): without WETAIR's temperature no
// "CpDesignTemperatureOutlet" (not 85 + 50 = 135 DEG F); the inlet side,
// whose minimum can only rise, is worked out from the other inlets.
TEST(RotatingMissingStates, CompressorExitBesideAnotherExit) {
  std::vector<Row> rows;
  json document = json::parse(doc_test::ReadFixture("rotating", "cooltw_air.json"));
  document["streams"]["PROCESS"]["WETAIR"]["slots"].erase("TEMPERATURE");
  rows.push_back(Sized("cooling tower, WETAIR without a temperature", document,
                       {Absent("CT1COMP", "CT-1", "CpDesignTemperatureOutlet"),
                        Number("CT1COMP", "CT-1", "CpDesignTemperatureInlet", 130.0, "DEG F")},
                       {"Stream \"WETAIR\" gives no \"TEMPERATURE\": \"CpDesignTemperatureOutlet\" "
                        "is not worked out and not written."}));
  value_rule_table::CheckRows(rows);
}

// A stored capacity in units of another measure, or a word, is no capacity
// and no call against the streams' flow either: its reader says it is not
// used and the item is sized on its inlet flow, as without it. The README
// figures: pump 10000 LB/H / 50 PCF = 200 CFH; compressor 1200 LB/H / 0.08
// PCF x 1.1 = 16500 CFH; cooling tower 6000 LB/H / 0.072 PCF = 83333.33
// CFH. A capacity below 0 beside them still fails (the test above).
TEST(RotatingMissingStates, CapacityInAnotherMeasureOrAWordIsNotUsed) {
  std::vector<Row> rows;
  const struct {
    const char* sample;
    const char* database;
    const char* object;
    const char* slot;
    double flow_cfh;
    const char* measure;  // the measure the warning names
    double given_kpa;
  } items[] = {
      {"pump", "P101COMP", "P-101", "CpLiquidFlowrate", 200.0, "volume flow", 200.0},
      {"compressor", "K101COMP", "K-101", "CpActualGasFlowrateInlet", 16500.0, "volume flow",
       500.0},
      {"cooling-tower", "CT101COMP", "CT-101", "CpActualGasFlowrateInlet", 6000.0 / 0.072,
       "volume flow", 500.0},
  };
  for (const auto& item : items) {
    const std::string slot = item.slot;
    const struct {
      const char* label;
      json written;
      std::string said;
    } stored[] = {
        {"in KPA", Quantity(item.given_kpa, "KPA"),
         "\"" + slot + "\" is given in KPA, units of pressure; units of " + item.measure +
             " are expected. The value is not used."},
        {"the word high", "high",
         "Object \"" + std::string(item.object) + "\": \"" + slot +
             "\" holds the text \"high\", no number: it is not used."},
    };
    for (const auto& one : stored) {
      json document = Readme(item.sample);
      document["databases"][item.database][item.object]["slots"][slot] = one.written;
      Row row = Sized(std::string(item.sample) + ", " + slot + " " + one.label, document,
                      {Number(item.database, item.object, slot, item.flow_cfh, "CFH")},
                      {one.said});
      row.report_lacks = {"is below 0", "Error"};
      // Run 1 writes the capacity over it: later runs read their own.
      row.three_runs = false;
      value_rule_table::AddEnglishAndMetric(rows, row);
    }
  }
  value_rule_table::CheckRows(rows);
}

// A turbine whose inlet gives no pressure (temperature) works out no design
// pressure (temperature) from its exhaust: the value is not written, the
// stream and slot named, and what the record holds stays. A sized copy of
// the README turbine (design 1.1 x 385.304 = 423.834 PSIG and 700 + 50 =
// 750 DEG F, its power 831.636 HP stored) with HP-STEAM's state removed keeps
// 423.834 PSIG and 750 DEG F, not the exhaust's 60.304 PSIG and 350 DEG F;
// the state it still has gives its design value by the rule.
TEST(RotatingMissingStates, TurbineWithoutItsInletState) {
  std::vector<Row> rows;
  json sized = Readme("turbine");
  json& record = sized["databases"]["TB101COMP"]["TB-101"]["slots"];
  record["CpDesignGaugePressure"] = Quantity(423.8344, "PSIG");
  record["CpDesignTemperature"] = Quantity(750, "DEG F");
  record["CpPowerOutput"] = Quantity(831.636, "HP");
  record["Gas inlet temperature"] = Quantity(700, "DEG F");
  {
    json plain = sized;
    Slots(plain, "HP-STEAM").erase("PRESSURE");
    value_rule_table::AddEnglishAndMetric(
        rows, Sized("without HP-STEAM's pressure", plain,
                    {Number("TB101COMP", "TB-101", "CpDesignGaugePressure", 423.8344, "PSIG"),
                     Number("TB101COMP", "TB-101", "CpDesignTemperature", 750.0, "DEG F")},
                    {"Stream \"HP-STEAM\" gives no \"PRESSURE\": \"CpDesignGaugePressure\" is "
                     "not worked out and not written."}));
  }
  {
    json document = sized;
    Slots(document, "HP-STEAM").erase("TEMPERATURE");
    value_rule_table::AddEnglishAndMetric(
        rows, Sized("without HP-STEAM's temperature", document,
                    {Number("TB101COMP", "TB-101", "CpDesignGaugePressure", 423.8344, "PSIG"),
                     Number("TB101COMP", "TB-101", "CpDesignTemperature", 750.0, "DEG F")},
                    {"Stream \"HP-STEAM\" gives no \"TEMPERATURE\": \"CpDesignTemperature\" is "
                     "not worked out and not written."}));
  }
  // Not sized at all: without a stored power none is worked out either, and
  // nothing is written.
  {
    json document = Readme("turbine");
    Slots(document, "HP-STEAM").erase("PRESSURE");
    rows.push_back(Sized("unsized, without HP-STEAM's pressure", document,
                         {Absent("TB101COMP", "TB-101", "CpDesignGaugePressure"),
                          Absent("TB101COMP", "TB-101", "CpPowerOutput")},
                         {"Stream \"HP-STEAM\" gives no \"PRESSURE\": \"CpDesignGaugePressure\" "
                          "is not worked out and not written."},
                         1));
  }
  value_rule_table::CheckRows(rows);
}
