// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The options that make a picture without the window: which ones the
// command line gives, checked before anything is drawn or written.
#pragma once

#include "formats/picture_formats.h"

#include "plot/curve_option_table.h"
#include "plot/curve_options.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct PictureOptions {
    // "-" stands for standard output.
    std::string output;
    const PictureFormat *format = &pictureFormats().front();
    // The two fields' texts, exactly as given.
    std::string countText;
    std::string pointsText;
    bool pointsFromStandardInput = false;
    // A file the curve is read from, in place of the two texts; empty if none.
    std::string inputPath;
    // The designed drawing area.
    int width = 770;
    int height = 504;
    double scale = 1.0;
    // The picture is the curve's basis functions (the window's Show Basis
    // Functions) in place of the curve.
    bool basisFunctions = false;
    // The curve's options given (a switch as "yes"), each a value of its
    // own: set over the kept curve's (--input), or the defaults.
    std::vector<std::pair<const Unit1::CurveOption *, std::string>> curveOptions;

    // The options given, set over `kept`.
    Unit1::CurveOptions curveOptionsOver(Unit1::CurveOptions kept) const;
    // Whether the curve's option of that key was given.
    bool gives(std::string_view key) const;
};

// Either the options, or why the command line is not a valid one.
struct PictureCommand {
    PictureOptions options;
    std::string usageError;
};

inline constexpr int largestSide = 32767;
inline constexpr double largestScale = 8.0;

// Whether the argument is one of the picture's options (or, for the long
// ones, the option with its value after "=").
bool isPictureOption(std::string_view argument);

// For an argument that is one of the picture's options: whether the next
// argument is its value (a long option without "=value" that takes one, or
// -o alone). None for any other argument.
std::optional<bool> pictureOptionTakesNext(std::string_view argument);

// Nothing when no argument before "--" is one of the picture's options: the
// window's command line, which Qt reads. Otherwise every argument must be
// one of them; "--" ends them, and the picture takes no argument after it.
// An option's value may start with "-" ("-o -o.png"); one left out before
// another option, or before "--", is said to be missing.
std::optional<PictureCommand> parsePictureCommand(const std::vector<std::string> &arguments);
