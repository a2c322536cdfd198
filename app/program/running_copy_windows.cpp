// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "program/running_copy.h"

#include <string>

#include <windows.h>

void markThisCopyRunning()
{
    // In the global namespace for a copy in another user's session too, and in
    // the session's own in case the global one is refused. The handles stay
    // open until the process ends.
    for (const std::wstring prefix : {L"Global\\", L"Local\\"})
        CreateMutexW(nullptr, FALSE, (prefix + runningCopyMarkName).c_str());
}
