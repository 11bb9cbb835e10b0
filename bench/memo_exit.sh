#!/usr/bin/env bash
# The time from the main window's close to the exit, and the peak resident size, with 1, 10 and
# 100 MB pasted into Frame1's memo: framehost against the same window on plain Qt. Each run has
# a private Xvfb, on which xclip owns the clipboard with the text, as another program would.
#   bench/memo_exit.sh [BUILD_DIR [RUNS]]    build/release and 3 runs unless given
# Prints one line a run, and the median of each program and size.
set -euo pipefail
build=${1:-build/release}
runs=${2:-3}
for program in framehost_memo_exit plain_qt_memo_exit; do
  [[ -x $build/bench/$program ]] || { echo "memo_exit: no $build/bench/$program (build the release preset)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Lines of mixed length, as a log or a listing has them; the same bytes for both programs.
make_text() {  # MEGABYTES FILE
  python3 - "$1" "$2" <<'PY'
import sys
size, path = int(sys.argv[1]) * 1_000_000, sys.argv[2]
with open(path, "w") as out:
    written, line = 0, 0
    while written < size:
        text = f"line {line}: " + chr(ord("a") + line % 26) * (line % 97) + "\n"
        out.write(text)
        written += len(text)
        line += 1
PY
}

# One run under its own X server: xclip serves the file, the program pastes it and closes.
one_run() {  # PROGRAM FILE
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    xclip -selection clipboard -i "$2"
    BENCH_NO_MARKER=1 "$1"
  ' one_run "$build/bench/$1" "$2" | tail -n 1
}

printf '%s\t%s\t%s\t%s\n' program memo_mb close_to_exit_ms peak_rss_mib > "$work/runs.tsv"
for megabytes in 1 10 100; do
  make_text "$megabytes" "$work/text"
  for ((run = 1; run <= runs; ++run)); do
    for program in framehost_memo_exit plain_qt_memo_exit; do
      line=$(one_run "$program" "$work/text")
      echo "$program $line"
      read -r exit_ms peak <<<"$(sed -E 's/.*close_to_exit_ms=([0-9]+) peak_rss_mib=([0-9]+).*/\1 \2/' <<<"$line")"
      printf '%s\t%s\t%s\t%s\n' "${program%_memo_exit}" "$megabytes" "$exit_ms" "$peak" >> "$work/runs.tsv"
    done
  done
done

echo
echo "median of $runs runs: program, memo MB, close to exit (ms), peak RSS (MiB)"
python3 - "$work/runs.tsv" <<'PY'
import csv, statistics, sys
rows = list(csv.DictReader(open(sys.argv[1]), delimiter="\t"))
for key in sorted({(r["program"], int(r["memo_mb"])) for r in rows}, key=lambda k: (k[1], k[0])):
    mine = [r for r in rows if (r["program"], int(r["memo_mb"])) == key]
    print(f"{key[0]}\t{key[1]}\t{statistics.median(int(r['close_to_exit_ms']) for r in mine)}\t"
          f"{statistics.median(int(r['peak_rss_mib']) for r in mine)}")
PY
