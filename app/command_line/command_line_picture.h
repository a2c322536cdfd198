// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The picture made without the window: `spline --output FILE` with the two
// fields' texts as options draws on Qt's offscreen platform, so that no
// display is needed, and writes PNG, SVG or PDF.
#pragma once

#include <optional>

// The exit code when the command line asks for a picture, once it is
// written or refused: 0 done; 1 for an input that does not convert, a range
// error (the file then holds what was drawn) or a failed write; 2 for a
// command line that is not a valid one. Nothing otherwise: the window's run.
// endOnSignals is called first when it asks for one: the termination
// signals are the program's, and without a window they end it at once.
std::optional<int> runCommandLinePicture(int argc, char **argv, void (*endOnSignals)());
