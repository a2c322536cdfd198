// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A number as the kept curve's text and the command line's curve options
// write it: the shortest decimal that reads back to the same double, read
// back strictly (no sign but '-', no spaces, no hex, finite).
#pragma once

#include <optional>
#include <string_view>

namespace Unit1 {

std::optional<double> keptNumberOf(std::string_view text);

} // namespace Unit1
