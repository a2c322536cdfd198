// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The web page's entry points into the plotter and the pixel routines. The
// page writes its texts into the module's slots, calls one entry point and
// reads the results from the answer's slots; every failure the plotter
// raises is caught here and handed over as a message, never as a trap.
// One page, one thread: the state below is the module's alone.
#include "entry_points.h"
#include "png_file.h"
#include "svg_file.h"
#include "web_canvas.h"

#include "accessible/picture_sentences.h"
#include "picking/point_picking.h"
#include "plot/bspline_pieces.h"
#include "plot/curve_beziers.h"
#include "plot/drawing_styles.h"
#include "plot/curve_text.h"
#include "plot/curve_texts_here.h"
#include "plot/errors.h"
#include "plot/format_settings.h"
#include "plot/knot_vector.h"
#include "plot/plot_outcome.h"
#include "plot/point_list_edit.h"
#include "plot/saved_curve.h"
#include "plot/unit1.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#define SPLINE_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

// What the page writes in.
enum InSlot { countIn, coordinatesIn, decimalIn, thousandsIn, curveIn, inSlots };
// What it reads back.
enum OutSlot { messageOut, countOut, coordinatesOut, curveOut, pngOut, descriptionOut, svgOut, outSlots };

std::string in[inSlots];
std::string out[outSlots];
std::uint32_t quoteStart = 0, quoteLength = 0;

WebCanvas canvas;
std::vector<std::uint32_t> pixels, shownPixels;
raster::Size pixelSize;
// The device pixels that differ from the picture before, so that the page
// puts only those on its canvas; all of it after a change of size.
raster::Rect changed;

void rasterise(double devicePixelRatio)
{
    const raster::Size before = pixelSize;
    std::swap(pixels, shownPixels);
    canvas.rasterise(devicePixelRatio, pixels, pixelSize);
    if (before != pixelSize || shownPixels.size() != pixels.size()) {
        changed = raster::Rect(raster::Point(0, 0), pixelSize);
        return;
    }
    int top = pixelSize.height, bottom = -1, left = pixelSize.width, right = -1;
    const auto width = std::size_t(pixelSize.width);
    for (int y = 0; y < pixelSize.height; ++y) {
        const std::uint32_t *now = pixels.data() + std::size_t(y) * width;
        const std::uint32_t *then = shownPixels.data() + std::size_t(y) * width;
        if (std::equal(now, now + width, then))
            continue;
        top = std::min(top, y);
        bottom = y;
        int x = 0;
        while (now[x] == then[x])
            ++x;
        left = std::min(left, x);
        int last = pixelSize.width - 1;
        while (now[last] == then[last])
            --last;
        right = std::max(right, last);
    }
    changed = bottom < 0 ? raster::Rect() : raster::Rect(raster::Point(left, top), raster::Point(right, bottom));
}
std::vector<double> points;

// The page's curve: the view its menu sets, and the last plot, drawn in a
// plotter state of the page's own.
Unit1::CurveOptions view;
Unit1::PlotterState plotter;
Unit1::PlotOutcome lastPlot;
// What the last curve read keeps of its knots, for the history to open it with.
std::vector<double> lastKnotsRead;

// The outcome of an entry point, as the page reads it.
enum Outcome : int { done = 0, convertError = 1, rangeError = 2, refused = 3 };

int failed(const Unit1::Exception &error, Outcome outcome)
{
    out[messageOut] = error.Message();
    quoteStart = std::uint32_t(error.quoteStart());
    quoteLength = std::uint32_t(error.quoteLength());
    return outcome;
}

void keepPoints()
{
    points.clear();
    for (const Unit1::TablePoint &point : lastPlot.points) {
        points.push_back(point.x);
        points.push_back(point.y);
    }
}

void giveTexts(const Unit1::PointListTexts &texts)
{
    out[countOut] = texts.count;
    out[coordinatesOut] = texts.coordinates;
}

Unit1::PointTable table()
{
    return lastPlot.points;
}

} // namespace

void setDrawnKnots(const std::vector<double> &knots)
{
    view.kind.knots = knots;
}

const std::vector<double> &knotsRead()
{
    return lastKnotsRead;
}

const Unit1::CurveKind &viewKind()
{
    return view.kind;
}

std::int32_t drawnPointCount()
{
    return std::int32_t(lastPlot.points.size());
}

// A slot of `size` bytes for the page to write a text into.
SPLINE_EXPORT(spline_in) char *splineIn(int slot, int size)
{
    if (slot < 0 || slot >= inSlots || size < 0)
        return nullptr;
    in[slot].assign(std::size_t(size), '\0');
    return in[slot].data();
}

SPLINE_EXPORT(spline_out) const char *splineOut(int slot)
{
    return slot >= 0 && slot < outSlots ? out[slot].data() : nullptr;
}

SPLINE_EXPORT(spline_out_size) int splineOutSize(int slot)
{
    return slot >= 0 && slot < outSlots ? int(out[slot].size()) : 0;
}

SPLINE_EXPORT(spline_quote_start) int splineQuoteStart()
{
    return int(quoteStart);
}

SPLINE_EXPORT(spline_quote_length) int splineQuoteLength()
{
    return int(quoteLength);
}

// The browser's separators, from its language, by the desktop's rule.
SPLINE_EXPORT(spline_set_separators) int splineSetSeparators()
{
    Unit1::DefaultFormatSettings = Unit1::separatorsFrom(in[decimalIn], in[thousandsIn]);
    return Unit1::DefaultFormatSettings.DecimalSeparator | Unit1::DefaultFormatSettings.ThousandSeparator << 8;
}

SPLINE_EXPORT(spline_set_view) void splineSetView(int controlPoints, int segmentJoins, int degree, int ends)
{
    view.controlPointsShown = controlPoints != 0;
    view.segmentJoinsShown = segmentJoins != 0;
    if (degree >= Unit1::minDegree && degree <= Unit1::maxDegree)
        view.kind.degree = degree;
    if (ends >= 0 && ends <= 2)
        view.kind.ends = Unit1::CurveEnds(ends);
}

// The plot command on the two texts: the area cleared, the texts read and
// the curve drawn, then the picture made at the ratio.
SPLINE_EXPORT(spline_plot) int splinePlot(int width, int height, double devicePixelRatio)
{
    canvas.startOver(raster::Size(width, height));
    out[messageOut].clear();
    quoteStart = quoteLength = 0;
    int outcome = done;
    try {
        Unit1::plotOnto(plotter, canvas, in[countIn], in[coordinatesIn], view, lastPlot);
    } catch (const Unit1::EConvertError &error) {
        outcome = failed(error, convertError);
    } catch (const Unit1::Exception &error) {
        outcome = failed(error, rangeError);
    }
    keepPoints();
    rasterise(devicePixelRatio);
    return outcome;
}

// The last plot drawn again with the view as now set, as the window does
// when an option changes.
SPLINE_EXPORT(spline_redraw) int splineRedraw(int width, int height, double devicePixelRatio)
{
    canvas.startOver(raster::Size(width, height));
    Unit1::drawOutcome(plotter, canvas, lastPlot, view);
    rasterise(devicePixelRatio);
    return done;
}

SPLINE_EXPORT(spline_pixels) const std::uint32_t *splinePixels()
{
    return pixels.data();
}

SPLINE_EXPORT(spline_pixels_width) int splinePixelsWidth()
{
    return pixelSize.width;
}

SPLINE_EXPORT(spline_pixels_height) int splinePixelsHeight()
{
    return pixelSize.height;
}

// The points the last plot read, x and y by turns.
SPLINE_EXPORT(spline_points) const double *splinePoints()
{
    return points.data();
}

SPLINE_EXPORT(spline_point_count) int splinePointCount()
{
    return int(points.size() / 2);
}

// The point whose marker is at that pixel, -1 for none.
SPLINE_EXPORT(spline_marker_at) int splineMarkerAt(int x, int y, int width, int height)
{
    const auto found = picking::markerAt(table(), raster::Point(x, y), raster::Size(width, height));
    return found ? int(*found) : -1;
}

// The side of the control polygon at that pixel, -1 for none.
SPLINE_EXPORT(spline_side_at) int splineSideAt(int x, int y)
{
    const auto found = picking::sideAt(table(), raster::Point(x, y));
    return found ? int(*found) : -1;
}

// The texts with point p moved to where its marker is dragged, kept inside
// the visible area of that size.
SPLINE_EXPORT(spline_drag_point) int splineDragPoint(int p, int x, int y, int width, int height)
{
    const Unit1::PointTable points = table();
    if (p < 0 || std::size_t(p) >= points.size())
        return refused;
    const Unit1::TablePoint to = picking::draggedTo(raster::Point(x, y), raster::Rect(0, 0, width, height),
                                                    Unit1::DefaultFormatSettings);
    try {
        giveTexts(Unit1::movePoint({in[countIn], in[coordinatesIn]}, points, std::size_t(p), to,
                                   Unit1::DefaultFormatSettings));
    } catch (const Unit1::Exception &error) {
        return failed(error, refused);
    }
    return done;
}

// The texts with point p moved by (dx, dy) units, as the arrow keys move it.
SPLINE_EXPORT(spline_move_point) int splineMovePoint(int p, double dx, double dy)
{
    const Unit1::PointTable points = table();
    if (p < 0 || std::size_t(p) >= points.size())
        return refused;
    const Unit1::TablePoint to{points[std::size_t(p)].x + dx, points[std::size_t(p)].y + dy};
    try {
        giveTexts(Unit1::movePoint({in[countIn], in[coordinatesIn]}, points, std::size_t(p), to,
                                   Unit1::DefaultFormatSettings));
    } catch (const Unit1::Exception &error) {
        return failed(error, refused);
    }
    return done;
}

// The texts with a point inserted at position `at`, at (x, y) in units.
SPLINE_EXPORT(spline_insert_point) int splineInsertPoint(int at, double x, double y)
{
    const Unit1::PointTable points = table();
    if (at < 0 || std::size_t(at) > points.size())
        return refused;
    try {
        giveTexts(Unit1::insertPoint({in[countIn], in[coordinatesIn]}, points, std::size_t(at), {x, y},
                                     Unit1::DefaultFormatSettings));
    } catch (const Unit1::Exception &error) {
        return failed(error, refused);
    }
    return done;
}

SPLINE_EXPORT(spline_remove_point) int splineRemovePoint(int p)
{
    const Unit1::PointTable points = table();
    if (p < 0 || std::size_t(p) >= points.size())
        return refused;
    try {
        giveTexts(Unit1::removePoint({in[countIn], in[coordinatesIn]}, points, std::size_t(p),
                                     Unit1::DefaultFormatSettings));
    } catch (const Unit1::Exception &error) {
        return failed(error, refused);
    }
    return done;
}

// The kept curve's text for the two texts and the view: what a picture and
// the page's address carry.
SPLINE_EXPORT(spline_curve_text) int splineCurveText()
{
    Unit1::SavedCurve curve;
    curve.countText = in[countIn];
    curve.coordinatesText = in[coordinatesIn];
    curve.points = table();
    curve.decimalSeparator = Unit1::DefaultFormatSettings.DecimalSeparator;
    curve.options = view;
    // Knots kept aside (another degree chosen since) are not the curve's.
    if (!Unit1::usesOwnKnots(curve.options.kind, std::int32_t(curve.points.size())))
        curve.options.kind.knots.clear();
    out[curveOut] = Unit1::curveText(curve);
    return done;
}

// A kept curve's text read, strictly: its texts as they read here, and its
// view, in the answer; refused with why.
SPLINE_EXPORT(spline_read_curve) int splineReadCurve()
{
    out[messageOut].clear();
    if (in[curveIn].size() > Unit1::largestCurveText) {
        out[messageOut] = "it is longer than a curve can be";
        return refused;
    }
    const Unit1::CurveTextRead read = Unit1::readCurveText(in[curveIn]);
    if (!read.curve) {
        out[messageOut] = read.why;
        return refused;
    }
    Unit1::PointListTexts texts;
    try {
        texts = Unit1::curveTextsHere(*read.curve, Unit1::DefaultFormatSettings);
    } catch (const Unit1::Exception &error) {
        return failed(error, refused);
    }
    giveTexts(texts);
    const Unit1::CurveKind kind = read.curve->options.kind;
    // The knots and the construction the file keeps, which the page has no
    // controls of: drawn as the window draws them, the knots through the
    // history the curve is opened with.
    lastKnotsRead = kind.knots;
    view.constructionAt = read.curve->options.constructionAt;
    return done | (read.curve->options.controlPointsShown ? 1 << 4 : 0) |
           (read.curve->options.segmentJoinsShown ? 1 << 5 : 0) |
           kind.degree << 8 | int(kind.ends) << 12;
}

// The picture of the last drawing made again at another ratio (1 for the
// picture saved), without plotting again.
SPLINE_EXPORT(spline_rasterise) void splineRasterise(double devicePixelRatio)
{
    rasterise(devicePixelRatio);
}

// The changed device pixels' rectangle: left, top, width and height.
SPLINE_EXPORT(spline_changed) int splineChanged(int edge)
{
    switch (edge) {
    case 0:
        return changed.left();
    case 1:
        return changed.top();
    case 2:
        return changed.isEmpty() ? 0 : changed.width();
    default:
        return changed.isEmpty() ? 0 : changed.height();
    }
}

// The texts with a point inserted on side `side` of the control polygon
// (between points side and side + 1), where a double-click at that pixel
// puts it, as a drag there would.
SPLINE_EXPORT(spline_insert_at) int splineInsertAt(int side, int x, int y, int width, int height)
{
    const Unit1::PointTable points = table();
    if (side < 0 || std::size_t(side) + 1 >= points.size())
        return refused;
    const Unit1::TablePoint at = picking::draggedTo(raster::Point(x, y), raster::Rect(0, 0, width, height),
                                                    Unit1::DefaultFormatSettings);
    try {
        giveTexts(Unit1::insertPoint({in[countIn], in[coordinatesIn]}, points, std::size_t(side) + 1, at,
                                     Unit1::DefaultFormatSettings));
    } catch (const Unit1::Exception &error) {
        return failed(error, refused);
    }
    return done;
}

// Point p's coordinates as an edit writes them, in the answer's count (x)
// and coordinates (y) slots, for what is said of a chosen point.
SPLINE_EXPORT(spline_point_texts) int splinePointTexts(int p)
{
    const Unit1::PointTable points = table();
    if (p < 0 || std::size_t(p) >= points.size())
        return refused;
    const Unit1::TablePoint &point = points[std::size_t(p)];
    out[countOut] = Unit1::xText(point.x, Unit1::DefaultFormatSettings).value_or("?");
    out[coordinatesOut] = std::isfinite(point.y) ? std::to_string(static_cast<long long>(point.y)) : "?";
    return done;
}

// What a screen reader is told of the picture after the last plot: how
// much it drew, or why it stopped (when `stopped`, with the message in the
// message slot).
SPLINE_EXPORT(spline_describe) int splineDescribe(int stopped)
{
    out[descriptionOut] = stopped ? accessible::failedPicture(out[messageOut])
                                  : accessible::drawnPicture(std::int32_t(lastPlot.points.size()), view.kind);
    return done;
}

// ... and before the first plot.
SPLINE_EXPORT(spline_describe_blank) int splineDescribeBlank()
{
    out[descriptionOut] = accessible::blankPicture();
    return done;
}

// ... and of point p, chosen by its keys.
SPLINE_EXPORT(spline_describe_point) int splineDescribePoint(int p)
{
    const Unit1::PointTable points = table();
    if (splinePointTexts(p) != done)
        return refused;
    out[descriptionOut] = accessible::selectedPoint(std::size_t(p), points.size(), out[countOut], out[coordinatesOut]);
    return done;
}

// The canvas was cleared: the next picture is put on it whole.
SPLINE_EXPORT(spline_forget_shown) void splineForgetShown()
{
    shownPixels.clear();
    pixels.clear();
    pixelSize = {};
}

// The PNG the desktop program saves for this drawing: the picture at one
// pixel per pixel and the kept curve's text (in the curve slot, or none).
SPLINE_EXPORT(spline_png) int splinePng(int withCurve)
{
    std::vector<std::uint32_t> argb;
    raster::Size size;
    canvas.rasterise(1.0, argb, size, false);
    out[pngOut] = pngFile(argb, size, "spline-curve", withCurve ? std::string_view(out[curveOut]) : std::string_view());
    return out[pngOut].empty() ? refused : done;
}

// Point p's two tokens as the coordinates text holds them (commas dropped,
// as the scanner drops them), for the tooltip over its marker.
SPLINE_EXPORT(spline_point_tokens) int splinePointTokens(int p)
{
    if (p < 0)
        return refused;
    const auto tokens = Unit1::pointTokens(in[coordinatesIn], std::size_t(p));
    if (!tokens)
        return refused;
    out[countOut] = tokens->first;
    out[coordinatesOut] = tokens->second;
    return done;
}

// The SVG the desktop program saves for this drawing: its pixels as vector
// shapes, or (trueCurve) with the curve itself; the kept curve's text (in the
// curve slot, or none) in its metadata.
SPLINE_EXPORT(spline_svg) int splineSvg(int trueCurve, int withCurve)
{
    const std::string_view text = withCurve ? std::string_view(out[curveOut]) : std::string_view();
    if (!trueCurve) {
        out[svgOut] = svgFile(canvas.steps(), canvas.size(), canvas.blankColor(), text, nullptr);
        return done;
    }
    std::vector<double> xs, ys;
    for (const Unit1::TablePoint &p : lastPlot.points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    const TrueCurve curve{Unit1::curveSegments(view.kind, xs, ys, lastPlot.traced),
                          raster::Stroke{raster::rgbOf(Unit1::curveStyle.pen.Color, 0), Unit1::curveStyle.pen.Width}};
    out[svgOut] = svgFile(canvas.steps(), canvas.size(), canvas.blankColor(), text, &curve);
    return done;
}
