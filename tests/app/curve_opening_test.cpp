// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A curve saved and opened again, as a person does it: Ctrl+S and Ctrl+O
// through their dialogs, a file dropped on the window, Open Recent, Open
// Last Curve after the program was killed, `spline FILE`; the title bar
// through it all; files that hold no curve refused with the window as it
// was.
#include "document/curve_document.h"
#include "formats/curve_file.h"
#include "state/last_curve.h"
#include "window/curve_opening.h"
#include "window/tform1.h"
#include "window/tpaintbox.h"

#include "support/dialog_watch.h"
#include "support/form_fixture.h"
#include "support/qt_test_main.h"
#include "support/worked_example.h"

#include "plot/format_settings.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <functional>

using testing_support::whenDialogShows;
using testing_support::whenMessageBoxShows;
using testing_support::workedCount;

namespace {

// The worked example with a fraction in it, where the locale allows one.
const QString fractional = QStringLiteral("10, 10, 40.5, 60, 80, 60, 110, 10");

} // namespace

class CurveOpeningTest : public FormFixture {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(state_.isValid());
        qputenv("XDG_STATE_HOME", QFile::encodeName(state_.path()));
#ifdef _WIN32
        qputenv("LOCALAPPDATA", QDir::toNativeSeparators(state_.path()).toLocal8Bit());
#endif
    }

    // Saved as each type and opened in a new window: the fields read as
    // saved, the picture is the same pixel for pixel, the markers shown as
    // they were, and the title names the file.
    void aSavedPictureOpensAsTheCurve_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << QStringLiteral("curve.png");
        QTest::newRow("SVG") << QStringLiteral("curve.svg");
        QTest::newRow("PDF") << QStringLiteral("curve.pdf");
    }
    void aSavedPictureOpensAsTheCurve()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        form->PaintBox1->controlPointsAction()->setChecked(true);
        typeAndPlot(workedCount, fractional);
        const QImage saved = form->PaintBox1->picture();
        QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
        saveWithCtrlS(folder.path(), name);
        QCOMPARE(form->windowTitle(), name + QStringLiteral("[*]"));
        QVERIFY(!form->isWindowModified());

        newWindow();
        QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
        openWithCtrlO(folder.filePath(name));
        QCOMPARE(form->Edit2->text(), workedCount);
        QCOMPARE(form->Edit1->text(), fractional);
        QVERIFY(form->PaintBox1->controlPointsAction()->isChecked());
        QCOMPARE(form->PaintBox1->picture(), saved);
        QCOMPARE(form->windowTitle(), name + QStringLiteral("[*]"));
        QVERIFY(!form->isWindowModified());
        // A clean history: nothing to undo.
        QVERIFY(!form->document().history().canUndo());
    }

    // Saved where a point is the decimal separator, opened where it is the
    // comma: the fraction written so that it reads to the same value here.
    void aFractionSavedUnderAnotherLocaleReadsTheSame()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        typeAndPlot(workedCount, fractional);
        const QImage saved = form->PaintBox1->picture();
        saveWithCtrlS(folder.path(), QStringLiteral("point.png"));
        newWindow();
        Unit1::DefaultFormatSettings = {',', '.'};
        const auto restore = qScopeGuard([] { Unit1::DefaultFormatSettings = Unit1::TFormatSettings{}; });
        openWithCtrlO(folder.filePath(QStringLiteral("point.png")));
        QCOMPARE(form->Edit1->text(), QStringLiteral("10, 10, 405e-1, 60, 80, 60, 110, 10"));
        QCOMPARE(form->PaintBox1->picture(), saved);
    }

    // The title marks changes since the file was saved; undone back to
    // it, the mark goes.
    void theTitleMarksChangesSinceSaving()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        form->PaintBox1->controlPointsAction()->setChecked(true);
        typeAndPlot(workedCount, testing_support::workedCoordinates);
        saveWithCtrlS(folder.path(), QStringLiteral("marked.png"));
        QVERIFY(!form->isWindowModified());

        form->Edit1->setFocus();
        QTest::keyClick(form->Edit1, Qt::Key_End);
        QTest::keyClick(form->Edit1, Qt::Key_Backspace);
        QVERIFY(form->isWindowModified());
        QTest::keySequence(form->Edit1, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QVERIFY(!form->isWindowModified());

        // A drag of the first marker, then its undo in the picture.
        QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseMove(form->PaintBox1, QPoint(80, 90));
        QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, QPoint(80, 90));
        QTRY_VERIFY(form->isWindowModified());
        QTest::keySequence(form->PaintBox1, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QVERIFY(!form->isWindowModified());
        QCOMPARE(form->Edit1->text(), testing_support::workedCoordinates);
    }

    // A file dropped on the window opens as Ctrl+O would open it.
    void aDroppedFileOpens()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        typeAndPlot(workedCount, fractional);
        saveWithCtrlS(folder.path(), QStringLiteral("dropped.svg"));
        newWindow();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(folder.filePath(QStringLiteral("dropped.svg")))});
        const QPoint at(300, 200);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(form.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(form.get(), &drop);
        QTRY_COMPARE(form->Edit1->text(), fractional);
        QCOMPARE(form->Edit2->text(), workedCount);
        QCOMPARE(form->windowTitle(), QStringLiteral("dropped.svg[*]"));
    }

    // Files that hold no curve, cut short or hostile: a message that names
    // the file, and the window exactly as it was.
    void aFileWithoutACurveIsRefusedAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("a PNG of another program") << pngOfAnotherProgram();
        QTest::newRow("a PNG cut short") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        QTest::newRow("an SVG with entities")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\"><metadata>&b;</metadata></svg>");
        QTest::newRow("a PDF with odd streams") << QByteArray("%PDF-1.4\n1 0 obj<</Length 99999999>>stream\nxx");
        QTest::newRow("binary junk") << QByteArray("\0\1\2\3\xff\xfe", 6);
        QTest::newRow("three lines of text") << QByteArray("4\n10 10 40 60 80 60 110 10\nmore\n");
        // A y no coordinates text reads to: a y is a whole number.
        QTest::newRow("a curve with a fractional y")
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"><metadata>"
                          "<curve xmlns=\"https://splineplotter.github.io/ns/curve\">spline-curve 1\ncount 4\n"
                          "coordinates 10, 10, 40, 60, 80, 60, 110, 10\ndecimal-separator .\npoints 4\n"
                          "point 10 10\npoint 40 60.5\npoint 80 60\npoint 110 10\ncontrol-points no\n"
                          "segment-joins no\ndegree 3\nends open\n</curve></metadata></svg>");
    }
    void aFileWithoutACurveIsRefusedAndChangesNothing()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("not a curve.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
        file.close();
        form->PaintBox1->controlPointsAction()->setChecked(true);
        typeAndPlot(workedCount, testing_support::workedCoordinates);
        form->Edit1->setFocus();
        QTest::keyClicks(form->Edit1, QStringLiteral(" typed"));
        const QImage before = form->PaintBox1->picture();
        const QString typed = form->Edit1->text();

        QString said;
        openWithCtrlO(path, [&said](QMessageBox &box) {
            said = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        QTRY_VERIFY(!said.isEmpty());
        QVERIFY2(said.contains(QStringLiteral("not a curve.png")), qPrintable(said));
        QCOMPARE(form->Edit1->text(), typed);
        QCOMPARE(form->Edit2->text(), workedCount);
        QCOMPARE(form->PaintBox1->picture(), before);
        QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
    }

    // Texts that do not read, in a picture saved after a failed plot (the
    // frame alone, no points kept) or in a text file of points: opened over
    // another curve, the window shows what the file does, the frame alone
    // with the file's texts, and a save right after keeps those texts.
    void aFileWhoseTextsDoNotReadOpensAsItShows_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::newRow("a picture saved after a failed plot") << true;
        QTest::newRow("a text file with a typo") << false;
    }
    void aFileWhoseTextsDoNotReadOpensAsItShows()
    {
        QFETCH(bool, picture);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString unread = QStringLiteral("10, 10, 40, 60, 80, 60, 110, x");
        QString path = folder.filePath(QStringLiteral("typo.txt"));
        QImage frameOnly;
        if (picture) {
            typeAndPlot(workedCount, testing_support::workedCoordinates);
            form->Edit1->setFocus();
            QTest::keyClick(form->Edit1, Qt::Key_Backspace);
            QTest::keyClick(form->Edit1, Qt::Key_Backspace);
            QTest::keyClicks(form->Edit1, QStringLiteral("x"));
            QCOMPARE(form->Edit1->text(), unread);
            whenMessageBoxShows([](QMessageBox &box) { box.button(QMessageBox::Ok)->click(); });
            QTest::mouseClick(form->Button1, Qt::LeftButton);
            testing_support::stopWatchingForMessageBoxes();
            frameOnly = form->PaintBox1->picture();
            saveWithCtrlS(folder.path(), QStringLiteral("F.png"));
            path = folder.filePath(QStringLiteral("F.png"));
            newWindow();
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("4\n" + unread.toUtf8() + "\n");
            file.close();
            // The frame alone, as a plot of fewer than four points leaves it.
            typeAndPlot(QStringLiteral("0"), QString());
            frameOnly = form->PaintBox1->picture();
        }
        typeAndPlot(QStringLiteral("6"), QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20"));
        QVERIFY(form->PaintBox1->picture() != frameOnly);

        openWithCtrlO(path, answering(QMessageBox::Discard));
        QCOMPARE(form->Edit2->text(), workedCount);
        QCOMPARE(form->Edit1->text(), unread);
        QCOMPARE(form->windowTitle(), QFileInfo(path).fileName() + QStringLiteral("[*]"));
        QVERIFY(!form->isWindowModified());
        QCOMPARE(form->PaintBox1->picture(), frameOnly);

        saveWithCtrlS(folder.path(), QStringLiteral("G.png"));
        const CurveFileRead kept = readCurveFile(folder.filePath(QStringLiteral("G.png")));
        QVERIFY2(kept.curve, qPrintable(kept.message));
        QCOMPARE(QString::fromStdString(kept.curve->countText), workedCount);
        QCOMPARE(QString::fromStdString(kept.curve->coordinatesText), unread);
        QVERIFY(kept.curve->points.empty());
    }

    // A curve with work no file holds is replaced only after a question, by
    // each way of opening: Cancel leaves the window as it was, Discard
    // opens.
    void openingOverUnsavedWorkAsksFirst_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("titled");
        for (const char *way : {"Open...", "Open Recent", "a drop", "Open Last Curve"}) {
            QTest::addRow("%s over an untitled curve", way) << QString::fromLatin1(way) << false;
            QTest::addRow("%s over a changed file", way) << QString::fromLatin1(way) << true;
        }
    }
    void openingOverUnsavedWorkAsksFirst()
    {
        QFETCH(QString, way);
        QFETCH(bool, titled);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        typeAndPlot(workedCount, fractional);
        saveWithCtrlS(folder.path(), QStringLiteral("opened.svg"));
        const QString opened = folder.filePath(QStringLiteral("opened.svg"));
        Unit1::SavedCurve last = form->document().currentCurve();
        if (titled) {
            // Another file, then changed.
            typeAndPlot(workedCount, testing_support::workedCoordinates);
            saveWithCtrlS(folder.path(), QStringLiteral("mine.png"));
            form->Edit1->setFocus();
            QTest::keyClick(form->Edit1, Qt::Key_Backspace);
            QTest::keyClick(form->Edit1, Qt::Key_Return);
            QVERIFY(form->isWindowModified());
        } else {
            newWindow();
            typeAndPlot(workedCount, testing_support::workedCoordinates);
        }
        const QString title = form->windowTitle();
        const QString mine = form->Edit1->text();
        const QImage shown = form->PaintBox1->picture();
        if (way == QLatin1String("Open Last Curve")) {
            QTRY_VERIFY(!form->opening().keepingDue());
            QVERIFY(keepLastCurve(last).isEmpty());
        }

        for (const auto answer : {QMessageBox::Cancel, QMessageBox::Discard}) {
            asked_ = QString();
            openBy(way, opened, answering(answer));
            QTRY_VERIFY(!asked_.isEmpty());
            QVERIFY2(asked_.contains(titled ? QStringLiteral("save the changes to \"mine.png\"")
                                            : QStringLiteral("save the curve")),
                     qPrintable(asked_));
            if (answer == QMessageBox::Cancel) {
                QCOMPARE(form->Edit1->text(), mine);
                QCOMPARE(form->PaintBox1->picture(), shown);
                QCOMPARE(form->windowTitle(), title);
            }
        }
        QTRY_COMPARE(form->Edit1->text(), fractional);
        QCOMPARE(form->Edit2->text(), workedCount);
        QVERIFY(!form->isWindowModified());
    }

    // Save in the question saves the curve as Save Picture As does, then
    // opens; text typed since the last plot, which the picture does not
    // keep, brings the question again.
    void saveInTheQuestionSavesThenOpens()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        typeAndPlot(workedCount, fractional);
        saveWithCtrlS(folder.path(), QStringLiteral("opened.png"));
        newWindow();
        typeAndPlot(workedCount, testing_support::workedCoordinates);
        QStringList asked;
        const QString saved = folder.filePath(QStringLiteral("mine.png"));
        openWithCtrlO(folder.filePath(QStringLiteral("opened.png")), [&](QMessageBox &box) {
            asked << box.text();
            whenDialogShows<QFileDialog>([&](QFileDialog &dialog) {
                auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(field);
                field->setText(saved);
                QTest::keyClick(field, Qt::Key_Return);
            });
            box.button(QMessageBox::Save)->click();
        });
        QTRY_COMPARE(form->Edit1->text(), fractional);
        QCOMPARE(asked, QStringList{QStringLiteral("Do you want to save the curve?")});
        const CurveFileRead kept = readCurveFile(saved);
        QVERIFY2(kept.curve, qPrintable(kept.message));
        QCOMPARE(QString::fromStdString(kept.curve->coordinatesText), testing_support::workedCoordinates);

        // Typed after the plot: saved, the typing is not in the picture,
        // and the question comes again; Discard then opens.
        form->Edit1->setFocus();
        QTest::keyClicks(form->Edit1, QStringLiteral(", 140, 60"));
        asked.clear();
        QStringList told;
        const QString second = folder.filePath(QStringLiteral("second.png"));
        openWithCtrlO(saved, [&](QMessageBox &box) {
            asked << box.text();
            told << box.informativeText();
            whenDialogShows<QFileDialog>([&](QFileDialog &dialog) {
                auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(field);
                field->setText(second);
                whenMessageBoxShows([&](QMessageBox &again) {
                    asked << again.text();
                    again.button(QMessageBox::Discard)->click();
                });
                QTest::keyClick(field, Qt::Key_Return);
            });
            box.button(QMessageBox::Save)->click();
        });
        QTRY_COMPARE(form->Edit1->text(), testing_support::workedCoordinates);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0], QStringLiteral("Do you want to save the changes to \"opened.png\"?"));
        // Saved as second.png, the typing still not in it.
        QCOMPARE(asked[1], QStringLiteral("Do you want to save the changes to \"second.png\"?"));
        QVERIFY2(told.value(0).contains(QStringLiteral("not those typed since")), qPrintable(told.value(0)));
        QVERIFY(QFileInfo(second).isFile());
        QCOMPARE(form->windowTitle(), QStringLiteral("mine.png[*]"));

        // Typed and never plotted: a picture saved then holds nothing of
        // it, so the question comes again; Cancel keeps the typing.
        newWindow();
        form->Edit2->setFocus();
        QTest::keyClicks(form->Edit2, workedCount);
        form->Edit1->setFocus();
        QTest::keyClicks(form->Edit1, QStringLiteral("typed, never plotted"));
        asked.clear();
        const QString third = folder.filePath(QStringLiteral("third.png"));
        openWithCtrlO(saved, [&](QMessageBox &box) {
            asked << box.text();
            whenDialogShows<QFileDialog>([&](QFileDialog &dialog) {
                auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(field);
                field->setText(third);
                whenMessageBoxShows([&](QMessageBox &again) {
                    asked << again.text();
                    again.button(QMessageBox::Cancel)->click();
                });
                QTest::keyClick(field, Qt::Key_Return);
            });
            box.button(QMessageBox::Save)->click();
        });
        QTRY_COMPARE(asked.size(), 2);
        QCOMPARE(asked[1], QStringLiteral("Do you want to save the changes to \"third.png\"?"));
        QCOMPARE(form->Edit1->text(), QStringLiteral("typed, never plotted"));
        QVERIFY(form->isWindowModified());
    }

    // Open Recent lists what was saved and opened, newest first, and opens it.
    void openRecentListsTheLastFiles()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        typeAndPlot(workedCount, testing_support::workedCoordinates);
        saveWithCtrlS(folder.path(), QStringLiteral("first.png"));
        typeAndPlot(workedCount, fractional);
        saveWithCtrlS(folder.path(), QStringLiteral("second.pdf"));
        newWindow();
        QMenu *recent = form->opening().recentMenu();
        emit recent->aboutToShow();
        const QList<QAction *> entries = recent->actions();
        QVERIFY(entries.size() >= 2);
        QCOMPARE(entries[0]->text(), QStringLiteral("&1 second.pdf"));
        QCOMPARE(entries[1]->text(), QStringLiteral("&2 first.png"));
        entries[1]->trigger();
        QCOMPARE(form->Edit1->text(), testing_support::workedCoordinates);
        QCOMPARE(form->windowTitle(), QStringLiteral("first.png[*]"));
    }

    // `spline FILE` opens the file and keeps its curve at once; killed
    // then, the program loses nothing: Open Last Curve brings it back.
    void theLastCurveOutlivesAKill()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString text = folder.filePath(QStringLiteral("points.txt"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("5\n10, 10, 40, 60, 80, 60, 110, 10, 130, 50\n");
        file.close();
        const QString last = state_.filePath(QStringLiteral("spline/last-curve"));
        QFile::remove(last);

        QProcess spline;
        spline.setProgram(QStringLiteral(SPLINE_PROGRAM));
        spline.setArguments({text});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        spline.setProcessEnvironment(environment);
        spline.start();
        QVERIFY(spline.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(last), 20000);
        spline.kill();
        QVERIFY(spline.waitForFinished());

        form->opening().lastCurveAction()->trigger();
        QCOMPARE(form->Edit2->text(), QStringLiteral("5"));
        QCOMPARE(form->Edit1->text(), QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10, 130, 50"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
    }

    // Typed and never plotted, the text is kept at close all the same.
    void typedTextIsKeptAtClose()
    {
        form->Edit2->setFocus();
        QTest::keyClicks(form->Edit2, workedCount);
        form->Edit1->setFocus();
        QTest::keyClicks(form->Edit1, QStringLiteral("1, 2, 3"));
        form->close();
        newWindow();
        QString said;
        whenMessageBoxShows([&said](QMessageBox &box) {
            said = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        form->opening().lastCurveAction()->trigger();
        QCOMPARE(said, QString());
        QCOMPARE(form->Edit2->text(), workedCount);
        QCOMPARE(form->Edit1->text(), QStringLiteral("1, 2, 3"));
    }


    // A name with Qt's mark for changes in it, "[*]", stands in the title as
    // it is written, with the mark for changes after it.
    void theTitleShowsAnOddNameAsWritten_data()
    {
        QTest::addColumn<QString>("name");
#ifndef _WIN32
        // Names that Windows does not allow: "*" is a wildcard there.
        QTest::newRow("the mark inside") << QStringLiteral("a[*]b.png");
        QTest::newRow("the mark before the suffix") << QStringLiteral("curve[*].svg");
        QTest::newRow("the mark twice") << QStringLiteral("[*][*].pdf");
#endif
        QTest::newRow("right to left") << QStringLiteral("\u05e2\u05e7\u05d5\u05de\u05d4.png");
    }
    void theTitleShowsAnOddNameAsWritten()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        typeAndPlot(workedCount, testing_support::workedCoordinates);
        saveWithCtrlS(folder.path(), name);
        QCOMPARE(form->windowHandle()->title(), name);
        form->Edit1->setFocus();
        QTest::keyClick(form->Edit1, Qt::Key_Backspace);
        QVERIFY(form->isWindowModified());
        QCOMPARE(form->windowHandle()->title(), name + QStringLiteral("*"));
    }

    // A curve that could not be kept when it was plotted (a file stands
    // where the state folder should be, as a full disk would refuse it) is
    // kept at close once the folder can be made.
    void aCurveNotKeptAtItsPlotIsKeptAtClose()
    {
        const QString folder = state_.filePath(QStringLiteral("spline"));
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString coordinates = QStringLiteral("10, 10, 40, 60, 80, 60, 110, 20");
        typeAndPlot(workedCount, coordinates);
        QTRY_VERIFY(!form->opening().keepingDue());
        QVERIFY(QFileInfo(folder).isFile());
        QVERIFY(QFile::remove(folder));
        form->close();
        newWindow();
        QString said;
        whenMessageBoxShows([&said](QMessageBox &box) {
            said = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        form->opening().lastCurveAction()->trigger();
        QCOMPARE(said, QString());
        QCOMPARE(form->Edit1->text(), coordinates);
    }

    // Keeping the last curve fails (a file stands where the state folder
    // should be, or the folder refuses new files): one message says so at
    // the first failure, without stopping the work, and Open Last Curve
    // names the reason instead of saying there is none yet, in this run
    // and in the next.
    void keepingThatFailsIsToldOnce_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("a file where the folder should be") << false;
#ifndef _WIN32
        QTest::newRow("a read-only folder") << true;
#endif
    }
    void keepingThatFailsIsToldOnce()
    {
        QFETCH(bool, readOnly);
        const QString folder = state_.filePath(QStringLiteral("spline"));
        QVERIFY(QDir(folder).removeRecursively());
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            if (QFileInfo(folder).isFile())
                QFile::remove(folder);
        });
        if (readOnly) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            QFile tried(folder + QStringLiteral("/tried"));
            if (tried.open(QIODevice::WriteOnly))
                QSKIP("this user writes into a read-only folder (the superuser does)");
        } else {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        const auto toldOfIt = [this] {
            return form->findChildren<QMessageBox *>(QStringLiteral("keepingFailedMessage"));
        };
        typeAndPlot(workedCount, testing_support::workedCoordinates);
        QTRY_COMPARE(toldOfIt().size(), 1);
        QMessageBox *told = toldOfIt().front();
        QVERIFY(told->isVisible());
        QVERIFY(!told->isModal());
        QVERIFY2(told->text().startsWith(QStringLiteral("The curve could not be kept for Open Last Curve in \"%1\": ")
                                             .arg(QDir::toNativeSeparators(folder))),
                 qPrintable(told->text()));
        // The work goes on behind it: another plot, kept again and failing
        // again, tells nothing more.
        told->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(toldOfIt().isEmpty());
        typeAndPlot(workedCount, fractional);
        QCOMPARE(form->Edit1->text(), fractional);
        QTRY_VERIFY(!form->opening().keepingDue());
        QVERIFY(toldOfIt().isEmpty());

        const QString expected = QStringLiteral("There is no last curve: keeping it in \"%1\" failed (")
                                     .arg(QDir::toNativeSeparators(folder));
        for (const bool nextRun : {false, true}) {
            if (nextRun)
                newWindow();
            QString said;
            whenMessageBoxShows([&said](QMessageBox &box) {
                said = box.text();
                box.button(QMessageBox::Ok)->click();
            });
            form->opening().lastCurveAction()->trigger();
            QVERIFY2(said.startsWith(expected), qPrintable(said));
            QVERIFY(said.endsWith(QStringLiteral(").")));
        }
    }

    // Esc in the error dialog ends the program at once, with the curve that
    // brought the dialog kept for Open Last Curve.
    void theCurveIsKeptWhenEscInTheErrorDialogEndsTheProgram()
    {
        const QString last = state_.filePath(QStringLiteral("spline/last-curve"));
        QFile::remove(last);
        form->Edit2->clear();
        form->Edit1->clear();
        QTest::keyClicks(form->Edit2, workedCount);
        QTest::keyClicks(form->Edit1, QStringLiteral("10, 10, 40, garbage"));
        bool shown = false;
        whenMessageBoxShows([&shown](QMessageBox &box) {
            shown = true;
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        QTimer::singleShot(0, form->Button1, [this] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
        testing_support::exitAfter(10000, 99);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(shown);
        QFile kept(last);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll().contains("10, 10, 40, garbage"));
    }

    // With neither HOME nor XDG_STATE_HOME there is no state folder: nothing
    // is kept (not in the root folder either), and Open Last Curve says why.
    void withoutAHomeNothingIsKept()
    {
#ifdef _WIN32
        QSKIP("Windows keeps the state in the local application data folder, not under a home folder");
#endif
        const QByteArray home = qgetenv("HOME"), state = qgetenv("XDG_STATE_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", home);
            qputenv("XDG_STATE_HOME", state);
        });
        qunsetenv("HOME");
        qunsetenv("XDG_STATE_HOME");
        typeAndPlot(workedCount, testing_support::workedCoordinates);
        form->close();
        newWindow();
        QString said;
        whenMessageBoxShows([&said](QMessageBox &box) {
            said = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        form->opening().lastCurveAction()->trigger();
        QCOMPARE(said, QStringLiteral("There is no last curve: there is no state folder (no home folder)."));
        QCOMPARE(form->Edit1->text(), QString());
    }

    // A tab in a file's name would split its entry in Open Recent into a
    // name and a shortcut: the menu shows it as a space, and opens the file.
    void openRecentShowsANameWithATabWhole()
    {
#ifdef _WIN32
        QSKIP("Windows does not allow a tab in a file's name");
#endif
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        typeAndPlot(workedCount, fractional);
        saveWithCtrlS(folder.path(), QStringLiteral("tab\there & there.png"));
        newWindow();
        QMenu *recent = form->opening().recentMenu();
        emit recent->aboutToShow();
        const QList<QAction *> entries = recent->actions();
        QVERIFY(!entries.isEmpty());
        QCOMPARE(entries[0]->text(), QStringLiteral("&1 tab here && there.png"));
        entries[0]->trigger();
        QCOMPARE(form->Edit1->text(), fractional);
    }

    // A name as long as a file system allows: Open Recent shows its start
    // and its type with the middle left out, no wider than some fifty
    // characters, and the whole path in the entry's tip; it opens the file.
    void openRecentShortensALongName()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
#ifdef _WIN32
        // The whole path within Windows' 260 characters.
        const qsizetype middle = 120;
#else
        const qsizetype middle = 234;
#endif
        const QString name = QStringLiteral("a long name ") + QString(middle, QLatin1Char('n')) + QStringLiteral(" end.png");
        typeAndPlot(workedCount, fractional);
        saveWithCtrlS(folder.path(), name);
        newWindow();
        QMenu *recent = form->opening().recentMenu();
        emit recent->aboutToShow();
        QAction *entry = recent->actions().value(0);
        QVERIFY(entry);
        const QString shown = entry->text();
        QVERIFY2(shown.startsWith(QStringLiteral("&1 a long name")), qPrintable(shown));
        QVERIFY2(shown.endsWith(QStringLiteral(" end.png")), qPrintable(shown));
        QVERIFY2(shown.contains(QChar(u'\u2026')), qPrintable(shown));
        const QFontMetrics metrics(recent->font());
        QVERIFY2(recent->sizeHint().width() < metrics.averageCharWidth() * 70,
                 qPrintable(QString::number(recent->sizeHint().width())));
        QVERIFY(recent->toolTipsVisible());
        QCOMPARE(entry->toolTip(), QDir::toNativeSeparators(folder.filePath(name)));
        entry->trigger();
        QCOMPARE(form->Edit1->text(), fractional);
        QCOMPARE(form->windowTitle(), name + QStringLiteral("[*]"));
    }

    // A text file whose coordinates are longer than the field holds (leading
    // zeros): refused, as the field would cut them short and SPLINE then
    // draw another curve; the window as it was.
    void aCurveLongerThanTheFieldsIsRefused()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("long.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("4\n10, 10, 40, 60, 80, 60, 110, " + QByteArray(form->Edit1->maxLength(), '0') + "10\n");
        file.close();
        typeAndPlot(workedCount, fractional);
        const QImage before = form->PaintBox1->picture();
        QString said;
        openWithCtrlO(path, [&said](QMessageBox &box) {
            said = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        QTRY_VERIFY(!said.isEmpty());
        QCOMPARE(said, QStringLiteral("The curve could not be read from \"%1\": its texts are longer than the fields hold.")
                           .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(form->Edit1->text(), fractional);
        QCOMPARE(form->PaintBox1->picture(), before);
        QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
    }

    // A CSV of the curve's points does not open again as the curve: saved
    // as one, the curve is no more saved than before, and the title and
    // Open Recent do not say otherwise.
    void aCsvIsNotTakenForTheCurveSaved()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        typeAndPlot(workedCount, testing_support::workedCoordinates);
        saveWithCtrlS(folder.path(), QStringLiteral("kept.png"));
        form->Edit1->setFocus();
        QTest::keyClick(form->Edit1, Qt::Key_Backspace);
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QVERIFY(form->isWindowModified());
        saveWithCtrlS(folder.path(), QStringLiteral("points.csv"), QStringLiteral("CSV of the curve's points (*.csv)"));
        QCOMPARE(form->windowTitle(), QStringLiteral("kept.png[*]"));
        QVERIFY(form->isWindowModified());
        QMenu *recent = form->opening().recentMenu();
        emit recent->aboutToShow();
        QCOMPARE(recent->actions().first()->text(), QStringLiteral("&1 kept.png"));
    }

private:
    QTemporaryDir state_;
    // The last question's text, as answering() took it.
    QString asked_;

    // An answer to the question before a curve is replaced.
    std::function<void(QMessageBox &)> answering(QMessageBox::StandardButton button)
    {
        return [this, button](QMessageBox &box) {
            QCOMPARE(box.objectName(), QStringLiteral("replaceQuestion"));
            asked_ = box.text();
            box.button(button)->click();
        };
    }

    // Opens path (or the last curve) the way named, answer taking the
    // question that may come.
    void openBy(const QString &way, const QString &path, std::function<void(QMessageBox &)> answer)
    {
        if (way == QLatin1String("Open...")) {
            openWithCtrlO(path, answer);
            return;
        }
        whenMessageBoxShows(answer);
        if (way == QLatin1String("Open Last Curve")) {
            form->opening().lastCurveAction()->trigger();
        } else if (way == QLatin1String("Open Recent")) {
            QMenu *recent = form->opening().recentMenu();
            emit recent->aboutToShow();
            QAction *entry = nullptr;
            for (QAction *action : recent->actions())
                if (action->toolTip() == QDir::toNativeSeparators(path))
                    entry = action;
            QVERIFY(entry);
            entry->trigger();
        } else {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path)});
            const QPoint at(300, 200);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(form.get(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QCoreApplication::sendEvent(form.get(), &drop);
        }
    }

    void typeAndPlot(const QString &count, const QString &coordinates)
    {
        form->Edit2->clear();
        form->Edit1->clear();
        QTest::keyClicks(form->Edit2, count);
        QTest::keyClicks(form->Edit1, coordinates);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }

    // The window closed and a new one started, as the program starts.
    void newWindow()
    {
        form->close();
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void pressInTheWindow(QKeySequence keys)
    {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keySequence(form.get(), keys);
    }

    // Ctrl+S, the name typed into the dialog in folder, of the type filter
    // names (the dialog's first unless given).
    void saveWithCtrlS(const QString &folder, const QString &name, const QString &filter = {})
    {
        bool offered = false;
        whenDialogShows<QFileDialog>([&](QFileDialog &dialog) {
            offered = true;
            dialog.setDirectory(folder);
            if (!filter.isEmpty())
                dialog.selectNameFilter(filter);
            auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(field);
            field->setText(name);
            QTest::keyClick(field, Qt::Key_Return);
        });
        pressInTheWindow(QKeySequence::Save);
        QVERIFY(offered);
        testing_support::stopWatchingForMessageBoxes();
        QVERIFY(QFileInfo(QDir(folder).filePath(name)).isFile());
        // The dialog gone, the window has the keys again.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Ctrl+O, the path typed into the dialog; answer takes the message box
    // that may follow.
    void openWithCtrlO(const QString &path, std::function<void(QMessageBox &)> answer = {})
    {
        bool offered = false;
        whenDialogShows<QFileDialog>([&, answer](QFileDialog &dialog) {
            offered = true;
            auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(field);
            field->setText(path);
            if (answer)
                whenMessageBoxShows(answer);
            QTest::keyClick(field, Qt::Key_Return);
        });
        pressInTheWindow(QKeySequence::Open);
        QVERIFY(offered);
        testing_support::stopWatchingForMessageBoxes();
    }

    static QByteArray pngOfAnotherProgram()
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
};

SPLINE_QTEST_MAIN(CurveOpeningTest)
#include "curve_opening_test.moc"
