// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "painting/Colors.h"

#include <QApplication>
#include <QIcon>
#include <QString>

class QWidget;

// The application object: the title, the windows it owns, the hints, and the
// screen reader's view of our controls, taught to Qt once when it is made.
// Handlers, paints and timer events run through the guard (kernel/Guard.h);
// notify() is only the last net.
//
// Hints (tool-tips) are on for every control that has one: shown once the
// pointer has rested on the control for kHintShowPause ms, hidden after
// kHintHidePause ms, on the hint colour.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    static constexpr int kHintShowPause = 500;
    static constexpr int kHintHidePause = 2500;

    TApplication(int &argc, char **argv);
    // Destroys the windows made by createForm(), the last made first.
    ~TApplication() override;

    // The text of the task-bar entry and the caption of the error box.
    static QString title();
    static void setTitle(const QString &title);

    // The first window created is the main window; closing it ends the program.
    static QWidget *mainForm();
    static void setMainForm(QWidget *form);

    // Makes a window that lives until the application ends; the first window
    // made this way becomes the main window unless one is set already.
    template <class Form>
    static Form *createForm()
    {
        auto *form = new Form();
        adoptForm(form);
        return form;
    }
    static void adoptForm(QWidget *form);

    // The background of every hint window, clInfoBk at first; a hint on the
    // screen takes a new colour at once.
    static TColor hintColor();
    static void setHintColor(TColor color);

    // The icon of the task-bar entry and of every window without one of its own.
    static void setIcon(const QIcon &icon);

    bool notify(QObject *receiver, QEvent *event) override;
};
