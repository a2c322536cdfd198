// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The application's style, with the icons of message boxes and their buttons
// made once. Qt's styles make a new icon for every box, and each new icon
// leaves its own pixmaps in the global pixmap cache, so every error dialog
// would add to the memory in use.
#pragma once

#include <QIcon>
#include <QProxyStyle>

#include <map>

class IconCachingStyle : public QProxyStyle {
public:
    // Takes ownership of base.
    explicit IconCachingStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    // At most one entry per cacheable kind: a dozen icons.
    mutable std::map<StandardPixmap, QIcon> icons_;
};
