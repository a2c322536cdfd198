// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "files/replacement_names.h"

#include <QRandomGenerator>

QString newReplacementName()
{
    return QStringLiteral(".spline-%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}
