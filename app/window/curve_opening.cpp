// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/curve_opening.h"

#include "document/curve_document.h"
#include "formats/curve_file.h"
#include "formats/picture_formats.h"
#include "window/tapplication.h"
#include "state/last_curve.h"
#include "state/recent_files.h"
#include "window/picture_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

namespace {

// The picture types that keep a curve, then a text file of points.
QString openFilter()
{
    QStringList patterns;
    for (const PictureFormat &format : pictureFormats()) {
        const QString pattern =
            QStringLiteral("*") + QString::fromLatin1(format.suffix.data(), qsizetype(format.suffix.size()));
        if (format.keepsCurve && !patterns.contains(pattern))
            patterns << pattern;
    }
    return QStringLiteral("Pictures made by %1 (%2);;Text files of points (*.txt);;All files (*)")
        .arg(TApplication::instance()->title(), patterns.join(QLatin1Char(' ')));
}

const QString tooLongForTheFields = QStringLiteral("its texts are longer than the fields hold");

} // namespace

CurveOpening::CurveOpening(QWidget &window, CurveDocument &document)
    : QObject(&window), window_(window), document_(document)
{
    // "O&pen": the menu's O is Show Control Points' already.
    openAction_ = new QAction(QStringLiteral("O&pen..."), this);
    openAction_->setShortcut(QKeySequence::Open);
    connect(openAction_, &QAction::triggered, this, &CurveOpening::askAndOpen);

    recentMenu_ = new QMenu(QStringLiteral("Open &Recent"), &window_);
    connect(recentMenu_, &QMenu::aboutToShow, this, &CurveOpening::listRecent);
    // A menu that is never shown has no entries: one there is, so that the
    // submenu opens.
    listRecent();

    lastCurveAction_ = new QAction(QStringLiteral("Open &Last Curve"), this);
    connect(lastCurveAction_, &QAction::triggered, this, &CurveOpening::openLastCurve);

    kept_ = document_.currentCurve();
    // Plots and edits in a row are kept once, soon after the first.
    keeping_.setSingleShot(true);
    keeping_.setInterval(keepingDelay);
    connect(&keeping_, &QTimer::timeout, this, &CurveOpening::keep);
    // An end without a close (Esc in the error dialog, within the delay of
    // the plot that brought it) keeps the curve too.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &CurveOpening::keep);
    connect(&document_, &CurveDocument::curveChanged, this, [this] {
        if (!keeping_.isActive())
            keeping_.start();
    });
}

void CurveOpening::askAndOpen()
{
    const QString folder = document_.filePath().isEmpty() ? QFileInfo(suggestedPicturePath()).absolutePath()
                                                          : QFileInfo(document_.filePath()).absolutePath();
    const QString path = QFileDialog::getOpenFileName(&window_, QStringLiteral("Open"), folder, openFilter());
    if (!path.isEmpty())
        open(path);
}

bool CurveOpening::open(const QString &path)
{
    const CurveFileRead read = readCurveFile(path);
    if (!read.curve) {
        sayNotOpened(read.message);
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!document_.open(*read.curve, absolute)) {
        sayNotOpened(QStringLiteral("The curve could not be read from \"%1\": %2.")
                         .arg(QDir::toNativeSeparators(path), tooLongForTheFields));
        return false;
    }
    addRecentFile(absolute);
    return true;
}

bool CurveOpening::openLastCurve()
{
    const LastCurveRead read = readLastCurve();
    if (!read.curve) {
        sayNotOpened(read.message);
        return false;
    }
    // Not a file to save back to: the window is untitled again.
    if (!document_.open(*read.curve, QString())) {
        sayNotOpened(QStringLiteral("The last curve could not be read: %1.").arg(tooLongForTheFields));
        return false;
    }
    return true;
}

void CurveOpening::saved(const QString &path)
{
    // A file that does not open again as the curve (a CSV) saves nothing of
    // it: the title and Open Recent stay as they were.
    const PictureFormat *format = pictureFormatOfName(QFile::encodeName(path).toStdString());
    if (!format || !format->keepsCurve)
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    document_.markSaved(absolute);
    addRecentFile(absolute);
}

void CurveOpening::keep()
{
    // A safety net: a full disk or a missing home must not stop the work,
    // and there is no one to tell at every plot.
    keeping_.stop();
    const Unit1::SavedCurve curve = document_.currentCurve();
    if (curve == kept_)
        return;
    // Only once it is on the disk: a curve that could not be kept is tried
    // again at the next change, or at close.
    if (keepLastCurve(curve).isEmpty())
        kept_ = curve;
}

void CurveOpening::listRecent()
{
    recentMenu_->clear();
    const QStringList paths = recentFiles();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString &path = paths[i];
        // "&1 curve.png": a number to choose it by, the name, the folder in its tip.
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // A tab would start the entry's shortcut text.
        name.replace(QLatin1Char('\t'), QLatin1Char(' '));
        QAction *entry = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        entry->setToolTip(QDir::toNativeSeparators(path));
        entry->setStatusTip(QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, this, [this, path] { open(path); });
    }
    if (paths.isEmpty())
        recentMenu_->addAction(QStringLiteral("No Recent Curves"))->setEnabled(false);
}

void CurveOpening::sayNotOpened(const QString &message)
{
    QMessageBox::warning(&window_, TApplication::instance()->title(), message);
}
