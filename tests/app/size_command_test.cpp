// Tests of the `dimensor size` command: class choice and report, the general
// item's slots and ports in the saved document, bad input, idempotence.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/wait.h>
#include <grp.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/size_command.h"
#include "app_test_support.h"
#include "host/standin/session.h"

namespace {

using app_test::FileBytes;
using app_test::FolderListing;
using app_test::SavedDocument;
using dimensor_app::ItemReport;
using dimensor_app::Options;
using dimensor_app::RunReport;

const std::string kFixtures = std::string(DIMENSOR_FIXTURES) + "/app/";
const std::string kExamples = std::string(DIMENSOR_EXAMPLES) + "/";

using app_test::CommandRun;
using app_test::RunArgs;

// The user and group a root run gives its privileges up for (nobody's).
constexpr uid_t kUnprivilegedUser = 65534;
constexpr gid_t kUnprivilegedGroup = 65534;

// One run of the command as a user the permission bits bind: as this
// process when it is not root, else in a forked child that drops to nobody
// first (the scratch folder is opened to others for the child to reach).
CommandRun RunUnprivileged(const std::vector<std::string>& args) {
  if (::geteuid() != 0) return RunArgs(args);
  int channel[2];
  if (::pipe(channel) != 0) return {-1, "", "no pipe"};
  const pid_t child = ::fork();
  if (child < 0) return {-1, "", "no fork"};
  if (child == 0) {
    ::close(channel[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedGroup) != 0 ||
        ::setuid(kUnprivilegedUser) != 0)
      ::_exit(127);
    const CommandRun run = RunArgs(args);
    // Status, then stdout's length and text, then stderr's text.
    const std::string message = std::to_string(run.status) + "\n" +
                                std::to_string(run.out.size()) + "\n" + run.out + run.err;
    for (std::size_t sent = 0; sent < message.size();) {
      const ssize_t n = ::write(channel[1], message.data() + sent, message.size() - sent);
      if (n <= 0) ::_exit(126);
      sent += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string message;
  char chunk[4096];
  for (ssize_t n; (n = ::read(channel[0], chunk, sizeof chunk)) > 0;) message.append(chunk, n);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return {-1, "", "the child could not run as user " + std::to_string(kUnprivilegedUser)};
  CommandRun run;
  std::istringstream in(message);
  std::size_t out_size = 0;
  in >> run.status >> out_size;
  in.get();
  run.out.resize(out_size);
  in.read(run.out.data(), static_cast<std::streamsize>(out_size));
  run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

const ItemReport* FindItem(const RunReport& run, const std::string& name) {
  for (const ItemReport& item : run.items) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

// Each test works on scratch copies, so the fixtures stay as shipped.
class SizeCommandTest : public ::testing::Test {
 protected:
  std::string Copy(const std::string& source, const std::string& name = "doc.json") {
    scratch_.push_back(app_test::ScratchCopy(source, name));
    return scratch_.back();
  }
  void TearDown() override {
    for (const std::string& path : scratch_) app_test::RemoveScratch(path);
  }

 private:
  std::vector<std::string> scratch_;
};

// Class choice and report --------------------------------------------------------

TEST_F(SizeCommandTest, EachItemGetsTheClassOfItsGroupOrTheReasonItHasNone) {
  Options options;
  options.document = Copy(kFixtures + "general_items.json");
  RunReport run;
  std::ostringstream err;
  EXPECT_EQ(dimensor_app::SizeDocument(options, run, err), dimensor_app::kExitSomeFailed);

  struct Case {
    const char* item;
    const char* class_name;
    const char* problem;
    bool ok;
  };
  const Case cases[] = {
      {"G1COMP", "CQObj", "", true},
      {"G2COMP", "CQObj", "", true},  // category "c" in lower case
      // A plate-fin item without dimensions needs the plate-fin program,
      // which this document's installation does not have.
      {"LNGCOMP", "CHxPlateFinObj",
       "Size failed: Could not find application source directory. Please restart the program.", false},
      {"MXCOMP", "CQObj", "", true},
      // An agitated vessel whose inlet carries no phase flows.
      {"HXCOMP", "CVesObj", "Size failed: This item cannot be sized. Inlet flows are not present.",
       false},
      {"ODDCOMP", "CQObj", "", true},  // group none, "sizing class" "General"
      {"BARECOMP", "", "no sizing class for category code \"ZZZ\"", false},
  };
  ASSERT_EQ(run.items.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.item);
    EXPECT_EQ(run.items[i].name, c.item);  // document order
    EXPECT_EQ(run.items[i].class_name, c.class_name);
    EXPECT_EQ(run.items[i].problem, c.problem);
    EXPECT_EQ(run.items[i].ok, c.ok);
  }
  // A group that settles the class is never handed to the one the slot names.
  EXPECT_NE(FindItem(run, "LNGCOMP")->note.find("\"general\" ignored"), std::string::npos);

  const ItemReport* general = FindItem(run, "G1COMP");
  const std::vector<std::pair<std::string, int>> expected_calls = {
      {"IsValid", 1}, {"GetLastInfo", 0}, {"Size", 1}, {"Commit", 1}, {"UpdateSizeInfo", 1}};
  ASSERT_EQ(general->calls.size(), expected_calls.size());
  for (std::size_t i = 0; i < expected_calls.size(); ++i) {
    EXPECT_EQ(general->calls[i].call, expected_calls[i].first);
    EXPECT_EQ(general->calls[i].code, expected_calls[i].second);
  }
}

// The class choice reads the block model of the block the item's "Type"
// names: a simulated block, a premapped one, or the simulated block a
// premapped tower stands for. A plate-fin model ("LNG", "QUBRAN") makes a
// general item a plate-fin exchanger; any other leaves it general.
TEST_F(SizeCommandTest, TheBlockModelIsReadThroughEveryKindOfBlock) {
  const std::string blocks =
      R"("blocks": {
    "P-LNG": { "class": 505, "slots": { "ITEM MODEL": "QUBRAN" } },
    "P-NU": { "class": 505, "slots": { "ITEM MODEL": "NUBAK" } },
    "P1-tower": { "class": 505, "slots": { "Type": "B-LNG", "ITEM MODEL": "NUBAK" } },
    "P2-tower": { "class": 505, "slots": { "Type": "B-G1", "ITEM MODEL": "LNG" } },
)";
  const struct {
    const char* type;        // the block LNG-1's "Type" names
    const char* class_name;  // as the report names the class chosen
  } cases[] = {
      {"B-LNG", "CHxPlateFinObj"},     // simulated, "lng"
      {"B-G1", "CQObj"},               // simulated, "NUBAK"
      {"P-LNG", "CHxPlateFinObj"},     // premapped, "QUBRAN"
      {"P-NU", "CQObj"},               // premapped, "NUBAK"
      {"P1-tower", "CHxPlateFinObj"},  // a tower for B-LNG: "lng", not its own "NUBAK"
      {"P2-tower", "CQObj"},           // a tower for B-G1: "NUBAK", not its own "LNG"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const std::string document = Copy(kFixtures + "general_items.json");
    std::string text = FileBytes(document);
    text = app_test::ReplaceAll(text, "\"blocks\": {\n", blocks);
    text = app_test::ReplaceAll(text, "\"Type\": \"B-LNG\", \"Inlet",
                                std::string("\"Type\": \"") + c.type + "\", \"Inlet");
    std::ofstream(document, std::ios::binary | std::ios::trunc) << text;
    const CommandRun run = RunArgs({"size", document, "--item", "LNGCOMP"});
    const std::string line = std::string("LNGCOMP: ") + c.class_name + ": ";
    EXPECT_EQ(run.out.rfind(line, 0), 0u) << run.out << run.err;
  }
}

TEST_F(SizeCommandTest, TextAndJsonReportsNameEveryItemAndTheTotals) {
  const std::string document = Copy(kFixtures + "general_items.json");
  const CommandRun text = RunArgs({"size", document});
  EXPECT_EQ(text.status, dimensor_app::kExitSomeFailed);
  for (const char* line : {"G1COMP: CQObj: sized\n",
                           "HXCOMP: CVesObj: not sized: Size failed: This item cannot be sized. "
                           "Inlet flows are not present.\n",
                           "7 items: 4 sized, 3 failed\n"}) {
    EXPECT_NE(text.out.find(line), std::string::npos) << line << "\nin:\n" << text.out;
  }
  // The codes explain a failure: the sized general item's GetLastInfo 0 (it
  // reads its inputs in Size) is no line of its own, the failed vessel's
  // Size 0 is.
  const auto line_after = [&text](const std::string& line) {
    const std::size_t at = text.out.find(line);
    if (at == std::string::npos) return std::string();
    const std::size_t next = at + line.size();
    return text.out.substr(next, text.out.find('\n', next) - next);
  };
  EXPECT_EQ(line_after("G1COMP: CQObj: sized\n").rfind("  calls:", 0), std::string::npos)
      << text.out;
  const std::string vessel_calls = line_after(
      "HXCOMP: CVesObj: not sized: Size failed: This item cannot be sized. Inlet flows are not "
      "present.\n");
  EXPECT_EQ(vessel_calls.rfind("  calls: IsValid 1, GetLastInfo ", 0), 0u) << text.out;
  EXPECT_NE(vessel_calls.find(", Size 0, Commit "), std::string::npos) << text.out;

  const CommandRun json = RunArgs({"size", document, "--json", "--item", "G1COMP", "HXCOMP"});
  EXPECT_EQ(json.status, dimensor_app::kExitSomeFailed);
  for (const char* part : {"\"name\": \"G1COMP\"", "\"class\": \"CQObj\"", "\"UpdateSizeInfo\": 1",
                           "\"warnings\": []", "\"ok\": true", "\"class\": \"CVesObj\"",
                           "\"problem\": \"Size failed: This item cannot be sized. Inlet flows are "
                           "not present.\"",
                           "\"sized\": 1", "\"failed\": 1"}) {
    EXPECT_NE(json.out.find(part), std::string::npos) << part << "\nin:\n" << json.out;
  }
  EXPECT_EQ(json.out.find("calls:"), std::string::npos);
}

// The command keeps each item of a text report only as its text: the report
// reads as the one written from the whole items, for sized and failed items
// alike, and of each item only its name and outcome are kept beside the
// lines (a small report's lines wait in memory until they fill a block of
// the spool file).
TEST_F(SizeCommandTest, ATextOnlyReportReadsAsTheFullOne) {
  for (const char* fixture : {"general_items.json", "every_class/solids_line.json"}) {
    RunReport full;
    RunReport text_only;
    text_only.text_only = true;
    for (RunReport* run : {&full, &text_only}) {
      Options options;
      options.document = Copy(kFixtures + fixture);
      std::ostringstream err;
      dimensor_app::SizeDocument(options, *run, err);
      run->saved_to = "saved.json";
    }
    ASSERT_EQ(full.items.size(), text_only.outcomes.size()) << fixture;
    EXPECT_TRUE(text_only.items.empty()) << fixture;
    EXPECT_GT(text_only.items_text.size() + text_only.items_file_bytes, 0u) << fixture;
    EXPECT_GT(full.Failed(), 0) << fixture;
    std::ostringstream full_text;
    std::ostringstream short_text;
    dimensor_app::WriteTextReport(full, full_text);
    dimensor_app::WriteTextReport(text_only, short_text);
    EXPECT_EQ(short_text.str(), full_text.str()) << fixture;
    // Written twice, the report reads the same: its lines are read again.
    std::ostringstream again;
    dimensor_app::WriteTextReport(text_only, again);
    EXPECT_EQ(again.str(), full_text.str()) << fixture;
    EXPECT_EQ(text_only.Sized(), full.Sized()) << fixture;
    for (std::size_t i = 0; i < full.items.size(); ++i) {
      EXPECT_EQ(text_only.outcomes[i].name, full.items[i].name) << fixture;
      EXPECT_EQ(text_only.outcomes[i].ok, full.items[i].ok) << fixture;
    }
  }
}

// The general item in the saved document ----------------------------------------

TEST_F(SizeCommandTest, CostSlotsAreFilledOnlyForTheGeneralGroupAndOnlyWhenOpen) {
  const std::string document = Copy(kFixtures + "general_items.json");
  ASSERT_EQ(RunArgs({"size", document}).status, dimensor_app::kExitSomeFailed);
  SavedDocument saved(document);
  ASSERT_TRUE(saved.Loaded());

  struct Case {
    const char* database;
    const char* object;
    std::optional<std::string> code_of_account;
    std::optional<std::string> material_cost;
  };
  const Case cases[] = {
      // Missing and "?" take 100 ("%d") and 0 ("%f").
      {"G1COMP", "G-1", "100", "0.000000"},
      // Values the user gave stay (a stored number reads back as "%g").
      {"G2COMP", "G-2", "250", "12.5"},
      // Mixer group, group none, and a plate-fin item that is not sized.
      {"MXCOMP", "MX-1", std::nullopt, std::nullopt},
      {"ODDCOMP", "Z-1", std::nullopt, std::nullopt},
      {"LNGCOMP", "LNG-1", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.database);
    EXPECT_EQ(saved.Slot(c.database, c.object, "CpCodeOfAccount"), c.code_of_account);
    EXPECT_EQ(saved.Slot(c.database, c.object, "CpMaterialCostPerUnit"), c.material_cost);
  }
  // The size database gets the record as committed.
  EXPECT_EQ(saved.Slot("SIZE", "G-1", "CpCodeOfAccount"), "100");
}

TEST_F(SizeCommandTest, PortsAreWrittenFromTheGatheredStreams) {
  const std::string document = Copy(kFixtures + "general_items.json");
  ASSERT_EQ(RunArgs({"size", document}).status, dimensor_app::kExitSomeFailed);
  SavedDocument saved(document);

  struct Case {
    const char* database;
    const char* object;
    const char* slot;
    std::optional<std::string> value;
  };
  const Case cases[] = {
      {"G1COMP", "G-1", "__STREAMS__IN", "_in__1"},
      {"G1COMP", "G-1", "_in__1", "S1\nPROCESS\nINLET"},
      {"G1COMP", "G-1", "__STREAMS__EX", "_ex__1"},
      {"G1COMP", "G-1", "_ex__1", "S2\nPROCESS\nOUTLET"},
      {"ODDCOMP", "Z-1", "_ex__1", "S2\nPROCESS\nOUTLET"},
      {"ODDCOMP", "Z-1", "__STREAMS__IN", std::nullopt},
      // Items that were not sized keep their record as it was.
      {"LNGCOMP", "LNG-1", "__STREAMS__IN", std::nullopt},
      {"BARECOMP", "Z-2", "__STREAMS__IN", std::nullopt},
      // A vessel refused for its flows still connects its inlet.
      {"HXCOMP", "E-1", "_in__1", "S1\nPROCESS\nINLET"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.database) + " " + c.slot);
    EXPECT_EQ(saved.Slot(c.database, c.object, c.slot), c.value);
  }
  EXPECT_EQ(saved.ItemSlot("Z-2", "Sizing Warning(s)"), "kept from an earlier run");
}

TEST_F(SizeCommandTest, SizingTwiceGivesTheSameDocumentAsSizingOnce) {
  const std::string document = Copy(kFixtures + "general_items.json");
  const CommandRun first = RunArgs({"size", document});
  const std::string once = FileBytes(document);
  const CommandRun second = RunArgs({"size", document});
  EXPECT_EQ(second.status, first.status);
  EXPECT_EQ(FileBytes(document), once);
  // The first run writes the general item's cost slots, which the report
  // lists as its results; later runs find them set and write nothing.
  EXPECT_NE(first.out.find("  results (G-1):\n    CpCodeOfAccount: 100\n"), std::string::npos)
      << first.out;
  EXPECT_EQ(second.out.find("results (G-1)"), std::string::npos) << second.out;
  const CommandRun third = RunArgs({"size", document});
  EXPECT_EQ(third.out, second.out);
  EXPECT_EQ(FileBytes(document), once);
}

// A component database named as the size database ("SIZE") makes the size
// object the component record itself: nothing is copied into it, so the
// record keeps its "object name" and every run sizes it alike.
TEST_F(SizeCommandTest, ComponentDatabaseNamedAsTheSizeDatabaseStaysWhole) {
  const std::string document = Copy(std::string(DIMENSOR_FIXTURES) + "/readme/general.json");
  {
    std::string text = FileBytes(document);
    const std::size_t at = text.find("\"M101COMP\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 10, "\"SIZE\"");
    std::ofstream(document, std::ios::binary | std::ios::trunc) << text;
  }
  std::string second;
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    const CommandRun sized = RunArgs({"size", document});
    EXPECT_EQ(sized.status, dimensor_app::kExitAllSized) << sized.err;
    EXPECT_NE(sized.out.find("SIZE: "), std::string::npos) << sized.out;
    EXPECT_EQ(sized.out.find("not sized"), std::string::npos) << sized.out;
    SavedDocument saved(document);
    ASSERT_TRUE(saved.Loaded());
    EXPECT_EQ(saved.Slot("SIZE", "M-101", "object name"), "M-101");
    if (run == 2) second = FileBytes(document);
    if (run == 3) {
      EXPECT_EQ(FileBytes(document), second);
    }
  }
}

// The command proper exits once its report is out and leaves the document's
// store to the exit: it must still save and report as a run that frees its
// store does, and let go of the files it held (the document sized in place,
// a target saved over) at the end of the run.
TEST_F(SizeCommandTest, ARunLeftToTheProcessExitSavesTheSameAndClosesItsFiles) {
  const std::string freed = Copy(kFixtures + "general_items.json");
  const std::string left = Copy(kFixtures + "general_items.json");
  const std::string target = left + ".sized.json";
  std::filesystem::copy_file(left, target);
  auto open_files = [] {
    const std::filesystem::directory_iterator open("/proc/self/fd");
    return std::distance(begin(open), end(open));
  };
  auto run_left = [](const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = dimensor_app::RunCommand(args, out, err, /*err_is_terminal=*/false,
                                                /*process_exits_after=*/true);
    return CommandRun{status, out.str(), err.str()};
  };
  const CommandRun by_freeing = RunArgs({"size", freed});
  const auto files_before = open_files();
  const CommandRun by_leaving = run_left({"size", left});
  EXPECT_EQ(open_files(), files_before);
  EXPECT_EQ(by_leaving.status, by_freeing.status);
  EXPECT_EQ(app_test::ReplaceAll(by_leaving.out, left, freed), by_freeing.out);
  EXPECT_EQ(FileBytes(left), FileBytes(freed));
  run_left({"size", freed, "--output", target});
  EXPECT_EQ(open_files(), files_before);
  EXPECT_EQ(FileBytes(target), FileBytes(freed));
}

// A project that asks for its stream changes (the marker file beside the
// project information database) gets those of every item the run sizes.
TEST_F(SizeCommandTest, EveryItemsPortChangesAreRecordedWhenTheProjectAsks) {
  const std::string document = Copy(kFixtures + "general_items.json");
  const std::filesystem::path folder = std::filesystem::path(document).parent_path();
  std::ofstream(folder / "KVPPROJ.qdw") << "";
  RunArgs({"size", document});
  SavedDocument saved(document);
  ASSERT_TRUE(saved.Loaded());
  // S1 and S2 are the ports of the two items that have streams.
  EXPECT_EQ(saved.Slot("KVPPROJ", "_STR_MOD_LIST_", "S1"), "");
  EXPECT_EQ(saved.Slot("KVPPROJ", "_STR_MOD_LIST_", "S2"), "");
}

TEST_F(SizeCommandTest, ResizingThePlantChangesOnlyThePumpsCalculationTrail) {
  // The pump reads its own earlier results (capacity, head, efficiency, ...)
  // back from its record as the user's values, so a second run works out
  // less and notes fewer calculation steps; nothing else may change, and
  // from then on every run gives the same document.
  // (The column reads its results back the same way; its own runs are
  // tested with the towers.)
  const std::string document = Copy(kExamples + "plant.json");
  const std::vector<std::string> run = {"size", document, "--item", "M101COMP", "P101COMP"};
  ASSERT_EQ(RunArgs(run).status, dimensor_app::kExitAllSized);
  const std::string once = SavedDocument(document).TextWithoutCalculations("P-101");
  ASSERT_EQ(RunArgs(run).status, dimensor_app::kExitAllSized);
  const std::string twice_bytes = FileBytes(document);
  EXPECT_EQ(SavedDocument(document).TextWithoutCalculations("P-101"), once);
  ASSERT_EQ(RunArgs(run).status, dimensor_app::kExitAllSized);
  EXPECT_EQ(FileBytes(document), twice_bytes);
}

// Whole numbers past 64 bits in the component record keep their digits there
// and in the size database's copy of the record, run after run.
TEST_F(SizeCommandTest, WholeNumbersPast64BitsKeepTheirDigitsInTheRecordAndItsCopy) {
  const std::string document = Copy(kExamples + "plant.json");
  std::string text = app_test::ReplaceAll(FileBytes(document), "\"Type\": \"PUMP1\" }",
                                          "\"Type\": \"PUMP1\", \"Serial\": 18446744073709551616, "
                                          "\"Tag\": -9223372036854775809 }");
  std::ofstream(document, std::ios::binary) << text;
  const std::vector<std::string> run = {"size", document, "--item", "P101COMP"};
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(time);
    ASSERT_EQ(RunArgs(run).status, dimensor_app::kExitAllSized);
    // Once in P101COMP's "P-101" and once in the size database's copy.
    const std::string bytes = FileBytes(document);
    for (const std::string written :
         {"\"Serial\": 18446744073709551616,", "\"Tag\": -9223372036854775809"}) {
      std::size_t count = 0;
      for (std::size_t at = bytes.find(written); at != std::string::npos;
           at = bytes.find(written, at + 1))
        ++count;
      EXPECT_EQ(count, 2u) << written;
    }
  }
}

// The example plant ---------------------------------------------------------------

TEST_F(SizeCommandTest, ExamplePlantSizesTheGeneralItemAndThePump) {
  Options options;
  options.document = Copy(kExamples + "plant.json");
  RunReport run;
  std::ostringstream err;
  ASSERT_EQ(dimensor_app::SizeDocument(options, run, err), dimensor_app::kExitAllSized)
      << err.str();
  EXPECT_EQ(FindItem(run, "M101COMP")->class_name, "CQObj");
  EXPECT_EQ(FindItem(run, "P101COMP")->class_name, "CPumpObj");

  SavedDocument saved(options.document);
  // The mixer's two feeds come from the block's "Inlet stream" list.
  EXPECT_EQ(saved.Slot("M101COMP", "M-101", "_in__1"), "FEED-A\nPROCESS\nINLET");
  EXPECT_EQ(saved.Slot("M101COMP", "M-101", "_in__2"), "FEED-B\nPROCESS\nINLET");
  EXPECT_EQ(saved.Slot("M101COMP", "M-101", "_ex__1"), "BLEND\nPROCESS\nOUTLET");
  EXPECT_EQ(saved.Slot("M101COMP", "M-101", "CpCodeOfAccount"), "100");
  EXPECT_EQ(saved.Slot("P101COMP", "P-101", "_in__1"), "BLEND\nPROCESS\nINLET");
  // Worked by hand: 10000 LB/H / 62.4 PCF = 160.256 CFH, times the
  // overdesign criterion 1.1 = 176.282 CFH.
  const std::optional<double> capacity =
      saved.Number("P101COMP", "P-101", "CpLiquidFlowrate", "CFH");
  ASSERT_TRUE(capacity.has_value());
  EXPECT_NEAR(*capacity, 176.282, 1e-3);
  // Worked by hand: (120 - 20) PSI x 2.31 FT/PSI / (62.4 / 62.43) = 231.111 FEET.
  const std::optional<double> head = saved.Number("P101COMP", "P-101", "CpFluidHead", "FEET");
  ASSERT_TRUE(head.has_value());
  EXPECT_NEAR(*head, 231.111, 1e-3);
}

TEST_F(SizeCommandTest, BoxesOfAnInteractiveRunGoToStderrWithoutWaiting) {
  const char* box = "Sizing: ------Please check inlet and exit pressure conditions.------";
  for (bool interactive : {false, true}) {
    SCOPED_TRACE(interactive);
    const std::string document = Copy(kFixtures + "pump_low_exit.json");
    std::vector<std::string> args = {"size", document};
    if (interactive) args.push_back("--interactive");
    const CommandRun run = RunArgs(args);
    // The pump cannot work out a head: its calls succeed, but a pump
    // without a head is not sized, and the report says why.
    EXPECT_EQ(run.status, dimensor_app::kExitSomeFailed);
    EXPECT_NE(run.out.find("not sized: sizing errors: No pump head: the exit pressure is not "
                           "above the inlet pressure. The pump is not sized."),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("  warning: ------Please check inlet"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find(box) != std::string::npos, interactive) << run.err;
  }
}

// Bad input ------------------------------------------------------------------------

TEST_F(SizeCommandTest, BadInputExitsTwoAndLeavesTheDocumentAsItWas) {
  struct Case {
    const char* fixture;
    std::vector<std::string> extra_args;
    const char* message;
    std::string appended = {};  // to the fixture's text
  };
  using namespace std::string_literals;
  const Case cases[] = {
      {"malformed.json", {}, "doc.json"},
      {"unknown_unit.json", {}, "FURLONG/FORTNIGHT"},
      {"general_items.json", {"--item", "G1COMP", "NOPE"}, "no item \"NOPE\""},
      // A NUL after the document is text after it, as any other is.
      {"general_items.json", {}, "x'; expected end of input", " x"},
      {"general_items.json", {}, "<U+0000>'; expected end of input", "\0"s},
      {"general_items.json", {}, "<U+000A> <U+0000>'; expected end of input", "\n \0{}"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::string document = Copy(kFixtures + c.fixture);
    if (!c.appended.empty()) std::ofstream(document, std::ios::app | std::ios::binary) << c.appended;
    const std::string bytes = FileBytes(document);
    const std::string listing = FolderListing(document);
    std::vector<std::string> args = {"size", document};
    args.insert(args.end(), c.extra_args.begin(), c.extra_args.end());
    const CommandRun run = RunArgs(args);
    EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
    EXPECT_EQ(run.err.rfind("dimensor: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(FileBytes(document), bytes);
    EXPECT_EQ(FolderListing(document), listing);
  }
}

// A units name that differs from a known one only by a common variant is
// refused all the same, naming the unit meant; nothing is converted.
TEST_F(SizeCommandTest, CommonUnitSpellingsAreRefusedNamingTheUnitMeant) {
  const struct {
    const char* written;
    const char* meant;  // empty: no hint
  } cases[] = {
      {"LB/HR", "LB/H"},        {"kg/hr", "KG/H"},  {"DEGF", "DEG F"}, {"BBL", "BARRELS"},
      {"BBL/DAY", "BBL/D"},     {"LBS/HR", "LB/H"}, {"CP", "CPOISE"},
      {"FURLONG/FORTNIGHT", ""}, {"HR", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    const std::string document = Copy(kFixtures + "unknown_unit.json");
    {
      const std::string text =
          app_test::ReplaceAll(FileBytes(document), "FURLONG/FORTNIGHT", c.written);
      std::ofstream(document, std::ios::binary | std::ios::trunc) << text;
    }
    const std::string bytes = FileBytes(document);
    const CommandRun run = RunArgs({"size", document});
    EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
    const std::string refusal = std::string("unknown units \"") + c.written + "\"";
    const std::string hint = *c.meant ? std::string("; did you mean ") + c.meant + "?\n" : "\n";
    EXPECT_NE(run.err.find(refusal + hint), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(FileBytes(document), bytes);
  }
}

// A second run on a document that a run holds stops at once, writes nothing
// and says why; a directory named as the document is said to be one.
// A file past the largest document read is refused by its size, unread (a
// sparse file stands for one).
TEST_F(SizeCommandTest, DocumentPastTheLargestSizeIsRefusedUnread) {
  const std::string document = Copy(kFixtures + "general_items.json");
  std::filesystem::resize_file(document, standin::Session::kMaxDocumentBytes + 1);
  const CommandRun run = RunArgs({"size", document});
  EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
  EXPECT_NE(run.err.find(": is larger than the largest document read (1073741824 bytes)"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(std::filesystem::file_size(document), standin::Session::kMaxDocumentBytes + 1);
}

// Under a small address space the command ends with its out-of-memory line
// and status 2 wherever memory runs out (from the allocator's own start to
// the save), never with a signal, and the document stays as it was.
TEST_F(SizeCommandTest, OutOfAddressSpaceExitsTwoWithNothingWritten) {
#ifdef DIMENSOR_COMMAND_SANITIZED
  GTEST_SKIP() << "the sanitizers' allocator needs more address space than it is given here";
#else
  const std::string document = Copy(kExamples + "plant.json");
  const std::string bytes = FileBytes(document);
  for (const int limit_mb : {12, 14, 16, 18}) {
    SCOPED_TRACE(limit_mb);
    const std::string command = "ulimit -v " + std::to_string(limit_mb * 1000) + "; exec '" +
                                DIMENSOR_COMMAND + "' size '" + document + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;
    char chunk[256];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) said.append(chunk, n);
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), dimensor_app::kExitBadInput) << said;
    EXPECT_EQ(said, "dimensor: out of memory; nothing was written\n");
    EXPECT_EQ(FileBytes(document), bytes);
  }
#endif
}

// A slot value nested 1 000 000 lists deep (2 MB) is refused once it passes
// 64 levels, while it is read: within an address space of 50 MiB, where
// reading it whole took some 200 MB.
TEST_F(SizeCommandTest, DeepNestingIsRefusedWithinFiftyMegabytes) {
#ifdef DIMENSOR_COMMAND_SANITIZED
  GTEST_SKIP() << "the sanitizers' allocator needs more address space than it is given here";
#else
  constexpr int kDepth = 1000000;
  const std::string document = Copy(kFixtures + "general_items.json");
  std::ofstream(document, std::ios::binary | std::ios::trunc)
      << R"({"project": {}, "databases": {"DB": {"O": {"slots": {"S": )" << std::string(kDepth, '[')
      << std::string(kDepth, ']') << "}}}}}";
  const std::string command = "ulimit -v 51200; exec '" + std::string(DIMENSOR_COMMAND) +
                              "' size '" + document + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string said;
  char chunk[256];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) said.append(chunk, n);
  const int status = ::pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status)) << said;
  EXPECT_EQ(WEXITSTATUS(status), dimensor_app::kExitBadInput);
  // Root, databases, DB, O and slots are 5 levels; the 60th list is the 65th.
  std::string path = "/databases/DB/O/slots/S";
  for (int list = 1; list < 60; ++list) path += "/0";
  EXPECT_EQ(said, "dimensor: " + document + ": " + path + ": nested deeper than 64 objects and lists\n");
#endif
}

TEST_F(SizeCommandTest, DocumentHeldByAnotherRunOrADirectoryIsBadInput) {
  const std::string document = Copy(kFixtures + "general_items.json");
  const std::string bytes = FileBytes(document);
  const std::string listing = FolderListing(document);
  {
    std::string error;
    auto other_run = standin::Session::LoadFile(document, &error, /*hold_lock=*/true);
    ASSERT_NE(other_run, nullptr) << error;
    const CommandRun run = RunArgs({"size", document});
    EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
    EXPECT_NE(run.err.find("is being sized by another run"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(FileBytes(document), bytes);
    EXPECT_EQ(FolderListing(document), listing);
    // Naming the document itself as the output is still sizing it in place.
    EXPECT_EQ(RunArgs({"size", document, "--output", document}).status,
              dimensor_app::kExitBadInput);
    // A run that saves elsewhere only reads the document: it is not shut out.
    const std::string elsewhere = document + ".sized.json";
    EXPECT_NE(RunArgs({"size", document, "--output", elsewhere}).status,
              dimensor_app::kExitBadInput);
    EXPECT_EQ(FileBytes(document), bytes);
    std::filesystem::remove(elsewhere);
    // One that would save over the held document from another is refused.
    const std::string source = document + ".source.json";
    std::filesystem::copy_file(document, source);
    const CommandRun over = RunArgs({"size", source, "--output", document});
    EXPECT_EQ(over.status, dimensor_app::kExitBadInput);
    EXPECT_NE(over.err.find("is being sized by another run"), std::string::npos) << over.err;
    EXPECT_EQ(FileBytes(document), bytes);
    std::filesystem::remove(source);
  }
  const std::string folder = std::filesystem::path(document).parent_path().string();
  const CommandRun run = RunArgs({"size", folder});
  EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
  EXPECT_NE(run.err.find(": is a directory"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("malformed"), std::string::npos) << run.err;
  // Once the other run has ended, the document is sized.
  EXPECT_NE(RunArgs({"size", document}).status, dimensor_app::kExitBadInput);
}

// A document the user marked read-only is not replaced; saved elsewhere it
// is only read.
TEST_F(SizeCommandTest, ReadOnlyDocumentIsRefusedUnlessSavedElsewhere) {
  const std::string document = Copy(kFixtures + "general_items.json");
  const std::string bytes = FileBytes(document);
  ASSERT_EQ(::chmod(document.c_str(), 0444), 0);
  const CommandRun run = RunArgs({"size", document});
  EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
  EXPECT_EQ(run.err, "dimensor: " + document + ": is read-only\n");
  EXPECT_EQ(FileBytes(document), bytes);
  EXPECT_EQ(FolderListing(document), "doc.json");
  const std::string elsewhere = document + ".sized.json";
  EXPECT_NE(RunArgs({"size", document, "--output", elsewhere}).status,
            dimensor_app::kExitBadInput);
  EXPECT_EQ(FileBytes(document), bytes);
  std::filesystem::remove(elsewhere);
}

// Another program rewrites the document while the run sizes it: nothing is
// saved over the new bytes, the run says why and exits 2.
TEST_F(SizeCommandTest, DocumentRewrittenDuringTheRunIsNotSavedOver) {
  const std::string document = Copy(kFixtures + "general_items.json");
  standin::Session::SetBeforeRenameHookForTests([&](const std::string&) {
    std::ofstream file(document, std::ios::binary | std::ios::trunc);
    file << "{}\n";
  });
  const CommandRun run = RunArgs({"size", document});
  standin::Session::SetBeforeRenameHookForTests(nullptr);
  EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
  EXPECT_NE(run.err.find("was changed by another program during the run; nothing was saved"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(FileBytes(document), "{}\n");
  EXPECT_EQ(FolderListing(document), "doc.json");
  // The report of the items sized says that none of it was kept.
  EXPECT_NE(run.out.find(" failed\nnothing was saved: document not saved: " + document +
                         ": was changed by another program during the run; nothing was saved\n"),
            std::string::npos)
      << run.out;
}

// Stream states no fluid can have are not values: a temperature below
// absolute zero, an absolute pressure of zero or less. The classes go on as
// if the stream had not given them, and say so, naming stream, slot and value.
TEST_F(SizeCommandTest, ImpossibleStreamStatesAreNotUsed) {
  std::string text = FileBytes(std::string(DIMENSOR_FIXTURES) + "/vessels/separator.json");
  text = app_test::ReplaceAll(text, R"("TEMPERATURE": { "value": 120, "units": "DEG F" })",
                              R"("TEMPERATURE": { "value": -1000, "units": "DEG F" })");
  text = app_test::ReplaceAll(text, R"("PRESSURE": { "value": 150, "units": "PSIA" })",
                              R"("PRESSURE": { "value": -50, "units": "PSIG" })");
  const std::string document = Copy(kFixtures + "general_items.json");
  {
    std::ofstream file(document, std::ios::binary | std::ios::trunc);
    file << text;
  }
  const CommandRun run = RunArgs({"size", document, "--item", "V101COMP"});
  EXPECT_NE(run.out.find("Stream \"FEED\": \"TEMPERATURE\" of -1000 DEG F is below absolute "
                         "zero and is not used."),
            std::string::npos)
      << run.out;
  // -50 PSIG (-35.304 PSIA) is shown as the stream holds it.
  EXPECT_NE(run.out.find("\"PRESSURE\" of -50 PSIG"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("is not above zero absolute pressure and is not used."),
            std::string::npos)
      << run.out;
  SavedDocument saved(document);
  ASSERT_TRUE(saved.Loaded());
  const std::optional<double> operating =
      saved.Number("V101COMP", "V-101", "CpOperatingTemperature", "DEG F");
  EXPECT_TRUE(!operating.has_value() || *operating > -459.67) << *operating;
  const std::optional<double> design =
      saved.Number("V101COMP", "V-101", "CpDesignGaugePressure", "PSIG");
  EXPECT_TRUE(!design.has_value() || *design >= 0.0) << *design;
}

TEST_F(SizeCommandTest, MissingFileIsBadInput) {
  const std::string document = Copy(kFixtures + "general_items.json");
  const CommandRun run = RunArgs({"size", document + ".absent"});
  EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
  EXPECT_NE(run.err.find("doc.json.absent"), std::string::npos) << run.err;
  EXPECT_EQ(FolderListing(document), "doc.json");
}

TEST_F(SizeCommandTest, MissingDatabaseFailsTheStartUpWithTheHostMessage) {
  Options options;
  options.document = Copy(kFixtures + "missing_utility.json");
  RunReport run;
  std::ostringstream err;
  EXPECT_EQ(dimensor_app::SizeDocument(options, run, err), dimensor_app::kExitSomeFailed);
  const std::string message = "Could not find <UTILITY>. Please recreate project.";
  EXPECT_NE(err.str().find(message + "\n"), std::string::npos) << err.str();
  ASSERT_EQ(run.items.size(), 1u);
  EXPECT_EQ(run.items[0].problem, "start-up failed: " + message);
  ASSERT_EQ(run.items[0].calls.size(), 1u);  // destroyed right after IsValid
  EXPECT_EQ(run.items[0].calls[0].code, 0);
  EXPECT_EQ(run.items[0].host_messages, std::vector<std::string>{message});
  // The start-up stopped before it cleared the item's old messages.
  SavedDocument saved(options.document);
  EXPECT_EQ(saved.ItemSlot("G-1", "Sizing Note(s)"), "from an earlier run");
}

// Options ---------------------------------------------------------------------------

TEST_F(SizeCommandTest, NamedItemsAreSizedAloneAndOutputGoesWhereAsked) {
  const std::string document = Copy(kFixtures + "general_items.json");
  const std::string bytes = FileBytes(document);
  const std::string output =
      (std::filesystem::path(document).parent_path() / "out.json").string();
  const CommandRun run = RunArgs({"size", document, "--item", "g1comp", "G1COMP", "--output",
                                  output});
  EXPECT_EQ(run.status, dimensor_app::kExitAllSized) << run.err;
  EXPECT_NE(run.out.find("1 item: 1 sized, 0 failed\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("G1COMP: CQObj: sized\n"), std::string::npos) << run.out;
  EXPECT_EQ(FileBytes(document), bytes);
  SavedDocument saved(output);
  EXPECT_EQ(saved.Slot("G1COMP", "G-1", "CpCodeOfAccount"), "100");
  EXPECT_EQ(saved.Slot("MXCOMP", "MX-1", "__STREAMS__IN"), std::nullopt);
}

// Named items are sized in the order named, each once whatever the case it
// is named in; a name no item has is refused, listing the items.
TEST_F(SizeCommandTest, NamedItemsComeInTheOrderNamedEachOnce) {
  const std::string document = Copy(kFixtures + "general_items.json");
  const std::string output =
      (std::filesystem::path(document).parent_path() / "out.json").string();
  const CommandRun run = RunArgs({"size", document, "--item", "mxcomp", "g1comp", "MXCOMP",
                                  "G1comp", "--output", output});
  EXPECT_EQ(run.status, dimensor_app::kExitAllSized) << run.err;
  const std::size_t mixer = run.out.find("MXCOMP: CQObj: sized\n");
  const std::size_t general = run.out.find("G1COMP: CQObj: sized\n");
  ASSERT_NE(mixer, std::string::npos) << run.out;
  ASSERT_NE(general, std::string::npos) << run.out;
  EXPECT_LT(mixer, general);
  EXPECT_NE(run.out.find("2 items: 2 sized, 0 failed\n"), std::string::npos) << run.out;
  const CommandRun unknown =
      RunArgs({"size", document, "--item", "G1COMP", "G1COMPX", "--output", output});
  EXPECT_EQ(unknown.status, dimensor_app::kExitBadInput);
  EXPECT_EQ(unknown.err,
            "dimensor: no item \"G1COMPX\" in the document (an item is named by its component "
            "database, the one holding its \"equipment information\"); items: G1COMP, G2COMP, "
            "LNGCOMP, MXCOMP, HXCOMP, ODDCOMP, BARECOMP\n");
}

// A target that cannot be saved is found before anything is sized: a
// missing folder, a folder that is a file, a folder without write
// permission; and a hard link of DOCUMENT, which an in-place save would
// leave with the old text.
TEST_F(SizeCommandTest, UnsavableTargetIsRefusedBeforeSizing) {
  const std::string document = Copy(kFixtures + "general_items.json");
  const std::string bytes = FileBytes(document);
  const std::filesystem::path folder = std::filesystem::path(document).parent_path();
  const std::string link = (folder / "link.json").string();
  std::filesystem::create_hard_link(document, link);
  const std::string locked_folder = (folder / "locked").string();
  std::filesystem::create_directory(locked_folder);
  std::filesystem::permissions(locked_folder, std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_exec);
  struct Case {
    std::string output;
    std::string message;
  };
  const Case cases[] = {
      {(folder / "absent-folder" / "out.json").string(),
       (folder / "absent-folder" / "out.json").string() + ": cannot be saved: no folder \""},
      {document + "/out.json", document + "/out.json: cannot be saved: no folder \""},
      {link, link + ": is DOCUMENT itself under another name (a hard link)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    const CommandRun run = RunArgs({"size", document, "--item", "G1COMP", "--output", c.output});
    EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
    EXPECT_EQ(run.err.rfind("dimensor: " + c.message, 0), 0u) << run.err;
    // Nothing was sized: no item report.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(FileBytes(document), bytes);
    EXPECT_EQ(FileBytes(link), bytes);
  }
  // Only a process the permission bits bind can be refused by them: under
  // root the run is made in a child that has given its privileges up.
  {
    std::filesystem::permissions(folder, std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    const CommandRun run =
        RunUnprivileged({"size", document, "--output", locked_folder + "/out.json"});
    EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
    EXPECT_NE(run.err.find(": cannot be saved: cannot write in the folder \""), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");
  }
  std::filesystem::permissions(locked_folder, std::filesystem::perms::owner_all);
  // DOCUMENT named another way is DOCUMENT itself: sized in place.
  const std::string symbolic = (folder / "symbolic.json").string();
  std::filesystem::create_symlink("doc.json", symbolic);
  std::filesystem::remove(link);
  const CommandRun in_place = RunArgs({"size", document, "--item", "G1COMP", "--output", symbolic});
  EXPECT_EQ(in_place.status, dimensor_app::kExitAllSized) << in_place.err;
  EXPECT_TRUE(std::filesystem::is_symlink(symbolic));
  EXPECT_EQ(SavedDocument(document).Slot("G1COMP", "G-1", "CpCodeOfAccount"), "100");
}

// In a sticky folder (mode 1777, as /tmp) only a file's owner (or the
// folder's, or a privileged process) may replace it, whatever its own bits
// say: a save over another user's file there is refused before anything is
// sized, for DOCUMENT and an --output target alike; a new --output file
// there, and the owner's own file, are saved. Run as nobody in a child of
// a root test (the file another user's, root's); skipped where the test
// cannot make a file another user's.
TEST_F(SizeCommandTest, OtherUsersFileInAStickyFolderIsRefusedBeforeSizing) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a file another user's needs root";
  namespace fs = std::filesystem;
  const std::string theirs = Copy(kFixtures + "general_items.json");
  const std::string bytes = FileBytes(theirs);
  const fs::path folder = fs::path(theirs).parent_path();
  fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
  fs::permissions(theirs, fs::perms::owner_read | fs::perms::owner_write |
                              fs::perms::group_read | fs::perms::group_write |
                              fs::perms::others_read | fs::perms::others_write);
  const std::string own = (folder / "own.json").string();
  fs::copy_file(theirs, own);
  ASSERT_EQ(::chown(own.c_str(), kUnprivilegedUser, kUnprivilegedGroup), 0);
  const std::string refusal = "\" lets only the file's owner replace it (a sticky folder), and "
                              "the file is another user's\n";
  const struct {
    const char* label;
    std::vector<std::string> args;
    std::string refused;  // the target named, empty: saved
    std::string saved;    // where it is saved
  } cases[] = {
      {"another user's DOCUMENT", {"size", theirs, "--item", "G1COMP"}, theirs, ""},
      {"another user's --output",
       {"size", own, "--item", "G1COMP", "--output", theirs}, theirs, ""},
      {"a new --output beside it",
       {"size", theirs, "--item", "G1COMP", "--output", (folder / "new.json").string()},
       "", (folder / "new.json").string()},
      {"the user's own DOCUMENT", {"size", own, "--item", "G1COMP"}, "", own},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const CommandRun run = RunUnprivileged(c.args);
    if (!c.refused.empty()) {
      EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
      EXPECT_EQ(run.err, "dimensor: " + c.refused + ": cannot be saved: the folder \"" +
                             folder.string() + refusal);
      // Nothing was sized: no item report.
      EXPECT_EQ(run.out, "");
    } else {
      EXPECT_EQ(run.status, dimensor_app::kExitAllSized) << run.err;
      EXPECT_EQ(SavedDocument(c.saved).Slot("G1COMP", "G-1", "CpCodeOfAccount"), "100");
    }
    EXPECT_EQ(FileBytes(theirs), bytes);
  }
}

// The file saved over is locked before the document is even read: a run
// that another run's target holds stops at the lock, not at the document.
TEST_F(SizeCommandTest, SaveTargetIsLockedBeforeTheDocumentLoads) {
  const std::string target = Copy(kFixtures + "general_items.json");
  const std::string malformed = Copy(kFixtures + "malformed.json");
  std::string error;
  auto other_run = standin::Session::LoadFile(target, &error, /*hold_lock=*/true);
  ASSERT_NE(other_run, nullptr) << error;
  const CommandRun run = RunArgs({"size", malformed, "--output", target});
  EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
  EXPECT_EQ(run.err, "dimensor: " + target +
                         ": is being sized by another run; try again when that run has finished\n");
}

TEST_F(SizeCommandTest, ProgressLineOnlyWhenAsked) {
  for (bool progress : {false, true}) {
    Options options;
    options.document = Copy(kFixtures + "general_items.json");
    options.items = {"G1COMP"};
    options.progress = progress;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(dimensor_app::RunSize(options, out, err), dimensor_app::kExitAllSized);
    // The line names the item as "k/N NAME" before the host's status step.
    EXPECT_EQ(err.str().find("1/1 G1COMP: 35% Checking inlets..") != std::string::npos, progress)
        << err.str();
    // The line is cleared before the item ends.
    if (progress) {
      EXPECT_EQ(err.str().substr(err.str().size() - 4), "\r\x1b[K");
    }
  }
}

TEST(CommandLineTest, UsageErrorsExitTwoAndHelpExitsZero) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{}, "no command given"},
      {{"resize", "doc.json"}, "unknown command: resize"},
      {{"size"}, "no DOCUMENT given"},
      {{"size", "--item", "A", "doc.json"}, "no DOCUMENT given"},
      {{"size", "a.json", "b.json"}, "more than one DOCUMENT given: b.json"},
      {{"size", "doc.json", "--fast"}, "unknown option: --fast"},
      {{"size", "doc.json", "--item"}, "--item needs at least one NAME"},
      {{"size", "doc.json", "--output"}, "--output needs a FILE"},
      // An empty variable in a script must not turn into "save over DOCUMENT".
      {{"size", "doc.json", "--output", ""}, "--output needs a FILE"},
      {{"size", "doc.json", "--output", "a", "--output", "b"}, "--output given more than once"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CommandRun run = RunArgs(c.args);
    EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // The hint about item names only where --item could have taken the document.
    const bool item_given = std::find(c.args.begin(), c.args.end(), "--item") != c.args.end();
    EXPECT_EQ(run.err.find("names after --item") != std::string::npos,
              item_given && std::string(c.message) == "no DOCUMENT given")
        << run.err;
  }
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, std::vector<std::string>{"size", "doc.json", "-h"}}) {
    const CommandRun run = RunArgs(args);
    EXPECT_EQ(run.status, dimensor_app::kExitAllSized);
    EXPECT_EQ(run.out.rfind("Usage: dimensor size DOCUMENT", 0), 0u);
  }
  // Every status the command can end with is told, each with its meaning.
  const std::string help = dimensor_app::HelpText();
  for (const char* told : {"0 every item sized", "1 some item failed", "2 bad input",
                           "3 the document was saved but the report could not be"}) {
    EXPECT_NE(help.find(told), std::string::npos) << told;
  }
}

TEST(CommandLineTest, OptionsAreParsed) {
  const dimensor_app::ParsedCommandLine parsed = dimensor_app::ParseCommandLine(
      {"size", "doc.json", "--item", "A", "B", "--json", "--interactive", "--output", "o.json"});
  ASSERT_TRUE(parsed.ok);
  EXPECT_EQ(parsed.options.document, "doc.json");
  EXPECT_EQ(parsed.options.items, (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(parsed.options.json);
  EXPECT_TRUE(parsed.options.interactive);
  EXPECT_EQ(parsed.options.output, "o.json");
}

}  // namespace
