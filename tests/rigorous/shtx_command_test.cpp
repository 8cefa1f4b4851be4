// Shell-and-tube exchangers designed by the outside program through
// `dimensor size`, the test program standing in for it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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
#include "host/standin/units.h"
#include "tests/rigorous/rig_test_support.h"
#include "tests/support/doc_test_support.h"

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

  void PlanOutputs(const std::string& planned) {
    std::ofstream(folder_.File("rgdx_planned_outputs"), std::ios::trunc) << planned;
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
  // Sizes E-1 three times: every run `expected`, runs 2 and 3 saving the
  // same bytes.
  void SizeThreeTimes(int expected) {
    doc_test::SizeThreeTimes(
        document_,
        [&](int) {
          dimensor_app::RunReport run;
          EXPECT_EQ(Size({"E1COMP"}, true, run), expected);
        },
        [](int) {});
  }

  // The project folder `name`, a link to a folder "real" beside the
  // document, that the program of the first run turns into a link to
  // `elsewhere` once it has written its results.
  void FolderRetargetedBy(const std::string& name, const std::string& elsewhere) {
    fs::create_directory(folder_.File("real"));
    fs::create_directory_symlink(folder_.File("real"), folder_.File(name));
    Edit("\"user_instance\": 5", "\"user_instance\": 5, \"folder\": \"" + name + "\"");
    std::ofstream(folder_.File("real/rgdx_planned_outputs")) << kResults;
    std::ofstream(folder_.File("real/rgdx_relink")) << folder_.File(name) << "\n"
                                                    << elsewhere << "\n";
  }

  std::string Text(const char* slot) {
    auto saved = Saved(slot);
    return saved.has_value() ? (saved->text.empty() ? standin::NumberText(saved->number)
                                                    : saved->text)
                             : "(absent)";
  }
};

TEST_F(ShtxCommandTest, ResultsOfTheProgramStandInTheItem) {
  PlanOutputs(kResults);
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
  using namespace std::string_literals;
  const struct {
    std::string planned;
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
      // A length of 0 is no design of 0 in, as a negative one is none; nor is
      // one that is 0 once in inches (4e-323 MM / 25.4 is below the least
      // double above 0, 4.9e-324).
      {">>> RGDX_E-1.SXF\nERRORS 0\nTUBES 500\nTUBE_LENGTH 0 FEET\n", kUnreadable},
      {">>> RGDX_E-1.SXF\nERRORS 0\nTUBES 500\nTUBE_LENGTH 4e-323 MM\n", kUnreadable},
      // A NUL ends no number: the number takes the whole word.
      {">>> RGDX_E-1.SXF\nERRORS 0\nTUBES 500\nTUBE_LENGTH 16\0999 FEET\n"s, kUnreadable},
      {">>> RGDX_E-1.SXF\nERRORS 0\nTUBES 500\nSHELL_DIAMETER 2\0e9 FEET\n"s, kUnreadable},
      {">>> RGDX_E-1.SXF\nERRORS 0\n",
       "The RGDX-SHTX output gives no exchanger geometry. \nUnable to load RGDX results."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.planned.c_str());
    PlanOutputs(c.planned);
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
  PlanOutputs(kResults);
  dimensor_app::RunReport first;
  ASSERT_EQ(Size({"E1COMP"}, true, first), dimensor_app::kExitAllSized);
  ASSERT_TRUE(fs::exists(folder_.File("RGDX_E-1.SXF")));
  PlanOutputs("");
  dimensor_app::RunReport second;
  EXPECT_EQ(Size({"E1COMP"}, true, second), dimensor_app::kExitSomeFailed);
  ASSERT_EQ(second.items.size(), 1u);
  EXPECT_EQ(second.items[0].errors, std::vector<std::string>{kNoResultFile});
  EXPECT_FALSE(fs::exists(folder_.File("RGDX_E-1.SXF")));
}

// Refusals that need nothing removed come first: the earlier run's files
// and result database stay.
TEST_F(ShtxCommandTest, RefusedRunsKeepTheEarlierRun) {
  PlanOutputs(kResults);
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
  PlanOutputs(kResults);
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
  PlanOutputs(kResults);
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
  PlanOutputs(kResults);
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

// Every refusal that can be known before the clean-up comes before it, and
// its cause is the item's error and its reason; the earlier run's files,
// results and result database stay.
TEST_F(ShtxCommandTest, RefusalsSayWhyBeforeTheCleanUp) {
  PlanOutputs(kResults);
  dimensor_app::RunReport first;
  ASSERT_EQ(Size({"E1COMP"}, true, first), dimensor_app::kExitAllSized);
  const std::string not_executable = folder_.File("launcher.sh");
  std::ofstream(not_executable) << "#!/bin/sh\n";
  // Each case edits the fixture itself: the earlier run's files stay beside.
  const std::string pristine = rig_test::ReadFile(rig_test::FixturePath("shtx.json"));
  const std::string files_text = rig_test::ReadFile(folder_.File("RGDX_E-1.SXF"));
  const struct {
    const char* name;
    std::string install;
    std::string from, to;  // a document edit
    std::string cause;
  } cases[] = {
      {"executable not listed", R"({ "installed": ["SHTX"] })", "", "",
       "Program not installed here: RGDXCOMApp.exe"},
      {"executable missing",
       R"({ "installed": ["SHTX"], "executables": { "RGDXCOMApp.exe": "/nonexistent/rgdx" } })",
       "", "", "Program could not be started: /nonexistent/rgdx: No such file or directory"},
      {"executable not executable",
       R"({ "installed": ["SHTX"], "executables": { "RGDXCOMApp.exe": ")" + not_executable +
           R"(" } })",
       "", "", "Program could not be started: " + not_executable + ": Permission denied"},
      // A pump kept in a project database of the result database's name.
      {"result database holds a record", kInstall, "\"databases\": {",
       "\"databases\": { \"rgdxshtxres\": { \"P-1\": { \"slots\": { \"Type\": \"PUMP\" } } },",
       "The RGDX program was not run: the database \"RGDXSHTXRES\" holds objects that are not "
       "the program's results."},
      // The exchanger's own database named so.
      {"own database is the result database", kInstall, "\"E1COMP\"", "\"rgdxshtxres\"",
       "The RGDX program was not run: the database \"RGDXSHTXRES\" holds objects that are not "
       "the program's results."},
      // A hot inlet without TEMPERATURE and PRESSURE.
      {"inlet without temperature", kInstall,
       "\"TEMPERATURE\": { \"value\": 250, \"units\": \"DEG F\" },\n        \"PRESSURE\": { "
       "\"value\": 120, \"units\": \"PSIA\" },",
       "",
       "Stream \"H-1\" gives no usable \"TEMPERATURE\": the exchanger's duty, LMTD and F cannot "
       "be worked out without it. The item is not sized."},
      {"exit without temperature", kInstall,
       "\"TEMPERATURE\": { \"value\": 110, \"units\": \"DEG F\" },", "",
       "Stream \"C-2\" gives no usable \"TEMPERATURE\": the exchanger's duty, LMTD and F cannot "
       "be worked out without it. The item is not sized."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(document_, std::ios::trunc) << pristine;
    if (!c.from.empty()) Edit(c.from, c.to);
    const auto files = Files();
    dimensor_app::RunReport run;
    EXPECT_EQ(SizeWith({c.from == "\"E1COMP\"" ? "rgdxshtxres" : "E1COMP"}, c.install.c_str(), run),
              dimensor_app::kExitSomeFailed);
    ASSERT_EQ(run.items.size(), 1u);
    EXPECT_NE(std::find(run.items[0].errors.begin(), run.items[0].errors.end(), c.cause),
              run.items[0].errors.end());
    EXPECT_NE(run.items[0].problem.find(c.cause), std::string::npos) << run.items[0].problem;
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(rig_test::ReadFile(folder_.File("RGDX_E-1.SXF")), files_text);
  }
  // The pump's record is still there.
  std::ofstream(document_, std::ios::trunc) << pristine;
  Edit("\"databases\": {",
       "\"databases\": { \"rgdxshtxres\": { \"P-1\": { \"slots\": { \"Type\": \"PUMP\" } } },");
  dimensor_app::RunReport run;
  SizeWith({"E1COMP"}, kInstall, run);
  EXPECT_EQ(CommandTest::Saved("rgdxshtxres", "P-1", "Type")->text, "PUMP");
}

// A second run over the same project folder while one holds it fails at
// once, touching nothing.
TEST_F(ShtxCommandTest, OneRunAtATimeOverAProjectFolder) {
  PlanOutputs(kResults);
  dimensor_app::RunReport first;
  ASSERT_EQ(Size({"E1COMP"}, true, first), dimensor_app::kExitAllSized);
  const auto files = Files();
  // The lock is the folder's own; a shared hold is enough: the run's own
  // lock is exclusive.
  const int held = ::open(folder_.Path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_SH | LOCK_NB), 0);
  dimensor_app::RunReport run;
  EXPECT_EQ(Size({"E1COMP"}, true, run), dimensor_app::kExitSomeFailed);
  ::close(held);
  ASSERT_EQ(run.items.size(), 1u);
  EXPECT_EQ(run.items[0].errors,
            std::vector<std::string>{"The RGDX program was not run: the project folder \"" +
                                     fs::canonical(folder_.Path()).string() +
                                     "\" is locked by another program (another RGDX run under "
                                     "way there, or any program holding a lock on the folder)."});
  EXPECT_EQ(Files(), files);
  // Released by the run that held it: the next run goes ahead.
  dimensor_app::RunReport again;
  EXPECT_EQ(Size({"E1COMP"}, true, again), dimensor_app::kExitAllSized);
}

// What the program did is told: killed (no geometry, no U stored), a
// non-zero status beside a valid result, a result that gives part of the
// geometry.
TEST_F(ShtxCommandTest, ProgramEndsAndPartialResultsAreTold) {
  std::ofstream(folder_.File("rgdx_signal")) << "";
  dimensor_app::RunReport killed;
  EXPECT_EQ(Size({"E1COMP"}, true, killed), dimensor_app::kExitSomeFailed);
  ASSERT_EQ(killed.items.size(), 1u);
  EXPECT_EQ(killed.items[0].problem.find("Size failed: Program was stopped by signal 9: "), 0u)
      << killed.items[0].problem;
  for (const char* slot : {"CpTubeLengthExtended", "CpNumberTubePasses", "Overall U", "UA"})
    EXPECT_EQ(Text(slot), "(absent)") << slot;
  fs::remove(folder_.File("rgdx_signal"));

  // Status 1, the commonest failure, as well as any other: the warning
  // stands beside the results.
  for (const char* status : {"1", "3"}) {
    SCOPED_TRACE(status);
    std::ofstream(folder_.File("rgdx_exit_status"), std::ios::trunc) << status;
    PlanOutputs(">>> RGDX_E-1.SXF\nERRORS 0\nTUBES 500\n");
    dimensor_app::RunReport partial;
    EXPECT_EQ(Size({"E1COMP"}, true, partial), dimensor_app::kExitAllSized);
    ASSERT_EQ(partial.items.size(), 1u);
    const auto& warnings = partial.items[0].warnings;
    for (const std::string& warning :
         {std::string("The RGDX program ended with status ") + status + ".",
          std::string("The RGDX-SHTX output gives no TEMA type, exchangers in parallel, shells in "
                      "series, tube passes, tube length, shell diameter, tube outside diameter, "
                      "tube pitch: the exchanger keeps its earlier values.")})
      EXPECT_NE(std::find(warnings.begin(), warnings.end(), warning), warnings.end()) << warning;
    EXPECT_EQ(Text("CpNumberTubesPerShell"), "500");
    // What the result did not give is not made up: no default length, passes
    // or count; the stored diameter stays.
    for (const char* slot : {"CpTubeLengthExtended", "CpNumberTubePasses", "CpNumberItems"})
      EXPECT_EQ(Text(slot), "(absent)") << slot;
    ExpectInches("CpTubeOutsideDiameter", 0.75);
    // The program works out no U: none is stored.
    EXPECT_EQ(Text("Overall U"), "(absent)");
    EXPECT_EQ(Text("UA"), "(absent)");
  }
}

// A project folder link retargeted while the program runs is not followed:
// the run stops, and the folder it now names is left alone.
TEST_F(ShtxCommandTest, ProjectFolderRetargetedDuringTheRunIsNotFollowed) {
  rig_test::ScratchFolder outside;
  std::ofstream(outside.File("RGDX_E-1.SXF")) << "ERRORS 0\nTUBES 900\n";
  FolderRetargetedBy("proj", outside.Path());
  dimensor_app::RunReport run;
  EXPECT_EQ(Size({"E1COMP"}, true, run), dimensor_app::kExitSomeFailed);
  ASSERT_EQ(run.items.size(), 1u);
  EXPECT_NE(run.items[0].problem.find("is no longer the folder the run began in"),
            std::string::npos)
      << run.items[0].problem;
  EXPECT_EQ(rig_test::ReadFile(outside.File("RGDX_E-1.SXF")), "ERRORS 0\nTUBES 900\n");
  EXPECT_EQ(Text("CpNumberTubesPerShell"), "(absent)");
}

// A document's own card layout does not reach the deck unless the
// installation allows it.
TEST_F(ShtxCommandTest, CardLayoutComesFromTheInstallation) {
  Edit("\"system_databases\": {",
       "\"system_databases\": { \"C:\\\\KVP\\\\SOURCE\\\\rgdxadd\": { \"General Info\": { "
       "\"slots\": { \"Program start\": \"x\\n20\\n30\\nLJ\\n\\nSYSTEM rm -rf\" } } },");
  PlanOutputs(kResults);
  dimensor_app::RunReport run;
  EXPECT_EQ(Size({"E1COMP"}, true, run), dimensor_app::kExitAllSized);
  ASSERT_EQ(run.items.size(), 1u);
  const auto& warnings = run.items[0].warnings;
  EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                      "The project's own card-address database \"C:\\KVP\\SOURCE\\rgdxadd\" is "
                      "not used: the RGDX deck takes the installation's card layout."),
            warnings.end());
  const auto lines = rig_test::DeckLines(folder_.File("RGDX_E-1.SXI"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].find("SYSTEM"), std::string::npos) << lines[0];
  // Allowed, the document's own layout stands (and lacks the other
  // sections: the deck stops, and that is the item's reason).
  const std::string allowed = R"({ "installed": ["SHTX"], "document_card_layout": true,
      "executables": { "RGDXCOMApp.exe": ")" DIMENSOR_RGDX_TEST_PROGRAM R"(" } })";
  dimensor_app::RunReport own;
  EXPECT_EQ(SizeWith({"E1COMP"}, allowed.c_str(), own), dimensor_app::kExitSomeFailed);
  ASSERT_EQ(own.items.size(), 1u);
  EXPECT_NE(own.items[0].problem.find("Could not write General Info to RGDX.SXA file."),
            std::string::npos)
      << own.items[0].problem;
  EXPECT_EQ(rig_test::DeckLines(folder_.File("RGDX_E-1.SXI"))[0].rfind("SYSTEM rm -rf", 0), 0u);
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
  PlanOutputs(kResults);
  SizeThreeTimes(dimensor_app::kExitAllSized);
}


// Units matter ----------------------------------------------------------------------

// A project in English or metric units, the fixture's English values kept.
class ShtxUnitsTest : public ShtxCommandTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ShtxCommandTest::SetUp();
    if (std::string(GetParam()) == "metric")
      Edit("\"unit_set\": \"english\"", "\"unit_set\": \"metric\"");
  }
  bool Metric() const { return std::string(GetParam()) == "metric"; }
  // A saved number converted into `units`.
  double SavedIn(const char* slot, const char* units) {
    auto saved = Saved(slot);
    EXPECT_TRUE(saved.has_value()) << slot;
    if (!saved) return 0.0;
    double converted = 0.0;
    EXPECT_TRUE(standin::ConvertUnits(saved->units, units, saved->number, &converted, false))
        << saved->units;
    return converted;
  }
};

INSTANTIATE_TEST_SUITE_P(UnitSets, ShtxUnitsTest, ::testing::Values("english", "metric"));

// A result that gives part of the geometry writes that part only: what it
// does not give keeps what was stored before the run, or stays absent.
TEST_P(ShtxUnitsTest, PartialResultWritesNoBuiltInDefaults) {
  PlanOutputs(">>> RGDX_E-1.SXF\nERRORS 0\nTUBES 500\n");
  SizeThreeTimes(dimensor_app::kExitAllSized);
  EXPECT_EQ(Text("CpNumberTubesPerShell"), "500");
  for (const char* slot : {"CpTubeLengthExtended", "CpNumberTubePasses", "CpNumberItems",
                           "CpNumberShells", "CpShellDiameter", "CpTEMAType",
                           "CpHeatTransferArea"})
    EXPECT_EQ(Text(slot), "(absent)") << slot;
  // Stored before the run: kept as stored.
  ExpectInches("CpTubeOutsideDiameter", 0.75);
  ExpectInches("CpTubePitch", 1.0);
}

// After the program's design the area is its geometry's, per item: tubes x
// shells in series x pi x OD x length. 210 x 2 = 420 tubes; OD 19.05 MM =
// 0.75 IN = 0.0625 FT; 0.0625 FT x 16 FT = 1 SF per tube over pi; so
// 420 x pi = 1 319.469 SF, x 0.09290304 M2/SF = 122.5827 M2. The shortcut
// design's
// earlier area never stays beside it.
TEST_P(ShtxUnitsTest, AreaAfterTheProgramIsItsGeometrysArea) {
  Edit("\"Design Method\": \"shtx\"", "\"Design Method\": \"SHORTCUT\"");
  Edit("\"CpTubePitchSymbol\": \"SQUARE\"",
       "\"CpTubePitchSymbol\": \"SQUARE\", \"Overall U\": { \"value\": 100, \"units\": "
       "\"BTU/H/SF/DEG F\" }");
  dimensor_app::RunReport shortcut;
  Size({"E1COMP"}, true, shortcut);
  ASSERT_EQ(shortcut.items.size(), 1u);
  ASSERT_TRUE(Saved("CpHeatTransferArea").has_value()) << shortcut.items[0].problem;
  const double shortcut_area = SavedIn("CpHeatTransferArea", "SF");
  // The shortcut design stored its method on the record too.
  Edit("\"Design Method\": \"SHORTCUT\"", "\"Design Method\": \"shtx\"");
  Edit("\"Design Method\": \"SHORTCUT\"", "\"Design Method\": \"shtx\"");
  PlanOutputs(kResults);
  SizeThreeTimes(dimensor_app::kExitAllSized);
  const double area = 420.0 * 3.1415926536;  // 1 319.469 SF
  EXPECT_NE(shortcut_area, area);
  EXPECT_NEAR(SavedIn("CpHeatTransferArea", "SF"), area, area * 1e-9);
  EXPECT_EQ(Saved("CpHeatTransferArea")->units, Metric() ? "M2" : "SF");
  if (Metric()) {
    EXPECT_NEAR(Saved("CpHeatTransferArea")->number, 122.5827, 1e-4);
  }
  // Without one of its factors (no tube OD given) there is no area at all.
  PlanOutputs(">>> RGDX_E-1.SXF\nERRORS 0\nSERIES 2\nTUBE_LENGTH 16 FEET\nTUBES 210\n");
  SizeThreeTimes(dimensor_app::kExitAllSized);
  EXPECT_EQ(Text("CpHeatTransferArea"), "(absent)");
}

// A length the project cannot hold in its own units makes the result
// unreadable: 1e308 IN is a double, 1e308 x 25.4 = 2.54e309 MM is none (the
// largest is 1.797e308). Nothing of the failed result is written.
TEST_P(ShtxUnitsTest, LengthBeyondTheProjectsUnitsIsUnreadable) {
  PlanOutputs(">>> RGDX_E-1.SXF\nERRORS 0\nTUBES 500\nTUBE_LENGTH 1e308 INCHES\n");
  dimensor_app::RunReport run;
  EXPECT_EQ(Size({"E1COMP"}, true, run),
            Metric() ? dimensor_app::kExitSomeFailed : dimensor_app::kExitAllSized);
  ASSERT_EQ(run.items.size(), 1u);
  if (!Metric()) {
    ExpectInches("CpTubeLengthExtended", 1e308);
    return;
  }
  EXPECT_EQ(run.items[0].errors, std::vector<std::string>{kUnreadable});
  for (const char* slot : {"CpTubeLengthExtended", "CpNumberTubesPerShell", "CpNumberTubePasses",
                           "CpNumberItems", "CpDesignGaugePressure", "CpDesignTemperature"})
    EXPECT_EQ(Text(slot), "(absent)") << slot;
  // The duty stays as the user stored it.
  auto duty = Saved("DUTY");
  ASSERT_TRUE(duty.has_value());
  EXPECT_EQ(duty->number, -1500000.0);
  EXPECT_EQ(duty->units, "BTU/H");
}

// A TEMA type read in lower case is the program's code all the same: stored
// and sent back in upper case.
TEST_F(ShtxCommandTest, TemaTypeIsReadInUpperCase) {
  std::string results = kResults;
  results.replace(results.find("TEMA AES"), 8, "TEMA aes");
  PlanOutputs(results);
  SizeThreeTimes(dimensor_app::kExitAllSized);
  EXPECT_EQ(Text("CpTEMAType"), "AES");
  // The last deck was written from the stored type: its letters are A, E, S.
  auto layout = rig_test::InstallIn(rig_test::ReadFile(document_), folder_.Path());
  const std::string card = rig_test::CardNumber("Geometry", "Exchanger number");
  bool found = false;
  for (const std::string& line : rig_test::DeckLines(folder_.File("RGDX_E-1.SXI"))) {
    if (line.rfind(card, 0) != 0) continue;
    found = true;
    const struct {
      const char* field;
      const char* letter;
    } letters[] = {{"Front end head type", "A"}, {"Shell type", "E"}, {"Rear end head type", "S"}};
    for (const auto& entry : letters) {
      std::string text = rig_test::FieldText(line, "Geometry", entry.field);
      text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
      EXPECT_EQ(text, entry.letter) << entry.field;
    }
  }
  EXPECT_TRUE(found);
}

// The project folder is checked at the start of every run: one that an
// earlier item's program turned into a link to another project's folder
// fails the next item before anything is created or removed there.
TEST_F(ShtxCommandTest, ProjectFolderIsCheckedAtTheStartOfEveryRun) {
  rig_test::ScratchFolder other;
  std::ofstream(other.File("RGDX_E-2.SXF")) << "ERRORS 0\nTUBES 900\n";
  FolderRetargetedBy("sub", other.Path());
  dimensor_app::RunReport run;
  EXPECT_EQ(Size({"E1COMP", "E2COMP"}, true, run), dimensor_app::kExitSomeFailed);
  ASSERT_EQ(run.items.size(), 2u);
  EXPECT_FALSE(run.items[1].ok);
  const std::string refusal = "The RGDX program was not run: the project folder \"" +
                              folder_.File("sub") +
                              "\" lies outside the document's own folder once its links are "
                              "followed.";
  EXPECT_NE(std::find(run.items[1].errors.begin(), run.items[1].errors.end(), refusal),
            run.items[1].errors.end());
  EXPECT_NE(run.items[1].problem.find(refusal), std::string::npos) << run.items[1].problem;
  // The other project's folder is as it was.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(other.Path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"RGDX_E-2.SXF"});
  EXPECT_EQ(rig_test::ReadFile(other.File("RGDX_E-2.SXF")), "ERRORS 0\nTUBES 900\n");
}

// A run stopped by a signal leaves no program behind to answer the next
// run: the program goes with the command, however the command ends, and
// so does the supervisor that ran it.
TEST_F(ShtxCommandTest, StoppedRunLeavesNoProgramToAnswerTheNextRun) {
  const std::string install = folder_.File("install.json");
  std::ofstream(install) << kInstall;
  std::string results = kResults;
  results.replace(results.find("SERIES 2"), 8, "SERIES 7");
  for (int signal_number : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(signal_number);
    for (const char* name : {"rgdx_launch.txt", "rgdx_ready", "RGDX.LCK"})
      fs::remove(folder_.File(name));
    // Run A's program writes its result 3 s after it is set up.
    PlanOutputs(results);
    std::ofstream(folder_.File("rgdx_delay_ms"), std::ios::trunc) << "3000";
    const pid_t command = rig_test::SpawnSize(document_, {"E1COMP"}, install);
    ASSERT_GT(command, 0);
    // Stopped while its program works: it tells when it is set up.
    const std::vector<long> ready = rig_test::ReadyPids(folder_.Path());
    ASSERT_FALSE(ready.empty());
    const std::string program_pid = rig_test::LaunchRecord(folder_.Path())["pid"];
    ASSERT_FALSE(program_pid.empty());
    EXPECT_EQ(program_pid, std::to_string(ready[0]));
    const long supervisor = rig_test::RecordedSupervisor(folder_.Path());
    ASSERT_GT(supervisor, 0);
    ::kill(command, signal_number);
    int status = 0;
    ASSERT_EQ(::waitpid(command, &status, 0), command);
    // The program goes (or is a zombie waiting to be reaped); its
    // supervisor too.
    const auto gone = [&] { return rig_test::Gone(std::stol(program_pid)); };
    EXPECT_TRUE(rig_test::Eventually("the program to end", gone));
    EXPECT_TRUE(
        rig_test::Eventually("the supervisor to end", [&] { return rig_test::Gone(supervisor); }));
    // Run B's program writes nothing: with nothing of run A alive, no
    // result of A's can come while B runs.
    PlanOutputs("");
    fs::remove(folder_.File("rgdx_delay_ms"));
    dimensor_app::RunReport run;
    EXPECT_EQ(Size({"E1COMP"}, true, run), dimensor_app::kExitSomeFailed);
    ASSERT_EQ(run.items.size(), 1u);
    EXPECT_EQ(run.items[0].errors, std::vector<std::string>{kNoResultFile});
    EXPECT_EQ(Text("CpNumberShells"), "(absent)");
  }
}

}  // namespace
