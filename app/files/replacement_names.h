// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The names a replacement's new file takes beside the old one: hidden, short
// (a name near the length limit still leaves room), and random.
#pragma once

#include <QString>

inline constexpr char replacementNamePattern[] = ".spline-*.tmp";

QString newReplacementName();
