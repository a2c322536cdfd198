// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The module's own entry points that its other parts call as the page
// does: a text into a slot, and the plot command on the slots' texts.
#pragma once

extern "C" {
char *splineIn(int slot, int size);
int splinePlot(int width, int height, double devicePixelRatio);
}

// The slots splineIn writes the two fields' texts into.
enum EntrySlot { countEntry = 0, coordinatesEntry = 1 };
