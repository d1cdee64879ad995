#pragma once

#include "Colors.h"

#include <QApplication>
#include <QIcon>
#include <QString>

#include <exception>
#include <functional>

class QWidget;

// The application object. Every handler, paint and timer event runs through
// guard(): a failure ends that piece of work, the error box reports it, and
// the program carries on. No exception may cross Qt's event loop.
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

    // Runs work; a std::exception it throws is reported in the error box.
    static void guard(const std::function<void()> &work) noexcept;
    // As guard(), for work inside a paint event: the box opens once the paint
    // has returned, since a modal box cannot open in the middle of one.
    static void guardPaint(const std::function<void()> &work) noexcept;

    // The failure's message with a full stop added when it lacks one.
    static QString errorText(const std::exception &failure);
    static void showException(const std::exception &failure) noexcept;

    // Tests take the reports instead of the box; an empty sink restores it.
    static void setErrorSink(std::function<void(const QString &)> sink);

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
