// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "program/startup_messages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Sits between Qt and its message handler during start-up and sorts what arrives. Platform
// messages are held, a fatal one about the platform plugin ends the program with a single line,
// and everything else passes straight to the earlier handler. Holding must begin before the
// application object is created, and releasing comes once it exists.
QtMessageHandler previousHandler = nullptr;
QStringList heldMessages;
const char *program = "spline";
bool waylandTried = false;

QByteArray quotedVariable(const char *name)
{
    const QByteArray value = qgetenv(name);
    // Gives (DISPLAY is not set) or the value in quotes, such as ":0". An empty value reads as not
    // set.
    return value.isEmpty() ? QByteArray("(") + name + " is not set)" : '"' + value + '"';
}

[[noreturn]] void sayNoDisplayAndExit()
{
    // A platform asked for by name but not installed is a different fault.
    for (const QString &message : std::as_const(heldMessages)) {
        if (message.contains(QLatin1String("Could not find the Qt platform plugin"))) {
            // Held messages begin with their category and ": ", which is cut off here.
            const QString reason = message.mid(message.indexOf(QLatin1String(": ")) + 2);
            std::fprintf(stderr, "%s: %s\n", program, reason.toLocal8Bit().constData());
            // _Exit need not flush open streams, and it runs no exit handlers or static
            // destructors, which matters inside a half-built application.
            std::fflush(stderr);
            std::_Exit(1);
        }
    }
    const QByteArray display = waylandTried ? "Wayland display " + quotedVariable("WAYLAND_DISPLAY")
                                            : "display " + quotedVariable("DISPLAY");
    std::fprintf(stderr, "%s: needs a graphical session; could not open %s\n", program, display.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt's note that the session has no runtime folder (as after su, or over
// ssh) tells a person at the terminal nothing to do: Qt makes a private one
// of its own and says so only if that one is not the user's. Only this note
// is left out; every other message of Qt's gets through.
bool isRuntimeFolderNote(QtMsgType type, const QString &message)
{
    return type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to"));
}

void handleLaterMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isRuntimeFolderNote(type, message))
        previousHandler(type, context, message);
}

void handleStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isRuntimeFolderNote(type, message))
        return;
    const char *category = context.category ? context.category : "";
    if (std::strncmp(category, "qt.qpa.wayland", 14) == 0)
        waylandTried = true;
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin")))
        sayNoDisplayAndExit();
    if (type == QtFatalMsg || std::strncmp(category, "qt.qpa.", 7) != 0) {
        previousHandler(type, context, message);
        return;
    }
    heldMessages.append(QString::fromUtf8(category) + QLatin1String(": ") + message);
}

void printToStderr(QtMsgType, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

void holdStartupMessages(const char *programName)
{
    if (programName && *programName) {
        const char *slash = std::strrchr(programName, '/');
        // Points into the caller's string, which must therefore outlive the start-up.
        program = slash ? slash + 1 : programName;
    }
    previousHandler = qInstallMessageHandler(handleStartupMessage);
    // Keeps the pointer callable, since the handler calls it unchecked.
    if (!previousHandler)
        previousHandler = printToStderr;
}

void releaseStartupMessages()
{
    // The note may come whenever a part of Qt first asks for the folder.
    qInstallMessageHandler(handleLaterMessage);
    for (const QString &message : std::as_const(heldMessages))
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    heldMessages.clear();
}
