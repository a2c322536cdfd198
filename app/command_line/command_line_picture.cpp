// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "command_line/command_line_picture.h"

#include "command_line/command_line_output.h"
#include "command_line/picture_batch.h"
#include "command_line/picture_making.h"
#include "command_line/picture_options.h"

#include "files/file_replacement.h"
#include "files/shown_names.h"
#include "formats/picture_formats.h"

#include "plot/format_settings.h"

#include <QDir>
#include <QGuiApplication>
#include <QPalette>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs the picture commands of the command line without a window and turns the outcome into an
// exit code. runCommandLinePicture sorts the arguments into a batch, a single picture or neither,
// prepares signals and standard streams, and then hands over to runPictureBatch or makePicture.
// makePicture refuses what it can before the costly work: the output stream and pixel limit are
// checked and the inputs read before the Qt application is made and the picture drawn. A step that
// fails prints its message and returns, so the output is not written before the picture's bytes
// are ready.
int makePicture(const PictureOptions &options)
{
    if (options.output == "-" && !standardOutputOpen()) {
        printError(QStringLiteral("spline: write error: ") + QString::fromLocal8Bit(std::strerror(EBADF)));
        return 1;
    }
    if (const std::string tooLarge = pixelLimitError(options); !tooLarge.empty()) {
        printUsageError(tooLarge);
        return 2;
    }
    // Read before Qt starts, as the window's run reads them.
    Unit1::DefaultFormatSettings = Unit1::readLocaleFormatSettings();
    QString why;
    const std::optional<PictureInputs> inputs = readPictureInputs(options, why);
    if (!inputs) {
        printError(QStringLiteral("spline: ") + why);
        return 1;
    }

    OffscreenApplication application;
    const MadePicture made = makePictureBytes(options, *inputs, application.background());
    if (!made.usageError.empty()) {
        printUsageError(made.usageError);
        return 2;
    }
    if (!made.failure.isEmpty() && !made.encodingFailed) {
        printError(QStringLiteral("spline: ") + made.failure);
        return 1;
    }
    // An encoding failure passes the test above and arrives here in why: nothing is written, and
    // it is reported as a picture that could not be saved.
    why = made.failure;
    const bool toStandardOutput = options.output == "-";
    const QString path = pathOf(options.output);
    if (why.isEmpty())
        why = toStandardOutput ? writeStandardOutput(made.bytes) : replaceFileContents(path, made.bytes);
    if (!why.isEmpty()) {
        if (toStandardOutput)
            printError(QStringLiteral("spline: write error: ") + why);
        else
            printError(QStringLiteral("spline: ") +
                       aboutFile(QStringLiteral("the picture could not be saved to"), path, why));
        return 1;
    }
    // The bytes are already written here: a partly drawn picture is kept, and exit code 1 still
    // tells of it.
    if (made.drawnPartly) {
        printError(QStringLiteral("spline: ") + *made.drawnPartly);
        return 1;
    }
    return 0;
}

} // namespace

std::optional<int> runCommandLinePicture(int argc, char **argv, void (*endOnSignals)())
{
    const std::vector<std::string> arguments = argumentsOf(argc, argv);
    const bool batch = isBatchCommand(arguments);
    const auto command = batch ? std::nullopt : parsePictureCommand(arguments);
    // Returns before the signals and streams are touched, so the window's run finds them
    // unchanged.
    if (!batch && !command)
        return std::nullopt;
    // No window to close: Ctrl+C or a polite end stops the command at once.
    endOnSignals();
    reachTheConsole();
#ifndef _WIN32
    // Noted before holdStandardStreams puts the null device on a closed stream: afterwards the
    // same test would find it open, and the picture would vanish without an error.
    const bool outputWasOpen = standardOutputOpen();
    holdStandardStreams();
    if (!batch && command->usageError.empty() && command->options.output == "-" && !outputWasOpen) {
        printError(QStringLiteral("spline: write error: ") + QString::fromLocal8Bit(std::strerror(EBADF)));
        return 1;
    }
#endif
    // command is empty for a batch, so this return has to stay ahead of the dereferences below.
    if (batch)
        return runPictureBatch(arguments);
    if (!command->usageError.empty()) {
        printUsageError(command->usageError);
        return 2;
    }
    return makePicture(command->options);
}
