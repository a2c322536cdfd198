// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// A Qt Test object whose every test starts with a new main window on screen
// and ends with it gone.
#pragma once

#include "window/tform1.h"
#include "window/tpaintbox.h"

#include "support/dialog_watch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QObject>
#include <QTest>

#include <memory>

class FormFixture : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup()
    {
        testing_support::stopWatchingForMessageBoxes();
        form.reset();
    }
};
