// jemalloc's extent hooks with huge-page advice (see huge_page_heap.h).
#include "app/allocator/huge_page_heap.h"

#include <jemalloc/jemalloc.h>
#include <sys/mman.h>

#include <cstddef>
#include <cstdio>

namespace dimensor_app {
namespace {

constexpr const char* kThreadCacheSetting = "thread.tcache.enabled";
constexpr const char* kThreadArenaSetting = "thread.arena";
constexpr const char* kExtentHooksSetting = "arena.%u.extent_hooks";

// jemalloc's own hooks, which do the work; ours only add the advice.
extent_hooks_t* default_hooks = nullptr;
extent_hooks_t huge_page_hooks{};

void* AllocateOnHugePages(extent_hooks_t* /*hooks*/, void* address, std::size_t size,
                          std::size_t alignment, bool* zero, bool* commit, unsigned arena) {
  void* mapped =
      default_hooks->alloc(default_hooks, address, size, alignment, zero, commit, arena);
  // Advice only: where it is refused the pages stay small, which is slower
  // but the same.
  if (mapped != nullptr) madvise(mapped, size, MADV_HUGEPAGE);
  return mapped;
}

void AskHugePagesForTheHeap() {
  unsigned arena = 0;
  std::size_t size = sizeof arena;
  if (mallctl(kThreadArenaSetting, &arena, &size, nullptr, 0) != 0) return;
  char setting[64];
  const int length = std::snprintf(setting, sizeof setting, kExtentHooksSetting, arena);
  if (length < 0 || static_cast<std::size_t>(length) >= sizeof setting) return;
  size = sizeof default_hooks;
  if (mallctl(setting, &default_hooks, &size, nullptr, 0) != 0 || default_hooks == nullptr ||
      default_hooks->alloc == nullptr)
    return;
  huge_page_hooks = *default_hooks;
  huge_page_hooks.alloc = AllocateOnHugePages;
  extent_hooks_t* hooks = &huge_page_hooks;
  mallctl(setting, nullptr, nullptr, &hooks, sizeof hooks);
}

}  // namespace

void PrepareHeap() {
  AskHugePagesForTheHeap();
  bool enabled = true;
  // A cache that cannot be made leaves the thread without one, which is
  // slow but sound.
  mallctl(kThreadCacheSetting, nullptr, nullptr, &enabled, sizeof enabled);
}

}  // namespace dimensor_app
