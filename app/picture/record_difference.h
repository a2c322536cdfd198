// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Which steps of a drawing differ from the one shown, when both are drawn on
// the same blank picture of one size: the steps of the two matched one to one
// in their order, where a matched pair is the same step, and the rest told
// apart. A pixel that no unmatched step covers is covered by the same steps
// in the same order in both drawings, so it keeps its colour; redrawing the
// cells under the unmatched steps (erased and new) brings the picture up to
// the new drawing.
//
// The matching is what the plotter's drawings give it: the frame first, then
// the polygon, the markers and the curve's pieces, each as many steps as
// before when a point moves. It takes the steps at the same places, or, where
// the counts differ, those the same distance from the start up to a place and
// from the end after it, that place chosen to match the most.
#pragma once

#include "picture/drawing_record.h"

#include <cstddef>
#include <vector>

struct RecordDifference {
    // Indices into the shown drawing's steps and into the new one's.
    std::vector<std::size_t> erased, drawn;
};

// Whether the difference can tell what changed: both drawings start on one
// blank colour at one size and neither resizes.
bool comparable(const DrawingRecord &shown, const DrawingRecord &next);
// The steps of `shown` and of `next` left unmatched; the two must be comparable.
RecordDifference differingSteps(const DrawingRecord &shown, const DrawingRecord &next);
