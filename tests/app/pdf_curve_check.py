# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Whether every sample of a curve's CSV lies within 0.01 pixel of the black
# strokes of a PDF page (its content uncompressed by qpdf --qdf): the PDF of
# the curve itself holds the curve. Arguments: the PDF, the CSV, the page's
# width and height in pixels.
import csv
import math
import sys

pdf, table, width, height = sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4])

tokens = []
with open(pdf, "rb") as f:
    for line in f.read().decode("latin-1").splitlines():
        tokens.extend(line.split())

# The stroked paths in black: lists of Bezier segments, each a list of points.
paths, path, operands, black, at = [], [], [], False, None
for token in tokens:
    try:
        operands.append(float(token))
        continue
    except ValueError:
        pass
    if token == "SCN":
        black = operands[-3:] == [0, 0, 0]
    elif token == "m":
        at = (operands[-2], operands[-1])
    elif token == "l":
        path.append([at, (operands[-2], operands[-1])])
        at = path[-1][-1]
    elif token == "c":
        v = operands[-6:]
        path.append([at, (v[0], v[1]), (v[2], v[3]), (v[4], v[5])])
        at = path[-1][-1]
    elif token == "S":
        if black:
            paths.extend(path)
        path = []
    elif token in ("n", "f", "B", "f*", "B*"):
        path = []
    operands = []


def point(segment, t):
    q = list(segment)
    while len(q) > 1:
        q = [((1 - t) * a[0] + t * b[0], (1 - t) * a[1] + t * b[1]) for a, b in zip(q, q[1:])]
    return q[0]


def distance(p, segment):
    d = lambda t: math.dist(p, point(segment, t))
    # Points a pixel or so apart, then narrowed down around the nearest.
    steps = max(8, int(sum(math.dist(a, b) for a, b in zip(segment, segment[1:]))))
    best = min(range(steps + 1), key=lambda s: d(s / steps))
    low, high = max(0.0, (best - 1) / steps), min(1.0, (best + 1) / steps)
    for _ in range(60):
        a, b = low + (high - low) / 3, high - (high - low) / 3
        if d(a) < d(b):
            high = b
        else:
            low = a
    return min(d((low + high) / 2), d(best / steps))


with open(table, newline="") as f:
    rows = list(csv.reader(f))
samples = [(float(r[2]) * 5 + 0.5, float(r[3]) * 5 + 0.5) for r in rows[1:rows.index([])]]
assert paths, "no black strokes"
checked = 0
for p in samples:
    if not (-0.45 <= p[0] <= width + 0.45 and -0.45 <= p[1] <= height + 0.45):
        continue
    near = [s for s in paths if min(q[0] for q in s) - 1 <= p[0] <= max(q[0] for q in s) + 1
            and min(q[1] for q in s) - 1 <= p[1] <= max(q[1] for q in s) + 1]
    gap = min((distance(p, s) for s in near), default=math.inf)
    assert gap <= 0.01, f"sample {p} lies {gap} from the path"
    checked += 1
assert checked > 100, checked
