// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/icon_caching_style.h"

#include <QGuiApplication>

#include <utility>

namespace {

// Icons that depend neither on the widget nor on an option: those of message
// boxes and their buttons, and those of Save Picture As (Qt's own file
// dialog: its tool buttons, and what its file icon provider gives the
// places, folders and files it lists). The arrows depend on the
// application's direction, which is part of the key.
bool isCacheable(QStyle::StandardPixmap icon)
{
    switch (icon) {
    case QStyle::SP_ArrowBack:
    case QStyle::SP_ArrowForward:
    case QStyle::SP_FileDialogToParent:
    case QStyle::SP_FileDialogNewFolder:
    case QStyle::SP_FileDialogDetailedView:
    case QStyle::SP_FileDialogListView:
    case QStyle::SP_ComputerIcon:
    case QStyle::SP_DesktopIcon:
    case QStyle::SP_TrashIcon:
    case QStyle::SP_DriveFDIcon:
    case QStyle::SP_DriveHDIcon:
    case QStyle::SP_DriveCDIcon:
    case QStyle::SP_DriveDVDIcon:
    case QStyle::SP_DriveNetIcon:
    case QStyle::SP_DirHomeIcon:
    case QStyle::SP_DirIcon:
    case QStyle::SP_DirLinkIcon:
    case QStyle::SP_FileIcon:
    case QStyle::SP_FileLinkIcon:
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
    if (option || !isCacheable(icon))
        return QProxyStyle::standardIcon(icon, option, widget);
    const auto key = std::make_pair(icon, QGuiApplication::layoutDirection());
    auto found = icons_.find(key);
    if (found == icons_.end())
        found = icons_.emplace(key, QProxyStyle::standardIcon(icon, nullptr, widget)).first;
    return found->second;
}
