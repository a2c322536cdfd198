// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Writes the man page from its template with the curve's options filled in
// from their table, so that the page lists every option the program takes:
// the line ".\" curve-options synopsis" becomes their synopsis, the line
// ".\" curve-options" their paragraphs.
//
//   man_page_options TEMPLATE OUTPUT
#include "plot/curve_option_table.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// A name as roff sets it: every hyphen a minus sign.
std::string roff(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    return out;
}

std::string lowerCase(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

std::string synopsis()
{
    std::string text;
    for (const Unit1::CurveOption &option : Unit1::curveOptionTable()) {
        if (option.isSwitch)
            text += ".RB [ \\-\\-" + roff(option.key) + " ]\n";
        else
            text += ".RB [ \\-\\-" + roff(option.key) + "\n.IR " + lowerCase(option.valueName) + " ]\n";
    }
    return text;
}

std::string paragraphs()
{
    std::string text;
    for (const Unit1::CurveOption &option : Unit1::curveOptionTable()) {
        text += ".TP\n";
        if (option.isSwitch)
            text += ".B \\-\\-" + roff(option.key) + "\n";
        else
            text += ".BI \"\\-\\-" + roff(option.key) + " \" " + lowerCase(option.valueName) + "\n";
        text += std::string(option.manual) + "\n";
    }
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: man_page_options TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "man_page_options: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::ostringstream page;
    for (std::string line; std::getline(in, line);) {
        if (line == ".\\\" curve-options synopsis")
            page << synopsis();
        else if (line == ".\\\" curve-options")
            page << paragraphs();
        else
            page << line << '\n';
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << page.str();
    out.close();
    if (!out) {
        std::cerr << "man_page_options: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
