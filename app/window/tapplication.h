// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The application object: the toolkit's application plus the standard
// handling of an error that escapes an event handler.
#pragma once

#include "messages/error_message.h"

#include "plot/errors.h"

#include <QApplication>

#include <exception>

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);

    static TApplication *instance() { return static_cast<TApplication *>(QCoreApplication::instance()); }

    // Runs an event handler. An error that leaves it stops there, before it
    // can reach the toolkit's own frames, and goes to HandleException.
    template <typename Handler>
    void deliver(Handler &&handler) noexcept
    {
        try {
            handler();
        } catch (const Unit1::Exception &error) {
            HandleException(errorMessageOf(error));
        } catch (const std::exception &error) {
            HandleException({QString::fromUtf8(error.what())});
        } catch (...) {
            HandleException({QStringLiteral("Unknown error")});
        }
    }

    // The same for a handler that is a method of object.
    template <typename Object>
    void deliver(Object *object, void (Object::*handler)()) noexcept
    {
        deliver([object, handler] { (object->*handler)(); });
    }

    // Shows the error dialog. OK goes on with the event loop; Cancel, Esc or
    // the close box end the program with exit code 0, and so does a second
    // error while the dialog is up.
    void HandleException(const ErrorMessage &message) noexcept;

    // The executable's file name without path or extension.
    QString title() const;

private:
    bool showingError_ = false;
};
