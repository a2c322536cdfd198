// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "svg_file.h"

#include "kept/kept_places.h"
#include "plot/curve_text.h"

#include "raster/curve_clipping.h"
#include "raster/line_clipping.h"

#include <cstdio>

namespace {

using kept::curveElement;
using kept::curveNamespace;

// As Qt writes a double with 12 significant digits: C's %.12g.
std::string number(double value)
{
    // Twelve significant digits, with trailing zeros dropped: 3.0 gives "3", 0.5 gives "0.5" and a
    // third gives "0.333333333333". The longest result, with sign and exponent, stays well within
    // 40 characters.
    char text[40];
    std::snprintf(text, sizeof text, "%.12g", value);
    return text;
}

std::string colourName(raster::Rgb color)
{
    // Room for exactly "#", six digits and the terminating zero. The masks keep each channel to
    // two digits and leave out the top byte, so 0xffff8000 gives "#ff8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", unsigned(color >> 16) & 0xff, unsigned(color >> 8) & 0xff,
                  unsigned(color) & 0xff);
    return text;
}

// The text of an element, escaped as Qt's writer escapes it.
void appendEscaped(std::string &out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            // Attribute values pass through here too, where a bare double quote would end the
            // value early.
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

// The writer's rules, as Qt's XML writer formats a document: each element
// on a line of its own, four spaces a level; an end tag on a line of its own
// after elements, right after text; an element with nothing in it closed as
// "<name/>".
class Document {
public:
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

    void start(std::string_view name, bool isEmpty = false)
    {
        // After text (only the kept curve's pieces), no line is begun.
        if (!finishStart(false))
            newLine(open_.size());
        text += '<';
        text += name;
        open_.emplace_back(name);
        // The tag stays open, without its ">", so that attributes can follow. The next call that
        // writes anything else closes it.
        inStart_ = true;
        inEmpty_ = isEmpty;
    }
    void empty(std::string_view name) { start(name, true); }
    void attribute(std::string_view name, std::string_view value)
    {
        // Valid only straight after start or empty, while the tag is still open.
        text += ' ';
        text += name;
        text += "=\"";
        appendEscaped(text, value);
        text += '"';
    }
    void characters(std::string_view value)
    {
        // Marks text as the last thing written, so the next tag or comment begins no line: added
        // white space would become part of the text.
        finishStart(true);
        appendEscaped(text, value);
    }
    void comment()
    {
        if (!finishStart(false))
            newLine(open_.size());
        text += "<!---->";
    }
    void end()
    {
        if (inEmpty_) {
            // For an element begun with empty, finishStart writes the "/>" and takes the name off
            // open_ itself.
            finishStart(false);
            return;
        }
        // A copy, because the name is still needed after pop_back.
        const std::string name = open_.back();
        if (inStart_) {
            text += "/>";
            inStart_ = false;
            open_.pop_back();
            // The element now counts as the last thing written, so the next tag goes on a new
            // line.
            wroteText_ = false;
            return;
        }
        if (!finishStart(false))
            newLine(open_.size() - 1);
        open_.pop_back();
        text += "</";
        text += name;
        text += '>';
    }
    void endDocument()
    {
        while (!open_.empty())
            end();
        text += '\n';
    }

private:
    // Closes a start tag left open; whether text was written last.
    bool finishStart(bool writingText)
    {
        const bool hadText = wroteText_;
        wroteText_ = writingText;
        if (inStart_) {
            if (inEmpty_) {
                text += "/>";
                open_.pop_back();
            } else {
                text += '>';
            }
            inStart_ = inEmpty_ = false;
        }
        return hadText;
    }
    void newLine(std::size_t depth)
    {
        text += '\n';
        text.append(4 * depth, ' ');
    }

    // The names of the elements not yet closed, outermost first; their number is the depth of
    // indentation.
    std::vector<std::string> open_;
    bool inStart_ = false, inEmpty_ = false, wroteText_ = false;
};

std::string point(const Unit1::PathPoint &p)
{
    return number(p.x) + ' ' + number(p.y);
}

} // namespace

// Replays the steps in their order, because SVG paints later elements over earlier ones. Joining
// lines gather in one pending path, which is written out before anything else may follow. A null
// trueCurve keeps every line as a line.
std::string svgFile(const std::vector<raster::Step> &steps, raster::Size size, raster::Rgb blank,
                    std::string_view curveText, const TrueCurve *trueCurve)
{
    Document xml;
    xml.start("svg");
    xml.attribute("xmlns", "http://www.w3.org/2000/svg");
    xml.attribute("width", std::to_string(size.width));
    xml.attribute("height", std::to_string(size.height));
    xml.attribute("viewBox", "0 0 " + std::to_string(size.width) + ' ' + std::to_string(size.height));
    xml.attribute("shape-rendering", "crispEdges");

    if (!curveText.empty()) {
        xml.start("metadata");
        xml.start(curveElement);
        xml.attribute("xmlns", curveNamespace);
        // libxml2 refuses a text node longer than 10,000,000 bytes: a longer
        // text goes in pieces between empty comments, as the desktop writes it.
        constexpr std::size_t piece = std::size_t{1} << 20;
        // A text of 2,500,000 bytes is cut at 1,048,576 and 2,097,152, giving three pieces with
        // two comments between them.
        for (std::size_t at = 0; at < curveText.size(); at += piece) {
            if (at > 0)
                xml.comment();
            xml.characters(curveText.substr(at, piece));
        }
        xml.end();
        xml.end();
    }

    // The background comes first, so that all the shapes lie on top of it.
    xml.empty("rect");
    xml.attribute("width", "100%");
    xml.attribute("height", "100%");
    xml.attribute("fill", colourName(blank));
    xml.end();

    std::string path;
    raster::Stroke pathPen;
    // Read only while path is not empty, so neither this start value nor one left from an earlier
    // path is ever compared.
    Unit1::PathPoint pathEnd{0, 0};
    const auto endPath = [&] {
        if (path.empty())
            return;
        xml.empty("path");
        xml.attribute("fill", "none");
        xml.attribute("stroke", colourName(pathPen.color));
        xml.attribute("stroke-width", std::to_string(pathPen.width));
        xml.attribute("d", path);
        xml.end();
        path.clear();
    };
    bool curveWritten = false;
    const auto writeTrueCurve = [&] {
        // Lines drawn before the curve must be written before it, and path and pathPen are about
        // to be reused.
        endPath();
        curveWritten = true;
        // Indexed by the segment's degree, which must be 1 to 3; the empty entry only fills index
        // 0.
        static const char *const commands[] = {"", "L", "Q", "C"};
        for (const raster::CurveRun &run : raster::shownPartOfCurve(trueCurve->segments, size)) {
            path = 'M' + point(run.front().p[0]);
            for (const Unit1::PathSegment &segment : run) {
                path += commands[segment.degree];
                // Starts at 1 because p[0] is where the path already stands. A segment of degree 2
                // adds "Q" and two points.
                for (int q = 1; q <= segment.degree; ++q)
                    path += (q > 1 ? " " : "") + point(segment.p[std::size_t(q)]);
            }
            pathPen = trueCurve->pen;
            endPath();
        }
    };
    for (const raster::Step &step : steps) {
        if (trueCurve && step.kind == raster::Step::Kind::Line && step.pen == trueCurve->pen) {
            // The whole curve takes the place of the first line in its pen; later lines in that
            // pen are left out.
            if (!curveWritten)
                writeTrueCurve();
            continue;
        }
        if (step.kind == raster::Step::Kind::Rectangle) {
            endPath();
            const raster::Rect r(step.from, step.to);
            xml.empty("rect");
            // The outline runs through the centres of the edge pixels: a rectangle 10 pixels wide
            // at left 0 gets x 0.5 and width 9, ending at 9.5.
            xml.attribute("x", number(r.left() + 0.5));
            xml.attribute("y", number(r.top() + 0.5));
            xml.attribute("width", std::to_string(r.width() - 1));
            xml.attribute("height", std::to_string(r.height() - 1));
            xml.attribute("fill", colourName(step.brush));
            xml.attribute("stroke", colourName(step.pen.color));
            xml.attribute("stroke-width", std::to_string(step.pen.width));
            xml.end();
        } else if (step.kind == raster::Step::Kind::Line) {
            const auto part = raster::shownPartOfLine(step.from, step.to, size);
            if (!part)
                continue;
            // One path for each run of lines that join, in one colour.
            if (path.empty() || step.pen != pathPen || part->first != pathEnd) {
                endPath();
                pathPen = step.pen;
                path = 'M' + point(part->first);
            }
            // Two joining lines in one pen give one "M" and two "L"s.
            path += 'L' + point(part->second);
            pathEnd = part->second;
        }
    }
    endPath();
    // No recorded line had the curve's pen, so the curve goes last, over everything else.
    if (trueCurve && !curveWritten)
        writeTrueCurve();
    xml.endDocument();
    return xml.text;
}
