// Faults the command once passed over without a word, run through `dimensor
// size`: a document or save target that is no regular file, an edit that
// keeps the size and the modification time, a report that its spool or stdout
// did not take, fuel and utility stream names used up and counts beyond an int.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "app_test_support.h"
#include "host/standin/session.h"

namespace {

using app_test::CommandRun;
using app_test::FileBytes;
using app_test::RunArgs;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
  return std::string(DIMENSOR_FIXTURES) + "/" + name;
}

// Each test works on scratch copies, so the fixtures stay as shipped.
class CommandFaultsTest : public ::testing::Test {
 protected:
  std::string Copy(const std::string& source, const std::string& name = "doc.json") {
    scratch_.push_back(app_test::ScratchCopy(source, name));
    return scratch_.back();
  }
  // A scratch document holding `text`.
  std::string Write(const std::string& text) {
    const std::string path = Copy(Fixture("app/general_items.json"));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
  }
  void TearDown() override {
    standin::Session::SetBeforeRenameHookForTests(nullptr);
    for (const std::string& path : scratch_) app_test::RemoveScratch(path);
  }

 private:
  std::vector<std::string> scratch_;
};

// The command's own process through the shell: `redirect` goes after the
// arguments; stderr (and whatever `redirect` leaves of stdout) comes back.
struct ProcessRun {
  int status = -1;
  std::string said;
};
ProcessRun RunProcess(const std::string& setup, const std::vector<std::string>& args,
                      const std::string& redirect) {
  std::string command = setup + " exec '" + DIMENSOR_COMMAND + "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  command += " " + redirect;
  FILE* pipe = ::popen(command.c_str(), "r");
  ProcessRun run;
  if (pipe == nullptr) return run;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) run.said.append(chunk, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A document or save target that is no regular file ------------------------------------

// Each is refused by its kind before it is opened, so nothing waits for a
// writer or reads without end: status 2, nothing sized, nothing written.
TEST_F(CommandFaultsTest, NonRegularDocumentsAndTargetsAreRefusedBeforeOpening) {
  const std::string document = Copy(Fixture("app/general_items.json"));
  const std::string bytes = FileBytes(document);
  const fs::path folder = fs::path(document).parent_path();
  const std::string fifo = (folder / "pipe").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string fifo_link = (folder / "pipe-link.json").string();
  fs::create_symlink("pipe", fifo_link);
  const std::string socket_path = (folder / "socket").string();
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket_path.c_str());
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  struct Case {
    const char* label;
    std::vector<std::string> args;
    std::string message;
  };
  const std::string fifo_says = ": is a named pipe (FIFO), not a regular file\n";
  const Case cases[] = {
      {"FIFO as DOCUMENT", {"size", fifo}, fifo + fifo_says},
      {"link to a FIFO as DOCUMENT", {"size", fifo_link}, fifo_link + fifo_says},
      {"FIFO as DOCUMENT saved elsewhere",
       {"size", fifo, "--output", (folder / "elsewhere.json").string()}, fifo + fifo_says},
      {"FIFO as --output", {"size", document, "--output", fifo}, fifo + fifo_says},
      {"link to a FIFO as --output", {"size", document, "--output", fifo_link},
       fifo_link + fifo_says},
      {"device as DOCUMENT", {"size", "/dev/zero"},
       "/dev/zero: is a character device, not a regular file\n"},
      {"socket as DOCUMENT", {"size", socket_path},
       socket_path + ": is a socket, not a regular file\n"},
      {"directory as --output", {"size", document, "--output", folder.string()},
       folder.string() + ": is a directory\n"},
      // The installation settings are read by name as the document is.
      {"FIFO as settings", {"size", document, "--install-settings", fifo}, fifo + fifo_says},
      {"link to a FIFO as settings", {"size", document, "--install-settings", fifo_link},
       fifo_link + fifo_says},
      {"device as settings", {"size", document, "--install-settings", "/dev/zero"},
       "/dev/zero: is a character device, not a regular file\n"},
      {"directory as settings", {"size", document, "--install-settings", folder.string()},
       folder.string() + ": is a directory\n"},
      {"socket as settings", {"size", document, "--install-settings", socket_path},
       socket_path + ": is a socket, not a regular file\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const CommandRun run = RunArgs(c.args);
    EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
    EXPECT_EQ(run.err, "dimensor: " + c.message);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(FileBytes(document), bytes);
  }
  // The settings named by the environment are read the same way.
  ::setenv("DIMENSOR_INSTALL_SETTINGS", fifo.c_str(), 1);
  const CommandRun from_environment = RunArgs({"size", document});
  ::unsetenv("DIMENSOR_INSTALL_SETTINGS");
  EXPECT_EQ(from_environment.status, dimensor_app::kExitBadInput);
  EXPECT_EQ(from_environment.err, "dimensor: " + fifo + fifo_says);
  ::close(listener);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(app_test::FolderListing(document), "doc.json pipe pipe-link.json socket");
  // A new --output target is created as before.
  const std::string fresh = (folder / "fresh.json").string();
  const CommandRun created = RunArgs({"size", document, "--item", "G1COMP", "--output", fresh});
  EXPECT_EQ(created.status, dimensor_app::kExitAllSized) << created.err;
  EXPECT_TRUE(fs::is_regular_file(fresh));
}

// A settings file of 1 MiB (2^20 = 1048576 bytes) is read; one byte more is
// refused unread, as a device that never ends would be.
TEST_F(CommandFaultsTest, InstallSettingsAreReadUpToTheirBound) {
  const std::string document = Copy(Fixture("app/general_items.json"));
  const std::string bytes = FileBytes(document);
  const std::string at = Copy(Fixture("app/general_items.json"), "at.json");
  const std::string past = Copy(Fixture("app/general_items.json"), "past.json");
  // "{}" and blanks: settings that set nothing.
  std::ofstream(at, std::ios::binary | std::ios::trunc) << "{}" << std::string(1048576 - 2, ' ');
  std::ofstream(past, std::ios::binary | std::ios::trunc) << "{}" << std::string(1048577 - 2, ' ');
  ASSERT_EQ(fs::file_size(at), 1048576u);
  const CommandRun refused = RunArgs({"size", document, "--install-settings", past});
  EXPECT_EQ(refused.status, dimensor_app::kExitBadInput);
  EXPECT_EQ(refused.err,
            "dimensor: " + past + ": is larger than the largest settings file read (1048576 bytes)\n");
  EXPECT_EQ(FileBytes(document), bytes);
  const CommandRun read = RunArgs({"size", document, "--item", "G1COMP", "--install-settings", at});
  EXPECT_EQ(read.status, dimensor_app::kExitAllSized) << read.err;
}

// An edit that keeps the size and the modification time -----------------------------------

// Another program changes one byte in place during the run and puts the
// modification time back (`touch -r`): the change time still moved, so the
// run saves nothing over it, for DOCUMENT and for an --output target alike.
TEST_F(CommandFaultsTest, EditKeepingSizeAndModificationTimeIsNotSavedOver) {
  for (const bool to_output : {false, true}) {
    SCOPED_TRACE(to_output ? "--output target" : "DOCUMENT");
    const std::string document = Copy(Fixture("app/general_items.json"));
    const std::string target =
        to_output ? (fs::path(document).parent_path() / "target.json").string() : document;
    if (to_output) fs::copy_file(document, target);
    std::string edited = FileBytes(target);
    const std::size_t at = edited.find("\"project\"");
    ASSERT_NE(at, std::string::npos);
    edited[at + 1] = 'P';  // same size
    standin::Session::SetBeforeRenameHookForTests([&](const std::string&) {
      struct stat before = {};
      ASSERT_EQ(::stat(target.c_str(), &before), 0);
      const int fd = ::open(target.c_str(), O_WRONLY);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::pwrite(fd, edited.data() + at + 1, 1, static_cast<off_t>(at + 1)), 1);
      const timespec times[2] = {before.st_atim, before.st_mtim};
      ASSERT_EQ(::futimens(fd, times), 0);
      ::close(fd);
      struct stat after = {};
      ASSERT_EQ(::stat(target.c_str(), &after), 0);
      ASSERT_EQ(after.st_size, before.st_size);
      ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
      ASSERT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    });
    std::vector<std::string> args = {"size", document, "--item", "G1COMP"};
    if (to_output) args.insert(args.end(), {"--output", target});
    const CommandRun run = RunArgs(args);
    standin::Session::SetBeforeRenameHookForTests(nullptr);
    EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
    EXPECT_EQ(run.err, "dimensor: document not saved: " + target +
                           ": was changed by another program during the run; nothing was saved\n");
    EXPECT_EQ(FileBytes(target), edited);
    EXPECT_EQ(app_test::FolderListing(document), to_output ? "doc.json target.json" : "doc.json");
  }
}

// Another program changes only what the file's change time covers during
// the run (a hard link made, a chmod, an access time set): the bytes are
// those loaded, so the run saves, for DOCUMENT and for an --output target
// alike. (An edit of the bytes with the times put back is refused above.)
TEST_F(CommandFaultsTest, MetadataChangeAloneDoesNotStopTheSave) {
  const struct {
    const char* label;
    std::function<void(const std::string&)> change;
  } changes[] = {
      {"hard link",
       [](const std::string& path) {
         ASSERT_EQ(::link(path.c_str(), (path + ".link").c_str()), 0);
       }},
      {"chmod", [](const std::string& path) { ASSERT_EQ(::chmod(path.c_str(), 0640), 0); }},
      {"access time",
       [](const std::string& path) {
         const timespec times[2] = {{1000000000, 0}, {0, UTIME_OMIT}};
         ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
       }},
  };
  for (const auto& c : changes) {
    for (const bool to_output : {false, true}) {
      SCOPED_TRACE(std::string(c.label) + (to_output ? ", --output target" : ", DOCUMENT"));
      const std::string document = Copy(Fixture("app/general_items.json"));
      const std::string target =
          to_output ? (fs::path(document).parent_path() / "target.json").string() : document;
      if (to_output) fs::copy_file(document, target);
      struct stat before = {};
      ASSERT_EQ(::stat(target.c_str(), &before), 0);
      standin::Session::SetBeforeRenameHookForTests([&](const std::string&) {
        c.change(target);
        struct stat after = {};
        ASSERT_EQ(::stat(target.c_str(), &after), 0);
        // Only the change time moved.
        ASSERT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        ASSERT_EQ(after.st_size, before.st_size);
      });
      std::vector<std::string> args = {"size", document, "--item", "G1COMP"};
      if (to_output) args.insert(args.end(), {"--output", target});
      const CommandRun run = RunArgs(args);
      standin::Session::SetBeforeRenameHookForTests(nullptr);
      EXPECT_EQ(run.status, dimensor_app::kExitAllSized) << run.err;
      app_test::SavedDocument saved(target);
      ASSERT_TRUE(saved.Loaded());
      EXPECT_EQ(saved.Slot("G1COMP", "G-1", "CpCodeOfAccount"), "100");
    }
  }
}

// Two runs save to one --output file that was not there when they began:
// the one that saves second finds the other's file and does not replace
// it; it says so, status 2, and leaves no temporary file.
TEST_F(CommandFaultsTest, NewOutputCreatedMeanwhileIsNotReplaced) {
  const std::string document = Copy(Fixture("app/general_items.json"));
  const std::string target = (fs::path(document).parent_path() / "out.json").string();
  standin::Session::SetBeforeRenameHookForTests(
      [&](const std::string&) { std::ofstream(target, std::ios::binary) << "the other run's\n"; });
  const CommandRun run = RunArgs({"size", document, "--item", "G1COMP", "--output", target});
  standin::Session::SetBeforeRenameHookForTests(nullptr);
  EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
  EXPECT_EQ(run.err, "dimensor: document not saved: " + target +
                         ": was created by another program during the run and is not replaced; "
                         "nothing was saved\n");
  EXPECT_EQ(FileBytes(target), "the other run's\n");
  EXPECT_EQ(app_test::FolderListing(document), "doc.json out.json");
  // Not there at the save either: it is written.
  fs::remove(target);
  const CommandRun alone = RunArgs({"size", document, "--item", "G1COMP", "--output", target});
  EXPECT_EQ(alone.status, dimensor_app::kExitAllSized) << alone.err;
  app_test::SavedDocument saved(target);
  ASSERT_TRUE(saved.Loaded());
  EXPECT_EQ(saved.Slot("G1COMP", "G-1", "CpCodeOfAccount"), "100");
}

// A stream whose reader has gone ------------------------------------------------------------

// The command with one of its streams a pipe whose reader has gone, the
// other to `other_file`: its exit status (-1 when a signal ended it).
int RunWithClosedPipe(const std::vector<std::string>& args, int closed_stream,
                      const std::string& other_file) {
  int ends[2];
  if (::pipe(ends) != 0) return -2;
  ::close(ends[0]);
  std::vector<std::string> copies = {DIMENSOR_COMMAND};
  copies.insert(copies.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int other = ::open(other_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(ends[1], closed_stream);
    ::dup2(other, closed_stream == STDOUT_FILENO ? STDERR_FILENO : STDOUT_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(ends[1]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// stdout a pipe whose reader has gone (`| true`): told like any other
// write error, status 3, the document saved. stderr such a pipe (`2>&1
// >report.txt | head -1`): the run goes on through every host message,
// saves, and its report is whole.
TEST_F(CommandFaultsTest, PipeWithoutReaderIsToldOrPassedOver) {
  const std::string document = Copy(Fixture("app/general_items.json"));
  const std::string err_file = (fs::path(document).parent_path() / "err.txt").string();
  EXPECT_EQ(RunWithClosedPipe({"size", document, "--item", "G1COMP"}, STDOUT_FILENO, err_file),
            dimensor_app::kExitReportLost);
  EXPECT_EQ(FileBytes(err_file),
            "dimensor: the report could not be written to stdout: Broken pipe\n");
  {
    app_test::SavedDocument saved(document);
    ASSERT_TRUE(saved.Loaded());
    EXPECT_EQ(saved.Slot("G1COMP", "G-1", "CpCodeOfAccount"), "100");
  }
  fs::remove(err_file);

  // The same run with its stderr kept shows what it says there, and its report.
  const std::string plain = Copy(Fixture("app/general_items.json"));
  // G1COMP is sized; LNGCOMP fails, saying why on stderr.
  const std::vector<std::string> items = {"--item", "G1COMP", "--item", "LNGCOMP"};
  std::vector<std::string> args = {"size", plain};
  args.insert(args.end(), items.begin(), items.end());
  const CommandRun shown = RunArgs(args);
  ASSERT_FALSE(shown.err.empty()) << "the document says nothing on stderr";
  const std::string sized = Copy(Fixture("app/general_items.json"));
  const std::string report_file = (fs::path(sized).parent_path() / "report.txt").string();
  args[1] = sized;
  EXPECT_EQ(RunWithClosedPipe(args, STDERR_FILENO, report_file), shown.status);
  EXPECT_EQ(app_test::ReplaceAll(FileBytes(report_file), sized, plain), shown.out);
  app_test::SavedDocument saved(sized);
  ASSERT_TRUE(saved.Loaded());
  EXPECT_EQ(saved.Slot("G1COMP", "G-1", "CpCodeOfAccount"), "100");
}

// The report when its spool or stdout does not take it ----------------------------------

// `copies` pumps of the README sample, each without "object name": the
// report holds their results and calculations, which the document does not.
std::string ManyPumps(int copies) {
  Json sample = Json::parse(FileBytes(Fixture("readme/pump.json")));
  const Json base = sample["databases"]["P101COMP"];
  Json databases = Json::object();
  for (int i = 0; i < copies; ++i) {
    Json database = base;
    const std::string tag = "P-" + std::to_string(i);
    database["equipment information"]["slots"]["component name"] = tag;
    Json record = database["P-101"];
    database.erase("P-101");
    record["slots"].erase("object name");
    database[tag] = record;
    databases["P" + std::to_string(i) + "COMP"] = database;
  }
  for (const char* other : {"UTILITY", "DESIGN", "KVPPROC"}) databases[other] = Json::object();
  sample["databases"] = databases;
  return sample.dump();
}

// Each file the command writes may hold 100 KiB at most (the system's file
// size limit, as a full disk would; its signal does not end the command):
// the report's spool takes a part of its first block and then nothing, and
// the saved document does not fit either.
// The report still has every item, and says the document was not saved.
TEST_F(CommandFaultsTest, ReportIsWholeWhenItsSpoolCannotBeWritten) {
  constexpr int kPumps = 600;
  const std::string document = Write(ManyPumps(kPumps));
  const ProcessRun run =
      RunProcess("ulimit -f 200;", {"size", document}, "2>/dev/null");
  EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
  std::size_t sections = 0;
  for (std::size_t at = run.said.find(": CPumpObj: not sized: Commit failed: ");
       at != std::string::npos; at = run.said.find(": CPumpObj: not sized: Commit failed: ", at + 1))
    ++sections;
  EXPECT_EQ(sections, static_cast<std::size_t>(kPumps));
  EXPECT_NE(run.said.find("\nP599COMP: CPumpObj: not sized: "), std::string::npos);
  EXPECT_NE(run.said.find("\n600 items: 0 sized, 600 failed\nnothing was saved: document not "
                          "saved: " + document + ": cannot write the file: File too large\n"),
            std::string::npos)
      << run.said.substr(run.said.size() > 400 ? run.said.size() - 400 : 0);
  // Without the limit the same report comes out, and the document is saved.
  const ProcessRun free = RunProcess("", {"size", document}, "2>/dev/null");
  EXPECT_EQ(free.status, dimensor_app::kExitSomeFailed);
  const std::string totals = "600 items: 0 sized, 600 failed\n";
  EXPECT_EQ(free.said.substr(0, free.said.find(totals)), run.said.substr(0, run.said.find(totals)));
}

// A stdout that takes nothing (a full device, or closed) is said on stderr
// with status 3 once the document was saved; a run that saved nothing keeps
// its status 2.
TEST_F(CommandFaultsTest, UnwritableStdoutIsNoticed) {
  const std::string document = Copy(Fixture("app/general_items.json"));
  struct Case {
    const char* label;
    std::vector<std::string> args;
    const char* redirect;
    int status;
    std::string said;
  };
  const std::string lost = "dimensor: the report could not be written to stdout: ";
  const Case cases[] = {
      {"full", {"size", document, "--item", "G1COMP"}, "2>&1 >/dev/full",
       dimensor_app::kExitReportLost, lost + "No space left on device\n"},
      {"closed", {"size", document, "--item", "G1COMP"}, "2>&1 >&-",
       dimensor_app::kExitReportLost, lost + "Bad file descriptor\n"},
      {"full, --json", {"size", document, "--item", "G1COMP", "--json"}, "2>&1 >/dev/full",
       dimensor_app::kExitReportLost, lost + "No space left on device\n"},
      {"full, nothing saved", {"size", document + ".absent", "--json"}, "2>&1 >/dev/full",
       dimensor_app::kExitBadInput,
       "dimensor: " + document + ".absent: cannot read the file: No such file or directory\n" +
           lost + "No space left on device\n"},
      {"taken", {"size", document, "--item", "G1COMP"}, "2>&1 >/dev/null",
       dimensor_app::kExitAllSized, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ProcessRun run = RunProcess("", c.args, c.redirect);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.said, c.said);
  }
  // The document was saved all the same, and not with the report in it.
  app_test::SavedDocument saved(document);
  ASSERT_TRUE(saved.Loaded());
  EXPECT_EQ(saved.Slot("G1COMP", "G-1", "CpCodeOfAccount"), "100");
}

// A file-size limit (ulimit -f; dash counts 512-byte blocks) ends no run by
// its signal: the save says "File too large" and leaves no temporary file,
// the document stays as it was and the report comes out whole (status 2); a
// saved run whose report stdout does not take ends with status 3.
TEST_F(CommandFaultsTest, FileSizeLimitIsToldNotSignalled) {
  const std::string document = Copy(std::string(DIMENSOR_EXAMPLES) + "/plant.json");
  const std::string bytes = FileBytes(document);
  // 16 blocks = 8 KiB, under the 27 KiB plant.
  const ProcessRun limited = RunProcess("ulimit -f 16;", {"size", document}, "2>&1");
  EXPECT_EQ(limited.status, dimensor_app::kExitBadInput);
  EXPECT_NE(limited.said.find("dimensor: document not saved: " + document +
                              ": cannot write the file: File too large\n"),
            std::string::npos)
      << limited.said;
  EXPECT_NE(limited.said.find(" items: "), std::string::npos) << limited.said;
  EXPECT_EQ(FileBytes(document), bytes);
  EXPECT_EQ(app_test::FolderListing(document), "doc.json");
  // The same run without the limit saves, and its report is the one said
  // above but for its last line.
  const ProcessRun free = RunProcess("", {"size", document}, "2>/dev/null");
  EXPECT_NE(free.status, dimensor_app::kExitBadInput);
  const std::string report = free.said.substr(0, free.said.rfind(" items: "));
  EXPECT_NE(limited.said.find(report), std::string::npos);

  // A small document (7 KiB sized) saved under a limit of 64 blocks = 32 KiB,
  // its report appended to a file already that long.
  const std::string small = Copy(Fixture("app/general_items.json"));
  const std::string report_file = (fs::path(small).parent_path() / "report.txt").string();
  std::ofstream(report_file, std::ios::binary) << std::string(32768, '.');
  const ProcessRun cut =
      RunProcess("ulimit -f 64;", {"size", small, "--item", "G1COMP"}, "2>&1 >>'" + report_file + "'");
  EXPECT_EQ(cut.status, dimensor_app::kExitReportLost);
  EXPECT_EQ(cut.said, "dimensor: the report could not be written to stdout: File too large\n");
  app_test::SavedDocument saved(small);
  ASSERT_TRUE(saved.Loaded());
  EXPECT_EQ(saved.Slot("G1COMP", "G-1", "CpCodeOfAccount"), "100");
}

// A save target that is stdout or stderr ---------------------------------------------------

// The save replaces the file stdout or stderr writes to: the report would be
// lost with the old file, or (appended) land in the document; appended to
// DOCUMENT saved elsewhere, it would leave DOCUMENT no document. Refused
// before anything is sized, status 2, and nothing written to that stream.
TEST_F(CommandFaultsTest, StdoutOrStderrThatIsTheTargetIsRefused) {
  const std::string document = Copy(Fixture("app/general_items.json"));
  const std::string bytes = FileBytes(document);
  const std::string output = (fs::path(document).parent_path() / "out.json").string();
  struct Case {
    const char* label;
    std::vector<std::string> args;
    std::string redirect;
    std::string said;     // what stderr (or stdout) shows
    std::string in_file;  // what the redirected file holds after
  };
  const std::string stdout_says = "dimensor: stdout is the file the document is saved to\n";
  const Case cases[] = {
      {"stdout appended to DOCUMENT",
       {"size", document},
       "2>&1 >>'" + document + "'",
       stdout_says,
       bytes},
      {"stdout appended to DOCUMENT, --json",
       {"size", document, "--json"},
       "2>&1 >>'" + document + "'",
       stdout_says,
       bytes},
      {"stdout to --output",
       {"size", document, "--output", output},
       "2>&1 >'" + output + "'",
       stdout_says,
       ""},
      // DOCUMENT saved elsewhere: a report appended to it would leave it no
      // document for the next run.
      {"stdout appended to DOCUMENT, --output",
       {"size", document, "--output", output},
       "2>&1 >>'" + document + "'",
       "dimensor: stdout is DOCUMENT, the file being sized\n",
       ""},
      // stderr is the document: nothing is said there, the status tells it.
      {"stderr appended to DOCUMENT", {"size", document}, "2>>'" + document + "'", "", bytes},
      {"stderr appended to DOCUMENT, --output",
       {"size", document, "--output", output},
       "2>>'" + document + "'",
       "",
       ""},
      {"stderr to --output", {"size", document, "--output", output}, "2>'" + output + "'", "", ""},
      {"stderr to --output, --json",
       {"size", document, "--output", output, "--json"},
       "2>'" + output + "'",
       "{\n  \"document\": \"" + document +
           "\",\n  \"error\": \"stderr is the file the document is saved to\"\n}\n",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ProcessRun run = RunProcess("", c.args, c.redirect);
    EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
    EXPECT_EQ(run.said, c.said);
    EXPECT_EQ(FileBytes(document), bytes);
    EXPECT_EQ(FileBytes(c.args.size() > 2 && c.args[2] == "--output" ? output : document),
              c.in_file);
  }
  // stdout elsewhere: the run goes ahead.
  const ProcessRun elsewhere =
      RunProcess("", {"size", document, "--item", "G1COMP", "--output", output}, "2>&1 >/dev/null");
  EXPECT_EQ(elsewhere.status, dimensor_app::kExitAllSized) << elsewhere.said;
}

// --output through links -------------------------------------------------------------------

// An --output link chain is followed to its end before anything is sized:
// an end in a folder not there, or a chain that loops or passes the 40
// links the system follows, is refused as a missing folder is; 40 links
// are saved through.
TEST_F(CommandFaultsTest, OutputLinksAreFollowedBeforeSizing) {
  const std::string document = Copy(Fixture("app/general_items.json"));
  const std::string bytes = FileBytes(document);
  const fs::path folder = fs::path(document).parent_path();
  const auto chain = [&](const std::string& prefix, int links) {
    for (int i = 0; i < links; ++i) {
      const std::string next = i + 1 < links ? prefix + std::to_string(i + 1) : prefix + "-end.json";
      fs::create_symlink(next, folder / (prefix + std::to_string(i)));
    }
    return (folder / (prefix + "0")).string();
  };
  const std::string dangling = (folder / "dangling.json").string();
  fs::create_symlink("missing/out.json", dangling);
  const std::string loop = (folder / "loop-a").string();
  fs::create_symlink("loop-b", loop);
  fs::create_symlink("loop-a", folder / "loop-b");
  const std::string long_chain = chain("b", 41);
  struct Case {
    const char* label;
    std::string output;
    std::string says;
  };
  const Case cases[] = {
      {"link into a folder not there", dangling,
       dangling + ": cannot be saved: no folder \"" + (folder / "missing").string() +
           "\": No such file or directory\n"},
      {"a loop", loop, loop + ": cannot be saved: too many symbolic links\n"},
      {"41 links", long_chain, long_chain + ": cannot be saved: too many symbolic links\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const CommandRun run = RunArgs({"size", document, "--output", c.output});
    EXPECT_EQ(run.status, dimensor_app::kExitBadInput);
    EXPECT_EQ(run.err, "dimensor: " + c.says);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(FileBytes(document), bytes);
  }
  EXPECT_FALSE(fs::exists(folder / "b-end.json"));
  const std::string fits = chain("a", 40);
  const CommandRun saved = RunArgs({"size", document, "--item", "G1COMP", "--output", fits});
  EXPECT_EQ(saved.status, dimensor_app::kExitAllSized) << saved.err;
  EXPECT_TRUE(fs::is_regular_file(folder / "a-end.json"));
  EXPECT_TRUE(fs::is_symlink(fits));
}

// Stream names used up ---------------------------------------------------------------------

// A README document whose new stream is named from `base`, in a project that
// also holds the streams `base` and `base`-1 to `base`-`last`.
std::string WithNamesTaken(const char* sample, const std::string& base, int last) {
  Json document = Json::parse(FileBytes(Fixture(sample)));
  if (std::string(sample) == "readme/fired-heater.json")
    document["blocks"]["B1"]["slots"]["UTILITY ID"] = base;
  Json& streams = document["streams"]["PROCESS"];
  streams[base] = Json::object({{"slots", Json::object()}});
  for (int i = 1; i <= last; ++i)
    streams[base + "-" + std::to_string(i)] = Json::object({{"slots", Json::object()}});
  return document.dump();
}

// A new fuel or utility stream takes the first free of its name and the
// numbered names after it: a fired heater's fuel "GASFUEL" up to GASFUEL-9999,
// an exchanger's cooling-water inlet "CW Inlet" up to "CW Inlet-10000". With
// the last but one taken the last is made; with all taken the commit fails
// naming the utility and the limit, no stream is made and no result written.
TEST_F(CommandFaultsTest, StreamNamesUsedUpAreNamed) {
  struct Case {
    const char* sample;
    const char* database;
    const char* record;
    const char* base;
    int last;
    const char* made_connector;  // the connector naming the last stream made
    const char* made;
    const char* item;
    std::string error;
    const char* result;  // a result slot the failed commit leaves unwritten
  };
  const Case cases[] = {
      {"readme/fired-heater.json", "H101COMP", "H-101", "GASFUEL", 9999, "_in__1",
       "GASFUEL-9999\nKVP ADDED UTILITY\nFuel Inlet", "CFurObj",
       "No new fuel stream can be named for utility \"GASFUEL\": \"GASFUEL\" and its numbered "
       "names \"GASFUEL-1\" to \"GASFUEL-9999\" are all taken (a fuel stream takes at most 9999 "
       "numbered names). No fuel stream was created.",
       nullptr},
      {"readme/exchanger-utility.json", "E202COMP", "E-202", "CW Inlet", 10000, nullptr,
       "CW Inlet-10000", "CHxObj",
       "No new utility stream can be named for utility \"CW\": \"CW Inlet\" and its numbered "
       "names \"CW Inlet-1\" to \"CW Inlet-10000\" are all taken or do not fit in a stream "
       "name (a utility stream takes at most 10000 numbered names). No utility stream was "
       "created.",
       "CpHeatTransferArea"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample);
    {
      const std::string document = Write(WithNamesTaken(c.sample, c.base, c.last - 1));
      const CommandRun run = RunArgs({"size", document});
      EXPECT_EQ(run.status, dimensor_app::kExitAllSized) << run.out;
      app_test::SavedDocument saved(document);
      ASSERT_TRUE(saved.Loaded());
      if (c.made_connector != nullptr) {
        EXPECT_EQ(saved.Slot(c.database, c.record, c.made_connector), c.made);
      }
      EXPECT_NE(FileBytes(document).find(std::string("\"") + c.base + "-" +
                                         std::to_string(c.last) + "\""),
                std::string::npos);
    }
    const std::string document = Write(WithNamesTaken(c.sample, c.base, c.last));
    const CommandRun run = RunArgs({"size", document});
    EXPECT_EQ(run.status, dimensor_app::kExitSomeFailed);
    EXPECT_NE(run.out.find(std::string(c.database) + ": " + c.item +
                           ": not sized: Commit failed: " + c.error + "\n"),
              std::string::npos)
        << run.out;
    app_test::SavedDocument saved(document);
    ASSERT_TRUE(saved.Loaded());
    EXPECT_EQ(saved.ItemSlot(c.record, "Sizing Error(s)"), c.error);
    EXPECT_EQ(saved.Slot(c.database, c.record, "_in__1"), std::nullopt);
    if (c.result != nullptr) {
      EXPECT_EQ(saved.Slot(c.database, c.record, c.result), std::nullopt);
    }
    EXPECT_EQ(FileBytes(document).find(std::string("\"") + c.base + "-" +
                                       std::to_string(c.last + 1) + "\""),
              std::string::npos);
  }
}

// Counts beyond an int ---------------------------------------------------------------------

// A count at the largest an int holds is used; one past it, or 1e308, fails
// the item with an error naming the slot and the value, and the stored value
// stays as it was over three runs (run 2 and run 3 byte-identical), with no
// result written. The exchanger reads its shells, shell passes and tube
// passes from the component record and its shells from the simulator block
// too, the turbine and the fired heater their items through the framework's
// count read.
TEST_F(CommandFaultsTest, CountsBeyondAnIntFailTheItemAndStayAsStored) {
  struct Case {
    const char* sample;
    const char* database;
    const char* record;
    const char* slot;
    double value;
    const char* shown;   // as the error gives it; null: at the limit, used
    const char* block;   // the simulator block holding the slot; null: the record
    const char* result;  // a result slot a refused count leaves unwritten; null: none
    const char* stored;  // the record's value after a run at the limit
    const char* owner = nullptr;  // the object the error names; null: none
  };
  const Case cases[] = {
      {"exchanger", "E201COMP", "E-201", "CpNumberShells", 2147483647.0, nullptr, nullptr,
       nullptr, "2147483647"},
      {"exchanger", "E201COMP", "E-201", "CpNumberShells", 2147483648.0, "2147483648", nullptr,
       "CpHeatTransferArea", nullptr, "Object \"E-201\""},
      {"exchanger", "E201COMP", "E-201", "CpNumberShells", 1e308, "1e+308", nullptr,
       "CpHeatTransferArea", nullptr, "Object \"E-201\""},
      {"exchanger", "E201COMP", "E-201", "CpNumberShellPasses", 2147483647.0, nullptr, nullptr,
       nullptr, "2147483647"},
      {"exchanger", "E201COMP", "E-201", "CpNumberShellPasses", 3e9, "3000000000", nullptr,
       "CpHeatTransferArea", nullptr, "Object \"E-201\""},
      {"exchanger", "E201COMP", "E-201", "CpNumberTubePasses", 2147483647.0, nullptr, nullptr,
       nullptr, "2147483647"},
      {"exchanger", "E201COMP", "E-201", "CpNumberTubePasses", 3e9, "3000000000", nullptr,
       "CpHeatTransferArea", nullptr, "Object \"E-201\""},
      {"exchanger", "E201COMP", "E-201", "NUMBER OF SHELLS", 2147483647.0, nullptr, "B1", nullptr,
       nullptr},
      {"exchanger", "E201COMP", "E-201", "NUMBER OF SHELLS", 3e9, "3000000000", "B1",
       "CpHeatTransferArea", nullptr, "Object \"B1\""},
      {"turbine", "TB101COMP", "TB-101", "CpNumberItems", 2147483648.0, "2147483648", nullptr,
       nullptr, nullptr, "Object \"TB-101\""},
      {"fired-heater", "H101COMP", "H-101", "CpNumberItems", 2147483648.0, "2147483648", nullptr,
       nullptr, nullptr, "Object \"H-101\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sample) + " " + c.slot + " " + std::to_string(c.value));
    Json sample = Json::parse(FileBytes(Fixture(std::string("readme/") + c.sample + ".json")));
    if (c.block != nullptr)
      sample["blocks"][c.block]["slots"][c.slot] = c.value;
    else
      sample["databases"][c.database][c.record]["slots"][c.slot] = c.value;
    const std::string document = Write(sample.dump(2));
    const std::string error = c.shown == nullptr
                                  ? std::string()
                                  : (c.owner != nullptr ? std::string(c.owner) + ": " : "") +
                                        "\"" + c.slot + "\" of " + c.shown +
                                        " is beyond the largest count, 2147483647. The value "
                                        "is not used and the item is not sized.";
    std::string saved_before;
    for (int run_number = 1; run_number <= 3; ++run_number) {
      SCOPED_TRACE(run_number);
      const CommandRun run = RunArgs({"size", document});
      if (c.shown == nullptr) {
        EXPECT_EQ(run.status, dimensor_app::kExitAllSized) << run.out;
        EXPECT_EQ(run.out.find("beyond the largest count"), std::string::npos) << run.out;
      } else {
        EXPECT_EQ(run.status, dimensor_app::kExitSomeFailed);
        EXPECT_NE(run.out.find("  error: " + error + "\n"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(" sized\n"), std::string::npos) << run.out;
      }
      const Json saved = Json::parse(FileBytes(document));
      const Json& stored =
          c.block != nullptr ? saved["blocks"][c.block]["slots"][c.slot]
                             : saved["databases"][c.database][c.record]["slots"][c.slot];
      if (c.shown == nullptr && c.block == nullptr) {
        EXPECT_EQ(stored, c.stored);
      } else {
        EXPECT_EQ(stored, c.value);
      }
      if (c.result != nullptr) {
        EXPECT_FALSE(saved["databases"][c.database][c.record]["slots"].contains(c.result))
            << c.result;
      }
      if (run_number == 3) {
        EXPECT_EQ(FileBytes(document), saved_before);
      }
      saved_before = FileBytes(document);
    }
  }
}

}  // namespace
