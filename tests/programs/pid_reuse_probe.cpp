// A helper of the link's tests, run as the first process of a private pid
// namespace: it makes a process number of a finished program run be taken
// again by a new session leader, and tells whether that leader survived.
//
//   pid_reuse_probe FOLDER MODE COMMAND ARGS...
//
// The test program writes its process id first in FOLDER/rgdx_ready.
//   during  COMMAND is started; once its program's number is free again (the
//           run still ending), a new process takes it and leads a session of
//           its own; then COMMAND is waited for.
//   after   COMMAND runs to its end; a new process takes its program's number
//           and leads a session of its own; then COMMAND runs again.
//   check   no COMMAND: whether a number can be handed out here at all (a
//           new process takes the number 200); prints "taken".
// Prints "command=STATUS" (of the last COMMAND) and "taker=alive" or
// "taker=killed SIGNAL". Ends 77 when the number could not be taken again
// (printing why), 2 on a usage or system fault, else 0.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr int kCannotTake = 77;
constexpr int kFault = 2;
// Only a hang reaches it: a loaded machine's slowness never ends a probe.
constexpr long kWaitLimitMs = 120000;

long NowMs() {
  timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

pid_t Start(char** argv) {
  const pid_t child = fork();
  if (child == 0) {
    // What the command says is not the probe's answer.
    const int null_fd = open("/dev/null", O_WRONLY);
    dup2(null_fd, STDOUT_FILENO);
    dup2(null_fd, STDERR_FILENO);
    execv(argv[0], argv);
    _exit(127);
  }
  return child;
}

int Wait(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The program's process id from the ready file, waiting for it; 0 if none.
long ProgramPid(const std::string& folder) {
  for (const long until = NowMs() + kWaitLimitMs; NowMs() < until; usleep(1000)) {
    std::ifstream ready(folder + "/rgdx_ready");
    long pid = 0;
    if (ready >> pid && pid > 0) return pid;
  }
  return 0;
}

bool Exists(long pid) {
  struct stat entry = {};
  return stat(("/proc/" + std::to_string(pid)).c_str(), &entry) == 0;
}

// A new process at `pid`, leading a session of its own, or -1. A number
// whose process /proc no longer shows may still be a moment from free: a
// process that takes another is ended, and it is tried again.
pid_t Take(long pid) {
  for (const long until = NowMs() + kWaitLimitMs;; usleep(1000)) {
    {
      std::ofstream last("/proc/sys/kernel/ns_last_pid");
      last << pid - 1;
      if (!last.flush()) return -1;
    }
    const pid_t taker = fork();
    if (taker == 0) {
      setsid();
      for (;;) pause();
    }
    if (taker == static_cast<pid_t>(pid)) return taker;
    if (taker > 0) {
      kill(taker, SIGKILL);
      Wait(taker);
    }
    if (taker < 0 || NowMs() > until) {
      std::printf("number %ld went to %ld\n", pid, static_cast<long>(taker));
      return -1;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[2]) == "check") {
    constexpr long kCheckedNumber = 200;
    const pid_t taker = Take(kCheckedNumber);
    if (taker < 0) {
      std::printf("number %ld cannot be handed out here\n", kCheckedNumber);
      return kCannotTake;
    }
    std::printf("taken\n");
    kill(taker, SIGKILL);
    Wait(taker);
    return 0;
  }
  if (argc < 4) return kFault;
  const std::string folder = argv[1];
  const std::string mode = argv[2];
  char** command = argv + 3;
  int status = 0;
  pid_t taker = -1;
  if (mode == "during") {
    const pid_t run = Start(command);
    const long program = ProgramPid(folder);
    if (program == 0) return kFault;
    const long until = NowMs() + kWaitLimitMs;
    while (Exists(program) && NowMs() < until) usleep(100);
    taker = Exists(program) ? -1 : Take(program);
    status = Wait(run);
    if (taker < 0) {
      std::printf("number %ld not taken again\n", program);
      return kCannotTake;
    }
  } else if (mode == "after") {
    Wait(Start(command));
    const long program = ProgramPid(folder);
    if (program == 0) return kFault;
    taker = Exists(program) ? -1 : Take(program);
    if (taker < 0) {
      std::printf("number %ld not taken again\n", program);
      return kCannotTake;
    }
    std::remove((folder + "/rgdx_ready").c_str());
    status = Wait(Start(command));
  } else {
    return kFault;
  }
  std::printf("command=%d\n", status);
  int ended = 0;
  if (waitpid(taker, &ended, WNOHANG) == taker) {
    std::printf("taker=killed %d\n", WIFSIGNALED(ended) ? WTERMSIG(ended) : -1);
  } else {
    std::printf("taker=alive\n");
    kill(taker, SIGKILL);
    Wait(taker);
  }
  return 0;
}
