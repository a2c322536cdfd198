// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

#include "program/informational_options.h"

#include "formats/picture_formats.h"

#include "plot/curve_option_table.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// The formats are named where "{FORMATS}" (upper case) and "{formats}"
// stand, from the one table of them; the curve's options are listed where
// "{CURVE_OPTIONS}" stands, from theirs.
const char *const helpTemplate =
    "Usage: spline [--help | --version]\n"
    "       spline --output FILE --count N [--points TEXT | --points -] [OPTION...]\n"
    "       spline --output FILE --input FILE [OPTION...]\n"
    "       spline --output FOLDER --batch FILE [--jobs N] [OPTION...]\n"
    "       spline --output FOLDER --input FILE --input FILE... [--jobs N] [OPTION...]\n"
    "Draws the uniform cubic B-spline (or one of another degree or ends) that smooths a list of\n"
    "control points.\n"
    "Without options: type the number of points and their coordinates in the window, then press SPLINE.\n"
    "Qt's options (such as -platform) apply to the window.\n"
    "\n"
    "With --output the picture is drawn without a window or a display and written to FILE:\n"
    "  -o, --output FILE     {SUFFIXES} by the name's suffix; - for standard output\n"
    "      --format FORMAT   {formats}, whatever the name's suffix;\n"
    "                        needed for - and other names. svg-curve and pdf-curve hold the curve\n"
    "                        itself (each piece one Bezier curve) where svg and pdf hold its pixels;\n"
    "                        csv holds its samples and its control points\n"
    "      --count N         the number of points, as the window's upper field takes it (needed:\n"
    "                        an empty count does not convert)\n"
    "      --points TEXT     the coordinates, as the lower field takes them (x1, y1, x2, y2, ...);\n"
    "                        - reads them from standard input\n"
    "      --input FILE      both, and the control points' option, from a picture the program made\n"
    "                        (the curve it keeps) or a text file: the count on its first line, the\n"
    "                        coordinates on its second\n"
    "      --size WxH        the drawing area in pixels, each side 1 to 32767 (770x504)\n"
    "{CURVE_OPTIONS}"
    "      --scale R         a PNG at R device pixels per pixel, 1 to 8, as on a HiDPI screen (1)\n"
    "      --basis-functions the picture is the curve's basis functions N_i,k over its knots, their\n"
    "                        sum and the knots, as Show Basis Functions draws them (png, svg or pdf)\n"
    "A value may start with - (-o -o.png names the file -o.png); -- ends the options.\n"
    "\n"
    "Many pictures in one run go into the folder -o FOLDER names (made if need be):\n"
    "      --batch FILE      one picture a line: its file's name, its count and its coordinates, then\n"
    "                        its own options, split into words as a shell splits them (the\n"
    "                        coordinates in quotes; # begins a comment); - reads the list from\n"
    "                        standard input\n"
    "      --input FILE      given more than once: each file's curve, named after the file with the\n"
    "                        format's suffix (--format's, else PNG)\n"
    "      --jobs N          how many pictures are made at once, 1 to 1024 (one for each core)\n"
    "The other options apply to every picture; a line's own come first. Each file is the one its own\n"
    "run writes. A picture that cannot be made gets a line naming it and why, and the others go on.\n"
    "On a terminal, standard error shows the progress.\n"
    "Exit status: 0 written; 1 an input that does not convert (nothing written), a range error\n"
    "part way (the file holds what was drawn) or a failed write, or for many pictures any of\n"
    "these; 2 a wrong command line.\n"
    "\n"
    "Examples:\n"
    "  spline -o curve.png --count 4 --points '10, 10, 40, 60, 80, 60, 110, 10'\n"
    "  spline -o curve.svg --count 6 --points '10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20' --control-points\n"
    "  spline -o curve.pdf --count 4 --points - < points.txt\n"
    "  spline -o big.pdf --size 3000x2000 --input curve.png\n"
    "  spline -o curve.svg --format svg-curve --degree 2 --ends closed --input curve.png\n"
    "  spline -o basis.png --count 7 --points '10 10 30 60 50 20 70 80 90 30 110 70 130 20'\n"
    "         --knots 0,1,2,3,4,5.6,6,7,8,9,10 --basis-functions\n"
    "  spline -o curve.csv --degree 5 --ends clamped --count 6 --points '10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20'\n"
    "  spline -o figures --batch figures.txt --control-points\n"
    "  spline -o vectors --format svg-curve --input one.png --input two.png\n";

// "      --degree K        the curve's degree ...", each line after the first
// under the first's text.
std::string curveOptionsHelp()
{
    // The column where the descriptions in helpTemplate begin: "      --format FORMAT" takes 21
    // characters and three spaces follow it.
    constexpr std::size_t textColumn = 24;
    std::string text;
    for (const Unit1::CurveOption &option : Unit1::curveOptionTable()) {
        std::string line = "      --" + std::string(option.key);
        // An option that takes no value has an empty valueName, and its line then goes without the
        // extra space.
        if (!option.valueName.empty())
            line += ' ' + std::string(option.valueName);
        // Pads the left part to the text column, or by two spaces if it is too long for that: "
        // --degree K" has 16 characters and gets 8 spaces, while a left part of 23 becomes 25 and
        // pushes its first help line one column to the right.
        line.resize(std::max(textColumn, line.size() + 2), ' ');
        std::string_view help = option.help;
        // Each newline in the help ends the current line and starts the next with 24 spaces. For
        // "a\nb" the loop adds "a", the newline and the indent, then leaves "b" in help for the
        // append after it. Only the local view is shortened, so the table's own text stays whole.
        for (std::size_t end; (end = help.find('\n')) != std::string_view::npos; help.remove_prefix(end + 1)) {
            line += std::string(help.substr(0, end)) + '\n';
            line += std::string(textColumn, ' ');
        }
        text += line + std::string(help) + '\n';
    }
    // Every option's text ends with a newline, so "{CURVE_OPTIONS}" stands in the template without
    // one of its own.
    return text;
}

// Works on a copy of the template, filling one placeholder after another; text put in by an
// earlier step is searched again by the later ones.
std::string helpText()
{
    std::string text = helpTemplate;
    const auto put = [&](std::string_view placeholder, const std::string &value) {
        // Replaces every occurrence, starting over from the beginning each time, so a value must
        // not contain its own placeholder or the loop would never end. The search minds upper and
        // lower case.
        for (std::size_t at; (at = text.find(placeholder)) != std::string::npos;)
            text.replace(at, placeholder.size(), value);
    };
    put("{FORMATS}", pictureFormatNames("or", true));
    std::string suffixes;
    const std::vector<std::string_view> all = pictureSuffixes();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Three suffixes are joined as "A, B or C". The first is tested before the last, so a
        // single suffix gets no separator.
        suffixes += i == 0 ? "" : i + 1 == all.size() ? " or " : ", ";
        // Drops the suffix's first character, so no suffix may be empty: substr(1) would throw.
        // Only a to z are raised, without asking the locale; digits and other characters stay as
        // they are.
        for (const char c : all[i].substr(1))
            suffixes += c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    put("{SUFFIXES}", suffixes);
    put("{formats}", pictureFormatNames("or", false));
    put("{CURVE_OPTIONS}", curveOptionsHelp());
    return text;
}

// A program of the GUI subsystem starts without standard output unless it
// was redirected: the text then goes to the console it was started from.
void reachTheConsole()
{
#ifdef _WIN32
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    // A redirected stream has a valid handle and is left alone, so the text still reaches the file
    // or pipe. AttachConsole fails when the parent process has no console, and the streams then
    // stay as they were.
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        // Attaching does not connect C streams that began without a handle, so they are opened
        // again on the console. This has to come before anything is printed.
        std::freopen("CONOUT$", "w", stdout);
        // Standard error too, since finishOutput reports a failed write there.
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
}

// Standard output must really have taken the text: a full disk or a closed
// descriptor is reported, as GNU tools do, and the exit code says so.
int finishOutput()
{
    // Cleared so that an error left by some earlier call is not given as the reason.
    errno = 0;
    // Output is buffered, so a full disk may show only at the flush. The stream's error flag also
    // catches a write that failed earlier, while the text was being printed.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    // Kept before fprintf, which may change errno itself.
    const int error = errno;
    // If only the earlier printing failed, errno can still be 0 here, and the line is then just
    // "spline: write error" without a reason.
    std::fprintf(stderr, "spline: write error%s%s\n", error ? ": " : "", error ? std::strerror(error) : "");
    return 1;
}

} // namespace

// A result that holds 0 still means the option was answered: main tests whether there is a value,
// not what it is, and returns it at once.
std::optional<int> answerInformationalOption(int argc, char **argv)
{
    // Wherever it stands among Qt's options, the first one asked for is
    // answered; after "--" an argument is no option.
    for (int i = 1; i < argc; ++i) {
        // Arguments are compared whole, so "--help=x" does not match, and argv is left unchanged
        // for the readers that follow.
        const std::string_view argument = argv[i];
        // With `spline -- --help` the loop stops here and nothing is printed, which leaves
        // "--help" to be taken as a file's name.
        if (argument == "--")
            break;
        if (argument == "--version") {
            reachTheConsole();
            std::printf("spline %s\n", SPLINE_VERSION);
            return finishOutput();
        }
        if (argument == "--help") {
            reachTheConsole();
            // Written as plain text and not as a format, so a percent sign in an option's help
            // needs no escaping.
            std::fputs(helpText().c_str(), stdout);
            return finishOutput();
        }
    }
    return std::nullopt;
}
