// The connectors every class writes, through the dimensor command: what run 1
// writes is what run 2 keeps (exits of several ports keep their order), and
// a stream name refused as too long is refused on every run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nlohmann/json.hpp"
#include "tests/support/doc_test_support.h"
#include "tests/support/value_rule_table.h"

namespace {

using nlohmann::json;
using value_rule_table::Absent;
using value_rule_table::Expect;
using value_rule_table::Row;
using value_rule_table::Text;

json Quantity(double value, const char* units) { return {{"value", value}, {"units", units}}; }

json Readme(const std::string& sample) {
  return json::parse(doc_test::ReadFixture("readme", sample + ".json"));
}

json& Stream(json& document, const char* name) {
  return document["streams"]["PROCESS"][name]["slots"];
}

// A connector's value: stream, class and port on three lines.
std::string Connector(const std::string& stream, const std::string& port) {
  return stream + "\nPROCESS\n" + port;
}

// The exits of a class that chooses each exit's port by the stream: the
// block lists them in `exits` order; every run writes them in that order,
// numbered from 0, each on its port.
struct ExitCase {
  const char* name;
  json document;
  const char* database;
  const char* object;
  std::vector<std::pair<const char*, const char*>> exits;  // stream, port
};

}  // namespace

TEST(ConnectorRuns, ExitsOfSeveralPortsKeepTheirOrder) {
  std::vector<ExitCase> cases;
  // Cyclone: the gas (vapour) on "VAPOR OUTLET" listed before the dust on
  // "OUTLET", which a run reading the ports in turn would put first.
  {
    json document = Readme("dust-collector");
    Stream(document, "CLEAN-GAS") = {{"VAPOR MASS FLOW", Quantity(8100, "LB/H")},
                                     {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")}};
    Stream(document, "DUST") = {{"SOLID MASS FLOW", Quantity(900, "LB/H")}};
    cases.push_back({"dust collector", document, "CY101COMP", "CY-101",
                     {{"CLEAN-GAS", "VAPOR OUTLET"}, {"DUST", "OUTLET"}}});
  }
  // Compressor: a knock-out liquid on "DRAIN" listed before the gas.
  {
    json document = Readme("compressor");
    Stream(document, "KO-LIQ") = {{"LIQUID MASS FLOW", Quantity(50, "LB/H")},
                                  {"PRESSURE", Quantity(90, "PSIA")}};
    Stream(document, "GAS-OUT")["VAPOR MASS FLOW"] = Quantity(1150, "LB/H");
    document["blocks"]["B1"]["slots"]["Exit stream"] = json::array({"KO-LIQ", "GAS-OUT"});
    cases.push_back({"compressor", document, "K101COMP", "K-101",
                     {{"KO-LIQ", "DRAIN"}, {"GAS-OUT", "OUTLET"}}});
  }
  // Cooling tower: the cold water on "DRAIN" listed before the air.
  {
    json document = Readme("cooling-tower");
    Stream(document, "CW-COLD") = {{"LIQUID MASS FLOW", Quantity(50000, "LB/H")},
                                   {"PRESSURE", Quantity(0, "PSIG")}};
    Stream(document, "AIR-OUT")["VAPOR MASS FLOW"] = Quantity(6000, "LB/H");
    document["blocks"]["B1"]["slots"]["Exit stream"] = json::array({"CW-COLD", "AIR-OUT"});
    cases.push_back({"cooling tower", document, "CT101COMP", "CT-101",
                     {{"CW-COLD", "DRAIN"}, {"AIR-OUT", "OUTLET"}}});
  }
  // Turbine: condensate on "DRAIN" listed before the exhaust steam.
  {
    json document = Readme("turbine");
    Stream(document, "CONDENSATE") = {{"LIQUID MASS FLOW", Quantity(500, "LB/H")},
                                      {"PRESSURE", Quantity(50, "PSIA")}};
    Stream(document, "LP-STEAM")["VAPOR MASS FLOW"] = Quantity(19500, "LB/H");
    document["blocks"]["B1"]["slots"]["Exit stream"] = json::array({"CONDENSATE", "LP-STEAM"});
    cases.push_back({"turbine", document, "TB101COMP", "TB-101",
                     {{"CONDENSATE", "DRAIN"}, {"LP-STEAM", "OUTLET"}}});
  }
  // Rotary drum filter: the cake on "SOLIDS OUTLET" listed before the
  // filtrate on "LIQUID OUTLET", a port read earlier.
  {
    json document = Readme("filter");
    Stream(document, "CAKE") = {{"SOLID MASS FLOW", Quantity(3000, "LB/H")}};
    Stream(document, "FILTRATE") = {{"LIQUID MASS FLOW", Quantity(7488, "LB/H")}};
    cases.push_back({"filter", document, "F101COMP", "F-101",
                     {{"CAKE", "SOLIDS OUTLET"}, {"FILTRATE", "LIQUID OUTLET"}}});
  }

  std::vector<Row> rows;
  for (const ExitCase& one : cases) {
    for (const char* unit_set : {"english", "metric"}) {
      Row row;
      row.name = std::string(one.name) + ", " + unit_set;
      json document = one.document;
      if (std::string(unit_set) == "metric") document["project"]["unit_set"] = "metric";
      row.document = document.dump(2);
      // Checked after every run, run 1 included: the connectors never move.
      std::string list;
      for (std::size_t i = 0; i < one.exits.size(); ++i) {
        const std::string slot = "_ex__" + std::to_string(i);
        row.expects.push_back(Text(one.database, one.object, slot,
                                   Connector(one.exits[i].first, one.exits[i].second)));
        list += (i == 0 ? "" : "\n") + slot;
      }
      row.expects.push_back(Text(one.database, one.object, "__STREAMS__EX", list));
      row.three_runs = true;
      rows.push_back(row);
    }
  }
  value_rule_table::CheckRows(rows);
}

// A stream name of 300 characters beside the block's (or record's) exit:
// run 1 refuses it and fails; no connector is written in its stead, so runs 2
// and 3 read the same list and refuse it again. The control row, without the
// long name, sizes and writes its connectors.
TEST(ConnectorRuns, RefusedStreamNameFailsEveryRun) {
  const std::string long_name(300, 'X');
  const struct {
    const char* sample;
    const char* database;
    const char* object;
  } classes[] = {
      {"pump", "P101COMP", "P-101"},           {"compressor", "K101COMP", "K-101"},
      {"turbine", "TB101COMP", "TB-101"},      {"vessel-vertical", "V101COMP", "V-101"},
      {"vessel-horizontal", "V102COMP", "V-102"}, {"crusher", "CR101COMP", "CR-101"},
      {"screen", "VS101COMP", "VS-101"},       {"dust-collector", "CY101COMP", "CY-101"},
      {"general", "M101COMP", "M-101"},
  };
  std::vector<Row> rows;
  for (const auto& one : classes) {
    json document = Readme(one.sample);
    json* holder = nullptr;
    if (document.contains("blocks")) {
      holder = &document["blocks"]["B1"]["slots"];
    } else {
      // The general item names its streams on its own record.
      holder = &document["databases"][one.database][one.object]["slots"];
      (*holder)["Inlet stream"] = "S1";
      (*holder)["Exit stream"] = "S2";
      Stream(document, "S1") = {{"LIQUID MASS FLOW", Quantity(1000, "LB/H")}};
      Stream(document, "S2") = {{"LIQUID MASS FLOW", Quantity(1000, "LB/H")}};
    }
    json exits = (*holder)["Exit stream"];
    if (!exits.is_array()) exits = json::array({exits});

    Row control;
    control.name = std::string(one.sample) + ", control";
    control.document = document.dump(2);
    control.expects = {Text(one.database, one.object, "__STREAMS__IN", "_in__1")};
    control.report_lacks = {"is longer than"};
    control.three_runs = true;
    rows.push_back(control);

    exits.push_back(long_name);
    (*holder)["Exit stream"] = exits;
    Row row;
    row.name = std::string(one.sample) + ", a 300-character exit name";
    row.document = document.dump(2);
    row.status = 1;
    row.expects = {Absent(one.database, one.object, "__STREAMS__IN"),
                   Absent(one.database, one.object, "__STREAMS__EX")};
    row.report_has = {"The stream name \"" + long_name.substr(0, 60) +
                      "...\" is longer than 255 characters. The stream is not used."};
    row.three_runs = true;
    rows.push_back(row);
  }
  value_rule_table::CheckRows(rows);
}
