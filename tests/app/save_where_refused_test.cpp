// The save through `dimensor size`, where the file system refuses the usual
// ways to create a new file without replacing one (a system call filter
// stands in for such a mount), and where another program edits the last
// bytes of the file during the run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/options.h"
#include "app_test_support.h"
#include "host/standin/session.h"

namespace {

using app_test::CommandRun;
using app_test::FileBytes;
using app_test::RunArgs;
namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
  return std::string(DIMENSOR_FIXTURES) + "/" + name;
}

// A system call and the error a filter answers it with; kKilled kills the
// process that makes the call instead.
struct Refusal {
  int call;
  int error;
};
constexpr int kKilled = -1;

// Refuses each call of `refused` with its error, in this process.
bool Refuse(const std::vector<Refusal>& refused) {
  std::vector<sock_filter> filter;
  filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)));
  for (const Refusal& r : refused) {
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(r.call), 0, 1));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K,
                              r.error == kKilled
                                  ? SECCOMP_RET_KILL_PROCESS
                                  : SECCOMP_RET_ERRNO |
                                        (static_cast<unsigned>(r.error) & SECCOMP_RET_DATA)));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  struct sock_fprog program = {static_cast<unsigned short>(filter.size()), filter.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// The status a child ends with when the filter could not be put in place.
constexpr int kNoFilterStatus = 99;

// Runs the command in a child of this process under a filter refusing
// `refused`, with `before_rename` (when set) as the save's hook: its status
// and stderr, or nothing when no filter can be put in place here.
std::optional<CommandRun> RunRefused(const std::vector<std::string>& args,
                                     const std::vector<Refusal>& refused,
                                     const std::string& said,
                                     std::function<void(const std::string&)> before_rename) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (!refused.empty() && !Refuse(refused)) ::_exit(kNoFilterStatus);
    if (before_rename) standin::Session::SetBeforeRenameHookForTests(before_rename);
    const CommandRun run = RunArgs(args);
    std::ofstream(said, std::ios::binary) << run.err;
    ::_exit(run.status);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    ADD_FAILURE() << "the command's child did not end";
    return CommandRun{-1, "", ""};
  }
  if (WEXITSTATUS(status) == kNoFilterStatus) return std::nullopt;
  return CommandRun{WEXITSTATUS(status), "", FileBytes(said)};
}

class SaveWhereRefusedTest : public ::testing::Test {
 protected:
  std::string Copy() {
    scratch_.push_back(app_test::ScratchCopy(Fixture("app/general_items.json"), "doc.json"));
    return scratch_.back();
  }
  void TearDown() override {
    standin::Session::SetBeforeRenameHookForTests(nullptr);
    for (const std::string& path : scratch_) app_test::RemoveScratch(path);
  }

 private:
  std::vector<std::string> scratch_;
};

// A new --output file where the rename cannot refuse to replace a file
// (renameat2 refused, or not knowing the flag) and hard links are refused
// too, as on some FUSE mounts: the name is reserved and the output renamed
// over it, saved with a new file's permission bits (0666 less the umask).
// Another program's file there at the save is never replaced; a rename
// that fails leaves nothing at the new name. No temporary file is left.
TEST_F(SaveWhereRefusedTest, NewOutputIsSavedWhereOnlyAPlainRenameWorks) {
  const std::vector<Refusal> no_links = {{__NR_renameat2, EPERM},
                                         {__NR_link, EPERM},
                                         {__NR_linkat, EPERM}};
  std::vector<Refusal> nothing_renames = no_links;
  nothing_renames.push_back({__NR_rename, EIO});
  nothing_renames.push_back({__NR_renameat, EIO});
  enum Outcome { kSaved, kOtherKept, kRenameFailed };
  const struct {
    const char* label;
    std::vector<Refusal> refused;
    bool other_run;
    Outcome outcome;
  } cases[] = {
      {"nothing refused", {}, false, kSaved},
      {"renameat2 refused", {{__NR_renameat2, EPERM}}, false, kSaved},
      {"no rename flag, links refused",
       {{__NR_renameat2, EINVAL}, {__NR_link, EPERM}, {__NR_linkat, EPERM}},
       false,
       kSaved},
      {"renameat2 and links refused", no_links, false, kSaved},
      {"renameat2 and links refused, another run's file there", no_links, true, kOtherKept},
      {"no way to rename", nothing_renames, false, kRenameFailed},
  };
  const mode_t mask = ::umask(0);
  ::umask(mask);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string document = Copy();
    const std::string bytes = FileBytes(document);
    const fs::path folder = fs::path(document).parent_path();
    const std::string target = (folder / "out.json").string();
    std::function<void(const std::string&)> other_run;
    if (c.other_run) {
      other_run = [target](const std::string&) {
        std::ofstream(target, std::ios::binary) << "the other run's\n";
      };
    }
    const std::optional<CommandRun> run =
        RunRefused({"size", document, "--item", "G1COMP", "--output", target}, c.refused,
                   (folder.parent_path() / (folder.filename().string() + ".said")).string(),
                   other_run);
    fs::remove(folder.parent_path() / (folder.filename().string() + ".said"));
    if (!run.has_value()) GTEST_SKIP() << "no system call filter can be put in place here";
    EXPECT_EQ(FileBytes(document), bytes);
    switch (c.outcome) {
      case kSaved: {
        EXPECT_EQ(run->status, dimensor_app::kExitAllSized) << run->err;
        app_test::SavedDocument saved(target);
        ASSERT_TRUE(saved.Loaded());
        EXPECT_EQ(saved.Slot("G1COMP", "G-1", "CpCodeOfAccount"), "100");
        struct stat made = {};
        ASSERT_EQ(::stat(target.c_str(), &made), 0);
        EXPECT_EQ(made.st_mode & 07777, 0666 & ~mask);
        EXPECT_EQ(app_test::FolderListing(document), "doc.json out.json");
        break;
      }
      case kOtherKept:
        EXPECT_EQ(run->status, dimensor_app::kExitBadInput);
        EXPECT_EQ(run->err, "dimensor: document not saved: " + target +
                                ": was created by another program during the run and is not "
                                "replaced; nothing was saved\n");
        EXPECT_EQ(FileBytes(target), "the other run's\n");
        EXPECT_EQ(app_test::FolderListing(document), "doc.json out.json");
        break;
      case kRenameFailed:
        EXPECT_EQ(run->status, dimensor_app::kExitBadInput);
        EXPECT_EQ(run->err, "dimensor: document not saved: " + target +
                                ": cannot write the file: Input/output error\n");
        EXPECT_EQ(app_test::FolderListing(document), "doc.json");
        break;
    }
  }
}

// A run killed between reserving a new --output name and renaming the
// output over it (where renameat2 and links are refused) leaves the
// reservation, empty, with a new file's permission bits (0666 less the
// umask): the next run saves over it and the saved document keeps them, as
// an uninterrupted save gives them.
TEST_F(SaveWhereRefusedTest, KilledRunsReservationHasANewFilesMode) {
  const std::string document = Copy();
  const fs::path folder = fs::path(document).parent_path();
  const std::string target = (folder / "out.json").string();
  const std::vector<std::string> args = {"size", document, "--item", "G1COMP", "--output", target};
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const pid_t child = ::fork();
  if (child == 0) {
    // Killed on purpose: no core file.
    const struct rlimit no_core = {0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    if (!Refuse({{__NR_renameat2, EPERM},
                 {__NR_link, EPERM},
                 {__NR_linkat, EPERM},
                 {__NR_rename, kKilled},
                 {__NR_renameat, kKilled}}))
      ::_exit(kNoFilterStatus);
    RunArgs(args);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_GT(child, 0);
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNoFilterStatus)
    GTEST_SKIP() << "no system call filter can be put in place here";
  ASSERT_TRUE(WIFSIGNALED(status)) << "the run was not killed at its rename";
  struct stat reserved = {};
  ASSERT_EQ(::stat(target.c_str(), &reserved), 0);
  EXPECT_EQ(reserved.st_size, 0);
  EXPECT_EQ(reserved.st_mode & 07777, 0666 & ~mask);
  const CommandRun next = RunArgs(args);
  EXPECT_EQ(next.status, dimensor_app::kExitAllSized) << next.err;
  app_test::SavedDocument saved(target);
  ASSERT_TRUE(saved.Loaded());
  EXPECT_EQ(saved.Slot("G1COMP", "G-1", "CpCodeOfAccount"), "100");
  struct stat made = {};
  ASSERT_EQ(::stat(target.c_str(), &made), 0);
  EXPECT_EQ(made.st_mode & 07777, 0666 & ~mask);
}

// Another program rewrites one of the file's last 1 to 7 bytes in place
// during the run, keeping its size and putting the modification time back.
// The file is 8k + 7 bytes long, so those bytes are the ones the digest
// holds past its last whole 8-byte word: the edit is seen all the same and
// nothing is saved over it, for DOCUMENT and for an --output target. The
// same bytes written back (the change time moved, no byte changed) are
// saved over as usual.
TEST_F(SaveWhereRefusedTest, EditInTheLastBytesIsNotSavedOver) {
  for (const bool to_output : {false, true}) {
    for (int from_end = 0; from_end <= 7; ++from_end) {
      SCOPED_TRACE(std::string(to_output ? "--output target" : "DOCUMENT") + ", byte " +
                   std::to_string(from_end) + " from the end (0: the same bytes)");
      const std::string document = Copy();
      std::string text = FileBytes(document);
      while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
      // At least 7 blanks before the closing line feed, to a length of 8k + 7.
      std::size_t blanks = 7;
      while ((text.size() + blanks + 1) % 8 != 7) ++blanks;
      text += std::string(blanks, ' ') + "\n";
      ASSERT_EQ(text.size() % 8, 7u);
      const std::string target =
          to_output ? (fs::path(document).parent_path() / "target.json").string() : document;
      std::ofstream(document, std::ios::binary | std::ios::trunc) << text;
      if (to_output) fs::copy_file(document, target);
      std::string edited = text;
      const std::size_t at = text.size() - static_cast<std::size_t>(from_end == 0 ? 1 : from_end);
      if (from_end != 0) edited[at] = edited[at] == ' ' ? '\t' : ' ';
      standin::Session::SetBeforeRenameHookForTests([&](const std::string&) {
        struct stat before = {};
        ASSERT_EQ(::stat(target.c_str(), &before), 0);
        const int fd = ::open(target.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, edited.data() + at, 1, static_cast<off_t>(at)), 1);
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::futimens(fd, times), 0);
        ::close(fd);
        struct stat after = {};
        ASSERT_EQ(::stat(target.c_str(), &after), 0);
        ASSERT_EQ(after.st_size, before.st_size);
        ASSERT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
      });
      std::vector<std::string> args = {"size", document, "--item", "G1COMP"};
      if (to_output) args.insert(args.end(), {"--output", target});
      const CommandRun run = RunArgs(args);
      standin::Session::SetBeforeRenameHookForTests(nullptr);
      if (from_end == 0) {
        EXPECT_EQ(run.status, dimensor_app::kExitAllSized) << run.err;
        app_test::SavedDocument saved(target);
        ASSERT_TRUE(saved.Loaded());
        EXPECT_EQ(saved.Slot("G1COMP", "G-1", "CpCodeOfAccount"), "100");
      } else {
        EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
        EXPECT_EQ(run.err,
                  "dimensor: document not saved: " + target +
                      ": was changed by another program during the run; nothing was saved\n");
        EXPECT_EQ(FileBytes(target), edited);
      }
    }
  }
}

}  // namespace
