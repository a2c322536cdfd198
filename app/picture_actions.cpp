// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

#include "picture_actions.h"

#include "raster_canvas.h"

#include <QClipboard>
#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

void copyPictureToClipboard(const QImage &picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}

namespace {

QByteArray svgColor(QRgb color)
{
    return QColor(color).name().toLatin1();
}

QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 12);
}

} // namespace

QByteArray pictureAsSvg(const RasterCanvas &canvas)
{
    const QSize size = canvas.size();
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + QByteArray::number(size.width()) +
                     "\" height=\"" + QByteArray::number(size.height()) + "\" viewBox=\"0 0 " +
                     QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height()) +
                     "\" shape-rendering=\"crispEdges\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + svgColor(canvas.blankColor()) + "\"/>\n";
    // What the picture shows over its blank colour; a resize clips what was
    // drawn before it, as it forgot what lay outside.
    QByteArray drawing;
    int clips = 0;

    // Lines go through pixel centres, so each coordinate is offset by half a pixel.
    QByteArray path;
    QRgb pathPen = 0;
    QPoint at;
    const auto endPath = [&] {
        if (!path.isEmpty())
            drawing += "<path fill=\"none\" stroke=\"" + svgColor(pathPen) + "\" stroke-width=\"1\" d=\"" + path + "\"/>\n";
        path.clear();
    };
    const auto point = [](std::int32_t x, std::int32_t y) { return number(x + 0.5) + ' ' + number(y + 0.5); };
    for (const RasterCanvas::Step &step : canvas.steps()) {
        switch (step.kind) {
        case RasterCanvas::Step::Kind::Rectangle: {
            endPath();
            const RasterCanvas::Box &box = canvas.boxes()[std::size_t(step.x)];
            const QRect r = box.rect;
            drawing += "<rect x=\"" + number(r.left() + 0.5) + "\" y=\"" + number(r.top() + 0.5) + "\" width=\"" +
                   QByteArray::number(r.width() - 1) + "\" height=\"" + QByteArray::number(r.height() - 1) +
                   "\" fill=\"" + svgColor(box.brush) + "\" stroke=\"" + svgColor(step.pen) + "\" stroke-width=\"1\"/>\n";
            break;
        }
        case RasterCanvas::Step::Kind::MoveTo:
            at = QPoint(step.x, step.y);
            if (!path.isEmpty())
                path += 'M' + point(step.x, step.y);
            break;
        case RasterCanvas::Step::Kind::LineTo:
            if (path.isEmpty() || step.pen != pathPen) {
                endPath();
                pathPen = step.pen;
                path += 'M' + point(at.x(), at.y());
            }
            path += 'L' + point(step.x, step.y);
            at = QPoint(step.x, step.y);
            break;
        case RasterCanvas::Step::Kind::Resize: {
            endPath();
            const QByteArray id = "kept" + QByteArray::number(++clips);
            drawing = "<clipPath id=\"" + id + "\"><rect width=\"" + QByteArray::number(step.x) + "\" height=\"" +
                      QByteArray::number(step.y) + "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n" + drawing +
                      "</g>\n";
            break;
        }
        }
    }
    endPath();
    svg += drawing;
    svg += "</svg>\n";
    return svg;
}

bool savePicture(QWidget *parent, const RasterCanvas &canvas, const QString &path)
{
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
    } else {
        if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            const QByteArray svg = pictureAsSvg(canvas);
            if (file.write(svg) != svg.size())
                reason = file.errorString();
        } else if (QImageWriter writer(&file, "png"); !writer.write(canvas.snapshot())) {
            reason = writer.errorString();
        }
        // Only a whole file replaces what the name held before.
        if (!reason.isEmpty())
            file.cancelWriting();
        else if (!file.commit())
            reason = file.errorString();
    }
    if (reason.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Save Picture As"),
                    QStringLiteral("The picture could not be saved to \"%1\": %2.")
                        .arg(QDir::toNativeSeparators(path), reason),
                    QMessageBox::Ok, parent);
    // The file name is the user's text: shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("saveFailedDialog"));
    box.exec();
    return false;
}

void savePictureAs(QWidget *parent, const RasterCanvas &canvas)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString suggested = QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(QStringLiteral("spline.png"));
    const QString png = QStringLiteral("PNG image (*.png)"), svg = QStringLiteral("SVG image (*.svg)");
    QString chosen = png;
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save Picture As"), suggested,
                                                png + QStringLiteral(";;") + svg, &chosen);
    if (path.isEmpty())
        return;
    // A name typed without a suffix takes the chosen type's.
    if (QFileInfo(path).suffix().isEmpty())
        path += chosen == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    savePicture(parent, canvas, path);
}
