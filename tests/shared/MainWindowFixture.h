// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shared/FixedSettings.h"

#include <memory>

class TMainForm;

// The program's windows among fixed settings (FixedSettings) for a test or a
// benchmark: the clock window (ClockForm) made once, and main windows made
// and closed as the test asks, or both as start-up makes them. The windows
// need a TApplication; they go when the fixture ends, unless the application
// owns them.
class MainWindowFixture : public FixedSettings
{
public:
    // Whether a main window made by openMainForm() is the application's main
    // window: closing it ends the message loop and the error box opens over it.
    enum class Role { Plain, Main };

    using FixedSettings::FixedSettings;
    ~MainWindowFixture();

    // A new main window, kept in MainForm until closeMainForm() or the end of
    // the fixture; any earlier one is closed first.
    TMainForm *openMainForm(Role role = Role::Plain);
    TMainForm *mainForm() const { return m_form.get(); }
    // Deletes the main window, clears MainForm and the application's main
    // window, and hides the clock window.
    void closeMainForm();

    // The two windows as start-up makes them, owned by the application (the
    // main window first, then the clock window), the main window shown and
    // exposed. Call it at most once, in place of openMainForm().
    void createForms();
    // Shows the clock window and waits until it is exposed and painted.
    void showClock();
    // Delivers the paints that update() has asked for, as the event loop would.
    static void deliverPaints();

private:
    void makeClock();

    std::unique_ptr<TMainForm> m_form;
    bool m_ownsClock = false;
};
