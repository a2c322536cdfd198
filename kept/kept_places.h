// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Where each picture format keeps the curve's text (plot/curve_text.h),
// written and found by the same names: a PNG's iTXt keyword, an SVG's
// <metadata> element holding one element of the program's namespace, and a
// PDF's XMP packet holding one property of that namespace.
#pragma once

#include <string_view>

namespace kept {

inline constexpr std::string_view pngCurveKeyword = "spline-curve";
// A name only, never fetched.
inline constexpr std::string_view curveNamespace = "https://splineplotter.github.io/ns/curve";
inline constexpr std::string_view curveElement = "curve";
inline constexpr std::string_view svgNamespace = "http://www.w3.org/2000/svg";
inline constexpr std::string_view xmpOpeningTag = "<spline:curve>";
inline constexpr std::string_view xmpClosingTag = "</spline:curve>";

} // namespace kept
