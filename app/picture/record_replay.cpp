// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/record_replay.h"

#include "picture/drawing_record.h"
#include "picture/picture_rasteriser.h"

// Sends the record's steps to the rasteriser in their order, as later ones cover earlier ones. A
// full replay sets the start size before it clears, so that the blank colour fills that size, and
// then runs as a partial one from step 0.
void replay(const DrawingRecord &record, PictureRasteriser &onto)
{
    onto.resize(record.startSize());
    onto.clear(record.blankColor());
    replayFrom(record, 0, onto);
}

void replayFrom(const DrawingRecord &record, std::size_t first, PictureRasteriser &onto)
{
    const auto &steps = record.steps();
    for (std::size_t s = first; s < steps.size(); ++s) {
        const DrawingRecord::Step &step = steps[s];
        switch (step.kind) {
        case DrawingRecord::Step::Kind::Rectangle:
            onto.rectangle(QRect(step.from, step.to), step.brush, step.pen);
            break;
        case DrawingRecord::Step::Kind::Line:
            onto.line(step.from, step.to, step.pen);
            break;
        case DrawingRecord::Step::Kind::Resize:
            // A resize step holds its width and height in from.
            onto.resize(QSize(step.from.x(), step.from.y()));
            break;
        }
    }
    onto.resize(record.size());
}
