// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A program run to its end from a benchmark (POSIX): its exit, its peak
// resident size, a folder of its own for what it writes.
#pragma once

#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace bench_support {

// Runs the program to its end, standard error to the null device (Qt's
// notes about the session would fill the report), standard input from
// input where one is named; whether it exited with 0, and its peak resident
// size in bytes.
inline bool run(const std::vector<std::string> &command, long long *peakBytes = nullptr, const char *input = nullptr)
{
    std::vector<char *> argv;
    for (const std::string &argument : command)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (input)
        posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    struct rusage usage {};
    while (wait4(child, &status, 0, &usage) == -1) {
    }
    if (peakBytes)
        *peakBytes = (long long)usage.ru_maxrss * 1024;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline std::string outputFolder()
{
    char folder[] = "/tmp/spline-bench-XXXXXX";
    return mkdtemp(folder) ? std::string(folder) : std::string("/tmp");
}

} // namespace bench_support
