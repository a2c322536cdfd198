// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "program/termination_signals.h"

#include "files/unfinished_replacement.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may only write to a descriptor; the event loop reads the
// other end and does the rest.
int signalPipe[2] = {-1, -1};

// The signals whoever started the program ignored (nohup ignores SIGHUP, a
// shell's background job SIGINT): they stay ignored, or nohup would not
// keep the program running after the terminal closes.
sigset_t ignoredByStarter;

bool ignoredAtStart(int signal)
{
    return sigismember(&ignoredByStarter, signal) == 1;
}

void noteIgnoredSignals()
{
    sigemptyset(&ignoredByStarter);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGALRM}) {
        struct sigaction inherited = {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
            sigaddset(&ignoredByStarter, signal);
    }
}

void onSignal(int signal)
{
    // Never blocks: both ends are non-blocking, and when the socket is full
    // a byte is already waiting, which is all the event loop needs. The byte
    // is the signal, for a run without a window to end by it.
    const int savedErrno = errno;
    const char byte = char(signal);
    [[maybe_unused]] const auto written = ::send(signalPipe[0], &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    errno = savedErrno;
}

// The descriptor moved above the standard streams. Made before anything
// else, the socket would take the number of a stream the program was started
// without, and what is written there would go into the socket, unreported.
int aboveStandardStreams(int descriptor)
{
    if (descriptor > STDERR_FILENO)
        return descriptor;
    const int moved = ::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(descriptor);
    return moved;
}

// A run without a window ends at once, as any command does, but not before
// the file it was writing is gone: then the default action, given back by
// SA_RESETHAND, ends it with the signal's own exit status once this returns.
void endWithoutUnfinishedFile(int signal)
{
    removeUnfinishedReplacement();
    ::raise(signal);
}

} // namespace

void catchTerminationSignals()
{
    noteIgnoredSignals();
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    for (int &end : signalPipe)
        end = aboveStandardStreams(end);
    if (signalPipe[0] < 0 || signalPipe[1] < 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t caught;
    sigemptyset(&caught);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        if (ignoredAtStart(signal))
            continue;
        sigaction(signal, &action, nullptr);
        sigaddset(&caught, signal);
    }
    // A program started with them blocked (its parent's mask carries over)
    // would never hear them; one that came before this moment waits there
    // and is caught now. Every thread started later inherits this mask.
    pthread_sigmask(SIG_UNBLOCK, &caught, nullptr);
}

void closeOnTerminationSignals(QWidget *window)
{
    if (signalPipe[1] < 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window = QPointer<QWidget>(window)] {
        // A burst of signals asks once.
        char bytes[256];
        while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
        }
        if (window)
            window->close();
        // The close box's end even where the window was not far enough on
        // its way to the screen for its closing to end the program.
        QCoreApplication::quit();
    });
}

void endOnTerminationSignals()
{
    // Blocked while the handler changes, so that none slips between the
    // two; one caught before is raised again, now to end the program. A
    // command also ends by a closed pipe and by a timer (timeout -s ALRM),
    // which must not leave the file unfinished either.
    sigset_t caught, before;
    sigemptyset(&caught);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGALRM})
        sigaddset(&caught, signal);
    pthread_sigmask(SIG_BLOCK, &caught, &before);
    struct sigaction action = {};
    action.sa_handler = endWithoutUnfinishedFile;
    // One handler at a time: a second signal waits until the first has
    // removed the file and ended the program.
    action.sa_mask = caught;
    action.sa_flags = SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGALRM}) {
        // Ignored by whoever started it (a closed pipe then fails the write
        // with a message): they stay so.
        if (ignoredAtStart(signal))
            continue;
        sigaction(signal, &action, nullptr);
    }
    char byte = 0;
    const bool arrived = signalPipe[1] >= 0 && ::read(signalPipe[1], &byte, 1) == 1;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (arrived)
        ::raise(byte);
}

void keepRunningAtTheFileSizeLimit()
{
    ::signal(SIGXFSZ, SIG_IGN);
}
