// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The yardstick for start-up: a plain Qt window with the same controls at the
// same places, and nothing behind them.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    (new QWidget(&window))->setGeometry(0, 0, 770, 504);
    (new QPushButton(QStringLiteral("SPLINE"), &window))->setGeometry(344, 584, 75, 96);
    (new QLineEdit(&window))->setGeometry(16, 560, 704, 23);
    (new QLineEdit(&window))->setGeometry(16, 517, 80, 23);
    (new QLabel(QStringLiteral("Введите колиичество точек"), &window))->move(16, 504);
    (new QLabel(QStringLiteral("Введите координаты точек через запятую и пробел"), &window))->move(16, 544);
    window.setGeometry(335, 129, 755, 680);
    window.show();
    return application.exec();
}
