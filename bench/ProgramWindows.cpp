#include "ProgramWindows.h"

#include "TClockForm.h"
#include "TMainForm.h"
#include "application/TApplication.h"
#include "dates/DateForms.h"
#include "dates/SystemClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QWindow>

namespace {

void waitUntilExposed(QWidget *window)
{
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

} // namespace

ProgramWindows::ProgramWindows(TDateValue now, std::function<void(int)> pause)
    : m_now(now)
{
    DateForms::setCurrent(QLocale(QLocale::Italian, QLocale::Italy));
    SystemClock::setNowSource([this] { return m_now; });
    setPause(std::move(pause));

    MainForm = TApplication::createForm<TMainForm>();
    ClockForm = TApplication::createForm<TClockForm>();
    MainForm->show();
    waitUntilExposed(MainForm);
}

ProgramWindows::~ProgramWindows()
{
    SystemClock::setNowSource({});
    SystemClock::setPauseSink({});
}

void ProgramWindows::setPause(std::function<void(int)> pause)
{
    SystemClock::setPauseSink(std::move(pause));
}

void ProgramWindows::showClock()
{
    ClockForm->show();
    waitUntilExposed(ClockForm);
}

void ProgramWindows::deliverPaints()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}
