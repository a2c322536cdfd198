// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The basis functions' panel on its own, as a person uses it: a knot's
// handle pressed and dragged, onto a neighbour and not past it, Esc; the
// keys that choose a knot and move it; the construction's parameter put
// and moved; and the picture, which is the plotter's figure.
#include "window/basis_panel.h"

#include "picture/plot_colours.h"

#include "support/qt_test_main.h"

#include "plot/basis_figure.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

// Leaves all but the number of points at the defaults. For 7 points the tests count on 7 + 3 + 1 =
// 11 knots, each t_j = j, and a range from t3 = 3 to t7 = 7.
Unit1::BasisFigure uniformCubic(std::int32_t points)
{
    Unit1::BasisFigure figure;
    figure.pointCount = points;
    return figure;
}

QPoint centreOf(const QRect &rect)
{
    return rect.center();
}

// `argument` is the place of the knots among the signal's arguments: first in knotsDragged, second
// in knotsStepped, which gives the knot's index before them.
std::vector<double> knotsOf(const QSignalSpy &spy, int call, int argument = 0)
{
    return spy.at(call).at(argument).value<std::vector<double>>();
}

} // namespace

class BasisPanelTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test, so no chosen knot or unfinished drag carries over. The
    // size is fixed because the tests turn parameters into pixels and one compares the picture's
    // size.
    void init()
    {
        panel_ = std::make_unique<BasisPanel>();
        panel_->resize(700, 240);
        panel_->setFigure(uniformCubic(7));
        panel_->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
    }
    // Runs after a failed check too, which may have left a test in the middle of a drag.
    void cleanup() { panel_.reset(); }

    void draggingAHandleMovesItsKnotBetweenItsNeighbours()
    {
        QSignalSpy dragged(panel_.get(), &BasisPanel::knotsDragged);
        QSignalSpy finished(panel_.get(), &BasisPanel::knotDragFinished);
        const QPoint from = centreOf(panel_->knotHandleRect(5));
        QTest::mousePress(panel_.get(), Qt::LeftButton, Qt::NoModifier, from);
        // The press alone chooses the knot, before any movement.
        QCOMPARE(panel_->chosenKnot(), std::optional<std::size_t>(5));
        // Halfway to t6: 5.5 on the knots' grid.
        const int halfway = int(std::lround(panel_->pixelOf(5.5)));
        QTest::mouseMove(panel_.get(), QPoint(halfway, from.y()));
        QVERIFY(dragged.size() >= 1);
        std::vector<double> knots = knotsOf(dragged, dragged.size() - 1);
        QCOMPARE(knots.size(), std::size_t(11));
        // The pointer can only be put on a whole pixel, so the knot lands near 5.5 rather than
        // exactly on it.
        QVERIFY(std::fabs(knots[5] - 5.5) <= 0.02);
        for (std::size_t j = 0; j < knots.size(); ++j)
            if (j != 5)
                QCOMPARE(knots[j], double(j));
        // Far past t6: it stops on it, a double knot.
        panel_->setFigure({Unit1::CurveKind{3, Unit1::CurveEnds::open, knots}, 7, {}, {}, {}});
        // The figure was replaced with the button still down, and the drag has to go on from the
        // new knots. Stopped by its neighbour, the knot takes that knot's exact value, so no
        // tolerance is needed below.
        QTest::mouseMove(panel_.get(), QPoint(int(std::lround(panel_->pixelOf(9))), from.y()));
        knots = knotsOf(dragged, dragged.size() - 1);
        QCOMPARE(knots[5], 6.0);
        QCOMPARE(knots[6], 6.0);
        QTest::mouseRelease(panel_.get(), Qt::LeftButton, Qt::NoModifier,
                            QPoint(int(std::lround(panel_->pixelOf(9))), from.y()));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).value<std::size_t>(), std::size_t(5));
    }

    void aKnotIsNotRepeatedMoreThanTheDegreeInsideTheRange()
    {
        // t4 = t5 = 5 already, a quadratic's most inside its range: t3 may
        // come up to 4.99, not join them.
        Unit1::BasisFigure figure = uniformCubic(7);
        // Seven points of degree 2 need 7 + 2 + 1 = 10 knots. The gap between 3 and 5 gives t3
        // room to move before it meets the double knot.
        figure.kind = {2, Unit1::CurveEnds::open, {0, 1, 2, 3, 5, 5, 7, 8, 9, 10}};
        panel_->setFigure(figure);
        QSignalSpy dragged(panel_.get(), &BasisPanel::knotsDragged);
        const QPoint from = centreOf(panel_->knotHandleRect(3));
        QTest::mousePress(panel_.get(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(panel_.get(), QPoint(int(std::lround(panel_->pixelOf(4))), from.y()));
        QVERIFY(dragged.size() >= 1);
        QVERIFY(std::fabs(knotsOf(dragged, dragged.size() - 1)[3] - 4) <= 0.02);
        panel_->setFigure({Unit1::CurveKind{2, Unit1::CurveEnds::open, knotsOf(dragged, dragged.size() - 1)}, 7, {}, {}, {}});
        // One move onto the double knot, then one past it. The loop reads every signal of the
        // drag, since a triple knot must not appear even for a moment.
        QTest::mouseMove(panel_.get(), QPoint(int(std::lround(panel_->pixelOf(5))), from.y()));
        QTest::mouseMove(panel_.get(), QPoint(int(std::lround(panel_->pixelOf(6))), from.y()));
        for (int call = 0; call < dragged.size(); ++call)
            QVERIFY(knotsOf(dragged, call)[3] < 5);
        // The button was never released, so it is Esc alone that ends this drag.
        QSignalSpy cancelled(panel_.get(), &BasisPanel::knotDragCancelled);
        QTest::keyClick(panel_.get(), Qt::Key_Escape);
        QCOMPARE(cancelled.size(), 1);
        QVERIFY(!panel_->isDragging());
    }

    void theKeysChooseAKnotAndMoveIt()
    {
        panel_->setFocus();
        QSignalSpy stepped(panel_.get(), &BasisPanel::knotsStepped);
        QTest::keyClick(panel_.get(), Qt::Key_Right, Qt::AltModifier);
        // With no knot chosen yet, Alt and Right start at the first one.
        QCOMPARE(panel_->chosenKnot(), std::optional<std::size_t>(0));
        QTest::keyClick(panel_.get(), Qt::Key_End);
        QCOMPARE(panel_->chosenKnot(), std::optional<std::size_t>(10));
        // Three steps back from knot 10: 9, 8, 7.
        QTest::keyClick(panel_.get(), Qt::Key_Left, Qt::AltModifier);
        QTest::keyClick(panel_.get(), Qt::Key_Left, Qt::AltModifier);
        QTest::keyClick(panel_.get(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(panel_->chosenKnot(), std::optional<std::size_t>(7));
        QTest::keyClick(panel_.get(), Qt::Key_Left);
        // The spy has listened since before the choosing keys, so a count of one also shows that
        // choosing a knot signals no step.
        QCOMPARE(stepped.size(), 1);
        QCOMPARE(stepped.at(0).at(0).value<std::size_t>(), std::size_t(7));
        QCOMPARE(knotsOf(stepped, 0, 1)[7], 6.9);
        // Shift moves by one: up to the neighbour, not past it.
        QTest::keyClick(panel_.get(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(stepped.size(), 2);
        // The first step was only signalled and never given back through setFigure, so this one
        // starts from 7 again: 7 + 1 = 8, not 6.9 + 1 = 7.9.
        QCOMPARE(knotsOf(stepped, 1, 1)[7], 8.0);
    }

    void theConstructionsParameterIsPutAndMoved()
    {
        Unit1::BasisFigure figure = uniformCubic(7);
        figure.constructionAt = 4.0;
        panel_->setFigure(figure);
        QSignalSpy moved(panel_.get(), &BasisPanel::constructionMoved);
        QTest::mouseClick(panel_.get(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(std::lround(panel_->pixelOf(5.25))), 60));
        // A click is a press and a release, yet only one move is signalled.
        QCOMPARE(moved.size(), 1);
        QVERIFY(std::fabs(moved.at(0).at(0).toDouble() - 5.25) < 0.03);
        // Kept inside the range [3, 7].
        QTest::mouseClick(panel_.get(), Qt::LeftButton, Qt::NoModifier, QPoint(int(std::lround(panel_->pixelOf(0.5))), 60));
        QCOMPARE(moved.at(moved.size() - 1).at(0).toDouble(), 3.0);
        panel_->setFocus();
        QTest::keyClick(panel_.get(), Qt::Key_Right, Qt::ControlModifier);
        // Again counted from the figure's own 4.0, which no setFigure has changed, and not from
        // the 3.0 signalled last: 4.0 + 0.04.
        QCOMPARE(moved.at(moved.size() - 1).at(0).toDouble(), 4.04);
    }

    void thePictureIsThePlottersFigure()
    {
        Unit1::BasisFigure figure = uniformCubic(7);
        figure.selectedPoint = 2;
        panel_->setFigure(figure);
        const QImage picture = panel_->picture();
        QCOMPARE(picture.size(), QSize(700, 240));
        // The chosen point's function in its colour, and a knot's handle.
        const QRgb chosen = rgbOf(Unit1::chosenBasisStyle.pen.Color, 0);
        // Counts exact matches of the colour only. A cubic's basis function spans four knot
        // intervals, so its curve leaves far more such pixels than a stray mark would.
        int chosenPixels = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                chosenPixels += picture.pixel(x, y) == chosen;
        QVERIFY(chosenPixels > 300);
        // Taken at the handle's centre, where the brush shows and not the frame's pen.
        QCOMPARE(picture.pixel(panel_->knotHandleRect(4).center()), rgbOf(Unit1::knotStyle.brush.Color, 0));
        QVERIFY(panel_->accessibleDescription().contains(QStringLiteral("knots 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10")));
    }

private:
    std::unique_ptr<BasisPanel> panel_;
};

SPLINE_QTEST_MAIN(BasisPanelTest)
#include "basis_panel_test.moc"
