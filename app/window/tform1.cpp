// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/tform1.h"

#include "designed_geometry.h"
#include "document/curve_document.h"
#include "editing/step_names.h"
#include "messages/error_message.h"
#include "window/tapplication.h"
#include "ui_tform1.h"
#include "window/field_history.h"
#include "window/accessible_roles.h"
#include "window/basis_panel.h"
#include "window/construction_editor.h"
#include "window/support_overlay.h"
#include "window/curve_opening.h"
#include "window/picture_description.h"
#include "window/point_editor.h"
#include "window/point_selection.h"
#include "window/tpaintbox.h"
#include "window/window_placement.h"

#include "plot/basis_functions.h"
#include "plot/unit1.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <string>
#include <utility>

TForm1 *Form1 = nullptr;

namespace {

std::string utf8Text(const QLineEdit *edit)
{
    return edit->text().toStdString();
}

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    installAccessibleRoles();
    Ui::TForm1 layout;
    layout.setupUi(this);
    Button1 = layout.Button1;
    Edit1 = layout.Edit1;
    Edit2 = layout.Edit2;
    Label1 = layout.Label1;
    Label2 = layout.Label2;
    PaintBox1 = layout.PaintBox1;
    new WindowPlacement(*this, designedClientGeometry);

    const QRect box = PaintBox1->geometry();
    paintBoxAnchors_ = QMargins(box.left(), box.top(), width() - (box.left() + box.width()),
                                height() - (box.top() + box.height()));
    // The drawing area grows behind the captions and fields, never over them.
    PaintBox1->lower();

    // Captions take the room their text needs in the font in use.
    Label1->adjustSize();
    Label2->adjustSize();

    edit1History_ = new FieldHistory(*Edit1);
    edit2History_ = new FieldHistory(*Edit2);

    // SPLINE in the window is the plot command: its state is the module's.
    document_ = new CurveDocument(*PaintBox1, this, &Unit1::moduleState);
    document_->setFieldLengths(Edit2->maxLength(), Edit1->maxLength());
    // Every change of a field's text is the document's at once, typed or set.
    const auto typed = [this] {
        if (!showingFields_)
            document_->setFields({utf8Text(Edit2), utf8Text(Edit1)});
    };
    connect(Edit1, &QLineEdit::textChanged, this, typed);
    connect(Edit2, &QLineEdit::textChanged, this, typed);
    connect(document_, &CurveDocument::fieldsChanged, this, &TForm1::showFields);
    connect(document_, &CurveDocument::plotFailed, this,
            [](const ErrorMessage &message) { TApplication::instance()->HandleException(message); });

    connect(Button1, &QPushButton::clicked, this, &TForm1::onButton1Clicked);
    // Enter in either field plots, as a click on the button does.
    connect(Edit1, &QLineEdit::returnPressed, this, &TForm1::onButton1Clicked);
    connect(Edit2, &QLineEdit::returnPressed, this, &TForm1::onButton1Clicked);

    // Ctrl+S anywhere in the window saves the picture.
    addAction(PaintBox1->saveAction());
    // The curve's options from the menu's items: each the document's, drawn
    // at once; the items show the document's options whatever set them.
    for (const TPaintBox::OptionItem &item : PaintBox1->optionItems()) {
        const auto choose = [this, option = item.option](const std::string &value) {
            TApplication::instance()->deliver([this, option, value] {
                Unit1::CurveOptions options = document_->options();
                option->setValue(options, value);
                document_->setOptions(options);
            });
        };
        if (item.value.empty())
            connect(item.action, &QAction::toggled, this, [choose](bool on) { choose(on ? "yes" : "no"); });
        else
            connect(item.action, &QAction::triggered, this, [choose, value = item.value] { choose(value); });
    }
    const auto showOptions = [this] { PaintBox1->showOptions(document_->options()); };
    connect(document_, &CurveDocument::optionsChanged, this, showOptions);
    showOptions();

    // The chosen point and what is told of it first, so that the editor
    // sees the area's events before it; then dragging the control points.
    auto *selection = new PointSelection(*PaintBox1, *document_);
    auto *editor = new PointEditor(*PaintBox1, *document_, *selection);
    connect(editor, &PointEditor::refused, this, [this](const QString &why) {
        QMessageBox::information(this, TApplication::instance()->title(), why);
    });
    // The construction's point, dragged along the curve before a marker is.
    new ConstructionEditor(*PaintBox1, *document_);
    setUpBasisPanel(*selection);
    // Opening a curve again, from the menu, Ctrl+O anywhere in the window,
    // or a file dropped on it.
    opening_ = new CurveOpening(*this, *document_);
    addAction(opening_->openAction());
    PaintBox1->setOpenActions(
        {opening_->openAction(), opening_->recentMenu()->menuAction(), opening_->lastCurveAction()});
    connect(PaintBox1, &TPaintBox::pictureSaved, opening_, &CurveOpening::saved);
    // The question before a curve with unsaved work is replaced saves it
    // as Save Picture As does.
    opening_->setSave([this] { return PaintBox1->savePicture(); });
    connect(document_, &CurveDocument::fileStateChanged, this, &TForm1::showFileState);
    setAcceptDrops(true);

    // A saved picture keeps the curve it shows: the texts it was drawn from
    // and the points they read to.
    PaintBox1->setKeptCurve([this] { return document_->drawnCurve().value_or(Unit1::DrawnCurve{}); });
    PaintBox1->setAccessibleName(QStringLiteral("Spline plot"));
    Button1->setFocus();
}

void TForm1::setUpBasisPanel(PointSelection &selection)
{
    // In the window, under its controls: one window on the screen, whose
    // picture and panel a drag step brings up together.
    basisPanel_ = new BasisPanel(this);
    basisPanel_->hide();
    basisFunctionsAction_ = new QAction(QStringLiteral("Show &Basis Functions"), this);
    basisFunctionsAction_->setCheckable(true);
    constructionAction_ = new QAction(QStringLiteral("Show Co&nstruction"), this);
    constructionAction_->setCheckable(true);
    PaintBox1->setViewActions({basisFunctionsAction_, constructionAction_});

    // The chosen point's part of the curve, marked while the panel shows.
    auto *support = new SupportOverlay(PaintBox1);
    // What the panel shows: the curve drawn, its knots, the point chosen.
    const auto feed = [this, &selection, support] {
        const std::optional<std::size_t> chosen =
            document_->options().controlPointsShown ? selection.selected() : std::nullopt;
        std::vector<QPolygonF> runs;
        if (basisPanel_->isVisibleTo(this) && chosen && document_->drawn() && !document_->plotError()) {
            std::vector<double> xs, ys;
            for (const Unit1::TablePoint &point : document_->drawnPoints()) {
                xs.push_back(point.x);
                ys.push_back(point.y);
            }
            for (const auto &run :
                 Unit1::supportOnTheCurve(document_->drawnOptions().kind, xs, ys, std::int32_t(*chosen))) {
                QPolygonF line;
                for (const Unit1::ConstructionPoint &point : run)
                    line << QPointF(point.x * Unit1::plotScale, point.y * Unit1::plotScale);
                runs.push_back(line);
            }
        }
        support->setRuns(std::move(runs));
        if (!basisPanel_->isVisibleTo(this))
            return;
        Unit1::BasisFigure figure;
        figure.kind = document_->drawnOptions().kind;
        figure.pointCount = document_->drawn() ? std::int32_t(document_->drawnPoints().size()) : 0;
        if (document_->options().controlPointsShown)
            figure.selectedPoint = selection.selected();
        figure.constructionAt = document_->options().constructionAt;
        basisPanel_->setFigure(figure);
    };
    connect(document_, &CurveDocument::pictureChanged, this, feed);
    connect(document_, &CurveDocument::optionsChanged, this, feed);
    connect(&selection, &PointSelection::selectionChanged, this, feed);
    connect(basisFunctionsAction_, &QAction::toggled, this, [this, feed](bool shown) {
        if (shown == basisPanel_->isVisibleTo(this))
            return;
        const auto refeed = qScopeGuard(feed);
        // The window grows by the panel and shrinks back; the drawing area
        // keeps its size.
        basisPanel_->setVisible(shown);
        resize(width(), std::max(0, height() + (shown ? basisPanelHeight : -basisPanelHeight)));
        if (shown)
            basisPanel_->setGeometry(0, height() - basisPanelHeight, width(), basisPanelHeight);
    });
    connect(basisPanel_, &BasisPanel::hidden, this, [this] {
        // Closed some other way: the item and the window follow.
        if (basisFunctionsAction_->isChecked())
            basisFunctionsAction_->setChecked(false);
    });

    // A knot dragged: each frame shown, one step at the release; a uniform
    // curve's knots are kept as none.
    const auto fitted = [this](const std::vector<double> &knots) {
        const Unit1::CurveKind kind = document_->drawnOptions().kind;
        return Unit1::keptKnots(knots, kind, std::int32_t(document_->drawnPoints().size()));
    };
    connect(basisPanel_, &BasisPanel::knotsDragged, this, [this, fitted](const std::vector<double> &knots) {
        if (!knotDragBefore_)
            knotDragBefore_ = document_->state();
        document_->showKnots(fitted(knots));
    });
    connect(basisPanel_, &BasisPanel::knotDragFinished, this, [this](std::size_t j) {
        if (const auto before = std::exchange(knotDragBefore_, std::nullopt))
            document_->record(QString::fromStdString(editing::stepName(editing::StepKind::moveKnot, j)), *before);
    });
    connect(basisPanel_, &BasisPanel::knotDragCancelled, this, [this] {
        if (const auto before = std::exchange(knotDragBefore_, std::nullopt))
            document_->setState(*before);
    });
    connect(basisPanel_, &BasisPanel::knotsStepped, this,
            [this, fitted](std::size_t j, const std::vector<double> &knots) {
                document_->editKnots(QString::fromStdString(editing::stepName(editing::StepKind::moveKnot, j)), fitted(knots));
            });
    connect(basisPanel_, &BasisPanel::constructionMoved, this,
            [this](double at) { document_->setConstruction(at); });
    // The panel's Undo and Redo keys reach the document's history, as the
    // drawing area's do; not in the middle of a knot's drag.
    auto *undo = new QAction(basisPanel_);
    undo->setShortcuts(QKeySequence::Undo);
    auto *redo = new QAction(basisPanel_);
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(undo, &QAction::triggered, this, [this] {
        if (!knotDragBefore_ && !basisPanel_->isDragging())
            document_->undo();
    });
    connect(redo, &QAction::triggered, this, [this] {
        if (!knotDragBefore_ && !basisPanel_->isDragging())
            document_->redo();
    });
    for (QAction *action : {undo, redo}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        basisPanel_->addAction(action);
    }

    // Show Construction: in the middle of the curve's range when turned on.
    connect(constructionAction_, &QAction::toggled, this, [this](bool shown) {
        if (shown == document_->options().constructionAt.has_value())
            return;
        const auto range = Unit1::parameterRange(document_->drawnKnots());
        if (shown && !range) {
            // No curve to construct a point of.
            const QSignalBlocker quiet(constructionAction_);
            constructionAction_->setChecked(false);
            return;
        }
        TApplication::instance()->deliver([this, shown, range] {
            document_->setConstruction(shown ? std::optional((range->from + range->to) / 2) : std::nullopt);
        });
    });
    connect(document_, &CurveDocument::optionsChanged, this, [this] {
        const QSignalBlocker quiet(constructionAction_);
        constructionAction_->setChecked(document_->options().constructionAt.has_value());
    });
}

TForm1::~TForm1()
{
    // The document goes with the form's children, after the form itself:
    // nothing it says then may reach a form that is no more.
    document_->blockSignals(true);
}

void TForm1::onButton1Clicked()
{
    TApplication::instance()->deliver(this, &TForm1::Button1Click);
    // Each plot is where the fields' undo histories may start anew.
    edit1History_->plotted();
    edit2History_->plotted();
}

void TForm1::Button1Click()
{
    // The texts as they stand, should a signal not have told the document.
    document_->setFields({utf8Text(Edit2), utf8Text(Edit1)});
    document_->plot();
}

void TForm1::showFields()
{
    // Only a field whose text changes: setting a text empties its own undo.
    const QString count = QString::fromStdString(document_->fields().count);
    const QString coordinates = QString::fromStdString(document_->fields().coordinates);
    // One field at a time would tell the document of a half-shown pair.
    const QScopedValueRollback showing(showingFields_, true);
    if (Edit2->text() != count)
        Edit2->setText(count);
    if (Edit1->text() != coordinates)
        Edit1->setText(coordinates);
}

void TForm1::showFileState()
{
    const QString &path = document_->filePath();
    if (path.isEmpty()) {
        setWindowModified(false);
        setWindowFilePath(QString());
        setWindowTitle(QStringLiteral("Form1"));
        return;
    }
    // The file's name with Qt's mark for changes; a "[*]" in the name itself
    // is doubled, which the title shows as written rather than as the mark.
    QString name = QFileInfo(path).fileName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(name + QStringLiteral("[*]"));
    setWindowFilePath(path);
    setWindowModified(document_->isModified());
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Typed since the last plot too: nothing a person typed is lost.
    opening_->keep();
    QWidget::closeEvent(event);
}

namespace {

// The one local file a drag carries, if that is what it carries.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

} // namespace

void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // After the drop is done: the message a bad file gets must not run
    // inside the drag source's loop.
    QMetaObject::invokeMethod(this, [this, path] { opening_->open(path); }, Qt::QueuedConnection);
}

void TForm1::getCoords()
{
    Unit1::getCoords(utf8Text(Edit2), utf8Text(Edit1));
}

void TForm1::setCoefficients(std::int32_t i)
{
    Unit1::setCoefficients(i);
}

void TForm1::drawSpline()
{
    Unit1::drawSpline(PaintBox1->Canvas());
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    // The basis panel, when shown, takes a strip at the bottom that the
    // window grew by; everything else keeps its place.
    const int panel = basisPanel_ && basisPanel_->isVisibleTo(this) ? basisPanelHeight : 0;
    const QMargins &anchors = paintBoxAnchors_;
    PaintBox1->setGeometry(anchors.left(), anchors.top(),
                           std::max(0, width() - anchors.left() - anchors.right()),
                           std::max(0, height() - panel - anchors.top() - anchors.bottom()));
    if (panel)
        basisPanel_->setGeometry(0, height() - panel, width(), panel);
    QWidget::resizeEvent(event);
}
