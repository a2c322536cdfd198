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
// short straight pieces. The steps pass their data through the module state
// below, which lives as long as the program; the window supplies only the two
// texts and a TDrawingArea.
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

// Point table ---------------------------------------------------------------

inline constexpr std::int32_t maxPoints = 30;

extern std::int32_t pointCount;
// Point p, counted from 0 in input order, sits at position p.
extern std::array<double, maxPoints> xCoords;
extern std::array<double, maxPoints> yCoords;

// Scanner state of getCoords: set afresh by every call ----------------------

extern std::string coordsText;
extern std::string tokenText;
extern std::int32_t charPos; // 1-based position of the next byte to examine
extern std::int32_t pointIndex; // complete points stored so far
extern std::int32_t tokenCount; // tokens taken so far
extern std::int32_t textLength;

// Segment state --------------------------------------------------------------

// Pixels per input unit.
inline constexpr double plotScale = 5.0;
// Increment of paramT per sample.
inline constexpr double paramStep = 0.01;

// Coefficients of the current segment in input units, cubic term first.
extern double ax3, ax2, ax1, ax0;
extern double ay3, ay2, ay1, ay0;
// The current curve point, already scaled to pixels but not yet rounded.
extern double curX, curY;
extern double paramT;

// Operations -----------------------------------------------------------------

// Reads the count, then exactly 2 * count tokens of the coordinate text into
// the point table. Tokens are separated by single spaces; commas inside a
// token are dropped. Odd tokens are x (StrToFloat under
// DefaultFormatSettings), even tokens y (StrToInt). Throws EConvertError for a
// text that does not convert, or for a count above maxPoints before any token
// is read; EOverflow for an x beyond the double range.
void getCoords(std::string_view countText, std::string_view coordinatesText);

// Coefficients of segment i (1 <= i <= pointCount - 3), shaped by points i-1
// to i+2, and the current point at the present paramT.
void setCoefficients(std::int32_t i);

// Traces the current segment from paramT while paramT < 1, one piece per
// paramStep, then closes it with a line to its exact end point. Throws
// EOverflow for a curve point that does not fit canvas coordinates.
void drawSpline(TCanvas &canvas);

// Fills the whole area with its own background colour, as every plot begins.
void clearArea(TDrawingArea &paintBox);

// Which curve the point table makes: the uniform cubic unless the window or
// the command line chooses another kind.
extern CurveKind curveKind;

// Draws every segment of the point table, in order: the default kind by
// setCoefficients and drawSpline, any other by the general evaluator, each
// piece traced the same way (paramT from 0 by paramStep while below 1, then
// a line to the piece's end).
void drawCurve(TCanvas &canvas);

// How far the last drawCurve went: the pieces it traced whole and, when a
// range error stopped it, the parameter of the sample that failed in the
// next piece (1 for the line to that piece's end).
struct TracedCurve {
    std::int32_t wholePieces = 0;
    std::optional<double> stoppedAt;
};
extern TracedCurve curveTraced;

// Whether a plot marks where one piece of the curve ends and the next
// begins (the curve's points at its knots). Off unless asked for.
extern bool showSegmentJoins;

// A small mark on the curve's point at every knot, over the curve.
void drawSegmentJoins(TDrawingArea &paintBox);

// Control points ---------------------------------------------------------------

// Whether a plot shows its control points: each marked, all joined in order
// by a polygon, beneath the curve. Off unless the window turns it on.
extern bool showControlPoints;

// Marks the points of the point table and joins them, in the control
// points' styles; a point beyond canvas coordinates gets no mark and no side,
// and a mark wholly outside the area is left out. Leaves the curve's style.
void drawControlPoints(TDrawingArea &paintBox);

// The plot command: clears the area, reads the inputs and draws every
// segment, over the control points when they are shown.
void Button1Click(TDrawingArea &paintBox, std::string_view countText, std::string_view coordinatesText);

// Draws the last plot again from the points it read, with the control points
// as now set: a plot stopped by a range error stops at the same place again,
// without raising it twice; after a plot that read no points, the cleared
// area. The point table is that plot's again afterwards.
void drawLastPlot(TDrawingArea &paintBox);

// A point as the table holds it, in input units.
struct TablePoint {
    double x, y;

    friend bool operator==(const TablePoint &, const TablePoint &) = default;
};

// The points the last plot read, in input order: the ones its control points
// mark. None after a plot that read none.
std::vector<TablePoint> lastPlotPoints();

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
