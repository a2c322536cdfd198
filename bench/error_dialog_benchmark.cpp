// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The error dialog for the heaviest texts a field can hold (32,767 UTF-16
// units): from the call to the dialog painted and answered with OK, and the
// same with its details opened and painted. Goal: each under 100 ms.
//   error_dialog_benchmark [-platform offscreen] [benchmark options]
#include "window/error_dialog.h"
#include "messages/error_message.h"
#include "window/tapplication.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

namespace {

// The quote: one digit, then the rest of the field filled with one character.
ErrorMessage fieldFullOf(char16_t filler)
{
    const QString quote = QLatin1Char('1') + QString(32766, QChar(filler));
    return {QLatin1Char('"') + quote + QStringLiteral("\" is an invalid float"), 1, quote.size()};
}

void showAndAnswer(const ErrorMessage &message, bool openDetails)
{
    QTimer::singleShot(0, [openDetails] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        box->grab();
        if (openDetails) {
            const auto buttons = box->buttons();
            for (QAbstractButton *button : buttons) {
                if (box->buttonRole(button) == QMessageBox::ActionRole)
                    button->click();
            }
            box->grab();
        }
        box->button(QMessageBox::Ok)->click();
    });
    askToContinueAfterError(nullptr, QStringLiteral("spline"), message);
}

void errorDialog(benchmark::State &state, char16_t filler, bool openDetails)
{
    const ErrorMessage message = fieldFullOf(filler);
    for (auto _ : state)
        showAndAnswer(message, openDetails);
}

#define DIALOG_CASE(name, filler)                                                                                      \
    BENCHMARK_CAPTURE(errorDialog, name, filler, false)->Unit(benchmark::kMillisecond);                                \
    BENCHMARK_CAPTURE(errorDialog, name##_details, filler, true)->Unit(benchmark::kMillisecond)

DIALOG_CASE(combining_acute, u'\u0301');
DIALOG_CASE(latin_letter, u'a');
DIALOG_CASE(hebrew_letter, u'\u05d0');
DIALOG_CASE(nul, u'\0');
DIALOG_CASE(space, u' ');
DIALOG_CASE(zero_width_joiner, u'\u200d');
DIALOG_CASE(arabic_letter, u'\u0671');

} // namespace

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
