// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The list of pictures split into lines and words, as a shell splits them.
#include "command_line/job_list.h"

#include "support/table_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// One case: list is the whole text given to jobLines, and lines is what must come back, in order.
struct Split {
    std::string name;
    std::string list;
    std::vector<JobLine> lines;
};

// Leaving error out asks for an empty one, which is what a line whose quotes all close must
// report.
JobLine line(int number, Words words, std::string error = {})
{
    return {number, std::move(words), std::move(error)};
}

const Split splits[] = {
    {"plain", "a.png 4 1,2\n", {line(1, {"a.png", "4", "1,2"})}},
    {"single_quotes_keep_everything", "a.png 4 '10, 10, \"x\" \\\\'\n", {line(1, {"a.png", "4", "10, 10, \"x\" \\\\"})}},
    {"double_quotes_keep_all_but_two_escapes", "a 4 \"1, \\\"2\\\" \\\\ \\n\"\n", {line(1, {"a", "4", "1, \"2\" \\ \\n"})}},
    {"a_backslash_keeps_the_next", "a\\ b.png 4\n", {line(1, {"a b.png", "4"})}},
    {"quotes_inside_a_word", "x'y z'w\n", {line(1, {"xy zw"})}},
    {"an_empty_quoted_word", "a '' b\n", {line(1, {"a", "", "b"})}},
    {"tabs_and_runs_of_spaces", "\ta  \t b \n", {line(1, {"a", "b"})}},
    {"comments_and_blank_lines", "# heading\n\n   \na # after\nb#not\n", {line(4, {"a"}), line(5, {"b#not"})}},
    {"windows_line_ends", "a 1\r\nb 2\r\n", {line(1, {"a", "1"}), line(2, {"b", "2"})}},
    {"no_last_line_end", "a 1", {line(1, {"a", "1"})}},
    {"a_byte_order_mark", "\xEF\xBB\xBF" "a 1\n", {line(1, {"a", "1"})}},
    {"an_open_quote", "a 'b\nc \"d\n", {line(1, {"a"}, "the quote ' is not closed"), line(2, {"c"}, "the quote \" is not closed")}},
    {"a_nul_is_a_byte", std::string("a\0b 1\n", 6), {line(1, {std::string("a\0b", 3), "1"})}},
};

class JobList : public testing::TestWithParam<Split> {};

TEST_P(JobList, SplitsAsAShellWould)
{
    const std::vector<JobLine> lines = jobLines(GetParam().list);
    // Stops here on a wrong count, since the loop indexes both lists with the same i.
    ASSERT_EQ(lines.size(), GetParam().lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].number, GetParam().lines[i].number) << i;
        EXPECT_EQ(lines[i].words, GetParam().lines[i].words) << i;
        EXPECT_EQ(lines[i].error, GetParam().lines[i].error) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, JobList, testing::ValuesIn(splits), testing_support::CaseName());

} // namespace
