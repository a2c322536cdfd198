// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The new files of replacements that never finished: a kill -9, a crash or
// a power cut ends a program before its new file takes its name, and the
// file stays beside the old one for good unless someone settles it. A file
// that a running program still writes is left alone (it holds a lock on its
// file the whole time; the system drops it when the program ends).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

struct AbandonedReplacement {
    // Its bytes, up to the largest asked for (one more tells of a longer
    // file).
    QByteArray bytes;
    QDateTime lastModified;
};

// For each abandoned new file in folder, decide names the file in folder it
// is to become (it then takes that name, in place of what the name held, as
// the user's alone), or gives an empty name: the file is removed.
void settleAbandonedReplacements(const QString &folder, qint64 largest,
                                 const std::function<QString(const AbandonedReplacement &)> &decide);
