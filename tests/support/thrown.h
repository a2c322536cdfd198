// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The error a call raises, caught so that a test can look at it.
#pragma once

#include "plot/errors.h"

#include <optional>
#include <string>
#include <utility>

namespace testing_support {

// The error of type Error the call raised; none if it returned.
template <typename Error = Unit1::EConvertError, typename Call>
std::optional<Error> errorFrom(Call &&call)
{
    try {
        std::forward<Call>(call)();
    } catch (const Error &error) {
        return error;
    }
    return std::nullopt;
}

// Its message, or a text that no message can be if the call returned.
template <typename Error = Unit1::EConvertError, typename Call>
std::string messageOf(Call &&call)
{
    const std::optional<Error> error = errorFrom<Error>(std::forward<Call>(call));
    return error ? error->Message() : std::string("<no error>");
}

} // namespace testing_support
