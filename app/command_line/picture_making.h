// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// One picture of the command line made in memory: its inputs read (a file,
// standard input), its curve plotted on a drawing area of its own, its file's
// bytes encoded. Nothing here touches another picture's state, so that many
// can be made at once, one in each thread.
#pragma once

#include "command_line/picture_options.h"

#include "plot/saved_curve.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QRgb>
#include <QString>

#include <memory>
#include <optional>
#include <string>

// Why a PNG of the options' size and scale is refused (a usage error);
// empty when it is not, or for a format without pixels.
std::string pixelLimitError(const PictureOptions &options);

// Qt's offscreen platform, whatever the environment names: no display is
// needed, and no window can open. Qt's own notes stay off standard error.
class OffscreenApplication {
public:
    OffscreenApplication();
    ~OffscreenApplication();
    OffscreenApplication(const OffscreenApplication &) = delete;
    OffscreenApplication &operator=(const OffscreenApplication &) = delete;

    // The drawing area's own colour, as the window's.
    QRgb background() const;

private:
    std::string program_ = "spline", platformOption_ = "-platform", platform_ = "offscreen";
    char *arguments_[4] = {program_.data(), platformOption_.data(), platform_.data(), nullptr};
    int argumentCount_ = 3;
    std::unique_ptr<QGuiApplication> application_;
};

// The two texts, and the curve --input's file keeps (its options under the
// command line's).
struct PictureInputs {
    std::string count;
    std::string points;
    Unit1::SavedCurve kept;
};

// The inputs as options name them: --input's file or standard input read;
// none, with why (a message for after "spline: "), when they cannot be read.
std::optional<PictureInputs> readPictureInputs(const PictureOptions &options, QString &why);

struct MadePicture {
    // The file's bytes; none when failure is said.
    QByteArray bytes;
    // Why no file is made: typed inputs that do not convert (the dialog's
    // message, on one line), or the encoding's failure.
    QString failure;
    bool encodingFailed = false;
    // Options that do not suit the points read (knots that do not fit
    // them, a construction outside the curve's range): a usage error, no
    // file; empty when they do.
    std::string usageError;
    // Why the picture shows less than the whole curve, the whole sentence: a
    // range error that stopped it part way, or a file's texts that do not
    // read, drawn as the window opens them, the frame alone.
    std::optional<QString> drawnPartly;
};

// Needs a QGuiApplication. background: the drawing area's own colour.
MadePicture makePictureBytes(const PictureOptions &options, const PictureInputs &inputs, QRgb background);
