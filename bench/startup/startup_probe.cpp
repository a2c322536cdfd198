// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Times programs from their start to the first painted frame of their window
// titled "Form1", and reads their peak memory, over many interleaved runs in
// one X connection (which also keeps the X server from resetting between
// runs). Prints the medians and the ratio of each program to the first.
//
//   startup_probe RUNS PROGRAM...
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A viewable top-level window with the given title, or 0.
Window findWindow(Display *display, const char *title)
{
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char *name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            XWindowAttributes attributes;
            if (std::strcmp(name, title) == 0 && XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                found = children[i];
            XFree(name);
        }
    }
    XFree(children);
    return found;
}

// Whether the window shows painted pixels at a spot that only the window's
// background covers (an unpainted window reads black on Xvfb).
bool painted(Display *display, Window window)
{
    XImage *image = XGetImage(display, window, 5, 640, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel != 0;
}

long peakKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

struct Sample {
    double milliseconds;
    long kilobytes;
};

bool measure(Display *display, const char *program, Sample &sample)
{
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    bool ok = false;
    while (Clock::now() - start < std::chrono::seconds(10)) {
        const Window window = findWindow(display, "Form1");
        if (window && painted(display, window)) {
            sample.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            ok = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // Let it settle, as a user would see it, before reading its peak.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sample.kilobytes = peakKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // Wait until the window is gone before the next start.
    while (findWindow(display, "Form1"))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ok;
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::vector<const char *> programs(argv + 2, argv + argc);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    std::vector<std::vector<Sample>> samples(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            // Alternate the order so neither program always goes first.
            const std::size_t which = run % 2 ? programs.size() - 1 - k : k;
            Sample sample{};
            if (!measure(display, programs[which], sample)) {
                std::fprintf(stderr, "%s showed no painted window\n", programs[which]);
                return 1;
            }
            samples[which].push_back(sample);
        }
    }
    XCloseDisplay(display);

    double firstTime = 0;
    long firstPeak = 0;
    for (std::size_t k = 0; k < programs.size(); ++k) {
        std::vector<double> times;
        std::vector<long> peaks;
        for (const Sample &s : samples[k]) {
            times.push_back(s.milliseconds);
            peaks.push_back(s.kilobytes);
        }
        const double time = median(times);
        const long peak = median(peaks);
        if (k == 0) {
            firstTime = time;
            firstPeak = peak;
        }
        std::printf("%-40s first frame %7.1f ms (x%.3f)   peak memory %7ld kB (x%.3f)\n", programs[k], time,
                    time / firstTime, peak, double(peak) / double(firstPeak));
    }
    return 0;
}
