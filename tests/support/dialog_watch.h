// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Answering modal dialogs from inside a test: waits for the next message box
// (or other dialog) to come up, then hands it to the test's action while its event loop runs.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace testing_support {

inline const char *const messageBoxWatchName = "messageBoxWatch";

// Waits for the next modal dialog of that class, then hands it to action.
template <class Dialog>
void whenDialogShows(std::function<void(Dialog &)> action)
{
    auto *poll = new QTimer(qApp);
    poll->setObjectName(QLatin1String(messageBoxWatchName));
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action = std::move(action)] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            action(*dialog);
        }
    });
    poll->start();
}

inline void whenMessageBoxShows(std::function<void(QMessageBox &)> action)
{
    whenDialogShows<QMessageBox>(std::move(action));
}

// Stops every watch still waiting: a test's watch must not outlive the test
// whose variables it writes to.
inline void stopWatchingForMessageBoxes()
{
    const auto watches = qApp->findChildren<QTimer *>(QLatin1String(messageBoxWatchName), Qt::FindDirectChildrenOnly);
    for (QTimer *watch : watches)
        delete watch;
}

// Ends every event loop with a code of its own after a while, so a test that
// waits for the program to exit cannot hang.
inline void exitAfter(int milliseconds, int code)
{
    QTimer::singleShot(milliseconds, qApp, [code] { QCoreApplication::exit(code); });
}

} // namespace testing_support
