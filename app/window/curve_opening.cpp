// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/curve_opening.h"

#include "document/curve_document.h"
#include "files/shown_names.h"
#include "formats/curve_file.h"
#include "formats/picture_formats.h"
#include "window/tapplication.h"
#include "state/last_curve.h"
#include "state/recent_files.h"
#include "state/state_folder.h"
#include "window/picture_actions.h"

#include "plot/curve_texts_here.h"
#include "plot/format_settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryFile>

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

// The characters of a name Open Recent shows whole, about.
constexpr int widestRecentName = 48;

// A file's name as a menu or a message shows it: a long one without its
// middle, which would make either as wide as the screen.
QString shortName(const QString &name, const QWidget &widget)
{
    const QFontMetrics metrics(widget.font());
    return metrics.elidedText(name, Qt::ElideMiddle, metrics.averageCharWidth() * widestRecentName);
}

// Why no file can be kept in the state folder now, empty if one can: the
// folder made if it is missing, and a file tried in it.
QString whyNothingCanBeKept()
{
    QString why;
    const QString path = stateFilePath(QString::fromLatin1(lastCurveFileName), &why);
    if (path.isEmpty())
        return why;
    QTemporaryFile probe(QFileInfo(path).absolutePath() + QStringLiteral("/.spline-probe-XXXXXX"));
    return probe.open() ? QString() : probe.errorString();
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
    // The whole path of an entry, whose name may be shortened.
    recentMenu_->setToolTipsVisible(true);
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
    connect(&keeping_, &QTimer::timeout, this, &CurveOpening::keepAndTell);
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
    if (!document_.fitsTheFields(Unit1::curveTextsHere(*read.curve, Unit1::DefaultFormatSettings))) {
        sayNotOpened(aboutFile(QStringLiteral("The curve could not be read from"), path, tooLongForTheFields));
        return false;
    }
    if (!mayReplaceTheCurve(QStringLiteral("\"%1\"").arg(shortName(shownFileName(QFileInfo(path).fileName()), window_))))
        return false;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!document_.open(*read.curve, absolute))
        return false;
    addRecentFile(absolute);
    return true;
}

bool CurveOpening::openLastCurve()
{
    const LastCurveRead read = readLastCurve();
    if (!read.curve) {
        // None there, where one could not be kept (in this run, or the
        // folder refuses a file now): that is the reason, not "none yet".
        const QString folder = stateFolder();
        const bool none =
            !folder.isEmpty() && !QFileInfo::exists(folder + QLatin1Char('/') + QString::fromLatin1(lastCurveFileName));
        QString why = none ? keepingFailure_ : QString();
        if (none && why.isEmpty())
            why = whyNothingCanBeKept();
        sayNotOpened(why.isEmpty() ? read.message
                                   : QStringLiteral("There is no last curve: keeping it in \"%1\" failed (%2).")
                                         .arg(shownFileName(folder), why));
        return false;
    }
    if (!document_.fitsTheFields(Unit1::curveTextsHere(*read.curve, Unit1::DefaultFormatSettings))) {
        sayNotOpened(QStringLiteral("The last curve could not be read: %1.").arg(tooLongForTheFields));
        return false;
    }
    // The curve shown is the last curve already when it was kept: nothing
    // is lost then.
    if (*read.curve != document_.currentCurve() && !mayReplaceTheCurve(QStringLiteral("the last curve")))
        return false;
    // Not a file to save back to: the window is untitled again.
    return document_.open(*read.curve, QString());
}

bool CurveOpening::mayReplaceTheCurve(const QString &opening)
{
    // Asked again after a save that left work unsaved (text typed since
    // the last plot, which a picture does not keep; a CSV, which keeps no
    // curve).
    while (document_.holdsUnsavedWork()) {
        const QString &path = document_.filePath();
        QMessageBox box(QMessageBox::Warning, TApplication::instance()->title(),
                        path.isEmpty() ? QStringLiteral("Do you want to save the curve?")
                                       : QStringLiteral("Do you want to save the changes to \"%1\"?")
                                             .arg(shortName(shownFileName(QFileInfo(path).fileName()), window_)),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window_);
        box.setObjectName(QStringLiteral("replaceQuestion"));
        QString consequence = QStringLiteral("Opening %1 replaces it; what is not saved is lost.").arg(opening);
        const CurveState &state = document_.state();
        if (state.fields != state.drawn.value_or(Unit1::PointListTexts{}))
            consequence += QStringLiteral(" A picture keeps the texts last plotted, not those typed since.");
        box.setInformativeText(consequence);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        const int answer = box.exec();
        if (answer == QMessageBox::Discard)
            return true;
        if (answer != QMessageBox::Save || !save_ || !save_())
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
    keepingFailure_ = keepLastCurve(curve);
    if (keepingFailure_.isEmpty())
        kept_ = curve;
}

void CurveOpening::keepAndTell()
{
    keep();
    // Without a state folder (no home) nothing is ever kept, as Open Last
    // Curve says; a folder that refuses the file is a failure to tell.
    if (keepingFailure_.isEmpty() || failureTold_ || stateFolder().isEmpty())
        return;
    failureTold_ = true;
    // Not modal: the person goes on working, and the error dialog of a
    // failed plot may be up.
    auto *box = new QMessageBox(
        QMessageBox::Warning, TApplication::instance()->title(),
        QStringLiteral("The curve could not be kept for Open Last Curve in \"%1\": %2.")
            .arg(shownFileName(stateFolder()), keepingFailure_),
        QMessageBox::Ok, &window_);
    box->setObjectName(QStringLiteral("keepingFailedMessage"));
    box->setInformativeText(QStringLiteral("It is tried again after each change; save the picture to keep the curve."));
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void CurveOpening::listRecent()
{
    recentMenu_->clear();
    const QStringList paths = recentFiles();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString &path = paths[i];
        // "&1 curve.png": a number to choose it by, the name, the whole path in its tip.
        QString name = QFileInfo(path).fileName();
        // A tab would start the entry's shortcut text.
        name.replace(QLatin1Char('\t'), QLatin1Char(' '));
        // A long name would make the menu as wide as the screen: its middle
        // goes, its start and its type stay. Before the ampersands are
        // doubled, which the menu shows as one.
        name = shortName(name, *recentMenu_);
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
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
    QMessageBox box(QMessageBox::Warning, TApplication::instance()->title(), message, QMessageBox::Ok, &window_);
    // The file's name is the user's text: shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
