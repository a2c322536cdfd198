// The standard error dialog: what it says, and asking the user whether to go on.
#pragma once

#include <QString>

class QWidget;

// The message, with a full stop unless it ends in one, a blank line, then the
// two choices.
QString errorDialogText(const QString &message);

// Shows the modal error dialog (error icon, title, OK as default, Cancel)
// and tells whether the user chose to go on.
bool askToContinueAfterError(QWidget *parent, const QString &title, const QString &message);
