// A stand-in for an installed RGDX program, for the tests: records how it was
// started in "rgdx_launch.txt" of its working folder and writes the file the
// test prepared.
//
// It also writes the "SigIgn" and "SigBlk" lines of its /proc/self/status
// (the signals it was started with ignored and blocked) into
// "rgdx_signals.txt".
//
// Prepared by the test in the working folder (all optional):
//   rgdx_exit_status  a number: the exit status (default 0)
//   rgdx_signal       present: the program kills itself
//   rgdx_relink       two lines, a link and a target: the link is made to
//                     point at the target once the planned outputs are written
//   rgdx_planned_outputs  files to write: each starts with a line ">>> NAME",
//                     the lines after it up to the next such line are its text
//   rgdx_delay_ms     a number: the program waits that long (read at its
//                     start, like the planned outputs) before writing them
//   rgdx_worker       "MODE DELAY_MS [MB [thread]]": the program starts a
//                     worker that writes rgdx_worker_outputs (same form as
//                     the planned outputs) DELAY_MS after it started, having
//                     first touched MB megabytes (slow to die once killed);
//                     with "thread", the worker's main thread ends at once
//                     and a second thread does the rest. MODE:
//                       waited   the worker closes every inherited file and
//                                the program waits for it;
//                       lock     the worker keeps every inherited file (the
//                                run's lock among them) and the program
//                                waits for it;
//                       group    the worker closes its files and the program
//                                ends at once, leaving it in its group;
//                       keeps    the worker keeps its files and the program
//                                ends at once;
//                       session  the same in a session of its own.
//   rgdx_worker_child a number N: the worker first starts a child of its
//                     own that waits until it is killed, and ignores
//                     SIGCHLD so that the child leaves no zombie; where
//                     process numbers can be chosen (as root of a private
//                     pid namespace) the child takes the first free number
//                     above N.
//   rgdx_hold         present: once set up (its worker started), the program
//                     waits until rgdx_release is there
//   rgdx_check_lock   present: the program ends with status 86 unless it
//                     holds a descriptor of its working folder and that
//                     folder is locked
//   rgdx_chatter      a number of bytes: the program writes that many to
//                     its stderr ("chatter" lines) once started
//   rgdx_orphans      a number N: the program leaves N processes that its
//                     own children started and that outlive them briefly
//                     (50 ms), their ids in "rgdx_orphans.txt" (made whole
//                     at once), before it tells it is set up
//
// With a worker, a hold or a delay the program tells the test it is set up through
// "rgdx_ready" (made whole at once): its own and its worker's process ids.
// The record also holds the program's process id ("pid=").
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out;
}

bool StdinIsNullDevice() {
  struct stat in {};
  struct stat null_device {};
  return fstat(STDIN_FILENO, &in) == 0 && stat("/dev/null", &null_device) == 0 &&
         S_ISCHR(in.st_mode) && in.st_rdev == null_device.st_rdev;
}

// Descriptors above stderr, other than the one listing them.
int ExtraDescriptors() {
  DIR* folder = opendir("/proc/self/fd");
  if (folder == nullptr) return -1;
  int count = 0;
  while (dirent* entry = readdir(folder)) {
    int fd = std::atoi(entry->d_name);
    if (entry->d_name[0] != '.' && fd > STDERR_FILENO && fd != dirfd(folder)) ++count;
  }
  closedir(folder);
  return count;
}

std::string ReadAll(const char* path, bool* found) {
  std::ifstream file(path, std::ios::binary);
  *found = static_cast<bool>(file);
  std::ostringstream text;
  if (file) text << file.rdbuf();
  return text.str();
}

// The status of a program that finds the run's lock not held.
constexpr int kLockNotHeldStatus = 86;
// How long a held program waits for its release at most.
constexpr int kHoldLimitMs = 30000;

// Writes files planned in the ">>> NAME" form.
void WriteOutputs(const std::string& planned) {
  std::istringstream lines(planned);
  std::string line;
  std::ofstream out;
  while (std::getline(lines, line)) {
    if (line.rfind(">>> ", 0) == 0) {
      if (out.is_open()) out.close();
      out.open(line.substr(4), std::ios::binary);
    } else if (out.is_open()) {
      out << line << "\n";
    }
  }
}

// Writes `name` whole at once: a reader never sees half of it.
void WriteWhole(const std::string& name, const std::string& text) {
  const std::string fresh = name + ".part";
  std::ofstream(fresh, std::ios::binary) << text;
  std::rename(fresh.c_str(), name.c_str());
}

// Whether this process holds a descriptor of its working folder and the
// folder is locked (a second exclusive lock on it is refused).
bool RunLockHeld() {
  struct stat here {};
  if (stat(".", &here) != 0) return false;
  bool inherited = false;
  for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd) {
    struct stat open_one {};
    if (fstat(fd, &open_one) == 0 && S_ISDIR(open_one.st_mode) &&
        open_one.st_dev == here.st_dev && open_one.st_ino == here.st_ino)
      inherited = true;
  }
  const int probe = open(".", O_RDONLY | O_DIRECTORY);
  if (probe < 0) return false;
  const bool locked = flock(probe, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(probe);
  return inherited && locked;
}

// The "SigIgn" and "SigBlk" lines of this process's status, as they read.
std::string SignalMasks() {
  std::ifstream status("/proc/self/status");
  std::string line;
  std::string masks;
  while (std::getline(status, line)) {
    if (line.rfind("SigIgn:", 0) == 0 || line.rfind("SigBlk:", 0) == 0) masks += line + "\n";
  }
  return masks;
}

// What a worker does once set up: waits, then writes its outputs.
struct WorkerTask {
  long delay_ms;
  std::string outputs;
};

void* RunWorkerTask(void* argument) {
  const auto* task = static_cast<const WorkerTask*>(argument);
  usleep(static_cast<useconds_t>(task->delay_ms) * 1000);
  WriteOutputs(task->outputs);
  _exit(0);
}

// Starts the worker `spec` asks for; its process id, or -1.
pid_t StartWorker(const std::string& spec, std::string* mode) {
  std::istringstream words(spec);
  long delay_ms = 0;
  long megabytes = 0;
  std::string threaded;
  words >> *mode >> delay_ms >> megabytes >> threaded;
  bool found = false;
  const std::string outputs = ReadAll("rgdx_worker_outputs", &found);
  int set_up[2];
  if (pipe(set_up) != 0) return -1;
  const pid_t worker = fork();
  if (worker != 0) {
    close(set_up[1]);
    char byte = 0;
    // Returns once the worker is set up (or gone).
    while (read(set_up[0], &byte, 1) < 0 && errno == EINTR) {
    }
    close(set_up[0]);
    return worker;
  }
  close(set_up[0]);
  if (*mode != "lock" && *mode != "keeps") {
    for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd) {
      if (fd != set_up[1]) close(fd);
    }
  }
  if (*mode == "session") setsid();
  const std::string child_above = ReadAll("rgdx_worker_child", &found);
  if (found) {
    signal(SIGCHLD, SIG_IGN);
    // Not every machine lets the number be chosen: the child then takes
    // the next one.
    std::ofstream("/proc/sys/kernel/ns_last_pid") << std::atol(child_above.c_str());
    if (fork() == 0) {
      close(set_up[1]);
      for (;;) pause();
    }
  }
  if (megabytes > 0) {
    const std::size_t bytes = static_cast<std::size_t>(megabytes) << 20;
    void* memory =
        mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory != MAP_FAILED) std::memset(memory, 1, bytes);
  }
  static WorkerTask task;
  task = {delay_ms, outputs};
  if (threaded == "thread") {
    pthread_t second;
    if (pthread_create(&second, nullptr, RunWorkerTask, &task) != 0) _exit(1);
    close(set_up[1]);
    // The process lives on in its second thread; its main thread shows as
    // a zombie.
    pthread_exit(nullptr);
  }
  close(set_up[1]);
  RunWorkerTask(&task);
  _exit(0);
}

// Writes `bytes` bytes of "chatter" lines to stderr.
void Chatter(long bytes) {
  std::string text;
  while (static_cast<long>(text.size()) < bytes) text += "chatter\n";
  text.resize(static_cast<std::size_t>(bytes));
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t put = write(STDERR_FILENO, text.data() + written, text.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;
    written += static_cast<std::size_t>(put);
  }
}

// Leaves `count` short-lived processes whose parents have ended: each is
// started by a child of this program that ends at once.
void LeaveOrphans(int count) {
  std::string ids;
  for (int i = 0; i < count; ++i) {
    int told[2];
    if (pipe(told) != 0) return;
    const pid_t child = fork();
    if (child == 0) {
      close(told[0]);
      const pid_t orphan = fork();
      if (orphan == 0) {
        usleep(50000);
        _exit(0);
      }
      const long id = orphan;
      ssize_t ignored = write(told[1], &id, sizeof id);
      (void)ignored;
      _exit(0);
    }
    close(told[1]);
    long id = 0;
    while (read(told[0], &id, sizeof id) < 0 && errno == EINTR) {
    }
    close(told[0]);
    int ignored = 0;
    while (waitpid(child, &ignored, 0) < 0 && errno == EINTR) {
    }
    ids += std::to_string(id) + "\n";
  }
  WriteWhole("rgdx_orphans.txt", ids);
}

}  // namespace

int main(int argc, char** argv) {
  char folder[4096] = {};
  if (getcwd(folder, sizeof folder) == nullptr) folder[0] = '\0';
  // Counted before the record itself is opened.
  const bool stdin_null = StdinIsNullDevice();
  const int extra_fds = ExtraDescriptors();
  {
    std::ofstream record("rgdx_launch.txt", std::ios::binary);
    record << "cwd=" << folder << "\n";
    record << "stdin_null=" << (stdin_null ? 1 : 0) << "\n";
    record << "extra_fds=" << extra_fds << "\n";
    record << "argc=" << argc << "\n";
    record << "pid=" << getpid() << "\n";
    for (int i = 0; i < argc; ++i) record << "arg" << i << "=" << Escaped(argv[i]) << "\n";
  }
  WriteWhole("rgdx_signals.txt", SignalMasks());
  // What a program prints is no part of the command's report.
  std::printf("rgdx test program output\n");
  std::fflush(stdout);

  bool found = false;
  const std::string chatter = ReadAll("rgdx_chatter", &found);
  if (found) Chatter(std::atol(chatter.c_str()));
  const std::string orphans = ReadAll("rgdx_orphans", &found);
  if (found) LeaveOrphans(std::atoi(orphans.c_str()));
  ReadAll("rgdx_check_lock", &found);
  if (found && !RunLockHeld()) return kLockNotHeldStatus;
  std::string planned = ReadAll("rgdx_planned_outputs", &found);
  const bool planned_found = found;
  bool delayed = false;
  const std::string delay = ReadAll("rgdx_delay_ms", &delayed);
  const std::string worker_spec = ReadAll("rgdx_worker", &found);
  std::string mode;
  const pid_t worker = found ? StartWorker(worker_spec, &mode) : -1;
  bool hold = false;
  ReadAll("rgdx_hold", &hold);
  if (worker > 0 || hold || delayed)
    WriteWhole("rgdx_ready", std::to_string(getpid()) + " " + std::to_string(worker) + "\n");
  if (worker > 0 && (mode == "waited" || mode == "lock")) {
    int ignored = 0;
    while (waitpid(worker, &ignored, 0) < 0 && errno == EINTR) {
    }
  }
  for (int waited = 0; hold && waited < kHoldLimitMs; waited += 5) {
    ReadAll("rgdx_release", &found);
    if (found) break;
    usleep(5000);
  }
  if (delayed) usleep(static_cast<useconds_t>(std::atol(delay.c_str())) * 1000);
  if (planned_found) WriteOutputs(planned);
  std::istringstream relink(ReadAll("rgdx_relink", &found));
  std::string link, target;
  if (found && std::getline(relink, link) && std::getline(relink, target)) {
    unlink(link.c_str());
    if (symlink(target.c_str(), link.c_str()) != 0) return 1;
  }
  ReadAll("rgdx_signal", &found);
  if (found) std::raise(SIGKILL);
  std::string status = ReadAll("rgdx_exit_status", &found);
  return found ? std::atoi(status.c_str()) : 0;
}
