#!/usr/bin/env bash
# Start-up and frame switching of framehost against the same window on plain Qt and against
# the least window Qt can show, measured from outside through the programs' real X11 windows
# on a private Xvfb. The three programs run interleaved, so that a change in the machine's
# load hits all of them alike.
#   usage: bench/startup.sh [runs] [callgrind runs] [switch clicks]    (defaults 21 3 40)
# Needs the release build (BENCH_BUILD names another build tree, e.g. one configured with
# other flags). Prints the table; the figures go to <build>/bench/startup/ (raw.tsv,
# summary.tsv); bench/startup_chart.py draws the ratios from summary.tsv.
# Every run is a program's whole life: the probe closes the window (WM_DELETE_WINDOW) at its
# first paint and waits for the program to end.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-21}
callgrind_runs=${2:-3}
switch_clicks=${3:-40}
switch_sessions=3
build=${BENCH_BUILD:-build/release}
bin=$build/bench
programs=(framehost_startup plain_qt_startup least_qt_startup)
out=$build/bench/startup
probe=$bin/x11_probe

for program in "${programs[@]}" x11_probe; do
  [[ -x $bin/$program ]] || { echo "startup.sh: $bin/$program missing; build the release preset first" >&2; exit 2; }
done
[[ -x $build/app/framehost ]] || { echo "startup.sh: $build/app/framehost missing" >&2; exit 2; }
mkdir -p "$out"
work=$(mktemp -d)
xvfb_pid=
cleanup() { [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

# A private X server on a display number of its own choosing.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || { echo "startup.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 2; }
export DISPLAY=:$(head -1 "$work/display")
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS XAUTHORITY

echo "startup.sh: load average before: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
raw=$out/raw.tsv
printf 'program\tkind\trun\tvalue\n' >"$raw"
record() { printf '%s\t%s\t%s\t%s\n' "$@" >>"$raw"; }

# Each round runs the three programs in a rotated order.
rotated() {
  local shift=$(($1 % ${#programs[@]}))
  echo "${programs[@]:shift}" "${programs[@]:0:shift}"
}

# Start-up: map, first paint, CPU and peak RSS of the whole run (start, paint, close, exit).
for ((round = -2; round < runs; ++round)); do
  for program in $(rotated $((round + 2))); do
    read -r map paint user system rss status < <("$probe" first-paint -- "$bin/$program")
    ((status == 0)) || { echo "startup.sh: $program ended with status $status" >&2; exit 1; }
    ((round < 0)) && continue  # warm-up: the page cache and fontconfig's caches
    record "$program" map_ms "$round" "$map"
    record "$program" first_paint_ms "$round" "$paint"
    record "$program" cpu_ms "$round" "$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')"
    record "$program" peak_rss_kib "$round" "$rss"
  done
done

# Instructions, counted by callgrind, in two runs of each program per round:
#   instructions          exec to the end of the first paint (the marker's dump);
#   instructions_to_exit  exec to the process's end, closed at the first paint, of the shipped
#                         framehost itself and of the references with their marker off, so that
#                         the run is the program's own and nothing else.
# callgrind_run NAME OUTPUT COMMAND...: one run, its profile in OUTPUT*.
callgrind_run() {
  local name=$1 output=$2
  shift 2
  "$probe" first-paint -- valgrind --tool=callgrind --callgrind-out-file="$output" "$@" >/dev/null 2>"$work/valgrind.log" ||
    { echo "startup.sh: callgrind run of $name failed" >&2; cat "$work/valgrind.log" >&2; exit 1; }
  # BENCH_KEEP_PROFILES names a folder that keeps the profiles, for callgrind_annotate.
  if [[ -n ${BENCH_KEEP_PROFILES:-} ]]; then mkdir -p "$BENCH_KEEP_PROFILES" && cp "$output"* "$BENCH_KEEP_PROFILES"/; fi
}
for ((round = 0; round < callgrind_runs; ++round)); do
  for program in $(rotated "$round"); do
    profile=$work/cg.$program.$round
    callgrind_run "$program" "$profile.paint" "$bin/$program"
    dump=$(grep -l '^desc: Trigger: Client Request: first paint' "$profile.paint"* | head -1)
    [[ -n $dump ]] || { echo "startup.sh: no first-paint dump from $program" >&2; exit 1; }
    record "$program" instructions "$round" "$(awk '/^(summary|totals):/ { print $2; exit }' "$dump")"

    command=("$bin/$program")
    [[ $program == framehost_startup ]] && command=("$build/app/framehost")
    BENCH_NO_MARKER=1 callgrind_run "$program" "$profile.exit" "${command[@]}"
    [[ $(ls "$profile.exit"* | wc -l) == 1 ]] || { echo "startup.sh: $program dumped its counts in a whole run" >&2; exit 1; }
    record "$program" instructions_to_exit "$round" "$(awk '/^totals:/ { print $2 }' "$profile.exit")"
    rm -f "$profile".*
  done
done

# Frame switching: Button2, Button3, Button1 in turn, click to the last paint it causes.
clicks=(141,20 222,20 61,20)
for ((session = 0; session < switch_sessions; ++session)); do
  for program in framehost plain_qt_startup; do
    case $program in
      framehost) command=("$build/app/framehost"); name=framehost_startup ;;
      *) command=("$bin/$program"); name=$program ;;
    esac
    n=0
    while read -r latency; do
      record "$name" switch_ms "$session.$((n++))" "$latency"
    done < <(BENCH_NO_MARKER=1 "$probe" switch-latency "$switch_clicks" "${clicks[@]}" -- "${command[@]}")
  done
done
echo "startup.sh: load average after: $(cut -d' ' -f1-3 /proc/loadavg)" >&2

python3 bench/startup_report.py "$raw" "$out/summary.tsv"
