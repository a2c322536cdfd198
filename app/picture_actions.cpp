// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

#include "picture_actions.h"

#include "file_replacement.h"
#include "raster_canvas.h"

#include <QBuffer>
#include <QClipboard>
#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLineEdit>
#include <QMessageBox>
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
    // Made whole in memory first, so that nothing reaches the disk unless
    // the encoding worked.
    QByteArray bytes;
    QString reason;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        bytes = pictureAsSvg(canvas);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (QImageWriter writer(&buffer, "png"); !writer.write(canvas.snapshot()))
            reason = writer.errorString();
    }
    if (reason.isEmpty())
        reason = replaceFileContents(path, bytes);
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

QString suggestedPicturePath()
{
    // Many accounts have no pictures folder; the dialog must not fall back
    // to wherever the program happened to start.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString folder = !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("spline.png"));
}

namespace {

// The name the user chose. Qt's own dialog reads a double quote in the name
// field as the start of a list of quoted names, and so gives back another
// name than the one typed: there the field's text is taken as it stands.
QString chosenPath(const QFileDialog &dialog)
{
    const auto *nameField = dialog.findChild<const QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (nameField && nameField->text().contains(QLatin1Char('"'))) {
        const QString typed = nameField->text();
        return QDir::isAbsolutePath(typed) ? typed : dialog.directory().filePath(typed);
    }
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

bool allowedToReplace(QWidget *parent, const QString &path)
{
    const QFileInfo existing(path);
    // Anything but a regular file is refused when saving, with its reason.
    if (!existing.exists() || !existing.isFile())
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Save Picture As"),
                    existing.fileName() + QStringLiteral(" already exists.\nDo you want to replace it?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    // The name is the user's text, never markup.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("replaceFileDialog"));
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void savePictureAs(QWidget *parent, const RasterCanvas &canvas)
{
    const QString png = QStringLiteral("PNG image (*.png)"), svg = QStringLiteral("SVG image (*.svg)");
    QFileDialog dialog(parent, QStringLiteral("Save Picture As"));
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({png, svg});
    // Asked below, once the name has its suffix and in plain text.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(suggestedPicturePath());
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString path = chosenPath(dialog);
    if (path.isEmpty())
        return;
    // A name typed without a suffix takes the chosen type's.
    if (QFileInfo(path).suffix().isEmpty())
        path += dialog.selectedNameFilter() == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    if (allowedToReplace(parent, path))
        savePicture(parent, canvas, path);
}
