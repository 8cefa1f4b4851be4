// A small go-between of the whole-command benchmark: runs one program and
// writes its exit status, wall time and peak memory to a file.
//
// The peak of a process started straight from the benchmark is wrong: Linux
// carries the parent's own peak into a child's `ru_maxrss` across the exec,
// and the benchmark holds the generated documents. Started from this small
// program instead, the child's peak is its own.
//
//   dimensor_measured_run RESULT_FILE PROGRAM [ARGUMENTS...]
//
// RESULT_FILE receives "STATUS SECONDS PEAK_KIB" on one line (status -1 when
// the program did not exit or could not be started). Standard input, output
// and error are the program's.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RESULT_FILE PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = -1;
  long peak_kib = 0;
  if (pid > 0) {
    int wait_status = 0;
    rusage usage{};
    if (wait4(pid, &wait_status, 0, &usage) == pid) {
      status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
      peak_kib = usage.ru_maxrss;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::FILE* result = std::fopen(argv[1], "w");
  if (result == nullptr) return 2;
  std::fprintf(result, "%d %.6f %ld\n", status, seconds, peak_kib);
  return std::fclose(result) == 0 ? 0 : 2;
}
