// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Many pictures in one run, into the folder -o names: each --input file as a
// picture of its own, and each line of the list --batch names (job_list.h),
// made by --jobs worker threads (the processor's cores by default), each
// picture the same bytes its own run would write. The other options apply to
// every picture; a line's own come first.
//
// A picture that cannot be made gets one line on standard error, naming it
// and saying why, and the others go on; the exit status is 1 when any
// failed. On a terminal, standard error shows the progress. Each file is
// replaced whole or not at all; a termination signal is taken between
// pictures: the files under way are finished, no other is begun, and the
// run ends by the signal, so that none is left half written.
#pragma once

#include <string>
#include <vector>

// Whether the arguments ask for many pictures: --batch or --jobs, or
// --input more than once.
bool isBatchCommand(const std::vector<std::string> &arguments);

// 0 when every picture was written, 1 when one was not, 2 for a command
// line that is not a valid one.
int runPictureBatch(const std::vector<std::string> &arguments);
