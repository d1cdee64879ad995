#include "shared/MainWindowFixture.h"

#include "TClockForm.h"
#include "TMainForm.h"
#include "application/TApplication.h"
#include "dates/DateForms.h"
#include "dates/SystemClock.h"
#include "kernel/Guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace {

void waitUntilExposed(QWidget *window)
{
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

} // namespace

TDateValue MainWindowFixture::secondApril2005()
{
    return combineDateTime(encodeDate(2005, 4, 2), encodeTime(15, 20, 49, 0));
}

MainWindowFixture::MainWindowFixture(TDateValue now)
    : m_now(now)
    , m_locale(DateForms::current().locale())
{
    DateForms::setCurrent(QLocale(QLocale::Italian, QLocale::Italy));
    SystemClock::setNowSource([this] { return m_now; });
    setPause(Pause::Recorded);
    Guard::setErrorSink([this](const QString &text) {
        m_errors << text;
        if (m_errorHook)
            m_errorHook(text);
    });
}

MainWindowFixture::~MainWindowFixture()
{
    closeMainForm();
    if (m_ownsClock) {
        delete ClockForm;
        ClockForm = nullptr;
    }
    Guard::setErrorSink({});
    SystemClock::setPauseSink({});
    SystemClock::setNowSource({});
    DateForms::setCurrent(m_locale);
}

void MainWindowFixture::setPause(Pause pause)
{
    if (pause == Pause::Real)
        SystemClock::setPauseSink({});
    else
        SystemClock::setPauseSink([this](int msec) { m_pauses << msec; });
}

TMainForm *MainWindowFixture::openMainForm(Role role)
{
    closeMainForm();
    makeClock();
    m_form = std::make_unique<TMainForm>();
    MainForm = m_form.get();
    if (role == Role::Main)
        TApplication::setMainForm(m_form.get());
    return m_form.get();
}

void MainWindowFixture::closeMainForm()
{
    if (!m_form)
        return;
    MainForm = nullptr;
    TApplication::setMainForm(nullptr);
    m_form.reset();
    if (ClockForm)
        ClockForm->hide();
}

void MainWindowFixture::makeClock()
{
    if (ClockForm)
        return;
    ClockForm = new TClockForm();
    m_ownsClock = true;
}

void MainWindowFixture::createForms()
{
    MainForm = TApplication::createForm<TMainForm>();
    ClockForm = TApplication::createForm<TClockForm>();
    MainForm->show();
    waitUntilExposed(MainForm);
}

void MainWindowFixture::showClock()
{
    ClockForm->show();
    waitUntilExposed(ClockForm);
}

void MainWindowFixture::deliverPaints()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}
