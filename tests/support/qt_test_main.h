// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Qt Test's main for the window tests: the program's own application object,
// so that errors reach its standard handler as they do in the program.
#pragma once

#include "tapplication.h"

#include <QTest>

#define SPLINE_QTEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        TApplication application(argc, argv);                                                                          \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
