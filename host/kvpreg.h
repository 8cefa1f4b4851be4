// Host install folders read from the registry.
#pragma once

#include <cstddef>

// The folder registered under `key` ("SourceDir", "SystemCacheDir",
// "ClipboardDir"), cut to `size`; nonzero when found.
int KVPRegGetInstallDir(const char* key, char* folder, std::size_t size);
