// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "command_line/picture_options.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

namespace {

// Every argument after it is an operand, as for GNU tools.
constexpr std::string_view endOfOptions = "--";

struct OptionName {
    std::string_view name;
    bool takesValue;
};

// The picture's own options, then the curve's from their table: a switch
// takes no value.
const std::vector<OptionName> longOptions = [] {
    std::vector<OptionName> options{
        {"output", true}, {"format", true}, {"count", true}, {"points", true},
        {"size", true},   {"scale", true},  {"input", true}, {"basis-functions", false},
    };
    for (const Unit1::CurveOption &option : Unit1::curveOptionTable())
        options.push_back({option.key, !option.isSwitch});
    return options;
}();

const OptionName *longOptionNamed(std::string_view name)
{
    for (const OptionName &option : longOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

// The long option an argument names: "--name" or "--name=value".
const OptionName *longOptionOf(std::string_view argument)
{
    if (argument.size() < 3 || argument.substr(0, 2) != "--")
        return nullptr;
    const std::string_view body = argument.substr(2);
    return longOptionNamed(body.substr(0, body.find('=')));
}

bool isShortOutput(std::string_view argument)
{
    return argument.size() >= 2 && argument.substr(0, 2) == "-o";
}

// Whether an argument where a value is due shows the value left out: an
// option as it is written on its own, or the end of the options. Anything
// else is the value, whatever it starts with ("-o -o.png").
bool leavesTheValueOut(std::string_view argument)
{
    return longOptionOf(argument) != nullptr || argument == "-o" || argument == endOfOptions;
}

// A side of the drawing area: digits only, 1 to largestSide.
std::optional<int> sideOf(std::string_view text)
{
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > largestSide)
        return std::nullopt;
    return value;
}

// The point is the decimal separator whatever the locale: a script's
// options must not change meaning with the user's settings.
std::optional<double> scaleOf(std::string_view text)
{
    double value = 0;
    const char *const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) || value < 1.0 ||
        value > largestScale)
        return std::nullopt;
    return value;
}

// The format a file name's suffix names, if any.
const PictureFormat *formatOfName(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // A name that is all suffix (".png") names no format.
    const PictureFormat *format = pictureFormatOfName(name);
    return format && format->suffix.size() < name.size() ? format : nullptr;
}

PictureCommand failed(std::string why)
{
    PictureCommand command;
    command.usageError = std::move(why);
    return command;
}

} // namespace

bool PictureOptions::gives(std::string_view key) const
{
    for (const auto &[option, value] : curveOptions)
        if (option->key == key)
            return true;
    return false;
}

Unit1::CurveOptions PictureOptions::curveOptionsOver(Unit1::CurveOptions kept) const
{
    for (const auto &[option, value] : curveOptions)
        option->setValue(kept, value);
    return kept;
}

std::optional<bool> pictureOptionTakesNext(std::string_view argument)
{
    if (isShortOutput(argument))
        return argument.size() == 2;
    const OptionName *option = longOptionOf(argument);
    if (!option)
        return std::nullopt;
    return option->takesValue && argument.find('=') == std::string_view::npos;
}

bool isPictureOption(std::string_view argument)
{
    return longOptionOf(argument) != nullptr || isShortOutput(argument);
}

std::optional<PictureCommand> parsePictureCommand(const std::vector<std::string> &arguments)
{
    bool asked = false;
    for (const std::string &argument : arguments) {
        if (argument == endOfOptions)
            break;
        asked = asked || isPictureOption(argument);
    }
    if (!asked)
        return std::nullopt;

    // Each option's value as given, once at most; the arguments that are
    // no option, in their order.
    std::vector<std::optional<std::string>> given(longOptions.size());
    std::vector<std::string> operands;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const OptionName *option = nullptr;
        std::optional<std::string> value;
        if (argument == endOfOptions) {
            operands.insert(operands.end(), arguments.begin() + std::ptrdiff_t(i + 1), arguments.end());
            break;
        }
        if (isShortOutput(argument)) {
            option = longOptionNamed("output");
            if (argument.size() > 2)
                value = std::string(argument.substr(2));
        } else if ((option = longOptionOf(argument))) {
            if (const std::size_t equals = argument.find('='); equals != std::string_view::npos)
                value = std::string(argument.substr(equals + 1));
        } else if (argument.size() > 1 && argument[0] == '-') {
            return failed("unknown option '" + std::string(argument) + "'");
        } else {
            operands.emplace_back(argument);
            continue;
        }
        const std::string name = "--" + std::string(option->name);
        if (!option->takesValue && value)
            return failed("option " + name + " takes no value");
        if (option->takesValue && !value) {
            // The next argument, unless the value was left out before
            // another option.
            if (i + 1 >= arguments.size() || leavesTheValueOut(arguments[i + 1]))
                return failed("option " + name + " needs a value");
            value = arguments[++i];
        }
        auto &slot = given[std::size_t(option - longOptions.data())];
        if (slot)
            return failed("option " + name + " given twice");
        slot = value.value_or(std::string());
    }
    // The picture is made from its options alone.
    if (!operands.empty())
        return failed("unexpected argument '" + operands.front() + "'");
    const auto valueOf = [&](std::string_view name) -> const std::optional<std::string> & {
        return given[std::size_t(longOptionNamed(name) - longOptions.data())];
    };

    PictureCommand command;
    PictureOptions &options = command.options;
    if (!valueOf("output"))
        return failed("a picture needs --output FILE (or -o FILE)");
    options.output = *valueOf("output");
    if (options.output.empty())
        return failed("option --output needs a file name");

    if (const auto &format = valueOf("format")) {
        const PictureFormat *named = pictureFormatNamed(*format);
        if (!named)
            return failed("unknown format '" + *format + "' (" + pictureFormatNames() + ")");
        options.format = named;
    } else if (options.output == "-") {
        return failed("standard output needs --format " + pictureFormatNames());
    } else if (const PictureFormat *byName = formatOfName(options.output)) {
        options.format = byName;
    } else {
        return failed("cannot tell the format of '" + options.output + "': name it " + pictureFormatSuffixes() +
                      ", or give --format");
    }

    if (const auto &input = valueOf("input")) {
        // The file holds both texts: either one beside it would be ignored.
        if (valueOf("count") || valueOf("points"))
            return failed("option --input takes the place of --count and --points");
        if (input->empty())
            return failed("option --input needs a file name");
        options.inputPath = *input;
    }
    if (const auto &count = valueOf("count"))
        options.countText = *count;
    if (const auto &points = valueOf("points")) {
        options.pointsFromStandardInput = *points == "-";
        if (!options.pointsFromStandardInput)
            options.pointsText = *points;
    }
    if (const auto &size = valueOf("size")) {
        const std::size_t by = size->find_first_of("xX");
        const auto width = by == std::string::npos ? std::nullopt : sideOf(std::string_view(*size).substr(0, by));
        const auto height = by == std::string::npos ? std::nullopt : sideOf(std::string_view(*size).substr(by + 1));
        if (!width || !height)
            return failed("size '" + *size + "' is not WIDTHxHEIGHT, each from 1 to " + std::to_string(largestSide));
        options.width = *width;
        options.height = *height;
    }
    for (const Unit1::CurveOption &option : Unit1::curveOptionTable()) {
        const auto &value = valueOf(option.key);
        if (!value)
            continue;
        // A switch given turns it on.
        const std::string text = option.isSwitch ? std::string("yes") : *value;
        Unit1::CurveOptions tried;
        if (!option.setValue(tried, text)) {
            // A long value (a list of knots) quoted by its start.
            const std::string quoted = value->size() > 64 ? value->substr(0, 60) + "..." : *value;
            return failed(std::string(option.key) + " '" + quoted + "'" + std::string(option.notAValue));
        }
        options.curveOptions.emplace_back(&option, text);
    }
    options.basisFunctions = valueOf("basis-functions").has_value();
    // The basis functions are a picture: the curve's own formats hold a curve.
    if (options.basisFunctions && options.format->name != "png" && options.format->name != "svg" &&
        options.format->name != "pdf")
        return failed("option --basis-functions makes a picture: png, svg or pdf, not " +
                      std::string(options.format->name));
    if (const auto &scale = valueOf("scale")) {
        if (!options.format->scales)
            return failed("option --scale is for PNG pictures only");
        const auto value = scaleOf(*scale);
        if (!value)
            return failed("scale '" + *scale + "' is not a number from 1 to 8");
        options.scale = *value;
    }
    return command;
}
