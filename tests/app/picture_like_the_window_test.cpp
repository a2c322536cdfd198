// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The picture from the command line is the window's: for the same fields,
// the same control-point setting and the same area size, the built program's
// PNG is pixel for pixel the one Save Picture As writes, its SVG the same
// document, and its PDF renders as the window's PDF does. Save Picture As
// offers the PDF, and a name typed without a suffix takes the filter's.
#include "window/picture_actions.h"
#include "window/tform1.h"
#include "window/tpaintbox.h"

#include "support/dialog_watch.h"
#include "support/form_fixture.h"
#include "support/qt_test_main.h"
#include "support/worked_example.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened reads as empty, which then fails a check for the document's first
// bytes.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page at one pixel per point.
QImage renderedPdf(const QString &path)
{
    // With -singlefile, pdftoppm adds .png itself, so it is given the name without it. Building on
    // the PDF's own path keeps the two pages apart: window.pdf.page.png and command.pdf.page.png.
    const QString out = path + QStringLiteral(".page");
    QProcess poppler;
    poppler.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
                  {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                   path, out});
    // A renderer that does not start, takes over a minute or reports an error gives a null image,
    // which the caller must check for.
    if (!poppler.waitForFinished(60000) || poppler.exitCode() != 0)
        return {};
    // QImage's comparison takes the format into account, so both sides are brought to the same
    // one.
    return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PictureLikeTheWindowTest : public FormFixture {
    Q_OBJECT

private slots:
    // Qt Test runs this before the test of the same name; the columns must match its QFETCH lines
    // in name and type. A default QSize() is invalid and means that the window keeps its size.
    void theCommandWritesTheWindowsPicture_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("points");
        QTest::addColumn<bool>("controlPoints");
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<int>("exitCode");
        const QString six = QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20");
        QTest::newRow("worked example") << testing_support::workedCount << testing_support::workedCoordinates
                                        << false << QSize() << 0;
        QTest::newRow("control points") << QStringLiteral("6") << six << true << QSize() << 0;
        // The drawing area follows the window: the command is given its size.
        QTest::newRow("smaller window") << QStringLiteral("6") << six << true << QSize(500, 400) << 0;
        // The last point is out of range, so drawing stops part way. The window says so in a
        // message box and the command exits with 1, yet both must still write the same picture.
        QTest::newRow("range error mid-curve")
            << QStringLiteral("5") << QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10, 5000000000, 10") << true
            << QSize() << 1;
        // Too few points is no error: no box, and exit code 0.
        QTest::newRow("too few points") << QStringLiteral("3") << QStringLiteral("1, 1, 50, 50, 90, 9") << true
                                        << QSize() << 0;
    }
    void theCommandWritesTheWindowsPicture()
    {
        QFETCH(QString, count);
        QFETCH(QString, points);
        QFETCH(bool, controlPoints);
        QFETCH(QSize, windowSize);
        QFETCH(int, exitCode);
        const QString program = qEnvironmentVariable("SPLINE_PROGRAM");
        QVERIFY2(QFileInfo(program).isExecutable(), "SPLINE_PROGRAM names no program");
        if (windowSize.isValid()) {
            form->resize(windowSize);
            // The window system may apply a resize later; the area's size is read below only once
            // the form has its new one.
            QTRY_COMPARE(form->size(), windowSize);
        }
        form->PaintBox1->controlPointsAction()->setChecked(controlPoints);
        form->Edit2->setText(count);
        form->Edit1->setText(points);
        bool dialogShown = false;
        // The box holds up the click until it is answered, so the watcher must be in place before
        // the button is pressed.
        if (exitCode != 0)
            testing_support::whenMessageBoxShows([&](QMessageBox &box) {
                dialogShown = true;
                box.button(QMessageBox::Ok)->click();
            });
        form->Button1->click();
        QCOMPARE(dialogShown, exitCode != 0);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The command takes the size of the drawing area, not that of the window around it.
        const QSize area = form->PaintBox1->size();
        // The PDF comes last because QSKIP leaves the test function: PNG and SVG have been
        // compared by then.
        for (const QString &suffix : {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")}) {
            const QString saved = folder.filePath(QStringLiteral("window.") + suffix);
            const QString written = folder.filePath(QStringLiteral("command.") + suffix);
            // Saves without the dialog; the path's suffix is all that tells the format here.
            QVERIFY(savePicture(form.get(), form->PaintBox1->drawingRecord(), form->PaintBox1->keptCurve(), saved));
            // The fields' texts are passed just as typed, and the size as width x height, such as
            // 770x504.
            QStringList arguments{QStringLiteral("--output"), written, QStringLiteral("--count"), count,
                                  QStringLiteral("--points"), points, QStringLiteral("--size"),
                                  QStringLiteral("%1x%2").arg(area.width()).arg(area.height())};
            if (controlPoints)
                arguments << QStringLiteral("--control-points");
            QProcess command;
            command.start(program, arguments);
            QVERIFY(command.waitForFinished(60000));
            QCOMPARE(command.exitCode(), exitCode);
            if (suffix == QLatin1String("png")) {
                const QImage fromWindow = QImage(saved).convertToFormat(QImage::Format_RGB32);
                // Two null images compare equal, so an unreadable file has to be caught before the
                // comparison.
                QVERIFY(!fromWindow.isNull());
                QCOMPARE(QImage(written).convertToFormat(QImage::Format_RGB32), fromWindow);
            } else if (suffix == QLatin1String("svg")) {
                // Compared byte for byte: a difference in number format or element order fails
                // too, even if it draws the same.
                QCOMPARE(contentsOf(written), contentsOf(saved));
            } else {
                // A PDF carries the time it was made: the pages are compared.
                // (A Windows build finds no poppler: PNG and SVG were compared.)
                if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
                    QSKIP("pdftoppm (Debian's poppler-utils) is not installed");
                const QImage fromWindow = renderedPdf(saved);
                QVERIFY(!fromWindow.isNull());
                QCOMPARE(renderedPdf(written), fromWindow);
            }
        }
    }

    void saveAsOffersThePdf()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        form->Edit2->setText(testing_support::workedCount);
        form->Edit1->setText(testing_support::workedCoordinates);
        form->Button1->click();
        bool offered = false;
        // Set up before the action is triggered, as the handler has to answer the dialog while it
        // is open.
        testing_support::whenDialogShows<QFileDialog>([&](QFileDialog &dialog) {
            offered = dialog.nameFilters().contains(QStringLiteral("PDF document (*.pdf)"));
            dialog.setDirectory(folder.path());
            dialog.selectNameFilter(QStringLiteral("PDF document (*.pdf)"));
            // This is the object name of the field in Qt's own file dialog; a native dialog would
            // have no such child.
            auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(field);
            // Typed without a suffix, so that .pdf can come only from the chosen filter.
            field->setText(QStringLiteral("plain"));
            QTest::keyClick(field, Qt::Key_Return);
        });
        form->PaintBox1->saveAction()->trigger();
        QVERIFY(offered);
        // The whole folder is compared, hidden files included, so a second file left beside the
        // picture fails as well.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plain.pdf")});
        // The name alone does not prove the format; the first bytes do.
        QVERIFY(contentsOf(folder.filePath(QStringLiteral("plain.pdf"))).startsWith("%PDF-"));
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output must be included after it, or the
// program does not link.
SPLINE_QTEST_MAIN(PictureLikeTheWindowTest)
#include "picture_like_the_window_test.moc"
