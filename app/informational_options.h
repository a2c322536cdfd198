// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// --version and --help: answered on standard output before any window or
// display is needed. Every other argument is left to Qt.
#pragma once

#include <optional>

// The exit code when the command line asks only for the version or the help,
// after printing it; nothing otherwise.
std::optional<int> answerInformationalOption(int argc, char **argv);
