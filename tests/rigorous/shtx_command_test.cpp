// Shell-and-tube exchangers designed by the outside program through
// `dimensor size`, the test program standing in for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/item_report.h"
#include "app/options.h"
#include "app/size_command.h"
#include "host/standin/store.h"
#include "tests/rigorous/rig_test_support.h"

namespace {

namespace fs = std::filesystem;

// 16 FEET = 192 INCHES; 0.6 M = 23.622 INCHES; 19.05 MM = 0.75 INCHES.
constexpr const char* kResults =
    ">>> RGDX_E-1.SXF\nERRORS 0\nTEMA AES\nPARALLEL 1\nSERIES 2\nTUBE_LENGTH 16 FEET\n"
    "SHELL_DIAMETER 0.6 M\nTUBE_PASSES 4\nTUBES 210\nTUBE_OD 19.05 MM\nTUBE_PITCH 1 INCHES\n"
    ">>> RGDX_E-1.SXE\nno errors\n";
constexpr const char* kNoResultFile =
    "No RGDX-SHTX result file (RGDX_E-1.SXF) was found. \nUnable to load RGDX results.";
constexpr const char* kUnreadable =
    "The RGDX-SHTX result file (RGDX_E-1.SXF) could not be read. \nUnable to load RGDX results.";

// The test program installed as the launcher.
constexpr const char* kInstall = R"({ "installed": ["SHTX"],
    "executables": { "RGDXCOMApp.exe": ")" DIMENSOR_RGDX_TEST_PROGRAM R"(" } })";

class ShtxCommandTest : public rig_test::CommandTest {
 protected:
  void SetUp() override { CopyFixture("shtx.json"); }

  int Size(const std::vector<std::string>& items, bool installed,
           dimensor_app::RunReport& run) {
    return SizeWith(items, installed ? kInstall : nullptr, run);
  }

  void SetSpec(const std::string& spec) {
    std::ofstream(folder_.File("rgdx_output.spec"), std::ios::trunc) << spec;
  }

  // Replaces one text of the document.
  void Edit(const std::string& from, const std::string& to) {
    std::string text = rig_test::ReadFile(document_);
    ASSERT_NE(text.find(from), std::string::npos) << from;
    text.replace(text.find(from), from.size(), to);
    std::ofstream(document_, std::ios::trunc) << text;
  }

  std::optional<standin::Value> Saved(const char* slot) {
    return CommandTest::Saved("E1COMP", "E-1", slot);
  }
  void ExpectInches(const char* slot, double inches) {
    auto saved = Saved(slot);
    ASSERT_TRUE(saved.has_value()) << slot;
    EXPECT_EQ(saved->units, "INCHES") << slot;
    // Through a conversion: within a relative 1e-9.
    EXPECT_NEAR(saved->number, inches, inches * 1e-9) << slot;
  }
  std::string Text(const char* slot) {
    auto saved = Saved(slot);
    return saved.has_value() ? (saved->text.empty() ? standin::NumberText(saved->number)
                                                    : saved->text)
                             : "(absent)";
  }
};

TEST_F(ShtxCommandTest, ResultsOfTheProgramStandInTheItem) {
  SetSpec(kResults);
  dimensor_app::RunReport run;
  ASSERT_EQ(Size({"E1COMP"}, true, run), dimensor_app::kExitAllSized);
  ASSERT_EQ(run.items.size(), 1u);
  EXPECT_TRUE(run.items[0].errors.empty());
  // "shtx" in lower case selects the run; the launcher gets the deck.
  auto launch = rig_test::LaunchRecord(folder_.Path());
  EXPECT_EQ(launch["arg1"], "SHTX");
  EXPECT_EQ(launch["arg2"], folder_.File("RGDX_E-1.SXI"));
  ExpectInches("CpTubeLengthExtended", 192.0);
  ExpectInches("CpShellDiameter", 0.6 / 0.0254);
  ExpectInches("CpTubeOutsideDiameter", 0.75);
  ExpectInches("CpTubePitch", 1.0);
  EXPECT_EQ(Text("CpTEMAType"), "AES");
  EXPECT_EQ(Text("CpNumberItems"), "1");
  EXPECT_EQ(Text("CpNumberShells"), "2");
  EXPECT_EQ(Text("CpNumberTubePasses"), "4");
  EXPECT_EQ(Text("CpNumberTubesPerShell"), "210");
  // The four links, whether or not their files are there.
  const auto& warnings = run.items[0].warnings;
  ASSERT_EQ(warnings.size(), 4u);
  EXPECT_NE(warnings[0].find("Please check RGDX SHTX Errors and Warnings: <A HREF = \""),
            std::string::npos);
  EXPECT_NE(warnings[0].find("\\RGDX_E-1.SXE\">RGDX_E-1.SXE</A>\n"), std::string::npos);
  EXPECT_NE(warnings[1].find("RGDX SHTX Input File: "), std::string::npos);
  EXPECT_NE(warnings[1].find("\\RGDX_E-1.SXI\">RGDX_E-1.SXI</A>\n"), std::string::npos);
  EXPECT_NE(warnings[2].find("RGDX SHTX Output File: "), std::string::npos);
  EXPECT_NE(warnings[2].find("\\RGDX_E-1.SXV\">RGDX_E-1.SXV</A>\n"), std::string::npos);
  EXPECT_EQ(warnings[3].rfind("All related RGDX files are stored in the folder:<A HREF = \"", 0),
            0u);
}

TEST_F(ShtxCommandTest, ResultsThatSizeNothingLeaveTheGeometry) {
  const struct {
    const char* spec;
    const char* error;
  } cases[] = {
      {">>> RGDX_E-1.SXF\nERRORS 2\nTUBE_LENGTH 16 FEET\n",
       "2 errors were found in the RGDX-SHTX output. \nUnable to load RGDX results."},
      {">>> RGDX_E-1.SXV\nno results\n", kNoResultFile},
      // There but unreadable: a TEMA type of four letters, a count in hex,
      // a length no double holds in inches.
      {">>> RGDX_E-1.SXF\nERRORS 0\nTEMA AEST\n", kUnreadable},
      {">>> RGDX_E-1.SXF\nERRORS 0x0\nTUBES 210\n", kUnreadable},
      {">>> RGDX_E-1.SXF\nERRORS 0\nTUBES 500\nTUBE_LENGTH 1e308 M\n", kUnreadable},
      {">>> RGDX_E-1.SXF\nERRORS 0\n",
       "The RGDX-SHTX output gives no exchanger geometry. \nUnable to load RGDX results."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spec);
    SetSpec(c.spec);
    dimensor_app::RunReport run;
    EXPECT_EQ(Size({"E1COMP"}, true, run), dimensor_app::kExitSomeFailed);
    ASSERT_EQ(run.items.size(), 1u);
    EXPECT_EQ(run.items[0].errors, std::vector<std::string>{c.error});
    // The links stand even so.
    EXPECT_EQ(run.items[0].warnings.size(), 4u);
    ExpectInches("CpTubeOutsideDiameter", 0.75);
    EXPECT_EQ(Text("CpShellDiameter"), "(absent)");
    EXPECT_EQ(Text("CpTEMAType"), "(absent)");
    EXPECT_EQ(Text("CpNumberTubesPerShell"), "(absent)");
  }
}

// An earlier run's result file is removed before the next run: a run that
// leaves none fails instead of reading the old one.
TEST_F(ShtxCommandTest, StaleResultFileIsNeverRead) {
  SetSpec(kResults);
  dimensor_app::RunReport first;
  ASSERT_EQ(Size({"E1COMP"}, true, first), dimensor_app::kExitAllSized);
  ASSERT_TRUE(fs::exists(folder_.File("RGDX_E-1.SXF")));
  SetSpec("");
  dimensor_app::RunReport second;
  EXPECT_EQ(Size({"E1COMP"}, true, second), dimensor_app::kExitSomeFailed);
  ASSERT_EQ(second.items.size(), 1u);
  EXPECT_EQ(second.items[0].errors, std::vector<std::string>{kNoResultFile});
  EXPECT_FALSE(fs::exists(folder_.File("RGDX_E-1.SXF")));
}

// Refusals that need nothing removed come first: the earlier run's files
// and result database stay.
TEST_F(ShtxCommandTest, RefusedRunsKeepTheEarlierRun) {
  SetSpec(kResults);
  dimensor_app::RunReport first;
  ASSERT_EQ(Size({"E1COMP"}, true, first), dimensor_app::kExitAllSized);
  const auto files = Files();
  const std::string deck = rig_test::ReadFile(folder_.File("RGDX_E-1.SXI"));
  {
    dimensor_app::RunReport run;
    EXPECT_EQ(Size({"E1COMP"}, false, run), dimensor_app::kExitSomeFailed);
    ASSERT_EQ(run.items.size(), 1u);
    // The reason is the first thing the failing step said: the refusal.
    EXPECT_NE(run.items[0].problem.find("Failed to create instance of RGDX Application"),
              std::string::npos)
        << run.items[0].problem;
    ASSERT_FALSE(run.items[0].host_messages.empty());
    EXPECT_EQ(run.items[0].host_messages[0],
              "Error: Failed to create instance of RGDX Application. Please check to see if "
              "you have the product installed and a valid license.");
  }
  // Stream data the exchanger rejects: the set-up stops with its text.
  {
    auto json = nlohmann::json::parse(rig_test::ReadFile(document_));
    json["streams"]["PROCESS"]["H-1"]["slots"]["TEMPERATURE"]["value"] = 0;
    json["streams"]["PROCESS"]["H-2"]["slots"]["TEMPERATURE"]["value"] = 0;
    json["streams"]["PROCESS"]["H-1"]["slots"]["PRESSURE"]["value"] = 0;
    json["streams"]["PROCESS"]["H-2"]["slots"]["PRESSURE"]["value"] = 0;
    std::ofstream(document_, std::ios::trunc) << json.dump(2);
  }
  {
    dimensor_app::RunReport run;
    EXPECT_EQ(Size({"E1COMP"}, true, run), dimensor_app::kExitSomeFailed);
    ASSERT_EQ(run.items.size(), 1u);
    EXPECT_EQ(run.items[0].errors,
              std::vector<std::string>{"Both pressures and temperature values for streams are "
                                       "zero. Please check your input."});
  }
  EXPECT_EQ(Files(), files);
  EXPECT_EQ(rig_test::ReadFile(folder_.File("RGDX_E-1.SXI")), deck);
  std::string error;
  auto after = standin::Session::LoadFile(document_, &error);
  ASSERT_NE(after, nullptr) << error;
  EXPECT_NE(after->GetStore().FindDatabase("RGDXSHTXRES"), nullptr);
}

TEST_F(ShtxCommandTest, OnlyHotAndColdProcessExchangersWithTheFullPrefixTakeTheRun) {
  SetSpec(kResults);
  {
    // A heater of one process stream: the set-up's text, no deck.
    dimensor_app::RunReport run;
    EXPECT_EQ(Size({"E3COMP"}, true, run), dimensor_app::kExitSomeFailed);
    ASSERT_EQ(run.items.size(), 1u);
    const auto& shown = run.items[0].host_messages;
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        "SHTX program can be used only when both hot and cold side process "
                        "streams are defined."),
              shown.end());
    EXPECT_FALSE(fs::exists(folder_.File("RGDX_E-3.SXI")));
    EXPECT_FALSE(fs::exists(folder_.File("rgdx_launch.txt")));
  }
  // Three letters are not the program's name: the shortcut design runs.
  Edit("\"Design Method\": \"shtx\"", "\"Design Method\": \"SHT\"");
  dimensor_app::RunReport run;
  Size({"E1COMP"}, true, run);
  ASSERT_EQ(run.items.size(), 1u);
  EXPECT_TRUE(run.items[0].host_messages.empty() ||
              run.items[0].host_messages[0].find("SHTX") == std::string::npos);
  EXPECT_FALSE(fs::exists(folder_.File("RGDX_E-1.SXI")));
}

// An air cooler is designed by the air-cooler engine whatever its design
// method says.
TEST_F(ShtxCommandTest, AirCoolerNeverTakesTheRun) {
  auto json = nlohmann::json::parse(
      rig_test::ReadFile(std::string(DIMENSOR_FIXTURES) + "/exchangers/ex1_plant.json"));
  json["items"]["E-203"]["slots"]["Design Method"] = "SHTX";
  std::ofstream(document_, std::ios::trunc) << json.dump(2);
  SetSpec(kResults);
  dimensor_app::RunReport run;
  EXPECT_EQ(Size({"E203COMP"}, true, run), dimensor_app::kExitAllSized);
  EXPECT_FALSE(fs::exists(folder_.File("RGDX_E-203.SXI")));
  EXPECT_FALSE(fs::exists(folder_.File("rgdx_launch.txt")));
}

// A project folder that is a link to a folder outside the document's is
// refused at load: no file is touched there.
TEST_F(ShtxCommandTest, ProjectFolderLinkedOutsideIsRefused) {
  rig_test::ScratchFolder outside;
  std::ofstream(outside.File("RGDX_E-1.SXI")) << "keep";
  fs::create_directory_symlink(outside.Path(), folder_.File("proj"));
  Edit("\"user_instance\": 5", "\"user_instance\": 5, \"folder\": \"proj\"");
  SetSpec(kResults);
  dimensor_app::RunReport run;
  EXPECT_EQ(Size({"E1COMP"}, true, run), dimensor_app::kExitBadInput);
  EXPECT_TRUE(run.items.empty());
  EXPECT_EQ(rig_test::ReadFile(outside.File("RGDX_E-1.SXI")), "keep");
  // A link that stays inside is followed as any folder.
  fs::remove(folder_.File("proj"));
  fs::create_directory(folder_.File("real"));
  fs::create_directory_symlink(folder_.File("real"), folder_.File("proj"));
  dimensor_app::RunReport inside;
  EXPECT_EQ(Size({"E1COMP"}, true, inside), dimensor_app::kExitSomeFailed);
  EXPECT_TRUE(fs::exists(folder_.File("real/RGDX_E-1.SXI")));
}

// Texts a document holds reach the terminal with their control bytes
// escaped; line feeds stay.
TEST(ShtxReport, ControlBytesAreShownEscaped) {
  EXPECT_EQ(dimensor_app::TerminalText("E-\x1b[2J1\r\nnext\tcol\x7f"),
            "E-\\x1B[2J1\\x0D\nnext\tcol\\x7F");
  dimensor_app::RunReport run;
  dimensor_app::ItemReport item;
  item.name = "E\x1b]0;title\x07" "COMP";
  item.problem = "sizing errors: bad \x1b[31m";
  item.errors = {"No RGDX-SHTX result file (\x1b) was found."};
  run.items.push_back(item);
  std::ostringstream out;
  dimensor_app::WriteTextReport(run, out);
  EXPECT_EQ(out.str().find('\x1b'), std::string::npos);
  EXPECT_NE(out.str().find("E\\x1B]0;title\\x07COMP: not sized"), std::string::npos);
}

TEST_F(ShtxCommandTest, SizedAgainTheDocumentSettles) {
  SetSpec(kResults);
  std::vector<std::string> saved;
  for (int run_number = 0; run_number < 3; ++run_number) {
    dimensor_app::RunReport run;
    ASSERT_EQ(Size({"E1COMP"}, true, run), dimensor_app::kExitAllSized) << run_number;
    saved.push_back(rig_test::ReadFile(document_));
  }
  EXPECT_EQ(saved[1], saved[2]);
}

}  // namespace
