// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt Widgets program costs that wakes once a second: one plain
// window shown, and a one-second timer whose handler does nothing. The
// clock benchmark counts its work per second beside the clock's, so that
// what Qt's event loop takes for any wake-up is seen apart from the tick.
//
// usage: idle_timer

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Idle Qt timer"));
    window.resize(267, 258);
    window.show();

    QTimer idle;
    QObject::connect(&idle, &QTimer::timeout, [] {});
    idle.start(1000);
    return application.exec();
}
