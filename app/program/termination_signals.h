// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// SIGTERM, SIGINT and SIGHUP (a session ending, Ctrl+C in a terminal, a
// closed terminal) close the main window as its close box does, so the
// program ends the usual way, with exit code 0. A signal ignored by whoever
// started the program (nohup's SIGHUP) stays ignored.
#pragma once

class QWidget;

// Catches the signals from this call on (main makes it first): one that
// arrives before the window exists waits for it, and one that was sent
// while they were blocked is taken now. Before main the system's default
// ends the program.
void catchTerminationSignals();

// Closes window, and so ends the program, at the first signal caught, also
// one caught before this call.
void closeOnTerminationSignals(QWidget *window);

// For a run without a window: the signals end the program as they end any
// (a command reading a pipe must stop at Ctrl+C), one caught before this
// call included.
void endOnTerminationSignals();

// A write beyond the file-size limit (ulimit -f) fails with "File too large"
// and is reported as any failed write, the unfinished file removed, where
// the system's default would end the program at once (POSIX; Windows has
// no such signal).
void keepRunningAtTheFileSizeLimit();
