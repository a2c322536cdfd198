// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The spline plotter.
//
// The plot command Button1Click clears the drawing area, then getCoords turns
// the count text and the coordinate text into the point table (pointCount,
// xCoords, yCoords). For every run of four consecutive points,
// setCoefficients works out one segment of the uniform cubic B-spline into
// the segment state (the coefficients, the current point curX/curY and the
// parameter paramT), and drawSpline traces that segment onto the canvas as
// short straight pieces. The steps pass their data through a PlotterState:
// the plot command through the module's own, which lives as long as the
// program; a plot that tells what it drew (plot_outcome.h) through one of its
// own, so that nothing of one curve reaches another.
#pragma once

#include "plot/canvas.h"
#include "plot/curve_kind.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Unit1 {

// The plotter's working state: the point table, the scanner's state and the
// segment state. The plot command and its steps use the module's own below;
// a plot of its own (plotCurve) works in one of its own, so that any number
// of curves can be drawn side by side, in one thread or in several.

inline constexpr std::int32_t maxPoints = 30;
// Pixels per input unit.
inline constexpr double plotScale = 5.0;
// Increment of paramT per sample.
inline constexpr double paramStep = 0.01;

struct PlotterState {
    // Point table: point p, counted from 0 in input order, sits at position p.
    std::int32_t pointCount = 0;
    std::array<double, maxPoints> xCoords{};
    std::array<double, maxPoints> yCoords{};

    // Scanner state of getCoords: set afresh by every call.
    std::string coordsText;
    std::string tokenText;
    std::int32_t charPos = 0; // 1-based position of the next byte to examine
    std::int32_t pointIndex = 0; // complete points stored so far
    std::int32_t tokenCount = 0; // tokens taken so far
    std::int32_t textLength = 0;

    // Segment state: coefficients of the current segment in input units,
    // cubic term first; the current curve point, already scaled to pixels
    // but not yet rounded; the segment parameter.
    double ax3 = 0.0, ax2 = 0.0, ax1 = 0.0, ax0 = 0.0;
    double ay3 = 0.0, ay2 = 0.0, ay1 = 0.0, ay0 = 0.0;
    double curX = 0.0, curY = 0.0;
    double paramT = 0.0;
};

// The module's state, which the plot command and its steps keep, as long as
// the program; each variable below names a part of it.
extern PlotterState moduleState;

// Point table ---------------------------------------------------------------

extern std::int32_t &pointCount;
extern std::array<double, maxPoints> &xCoords;
extern std::array<double, maxPoints> &yCoords;

// Scanner state of getCoords ----------------------------------------------------

extern std::string &coordsText;
extern std::string &tokenText;
extern std::int32_t &charPos;
extern std::int32_t &pointIndex;
extern std::int32_t &tokenCount;
extern std::int32_t &textLength;

// Segment state --------------------------------------------------------------

extern double &ax3, &ax2, &ax1, &ax0;
extern double &ay3, &ay2, &ay1, &ay0;
extern double &curX, &curY;
extern double &paramT;

// Operations -----------------------------------------------------------------
//
// Each step works on a PlotterState; the form without one works on the
// module's own.

// Reads the count, then exactly 2 * count tokens of the coordinate text into
// the point table. Tokens are separated by single spaces; commas inside a
// token are dropped. Odd tokens are x (StrToFloat under
// DefaultFormatSettings), even tokens y (StrToInt). Throws EConvertError for a
// text that does not convert, or for a count above maxPoints before any token
// is read; EOverflow for an x beyond the double range.
void getCoords(PlotterState &state, std::string_view countText, std::string_view coordinatesText);
void getCoords(std::string_view countText, std::string_view coordinatesText);

// Coefficients of segment i (1 <= i <= pointCount - 3), shaped by points i-1
// to i+2, and the current point at the present paramT.
void setCoefficients(PlotterState &state, std::int32_t i);
void setCoefficients(std::int32_t i);

// Traces the current segment from paramT while paramT < 1, one piece per
// paramStep, then closes it with a line to its exact end point. Throws
// EOverflow for a curve point that does not fit canvas coordinates.
void drawSpline(PlotterState &state, TCanvas &canvas);
void drawSpline(TCanvas &canvas);

// Fills the whole area with its own background colour, as every plot begins.
void clearArea(TDrawingArea &paintBox);

// How far a drawing of the curve went: the pieces it traced whole and, when
// a range error stopped it, the parameter of the sample that failed in the
// next piece (1 for the line to that piece's end).
struct TracedCurve {
    std::int32_t wholePieces = 0;
    std::optional<double> stoppedAt;

    friend bool operator==(const TracedCurve &, const TracedCurve &) = default;
};

// Draws every segment of the point table, in order: the default kind by
// setCoefficients and drawSpline, any other by the general evaluator, each
// piece traced the same way (paramT from 0 by paramStep while below 1, then
// a line to the piece's end). traced follows each piece, so that it tells
// how far the curve got when a range error leaves.
void drawCurve(PlotterState &state, TCanvas &canvas, const CurveKind &kind, TracedCurve &traced);

// A small mark on the curve's point at every knot, over the curve: where one
// piece of the curve of the kind ends and the next begins.
void drawSegmentJoins(const PlotterState &state, TDrawingArea &paintBox, const CurveKind &kind);

// Marks the points of the point table and joins them, in the control
// points' styles; a point beyond canvas coordinates gets no mark and no side,
// and a mark wholly outside the area is left out. Leaves the curve's style.
void drawControlPoints(const PlotterState &state, TDrawingArea &paintBox);

// The plot command: clears the area, reads the inputs and draws every
// segment, in the module's state.
void Button1Click(TDrawingArea &paintBox, std::string_view countText, std::string_view coordinatesText);

// A point as the table holds it, in input units.
struct TablePoint {
    double x, y;

    friend bool operator==(const TablePoint &, const TablePoint &) = default;
};

struct CanvasPoint {
    std::int32_t x, y;

    friend bool operator==(const CanvasPoint &, const CanvasPoint &) = default;
};

// The pixel a point's marker is centred on, rounded as the curve's points
// are; none for a point beyond canvas coordinates, which gets no marker.
std::optional<CanvasPoint> markerCentre(double x, double y);

// Whether an area of this size shows the marker centred at centre: the one
// rule for which markers are drawn, taken and ringed. A marker near the
// area, partly inside, shows; one wholly outside does not.
bool markerShows(CanvasPoint centre, std::int64_t width, std::int64_t height);

// Round half to even onto a canvas coordinate; EOverflow when the value is not
// finite or does not fit 32 bits.
std::int32_t toCanvasCoordinate(double pixel);

} // namespace Unit1
