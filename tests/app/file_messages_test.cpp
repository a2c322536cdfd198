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

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using testing_support::whenMessageBoxShows;

class FileMessagesTest : public FormFixture {
    Q_OBJECT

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
        QCOMPARE(said, QStringLiteral("The curve could not be read from \"") +
                           QDir::toNativeSeparators(folder.path()) +
                           QStringLiteral("/a<U+200B>b<U+202E>.png\": No such file or directory."));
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
        QVERIFY(!savePicture(form.get(), drawing, Unit1::SavedCurve(), path, nullptr));
        QTRY_VERIFY(!said.isEmpty());
        QVERIFY2(said.endsWith(QStringLiteral("/gone/<U+2067>c<U+FEFF>.png\": No such file or directory.")),
                 qPrintable(said));
    }
};

SPLINE_QTEST_MAIN(FileMessagesTest)
#include "file_messages_test.moc"
