// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/MainWindowFixture.h"

#include "app/TMainForm.h"
#include "application/TApplication.h"
#include "clock/TClockForm.h"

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

MainWindowFixture::~MainWindowFixture()
{
    closeMainForm();
    if (m_ownsClock) {
        delete ClockForm;
        ClockForm = nullptr;
    }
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
