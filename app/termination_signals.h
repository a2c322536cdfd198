// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// SIGTERM, SIGINT and SIGHUP (a session ending, Ctrl+C in a terminal, a
// closed terminal) close the main window as its close box does, so the
// program ends the usual way, with exit code 0.
#pragma once

class QWidget;

void closeOnTerminationSignals(QWidget *window);
