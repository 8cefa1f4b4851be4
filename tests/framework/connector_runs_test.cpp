// The connectors every class writes, through the dimensor command: what run 1
// writes is what run 2 keeps (exits of several ports keep their order), a
// stream named twice in a slot is one stream from run 1 on, and a stream
// name refused as too long, or a connector naming a stream the document no
// longer holds, is refused on every run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "nlohmann/json.hpp"
#include "tests/support/doc_test_support.h"
#include "tests/support/doc_json.h"
#include "tests/support/value_rule_table.h"

namespace {

using doc_json::Quantity;
using doc_json::Readme;
using doc_json::StreamSlots;

using nlohmann::json;
using value_rule_table::Absent;
using value_rule_table::Expect;
using value_rule_table::Row;
using value_rule_table::Text;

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
    StreamSlots(document, "CLEAN-GAS") = {{"VAPOR MASS FLOW", Quantity(8100, "LB/H")},
                                     {"VAPOR MASS DENSITY", Quantity(0.075, "PCF")}};
    StreamSlots(document, "DUST") = {{"SOLID MASS FLOW", Quantity(900, "LB/H")}};
    cases.push_back({"dust collector", document, "CY101COMP", "CY-101",
                     {{"CLEAN-GAS", "VAPOR OUTLET"}, {"DUST", "OUTLET"}}});
  }
  // Compressor: a knock-out liquid on "DRAIN" listed before the gas.
  {
    json document = Readme("compressor");
    StreamSlots(document, "KO-LIQ") = {{"LIQUID MASS FLOW", Quantity(50, "LB/H")},
                                  {"PRESSURE", Quantity(90, "PSIA")}};
    StreamSlots(document, "GAS-OUT")["VAPOR MASS FLOW"] = Quantity(1150, "LB/H");
    document["blocks"]["B1"]["slots"]["Exit stream"] = json::array({"KO-LIQ", "GAS-OUT"});
    cases.push_back({"compressor", document, "K101COMP", "K-101",
                     {{"KO-LIQ", "DRAIN"}, {"GAS-OUT", "OUTLET"}}});
  }
  // Cooling tower: the cold water on "DRAIN" listed before the air.
  {
    json document = Readme("cooling-tower");
    StreamSlots(document, "CW-COLD") = {{"LIQUID MASS FLOW", Quantity(50000, "LB/H")},
                                   {"PRESSURE", Quantity(0, "PSIG")}};
    StreamSlots(document, "AIR-OUT")["VAPOR MASS FLOW"] = Quantity(6000, "LB/H");
    document["blocks"]["B1"]["slots"]["Exit stream"] = json::array({"CW-COLD", "AIR-OUT"});
    cases.push_back({"cooling tower", document, "CT101COMP", "CT-101",
                     {{"CW-COLD", "DRAIN"}, {"AIR-OUT", "OUTLET"}}});
  }
  // Turbine: condensate on "DRAIN" listed before the exhaust steam.
  {
    json document = Readme("turbine");
    StreamSlots(document, "CONDENSATE") = {{"LIQUID MASS FLOW", Quantity(500, "LB/H")},
                                      {"PRESSURE", Quantity(50, "PSIA")}};
    StreamSlots(document, "LP-STEAM")["VAPOR MASS FLOW"] = Quantity(19500, "LB/H");
    document["blocks"]["B1"]["slots"]["Exit stream"] = json::array({"CONDENSATE", "LP-STEAM"});
    cases.push_back({"turbine", document, "TB101COMP", "TB-101",
                     {{"CONDENSATE", "DRAIN"}, {"LP-STEAM", "OUTLET"}}});
  }
  // Rotary drum filter: the cake on "SOLIDS OUTLET" listed before the
  // filtrate on "LIQUID OUTLET", a port read earlier.
  {
    json document = Readme("filter");
    StreamSlots(document, "CAKE") = {{"SOLID MASS FLOW", Quantity(3000, "LB/H")}};
    StreamSlots(document, "FILTRATE") = {{"LIQUID MASS FLOW", Quantity(7488, "LB/H")}};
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
      StreamSlots(document, "S1") = {{"LIQUID MASS FLOW", Quantity(1000, "LB/H")}};
      StreamSlots(document, "S2") = {{"LIQUID MASS FLOW", Quantity(1000, "LB/H")}};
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

namespace {

// Every string of a slot's value equal to `from` (a name, or one of a list's
// names) becomes `to`.
void RenameIn(json& value, const std::string& from, const std::string& to) {
  if (value.is_string() && value.get<std::string>() == from) value = to;
  if (value.is_array())
    for (json& item : value) RenameIn(item, from, to);
}

}  // namespace

// A stream given twice in a block's stream slot is one stream on run 1 as on
// the runs after (whose connectors list it once): the turbine's 20,000 LB/H
// of steam and the filter's 3,000 LB/H of solids and 7,488 / 62.4 = 120 CFH
// of liquid are not doubled, and every class writes one inlet connector.
TEST(ConnectorRuns, StreamNamedTwiceInASlotIsOneStream) {
  const struct {
    const char* sample;
    const char* database;
    const char* object;
    std::vector<Expect> figures;
  } classes[] = {
      {"turbine", "TB101COMP", "TB-101",
       {value_rule_table::Number("TB101COMP", "TB-101", "Gas rate", 20000, "LB/H")}},
      {"filter", "F101COMP", "F-101",
       {value_rule_table::Number("F101COMP", "F-101", "CpSolidFlowrate", 3000, "LB/H"),
        value_rule_table::Number("F101COMP", "F-101", "CpLiquidFlowrate", 120, "CFH")}},
      {"pump", "P101COMP", "P-101", {}},
      {"compressor", "K101COMP", "K-101", {}},
      {"vessel-storage", "TK101COMP", "TK-101", {}},
      {"vessel-vertical", "V101COMP", "V-101", {}},
      {"dryer", "D101COMP", "D-101", {}},
      {"cooling-tower", "CT101COMP", "CT-101", {}},
      {"crusher", "CR101COMP", "CR-101", {}},
      {"dust-collector", "CY101COMP", "CY-101", {}},
  };
  std::vector<Row> rows;
  for (const auto& one : classes) {
    for (const char* unit_set : {"english", "metric"}) {
      json document = Readme(one.sample);
      if (std::string(unit_set) == "metric") document["project"]["unit_set"] = "metric";
      json& inlet = document["blocks"]["B1"]["slots"]["Inlet stream"];
      ASSERT_TRUE(inlet.is_string()) << one.sample;
      const std::string name = inlet.get<std::string>();
      inlet = json::array({name, name});
      Row row;
      row.name = std::string(one.sample) + ", " + unit_set;
      row.document = document.dump(2);
      row.expects = one.figures;
      row.expects.push_back(Text(one.database, one.object, "__STREAMS__IN", "_in__1"));
      row.three_runs = true;
      rows.push_back(row);
    }
  }
  value_rule_table::CheckRows(rows);
}

// A connector naming a stream the document no longer holds (renamed in the
// streams and the block after a run): every class that reads its connectors
// fails the item on every run, naming the connector, the stream and the
// port; its record (results and connectors) stays as the run before left
// it. (Columns read their streams from the block alone and write their
// connectors from it: a renamed stream is simply the block's new name.)
class ConnectorToAVanishedStream : public doc_test::CommandTest {};

TEST_F(ConnectorToAVanishedStream, FailsTheItemOnEveryRun) {
  const struct {
    const char* sample;
    const char* database;
  } classes[] = {
      {"pump", "P101COMP"},           {"compressor", "K101COMP"},
      {"turbine", "TB101COMP"},       {"cooling-tower", "CT101COMP"},
      {"exchanger", "E201COMP"},      {"air-cooler", "E203COMP"},
      {"vessel-vertical", "V101COMP"}, {"vessel-horizontal", "V102COMP"},
      {"vessel-storage", "TK101COMP"}, {"vessel-agitated", "AG101COMP"},
      {"crusher", "CR101COMP"},       {"crystallizer", "CRY101COMP"},
      {"dryer", "D101COMP"},          {"dust-collector", "CY101COMP"},
      {"filter", "F101COMP"},         {"screen", "VS101COMP"},
      {"fired-heater", "H101COMP"},
  };
  for (const auto& one : classes) {
    for (const char* unit_set : {"english", "metric"}) {
      SCOPED_TRACE(std::string(one.sample) + ", " + unit_set);
      json document = Readme(one.sample);
      if (std::string(unit_set) == "metric") document["project"]["unit_set"] = "metric";
      const std::string path = Write(document.dump(2));
      ASSERT_EQ(Run({"size", path}).status, 0);
      json sized = json::parse(doc_test::FileBytes(path));
      // The record's first connector: an inlet's, else an exit's.
      json* record = nullptr;
      for (auto& [name, object] : sized["databases"][one.database].items())
        if (object.contains("slots") && object["slots"].contains("object name")) record = &object;
      ASSERT_NE(record, nullptr);
      json& slots = (*record)["slots"];
      const char* list = slots.contains("__STREAMS__IN") ? "__STREAMS__IN" : "__STREAMS__EX";
      ASSERT_TRUE(slots.contains(list));
      std::string connector = slots[list].is_array() ? slots[list][0].get<std::string>()
                                                     : slots[list].get<std::string>();
      connector = connector.substr(0, connector.find('\n'));
      const std::string value = slots[connector].get<std::string>();
      const std::string stream = value.substr(0, value.find('\n'));
      const std::string port = value.substr(value.rfind('\n') + 1);
      // Renamed in the streams and wherever the block or record names it.
      json& streams = sized["streams"]["PROCESS"];
      ASSERT_TRUE(streams.contains(stream)) << stream;
      streams[stream + "-NEW"] = streams[stream];
      streams.erase(stream);
      for (auto& [name, block] : sized["blocks"].items())
        for (auto& [slot, held] : block["slots"].items()) RenameIn(held, stream, stream + "-NEW");
      const json record_before = *record;
      const std::string said = "Connector \"" + connector + "\" names the stream \"" + stream +
                               "\" at port \"" + port +
                               "\", which is not a stream of the document: the item is not sized "
                               "and its connectors are kept.";
      std::ofstream(path, std::ios::binary | std::ios::trunc) << sized.dump(2);
      for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const doc_test::CommandRun result = Run({"size", path});
        EXPECT_EQ(result.status, 1) << result.out;
        EXPECT_NE(result.out.find(said), std::string::npos) << said << "\n" << result.out;
        const json saved = json::parse(doc_test::FileBytes(path));
        for (const auto& [name, object] : saved["databases"][one.database].items())
          if (object.contains("slots") && object["slots"].contains("object name")) {
            EXPECT_EQ(object, record_before);
          }
      }
    }
  }
}

// A block naming a stream the document lacks, beside the streams it has:
// run 1 says so and writes no connector for it, so every run reads the
// same streams and sizes alike (exit 0 on each; runs 2 and 3 save the same
// bytes). English and metric.
class StreamTheDocumentLacks : public doc_test::CommandTest {};

TEST_F(StreamTheDocumentLacks, IsSaidAndGetsNoConnectorOnAnyRun) {
  const struct {
    const char* sample;
    const char* database;
    const char* slot;
  } classes[] = {
      {"pump", "P101COMP", "Exit stream"},
      {"pump", "P101COMP", "Inlet stream"},
      {"screen", "VS101COMP", "Exit stream"},
      {"vessel-storage", "TK101COMP", "Inlet stream"},
      {"vessel-vertical", "V101COMP", "Inlet stream"},
      {"vessel-horizontal", "V102COMP", "Exit stream"},
      {"compressor", "K101COMP", "Inlet stream"},
      {"turbine", "TB101COMP", "Inlet stream"},
      {"cooling-tower", "CT101COMP", "Exit stream"},
      {"crusher", "CR101COMP", "Exit stream"},
      {"crystallizer", "CRY101COMP", "Exit stream"},
      {"dryer", "D101COMP", "Exit stream"},
      {"dust-collector", "CY101COMP", "Exit stream"},
      {"filter", "F101COMP", "Inlet stream"},
      {"tower-shortcut", "T301COMP", "Exit stream"},
  };
  for (const auto& one : classes) {
    for (const char* unit_set : {"english", "metric"}) {
      SCOPED_TRACE(std::string(one.sample) + ", \"" + one.slot + "\", " + unit_set);
      json document = Readme(one.sample);
      if (std::string(unit_set) == "metric") document["project"]["unit_set"] = "metric";
      json& named = document["blocks"]["B1"]["slots"][one.slot];
      ASSERT_FALSE(named.is_null());
      if (!named.is_array()) named = json::array({named});
      named.push_back("NOPE");
      const std::string path = Write(document.dump(2));
      const std::string said = std::string("The stream \"NOPE\" named by \"") + one.slot +
                               "\" is not a stream of the document.";
      std::string second;
      for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const doc_test::CommandRun result = Run({"size", path});
        EXPECT_EQ(result.status, 0) << result.out << result.err;
        if (run == 1) {
          EXPECT_NE(result.out.find(said), std::string::npos) << result.out;
        }
        const std::string bytes = doc_test::FileBytes(path);
        const json saved = json::parse(bytes);
        for (const auto& [name, object] : saved["databases"][one.database].items()) {
          if (!object.contains("slots")) continue;
          for (const auto& [slot, value] : object["slots"].items()) {
            if (!value.is_string()) continue;
            EXPECT_NE(value.get<std::string>().rfind("NOPE\n", 0), 0u)
                << "connector \"" << slot << "\" names NOPE";
          }
        }
        if (run == 2) second = bytes;
        if (run == 3) {
          EXPECT_EQ(bytes, second) << "runs 2 and 3 saved different documents";
        }
      }
    }
  }
}
