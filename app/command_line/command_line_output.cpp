// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "command_line/command_line_output.h"

#include "files/file_name_bytes.h"
#include "files/shown_names.h"
#include "messages/error_message.h"

#include "plot/errors.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The dialog's quote is cut where it would not fit a screen; a terminal
// line is no wider.
constexpr qsizetype longestQuoteShown = 256;

} // namespace

#ifdef _WIN32
// The arguments as the system holds them (UTF-16), in UTF-8 as the fields
// give their texts: the narrow argv has only the ANSI code page.
std::vector<std::string> argumentsOf(int argc, char **argv)
{
    std::vector<std::string> arguments;
    int count = 0;
    if (LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            arguments.push_back(QString::fromWCharArray(wide[i]).toStdString());
        LocalFree(wide);
        return arguments;
    }
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return arguments;
}

QString pathOf(const std::string &argument)
{
    return QString::fromStdString(argument);
}

// A program of the GUI subsystem starts with no standard streams unless
// they were redirected: the missing ones go to the console it was started
// from.
void reachTheConsole()
{
    const auto missing = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    const bool noOutput = missing(STD_OUTPUT_HANDLE), noError = missing(STD_ERROR_HANDLE);
    if ((noOutput || noError) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (noOutput)
            std::freopen("CONOUT$", "w", stdout);
        if (noError)
            std::freopen("CONOUT$", "w", stderr);
    }
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
}

bool standardOutputOpen()
{
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    return out != nullptr && out != INVALID_HANDLE_VALUE;
}

// A console shows UTF-16; anything else gets the UTF-8 bytes.
void printError(const QString &line)
{
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (error != nullptr && error != INVALID_HANDLE_VALUE && GetConsoleMode(error, &mode)) {
        std::fflush(stderr);
        const std::wstring text = (withControlPictures(line) + QLatin1Char('\n')).toStdWString();
        DWORD written = 0;
        WriteConsoleW(error, text.data(), DWORD(text.size()), &written, nullptr);
        return;
    }
    std::fputs((withControlPictures(line) + QLatin1Char('\n')).toUtf8().constData(), stderr);
    std::fflush(stderr);
}
#else
std::vector<std::string> argumentsOf(int argc, char **argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

QString pathOf(const std::string &argument)
{
    // The name's very bytes, UTF-8 or not.
    return fileNameFromBytes(QByteArrayView(argument.data(), qsizetype(argument.size())));
}

void reachTheConsole() {}

bool standardOutputOpen()
{
    return ::fcntl(STDOUT_FILENO, F_GETFD) != -1;
}

void printError(const QString &line)
{
    const QByteArray bytes = (withControlPictures(line) + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

// A closed standard stream would be the next file opened: the picture's,
// and a warning or the picture meant for standard output would go into it.
// It is opened on the null device instead, once its state is noted.
void holdStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1)
            continue;
        const int null = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null != -1 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
}
#endif

// Qt's notes about the session (no runtime folder, no fonts) have nothing to
// do with the picture; standard error carries the program's own messages.
// Only Qt's critical and fatal ones get through.
void quietQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        printError(message);
}

void printUsageError(const std::string &why)
{
    printError(QStringLiteral("spline: ") + QString::fromStdString(why));
    printError(QStringLiteral("Try 'spline --help' for more information."));
}

// The dialog's message: its quote as the dialog shows it, a full stop as the
// dialog adds, each invisible character named (printError shows each
// control character, a line break in the quote, a NUL, as its picture).
QString oneLineMessage(const Unit1::Exception &error)
{
    QString text = withInvisibleCharactersNamed(
                       withShortenedQuote(withBoundedCharacters(errorMessageOf(error)), longestQuoteShown))
                       .text;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

// The coordinates from standard input, without the line end that echo and


// The bytes to standard output, all of them or an error.
QString writeStandardOutput(const QByteArray &bytes)
{
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) == std::size_t(bytes.size()) &&
        std::fflush(stdout) == 0 && !std::ferror(stdout))
        return {};
    const int error = errno;
    return error ? QString::fromLocal8Bit(std::strerror(error)) : QStringLiteral("write error");
}


bool standardErrorIsATerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return ::isatty(STDERR_FILENO) == 1;
#endif
}
