// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Save Picture As through its dialog: the folder it suggests, the name saved
// exactly as typed, the question before a file is replaced, and what is
// refused.
#include "files/shown_names.h"
#include "formats/curve_file.h"
#include "window/picture_actions.h"
#include "document/curve_document.h"
#include "window/tform1.h"
#include "window/tpaintbox.h"

#include "support/dialog_watch.h"
#include "support/form_fixture.h"
#include "support/qt_test_main.h"
#include "support/worked_example.h"

#include <QAbstractItemModel>
#include <QAbstractProxyModel>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPixmap>
#include <QScopeGuard>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using testing_support::whenDialogShows;
using testing_support::whenMessageBoxShows;

namespace {

// Sets an environment variable for the life of the guard.
auto environmentSetTo(const char *name, const QByteArray &value)
{
    const bool had = qEnvironmentVariableIsSet(name);
    const QByteArray old = qgetenv(name);
    qputenv(name, value);
    return qScopeGuard([=] { had ? qputenv(name, old) : qunsetenv(name); });
}

} // namespace

class SavePictureTest : public FormFixture {
    Q_OBJECT

private slots:
    void theSuggestionIsThePicturesFolderOrElseHome()
    {
#ifdef _WIN32
        QSKIP("Windows names the Pictures folder itself, from its known folders; a test cannot move it");
#endif
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const auto homeGuard = environmentSetTo("HOME", QFile::encodeName(home.path()));
        // No user-dirs.dirs of the machine's own: Pictures is the default name.
        const auto configGuard = environmentSetTo("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
        QCOMPARE(suggestedPicturePath(), home.filePath(QStringLiteral("spline.png")));
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
        QCOMPARE(suggestedPicturePath(), home.filePath(QStringLiteral("Pictures/spline.png")));
    }

    // The folder and the name are given apart, so that a native dialog,
    // which may take only the name from a whole path, opens there too.
    void theDialogOpensInTheSuggestedFolderWithTheNameAlone()
    {
        const QFileInfo suggested(suggestedPicturePath());
        QString folder, name;
        whenDialogShows<QFileDialog>([&](QFileDialog &dialog) {
            folder = dialog.directory().absolutePath();
            const auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name = field ? field->text() : QString();
            dialog.reject();
        });
        form->PaintBox1->saveAction()->trigger();
        testing_support::stopWatchingForMessageBoxes();
        QCOMPARE(folder, suggested.absolutePath());
        QCOMPARE(name, QStringLiteral("spline.png"));
    }

    // Qt's own dialog reads a double quote as the start of a quoted list;
    // the file must still get the name as typed, in the folder shown.
    void aNameIsSavedExactlyAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
#ifndef _WIN32
        // Names that Windows does not allow.
        QTest::newRow("double quote") << QStringLiteral("q\"uo'te.png") << QStringLiteral("q\"uo'te.png");
        // Ending in a quote, not in .png: the suffix is added.
        QTest::newRow("quoted list") << QStringLiteral("\"a.png\" \"b.png\"") << QStringLiteral("\"a.png\" \"b.png\".png");
        QTest::newRow("markup") << QStringLiteral("<b>bold.svg") << QStringLiteral("<b>bold.svg");
#endif
        QTest::newRow("apostrophe and ampersand") << QStringLiteral("it's & more.png") << QStringLiteral("it's & more.png");
        QTest::newRow("no suffix") << QStringLiteral("plain") << QStringLiteral("plain.png");
    }
    void aNameIsSavedExactlyAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        drawTheWorkedExample();
        saveThroughTheDialog(folder.path(), typed);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{saved});
        if (saved.endsWith(QLatin1String(".png")))
            QCOMPARE(QImage(folder.filePath(saved)).convertToFormat(QImage::Format_RGB32), form->PaintBox1->picture());
        else
            QVERIFY(QFileInfo(folder.filePath(saved)).size() > 0);
    }

    // Asked in plain text, of the name with the suffix it is saved under. No
    // asks for another name: the dialog comes back in the same folder with
    // that name and the type chosen, and cancelling it then saves nothing.
    void replacingAFileIsAskedFirst_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("replace");
#ifndef _WIN32
        QTest::newRow("markup, yes") << QStringLiteral("<b>x.png") << QStringLiteral("<b>x.png") << true;
        QTest::newRow("markup, no") << QStringLiteral("<b>x.png") << QStringLiteral("<b>x.png") << false;
#endif
        QTest::newRow("ampersand, yes") << QStringLiteral("a & b.png") << QStringLiteral("a & b.png") << true;
        // Named as every message names a character that shows nothing.
        QTest::newRow("zero-width space, no") << QString::fromUtf8("a\u200bb.png") << QString::fromUtf8("a\u200bb.png")
                                              << false;
        QTest::newRow("suffix added") << QStringLiteral("spline.png") << QStringLiteral("spline") << false;
        QTest::newRow("SVG chosen, no") << QStringLiteral("pic.svg") << QStringLiteral("pic") << false;
    }
    void replacingAFileIsAskedFirst()
    {
        QFETCH(QString, existing);
        QFETCH(QString, typed);
        QFETCH(bool, replace);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        writeFile(folder.filePath(existing), "old");
        drawTheWorkedExample();
        const QString chosen = existing.endsWith(QLatin1String(".svg")) ? QStringLiteral("SVG image (*.svg)")
                                                                         : QStringLiteral("PNG image (*.png)");
        QString asked;
        Qt::TextFormat format = Qt::AutoText;
        bool cameBack = false;
        QString folderAgain, nameAgain, typeAgain;
        saveThroughTheDialog(
            folder.path(), typed,
            [&](QMessageBox &box) {
                asked = box.text();
                format = box.textFormat();
                QCOMPARE(box.objectName(), QStringLiteral("replaceFileDialog"));
                if (!replace) {
                    whenDialogShows<QFileDialog>([&](QFileDialog &dialog) {
                        cameBack = true;
                        folderAgain = dialog.directory().absolutePath();
                        const auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                        nameAgain = field ? field->text() : QString();
                        typeAgain = dialog.selectedNameFilter();
                        dialog.reject();
                    });
                }
                box.button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            },
            chosen);
        QCOMPARE(asked, shownFileName(existing) + QStringLiteral(" already exists.\nDo you want to replace it?"));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(cameBack, !replace);
        if (!replace) {
            QCOMPARE(folderAgain, QDir(folder.path()).absolutePath());
            QCOMPARE(nameAgain, existing);
            QCOMPARE(typeAgain, chosen);
        }
        QFile file(folder.filePath(existing));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll() == "old", !replace);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{existing});
    }

    // Every open of the dialog kept some 16 kB: Qt's style made its icons
    // anew each time, and its file model the header's decoration at every
    // paint, and each new pixmap stayed in Qt's global pixmap cache under a
    // key never asked for again. Both are now the same pixmaps every time.
    void theDialogsIconsAreMadeOnce()
    {
        for (const auto icon :
             {QStyle::SP_ArrowBack, QStyle::SP_ArrowForward, QStyle::SP_FileDialogToParent,
              QStyle::SP_FileDialogNewFolder, QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogListView,
              QStyle::SP_ComputerIcon, QStyle::SP_DriveHDIcon, QStyle::SP_DirHomeIcon, QStyle::SP_DirIcon,
              QStyle::SP_FileIcon}) {
            const qint64 first = QApplication::style()->standardIcon(icon).cacheKey();
            QCOMPARE(QApplication::style()->standardIcon(icon, nullptr, form.get()).cacheKey(), first);
        }
    }

    void theHeadersDecorationIsOnePixmapForEveryOpen()
    {
        QList<qint64> keys;
        for (int open = 0; open < 2; ++open) {
            bool offered = false;
            whenDialogShows<QFileDialog>([&](QFileDialog &dialog) {
                offered = true;
                const QAbstractItemModel *model = dialog.proxyModel();
                QVERIFY(model);
                for (int ask = 0; ask < 2; ++ask) {
                    const QVariant decoration = model->headerData(0, Qt::Horizontal, Qt::DecorationRole);
                    QCOMPARE(decoration.typeId(), QMetaType::QPixmap);
                    // Qt's own: a transparent strip as wide as a file's icon.
                    const QPixmap pixmap = decoration.value<QPixmap>();
                    QCOMPARE(pixmap.size(), QSize(16, 1));
                    QCOMPARE(pixmap.toImage().pixelColor(0, 0).alpha(), 0);
                    keys.append(pixmap.cacheKey());
                }
                dialog.reject();
            });
            form->PaintBox1->saveAction()->trigger();
            QVERIFY(offered);
        }
        QCOMPARE(keys, QList<qint64>(4, keys.first()));
    }

    // A name keeps a suffix of the types offered and is saved as that type,
    // whichever type was chosen; any other name gets the chosen type's suffix,
    // so that no file's contents belie its name. Windows allows no name that
    // ends in a dot or a space, nor a device's name with a suffix: those are
    // refused, saying why, and nothing is written.
    void aNameIsSavedAsWhatItSays_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("refusal");
        const QString png = QStringLiteral("PNG image (*.png)"), svg = QStringLiteral("SVG image (*.svg)"),
                      pdf = QStringLiteral("PDF document (*.pdf)");
        const auto row = [](const char *name, const QString &typed, const QString &chosen, const QString &saved) {
            QTest::newRow(name) << typed << chosen << saved << QString();
        };
        row("another suffix, PNG chosen", QStringLiteral("pic.jpg"), png, QStringLiteral("pic.jpg.png"));
        row("another suffix, SVG chosen", QStringLiteral("pic.jpg"), svg, QStringLiteral("pic.jpg.svg"));
        row("another suffix, PDF chosen", QStringLiteral("pic.jpg"), pdf, QStringLiteral("pic.jpg.pdf"));
        row("two other suffixes", QStringLiteral("pic.tar.gz"), png, QStringLiteral("pic.tar.gz.png"));
        row(".svg with PNG chosen", QStringLiteral("pic.svg"), png, QStringLiteral("pic.svg"));
        row(".png with SVG chosen", QStringLiteral("pic.png"), svg, QStringLiteral("pic.png"));
        row(".pdf with PNG chosen", QStringLiteral("pic.pdf"), png, QStringLiteral("pic.pdf"));
        row("capitals", QStringLiteral("PIC.SVG"), png, QStringLiteral("PIC.SVG"));
        row("no suffix, SVG chosen", QStringLiteral("plain"), svg, QStringLiteral("plain.svg"));
        row("no suffix, PDF chosen", QStringLiteral("plain"), pdf, QStringLiteral("plain.pdf"));
        row(".png inside the name", QStringLiteral("a.png.txt"), png, QStringLiteral("a.png.txt.png"));
#ifdef _WIN32
        const QString endsBadly = QStringLiteral("Windows does not allow a name that ends in a dot or a space");
        QTest::newRow("a final dot") << QStringLiteral("dot.png.") << png << QString() << endsBadly;
        QTest::newRow("a final space") << QStringLiteral("spc.png ") << png << QString() << endsBadly;
        const QString device = QStringLiteral("it is a device, not a file");
        QTest::newRow("printer port") << QStringLiteral("LPT1.png") << png << QString() << device;
        QTest::newRow("console input") << QStringLiteral("CONIN$.png") << png << QString() << device;
#else
        row("a final dot", QStringLiteral("dot.png."), png, QStringLiteral("dot.png..png"));
#endif
    }
    void aNameIsSavedAsWhatItSays()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QFETCH(QString, refusal);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        drawTheWorkedExample();
        QString said;
        saveThroughTheDialog(
            folder.path(), typed,
            [&said](QMessageBox &box) {
                said = box.text();
                box.button(QMessageBox::Ok)->click();
            },
            chosen);
        if (!refusal.isEmpty()) {
            QCOMPARE(said, QStringLiteral("The picture could not be saved to \"") +
                               QDir::toNativeSeparators(folder.filePath(typed)) + QStringLiteral("\": ") + refusal +
                               QStringLiteral("."));
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
            return;
        }
        QCOMPARE(said, QString());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{saved});
        QFile file(folder.filePath(saved));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (saved.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
            QVERIFY(bytes.startsWith("\x89PNG\r\n"));
            QCOMPARE(QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32), form->PaintBox1->picture());
        } else if (saved.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
            QVERIFY2(bytes.startsWith("%PDF-"), bytes.left(40).constData());
        } else {
            QVERIFY2(bytes.startsWith("<?xml") || bytes.startsWith("<svg"), bytes.left(40).constData());
        }
    }

    // The curve itself when its type is chosen: a .svg name holds the
    // pixels' lines unless "SVG of the curve itself" is the type, and then
    // the pieces as Béziers of the degree chosen in the menu, with the kind
    // kept in the file; a CSV name holds the samples.
    void theCurveItselfIsSavedWhenItsTypeIsChosen_data()
    {
        QTest::addColumn<int>("degree");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QByteArray>("holds");
        QTest::addColumn<QByteArray>("lacks");
        const QString svg = QStringLiteral("SVG image (*.svg)"), curveSvg = QStringLiteral("SVG of the curve itself (*.svg)"),
                      curvePdf = QStringLiteral("PDF of the curve itself (*.pdf)"),
                      csv = QStringLiteral("CSV of the curve's points (*.csv)");
        QTest::newRow("pixels") << 3 << QStringLiteral("a.svg") << svg << QStringLiteral("a.svg") << QByteArray(" d=\"M")
                                << QByteArray("C");
        QTest::newRow("cubic") << 3 << QStringLiteral("a.svg") << curveSvg << QStringLiteral("a.svg") << QByteArray("C")
                               << QByteArray("Q");
        QTest::newRow("quadratic") << 2 << QStringLiteral("a") << curveSvg << QStringLiteral("a.svg")
                                   << QByteArray("Q") << QByteArray("C");
        QTest::newRow("pdf") << 4 << QStringLiteral("a.pdf") << curvePdf << QStringLiteral("a.pdf")
                             << QByteArray("%PDF-") << QByteArray();
        QTest::newRow("csv") << 5 << QStringLiteral("a") << csv << QStringLiteral("a.csv")
                             << QByteArray("piece,t,x,y\n1,0,") << QByteArray("<");
    }
    void theCurveItselfIsSavedWhenItsTypeIsChosen()
    {
        QFETCH(int, degree);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QFETCH(QByteArray, holds);
        QFETCH(QByteArray, lacks);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        form->Edit2->setText(QStringLiteral("7"));
        form->Edit1->setText(QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20, 60, 90"));
        form->Button1->click();
        form->PaintBox1->degreeActions()[degree - 1]->trigger();
        QVERIFY(form->PaintBox1->degreeActions()[degree - 1]->isChecked());
        saveThroughTheDialog(folder.path(), typed, {}, chosen);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{saved});
        QFile file(folder.filePath(saved));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.contains(holds), bytes.left(200).constData());
        if (!saved.endsWith(QLatin1String(".pdf"))) {
            // The curve's own path: its black stroke's commands.
            const qsizetype path = bytes.indexOf("stroke=\"#000000\"");
            const QByteArray curve = path < 0 ? bytes : bytes.mid(path, bytes.indexOf("/>", path) - path);
            QVERIFY2(lacks.isEmpty() || !curve.contains(lacks), curve.left(200).constData());
        }
        if (!saved.endsWith(QLatin1String(".csv"))) {
            const CurveFileRead read = readCurveFile(folder.filePath(saved));
            QVERIFY(read.curve);
            QCOMPARE(read.curve->options.kind.degree, degree);
        }
        form->PaintBox1->degreeActions()[2]->trigger();
    }

    // Each picture saved keeps the curve it shows: the fields' texts when
    // they read to the points drawn (the view option with them); text typed
    // since the plot gives way, token by token, to what was drawn.
    void eachSavedPictureKeepsTheCurveShown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typedAfterwards");
        QTest::addColumn<bool>("controlPoints");
        QTest::addColumn<QString>("keptCoordinates");
        const QString worked = testing_support::workedCoordinates;
        for (const char *suffix : {"png", "svg", "pdf"}) {
            const QString name = QStringLiteral("curve.") + QLatin1String(suffix);
            QTest::addRow("%s as plotted", suffix) << name << QString() << false << worked;
            QTest::addRow("%s with control points", suffix) << name << QString() << true << worked;
            QTest::addRow("%s typed since", suffix)
                << name << QStringLiteral("10, 10, 40, 60, 80, 60, 110, garbage") << false << worked;
        }
    }
    void eachSavedPictureKeepsTheCurveShown()
    {
        QFETCH(QString, name);
        QFETCH(QString, typedAfterwards);
        QFETCH(bool, controlPoints);
        QFETCH(QString, keptCoordinates);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        form->PaintBox1->controlPointsAction()->setChecked(controlPoints);
        drawTheWorkedExample();
        if (!typedAfterwards.isEmpty())
            form->Edit1->setText(typedAfterwards);
        saveThroughTheDialog(folder.path(), name);

        const CurveFileRead read = readCurveFile(folder.filePath(name));
        QVERIFY2(read.curve, qPrintable(read.message));
        QCOMPARE(QString::fromStdString(read.curve->countText), testing_support::workedCount);
        QCOMPARE(QString::fromStdString(read.curve->coordinatesText), keptCoordinates);
        QVERIFY(read.curve->points == form->document().drawnPoints());
        QCOMPARE(read.curve->points.size(), std::size_t(4));
        QCOMPARE(read.curve->options.controlPointsShown, controlPoints);
    }

    // The system's reason is quoted once, with one full stop after it.
    void theSystemsReasonEndsInOneFullStop()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        drawTheWorkedExample();
        const QString path = folder.filePath(QStringLiteral("no such folder/spline.png"));
        QString said;
        testing_support::whenMessageBoxShows([&said](QMessageBox &box) {
            said = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        QVERIFY(!savePicture(form.get(), form->PaintBox1->drawingRecord(), form->PaintBox1->keptCurve(), path));
        testing_support::stopWatchingForMessageBoxes();
        const QString start = QStringLiteral("The picture could not be saved to \"") + QDir::toNativeSeparators(path) +
                              QStringLiteral("\": ");
        QVERIFY2(said.startsWith(start) && said.size() > start.size() + 1, qPrintable(said));
        QVERIFY2(said.endsWith(QLatin1Char('.')) && !said.endsWith(QLatin1String("..")), qPrintable(said));
    }

    // Any other name given to the saving itself is refused, not written as
    // a PNG under a name that says otherwise.
    void savingUnderAnotherSuffixIsRefused()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        drawTheWorkedExample();
        QString said;
        testing_support::whenMessageBoxShows([&said](QMessageBox &box) {
            said = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        QVERIFY(!savePicture(form.get(), form->PaintBox1->drawingRecord(), form->PaintBox1->keptCurve(),
                             folder.filePath(QStringLiteral("pic.jpg"))));
        testing_support::stopWatchingForMessageBoxes();
        QVERIFY2(said.endsWith(QStringLiteral(": only a name ending in .png, .svg, .pdf or .csv says what the file holds.")),
                 qPrintable(said));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

#ifndef _WIN32
    // A pipe or a device is never asked about nor replaced. (Windows keeps
    // its pipes outside the file system.)
    void aPipeIsRefusedAndStaysAPipe()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString pipe = folder.filePath(QStringLiteral("pipe.png"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        drawTheWorkedExample();
        QString said;
        saveThroughTheDialog(folder.path(), QStringLiteral("pipe.png"), [&said](QMessageBox &box) {
            said = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        QCOMPARE(said, QStringLiteral("The picture could not be saved to \"") + pipe +
                           QStringLiteral("\": it is a named pipe, not a file."));
        struct stat info = {};
        QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }

    // A file its user may not write stays whole, as the shell's "> file"
    // leaves it, though its folder would take a new one: asked whether to
    // replace it, Yes gets the system's reason. Run as root (whom the shell
    // lets write it), the save is made as nobody.
    void aReadOnlyFileIsRefusedWithTheSystemsReason()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("ro.png"));
        writeFile(path, "old");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const bool asRoot = ::geteuid() == 0;
        const uid_t nobody = 65534;
        if (asRoot) {
            QCOMPARE(::chown(QFile::encodeName(folder.path()).constData(), nobody, nobody), 0);
            QCOMPARE(::chown(QFile::encodeName(path).constData(), nobody, nobody), 0);
        }
        drawTheWorkedExample();
        QStringList said;
        const std::function<void(QMessageBox &)> answer = [&said, &answer](QMessageBox &box) {
            said.append(box.text());
            if (box.objectName() == QLatin1String("replaceFileDialog")) {
                // The message that may follow.
                whenMessageBoxShows(answer);
                box.button(QMessageBox::Yes)->click();
            } else {
                box.button(QMessageBox::Ok)->click();
            }
        };
        if (asRoot)
            QCOMPARE(::seteuid(nobody), 0);
        const auto backToRoot = qScopeGuard([asRoot] {
            if (asRoot)
                QCOMPARE(::seteuid(0), 0);
        });
        saveThroughTheDialog(folder.path(), QStringLiteral("ro.png"), answer);
        QCOMPARE(said, (QStringList{QStringLiteral("ro.png already exists.\nDo you want to replace it?"),
                                    QStringLiteral("The picture could not be saved to \"") + path +
                                        QStringLiteral("\": Permission denied.")}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ro.png")});
    }
#endif

private:
    void drawTheWorkedExample()
    {
        form->Edit2->setText(testing_support::workedCount);
        form->Edit1->setText(testing_support::workedCoordinates);
        form->Button1->click();
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Ctrl+S's action, with the name typed into the dialog's field in the
    // folder given and the type chosen if one is given; answer takes the
    // message box that may follow.
    void saveThroughTheDialog(const QString &folder, const QString &typed,
                              std::function<void(QMessageBox &)> answer = {}, const QString &chosen = {})
    {
        bool offered = false;
        whenDialogShows<QFileDialog>([&, answer](QFileDialog &dialog) {
            offered = true;
            dialog.setDirectory(folder);
            if (!chosen.isEmpty()) {
                QVERIFY(dialog.nameFilters().contains(chosen));
                dialog.selectNameFilter(chosen);
            }
            auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(field);
            field->setText(typed);
            if (answer)
                whenMessageBoxShows(answer);
            QTest::keyClick(field, Qt::Key_Return);
        });
        form->PaintBox1->saveAction()->trigger();
        QVERIFY(offered);
        testing_support::stopWatchingForMessageBoxes();
    }
};

SPLINE_QTEST_MAIN(SavePictureTest)
#include "save_picture_test.moc"
