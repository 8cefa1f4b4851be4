// The heap settings the dimensor command runs with under jemalloc, shared
// with the benchmark's floor so that both allocate alike.
#pragma once

namespace dimensor_app {

// A run touches every page of a large store once, and the faults of 4 KiB
// pages cost about as much as the work on them: the heap's memory is mapped
// on transparent huge pages, so that one fault serves 2 MiB.
//
// Only the heap's: jemalloc's own metadata is mostly a sparse radix tree of
// the address space, touched here and there, which on huge pages holds three
// of them (6 MiB) for a few hundred KiB of entries whatever the document.
// jemalloc's `thp:always` would put both on huge pages, so its setting stays
// at the system's and the arena's extents ask for huge pages themselves
// (PrepareHeap). No arena of its own for large blocks
// (`oversize_threshold:0`): the document's text is one, and is read page
// after page like the rest.
//
// The thread caches start switched off: when the address space is too small
// for jemalloc to set up a thread's cache as it starts (`ulimit -v` of 12 to
// 18 MB), its first allocation afterwards reads a cache that was never made
// and the process dies of a segmentation fault. Without a cache an
// allocation that finds no room returns null; PrepareHeap switches the cache
// on once an allocation has shown that there is room.
inline constexpr char kHeapSettings[] =
    "thp:default,metadata_thp:disabled,oversize_threshold:0,tcache:false";

// Once an allocation has succeeded: the extents the calling thread's arena
// maps from then on ask for huge pages, and the thread gets its cache.
// Where jemalloc refuses either, the heap works on without it.
void PrepareHeap();

}  // namespace dimensor_app
