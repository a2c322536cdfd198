// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/svg_document.h"

#include "picture/curve_clipping.h"
#include "picture/drawing_record.h"
#include "picture/line_clipping.h"
#include "picture/true_curve.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QXmlStreamWriter>

namespace {

// Writes a drawing record as an SVG document: the metadata if there is any, a background in the
// blank colour, then the steps in their order as rect and path elements. Resizes become nested
// clipped groups, opened before the first step and closed as the steps reach them. Joined lines
// gather in one path, which is written when the run ends. Given a true curve, the lines in its
// stroke are left out and the curve is written once in their place.
QString colourName(QRgb color)
{
    return QColor(color).name();
}

// Twelve significant digits at most, with a point as the decimal sign whatever the user's locale,
// as SVG needs.
QString number(double value)
{
    return QString::number(value, 'g', 12);
}

// The document of the drawing, with the curve's lines in it or, given the
// true curve, that curve in their place.
QByteArray svgDocument(const DrawingRecord &drawing, const SvgMetadata &metadata,
                       const std::vector<Unit1::PathSegment> *trueCurve)
{
    using Step = DrawingRecord::Step;
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    const QSize size = drawing.size();
    xml.writeAttribute(QStringLiteral("width"), QString::number(size.width()));
    xml.writeAttribute(QStringLiteral("height"), QString::number(size.height()));
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height()));
    xml.writeAttribute(QStringLiteral("shape-rendering"), QStringLiteral("crispEdges"));

    if (!metadata.element.isEmpty()) {
        xml.writeStartElement(QStringLiteral("metadata"));
        xml.writeStartElement(metadata.element);
        // Comes after the start of the inner element, so the namespace holds for that element and
        // not for the svg around it.
        xml.writeDefaultNamespace(metadata.namespaceUri);
        // libxml2 (xmllint, and viewers built on it) refuses a text node
        // longer than 10,000,000 bytes: a longer text goes in pieces between
        // empty comments, which leave the element's text as it is.
        constexpr qsizetype piece = qsizetype{1} << 20;
        for (qsizetype at = 0; at < metadata.text.size(); at += piece) {
            if (at > 0)
                xml.writeComment(QString());
            xml.writeCharacters(metadata.text.mid(at, piece));
        }
        xml.writeEndElement();
        xml.writeEndElement();
    }

    xml.writeEmptyElement(QStringLiteral("rect"));
    xml.writeAttribute(QStringLiteral("width"), QStringLiteral("100%"));
    xml.writeAttribute(QStringLiteral("height"), QStringLiteral("100%"));
    xml.writeAttribute(QStringLiteral("fill"), colourName(drawing.blankColor()));

    // A resize forgets what lay outside it: what was drawn before it goes in
    // a group clipped to it, inside the groups of every later resize.
    int resizes = 0;
    for (const Step &step : drawing.steps()) {
        if (step.kind != Step::Kind::Resize)
            continue;
        xml.writeStartElement(QStringLiteral("clipPath"));
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("kept%1").arg(++resizes));
        xml.writeEmptyElement(QStringLiteral("rect"));
        xml.writeAttribute(QStringLiteral("width"), QString::number(step.from.x()));
        xml.writeAttribute(QStringLiteral("height"), QString::number(step.from.y()));
        xml.writeEndElement();
    }
    // Opened from the last resize to the first, so the innermost group is the earliest one's. With
    // two resizes, kept2 encloses kept1: steps before the first resize are cut by both, those
    // between by kept2 alone, those after the second by neither.
    for (int r = resizes; r >= 1; --r) {
        xml.writeStartElement(QStringLiteral("g"));
        xml.writeAttribute(QStringLiteral("clip-path"), QStringLiteral("url(#kept%1)").arg(r));
    }

    // Lines go through pixel centres, so each coordinate is offset by half a
    // pixel; they are clipped to just beyond the area of their time.
    QSize area = drawing.startSize();
    QString path;
    Stroke pathPen;
    QPointF pathEnd;
    // Has to run before another element is written or a group is closed: a path still held back
    // would land above later shapes or outside its group. With nothing gathered it does nothing,
    // so callers need not ask first.
    const auto endPath = [&] {
        if (path.isEmpty())
            return;
        xml.writeEmptyElement(QStringLiteral("path"));
        xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        xml.writeAttribute(QStringLiteral("stroke"), colourName(pathPen.color));
        xml.writeAttribute(QStringLiteral("stroke-width"), QString::number(pathPen.width));
        xml.writeAttribute(QStringLiteral("d"), path);
        // An empty path is also the sign that the next line must begin a new one.
        path.clear();
    };
    const auto point = [](QPointF p) { return number(p.x()) + QLatin1Char(' ') + number(p.y()); };
    const auto pathPoint = [](const Unit1::PathPoint &p) { return number(p.x) + QLatin1Char(' ') + number(p.y); };
    bool curveWritten = false;
    const auto writeTrueCurve = [&] {
        endPath();
        curveWritten = true;
        // Indexed by the segment's degree, which is also the number of points after the command: a
        // cubic writes C and p[1] to p[3]. Its p[0] is not written, since the path is already
        // there; only the first segment of a run gives its p[0], to the M.
        static const QString commands[] = {QString(), QStringLiteral("L"), QStringLiteral("Q"), QStringLiteral("C")};
        for (const CurveRun &run : shownPartOfCurve(*trueCurve, area)) {
            path = QLatin1Char('M') + pathPoint(run.front().p[0]);
            for (const Unit1::PathSegment &segment : run) {
                path += commands[segment.degree];
                for (int q = 1; q <= segment.degree; ++q)
                    path += (q > 1 ? QStringLiteral(" ") : QString()) + pathPoint(segment.p[std::size_t(q)]);
            }
            pathPen = trueCurveStroke();
            endPath();
        }
    };
    for (const Step &step : drawing.steps()) {
        // The curve's lines are known by their stroke alone. The first of them writes the whole
        // curve, clipped to the area of that moment, so it lies above the steps before it and
        // below those after; the others are skipped.
        if (trueCurve && step.kind == Step::Kind::Line && step.pen == trueCurveStroke()) {
            if (!curveWritten)
                writeTrueCurve();
            continue;
        }
        switch (step.kind) {
        case Step::Kind::Rectangle: {
            endPath();
            const QRect r(step.from, step.to);
            xml.writeEmptyElement(QStringLiteral("rect"));
            xml.writeAttribute(QStringLiteral("x"), number(r.left() + 0.5));
            xml.writeAttribute(QStringLiteral("y"), number(r.top() + 0.5));
            // QRect counts the pixels at both edges, while the stroke runs between their centres.
            // From 2 to 5 the width is 4, but from 2.5 to 5.5 it is only 3, hence one less.
            xml.writeAttribute(QStringLiteral("width"), QString::number(r.width() - 1));
            xml.writeAttribute(QStringLiteral("height"), QString::number(r.height() - 1));
            xml.writeAttribute(QStringLiteral("fill"), colourName(step.brush));
            xml.writeAttribute(QStringLiteral("stroke"), colourName(step.pen.color));
            xml.writeAttribute(QStringLiteral("stroke-width"), QString::number(step.pen.width));
            break;
        }
        case Step::Kind::Line: {
            const auto part = shownPartOfLine(step.from, step.to, area);
            // A line wholly outside leaves the open path as it is; the next line may still join it
            // if it starts at pathEnd.
            if (!part)
                break;
            // One path for each run of lines that join, in one colour.
            if (path.isEmpty() || step.pen != pathPen || part->first != pathEnd) {
                // Two lines in one pen, from 0,0 to 5,0 and on to 5,5, both wholly inside, share
                // the path M0.5 0.5L5.5 0.5L5.5 5.5. A line cut at its start no longer meets the
                // last end, so it begins a new path.
                endPath();
                pathPen = step.pen;
                path = QLatin1Char('M') + point(part->first);
            }
            path += QLatin1Char('L') + point(part->second);
            pathEnd = part->second;
            break;
        }
        case Step::Kind::Resize:
            endPath();
            // Later lines are clipped to the new size, and the innermost open group, the one for
            // this resize, ends here. Each resize step closes one group, so the count matches
            // those opened above.
            area = QSize(step.from.x(), step.from.y());
            xml.writeEndElement();
            break;
        }
    }
    endPath();
    // Without a line in the curve's stroke nothing has called for the curve yet, so it goes last,
    // above all steps and clipped to the final area.
    if (trueCurve && !curveWritten)
        writeTrueCurve();
    xml.writeEndDocument();
    return document;
}

} // namespace

QByteArray svgDocumentOf(const DrawingRecord &drawing, const SvgMetadata &metadata)
{
    return svgDocument(drawing, metadata, nullptr);
}

QByteArray trueCurveSvgDocumentOf(const DrawingRecord &drawing, const std::vector<Unit1::PathSegment> &curve,
                                  const SvgMetadata &metadata)
{
    // The pointer is set even for an empty curve, so the lines in the curve's stroke are left out
    // then too.
    return svgDocument(drawing, metadata, &curve);
}
