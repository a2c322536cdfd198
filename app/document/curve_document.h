// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The curve a person works on, and the one place that owns it. The window's
// fields and drawing area are views of it: they show what it holds and send
// it what the person does.
//
// It holds the two texts as the fields hold them; what is drawn (the texts
// last plotted, and the plot's outcome: the points they read to, how far the
// curve got, why it stopped); the view options; the state and its undo
// history, whose rules are editing/curve_editing.h's, shared with the web
// page; and the file the curve came from or was saved to, with the
// history's clean state for "saved".
//
// Every drawing goes through plot() or setState(), which draw on the
// DrawingSurface: a plot of SPLINE sends its error out as plotFailed, for
// the window's error dialog; an undo step or a drag's frame shows an error
// only in the picture's description (plotError), as a dialog at every
// frame would end the drag.
//
// Typed text is part of the document's state: an edit's step keeps the
// fields as they were, unplotted text included, and the picture drawn, so
// its undo brings back both and plots only what had been plotted. Text typed
// (or typed and plotted) since the last step becomes a step of its own,
// "Typing", when an undo or a redo is about to leave it, so that the first
// Ctrl+Z takes back the typing and Ctrl+Y brings it again.
#pragma once

#include "messages/error_message.h"

#include "editing/curve_editing.h"
#include "editing/curve_history.h"
#include "editing/curve_state.h"

#include "plot/curve_options.h"
#include "plot/knot_vector.h"
#include "plot/plot_outcome.h"
#include "plot/point_list_edit.h"
#include "plot/saved_curve.h"

#include <QObject>
#include <QString>

#include <optional>

class DrawingSurface;

// What the picture shows beside the curve, kept with it in a file; not part
// of an undo step.
using CurveOptions = Unit1::CurveOptions;
using CurveState = editing::CurveState;

class CurveDocument : public QObject, private editing::CurveView {
    Q_OBJECT

public:
    // Every plot works in the document's own plotter state, or in plotter
    // where one is given: the window's is the plot command's own.
    explicit CurveDocument(DrawingSurface &surface, QObject *parent = nullptr,
                           Unit1::PlotterState *plotter = nullptr);

    // The texts ------------------------------------------------------------

    const Unit1::PointListTexts &fields() const { return state().fields; }
    // Text a person typed: no step yet, nothing drawn.
    void setFields(const Unit1::PointListTexts &fields);
    // The longest texts the fields hold (a field cuts a longer one short,
    // which would then not read back).
    void setFieldLengths(int count, int coordinates);
    bool fitsTheFields(const Unit1::PointListTexts &texts) const;

    // What is drawn ---------------------------------------------------------

    const std::optional<Unit1::PointListTexts> &drawn() const { return state().drawn; }
    // What the last drawing did.
    const Unit1::PlotOutcome &outcome() const { return outcome_; }
    // The points the last drawing read, the ones the markers show.
    const Unit1::PointTable &drawnPoints() const { return outcome_.points; }
    // Why the last drawing stopped, none when it drew all.
    const std::optional<QString> &plotError() const { return plotError_; }

    // The state and its steps ----------------------------------------------

    const CurveState &state() const { return editing_.state(); }
    // The fields and the picture as state has them; the picture is drawn
    // again only where its texts differ. Undo steps and a drag's frames.
    void setState(const CurveState &state);

    // SPLINE: the fields' texts plotted; an error goes out as plotFailed.
    void plot();
    // One step from the state now to after's texts in both the fields and
    // the picture. False, with nothing changed, when they do not fit the
    // fields.
    bool edit(const QString &name, const Unit1::PointListTexts &after);
    // The same with the knots after it too (an insertion fits them to the
    // points it makes).
    bool edit(const QString &name, const Unit1::PointListTexts &after, const std::vector<double> &knots);
    // One step, already shown, from before to the state now (a drag's).
    void record(const QString &name, const CurveState &before);
    void undo();
    void redo();
    // The steps, their names and where the curve stands among them.
    const editing::CurveHistory &history() const { return editing_.history(); }

    // The view options -------------------------------------------------------

    // The options as the menu sets them: their kind's knots are none, as
    // the knots are the state's.
    const CurveOptions &options() const { return options_; }
    // The knots a person set (none: the ends' own), fitting or not.
    const std::vector<double> &knots() const { return state().knots; }
    // The options the picture is drawn with: the kind with the knots set.
    CurveOptions drawnOptions() const;
    // The knots the last drawing used, whoever set them.
    Unit1::CurveKnots drawnKnots() const;
    // A knot drag's frame: the knots shown, no step yet.
    void showKnots(const std::vector<double> &knots);
    // One step to these knots, drawn.
    void editKnots(const QString &name, const std::vector<double> &knots);
    // De Boor's construction at this parameter of the knots, or none.
    void setConstruction(std::optional<double> at);
    void setControlPointsShown(bool shown);
    void setSegmentJoinsShown(bool shown);
    // The curve's degree and ends: the last plot drawn again as that kind.
    void setKind(const Unit1::CurveKind &kind);
    // All of them at once, as the menu's items set them: the last plot drawn
    // again with them (from its texts when the kind changes).
    void setOptions(const CurveOptions &options);

    // The file ------------------------------------------------------------

    // The file the curve was opened from or last saved to; empty before.
    const QString &filePath() const { return filePath_; }
    // Changed since it was opened or saved: a step, or typing since.
    bool isModified() const;
    // What a person made that no file holds: the changes since the file was
    // opened or saved, and an untitled curve's texts (a last curve opened
    // is in no file). What replacing the curve would lose.
    bool holdsUnsavedWork() const;
    // The curve as a file keeps it: the picture's texts, the points they
    // read to, the decimal separator they were read with, the options. None
    // before anything was drawn.
    std::optional<Unit1::SavedCurve> savedCurve() const;
    // The same with how far its drawing went: what a picture is written from.
    std::optional<Unit1::DrawnCurve> drawnCurve() const;
    // The curve now, typed text included: what is kept against a crash.
    Unit1::SavedCurve currentCurve() const;
    // A curve read from a file (empty path: not one to save back to): both
    // fields get its texts, as they read here, they are plotted (an error,
    // a range error or texts that do not read, told in the description
    // only: the picture is then what such a file shows), and the history
    // starts anew, clean. False, with nothing changed, when the texts do not fit
    // the fields.
    bool open(const Unit1::SavedCurve &curve, const QString &path);
    // The picture was saved to path: the clean state is here now.
    void markSaved(const QString &path);

signals:
    // The document changed the texts (not the person typing them).
    void fieldsChanged();
    // A drawing happened: the picture, its points or its error changed.
    void pictureChanged();
    void optionsChanged();
    // A plot of SPLINE stopped with this error.
    void plotFailed(const ErrorMessage &message);
    // The file's name, or whether the curve is modified since, changed.
    void fileStateChanged();
    // After each plot and each step: the curve worth keeping.
    void curveChanged();
    // The steps, or where the curve stands among them, may have changed.
    void historyChanged();

private:
    // What the editing rules show.
    void showFields(const Unit1::PointListTexts &fields) override;
    void draw(const Unit1::PointListTexts &texts, const std::vector<double> &knots) override;
    // Draws texts; the error, none if it drew all.
    std::optional<ErrorMessage> draw(const Unit1::PointListTexts &texts);
    // After a change of the history: its signals, and "saved" as it now is.
    void historyChangedFrom(bool wasClean);
    // The options kept in a file: the knots only where they are drawn.
    CurveOptions keptOptions(std::int32_t count) const;
    void setFilePath(const QString &path);

    DrawingSurface &surface_;
    Unit1::PlotterState ownPlotter_;
    Unit1::PlotterState &plotter_;
    editing::CurveEditing editing_{*this};
    Unit1::PlotOutcome outcome_;
    std::optional<QString> plotError_;
    // The error of the last drawing, for SPLINE's dialog.
    std::optional<ErrorMessage> failure_;
    CurveOptions options_;
    QString filePath_;
    // The texts and options as opened or saved, for typing since.
    std::optional<Unit1::SavedCurve> asSaved_;
    int countLength_ = 32767, coordinatesLength_ = 32767;
};
