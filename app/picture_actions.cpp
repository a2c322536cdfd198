// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

#include "picture_actions.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

void copyPictureToClipboard(const QImage &picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}

bool savePicture(QWidget *parent, const QImage &picture, const QString &path)
{
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
    } else {
        QImageWriter writer(&file, "png");
        if (!writer.write(picture)) {
            reason = writer.errorString();
            file.cancelWriting();
        } else if (!file.commit()) {
            reason = file.errorString();
        }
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

void savePictureAs(QWidget *parent, const QImage &picture)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString suggested = QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(QStringLiteral("spline.png"));
    const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save Picture As"), suggested,
                                                      QStringLiteral("PNG image (*.png)"));
    if (!path.isEmpty())
        savePicture(parent, picture, path);
}
