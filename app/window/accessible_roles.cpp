// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace {

// Qt asks with the object's own class name first, then those of its base classes. A null answer
// leaves the object to Qt's other factories, so other widgets keep their usual roles.
QAccessibleInterface *withItsRole(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("TPaintBox"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    // The static's initialiser runs on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(withItsRole);
        return true;
    }();
    (void)installed;
}
