// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Artwork.h"
#include "app/ContactAddress.h"
#include "app/TMainForm.h"
#include "application/TApplication.h"
#include "clock/TClockForm.h"
#include "controls/TBitBtn.h"
#include "controls/TCalendar.h"
#include "dates/DateValue.h"
#include "shared/MainWindowFixture.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <array>
#include <functional>

using namespace Qt::Literals::StringLiterals;

// One life of the program as main() leads it: start-up, a hundred button
// clicks running their handlers inside the message loop, the close button,
// and the application's own shutdown after the test. In the sanitizer build
// LeakSanitizer checks at exit that the shutdown freed everything the session
// allocated; in every build the session must end cleanly with the displays
// where the commands took them.
class TestLifecycle : public QObject
{
    Q_OBJECT

public:
    explicit TestLifecycle(MainWindowFixture &window) : m_window(window) {}

public slots:
    // The desktop's mail opener, replaced.
    void openMail(const QUrl &url) { m_mails << url.toString(); }

private slots:
    void startCommandsShutdown();

private:
    MainWindowFixture &m_window;
    QStringList m_mails;
};

namespace {

// Accepts the information box once it is open, from inside its own loop.
void acceptBoxWhenOpen(int &boxes)
{
    QTimer::singleShot(0, qApp, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            box->accept();
        } else {
            acceptBoxWhenOpen(boxes);
        }
    });
}

} // namespace

void TestLifecycle::startCommandsShutdown()
{
    QDesktopServices::setUrlHandler(u"mailto"_s, this, "openMail");

    m_window.createForms();
    QCOMPARE(TApplication::mainForm(), MainForm);
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));

    // Every button but the close button, in an order that shows and hides
    // the clock window between the grid's moves.
    const std::array<TBitBtn *, 8> cycle{MainForm->NewYearBtn, MainForm->NmonthBtn, MainForm->Form2Btn,
                                         MainForm->LmonthBtn,  MainForm->TDayBtn,   MainForm->LyearBtn,
                                         MainForm->InfoBtn,    MainForm->BitBtn1};
    constexpr int kCommands = 100;
    int clicks = 0;
    int boxes = 0;
    QTimer::singleShot(0, qApp, [&] {
        for (; clicks < kCommands; ++clicks) {
            TBitBtn *button = cycle[clicks % cycle.size()];
            if (button == MainForm->InfoBtn)
                acceptBoxWhenOpen(boxes);
            QTest::mouseClick(button, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        QTest::mouseClick(MainForm->CloseBtn, Qt::LeftButton);
    });
    QCOMPARE(QApplication::exec(), 0);

    QCOMPARE(clicks, kCommands);
    QCOMPARE(boxes, 12);
    QCOMPARE(m_mails.size(), 12);
    QCOMPARE(m_mails.first(), u"mailto:"_s + QString::fromUtf16(ContactAddress));
    QCOMPARE(m_window.errors(), QStringList());
    QVERIFY(!MainForm->isVisible());
    QVERIFY(!ClockForm->isVisible());
    // The last today command (the 93rd) came back to 2 April 2005; then a
    // year back, a year on, a month on and a month back.
    QCOMPARE(MainForm->Calendar1->gridDate(), encodeDate(2005, 4, 2));

    QDesktopServices::unsetUrlHandler(u"mailto"_s);
}

// As main() starts the program, on 2 April 2005 in the Italian locale, with
// the update's pause counted out; the windows made here go with the
// application object when the test returns.
int main(int argc, char *argv[])
{
    MainWindowFixture window(combineDateTime(encodeDate(2005, 4, 2), encodeTime(10, 8, 30, 0)));
    TApplication application(argc, argv);
    TApplication::setTitle(u"Orvenda"_s);
    TApplication::setIcon(Artwork::icon());
    TestLifecycle test(window);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lifecycle.moc"
