// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A canvas and drawing area that remember every call, for comparing the
// plotter's output call for call.
#pragma once

#include "plot/canvas.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

namespace testing_support {

// What one segment draws: 100 pieces of MoveTo and LineTo, then the LineTo
// that closes it at t = 1.
constexpr std::size_t lineTosPerSegment = 101;
constexpr std::size_t callsPerSegment = 100 + lineTosPerSegment;

struct CanvasCall {
    enum class Kind { Rectangle, MoveTo, LineTo };
    Kind kind;
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Unit1::TColor brush = 0; // brush colour at the time of a Rectangle
    Unit1::TPen pen{};       // the pen of a Rectangle or a LineTo

    static CanvasCall rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                Unit1::TColor brush)
    {
        return {Kind::Rectangle, x1, y1, x2, y2, brush, {}};
    }
    static CanvasCall moveTo(std::int32_t x, std::int32_t y) { return {Kind::MoveTo, x, y, 0, 0, 0, {}}; }
    static CanvasCall lineTo(std::int32_t x, std::int32_t y) { return {Kind::LineTo, x, y, 0, 0, 0, {}}; }
    CanvasCall withPen(Unit1::TPen drawnWith) const
    {
        CanvasCall call = *this;
        call.pen = drawnWith;
        return call;
    }

    friend bool operator==(const CanvasCall &, const CanvasCall &) = default;
    friend std::ostream &operator<<(std::ostream &out, const CanvasCall &call)
    {
        switch (call.kind) {
        case Kind::Rectangle:
            return out << "Rectangle(" << call.x1 << ", " << call.y1 << ", " << call.x2 << ", " << call.y2
                       << ") brush 0x" << std::hex << call.brush << " pen 0x" << call.pen.Color << std::dec << "/"
                       << call.pen.Width;
        case Kind::MoveTo:
            return out << "MoveTo(" << call.x1 << ", " << call.y1 << ")";
        case Kind::LineTo:
            return out << "LineTo(" << call.x1 << ", " << call.y1 << ") pen 0x" << std::hex << call.pen.Color
                       << std::dec << "/" << call.pen.Width;
        }
        return out;
    }
};

class RecordingCanvas : public Unit1::TCanvas {
public:
    std::vector<CanvasCall> calls;

    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        calls.push_back(CanvasCall::rectangle(x1, y1, x2, y2, Brush.Color).withPen(Pen));
    }
    void MoveTo(std::int32_t x, std::int32_t y) override { calls.push_back(CanvasCall::moveTo(x, y)); }
    void LineTo(std::int32_t x, std::int32_t y) override { calls.push_back(CanvasCall::lineTo(x, y).withPen(Pen)); }
};

class RecordingArea : public Unit1::TDrawingArea {
public:
    RecordingArea(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}

    std::int32_t Width() const override { return width_; }
    std::int32_t Height() const override { return height_; }
    RecordingCanvas &Canvas() override { return canvas; }

    RecordingCanvas canvas;

private:
    std::int32_t width_;
    std::int32_t height_;
};

} // namespace testing_support
