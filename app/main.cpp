// The dimensor command's entry point: hands the arguments to the command and
// tells it whether stderr is a terminal that can show a progress line.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/allocator/out_of_memory.h"
#include "app/options.h"
#include "app/size_command.h"

namespace {

constexpr const char* kNullDevice = "/dev/null";
constexpr const char* kReportLost = "dimensor: the report could not be written to stdout";

// A standard stream the command was started without is given the null
// device: otherwise the first file the run opens (the document, the saved
// copy) would take its number, and the host's messages would be written into
// it. Returns false when stdout was one of them.
bool StandardStreamsOpen() {
  bool stdout_open = true;
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) stdout_open = false;
    const int null_fd = ::open(kNullDevice, fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (null_fd >= 0 && null_fd != fd) {
      ::dup2(null_fd, fd);
      ::close(null_fd);
    }
  }
  return stdout_open;
}

// Stdout as the report is written to it: buffered here and written with the
// system's own call, so that the first failure (a full disk, a closed
// stream) is kept with its reason.
class ReportOut : public std::streambuf {
 public:
  explicit ReportOut(bool open) : error_(open ? 0 : EBADF) { setp(buffer_, buffer_ + sizeof buffer_); }
  ReportOut(const ReportOut&) = delete;
  ReportOut& operator=(const ReportOut&) = delete;
  // The errno of the first write stdout did not take, or 0.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    const char* next = pbase();
    while (error_ == 0 && next < pptr()) {
      const ssize_t n = ::write(STDOUT_FILENO, next, static_cast<std::size_t>(pptr() - next));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) error_ = n < 0 ? errno : EIO;
      if (n > 0) next += n;
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_ == 0;
  }

  int error_;
  char buffer_[1 << 16];
};

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit (ulimit -f) makes a write past it fail with "File too
  // large" instead of ending the command without a word: the save then says
  // so and removes its temporary file, and the report is still written.
  // A stdout or stderr whose reader has gone makes a write fail with EPIPE
  // instead of ending the command: a report stdout did not take is told
  // like any other write error, and a stderr that takes no more text never
  // stops a run. An outside program the run starts gets both defaults back.
  ::signal(SIGXFSZ, SIG_IGN);
  ::signal(SIGPIPE, SIG_IGN);
  ReportOut report_out(StandardStreamsOpen());
  std::ostream out(&report_out);
  // Nothing has been saved when a run ends in one of these: bad input's status.
  int status = dimensor_app::kExitBadInput;
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    status = dimensor_app::RunCommand(args, out, std::cerr, isatty(STDERR_FILENO) != 0,
                                      /*process_exits_after=*/true);
  } catch (const std::bad_alloc&) {
    dimensor_app::SayOutOfMemory();
  } catch (const std::exception& failure) {
    std::cerr << "dimensor: " << failure.what() << "; nothing was written\n";
  }
  // A report that did not reach stdout whole is said on stderr; a run that
  // saved nothing keeps its own status, which says so already.
  out.flush();
  if (report_out.Error() != 0 || !out.good()) {
    std::cerr << kReportLost << ": " << std::strerror(report_out.Error() != 0 ? report_out.Error() : EIO)
              << "\n";
    if (status != dimensor_app::kExitBadInput) status = dimensor_app::kExitReportLost;
  }
  return status;
}
