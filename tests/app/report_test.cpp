// The report as a user reads it: the results block of each item, the calls
// line only when a call failed, a JSON answer for a run that stopped, and the
// messages that name what a document lacks.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/item_report.h"
#include "app/size_command.h"
#include "app_test_support.h"

namespace {

using app_test::CommandRun;
using app_test::FileBytes;
using app_test::ReplaceAll;
using app_test::RunArgs;

const std::string kPump = std::string(DIMENSOR_FIXTURES) + "/rotating/pump_liquid.json";

class ReportTest : public ::testing::Test {
 protected:
  // A scratch document holding `text`.
  std::string Document(const std::string& text) {
    scratch_.push_back(app_test::ScratchCopy(kPump, "doc.json"));
    std::ofstream file(scratch_.back(), std::ios::binary | std::ios::trunc);
    file << text;
    return scratch_.back();
  }
  void TearDown() override {
    for (const std::string& path : scratch_) app_test::RemoveScratch(path);
  }

 private:
  std::vector<std::string> scratch_;
};

// The pump of the fixture: 10,000 LB/H of water at 62.4 PCF from 20 to 120
// PSIA. Head = (120 - 20) x 2.31 / (62.4 / 62.43) = 231.111 FEET; capacity
// = 10,000 / 62.4 x 1.1 = 176.282 CFH.
TEST_F(ReportTest, ResultsAreWhatTheRunWroteWithTheirUnits) {
  const std::string document = Document(FileBytes(kPump));
  const CommandRun text = RunArgs({"size", document, "--output", document + ".out.json"});
  EXPECT_EQ(text.status, dimensor_app::kExitAllSized) << text.out;
  EXPECT_NE(text.out.find("P101COMP: CPumpObj: sized\n  results (P-101):\n"), std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("    CpFluidHead: 231.111 FEET\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("    CpLiquidFlowrate: 176.282 CFH\n"), std::string::npos) << text.out;
  // Every call returned nonzero: no calls line.
  EXPECT_EQ(text.out.find("calls:"), std::string::npos) << text.out;

  const CommandRun json = RunArgs({"size", document, "--output", document + ".out.json", "--json"});
  const nlohmann::json report = nlohmann::json::parse(json.out);
  const nlohmann::json& item = report["items"][0];
  EXPECT_EQ(item["tag"], "P-101");
  EXPECT_NEAR(item["results"]["CpFluidHead"]["value"].get<double>(), 231.111, 1e-3);
  EXPECT_EQ(item["results"]["CpFluidHead"]["units"], "FEET");
  EXPECT_EQ(item["codes"]["Size"], 1);
  // Message lists and connectors are no results.
  EXPECT_FALSE(item["results"].contains("Sizing Calculation(s)"));
  EXPECT_FALSE(item["results"].contains("__STREAMS__IN"));
}

// A run that ends with status 2 still answers --json with a document.
TEST_F(ReportTest, JsonAnswersARunThatStopped) {
  const std::string document = Document("{ \"project\": ");
  const CommandRun run = RunArgs({"size", document, "--json"});
  EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
  const nlohmann::json answer = nlohmann::json::parse(run.out);
  EXPECT_EQ(answer["document"], document);
  ASSERT_TRUE(answer["error"].is_string());
  EXPECT_NE(run.err.find(answer["error"].get<std::string>()), std::string::npos) << run.err;
}

// The JSON report is written item by item: it is the text the library
// gives for the whole report as one tree (two-space indent, invalid UTF-8
// replaced, control bytes escaped), with no item, one, or several.
TEST(JsonReport, ItemByItemIsTheWholeTreesText) {
  dimensor_app::ItemReport sized;
  sized.name = "P101COMP";
  sized.tag = "P-101";
  sized.class_name = "CPumpObj";
  sized.calls = {{"IsValid", 1}, {"Size", 1}};
  sized.warnings = {"line one\nline two", "cut \xE2\x82"};
  sized.results = {{"CpFluidHead", true, 231.111, "", "FEET"}, {"Type", false, 0.0, "B \"2\"", ""}};
  sized.ok = true;
  dimensor_app::ItemReport failed;
  failed.name = "X1COMP";
  failed.problem = "no class";
  failed.note = "chosen by category";
  // Every text all control bytes: each dumped six times as wide.
  const std::string controls(40, '\x01');
  dimensor_app::ItemReport widest;
  widest.name = widest.tag = widest.class_name = widest.problem = widest.note = controls;
  widest.calls = {{"IsValid", 1}, {"Size", 0}};
  widest.warnings = widest.errors = widest.notes = widest.calculations = {controls, controls};
  widest.host_messages = {controls};
  widest.results = {{controls, true, -2.2250738585072014e-308, "", controls},
                    {"Type", false, 0.0, controls, ""}};

  for (std::size_t count : {0u, 1u, 3u}) {
    SCOPED_TRACE(count);
    dimensor_app::RunReport run;
    run.document = "plant.json";
    if (count == 3) run.error = "stopped \xFF";
    const dimensor_app::ItemReport* kinds[] = {&sized, &failed, &widest};
    for (std::size_t i = 0; i < count; ++i) run.items.push_back(*kinds[i % 3]);
    std::ostringstream out;
    dimensor_app::WriteJsonReport(run, out);
    const auto tree = nlohmann::ordered_json::parse(out.str());
    EXPECT_EQ(out.str(),
              tree.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
    EXPECT_EQ(tree["items"].size(), count);
    if (count > 0) {
      EXPECT_EQ(tree["items"][0]["warnings"][0], "line one\nline two");
    }
  }
}

// The JSON report reads as the library writes a tree built member by
// member: a name set twice (a call made twice, a slot written twice) keeps
// its first place and its last value; a number of the record is a floating
// point number (".0" when whole, "-0.0", the shortest text that reads back,
// null when not finite); texts with escapes.
TEST(JsonReport, NamesSetTwiceAndNumbersReadAsTheLibraryWritesThem) {
  dimensor_app::ItemReport item;
  item.name = "P1COMP";
  item.tag = "P-1";
  item.calls = {{"Size", 0}, {"Commit", 1}, {"Size", 1}};
  item.results = {{"Head", true, 3.0, "", "FEET"},
                  {"Zero", true, -0.0, "", ""},
                  {"Lost", true, std::numeric_limits<double>::quiet_NaN(), "", ""},
                  {"Whole", true, 3.0, "", "FEET"},
                  {"Head", true, 0.1 + 0.2, "", "M"},
                  {"Type", false, 0.0, "tab\there \"q\"", ""}};
  item.ok = true;
  dimensor_app::RunReport run;
  run.document = "plant.json";
  run.items = {item};
  std::ostringstream out;
  dimensor_app::WriteJsonReport(run, out);
  EXPECT_EQ(out.str(), R"({
  "document": "plant.json",
  "saved_to": null,
  "items": [
    {
      "name": "P1COMP",
      "class": null,
      "tag": "P-1",
      "codes": {
        "Size": 1,
        "Commit": 1
      },
      "warnings": [],
      "errors": [],
      "notes": [],
      "calculations": [],
      "host_messages": [],
      "results": {
        "Head": {
          "value": 0.30000000000000004,
          "units": "M"
        },
        "Zero": {
          "value": -0.0,
          "units": null
        },
        "Lost": {
          "value": null,
          "units": null
        },
        "Whole": {
          "value": 3.0,
          "units": "FEET"
        },
        "Type": {
          "value": "tab\there \"q\"",
          "units": null
        }
      },
      "utility_use": {},
      "problem": null,
      "ok": true
    }
  ],
  "sized": 1,
  "failed": 0
}
)");
}

// A text that needs an escape in JSON is written as the library dumps it
// wherever the byte stands (texts are looked at eight bytes at a time): at
// every place of texts up to three words long; other bytes stay as they are.
TEST(JsonReport, TextsAreDumpedAsTheLibraryDumpsThemWhateverTheirBytes) {
  const char bytes[] = {'"', '\\', '\x01', '\x1f', '\n', '\x7f', ' ', '\x80', '\xff'};
  for (char byte : bytes) {
    for (std::size_t length = 1; length <= 24; ++length) {
      for (std::size_t place = 0; place < length; ++place) {
        std::string text(length, 'a');
        text[place] = byte;
        SCOPED_TRACE(nlohmann::json(text).dump(-1, ' ', true,
                                               nlohmann::json::error_handler_t::replace));
        dimensor_app::RunReport run;
        run.document = "plant.json";
        run.items.resize(1);
        run.items[0].name = text;
        std::ostringstream out;
        dimensor_app::WriteJsonReport(run, out);
        const std::string dumped = nlohmann::ordered_json(text).dump(
            2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        EXPECT_NE(out.str().find("\"name\": " + dumped + ",\n"), std::string::npos) << out.str();
      }
    }
  }
}

// Results are shown as printf's "%.6g" shows them: six significant digits,
// no trailing zeros, an exponent of at least two digits below 1e-4 and from
// 1e6 on; the text report of one item with one result of each kind.
TEST(TextReport, ResultNumbersHaveSixSignificantDigits) {
  struct Case {
    double number;
    const char* shown;
  };
  const Case cases[] = {
      {231.1111111, "231.111"},    // rounded at the sixth digit
      {0.5, "0.5"},                // no trailing zeros
      {100000.0, "100000"},        // 1e5: still fixed
      {1234567.0, "1.23457e+06"},  // from 1e6: 1.234567 rounded up at the sixth digit
      {0.0001, "0.0001"},          // 1e-4: still fixed
      {0.0000123456789, "1.23457e-05"},
      {-2.5e-300, "-2.5e-300"},
      {-0.0, "-0"},
      {999999.5, "1e+06"},  // a tie, rounded to even: up into the next decade
      {42.0, "42"},         // whole numbers below 1e6 are their own digits
      {-123456.0, "-123456"},
      {0.0, "0"},
      {8000000.0, "8e+06"},                   // whole, but from 1e6 on
      {0.000123456789, "0.000123457"},        // 1.23456|789e-4 rounded up
      {98765432109876543.0, "9.87654e+16"},   // 9.87654|32 rounded down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    dimensor_app::ItemReport item;
    item.name = "P101COMP";
    item.tag = "P-101";
    item.ok = true;
    item.results = {{"Bare", true, c.number, "", ""}, {"Head", true, c.number, "", "FEET"}};
    std::ostringstream out;
    dimensor_app::WriteItemText(item, out);
    EXPECT_EQ(out.str(), std::string("P101COMP: sized\n  results (P-101):\n    Bare: ") + c.shown +
                             "\n    Head: " + c.shown + " FEET\n");
  }
}

// A control byte is shown escaped wherever it stands in a text (texts are
// looked at eight bytes at a time): at every place of texts up to three
// words long, beside line feeds and tabs, which stay, and bytes beyond ASCII.
TEST(TextReport, ControlBytesAreEscapedAtEveryPlace) {
  struct Byte {
    char byte;
    const char* shown;
  };
  const Byte bytes[] = {{'\x01', "\\x01"}, {'\x1b', "\\x1B"}, {'\x1f', "\\x1F"},
                        {'\x7f', "\\x7F"}, {'\n', "\n"},       {'\t', "\t"},
                        {' ', " "},          {'\x80', "\x80"},    {'\xff', "\xff"}};
  for (const Byte& b : bytes) {
    for (std::size_t length = 1; length <= 24; ++length) {
      for (std::size_t place = 0; place < length; ++place) {
        SCOPED_TRACE(std::string(b.shown) + " at " + std::to_string(place) + " of " +
                     std::to_string(length));
        std::string text(length, 'a');
        text[place] = b.byte;
        const std::string shown =
            std::string(place, 'a') + b.shown + std::string(length - place - 1, 'a');
        EXPECT_EQ(dimensor_app::TerminalText(text), shown);
      }
    }
  }
}

// An item whose every text is all control bytes (each shown four times as
// wide), every call line and list in use, then a small item after it: the
// lines of each, as WriteItemText shows them and as a text-only run keeps
// them item by item, with nothing of the large item left in the small one's.
TEST(TextReport, ItemsAtTheirWidestAndAfterOneAnother) {
  dimensor_app::ItemReport widest;
  widest.name = "\x01\x02";
  widest.class_name = "CPumpObj";
  widest.problem = "\x1b[2J";
  widest.note = "\x7f";
  widest.calls = {{"IsValid", 1}, {"Size", 0}, {"Commit", std::numeric_limits<int>::min()}};
  widest.tag = "\x03";
  // -1.23456789e-300 to six digits: 1.234567|89 rounds up to 1.23457.
  widest.results = {{"Head", true, -1.23456789e-300, "", "\x04"}, {"Type", false, 0.0, "\x05\x06", ""}};
  widest.warnings = {"\x07"};
  widest.errors = {"\x08"};
  widest.notes = {"\x0b"};
  widest.calculations = {"\x0c"};
  const std::string widest_lines =
      "\\x01\\x02: CPumpObj: not sized: \\x1B[2J\n"
      "  \\x7F\n"
      "  calls: IsValid 1, Size 0, Commit -2147483648\n"
      "  results (\\x03):\n"
      "    Head: -1.23457e-300 \\x04\n"
      "    Type: \\x05\\x06\n"
      "  warning: \\x07\n"
      "  error: \\x08\n"
      "  note: \\x0B\n"
      "  calculation: \\x0C\n";
  dimensor_app::ItemReport small;
  small.name = "P1COMP";
  small.ok = true;

  std::ostringstream item_text;
  dimensor_app::WriteItemText(widest, item_text);
  EXPECT_EQ(item_text.str(), widest_lines);

  dimensor_app::RunReport run;
  run.text_only = true;
  run.Add(widest);
  run.Add(small);
  std::ostringstream out;
  dimensor_app::WriteTextReport(run, out);
  EXPECT_EQ(out.str(), widest_lines + "P1COMP: sized\n2 items: 1 sized, 1 failed\nnothing was saved\n");
}

// What a document lacks is named: a misspelt exit stream, a block that
// "Type" names and the document does not hold.
TEST_F(ReportTest, WhatTheDocumentLacksIsNamed) {
  struct Case {
    const char* what;
    std::string from;
    std::string to;
    const char* said;
  };
  const Case cases[] = {
      {"exit stream", R"("Exit stream": "S2")", R"("Exit stream": "S22")",
       "The stream \"S22\" named by \"Exit stream\" is not a stream of the document."},
      {"block", R"("Type": "B1")", R"("Type": "B9")",
       "the simulator block \"B9\" named by \"Type\" is not in the document"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string document = Document(ReplaceAll(FileBytes(kPump), c.from, c.to));
    const CommandRun run = RunArgs({"size", document});
    EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
    // Without the exit stream's pressure there is no head: not sized.
    EXPECT_EQ(run.status, dimensor_app::kExitSomeFailed) << run.out;
  }
}

}  // namespace
