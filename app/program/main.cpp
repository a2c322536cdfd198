// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Start-up: the termination signals, the informational options, a picture
// made from the command line, the locale's separators, the scale factors,
// the application, the main window (with the curve of a file named on the
// command line), the event loop.
#include "command_line/command_line_picture.h"
#include "program/file_argument.h"
#include "program/informational_options.h"
#include "program/running_copy.h"
#include "program/scale_factor_floor.h"
#include "program/startup_messages.h"
#include "window/tapplication.h"
#include "program/termination_signals.h"
#include "state/last_curve.h"
#include "window/curve_opening.h"
#include "window/tform1.h"

#include "plot/format_settings.h"

#include <QMetaObject>

int main(int argc, char *argv[])
{
    // First of all: a polite end that comes while the program starts ends
    // it as one that comes later does, with exit code 0.
    catchTerminationSignals();
    keepRunningAtTheFileSizeLimit();
    // Then at once: an installer started a moment later must already see it.
    markThisCopyRunning();
    if (const auto exitCode = answerInformationalOption(argc, argv))
        return *exitCode;
    if (const auto exitCode = runCommandLinePicture(argc, argv, endOnTerminationSignals))
        return *exitCode;

    // Read before the toolkit starts, once for the whole run.
    Unit1::DefaultFormatSettings = Unit1::readLocaleFormatSettings();

    holdStartupMessages(argv[0]);
    keepScaleFactorsUsable(argc, argv);
    TApplication application(argc, argv);
    releaseStartupMessages();
    // Before the window keeps anything of its own.
    settleUnfinishedState();
    TForm1 form;
    Form1 = &form;
    closeOnTerminationSignals(&form);
    form.show();
    // Opened once the event loop runs: a file that cannot be opened says so
    // in a box, which a termination signal must be able to end with the
    // program, as it ends any other.
    if (const auto file = fileArgument(argumentsLeft(argc, argv)))
        QMetaObject::invokeMethod(&form, [&form, path = *file] { form.opening().open(path); }, Qt::QueuedConnection);
    const int exitCode = application.exec();
    Form1 = nullptr;
    return exitCode;
}
