#pragma once

#include "Colors.h"

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

class QWidget;

// The application object. Every handler, paint and timer event runs through
// guard(): a failure ends that piece of work, the error box reports it, and
// the program carries on. No exception may cross Qt's event loop.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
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

    bool notify(QObject *receiver, QEvent *event) override;
};
