// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The window's messages about a file: the name shown with each character
// that shows nothing named, as on standard error, and one full stop at the
// end.
#include "window/curve_opening.h"
#include "window/picture_actions.h"
#include "window/tform1.h"

#include "support/dialog_watch.h"
#include "support/form_fixture.h"
#include "support/qt_test_main.h"

#include "picture/drawing_record.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using testing_support::whenMessageBoxShows;

class FileMessagesTest : public FormFixture {
    Q_OBJECT

    // `what "folder/name": the system's reason.`, with one full stop at the
    // end whatever the system's words (Windows' end in one of their own).
    static void expectAbout(const QString &said, const QString &what, const QString &folder, const QString &name)
    {
        const QString quoted = what + QStringLiteral(" \"") + QDir::toNativeSeparators(folder + name) +
                               QStringLiteral("\": ");
        QVERIFY2(said.startsWith(quoted), qPrintable(said));
        QVERIFY2(said.size() > quoted.size() + 1 && said.endsWith(QLatin1Char('.')) &&
                     !said.endsWith(QLatin1String("..")),
                 qPrintable(said));
    }

private slots:
    void openingAMissingFileNamesWhatShowsNothing()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QString::fromUtf8("a\u200bb\u202e.png"));
        QString said;
        whenMessageBoxShows([&said](QMessageBox &box) {
            said = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        QVERIFY(!form->opening().open(path));
        QTRY_VERIFY(!said.isEmpty());
        expectAbout(said, QStringLiteral("The curve could not be read from"), folder.path(),
                    QStringLiteral("/a<U+200B>b<U+202E>.png"));
    }

    // A name that looks like markup is shown as it is, never rendered.
    void openingANameOfMarkupShowsItAsWritten()
    {
        QString said;
        Qt::TextFormat format = Qt::AutoText;
        whenMessageBoxShows([&](QMessageBox &box) {
            said = box.text();
            format = box.textFormat();
            box.button(QMessageBox::Ok)->click();
        });
        QVERIFY(!form->opening().open(QStringLiteral("<i>big.png")));
        QTRY_VERIFY(!said.isEmpty());
        QVERIFY2(said.startsWith(QStringLiteral("The curve could not be read from \"<i>big.png\": ")), qPrintable(said));
        QCOMPARE(format, Qt::PlainText);
    }

    void savingWhereNoFolderIsNamesWhatShowsNothing()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QString::fromUtf8("gone/\u2067c\ufeff.png"));
        QString said;
        whenMessageBoxShows([&said](QMessageBox &box) {
            said = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        DrawingRecord drawing;
        drawing.startOver(QSize(20, 10), qRgb(240, 240, 240));
        QVERIFY(!savePicture(form.get(), drawing, Unit1::DrawnCurve(), path, nullptr));
        QTRY_VERIFY(!said.isEmpty());
        expectAbout(said, QStringLiteral("The picture could not be saved to"), folder.path(),
                    QStringLiteral("/gone/<U+2067>c<U+FEFF>.png"));
    }
};

SPLINE_QTEST_MAIN(FileMessagesTest)
#include "file_messages_test.moc"
