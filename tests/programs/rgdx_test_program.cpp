// A stand-in for an installed RGDX program, for the tests: records how it was
// started in "rgdx_launch.txt" of its working folder and writes the file the
// test prepared.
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
//
// The record also holds the program's process id ("pid=").
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstdio>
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
  // What a program prints is no part of the command's report.
  std::printf("rgdx test program output\n");
  std::fflush(stdout);

  bool found = false;
  std::string planned = ReadAll("rgdx_planned_outputs", &found);
  bool delayed = false;
  const std::string delay = ReadAll("rgdx_delay_ms", &delayed);
  if (delayed) usleep(static_cast<useconds_t>(std::atol(delay.c_str())) * 1000);
  if (found) {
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
