// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The standard error dialog: its text, icon, title and buttons, and what OK,
// Cancel, Esc, the close box and a second error do to the running program.
#include "window/error_dialog.h"
#include "messages/error_message.h"
#include "window/tapplication.h"
#include "window/tform1.h"

#include "support/dialog_watch.h"
#include "support/form_fixture.h"
#include "support/qt_test_main.h"

#include "plot/errors.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QPushButton>
#include <QTest>

#include <functional>

using testing_support::exitAfter;
using testing_support::whenMessageBoxShows;

namespace {

// Starts with two line breaks, so an empty line separates the error's sentence from the two
// choices. Expected texts are built as sentence, full stop, then this.
const QString choices =
    QStringLiteral("\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.");

// What the dialog looked like when it came up.
struct SeenDialog {
    QString title;
    QString text;
    QString details;
    // The icon, `format` and `modal` start with values the tests do not expect, so a dialog that
    // was never recorded fails those comparisons.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // The button pointers serve only to be compared with null and with one another once the dialog
    // has been answered. They are not to be followed then, as the box may be gone.
    QAbstractButton *defaultButton = nullptr;
    QAbstractButton *okButton = nullptr;
    QAbstractButton *escapeButton = nullptr;
    QAbstractButton *cancelButton = nullptr;
    Qt::TextFormat format = Qt::AutoText;
    bool modal = false;
};

SeenDialog look(QMessageBox &box)
{
    // The values follow the order of the members. Four of them in a row are button pointers, so
    // two swapped by mistake would still compile and the tests would compare the wrong buttons.
    return {box.windowTitle(), box.text(), box.detailedText(), box.icon(), box.standardButtons(), box.defaultButton(),
            box.button(QMessageBox::Ok), box.escapeButton(), box.button(QMessageBox::Cancel), box.textFormat(),
            box.isModal()};
}

// When the next dialog comes up: what it shows goes into `seen`, then OK.
void recordTheDialogThenOk(SeenDialog &seen)
{
    // Only arms the watch: the box is read later, when something makes it show. `seen` is held by
    // reference and must live until then.
    whenMessageBoxShows([&seen](QMessageBox &box) {
        seen = look(box);
        box.button(QMessageBox::Ok)->click();
    });
}

// The same, with what Ctrl+C in the dialog puts on the clipboard.
void recordTheDialogAndItsCopyThenOk(SeenDialog &seen, QString &copied)
{
    whenMessageBoxShows([&seen, &copied](QMessageBox &box) {
        seen = look(box);
        // The key goes to the box itself, so it has to be sent, and the clipboard read, before OK
        // is clicked.
        QTest::keySequence(&box, QKeySequence::Copy);
        copied = QGuiApplication::clipboard()->text();
        box.button(QMessageBox::Ok)->click();
    });
}

} // namespace

// Drives the main window as a user would. A dialog's watch is armed before the click that provokes
// the error, because the click comes back only after the dialog has been answered; the checks on
// what was recorded then follow in the test's own body. Tests about the program's end run the
// event loop themselves and look at its exit code. Qt Test runs a slot once for each row of the
// slot with the same name and `_data`.
class ErrorHandlingTest : public FormFixture {
    Q_OBJECT

private slots:
    void textAddsAFullStopOnlyWhereMissing_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("noStop") << "\"\" is an invalid integer" << "\"\" is an invalid integer." + choices;
        QTest::newRow("endsInStop") << "Already said." << "Already said." + choices;
        // The stop after 1 belongs to the quote and is not the message's last character, so one is
        // still added.
        QTest::newRow("stopInsideQuotes") << "\"1.\" is an invalid float" << "\"1.\" is an invalid float." + choices;
        // An empty message has no last character to look at; it becomes a lone full stop before
        // the choices.
        QTest::newRow("empty") << "" << "." + choices;
    }
    void textAddsAFullStopOnlyWhereMissing()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(errorDialogText(message), text);
    }

    void emptyCountShowsTheErrorDialogAndOkGoesOn()
    {
        SeenDialog seen;
        recordTheDialogThenOk(seen);
        QTest::mouseClick(form->Button1, Qt::LeftButton);

        QCOMPARE(seen.title, QStringLiteral("error_handling_test"));
        QCOMPARE(seen.text, "\"\" is an invalid integer." + choices);
        QVERIFY(seen.details.isEmpty());
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        // Checked first, since the next comparison would also hold if both pointers were null.
        QVERIFY(seen.okButton);
        QCOMPARE(seen.defaultButton, seen.okButton);
        // Esc and the close box act as the escape button, so this makes them mean Cancel, which
        // ends the program.
        QCOMPARE(seen.escapeButton, seen.cancelButton);
        QCOMPARE(seen.format, Qt::PlainText);
        QVERIFY(seen.modal);

        // The program goes on: the window stays, and the next click works.
        QVERIFY(form->isVisible());
        // Typing adds to what a field holds. Edit2 was empty when it caused the error and the
        // dialog left it so, which makes the count exactly 4, matching the four pairs of
        // coordinates typed next.
        QTest::keyClicks(form->Edit2, QStringLiteral("4"));
        QTest::keyClicks(form->Edit1, QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10"));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->PaintBox1->picture().pixel(300, 290), qRgb(0, 0, 0));
    }

    void messageQuotingTheInputIsShownAsTyped()
    {
        SeenDialog seen;
        recordTheDialogThenOk(seen);
        // Holds both markup and printf directives: the text would change if it were rendered as
        // rich text or used as a format string.
        QTest::keyClicks(form->Edit2, QStringLiteral("<b>%s%n</b>"));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(seen.text, "\"<b>%s%n</b>\" is an invalid integer." + choices);
        QCOMPARE(seen.format, Qt::PlainText);
    }

    // Every character reaches the dialog; text that runs right to left is
    // isolated so that it cannot reorder the sentence around it.
    void userTextIsShownWhole_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("text");
        // The lengths are given because a NUL would otherwise end the string: five units typed,
        // seven with the two quotation marks.
        QTest::newRow("nul") << QString::fromUtf16(u"12.\u0000x", 5) << QString::fromUtf16(u"\"12.\u0000x\"", 7);
        // Expected are a left-to-right mark before the sentence, then, inside the quotation marks,
        // U+2068 to open an isolate and U+2069 to close it. The last row has an accented letter
        // that runs left to right, and gets none of these.
        QTest::newRow("rightToLeftOverride") << QStringLiteral(u"\u202E12") << QStringLiteral(u"\u200E\"\u2068\u202E12\u2069\"");
        QTest::newRow("hebrew") << QStringLiteral(u"\u05D0\u05D1") << QStringLiteral(u"\u200E\"\u2068\u05D0\u05D1\u2069\"");
        QTest::newRow("leftToRight") << QStringLiteral(u"\u00E912") << QStringLiteral(u"\"\u00E912\"");
    }
    void userTextIsShownWhole()
    {
        QFETCH(QString, count);
        QFETCH(QString, text);
        SeenDialog seen;
        QString copied;
        recordTheDialogAndItsCopyThenOk(seen, copied);
        form->Edit2->setText(count);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(seen.text, text + " is an invalid integer." + choices);
        QVERIFY(seen.details.isEmpty());
        // The copy matches the text to the character, so the invisible direction marks are copied
        // along with it.
        QCOMPARE(copied, seen.text);
    }

    // The sentence reads left to right on the screen whatever the quote
    // starts with: its first line begins at the label's left edge.
    void theMessageRunsLeftToRightWhateverTheQuoteHolds_data()
    {
        QTest::addColumn<QString>("count");
        QTest::newRow("latin") << QStringLiteral("1a5,");
        QTest::newRow("arabic") << QStringLiteral(u"1\u06715,");
        QTest::newRow("hebrew") << QStringLiteral(u"\u05D0\u05D1");
        QTest::newRow("override") << QStringLiteral(u"\u202E12");
    }
    void theMessageRunsLeftToRightWhateverTheQuoteHolds()
    {
        QFETCH(QString, count);
        // Stays at -1 when no dark pixel is found or the dialog never shows, and the final check
        // refuses both.
        int firstInk = -1, width = 0;
        whenMessageBoxShows([&](QMessageBox &box) {
            // This is the object name Qt gives the label that holds a message box's text.
            auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            const QImage shot = label->grab().toImage();
            width = shot.width();
            // Only the first line is searched. The lines about OK and Cancel are plain Latin text
            // starting at the left, and their ink would hide a first line that had moved to the
            // right.
            const int firstLine = label->fontMetrics().height();
            // Goes column by column from the left, so the first dark pixel met is the leftmost
            // one. Both loops stop as soon as it is found.
            for (int x = 0; x < shot.width() && firstInk < 0; ++x) {
                for (int y = 0; y < firstLine && firstInk < 0; ++y) {
                    if (qGray(shot.pixel(x, y)) < 128)
                        firstInk = x;
                }
            }
            box.button(QMessageBox::Ok)->click();
        });
        form->Edit2->setText(count);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        // The ink must begin in the left tenth: in a label 500 pixels wide, before pixel 50.
        QVERIFY2(firstInk >= 0 && firstInk < width / 10, qPrintable(QStringLiteral("%1 of %2").arg(firstInk).arg(width)));
    }

    // A letter under every combining mark a field can hold: the dialog
    // shows it under a few, cut off by an ellipsis, and copies all of it.
    void aCharacterOfThousandsOfMarksIsShownCut()
    {
        // With the digit in front this makes 32767 characters, the most a QLineEdit holds by
        // default.
        const QString marks(32766, QChar(u'\u0301'));
        SeenDialog seen;
        QString copied;
        recordTheDialogAndItsCopyThenOk(seen, copied);
        form->Edit2->setText(QLatin1Char('1') + marks);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        // The limit counts the digit too, so one mark fewer than `maxCharacterLength` is left
        // before the ellipsis.
        QCOMPARE(seen.text, QStringLiteral("\"1") + marks.first(maxCharacterLength - 1) +
                                QStringLiteral(u"\u2026\" is an invalid integer.") + choices);
        // Here the copy differs from the text on show: it has all the marks and no ellipsis.
        QCOMPARE(copied, QStringLiteral("\"1") + marks + QStringLiteral("\" is an invalid integer.") + choices);
    }

    // A new icon for every box leaves new pixmaps in Qt's global cache each
    // time (under X11): memory that grew with every dialog.
    void dialogIconsAreMadeOnce()
    {
        for (const auto icon : {QStyle::SP_MessageBoxCritical, QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton}) {
            // Equal cache keys mean that both calls gave the same icon, not two that merely look
            // alike.
            const qint64 first = QApplication::style()->standardIcon(icon, nullptr, form.get()).cacheKey();
            QCOMPARE(QApplication::style()->standardIcon(icon, nullptr, form.get()).cacheKey(), first);
        }
    }

    void anErrorOfUnknownKindIsStillReported()
    {
        SeenDialog seen;
        recordTheDialogThenOk(seen);
        // An int is no exception class and carries no message, so the dialog has to supply a
        // sentence of its own.
        TApplication::instance()->deliver([] { throw 42; });
        QCOMPARE(seen.text, "Unknown error." + choices);
    }

    void answersThatEndTheProgramWithExitCodeZero_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("closeBox") << 2;
    }
    void answersThatEndTheProgramWithExitCodeZero()
    {
        QFETCH(int, answer);
        bool shown = false;
        // `answer` picks the way out: 0 clicks Cancel, 1 presses Esc, anything else closes the
        // box.
        whenMessageBoxShows([&](QMessageBox &box) {
            shown = true;
            if (answer == 0)
                box.button(QMessageBox::Cancel)->click();
            else if (answer == 1)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.close();
        });
        // Queued, so that the click happens inside exec(): a request to quit made before the event
        // loop runs would have no effect.
        QTimer::singleShot(0, form->Button1, [this] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
        // 99 differs from the expected 0, so running out of time cannot pass for a proper end.
        exitAfter(10000, 99);
        QCOMPARE(QApplication::exec(), 0);
        // Without this, a program that ended with 0 before showing any dialog would pass.
        QVERIFY(shown);
    }

    void anErrorWhileTheDialogIsUpEndsTheProgramWithoutASecondDialog()
    {
        int dialogs = 0;
        // The first box is left unanswered on purpose: the second error alone has to end the
        // program. The inner watch is armed before that error is delivered, or a second box could
        // come up uncounted.
        whenMessageBoxShows([&](QMessageBox &) {
            ++dialogs;
            // Counts any further box; there must be none.
            whenMessageBoxShows([&](QMessageBox &) { ++dialogs; });
            TApplication::instance()->deliver([] { throw Unit1::EConvertError("second"); });
        });
        QTimer::singleShot(0, form->Button1, [this] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
        exitAfter(10000, 99);
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(dialogs, 1);
    }

    void longMessagesFitTheScreen_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("coordinates");
        // 3 × 10900 is 32700 characters; like the other rows it stays under QLineEdit's default
        // limit of 32767, so the field does not cut it.
        QTest::newRow("breakPoints") << "1" << QString("ab-").repeated(10900);
        QTest::newRow("zeroWidthSpaces") << "1" << QStringLiteral(u"abc\u200B").repeated(8000);
        QTest::newRow("noBreakPoints") << "1" << QString("x").repeated(32700);
        QTest::newRow("longCount") << QString("9").repeated(32700) << "";
    }
    void longMessagesFitTheScreen()
    {
        QFETCH(QString, count);
        QFETCH(QString, coordinates);
        form->Edit2->setText(count);
        form->Edit1->setText(coordinates);
        // With a count of "1" the coordinates are what fails to convert; in the last row the count
        // itself does, and the sentence speaks of an integer.
        const QString token = count == "1" ? coordinates : count;
        const QString full = errorDialogText('"' + token + (count == "1" ? "\" is an invalid float" : "\" is an invalid integer"));

        QString shown, details;
        QList<QRect> placesBefore, placesAfter;
        QRect room;
        whenMessageBoxShows([&](QMessageBox &box) {
            room = box.screen()->availableGeometry();
            shown = box.text();
            details = box.detailedText();
            const auto places = [&box] {
                return QList<QRect>{box.geometry(),
                                    QRect(box.mapToGlobal(box.button(QMessageBox::Ok)->pos()),
                                          box.button(QMessageBox::Ok)->size()),
                                    QRect(box.mapToGlobal(box.button(QMessageBox::Cancel)->pos()),
                                          box.button(QMessageBox::Cancel)->size())};
            };
            // Places are taken twice, as the box grows when the details open.
            placesBefore = places();
            // The full text, one click away, must fit too.
            const auto buttons = box.buttons();
            for (QAbstractButton *button : buttons) {
                // Show Details is the box's button with the action role; OK and Cancel have other
                // roles.
                if (box.buttonRole(button) == QMessageBox::ActionRole)
                    button->click();
            }
            // Lets the box lay itself out with the details open before it is measured again.
            QCoreApplication::processEvents();
            placesAfter = places();
            box.button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(form->Button1, Qt::LeftButton);

        QCOMPARE(details, full);
        QVERIFY(shown.size() < full.size());
        QVERIFY(shown.startsWith('"' + token.first(40)));
        QVERIFY(shown.contains(u'\u2026'));
        // The tail runs from the closing quotation mark to the end, so what is wrong and both
        // choices must survive the shortening.
        QVERIFY(shown.endsWith(full.last(full.size() - full.indexOf("\" is an invalid"))));
        for (const QList<QRect> &places : {placesBefore, placesAfter}) {
            for (const QRect &place : places)
                QVERIFY2(room.contains(place), qPrintable(QDebug::toString(place)));
        }
    }

    // A quote is either seen whole or visibly shortened: no run of the
    // label's text that cannot be broken is wider than the part of the label
    // inside the box, whatever the screen's width makes of the box.
    void everyQuoteIsSeenWholeOrShortened_data()
    {
        QTest::addColumn<QString>("count");
        // The lengths lie close together to catch quotes that only just fit or only just do not.
        // The x makes the number invalid.
        for (int ones : {60, 90, 95, 100, 105, 110, 115, 120, 130, 200})
            QTest::addRow("ones%dThenX", ones) << QString("1").repeated(ones) + 'x';
        // The space allows a line break after "ab", so the ones may stand on a line of their own.
        for (int ones : {80, 95, 97, 100, 110, 140})
            QTest::addRow("abThen%dOnes", ones) << "ab " + QString("1").repeated(ones);
        // Few letters but wide ones: a limit that only counted characters could let them run out
        // of the box.
        QTest::newRow("wideLetters") << QString("W").repeated(70) + 'x';
    }
    void everyQuoteIsSeenWholeOrShortened()
    {
        QFETCH(QString, count);
        form->Edit2->setText(count);
        QString shown, problem;
        whenMessageBoxShows([&](QMessageBox &box) {
            shown = box.text();
            const auto *label = box.findChild<const QLabel *>(QStringLiteral("qt_msgbox_label"));
            if (!label) {
                // Noted rather than checked here, because QVERIFY would return from this function
                // before OK is clicked.
                problem = "no label";
            } else {
                // The label's own contents, cut by the box's edges.
                const QRect inside = label->contentsRect().translated(label->pos()) & box.rect();
                const QFontMetrics metrics(label->font());
                for (const QString &line : label->text().split('\n')) {
                    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
                    // Each turn takes the stretch between two places where a line may break: `ab
                    // 11" is` gives `ab `, `11" ` and `is`. The finder returns -1 past the end,
                    // which stops the loop, at once for an empty line.
                    for (qsizetype start = 0, end = breaks.toNextBoundary(); end > 0;
                         start = end, end = breaks.toNextBoundary()) {
                        // Spaces at a run's end are left out, since nothing visible is lost if
                        // they do not fit.
                        const QString run = line.mid(start, end - start).trimmed();
                        if (metrics.horizontalAdvance(run) > inside.width())
                            problem = QStringLiteral("\"%1\" is %2 pixels wide, the label shows %3")
                                          .arg(run).arg(metrics.horizontalAdvance(run)).arg(inside.width());
                    }
                }
            }
            box.button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Shortened visibly, or whole.
        QVERIFY2(shown.contains(u'\u2026') || shown.startsWith('"' + count + "\" is an invalid integer"),
                 qPrintable(shown));
    }

    void closingTheWindowEndsTheProgramWithExitCodeZero()
    {
        // Queued for the same reason as the clicks above: the window has to close while the event
        // loop is running.
        QTimer::singleShot(0, form.get(), [this] { form->close(); });
        exitAfter(10000, 99);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form->isVisible());
    }
};

SPLINE_QTEST_MAIN(ErrorHandlingTest)
#include "error_handling_test.moc"
