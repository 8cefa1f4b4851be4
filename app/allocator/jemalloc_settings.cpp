// The allocator's settings for the dimensor command, linked in only with
// jemalloc (see app/CMakeLists.txt).
#include <jemalloc/jemalloc.h>
#include <unistd.h>

#include <cstdlib>

#include "app/allocator/out_of_memory.h"
#include "app/options.h"

// A run touches every page of a large store once, and the faults of 4 KiB
// pages cost about as much as the work on them: with transparent huge pages
// for the heap and jemalloc's own metadata, one fault serves 2 MiB.
//
// The thread caches start switched off: when the address space is too small
// for jemalloc to set up a thread's cache as it starts (`ulimit -v` of 12 to
// 18 MB), its first allocation afterwards reads a cache that was never made
// and the process dies of a segmentation fault. Without a cache an
// allocation that finds no room returns null, and the cache is switched on
// below once an allocation has shown that there is room.
extern "C" {
// Read by jemalloc when it starts (its documented compile-time setting).
const char* malloc_conf = "thp:always,metadata_thp:always,tcache:false";
}

namespace {

constexpr const char* kThreadCacheSetting = "thread.tcache.enabled";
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
  bool enabled = true;
  // A cache that cannot be made leaves the thread without one, which is slow
  // but sound.
  mallctl(kThreadCacheSetting, nullptr, nullptr, &enabled, sizeof enabled);
  return true;
}();

}  // namespace
