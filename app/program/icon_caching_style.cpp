// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "program/icon_caching_style.h"

namespace {

// Icons that depend neither on the widget nor on an option.
bool isCacheable(QStyle::StandardPixmap icon)
{
    // Each kind listed here can hold a place in icons_; one that is not listed is made anew on
    // every request, so a new kind belongs here only if its icon is the same for every widget.
    switch (icon) {
    case QStyle::SP_MessageBoxInformation:
    case QStyle::SP_MessageBoxWarning:
    case QStyle::SP_MessageBoxCritical:
    case QStyle::SP_MessageBoxQuestion:
    case QStyle::SP_DialogOkButton:
    case QStyle::SP_DialogCancelButton:
    case QStyle::SP_DialogHelpButton:
    case QStyle::SP_DialogOpenButton:
    case QStyle::SP_DialogSaveButton:
    case QStyle::SP_DialogCloseButton:
    case QStyle::SP_DialogApplyButton:
    case QStyle::SP_DialogResetButton:
    case QStyle::SP_DialogDiscardButton:
    case QStyle::SP_DialogYesButton:
    case QStyle::SP_DialogNoButton:
        return true;
    default:
        return false;
    }
}

} // namespace

IconCachingStyle::IconCachingStyle(QStyle *base) : QProxyStyle(base) {}

QIcon IconCachingStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // The map's key is the kind alone, so an icon made for one option must not be stored and
    // handed to a caller with another.
    if (option || !isCacheable(icon))
        return QProxyStyle::standardIcon(icon, option, widget);
    auto found = icons_.find(icon);
    // Only the first request for a kind reaches the base style, with that caller's widget.
    if (found == icons_.end())
        found = icons_.emplace(icon, QProxyStyle::standardIcon(icon, nullptr, widget)).first;
    return found->second;
}
