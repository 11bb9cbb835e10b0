#!/usr/bin/env bash
# formview's cost on every form of the shared corpus against framehost's start-up, in
# instructions (callgrind), which a busy machine does not change:
#   window  exec to the first paint of formview's window (formview_startup, the marker's dump)
#           on a private Xvfb, the window closed there by x11_probe as a window manager would;
#   png     the whole run of the shipped `formview --png OUT FILE` (offscreen, exec to exit);
# against framehost_startup's own exec to first paint, taken the same way (the median of three
# runs). Prints one row a form, sorted by the window's ratio to framehost (worst last), then the
# worst by the PNG's ratio to the window; writes <build>/bench/formview/instructions.tsv.
#   usage: bench/formview_instructions.sh [FILE...]    (default: every .dfm of the corpus)
# Needs the release build (BENCH_BUILD names another build tree) and the corpus beside the
# repository (FORMS names another folder). JOBS (default 3) forms are measured at once, each job
# with its own X server. BENCH_KEEP_PROFILES names a folder that keeps every profile, for
# callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BENCH_BUILD:-build/release}
jobs=${JOBS:-3}
forms=${FORMS:-../shared/forms-from-the-wild}
formview=$build/tools/formview/formview
bin=$build/bench
out=$build/bench/formview
for program in "$formview" "$bin/formview_startup" "$bin/framehost_startup" "$bin/x11_probe"; do
  [[ -x $program ]] || { echo "formview_instructions.sh: $program missing; build the release preset first" >&2; exit 2; }
done
if (($# > 0)); then
  files=("$@")
else
  [[ -d $forms ]] || { echo "formview_instructions.sh: no corpus at $forms" >&2; exit 2; }
  mapfile -t files < <(find "$forms" -name '*.dfm' -type f | sort)
fi
mkdir -p "$out"
work=$(mktemp -d)
servers=()
cleanup() {
  local pid
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A private X server on a display number of its own choosing; sets `display`.
start_xvfb() {  # name
  local name=$1
  Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$work/$name.display" >/dev/null 2>"$work/$name.xvfb.log" &
  servers+=($!)
  for _ in $(seq 200); do [[ -s $work/$name.display ]] && break; sleep 0.05; done
  [[ -s $work/$name.display ]] || { echo "formview_instructions.sh: Xvfb did not start" >&2; cat "$work/$name.xvfb.log" >&2; exit 2; }
  display=:$(head -1 "$work/$name.display")
}

keep() {  # profile...
  if [[ -n ${BENCH_KEEP_PROFILES:-} ]]; then mkdir -p "$BENCH_KEEP_PROFILES" && cp "$@" "$BENCH_KEEP_PROFILES"/; fi
}

# Instructions from exec to the first paint of COMMAND's window; "failed" when it ends without
# painting or without the marker's dump. The probe's own status line goes to LOG.
to_first_paint() {  # display profile log command...
  local display=$1 profile=$2 log=$3
  shift 3
  rm -f "$profile"*
  if ! DISPLAY=$display QT_QPA_PLATFORM=xcb "$bin/x11_probe" first-paint -- \
    valgrind --tool=callgrind --callgrind-out-file="$profile" "$@" >"$log" 2>&1; then
    echo failed
    return
  fi
  local dump
  dump=$(grep -l '^desc: Trigger: Client Request: first paint' "$profile"* 2>/dev/null | head -1 || true)
  if [[ -z $dump ]]; then echo failed; return; fi
  keep "$dump"
  awk '/^(summary|totals):/ { print $2; exit }' "$dump"
}

# Instructions of a whole `formview --png` run; "failed" when it does not write its picture.
png_run() {  # profile log file
  local profile=$1 log=$2 file=$3
  rm -f "$profile"*
  if ! valgrind --tool=callgrind --callgrind-out-file="$profile" "$formview" --png "$profile.png" "$file" \
    >"$log" 2>&1; then
    echo failed
    return
  fi
  keep "$profile"
  awk '/^(summary|totals):/ { print $2; exit }' "$profile"
}

# One job: every JOBS-th file from its own index, on its own X server.
measure_share() {  # index
  local index=$1 display i file name window png
  servers=()
  trap 'kill "${servers[@]}" 2>/dev/null || true' EXIT  # this job's own X server
  start_xvfb "job$index"
  for ((i = index; i < ${#files[@]}; i += jobs)); do
    file=${files[i]}
    name=${file##*/}
    window=$(to_first_paint "$display" "$work/window.$name" "$work/window.$name.log" "$bin/formview_startup" "$file")
    png=$(png_run "$work/png.$name" "$work/png.$name.log" "$file")
    printf '%s\t%s\t%s\t%s\n' "$file" "$(stat -c %s "$file")" "$window" "$png" >>"$work/rows.$index"
    [[ $window == failed || $png == failed ]] &&
      { echo "formview_instructions.sh: $file:"; cat "$work/window.$name.log" "$work/png.$name.log"; } >&2
    rm -f "$work/window.$name"* "$work/png.$name"*
  done
}

echo "formview_instructions.sh: load average before: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
start_xvfb framehost
framehost=()
for round in 1 2 3; do
  count=$(to_first_paint "$display" "$work/framehost.$round" "$work/framehost.log" "$bin/framehost_startup")
  [[ $count == failed ]] && { echo "formview_instructions.sh: framehost_startup did not paint:" >&2; cat "$work/framehost.log" >&2; exit 1; }
  framehost+=("$count")
done
framehost_paint=$(printf '%s\n' "${framehost[@]}" | sort -g | sed -n 2p)

pids=()
for ((job = 0; job < jobs; job++)); do
  measure_share "$job" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
echo "formview_instructions.sh: load average after: $(cut -d' ' -f1-3 /proc/loadavg)" >&2

tsv=$out/instructions.tsv
{
  printf 'file\tbytes\twindow_instructions\tpng_instructions\twindow_to_framehost\tpng_to_window\n'
  cat "$work"/rows.* | awk -F'\t' -v base="$framehost_paint" 'BEGIN { OFS = "\t" } {
    w = ($3 == "failed") ? "" : sprintf("%.3f", $3 / base)
    p = ($3 == "failed" || $4 == "failed") ? "" : sprintf("%.3f", $4 / $3)
    print $1, $2, $3, $4, w, p
  }' | sort -t$'\t' -k5,5g
} >"$tsv"

printf "framehost's start-up to its first paint: %.2f M instructions (median of %s)\n" \
  "$(awk -v n="$framehost_paint" 'BEGIN { print n / 1e6 }')" "${framehost[*]}"
echo "targets: the window within 1.5x of framehost's start-up, --png within 1.3x of the window"
awk -F'\t' 'NR > 1 {
  w = ($3 == "failed") ? "failed" : sprintf("%8.2f", $3 / 1e6)
  p = ($4 == "failed") ? "failed" : sprintf("%8.2f", $4 / 1e6)
  name = $1; sub(/.*\//, "", name)
  printf "%-12s %9d bytes  window %8s M %6s  png %8s M %6s\n", name, $2, w,
    ($5 == "" ? "" : $5 "x"), p, ($6 == "" ? "" : $6 "x")
}' "$tsv"
echo "the worst --png against its window:"
tail -n +2 "$tsv" | awk -F'\t' '$6 != ""' | sort -t$'\t' -k6,6g | tail -3 |
  awk -F'\t' '{ name = $1; sub(/.*\//, "", name); printf "  %-12s png %.2f M, window %.2f M: %sx\n", name, $4 / 1e6, $3 / 1e6, $6 }'
echo "formview_instructions.sh: the table is in $tsv" >&2
