#!/usr/bin/env bash
# Installs what is missing, builds the dimensor command and sizes every example
# plant (on copies, so the examples themselves stay as shipped).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target dimensor
out=$(mktemp -d)
for example in examples/*.json; do
  name=$(basename "$example")
  cp "$example" "$out/$name"
  build/app/dimensor size "$out/$name"
  echo "sized document: $out/$name"
done
