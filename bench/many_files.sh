#!/usr/bin/env bash
# Many forms in one run against one run per form: formconv --output-dir and formview --png-dir
# over every description of the shared corpus, against formconv and formview --png started once
# for each file. The cost is the CPU time (user and system) of all the processes, which a busy
# machine inflates less than the wall time; both are medians of several runs.
#   usage: bench/many_files.sh [runs]    (default 5)
# Needs the release build (BENCH_BUILD names another build tree) and the corpus beside the
# repository (FORMS names another folder).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
build=${BENCH_BUILD:-build/release}
formconv=$build/tools/formconv/formconv
formview=$build/tools/formview/formview
forms=${FORMS:-../shared/forms-from-the-wild}
for tool in "$formconv" "$formview"; do
  [[ -x $tool ]] || { echo "many_files.sh: $tool missing; build the release preset first" >&2; exit 2; }
done
[[ -d $forms ]] || { echo "many_files.sh: no corpus at $forms" >&2; exit 2; }

mapfile -t files < <(find "$forms" -name '*.dfm' -type f | sort)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median_of() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Runs `script` (bash, the files as its arguments) and appends "CPU WALL" in seconds, the CPU
# time (user and system) of every process it started. A file that does not convert (one of the
# corpus needs its code page named) fails alike both ways, and is no failure of the benchmark;
# anything worse is.
cost() {  # script
  local status=0
  /usr/bin/time -f '%U %S %e' -o "$work/time" bash -c "$1" bench "${files[@]}" >/dev/null 2>"$work/err" || status=$?
  if ((status > 1)); then
    echo "many_files.sh: the run ended with status $status:" >&2
    cat "$work/err" >&2
    exit 1
  fi
  awk 'END { printf "%.3f %.3f\n", $1 + $2, $3 }' "$work/time"
}

measure() {  # label script
  local i
  : >"$work/samples"
  for ((i = 0; i < runs; i++)); do
    rm -rf "$work/out" && mkdir "$work/out"
    cost "$2" >>"$work/samples"
  done
  local cpu wall
  cpu=$(cut -d' ' -f1 <"$work/samples" | median_of)
  wall=$(cut -d' ' -f2 <"$work/samples" | median_of)
  printf '%-34s %8.3f s CPU %8.3f s wall\n' "$1" "$cpu" "$wall"
  echo "$cpu" >"$work/last"
}

ratio() {  # one-run cost, per-file cost
  awk -v one="$1" -v each="$2" 'BEGIN { printf "  one run costs %.3f of one run per file (target: at most 0.25)\n", one / each }'
}

out=$work/out
echo "${#files[@]} descriptions of $forms, median of $runs runs"
measure "formconv, one run per file" \
  "s=0; for f; do '$formconv' \"\$f\" '$out'/\"\${f##*/}\" || s=1; done; exit \$s"
each=$(cat "$work/last")
measure "formconv --output-dir, one run" "'$formconv' --output-dir '$out' \"\$@\""
ratio "$(cat "$work/last")" "$each"

measure "formview --png, one run per file" \
  "s=0; for f; do '$formview' --png '$out'/\"\${f##*/}.png\" \"\$f\" || s=1; done; exit \$s"
each=$(cat "$work/last")
measure "formview --png-dir, one run" "'$formview' --png-dir '$out' \"\$@\""
ratio "$(cat "$work/last")" "$each"
