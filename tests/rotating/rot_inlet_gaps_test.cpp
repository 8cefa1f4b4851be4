// A compressor, turbo-expander, cooling tower or turbine of several inlets
// one of which gives no flow of what the class sizes on (vapour; a tower's
// water inlet gives liquid instead): what the others give is not the
// inlets' flow, so the item fails naming the stream and the slots, as a
// pump does. A flow given as 0 is a flow.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nlohmann/json.hpp"
#include "pump_test_support.h"
#include "rotating/comp_obj.h"
#include "rotating/cooltw_obj.h"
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

// The README compressor with a second inlet GAS-2: 2400 LB/H at 0.08 PCF,
// 30 PSIA. As a turbo-expander its inlets are at 90 PSIA, its exit at 30.
json Compressor(bool expander) {
  json document = Readme("compressor");
  Slots(document, "GAS-2") = {{"VAPOR MASS FLOW", Quantity(2400, "LB/H")},
                              {"VAPOR MASS DENSITY", Quantity(0.08, "PCF")},
                              {"PRESSURE", Quantity(30, "PSIA")},
                              {"TEMPERATURE", Quantity(70, "DEG F")}};
  document["blocks"]["B1"]["slots"]["Inlet stream"] = json::array({"GAS-IN", "GAS-2"});
  if (expander) {
    document["databases"]["K101COMP"]["equipment information"]["slots"]["category code"] = "DTUR";
    document["databases"]["K101COMP"]["equipment information"]["slots"]["item type code"] =
        "TURBOEXP";
    for (const char* inlet : {"GAS-IN", "GAS-2"})
      Slots(document, inlet)["PRESSURE"] = Quantity(90, "PSIA");
    Slots(document, "GAS-OUT")["PRESSURE"] = Quantity(30, "PSIA");
  }
  return document;
}

// The README cooling tower with water WATER-IN (50000 LB/H of liquid) and a
// second air inlet AIR-2 (3000 LB/H at 0.072 PCF).
json CoolingTower() {
  json document = Readme("cooling-tower");
  Slots(document, "WATER-IN") = {{"LIQUID MASS FLOW", Quantity(50000, "LB/H")},
                                 {"PRESSURE", Quantity(0, "PSIG")},
                                 {"TEMPERATURE", Quantity(110, "DEG F")}};
  Slots(document, "AIR-2") = {{"VAPOR MASS FLOW", Quantity(3000, "LB/H")},
                              {"VAPOR MASS DENSITY", Quantity(0.072, "PCF")},
                              {"PRESSURE", Quantity(0, "PSIG")},
                              {"TEMPERATURE", Quantity(80, "DEG F")}};
  document["blocks"]["B1"]["slots"]["Inlet stream"] =
      json::array({"AIR-IN", "WATER-IN", "AIR-2"});
  return document;
}

// The README turbine with a second steam inlet HP-2 of 5000 LB/H in the
// state of HP-STEAM.
json Turbine() {
  json document = Readme("turbine");
  Slots(document, "HP-2") = Slots(document, "HP-STEAM");
  Slots(document, "HP-2")["VAPOR MASS FLOW"] = Quantity(5000, "LB/H");
  document["blocks"]["B1"]["slots"]["Inlet stream"] = json::array({"HP-STEAM", "HP-2"});
  return document;
}

// One case, English and metric: the document, the figures it writes (or
// does not), what the report says and the exit status.
void AddRow(std::vector<Row>& rows, std::string name, const json& document,
            std::vector<value_rule_table::Expect> expects, std::vector<std::string> said,
            int status) {
  Row row;
  row.name = std::move(name);
  row.document = document.dump(2);
  row.expects = std::move(expects);
  row.report_has = std::move(said);
  row.status = status;
  value_rule_table::AddEnglishAndMetric(rows, row);
}

std::string Lacks(const char* stream, const char* slots, const char* figure) {
  return std::string("Stream \"") + stream + "\" gives no " + slots + ": the " + figure +
         " is not worked out from the other inlets.";
}

}  // namespace

// Compressor (overdesign 1.1, sized on its largest inlet):
//   GAS-IN 1200 / 0.08 = 15000 CFH, GAS-2 2400 / 0.08 = 30000 CFH
//   both   30000 x 1.1 = 33000 CFH;  GAS-2 giving 0: 15000 x 1.1 = 16500 CFH
//   without GAS-2's flow the others would give 16500 CFH, no design.
// Cooling tower (overdesign 1, sized on all its air):
//   AIR-IN 6000 / 0.072 = 83333.33 CFH, AIR-2 3000 / 0.072 = 41666.67 CFH
//   both   125000 CFH (the water gives no vapour, rightly); AIR-2 giving 0:
//   83333.33 CFH.
// Turbine: the README's 20000 LB/H give 831.636 HP; the power goes with the
//   gas rate at one state: 25000 LB/H give 831.636 x 1.25 = 1039.545 HP.
TEST(RotatingInletGaps, AnInletLackingItsFlowFailsTheItem) {
  std::vector<Row> rows;
  const auto add = [&](std::string name, const json& document,
                       std::vector<value_rule_table::Expect> expects,
                       std::vector<std::string> said, int status) {
    AddRow(rows, std::move(name), document, std::move(expects), std::move(said), status);
  };
  for (const bool expander : {false, true}) {
    const std::string item = expander ? "turbo-expander" : "compressor";
    const char* figure = expander ? "expander's capacity" : "compressor's capacity";
    const auto capacity = [](double cfh) {
      return Number("K101COMP", "K-101", "CpActualGasFlowrateInlet", cfh, "CFH", 1e-9);
    };
    const auto no_capacity = Absent("K101COMP", "K-101", "CpActualGasFlowrateInlet");
    add(item + ", both inlets", Compressor(expander), {capacity(33000.0)}, {}, 0);
    for (const char* stream : {"GAS-IN", "GAS-2"}) {
      json document = Compressor(expander);
      Slots(document, stream).erase("VAPOR MASS FLOW");
      add(item + ", " + stream + " without its flow", document, {no_capacity},
          {Lacks(stream, "\"VAPOR MASS FLOW\"", figure)}, 1);
    }
    json document = Compressor(expander);
    Slots(document, "GAS-2")["VAPOR MASS FLOW"] = Quantity(-2400, "LB/H");
    add(item + ", GAS-2 negative", document, {no_capacity},
        {"Stream \"GAS-2\" gives a negative \"VAPOR MASS FLOW\" (-2400 LB/H): it is not used.",
         "An inlet stream gives no vapour flow: the inlets' flow is not known."},
        1);
    Slots(document, "GAS-2")["VAPOR MASS FLOW"] = Quantity(0, "LB/H");
    add(item + ", GAS-2 giving 0", document, {capacity(16500.0)}, {}, 0);
  }
  {
    const auto capacity = [](double cfh) {
      return Number("CT101COMP", "CT-101", "CpActualGasFlowrateInlet", cfh, "CFH", 1e-9);
    };
    const auto no_capacity = Absent("CT101COMP", "CT-101", "CpActualGasFlowrateInlet");
    add("cooling tower, water and two air inlets", CoolingTower(), {capacity(125000.0)}, {}, 0);
    json document = CoolingTower();
    Slots(document, "AIR-2").erase("VAPOR MASS FLOW");
    add("cooling tower, AIR-2 without its flow", document, {no_capacity},
        {Lacks("AIR-2", "\"VAPOR MASS FLOW\" or \"LIQUID MASS FLOW\"",
               "cooling tower's capacity")},
        1);
    Slots(document, "AIR-2")["VAPOR MASS FLOW"] = Quantity(-3000, "LB/H");
    add("cooling tower, AIR-2 negative", document, {no_capacity},
        {"Stream \"AIR-2\" gives a negative \"VAPOR MASS FLOW\" (-3000 LB/H): it is not used.",
         "An inlet stream gives neither a vapour nor a liquid flow"},
        1);
    Slots(document, "AIR-2")["VAPOR MASS FLOW"] = Quantity(0, "LB/H");
    add("cooling tower, AIR-2 giving 0", document, {capacity(250000.0 / 3.0)}, {}, 0);
  }
  {
    const auto power = [](double hp) {
      return Number("TB101COMP", "TB-101", "CpPowerOutput", hp, "HP", 1e-6);
    };
    const std::vector<value_rule_table::Expect> nothing = {
        Absent("TB101COMP", "TB-101", "CpPowerOutput"), Absent("TB101COMP", "TB-101", "Gas rate")};
    add("turbine, both inlets", Turbine(),
        {power(1039.545), Number("TB101COMP", "TB-101", "Gas rate", 25000.0, "LB/H")}, {}, 0);
    for (const char* stream : {"HP-STEAM", "HP-2"}) {
      json document = Turbine();
      Slots(document, stream).erase("VAPOR MASS FLOW");
      add(std::string("turbine, ") + stream + " without its flow", document, nothing,
          {Lacks(stream, "\"VAPOR MASS FLOW\"", "turbine's gas rate")}, 1);
    }
    json document = Turbine();
    Slots(document, "HP-2")["VAPOR MASS FLOW"] = Quantity(-5000, "LB/H");
    add("turbine, HP-2 negative", document, nothing,
        {"Stream \"HP-2\" gives a negative \"VAPOR MASS FLOW\" (-5000 LB/H): it is not used.",
         "An inlet stream gives no vapour flow: the inlets' flow is not known."},
        1);
    Slots(document, "HP-2")["VAPOR MASS FLOW"] = Quantity(0, "LB/H");
    add("turbine, HP-2 giving 0", document, {power(831.636)}, {}, 0);
  }
  value_rule_table::CheckRows(rows);
}

// One of several inlets without its "PRESSURE": the least inlet pressure the
// compressor's and expander's pressure order and the turbine's expansion are
// worked from is not known, so they fail naming the stream and the slot, as a
// pump does; the item's or block's own inlet pressure stands for the inlets.
// A cooling tower reads the pressure for its design values only: the rating
// rule's inlet design from the other streams, and a stored one stands.
// Compressor: inlets at 30 PSIA = 15.304 PSIG; design by the README's rules
//   max(15.304 x 1.1, 15.304 + 25) = 40.304 PSIG; capacity 33000 CFH (above).
// Cooling tower: inlets at 0 PSIG; max(0 x 1.1, 0 + 25) = 25 PSIG.
// Turbine: 400 PSIA = 385.304 PSIG given as the item's steam pressure gives
//   the expansion of both inlets, 1039.545 HP; a power of 1000 HP on the
//   block is taken with the overdesign factor of 1.
TEST(RotatingInletGaps, AnInletLackingItsPressureFailsTheItem) {
  std::vector<Row> rows;
  const auto add = [&](std::string name, const json& document,
                       std::vector<value_rule_table::Expect> expects,
                       std::vector<std::string> said, int status) {
    AddRow(rows, std::move(name), document, std::move(expects), std::move(said), status);
  };
  for (const bool expander : {false, true}) {
    const std::string item = expander ? "turbo-expander" : "compressor";
    const char* figure = expander ? "expander's inlet pressure" : "compressor's inlet pressure";
    const auto no_capacity = Absent("K101COMP", "K-101", "CpActualGasFlowrateInlet");
    for (const char* stream : {"GAS-IN", "GAS-2"}) {
      json document = Compressor(expander);
      Slots(document, stream).erase("PRESSURE");
      add(item + ", " + stream + " without its pressure", document,
          {no_capacity, Absent("K101COMP", "K-101", "CpDesignGaugePressureInlet")},
          {Lacks(stream, "\"PRESSURE\"", figure),
           "An inlet stream gives no pressure (slot \"PRESSURE\"): the least inlet pressure is "
           "not known."},
          1);
    }
  }
  {
    json document = Compressor(false);
    Slots(document, "GAS-2").erase("PRESSURE");
    document["blocks"]["B1"]["slots"]["Inlet pressure-gauge"] = Quantity(15.304, "PSIG");
    add("compressor, GAS-2 without its pressure, the block's inlet pressure", document,
        {Number("K101COMP", "K-101", "CpActualGasFlowrateInlet", 33000.0, "CFH", 1e-9),
         Number("K101COMP", "K-101", "CpDesignGaugePressureInlet", 40.304, "PSIG")},
        {}, 0);
  }
  {
    const auto design = [](double psig) {
      return Number("CT101COMP", "CT-101", "CpDesignGaugePressureInlet", psig, "PSIG");
    };
    const auto capacity =
        Number("CT101COMP", "CT-101", "CpActualGasFlowrateInlet", 125000.0, "CFH", 1e-9);
    json document = CoolingTower();
    Slots(document, "AIR-2").erase("PRESSURE");
    add("cooling tower, AIR-2 without its pressure", document, {capacity, design(25.0)},
        {"Stream \"AIR-2\" gives no \"PRESSURE\": \"CpDesignGaugePressureInlet\" is worked out "
         "from the other streams."},
        0);
    document["databases"]["CT101COMP"]["CT-101"]["slots"]["CpDesignGaugePressureInlet"] =
        Quantity(30, "PSIG");
    add("cooling tower, AIR-2 without its pressure, 30 PSIG stored", document,
        {capacity, design(30.0)}, {}, 0);
  }
  {
    const auto power = [](double hp) {
      return Number("TB101COMP", "TB-101", "CpPowerOutput", hp, "HP", 1e-6);
    };
    for (const char* stream : {"HP-STEAM", "HP-2"}) {
      json document = Turbine();
      Slots(document, stream).erase("PRESSURE");
      add(std::string("turbine, ") + stream + " without its pressure", document,
          {Absent("TB101COMP", "TB-101", "CpPowerOutput"),
           Absent("TB101COMP", "TB-101", "Gas inlet pressure"),
           Absent("TB101COMP", "TB-101", "CpDesignGaugePressure")},
          {Lacks(stream, "\"PRESSURE\"", "turbine's inlet pressure")}, 1);
    }
    json document = Turbine();
    Slots(document, "HP-2").erase("PRESSURE");
    document["databases"]["TB101COMP"]["TB-101"]["slots"]["CpSteamGaugePressure"] =
        Quantity(385.304, "PSIG");
    add("turbine, HP-2 without its pressure, the item's steam pressure", document,
        {power(1039.545), Number("TB101COMP", "TB-101", "Gas inlet pressure", 400.0, "PSIA")},
        {}, 0);
    document = Turbine();
    Slots(document, "HP-2").erase("PRESSURE");
    document["blocks"]["B1"]["slots"]["POWER OUTPUT"] = Quantity(1000, "HP");
    add("turbine, HP-2 without its pressure, the block's power", document,
        {power(1000.0), Absent("TB101COMP", "TB-101", "Gas inlet pressure"),
         Absent("TB101COMP", "TB-101", "CpDesignGaugePressure")},
        {"Stream \"HP-2\" gives no \"PRESSURE\": \"CpDesignGaugePressure\" is not worked out "
         "and not written."},
        0);
    document["databases"]["TB101COMP"]["TB-101"]["slots"]["CpDesignGaugePressure"] =
        Quantity(500, "PSIG");
    add("turbine, HP-2 without its pressure, the block's power, 500 PSIG stored", document,
        {power(1000.0), Number("TB101COMP", "TB-101", "CpDesignGaugePressure", 500.0, "PSIG")},
        {}, 0);
  }
  value_rule_table::CheckRows(rows);
}

// The screen order meets the same rule as the batch order, and a flow typed
// on the screen stands for the inlets'.
TEST(RotatingInletGaps, EitherHostOrderFails) {
  const struct {
    const char* component_db;
    json document;
    const char* stream;
    const char* slot;
    const char* said;
  } cases[] = {
      {"K101COMP", Compressor(false), "GAS-2", "VAPOR MASS FLOW",
       "Stream \"GAS-2\" gives no \"VAPOR MASS FLOW\""},
      {"K101COMP", Compressor(false), "GAS-2", "PRESSURE",
       "Stream \"GAS-2\" gives no \"PRESSURE\": the compressor's inlet pressure"},
      {"CT101COMP", CoolingTower(), "AIR-2", "VAPOR MASS FLOW",
       "Stream \"AIR-2\" gives no \"VAPOR MASS FLOW\""},
  };
  for (const auto& one : cases) {
    for (const pump_test::HostOrder order :
         {pump_test::HostOrder::kBatch, pump_test::HostOrder::kScreen}) {
      SCOPED_TRACE(std::string(one.component_db) +
                   (order == pump_test::HostOrder::kBatch ? ", batch" : ", screen"));
      json document = one.document;
      Slots(document, one.stream).erase(one.slot);
      auto session = pump_test::Install(document.dump(2));
      ASSERT_TRUE(session);
      std::string warnings;
      const bool tower = std::string(one.component_db) == "CT101COMP";
      const auto run = [&](auto item) {
        pump_test::RunOrder(*item, order);
        warnings = item->GetWarnings().Joined("\n");
      };
      if (tower) {
        run(std::make_unique<CCoolTwObj>(0, "", one.component_db, "", "", "", nullptr,
                                         session->Project(), session->SimCase()));
      } else {
        run(std::make_unique<CCompObj>(0, "", one.component_db, "", "", "", nullptr,
                                       session->Project(), session->SimCase()));
      }
      EXPECT_NE(warnings.find(one.said), std::string::npos) << warnings;
      EXPECT_FALSE(pump_test::DatabaseSlot(*session, one.component_db,
                                           tower ? "CT-101" : "K-101",
                                           "CpActualGasFlowrateInlet")
                       .IsValid());
    }
  }
}

// One of several exits without its "PRESSURE": the largest exit pressure the
// compressor's and expander's pressure order is checked on is not known, so
// they fail naming the stream and the slot, as a pump does; the block's own
// exit pressure stands for the exits. GAS-OUT2 is GAS-OUT's copy.
// Compressor: exit 90 PSIA = 75.304 PSIG; max(75.304 x 1.1, 75.304 + 25) =
//   100.304 PSIG. Expander: exit 30 PSIA = 15.304 PSIG; 15.304 + 25 = 40.304.
TEST(RotatingInletGaps, AnExitLackingItsPressureFailsTheItem) {
  std::vector<Row> rows;
  for (const bool expander : {false, true}) {
    const std::string item = expander ? "turbo-expander" : "compressor";
    const std::string word = expander ? "expander" : "compressor";
    json document = Compressor(expander);
    Slots(document, "GAS-OUT2") = Slots(document, "GAS-OUT");
    document["blocks"]["B1"]["slots"]["Exit stream"] = json::array({"GAS-OUT", "GAS-OUT2"});
    const double gauge = expander ? 15.304 : 75.304;
    const auto outlet = [](double psig) {
      return Number("K101COMP", "K-101", "CpDesignGaugePressureOutlet", psig, "PSIG");
    };
    AddRow(rows, item + ", both exits", document, {outlet(gauge + 25.0)}, {}, 0);

    Slots(document, "GAS-OUT2").erase("PRESSURE");
    AddRow(rows, item + ", GAS-OUT2 without its pressure", document,
           {Absent("K101COMP", "K-101", "CpActualGasFlowrateInlet"),
            Absent("K101COMP", "K-101", "CpDesignGaugePressureOutlet")},
           {"An exit stream gives no pressure (slot \"PRESSURE\"): the largest exit pressure "
            "is not known. The " + word + " cannot be sized.",
            "Stream \"GAS-OUT2\" gives no \"PRESSURE\": the " + word +
                "'s exit pressure is not worked out from the other exits."},
           1);

    document["blocks"]["B1"]["slots"]["Exit pressure -gauge"] = Quantity(gauge, "PSIG");
    AddRow(rows, item + ", GAS-OUT2 without its pressure, the block's exit pressure", document,
           {outlet(gauge + 25.0)}, {}, 0);
  }
  value_rule_table::CheckRows(rows);
}
