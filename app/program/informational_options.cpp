// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

#include "program/informational_options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

const char *const helpText =
    "Usage: spline [--help | --version]\n"
    "Draws the uniform cubic B-spline that smooths a list of control points.\n"
    "Type the number of points and their coordinates in the window, then press SPLINE.\n"
    "The program takes no other options of its own; Qt's (such as -platform) still apply.\n";

// A program of the GUI subsystem starts without standard output unless it
// was redirected: the text then goes to the console it was started from.
void reachTheConsole()
{
#ifdef _WIN32
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
}

// Standard output must really have taken the text: a full disk or a closed
// descriptor is reported, as GNU tools do, and the exit code says so.
int finishOutput()
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    const int error = errno;
    std::fprintf(stderr, "spline: write error%s%s\n", error ? ": " : "", error ? std::strerror(error) : "");
    return 1;
}

} // namespace

std::optional<int> answerInformationalOption(int argc, char **argv)
{
    // Wherever it stands among Qt's options, the first one asked for is answered.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") {
            reachTheConsole();
            std::printf("spline %s\n", SPLINE_VERSION);
            return finishOutput();
        }
        if (argument == "--help") {
            reachTheConsole();
            std::fputs(helpText, stdout);
            return finishOutput();
        }
    }
    return std::nullopt;
}
