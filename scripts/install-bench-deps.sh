#!/usr/bin/env bash
# Installs what the benchmarks need beyond the build's own packages:
# rapidjson for the floor peer of the whole-command benchmark, jq for its jq
# round trip and valgrind for instruction counts.
set -euo pipefail
exec "$(dirname "$0")/install-deps.sh" rapidjson-dev jq valgrind
