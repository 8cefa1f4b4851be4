// A small go-between of the whole-command benchmark: runs one program and
// writes its exit status, wall time, peak memory and CPU time to a file.
//
// The peak of a process started straight from the benchmark is wrong: Linux
// carries the parent's own peak into a child's `ru_maxrss` across the exec,
// and the benchmark holds the generated documents. Started from this small
// program instead, the child's peak is its own.
//
//   dimensor_measured_run RESULT_FILE PROGRAM [ARGUMENTS...]
//
// RESULT_FILE receives "STATUS SECONDS PEAK_KIB INSTRUCTIONS CPU_SECONDS" on
// one line (status -1 when the program did not exit or could not be started;
// instructions in user space, -1 where the machine has no counters for
// them, as virtual machines often have not; CPU time user and system, which
// other work on a shared machine stretches less than the wall time). Standard input, output and
// error are the program's.
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace {

// A counter of the user-space instructions of `pid` and its children, which
// starts when `pid` execs; -1 when there is none.
int InstructionCounter(pid_t pid) {
  perf_event_attr attr{};
  attr.size = sizeof attr;
  attr.type = PERF_TYPE_HARDWARE;
  attr.config = PERF_COUNT_HW_INSTRUCTIONS;
  attr.disabled = 1;
  attr.enable_on_exec = 1;
  attr.inherit = 1;
  attr.exclude_kernel = 1;
  attr.exclude_hv = 1;
  return static_cast<int>(syscall(SYS_perf_event_open, &attr, pid, -1, -1, 0));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RESULT_FILE PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  // The child waits until its counter is set up, then execs.
  int go[2];
  if (pipe(go) != 0) return 2;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(go[1]);
    char byte = 0;
    if (read(go[0], &byte, 1) != 1) _exit(127);
    close(go[0]);
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  close(go[0]);
  const int counter = pid > 0 ? InstructionCounter(pid) : -1;
  const char byte = 1;
  const bool started = pid > 0 && write(go[1], &byte, 1) == 1;
  close(go[1]);
  int status = -1;
  long peak_kib = 0;
  double cpu_seconds = 0.0;
  if (started) {
    int wait_status = 0;
    rusage usage{};
    if (wait4(pid, &wait_status, 0, &usage) == pid) {
      status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
      peak_kib = usage.ru_maxrss;
      const auto of = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
      };
      cpu_seconds = of(usage.ru_utime) + of(usage.ru_stime);
    }
  }
  long long instructions = -1;
  if (counter >= 0) {
    std::uint64_t count = 0;
    if (read(counter, &count, sizeof count) == sizeof count) instructions = static_cast<long long>(count);
    close(counter);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::FILE* result = std::fopen(argv[1], "w");
  if (result == nullptr) return 2;
  std::fprintf(result, "%d %.6f %ld %lld %.6f\n", status, seconds, peak_kib, instructions,
               cpu_seconds);
  return std::fclose(result) == 0 ? 0 : 2;
}
