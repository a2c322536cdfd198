// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/curve_csv.h"

#include "plot/bspline_pieces.h"

#include <charconv>
#include <string>

namespace {

// Writes a curve as two comma-separated tables, first samples along each piece and then the given
// points, with a blank line between. Numbers go through to_chars, so they have a decimal point in
// any locale and read back as the same double.
void append(std::string &out, double value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    out.append(text, error == std::errc() ? end : text);
}

} // namespace

QByteArray curveCsvOf(const std::vector<Unit1::TablePoint> &points, const Unit1::CurveKind &kind,
                      const Unit1::TracedCurve &traced)
{
    std::vector<double> xs, ys;
    for (const Unit1::TablePoint &p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    std::string out = "piece,t,x,y\n";
    const std::int32_t pieces = Unit1::pieceCount(kind, std::int32_t(points.size()));
    // The bound lets in one piece past the whole ones. With 5 pieces, wholePieces 3 and a stop,
    // pieces 0 to 2 are written in full and piece 3 up to the stop.
    for (std::int32_t p = 0; p < pieces && p <= traced.wholePieces; ++p) {
        const bool stopped = p == traced.wholePieces;
        if (stopped && !traced.stoppedAt)
            break;
        const Unit1::PiecePolynomial piece = Unit1::piecePolynomial(kind, xs, ys, p);
        const auto row = [&](double t) {
            out += std::to_string(p + 1);
            out += ',';
            append(out, t);
            out += ',';
            append(out, Unit1::valueAt(piece.x, piece.degree, t));
            out += ',';
            append(out, Unit1::valueAt(piece.y, piece.degree, t));
            out += '\n';
        };
        const double until = stopped ? *traced.stoppedAt : 1.0;
        // Added steps may miss 1 by rounding, so the loop stays below it and a whole piece gets
        // its end as an exact row.
        for (double t = 0.0; t < 1.0 && t < until; t = t + Unit1::paramStep)
            row(t);
        if (!stopped)
            row(1.0);
    }
    out += "\npoint,x,y\n";
    for (std::size_t p = 0; p < points.size(); ++p) {
        out += std::to_string(p + 1);
        out += ',';
        append(out, points[p].x);
        out += ',';
        append(out, points[p].y);
        out += '\n';
    }
    return QByteArray::fromStdString(out);
}
