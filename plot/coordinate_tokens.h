// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The coordinate scanner's one step, shared by getCoords and by whatever
// needs to know where getCoords finds each token (the point list editor).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Unit1 {

// Takes the token that begins at the 1-based position pos of text, of which
// only the first length bytes count: appends its bytes but the commas to
// token (when given) and returns the position of the space that ends it, or
// length + 1 when the text ends first. The next token begins one further on.
std::int32_t scanToken(std::string_view text, std::int32_t length, std::int32_t pos, std::string *token);

} // namespace Unit1
