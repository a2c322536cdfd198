// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "program/command_line_picture.h"

#include "program/termination_signals.h"

#include "formats/curve_file.h"
#include "formats/picture_formats.h"
#include "files/file_replacement.h"
#include "picture/plot_canvas.h"
#include "program/error_message.h"
#include "program/picture_options.h"

#include "plot/basis_figure.h"
#include "plot/curve_option_table.h"
#include "plot/curve_texts_here.h"
#include "plot/knot_vector.h"
#include "plot/errors.h"
#include "plot/format_settings.h"
#include "plot/plot_outcome.h"
#include "plot/point_list_edit.h"
#include "plot/saved_curve.h"
#include "plot/unit1.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageLogContext>
#include <QPalette>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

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

// More coordinates than anyone types: a stream without end must not take
// the machine's memory.
constexpr std::size_t largestStandardInput = std::size_t{16} << 20;
// The dialog's quote is cut where it would not fit a screen; a terminal
// line is no wider.
constexpr qsizetype longestQuoteShown = 256;

// Each message is one line, whatever it quotes (a typed text, a file's
// name): a control character (a line break, an escape that a terminal would
// obey) as its visible picture.
QString withControlPictures(QString text)
{
    for (QChar &c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x20)
            c = QChar(char16_t(0x2400 + unit));
        else if (unit == 0x7f)
            c = QChar(u'\u2421');
        else if (unit == 0x85 || unit == 0x2028 || unit == 0x2029)
            c = QChar(u'\u2424');
    }
    return text;
}

// A drawing area of the asked size on the program's own canvas.
class CommandLineArea : public Unit1::TDrawingArea {
public:
    CommandLineArea(QSize size, QRgb background)
    {
        canvas_.setDefaultColor(background);
        canvas_.resize(size);
    }
    std::int32_t Width() const override { return canvas_.size().width(); }
    std::int32_t Height() const override { return canvas_.size().height(); }
    Unit1::TCanvas &Canvas() override { return canvas_; }
    const DrawingRecord &record() const { return canvas_.record(); }

private:
    PlotCanvas canvas_;
};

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
    return QFile::decodeName(QByteArray::fromStdString(argument));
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
// here-documents put after them, nor the byte-order mark some editors put
// before them (Notepad's UTF-8: a marker, not text); nothing if it could not
// be read.
std::optional<std::string> readStandardInput(std::string &why)
{
    std::string text;
    char chunk[65536];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, stdin);
        text.append(chunk, got);
        if (text.size() > largestStandardInput) {
            why = "standard input holds more than 16 MiB of coordinates";
            return std::nullopt;
        }
        if (got < sizeof chunk)
            break;
    }
    if (std::ferror(stdin)) {
        why = std::string("cannot read standard input: ") + std::strerror(errno);
        return std::nullopt;
    }
    if (text.starts_with(utf8ByteOrderMark))
        text.erase(0, utf8ByteOrderMark.size());
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return text;
}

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

// The curve a picture made by the program (or a text file of points) keeps,
// with its texts as they read here; none, with the message said, if the
// file holds none.
std::optional<Unit1::SavedCurve> curveOfFile(const std::string &path)
{
    CurveFileRead read = readCurveFile(pathOf(path));
    if (!read.curve) {
        printError(QStringLiteral("spline: ") + read.message);
        return std::nullopt;
    }
    const Unit1::PointListTexts here = Unit1::curveTextsHere(*read.curve, Unit1::DefaultFormatSettings);
    read.curve->countText = here.count;
    read.curve->coordinatesText = here.coordinates;
    return read.curve;
}

int makePicture(const PictureOptions &options)
{
    if (options.output == "-" && !standardOutputOpen()) {
        printError(QStringLiteral("spline: write error: ") + QString::fromLocal8Bit(std::strerror(EBADF)));
        return 1;
    }
    if (options.format->scales) {
        const qint64 pixels = qint64(std::llround(options.width * options.scale)) *
                              qint64(std::llround(options.height * options.scale));
        if (pixels > largestPngPixels) {
            printUsageError("a PNG of " + std::to_string(pixels) + " pixels is larger than " +
                            std::to_string(largestPngPixels) + ": choose a smaller size or scale, or SVG or PDF");
            return 2;
        }
    }
    // Read before Qt starts, as the window's run reads them.
    Unit1::DefaultFormatSettings = Unit1::readLocaleFormatSettings();
    std::string count = options.countText;
    std::string points = options.pointsText;
    Unit1::SavedCurve kept;
    if (!options.inputPath.empty()) {
        const auto curve = curveOfFile(options.inputPath);
        if (!curve)
            return 1;
        kept = *curve;
        count = kept.countText;
        points = kept.coordinatesText;
    } else if (options.pointsFromStandardInput) {
        std::string why;
        const auto read = readStandardInput(why);
        if (!read) {
            printError(QStringLiteral("spline: ") + QString::fromStdString(why));
            return 1;
        }
        points = *read;
    }

    // Qt's offscreen platform whatever the environment names: no display
    // is needed, and no window can open.
    std::string program = "spline";
    std::string platformOption = "-platform";
    std::string platform = "offscreen";
    char *qtArguments[] = {program.data(), platformOption.data(), platform.data(), nullptr};
    int qtArgumentCount = 3;
    qInstallMessageHandler(quietQtMessages);
    QGuiApplication application(qtArgumentCount, qtArguments);

    CommandLineArea area(QSize(options.width, options.height),
                         QGuiApplication::palette().color(QPalette::Window).rgb());
    const Unit1::CurveOptions curveOptions = options.curveOptionsOver(kept.options);
    const Unit1::PointListTexts texts{count, points};
    const Unit1::PlotOutcome outcome = Unit1::plotCurve(area, texts, curveOptions);
    // Inputs that do not convert (or an x beyond the range of numbers) leave
    // no file, where an error in the drawing leaves what was drawn, as the
    // window shows it behind the dialog.
    if (outcome.error && !outcome.pointsRead) {
        printError(QStringLiteral("spline: ") + oneLineMessage(*outcome.error));
        return 1;
    }
    // Knots and a construction given must suit the points read; ones kept
    // in a file that no longer fit (another degree asked for) are left
    // aside, as the window leaves them.
    const auto pointsRead = std::int32_t(outcome.points.size());
    if (options.gives("knots") && !curveOptions.kind.knots.empty()) {
        if (const auto why = Unit1::knotsRefusal(curveOptions.kind.knots, curveOptions.kind, pointsRead)) {
            printUsageError("knots '" + Unit1::textOfKnots(curveOptions.kind.knots) + "': " + *why);
            return 2;
        }
    }
    if (options.gives("construction") && curveOptions.constructionAt) {
        const auto range = Unit1::parameterRange(Unit1::curveKnots(curveOptions.kind, pointsRead));
        const double at = *curveOptions.constructionAt;
        if (!range) {
            printUsageError("construction " + Unit1::knotText(at) + ": " + std::to_string(pointsRead) +
                            " points make no curve of degree " + std::to_string(curveOptions.kind.degree));
            return 2;
        }
        if (at < range->from || at > range->to) {
            printUsageError("construction " + Unit1::knotText(at) + " is outside the curve's range, " +
                            Unit1::knotText(range->from) + " to " + Unit1::knotText(range->to));
            return 2;
        }
    }
    std::optional<QString> rangeError;
    if (outcome.error)
        rangeError = oneLineMessage(*outcome.error);

    // What the picture keeps: the texts drawn, what they read to here.
    kept = Unit1::keptCurveOf(texts, outcome.points, curveOptions, Unit1::DefaultFormatSettings.DecimalSeparator);

    // The basis functions in place of the curve, on an area of their own,
    // keeping the same curve.
    CommandLineArea figureArea(QSize(options.width, options.height),
                               QGuiApplication::palette().color(QPalette::Window).rgb());
    if (options.basisFunctions) {
        Unit1::BasisFigure figure;
        figure.kind = curveOptions.kind;
        figure.pointCount = pointsRead;
        figure.constructionAt = curveOptions.constructionAt;
        Unit1::drawBasisFunctions(figureArea, figure);
    }
    QString why;
    const QByteArray bytes = options.format->write(
        {options.basisFunctions ? figureArea.record() : area.record(), kept, outcome.traced, options.scale}, why);
    const bool toStandardOutput = options.output == "-";
    const QString path = pathOf(options.output);
    if (why.isEmpty())
        why = toStandardOutput ? writeStandardOutput(bytes) : replaceFileContents(path, bytes);
    if (!why.isEmpty()) {
        if (toStandardOutput)
            printError(QStringLiteral("spline: write error: ") + why);
        else
            printError(QStringLiteral("spline: the picture could not be saved to \"%1\": %2.")
                           .arg(QDir::toNativeSeparators(path), why));
        return 1;
    }
    if (rangeError) {
        printError(QStringLiteral("spline: ") + *rangeError +
                   QStringLiteral(" The picture shows what was drawn before it."));
        return 1;
    }
    return 0;
}

} // namespace

std::optional<int> runCommandLinePicture(int argc, char **argv)
{
    const auto command = parsePictureCommand(argumentsOf(argc, argv));
    if (!command)
        return std::nullopt;
    // No window to close: Ctrl+C or a polite end stops the command at once.
    endOnTerminationSignals();
    reachTheConsole();
#ifndef _WIN32
    const bool outputWasOpen = standardOutputOpen();
    holdStandardStreams();
    if (command->usageError.empty() && command->options.output == "-" && !outputWasOpen) {
        printError(QStringLiteral("spline: write error: ") + QString::fromLocal8Bit(std::strerror(EBADF)));
        return 1;
    }
#endif
    if (!command->usageError.empty()) {
        printUsageError(command->usageError);
        return 2;
    }
    return makePicture(command->options);
}
