// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The SVG of the true curve holds the curve itself: every sample the plot
// command drew lies within 0.01 pixel of the document's path, and the path
// strays no further from the curve; only where the picture shows it, with
// lines, quadratics and cubics as the degree has them. And the CSV of the
// curve gives the samples and the points, exactly.
#include "picture/curve_csv.h"
#include "picture/plot_canvas.h"
#include "picture/svg_document.h"
#include "picture/true_curve.h"

#include "plot/bspline_pieces.h"
#include "plot/errors.h"
#include "plot/plot_outcome.h"
#include "plot/unit1.h"

#include "support/module_state.h"
#include "support/reference_bspline.h"
#include "support/table_cases.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Unit1;

// The program's canvas, noting each sample as the plotter rounds it.
class SamplingCanvas : public PlotCanvas {
public:
    std::vector<PathPoint> samples;
    void LineTo(std::int32_t x, std::int32_t y) override
    {
        samples.push_back({curX, curY});
        PlotCanvas::LineTo(x, y);
    }
};

class SamplingArea : public TDrawingArea {
public:
    explicit SamplingArea(QSize size) { canvas.resize(size); }
    std::int32_t Width() const override { return canvas.size().width(); }
    std::int32_t Height() const override { return canvas.size().height(); }
    TCanvas &Canvas() override { return canvas; }
    SamplingCanvas canvas;
};

struct Points {
    std::vector<double> x, y;
};

std::string textOf(const Points &points)
{
    std::ostringstream text;
    text.precision(17);
    for (std::size_t p = 0; p < points.x.size(); ++p)
        text << (p ? " " : "") << points.x[p] << " " << points.y[p];
    return text.str();
}

Points wanderingPoints(int count, double from, double step)
{
    Points points;
    for (int p = 0; p < count; ++p) {
        points.x.push_back(from + step * p + 5 * std::sin(1.7 * p));
        points.y.push_back(std::round(50 + 30 * std::cos(1.1 * p)));
    }
    return points;
}

struct CurveCase {
    std::string name;
    CurveKind kind;
    Points points;
};

std::vector<CurveCase> curveCases()
{
    std::vector<CurveCase> cases;
    const char *ends[] = {"Open", "Clamped", "Closed"};
    for (int degree = minDegree; degree <= maxDegree; ++degree)
        for (int e = 0; e < 3; ++e) {
            const CurveKind kind{degree, CurveEnds(e)};
            const std::string name = "Degree" + std::to_string(degree) + ends[e];
            cases.push_back({name, kind, wanderingPoints(14, 12, 10)});
            // From beyond the left edge to beyond the right one.
            cases.push_back({name + "LeavingThePicture", kind, wanderingPoints(12, -40, 20)});
        }
    // The curve stopped by a range error part way along a piece.
    Points far = wanderingPoints(8, 12, 10);
    far.x.back() = 3e10;
    cases.push_back({"Degree4StoppedByARangeError", {4, CurveEnds::open}, far});
    cases.push_back({"Degree2StoppedByARangeError", {2, CurveEnds::clamped}, far});
    cases.push_back({"DefaultStoppedByARangeError", {}, far});
    return cases;
}

struct Segment {
    int degree;
    std::vector<PathPoint> p;
};

// The curve's paths of an SVG: its black strokes, as segments.
std::vector<Segment> curvePaths(const QByteArray &svg, std::vector<char> *commands)
{
    std::vector<Segment> segments;
    QXmlStreamReader xml(svg);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement() || xml.name() != QLatin1String("path") ||
            xml.attributes().value(QLatin1String("stroke")) != QLatin1String("#000000"))
            continue;
        const std::string d = xml.attributes().value(QLatin1String("d")).toString().toStdString();
        const char *c = d.c_str();
        PathPoint at{};
        char command = 0;
        const auto number = [&] {
            char *end = nullptr;
            const double v = std::strtod(c, &end);
            c = end;
            return v;
        };
        while (*c) {
            if (*c == ' ') {
                ++c;
                continue;
            }
            if (std::isalpha(static_cast<unsigned char>(*c))) {
                command = *c++;
                if (commands)
                    commands->push_back(command);
            }
            const int degree = command == 'M' ? 0 : command == 'L' ? 1 : command == 'Q' ? 2 : 3;
            Segment segment{degree, {at}};
            for (int q = 0; q < std::max(degree, 1); ++q) {
                const double x = number(), y = number();
                segment.p.push_back({x, y});
            }
            at = segment.p.back();
            if (degree > 0)
                segments.push_back(segment);
        }
    }
    return segments;
}

PathPoint on(const Segment &s, double t)
{
    std::vector<PathPoint> q = s.p;
    for (int r = 1; r <= s.degree; ++r)
        for (int i = 0; i + r <= s.degree; ++i)
            q[std::size_t(i)] = {(1 - t) * q[std::size_t(i)].x + t * q[std::size_t(i + 1)].x,
                                 (1 - t) * q[std::size_t(i)].y + t * q[std::size_t(i + 1)].y};
    return q[0];
}

// The least distance from p to a parametric curve f on [0, 1] (one of a
// few arcs): the nearest of many points, then narrowed down around it.
template <typename Curve>
double distanceTo(const PathPoint &p, Curve f, int steps)
{
    const auto distance = [&](double t) {
        const PathPoint q = f(t);
        return std::hypot(q.x - p.x, q.y - p.y);
    };
    int best = 0;
    for (int s = 1; s <= steps; ++s)
        if (distance(double(s) / steps) < distance(double(best) / steps))
            best = s;
    double low = std::max(0.0, double(best - 1) / steps), high = std::min(1.0, double(best + 1) / steps);
    for (int i = 0; i < 100; ++i) {
        const double a = low + (high - low) / 3, b = high - (high - low) / 3;
        (distance(a) < distance(b) ? high : low) = distance(a) < distance(b) ? b : a;
    }
    return std::min(distance(low + (high - low) / 2), distance(double(best) / steps));
}

double distanceToPath(const PathPoint &p, const std::vector<Segment> &path)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const Segment &s : path)
        nearest = std::min(nearest, distanceTo(p, [&](double t) { return on(s, t); }, 32));
    return nearest;
}

class TrueCurveTest : public testing_support::ModuleStateTest, public testing::WithParamInterface<CurveCase> {};

TEST_P(TrueCurveTest, EverySampleLiesOnThePathAndThePathOnTheCurve)
{
    const CurveCase &c = GetParam();
    const QSize size(770, 504);
    SamplingArea area(size);
    // In the module's state, whose current point the area samples.
    const PlotOutcome outcome =
        plotCurve(moduleState, area, {std::to_string(c.points.x.size()), textOf(c.points)}, {false, false, c.kind});
    const TracedCurve &curveTraced = outcome.traced;
    const bool stopped = curveTraced.stoppedAt.has_value();
    EXPECT_EQ(stopped, c.name.find("RangeError") != std::string::npos);
    // The pieces' ends, where their closing lines go, are samples too.
    std::vector<PathPoint> samples = area.canvas.samples;
    for (std::int32_t p = 0; p < curveTraced.wholePieces; ++p) {
        const PiecePolynomial piece = piecePolynomial(c.kind, c.points.x, c.points.y, p);
        samples.push_back({valueAt(piece.x, piece.degree, 1.0) * plotScale,
                           valueAt(piece.y, piece.degree, 1.0) * plotScale});
    }
    ASSERT_GT(samples.size(), 100u);

    std::vector<char> commands;
    const std::vector<Segment> path =
        curvePaths(trueCurveSvgDocumentOf(area.canvas.record(), trueCurveOf(outcome.points, c.kind, curveTraced)), &commands);
    ASSERT_FALSE(path.empty());
    // Each piece in its own degree; quartics and quintics as cubics.
    const char expected = c.kind.degree == 1 ? 'L' : c.kind.degree == 2 ? 'Q' : 'C';
    EXPECT_TRUE(std::all_of(commands.begin(), commands.end(), [&](char k) { return k == 'M' || k == expected; }));

    std::size_t checked = 0;
    for (const PathPoint &sample : samples) {
        const PathPoint centre{sample.x + 0.5, sample.y + 0.5};
        // Well inside what the document keeps: just beyond the area.
        if (centre.x < -0.45 || centre.y < -0.45 || centre.x > size.width() + 0.45 || centre.y > size.height() + 0.45)
            continue;
        ++checked;
        EXPECT_LE(distanceToPath(centre, path), 0.01) << "sample at " << sample.x << ", " << sample.y;
    }
    EXPECT_GT(checked, 100u);

    // The other way: the path's points lie on the curve: on each piece near
    // one, the nearest of many of its points, then narrowed down around it.
    // (Not for a curve stopped by a range error, which runs billions of
    // pixels away within one piece.)
    if (stopped)
        return;
    const std::int32_t pieces = curveTraced.wholePieces;
    constexpr int dense = 400;
    std::vector<PathPoint> curve;
    const auto reference = [&](std::int32_t p, double u) {
        const auto [x, y] = testing_support::referencePoint(c.kind, c.points.x, c.points.y, p, u);
        return PathPoint{x * plotScale + 0.5, y * plotScale + 0.5};
    };
    for (std::int32_t p = 0; p < pieces; ++p)
        for (int s = 0; s <= dense; ++s)
            curve.push_back(reference(p, double(s) / dense));
    for (const Segment &s : path) {
        for (const double t : {0.0, 0.5, 1.0}) {
            const PathPoint q = on(s, t);
            double nearest = std::numeric_limits<double>::infinity();
            for (std::int32_t p = 0; p < pieces; ++p) {
                std::size_t best = std::size_t(p) * (dense + 1);
                for (std::size_t i = best; i < std::size_t(p + 1) * (dense + 1); ++i)
                    if (std::hypot(curve[i].x - q.x, curve[i].y - q.y) <
                        std::hypot(curve[best].x - q.x, curve[best].y - q.y))
                        best = i;
                if (std::hypot(curve[best].x - q.x, curve[best].y - q.y) > 5)
                    continue;
                const double u = double(best % (dense + 1)) / dense;
                double low = std::max(0.0, u - 1.0 / dense), high = std::min(1.0, u + 1.0 / dense);
                const auto distance = [&](double v) {
                    const PathPoint r = reference(p, v);
                    return std::hypot(r.x - q.x, r.y - q.y);
                };
                for (int i = 0; i < 60; ++i) {
                    const double a = low + (high - low) / 3, b = high - (high - low) / 3;
                    if (distance(a) < distance(b))
                        high = b;
                    else
                        low = a;
                }
                nearest = std::min(nearest, distance(low + (high - low) / 2));
            }
            EXPECT_LE(nearest, 0.01) << "path point " << q.x << ", " << q.y;
            // Never far beyond the picture.
            EXPECT_GE(q.x, -0.5 - 1e-9);
            EXPECT_LE(q.x, size.width() + 0.5 + 1e-9);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TrueCurveTest, testing::ValuesIn(curveCases()), testing_support::CaseName());

class CurveCsvTest : public testing_support::ModuleStateTest {};

std::vector<std::vector<std::string>> rowsOf(const std::string &block)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(block);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        rows.push_back(fields);
    }
    return rows;
}

TEST_F(CurveCsvTest, GivesEverySampleAndEveryPointExactly)
{
    const Points points = wanderingPoints(9, 12.1, 10.3);
    std::vector<TablePoint> table;
    for (std::size_t p = 0; p < points.x.size(); ++p)
        table.push_back({points.x[p], points.y[p]});
    const CurveKind kind{4, CurveEnds::closed};
    const std::string csv = curveCsvOf(table, kind, {9, std::nullopt}).toStdString();
    const std::size_t gap = csv.find("\n\n");
    ASSERT_NE(gap, std::string::npos);
    const auto samples = rowsOf(csv.substr(0, gap + 1));
    const auto controls = rowsOf(csv.substr(gap + 2));
    ASSERT_EQ(samples.front(), (std::vector<std::string>{"piece", "t", "x", "y"}));
    ASSERT_EQ(samples.size(), 1 + 9 * 101u);
    for (std::size_t r = 1; r < samples.size(); ++r) {
        const int piece = std::stoi(samples[r][0]) - 1;
        const double t = std::stod(samples[r][1]);
        const auto [x, y] = testing_support::referencePoint(kind, points.x, points.y, piece, t);
        EXPECT_NEAR(std::stod(samples[r][2]), x, 1e-12 * 120) << r;
        EXPECT_NEAR(std::stod(samples[r][3]), y, 1e-12 * 120) << r;
    }
    // Each piece steps as the plotter does, to the double, and ends at t = 1.
    double t = 0.0;
    for (std::size_t s = 0; s < 100; t = t + paramStep, ++s)
        EXPECT_EQ(std::stod(samples[102 + s][1]), t) << s;
    EXPECT_EQ(samples[202][1], "1");
    ASSERT_EQ(controls.front(), (std::vector<std::string>{"point", "x", "y"}));
    ASSERT_EQ(controls.size(), 1 + table.size());
    for (std::size_t p = 0; p < table.size(); ++p) {
        EXPECT_EQ(controls[p + 1][0], std::to_string(p + 1));
        EXPECT_EQ(std::stod(controls[p + 1][1]), table[p].x);
        EXPECT_EQ(std::stod(controls[p + 1][2]), table[p].y);
    }
}

TEST_F(CurveCsvTest, StopsWhereTheRangeErrorStoppedTheDrawing)
{
    const std::vector<TablePoint> table{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {3e9, 0}};
    const std::string csv = curveCsvOf(table, {2, CurveEnds::open}, {2, 0.25}).toStdString();
    const auto samples = rowsOf(csv.substr(0, csv.find("\n\n") + 1));
    // Two pieces whole, then the samples below t = 0.25 of the third.
    std::size_t before = 0;
    for (double t = 0.0; t < 0.25; t = t + paramStep)
        ++before;
    ASSERT_EQ(samples.size(), 1 + 2 * 101 + before);
    EXPECT_EQ(samples.back()[0], "3");
}

} // namespace
