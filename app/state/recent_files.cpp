// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "state/recent_files.h"

#include "files/file_replacement.h"
#include "state/state_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// A list is a few short lines; nothing longer is read.
constexpr qint64 largestList = 64 * 1024;

} // namespace

// Keeps a short list of paths in a text file that is read and rewritten whole on each addition.
// addRecentFile starts from what recentFiles accepts, so lines dropped in reading also vanish from
// the file at the next successful write.
QStringList recentFiles()
{
    const QString folder = stateFolder();
    if (folder.isEmpty())
        return {};
    QFile file(folder + QLatin1Char('/') + QString::fromLatin1(recentFilesFileName));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.read(largestList));
    QStringList paths;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The first of two equal lines stays, which is the newer one, as the file runs from newest
        // to oldest.
        if (QDir::isAbsolutePath(line) && !paths.contains(line) && paths.size() < recentFilesKept)
            paths << line;
    }
    return paths;
}

QString addRecentFile(const QString &path)
{
    QStringList paths = recentFiles();
    // Made absolute because recentFiles skips relative lines when it reads the list back.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removed before it is put in front, so a known path moves: A, B, C with C added becomes C, A,
    // B. A new path on a full list makes nine, and the loop drops the oldest.
    paths.removeAll(absolute);
    paths.prepend(absolute);
    while (paths.size() > recentFilesKept)
        paths.removeLast();
    QString why;
    const QString listPath = stateFilePath(QString::fromLatin1(recentFilesFileName), &why);
    if (listPath.isEmpty())
        return why;
    // A name with a line break in it would break the list: left out.
    paths.erase(std::remove_if(paths.begin(), paths.end(),
                               [](const QString &p) { return p.contains(QLatin1Char('\n')) || p.contains(QLatin1Char('\r')); }),
                paths.end());
    // An empty list is written as a lone line end, which reads back as no paths because empty
    // parts are skipped.
    return replaceFileContents(listPath, (paths.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                               FileReaders::userOnly);
}
