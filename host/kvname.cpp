// The host stream namer (kvname.h).
#include "host/kvname.h"

#include <cstring>
#include <string>

int NameUtilStream(const char* base, const char* object_name, char* out, std::size_t size) {
  if (out == nullptr || size == 0) return 0;
  out[0] = '\0';
  if (base == nullptr || object_name == nullptr || *object_name == '\0') return 0;
  std::string name(base);
  for (char& c : name) {
    // Bytes below 0x20 and 0x7f become blanks before trimming, so "\tFeed 1\n" gives "Feed 1".
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  // The terminator needs room too: a 4-letter name needs size 5; out stays empty, as set first.
  if (name.size() >= size) return 0;
  std::memcpy(out, name.c_str(), name.size() + 1);
  return 1;
}
