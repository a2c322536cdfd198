// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "command_line/picture_making.h"

#include "command_line/command_line_output.h"

#include "formats/curve_file.h"
#include "formats/picture_formats.h"
#include "picture/plot_canvas.h"

#include "plot/basis_figure.h"
#include "plot/curve_option_table.h"
#include "plot/curve_texts_here.h"
#include "plot/knot_vector.h"
#include "plot/errors.h"
#include "plot/format_settings.h"
#include "plot/plot_outcome.h"
#include "plot/point_list_edit.h"

#include <QPalette>
#include <QSize>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// More coordinates than anyone types: a stream without end must not take
// the machine's memory.
constexpr std::size_t largestStandardInput = std::size_t{16} << 20;


// A drawing area of the asked size on the program's own canvas.
class CommandLineArea : public Unit1::TDrawingArea {
public:
    CommandLineArea(QSize size, QRgb background)
    {
        canvas_.setDefaultColor(background);
        canvas_.resize(size);
    }
    std::int32_t Width() const override { return canvas_.size().width(); }
    std::int32_t Height() const override { return canvas_.size().height(); }
    Unit1::TCanvas &Canvas() override { return canvas_; }
    const DrawingRecord &record() const { return canvas_.record(); }

private:
    PlotCanvas canvas_;
};

// here-documents put after them, nor the byte-order mark some editors put
// before them (Notepad's UTF-8: a marker, not text); nothing if it could not
// be read.
std::optional<std::string> readStandardInput(std::string &why)
{
    std::string text;
    char chunk[65536];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, stdin);
        text.append(chunk, got);
        if (text.size() > largestStandardInput) {
            why = "standard input holds more than 16 MiB of coordinates";
            return std::nullopt;
        }
        if (got < sizeof chunk)
            break;
    }
    if (std::ferror(stdin)) {
        why = std::string("cannot read standard input: ") + std::strerror(errno);
        return std::nullopt;
    }
    if (text.starts_with(utf8ByteOrderMark))
        text.erase(0, utf8ByteOrderMark.size());
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return text;
}

// The curve a picture made by the program (or a text file of points) keeps,
// with its texts as they read here; none, with the message, if the file
// holds none.
std::optional<Unit1::SavedCurve> curveOfFile(const std::string &path, QString &why)
{
    CurveFileRead read = readCurveFile(pathOf(path));
    if (!read.curve) {
        why = read.message;
        return std::nullopt;
    }
    const Unit1::PointListTexts here = Unit1::curveTextsHere(*read.curve, Unit1::DefaultFormatSettings);
    read.curve->countText = here.count;
    read.curve->coordinatesText = here.coordinates;
    return read.curve;
}

// Knots and a construction given must suit the points read; ones kept in a
// file that no longer fit (another degree asked for) are left aside, as the
// window leaves them.
std::string unsuitedOptions(const PictureOptions &options, const Unit1::CurveOptions &curveOptions,
                            std::int32_t pointsRead)
{
    if (options.gives("knots") && !curveOptions.kind.knots.empty()) {
        if (const auto why = Unit1::knotsRefusal(curveOptions.kind.knots, curveOptions.kind, pointsRead)) {
            // A long list quoted by its start.
            std::string quoted = Unit1::textOfKnots(curveOptions.kind.knots);
            if (quoted.size() > 64)
                quoted = quoted.substr(0, 60) + "...";
            return "knots '" + quoted + "': " + *why;
        }
    }
    if (options.gives("construction") && curveOptions.constructionAt) {
        const auto range = Unit1::parameterRange(Unit1::curveKnots(curveOptions.kind, pointsRead));
        const double at = *curveOptions.constructionAt;
        if (!range)
            return "construction " + Unit1::knotText(at) + ": " + std::to_string(pointsRead) +
                   " points make no curve of degree " + std::to_string(curveOptions.kind.degree);
        if (at < range->from || at > range->to)
            return "construction " + Unit1::knotText(at) + " is outside the curve's range, " +
                   Unit1::knotText(range->from) + " to " + Unit1::knotText(range->to);
    }
    return {};
}

} // namespace

std::string pixelLimitError(const PictureOptions &options)
{
    if (!options.format->scales)
        return {};
    const qint64 pixels =
        qint64(std::llround(options.width * options.scale)) * qint64(std::llround(options.height * options.scale));
    if (pixels <= largestPngPixels)
        return {};
    return "a PNG of " + std::to_string(pixels) + " pixels is larger than " + std::to_string(largestPngPixels) +
           ": choose a smaller size or scale, or SVG or PDF";
}

OffscreenApplication::OffscreenApplication()
{
    qInstallMessageHandler(quietQtMessages);
    application_ = std::make_unique<QGuiApplication>(argumentCount_, arguments_);
}

OffscreenApplication::~OffscreenApplication() = default;

QRgb OffscreenApplication::background() const
{
    return QGuiApplication::palette().color(QPalette::Window).rgb();
}

std::optional<PictureInputs> readPictureInputs(const PictureOptions &options, QString &why)
{
    PictureInputs inputs{options.countText, options.pointsText, {}};
    if (!options.inputPath.empty()) {
        const auto curve = curveOfFile(options.inputPath, why);
        if (!curve)
            return std::nullopt;
        inputs.kept = *curve;
        inputs.count = inputs.kept.countText;
        inputs.points = inputs.kept.coordinatesText;
    } else if (options.pointsFromStandardInput) {
        std::string reason;
        const auto read = readStandardInput(reason);
        if (!read) {
            why = QString::fromStdString(reason);
            return std::nullopt;
        }
        inputs.points = *read;
    }
    return inputs;
}

MadePicture makePictureBytes(const PictureOptions &options, const PictureInputs &inputs, QRgb background)
{
    MadePicture made;
    CommandLineArea area(QSize(options.width, options.height), background);
    const Unit1::CurveOptions curveOptions = options.curveOptionsOver(inputs.kept.options);
    const Unit1::PointListTexts texts{inputs.count, inputs.points};
    const Unit1::PlotOutcome outcome = Unit1::plotCurve(area, texts, curveOptions);
    // Typed inputs that do not convert (or an x beyond the range of numbers)
    // leave no file, where an error in the drawing leaves what was drawn, as
    // the window shows it behind the dialog. A file's texts are drawn as the
    // window opens them, ones that do not read as the frame alone: a picture
    // saved after a failed plot gives the picture it shows, with its texts.
    if (outcome.error && !outcome.pointsRead && options.inputPath.empty()) {
        made.failure = oneLineMessage(*outcome.error);
        return made;
    }
    if (outcome.error)
        made.drawnPartly = oneLineMessage(*outcome.error) +
                           (outcome.pointsRead ? QStringLiteral(" The picture shows what was drawn before it.")
                                               : QStringLiteral(" The picture shows the frame only."));
    made.usageError = unsuitedOptions(options, curveOptions, std::int32_t(outcome.points.size()));
    if (!made.usageError.empty())
        return made;

    // What the picture keeps: the texts drawn, what they read to here.
    const Unit1::SavedCurve kept =
        Unit1::keptCurveOf(texts, outcome.points, curveOptions, Unit1::DefaultFormatSettings.DecimalSeparator);
    // The basis functions in place of the curve, on an area of their own,
    // keeping the same curve.
    CommandLineArea figureArea(QSize(options.width, options.height), background);
    if (options.basisFunctions) {
        Unit1::BasisFigure figure;
        figure.kind = curveOptions.kind;
        figure.pointCount = std::int32_t(outcome.points.size());
        figure.constructionAt = curveOptions.constructionAt;
        Unit1::drawBasisFunctions(figureArea, figure);
    }
    made.bytes = options.format->write(
        {options.basisFunctions ? figureArea.record() : area.record(), kept, outcome.traced, options.scale},
        made.failure);
    made.encodingFailed = !made.failure.isEmpty();
    return made;
}
