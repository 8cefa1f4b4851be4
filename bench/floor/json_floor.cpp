// The floor of a document-in, document-out tool, a peer of the whole-command
// benchmark: reads a JSON file into a rapidjson DOM and writes it back
// pretty-printed into a temporary file beside the target, synced to disk and
// renamed over the target, as `dimensor size` saves. It allocates as the
// command does (jemalloc, its heap on transparent huge pages).
//
//   dimensor_json_floor INPUT OUTPUT
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#ifdef DIMENSOR_FLOOR_JEMALLOC
#include "app/allocator/huge_page_heap.h"

extern "C" {
// The command's own allocator settings.
const char* malloc_conf = dimensor_app::kHeapSettings;
}
#endif

namespace {

constexpr unsigned kIndentBlanks = 2;

bool ReadAll(const char* path, std::string& text) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info = {};
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return false;
  }
  text.resize(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  while (filled < text.size()) {
    const ssize_t n = ::read(fd, text.data() + filled, text.size() - filled);
    if (n <= 0) break;
    filled += static_cast<std::size_t>(n);
  }
  ::close(fd);
  text.resize(filled);
  return true;
}

bool WriteSynced(const std::string& target, const char* data, std::size_t size) {
  const std::string temporary = target + ".floor-tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t written = 0;
  while (written < size) {
    const ssize_t n = ::write(fd, data + written, size - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  const bool ok = written == size && ::fsync(fd) == 0;
  ::close(fd);
  return ok && ::rename(temporary.c_str(), target.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s INPUT OUTPUT\n", argv[0]);
    return 2;
  }
#ifdef DIMENSOR_FLOOR_JEMALLOC
  dimensor_app::PrepareHeap();
#endif
  std::string text;
  if (!ReadAll(argv[1], text)) return 2;
  rapidjson::Document document;
  document.Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
  if (document.HasParseError()) return 2;
  std::string().swap(text);
  rapidjson::StringBuffer buffer;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
  writer.SetIndent(' ', kIndentBlanks);
  document.Accept(writer);
  return WriteSynced(argv[2], buffer.GetString(), buffer.GetSize()) ? 0 : 2;
}
