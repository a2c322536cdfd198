// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/svg_document.h"

#include "picture/drawing_record.h"
#include "picture/line_clipping.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QXmlStreamWriter>

namespace {

QString colourName(QRgb color)
{
    return QColor(color).name();
}

QString number(double value)
{
    return QString::number(value, 'g', 12);
}

} // namespace

QByteArray svgDocumentOf(const DrawingRecord &drawing, const SvgMetadata &metadata)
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
    const auto endPath = [&] {
        if (path.isEmpty())
            return;
        xml.writeEmptyElement(QStringLiteral("path"));
        xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        xml.writeAttribute(QStringLiteral("stroke"), colourName(pathPen.color));
        xml.writeAttribute(QStringLiteral("stroke-width"), QString::number(pathPen.width));
        xml.writeAttribute(QStringLiteral("d"), path);
        path.clear();
    };
    const auto point = [](QPointF p) { return number(p.x()) + QLatin1Char(' ') + number(p.y()); };
    for (const Step &step : drawing.steps()) {
        switch (step.kind) {
        case Step::Kind::Rectangle: {
            endPath();
            const QRect r(step.from, step.to);
            xml.writeEmptyElement(QStringLiteral("rect"));
            xml.writeAttribute(QStringLiteral("x"), number(r.left() + 0.5));
            xml.writeAttribute(QStringLiteral("y"), number(r.top() + 0.5));
            xml.writeAttribute(QStringLiteral("width"), QString::number(r.width() - 1));
            xml.writeAttribute(QStringLiteral("height"), QString::number(r.height() - 1));
            xml.writeAttribute(QStringLiteral("fill"), colourName(step.brush));
            xml.writeAttribute(QStringLiteral("stroke"), colourName(step.pen.color));
            xml.writeAttribute(QStringLiteral("stroke-width"), QString::number(step.pen.width));
            break;
        }
        case Step::Kind::Line: {
            const auto part = shownPartOfLine(step.from, step.to, area);
            if (!part)
                break;
            // One path for each run of lines that join, in one colour.
            if (path.isEmpty() || step.pen != pathPen || part->first != pathEnd) {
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
            area = QSize(step.from.x(), step.from.y());
            xml.writeEndElement();
            break;
        }
    }
    endPath();
    xml.writeEndDocument();
    return document;
}
