// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference the desktop benchmarks measure Orvenda against: the least a
// Qt Widgets program does to put a window on the screen. One plain widget of
// the main window's client size, shown, and the event loop. Given an
// interval in milliseconds, it also repaints the whole widget at that
// interval: the least a Qt window redrawn every second costs.
//
// usage: minimal_window [repaint interval in ms]

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Qt window"));
    window.resize(423, 345);
    window.show();

    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, &window, [&window] { window.update(); });
    if (argc > 1)
        repaint.start(QString::fromLocal8Bit(argv[1]).toInt());
    return application.exec();
}
