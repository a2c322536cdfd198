// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "program/scale_factor_floor.h"

#include "designed_geometry.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <vector>

namespace {

// Checks the scale factors in two environment variables and rewrites those that would give an
// unusable window. It has to run before the application object exists, because Qt reads the
// variables when it starts. Each value is first bounded to between 1 and the fixed maximum. If a
// factor above 1 remains, a short-lived Qt application measures the primary screen, and the limit
// it gives is split between the two variables. The original values are then checked against those
// limits, and each change is reported and written back to the environment.
const char *const globalFactor = "QT_SCALE_FACTOR";
const char *const screenFactors = "QT_SCREEN_SCALE_FACTORS";

// Room for a window manager's frame around the client area.
constexpr int frameWidth = 16;
constexpr int frameHeight = 48;

// A factor written so that Qt reads no more than it: cut, never rounded up.
QByteArray written(double factor)
{
    // 1.579 becomes 1.57. Rounding to 1.58 could make the window slightly larger than the screen.
    return QByteArray::number(std::floor(factor * 100) / 100, 'g', 6);
}

// Takes the number after the last '=' of each entry, so "A=2;1.5" gives 2 and 1.5. Entries that do
// not parse, empty ones included, are left out, so the result can be empty.
std::vector<double> factorsOf(const QByteArray &value)
{
    std::vector<double> factors;
    for (const QByteArray &factor : value.split(';')) {
        bool isNumber = false;
        const double scale = factor.mid(factor.lastIndexOf('=') + 1).trimmed().toDouble(&isNumber);
        if (isNumber)
            factors.push_back(scale);
    }
    return factors;
}

// The primary screen's available size at factor 1, from a Qt started for
// that alone with the same platform options.
std::optional<QSize> primaryScreenSize(int argc, char **argv)
{
    // Both variables are removed while the probe runs, so that the size it reports is unscaled.
    // Whether each was set is kept apart from its value, since qgetenv gives an empty array both
    // for an unset variable and for an empty one.
    const QByteArray global = qgetenv(globalFactor), screens = qgetenv(screenFactors);
    const bool globalSet = qEnvironmentVariableIsSet(globalFactor), screensSet = qEnvironmentVariableIsSet(screenFactors);
    qunsetenv(globalFactor);
    qunsetenv(screenFactors);
    std::optional<QSize> size;
    {
        // Qt takes its own options out of the list it is given: a copy.
        std::vector<char *> arguments(argv, argv + argc);
        // argv conventionally ends in a null pointer that argc does not count.
        arguments.push_back(nullptr);
        int count = argc;
        QGuiApplication probe(count, arguments.data());
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            size = screen->availableGeometry().size();
    }
    // Restored only after the block above has destroyed the probe, and a variable that was not set
    // stays unset.
    if (globalSet)
        qputenv(globalFactor, global);
    if (screensSet)
        qputenv(screenFactors, screens);
    return size;
}

} // namespace

namespace {

// Why a factor is not used as it is; in the order the line names them.
enum Reason { notANumber, belowOne, tooLarge, reasonCount };

// The text to use for a factor Qt reads from number, as Qt reads it; none
// when it is used as it is.
std::optional<QByteArray> usedFactor(const QByteArray &number, double largest, bool (&reasons)[reasonCount])
{
    bool isNumber = false;
    const double scale = number.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(scale) || !(scale > 0)) {
        reasons[notANumber] = true;
        return "1";
    }
    if (scale < 1) {
        reasons[belowOne] = true;
        return "1";
    }
    if (scale > largest) {
        reasons[tooLarge] = true;
        return written(largest);
    }
    return std::nullopt;
}

QByteArray reasonText(const bool (&reasons)[reasonCount], const QByteArray &notANumberText)
{
    QList<QByteArray> texts;
    if (reasons[notANumber])
        texts.append(notANumberText);
    if (reasons[belowOne])
        texts.append("below 1, which Qt's widgets cannot draw");
    if (reasons[tooLarge])
        texts.append("too large for the window to fit the screen");
    return texts.join(" or ");
}

} // namespace

std::optional<ScaleFactorChange> saneScaleFactor(const QByteArray &value, double largest)
{
    // Unset and set empty are alike to Qt: no factor.
    if (value.isEmpty())
        return std::nullopt;
    bool reasons[reasonCount] = {};
    const std::optional<QByteArray> used = usedFactor(value, largest, reasons);
    if (!used)
        return std::nullopt;
    // Qt reads the whole value as one number: a list, or a screen's name,
    // is no number to it, and the window runs at 1.
    const bool perScreen = value.contains(';') || value.contains('=');
    return ScaleFactorChange{*used, reasonText(reasons, perScreen ? "one factor for every screen, not a list "
                                                                    "(QT_SCREEN_SCALE_FACTORS takes one per screen)"
                                                                  : "not a positive finite number")};
}

std::optional<ScaleFactorChange> saneScaleFactors(const QByteArray &value, double largest)
{
    QList<QByteArray> factors = value.split(';');
    bool reasons[reasonCount] = {};
    for (QByteArray &factor : factors) {
        const qsizetype equals = factor.lastIndexOf('=');
        const QByteArray number = factor.mid(equals + 1).trimmed();
        // Nothing set there: nothing to read.
        if (number.isEmpty())
            continue;
        if (const std::optional<QByteArray> used = usedFactor(number, largest, reasons))
            factor = factor.left(equals + 1) + *used;
    }
    if (!reasons[notANumber] && !reasons[belowOne] && !reasons[tooLarge])
        return std::nullopt;
    return ScaleFactorChange{factors.join(';'), reasonText(reasons, "not a positive finite number")};
}

// The tighter direction decides. A 784 by 552 window needs 800 by 600 with its frame; on 1920 by
// 1080 that allows 2.4 across and 1.8 down, so the result is 1.8.
double largestFactorFitting(QSize window, QSize available)
{
    const double across = double(available.width()) / (window.width() + frameWidth);
    const double down = double(available.height()) / (window.height() + frameHeight);
    return std::clamp(std::min(across, down), 1.0, largestScaleFactor);
}

void keepScaleFactorsUsable(int argc, char **argv)
{
    const bool globalSet = qEnvironmentVariableIsSet(globalFactor), screensSet = qEnvironmentVariableIsSet(screenFactors);
    if (!globalSet && !screensSet)
        return;
    const QByteArray global = qgetenv(globalFactor), screens = qgetenv(screenFactors);

    // Within the fixed bounds first: only a factor above 1 can be too
    // large for the screen, and only then is the screen asked.
    const auto boundedGlobal = saneScaleFactor(global);
    const auto boundedScreens = saneScaleFactors(screens);
    const std::vector<double> screensFactors = factorsOf(boundedScreens ? boundedScreens->value : screens);
    const double largestGlobal = globalSet && !global.isEmpty() ? (boundedGlobal ? boundedGlobal->value : global).toDouble() : 1.0;
    const double largestScreen =
        screensSet && !screensFactors.empty() ? *std::max_element(screensFactors.begin(), screensFactors.end()) : 1.0;
    double fits = largestScaleFactor;
    if (largestGlobal * largestScreen > 1) {
        if (const auto available = primaryScreenSize(argc, argv))
            fits = largestFactorFitting(designedClientGeometry.size(), *available);
    }

    // A screen's own factor first; the global one multiplies it.
    const double screenLimit = std::min(fits, largestScaleFactor);
    const double globalLimit = std::max(1.0, fits / std::min(largestScreen, screenLimit));
    for (const auto &[name, value, limit, sane] :
         {std::tuple{globalFactor, global, globalLimit, &saneScaleFactor},
          std::tuple{screenFactors, screens, screenLimit, &saneScaleFactors}}) {
        if (!qEnvironmentVariableIsSet(name))
            continue;
        if (const auto change = sane(value, std::min(limit, largestScaleFactor))) {
            std::fprintf(stderr, "spline: %s=%s is %s; using %s\n", name, value.constData(), change->reason.constData(),
                         change->value.constData());
            qputenv(name, change->value);
        }
    }
}
