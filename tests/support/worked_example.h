// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The example the window tests type first: four points, one segment.
#pragma once

#include <QString>

namespace testing_support {

inline const QString workedCount = QStringLiteral("4");
inline const QString workedCoordinates = QStringLiteral("10, 10, 40, 60, 80, 60, 110, 10");

} // namespace testing_support
