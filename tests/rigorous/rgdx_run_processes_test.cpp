// What a program run leaves behind, through `dimensor size` with both
// programs: the processes a program starts end with its run, stopped or
// not; the run lock is the folder's own; an earlier run's leftover is
// refused by its record.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/item_report.h"
#include "app/options.h"
#include "tests/rigorous/rig_test_support.h"

namespace {

namespace fs = std::filesystem;

// One of the two programs, with a document of an item it designs.
struct LinkProgram {
  const char* name;
  const char* fixture;
  const char* item;
  const char* database;
  const char* object;
  const char* install;
  // What the program writes, and what a leftover of an earlier run would
  // write late: a count or volume no run of this test writes otherwise.
  const char* results;
  const char* late_results;
  // The slot each sets: its text once sized, absent when not.
  const char* result_slot;
  const char* sized_text;
  const char* result_file;
  const char* no_result;
};

const LinkProgram kPrograms[] = {
    {"SHTX", "shtx.json", "E1COMP", "E1COMP", "E-1",
     R"({ "installed": ["SHTX"],
    "executables": { "RGDXCOMApp.exe": ")" DIMENSOR_RGDX_TEST_PROGRAM R"(" } })",
     ">>> RGDX_E-1.SXF\nERRORS 0\nSERIES 2\nTUBES 210\n",
     ">>> RGDX_E-1.SXF\nERRORS 0\nSERIES 7\nTUBES 210\n", "CpNumberShells", "2",
     "RGDX_E-1.SXF",
     "No RGDX-SHTX result file (RGDX_E-1.SXF) was found. \nUnable to load RGDX results."},
    // 9.9 M3 = 9.9 / 0.3048^3 CF = 9.9 / 0.028316847 = 349.6152 CF.
    {"PLFX", "plate_fin.json", "PFRCOMP", "PFRCOMP", "PF-R",
     R"({ "installed": ["PLFX"], "plfx_version": "24.0",
    "executables": { "RGDXCOMApp.exe": ")" DIMENSOR_RGDX_TEST_PROGRAM R"(" } })",
     ">>> RGDX_PF-R.PLF\nERRORS 0\nVOLUME 9.9 M3\n", ">>> RGDX_PF-R.PLF\nERRORS 0\nVOLUME 7 M3\n",
     "CpExchangerVolume", "349.6152", "RGDX_PF-R.PLF",
     "No RGDX-PLFX (BRZN) result file (RGDX_PF-R.PLF) was found. \nUnable to load RGDX "
     "results."},
};

class RgdxRunProcessesTest : public rig_test::CommandTest,
                             public ::testing::WithParamInterface<LinkProgram> {
 protected:
  void SetUp() override {
    CopyFixture(GetParam().fixture);
    settings_ = folder_.File("install.json");
    std::ofstream(settings_) << GetParam().install;
  }

  // Leaves the folder with the document and its settings only, and the
  // test program's files as given.
  void Prepare(const std::string& worker, const std::string& worker_outputs, bool hold,
               const std::string& planned) {
    for (const std::string& name : Files()) {
      if (name != "plant.json" && name != "install.json") fs::remove(folder_.File(name));
    }
    if (!worker.empty()) std::ofstream(folder_.File("rgdx_worker")) << worker;
    std::ofstream(folder_.File("rgdx_worker_outputs")) << worker_outputs;
    if (hold) std::ofstream(folder_.File("rgdx_hold")) << "";
    std::ofstream(folder_.File("rgdx_planned_outputs")) << planned;
  }
  void Calm() {
    for (const char* name : {"rgdx_worker", "rgdx_hold", "rgdx_worker_outputs"})
      fs::remove(folder_.File(name));
  }

  int SizeItems(const std::vector<std::string>& items, dimensor_app::RunReport& run) {
    return SizeWith(items, GetParam().install, run);
  }

  // The result slot as text, numbers to four decimals.
  std::string Result() {
    auto saved = Saved(GetParam().database, GetParam().object, GetParam().result_slot);
    if (!saved.has_value()) return "(absent)";
    if (!saved->text.empty()) return saved->text;
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", saved->number);
    std::string shown = text;
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
    return shown;
  }

  // Checks that a run found no result of its own and took none.
  void ExpectNoResult(int status, const dimensor_app::RunReport& run) {
    EXPECT_EQ(status, dimensor_app::kExitSomeFailed);
    ASSERT_EQ(run.items.size(), 1u);
    EXPECT_EQ(run.items[0].errors, std::vector<std::string>{GetParam().no_result});
    EXPECT_EQ(Result(), "(absent)");
    EXPECT_FALSE(fs::exists(folder_.File(GetParam().result_file)));
  }

  std::string settings_;
};

void PrintTo(const LinkProgram& program, std::ostream* out) { *out << program.name; }

INSTANTIATE_TEST_SUITE_P(Programs, RgdxRunProcessesTest, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

// A command stopped by TERM or KILL while its program works: within 2 s no
// process of its run lives (supervisor, program, worker), so the next run,
// whose program writes nothing, takes no late result. The worker would
// write 5 s after it started.
TEST_P(RgdxRunProcessesTest, StoppedRunLeavesNoProcessBehind) {
  for (int signal_number : {SIGTERM, SIGKILL}) {
    for (const char* mode : {"waited", "lock", "group", "keeps", "session"}) {
      SCOPED_TRACE(std::string(mode) + " " + std::to_string(signal_number));
      Prepare(std::string(mode) + " 5000", GetParam().late_results, true, "");
      const pid_t command = rig_test::SpawnSize(document_, {GetParam().item}, settings_);
      ASSERT_GT(command, 0);
      const std::vector<long> pids = rig_test::ReadyPids(folder_.Path());
      const long supervisor = rig_test::RecordedSupervisor(folder_.Path());
      ASSERT_EQ(pids.size(), 2u);
      ASSERT_GT(pids[1], 0);
      ASSERT_GT(supervisor, 0);
      ::kill(command, signal_number);
      int status = 0;
      ASSERT_EQ(::waitpid(command, &status, 0), command);
      EXPECT_TRUE(rig_test::Within(2000, [&] {
        return rig_test::Gone(supervisor) && rig_test::Gone(pids[0]) && rig_test::Gone(pids[1]);
      }));
      Calm();
      dimensor_app::RunReport next;
      ExpectNoResult(SizeItems({GetParam().item}, next), next);
    }
  }
}

// While the command lives, what the program leaves is killed before the
// results are read: a worker the program waits for gives the results; one
// left behind, meant to write them 1 s after the program ended, writes
// nothing and is gone when the run returns.
TEST_P(RgdxRunProcessesTest, LeftoversAreGoneBeforeTheResultsAreRead) {
  const struct {
    const char* worker;
    bool sized;
  } cases[] = {{"waited 20", true},
               {"lock 20", true},
               {"group 1000", false},
               {"keeps 1000", false},
               {"session 1000", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.worker);
    Prepare(c.worker, GetParam().results, false, "");
    dimensor_app::RunReport run;
    const int status = SizeItems({GetParam().item}, run);
    const std::vector<long> pids = rig_test::ReadyPids(folder_.Path(), 0);
    ASSERT_EQ(pids.size(), 2u);
    EXPECT_TRUE(rig_test::Gone(pids[0]));
    EXPECT_TRUE(rig_test::Gone(pids[1]));
    if (c.sized) {
      EXPECT_EQ(status, dimensor_app::kExitAllSized);
      EXPECT_EQ(Result(), GetParam().sized_text);
      fs::remove(document_);
      CopyFixture(GetParam().fixture);
    } else {
      ExpectNoResult(status, run);
    }
  }
}

// The next item starts once the last item's killed worker has ended: each
// program leaves a worker of 32 MB keeping the run's files (slower to die
// than a small one), and both items are sized.
TEST_P(RgdxRunProcessesTest, NextItemWaitsForNoKilledWorker) {
  // A second item of the same kind: E-2 in the shell-and-tube document, a
  // copy of PF-R in the plate-fin one.
  std::string second_item = "E2COMP";
  std::string planned = GetParam().results;
  if (std::string(GetParam().name) == "PLFX") {
    auto json = nlohmann::json::parse(rig_test::ReadFile(document_));
    auto record = json["databases"]["PFRCOMP"];
    record["equipment information"]["slots"]["component name"] = "PF-S";
    record["PF-S"] = record["PF-R"];
    record["PF-S"]["slots"]["object name"] = "PF-S";
    record.erase("PF-R");
    json["databases"]["PFSCOMP"] = record;
    json["items"]["PF-S"] = json["items"]["PF-R"];
    std::ofstream(document_, std::ios::trunc) << json.dump(2);
    second_item = "PFSCOMP";
    planned += ">>> RGDX_PF-S.PLF\nERRORS 0\nVOLUME 9.9 M3\n";
  } else {
    planned += ">>> RGDX_E-2.SXF\nERRORS 0\nSERIES 2\nTUBES 210\n";
  }
  Prepare("keeps 10000 32", "", false, planned);
  dimensor_app::RunReport run;
  EXPECT_EQ(SizeItems({GetParam().item, second_item}, run), dimensor_app::kExitAllSized);
  ASSERT_EQ(run.items.size(), 2u);
  for (const auto& item : run.items) EXPECT_TRUE(item.ok) << item.name << ": " << item.problem;
  EXPECT_EQ(Result(), GetParam().sized_text);
}

// The lock is the run folder's own: while a run's record file is removed
// or replaced, the run still holds the folder, and a run of a second
// document in that folder is refused; the first ends sized. The record itself replaces a link of its name,
// never writing through it.
TEST_P(RgdxRunProcessesTest, RemovedOrReplacedRecordLetsNoRunBeside) {
  const std::string busy = "The RGDX program was not run: another RGDX run is under way in the "
                           "project folder \"" +
                           fs::canonical(folder_.Path()).string() + "\".";
  for (const char* change : {"removed", "replaced", "linked"}) {
    SCOPED_TRACE(change);
    fs::remove(document_);
    CopyFixture(GetParam().fixture);
    Prepare("", "", true, GetParam().results);
    const std::string record = folder_.File("RGDX.LCK");
    fs::create_symlink(folder_.File("elsewhere"), record);
    const pid_t command = rig_test::SpawnSize(document_, {GetParam().item}, settings_);
    ASSERT_GT(command, 0);
    ASSERT_EQ(rig_test::ReadyPids(folder_.Path()).size(), 2u);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(record)));
    fs::remove(record);
    if (std::string(change) == "replaced") std::ofstream(record) << "";
    if (std::string(change) == "linked") fs::create_symlink(folder_.File("elsewhere"), record);
    const std::string first = document_;
    document_ = folder_.File("second.json");
    fs::copy_file(first, document_);
    dimensor_app::RunReport beside;
    EXPECT_EQ(SizeItems({GetParam().item}, beside), dimensor_app::kExitSomeFailed);
    document_ = first;
    ASSERT_EQ(beside.items.size(), 1u);
    EXPECT_EQ(beside.items[0].errors, std::vector<std::string>{busy});
    std::ofstream(folder_.File("rgdx_release")) << "";
    int status = 0;
    ASSERT_EQ(::waitpid(command, &status, 0), command);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == dimensor_app::kExitAllSized);
    EXPECT_EQ(Result(), GetParam().sized_text);
    EXPECT_FALSE(fs::exists(folder_.File("elsewhere")));
  }
}

// The program holds the run's lock (the test program ends with status 86
// when it does not).
TEST_P(RgdxRunProcessesTest, ProgramHoldsTheRunLock) {
  Prepare("", "", false, GetParam().results);
  std::ofstream(folder_.File("rgdx_check_lock")) << "";
  dimensor_app::RunReport run;
  EXPECT_EQ(SizeItems({GetParam().item}, run), dimensor_app::kExitAllSized);
  ASSERT_EQ(run.items.size(), 1u);
  for (const std::string& warning : run.items[0].warnings)
    EXPECT_EQ(warning.find("ended with status"), std::string::npos) << warning;
  EXPECT_EQ(Result(), GetParam().sized_text);
}

// A supervisor killed outright loses sight of a worker that outlives its
// program; the run's record keeps it: the next run is refused while the
// worker lives, and goes ahead once it has ended.
TEST_P(RgdxRunProcessesTest, LeftoverOfAKilledSupervisorRefusesTheNextRun) {
  Prepare("waited 30000", GetParam().late_results, true, "");
  rig_test::ScratchFolder elsewhere;
  const std::string report = elsewhere.File("report.txt");
  const pid_t command = rig_test::SpawnSize(document_, {GetParam().item}, settings_, report);
  ASSERT_GT(command, 0);
  const std::vector<long> pids = rig_test::ReadyPids(folder_.Path());
  const long supervisor = rig_test::RecordedSupervisor(folder_.Path());
  ASSERT_EQ(pids.size(), 2u);
  ASSERT_GT(supervisor, 0);
  ::kill(static_cast<pid_t>(supervisor), SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(command, &status, 0), command);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == dimensor_app::kExitSomeFailed);
  EXPECT_NE(rig_test::ReadFile(report).find("Program run lost its supervisor (signal 9): "),
            std::string::npos)
      << rig_test::ReadFile(report);
  // The program goes with its supervisor; the worker does not.
  EXPECT_TRUE(rig_test::Within(2000, [&] { return rig_test::Gone(pids[0]); }));
  ASSERT_FALSE(rig_test::Gone(pids[1]));
  Calm();
  dimensor_app::RunReport refused;
  EXPECT_EQ(SizeItems({GetParam().item}, refused), dimensor_app::kExitSomeFailed);
  ASSERT_EQ(refused.items.size(), 1u);
  EXPECT_EQ(refused.items[0].errors,
            std::vector<std::string>{
                "The RGDX program was not run: a process of an earlier RGDX run in this folder "
                "still runs (pid " +
                std::to_string(pids[1]) + ")."});
  ::kill(static_cast<pid_t>(pids[1]), SIGKILL);
  ASSERT_TRUE(rig_test::Within(2000, [&] { return rig_test::Gone(pids[1]); }));
  std::ofstream(folder_.File("rgdx_planned_outputs"), std::ios::trunc) << GetParam().results;
  dimensor_app::RunReport next;
  EXPECT_EQ(SizeItems({GetParam().item}, next), dimensor_app::kExitAllSized);
  EXPECT_EQ(Result(), GetParam().sized_text);
}

}  // namespace
