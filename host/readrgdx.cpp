// The plate-fin result file reader (readrgdx.h).
#include "host/readrgdx.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "host/standin/store.h"
#include "host/standin/units.h"

namespace {

constexpr off_t kMaxResultFileBytes = 64 * 1024;

// The whole file, read without following a link; false when it is no
// regular file or too large.
bool ReadRegularFile(const char* path, std::string& out) {
  if (path == nullptr || *path == '\0') return false;
  const int fd = ::open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxResultFileBytes;
  if (ok) {
    char buffer[4096];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) ok = false;
      if (got <= 0) break;
      out.append(buffer, static_cast<std::size_t>(got));
      if (out.size() > static_cast<std::size_t>(kMaxResultFileBytes)) {
        ok = false;
        break;
      }
    }
  }
  ::close(fd);
  return ok;
}

bool ReadNumberText(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* stop = nullptr;
  out = std::strtod(text.c_str(), &stop);
  return stop != text.c_str() && *stop == '\0' && std::isfinite(out);
}

}  // namespace

int CRGDXPLFXINTOUTObj_GEOX::Deliver(const Item& item, double& value, char* units,
                                     std::size_t size) {
  if (!item.given) return 0;
  value = item.value;
  standin::CopyCut(item.units, units, size);
  return 1;
}

int CRGDXPLFXINTOUTObj_GEOX::Get_geox_ExchLength(double& value, char* units,
                                                 std::size_t size) const {
  return Deliver(length_, value, units, size);
}
int CRGDXPLFXINTOUTObj_GEOX::Get_geox_ExchWidth(double& value, char* units,
                                                std::size_t size) const {
  return Deliver(width_, value, units, size);
}
int CRGDXPLFXINTOUTObj_GEOX::Get_geox_ExchDepth(double& value, char* units,
                                                std::size_t size) const {
  return Deliver(depth_, value, units, size);
}
int CRGDXPLFXINTOUTObj_GEOX::Get_geox_ExchVolume(double& value, char* units,
                                                 std::size_t size) const {
  return Deliver(volume_, value, units, size);
}

CRGDXPLFXINTOUTObj::CRGDXPLFXINTOUTObj(const char* path) {
  std::string text;
  valid_ = ReadRegularFile(path, text) && Parse(text);
  if (!valid_) {
    cont_ = CRGDXPLFXINTOUTObj_CONT{};
    geox_ = CRGDXPLFXINTOUTObj_GEOX{};
  }
}

bool CRGDXPLFXINTOUTObj::Parse(const std::string& text) {
  using standin::Dimension;
  using Item = CRGDXPLFXINTOUTObj_GEOX::Item;
  const struct {
    const char* key;
    Item* item;
    Dimension dimension;
  } dimensions[] = {{"LENGTH", &geox_.length_, Dimension::kLength},
                    {"WIDTH", &geox_.width_, Dimension::kLength},
                    {"DEPTH", &geox_.depth_, Dimension::kLength},
                    {"VOLUME", &geox_.volume_, Dimension::kVolume}};
  bool errors_given = false;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string key, number, units, extra;
    if (!(words >> key) || key[0] == '#') continue;
    words >> number >> units >> extra;
    if (!extra.empty()) return false;
    double value = 0.0;
    if (!ReadNumberText(number, value)) return false;
    if (key == "ERRORS") {
      if (errors_given || !units.empty() || value < 0 || value != std::floor(value) ||
          value > 1e6)
        return false;
      cont_.errors_ = static_cast<int>(value);
      errors_given = true;
      continue;
    }
    bool known = false;
    for (const auto& entry : dimensions) {
      if (key != entry.key) continue;
      known = true;
      const standin::UnitInfo* info = standin::FindUnits(units);
      if (entry.item->given || !(value > 0.0) || info == nullptr ||
          info->dimension != entry.dimension)
        return false;
      entry.item->given = true;
      entry.item->value = value;
      entry.item->units = units;
    }
    if (!known) return false;
  }
  return errors_given;
}
