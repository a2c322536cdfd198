// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/pdf_page_unit.h"

#include <QList>

#include <algorithm>
#include <array>

namespace {

constexpr double smallestSide = 3;
constexpr double largestSide = 14400;

bool inRange(QSize pixels, double unit)
{
    const double shorter = std::min(pixels.width(), pixels.height()) / unit;
    const double longer = std::max(pixels.width(), pixels.height()) / unit;
    return shorter >= smallestSide && longer <= largestSide;
}

QByteArray numberText(double value)
{
    // Quarters at most: two decimals are exact.
    QByteArray text = QByteArray::number(value, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

// The byte at which `what` starts, searched from `from`, when it is there
// exactly once from there on; -1 otherwise.
qsizetype onlyOne(const QByteArray &text, const QByteArray &what, qsizetype from = 0)
{
    const qsizetype at = text.indexOf(what, from);
    if (at < 0 || text.indexOf(what, at + 1) >= 0)
        return -1;
    return at;
}

} // namespace

double pdfUserUnitFor(QSize pixels)
{
    // Nearest to 1 first: the fewest readers need to know the unit.
    for (const double unit : {1.0, 0.5, 2.0, 0.25, 4.0})
        if (inRange(pixels, unit))
            return unit;
    for (const double unit : {1.0, 2.0, 4.0})
        if (std::max(pixels.width(), pixels.height()) / unit <= largestSide)
            return unit;
    return 4.0;
}

QByteArray withUserUnit(const QByteArray &document, double unit)
{
    if (unit == 1)
        return document;
    // Qt writes "%PDF-1.4", one page with its box as "[0 0 W H]" and its
    // drawing as one stream, a cross-reference table and a trailer.
    const QByteArray header = "%PDF-1.4";
    const qsizetype page = onlyOne(document, "\n/Type /Page\n");
    const qsizetype pageEnd = page < 0 ? -1 : document.indexOf("\nendobj\n", page);
    const qsizetype table = document.lastIndexOf("\nxref\n") + 1;
    const qsizetype trailer = document.indexOf("trailer\n", table);
    if (!document.startsWith(header) || page < 0 || pageEnd < 0 || table <= pageEnd || trailer < 0)
        return document;
    QByteArray pageObject = document.mid(page, pageEnd - page);
    const qsizetype box = onlyOne(pageObject, "/MediaBox [0 0 ");
    const qsizetype boxEnd = box < 0 ? -1 : pageObject.indexOf(']', box);
    const qsizetype contents = onlyOne(pageObject, "/Contents ");
    const qsizetype contentsEnd = contents < 0 ? -1 : pageObject.indexOf('\n', contents);
    if (boxEnd < 0 || contentsEnd < 0)
        return document;
    const QList<QByteArray> sides = pageObject.mid(box + 15, boxEnd - box - 15).split(' ');
    bool widthRead = false, heightRead = false;
    const double width = sides.value(0).toDouble(&widthRead), height = sides.value(1).toDouble(&heightRead);

    // The table: "0 N", then N entries of 20 bytes, each "offset generation n|f".
    const QList<QByteArray> counts = document.mid(table + 5, document.indexOf('\n', table + 5) - table - 5).split(' ');
    bool countRead = false;
    const qsizetype objects = counts.value(1).toLongLong(&countRead);
    const qsizetype entries = document.indexOf('\n', table + 5) + 1;
    if (sides.size() != 2 || !widthRead || !heightRead || counts.value(0) != "0" || !countRead || objects < 1 ||
        entries + 20 * objects != trailer)
        return document;

    // The page: its box in the new units, a stream that scales the drawing
    // to them first, and the unit.
    const QByteArray scaling = numberText(1 / unit) + " 0 0 " + numberText(1 / unit) + " 0 0 cm\n";
    const QByteArray scalingObject = QByteArray::number(objects) + " 0 obj\n<<\n/Length " +
                                     QByteArray::number(scaling.size()) + "\n>>\nstream\n" + scaling +
                                     "endstream\nendobj\n";
    const QByteArray drawing = pageObject.mid(contents + 10, contentsEnd - contents - 10);
    const QByteArray newContents = "/Contents [" + QByteArray::number(objects) + " 0 R " + drawing + "]";
    const QByteArray newBox = "/MediaBox [0 0 " + numberText(width / unit) + ' ' + numberText(height / unit) +
                              "]\n/UserUnit " + numberText(unit);
    // The later first, so that the earlier's place holds.
    if (box > contents) {
        pageObject.replace(box, boxEnd + 1 - box, newBox);
        pageObject.replace(contents, contentsEnd - contents, newContents);
    } else {
        pageObject.replace(contents, contentsEnd - contents, newContents);
        pageObject.replace(box, boxEnd + 1 - box, newBox);
    }
    const qsizetype grown = pageObject.size() - (pageEnd - page);

    QByteArray out = "%PDF-1.6";
    out += document.mid(header.size(), page - header.size());
    out += pageObject;
    out += document.mid(pageEnd, table - pageEnd);
    const qsizetype added = out.size();
    out += scalingObject;
    const qsizetype newTable = out.size();
    out += "xref\n0 " + QByteArray::number(objects + 1) + '\n';
    for (qsizetype entry = 0; entry < objects; ++entry) {
        QByteArray line = document.mid(entries + 20 * entry, 20);
        bool read = false;
        const qsizetype offset = line.left(10).toLongLong(&read);
        if (!read || line.size() != 20)
            return document;
        if (line.at(17) == 'n' && offset > page)
            line.replace(0, 10, QByteArray::number(offset + grown).rightJustified(10, '0'));
        out += line;
    }
    out += QByteArray::number(added).rightJustified(10, '0') + " 00000 n \n";
    QByteArray trailerText = document.mid(trailer, document.indexOf("startxref", trailer) - trailer);
    const QByteArray oldSize = "/Size " + QByteArray::number(objects);
    const qsizetype sizeAt = onlyOne(trailerText, oldSize);
    if (sizeAt < 0)
        return document;
    trailerText.replace(sizeAt, oldSize.size(), "/Size " + QByteArray::number(objects + 1));
    out += trailerText;
    out += "startxref\n" + QByteArray::number(newTable) + "\n%%EOF\n";
    return out;
}
