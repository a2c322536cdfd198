// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The window on screens of more than one device pixel per pixel (run under
// QT_SCALE_FACTOR): the picture shown at the screen's own resolution, a
// curve as thick as one pixel in every column, the picture the plot command
// drew kept for copying and saving, and a paint at another ratio.
#include "window/tform1.h"
#include "window/tpaintbox.h"

#include "support/expected_picture.h"
#include "support/form_fixture.h"
#include "support/qt_test_main.h"
#include "support/worked_example.h"

#include <QAction>
#include <QBackingStore>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <map>

using testing_support::workedCoordinates;
using testing_support::workedCount;

namespace {

// A gentle wave across the area, nowhere steeper than diagonal.
const QString waveCount = QStringLiteral("7");
const QString waveCoordinates = QStringLiteral("5, 50, 30, 58, 55, 50, 80, 58, 105, 50, 130, 58, 150, 50");
constexpr QRgb black = qRgb(0, 0, 0);

} // namespace

class HighDpiTest : public FormFixture {
    Q_OBJECT

private slots:
    void theScreenHasMorePixelsThanThePicture()
    {
        QVERIFY2(form->devicePixelRatioF() > 1, "run with QT_SCALE_FACTOR above 1");
        // The layout is the designed one, in pixels of the window.
        QCOMPARE(form->size(), QSize(755, 680));
        QCOMPARE(form->PaintBox1->geometry(), QRect(0, 0, 770, 504));
        QVERIFY(form->rect().contains(form->Button1->geometry()));
    }

    void thePlotCommandsPictureIsKeptForCopyingAndSaving()
    {
        typeAndClick(workedCount, workedCoordinates);
        const QImage picture = form->PaintBox1->picture();
        QCOMPARE(picture.devicePixelRatio(), 1.0);
        QCOMPARE(picture, testing_support::expectedPicture(form->PaintBox1->size(), background(),
                                                           workedCount.toStdString(),
                                                           workedCoordinates.toStdString()));
        form->PaintBox1->setFocus();
        form->PaintBox1->copyAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);
    }

    // What the window shows, read back from its backing store: the picture
    // at the screen's resolution after every kind of change.
    void theScreenShowsThePictureAtItsOwnResolution()
    {
        typeAndClick(workedCount, workedCoordinates);
        QTRY_COMPARE(form->PaintBox1->shownPicture().devicePixelRatio(), form->devicePixelRatioF());
        QTRY_VERIFY(screenMatchesShownPicture());
        typeAndClick(QStringLiteral("5"), QStringLiteral("20, 20, 60, 90, 100, 20, 140, 90, 10, 60"));
        QTRY_VERIFY(screenMatchesShownPicture());
        QPalette palette = form->palette();
        palette.setColor(QPalette::Window, QColor(0x30, 0x60, 0x90));
        form->setPalette(palette);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QTRY_VERIFY(screenMatchesShownPicture());
        form->PaintBox1->controlPointsAction()->setChecked(true);
        QTRY_VERIFY(screenMatchesShownPicture());
        form->hide();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(screenMatchesShownPicture());
        form->resize(500, 600);
        QTRY_VERIFY(screenMatchesShownPicture());
        form->resize(900, 700);
        QTRY_VERIFY(screenMatchesShownPicture());
    }

    // Made smaller and larger again, then clicked: the screen shows the
    // whole picture, not what survived the shrink.
    void aClickAfterAShrinkShowsTheWholePicture_data()
    {
        QTest::addColumn<QSize>("small");
        for (const QSize size : {QSize(400, 300), QSize(2000, 1), QSize(755, 176), QSize(755, 177), QSize(100, 300),
                                 QSize(1, 1)})
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
    void aClickAfterAShrinkShowsTheWholePicture()
    {
        QFETCH(QSize, small);
        const QSize designed = form->size();
        typeAndClick(workedCount, workedCoordinates);
        QTRY_VERIFY(screenMatchesShownPicture());
        form->resize(small);
        QTRY_VERIFY(form->PaintBox1->size() != QSize(770, 504));
        form->resize(designed);
        QTRY_COMPARE(form->size(), designed);
        QTRY_VERIFY(screenMatchesShownPicture());
        typeAndClick(workedCount, workedCoordinates);
        // Until something repaints the whole area, the screen is what the click sent.
        QTRY_VERIFY(screenMatchesShownPicture());
        QTRY_VERIFY(screenShowsCurveAt(QPoint(300, 290)));
    }

    // The complaint this answers: a one-pixel line made 1.5 times larger is
    // 1, 2, 1, 2 device pixels thick, and twice larger a staircase of steps
    // two pixels high. Read off the window's own pixels.
    void theCurveIsOnePixelThickInEveryColumn()
    {
        typeAndClick(waveCount, waveCoordinates);
        const double ratio = form->devicePixelRatioF();
        QImage screen;
        QTRY_VERIFY(!(screen = shownOnScreen(ratio)).isNull() && screenMatchesShownPicture());
        // One logical pixel: the ratio rounded.
        const int pen = int(std::lround(ratio));
        std::map<int, int> columnsByCount;
        int columns = 0;
        // Inside the frame.
        for (int x = 2 * pen; x < screen.width() - 2 * pen; ++x) {
            int count = 0;
            for (int y = 2 * pen; y < screen.height() - 2 * pen; ++y)
                count += screen.pixel(x, y) == black;
            if (count == 0)
                continue;
            ++columns;
            ++columnsByCount[count];
            // Give or take one where two pieces meet.
            QVERIFY2(std::abs(count - pen) <= 1, qPrintable(QStringLiteral("%1 pixels in column %2").arg(count).arg(x)));
        }
        // The wave runs from 5 to 150 units, five pixels each, less the
        // first and the last segment.
        QVERIFY2(columns > 450 * ratio, qPrintable(QString::number(columns)));
        QVERIFY2(columnsByCount[pen] >= columns * 9 / 10,
                 qPrintable(QStringLiteral("%1 of %2 columns").arg(columnsByCount[pen]).arg(columns)));
        // Nor is it the picture of one pixel per pixel made larger.
        const QImage picture = form->PaintBox1->picture();
        const QImage larger = picture.scaled((QSizeF(picture.size()) * ratio).toSize(), Qt::IgnoreAspectRatio,
                                             Qt::FastTransformation)
                                  .copy(screen.rect());
        QVERIFY(screen != larger);
    }

    // As when the window moves to a screen of another ratio: the next paint
    // there gets the picture made anew at that ratio, and back on this
    // screen, at this one's.
    void anotherRatioGetsThePictureAnew()
    {
        typeAndClick(workedCount, workedCoordinates);
        QTRY_VERIFY(screenMatchesShownPicture());
        const double here = form->PaintBox1->shownPicture().devicePixelRatio();
        for (const double there : {3.0, 1.25, 1.0}) {
            QImage rendered((QSizeF(form->PaintBox1->size()) * there).toSize(), QImage::Format_RGB32);
            rendered.setDevicePixelRatio(there);
            form->PaintBox1->render(&rendered);
            const QImage shown = form->PaintBox1->shownPicture();
            QCOMPARE(shown.devicePixelRatio(), there);
            QCOMPARE(rendered, shown);
            if (there == 1.0)
                QCOMPARE(rendered, form->PaintBox1->picture());
        }
        form->PaintBox1->update();
        QTRY_COMPARE(form->PaintBox1->shownPicture().devicePixelRatio(), here);
        QTRY_VERIFY(screenMatchesShownPicture());
        typeAndClick(QStringLiteral("5"), QStringLiteral("20, 20, 60, 90, 100, 20, 140, 90, 10, 60"));
        QTRY_VERIFY(screenMatchesShownPicture());
    }

private:
    // The open part of the area (not under the fields and captions) in the
    // window's device pixels, as its backing store holds it; none while the
    // window paints at another ratio. Read from the backing store itself:
    // the platform's screen grab takes only the window's size in device pixels.
    QImage shownOnScreen(double ratio) const
    {
        const auto *store = dynamic_cast<const QImage *>(form->backingStore()->paintDevice());
        const QRect open = QRect(0, 0, form->width(), form->Label1->geometry().top()) & form->PaintBox1->geometry();
        const QRect pixels(0, 0, int(open.width() * ratio), int(open.height() * ratio));
        if (!store || store->devicePixelRatio() != ratio || !store->rect().contains(pixels))
            return QImage();
        QImage part = store->copy(pixels).convertToFormat(QImage::Format_RGB32);
        part.setDevicePixelRatio(1);
        return part;
    }

    bool screenShowsCurveAt(QPoint point) const
    {
        const double ratio = form->devicePixelRatioF();
        const QImage screen = shownOnScreen(ratio);
        return !screen.isNull() && screen.pixel(QPointF(point * ratio).toPoint()) == black;
    }

    // What the window shows is the picture it was last painted from.
    bool screenMatchesShownPicture() const
    {
        const QImage shown = form->PaintBox1->shownPicture();
        const QImage screen = shownOnScreen(shown.devicePixelRatio());
        if (screen.isNull())
            return false;
        QImage picture = shown.copy(screen.rect());
        picture.setDevicePixelRatio(1);
        return screen == picture;
    }

    QRgb background() const { return form->PaintBox1->palette().color(QPalette::Window).rgb(); }

    void typeAndClick(const QString &count, const QString &coordinates)
    {
        form->Edit2->setText(count);
        form->Edit1->setText(coordinates);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }
};

SPLINE_QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
