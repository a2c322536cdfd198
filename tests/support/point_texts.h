// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Coordinate lists as a user types them: "x, y, x, y, ..." with point p at
// (x(p), y(p)); each function gives a number or the text to write.
#pragma once

#include <string>
#include <type_traits>

namespace testing_support {

template <typename Value>
std::string coordinateText(const Value &value)
{
    if constexpr (std::is_convertible_v<Value, std::string>)
        return value;
    else
        return std::to_string(value);
}

template <typename X, typename Y>
std::string pointListText(int count, X &&x, Y &&y)
{
    std::string text;
    for (int p = 0; p < count; ++p)
        text += coordinateText(x(p)) + ", " + coordinateText(y(p)) + ", ";
    return text;
}

} // namespace testing_support
