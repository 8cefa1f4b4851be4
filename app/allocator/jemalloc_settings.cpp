// The allocator's settings for the dimensor command, linked in only with
// jemalloc (see app/CMakeLists.txt).
//
// A run touches every page of a large store once, and the faults of 4 KiB
// pages cost about as much as the work on them: with transparent huge pages
// for the heap and jemalloc's own metadata, one fault serves 2 MiB.
extern "C" {
// Read by jemalloc when it starts (its documented compile-time setting).
const char* malloc_conf = "thp:always,metadata_thp:always";
}
