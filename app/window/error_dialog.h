// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The standard error dialog: what it says, and asking the user whether to go on.
#pragma once

#include "messages/error_message.h"

#include <QString>

class QWidget;

// The message, with a full stop unless it ends in one, a blank line, then the
// two choices.
QString errorDialogText(const QString &message);

// Shows the modal error dialog (error icon, title, OK as default, Cancel)
// and tells whether the user chose to go on. A message too long for the
// screen is shown with its quote shortened, and in full behind "Show
// Details...".
bool askToContinueAfterError(QWidget *parent, const QString &title, const ErrorMessage &message);
