// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Qt Test's main for the window tests: the program's own application object,
// so that errors reach its standard handler as they do in the program.
#pragma once

#include "window/tapplication.h"

#include <QProcessEnvironment>
#include <QTest>

namespace testing_support {

// Wine hands no QT_ variable on to a Windows program and sets some of its
// own (LOCALAPPDATA) from the prefix, so under Wine the tests pass each
// variable as SPLINE_TEST_...; they take effect here, before Qt starts.
inline void takeVariablesPassedUnderAnotherName()
{
#ifdef _WIN32
    const QString prefix = QStringLiteral("SPLINE_TEST_");
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : environment.keys()) {
        if (name.startsWith(prefix))
            qputenv(qPrintable(name.mid(prefix.size())), environment.value(name).toLocal8Bit());
    }
#endif
}

} // namespace testing_support

#define SPLINE_QTEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        testing_support::takeVariablesPassedUnderAnotherName();                                                        \
        TApplication application(argc, argv);                                                                          \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
