// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Opening a curve again, and keeping it. "Open..." (Ctrl+O), a file dropped
// on the window and `spline FILE` read a picture the program made (or a
// text file of the count and the coordinates: formats/curve_file.h) into the
// document, which fills both fields, plots and starts a clean history; a
// file that holds no curve gets a message naming it and the reason, and the
// window stays as it was. "Open Recent" lists the curves opened or saved
// lately (state/recent_files.h); "Open Last Curve" brings back the curve as
// it last stood (state/last_curve.h), which is kept soon after every plot
// and every edit, and at close.
//
// A curve that holds work no file holds (changes since it was opened or
// saved, an untitled curve's texts) is replaced by any of these only after
// a question, as desktop editors ask: Save (Save Picture As, then the
// opening), Discard, or Cancel, which leaves everything as it was.
#pragma once

#include "plot/saved_curve.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class CurveDocument;
class QAction;
class QMenu;
class QWidget;

class CurveOpening : public QObject {
    Q_OBJECT

public:
    // Owned by window; the document outlives it.
    CurveOpening(QWidget &window, CurveDocument &document);

    QAction *openAction() const { return openAction_; }
    QMenu *recentMenu() const { return recentMenu_; }
    QAction *lastCurveAction() const { return lastCurveAction_; }

    // Reads the curve at path into the document; false, with a message said
    // and nothing changed, when it holds none.
    bool open(const QString &path);
    // The curve as it last stood; false, with a message, when there is none.
    bool openLastCurve();
    // The file was saved with the curve in it.
    void saved(const QString &path);
    // How the question before a replacement saves the curve: true once saved.
    void setSave(std::function<bool()> save) { save_ = std::move(save); }
    // Keeps the curve as it stands now, unless it is kept already.
    void keep();
    // Why the curve could not be kept at the last try; empty once it was.
    const QString &keepingFailure() const { return keepingFailure_; }
    // A plot or an edit is waiting to be kept.
    bool keepingDue() const { return keeping_.isActive(); }
    // How long after a plot or an edit the curve is kept at the latest: the
    // write waits for the disk, which a click should not.
    static constexpr int keepingDelay = 250; // milliseconds

private:
    void askAndOpen();
    void listRecent();
    void sayNotOpened(const QString &message);
    // Whether the curve may be replaced by what is opened (named for the
    // question): no unsaved work, or the person saved it or chose to
    // discard it.
    bool mayReplaceTheCurve(const QString &opening);
    // keep() after a plot or an edit: the first failure of a run is told,
    // once, in a message that does not stop the work.
    void keepAndTell();

    QWidget &window_;
    CurveDocument &document_;
    QAction *openAction_ = nullptr;
    QMenu *recentMenu_ = nullptr;
    QAction *lastCurveAction_ = nullptr;
    // As last kept, or as the window started: a window closed untouched
    // keeps nothing over the last curve.
    Unit1::SavedCurve kept_;
    QTimer keeping_;
    std::function<bool()> save_;
    QString keepingFailure_;
    bool failureTold_ = false;
};
