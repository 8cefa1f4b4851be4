#!/usr/bin/env bash
# Builds and runs every test twice: a normal build, and one under
# AddressSanitizer and UndefinedBehaviorSanitizer that fails on any report
# and stops on a bare read of a temperature, a pressure or a PERCENT.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
# Where ccache is installed the build goes through it (CMakeLists.txt): paths
# relative to the checkout let another checkout of the same tree hit the
# same entries.
export CCACHE_BASEDIR="$PWD"

# Line tables name a failing test's places; full debug information would
# make every object half as large again and the build a third slower.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# Line tables are all a sanitizer report needs to name its places; full
# debug information only makes the build's objects larger and slower to write.
# The sanitizer build is a checking build too: a value read past the reader
# for its measure stops the run there, so the whole suite walks every path
# with that check on.
# -O1, as the sanitizers' own guides advise: it compiles about as fast as
# -O0 and the suite runs faster under them.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DDIMENSOR_SANITIZE=ON -DDIMENSOR_CHECKED=ON -DDIMENSOR_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"
