// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A disk that takes its time, preloaded into the program by a test: fsync
// waits while the file named by SPLINE_TEST_HOLD_FLUSH exists (half a minute
// at most), so that the test can act while the program's new file is there
// and unfinished. Without the variable, fsync is the system's own.
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

extern "C" int fsync(int fd)
{
    if (const char *hold = std::getenv("SPLINE_TEST_HOLD_FLUSH")) {
        const timespec step{0, 10'000'000};
        for (int waited = 0; waited < 3000 && ::access(hold, F_OK) == 0; ++waited)
            ::nanosleep(&step, nullptr);
    }
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd);
}
