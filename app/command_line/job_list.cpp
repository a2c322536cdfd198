// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "command_line/job_list.h"

namespace {

// Splits a text of picture jobs into numbered lines of words, much as a shell would. jobLines
// drops a leading byte-order mark, cuts at line feeds and passes each line to wordsOf, which walks
// it once and gives back its words, with an error if a quote stays open. The lines are views into
// the caller's text, while the words are copies that outlive it.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

JobLine wordsOf(std::string_view line, int number)
{
    JobLine job;
    job.number = number;
    std::string word;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            if (inWord)
                job.words.push_back(std::move(word));
            word.clear();
            inWord = false;
            continue;
        }
        if (c == '#' && !inWord)
            break;
        // Set before quotes are looked at, so that '' gives an empty word instead of none; it also
        // keeps the # in a#b as text.
        inWord = true;
        if (c == '\\') {
            if (i + 1 < line.size())
                word += line[++i];
            continue;
        }
        if (c == '\'' || c == '"') {
            const std::size_t start = i + 1;
            std::size_t end = start;
            for (; end < line.size() && line[end] != c; ++end) {
                if (c == '"' && line[end] == '\\' && end + 1 < line.size() &&
                    (line[end + 1] == '"' || line[end + 1] == '\\'))
                    word += line[++end];
                else
                    word += line[end];
            }
            if (end >= line.size()) {
                job.error = std::string("the quote ") + c + " is not closed";
                return job;
            }
            // The closing quote, which the loop's ++i steps over. The word stays open, so a'b c'd
            // is the one word "ab cd".
            i = end;
            continue;
        }
        word += c;
    }
    if (inWord)
        job.words.push_back(std::move(word));
    return job;
}

} // namespace

std::vector<JobLine> jobLines(std::string_view list)
{
    if (list.starts_with(byteOrderMark))
        list.remove_prefix(byteOrderMark.size());
    std::vector<JobLine> jobs;
    int number = 0;
    while (!list.empty()) {
        const std::size_t end = list.find('\n');
        std::string_view line = list.substr(0, end);
        list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
        // Counted before empty lines are dropped, so that a job on the third line has number 3
        // whatever stands above it.
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        JobLine job = wordsOf(line, number);
        if (!job.words.empty() || !job.error.empty())
            jobs.push_back(std::move(job));
    }
    return jobs;
}
