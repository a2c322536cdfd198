// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The standard streams of a run without a window: the arguments in UTF-8,
// the console a Windows program must reach, one-line messages on standard
// error, the picture on standard output.
#pragma once

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>

#include <string>
#include <vector>

namespace Unit1 {
class Exception;
}

std::vector<std::string> argumentsOf(int argc, char **argv);
// A file's name as an argument gives it.
QString pathOf(const std::string &argument);
// A program of the GUI subsystem: the console it was started from.
void reachTheConsole();
bool standardOutputOpen();
// Whether standard error is a terminal, where a progress bar may go.
bool standardErrorIsATerminal();
// One line on standard error, each control character as its picture.
void printError(const QString &line);
#ifndef _WIN32
// A closed standard stream opened on the null device.
void holdStandardStreams();
#endif
// Qt's own messages: only the critical and fatal ones, on standard error.
void quietQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message);
// "spline: why" and the pointer to --help.
void printUsageError(const std::string &why);
// The error dialog's message on one line.
QString oneLineMessage(const Unit1::Exception &error);
// The bytes to standard output, all of them; why not, empty when written.
QString writeStandardOutput(const QByteArray &bytes);
