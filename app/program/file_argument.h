// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The file `spline FILE` opens (a desktop's Open With passes it so).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Of the arguments the toolkit left (the program's name first): the first
// that is no option, or the one right after "--", which ends the options
// (`spline -- -x.png` opens -x.png).
std::optional<QString> fileArgument(const QStringList &arguments);

// The arguments the toolkit left, each name with its very bytes (POSIX) or
// as the system holds it (Windows).
QStringList argumentsLeft(int argc, char **argv);
