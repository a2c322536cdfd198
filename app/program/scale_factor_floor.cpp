// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "program/scale_factor_floor.h"

#include <QList>

#include <cstdio>

std::optional<QByteArray> scaleFactorsRaisedToOne(const QByteArray &value)
{
    QList<QByteArray> factors = value.split(';');
    bool raised = false;
    for (QByteArray &factor : factors) {
        const qsizetype equals = factor.lastIndexOf('=');
        const QByteArray number = factor.mid(equals + 1).trimmed();
        bool isNumber = false;
        const double scale = number.toDouble(&isNumber);
        // Qt itself ignores what is not a positive number.
        if (isNumber && scale > 0 && scale < 1) {
            factor = factor.left(equals + 1) + '1';
            raised = true;
        }
    }
    if (!raised)
        return std::nullopt;
    return factors.join(';');
}

void raiseScaleFactorsBelowOne()
{
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        if (!qEnvironmentVariableIsSet(name))
            continue;
        const QByteArray value = qgetenv(name);
        if (const auto raised = scaleFactorsRaisedToOne(value)) {
            std::fprintf(stderr, "spline: %s=%s is below 1, which Qt's widgets cannot draw; using %s\n", name,
                         value.constData(), raised->constData());
            qputenv(name, *raised);
        }
    }
}
