// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

#include "window/picture_actions.h"

#include "formats/picture_formats.h"
#include "files/file_names.h"
#include "files/file_replacement.h"
#include "files/shown_names.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPixmapCache>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>

#include <optional>

#ifdef _WIN32
#include "window/windows_save_dialog.h"
#endif

void copyPictureToClipboard(const QImage &picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}

namespace {

QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The offered type a name ends in, if any.
const PictureFormat *typeNamed(const QString &name)
{
    return pictureFormatOfName(name.toStdString());
}

void sayNotSaved(QWidget *parent, const QString &path, const QString &reason)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Save Picture As"),
                    aboutFile(QStringLiteral("The picture could not be saved to"), path, reason),
                    QMessageBox::Ok, parent);
    // The file name is the user's text: shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("saveFailedDialog"));
    box.exec();
}

} // namespace

bool savePicture(QWidget *parent, const DrawingRecord &drawing, const Unit1::DrawnCurve &curve, const QString &path,
                 const PictureFormat *chosen)
{
    // Made whole in memory first, so that nothing reaches the disk unless
    // the encoding worked.
    QByteArray bytes;
    QString reason;
    // The type chosen, where the name ends in its suffix (an SVG of the
    // curve itself or of its pixels); else the one the name says.
    const PictureFormat *type = typeNamed(path);
    if (chosen && type && type->suffix == chosen->suffix)
        type = chosen;
    if (type) {
        bytes = type->write({drawing, curve.curve, curve.traced, 1.0}, reason);
    } else {
        // Never a file whose contents belie its name.
        reason = QStringLiteral("only a name ending in %1 says what the file holds")
                     .arg(QString::fromStdString(pictureFormatSuffixes()));
    }
    if (reason.isEmpty())
        reason = replaceFileContents(path, bytes);
    if (reason.isEmpty())
        return true;
    sayNotSaved(parent, path, reason);
    return false;
}

QString pictureNameFor(const QString &path, const QString &chosenSuffix, QString *refusal)
{
    const QString name = QFileInfo(path).fileName();
#ifdef _WIN32
    // Asked before a suffix is added, which would hide the name's end.
    *refusal = windowsRenamingOf(path);
    if (!refusal->isEmpty())
        return path;
#endif
    refusal->clear();
    if (typeNamed(name))
        return path;
    return path + chosenSuffix;
}

QString suggestedPicturePath()
{
    // Many accounts have no pictures folder; the dialog must not fall back
    // to wherever the program happened to start (on Windows, from the Start
    // menu, the install folder, which takes no files).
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

// The dialog's list of files as Qt's model gives it, but for the decoration
// of the header's first column (a transparent strip that lines its caption up
// with the names beside their icons). QFileSystemModel makes that image anew
// at every call, so every paint of the header became a new pixmap, and Qt's
// global pixmap cache kept each under a key no paint asks for again: memory
// that grew with every open of the dialog and every repaint of its header.
// Here each image is one pixmap, kept in that cache under one name, for the
// whole run.
class SteadyHeaderDecoration : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        QVariant data = QIdentityProxyModel::headerData(section, orientation, role);
        if (role != Qt::DecorationRole || data.typeId() != QMetaType::QImage)
            return data;
        const QImage image = data.value<QImage>();
        const QString key = QStringLiteral("spline-file-dialog-header-%1x%2-%3")
                                .arg(image.width())
                                .arg(image.height())
                                .arg(int(image.format()));
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap) || pixmap.toImage().convertToFormat(image.format()) != image) {
            pixmap = QPixmap::fromImage(image);
            QPixmapCache::insert(key, pixmap);
        }
        return pixmap;
    }
};

bool allowedToReplace(QWidget *parent, const QString &path)
{
    const QFileInfo existing(path);
    // Anything but a regular file is refused when saving, with its reason.
    if (!existing.exists() || !existing.isFile())
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Save Picture As"),
                    shownFileName(existing.fileName()) + QStringLiteral(" already exists.\nDo you want to replace it?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    // The name is the user's text, never markup.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("replaceFileDialog"));
    return box.exec() == QMessageBox::Yes;
}

struct SaveChoice {
    QString path;
    const PictureFormat *chosen;
};

// Where the user chose to save, with the name as typed, and which type;
// offered is where the dialog opens, with its type chosen.
std::optional<SaveChoice> askWhereToSave(QWidget *parent, const SaveChoice &offered)
{
    const QString title = QStringLiteral("Save Picture As");
    QStringList filters;
    for (const PictureFormat &type : pictureFormats())
        filters.append(textOf(type.filter));
    const QFileInfo suggested(offered.path);
    const auto formats = pictureFormats();
    const auto typeOffered = std::find_if(formats.begin(), formats.end(),
                                          [&](const PictureFormat &type) { return &type == offered.chosen; });
    const int typeIndex = typeOffered == formats.end() ? 0 : int(typeOffered - formats.begin());
#ifdef _WIN32
    // Windows' own dialog, which gives back the name as typed; Qt's dialog
    // where there is no such (the offscreen platform of the tests) or it
    // cannot be made.
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        bool shown = false;
        QStringList patterns;
        for (const PictureFormat &type : pictureFormats())
            patterns.append(QLatin1Char('*') + textOf(type.suffix) + QLatin1Char('*'));
        const auto choice = askWithWindowsSaveDialog(parent, title, suggested.path(), suggested.fileName(), filters,
                                                     patterns, typeIndex, &shown);
        if (choice)
            return SaveChoice{choice->path, &pictureFormats()[std::clamp<std::size_t>(choice->typeIndex, 0,
                                                                                      pictureFormats().size() - 1)]};
        if (shown)
            return std::nullopt;
    }
#endif
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("saveDialog"));
    // Qt's own dialog only (a native one shows no model, and Qt then leaves
    // the proxy unused): owned by the dialog either way.
    dialog.setProxyModel(new SteadyHeaderDecoration(&dialog));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters[typeIndex]);
    // Asked below, once the name has its suffix and in plain text.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The folder and the name apart: a native dialog may take only the name
    // from a whole path, and open wherever the program started.
    dialog.setDirectory(suggested.path());
    dialog.selectFile(suggested.fileName());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString path = chosenPath(dialog);
    if (path.isEmpty())
        return std::nullopt;
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    return SaveChoice{path, &pictureFormats()[chosen < 0 ? 0 : std::size_t(chosen)]};
}

} // namespace

QString savePictureAs(QWidget *parent, const DrawingRecord &drawing, const Unit1::DrawnCurve &curve)
{
    SaveChoice offered{suggestedPicturePath(), &pictureFormats()[0]};
    for (;;) {
        const auto choice = askWhereToSave(parent, offered);
        if (!choice)
            return {};
        QString refusal;
        const QString path = pictureNameFor(choice->path, textOf(choice->chosen->suffix), &refusal);
        if (!refusal.isEmpty()) {
            sayNotSaved(parent, path, refusal);
            return {};
        }
        if (allowedToReplace(parent, path))
            return savePicture(parent, drawing, curve, path, choice->chosen) ? path : QString();
        // No to replacing asks for another name: the dialog again, where it
        // was, with the name that was asked about.
        offered = SaveChoice{path, choice->chosen};
    }
}
