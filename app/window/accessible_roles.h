// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The roles a screen reader expects of the window and its drawing area: Qt
// offers any plain widget as a filler, so the main window is given the role
// of a window (a frame on the accessibility bus) and the drawing area that of
// a graphic (an image). Names and descriptions stay Qt's.
#pragma once

// Once for the whole program; calls after the first do nothing.
void installAccessibleRoles();
