#pragma once

#include "dates/DateValue.h"

#include <QList>
#include <QLocale>
#include <QStringList>

#include <functional>
#include <memory>

class TMainForm;

// What a test or a benchmark needs around the program's windows: the Italian
// locale, the system clock fixed at a moment the caller chooses, the update's
// pause recorded instead of waited for, the error box replaced by a list of
// its reports, and the clock window (ClockForm) made once. The windows it
// makes need a TApplication; everything it changed goes back when it ends.
class MainWindowFixture
{
public:
    // The moment most suites run at: 2 April 2005, 15:20:49.
    static TDateValue secondApril2005();

    enum class Pause { Recorded, Real };
    // Whether a main window made by openMainForm() is the application's main
    // window: closing it ends the message loop and the error box opens over it.
    enum class Role { Plain, Main };

    explicit MainWindowFixture(TDateValue now = secondApril2005());
    ~MainWindowFixture();

    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;

    TDateValue now() const { return m_now; }
    void setNow(TDateValue now) { m_now = now; }

    // Recorded pauses return at once; the real one holds the thread.
    void setPause(Pause pause);
    // The length in ms of every recorded pause since the last clear.
    const QList<int> &pauses() const { return m_pauses; }
    void clearPauses() { m_pauses.clear(); }

    // Every report the error box would have shown since the last clear.
    const QStringList &errors() const { return m_errors; }
    void clearErrors() { m_errors.clear(); }
    // Runs after each report is recorded; an empty hook does nothing.
    void setErrorHook(std::function<void(const QString &)> hook) { m_errorHook = std::move(hook); }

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

    TDateValue m_now;
    QLocale m_locale;
    QList<int> m_pauses;
    QStringList m_errors;
    std::function<void(const QString &)> m_errorHook;
    std::unique_ptr<TMainForm> m_form;
    bool m_ownsClock = false;
};
