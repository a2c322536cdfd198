// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The one PNG encoder, for Save Picture As and the command line alike: the
// drawing drawn at a device pixel ratio, with a palette where its colours
// fit one, and a text kept in an iTXt chunk.
//
// The palette picture is made from the drawn picture a band of rows at a
// time, never from one RGB image of the whole: an 8000 x 8000 picture costs
// its 64 MB of palette indices, the drawn tiles and one band.
#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

class DrawingRecord;

// The PNG, with text (if any) under keyword as an uncompressed iTXt chunk;
// empty with why set when it could not be made.
QByteArray pngOf(const DrawingRecord &drawing, double devicePixelRatio, std::string_view keyword,
                 std::string_view text, QString &why);

// The PNG's bytes with an uncompressed iTXt chunk of keyword and text (UTF-8)
// before its end; unchanged if they do not end as a PNG does.
QByteArray withTextChunk(QByteArray png, std::string_view keyword, std::string_view text);

// The CRC-32 a PNG chunk carries, over its type and data.
unsigned long pngCrc(const unsigned char *bytes, std::size_t size, unsigned long crc = 0);
