// Shared vocabulary of the sizing framework: the bounded text copy that
// fills every fixed-size text member, and the comparison of codes and names.
#include "framework/equip_types.h"

#include <cstring>

char* CopyText(char* dest, std::size_t size, const char* src) {
  if (dest == nullptr || size == 0) return dest;
  if (src == nullptr) src = "";
  // strnlen reads no further than the copy may take, and scans by words:
  // every fixed-size member is filled through here.
  const std::size_t length = strnlen(src, size - 1);
  // memmove: callers may pass a text that lies inside the destination.
  std::memmove(dest, src, length);
  dest[length] = '\0';
  return dest;
}

std::size_t JoinText(char* dest, std::size_t size, std::initializer_list<std::string_view> parts) {
  std::size_t whole = 0;
  for (const std::string_view part : parts) {
    if (dest != nullptr && whole + 1 < size && !part.empty()) {
      const std::size_t room = size - 1 - whole;
      std::memcpy(dest + whole, part.data(), part.size() < room ? part.size() : room);
    }
    whole += part.size();
  }
  if (dest != nullptr && size > 0) dest[whole < size ? whole : size - 1] = '\0';
  return whole;
}

bool CopyWholeName(char* dest, std::size_t size, const char* src) {
  if (dest == nullptr || size == 0) return false;
  const char* text = src != nullptr ? src : "";
  // Only one character past the room need be looked at to tell a name that
  // does not fit.
  const std::size_t length = strnlen(text, size);
  if (length >= size) {
    dest[0] = '\0';
    return false;
  }
  std::memmove(dest, text, length);
  dest[length] = '\0';
  return true;
}

namespace {

// The command never leaves the "C" locale, where only A to Z have other
// cases: folded here in place, as searches compare names by the hundred
// thousand and a library call a letter cost more than the search.
constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool SameTextIgnoringCase(const char* a, const char* b) {
  const char* x = a ? a : "";
  const char* y = b ? b : "";
  for (; *x != '\0' && *y != '\0'; ++x, ++y) {
    if (*x != *y && AsciiLower(*x) != AsciiLower(*y)) return false;
  }
  return *x == '\0' && *y == '\0';
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}
