// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A list of pictures to make, one a line, as a shell would split them:
//
//   # name          count  coordinates                              options
//   zigzag.png      4      '10, 10, 40, 60, 80, 60, 110, 10'       --degree 2
//   closed.svg      6      "10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20" --ends closed
//
// Words are separated by spaces or tabs. 'single quotes' keep everything up
// to the next one as it is; "double quotes" the same, but for \" and \\;
// outside quotes a backslash keeps the next character as it is. A # that
// begins a word begins a comment to the line's end; a line of no words is
// none. A line may end in CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct JobLine {
    int number = 0; // counted from 1
    std::vector<std::string> words;
    // Why the line cannot be split (a quote left open); empty if it can.
    std::string error;
};

// The lines of the list that hold words (or an error), in order. A UTF-8
// byte-order mark at the start is no text.
std::vector<JobLine> jobLines(std::string_view list);
