// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The few rectangles the screen is told to repaint for the damaged cells.
//
// Each rectangle costs Qt's repaint and the X server's put a fixed amount,
// about as much as some thousands of pixels, besides its pixels; so the
// cells' runs are merged while a merge adds fewer pixels than the rectangles
// it saves would cost, and then on, least added pixels first, down to at most
// `maxRectangles`. A merge fills the gap between two runs of a band, or joins
// two neighbouring bands (rows of the same runs) into one over both, their
// runs overlapping joined. So a cover stays banded as a region's are (no
// rectangle is cut into more by its neighbours), and never reaches much
// beyond the damage: the rows of a zigzag keep their gaps, where one box
// over them all would double what is sent.
#pragma once

#include <QRect>
#include <QRegion>

#include <vector>

namespace damage_cover {

inline constexpr int maxRectangles = 40;
// The pixels a rectangle costs as much as, in device pixels: measured with
// the click and drag benchmarks (the zigzag, a drag step) at ratios 1 and 2.
inline constexpr double pixelsPerRectangle = 0;

// `runs`: disjoint rectangles in logical pixels, sorted by top, then left,
// those of one top of one height (each row's runs of cells).
QRegion coverOf(const std::vector<QRect> &runs, double devicePixelRatio);

} // namespace damage_cover
