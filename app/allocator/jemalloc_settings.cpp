// The allocator's settings for the dimensor command, linked in only with
// jemalloc (see app/CMakeLists.txt).
#include <cstdlib>

#include "app/allocator/huge_page_heap.h"
#include "app/allocator/out_of_memory.h"
#include "app/options.h"

extern "C" {
// Read by jemalloc when it starts (its documented compile-time setting).
const char* malloc_conf = dimensor_app::kHeapSettings;
}

namespace {

// Enough for the thread cache and what the command needs before its first
// look at the document.
constexpr std::size_t kStartRoomBytes = std::size_t{1} << 20;

// Runs before main: a command that cannot allocate at all ends here with its
// out-of-memory line, before it has read or written anything.
const bool kAllocatorReady = [] {
  void* room = std::malloc(kStartRoomBytes);
  if (room == nullptr) {
    dimensor_app::SayOutOfMemory();
    std::_Exit(dimensor_app::kExitBadInput);
  }
  std::free(room);
  dimensor_app::PrepareHeap();
  return true;
}();

}  // namespace
