// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "picture/record_difference.h"

#include <algorithm>

bool comparable(const DrawingRecord &shown, const DrawingRecord &next)
{
    const auto resizes = [](const DrawingRecord &record) {
        return std::any_of(record.steps().begin(), record.steps().end(),
                           [](const DrawingRecord::Step &step) { return step.kind == DrawingRecord::Step::Kind::Resize; });
    };
    return shown.startSize() == next.startSize() && shown.size() == next.size() &&
           shown.blankColor() == next.blankColor() && !resizes(shown) && !resizes(next);
}

RecordDifference differingSteps(const DrawingRecord &shown, const DrawingRecord &next)
{
    const std::vector<DrawingRecord::Step> &before = shown.steps(), &after = next.steps();
    RecordDifference difference;
    // The same steps at the start and at the end match; so does whatever
    // lies at the same place between them, when as many steps lie there.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const std::size_t beforeCount = before.size() - head - tail, afterCount = after.size() - head - tail;
    // Between the two: step i of both from the start matches, up to a split,
    // and from the end after it; the split that matches the most, in one
    // pass over the middle.
    const std::size_t common = std::min(beforeCount, afterCount);
    const std::size_t beforeShift = beforeCount - common, afterShift = afterCount - common;
    // Each pair compared once: whether step i of the middle is the same
    // counted from the start, and counted from the end.
    std::vector<char> fromStart(common), fromEnd(common);
    for (std::size_t i = 0; i < common; ++i) {
        fromStart[i] = before[head + i] == after[head + i];
        fromEnd[i] = beforeShift == afterShift ? fromStart[i]
                                               : before[head + beforeShift + i] == after[head + afterShift + i];
    }
    // With split s, i < s matches from the start and i >= s from the end.
    std::size_t split = 0, matched = 0;
    for (std::size_t i = 0; i < common; ++i)
        matched += std::size_t(fromEnd[i]);
    std::size_t bestMatched = matched;
    for (std::size_t s = 1; s <= common && beforeShift != afterShift; ++s) {
        matched += std::size_t(fromStart[s - 1]) - std::size_t(fromEnd[s - 1]);
        if (matched > bestMatched) {
            bestMatched = matched;
            split = s;
        }
    }
    for (std::size_t i = 0; i < common; ++i) {
        if (i < split ? fromStart[i] : fromEnd[i])
            continue;
        difference.erased.push_back(head + (i < split ? i : beforeShift + i));
        difference.drawn.push_back(head + (i < split ? i : afterShift + i));
    }
    // The steps beyond the common length lie between the two parts.
    for (std::size_t i = 0; i < beforeShift; ++i)
        difference.erased.push_back(head + split + i);
    for (std::size_t i = 0; i < afterShift; ++i)
        difference.drawn.push_back(head + split + i);
    return difference;
}
