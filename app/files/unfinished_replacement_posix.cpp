// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "files/unfinished_replacement.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace {

// Written only while no handler can run in this thread, and published by
// the flag: a handler sees a whole name or none.
char unfinishedName[PATH_MAX];
std::atomic<bool> unfinished{false};
static_assert(std::atomic<bool>::is_always_lock_free, "read from a signal handler");

} // namespace

void removeUnfinishedReplacement() noexcept
{
    if (unfinished.exchange(false))
        ::unlink(unfinishedName);
}

void noteUnfinishedReplacement(const QByteArray &name) noexcept
{
    if (std::size_t(name.size()) >= sizeof unfinishedName)
        return;
    std::memcpy(unfinishedName, name.constData(), std::size_t(name.size()) + 1);
    unfinished.store(true);
}

void forgetUnfinishedReplacement() noexcept
{
    unfinished.store(false);
}
