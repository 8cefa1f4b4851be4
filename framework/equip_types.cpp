// Shared vocabulary of the sizing framework: the bounded text copy that
// fills every fixed-size text member.
#include "framework/equip_types.h"

#include <cstring>

char* CopyText(char* dest, std::size_t size, const char* src) {
  if (dest == nullptr || size == 0) return dest;
  if (src == nullptr) src = "";
  std::size_t length = 0;
  while (length + 1 < size && src[length] != '\0') ++length;
  // memmove: callers may pass a text that lies inside the destination.
  std::memmove(dest, src, length);
  dest[length] = '\0';
  return dest;
}
