#!/usr/bin/env bash
# Installs what is missing, builds the dimensor command and sizes every example
# plant (on copies, so the examples themselves stay as shipped).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# One compiler per core, as far as memory goes: a compiler of the larger
# sources takes half a GiB (a little more is left for the linker and the
# rest of the machine), and a small machine that runs out of memory stops
# the build rather than slowing it.
kib_per_job=$((768 * 1024))
available_kib=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || true)
jobs=$(nproc)
if [ -n "$available_kib" ]; then
  by_memory=$((available_kib / kib_per_job))
  [ "$by_memory" -lt 1 ] && by_memory=1
  [ "$by_memory" -lt "$jobs" ] && jobs=$by_memory
fi
# Where ccache is installed the build goes through it (CMakeLists.txt): paths
# relative to the checkout let another checkout of the same tree hit the
# same entries.
export CCACHE_BASEDIR="$PWD"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target dimensor
out=$(mktemp -d)
for example in examples/*.json; do
  name=$(basename "$example")
  cp "$example" "$out/$name"
  build/app/dimensor size "$out/$name"
  echo "sized document: $out/$name"
done
