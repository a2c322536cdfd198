// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "document/curve_document.h"

#include "document/drawing_surface.h"

#include "plot/curve_texts_here.h"
#include "plot/errors.h"
#include "plot/format_settings.h"
#include "plot/unit1.h"

#include <utility>

CurveDocument::CurveDocument(DrawingSurface &surface, QObject *parent, Unit1::PlotterState *plotter)
    : QObject(parent), surface_(surface), plotter_(plotter ? *plotter : ownPlotter_)
{
}

void CurveDocument::setFields(const Unit1::PointListTexts &fields)
{
    if (fields == state().fields)
        return;
    const bool wasModified = isModified();
    editing_.type(fields);
    if (isModified() != wasModified)
        emit fileStateChanged();
}

void CurveDocument::setFieldLengths(int count, int coordinates)
{
    countLength_ = count;
    coordinatesLength_ = coordinates;
}

bool CurveDocument::fitsTheFields(const Unit1::PointListTexts &texts) const
{
    return QString::fromStdString(texts.count).size() <= countLength_ &&
           QString::fromStdString(texts.coordinates).size() <= coordinatesLength_;
}

std::optional<ErrorMessage> CurveDocument::draw(const Unit1::PointListTexts &texts)
{
    // Nothing leaves a drawing: the window decides what a person is told.
    surface_.drawWith(
        [&](Unit1::TDrawingArea &area) { outcome_ = Unit1::plotCurve(plotter_, area, texts, drawnOptions()); });
    std::optional<ErrorMessage> failure;
    if (outcome_.error)
        failure = errorMessageOf(*outcome_.error);
    plotError_ = failure ? std::optional(failure->text) : std::nullopt;
    emit pictureChanged();
    return failure;
}

void CurveDocument::showFields(const Unit1::PointListTexts &)
{
    emit fieldsChanged();
}

void CurveDocument::draw(const Unit1::PointListTexts &texts, const std::vector<double> &)
{
    // The knots are the state's already, which drawnOptions() reads.
    failure_ = draw(texts);
}

void CurveDocument::historyChangedFrom(bool wasClean)
{
    emit historyChanged();
    if (history().isClean() != wasClean)
        emit fileStateChanged();
}

void CurveDocument::setState(const CurveState &state)
{
    const bool wasModified = isModified();
    editing_.setState(state);
    if (isModified() != wasModified)
        emit fileStateChanged();
}

void CurveDocument::plot()
{
    editing_.plot();
    emit curveChanged();
    if (failure_)
        emit plotFailed(*failure_);
}

bool CurveDocument::edit(const QString &name, const Unit1::PointListTexts &after)
{
    return edit(name, after, state().knots);
}

bool CurveDocument::edit(const QString &name, const Unit1::PointListTexts &after, const std::vector<double> &knots)
{
    if (!fitsTheFields(after))
        return false;
    const CurveState before = state();
    setState({after, after, knots});
    record(name, before);
    return true;
}

CurveOptions CurveDocument::drawnOptions() const
{
    CurveOptions options = options_;
    options.kind.knots = state().knots;
    return options;
}

Unit1::CurveKnots CurveDocument::drawnKnots() const
{
    return Unit1::curveKnots(drawnOptions().kind, std::int32_t(outcome_.points.size()));
}

CurveOptions CurveDocument::keptOptions(std::int32_t count) const
{
    CurveOptions options = drawnOptions();
    options.kind.knots = Unit1::usesOwnKnots(options.kind, count)
                             ? Unit1::keptKnots(options.kind.knots, options.kind, count)
                             : std::vector<double>{};
    return options;
}

void CurveDocument::showKnots(const std::vector<double> &knots)
{
    CurveState state = this->state();
    state.knots = knots;
    setState(state);
}

void CurveDocument::editKnots(const QString &name, const std::vector<double> &knots)
{
    const CurveState before = state();
    showKnots(knots);
    record(name, before);
}

void CurveDocument::setConstruction(std::optional<double> at)
{
    CurveOptions options = options_;
    options.constructionAt = at;
    setOptions(options);
}

void CurveDocument::record(const QString &name, const CurveState &before)
{
    const bool wasClean = history().isClean();
    editing_.record(name.toStdString(), before);
    historyChangedFrom(wasClean);
    emit curveChanged();
}

void CurveDocument::undo()
{
    const bool wasClean = history().isClean(), wasModified = isModified();
    editing_.undo();
    if (isModified() != wasModified)
        emit fileStateChanged();
    historyChangedFrom(wasClean);
    emit curveChanged();
}

void CurveDocument::redo()
{
    const bool wasClean = history().isClean(), wasModified = isModified();
    editing_.redo();
    if (isModified() != wasModified)
        emit fileStateChanged();
    historyChangedFrom(wasClean);
    emit curveChanged();
}

void CurveDocument::setControlPointsShown(bool shown)
{
    CurveOptions options = options_;
    options.controlPointsShown = shown;
    setOptions(options);
}

void CurveDocument::setSegmentJoinsShown(bool shown)
{
    CurveOptions options = options_;
    options.segmentJoinsShown = shown;
    setOptions(options);
}

void CurveDocument::setKind(const Unit1::CurveKind &kind)
{
    CurveOptions options = options_;
    options.kind = kind;
    setOptions(options);
}

void CurveDocument::setOptions(const CurveOptions &given)
{
    // The knots are the state's, set by their own steps.
    CurveOptions options = given;
    options.kind.knots.clear();
    if (options == options_)
        return;
    const bool wasModified = isModified();
    const bool kindChanged = options.kind != options_.kind;
    options_ = options;
    // Another kind is plotted again from the texts drawn, as an undo step
    // is: a range error it meets (or no longer meets) is the picture's
    // description's, with no dialog. The marks alone draw the last plot
    // again, its points as they were read.
    if (kindChanged && state().drawn)
        draw(*state().drawn);
    else
        surface_.drawWith(
            [this](Unit1::TDrawingArea &area) { Unit1::drawOutcome(plotter_, area, outcome_, drawnOptions()); });
    emit optionsChanged();
    emit pictureChanged();
    if (isModified() != wasModified)
        emit fileStateChanged();
    if (kindChanged)
        emit curveChanged();
}

bool CurveDocument::isModified() const
{
    if (!asSaved_)
        return false;
    return !history().isClean() || state().fields.count != asSaved_->countText ||
           state().fields.coordinates != asSaved_->coordinatesText ||
           keptOptions(std::int32_t(outcome_.points.size())) != asSaved_->options;
}

bool CurveDocument::holdsUnsavedWork() const
{
    if (!filePath_.isEmpty())
        return isModified();
    const auto empty = [](const Unit1::PointListTexts &texts) {
        return texts.count.empty() && texts.coordinates.empty();
    };
    return !empty(state().fields) || (state().drawn && !empty(*state().drawn)) || history().count() > 0;
}

std::optional<Unit1::SavedCurve> CurveDocument::savedCurve() const
{
    if (!state().drawn)
        return std::nullopt;
    return Unit1::keptCurveOf(*state().drawn, outcome_.points, keptOptions(std::int32_t(outcome_.points.size())),
                              Unit1::DefaultFormatSettings.DecimalSeparator);
}

std::optional<Unit1::DrawnCurve> CurveDocument::drawnCurve() const
{
    if (std::optional<Unit1::SavedCurve> curve = savedCurve())
        return Unit1::DrawnCurve{std::move(*curve), outcome_.traced};
    return std::nullopt;
}

Unit1::SavedCurve CurveDocument::currentCurve() const
{
    // Text that does not read keeps no points: it opens as typed.
    const Unit1::PointTable points =
        Unit1::readPointList(state().fields, Unit1::DefaultFormatSettings).value_or(Unit1::PointTable{});
    return Unit1::keptCurveOf(state().fields, points, keptOptions(std::int32_t(points.size())),
                              Unit1::DefaultFormatSettings.DecimalSeparator);
}

bool CurveDocument::open(const Unit1::SavedCurve &curve, const QString &path)
{
    // Texts that read here to the points kept, whatever locale they were saved under.
    const Unit1::PointListTexts texts = Unit1::curveTextsHere(curve, Unit1::DefaultFormatSettings);
    // A field would cut a longer text short, and SPLINE then plot another curve.
    if (!fitsTheFields(texts))
        return false;
    CurveOptions opened = curve.options;
    opened.kind.knots.clear();
    if (opened != options_) {
        options_ = opened;
        emit optionsChanged();
    }
    // Drawn as saved, a curve that stops at a range error stopping there
    // again, told in the description only: no dialog whose Cancel ends the
    // program. Texts that do not read (a picture saved after a failed plot,
    // a text file of points with a typo, typed text kept as the last curve)
    // are plotted as SPLINE plots them: the frame alone, as such a picture
    // shows it. The fields, the picture and what a save keeps then agree.
    const bool wasClean = history().isClean();
    editing_.open({texts, texts, curve.options.kind.knots});
    Unit1::SavedCurve asOpened = curve;
    asOpened.countText = texts.count;
    asOpened.coordinatesText = texts.coordinates;
    asSaved_ = asOpened;
    historyChangedFrom(wasClean);
    setFilePath(path);
    emit curveChanged();
    return true;
}

void CurveDocument::markSaved(const QString &path)
{
    // The file has the picture's texts (none before anything was drawn, as
    // the picture keeps none): typing since is a change.
    asSaved_ = savedCurve().value_or(Unit1::SavedCurve{});
    const bool wasClean = history().isClean();
    editing_.markSaved();
    historyChangedFrom(wasClean);
    setFilePath(path);
}

void CurveDocument::setFilePath(const QString &path)
{
    filePath_ = path;
    emit fileStateChanged();
}
