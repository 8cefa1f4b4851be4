#!/usr/bin/env bash
# Instruction counts of `dimensor size` on the growth documents, and the
# growth figures against their targets. Callgrind counts every instruction
# the command runs, whatever else the machine is doing, so these figures hold
# on a shared machine where times do not.
#
#   bench/measure/count_instructions.sh DOCUMENTS [DIMENSOR]
#
# DOCUMENTS: a folder of the benchmark's growth documents, kept by
#   DIMENSOR_BENCH_KEEP=DOCUMENTS DIMENSOR_BENCH_RUNS=1 \
#     build/bench/dimensor_bench --benchmark_filter=BM_DimensorGrowth
# DIMENSOR: the command to count (build/app/dimensor by default); another
# build of it gives the figures before a change.
#
# Each document is sized as a fresh copy, with `--item` and the names of
# NAME.items when the benchmark kept one beside it. Prints one line a
# document ("name instructions exit-status") and then each growth, its ratio
# and its target; exits 1 when a target is missed, 2 when a document is
# missing or refused. DIMENSOR_COUNT_NAMES (names, blank-separated) counts
# only those documents, and the growths between them.
set -euo pipefail

documents=${1:?usage: $0 DOCUMENTS [DIMENSOR]}
dimensor=${2:-build/app/dimensor}
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

declare -A counted
count() {
  local name=$1 source="$documents/$1.json"
  [ -f "$source" ] || { echo "$source is missing" >&2; exit 2; }
  cp "$source" "$scratch/work.json"
  local items=()
  if [ -f "$documents/$1.items" ]; then
    mapfile -t items <"$documents/$1.items"
    items=(--item "${items[@]}")
  fi
  local status=0
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$dimensor" size "$scratch/work.json" \
    "${items[@]}" >"$scratch/report.txt" 2>"$scratch/valgrind.txt" || status=$?
  # Items whose sizing fails (status 1) are part of the work; a refusal is not.
  if [ "$status" -gt 1 ]; then
    echo "$name: dimensor exited $status" >&2
    exit 2
  fi
  local instructions
  instructions=$(sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' "$scratch/valgrind.txt")
  counted[$name]=$instructions
  printf '%-36s %15s %s\n' "$name" "$instructions" "$status"
}

# name of the larger document, of the smaller, the target ratio, what it holds
growths=(
  "pump_inlets_5000 pump_inlets_1250 5.0 one pump, 4 x the inlet connectors (linear: 4)"
  "pump_inlets_2500 pump_inlets_1250 2.5 one pump, 2 x the inlet connectors (linear: 2)"
  "block_inlets_5000 block_inlets_1250 5.0 one pump, its block listing 4 x the inlets (linear: 4)"
  "plant_copies_1600 plant_copies_100 16.3 16 x the copies, each line name 16 x as many streams (linear: 16)"
  "plant_copies_1600 plant_copies_200 8.15 8 x the copies (linear: 8)"
  "pumps_line_names_shared_10000 pumps_line_names_own_10000 1.1 every stream one line name, against each its own"
  "pumps_line_names_own_10000 pumps_line_names_none_10000 1.1 each stream its own line name, against none"
  "pumps_named_4000 pumps_named_1000 4.5 4 x the pumps, every one named after --item (linear: 4)"
  "pumps_named_2000 pumps_named_1000 2.25 2 x the pumps, every one named after --item (linear: 2)"
  "pumps_named_4000 pumps_whole_4000 1.5 every pump named after --item, against none named"
)

all="pump_inlets_1250 pump_inlets_2500 pump_inlets_5000 block_inlets_1250 block_inlets_5000
     plant_copies_100 plant_copies_200 plant_copies_1600 pumps_line_names_none_10000
     pumps_line_names_own_10000 pumps_line_names_shared_10000 pumps_named_1000 pumps_named_2000
     pumps_named_4000 pumps_whole_1000 pumps_whole_4000"
for name in ${DIMENSOR_COUNT_NAMES:-$all}; do
  count "$name"
done

missed=0
echo
for growth in "${growths[@]}"; do
  read -r larger smaller target what <<<"$growth"
  [ -n "${counted[$larger]:-}" ] && [ -n "${counted[$smaller]:-}" ] || continue
  ratio=$(awk -v a="${counted[$larger]}" -v b="${counted[$smaller]}" 'BEGIN { printf "%.3f", a / b }')
  verdict=$(awk -v r="$ratio" -v t="$target" 'BEGIN { print (r <= t) ? "met" : "MISSED" }')
  [ "$verdict" = met ] || missed=1
  printf '%-30s / %-28s %8s (target %s: %s) %s\n' "$larger" "$smaller" "$ratio" "$target" \
    "$verdict" "$what"
done
exit "$missed"
