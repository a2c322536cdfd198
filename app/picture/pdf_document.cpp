// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/pdf_document.h"

#include "picture/curve_clipping.h"
#include "picture/drawing_record.h"
#include "picture/line_clipping.h"
#include "picture/pdf_page_unit.h"
#include "picture/true_curve.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPen>

#include <algorithm>
#include <vector>

namespace {

// The SVG's strokes: square corners, flat ends, SVG's miter limit.
QPen penOf(const Stroke &stroke)
{
    QPen pen(QColor(stroke.color), stroke.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(4);
    return pen;
}

// The document of the drawing, with the curve's lines in it or, given the
// true curve, that curve in their place.
QByteArray pdfDocument(const DrawingRecord &drawing, const QByteArray &xmpMetadata,
                       const std::vector<Unit1::PathSegment> *trueCurve)
{
    using Step = DrawingRecord::Step;
    const QSize size = drawing.size();
    const std::vector<Step> &steps = drawing.steps();

    // What each step may show: what every later resize kept. The page
    // itself keeps the last size.
    std::vector<QRectF> kept(steps.size());
    QRectF keep(0, 0, size.width(), size.height());
    for (std::size_t i = steps.size(); i-- > 0;) {
        if (steps[i].kind == Step::Kind::Resize)
            keep &= QRectF(0, 0, steps[i].from.x(), steps[i].from.y());
        kept[i] = keep;
    }
    // Rectangles are cut to a margin wider than any pen beyond every size
    // the area had, so that no cut side can show.
    QSize largest = drawing.startSize().expandedTo(size);
    for (const Step &step : steps)
        if (step.kind == Step::Kind::Resize)
            largest = largest.expandedTo(QSize(step.from.x(), step.from.y()));
    const int margin = Stroke::widest + 2;
    const QRect reach(-margin, -margin, largest.width() + 2 * margin, largest.height() + 2 * margin);

    const QSize page(std::max(size.width(), 1), std::max(size.height(), 1));
    // A page too small or too large for readers keeps its size in inches
    // through a unit of another size.
    const double unit = pdfUserUnitFor(page);

    QByteArray document;
    QBuffer buffer(&document);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("spline"));
        if (!xmpMetadata.isEmpty())
            writer.setDocumentXmpMetadata(xmpMetadata);
        // One device unit is one point, which is one pixel of the picture.
        writer.setResolution(72);
        const QPageLayout layout(QPageSize(QSizeF(page.width(), page.height()),
                                           QPageSize::Point, QString(), QPageSize::ExactMatch),
                                 QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        writer.setPageLayout(layout);
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        painter.fillRect(QRectF(0, 0, size.width(), size.height()), QColor(drawing.blankColor()));

        QSize area = drawing.startSize();
        QPainterPath path;
        Stroke pathPen;
        QPointF pathEnd;
        QRectF clip;
        const auto endPath = [&] {
            if (path.isEmpty())
                return;
            painter.strokePath(path, penOf(pathPen));
            path.clear();
        };
        const auto clipTo = [&](const QRectF &rect) {
            if (rect == clip)
                return;
            endPath();
            clip = rect;
            // Poppler counts a pixel the clip's edge runs along as inside;
            // a hair within, the edge leaves it out, as the picture does.
            constexpr double hair = 1.0 / 64;
            painter.setClipRect(rect.adjusted(0, 0, -hair, -hair));
        };
        bool curveWritten = false;
        const auto writeTrueCurve = [&](const QRectF &keep) {
            endPath();
            clipTo(keep);
            curveWritten = true;
            const auto at = [](const Unit1::PathPoint &p) { return QPointF(p.x, p.y); };
            for (const CurveRun &run : shownPartOfCurve(*trueCurve, area)) {
                path.moveTo(at(run.front().p[0]));
                for (const Unit1::PathSegment &segment : run) {
                    if (segment.degree == 1)
                        path.lineTo(at(segment.p[1]));
                    else if (segment.degree == 2)
                        path.quadTo(at(segment.p[1]), at(segment.p[2]));
                    else
                        path.cubicTo(at(segment.p[1]), at(segment.p[2]), at(segment.p[3]));
                }
                pathPen = trueCurveStroke();
                endPath();
            }
        };
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step &step = steps[i];
            if (trueCurve && step.kind == Step::Kind::Line && step.pen == trueCurveStroke()) {
                if (!curveWritten)
                    writeTrueCurve(kept[i]);
                continue;
            }
            switch (step.kind) {
            case Step::Kind::Rectangle: {
                endPath();
                clipTo(kept[i]);
                const QRect r = QRect(step.from, step.to) & reach;
                if (r.isEmpty())
                    break;
                painter.setPen(penOf(step.pen));
                painter.setBrush(QColor(step.brush));
                painter.drawRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, r.height() - 1));
                break;
            }
            case Step::Kind::Line: {
                const auto part = shownPartOfLine(step.from, step.to, area);
                if (!part)
                    break;
                clipTo(kept[i]);
                // One path for each run of lines that join, in one colour.
                if (path.isEmpty() || step.pen != pathPen || part->first != pathEnd) {
                    endPath();
                    pathPen = step.pen;
                    path.moveTo(part->first);
                }
                path.lineTo(part->second);
                pathEnd = part->second;
                break;
            }
            case Step::Kind::Resize:
                endPath();
                area = QSize(step.from.x(), step.from.y());
                break;
            }
        }
        endPath();
        if (trueCurve && !curveWritten)
            writeTrueCurve(QRectF(0, 0, size.width(), size.height()));
        if (!painter.end())
            return {};
    }
    return withUserUnit(document, unit);
}

} // namespace

QByteArray pdfDocumentOf(const DrawingRecord &drawing, const QByteArray &xmpMetadata)
{
    return pdfDocument(drawing, xmpMetadata, nullptr);
}

QByteArray trueCurvePdfDocumentOf(const DrawingRecord &drawing, const std::vector<Unit1::PathSegment> &curve,
                                  const QByteArray &xmpMetadata)
{
    return pdfDocument(drawing, xmpMetadata, &curve);
}
