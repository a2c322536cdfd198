// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The built program asked to end at the earliest moment it can take the
// request: the signal is sent at once after fork, and again and again until
// the program has ended, while the child holds it blocked (as a parent's
// mask would), so that it waits through the loader and the static
// initialisers and arrives the moment main catches it. Every run must end
// with exit code 0, as through the close box.
#include "support/table_cases.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string programPath;

struct SignalCase {
    const char *name;
    int signal;
    friend void PrintTo(const SignalCase &c, std::ostream *out) { *out << c.name; }
};

// How a child ended, as a shell tells it: the exit code, or 128 and the signal.
int shellStatus(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

// Starts the program with the termination signals blocked and sends it
// `signal` from the moment of fork until it ends; its status, or none if it
// did not end before the deadline (then it is killed).
std::optional<int> runAskedToEnd(int signal)
{
    sigset_t blocked, before;
    sigemptyset(&blocked);
    for (const int s : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&blocked, s);
    // Blocked before fork, so that no signal can reach the child unblocked.
    sigprocmask(SIG_BLOCK, &blocked, &before);
    const pid_t child = fork();
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Blocked, not ignored: one that the test's own starter ignores
        // (nohup) would be ignored by the program too, as it should be.
        for (const int s : {SIGTERM, SIGINT, SIGHUP})
            std::signal(s, SIG_DFL);
        execl(programPath.c_str(), programPath.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    if (child < 0)
        return std::nullopt;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        ::kill(child, signal);
        if (waitpid(child, &status, WNOHANG) == child)
            return shellStatus(status);
        // A signal every millisecond: often enough to meet every stage of
        // the start, rarely enough to leave the cores to the program.
        const timespec pause{0, 1000000};
        nanosleep(&pause, nullptr);
    }
    ::kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return std::nullopt;
}

class EarlyTermination : public ::testing::TestWithParam<SignalCase> {};

TEST_P(EarlyTermination, EndsWithExitCodeZeroEveryTime)
{
    constexpr int runs = 10;
    for (int run = 0; run < runs; ++run) {
        const std::optional<int> status = runAskedToEnd(GetParam().signal);
        ASSERT_TRUE(status) << "run " << run << ": the program did not end within a minute";
        ASSERT_EQ(*status, 0) << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, EarlyTermination,
                         ::testing::Values(SignalCase{"term", SIGTERM}, SignalCase{"interrupt", SIGINT},
                                           SignalCase{"hangUp", SIGHUP}),
                         testing_support::CaseName{});

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
        return 2;
    }
    programPath = argv[1];
    return RUN_ALL_TESTS();
}
