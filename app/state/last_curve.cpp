// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "state/last_curve.h"

#include "files/abandoned_replacements.h"
#include "files/file_replacement.h"
#include "files/shown_names.h"
#include "state/state_folder.h"

#include "plot/curve_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>

// Keeps a single curve as text in the state folder, reads it back, and decides what becomes of a
// write that was cut short. Reading and settling share two tests, the size limit
// Unit1::largestCurveText and the parser Unit1::readCurveText, so a leftover file is taken up only
// if its text parses as a curve. Only keepLastCurve goes through stateFilePath, which makes the
// folder; the other two leave a missing one missing.
QString keepLastCurve(const Unit1::SavedCurve &curve)
{
    QString why;
    const QString path = stateFilePath(QString::fromLatin1(lastCurveFileName), &why);
    if (path.isEmpty())
        return why;
    return replaceFileContents(path, QByteArray::fromStdString(Unit1::curveText(curve)), FileReaders::userOnly);
}

LastCurveRead readLastCurve()
{
    const QString folder = stateFolder();
    const QString path = folder + QLatin1Char('/') + QString::fromLatin1(lastCurveFileName);
    const auto refused = [&path](const QString &why) {
        return LastCurveRead{std::nullopt, aboutFile(QStringLiteral("The last curve could not be read from"), path, why)};
    };
    // Tested before path is used: with an empty folder, path would be "/last-curve", a file in the
    // root folder.
    if (folder.isEmpty())
        return {std::nullopt, QStringLiteral("There is no last curve: there is no state folder (no home folder).")};
    const QFileInfo info(path);
    if (!info.exists())
        return {std::nullopt, QStringLiteral("There is no last curve yet: one is kept after each plot.")};
    // Only a regular file, of a size a curve can have: nothing waits on a
    // pipe, nothing huge is read.
    if (!info.isFile())
        return refused(QStringLiteral("it is not a regular file"));
    if (info.size() > qint64(Unit1::largestCurveText))
        return refused(QStringLiteral("it is larger than a curve can be"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(file.errorString());
    // The file may have grown since its size was checked, so the read is bounded too. The extra
    // byte lets readCurveText see a text over the limit, not one cut to exactly that size.
    const QByteArray bytes = file.read(qint64(Unit1::largestCurveText) + 1);
    Unit1::CurveTextRead read = Unit1::readCurveText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!read.curve)
        return refused(QString::fromStdString(read.why));
    return {std::move(read.curve), {}};
}

void settleUnfinishedState()
{
    const QString folder = stateFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QFileInfo kept(folder + QLatin1Char('/') + QString::fromLatin1(lastCurveFileName));
    settleAbandonedReplacements(folder, qint64(Unit1::largestCurveText), [&kept](const AbandonedReplacement &file) {
        const std::string_view text(file.bytes.constData(), std::size_t(file.bytes.size()));
        // A curve's text is whole only to its last line end; anything cut
        // short, or another file's (the recent list's), does not read.
        const bool whole = Unit1::readCurveText(text).curve.has_value();
        // A tie goes to the leftover: with both files stamped 10:00:05, the unfinished write still
        // replaces the kept curve.
        const bool newer = !kept.exists() || file.lastModified >= kept.lastModified();
        return whole && newer ? QString::fromLatin1(lastCurveFileName) : QString();
    });
}
