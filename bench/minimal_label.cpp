// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference for the start-up work of a Qt Widgets program that shows
// text: one label with one line in the desktop's default font, in a window of
// the main window's client size, shown, and the event loop.
//
// usage: minimal_label

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Calendario perpetuo"));
    window.setWindowTitle(QStringLiteral("Minimal Qt label"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(423, 345);
    window.show();
    return application.exec();
}
