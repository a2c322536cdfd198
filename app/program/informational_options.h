// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// --version and --help: answered on standard output before any window or
// display is needed. Every other argument is left to Qt.
#pragma once

#include <optional>

// The exit code when the command line asks for the version or the help,
// wherever among the arguments, after printing it (non-zero when standard
// output did not take it); nothing otherwise.
std::optional<int> answerInformationalOption(int argc, char **argv);
