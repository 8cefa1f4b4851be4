// Files read by name (the document, the installation settings, a result
// file): refused by kind before they are opened, read with a bound.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/standin/install.h"
#include "host/standin/named_file.h"

namespace {

namespace fs = std::filesystem;
using standin::Links;

class NamedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("dimensor_named_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    if (listener_ >= 0) ::close(listener_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::string File(const std::string& name) const { return (folder_ / name).string(); }
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(File(name), std::ios::binary) << text;
    return File(name);
  }
  std::string Socket(const std::string& name) {
    const std::string path = File(name);
    listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return path;
  }

  fs::path folder_;
  int listener_ = -1;
};

// Every kind of file, through each reader's way of reading (links followed or
// not, its bound). A FIFO with no writer would hang an open that waits, and
// /dev/zero never ends: both are refused before a byte is read.
TEST_F(NamedFileTest, EachKindIsRefusedOrReadAsEachReaderReads) {
  ASSERT_EQ(::mkfifo(File("pipe").c_str(), 0600), 0);
  fs::create_symlink("pipe", File("pipe-link"));
  const std::string plain = Write("plain.json", "{}");
  fs::create_symlink("plain.json", File("plain-link"));
  const std::string socket = Socket("socket");
  const std::string fifo = ": is a named pipe (FIFO), not a regular file";
  struct Reader {
    const char* label;
    Links links;
  };
  const Reader readers[] = {{"document, settings", Links::kFollow}, {"result file", Links::kRefuse}};
  struct Case {
    std::string path;
    std::string follow_says;  // empty: read
    std::string refuse_says;
  };
  const Case cases[] = {
      {File("pipe"), File("pipe") + fifo, File("pipe") + fifo},
      {File("pipe-link"), File("pipe-link") + fifo,
       File("pipe-link") + ": is a symbolic link, not a regular file"},
      {"/dev/zero", "/dev/zero: is a character device, not a regular file",
       "/dev/zero: is a character device, not a regular file"},
      {folder_.string(), folder_.string() + ": is a directory", folder_.string() + ": is a directory"},
      {socket, socket + ": is a socket, not a regular file", socket + ": is a socket, not a regular file"},
      {plain, "", ""},
      {File("plain-link"), "", File("plain-link") + ": is a symbolic link, not a regular file"},
      {File("absent"), File("absent") + ": cannot read the file: No such file or directory",
       File("absent") + ": cannot read the file: No such file or directory"},
  };
  for (const Reader& reader : readers) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(reader.label) + ": " + c.path);
      const std::string& says = reader.links == Links::kFollow ? c.follow_says : c.refuse_says;
      std::string text = "left";
      std::string error;
      const bool read = standin::ReadRegularFile(c.path, reader.links, 1024, "file", text, error);
      EXPECT_EQ(read, says.empty());
      EXPECT_EQ(error, says);
      EXPECT_EQ(text, says.empty() ? "{}" : "");
    }
  }
}

// A file of exactly the bound is read whole; one byte more is refused, for
// the result files' 64 KiB and the settings' 1 MiB alike.
TEST_F(NamedFileTest, BoundIsReadAndOneByteMoreIsRefused) {
  struct Case {
    const char* label;
    Links links;
    std::size_t bound;
    const char* what;
  };
  const Case cases[] = {
      {"result file", Links::kRefuse, 64 * 1024, "result file"},
      {"settings", Links::kFollow, standin::kMaxInstallSettingsBytes, "settings file"},
  };
  EXPECT_EQ(standin::kMaxInstallSettingsBytes, 1048576u);  // 1 MiB = 2^20 bytes
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string at = Write("at", std::string(c.bound, 'x'));
    const std::string past = Write("past", std::string(c.bound + 1, 'x'));
    std::string text;
    std::string error;
    EXPECT_TRUE(standin::ReadRegularFile(at, c.links, c.bound, c.what, text, error)) << error;
    EXPECT_EQ(text.size(), c.bound);
    EXPECT_FALSE(standin::ReadRegularFile(past, c.links, c.bound, c.what, text, error));
    EXPECT_EQ(error, past + ": is larger than the largest " + c.what + " read (" +
                         std::to_string(c.bound) + " bytes)");
  }
}

// A chain of links is followed to its end, 40 links at most as the system
// does; the 41st, or a loop, is refused.
TEST_F(NamedFileTest, LinkChainsAreFollowedToFortyLinks) {
  // link0 -> link1 -> ... -> linkN-1 -> end
  const auto chain = [&](const std::string& prefix, int links) {
    for (int i = 0; i < links; ++i) {
      const std::string next = i + 1 < links ? prefix + std::to_string(i + 1) : "end.json";
      fs::create_symlink(next, File(prefix + std::to_string(i)));
    }
    return File(prefix + "0");
  };
  std::string end;
  std::string error;
  EXPECT_TRUE(standin::ResolveLinks(chain("a", 40), end, error)) << error;
  EXPECT_EQ(end, File("end.json"));
  EXPECT_FALSE(standin::ResolveLinks(chain("b", 41), end, error));
  EXPECT_EQ(error, "too many symbolic links");
  fs::create_symlink("loop-b", File("loop-a"));
  fs::create_symlink("loop-a", File("loop-b"));
  EXPECT_FALSE(standin::ResolveLinks(File("loop-a"), end, error));
  EXPECT_EQ(error, "too many symbolic links");
  // No link: the path itself, there or not.
  EXPECT_TRUE(standin::ResolveLinks(File("none.json"), end, error));
  EXPECT_EQ(end, File("none.json"));
}

}  // namespace
