// The line the dimensor command ends with when memory runs out, written
// without allocating: it may be all that is left to do.
#pragma once

#include <unistd.h>

#include <cstring>

namespace dimensor_app {

inline constexpr const char* kOutOfMemoryLine = "dimensor: out of memory; nothing was written\n";

// Writes kOutOfMemoryLine to stderr; allocates nothing.
inline void SayOutOfMemory() {
  const ssize_t ignored = ::write(STDERR_FILENO, kOutOfMemoryLine, std::strlen(kOutOfMemoryLine));
  (void)ignored;
}

}  // namespace dimensor_app
