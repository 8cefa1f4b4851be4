// Host application utilities (kvutil.h): running an installed program and
// waiting for it, and padding texts.
#include "host/kvutil.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/standin/context.h"
#include "host/standin/install.h"
#include "host/standin/store.h"

namespace {

constexpr const char* kNullDevice = "/dev/null";
constexpr int kExecFailedStatus = 127;
// Descriptors looked at when they have to be marked one by one.
constexpr int kMaxDescriptorScan = 65536;
constexpr const char* kMsgNotInstalled = "Program not installed here: ";
constexpr const char* kMsgNoRunFolder = "Program not run: no absolute run folder for ";
constexpr const char* kMsgCannotStart = "Program could not be started: ";
constexpr const char* kMsgKilled = "Program was stopped by signal ";
constexpr const char* kMsgExitStatus = " ended with status ";

// The file name part of a path written with either separator.
std::string FileNameOf(const char* path) {
  std::string text(path);
  std::size_t cut = text.find_last_of("\\/");
  return cut == std::string::npos ? text : text.substr(cut + 1);
}

// In the child, between fork and exec: only calls that are safe there.
// `parent` is the command's process; `held_fd`, when not -1, a descriptor
// the program keeps open (the run folder's lock) for as long as it lives.
[[noreturn]] void RunChild(const char* program, char* const* argv, const char* folder,
                           int report_fd, pid_t parent, int held_fd) {
  int error = 0;
  // The program goes when the command goes, however it ends (SIGKILL
  // included): a program left over would write its results into a later
  // run. Its own group lets the command stop what it leaves behind.
  if (::setpgid(0, 0) != 0 || ::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) error = errno;
  // The command died before the signal was asked for: nothing will send it.
  if (error == 0 && ::getppid() != parent) ::_exit(kExecFailedStatus);
  if (error == 0 && ::chdir(folder) != 0) error = errno;
  if (error == 0) {
    int input = ::open(kNullDevice, O_RDONLY);
    if (input < 0 || ::dup2(input, STDIN_FILENO) < 0) error = errno;
    if (input > STDERR_FILENO) ::close(input);
  }
  // The program's output is no part of the command's report on stdout.
  if (error == 0 && ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) error = errno;
  // Nothing the host has open is handed down to the program; a kernel
  // without close_range gets every descriptor marked one by one.
  if (error == 0 && ::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
    if (errno != ENOSYS && errno != EINVAL) {
      error = errno;
    } else {
      const long open_max = ::sysconf(_SC_OPEN_MAX);
      const int last = open_max > 0 && open_max < kMaxDescriptorScan ? static_cast<int>(open_max)
                                                                      : kMaxDescriptorScan;
      for (int fd = STDERR_FILENO + 1; fd < last; ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  // The lock stays held while any process of the run lives.
  if (error == 0 && held_fd >= 0 && ::fcntl(held_fd, F_SETFD, 0) != 0) error = errno;
  if (error == 0) {
    ::execv(program, argv);
    error = errno;
  }
  ssize_t ignored = ::write(report_fd, &error, sizeof error);
  (void)ignored;
  ::_exit(kExecFailedStatus);
}

}  // namespace

namespace {

// The configured program for `executable`, or null with `failure` set.
const std::string* ConfiguredProgram(const char* executable, std::string* failure) {
  const std::string file_name = FileNameOf(executable != nullptr ? executable : "");
  const standin::InstallSettings* settings = standin::CurrentInstallSettings();
  const std::string* program =
      settings != nullptr ? standin::Store::FindNamed(settings->executables, file_name) : nullptr;
  if (program == nullptr || program->empty()) {
    *failure = kMsgNotInstalled + file_name;
    return nullptr;
  }
  return program;
}

// Tells the caller, or else the host's output.
void Tell(CkvLaunchReport* report, const std::string& failure) {
  if (report != nullptr) {
    report->failure = failure;
  } else {
    standin::EmitPrint(failure);
  }
}

}  // namespace

int CkvAppUtils::CanLaunch(const char* executable, std::string* failure) {
  std::string cause;
  const std::string* program = ConfiguredProgram(executable, &cause);
  if (program != nullptr) {
    struct stat found = {};
    if (::stat(program->c_str(), &found) != 0) {
      cause = kMsgCannotStart + *program + ": " + std::strerror(errno);
    } else if (!S_ISREG(found.st_mode) || ::access(program->c_str(), X_OK) != 0) {
      cause = kMsgCannotStart + *program + ": " + std::strerror(EACCES);
    }
  }
  if (failure != nullptr) *failure = cause;
  return cause.empty() ? 1 : 0;
}

int CkvAppUtils::LaunchProcessWait(const char* executable, const CStrList& arguments,
                                   const char* run_folder, CkvLaunchReport* report,
                                   const CkvRunFolderLock* held_lock) {
  standin::LaunchRecord& record = standin::LastLaunch();
  record = standin::LaunchRecord{};
  if (report != nullptr) *report = CkvLaunchReport{};
  if (executable == nullptr || *executable == '\0') return 0;
  const std::string file_name = FileNameOf(executable);
  std::string cause;
  const std::string* program = ConfiguredProgram(executable, &cause);
  if (program == nullptr) {
    Tell(report, cause);
    return 0;
  }
  if (run_folder == nullptr || !std::filesystem::path(run_folder).is_absolute()) {
    Tell(report, kMsgNoRunFolder + file_name);
    return 0;
  }

  // Everything the child needs is built before the fork.
  std::vector<std::string> texts;
  texts.push_back(*program);
  for (int i = 0; i < arguments.GetLength(); ++i) texts.emplace_back(arguments.GetTextAt(i));
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  const std::string folder(run_folder);

  int pipe_ends[2];
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) {
    Tell(report, kMsgCannotStart + *program + ": " + std::strerror(errno));
    return 0;
  }
  const pid_t parent = ::getpid();
  const int held_fd = held_lock != nullptr ? held_lock->fd_ : -1;
  pid_t child = ::fork();
  if (child < 0) {
    int error = errno;
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
    Tell(report, kMsgCannotStart + *program + ": " + std::strerror(error));
    return 0;
  }
  if (child == 0)
    RunChild(program->c_str(), argv.data(), folder.c_str(), pipe_ends[1], parent, held_fd);
  // Asked of both sides, so the group stands whichever runs first.
  ::setpgid(child, child);
  ::close(pipe_ends[1]);

  int child_error = 0;
  ssize_t got = 0;
  do {
    got = ::read(pipe_ends[0], &child_error, sizeof child_error);
  } while (got < 0 && errno == EINTR);
  ::close(pipe_ends[0]);
  // Ended but not yet reaped, the program still holds its group's number:
  // whatever it left running in its group is stopped, and nothing else.
  siginfo_t ended = {};
  while (::waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT) < 0 &&
         errno == EINTR) {
  }
  ::kill(-child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  record.program = *program;
  if (got == static_cast<ssize_t>(sizeof child_error)) {
    Tell(report, kMsgCannotStart + *program + ": " + std::strerror(child_error));
    return 0;
  }
  if (WIFSIGNALED(status)) {
    Tell(report, kMsgKilled + std::to_string(WTERMSIG(status)) + ": " + *program);
    return 0;
  }
  record.started = true;
  record.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
  if (report != nullptr) {
    report->exit_status = record.exit_status;
  } else if (record.exit_status != 0) {
    standin::EmitPrint(file_name + kMsgExitStatus + std::to_string(record.exit_status));
  }
  return 1;
}

// Run folder lock ------------------------------------------------------------------

CkvRunFolderLock::~CkvRunFolderLock() { Release(); }

void CkvRunFolderLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

CkvRunFolderLock::Outcome CkvRunFolderLock::Acquire(const char* folder, const char* file_name,
                                                    std::string* failure) {
  Release();
  const auto fail = [&](int code) {
    if (failure != nullptr) *failure = std::strerror(code);
    return kFailed;
  };
  if (folder == nullptr || file_name == nullptr) return fail(EINVAL);
  const int dir = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return fail(errno);
  struct stat identity = {};
  if (::fstat(dir, &identity) != 0) {
    const int code = errno;
    ::close(dir);
    return fail(code);
  }
  const int fd = ::openat(dir, file_name, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  const int open_error = errno;
  ::close(dir);
  if (fd < 0) return fail(open_error);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int code = errno;
    ::close(fd);
    if (code == EWOULDBLOCK) return kBusy;
    return fail(code);
  }
  fd_ = fd;
  device_ = identity.st_dev;
  inode_ = identity.st_ino;
  return kTaken;
}

bool CkvRunFolderLock::SameFolder(const char* folder) const {
  struct stat now = {};
  return fd_ >= 0 && folder != nullptr && ::stat(folder, &now) == 0 &&
         static_cast<unsigned long long>(now.st_dev) == device_ &&
         static_cast<unsigned long long>(now.st_ino) == inode_;
}

void str_add_blanks_at_end(char* text, int length, std::size_t size) {
  if (text == nullptr || size == 0 || length <= 0) return;
  std::size_t target = static_cast<std::size_t>(length);
  if (target > size - 1) target = size - 1;
  std::size_t current = std::strlen(text);
  if (current >= target) return;
  std::memset(text + current, ' ', target - current);
  text[target] = '\0';
}
