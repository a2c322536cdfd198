// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The termination signals: one caught before the window exists still closes
// it, a burst of thousands while the event loop is busy never blocks the
// thread that takes them, and the program ends as through the close box;
// one its starter ignored (nohup's SIGHUP) stays ignored.
#include "program/termination_signals.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <unistd.h>

class TerminationSignalsTest : public QObject {
    Q_OBJECT

private slots:
    // Run first: the signals are caught from the first catchTerminationSignals on.
    void aSignalTheStarterIgnoredStaysIgnored()
    {
        // As nohup starts a program.
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        QCOMPARE(sigaction(SIGHUP, &ignore, nullptr), 0);
        catchTerminationSignals();

        QWidget window;
        closeOnTerminationSignals(&window);
        window.show();
        ::kill(::getpid(), SIGHUP);
        // A byte the handler wrote would be taken by this pass of the loop.
        QCoreApplication::processEvents();
        QVERIFY(window.isVisible());
        struct sigaction now = {};
        QCOMPARE(sigaction(SIGHUP, nullptr, &now), 0);
        QVERIFY(now.sa_handler == SIG_IGN);

        // The others still close it.
        ::kill(::getpid(), SIGTERM);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window.isVisible());

        // The next test's start, with nothing ignored.
        ignore.sa_handler = SIG_DFL;
        QCOMPARE(sigaction(SIGHUP, &ignore, nullptr), 0);
    }

    void aSignalBeforeTheWindowAndABurstWhileBusyEndTheLoopWithZero()
    {
        catchTerminationSignals();
        // Before any window: the signal waits.
        ::kill(::getpid(), SIGTERM);

        QWidget window;
        closeOnTerminationSignals(&window);
        window.show();
        // The event loop is not running: every signal's byte piles up. A
        // handler that waited for room would never return from one of these.
        for (int i = 0; i < 20000; ++i)
            ::kill(::getpid(), i % 3 == 0 ? SIGTERM : i % 3 == 1 ? SIGINT : SIGHUP);
        QVERIFY(window.isVisible());

        int closes = 0;
        connect(qApp, &QGuiApplication::lastWindowClosed, this, [&closes] { ++closes; });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window.isVisible());
        QCOMPARE(closes, 1);

        // The piled-up bytes were all taken: a later window stays until a
        // new signal comes.
        QWidget later;
        closeOnTerminationSignals(&later);
        later.show();
        // A byte left over would be delivered by this pass of the loop.
        QCoreApplication::processEvents();
        QVERIFY(later.isVisible());
        ::kill(::getpid(), SIGHUP);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!later.isVisible());
    }
};

int main(int argc, char **argv)
{
    // Whatever the test's starter ignores (nohup), these are the default.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, SIG_DFL);
    QApplication application(argc, argv);
    TerminationSignalsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "termination_signals_test.moc"
