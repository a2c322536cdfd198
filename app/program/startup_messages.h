// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Start-up without a graphical session. Qt would abort with a core dump and
// advice to reinstall; the program says in one line that it needs a display
// and which one it could not open, and exits with code 1.
#pragma once

// Holds back Qt's platform messages until the application has started, and
// turns a failure to open the display into that one line and exit code 1.
void holdStartupMessages(const char *programName);
// Puts Qt's own message handling back (without its note that the session
// has no runtime folder, which says nothing to do) and prints what was held
// back.
void releaseStartupMessages();
