// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The new file of a replacement under way (POSIX). Until it takes the name it
// is unfinished, and a signal that ends the program meanwhile would leave it
// beside the old file; its name is kept here, so that the handler of such a
// signal can remove it first.
#pragma once

#include <QByteArray>

// Removes the unfinished files, of every replacement under way. Async-signal-
// safe: made for a signal handler that then ends the program.
void removeUnfinishedReplacement() noexcept;

// For the replacement itself, each with every signal blocked: the file just
// created under name, and the moment it took the place it was made for (or
// is about to be removed). A name too long to keep is not kept. Each thread
// keeps its own, so that several replacements may be under way at once.
void noteUnfinishedReplacement(const QByteArray &name) noexcept;
void forgetUnfinishedReplacement() noexcept;
