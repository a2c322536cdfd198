// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A file's name as the system holds it. On POSIX a name is bytes, which need
// not be UTF-8 ("caf\xe9.png" from a Latin-1 system); Qt 6 reads every name
// as UTF-8 and puts U+FFFD for such a byte, so that the name it gives back
// is another one. Here each byte that is no part of UTF-8 becomes a lone
// surrogate, U+DC80 to U+DCFF, and back again: every name comes back as the
// very bytes it was, and a UTF-8 name reads as Qt reads it. On Windows the
// names are UTF-16 and go through Qt's own encoding.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

QString fileNameFromBytes(QByteArrayView bytes);

// None for a name no file can have: one with a surrogate that no byte
// became.
std::optional<QByteArray> bytesOfFileName(const QString &name);

// The name of a byte that is no part of UTF-8 in a name, if the character
// stands for one.
std::optional<unsigned char> byteOfFileNameCharacter(char16_t unit);
