// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The application's style, with the icons of message boxes and their buttons,
// and those of the file dialog, made once. Qt's styles make a new icon for
// every dialog, and each new icon leaves its own pixmaps in the global pixmap
// cache (QPixmapCache, keyed by the pixmap, so never found again), so every
// error dialog and every Save Picture As would add to the memory in use
// until that cache reached its limit of 10 MB.
#pragma once

#include <QIcon>
#include <QProxyStyle>

#include <map>
#include <utility>

class IconCachingStyle : public QProxyStyle {
public:
    // Takes ownership of base.
    explicit IconCachingStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    // At most one entry per cacheable kind and direction: some thirty icons.
    mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> icons_;
};
