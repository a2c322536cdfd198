// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

#include "window/picture_actions.h"

#include "picture/pdf_document.h"
#include "picture/svg_document.h"
#include "window/file_replacement.h"

#include <QBuffer>
#include <QClipboard>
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

bool savePicture(QWidget *parent, const QImage &picture, const DrawingRecord &drawing, const QString &path)
{
    // Made whole in memory first, so that nothing reaches the disk unless
    // the encoding worked.
    QByteArray bytes;
    QString reason;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        bytes = svgDocumentOf(drawing);
    } else if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        bytes = pdfDocumentOf(drawing);
        if (bytes.isEmpty())
            reason = QStringLiteral("the PDF could not be made");
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (QImageWriter writer(&buffer, "png"); !writer.write(picture))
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

void savePictureAs(QWidget *parent, const QImage &picture, const DrawingRecord &drawing)
{
    const QString png = QStringLiteral("PNG image (*.png)"), svg = QStringLiteral("SVG image (*.svg)"),
                  pdf = QStringLiteral("PDF document (*.pdf)");
    QFileDialog dialog(parent, QStringLiteral("Save Picture As"));
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({png, svg, pdf});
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
        path += dialog.selectedNameFilter() == svg   ? QStringLiteral(".svg")
                : dialog.selectedNameFilter() == pdf ? QStringLiteral(".pdf")
                                                     : QStringLiteral(".png");
    if (allowedToReplace(parent, path))
        savePicture(parent, picture, drawing, path);
}
