// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT

// Windows' own Save As dialog, asked directly rather than through Qt: Qt
// gives it a default extension, with which it adds the chosen type's suffix
// to any name whose suffix is not that type's (pic.svg with PNG chosen comes
// back as pic.svg.png, dot.png. as dot.png..png). Without one, the name comes
// back as it was typed, and the program's own rule decides. (Wine's dialog
// adds the type's suffix even so, unless the type's first pattern ends in a
// wildcard: "*.png*".)
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

struct WindowsSaveChoice {
    QString path;    // the folder shown and the name as typed (or a whole path typed)
    int typeIndex{}; // which of the types was chosen
};

// Opens in folder with name in the name field and the types given as
// descriptions and patterns ("*.png"), the one at typeIndex chosen; nothing
// if the user cancels, and nothing with shown false if the dialog could not
// be made.
std::optional<WindowsSaveChoice> askWithWindowsSaveDialog(QWidget *parent, const QString &title, const QString &folder,
                                                         const QString &name, const QStringList &typeNames,
                                                         const QStringList &typePatterns, int typeIndex, bool *shown);
