#!/usr/bin/env bash
# The binding fuzz target's speed and reach: inputs run per CPU second (user and system) on one
# core, and what replaying its committed corpus reaches (libFuzzer's cov: and ft: once the corpus
# has run). Each run starts from a copy of the committed corpus, with a fixed seed and the
# options of the fuzz stage of scripts/test; the rate is the median of several runs.
#   usage: bench/fuzz_binding.sh [runs] [inputs]    (default 3 runs of 5000 inputs)
# Needs the fuzz build (cmake --preset fuzz; cmake --build --preset fuzz -j3 --target
# fuzz_form_binding); BENCH_BUILD names another build tree, FUZZ_OPTIONS replaces the options
# (to compare with others, e.g. FUZZ_OPTIONS=-entropic=1).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-3}
inputs=${2:-5000}
target=${BENCH_BUILD:-build/fuzz}/tests/fuzz/fuzz_form_binding
[[ -x $target ]] || { echo "fuzz_binding.sh: $target missing; build the fuzz preset's target first" >&2; exit 2; }
read -r -a options <<<"${FUZZ_OPTIONS--entropic=0}"
# One core, as the fuzz stage runs one process: the last one the machine has.
pin=()
command -v taskset >/dev/null && pin=(taskset -c "$(($(nproc) - 1))")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
median_of() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$work/rates"
for ((i = 0; i < runs; i++)); do
  rm -rf "$work/corpus" "$work/new" && cp -r tests/fuzz/binding_corpus "$work/corpus" && mkdir "$work/new"
  if ! /usr/bin/time -f '%U %S' -o "$work/time" "${pin[@]}" "$target" -runs="$inputs" -seed=$((i + 1)) \
       -max_len=4096 -timeout=10 -dict=tests/fuzz/binding.dict "${options[@]}" "$work/new" "$work/corpus" \
       >/dev/null 2>"$work/log"; then
    tail -n 30 "$work/log" >&2
    echo "fuzz_binding.sh: the target found a fault (above)" >&2
    exit 1
  fi
  awk -v n="$inputs" 'END { printf "%.1f\n", n / ($1 + $2) }' "$work/time" >>"$work/rates"
  ((i > 0)) || grep -m1 'INITED' "$work/log" | sed -E 's/.*(cov: [0-9]+ ft: [0-9]+ corp: [0-9]+).*/corpus replayed: \1/'
done
printf 'inputs per CPU second: %s (median of %d runs of %d inputs; each: %s)\n' \
  "$(median_of <"$work/rates")" "$runs" "$inputs" "$(paste -sd' ' "$work/rates")"
