// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The main window: its layout, the picture a click leaves, and the picture
// and anchors under resizes and exposes.
#include "window/tform1.h"
#include "picture/drawing_record.h"
#include "window/field_history.h"
#include "window/picture_actions.h"
#include "window/tpaintbox.h"

#include "support/change_boxes.h"
#include "support/dialog_watch.h"
#include "support/form_fixture.h"
#include "support/expected_picture.h"
#include "support/qt_test_main.h"
#include "support/worked_example.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QScreen>
#include <QTest>

using testing_support::workedCoordinates;
using testing_support::workedCount;

class MainWindowTest : public FormFixture {
    Q_OBJECT

private slots:
    void controlsAreWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Button1") << "Button1" << QRect(344, 584, 75, 96);
        QTest::newRow("PaintBox1") << "PaintBox1" << QRect(0, 0, 770, 504);
        QTest::newRow("Edit1") << "Edit1" << QRect(16, 560, 704, 23);
        QTest::newRow("Edit2") << "Edit2" << QRect(16, 517, 80, 23);
    }
    void controlsAreWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto *widget = form->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
    }

    void windowHasItsTitlePlaceAndSize()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->geometry(), QRect(335, 129, 755, 680));
        QVERIFY(!form->windowIcon().pixmap(32).isNull()); // the icon can be drawn
    }

    void fieldsAreBoundToTheirComponents()
    {
        QCOMPARE(form->Button1, form->findChild<QPushButton *>("Button1"));
        QCOMPARE(form->Edit1, form->findChild<QLineEdit *>("Edit1"));
        QCOMPARE(form->Edit2, form->findChild<QLineEdit *>("Edit2"));
        QCOMPARE(form->Label1, form->findChild<QLabel *>("Label1"));
        QCOMPARE(form->Label2, form->findChild<QLabel *>("Label2"));
        QCOMPARE(form->PaintBox1, form->findChild<TPaintBox *>("PaintBox1"));
        QCOMPARE(form->Button1->text(), QStringLiteral("SPLINE"));
    }

    void captionsAreWholeAndNameTheirFields_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("field");
        QTest::newRow("Label1") << "Label1" << QPoint(16, 504) << QStringLiteral("Введите колиичество точек")
                                << "Edit2";
        QTest::newRow("Label2") << "Label2" << QPoint(16, 544)
                                << QStringLiteral("Введите координаты точек через запятую и пробел") << "Edit1";
    }
    void captionsAreWholeAndNameTheirFields()
    {
        QFETCH(QString, label);
        QFETCH(QPoint, position);
        QFETCH(QString, caption);
        QFETCH(QString, field);
        auto *widget = form->findChild<QLabel *>(label);
        QVERIFY(widget);
        QCOMPARE(widget->pos(), position);
        QCOMPARE(widget->text(), caption);
        QVERIFY(widget->width() >= widget->fontMetrics().horizontalAdvance(caption));
        QCOMPARE(widget->buddy(), form->findChild<QWidget *>(field));
    }

    void startsWithEmptyFieldsABlankAreaAndFocusOnTheButton()
    {
        QVERIFY(form->Edit1->text().isEmpty());
        QVERIFY(form->Edit2->text().isEmpty());
        QImage blank(form->PaintBox1->size(), QImage::Format_RGB32);
        blank.fill(form->palette().color(QPalette::Window));
        QCOMPARE(form->PaintBox1->picture(), blank);
        QCOMPARE(form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32), blank);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), form->Button1);
    }

    void tabMovesFromTheButtonToTheCoordinatesToTheCount()
    {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->Button1->setFocus();
        const QWidget *expected[] = {form->Edit1, form->Edit2, form->Button1};
        for (const QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void drawingAreaLiesBehindEveryOtherControl()
    {
        const QWidgetList siblings = form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(siblings.front(), form->PaintBox1);
        form->resize(755, 900);
        // Grown behind the fields, the area must not cover them.
        QCOMPARE(form->childAt(form->Edit1->geometry().center()), form->Edit1);
        QCOMPARE(form->childAt(form->Button1->geometry().center()), form->Button1);
    }

    void workedClickLeavesExactlyTheExpectedPixels()
    {
        typeAndClick(workedCount, workedCoordinates);
        const QImage expected = testing_support::expectedPicture(
            form->PaintBox1->size(), background(), workedCount.toStdString(), workedCoordinates.toStdString());
        QCOMPARE(form->PaintBox1->picture(), expected);

        // A few pixels spelled out: the frame, the inside, the curve's ends.
        const QImage &picture = form->PaintBox1->picture();
        QCOMPARE(picture.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(picture.pixel(769, 503), qRgb(0, 0, 0));
        QCOMPARE(picture.pixel(1, 1), background());
        QCOMPARE(picture.pixel(208, 258), qRgb(0, 0, 0));
        QCOMPARE(picture.pixel(300, 290), qRgb(0, 0, 0));
        QCOMPARE(picture.pixel(391, 259), qRgb(0, 0, 0)); // on the closing piece
        QCOMPARE(picture.pixel(392, 258), background()); // the curve's last end is left out

        // And the screen shows the picture.
        QTRY_COMPARE(form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
    }

    void sameClickTwiceGivesTheSamePicture()
    {
        typeAndClick(workedCount, workedCoordinates);
        const QImage first = form->PaintBox1->picture().copy();
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->PaintBox1->picture(), first);
    }

    void aFailedClickLeavesWhatItDrewAfterOk()
    {
        // The second segment overflows the drawing coordinates; the first stays.
        const QString count = QStringLiteral("5");
        const QString coordinates = QStringLiteral("10, 10, 40, 60, 80, 60, 110, 2147483647, 140, 40");
        bool dialogSeen = false;
        testing_support::whenMessageBoxShows([&](QMessageBox &box) {
            dialogSeen = true;
            box.button(QMessageBox::Ok)->click();
        });
        typeAndClick(count, coordinates);
        QVERIFY(dialogSeen);
        QVERIFY(form->isVisible());
        QCOMPARE(form->PaintBox1->picture(), testing_support::expectedPicture(form->PaintBox1->size(), background(),
                                                                             count.toStdString(),
                                                                             coordinates.toStdString()));
    }

    void drawingAreaFollowsTheWindowOthersKeepTheirPlace_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QSize>("areaSize");
        QTest::newRow("larger") << QSize(1000, 900) << QSize(1015, 724);
        QTest::newRow("smaller") << QSize(500, 400) << QSize(515, 224);
        QTest::newRow("shorterThanTheFields") << QSize(300, 100) << QSize(315, 0);
    }
    void drawingAreaFollowsTheWindowOthersKeepTheirPlace()
    {
        QFETCH(QSize, windowSize);
        QFETCH(QSize, areaSize);
        form->resize(windowSize);
        QCOMPARE(form->PaintBox1->geometry(), QRect(QPoint(0, 0), areaSize));
        QCOMPARE(form->Button1->geometry(), QRect(344, 584, 75, 96));
        QCOMPARE(form->Edit1->geometry(), QRect(16, 560, 704, 23));
        QCOMPARE(form->Edit2->geometry(), QRect(16, 517, 80, 23));
        QCOMPARE(form->Label1->pos(), QPoint(16, 504));
        QCOMPARE(form->Label2->pos(), QPoint(16, 544));
    }

    void pictureSurvivesResizesAndExposes()
    {
        typeAndClick(workedCount, workedCoordinates);
        const QImage drawn = form->PaintBox1->picture().copy();

        form->resize(900, 800);
        const QImage grown = form->PaintBox1->picture();
        QCOMPARE(grown.size(), QSize(915, 624));
        QCOMPARE(grown.copy(QRect(QPoint(0, 0), drawn.size())), drawn);
        QCOMPARE(grown.pixel(800, 100), background());
        QCOMPARE(grown.pixel(100, 600), background());

        form->resize(600, 500);
        QCOMPARE(form->PaintBox1->picture(), drawn.copy(0, 0, 615, 324));

        form->hide();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_COMPARE(form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32),
                     drawn.copy(0, 0, 615, 324));

        // The next click clears at the size the area has now.
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->PaintBox1->picture(),
                 testing_support::expectedPicture(QSize(615, 324), background(), workedCount.toStdString(),
                                                  workedCoordinates.toStdString()));
    }

    void methodsHandTheFieldsToThePlotter()
    {
        form->Edit2->setText(QStringLiteral("5"));
        form->Edit1->setText(QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10, 140, 40"));
        form->getCoords();
        QCOMPARE(Unit1::pointCount, 5);
        QCOMPARE(Unit1::xCoords[4], 140.0);
        Unit1::paramT = 0.0;
        form->setCoefficients(2);
        QCOMPARE(qRound(Unit1::curX), 392);
        form->drawSpline();
        QCOMPARE(form->PaintBox1->picture().pixel(392, 258), qRgb(0, 0, 0));
    }

    void enterInEitherFieldPlotsAsTheButtonDoes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::newRow("countReturn") << "Edit2" << int(Qt::Key_Return);
        QTest::newRow("coordinatesReturn") << "Edit1" << int(Qt::Key_Return);
        QTest::newRow("countKeypadEnter") << "Edit2" << int(Qt::Key_Enter);
        QTest::newRow("coordinatesKeypadEnter") << "Edit1" << int(Qt::Key_Enter);
    }
    void enterInEitherFieldPlotsAsTheButtonDoes()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QTest::keyClicks(form->Edit2, workedCount);
        QTest::keyClicks(form->Edit1, workedCoordinates);
        QLineEdit *edit = field == "Edit1" ? form->Edit1 : form->Edit2;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(form->PaintBox1->picture(),
                 testing_support::expectedPicture(form->PaintBox1->size(), background(), workedCount.toStdString(),
                                                  workedCoordinates.toStdString()));
        // The focus stays where the user typed.
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    void theDrawingAreaIsDescribedAfterEveryClick()
    {
        QCOMPARE(form->PaintBox1->accessibleName(), QStringLiteral("Spline plot"));
        QCOMPARE(form->PaintBox1->accessibleDescription(), QStringLiteral("Nothing drawn yet."));
        typeAndClick(workedCount, workedCoordinates);
        QCOMPARE(form->PaintBox1->accessibleDescription(), QStringLiteral("4 control points, 1 segment drawn."));
        testing_support::whenMessageBoxShows([](QMessageBox &box) { box.button(QMessageBox::Ok)->click(); });
        typeAndClick(QStringLiteral("4x"), workedCoordinates);
        QCOMPARE(form->PaintBox1->accessibleDescription(),
                 QStringLiteral("Drawing stopped: \"4x\" is an invalid integer."));
    }

    // Qt keeps every edit of a field for Undo, without end: a field edited
    // before every plot kept some hundred bytes more each time. A plot
    // starts the history anew once the characters changed since it began
    // pass the bound, and leaves the text, cursor, selection and modified
    // flag as they were; below the bound Undo reaches back across plots.
    void undoReachesBackAcrossAPlotBelowTheBound()
    {
        typeAndClick(workedCount, workedCoordinates);
        retypeTheLastY(QStringLiteral("20"));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY(form->Edit1->isUndoAvailable());
        while (form->Edit1->isUndoAvailable() && form->Edit1->text() != workedCoordinates)
            form->Edit1->undo();
        QCOMPARE(form->Edit1->text(), workedCoordinates);
    }

    void aPlotStartsTheFieldsUndoAnewPastTheBound()
    {
        typeAndClick(workedCount, workedCoordinates);
        // Two characters changed each time, alternating two curves.
        bool startedAnew = false;
        for (int click = 0; click < int(FieldHistory::bound) / 4 + 2 && !startedAnew; ++click) {
            retypeTheLastY(click % 2 ? QStringLiteral("10") : QStringLiteral("20"));
            QTest::mouseClick(form->Button1, Qt::LeftButton);
            startedAnew = !form->Edit1->isUndoAvailable();
        }
        QVERIFY(startedAnew);
        // The plot itself as always.
        QCOMPARE(form->PaintBox1->accessibleDescription(), QStringLiteral("4 control points, 1 segment drawn."));
        // Typing goes on from there, with Undo again.
        retypeTheLastY(QStringLiteral("30"));
        QVERIFY(form->Edit1->text().endsWith(QStringLiteral("110, 30")));
        QVERIFY(form->Edit1->isUndoAvailable());
    }

    void startingTheHistoryAnewKeepsTheFieldAsItWas_data()
    {
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<int>("cursor");
        QTest::newRow("cursor inside") << -1 << 0 << 5;
        QTest::newRow("selected, cursor at the end") << 3 << 4 << 7;
        QTest::newRow("selected, cursor at the start") << 3 << 4 << 3;
    }
    void startingTheHistoryAnewKeepsTheFieldAsItWas()
    {
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(int, cursor);
        QLineEdit field;
        auto *history = new FieldHistory(field);
        QTest::keyClicks(&field, QString(int(FieldHistory::bound) + 1, QLatin1Char('7')));
        QCOMPARE(history->changed(), FieldHistory::bound + 1);
        if (selectionStart < 0)
            field.setCursorPosition(cursor);
        else if (cursor == selectionStart)
            field.setSelection(selectionStart + selectionLength, -selectionLength);
        else
            field.setSelection(selectionStart, selectionLength);
        const QString text = field.text();
        QSignalSpy changes(&field, &QLineEdit::textChanged);
        history->plotted();
        QVERIFY(!field.isUndoAvailable());
        QCOMPARE(history->changed(), 0);
        QCOMPARE(field.text(), text);
        QCOMPARE(changes.count(), 0);
        QVERIFY(field.isModified());
        QCOMPARE(field.cursorPosition(), cursor);
        QCOMPARE(field.selectionStart(), selectionStart);
        QCOMPARE(field.selectionLength(), selectionLength);
        // Below the bound again: kept.
        QTest::keyClick(&field, Qt::Key_End);
        QTest::keyClicks(&field, QStringLiteral("8"));
        history->plotted();
        QVERIFY(field.isUndoAvailable());
    }

    void copyPicturePutsThePictureOnTheClipboard()
    {
        typeAndClick(workedCount, workedCoordinates);
        form->PaintBox1->copyAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 form->PaintBox1->picture());
    }

    // A left click gives the drawing area the keyboard focus, and Ctrl+C
    // there copies the picture; Tab still goes from the button to the fields.
    void aClickOnTheAreaGivesItTheKeysForCopying()
    {
        typeAndClick(workedCount, workedCoordinates);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(300, 200));
        QTRY_VERIFY(form->PaintBox1->hasFocus());
        QTest::keySequence(form->PaintBox1, QKeySequence::Copy);
        QTRY_COMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                     form->PaintBox1->picture());
        form->Button1->setFocus();
        QTest::keyClick(form->Button1, Qt::Key_Tab);
        QTRY_VERIFY(form->Edit1->hasFocus());
    }

    void theContextMenuOffersCopySaveAndOpen()
    {
        QStringList items;
        QTimer::singleShot(0, form.get(), [&items] {
            QTRY_VERIFY(QApplication::activePopupWidget());
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            const auto actions = menu->actions();
            for (const QAction *action : actions) {
                items << action->text() + QLatin1Char(' ') + action->shortcut().toString();
                // A submenu's items, the checked one marked.
                if (action->menu() && action->text() != QLatin1String("Open &Recent"))
                    for (const QAction *item : action->menu()->actions())
                        items << QStringLiteral("  ") + item->text() + (item->isChecked() ? QStringLiteral(" *") : QString());
            }
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 100), form->PaintBox1->mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(form->PaintBox1, &event);
        QCOMPARE(items, (QStringList{QStringLiteral("&Copy Picture Ctrl+C"), QStringLiteral("&Save Picture As... Ctrl+S"),
                                     QStringLiteral(" "), QStringLiteral("O&pen... Ctrl+O"), QStringLiteral("Open &Recent "),
                                     QStringLiteral("Open &Last Curve "), QStringLiteral(" "),
                                     QStringLiteral("Show C&ontrol Points "), QStringLiteral("Show Segment &Joins "),
                                     QStringLiteral("De&gree "), QStringLiteral("  &1"), QStringLiteral("  &2"),
                                     QStringLiteral("  &3 *"), QStringLiteral("  &4"), QStringLiteral("  &5"),
                                     QStringLiteral("&Ends "), QStringLiteral("  &Open *"), QStringLiteral("  &Clamped"),
                                     QStringLiteral("  C&losed"), QStringLiteral(" "),
                                     QStringLiteral("Show &Basis Functions "), QStringLiteral("Show Co&nstruction ")}));
        // The window's Ctrl+S is the same action.
        QVERIFY(form->actions().contains(form->PaintBox1->saveAction()));
    }

    void savingWritesThePictureAsPng()
    {
        QTemporaryDir folder;
        const QString path = saveTheWorkedClick(folder, QStringLiteral("spline.png"));
        QVERIFY(!path.isEmpty());
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), form->PaintBox1->picture());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("spline.png")});
    }

    // The SVG is the same drawing as shapes: the frame, then the curve as
    // one path of its pieces through the centres of the pixels the picture has.
    void savingAsSvgWritesThePlotCommandsPieces()
    {
        QTemporaryDir folder;
        const QString path = saveTheWorkedClick(folder, QStringLiteral("spline.svg"));
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QVERIFY(svg.contains(QStringLiteral("width=\"770\" height=\"504\"")));
        QVERIFY(svg.contains(QStringLiteral("<rect x=\"0.5\" y=\"0.5\" width=\"769\" height=\"503\"")));
        const QRegularExpressionMatch path_ = QRegularExpression(QStringLiteral(" d=\"([^\"]*)\"")).match(svg);
        QVERIFY(path_.hasMatch());
        const QString d = path_.captured(1);
        QVERIFY2(d.startsWith(QStringLiteral("M208.5 258.5L210.5 260.5")), qPrintable(d.left(60)));
        QVERIFY(d.endsWith(QStringLiteral("L390.5 260.5L392.5 258.5")));
        QCOMPARE(svg.count(QStringLiteral("<path")), 1);
        QCOMPARE(d.count(u'M'), 1);
        // One piece for each line that has a length.
        qsizetype lines = 0;
        for (const DrawingRecord::Step &step : form->PaintBox1->drawingRecord().steps())
            lines += step.kind == DrawingRecord::Step::Kind::Line && step.from != step.to;
        QCOMPARE(d.count(u'L'), lines);
        QVERIFY(lines > 90);
    }

    // Where no file can be made (even as root: /proc takes none; nor in a
    // folder that is not there), and where the name is a folder's: a message
    // naming the file in the platform's form, and no file left.
    void aFailedSaveSaysWhereAndWhyAndLeavesNoFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QStringList paths{folder.filePath(QStringLiteral("no such folder/spline-test.png")), folder.path()};
#ifndef _WIN32
        paths << QStringLiteral("/proc/spline-test.png");
#endif
        for (const QString &path : paths) {
            QString said;
            testing_support::whenMessageBoxShows([&said](QMessageBox &box) {
                said = box.text();
                box.button(QMessageBox::Ok)->click();
            });
            QVERIFY(!savePicture(form.get(), form->PaintBox1->drawingRecord(), form->PaintBox1->keptCurve(), path));
            QVERIFY2(said.startsWith(QStringLiteral("The picture could not be saved to \"") +
                                     QDir::toNativeSeparators(path) + "\": "),
                     qPrintable(said));
            QVERIFY(!QFileInfo(path).isFile());
        }
        QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void controlPointsGoBeneathAnUnchangedCurve()
    {
        typeAndClick(workedCount, workedCoordinates);
        const QImage plain = form->PaintBox1->picture();
        QVERIFY(!form->PaintBox1->controlPointsAction()->isChecked());

        // Turned on, the last plot is drawn again at once from the points it
        // read, whatever the fields hold now.
        form->Edit1->setText(QStringLiteral("1, 1, 2, 2, 3, 3, 4, 4"));
        form->PaintBox1->controlPointsAction()->setChecked(true);
        const QImage marked = form->PaintBox1->picture();
        const QRgb black = qRgb(0, 0, 0), marker = qRgb(0x70, 0x70, 0x70), polygon = qRgb(0xb4, 0xb4, 0xb4);
        int changed = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) == black)
                    QCOMPARE(marked.pixel(x, y), black); // the curve and the frame, pixel for pixel
                else if (marked.pixel(x, y) != plain.pixel(x, y)) {
                    QVERIFY(marked.pixel(x, y) == marker || marked.pixel(x, y) == polygon);
                    ++changed;
                }
            }
        }
        QVERIFY(changed > 100);
        // The points (10, 10), (40, 60), (80, 60), (110, 10), five pixels a unit.
        for (const QPoint point : {QPoint(50, 50), QPoint(200, 300), QPoint(400, 300), QPoint(550, 50)})
            QCOMPARE(marked.pixel(point), marker);
        QCOMPARE(marked.pixel(125, 175), polygon); // halfway along the first side

        // Off again: the plain picture; a click with it on: the marked one.
        form->PaintBox1->controlPointsAction()->setChecked(false);
        QCOMPARE(form->PaintBox1->picture(), plain);
        form->PaintBox1->controlPointsAction()->setChecked(true);
        typeAndClick(workedCount, workedCoordinates);
        QCOMPARE(form->PaintBox1->picture(), marked);
    }

    // Turned on or off after a click that stopped mid-curve, or read no
    // points, the picture is that click's, never an earlier one's.
    void controlPointsFollowTheLastClickNotAnEarlierOne()
    {
        const QRgb black = qRgb(0, 0, 0), marker = qRgb(0x70, 0x70, 0x70);
        const auto pressOk = [] {
            testing_support::whenMessageBoxShows([](QMessageBox &box) { box.button(QMessageBox::Ok)->click(); });
        };
        const struct {
            QString count, coordinates;
            QPoint markedAt; // a point the click read, in pixels; none when it read none
        } clicks[] = {
            {QStringLiteral("6"), QStringLiteral("20, 90, 60, 5, 100, 95, 140, 5, 2000000000, 10, 150, 50"),
             QPoint(100, 450)},
            {workedCount, QStringLiteral("10, 10, junk"), QPoint()},
        };
        for (const auto &click : clicks) {
            typeAndClick(workedCount, workedCoordinates);
            pressOk();
            typeAndClick(click.count, click.coordinates);
            const QImage clicked = form->PaintBox1->picture();
            QCOMPARE(clicked.pixel(300, 290), background()); // the worked curve is gone
            form->PaintBox1->controlPointsAction()->setChecked(true);
            const QImage marked = form->PaintBox1->picture();
            QCOMPARE(marked.pixel(300, 290), background());
            QCOMPARE(marked.pixel(550, 50), background()); // the worked example's last point
            if (click.markedAt.isNull()) {
                QCOMPARE(marked, clicked);
            } else {
                QCOMPARE(marked.pixel(click.markedAt), marker);
                // What the stopped click drew of its curve stays.
                for (int y = 0; y < clicked.height(); ++y)
                    for (int x = 0; x < clicked.width(); ++x)
                        if (clicked.pixel(x, y) == black)
                            QCOMPARE(marked.pixel(x, y), black);
            }
            form->PaintBox1->controlPointsAction()->setChecked(false);
            QCOMPARE(form->PaintBox1->picture(), clicked);
            // A click with them on draws what turning them on drew.
            form->PaintBox1->controlPointsAction()->setChecked(true);
            pressOk();
            typeAndClick(click.count, click.coordinates);
            QCOMPARE(form->PaintBox1->picture(), marked);
            form->PaintBox1->controlPointsAction()->setChecked(false);
        }
    }

    // Points at the ends of the canvas's range: a mark that lies outside
    // the area is cut off like the curve, and one inside stays five by five.
    void controlPointsNearTheEndsOfTheRangeClipLikeTheCurve_data()
    {
        QTest::addColumn<QString>("coordinates");
        QTest::addColumn<int>("markerPixels");
        QTest::newRow("every point far out")
            << QStringLiteral("429496729.4, 429496729, -429496729.6, -429496729, 429496729.4, -429496729") << 0;
        QTest::newRow("one axis far out") << QStringLiteral("10, 429496729, 40, 60, 80, 60") << 2 * 25;
        QTest::newRow("the most negative") << QStringLiteral("-429496729.6, -429496729, 40, 60, 80, 60") << 2 * 25;
    }
    void controlPointsNearTheEndsOfTheRangeClipLikeTheCurve()
    {
        QFETCH(QString, coordinates);
        QFETCH(int, markerPixels);
        form->PaintBox1->controlPointsAction()->setChecked(true);
        typeAndClick(QStringLiteral("3"), coordinates);
        const QImage marked = form->PaintBox1->picture();
        const QRgb marker = qRgb(0x70, 0x70, 0x70), polygon = qRgb(0xb4, 0xb4, 0xb4);
        int markers = 0, sides = 0;
        for (int y = 0; y < marked.height(); ++y) {
            for (int x = 0; x < marked.width(); ++x) {
                markers += marked.pixel(x, y) == marker;
                sides += marked.pixel(x, y) == polygon;
            }
        }
        QCOMPARE(markers, markerPixels);
        // Thin sides of a triangle, not an area filled with grey.
        QVERIFY2(sides < 3 * (marked.width() + marked.height()), qPrintable(QString::number(sides)));
    }

    // What the window shows, read back from its backing store, not
    // re-rendered: repaints that leave out a changed part would show here.
    void theScreenShowsThePictureAfterEveryChange()
    {
        const auto screenMatchesPicture = [this] {
            const QImage shot =
                form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            // The part of the area that is not under the fields and captions.
            const QRect open =
                QRect(0, 0, form->width(), form->Label1->geometry().top()) & form->PaintBox1->geometry();
            return shot.copy(open) == form->PaintBox1->picture().copy(open);
        };
        QTRY_VERIFY(screenMatchesPicture());
        typeAndClick(workedCount, workedCoordinates);
        QTRY_VERIFY(screenMatchesPicture());
        // Another curve: the old one must go from the screen too.
        typeAndClick(QStringLiteral("5"), QStringLiteral("20, 20, 60, 90, 100, 20, 140, 90, 10, 60"));
        QTRY_VERIFY(screenMatchesPicture());
        // A new background colour, then a click in it.
        QPalette palette = form->palette();
        palette.setColor(QPalette::Window, QColor(0x30, 0x60, 0x90));
        form->setPalette(palette);
        QTRY_VERIFY(screenMatchesPicture());
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QTRY_VERIFY(screenMatchesPicture());
        QCOMPARE(form->PaintBox1->picture().pixel(1, 1), qRgb(0x30, 0x60, 0x90));
        // Hidden and shown, shrunk and grown.
        form->hide();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(screenMatchesPicture());
        form->resize(500, 600);
        QTRY_VERIFY(screenMatchesPicture());
        form->resize(900, 700);
        QTRY_VERIFY(screenMatchesPicture());
    }

    // A click repaints the pixels whose colour it changed, within the cells
    // of what it erased and drew: the same click again repaints nothing,
    // another curve its own and the old one's.
    void aClickRepaintsWhatChanged()
    {
        const struct {
            QString count, coordinates;
        } clicks[] = {{workedCount, workedCoordinates},
                      {workedCount, workedCoordinates},
                      {QStringLiteral("5"), QStringLiteral("20, 20, 60, 90, 100, 20, 140, 90, 10, 60")},
                      {QStringLiteral("5"), QStringLiteral("20, 20, 60, 90, 100, 20, 140, 90, 10, 60")}};
        QRegion painted;
        bool paintedOnce = false;
        EventWatch watch(form->PaintBox1, [&](QEvent *event) {
            if (event->type() == QEvent::Paint) {
                painted += static_cast<QPaintEvent *>(event)->region();
                paintedOnce = true;
            }
        });
        // A pixel of the frame's corner, asked for with each click: repainted
        // with the click's changes, it shows they are all in.
        const QRegion marker(0, 0, 1, 1);
        for (const auto &click : clicks) {
            form->Edit2->setText(click.count);
            form->Edit1->setText(click.coordinates);
            // The fields' own repaints, over the area, done before watching.
            form->repaint();
            const QImage before = form->PaintBox1->picture();
            painted = QRegion();
            paintedOnce = false;
            form->Button1Click();
            form->PaintBox1->update(marker);
            QTRY_VERIFY(paintedOnce);
            const QImage after = form->PaintBox1->picture();
            const QRegion changed = testing_support::differingPixels(before, after);
            const QRgb blank = form->PaintBox1->palette().color(QPalette::Window).rgb();
            const QRegion ink = testing_support::inkOf(before, blank) + testing_support::inkOf(after, blank);
            // Qt paints none of it where the window cuts the area short.
            const QRegion visible = form->PaintBox1->visibleRegion();
            const QString wrong =
                testing_support::boxesAroundChanges(painted - marker, (changed & visible) - marker, ink + marker);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            QVERIFY(painted.contains(marker.boundingRect()));
            if (changed.isEmpty())
                QCOMPARE(painted, marker);
        }
    }

private:
    // Calls back with each event the object gets, for as long as it lives.
    class EventWatch : public QObject {
    public:
        EventWatch(QObject *watched, std::function<void(QEvent *)> seen) : seen_(std::move(seen))
        {
            watched->installEventFilter(this);
        }
        bool eventFilter(QObject *, QEvent *event) override
        {
            seen_(event);
            return false;
        }

    private:
        std::function<void(QEvent *)> seen_;
    };

    // Draws the worked example and saves it under name in folder; the path
    // it saved to, or none if it could not.
    QString saveTheWorkedClick(const QTemporaryDir &folder, const QString &name)
    {
        typeAndClick(workedCount, workedCoordinates);
        const QString path = folder.filePath(name);
        const TPaintBox &box = *form->PaintBox1;
        return folder.isValid() && savePicture(form.get(), box.drawingRecord(), box.keptCurve(), path) ? path : QString();
    }

    QRgb background() const { return form->PaintBox1->palette().color(QPalette::Window).rgb(); }

    // The last y of the coordinates typed over: End, two Backspaces, the new one.
    void retypeTheLastY(const QString &y)
    {
        form->Edit1->setFocus();
        QTest::keyClick(form->Edit1, Qt::Key_End);
        QTest::keyClick(form->Edit1, Qt::Key_Backspace);
        QTest::keyClick(form->Edit1, Qt::Key_Backspace);
        QTest::keyClicks(form->Edit1, y);
    }

    void typeAndClick(const QString &count, const QString &coordinates)
    {
        form->Edit2->clear();
        form->Edit1->clear();
        QTest::keyClicks(form->Edit2, count);
        QTest::keyClicks(form->Edit1, coordinates);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }
};

SPLINE_QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
