#!/usr/bin/env python3
"""Summarises bench/startup.sh's raw figures: the median of each figure per program, and its
ratio to plain Qt, as a Markdown table on stdout and as a TSV for bench/startup_chart.py.

    startup_report.py raw.tsv summary.tsv
"""

import csv
import math
import statistics
import sys

PROGRAMS = [
    ("framehost_startup", "framehost"),
    ("plain_qt_startup", "the same window on plain Qt"),
    ("least_qt_startup", "the least Qt window (one QLabel)"),
]
BASELINE = "plain_qt_startup"
# (kind, column heading, how a median is printed)
FIGURES = [
    ("first_paint_ms", "first paint ms", "{:.1f}"),
    ("map_ms", "map ms", "{:.1f}"),
    ("cpu_ms", "CPU ms", "{:.1f}"),
    ("peak_rss_kib", "peak RSS MiB", None),
    ("instructions", "instructions to first paint (M)", None),
    ("instructions_to_exit", "instructions to exit (M)", None),
    ("switch_ms", "frame switch ms", "{:.2f}"),
]


def shown(kind, value, style):
    if value is None:
        return "–"
    if kind == "peak_rss_kib":
        return f"{value / 1024:.1f}"
    if kind.startswith("instructions"):
        return f"{value / 1e6:.2f}"
    return style.format(value)


def main(raw_path, summary_path):
    values = {}
    with open(raw_path, newline="") as raw:
        for row in csv.DictReader(raw, delimiter="\t"):
            value = float(row["value"])
            if not math.isnan(value):
                values.setdefault((row["program"], row["kind"]), []).append(value)

    medians = {key: statistics.median(v) for key, v in values.items()}
    counts = {key: len(v) for key, v in values.items()}

    with open(summary_path, "w", newline="") as summary:
        out = csv.writer(summary, delimiter="\t", lineterminator="\n")
        out.writerow(["program", "label", "figure", "median", "ratio_to_plain_qt", "samples"])
        for program, label in PROGRAMS:
            for kind, heading, _ in FIGURES:
                median = medians.get((program, kind))
                base = medians.get((BASELINE, kind))
                if median is None:
                    continue
                ratio = median / base if base else float("nan")
                out.writerow([program, label, kind, f"{median:.6g}", f"{ratio:.4f}", counts[(program, kind)]])

    print("| program | " + " | ".join(heading for _, heading, _ in FIGURES) + " |")
    print("|---|" + "---:|" * len(FIGURES))
    for program, label in PROGRAMS:
        cells = []
        for kind, _, style in FIGURES:
            median = medians.get((program, kind))
            base = medians.get((BASELINE, kind))
            cell = shown(kind, median, style)
            if median is not None and base:
                # Instruction counts repeat within 0.2%, so their ratios carry a third digit.
                cell += f" ({median / base:.3f})" if kind.startswith("instructions") else f" ({median / base:.2f})"
            cells.append(cell)
        print(f"| {label} | " + " | ".join(cells) + " |")
    samples = {kind: max((counts.get((p, kind), 0) for p, _ in PROGRAMS), default=0) for kind, _, _ in FIGURES}
    print()
    print("Medians; in brackets the ratio to plain Qt. Samples per program: "
          + ", ".join(f"{heading} {samples[kind]}" for kind, heading, _ in FIGURES) + ".")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
