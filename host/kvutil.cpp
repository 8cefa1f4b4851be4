// Host application utilities (kvutil.h): running an installed program and
// waiting for it, and padding texts.
#include "host/kvutil.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <sstream>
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
// How long the processes of a run may take to end once killed, in
// milliseconds: past it the run fails naming one that would not end.
constexpr long kReapBoundMs = 10000;
// Pause between two rounds of killing what a run left, in milliseconds.
constexpr long kReapRoundMs = 2;
// A run record is a few short lines: anything longer is none.
constexpr std::size_t kRecordMaxBytes = 4096;
constexpr const char* kProcFolder = "/proc";
constexpr const char* kBootIdFile = "/proc/sys/kernel/random/boot_id";
constexpr const char* kMsgNotInstalled = "Program not installed here: ";
constexpr const char* kMsgNoRunFolder = "Program not run: no absolute run folder for ";
constexpr const char* kMsgCannotStart = "Program could not be started: ";
constexpr const char* kMsgKilled = "Program was stopped by signal ";
constexpr const char* kMsgExitStatus = " ended with status ";
constexpr const char* kMsgNoRecord = "Program not run: its run could not be recorded in ";
constexpr const char* kMsgWouldNotEnd = "A process of the program's run would not end (pid ";
constexpr const char* kMsgSupervisorLost = "Program run lost its supervisor (";
// The record's keys, one a line, each followed by its numbers.
constexpr const char* kKeyBoot = "boot_id";
constexpr const char* kKeySession = "session";
constexpr const char* kKeySupervisor = "supervisor";
constexpr const char* kKeyProgram = "program";
// The boot id of a record written where the machine's is not known: a word
// of its own, so the record reads back; it matches no boot.
constexpr const char* kBootUnknown = "unknown";
// Marks a record being written: "<record>.new<supervisor>-<its start time>".
constexpr const char* kFreshMark = ".new";
// The program's output is passed on in pieces of this size: at most one
// pipe page, so a stderr that polls writable takes a piece whole.
constexpr std::size_t kRelayBytes = 4096;

// Where the machine's boot id is read (tests put another file there).
const char* g_boot_id_file = kBootIdFile;
// Called, in tests only, between reading a session member and taking hold
// of it: the moment a number can change hands.
void (*g_before_hold_hook)(long pid) = nullptr;

// The file name part of a path written with either separator.
std::string FileNameOf(const char* path) {
  std::string text(path);
  std::size_t cut = text.find_last_of("\\/");
  return cut == std::string::npos ? text : text.substr(cut + 1);
}

// Processes as /proc shows them ---------------------------------------------------
// These run in the supervisor too, a fork of the command: system calls and
// stack buffers only, nothing allocated.

struct ProcStat {
  long ppid = 0;
  long session = 0;
  unsigned long long start = 0;
  char state = '\0';
};

// Writes `value` in decimal at `out`; returns the end.
char* PutDecimal(char* out, unsigned long long value) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) *out++ = digits[--count];
  return out;
}

// Reads a stat file of /proc (a process's or a thread's).
bool ReadStatFile(const char* path, ProcStat* out) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char text[1024];
  ssize_t got = 0;
  do {
    got = ::read(fd, text, sizeof text - 1);
  } while (got < 0 && errno == EINTR);
  ::close(fd);
  if (got <= 0) return false;
  text[got] = '\0';
  // The command name may hold blanks and brackets: the fields follow the
  // last ')'.
  const char* p = nullptr;
  for (ssize_t i = got - 1; i >= 0; --i) {
    if (text[i] == ')') {
      p = text + i + 1;
      break;
    }
  }
  if (p == nullptr) return false;
  // Fields after the name: state, ppid, pgrp, session, ... start time is
  // the twentieth.
  unsigned long long fields[20] = {};
  char state = '\0';
  for (int field = 0; field < 20; ++field) {
    while (*p == ' ') ++p;
    if (*p == '\0') return false;
    if (field == 0) {
      state = *p++;
    } else {
      bool negative = *p == '-';
      if (negative) ++p;
      unsigned long long value = 0;
      while (*p >= '0' && *p <= '9') value = value * 10 + static_cast<unsigned>(*p++ - '0');
      fields[field] = negative ? 0 : value;
    }
    while (*p != ' ' && *p != '\0') ++p;
  }
  out->state = state;
  out->ppid = static_cast<long>(fields[1]);
  out->session = static_cast<long>(fields[3]);
  out->start = fields[19];
  return true;
}

bool ReadProcStat(long pid, ProcStat* out) {
  char path[48] = "/proc/";
  char* end = PutDecimal(path + 6, static_cast<unsigned long long>(pid));
  std::memcpy(end, "/stat", 6);
  return ReadStatFile(path, out);
}

// Calls `visit(pid)` for every process the system shows.
template <class Visit>
void ForEachProcess(Visit visit) {
  const int folder = ::open(kProcFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  alignas(8) char entries[4096];
  for (;;) {
    const long got = ::syscall(SYS_getdents64, folder, entries, sizeof entries);
    if (got <= 0) break;
    for (long at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const struct dirent64*>(entries + at);
      at += entry->d_reclen;
      long pid = 0;
      const char* name = entry->d_name;
      for (; *name >= '0' && *name <= '9'; ++name) pid = pid * 10 + (*name - '0');
      if (*name == '\0' && pid > 0) visit(pid);
    }
  }
  ::close(folder);
}

// Whether a process whose main thread reads `state` still lives: a main
// thread that has ended shows 'Z' while the process's other threads run on,
// so those are looked at too.
bool Lives(long pid, char state) {
  if (state != 'Z' && state != 'X') return true;
  char path[48] = "/proc/";
  char* end = PutDecimal(path + 6, static_cast<unsigned long long>(pid));
  std::memcpy(end, "/task", 6);
  const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  bool lives = false;
  alignas(8) char entries[4096];
  for (;;) {
    const long got = ::syscall(SYS_getdents64, folder, entries, sizeof entries);
    if (got <= 0 || lives) break;
    for (long at = 0; at < got && !lives;) {
      const auto* entry = reinterpret_cast<const struct dirent64*>(entries + at);
      at += entry->d_reclen;
      long tid = 0;
      const char* name = entry->d_name;
      for (; *name >= '0' && *name <= '9'; ++name) tid = tid * 10 + (*name - '0');
      if (*name != '\0' || tid <= 0) continue;
      // A thread's own stat reads like a process's.
      char thread_path[96] = "/proc/";
      char* p = PutDecimal(thread_path + 6, static_cast<unsigned long long>(pid));
      std::memcpy(p, "/task/", 6);
      p = PutDecimal(p + 6, static_cast<unsigned long long>(tid));
      std::memcpy(p, "/stat", 6);
      ProcStat thread;
      if (ReadStatFile(thread_path, &thread) && thread.state != 'Z' && thread.state != 'X')
        lives = true;
    }
  }
  ::close(folder);
  return lives;
}

// Whether `pid` is a live process started at `start`.
bool Runs(long pid, unsigned long long start) {
  ProcStat stat;
  return pid > 0 && ReadProcStat(pid, &stat) && stat.start == start && Lives(pid, stat.state);
}

// The machine's boot id into `out` (empty when not known).
void ReadBootId(char* out, std::size_t size) {
  out[0] = '\0';
  const int fd = ::open(g_boot_id_file, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ssize_t got = ::read(fd, out, size - 1);
  ::close(fd);
  if (got < 0) got = 0;
  out[got] = '\0';
  for (ssize_t i = 0; i < got; ++i) {
    if (out[i] == '\n' || out[i] == ' ') {
      out[i] = '\0';
      break;
    }
  }
}

long NowMs() {
  struct timespec now = {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void SleepMs(long ms) {
  struct timespec pause = {ms / 1000, (ms % 1000) * 1000000};
  while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

// The run's record -------------------------------------------------------------------

// Whether `entry` is a record being written under `name` (any run's).
bool IsFreshRecordName(const char* entry, const char* name) {
  const std::size_t name_length = std::strlen(name);
  const std::size_t mark_length = std::strlen(kFreshMark);
  if (std::strncmp(entry, name, name_length) != 0 ||
      std::strncmp(entry + name_length, kFreshMark, mark_length) != 0)
    return false;
  const char* rest = entry + name_length + mark_length;
  if (*rest < '0' || *rest > '9') return false;
  for (; *rest != '\0'; ++rest) {
    if ((*rest < '0' || *rest > '9') && *rest != '-') return false;
  }
  return true;
}

// Removes the records being written that runs which died meanwhile left
// in `folder_fd`. Only a run holding the folder's lock writes one, and the
// lock is held here: none of them is a live run's.
void RemoveLeftoverRecords(int folder_fd, const char* name) {
  const int folder = ::openat(folder_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  alignas(8) char entries[4096];
  for (;;) {
    const long got = ::syscall(SYS_getdents64, folder, entries, sizeof entries);
    if (got <= 0) break;
    for (long at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const struct dirent64*>(entries + at);
      at += entry->d_reclen;
      if (IsFreshRecordName(entry->d_name, name)) ::unlinkat(folder_fd, entry->d_name, 0);
    }
  }
  ::close(folder);
}

// Writes the record of a run into `folder_fd` under `name`: a new file
// renamed into place, never written through a file or link already there.
// 0, or the error.
int WriteRunRecord(int folder_fd, const char* name, long session, long supervisor,
                   unsigned long long supervisor_start, long program,
                   unsigned long long program_start) {
  char boot[64];
  ReadBootId(boot, sizeof boot);
  char text[512];
  char* p = text;
  const auto put = [&](const char* word) {
    const std::size_t length = std::strlen(word);
    std::memcpy(p, word, length);
    p += length;
  };
  put(kKeyBoot);
  put(" ");
  put(boot[0] != '\0' ? boot : kBootUnknown);
  put("\n");
  put(kKeySession);
  put(" ");
  p = PutDecimal(p, static_cast<unsigned long long>(session));
  put("\n");
  put(kKeySupervisor);
  put(" ");
  p = PutDecimal(p, static_cast<unsigned long long>(supervisor));
  put(" ");
  p = PutDecimal(p, supervisor_start);
  put("\n");
  put(kKeyProgram);
  put(" ");
  p = PutDecimal(p, static_cast<unsigned long long>(program));
  put(" ");
  p = PutDecimal(p, program_start);
  put("\n");
  // The new file's name is the record's with the supervisor's number and
  // start time: a number handed out again (in a fresh pid namespace of
  // each job) comes with another start.
  char fresh[300];
  const std::size_t name_length = std::strlen(name);
  if (name_length + 48 > sizeof fresh) return ENAMETOOLONG;
  std::memcpy(fresh, name, name_length);
  char* end = fresh + name_length;
  const std::size_t mark_length = std::strlen(kFreshMark);
  std::memcpy(end, kFreshMark, mark_length);
  end = PutDecimal(end + mark_length, static_cast<unsigned long long>(supervisor));
  *end++ = '-';
  end = PutDecimal(end, supervisor_start);
  *end = '\0';
  RemoveLeftoverRecords(folder_fd, name);
  const int fd = ::openat(folder_fd, fresh, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0644);
  if (fd < 0) return errno;
  const std::size_t length = static_cast<std::size_t>(p - text);
  int error = 0;
  if (::write(fd, text, length) != static_cast<ssize_t>(length)) error = errno != 0 ? errno : EIO;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::renameat(folder_fd, fresh, folder_fd, name) != 0) error = errno;
  if (error != 0) ::unlinkat(folder_fd, fresh, 0);
  return error;
}

// Reads a run record from `folder_fd`: a regular file (never a link) of a
// few lines, every key once with its numbers.
CkvRunFolderLock::Record ReadRunRecord(int folder_fd, const char* name, CkvRunRecord* record) {
  struct stat kind = {};
  if (::fstatat(folder_fd, name, &kind, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? CkvRunFolderLock::kNoRecord : CkvRunFolderLock::kUnreadable;
  // A link is replaced by the next record; anything else but a file could
  // not be.
  if (!S_ISREG(kind.st_mode) && !S_ISLNK(kind.st_mode)) return CkvRunFolderLock::kNotAFile;
  const int fd = ::openat(folder_fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return CkvRunFolderLock::kUnreadable;
  std::string text;
  if (::fstat(fd, &kind) == 0 && S_ISREG(kind.st_mode) &&
      static_cast<std::size_t>(kind.st_size) <= kRecordMaxBytes) {
    char buffer[kRecordMaxBytes];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) text.assign(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  std::istringstream lines(text);
  std::string key;
  bool boot = false, session = false, supervisor = false, program = false;
  bool fits = true;
  while (fits && lines >> key) {
    bool* seen = nullptr;
    if (key == kKeyBoot) {
      seen = &boot;
      fits = static_cast<bool>(lines >> record->boot_id);
    } else if (key == kKeySession) {
      seen = &session;
      fits = static_cast<bool>(lines >> record->session) && record->session > 0;
    } else if (key == kKeySupervisor) {
      seen = &supervisor;
      fits = static_cast<bool>(lines >> record->supervisor >> record->supervisor_start) &&
             record->supervisor > 0;
    } else if (key == kKeyProgram) {
      seen = &program;
      fits = static_cast<bool>(lines >> record->program >> record->program_start) &&
             record->program > 0;
    }
    fits = fits && seen != nullptr && !*seen;
    if (seen != nullptr) *seen = true;
  }
  return fits && boot && session && supervisor && program ? CkvRunFolderLock::kRecorded
                                                          : CkvRunFolderLock::kUnreadable;
}

// The program and the supervisor -----------------------------------------------------

// What the supervisor tells the command once the run is over.
struct RunOutcome {
  enum Kind : int { kNone, kExited, kSignaled, kCannotStart, kNoRecord, kWouldNotEnd };
  int kind = kNone;
  int value = 0;  // exit status, signal or error
  long pid = 0;   // the process that would not end
};

// What the program's process needs, all built before the first fork.
struct ProgramPlan {
  const char* program;
  char* const* argv;
  const char* folder;
  int held_fd;             // the run folder's lock, -1 for none
  const char* record_name;  // where the run is recorded, with the lock
};

// Puts every signal back as a program expects it: the supervisor ignores
// some and blocks one, and an ignored signal stays ignored across exec.
void DefaultSignals() {
  struct sigaction plain = {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  for (int number = 1; number < NSIG; ++number) {
    if (number != SIGKILL && number != SIGSTOP) ::sigaction(number, &plain, nullptr);
  }
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

// Whether a close_range that failed with `error` should be done one
// descriptor at a time: a kernel without it, a flag it does not know, or a
// filter that refuses it.
bool CloseOneByOne(int error) { return error == ENOSYS || error == EINVAL || error == EPERM; }

// The highest descriptor number looked at when they go one by one.
int DescriptorScanEnd() {
  const long open_max = ::sysconf(_SC_OPEN_MAX);
  return open_max > 0 && open_max < kMaxDescriptorScan ? static_cast<int>(open_max)
                                                       : kMaxDescriptorScan;
}

// In the program's process, between fork and exec: only calls that are safe
// there. `go_fd` is read until the supervisor has recorded the run.
[[noreturn]] void RunProgram(const ProgramPlan& plan, int report_fd, int go_fd, int output_fd,
                             pid_t parent) {
  int error = 0;
  DefaultSignals();
  // Leader of a session of its own: every process it starts that does not
  // leave the session is found by it. It goes when the supervisor goes,
  // however the supervisor ends.
  if (::setsid() < 0 || ::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) error = errno;
  // The supervisor died before the signal was asked for: nothing will send it.
  if (error == 0 && ::getppid() != parent) ::_exit(kExecFailedStatus);
  char ignored_byte = 0;
  while (error == 0 && ::read(go_fd, &ignored_byte, 1) < 0 && errno == EINTR) {
  }
  if (error == 0 && ::chdir(plan.folder) != 0) error = errno;
  if (error == 0) {
    int input = ::open(kNullDevice, O_RDONLY);
    if (input < 0 || ::dup2(input, STDIN_FILENO) < 0) error = errno;
    if (input > STDERR_FILENO) ::close(input);
  }
  // The program's output and errors go to the pipe the supervisor passes
  // on to the command's stderr: no part of the report on stdout, and a
  // stderr that is gone never stops the program.
  if (error == 0 &&
      (::dup2(output_fd, STDOUT_FILENO) < 0 || ::dup2(output_fd, STDERR_FILENO) < 0))
    error = errno;
  // Nothing the host has open is handed down to the program; a kernel
  // without close_range gets every descriptor marked one by one.
  if (error == 0 && ::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
    if (!CloseOneByOne(errno)) {
      error = errno;
    } else {
      const int last = DescriptorScanEnd();
      for (int fd = STDERR_FILENO + 1; fd < last; ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  // The lock stays held while the program lives.
  if (error == 0 && plan.held_fd >= 0 && ::fcntl(plan.held_fd, F_SETFD, 0) != 0) error = errno;
  if (error == 0) {
    ::execv(plan.program, plan.argv);
    error = errno;
  }
  ssize_t ignored = ::write(report_fd, &error, sizeof error);
  (void)ignored;
  ::_exit(kExecFailedStatus);
}

// A descriptor of the process `pid` is now, or -1 (gone, or a kernel
// without them: `*none` is then set).
int OpenProcess(long pid, bool* none) {
  const long fd = ::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0);
  if (fd < 0 && (errno == ENOSYS || errno == EPERM)) *none = true;
  return fd < 0 ? -1 : static_cast<int>(fd);
}

// Whether the program has ended, seen without reaping it: its zombie keeps
// its number, so no other process can take it or lead a session of it.
bool ProgramEnded(pid_t program) {
  siginfo_t info = {};
  return ::waitid(P_PID, static_cast<id_t>(program), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == program;
}

// Kills the program's session and every process the supervisor has
// adopted, reaping the adopted ones by their own numbers, until none is
// left or `deadline` passes; only then is the program reaped (its end into
// `status`), so that its session's number is never another process's
// while its members are killed. Each process is signalled through a
// descriptor opened before its session is read, where the kernel has them:
// a process that ended meanwhile and whose number was taken again is never
// signalled. Returns 0, or a process that would not end.
long KillAndReap(pid_t program, int* status, bool* program_reaped, long deadline) {
  const long self = static_cast<long>(::getpid());
  bool no_descriptors = false;
  for (;;) {
    long members = 0;  // processes of the program's session but the program
    long adopted = 0;  // children other than the program, not yet reaped
    long alive = 0;
    ForEachProcess([&](long pid) {
      ProcStat stat;
      if (pid == self || !ReadProcStat(pid, &stat)) return;
      const bool own_child = stat.ppid == self;
      const bool in_session = !*program_reaped && stat.session == static_cast<long>(program);
      if (!own_child && !in_session) return;
      if (own_child) {
        // A child's number stays its own until it is reaped here.
        ::kill(static_cast<pid_t>(pid), SIGKILL);
      } else {
        if (g_before_hold_hook != nullptr) g_before_hold_hook(pid);
        int fd = -1;
        if (!no_descriptors) {
          fd = OpenProcess(pid, &no_descriptors);
          if (fd < 0 && errno == ESRCH) return;
        }
        // Read again once the descriptor holds the process: a number taken
        // meanwhile by a process of another session is left alone.
        ProcStat again;
        if (!ReadProcStat(pid, &again) || again.session != static_cast<long>(program)) {
          if (fd >= 0) ::close(fd);
          return;
        }
        if (fd >= 0) {
          ::syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0);
          ::close(fd);
        } else if (no_descriptors) {
          ::kill(static_cast<pid_t>(pid), SIGKILL);
        }
      }
      if (pid == static_cast<long>(program)) return;
      if (own_child) {
        int ended = 0;
        if (::waitpid(static_cast<pid_t>(pid), &ended, WNOHANG) == static_cast<pid_t>(pid)) return;
        ++adopted;
      }
      if (in_session) ++members;
      if (Lives(pid, stat.state) || !own_child) alive = pid;
    });
    if (!*program_reaped && members == 0 && adopted == 0 && ProgramEnded(program)) {
      while (::waitpid(program, status, 0) < 0 && errno == EINTR) {
      }
      *program_reaped = true;
    }
    if (*program_reaped && adopted == 0) {
      // Every process of the session descends from the program, and every
      // one whose parent ends comes to the supervisor: no child left is all
      // gone.
      siginfo_t info = {};
      if (::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD) return 0;
    }
    if (NowMs() > deadline) return alive != 0 ? alive : static_cast<long>(program);
    SleepMs(kReapRoundMs);
  }
}

// Reaps, by their own numbers, the children that have ended but the
// program, whose zombie stays until its session is empty.
void ReapAdopted(pid_t program) {
  const long self = static_cast<long>(::getpid());
  ForEachProcess([&](long pid) {
    ProcStat stat;
    if (pid == static_cast<long>(program) || !ReadProcStat(pid, &stat) || stat.ppid != self ||
        stat.state != 'Z')
      return;
    int ended = 0;
    ::waitpid(static_cast<pid_t>(pid), &ended, WNOHANG);
  });
}

void Tell(int fd, const RunOutcome& outcome) {
  ssize_t ignored = ::write(fd, &outcome, sizeof outcome);
  (void)ignored;
}

// Closes the descriptors from `first` to `last`.
void CloseRange(unsigned first, unsigned last) {
  if (first > last) return;
  if (::close_range(first, last, 0) == 0 || !CloseOneByOne(errno)) return;
  const unsigned end = static_cast<unsigned>(DescriptorScanEnd());
  for (unsigned fd = first; fd <= last && fd < end; ++fd) ::close(static_cast<int>(fd));
}

// Closes every descriptor but the standard ones and `keep`.
void CloseAllBut(std::initializer_list<int> keep) {
  int sorted[8];
  int count = 0;
  for (int fd : keep) {
    if (fd <= STDERR_FILENO || count == 8) continue;
    int at = count++;
    for (; at > 0 && sorted[at - 1] > fd; --at) sorted[at] = sorted[at - 1];
    sorted[at] = fd;
  }
  unsigned first = STDERR_FILENO + 1;
  for (int i = 0; i < count; ++i) {
    if (static_cast<unsigned>(sorted[i]) > first)
      CloseRange(first, static_cast<unsigned>(sorted[i]) - 1);
    first = static_cast<unsigned>(sorted[i]) + 1;
  }
  CloseRange(first, ~0U);
}

// Puts SIGCHLD at its default: ignored (as a caller may hand it down), the
// system reaps every child itself, and a wait for one never returns it.
void DefaultChildSignal(struct sigaction* before = nullptr) {
  struct sigaction plain = {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  ::sigaction(SIGCHLD, &plain, before);
}

// A pipe both of whose ends lie above the standard descriptors (a command
// started without stderr would otherwise hand out 2), close-on-exec.
bool PipeAboveStandard(int ends[2]) {
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  for (int i = 0; i < 2; ++i) {
    if (ends[i] > STDERR_FILENO) continue;
    const int moved = ::fcntl(ends[i], F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(ends[i]);
    ends[i] = moved;
  }
  if (ends[0] >= 0 && ends[1] >= 0) return true;
  for (int i = 0; i < 2; ++i) {
    if (ends[i] >= 0) ::close(ends[i]);
  }
  return false;
}

// The program's output on its way to the command's stderr, in the
// supervisor: read from the pipe whenever it holds some and nothing is
// waiting, written on whenever stderr takes it. Once stderr fails (its
// reader gone, a full disk) the rest is read and dropped: the program
// never waits for it nor dies of it.
struct OutputRelay {
  int from = -1;  // the pipe's read end; -1 once every writer has closed it
  bool forwarding = true;
  char piece[kRelayBytes];
  std::size_t start = 0;
  std::size_t end = 0;

  bool Waiting() const { return start < end; }
  // Reads one piece; false when nothing was there.
  bool Read() {
    if (from < 0) return false;
    ssize_t got = 0;
    do {
      got = ::read(from, piece, sizeof piece);
    } while (got < 0 && errno == EINTR);
    if (got < 0 && errno == EAGAIN) return false;
    if (got <= 0) {
      ::close(from);
      from = -1;
      return false;
    }
    start = 0;
    end = forwarding ? static_cast<std::size_t>(got) : 0;
    return true;
  }
  // Writes what is waiting, or part of it.
  void Write() {
    const ssize_t put = ::write(STDERR_FILENO, piece + start, end - start);
    if (put > 0) {
      start += static_cast<std::size_t>(put);
    } else if (put < 0 && (errno == EINTR || errno == EAGAIN)) {
      return;
    } else {
      forwarding = false;
      start = end = 0;
    }
  }
  // Once no process of the run is left: passes on the rest, however slowly
  // stderr takes it (a pager, `| tee`), since the command writes its own
  // report there next and would wait for that reader all the same. Only a
  // stderr that fails drops it, or the command gone (`life_fd` readable):
  // then no one waits for this output, and the supervisor ends.
  void Finish(int life_fd) {
    for (;;) {
      while (Waiting()) {
        struct pollfd watched[2] = {{STDERR_FILENO, POLLOUT, 0}, {life_fd, POLLIN, 0}};
        const int ready = ::poll(watched, 2, -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0 || watched[1].revents != 0) {
          forwarding = false;
          start = end = 0;
          break;
        }
        Write();
      }
      if (!Read()) break;
    }
    if (from >= 0) ::close(from);
    from = -1;
  }
};

// The supervisor: a fork of the command, never exec'd, in a process group
// of its own (a signal to the command's group does not reach it), the
// adoptive parent of every process the program leaves. `life_fd` reads end
// of file once the command is gone; the outcome goes to `outcome_fd`.
[[noreturn]] void Supervise(const ProgramPlan& plan, int life_fd, int outcome_fd) {
  RunOutcome outcome;
  const auto fail = [&](int kind, int value) {
    outcome.kind = kind;
    outcome.value = value;
    Tell(outcome_fd, outcome);
    ::_exit(0);
  };
  ::setpgid(0, 0);
  // Only SIGKILL stops the supervisor before it has cleaned up.
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (int number : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGQUIT, SIGXFSZ})
    ::sigaction(number, &ignore, nullptr);
  DefaultChildSignal();
  CloseAllBut({life_fd, outcome_fd, plan.held_fd});
  sigset_t child_ended;
  sigemptyset(&child_ended);
  sigaddset(&child_ended, SIGCHLD);
  ::sigprocmask(SIG_BLOCK, &child_ended, nullptr);
  const int child_fd = ::signalfd(-1, &child_ended, SFD_CLOEXEC | SFD_NONBLOCK);
  if (child_fd < 0 || ::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) fail(RunOutcome::kCannotStart, errno);
  int report_ends[2];
  int go_ends[2];
  int output_ends[2];
  if (::pipe2(report_ends, O_CLOEXEC) != 0) fail(RunOutcome::kCannotStart, errno);
  if (::pipe2(go_ends, O_CLOEXEC) != 0) fail(RunOutcome::kCannotStart, errno);
  if (!PipeAboveStandard(output_ends) || ::fcntl(output_ends[0], F_SETFL, O_NONBLOCK) != 0)
    fail(RunOutcome::kCannotStart, errno);
  const pid_t self = ::getpid();
  const pid_t program = ::fork();
  if (program < 0) fail(RunOutcome::kCannotStart, errno);
  if (program == 0) {
    ::close(report_ends[0]);
    ::close(go_ends[1]);
    ::close(output_ends[0]);
    RunProgram(plan, report_ends[1], go_ends[0], output_ends[1], self);
  }
  ::close(report_ends[1]);
  ::close(go_ends[0]);
  ::close(output_ends[1]);
  OutputRelay relay;
  relay.from = output_ends[0];
  int status = 0;
  bool reaped = false;
  // The run is on record before the program does anything.
  if (plan.held_fd >= 0) {
    ProcStat mine, its;
    const bool known = ReadProcStat(self, &mine) && ReadProcStat(program, &its);
    const int error = known ? WriteRunRecord(plan.held_fd, plan.record_name, program, self,
                                             mine.start, program, its.start)
                            : ESRCH;
    if (error != 0) {
      KillAndReap(program, &status, &reaped, NowMs() + kReapBoundMs);
      fail(RunOutcome::kNoRecord, error);
    }
  }
  ::close(go_ends[1]);
  int exec_error = 0;
  ssize_t got = 0;
  do {
    got = ::read(report_ends[0], &exec_error, sizeof exec_error);
  } while (got < 0 && errno == EINTR);
  ::close(report_ends[0]);
  bool command_gone = false;
  while (got != static_cast<ssize_t>(sizeof exec_error) && !ProgramEnded(program)) {
    // The pipe is read while nothing waits for stderr, stderr written
    // while something does (a negative descriptor is not polled).
    struct pollfd watched[4] = {{life_fd, POLLIN, 0},
                                {child_fd, POLLIN, 0},
                                {relay.Waiting() ? -1 : relay.from, POLLIN, 0},
                                {relay.Waiting() ? STDERR_FILENO : -1, POLLOUT, 0}};
    if (::poll(watched, 4, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (watched[0].revents != 0) {
      command_gone = true;
      break;
    }
    if (watched[2].revents != 0) relay.Read();
    if (watched[3].revents != 0) relay.Write();
    // Only a child that ended is reason to look through every process.
    if (watched[1].revents == 0) continue;
    struct signalfd_siginfo drained[8];
    while (::read(child_fd, drained, sizeof drained) > 0) {
    }
    ReapAdopted(program);
  }
  const long stuck = KillAndReap(program, &status, &reaped, NowMs() + kReapBoundMs);
  if (!command_gone) relay.Finish(life_fd);
  // Every process of the run is known dead: its record has served.
  if (stuck == 0 && plan.held_fd >= 0) ::unlinkat(plan.held_fd, plan.record_name, 0);
  if (command_gone) ::_exit(0);
  if (got == static_cast<ssize_t>(sizeof exec_error)) {
    outcome.kind = RunOutcome::kCannotStart;
    outcome.value = exec_error;
  } else if (stuck != 0) {
    outcome.kind = RunOutcome::kWouldNotEnd;
    outcome.pid = stuck;
  } else if (WIFSIGNALED(status)) {
    outcome.kind = RunOutcome::kSignaled;
    outcome.value = WTERMSIG(status);
  } else {
    outcome.kind = RunOutcome::kExited;
    outcome.value = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
  }
  Tell(outcome_fd, outcome);
  ::_exit(0);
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

void CkvAppUtils::SetBeforeHoldHookForTests(void (*hook)(long pid)) { g_before_hold_hook = hook; }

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

  // Everything the supervisor and the program need is built before the
  // fork.
  std::vector<std::string> texts;
  texts.push_back(*program);
  for (int i = 0; i < arguments.GetLength(); ++i) texts.emplace_back(arguments.GetTextAt(i));
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  const std::string folder(run_folder);
  const bool locked = held_lock != nullptr && held_lock->fd_ >= 0;
  const ProgramPlan plan = {program->c_str(), argv.data(), folder.c_str(),
                            locked ? held_lock->fd_ : -1,
                            locked ? held_lock->record_name_.c_str() : ""};

  // Only the command holds the write end of `life`: the supervisor reads
  // end of file when the command is gone, however it ended.
  int life[2];
  int outcome_ends[2];
  if (::pipe2(life, O_CLOEXEC) != 0) {
    Tell(report, kMsgCannotStart + *program + ": " + std::strerror(errno));
    return 0;
  }
  if (::pipe2(outcome_ends, O_CLOEXEC) != 0) {
    const int error = errno;
    ::close(life[0]);
    ::close(life[1]);
    Tell(report, kMsgCannotStart + *program + ": " + std::strerror(error));
    return 0;
  }
  // The command's own wait for the supervisor needs SIGCHLD at its default;
  // a caller's own setting is put back once the run is over.
  struct sigaction caller_child = {};
  DefaultChildSignal(&caller_child);
  const pid_t supervisor = ::fork();
  if (supervisor < 0) {
    const int error = errno;
    ::sigaction(SIGCHLD, &caller_child, nullptr);
    for (int fd : {life[0], life[1], outcome_ends[0], outcome_ends[1]}) ::close(fd);
    Tell(report, kMsgCannotStart + *program + ": " + std::strerror(error));
    return 0;
  }
  if (supervisor == 0) {
    ::close(life[1]);
    ::close(outcome_ends[0]);
    Supervise(plan, life[0], outcome_ends[1]);
  }
  ::close(life[0]);
  ::close(outcome_ends[1]);

  RunOutcome outcome;
  ssize_t got = 0;
  do {
    got = ::read(outcome_ends[0], &outcome, sizeof outcome);
  } while (got < 0 && errno == EINTR);
  ::close(outcome_ends[0]);
  int supervisor_status = 0;
  while (::waitpid(supervisor, &supervisor_status, 0) < 0 && errno == EINTR) {
  }
  ::sigaction(SIGCHLD, &caller_child, nullptr);
  ::close(life[1]);
  record.program = *program;
  if (got != static_cast<ssize_t>(sizeof outcome)) {
    const std::string how = WIFSIGNALED(supervisor_status)
                                ? "signal " + std::to_string(WTERMSIG(supervisor_status))
                                : "status " + std::to_string(WEXITSTATUS(supervisor_status));
    Tell(report, kMsgSupervisorLost + how + "): " + *program);
    return 0;
  }
  switch (outcome.kind) {
    case RunOutcome::kCannotStart:
      Tell(report, kMsgCannotStart + *program + ": " + std::strerror(outcome.value));
      return 0;
    case RunOutcome::kNoRecord:
      Tell(report, kMsgNoRecord + std::string(plan.record_name) + " (" +
                       std::strerror(outcome.value) + "): " + *program);
      return 0;
    case RunOutcome::kWouldNotEnd:
      Tell(report, kMsgWouldNotEnd + std::to_string(outcome.pid) + "): " + *program);
      return 0;
    case RunOutcome::kSignaled:
      Tell(report, kMsgKilled + std::to_string(outcome.value) + ": " + *program);
      return 0;
    default:
      break;
  }
  record.started = true;
  record.exit_status = outcome.value;
  if (report != nullptr) {
    report->exit_status = record.exit_status;
  } else if (record.exit_status != 0) {
    standin::EmitPrint(file_name + kMsgExitStatus + std::to_string(record.exit_status));
  }
  return 1;
}

// Run folder lock ------------------------------------------------------------------

CkvRunFolderLock::~CkvRunFolderLock() { Release(); }

void CkvRunFolderLock::SetBootIdFileForTests(const char* path) {
  static std::string chosen;
  chosen = path != nullptr ? path : kBootIdFile;
  g_boot_id_file = chosen.c_str();
}

void CkvRunFolderLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  record_ = kNoRecord;
  earlier_ = CkvRunRecord{};
}

CkvRunFolderLock::Outcome CkvRunFolderLock::Acquire(const char* folder, const char* record_name,
                                                    std::string* failure) {
  Release();
  const auto fail = [&](int code) {
    if (failure != nullptr) *failure = std::strerror(code);
    return kFailed;
  };
  if (folder == nullptr || record_name == nullptr) return fail(EINVAL);
  // The folder itself is locked: no file of it, removed or replaced, can
  // let a second run in beside the first.
  const int dir = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return fail(errno);
  struct stat identity = {};
  if (::fstat(dir, &identity) != 0) {
    const int code = errno;
    ::close(dir);
    return fail(code);
  }
  if (::flock(dir, LOCK_EX | LOCK_NB) != 0) {
    const int code = errno;
    ::close(dir);
    if (code == EWOULDBLOCK) return kBusy;
    return fail(code);
  }
  fd_ = dir;
  device_ = identity.st_dev;
  inode_ = identity.st_ino;
  record_name_ = record_name;
  record_ = ReadRunRecord(fd_, record_name, &earlier_);
  return kTaken;
}

long CkvRunFolderLock::EarlierRunProcess() const {
  if (fd_ < 0 || record_ != kRecorded) return 0;
  // A record of another boot names no process of this one; a boot not
  // known on either side may be this one.
  char boot[64];
  ReadBootId(boot, sizeof boot);
  if (boot[0] != '\0' && earlier_.boot_id != kBootUnknown && earlier_.boot_id != boot) return 0;
  if (Runs(earlier_.supervisor, earlier_.supervisor_start)) return earlier_.supervisor;
  if (Runs(earlier_.program, earlier_.program_start)) return earlier_.program;
  // The session's number could not be taken while the earlier session had
  // a member: a live process holding it, started at another time than the
  // program, leads a new session that is no part of the earlier run.
  ProcStat leader;
  if (ReadProcStat(earlier_.session, &leader) && leader.start != earlier_.program_start &&
      Lives(earlier_.session, leader.state))
    return 0;
  long found = 0;
  ForEachProcess([&](long pid) {
    ProcStat stat;
    if (found == 0 && ReadProcStat(pid, &stat) && stat.session == earlier_.session &&
        Lives(pid, stat.state))
      found = pid;
  });
  return found;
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
