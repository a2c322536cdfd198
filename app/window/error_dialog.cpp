// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/error_dialog.h"

#include "quoting/dialog_quote.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>

namespace {

constexpr auto longestQuoteShown = qsizetype(quoting::longestQuoteShown);

// A message box that fits its screen. Qt sizes a message box to its text and
// limits only the width, so a long quote can push the buttons off the screen
// or cut the text off at the side.
class ErrorBox : public QMessageBox {
public:
    ErrorBox(QWidget *parent, const QString &title, const ErrorMessage &message)
        : QMessageBox(QMessageBox::Critical, title, QString(), QMessageBox::Ok | QMessageBox::Cancel, parent),
          message_(message), shown_(withBoundedCharacters(message))
    {
        setObjectName(QStringLiteral("errorDialog"));
        // The input is shown as typed, never taken as markup.
        setTextFormat(Qt::PlainText);
        // Laying out text costs time for every character, whether it fits
        // or not: a quote longer than any screen shows is cut at once.
        setText(errorDialogText(displayText(withShortenedQuote(shown_, longestQuoteShown))));
        setDefaultButton(QMessageBox::Ok);
        // Esc and the close box answer Cancel.
        setEscapeButton(QMessageBox::Cancel);
    }

protected:
    // Copy takes the whole message, as message boxes do on Windows.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(errorDialogText(displayText(message_)));
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void showEvent(QShowEvent *event) override
    {
        // Qt gives the box its size here, before the window is mapped.
        QMessageBox::showEvent(event);
        if (shown_.quoteLength <= longestQuoteShown && fits())
            return;
        // The full text goes behind a button, the box shows less of the quote.
        setDetailedText(errorDialogText(displayText(shown_)));
        // Breaking a long run only at word boundaries makes Qt search the
        // rest of the run for every line: tens of thousands of characters
        // without a space would take seconds.
        if (auto *details = findChild<QTextEdit *>())
            details->setWordWrapMode(QTextOption::WrapAnywhere);
        for (qsizetype keep = std::min(shown_.quoteLength, longestQuoteShown) / 2;; keep /= 2) {
            setText(errorDialogText(displayText(withShortenedQuote(shown_, keep))));
            if (keep == 0 || fits())
                break;
        }
    }

private:
    static constexpr int detailsSpacing = 12;

    bool fits()
    {
        const QScreen *where = screen();
        if (!where)
            return true;
        QMargins frame;
        if (const QWidget *owner = parentWidget(); owner && owner->window()->windowHandle())
            frame = owner->window()->windowHandle()->frameMargins();
        QSize room = where->availableGeometry().size().shrunkBy(frame);
        // Room for the full text, should the user ask for it.
        if (const auto *details = findChild<const QTextEdit *>())
            room.rheight() -= details->sizeHint().height() + detailsSpacing;
        return width() <= room.width() && height() <= room.height() && textWhole();
    }

    // With word wrap on, a label is at least as wide as its longest
    // unbreakable run. Qt gives the label what the box has left beside the
    // icon and the margins, which can be less: a run wider than that is cut
    // off at the label's side, unseen.
    bool textWhole()
    {
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!label)
            return true;
        // The label's place for the box's size as it is now.
        if (layout())
            layout()->activate();
        const QRect shown = label->geometry() & rect();
        return label->minimumSizeHint().width() <= std::min(label->maximumWidth(), shown.width());
    }

    ErrorMessage message_;
    // The same with no character longer than a few marks.
    ErrorMessage shown_;
};

} // namespace

QString errorDialogText(const QString &message)
{
    const std::u16string text = quoting::dialogText({QStringView(message).utf16(), std::size_t(message.size())});
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

bool askToContinueAfterError(QWidget *parent, const QString &title, const ErrorMessage &message)
{
    ErrorBox box(parent, title, message);
    return box.exec() == QMessageBox::Ok;
}
