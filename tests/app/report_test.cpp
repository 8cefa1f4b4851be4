// The report as a user reads it: the results block of each item, the calls
// line only when a call failed, a JSON answer for a run that stopped, and the
// messages that name what a document lacks.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
