// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Dragging control points in the window, as a user does it: a press on a
// marker, moves and a release through the mouse; Esc; undo and redo by their
// keys. After every drag the fields hold text that SPLINE draws exactly as
// shown. Also run at more than one device pixel per pixel.
#include "window/point_editor.h"
#include "window/tform1.h"
#include "window/tpaintbox.h"

#include "support/dialog_watch.h"
#include "support/form_fixture.h"
#include "support/qt_test_main.h"
#include "support/worked_example.h"

#include "plot/format_settings.h"
#include "plot/unit1.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <initializer_list>
#include <utility>
#include <optional>

using testing_support::workedCoordinates;
using testing_support::workedCount;

namespace {

constexpr QRgb markerColour = qRgb(0x70, 0x70, 0x70);

// The worked example's points in pixels: (10, 10), (40, 60), (80, 60), (110, 10).
const QPoint workedMarkers[] = {{50, 50}, {200, 300}, {400, 300}, {550, 50}};

// The separators the program would have read from a locale whose decimal
// separator is this, for as long as it lives.
class LocaleSeparators {
public:
    explicit LocaleSeparators(char decimal)
    {
        Unit1::DefaultFormatSettings = {decimal, decimal == ',' ? '.' : ','};
    }
    ~LocaleSeparators() { Unit1::DefaultFormatSettings = Unit1::TFormatSettings{}; }
    LocaleSeparators(const LocaleSeparators &) = delete;
    LocaleSeparators &operator=(const LocaleSeparators &) = delete;
};

} // namespace

// The regions of the paints of the widget it watches.
class PaintRegions : public QObject {
public:
    QRegion region;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

class PointEditingTest : public FormFixture {
    Q_OBJECT

private slots:
    // A drag rewrites the moved point's two tokens only, and what is shown
    // is what SPLINE draws for that text, markers included.
    void aDraggedMarkerTakesItsPointAndTheCurveAlong_data()
    {
        QTest::addColumn<QString>("coordinates");
        QTest::addColumn<char>("decimalSeparator");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QPoint>("marker"); // where the moved marker is then
        QTest::newRow("whole pixels") << workedCoordinates << '.' << QPoint(200, 300) << QPoint(260, 330)
                                      << QStringLiteral("10, 10, 52, 66, 80, 60, 110, 10") << QPoint(260, 330);
        QTest::newRow("a fifth of a unit") << workedCoordinates << '.' << QPoint(200, 300) << QPoint(201, 300)
                                           << QStringLiteral("10, 10, 40.2, 60, 80, 60, 110, 10") << QPoint(201, 300);
        QTest::newRow("grabbed off centre") << workedCoordinates << '.' << QPoint(553, 47) << QPoint(563, 57)
                                            << QStringLiteral("10, 10, 40, 60, 80, 60, 112, 12") << QPoint(560, 60);
        QTest::newRow("comma locale, whole units")
            << workedCoordinates << ',' << QPoint(400, 300) << QPoint(407, 292)
            << QStringLiteral("10, 10, 40, 60, 81, 58, 110, 10") << QPoint(405, 290);
        QTest::newRow("typed forms kept") << QStringLiteral("010, $a, 4e1, %111100, 80, 0x3C, 1,10, &12 junk") << '.'
                                          << QPoint(50, 50) << QPoint(40, 60)
                                          << QStringLiteral("8, 12, 4e1, %111100, 80, 0x3C, 1,10, &12 junk")
                                          << QPoint(40, 60);
        QTest::newRow("only y moved keeps x") << QStringLiteral("10.01, 10, 40, 60, 80, 60, 110, 10") << '.'
                                              << QPoint(50, 50) << QPoint(50, 75)
                                              << QStringLiteral("10.01, 15, 40, 60, 80, 60, 110, 10") << QPoint(50, 75);
    }
    void aDraggedMarkerTakesItsPointAndTheCurveAlong()
    {
        QFETCH(QString, coordinates);
        QFETCH(char, decimalSeparator);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QString, written);
        QFETCH(QPoint, marker);
        const LocaleSeparators separators(decimalSeparator);
        plotWithMarkers(workedCount, coordinates);

        drag(from, {(from + to) / 2, to});
        QCOMPARE(form->Edit1->text(), written);
        QCOMPARE(form->Edit2->text(), workedCount);
        QCOMPARE(form->PaintBox1->picture().pixel(marker), markerColour);
        showsWhatSplineDraws();
    }

    // The fields follow during the drag, not only at its end.
    void theFieldsAndThePictureFollowDuringTheDrag()
    {
        plotWithMarkers(workedCount, workedCoordinates);
        QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, workedMarkers[2]);
        QTest::mouseMove(form->PaintBox1, QPoint(450, 250));
        QTRY_COMPARE(form->Edit1->text(), QStringLiteral("10, 10, 40, 60, 90, 50, 110, 10"));
        QTRY_COMPARE(form->PaintBox1->picture().pixel(450, 250), markerColour);
        QVERIFY(form->PaintBox1->picture().pixel(workedMarkers[2]) != markerColour);
        QTest::mouseMove(form->PaintBox1, QPoint(300, 400));
        QTRY_COMPARE(form->Edit1->text(), QStringLiteral("10, 10, 40, 60, 60, 80, 110, 10"));
        QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, QPoint(300, 400));
        showsWhatSplineDraws();
    }

    // A drag step repaints what its point's move changes, as a click would:
    // not the whole area, not the far side's polygon and marker, not the frame.
    void aDragStepRepaintsOnlyWhatItChanges()
    {
        PaintRegions painted;
        form->PaintBox1->installEventFilter(&painted);
        plotWithMarkers(workedCount, workedCoordinates);
        // The click's own repaint done first.
        QTRY_VERIFY(painted.region.contains(workedMarkers[0]));
        painted.region = QRegion();
        QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, workedMarkers[3]);
        QTest::mouseMove(form->PaintBox1, workedMarkers[3] + QPoint(10, 10));
        QTRY_COMPARE(form->Edit1->text(), QStringLiteral("10, 10, 40, 60, 80, 60, 112, 12"));
        QTRY_VERIFY(painted.region.contains(workedMarkers[3] + QPoint(10, 10)));
        form->PaintBox1->removeEventFilter(&painted);
        QVERIFY(painted.region.contains(workedMarkers[3]));
        QVERIFY(!painted.region.intersects(QRect(0, 0, 150, 200)));
        QVERIFY(!painted.region.intersects(QRect(600, 400, 170, 100)));
        QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, workedMarkers[3] + QPoint(10, 10));
        showsWhatSplineDraws();
    }

    // Moves that come faster than frames give one drawing for the lot.
    void movesInARowAreDrawnOnce()
    {
        plotWithMarkers(workedCount, workedCoordinates);
        QSignalSpy changes(form->Edit1, &QLineEdit::textChanged);
        QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, workedMarkers[1]);
        // No event is handled between these moves.
        for (int step = 1; step <= 40; ++step)
            QTest::mouseMove(form->PaintBox1, workedMarkers[1] + QPoint(step, step));
        QTRY_COMPARE(form->Edit1->text(), QStringLiteral("10, 10, 48, 68, 80, 60, 110, 10"));
        QCOMPARE(changes.count(), 1);
        QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, workedMarkers[1] + QPoint(40, 40));
        showsWhatSplineDraws();
    }

    // Where markers overlap, the press takes the one drawn last, on top.
    // Hovering a marker tells its point's number and its coordinates as the
    // list holds them; off the markers, or with them hidden, nothing.
    void aMarkerTellsItsPointAsTheListHoldsIt()
    {
        const auto tipAt = [this](QPoint pixel) {
            // The last one gone first, so that what shows is this one's.
            QToolTip::hideText();
            if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 20000))
                return QStringLiteral("(the last tip stayed)");
            QHelpEvent hover(QEvent::ToolTip, pixel, form->PaintBox1->mapToGlobal(pixel));
            QCoreApplication::sendEvent(form->PaintBox1, &hover);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        plotWithMarkers(workedCount, QStringLiteral("10, 10, 40, $3C, 80, 60, 1,10, 10"));
        QCOMPARE(tipAt(QPoint(201, 299)), QStringLiteral("Point 2: 40, $3C"));
        QCOMPARE(tipAt(QPoint(550, 50)), QStringLiteral("Point 4: 110, 10"));
        QCOMPARE(tipAt(QPoint(300, 150)), QString());
        // Typed but not plotted: the points drawn, as an edit would write them.
        form->Edit1->setText(QStringLiteral("1, 2, 3"));
        QCOMPARE(tipAt(QPoint(200, 300)), QStringLiteral("Point 2: 40, 60"));
        form->PaintBox1->controlPointsAction()->setChecked(false);
        QCOMPARE(tipAt(QPoint(200, 300)), QString());
    }

    void overlappingMarkersGiveTheTopmostPoint()
    {
        plotWithMarkers(QStringLiteral("5"), QStringLiteral("10, 10, 40, 60, 40, 60, 40.4, 0x3C, 110, 10"));
        drag(QPoint(201, 301), {QPoint(251, 351)});
        QCOMPARE(form->Edit1->text(), QStringLiteral("10, 10, 40, 60, 40, 60, 50.4, 70, 110, 10"));
        drag(QPoint(200, 300), {QPoint(100, 400)});
        QCOMPARE(form->Edit1->text(), QStringLiteral("10, 10, 40, 60, 20, 80, 50.4, 70, 110, 10"));
        showsWhatSplineDraws();
    }

    // However far the pointer goes, the point stays where the area shows it.
    void aDragBeyondTheAreaStopsAtItsEdge_data()
    {
        QTest::addColumn<char>("decimalSeparator");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("written");
        // The area is 770 by 504 pixels; the window shows its first 755 columns.
        QTest::newRow("left and down") << '.' << QPoint(-500, 2000) << QStringLiteral("0, 100, 40, 60, 80, 60, 110, 10");
        QTest::newRow("right and up") << '.' << QPoint(5000, -60) << QStringLiteral("150.8, 0, 40, 60, 80, 60, 110, 10");
        QTest::newRow("right, whole units") << ',' << QPoint(5000, -60)
                                           << QStringLiteral("150, 0, 40, 60, 80, 60, 110, 10");
        QTest::newRow("far beyond the range")
            << '.' << QPoint(2147483000, -2147483000) << QStringLiteral("150.8, 0, 40, 60, 80, 60, 110, 10");
    }
    void aDragBeyondTheAreaStopsAtItsEdge()
    {
        QFETCH(char, decimalSeparator);
        QFETCH(QPoint, to);
        QFETCH(QString, written);
        const LocaleSeparators separators(decimalSeparator);
        plotWithMarkers(workedCount, workedCoordinates);
        drag(workedMarkers[0], {QPoint(30, 30), to});
        QCOMPARE(form->Edit1->text(), written);
        showsWhatSplineDraws();
    }

    void escapePutsThePointBack()
    {
        plotWithMarkers(workedCount, workedCoordinates);
        const QImage before = form->PaintBox1->picture();
        QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, workedMarkers[1]);
        QTest::mouseMove(form->PaintBox1, QPoint(300, 100));
        QTRY_VERIFY(form->Edit1->text() != workedCoordinates);
        QTest::keyClick(form->PaintBox1, Qt::Key_Escape);
        QCOMPARE(form->Edit1->text(), workedCoordinates);
        QCOMPARE(form->PaintBox1->picture(), before);
        // The rest of the drag does nothing, and there is nothing to undo.
        QTest::mouseMove(form->PaintBox1, QPoint(350, 150));
        QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, QPoint(350, 150));
        QCOMPARE(form->Edit1->text(), workedCoordinates);
        QCOMPARE(editor()->history().count(), 0);
    }

    void aResizeEndsTheDragWhereItStands()
    {
        plotWithMarkers(workedCount, workedCoordinates);
        QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, workedMarkers[3]);
        QTest::mouseMove(form->PaintBox1, QPoint(600, 100));
        QTRY_COMPARE(form->Edit1->text(), QStringLiteral("10, 10, 40, 60, 80, 60, 120, 20"));
        form->resize(600, 500);
        QTRY_VERIFY(!editor()->isDragging());
        QTest::mouseMove(form->PaintBox1, QPoint(300, 300));
        QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, QPoint(300, 300));
        QCOMPARE(form->Edit1->text(), QStringLiteral("10, 10, 40, 60, 80, 60, 120, 20"));
        QCOMPARE(editor()->history().count(), 1);
    }

    // Without the markers shown, or off every marker, a press and moves
    // change nothing: the same picture, the same fields.
    void nothingIsDraggedOffTheMarkersOrWithThemHidden()
    {
        typeAndClick(workedCount, workedCoordinates);
        const QImage plain = form->PaintBox1->picture();
        drag(workedMarkers[1], {QPoint(300, 100)});
        QCOMPARE(form->Edit1->text(), workedCoordinates);
        QCOMPARE(form->PaintBox1->picture(), plain);
        QCOMPARE(form->PaintBox1->cursor().shape(), Qt::ArrowCursor);

        form->PaintBox1->controlPointsAction()->setChecked(true);
        const QImage marked = form->PaintBox1->picture();
        drag(workedMarkers[1] + QPoint(5, 0), {QPoint(300, 100)});
        QCOMPARE(form->Edit1->text(), workedCoordinates);
        QCOMPARE(form->PaintBox1->picture(), marked);
        QCOMPARE(editor()->history().count(), 0);
    }

    void theCursorIsAnOpenHandOverAMarkerAndAClosedOneWhileDragging()
    {
        plotWithMarkers(workedCount, workedCoordinates);
        QTest::mouseMove(form->PaintBox1, workedMarkers[2] + QPoint(3, -3));
        QTRY_COMPARE(form->PaintBox1->cursor().shape(), Qt::OpenHandCursor);
        QTest::mouseMove(form->PaintBox1, workedMarkers[2] + QPoint(20, 0));
        QTRY_COMPARE(form->PaintBox1->cursor().shape(), Qt::ArrowCursor);
        QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, workedMarkers[2]);
        QCOMPARE(form->PaintBox1->cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseMove(form->PaintBox1, workedMarkers[2] + QPoint(30, 0));
        QCOMPARE(form->PaintBox1->cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, workedMarkers[2] + QPoint(30, 0));
        QCOMPARE(form->PaintBox1->cursor().shape(), Qt::OpenHandCursor);
        // Hidden markers leave the cursor alone.
        form->PaintBox1->controlPointsAction()->setChecked(false);
        QCOMPARE(form->PaintBox1->cursor().shape(), Qt::ArrowCursor);
    }

    // Each drag is one step: Ctrl+Z puts both fields and the picture back,
    // Ctrl+Shift+Z and Ctrl+Y bring them again.
    void undoAndRedoStepThroughTheDrags()
    {
        plotWithMarkers(workedCount, workedCoordinates);
        const QImage first = form->PaintBox1->picture();
        drag(workedMarkers[0], {QPoint(100, 100)});
        const QString second = form->Edit1->text();
        const QImage secondPicture = form->PaintBox1->picture();
        drag(workedMarkers[3], {QPoint(500, 200)});
        const QString third = form->Edit1->text();
        const QImage thirdPicture = form->PaintBox1->picture();
        QVERIFY(form->PaintBox1->hasFocus());

        const struct {
            QKeySequence keys;
            QString text;
            QImage picture;
        } steps[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_Z), second, secondPicture},
            {QKeySequence(Qt::CTRL | Qt::Key_Z), workedCoordinates, first},
            {QKeySequence(Qt::CTRL | Qt::Key_Z), workedCoordinates, first}, // nothing more to undo
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), second, secondPicture},
            {QKeySequence(Qt::CTRL | Qt::Key_Y), third, thirdPicture},
            {QKeySequence(Qt::CTRL | Qt::Key_Y), third, thirdPicture}, // nothing more to redo
            {QKeySequence(Qt::CTRL | Qt::Key_Z), second, secondPicture},
        };
        for (const auto &step : steps) {
            QTest::keySequence(form->PaintBox1, step.keys);
            QCOMPARE(form->Edit1->text(), step.text);
            QCOMPARE(form->Edit2->text(), workedCount);
            QCOMPARE(form->PaintBox1->picture(), step.picture);
        }
        showsWhatSplineDraws();
    }

    // In a field, Ctrl+Z is the field's own and leaves the picture's steps.
    void aFieldKeepsItsOwnUndo()
    {
        plotWithMarkers(workedCount, workedCoordinates);
        drag(workedMarkers[0], {QPoint(100, 100)});
        const QString dragged = form->Edit1->text();
        form->Edit1->setFocus();
        QTest::keyClicks(form->Edit1, QStringLiteral(" 7"));
        QCOMPARE(form->Edit1->text(), dragged + QStringLiteral(" 7"));
        QTest::keySequence(form->Edit1, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(form->Edit1->text(), dragged);
        QCOMPARE(editor()->history().index(), 1);
    }

    // Typed but not plotted: the drag starts from the markers shown, and
    // undo brings the typed text back with the picture it was typed over.
    void aDragAfterTypingStartsFromThePointsDrawn()
    {
        plotWithMarkers(workedCount, workedCoordinates);
        const QImage plotted = form->PaintBox1->picture();
        form->Edit2->setText(QStringLiteral("5"));
        form->Edit1->setText(QStringLiteral("10, 10, 45, 60, 8o, 60"));
        drag(workedMarkers[3], {QPoint(560, 60)});
        QCOMPARE(form->Edit2->text(), workedCount);
        QCOMPARE(form->Edit1->text(), QStringLiteral("10, 10, 40, 60, 80, 60, 112, 12"));
        showsWhatSplineDraws();

        form->PaintBox1->setFocus();
        QTest::keySequence(form->PaintBox1, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(form->Edit2->text(), QStringLiteral("5"));
        QCOMPARE(form->Edit1->text(), QStringLiteral("10, 10, 45, 60, 8o, 60"));
        QCOMPARE(form->PaintBox1->picture(), plotted);
    }

    // Typed over the plotted list without plotting, then an edit in the
    // picture: Ctrl+Z brings the typed text back over the picture that was
    // drawn, and plots nothing that was never plotted; no dialog comes.
    void undoAfterTypingPlotsOnlyWhatWasPlotted_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("keys"); // after Home; none: a double-click on the first side
        const QList<int> byDoubleClick;
        for (const auto &[name, typed] : {std::pair{"text that does not read", "10, 10, 40, 60, 80, 60, 110, garbage"},
                                          std::pair{"text that reads", "10, 10, 40, 60, 80, 60, 110, 90"}}) {
            QTest::addRow("%s, Right", name) << QString::fromLatin1(typed) << QList<int>{Qt::Key_Right};
            QTest::addRow("%s, Insert", name) << QString::fromLatin1(typed) << QList<int>{Qt::Key_Insert};
            QTest::addRow("%s, Delete", name) << QString::fromLatin1(typed) << QList<int>{Qt::Key_Delete};
            QTest::addRow("%s, double-click", name) << QString::fromLatin1(typed) << byDoubleClick;
        }
    }
    void undoAfterTypingPlotsOnlyWhatWasPlotted()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, keys);
        plotWithMarkers(workedCount, workedCoordinates);
        const QImage plotted = form->PaintBox1->picture();
        retypeTheCoordinates(typed);
        QString dialog;
        testing_support::whenMessageBoxShows([&dialog](QMessageBox &box) {
            dialog = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        focusTheArea();
        QTest::keyClick(form->PaintBox1, Qt::Key_Home);
        if (keys.isEmpty())
            QTest::mouseDClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(126, 176));
        for (const int key : keys)
            QTest::keyClick(form->PaintBox1, Qt::Key(key));
        QVERIFY(form->Edit1->text() != typed);
        QTest::keySequence(form->PaintBox1, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(form->Edit1->text(), typed);
        QCOMPARE(form->Edit2->text(), workedCount);
        QCOMPARE(form->PaintBox1->picture(), plotted);
        QCoreApplication::processEvents();
        QCOMPARE(dialog, QString());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Points typed after a drag, not plotted: Ctrl+Z in the picture takes
    // the typing back as a step of its own, Ctrl+Y brings it again, and the
    // next Ctrl+Z the drag. Plotted first, the same.
    void typingAfterADragIsAStepOfItsOwn_data()
    {
        QTest::addColumn<bool>("plotted");
        QTest::newRow("typed") << false;
        QTest::newRow("typed and plotted") << true;
    }
    void typingAfterADragIsAStepOfItsOwn()
    {
        QFETCH(bool, plotted);
        plotWithMarkers(workedCount, workedCoordinates);
        const QImage first = form->PaintBox1->picture();
        drag(workedMarkers[1], {QPoint(260, 330)});
        const QString dragged = form->Edit1->text();
        const QImage draggedPicture = form->PaintBox1->picture();
        const QString six = QStringLiteral("10, 10, 30, 80, 60, 20, 90, 90, 120, 30, 140, 70");
        form->Edit2->setFocus();
        QTest::keyClick(form->Edit2, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form->Edit2, QStringLiteral("6"));
        retypeTheCoordinates(six);
        if (plotted)
            QTest::keyClick(form->Edit1, Qt::Key_Return);
        const QImage typedPicture = form->PaintBox1->picture();
        focusTheArea();

        const struct {
            QKeySequence keys;
            QString count, coordinates;
            QImage picture;
        } steps[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_Z), workedCount, dragged, draggedPicture},
            {QKeySequence(Qt::CTRL | Qt::Key_Y), QStringLiteral("6"), six, typedPicture},
            {QKeySequence(Qt::CTRL | Qt::Key_Z), workedCount, dragged, draggedPicture},
            {QKeySequence(Qt::CTRL | Qt::Key_Z), workedCount, workedCoordinates, first},
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), workedCount, dragged, draggedPicture},
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QStringLiteral("6"), six, typedPicture},
        };
        for (const auto &step : steps) {
            QTest::keySequence(form->PaintBox1, step.keys);
            QCOMPARE(form->Edit2->text(), step.count);
            QCOMPARE(form->Edit1->text(), step.coordinates);
            QCOMPARE(form->PaintBox1->picture(), step.picture);
        }
    }

    // The area's Undo and Redo name the step they take, and are off when
    // there is none.
    void undoAndRedoNameTheirStep()
    {
        plotWithMarkers(workedCount, workedCoordinates);
        QVERIFY(!editor()->undoAction()->isEnabled());
        QVERIFY(!editor()->redoAction()->isEnabled());
        drag(workedMarkers[2], {QPoint(420, 320)});
        QVERIFY(editor()->undoAction()->isEnabled());
        QCOMPARE(editor()->undoAction()->text(), QStringLiteral("Undo Move Point 3"));
        QTest::keyClick(form->PaintBox1, Qt::Key_Delete);
        QCOMPARE(editor()->undoAction()->text(), QStringLiteral("Undo Delete Point 3"));
        QTest::keySequence(form->PaintBox1, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(editor()->redoAction()->text(), QStringLiteral("Redo Delete Point 3"));
        QVERIFY(editor()->redoAction()->isEnabled());
    }

    // Their texts through typing: a redo over typed text keeps the typing as
    // a step and drops the steps ahead; the bare words when there is none.
    void undoAndRedoNameTheTyping()
    {
        plotWithMarkers(workedCount, workedCoordinates);
        QCOMPARE(editor()->undoAction()->text(), QStringLiteral("Undo"));
        QCOMPARE(editor()->redoAction()->text(), QStringLiteral("Redo"));
        drag(workedMarkers[1], {QPoint(250, 100)});
        QTest::keySequence(form->PaintBox1, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(editor()->redoAction()->text(), QStringLiteral("Redo Move Point 2"));
        retypeTheCoordinates(QStringLiteral("10, 10, 40, 60, 80, 60, 110, 30"));
        focusTheArea();
        QTest::keySequence(form->PaintBox1, QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(form->Edit1->text(), QStringLiteral("10, 10, 40, 60, 80, 60, 110, 30"));
        QCOMPARE(editor()->undoAction()->text(), QStringLiteral("Undo Typing"));
        QVERIFY(!editor()->redoAction()->isEnabled());
        QCOMPARE(editor()->redoAction()->text(), QStringLiteral("Redo"));
        QTest::keySequence(form->PaintBox1, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(form->Edit1->text(), workedCoordinates);
        QCOMPARE(editor()->redoAction()->text(), QStringLiteral("Redo Typing"));
        QVERIFY(!editor()->undoAction()->isEnabled());
        QCOMPARE(editor()->undoAction()->text(), QStringLiteral("Undo"));
        QCOMPARE(editor()->undoAction()->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    }

    // Thirty points, and one far beyond the canvas's range whose curve
    // stops: each move draws what SPLINE draws, without a dialog per move.
    void thirtyPointsAndAPointBeyondTheRange()
    {
        QString thirty;
        for (int p = 0; p < 30; ++p)
            thirty += QStringLiteral("%1, %2, ").arg(5 + 5 * p).arg(p % 2 ? 90 : 10);
        plotWithMarkers(QStringLiteral("30"), thirty.trimmed());
        drag(QPoint(750, 450), {QPoint(700, 200)});
        QVERIFY(form->Edit1->text().endsWith(QStringLiteral("145, 10, 140, 40,")));
        showsWhatSplineDraws();

        answerErrorsWithOk();
        plotWithMarkers(workedCount, QStringLiteral("10, 10, 40, 60, 2000000000, 60, 110, 10"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        drag(workedMarkers[3], {QPoint(500, 100)});
        QCOMPARE(form->Edit1->text(), QStringLiteral("10, 10, 40, 60, 2000000000, 60, 100, 20"));
        QVERIFY(!QApplication::activeModalWidget());
        answerErrorsWithOk();
        showsWhatSplineDraws();
    }

    // Alt+Right and Alt+Left choose a point (Home and End the first and the
    // last), whose marker is ringed; the arrows move it a unit, ten with
    // Shift. Each key is one undo step.
    void theKeysChooseAPointAndMoveIt()
    {
        plotWithMarkers(workedCount, workedCoordinates);
        focusTheArea();
        const struct {
            int key;
            Qt::KeyboardModifiers modifiers;
            QString text;
            int selected;
        } steps[] = {
            {Qt::Key_Right, Qt::AltModifier, workedCoordinates, 0},
            {Qt::Key_Right, {}, QStringLiteral("11, 10, 40, 60, 80, 60, 110, 10"), 0},
            {Qt::Key_Down, Qt::ShiftModifier, QStringLiteral("11, 20, 40, 60, 80, 60, 110, 10"), 0},
            {Qt::Key_Left, Qt::AltModifier, QStringLiteral("11, 20, 40, 60, 80, 60, 110, 10"), 3}, // round to the last
            {Qt::Key_Up, {}, QStringLiteral("11, 20, 40, 60, 80, 60, 110, 9"), 3},
            {Qt::Key_Left, Qt::AltModifier, QStringLiteral("11, 20, 40, 60, 80, 60, 110, 9"), 2},
            {Qt::Key_Left, Qt::ShiftModifier, QStringLiteral("11, 20, 40, 60, 70, 60, 110, 9"), 2},
            {Qt::Key_Home, {}, QStringLiteral("11, 20, 40, 60, 70, 60, 110, 9"), 0},
            {Qt::Key_End, {}, QStringLiteral("11, 20, 40, 60, 70, 60, 110, 9"), 3},
            {Qt::Key_Left, Qt::AltModifier, QStringLiteral("11, 20, 40, 60, 70, 60, 110, 9"), 2},
        };
        for (const auto &step : steps) {
            QTest::keyClick(form->PaintBox1, Qt::Key(step.key), step.modifiers);
            QCOMPARE(form->Edit1->text(), step.text);
            QCOMPARE(editor()->selectedPoint(), std::optional<std::size_t>(step.selected));
        }
        QCOMPARE(editor()->history().count(), 4);
        QCOMPARE(form->PaintBox1->accessibleDescription(),
                 QStringLiteral("4 control points, 1 segment drawn. Point 3 of 4 selected, at 70, 60."));
        // The ring shows on the screen, around the chosen marker, not in the picture.
        const QPointF onRing = QPointF(350 + 5.5, 300.5);
        QTRY_COMPARE(shownPixel(onRing), form->PaintBox1->palette().color(QPalette::Highlight).rgb());
        QCOMPARE(form->PaintBox1->picture().pixel(onRing.toPoint()), background());
        showsWhatSplineDraws();
        // Tab still leaves the area, and the ring goes with the keys.
        QTest::keyClick(form->PaintBox1, Qt::Key_Tab);
        QTRY_VERIFY(!form->PaintBox1->hasFocus());
        QTRY_COMPARE(shownPixel(onRing), background());
        form->PaintBox1->controlPointsAction()->setChecked(false);
        QCOMPARE(form->PaintBox1->accessibleDescription(), QStringLiteral("4 control points, 1 segment drawn."));
    }

    // Insert adds a point halfway to the next (after the last, as far on as
    // the one before lies back), Delete removes the chosen one; below four
    // points there is no curve.
    void insertAndDeleteChangeTheCount()
    {
        plotWithMarkers(workedCount, workedCoordinates);
        focusTheArea();
        QTest::keyClick(form->PaintBox1, Qt::Key_Right, Qt::AltModifier);
        const struct {
            QList<int> keys;
            QString count, text;
        } steps[] = {
            {{Qt::Key_Insert}, QStringLiteral("5"), QStringLiteral("10, 10, 25, 35, 40, 60, 80, 60, 110, 10")},
            {{Qt::Key_End, Qt::Key_Insert}, QStringLiteral("6"), QStringLiteral("10, 10, 25, 35, 40, 60, 80, 60, 110, 10, 140, 0")},
            {{Qt::Key_Delete}, QStringLiteral("5"), QStringLiteral("10, 10, 25, 35, 40, 60, 80, 60, 110, 10,")},
            {{Qt::Key_Delete}, QStringLiteral("4"), QStringLiteral("10, 10, 25, 35, 40, 60, 80, 60,")},
            {{Qt::Key_Delete}, QStringLiteral("3"), QStringLiteral("10, 10, 25, 35, 40, 60,")},
        };
        for (const auto &step : steps) {
            for (const int key : step.keys)
                QTest::keyClick(form->PaintBox1, Qt::Key(key));
            QCOMPARE(form->Edit2->text(), step.count);
            QCOMPARE(form->Edit1->text(), step.text);
        }
        int curvePixels = 0;
        const QImage picture = form->PaintBox1->picture();
        for (int y = 1; y < picture.height() - 1; ++y)
            for (int x = 1; x < picture.width() - 1; ++x)
                curvePixels += picture.pixel(x, y) == qRgb(0, 0, 0);
        QCOMPARE(curvePixels, 0);
        showsWhatSplineDraws();
        focusTheArea();
        for (int undo = 0; undo < 5; ++undo)
            QTest::keySequence(form->PaintBox1, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(form->Edit2->text(), workedCount);
        QCOMPARE(form->Edit1->text(), workedCoordinates);
    }

    // A kind whose curve leaves the canvas's range, chosen in the menu, says
    // so in the description, without a dialog; back to one that fits, the
    // description says what is drawn again.
    void aKindThatLeavesTheRangeSaysSoWithoutADialog()
    {
        bool dialog = false;
        testing_support::whenMessageBoxShows([&dialog](QMessageBox &box) {
            dialog = true;
            box.button(QMessageBox::Ok)->click();
        });
        // Clamped ends start at the first point, five times beyond 2^31
        // pixels; the open cubic starts a sixth of the way there.
        typeAndClick(QStringLiteral("4"), QStringLiteral("500000000, 10, 40, 60, 80, 60, 110, 10"));
        QCOMPARE(form->PaintBox1->accessibleDescription(), QStringLiteral("4 control points, 1 segment drawn."));
        form->PaintBox1->endsActions()[1]->trigger();
        QTRY_COMPARE(form->PaintBox1->accessibleDescription(),
                     QStringLiteral("Drawing stopped: The curve leaves the range of drawing coordinates."));
        form->PaintBox1->endsActions()[0]->trigger();
        QTRY_COMPARE(form->PaintBox1->accessibleDescription(), QStringLiteral("4 control points, 1 segment drawn."));
        QVERIFY(!dialog);
        testing_support::stopWatchingForMessageBoxes();
    }

    // The same keys with a curve of another kind, chosen in the menu: each
    // edit draws what SPLINE draws for that kind, down to the two points a
    // closed polygon of degree 1 needs; with one, no curve.
    void insertAndDeleteWorkForEveryKind()
    {
        plotWithMarkers(workedCount, workedCoordinates);
        form->PaintBox1->degreeActions()[0]->trigger();
        form->PaintBox1->endsActions()[2]->trigger();
        QVERIFY(form->PaintBox1->degreeActions()[0]->isChecked() && form->PaintBox1->endsActions()[2]->isChecked());
        const auto curvePixels = [this] {
            int pixels = 0;
            const QImage picture = form->PaintBox1->picture();
            for (int y = 1; y < picture.height() - 1; ++y)
                for (int x = 1; x < picture.width() - 1; ++x)
                    pixels += picture.pixel(x, y) == qRgb(0, 0, 0);
            return pixels;
        };
        // Four sides of a closed polygon of the worked example.
        const int fourSides = curvePixels();
        QVERIFY(fourSides > 400);
        focusTheArea();
        QTest::keyClick(form->PaintBox1, Qt::Key_Right, Qt::AltModifier);
        const struct {
            int key;
            QString count;
            bool curve;
        } steps[] = {
            {Qt::Key_Insert, QStringLiteral("5"), true},
            {Qt::Key_Delete, QStringLiteral("4"), true},
            {Qt::Key_Delete, QStringLiteral("3"), true},
            {Qt::Key_Delete, QStringLiteral("2"), true},
            {Qt::Key_Delete, QStringLiteral("1"), false},
        };
        for (const auto &step : steps) {
            QTest::keyClick(form->PaintBox1, Qt::Key(step.key));
            QCOMPARE(form->Edit2->text(), step.count);
            QCOMPARE(curvePixels() > 0, step.curve);
            showsWhatSplineDraws();
            focusTheArea();
        }
        QCOMPARE(form->PaintBox1->accessibleDescription(),
                 QStringLiteral("1 control point: too few for a segment of degree 1 with closed ends, which takes 2; "
                                "only the frame is drawn. Point 1 of 1 selected, at 10, 10."));
    }

    // A point inserted at either end is separated from its neighbour as the
    // list's points are, whatever separators the list was typed with.
    void anInsertedPointTakesTheListsSeparators_data()
    {
        QTest::addColumn<QString>("coordinates");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("End, worked example") << workedCoordinates << int(Qt::Key_End)
                                             << QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10, 140, 0");
        QTest::newRow("End, spaces only") << QStringLiteral("10 10 40 60 80 60 110 10") << int(Qt::Key_End)
                                          << QStringLiteral("10 10 40 60 80 60 110 10 140 0");
        QTest::newRow("End, a comma at the end") << QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10,")
                                                 << int(Qt::Key_End)
                                                 << QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10, 140, 0,");
        QTest::newRow("Home, worked example") << workedCoordinates << int(Qt::Key_Home)
                                              << QStringLiteral("10, 10, 25, 35, 40, 60, 80, 60, 110, 10");
    }
    void anInsertedPointTakesTheListsSeparators()
    {
        QFETCH(QString, coordinates);
        QFETCH(int, end);
        QFETCH(QString, inserted);
        plotWithMarkers(workedCount, coordinates);
        focusTheArea();
        QTest::keyClick(form->PaintBox1, Qt::Key(end));
        QTest::keyClick(form->PaintBox1, Qt::Key_Insert);
        QCOMPARE(form->Edit2->text(), QStringLiteral("5"));
        QCOMPARE(form->Edit1->text(), inserted);
        showsWhatSplineDraws();
    }

    // A number left out of the typed list: the edit writes the list to the
    // points drawn with the commas it was typed with, the one that ended
    // the text too.
    void anEditOverAShortListKeepsItsCommas()
    {
        plotWithMarkers(workedCount, workedCoordinates);
        retypeTheCoordinates(QStringLiteral("10, 10, 60, 80, 60, 110, 10"));
        focusTheArea();
        QTest::keyClick(form->PaintBox1, Qt::Key_End);
        QTest::keyClick(form->PaintBox1, Qt::Key_Up);
        QCOMPARE(form->Edit2->text(), workedCount);
        QCOMPARE(form->Edit1->text(), QStringLiteral("10, 10, 40, 60, 80, 60, 110, 9"));
        showsWhatSplineDraws();
    }

    // Points at the ends of the canvas's range keep their text through a
    // drag of another; the keys move one toward the area, never away.
    void pointsAtTheEndsOfTheRangeKeepTheirText()
    {
        answerErrorsWithOk();
        plotWithMarkers(workedCount, QStringLiteral("429496729.4, 429496729, 40, 60, 80, 60, 429496729.4, 10"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        drag(workedMarkers[1], {QPoint(250, 350)});
        QCOMPARE(form->Edit1->text(), QStringLiteral("429496729.4, 429496729, 50, 70, 80, 60, 429496729.4, 10"));
        QVERIFY(!QApplication::activeModalWidget());

        // Right and Down would take the first point further out: nothing.
        for (const int key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up})
            QTest::keyClick(form->PaintBox1, Qt::Key(key));
        QCOMPARE(form->Edit1->text(), QStringLiteral("429496729.4, 429496728, 50, 70, 80, 60, 429496729.4, 10"));
        QTest::keyClick(form->PaintBox1, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(form->Edit1->text(), QStringLiteral("429496719.4, 429496728, 50, 70, 80, 60, 429496729.4, 10"));
        QCOMPARE(editor()->history().count(), 3);
        QVERIFY(!QApplication::activeModalWidget());
        answerErrorsWithOk();
        showsWhatSplineDraws();
    }

    // A field holds a text of its greatest length at most: an edit that
    // would make the list longer than that is not made.
    void anEditTheFieldCannotHoldIsNotMade()
    {
        const QString points = QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10");
        const QString full = QString(form->Edit1->maxLength() - points.size(), QLatin1Char('0')) + points;
        form->PaintBox1->controlPointsAction()->setChecked(true);
        form->Edit2->setText(workedCount);
        form->Edit1->setText(full);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->Edit1->text(), full);

        drag(workedMarkers[1], {QPoint(260, 330)});
        QCOMPARE(form->Edit1->text().size(), full.size());
        QVERIFY(form->Edit1->text().endsWith(QStringLiteral(", 52, 66, 80, 60, 110, 10")));
        const QString moved = form->Edit1->text();
        const QImage shown = form->PaintBox1->picture();
        drag(QPoint(260, 330), {QPoint(261, 330)}); // 52.2 is longer than 52
        QCOMPARE(form->Edit1->text(), moved);
        QCOMPARE(form->PaintBox1->picture(), shown);
        QCOMPARE(editor()->history().count(), 1);
        showsWhatSplineDraws();
    }

    // A double-click on a side of the control polygon inserts a point there;
    // off every side, or with the markers hidden, it does nothing.
    void aDoubleClickOnASideInsertsAPointThere()
    {
        typeAndClick(workedCount, workedCoordinates);
        QTest::mouseDClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(126, 176));
        QCOMPARE(form->Edit1->text(), workedCoordinates);
        form->PaintBox1->controlPointsAction()->setChecked(true);
        QTest::mouseDClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(125, 190));
        QCOMPARE(form->Edit1->text(), workedCoordinates);
        QCOMPARE(editor()->history().count(), 0);

        QTest::mouseDClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(126, 176));
        QCOMPARE(form->Edit2->text(), QStringLiteral("5"));
        QCOMPARE(form->Edit1->text(), QStringLiteral("10, 10, 25.2, 35, 40, 60, 80, 60, 110, 10"));
        // A marker there, beneath the curve that now passes through it.
        int markerPixels = 0;
        for (int y = 173; y <= 177; ++y)
            for (int x = 124; x <= 128; ++x)
                markerPixels += form->PaintBox1->picture().pixel(x, y) == markerColour;
        QVERIFY2(markerPixels >= 15, qPrintable(QString::number(markerPixels)));
        QCOMPARE(editor()->selectedPoint(), std::optional<std::size_t>(1));
        QCOMPARE(editor()->history().count(), 1);
        showsWhatSplineDraws();
    }

    // At thirty points neither Insert nor a double-click adds one: a message
    // says why, and nothing changes.
    void aThirtyFirstPointIsRefusedWithAMessage_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Insert") << true;
        QTest::newRow("double-click") << false;
    }
    void aThirtyFirstPointIsRefusedWithAMessage()
    {
        QFETCH(bool, byKey);
        QString thirty;
        for (int p = 0; p < 30; ++p)
            thirty += QStringLiteral("%1 %2 ").arg(5 + 5 * p).arg(p % 2 ? 90 : 10);
        plotWithMarkers(QStringLiteral("30"), thirty);
        const QImage before = form->PaintBox1->picture();
        focusTheArea();
        QTest::keyClick(form->PaintBox1, Qt::Key_Right, Qt::AltModifier);
        QString said;
        testing_support::whenMessageBoxShows([&said](QMessageBox &box) {
            said = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        if (byKey)
            QTest::keyClick(form->PaintBox1, Qt::Key_Insert);
        else
            QTest::mouseDClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(37, 250)); // halfway along the first side
        QTRY_COMPARE(said, QStringLiteral("30 points are the most that can be plotted: no point was added."));
        QCOMPARE(form->Edit2->text(), QStringLiteral("30"));
        QCOMPARE(form->Edit1->text(), thirty);
        QCOMPARE(form->PaintBox1->picture(), before);
        QCOMPARE(editor()->history().count(), 0);
    }

    // With the markers hidden the keys leave the points alone.
    void theKeysDoNothingWithTheMarkersHidden()
    {
        typeAndClick(workedCount, workedCoordinates);
        const QImage plain = form->PaintBox1->picture();
        focusTheArea();
        for (const int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Insert, Qt::Key_Delete}) {
            QTest::keyClick(form->PaintBox1, Qt::Key_Right, Qt::AltModifier);
            QTest::keyClick(form->PaintBox1, Qt::Key(key));
        }
        QCOMPARE(form->Edit2->text(), workedCount);
        QCOMPARE(form->Edit1->text(), workedCoordinates);
        QCOMPARE(form->PaintBox1->picture(), plain);
        QCOMPARE(editor()->selectedPoint(), std::nullopt);
    }

private:
    PointEditor *editor() const { return form->PaintBox1->findChild<PointEditor *>(); }

    void typeAndClick(const QString &count, const QString &coordinates)
    {
        form->Edit2->clear();
        form->Edit1->clear();
        QTest::keyClicks(form->Edit2, count);
        QTest::keyClicks(form->Edit1, coordinates);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }

    QRgb background() const { return form->PaintBox1->palette().color(QPalette::Window).rgb(); }

    // The coordinates field's text selected and typed over, as a person does.
    void retypeTheCoordinates(const QString &text)
    {
        form->Edit1->setFocus();
        QTest::keyClick(form->Edit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form->Edit1, text);
        QCOMPARE(form->Edit1->text(), text);
    }

    // A click off every marker gives the area the keys.
    void focusTheArea()
    {
        QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(300, 480));
        QTRY_VERIFY(form->PaintBox1->hasFocus());
    }

    // The area's pixel as the window shows it, at any ratio.
    QRgb shownPixel(QPointF pixel) const
    {
        const QImage shown = form->PaintBox1->grab().toImage();
        const double ratio = shown.devicePixelRatio();
        return shown.pixel(int(pixel.x() * ratio), int(pixel.y() * ratio));
    }

    void plotWithMarkers(const QString &count, const QString &coordinates)
    {
        form->PaintBox1->controlPointsAction()->setChecked(true);
        typeAndClick(count, coordinates);
    }

    // A press at from, moves through the points, a release at the last;
    // done when the drag is.
    void drag(QPoint from, std::initializer_list<QPoint> through)
    {
        QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, from);
        for (const QPoint to : through)
            QTest::mouseMove(form->PaintBox1, to);
        QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, std::data(through)[through.size() - 1]);
        QTRY_VERIFY(!editor()->isDragging());
    }

    void answerErrorsWithOk()
    {
        testing_support::whenMessageBoxShows([](QMessageBox &box) { box.button(QMessageBox::Ok)->click(); });
    }

    // A click on SPLINE with the fields as they are draws what is shown.
    void showsWhatSplineDraws()
    {
        const QImage shown = form->PaintBox1->picture();
        const QString count = form->Edit2->text(), coordinates = form->Edit1->text();
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->PaintBox1->picture(), shown);
        QCOMPARE(form->Edit2->text(), count);
        QCOMPARE(form->Edit1->text(), coordinates);
    }
};

SPLINE_QTEST_MAIN(PointEditingTest)
#include "point_editing_test.moc"
