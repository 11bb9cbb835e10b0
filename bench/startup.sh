#!/usr/bin/env bash
# Start-up time and peak memory of framehost against the same window built on plain Qt.
# Both programs run offscreen and end themselves once their window has painted, so a run is
# the whole life of the process: start-up, first paint, close, shutdown.
#   usage: bench/startup.sh [runs]      (runs >= 20, default 30; needs the release build)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-30}
warmup=5
rss_runs=10
bin=build/release/bench
programs=(framehost_startup plain_qt_startup)

((runs >= 20)) || { echo "startup.sh: use at least 20 runs" >&2; exit 2; }
for program in "${programs[@]}"; do
  [[ -x $bin/$program ]] || { echo "startup.sh: $bin/$program missing; build the release preset first" >&2; exit 2; }
done
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

hyperfine --shell=none --warmup "$warmup" --runs "$runs" --style basic \
  --export-csv "$work/times.csv" "${programs[@]/#/$bin/}" >&2

# Peak resident set size in KiB, the median of a few runs.
peak_rss() {
  for ((i = 0; i < rss_runs; ++i)); do
    /usr/bin/time -f %M -o "$work/rss" "$1" >/dev/null 2>&1
    cat "$work/rss"
  done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
for program in "${programs[@]}"; do peak_rss "$bin/$program" >"$work/$program.rss"; done

# hyperfine's CSV: command,mean,stddev,median,user,system,min,max (seconds)
awk -F, -v runs="$runs" -v layer_rss="$(cat "$work/framehost_startup.rss")" \
    -v plain_rss="$(cat "$work/plain_qt_startup.rss")" '
  function ms(seconds) { return sprintf("%.1f", seconds * 1000) }
  function mib(kib) { return sprintf("%.1f", kib / 1024) }
  NR == 1 { next }
  { name = $1 ~ /framehost_startup$/ ? "layer" : "plain"
    mean[name] = $2; sd[name] = $3; median[name] = $4; user[name] = $5; sys[name] = $6; min[name] = $7 }
  END {
    rss["layer"] = layer_rss; rss["plain"] = plain_rss
    label["layer"] = "framehost (the layer on Qt)"; label["plain"] = "plain Qt, same window"
    printf "| program (%d runs) | mean ± σ ms | median ms | min ms | user ms | system ms | peak RSS MiB |\n", runs
    print "|---|---:|---:|---:|---:|---:|---:|"
    for (i = 1; i <= 2; ++i) {
      n = i == 1 ? "layer" : "plain"
      printf "| %s | %s ± %s | %s | %s | %s | %s | %s |\n", label[n], ms(mean[n]), ms(sd[n]), ms(median[n]),
             ms(min[n]), ms(user[n]), ms(sys[n]), mib(rss[n])
    }
    printf "| difference | %+.1f ms (%+.0f%%) | %+.1f | %+.1f | %+.1f | %+.1f | %+.1f |\n",
           (mean["layer"] - mean["plain"]) * 1000, (mean["layer"] / mean["plain"] - 1) * 100,
           (median["layer"] - median["plain"]) * 1000, (min["layer"] - min["plain"]) * 1000,
           (user["layer"] - user["plain"]) * 1000, (sys["layer"] - sys["plain"]) * 1000,
           (rss["layer"] - rss["plain"]) / 1024
  }' "$work/times.csv"
