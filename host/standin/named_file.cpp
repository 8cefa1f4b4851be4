// Files the command reads by name: refused by kind before they are opened,
// opened without waiting, read with a bound (named_file.h).
#include "host/standin/named_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace standin {

namespace {

// Each refusal is built as "<path>: <reason>", so these pieces carry no path of their own.
constexpr const char* kMsgCannotRead = "cannot read the file";
constexpr const char* kMsgNotRegular = "is not a regular file";
constexpr const char* kMsgTooLarge = "is larger than the largest ";
constexpr const char* kMsgTooLargeRead = " read (";
constexpr const char* kMsgTooLargeTail = " bytes)";
constexpr const char* kMsgTooManyLinks = "too many symbolic links";

struct FileKind {
  mode_t type;
  const char* says;
};
// A mode is matched by its S_IFMT type bits. The S_IFLNK entry can only match a mode from lstat,
// which is used under Links::kRefuse, because stat follows the link. Any type not listed gets the
// generic kMsgNotRegular.
constexpr FileKind kNotRegularKinds[] = {
    {S_IFDIR, "is a directory"},
    {S_IFIFO, "is a named pipe (FIFO), not a regular file"},
    {S_IFCHR, "is a character device, not a regular file"},
    {S_IFBLK, "is a block device, not a regular file"},
    {S_IFSOCK, "is a socket, not a regular file"},
    {S_IFLNK, "is a symbolic link, not a regular file"},
};

// Gives "<path>: cannot read the file: <strerror text>". `code` must be captured before any later
// call can change errno.
std::string CannotRead(const std::string& path, int code) {
  return path + ": " + kMsgCannotRead + ": " + std::strerror(code);
}

}  // namespace

const char* NotRegularReason(mode_t mode) {
  for (const FileKind& kind : kNotRegularKinds) {
    if ((mode & S_IFMT) == kind.type) return kind.says;
  }
  return kMsgNotRegular;
}

int OpenRegularFile(const std::string& path, Links links, std::string& error) {
  const bool follow = links == Links::kFollow;
  struct stat named = {};
  // A failed stat is not a refusal here. The open below then fails too and reports the system's
  // reason, for example a missing file.
  const int asked = follow ? ::stat(path.c_str(), &named) : ::lstat(path.c_str(), &named);
  if (asked == 0 && !S_ISREG(named.st_mode)) {
    error = path + ": " + NotRegularReason(named.st_mode);
    return -1;
  }
  // O_NONBLOCK keeps the open from waiting if a named pipe replaced the file after the stat.
  // O_NOFOLLOW makes the open fail when the last name component is a link under kRefuse.
  const int fd =
      ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (follow ? 0 : O_NOFOLLOW));
  if (fd < 0) {
    error = CannotRead(path, errno);
    return -1;
  }
  struct stat opened = {};
  if (::fstat(fd, &opened) != 0) {
    error = CannotRead(path, errno);
    ::close(fd);
    return -1;
  }
  // This repeats the kind check on the descriptor actually opened, which closes the gap between
  // the stat and the open.
  if (!S_ISREG(opened.st_mode)) {
    error = path + ": " + NotRegularReason(opened.st_mode);
    ::close(fd);
    return -1;
  }
  // Reads of the returned descriptor rely on blocking mode, so O_NONBLOCK is cleared. Failing to
  // clear it closes the descriptor and refuses the file.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    error = CannotRead(path, errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

bool ReadAll(int fd, std::size_t max_bytes, std::string& text, bool& too_large) {
  struct stat info = {};
  std::size_t size = 0;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
    size = static_cast<std::size_t>(info.st_size);
  // A file whose recorded size already exceeds the limit is refused without reading any byte.
  too_large = size > max_bytes;
  if (too_large) return false;
  // Example: a 100-byte file with a limit of 1000 gets a 101-byte buffer. The first read returns
  // 100, the next returns 0, and the text is cut back to 100.
  text.resize(size + 1);  // one byte more tells the end without a second read
  std::size_t filled = 0;
  for (;;) {
    if (filled == text.size()) {
      // One byte past the limit tells a text that is too large.
      too_large = filled > max_bytes;
      if (too_large) return false;
      // If the file grew to 150 bytes, the buffer fills at 101 and doubles to min(202, 1001).
      // Capping the buffer at max_bytes+1 means a file that fills it is caught as too large on the
      // next pass.
      text.resize(std::min(text.size() * 2, max_bytes + 1));
    }
    const ssize_t n = ::read(fd, text.data() + filled, text.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  text.resize(filled);
  return true;
}

std::string TooLargeMessage(const std::string& path, const char* what, std::size_t max_bytes) {
  return path + ": " + kMsgTooLarge + what + kMsgTooLargeRead + std::to_string(max_bytes) +
         kMsgTooLargeTail;
}

bool ReadRegularFile(const std::string& path, Links links, std::size_t max_bytes, const char* what,
                     std::string& text, std::string& error) {
  text.clear();
  const int fd = OpenRegularFile(path, links, error);
  if (fd < 0) return false;
  bool too_large = false;
  errno = 0;
  const bool read = ReadAll(fd, max_bytes, text, too_large);
  // errno is taken before close can change it. A failure that left errno at zero, such as too
  // large, is reported as EIO.
  const int code = errno != 0 ? errno : EIO;
  ::close(fd);
  if (read) return true;
  text.clear();
  error = too_large ? TooLargeMessage(path, what, max_bytes) : CannotRead(path, code);
  return false;
}

bool ResolveLinks(const std::string& path, std::string& target, std::string& error) {
  namespace fs = std::filesystem;
  fs::path current = path;
  // Hops run from 0 to kLinkHopLimit inclusive, so 40 links are read. A chain that is still a link
  // at the 41st check fails.
  for (int hop = 0; hop <= kLinkHopLimit; ++hop) {
    std::error_code code;
    // An error from symlink_status counts as "no link", so a name that does not exist ends the
    // chain and is returned as the target.
    if (!fs::is_symlink(fs::symlink_status(current, code))) {
      target = current.string();
      return true;
    }
    if (hop == kLinkHopLimit) break;
    fs::path next = fs::read_symlink(current, code);
    if (code) {
      error = code.message();
      return false;
    }
    // A relative link target is joined to the link's own folder without normalizing. For example,
    // "/a/doc" pointing to "../b/doc" becomes "/a/../b/doc".
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  error = kMsgTooManyLinks;
  return false;
}

}  // namespace standin
