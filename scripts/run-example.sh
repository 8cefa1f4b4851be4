#!/usr/bin/env bash
# Installs what is missing, builds the dimensor command and sizes the example
# plant (on a copy, so the example itself stays as shipped).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target dimensor
out=$(mktemp -d)
cp examples/plant.json "$out/plant.json"
build/app/dimensor size "$out/plant.json"
echo "sized document: $out/plant.json"
cp examples/solids.json "$out/solids.json"
build/app/dimensor size "$out/solids.json"
echo "sized document: $out/solids.json"
