// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Artwork.h"
#include "app/TMainForm.h"
#include "application/TApplication.h"
#include "clock/TClockForm.h"
#include "dates/DateForms.h"

int main(int argc, char *argv[])
{
    // The user's date forms and day names are read once, before any window.
    DateForms::current();
    TApplication application(argc, argv);
    TApplication::setTitle(QStringLiteral("Orvenda"));
    TApplication::setIcon(Artwork::icon());
    // The name of the installed menu entry (data/), by which a desktop finds
    // the program's name and icon for its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvenda.Orvenda"));

    // The first window made is the main window; closing it ends the program,
    // the clock window with it.
    MainForm = TApplication::createForm<TMainForm>();
    ClockForm = TApplication::createForm<TClockForm>();

    MainForm->show();
    return application.exec();
}
