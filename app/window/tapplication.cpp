// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/tapplication.h"

#include "window/error_dialog.h"
#include "window/icon_caching_style.h"

#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyleFactory>

namespace {

// The icon drawn in advance at the sizes a window's frame and a taskbar use.
// Read as PNG outright: letting Qt guess the format would first load every
// image plug-in, which costs more of the start-up than the whole icon.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        QImageReader reader(QStringLiteral(":/icons/spline-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setWindowIcon(programIcon());
    // The same style as before, by name, under a proxy that owns it.
    setStyle(new IconCachingStyle(QStyleFactory::create(style()->name())));
}

QString TApplication::title() const
{
    return QFileInfo(applicationFilePath()).completeBaseName();
}

void TApplication::HandleException(const ErrorMessage &message) noexcept
{
    if (showingError_) {
        // No second dialog: leave every event loop, the dialog's included.
        exit(0);
        return;
    }
    showingError_ = true;
    const bool goOn = askToContinueAfterError(activeWindow(), title(), message);
    showingError_ = false;
    if (!goOn)
        exit(0);
}
