// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Where the document's plots are drawn. The drawing area takes the size it
// shows before a drawing and brings the screen up to it afterwards, however
// the drawing ends; the document needs nothing else of it.
#pragma once

#include "plot/canvas.h"

#include <functional>

class DrawingSurface {
public:
    virtual void drawWith(const std::function<void(Unit1::TDrawingArea &)> &draw) = 0;

protected:
    ~DrawingSurface() = default;
};
