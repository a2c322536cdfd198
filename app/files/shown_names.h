// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A file's name as every message shows it, in the window's dialogs and on
// standard error alike: one line, each character that would show nothing or
// act unseen named, so that the name read is the name there.
#pragma once

#include <QString>
#include <QStringView>

// Each character that shows nothing, or shows as a plain space where it is
// none, by its code point ("<U+200B>"): format characters (a byte-order
// mark, a zero-width space, the marks that reorder text, U+202E) and spaces
// other than the space itself.
QString withInvisibleCharactersNamed(QStringView text);

// Each control character as its visible picture (a line break as U+240A),
// so that the text stays one line and a terminal obeys no escape in it.
QString withControlPictures(QString text);

// The path with the system's separators, its invisible characters named,
// its control characters as pictures, and each byte of a name that is no
// UTF-8 as "<0xE9>".
QString shownFileName(const QString &path);

// The sentence with one full stop at its end: added unless it ends in one
// already, as the system's own reasons often do ("File not found.").
QString withFullStop(const QString &sentence);

// `what "name": reason.`, the name shown as above.
QString aboutFile(const QString &what, const QString &path, const QString &reason);
