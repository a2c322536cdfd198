// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Where the program keeps what it remembers between runs (the last curve,
// the files opened and saved lately): "spline" in the user's state folder,
// $XDG_STATE_HOME or else ~/.local/state, and on Windows the local
// application data folder. State, not configuration: losing it loses
// nothing a person made on purpose, and nothing in it changes how the
// program behaves.
#pragma once

#include <QString>

// The folder, not necessarily there yet; empty where none can be found.
QString stateFolder();

// The file name in it, its folder made first; empty with why set when the
// folder cannot be made.
QString stateFilePath(const QString &name, QString *why);
