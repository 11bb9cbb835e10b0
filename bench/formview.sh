#!/usr/bin/env bash
# formview from a description to its PNG file, without a display: the median-size form of the
# shared corpus (a typical one) and the largest, each run several times; the medians of wall
# time and peak memory, against framehost's own start-up to its first paint (startup.sh's
# summary, bench/startup-summary.tsv unless the build has a newer one).
#   usage: bench/formview.sh [runs]    (default 11)
# Needs the release build (BENCH_BUILD names another build tree) and the corpus beside the
# repository (FORMS names another folder).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-11}
build=${BENCH_BUILD:-build/release}
formview=$build/tools/formview/formview
forms=${FORMS:-../shared/forms-from-the-wild}
[[ -x $formview ]] || { echo "formview.sh: $formview missing; build the release preset first" >&2; exit 2; }
[[ -d $forms ]] || { echo "formview.sh: no corpus at $forms" >&2; exit 2; }

mapfile -t by_size < <(find "$forms" -name '*.dfm' -type f -printf '%s %p\n' | sort -n | cut -d' ' -f2-)
median=${by_size[$((${#by_size[@]} / 2))]}
largest=${by_size[-1]}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median_of() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {  # label file
  local label=$1 file=$2 i
  : >"$work/ms"
  : >"$work/kib"
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f '%e %M' -o "$work/time" "$formview" --png "$work/out.png" "$file" 2>/dev/null
    read -r seconds kib <"$work/time"
    awk -v s="$seconds" 'BEGIN { print s * 1000 }' >>"$work/ms"
    echo "$kib" >>"$work/kib"
  done
  printf '%-8s %-40s %8s bytes %8.0f ms %8s KiB\n' "$label" "${file##*/}" "$(stat -c %s "$file")" \
    "$(median_of <"$work/ms")" "$(median_of <"$work/kib")"
}

summary=$build/bench/startup/summary.tsv
[[ -f $summary ]] || summary=bench/startup-summary.tsv
startup=$(awk -F'\t' '$1 == "framehost_startup" && $3 == "first_paint_ms" { print $4 }' "$summary")
echo "formview --png, median of $runs runs (framehost's start-up to its first paint: ${startup:-?} ms, $summary)"
measure median "$median"
measure largest "$largest"
