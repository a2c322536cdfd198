// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// On Windows a running copy holds a named mark for as long as it runs, so
// that the installer and the uninstaller can see it and leave its files alone
// (Windows keeps a running program's files from being replaced or removed).
// Elsewhere there is nothing to mark: a package manager may replace the files
// of a running program.
#pragma once

#ifdef _WIN32
// The mark's name; the installer looks for the same one (packaging/).
inline constexpr wchar_t runningCopyMarkName[] = L"io.github.splineplotter.spline.running";

// Takes the mark for the rest of the run; the system lets go of it when the
// process ends, however it ends.
void markThisCopyRunning();
#else
inline void markThisCopyRunning() {}
#endif
