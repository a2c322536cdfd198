/*
 * Takes the program's title from its executable's name and puts each reported error to the user,
 * whose refusal to continue ends the event loop with code 0.
 */
#include "tapplication.h"

#include "error_dialog.h"

#include <QFileInfo>
#include <QIcon>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setWindowIcon(QIcon(QStringLiteral(":/icons/spline.svg")));
}

QString TApplication::title() const
{
    return QFileInfo(applicationFilePath()).completeBaseName();
}

void TApplication::HandleException(const QString &message) noexcept
{
    if (showingError_) {
        // No second dialog: leave every event loop, the dialog's included.
        exit(0);
        // exit() only tells the event loops to stop and then comes back, so falling through would
        // open another dialog.
        return;
    }
    showingError_ = true;
    const bool goOn = askToContinueAfterError(activeWindow(), title(), message);
    showingError_ = false;
    if (!goOn)
        exit(0);
}
