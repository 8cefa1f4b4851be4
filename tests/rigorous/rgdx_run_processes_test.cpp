// What a program run leaves behind, through `dimensor size` with both
// programs: the processes a program starts end with its run, stopped or
// not; the run lock is the folder's own; an earlier run's leftover is
// refused by its record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/item_report.h"
#include "app/options.h"
#include "host/kvutil.h"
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

// How the command is started: signals it finds ignored or blocked, a
// close_range that a filter refuses with `close_range_error` (0: allowed),
// and a stderr that is a pipe whose reader has gone.
struct StartedWith {
  std::vector<int> ignored;
  std::vector<int> blocked;
  int close_range_error = 0;
  bool stderr_reader_gone = false;
};

// The status a child ends with when the filter could not be put in place.
constexpr int kNoFilterStatus = 99;

// Refuses close_range with `error` in this process and what it starts.
bool RefuseCloseRange(int error) {
  struct sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_close_range, 0, 1),
      BPF_STMT(BPF_RET | BPF_K,
               SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  struct sock_fprog program = {static_cast<unsigned short>(std::size(filter)), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Starts `args` (the first the program) as `how` says, stdout and stderr to
// `out` and `err` (files, "" for /dev/null); its pid.
pid_t SpawnStarted(const std::vector<std::string>& args, const StartedWith& how,
                   const std::string& out = "", const std::string& err = "") {
  std::vector<std::string> copies = args;
  std::vector<char*> argv;
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const std::string out_path = out.empty() ? "/dev/null" : out;
  const std::string err_path = err.empty() ? "/dev/null" : err;
  const pid_t child = ::fork();
  if (child != 0) return child;
  const int out_fd = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err_fd = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (out_fd < 0 || err_fd < 0) ::_exit(127);
  ::dup2(out_fd, STDOUT_FILENO);
  ::dup2(err_fd, STDERR_FILENO);
  int unread[2];
  if (how.stderr_reader_gone) {
    if (::pipe(unread) != 0) ::_exit(127);
    ::close(unread[0]);
    ::dup2(unread[1], STDERR_FILENO);
  }
  for (int number : how.ignored) ::signal(number, SIG_IGN);
  sigset_t blocked;
  sigemptyset(&blocked);
  for (int number : how.blocked) sigaddset(&blocked, number);
  ::sigprocmask(SIG_SETMASK, &blocked, nullptr);
  if (how.close_range_error != 0 && !RefuseCloseRange(how.close_range_error))
    ::_exit(kNoFilterStatus);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

// Waits for `pid`, `what` it is, to end: its exit status, or -1 when it
// had to be killed once a hang's limit had passed (a failure naming it),
// -2 when it ended by a signal.
int WaitForEnd(pid_t pid, const std::string& what, int limit_ms = rig_test::kHangLimitMs) {
  int status = 0;
  const auto ended = rig_test::Eventually(
      what + " to end", [&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, limit_ms);
  if (!ended) {
    ADD_FAILURE() << ended.message();
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

// Whether this machine lets a process refuse close_range with a system call
// filter, decided once by a child that does only that: a test that needs
// one skips only where none can be put in place, never on a run's outcome.
bool CloseRangeFilterPossible() {
  static const bool possible = [] {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(RefuseCloseRange(EPERM) ? 0 : kNoFilterStatus);
    return child > 0 && WaitForEnd(child, "the filter's trial child") == 0;
  }();
  return possible;
}

// Whether a private pid namespace can be made here, and whether its
// numbers can be handed out on purpose, decided once by the probe in a
// namespace of its own: `no_namespace` and `no_numbers` say why not (no
// root, no unshare tool, the system refusing the namespace or the number);
// a probe that hangs, crashes or ends any other way is `fault`, a failure
// of the test that asked.
struct PidNamespaceCheck {
  std::string no_namespace;
  std::string no_numbers;
  std::string fault;
};

const PidNamespaceCheck& PidNamespaceHere() {
  static const PidNamespaceCheck check = [] {
    PidNamespaceCheck found;
    constexpr const char* kUnshare = "/usr/bin/unshare";
    if (::geteuid() != 0) {
      found.no_namespace = found.no_numbers = "a private pid namespace needs root";
      return found;
    }
    if (::access(kUnshare, X_OK) != 0) {
      found.no_namespace = found.no_numbers = std::string("no ") + kUnshare + " here";
      return found;
    }
    rig_test::ScratchFolder scratch;
    const std::string out = scratch.File("probe.txt");
    const std::string err = scratch.File("probe.err");
    const pid_t probe = SpawnStarted({kUnshare, "--pid", "--fork", "--mount-proc",
                                      DIMENSOR_PID_REUSE_PROBE, scratch.Path(), "check"},
                                     StartedWith{}, out, err);
    const int status = probe > 0 ? WaitForEnd(probe, "the pid namespace probe") : -1;
    const std::string said = rig_test::ReadFile(out) + rig_test::ReadFile(err);
    // unshare says it could not make the namespace with status 1; the
    // probe that no number can be handed out there with 77.
    if (status == 1) {
      found.no_namespace = found.no_numbers = "no private pid namespace here: " + said;
    } else if (status == 77) {
      found.no_numbers = "no number can be handed out in a private pid namespace here: " + said;
    } else if (status != 0 || said != "taken\n") {
      found.fault =
          "the pid namespace probe ended with status " + std::to_string(status) + ": " + said;
    }
    return found;
  }();
  return check;
}

// Skips the test where no such namespace can be made (`why` the field of
// the check that the test needs); fails it where deciding that went wrong.
#define REQUIRE_PID_NAMESPACE(why)                      \
  do {                                                  \
    const PidNamespaceCheck& here = PidNamespaceHere(); \
    if (!here.fault.empty()) FAIL() << here.fault;      \
    if (!here.why.empty()) GTEST_SKIP() << here.why;    \
  } while (false)

// Signals a batch runner may hand down ignored, and some blocked.
const StartedWith kSignalsIgnored = {
    {SIGCHLD, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGXFSZ, SIGUSR1}, {SIGUSR2, SIGALRM}, 0};

// The start time of `pid`: the 22nd field of its stat, the 20th after the
// name's closing bracket.
unsigned long long StartTime(long pid) {
  const std::string text = rig_test::ReadFile("/proc/" + std::to_string(pid) + "/stat");
  std::istringstream fields(text.substr(text.rfind(')') + 1));
  std::string field;
  for (int i = 0; i < 20 && fields >> field; ++i) {
  }
  return std::stoull(field);
}

// Whether any thread of `pid` still runs (its main thread may have ended).
bool AnyThreadLives(long pid) {
  std::error_code error;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::istringstream stat(rig_test::ReadFile(task.path().string() + "/stat"));
    std::string text = stat.str();
    const std::size_t close = text.rfind(')');
    if (close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z' &&
        text[close + 2] != 'X')
      return true;
  }
  return false;
}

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

  // An earlier run's worker that still lives refuses the next run, naming
  // it; the worker is then ended, so that nothing of it outlives the test.
  void ExpectRefusedWhileWorkerLives(long worker) {
    ASSERT_TRUE(AnyThreadLives(worker));
    Calm();
    dimensor_app::RunReport refused;
    EXPECT_EQ(SizeItems({GetParam().item}, refused), dimensor_app::kExitSomeFailed);
    ASSERT_EQ(refused.items.size(), 1u);
    EXPECT_EQ(refused.items[0].errors,
              std::vector<std::string>{
                  "The RGDX program was not run: a process of an earlier RGDX run recorded in "
                  "\"RGDX.LCK\" of this folder still runs (pid " +
                  std::to_string(worker) + ")."});
    ::kill(static_cast<pid_t>(worker), SIGKILL);
    ASSERT_TRUE(rig_test::Eventually("the killed worker to end",
                                     [&] { return !AnyThreadLives(worker); }));
  }

  std::string settings_;
};

void PrintTo(const LinkProgram& program, std::ostream* out) { *out << program.name; }

INSTANTIATE_TEST_SUITE_P(Programs, RgdxRunProcessesTest, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

// A command stopped by TERM or KILL while its program works: no process of
// its run lives on (supervisor, program, worker), so the next run, whose
// program writes nothing, takes no late result. The worker would write 5 s
// after it started.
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
      const struct {
        const char* event;
        long pid;
      } ending[] = {{"the supervisor to end", supervisor},
                    {"the program to end", pids[0]},
                    {"the worker to end", pids[1]}};
      for (const auto& e : ending)
        EXPECT_TRUE(rig_test::Eventually(e.event, [&] { return rig_test::Gone(e.pid); }));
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
  const std::string busy = "The RGDX program was not run: the project folder \"" +
                           fs::canonical(folder_.Path()).string() +
                           "\" is locked by another program (another RGDX run under way there, "
                           "or any program holding a lock on the folder).";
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
// worker lives, and goes ahead once it has ended. A worker whose main
// thread has ended lives on in its other thread (its main thread reads as
// a zombie) and is refused all the same.
TEST_P(RgdxRunProcessesTest, LeftoverOfAKilledSupervisorRefusesTheNextRun) {
  for (const char* worker : {"waited 30000", "waited 30000 0 thread"}) {
    SCOPED_TRACE(worker);
    fs::remove(document_);
    CopyFixture(GetParam().fixture);
    Prepare(worker, GetParam().late_results, true, "");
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
    EXPECT_TRUE(rig_test::Eventually("the program to go with its supervisor",
                                     [&] { return rig_test::Gone(pids[0]); }));
    ExpectRefusedWhileWorkerLives(pids[1]);
    std::ofstream(folder_.File("rgdx_planned_outputs"), std::ios::trunc) << GetParam().results;
    dimensor_app::RunReport next;
    EXPECT_EQ(SizeItems({GetParam().item}, next), dimensor_app::kExitAllSized);
    EXPECT_EQ(Result(), GetParam().sized_text);
    // Every process of that run has ended: its record is gone with it.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder_.File("RGDX.LCK"))));
  }
}

// The command started with SIGCHLD and other signals ignored and some
// blocked (a batch runner's habit) ends its run and says it sized, within
// a few seconds rather than never; the program starts with every signal at
// its default and none blocked, started either way; and once every process
// of the run has ended its record is gone.
TEST_P(RgdxRunProcessesTest, ProgramStartsWithSignalsAtTheirDefaults) {
  const std::string all_default = "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n";
  for (const bool ignoring : {false, true}) {
    SCOPED_TRACE(ignoring ? "signals ignored and blocked" : "signals at their defaults");
    fs::remove(document_);
    CopyFixture(GetParam().fixture);
    Prepare("", "", false, GetParam().results);
    const pid_t command = SpawnStarted({DIMENSOR_COMMAND, "size", document_, "--item",
                                        GetParam().item, "--install-settings", settings_},
                                       ignoring ? kSignalsIgnored : StartedWith{});
    ASSERT_GT(command, 0);
    EXPECT_EQ(WaitForEnd(command, "the command"), dimensor_app::kExitAllSized);
    EXPECT_EQ(Result(), GetParam().sized_text);
    EXPECT_EQ(rig_test::ReadFile(folder_.File("rgdx_signals.txt")), all_default);
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder_.File("RGDX.LCK"))));
  }
}

// A record left under the record's name that is no file nor link (a
// folder, a named pipe) cannot be replaced: the run is refused naming it,
// before the earlier run's files are touched and before the program starts.
TEST_P(RgdxRunProcessesTest, RecordThatIsNoFileIsFoundBeforeAnythingIsRemoved) {
  for (const bool folder : {true, false}) {
    SCOPED_TRACE(folder ? "a folder" : "a named pipe");
    Prepare("", "", false, GetParam().results);
    const std::string record = folder_.File("RGDX.LCK");
    fs::remove_all(record);
    if (folder) {
      ASSERT_TRUE(fs::create_directory(record));
    } else {
      ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0);
    }
    // The earlier run's result.
    std::ofstream(folder_.File(GetParam().result_file)) << "earlier\n";
    const auto files = Files();
    dimensor_app::RunReport run;
    EXPECT_EQ(SizeItems({GetParam().item}, run), dimensor_app::kExitSomeFailed);
    ASSERT_EQ(run.items.size(), 1u);
    EXPECT_EQ(run.items[0].errors,
              std::vector<std::string>{"The RGDX program was not run: the run record \"" +
                                       fs::canonical(folder_.Path()).string() +
                                       "/RGDX.LCK\" is neither a file nor a link and cannot be "
                                       "replaced."});
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(rig_test::ReadFile(folder_.File(GetParam().result_file)), "earlier\n");
    EXPECT_EQ(Result(), "(absent)");
    fs::remove_all(record);
  }
}

// A record that cannot be read (no boot word, a stray text, a link) is
// named in the item's warnings; the run goes ahead and its own record
// replaces it, gone once the run has ended.
TEST_P(RgdxRunProcessesTest, UnreadableRecordIsNamedAndReplaced) {
  const std::string warning = "The earlier RGDX run's record \"" +
                              fs::canonical(folder_.Path()).string() +
                              "/RGDX.LCK\" could not be read: the processes of that run were not "
                              "checked.";
  const char* records[] = {"boot_id \nsession 5\nsupervisor 5 1\nprogram 5 1\n", "stray text\n",
                           "boot_id unknown\nsession 5\nsession 6\nsupervisor 5 1\nprogram 5 1\n",
                           // No process has the number 0.
                           "boot_id unknown\nsession 5\nsupervisor 5 1\nprogram 0 1\n", nullptr};
  for (const char* text : records) {
    SCOPED_TRACE(text != nullptr ? text : "a link");
    fs::remove(document_);
    CopyFixture(GetParam().fixture);
    Prepare("", "", false, GetParam().results);
    const std::string record = folder_.File("RGDX.LCK");
    if (text != nullptr) {
      std::ofstream(record) << text;
    } else {
      fs::create_symlink(folder_.File("elsewhere"), record);
    }
    dimensor_app::RunReport run;
    EXPECT_EQ(SizeItems({GetParam().item}, run), dimensor_app::kExitAllSized);
    ASSERT_EQ(run.items.size(), 1u);
    EXPECT_EQ(std::count(run.items[0].warnings.begin(), run.items[0].warnings.end(), warning), 1);
    EXPECT_EQ(Result(), GetParam().sized_text);
    EXPECT_FALSE(fs::exists(fs::symlink_status(record)));
  }
}

// An earlier run's record whose session number a new session holds: the
// leader started at another time than the recorded program is no process
// of that run, and the run goes ahead; started at the recorded time it is
// the program itself, and the run is refused naming it, also where the
// record's boot is not known. A record of another boot names no process.
TEST_P(RgdxRunProcessesTest, SessionNumberTakenAgainIsNoProcessOfTheEarlierRun) {
  const pid_t leader = ::fork();
  if (leader == 0) {
    ::setsid();
    for (;;) ::pause();
  }
  ASSERT_GT(leader, 0);
  ASSERT_TRUE(rig_test::Eventually("the new session's leader to lead it",
                                   [&] { return ::getsid(leader) == leader; }));
  const unsigned long long start = StartTime(leader);
  ASSERT_GT(start, 0u);
  const std::string boot = [] {
    std::string text = rig_test::ReadFile("/proc/sys/kernel/random/boot_id");
    return text.substr(0, text.find('\n'));
  }();
  const std::string refusal =
      "The RGDX program was not run: a process of an earlier RGDX run "
      "recorded in \"RGDX.LCK\" of this folder still runs (pid " +
      std::to_string(leader) + ").";
  const struct {
    const char* label;
    std::string boot;
    unsigned long long program_start;
    bool refused;
  } cases[] = {
      {"a new session", boot, start + 1, false},
      {"the recorded program", boot, start, true},
      {"the recorded program, boot not known", "unknown", start, true},
      {"another boot", "00000000-0000-0000-0000-000000000000", start, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove(document_);
    CopyFixture(GetParam().fixture);
    Prepare("", "", false, GetParam().results);
    const std::string number = std::to_string(leader);
    std::ofstream(folder_.File("RGDX.LCK"))
        << "boot_id " << c.boot << "\nsession " << number << "\nsupervisor " << number << " "
        << start + 1 << "\nprogram " << number << " " << c.program_start << "\n";
    dimensor_app::RunReport run;
    const int status = SizeItems({GetParam().item}, run);
    ASSERT_EQ(run.items.size(), 1u);
    if (c.refused) {
      EXPECT_EQ(status, dimensor_app::kExitSomeFailed);
      EXPECT_EQ(run.items[0].errors, std::vector<std::string>{refusal});
    } else {
      EXPECT_EQ(status, dimensor_app::kExitAllSized)
          << ::testing::PrintToString(run.items[0].errors);
      EXPECT_EQ(Result(), GetParam().sized_text);
    }
  }
  ::kill(leader, SIGKILL);
  ::waitpid(leader, nullptr, 0);
}

// Where close_range is refused (a filter answering EPERM, a kernel without
// it, a flag it does not know), descriptors are closed one by one: the
// program starts, holding the run's lock and nothing else of the command,
// and the supervisor keeps no descriptor of the document.
TEST_P(RgdxRunProcessesTest, DescriptorsCloseOneByOneWhereCloseRangeIsRefused) {
  if (!CloseRangeFilterPossible()) GTEST_SKIP() << "no system call filter can be put in place here";
  for (const int error : {EPERM, ENOSYS, EINVAL}) {
    SCOPED_TRACE(std::strerror(error));
    fs::remove(document_);
    CopyFixture(GetParam().fixture);
    Prepare("", "", true, GetParam().results);
    StartedWith how;
    how.close_range_error = error;
    const pid_t command = SpawnStarted({DIMENSOR_COMMAND, "size", document_, "--item",
                                        GetParam().item, "--install-settings", settings_},
                                       how);
    ASSERT_GT(command, 0);
    ASSERT_EQ(rig_test::ReadyPids(folder_.Path()).size(), 2u);
    const long supervisor = rig_test::RecordedSupervisor(folder_.Path());
    ASSERT_GT(supervisor, 0);
    const fs::path document = fs::canonical(document_);
    std::error_code listing;
    for (const auto& fd :
         fs::directory_iterator("/proc/" + std::to_string(supervisor) + "/fd", listing)) {
      std::error_code unread;
      EXPECT_NE(fs::read_symlink(fd.path(), unread), document) << fd.path();
    }
    EXPECT_FALSE(listing) << listing.message();
    std::ofstream(folder_.File("rgdx_release")) << "";
    EXPECT_EQ(WaitForEnd(command, "the command"), dimensor_app::kExitAllSized);
    EXPECT_EQ(rig_test::LaunchRecord(folder_.Path())["extra_fds"], "1");
    EXPECT_EQ(Result(), GetParam().sized_text);
  }
}

// A process number of a run is never another session's while the run
// kills what it left, in a private pid namespace where numbers can be
// handed out on purpose (skipped only where no such namespace can be made;
// any other outcome of the probe fails):
// - during: the program leaves a worker of 1 GB in a session of its own
//   (slow to die); once the program's number is free again, a new process
//   takes it and leads its own session: it survives the run, which sizes;
// - after: a clean run's program number taken again the same way refuses
//   no later run, and the new session's leader survives it.
TEST_P(RgdxRunProcessesTest, NumberTakenAgainIsNeverKilledNorRefused) {
  REQUIRE_PID_NAMESPACE(no_numbers);
  for (const char* mode : {"during", "after"}) {
    SCOPED_TRACE(mode);
    fs::remove(document_);
    CopyFixture(GetParam().fixture);
    Prepare(std::string(mode) == "during" ? "session 10000 256" : "", "", false,
            GetParam().results);
    // The program tells its number in "rgdx_ready" with or without a worker.
    std::ofstream(folder_.File("rgdx_delay_ms")) << "0";
    const std::string said = folder_.File("probe.txt");
    const pid_t probe =
        SpawnStarted({"/usr/bin/unshare", "--pid", "--fork", "--mount-proc",
                      DIMENSOR_PID_REUSE_PROBE, folder_.Path(), mode, DIMENSOR_COMMAND, "size",
                      document_, "--item", GetParam().item, "--install-settings", settings_},
                     StartedWith{}, said);
    ASSERT_GT(probe, 0);
    // The probe waits for each step of the run at most a hang's limit.
    const int status = WaitForEnd(probe, "the probe", 4 * rig_test::kHangLimitMs);
    ASSERT_EQ(status, 0) << rig_test::ReadFile(said);
    EXPECT_EQ(rig_test::ReadFile(said), "command=0\ntaker=alive\n");
    EXPECT_EQ(Result(), GetParam().sized_text);
  }
}

// What /proc tells of a process: its state, parent and session (the 3rd,
// 4th and 6th fields of its stat, after the name).
struct ProcessSeen {
  char state = '\0';
  long parent = 0;
  long session = 0;
};

// False when no process has the number `pid`.
bool See(long pid, ProcessSeen* seen) {
  const std::string text = rig_test::ReadFile("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos || close + 2 >= text.size()) return false;
  std::istringstream fields(text.substr(close + 2));
  long group = 0;
  return static_cast<bool>(fields >> seen->state >> seen->parent >> group >> seen->session);
}

// What the supervisor's hook is given to work with: the process that
// hands numbers out (outside the run, so that what it starts is never the
// supervisor's), and the file where the hook says what it did.
pid_t g_number_giver = 0;
std::string g_hook_said;

// Run in the supervisor, once, for the first session member it is about
// to take hold of: the member is killed and, once its number is free, a
// process of another session takes it.
void EndMemberAndGiveItsNumberAway(long pid) {
  static bool done = false;
  if (done) return;
  done = true;
  std::string said = "not taken " + std::to_string(pid) + ": ";
  ::kill(static_cast<pid_t>(pid), SIGKILL);
  ProcessSeen member;
  ProcessSeen taker;
  union sigval number = {};
  number.sival_int = static_cast<int>(pid);
  if (!rig_test::Within(rig_test::kHangLimitMs, [&] { return !See(pid, &member); })) {
    said += "the member stays, state " + std::string(1, member.state) + "\n";
  } else if (::sigqueue(g_number_giver, SIGUSR1, number) != 0) {
    said += std::string("no signal to the giver: ") + std::strerror(errno) + "\n";
  } else if (!rig_test::Within(rig_test::kHangLimitMs, [&] {
               return See(pid, &taker) && taker.parent == g_number_giver && taker.session == pid;
             })) {
    said += "held by a child of " + std::to_string(taker.parent) + " in session " +
            std::to_string(taker.session) + "\n";
  } else {
    said = "taken " + std::to_string(pid) + "\n";
  }
  std::ofstream(g_hook_said) << said;
}

// The process that hands a number out: on SIGUSR1 carrying a number, a new
// process takes it and leads a session of its own. Nothing it starts is
// reaped, so one that was killed stays to be seen.
[[noreturn]] void GiveNumbers() {
  sigset_t asked;
  sigemptyset(&asked);
  sigaddset(&asked, SIGUSR1);
  for (;;) {
    siginfo_t info = {};
    if (::sigwaitinfo(&asked, &info) != SIGUSR1) continue;
    const pid_t wanted = info.si_value.sival_int;
    // A number whose process /proc no longer shows may still be a moment
    // from free: a process that takes another is ended, and it is tried
    // again.
    rig_test::Within(rig_test::kHangLimitMs, [&] {
      std::ofstream("/proc/sys/kernel/ns_last_pid") << wanted - 1;
      const pid_t made = ::fork();
      if (made == 0) {
        ::setsid();
        for (;;) ::pause();
      }
      if (made == wanted || made < 0) return true;
      ::kill(made, SIGKILL);
      ::waitpid(made, nullptr, 0);
      return false;
    });
  }
}

// A member of the program's session that ends after the supervisor read
// it and before it took hold of it, its number taken meanwhile by a process
// of another session, is left alone: that process is alive after the run,
// which sizes. In a private pid namespace, where the member is given a
// number below its parent's (so that it is read while its parent, the
// program's worker, still lives) and the number is handed out on purpose
// (skipped only where no such namespace can be made).
TEST_P(RgdxRunProcessesTest, NumberTakenWhileHeldIsLeftAlone) {
  REQUIRE_PID_NAMESPACE(no_numbers);
  Prepare("group 10000", "", false, GetParam().results);
  std::ofstream(folder_.File("rgdx_worker_child")) << 1;
  g_hook_said = folder_.File("hook.txt");
  const std::string said = folder_.File("said.txt");
  const pid_t outer = ::fork();
  if (outer == 0) {
    constexpr int kCannotMake = 77;
    const auto cannot_make = [&](const char* step) {
      std::ofstream(said) << step << ": " << std::strerror(errno) << "\n";
      ::_exit(kCannotMake);
    };
    if (::unshare(CLONE_NEWPID | CLONE_NEWNS) != 0) cannot_make("unshare");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      cannot_make("mount private");
    const pid_t first = ::fork();
    if (first < 0) cannot_make("fork");
    if (first != 0)
      ::_exit(WaitForEnd(first, "the namespace's first process", 3 * rig_test::kHangLimitMs));
    // The first process of the namespace, with its own view of the
    // processes.
    if (::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0)
      cannot_make("mount proc");
    sigset_t asked;
    sigemptyset(&asked);
    sigaddset(&asked, SIGUSR1);
    ::sigprocmask(SIG_BLOCK, &asked, nullptr);
    g_number_giver = ::fork();
    if (g_number_giver == 0) GiveNumbers();
    // The run's processes take numbers from 100 on; the worker's child the
    // first free one above 1.
    std::ofstream("/proc/sys/kernel/ns_last_pid") << 100;
    CkvAppUtils::SetBeforeHoldHookForTests(EndMemberAndGiveItsNumberAway);
    dimensor_app::RunReport run;
    const int sized = SizeItems({GetParam().item}, run);
    std::istringstream hook(rig_test::ReadFile(g_hook_said));
    std::string word;
    long taken = 0;
    if (!(hook >> word >> taken) || word != "taken") {
      constexpr int kNotTaken = 3;
      std::ofstream(said) << "hook: " << rig_test::ReadFile(g_hook_said);
      ::_exit(kNotTaken);
    }
    ProcessSeen taker;
    const bool alive = See(taken, &taker) && taker.parent == g_number_giver &&
                       taker.state != 'Z' && taker.state != 'X';
    std::ofstream(said) << "sized=" << sized << "\ntaker=" << (alive ? "alive" : "killed")
                        << "\n";
    ::_exit(0);
  }
  ASSERT_GT(outer, 0);
  // A namespace was made above: whatever stops this one is a fault.
  const int status = WaitForEnd(outer, "the namespace's run", 4 * rig_test::kHangLimitMs);
  ASSERT_EQ(status, 0) << rig_test::ReadFile(said);
  EXPECT_EQ(rig_test::ReadFile(said),
            "sized=" + std::to_string(dimensor_app::kExitAllSized) + "\ntaker=alive\n");
  EXPECT_EQ(Result(), GetParam().sized_text);
}

// Every child of `parent` that is a zombie, by pid.
std::vector<long> ZombieChildren(long parent) {
  std::vector<long> zombies;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    ProcessSeen seen;
    if (See(std::stol(name), &seen) && seen.parent == parent && seen.state == 'Z')
      zombies.push_back(std::stol(name));
  }
  return zombies;
}

// The parent of `pid`, or 0 when no process has that number.
long ParentOf(long pid) {
  ProcessSeen seen;
  return See(pid, &seen) ? seen.parent : 0;
}

// The program's output reaches the command's stderr through the
// supervisor; a stderr whose reader has gone (`dimensor size doc.json
// 2>&1 >report.txt | head -1`) drops it and stops nothing: the program
// runs with SIGPIPE at its default and the item is sized, for its one line
// and for 1 MiB (more than a pipe holds). With stderr to a file, the file
// holds the program's line and 1048576 / 8 = 131072 "chatter" lines of 8
// bytes.
TEST_P(RgdxRunProcessesTest, ProgramOutputWithNoReaderStopsNothing) {
  const struct {
    bool reader_gone;
    long chatter;
  } cases[] = {{true, 0}, {true, 1048576}, {false, 1048576}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.reader_gone ? "reader gone, " : "to a file, ") +
                 std::to_string(c.chatter));
    fs::remove(document_);
    CopyFixture(GetParam().fixture);
    Prepare("", "", false, GetParam().results);
    std::ofstream(folder_.File("rgdx_chatter")) << c.chatter;
    rig_test::ScratchFolder elsewhere;
    const std::string said = elsewhere.File("stderr.txt");
    StartedWith how;
    how.stderr_reader_gone = c.reader_gone;
    const pid_t command = SpawnStarted({DIMENSOR_COMMAND, "size", document_, "--item",
                                        GetParam().item, "--install-settings", settings_},
                                       how, "", said);
    ASSERT_GT(command, 0);
    EXPECT_EQ(WaitForEnd(command, "the command"), dimensor_app::kExitAllSized);
    EXPECT_EQ(Result(), GetParam().sized_text);
    EXPECT_EQ(rig_test::ReadFile(folder_.File("rgdx_signals.txt")),
              "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n");
    if (!c.reader_gone) {
      const std::string text = rig_test::ReadFile(said);
      EXPECT_NE(text.find("rgdx test program output\n"), std::string::npos);
      std::size_t lines = 0;
      for (std::size_t at = text.find("chatter\n"); at != std::string::npos;
           at = text.find("chatter\n", at + 8))
        ++lines;
      EXPECT_EQ(lines, 131072u);
    }
  }
}

// A slow reader of the command's stderr (`2>&1 | tee run.log`, a pager)
// gets all of the program's output, however long after the program's end
// it reads on: the test is that reader. It reads `first` bytes while the
// program writes, waits until the program has ended, lets a second and a
// half pass, then reads to the end: every "chatter" line is there (200 000
// bytes are 25 000 lines of 8; 100 000 bytes, 12 500), with the program's
// own line, and the item is sized.
TEST_P(RgdxRunProcessesTest, SlowReaderGetsAllTheProgramOutput) {
  const struct {
    long chatter;
    std::size_t first;
    std::size_t lines;
  } cases[] = {{200000, 100000, 25000}, {100000, 0, 12500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " of " + std::to_string(c.chatter) + " bytes first");
    fs::remove(document_);
    CopyFixture(GetParam().fixture);
    Prepare("", "", false, GetParam().results);
    std::ofstream(folder_.File("rgdx_chatter")) << c.chatter;
    // The program tells its number once it has written its output.
    std::ofstream(folder_.File("rgdx_delay_ms")) << "0";
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const pid_t command = ::fork();
    if (command == 0) {
      ::dup2(ends[1], STDERR_FILENO);
      const int null_fd = ::open("/dev/null", O_WRONLY);
      ::dup2(null_fd, STDOUT_FILENO);
      const std::string item = GetParam().item;
      ::execl(DIMENSOR_COMMAND, DIMENSOR_COMMAND, "size", document_.c_str(), "--item",
              item.c_str(), "--install-settings", settings_.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(ends[1]);
    ASSERT_GT(command, 0);
    std::string text;
    char piece[4096];
    const auto read_some = [&](std::size_t limit) {
      while (text.size() < limit) {
        const ssize_t got = ::read(ends[0], piece, std::min(sizeof piece, limit - text.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return;
        text.append(piece, static_cast<std::size_t>(got));
      }
    };
    read_some(c.first);
    const std::vector<long> pids = rig_test::ReadyPids(folder_.Path());
    ASSERT_FALSE(pids.empty());
    EXPECT_TRUE(
        rig_test::Eventually("the program to end", [&] { return rig_test::Gone(pids[0]); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    read_some(std::string::npos);
    ::close(ends[0]);
    EXPECT_EQ(WaitForEnd(command, "the command"), dimensor_app::kExitAllSized);
    EXPECT_EQ(Result(), GetParam().sized_text);
    EXPECT_NE(text.find("rgdx test program output\n"), std::string::npos);
    std::size_t lines = 0;
    for (std::size_t at = text.find("chatter\n"); at != std::string::npos;
         at = text.find("chatter\n", at + 8))
      ++lines;
    EXPECT_EQ(lines, c.lines);
  }
}

// Whether no live process is left in the process group `group`: each
// process's stat gives its state and, after the parent, its group.
bool GroupGone(long group) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string text = rig_test::ReadFile(entry.path().string() + "/stat");
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(text.substr(close + 1));
    std::string state;
    long parent = 0;
    long its_group = 0;
    if (!(fields >> state >> parent >> its_group)) continue;
    if (its_group == group && state != "Z" && state != "X") return false;
  }
  return true;
}

// A reader of the command's stderr that stalls (a pager left waiting, the
// test reading nothing): the program's output fills the pipe, the program
// ends, and the supervisor waits for stderr as long as the command lives,
// however long that is. Once the command is killed, the supervisor's group
// and the program's are gone within the event wait (no write is left
// hanging on a pipe no one reads), and the pipe keeps what the program
// wrote up to the stall: its line, then "chatter" lines, the last perhaps
// cut. 100 000 bytes of chatter overfill the 64 KiB pipe yet fit in what
// the supervisor holds, so the program ends.
TEST_P(RgdxRunProcessesTest, StalledReaderAndKilledCommandLeaveNoGroupBehind) {
  Prepare("", "", false, GetParam().results);
  constexpr long kChatter = 100000;
  std::ofstream(folder_.File("rgdx_chatter")) << kChatter;
  // The program tells its number once it has written its output.
  std::ofstream(folder_.File("rgdx_delay_ms")) << "0";
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  const pid_t command = ::fork();
  if (command == 0) {
    ::dup2(ends[1], STDERR_FILENO);
    const int null_fd = ::open("/dev/null", O_WRONLY);
    ::dup2(null_fd, STDOUT_FILENO);
    const std::string item = GetParam().item;
    ::execl(DIMENSOR_COMMAND, DIMENSOR_COMMAND, "size", document_.c_str(), "--item",
            item.c_str(), "--install-settings", settings_.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ends[1]);
  ASSERT_GT(command, 0);
  const std::vector<long> pids = rig_test::ReadyPids(folder_.Path());
  const long supervisor = rig_test::RecordedSupervisor(folder_.Path());
  ASSERT_FALSE(pids.empty());
  ASSERT_GT(supervisor, 0);
  EXPECT_TRUE(rig_test::Eventually("the program to end", [&] { return rig_test::Gone(pids[0]); }));
  // Longer than any short wait of the supervisor's: it still waits on
  // stderr, and on the command.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_FALSE(rig_test::Gone(supervisor));
  ::kill(command, SIGKILL);
  EXPECT_EQ(WaitForEnd(command, "the command"), -2);
  const bool gone = static_cast<bool>(rig_test::Eventually(
      "the supervisor's group to be gone", [&] { return GroupGone(supervisor); }));
  EXPECT_TRUE(gone) << "the supervisor's group outlived the command";
  EXPECT_TRUE(GroupGone(pids[0]));
  // A supervisor left hanging is ended, so that the pipe can be read to its
  // end and nothing outlives the test.
  if (!gone) ::kill(-static_cast<pid_t>(supervisor), SIGKILL);
  std::string text;
  char piece[4096];
  for (;;) {
    const ssize_t got = ::read(ends[0], piece, sizeof piece);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(piece, static_cast<std::size_t>(got));
  }
  ::close(ends[0]);
  // The command's own lines may come first (the SHTX route says it starts).
  const std::size_t at = text.find("rgdx test program output\n");
  ASSERT_NE(at, std::string::npos) << text.substr(0, 200);
  const std::string kept = text.substr(at);
  std::string whole = "rgdx test program output\n";
  while (whole.size() < 25 + static_cast<std::size_t>(kChatter)) whole += "chatter\n";
  whole.resize(25 + static_cast<std::size_t>(kChatter));
  EXPECT_GE(kept.size(), 4096u);
  EXPECT_LT(kept.size(), whole.size());
  EXPECT_TRUE(kept == whole.substr(0, kept.size()))
      << "the output kept is not the program's up to the stall; it ends: "
      << kept.substr(kept.size() > 80 ? kept.size() - 80 : 0);
}

// A record being written that a run which died left beside the record
// ("RGDX.LCK.new<pid>", its name in earlier releases, or with a start
// time) is replaced by the next run, which sizes; names of other forms
// stay.
TEST_P(RgdxRunProcessesTest, LeftoverRecordBeingWrittenIsReplaced) {
  Prepare("", "", false, GetParam().results);
  const char* leftovers[] = {"RGDX.LCK.new4242", "RGDX.LCK.new4242-1234567"};
  const char* others[] = {"RGDX.LCK.newer", "RGDX.LCK.new7.txt", "RGDX.LCK.new"};
  for (const char* name : leftovers) std::ofstream(folder_.File(name)) << "boot_id unknown\nsess";
  for (const char* name : others) std::ofstream(folder_.File(name)) << "kept\n";
  dimensor_app::RunReport run;
  EXPECT_EQ(SizeItems({GetParam().item}, run), dimensor_app::kExitAllSized);
  EXPECT_EQ(Result(), GetParam().sized_text);
  for (const char* name : leftovers) EXPECT_FALSE(fs::exists(folder_.File(name))) << name;
  for (const char* name : others) EXPECT_EQ(rig_test::ReadFile(folder_.File(name)), "kept\n");
}

// Where every job runs in a fresh pid namespace, each run's supervisor
// gets the same number: a record being written left under a bare number
// (here every number from 1 to 64, the command being 1) blocks no later
// run; three runs in a row size (skipped only where no namespace can be
// made).
TEST_P(RgdxRunProcessesTest, LeftoverRecordBlocksNoRunInAFreshPidNamespace) {
  REQUIRE_PID_NAMESPACE(no_namespace);
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    fs::remove(document_);
    CopyFixture(GetParam().fixture);
    Prepare("", "", false, GetParam().results);
    for (int pid = 1; pid <= 64; ++pid)
      std::ofstream(folder_.File("RGDX.LCK.new" + std::to_string(pid))) << "";
    const std::string said = folder_.File("said.txt");
    const pid_t command = SpawnStarted(
        {"/usr/bin/unshare", "--pid", "--fork", "--mount-proc", DIMENSOR_COMMAND, "size",
         document_, "--item", GetParam().item, "--install-settings", settings_},
        StartedWith{}, said);
    ASSERT_GT(command, 0);
    const int status = WaitForEnd(command, "the command in its namespace");
    EXPECT_EQ(status, dimensor_app::kExitAllSized) << rig_test::ReadFile(said);
    EXPECT_EQ(Result(), GetParam().sized_text);
    for (int pid = 1; pid <= 64; ++pid)
      EXPECT_FALSE(fs::exists(folder_.File("RGDX.LCK.new" + std::to_string(pid)))) << pid;
    fs::remove(said);
  }
}

// Where the machine's boot id cannot be read, the record says "unknown"
// and still reads back: a worker of a run whose supervisor was killed
// refuses the next run, as with a boot id.
TEST_P(RgdxRunProcessesTest, RecordWithoutABootIdStillRefusesTheNextRun) {
  Prepare("waited 30000", GetParam().late_results, true, "");
  const pid_t command = ::fork();
  if (command == 0) {
    CkvRunFolderLock::SetBootIdFileForTests("/nonexistent/boot_id");
    dimensor_app::RunReport ignored;
    ::_exit(SizeItems({GetParam().item}, ignored));
  }
  ASSERT_GT(command, 0);
  const std::vector<long> pids = rig_test::ReadyPids(folder_.Path());
  ASSERT_EQ(pids.size(), 2u);
  const long supervisor = rig_test::RecordedSupervisor(folder_.Path());
  ASSERT_GT(supervisor, 0);
  const std::string record = rig_test::ReadFile(folder_.File("RGDX.LCK"));
  EXPECT_EQ(record.substr(0, record.find('\n', record.find("session"))),
            "boot_id unknown\nsession " + std::to_string(pids[0]));
  ::kill(static_cast<pid_t>(supervisor), SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(command, &status, 0), command);
  EXPECT_TRUE(rig_test::Eventually("the program to go with its supervisor",
                                   [&] { return rig_test::Gone(pids[0]); }));
  ExpectRefusedWhileWorkerLives(pids[1]);
}

// Processes the program leaves behind that end during the run are reaped
// as they end: a program that leaves 20 short-lived processes (50 ms) and
// runs on has, while it is still held, none of them left and no zombie
// child of the supervisor; the item sizes once released.
TEST_P(RgdxRunProcessesTest, AdoptedProcessesAreReapedDuringTheRun) {
  Prepare("", "", true, GetParam().results);
  std::ofstream(folder_.File("rgdx_orphans")) << 20;
  const pid_t command = rig_test::SpawnSize(document_, {GetParam().item}, settings_);
  ASSERT_GT(command, 0);
  const std::vector<long> pids = rig_test::ReadyPids(folder_.Path());
  ASSERT_EQ(pids.size(), 2u);
  const long supervisor = rig_test::RecordedSupervisor(folder_.Path());
  ASSERT_GT(supervisor, 0);
  std::vector<long> orphans;
  std::istringstream ids(rig_test::ReadFile(folder_.File("rgdx_orphans.txt")));
  for (long id = 0; ids >> id;) orphans.push_back(id);
  EXPECT_EQ(orphans.size(), 20u);
  EXPECT_TRUE(rig_test::Eventually("the ended processes to be reaped", [&] {
    for (long orphan : orphans) {
      if (ParentOf(orphan) == supervisor) return false;
    }
    return ZombieChildren(supervisor).empty();
  })) << ::testing::PrintToString(ZombieChildren(supervisor));
  // Reaped during the run, not by its end.
  EXPECT_FALSE(rig_test::Gone(pids[0]));
  std::ofstream(folder_.File("rgdx_release")) << "";
  EXPECT_EQ(WaitForEnd(command, "the command"), dimensor_app::kExitAllSized);
  EXPECT_EQ(Result(), GetParam().sized_text);
}

// A caller's own SIGCHLD handler, set aside for the run, is its own again
// once the item is sized.
void NoteChildEnded(int) {}

TEST_P(RgdxRunProcessesTest, CallersChildSignalHandlerIsPutBack) {
  Prepare("", "", false, GetParam().results);
  struct sigaction own = {};
  own.sa_handler = NoteChildEnded;
  own.sa_flags = SA_RESTART | SA_NOCLDSTOP;
  sigemptyset(&own.sa_mask);
  struct sigaction before = {};
  ASSERT_EQ(::sigaction(SIGCHLD, &own, &before), 0);
  dimensor_app::RunReport run;
  EXPECT_EQ(SizeItems({GetParam().item}, run), dimensor_app::kExitAllSized);
  struct sigaction after = {};
  ::sigaction(SIGCHLD, &before, &after);
  EXPECT_EQ(after.sa_handler, &NoteChildEnded);
  EXPECT_EQ(after.sa_flags & (SA_RESTART | SA_NOCLDSTOP), SA_RESTART | SA_NOCLDSTOP);
  EXPECT_EQ(Result(), GetParam().sized_text);
}

}  // namespace
