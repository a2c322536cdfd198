// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

#include "informational_options.h"

#include <cstdio>
#include <cstring>

// Matches a sole argument against two exact spellings; a returned 0 is an exit code, an empty
// optional means nothing was printed.
std::optional<int> answerInformationalOption(int argc, char **argv)
{
    // argc counts the program's name, so `spline --help --version` gives 3 and prints nothing;
    // past this check argv[1] exists.
    if (argc != 2)
        return std::nullopt;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("spline %s\n", SPLINE_VERSION);
        return 0;
    }
    if (std::strcmp(argv[1], "--help") == 0) {
        std::fputs("Usage: spline [--help | --version]\n"
                   "Draws the uniform cubic B-spline that smooths a list of control points.\n"
                   "Type the number of points and their coordinates in the window, then press SPLINE.\n"
                   "The program takes no other options of its own; Qt's (such as -platform) still apply.\n",
                   stdout);
        return 0;
    }
    // A lone unmatched argument, such as `-h`, ends here without a message.
    return std::nullopt;
}
