// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The knots and the construction in the window, as a person uses them: the
// menu's items, a knot dragged in the basis panel with the mouse and moved
// by its keys, the curve then the one a plot of the same knots draws, undo
// and redo, points inserted and deleted with knots set, the curve saved and
// opened again; the construction's point moved by keys and dragged along
// the curve, told in the picture's description and the tooltip.
#include "window/basis_panel.h"
#include "window/support_overlay.h"
#include "window/tform1.h"
#include "window/tpaintbox.h"

#include "document/curve_document.h"
#include "picture/plot_canvas.h"
#include "picture/record_picture.h"

#include "support/form_fixture.h"
#include "support/qt_test_main.h"

#include "plot/basis_functions.h"
#include "plot/knot_vector.h"
#include "plot/plot_outcome.h"

#include <QAction>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <cmath>

namespace {

// Seven points at the default degree, 3, take 7 + 3 + 1 = 11 knots. The uniform ones are 0 to 10,
// with the curve running from t = 3 to t = 7; the numbers in the tests below rest on this.
const QString sevenCount = QStringLiteral("7");
const QString sevenPoints = QStringLiteral("10 10 30 60 50 20 70 80 90 30 110 70 130 20");

// The picture a plot of these texts with these options draws on an area of
// that size: what the command line writes.
QImage plottedPicture(QSize size, QRgb background, const Unit1::CurveOptions &options)
{
    // A drawing area without a window: its width and height are read from the canvas, so resizing
    // the canvas is all it takes to give the plot its size.
    class Area : public Unit1::TDrawingArea {
    public:
        PlotCanvas canvas;
        std::int32_t Width() const override { return canvas.size().width(); }
        std::int32_t Height() const override { return canvas.size().height(); }
        Unit1::TCanvas &Canvas() override { return canvas; }
    } area;
    // The pictures are compared whole, so the background has to be the window's own colour and the
    // size that of its paint box.
    area.canvas.setDefaultColor(background);
    area.canvas.resize(size);
    Unit1::plotCurve(area, {sevenCount.toStdString(), sevenPoints.toStdString()}, options);
    return pictureOf(area.canvas.record()).image();
}

} // namespace

// Qt Test runs the private slots as tests; the helpers stand outside that section so that they are
// not run as tests themselves.
class KnotsWindowTest : public FormFixture {
    Q_OBJECT

    void plotSeven()
    {
        form->Edit2->setText(sevenCount);
        form->Edit1->setText(sevenPoints);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QTRY_VERIFY(form->document().drawn().has_value());
    }

    BasisPanel &showPanel()
    {
        // The action is a toggle, so the panel must be hidden when this is called: a second call
        // would hide it again.
        form->basisFunctionsAction()->trigger();
        BasisPanel &panel = form->basisPanel();
        // QVERIFY leaves its function with a bare return, which a function returning a reference
        // cannot have; the lambda gives it one to leave. A failure is recorded, but the caller
        // goes on.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&panel)); }();
        return panel;
    }

    // The picture the window must show for these knots, with the other options at their defaults.
    // An empty list stands for the preset uniform knots.
    QImage expected(const std::vector<double> &knots, bool controlPoints = false)
    {
        Unit1::CurveOptions options;
        options.controlPointsShown = controlPoints;
        options.kind.knots = knots;
        return plottedPicture(QSize(form->PaintBox1->Width(), form->PaintBox1->Height()),
                              form->PaintBox1->palette().color(form->PaintBox1->backgroundRole()).rgb(), options);
    }

private slots:
    void theMenuItemShowsAndHidesThePanel()
    {
        plotSeven();
        QVERIFY(!form->basisPanel().isVisible());
        BasisPanel &panel = showPanel();
        QVERIFY(form->basisFunctionsAction()->isChecked());
        // The panel shows the preset knots although the curve has none of its own: in the document
        // the same state is an empty list.
        QCOMPARE(panel.knots(), Unit1::presetKnots({}, 7));
        // Closing the panel's window unchecks the item.
        panel.close();
        QTRY_VERIFY(!form->basisFunctionsAction()->isChecked());
        // And the picture is the default one all along.
        QCOMPARE(form->PaintBox1->picture(), expected({}));
    }

    void aKnotDraggedRedrawsTheCurveAsAPlotOfTheSameKnots()
    {
        plotSeven();
        const QImage uniform = form->PaintBox1->picture();
        BasisPanel &panel = showPanel();
        const QPoint from = panel.knotHandleRect(5).center();
        // The mouse lands on whole pixels, so the knot gets the value of the pixel nearest to 5.6,
        // not 5.6 itself. Hence the tolerance below, and the expected picture drawn from the knots
        // the document reports.
        const QPoint to(int(std::lround(panel.pixelOf(5.6))), from.y());
        QTest::mousePress(&panel, Qt::LeftButton, {}, from);
        QTest::mouseMove(&panel, (from + to) / 2);
        QTest::mouseMove(&panel, to);
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, to);
        const std::vector<double> knots = form->document().knots();
        QCOMPARE(knots.size(), std::size_t(11));
        QVERIFY(std::fabs(knots[5] - 5.6) <= 0.02);
        QCOMPARE(form->PaintBox1->picture(), expected(knots));
        // Shows that the knot's move is visible at all; otherwise the comparison above could pass
        // with knots that neither side used.
        QVERIFY(form->PaintBox1->picture() != uniform);
        // One step, undone and redone by the panel's keys.
        QCOMPARE(form->document().history().count(), 1);
        QCOMPARE(QString::fromStdString(form->document().history().undoText()), QStringLiteral("Move Knot t5"));
        QTest::keySequence(&panel, QKeySequence::Undo);
        // Undo brings back the empty list, not eleven uniform values written out.
        QCOMPARE(form->document().knots(), std::vector<double>{});
        QCOMPARE(form->PaintBox1->picture(), uniform);
        QTest::keyClick(&panel, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form->document().knots(), knots);
        // Dragged back onto its place, the curve keeps no knots.
        const QPoint back(int(std::lround(panel.pixelOf(5))), from.y());
        // The handle's place is asked for again, as the knot now sits near 5.6 and the old
        // position would miss it.
        QTest::mousePress(&panel, Qt::LeftButton, {}, panel.knotHandleRect(5).center());
        QTest::mouseMove(&panel, back);
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, back);
        // Knots equal to the preset are kept as none. The drop is at a rounded pixel, so this also
        // demands that the knot lands on 5 itself and not merely close to it.
        QCOMPARE(form->document().knots(), std::vector<double>{});
        QCOMPARE(form->PaintBox1->picture(), uniform);
    }

    void escPutsTheKnotBack()
    {
        plotSeven();
        const QImage uniform = form->PaintBox1->picture();
        BasisPanel &panel = showPanel();
        const QPoint from = panel.knotHandleRect(4).center();
        QTest::mousePress(&panel, Qt::LeftButton, {}, from);
        QTest::mouseMove(&panel, from + QPoint(25, 0));
        // The document follows the drag while the button is still down, so Esc has a real change
        // to take back.
        QVERIFY(!form->document().knots().empty());
        QTest::keyClick(&panel, Qt::Key_Escape);
        // The release comes after Esc and away from the start: it must not put the cancelled move
        // back, nor leave a step in the history.
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, from + QPoint(25, 0));
        QCOMPARE(form->document().knots(), std::vector<double>{});
        QCOMPARE(form->PaintBox1->picture(), uniform);
        QCOMPARE(form->document().history().count(), 0);
    }

    void theKeysMoveTheChosenKnotOneStepEach()
    {
        plotSeven();
        BasisPanel &panel = showPanel();
        panel.setFocus();
        // Home chooses knot 0 and Alt+Right the next one, so six presses reach knot 6. Alt+arrow
        // only chooses; a plain arrow moves the chosen knot.
        QTest::keyClick(&panel, Qt::Key_Home);
        for (int j = 0; j < 6; ++j)
            QTest::keyClick(&panel, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(panel.chosenKnot(), std::optional<std::size_t>(6));
        QTest::keyClick(&panel, Qt::Key_Left);
        QTest::keyClick(&panel, Qt::Key_Left);
        // Unlike the moves of a drag, each key press is a step of its own: 6 goes to 5.9, then to
        // 5.8.
        QCOMPARE(form->document().history().count(), 2);
        QCOMPARE(form->document().knots()[6], 5.8);
        QCOMPARE(form->PaintBox1->picture(), expected(form->document().knots()));
    }

    void insertingAndDeletingPointsKeepTheKnotsFitted()
    {
        plotSeven();
        form->PaintBox1->controlPointsAction()->trigger();
        BasisPanel &panel = showPanel();
        panel.setFocus();
        QTest::keyClick(&panel, Qt::Key_Home);
        for (int j = 0; j < 5; ++j)
            QTest::keyClick(&panel, Qt::Key_Right, Qt::AltModifier);
        // Moves knot 5 so that the curve has knots of its own; with the preset ones there would be
        // nothing to keep fitted.
        QTest::keyClick(&panel, Qt::Key_Right, Qt::ShiftModifier);
        const std::vector<double> set = form->document().knots();
        QCOMPARE(set.size(), std::size_t(11));
        // Point 3 chosen in the picture, a point inserted after it.
        form->PaintBox1->setFocus();
        // Home is point 1, and two steps on is point 3. The focus had to go to the picture first,
        // since the same keys choose knots in the panel.
        QTest::keyClick(form->PaintBox1, Qt::Key_Home);
        QTest::keyClick(form->PaintBox1, Qt::Key_Right, Qt::AltModifier);
        QTest::keyClick(form->PaintBox1, Qt::Key_Right, Qt::AltModifier);
        QTest::keyClick(form->PaintBox1, Qt::Key_Insert);
        QCOMPARE(form->document().drawnPoints().size(), std::size_t(8));
        const std::vector<double> inserted = form->document().knots();
        // One point more takes one knot more: 8 + 3 + 1 = 12. With any other count the knots would
        // not fit, and the curve would fall back on the preset ones.
        QCOMPARE(inserted.size(), std::size_t(12));
        QVERIFY(Unit1::usesOwnKnots(form->document().drawnOptions().kind, 8));
        QCOMPARE(panel.knots(), inserted);
        QTest::keyClick(form->PaintBox1, Qt::Key_Delete);
        QCOMPARE(form->document().drawnPoints().size(), std::size_t(7));
        QCOMPARE(form->document().knots().size(), std::size_t(11));
        // Both undone: the knots as they were set.
        QTest::keySequence(form->PaintBox1, QKeySequence::Undo);
        // Inserting and deleting are one step each. The knot's own move, made before them, stays,
        // so the knots are the set ones and not an empty list.
        QTest::keySequence(form->PaintBox1, QKeySequence::Undo);
        QCOMPARE(form->document().knots(), set);
        QCOMPARE(form->PaintBox1->picture(), expected(set, true));
    }

    void theChosenPointsPartOfTheCurveIsMarkedWithItsFunction()
    {
        plotSeven();
        form->PaintBox1->controlPointsAction()->trigger();
        form->PaintBox1->setFocus();
        QTest::keyClick(form->PaintBox1, Qt::Key_Home);
        QTest::keyClick(form->PaintBox1, Qt::Key_Right, Qt::AltModifier);
        auto *overlay = form->PaintBox1->findChild<SupportOverlay *>();
        QVERIFY(overlay);
        // Only while the panel shows.
        QVERIFY(!overlay->isVisible());
        BasisPanel &panel = showPanel();
        // Points are counted from 0 here: index 1 is the second point, chosen by Home and one
        // Alt+Right.
        QCOMPARE(panel.figure().selectedPoint, std::optional<std::size_t>(1));
        QVERIFY(overlay->isVisible());
        // Point 2 of a uniform cubic on 7 points weighs on its first two
        // pieces: from the curve's start to its point at t5.
        QCOMPARE(overlay->runs().size(), std::size_t(1));
        // The function of point 2 runs from t1 to t5, but the curve only starts at t3, which
        // leaves the pieces 3 to 4 and 4 to 5. Each gives 101 points, joined in one run of 202.
        QCOMPARE(overlay->runs().front().size(), 2 * 101);
        std::vector<double> xs, ys;
        for (const auto &point : form->document().drawnPoints()) {
            xs.push_back(point.x);
            ys.push_back(point.y);
        }
        // The last level of the construction holds a single point, the curve's own at that
        // parameter.
        const auto start = Unit1::construction({}, xs, ys, 3.0)->levels.back().front();
        const auto end = Unit1::construction({}, xs, ys, 5.0)->levels.back().front();
        // The overlay's runs are in pixels and the document's points in units of five pixels,
        // hence the factor 5.
        QVERIFY(std::hypot(overlay->runs().front().front().x() - start.x * 5, overlay->runs().front().front().y() - start.y * 5) < 1e-9);
        QVERIFY(std::hypot(overlay->runs().front().back().x() - end.x * 5, overlay->runs().front().back().y() - end.y * 5) < 1e-9);
        // The picture itself is SPLINE's still.
        QCOMPARE(form->PaintBox1->picture(), expected({}, true));
        form->basisFunctionsAction()->trigger();
        QVERIFY(!overlay->isVisible());
    }

    void theKnotsAreKeptWithTheCurveAndOpenBringsThemBack()
    {
        plotSeven();
        BasisPanel &panel = showPanel();
        panel.setFocus();
        QTest::keyClick(&panel, Qt::Key_Home);
        for (int j = 0; j < 4; ++j)
            QTest::keyClick(&panel, Qt::Key_Right, Qt::AltModifier);
        // Moves knot 4 off its uniform place, so that there are knots to save.
        QTest::keyClick(&panel, Qt::Key_Right);
        const auto kept = form->document().savedCurve();
        QVERIFY(kept);
        QCOMPARE(kept->options.kind.knots, form->document().knots());
        const QImage shaped = form->PaintBox1->picture();
        // Another degree: the knots no longer fit and are set aside, not lost.
        form->PaintBox1->degreeActions()[1]->trigger();
        // Eleven knots fit seven points at degree 3 only. A saved curve carries just the knots in
        // use, while the document holds on to the set ones, and the degree's return below brings
        // the same picture back.
        QVERIFY(form->document().savedCurve()->options.kind.knots.empty());
        QCOMPARE(form->document().knots(), kept->options.kind.knots);
        form->PaintBox1->degreeActions()[2]->trigger();
        QCOMPARE(form->PaintBox1->picture(), shaped);
        // Opened again in a new window.
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(form->document().open(*kept, QString()));
        QCOMPARE(form->document().knots(), kept->options.kind.knots);
        QCOMPARE(form->PaintBox1->picture(), shaped);
        // Opening sets a fresh starting point and does not count as a change to the curve.
        QVERIFY(!form->document().isModified());
    }

    void theConstructionIsMovedByKeysAndAlongTheCurveAndTold()
    {
        plotSeven();
        QVERIFY(!form->PaintBox1->accessibleDescription().contains(QStringLiteral("Construction")));
        form->constructionAction()->trigger();
        // Switched on, the construction starts in the middle of the curve's range: (3 + 7) / 2 =
        // 5.
        QCOMPARE(form->document().options().constructionAt, std::optional<double>(5.0));
        QVERIFY(form->PaintBox1->accessibleDescription().contains(
            QStringLiteral("Construction at t = 5 of 3 to 7: the curve's point ")));
        Unit1::CurveOptions options;
        options.constructionAt = 5.0;
        QCOMPARE(form->PaintBox1->picture(), plottedPicture(QSize(form->PaintBox1->Width(), form->PaintBox1->Height()),
                                                           form->PaintBox1->palette().color(form->PaintBox1->backgroundRole()).rgb(),
                                                           options));
        // Ctrl+Right: a hundredth of the range on.
        form->PaintBox1->setFocus();
        QTest::keyClick(form->PaintBox1, Qt::Key_Right, Qt::ControlModifier);
        // The range is 7 - 3 = 4 long, so a hundredth of it takes 5 to 5.04.
        QCOMPARE(form->document().options().constructionAt, std::optional<double>(5.04));
        // Its point dragged along the curve, towards the curve's point at 4.
        std::vector<double> xs, ys;
        for (const auto &point : form->document().drawnPoints()) {
            xs.push_back(point.x);
            ys.push_back(point.y);
        }
        // The pixel of the curve's point at u: the construction's last point, in units, times five
        // and rounded.
        const auto at = [&](double u) {
            const auto built = Unit1::construction({}, xs, ys, u);
            const auto &point = built->levels.back().front();
            return QPoint(int(std::lround(point.x * 5)), int(std::lround(point.y * 5)));
        };
        // The press has to be where the key left the point, at 5.04, for the drag to take hold of
        // it.
        QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, at(5.04));
        QTest::mouseMove(form->PaintBox1, at(4.5));
        QTest::mouseMove(form->PaintBox1, at(4.0));
        QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, at(4.0));
        // The mouse gives whole pixels, so the parameter found on the curve is close to 4 but
        // seldom exactly it. The text expected below is therefore made from the value reached.
        QVERIFY(std::fabs(*form->document().options().constructionAt - 4.0) < 0.01);
        const QString told = QStringLiteral("Construction at t = %1 of 3 to 7")
                                 .arg(QString::number(*form->document().options().constructionAt, 'g', 6));
        QVERIFY2(form->PaintBox1->accessibleDescription().contains(told), qPrintable(form->PaintBox1->accessibleDescription()));
        // The tooltip over the point says the same.
        QHelpEvent help(QEvent::ToolTip, at(*form->document().options().constructionAt),
                        form->PaintBox1->mapToGlobal(at(*form->document().options().constructionAt)));
        // Sent directly, the event needs no resting mouse and no wait for the tooltip's delay.
        QApplication::sendEvent(form->PaintBox1, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().startsWith(told));
        // Off again: the default picture.
        form->constructionAction()->trigger();
        // Switched off, the option is empty again and the place reached is not kept in it.
        QCOMPARE(form->document().options().constructionAt, std::nullopt);
        // Also shows that the drag moved only the construction: the points and knots are as first
        // plotted.
        QCOMPARE(form->PaintBox1->picture(), expected({}));
    }
};

// Supplies main. The moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
SPLINE_QTEST_MAIN(KnotsWindowTest)
#include "knots_window_test.moc"
