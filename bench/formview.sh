#!/usr/bin/env bash
# formview from a description to its PNG file, without a display: the median-size form of the
# shared corpus (a typical one) and the largest, each run several times; the medians of wall
# time and peak memory, against framehost's own start-up to its first paint (startup.sh's
# summary, bench/startup-summary.tsv unless the build has a newer one), as a ratio.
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

# Wall time from the shell's clock in nanoseconds (time(1) counts in hundredths of a second, too
# coarse for a small form), peak memory from time(1). A run that fails stops the benchmark with
# formview's message: a figure of a failed run would measure nothing.
measure() {  # label file
  local label=$1 file=$2 i start end seconds kib
  : >"$work/ms"
  : >"$work/kib"
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    if ! /usr/bin/time -f '%M' -o "$work/time" "$formview" --png "$work/out.png" "$file" 2>"$work/err"; then
      echo "formview.sh: formview failed on $file:" >&2
      cat "$work/err" >&2
      exit 1
    fi
    end=$(date +%s%N)
    echo $(((end - start) / 1000)) | awk '{ print $1 / 1000 }' >>"$work/ms"
    tail -n 1 "$work/time" >>"$work/kib"
  done
  local ms
  ms=$(median_of <"$work/ms")
  printf '%-8s %-12s %8s bytes %8.1f ms %8s KiB' "$label" "${file##*/}" "$(stat -c %s "$file")" \
    "$ms" "$(median_of <"$work/kib")"
  [[ -n $startup ]] && awk -v ms="$ms" -v s="$startup" 'BEGIN { printf "  %.2fx start-up", ms / s }'
  echo
}

summary=$build/bench/startup/summary.tsv
[[ -f $summary ]] || summary=bench/startup-summary.tsv
startup=$(awk -F'\t' '$1 == "framehost_startup" && $3 == "first_paint_ms" { print $4 }' "$summary")
echo "formview --png, median of $runs runs (framehost's start-up to its first paint: ${startup:-?} ms, $summary)"
echo "targets: the median form within 1.5x of framehost's start-up, the largest form under 1 s"
measure median "$median"
measure largest "$largest"
