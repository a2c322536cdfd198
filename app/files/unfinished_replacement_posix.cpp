// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "files/unfinished_replacement.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace {

// One place for each thread that replaces files (many pictures are written
// at once), each written only by its thread while no handler can run there,
// and published by its flag: a handler sees a whole name or none. A thread
// beyond the last place keeps no name.
constexpr int places = 64;
struct Unfinished {
    char name[PATH_MAX];
    std::atomic<bool> noted{false};
};
Unfinished unfinished[places];
std::atomic<int> placesTaken{0};
thread_local int place = -1;
static_assert(std::atomic<bool>::is_always_lock_free, "read from a signal handler");

Unfinished *thisThreadsPlace()
{
    if (place < 0) {
        const int taken = placesTaken.fetch_add(1);
        if (taken >= places)
            return nullptr;
        place = taken;
    }
    return &unfinished[place];
}

} // namespace

void removeUnfinishedReplacement() noexcept
{
    const int taken = std::min(placesTaken.load(), places);
    for (int p = 0; p < taken; ++p)
        if (unfinished[p].noted.exchange(false))
            ::unlink(unfinished[p].name);
}

void noteUnfinishedReplacement(const QByteArray &name) noexcept
{
    Unfinished *mine = thisThreadsPlace();
    if (!mine || std::size_t(name.size()) >= sizeof mine->name)
        return;
    std::memcpy(mine->name, name.constData(), std::size_t(name.size()) + 1);
    mine->noted.store(true);
}

void forgetUnfinishedReplacement() noexcept
{
    if (Unfinished *mine = thisThreadsPlace())
        mine->noted.store(false);
}
