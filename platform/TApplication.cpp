#include "TApplication.h"

#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace {

struct State
{
    QString title = QStringLiteral("Orvenda");
    QPointer<QWidget> mainForm;
    std::function<void(const QString &)> errorSink;
    QSet<QString> pendingBoxes;   // messages queued or showing, each shown once at a time
};

State &state()
{
    static State s;
    return s;
}

void showBox(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, state().title, text, QMessageBox::Ok, state().mainForm);
    box.exec();
}

void report(const QString &text, bool deferred)
{
    if (state().errorSink) {
        state().errorSink(text);
        return;
    }
    if (!qApp) {
        qCritical("%s", qPrintable(text));
        return;
    }
    if (state().pendingBoxes.contains(text))
        return;
    state().pendingBoxes.insert(text);
    auto show = [text] {
        showBox(text);
        state().pendingBoxes.remove(text);
    };
    if (deferred)
        QTimer::singleShot(0, qApp, show);
    else
        show();
}

void run(const std::function<void()> &work, bool deferred) noexcept
{
    try {
        work();
    } catch (const std::exception &failure) {
        if (deferred) {
            try {
                report(TApplication::errorText(failure), true);
            } catch (...) {
                qCritical("%s", failure.what());
            }
        } else {
            TApplication::showException(failure);
        }
    } catch (...) {
        qCritical("unknown failure");
    }
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

TApplication::~TApplication() = default;

void TApplication::guard(const std::function<void()> &work) noexcept
{
    run(work, false);
}

void TApplication::guardPaint(const std::function<void()> &work) noexcept
{
    run(work, true);
}

QString TApplication::errorText(const std::exception &failure)
{
    QString text = QString::fromUtf8(failure.what());
    if (!text.endsWith(u'.'))
        text += u'.';
    return text;
}

void TApplication::showException(const std::exception &failure) noexcept
{
    try {
        report(errorText(failure), false);
    } catch (...) {
        qCritical("%s", failure.what());
    }
}

void TApplication::setErrorSink(std::function<void(const QString &)> sink)
{
    state().errorSink = std::move(sink);
}

QString TApplication::title()
{
    return state().title;
}

void TApplication::setTitle(const QString &title)
{
    state().title = title;
}

QWidget *TApplication::mainForm()
{
    return state().mainForm;
}

void TApplication::setMainForm(QWidget *form)
{
    state().mainForm = form;
}

// The last net: handlers are guarded where they are called, so a failure that
// gets this far comes from Qt's own dispatch of one of our events.
bool TApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
