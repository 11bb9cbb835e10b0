#!/usr/bin/env python3
"""Draws the ratios of bench/startup.sh's summary as grouped bars, one group per figure,
plain Qt at 1.0, as an SVG that needs nothing but a browser.

    startup_chart.py summary.tsv chart.svg
"""

import csv
import sys
from xml.sax.saxutils import escape

FIGURES = [
    ("first_paint_ms", "first paint"),
    ("map_ms", "window mapped"),
    ("cpu_ms", "CPU time"),
    ("peak_rss_kib", "peak RSS"),
    ("instructions", "instructions to first paint"),
    ("instructions_to_exit", "instructions, start to exit"),
    ("switch_ms", "frame switch, click to last paint"),
]
PROGRAMS = [
    ("framehost_startup", "framehost", "#2f6db5"),
    ("plain_qt_startup", "the same window on plain Qt", "#9a9a9a"),
    ("least_qt_startup", "the least Qt window", "#d9a441"),
]
BAR, GAP, GROUP_GAP = 16, 3, 22
LEFT, RIGHT, TOP = 230, 60, 60
PLOT_WIDTH = 420
SCALE_MAX = 1.4


def main(summary_path, chart_path):
    ratios = {}
    with open(summary_path, newline="") as summary:
        for row in csv.DictReader(summary, delimiter="\t"):
            ratios[(row["program"], row["figure"])] = float(row["ratio_to_plain_qt"])

    figures = [(kind, label) for kind, label in FIGURES if any((p, kind) in ratios for p, _, _ in PROGRAMS)]
    group_height = len(PROGRAMS) * (BAR + GAP) + GROUP_GAP
    height = TOP + len(figures) * group_height + 40
    width = LEFT + PLOT_WIDTH + RIGHT
    x_of = lambda ratio: LEFT + PLOT_WIDTH * min(ratio, SCALE_MAX) / SCALE_MAX

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'font-family="sans-serif" font-size="12">',
             f'<rect width="{width}" height="{height}" fill="white"/>',
             f'<text x="{LEFT}" y="20" font-size="14" font-weight="bold">Start-up and switching, ratio to plain Qt '
             f'(medians; shorter is better)</text>']
    for i, (_, label, colour) in enumerate(PROGRAMS):
        x = 20 + i * 220
        parts.append(f'<rect x="{x}" y="32" width="12" height="12" fill="{colour}"/>')
        parts.append(f'<text x="{x + 16}" y="42">{escape(label)}</text>')
    for tick in (0.0, 0.5, 1.0, 1.05, 1.4):
        x = x_of(tick)
        dash = ' stroke-dasharray="4 3"' if tick not in (0.0, 1.0) else ""
        parts.append(f'<line x1="{x:.1f}" y1="{TOP - 6}" x2="{x:.1f}" y2="{height - 34}" stroke="#555"'
                     f' stroke-width="{1.5 if tick == 1.0 else 0.6}"{dash}/>')
        parts.append(f'<text x="{x:.1f}" y="{height - 20}" text-anchor="middle">{tick:g}</text>')
    for g, (kind, label) in enumerate(figures):
        y0 = TOP + g * group_height
        parts.append(f'<text x="{LEFT - 8}" y="{y0 + 1.5 * (BAR + GAP) + 4}" text-anchor="end">{escape(label)}</text>')
        for i, (program, _, colour) in enumerate(PROGRAMS):
            ratio = ratios.get((program, kind))
            if ratio is None:
                continue
            y = y0 + i * (BAR + GAP)
            parts.append(f'<rect x="{LEFT}" y="{y}" width="{x_of(ratio) - LEFT:.1f}" height="{BAR}" fill="{colour}"/>')
            parts.append(f'<text x="{x_of(ratio) + 4:.1f}" y="{y + BAR - 4}">{ratio:.3f}</text>')
    parts.append("</svg>")
    with open(chart_path, "w") as chart:
        chart.write("\n".join(parts) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
