// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The yardstick for the picture command: a Qt program that starts its
// application on the offscreen platform, as the command does, and exits.
#include <QGuiApplication>

#include <string>

int main(int argc, char *argv[])
{
    std::string platformOption = "-platform", platform = "offscreen";
    char *qtArguments[] = {argc > 0 ? argv[0] : platform.data(), platformOption.data(), platform.data(), nullptr};
    int qtArgumentCount = 3;
    QGuiApplication application(qtArgumentCount, qtArguments);
    return 0;
}
