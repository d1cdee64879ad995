// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TMainForm.h"
#include "application/TApplication.h"
#include "clock/TClockForm.h"
#include "controls/TBitBtn.h"
#include "controls/TCalendar.h"
#include "controls/TMemo.h"
#include "controls/TPanel.h"
#include "dates/DateValue.h"
#include "moon/TMoon.h"
#include "painting/Colors.h"
#include "rules/CalendarRules.h"
#include "shared/MainWindowFixture.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Stands in the tables and checks below for a date value at midnight.
TDateValue date(int y, int m, int d)
{
    return encodeDate(y, m, d);
}

// Splits the value with the program's decodeDate; QDate serves only to format the parts, so two
// values of the same day at different times give the same text.
QString iso(TDateValue value)
{
    const DateParts d = decodeDate(value);
    return QDate(d.year, d.month, d.day).toString(Qt::ISODate);
}

// Named outright, so the expected texts don't depend on the locale of the machine that runs the
// tests.
const QLocale kItalian(QLocale::Italian, QLocale::Italy);

} // namespace

// The main window's date displays and commands, on 2 April 2005 in the
// Italian locale, with the pause counted instead of waited for.
class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and for a test with a table
    // around each row, so every row starts with a newly opened window.
    void init();
    void cleanup();

    void startUp();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row.
    void displays_data();
    void displays();
    void firstChangeReplacesStartupTexts();
    void commands_data();
    void commands();
    void rangeEnds_data();
    void rangeEnds();
    void clockButtonCaption();
    void informationBox();

private:
    // Sets the grid's date and forgets the events that took it there.
    void startOn(TDateValue day);
    // Checks every display against the grid's date, worked out apart from
    // the window's own code where it can be.
    void checkDisplays();

    // The system clock on that day, at 10:08:30.
    void setToday(TDateValue day);
    // A failed QCOMPARE inside a helper returns from the helper only: the test is marked as
    // failed, but the calling function runs on.
    void checkPauses();

    // One test object, and so one fixture and one m_changes, serves the whole run. What a test
    // leaves in them has to be cleared before the next.
    MainWindowFixture m_window;
    TMainForm *m_form = nullptr;
    QStringList m_changes;   // the grid's date at each change event
};

void TestCommands::init()
{
    // The clock must be set before the window opens, because the window selects today's date as it
    // starts.
    setToday(date(2005, 4, 2));
    m_window.clearErrors();
    m_window.clearPauses();
    m_form = m_window.openMainForm(MainWindowFixture::Role::Main);
    // The window's own handler is kept and called from the new one. Replacing it outright would
    // stop the displays from following the grid. The date is noted first, so m_changes holds it as
    // it was when the event arrived.
    const TNotifyEvent update = m_form->Calendar1->onChange();
    m_form->Calendar1->setOnChange([this, update](QObject *sender) {
        m_changes << iso(m_form->Calendar1->gridDate());
        update(sender);
    });
    // Drops the dates an earlier test or row recorded.
    m_changes.clear();
}

void TestCommands::cleanup()
{
    // Covers the pauses since the last clearPauses, whichever test ran; an empty list passes.
    checkPauses();
    m_window.closeMainForm();
    m_form = nullptr;
}

// Every pause the window took so far is the update's 100 ms.
void TestCommands::checkPauses()
{
    for (const int msec : m_window.pauses())
        QCOMPARE(msec, 100);
}

void TestCommands::setToday(TDateValue day)
{
    // The time of day is fixed along with the date, so nothing here depends on when the tests run.
    m_window.setNow(combineDateTime(day, encodeTime(10, 8, 30, 0)));
}

void TestCommands::startOn(TDateValue day)
{
    // Moving the grid runs the change handler, which records dates and pauses of its own. Those
    // pauses are checked before they are cleared, since cleanup could no longer see them.
    m_form->Calendar1->setGridDate(day);
    m_changes.clear();
    checkPauses();
    m_window.clearPauses();
}

void TestCommands::checkDisplays()
{
    // The grid's date is the only input: the expected texts follow from it through QDate and
    // QLocale, so the helper fits any date reached by a change event. It doesn't fit a window just
    // opened, whose Memo2 may be worded differently.
    const TDateValue d = m_form->Calendar1->gridDate();
    const DateParts p = decodeDate(d);
    const QDate q(p.year, p.month, p.day);
    const bool leap = QDate::isLeapYear(p.year);

    int isoYear = 0;
    const int isoWeek = q.weekNumber(&isoYear);
    // Week 53, and a week that belongs to the neighbouring year, are shown as 1 beside the date's
    // own year: 1 January 2005 falls in week 53 of 2004 and reads week 1 of 2005.
    const bool fold = isoWeek == 53 || isoYear != p.year;
    QCOMPARE(m_form->caption(), u"Settimana Nr:.. %1 dell'anno %2"_s.arg(fold ? 1 : isoWeek).arg(p.year));
    QCOMPARE(m_form->Panel1->caption(), kItalian.toString(q, u"dddd d MMMM yyyy"_s));
    QCOMPARE(m_form->Moon1->CustomTime(), kItalian.toString(q, u"dd/MM/yyyy"_s));
    QCOMPARE(m_form->Moon1->MoonDisplayType(), mdtUseCustomTime);

    // Easter comes from the program's own EasterDate, so this comparison proves the wording and
    // the date format, not the Easter rule.
    const DateParts easter = decodeDate(EasterDate(p.year));
    QCOMPARE(m_form->Memo1->lines(),
             QStringList{u"  La S.Pasqua del %1 ricorre il giorno .... %2"_s.arg(p.year).arg(
                 kItalian.toString(QDate(easter.year, easter.month, easter.day), u"dd/MM/yyyy"_s))});
    // The spacing counts: two spaces stand before the verdict of a leap year, one before that of a
    // common year.
    QCOMPARE(m_form->Memo2->lines(),
             (QStringList{u" Calcolo dell' anno bisestile :  "_s,
                          leap ? u"Il %1  è bisestile"_s.arg(p.year) : u"Il %1 non è bisestile"_s.arg(p.year)}));
    QCOMPARE(m_form->Memo2->fontColor(), leap ? clRed : clBlack);
}

// What the user sees before touching anything: today selected, the week
// line, the long date, the moon on today's midnight, and the start-up wording
// of the two text boxes.
void TestCommands::startUp()
{
    QCOMPARE(m_form->Calendar1->gridDate(), date(2005, 4, 2));
    // 2 April 2005 is the Saturday of the week that starts on 28 March, twelve weeks after week 1
    // began on 3 January, hence 13.
    QCOMPARE(m_form->caption(), u"Settimana Nr:.. 13 dell'anno 2005"_s);
    QCOMPARE(m_form->Panel1->caption(), u"sabato 2 aprile 2005"_s);
    QCOMPARE(m_form->Moon1->CustomTime(), u"02/04/2005"_s);
    QCOMPARE(m_form->Moon1->MoonDisplayType(), mdtUseCustomTime);
    QCOMPARE(m_form->Memo1->lines(), QStringList{u"  La S.Pasqua del 2005 ricorre il giorno .... 27/03/2005"_s});
    // This start-up text has two spaces and the spelling "bisetile", unlike the text a change
    // event writes, so checkDisplays can't be used here.
    QCOMPARE(m_form->Memo2->lines(),
             (QStringList{u" Calcolo dell' anno bisestile :  "_s, u"Il 2005  non è bisetile"_s}));
    QCOMPARE(m_form->Memo2->fontColor(), clBlack);
    QCOMPARE(TApplication::hintColor(), clAqua);
    QCOMPARE(m_form->Form2Btn->caption(), u"&Orologio"_s);
    QVERIFY(!ClockForm->isVisible());

    // Painted once shown: the phase of midnight at the start of the day.
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // Compared as text with twelve decimals, which fixes the value far more closely than a glance
    // at the painted moon could.
    QCOMPARE(QString::number(double(m_form->Moon1->Phase()), 'f', 12), u"4.709448948392"_s);
}

void TestCommands::displays_data()
{
    QTest::addColumn<TDateValue>("day");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<TColor>("color");
    QTest::newRow("2 April 2005") << date(2005, 4, 2) << u"Settimana Nr:.. 13 dell'anno 2005"_s
                                  << u"Il 2005 non è bisestile"_s << clBlack;
    // By ISO 8601 this Saturday still belongs to week 53 of 2004; the caption counts it as week 1
    // of 2005.
    QTest::newRow("1 January 2005, a Saturday") << date(2005, 1, 1) << u"Settimana Nr:.. 1 dell'anno 2005"_s
                                                << u"Il 2005 non è bisestile"_s << clBlack;
    // A Sunday, the last day of week 52. The next row is the Monday after it, where week 53 begins
    // and the caption falls back to 1 while the year stays 2004.
    QTest::newRow("26 December 2004") << date(2004, 12, 26) << u"Settimana Nr:.. 52 dell'anno 2004"_s
                                      << u"Il 2004  è bisestile"_s << clRed;
    QTest::newRow("27 December 2004, week 53 folded") << date(2004, 12, 27) << u"Settimana Nr:.. 1 dell'anno 2004"_s
                                                      << u"Il 2004  è bisestile"_s << clRed;
    // 2000 divides by 400 and is a leap year; 1900 in the next row divides by 100 but not by 400
    // and is not.
    QTest::newRow("2000, 400-years leap") << date(2000, 6, 15) << u"Settimana Nr:.. 24 dell'anno 2000"_s
                                          << u"Il 2000  è bisestile"_s << clRed;
    QTest::newRow("1900, century common") << date(1900, 6, 15) << u"Settimana Nr:.. 24 dell'anno 1900"_s
                                          << u"Il 1900 non è bisestile"_s << clBlack;
}

void TestCommands::displays()
{
    QFETCH(TDateValue, day);
    QFETCH(QString, caption);
    QFETCH(QString, verdict);
    QFETCH(TColor, color);
    // No row uses this day, so the assignment below changes the date in every row, including the
    // one that equals the day the window opened on.
    startOn(date(1, 1, 1));
    m_form->Calendar1->setGridDate(day);
    // A whole-date assignment is one event with one pause, however many parts of the date differ.
    QCOMPARE(m_changes.size(), 1);
    QCOMPARE(m_window.pauses(), QList<int>{100});
    // The literals from the table come first; checkDisplays then compares the remaining displays
    // with computed values.
    QCOMPARE(m_form->caption(), caption);
    QCOMPARE(m_form->Memo2->lines().value(1), verdict);
    QCOMPARE(m_form->Memo2->fontColor(), color);
    checkDisplays();
}

// The start-up wording stays until the grid's date first changes; the
// update's own wording replaces it. For the leap years both wordings agree.
void TestCommands::firstChangeReplacesStartupTexts()
{
    QCOMPARE(m_form->Memo2->lines().value(1), u"Il 2005  non è bisetile"_s);
    m_form->Calendar1->setDay(3);
    QCOMPARE(m_form->Memo2->lines().value(1), u"Il 2005 non è bisestile"_s);

    // The start-up wording depends on the day the window is made, so each further window needs the
    // clock set before its constructor runs. m_form stays open beside them.
    setToday(date(1900, 3, 1));
    TMainForm century;
    // 1900 has a start-up wording of its own: two spaces as for 2005, but spelled "bisestile".
    QCOMPARE(century.Memo2->lines().value(1), u"Il 1900  non è bisestile"_s);
    QCOMPARE(century.Memo2->fontColor(), clBlack);
    setToday(date(2000, 3, 1));
    TMainForm leap;
    QCOMPARE(leap.Memo2->lines().value(1), u"Il 2000  è bisestile"_s);
    QCOMPARE(leap.Memo2->fontColor(), clRed);
}

void TestCommands::commands_data()
{
    // The button column holds object names, which commands() passes to findChild.
    QTest::addColumn<QString>("button");
    QTest::addColumn<TDateValue>("today");
    QTest::addColumn<TDateValue>("before");
    QTest::addColumn<QStringList>("changes");   // the grid's date at each change event, the last is the result

    const TDateValue april2 = date(2005, 4, 2);
    QTest::newRow("year back") << u"LyearBtn"_s << april2 << date(2005, 3, 15) << QStringList{u"2004-03-15"_s};
    // 29 February is left for the 28th before the year changes, so the command raises two events.
    // The same happens in the next row, going forward.
    QTest::newRow("year back from 29 February")
        << u"LyearBtn"_s << april2 << date(2004, 2, 29) << QStringList{u"2004-02-28"_s, u"2003-02-28"_s};
    QTest::newRow("year on from 29 February")
        << u"NewYearBtn"_s << april2 << date(2004, 2, 29) << QStringList{u"2004-02-28"_s, u"2005-02-28"_s};
    // The day is kept, not moved to the month's end: 28 February 2003 leads to the 28th although
    // 2004 has a 29th.
    QTest::newRow("year on to a leap year") << u"NewYearBtn"_s << april2 << date(2003, 2, 28) << QStringList{u"2004-02-28"_s};
    // Year 0 is ignored rather than refused: no event, no pause and no error, unlike the commands
    // in rangeEnds.
    QTest::newRow("year back from the year 1") << u"LyearBtn"_s << april2 << date(1, 6, 15) << QStringList{};
    // A day the new month lacks becomes its last day, in a single event: the 31st turns into the
    // 28th here and the 29th in the next row.
    QTest::newRow("month on from 31 January") << u"NmonthBtn"_s << april2 << date(2005, 1, 31) << QStringList{u"2005-02-28"_s};
    QTest::newRow("month on into a leap February")
        << u"NmonthBtn"_s << april2 << date(2004, 1, 31) << QStringList{u"2004-02-29"_s};
    QTest::newRow("month back from 31 March") << u"LmonthBtn"_s << april2 << date(2005, 3, 31) << QStringList{u"2005-02-28"_s};
    QTest::newRow("month back from 31 May") << u"LmonthBtn"_s << april2 << date(2005, 5, 31) << QStringList{u"2005-04-30"_s};
    QTest::newRow("month on across the year") << u"NmonthBtn"_s << april2 << date(2004, 12, 31) << QStringList{u"2005-01-31"_s};
    QTest::newRow("month back across the year") << u"LmonthBtn"_s << april2 << date(2005, 1, 15) << QStringList{u"2004-12-15"_s};
    // The command goes by way of the 1st, so even today's date is left and reached again. On the
    // 1st, in the next row, no part differs and no event runs.
    QTest::newRow("today from today") << u"TDayBtn"_s << april2 << april2 << QStringList{u"2005-04-01"_s, u"2005-04-02"_s};
    QTest::newRow("today on the 1st") << u"TDayBtn"_s << date(2005, 4, 1) << date(2005, 4, 1) << QStringList{};
    QTest::newRow("today from the 1st") << u"TDayBtn"_s << april2 << date(2005, 4, 1) << QStringList{u"2005-04-02"_s};
    // All parts differ, which gives the longest chain: day 1, then the year, the month and the
    // day, one event each.
    QTest::newRow("today from 31 January 2010")
        << u"TDayBtn"_s << april2 << date(2010, 1, 31)
        << QStringList{u"2010-01-01"_s, u"2005-01-01"_s, u"2005-04-01"_s, u"2005-04-02"_s};
    // Going through the 1st keeps each step valid: 29 February doesn't exist in 2005, and the 31st
    // is set only once the month is March.
    QTest::newRow("today from 29 February to a common year")
        << u"TDayBtn"_s << date(2005, 3, 31) << date(2004, 2, 29)
        << QStringList{u"2004-02-01"_s, u"2005-02-01"_s, u"2005-03-01"_s, u"2005-03-31"_s};
}

// Each command with its change events, the grid's date at each, one pause
// per event, and the displays after it.
void TestCommands::commands()
{
    QFETCH(QString, button);
    QFETCH(TDateValue, today);
    QFETCH(TDateValue, before);
    QFETCH(QStringList, changes);
    setToday(today);
    startOn(before);
    const QString captionBefore = m_form->caption();

    // findChild looks the button up by object name and gives null for an unknown one, so a name in
    // the table must match a TBitBtn of the form.
    m_form->findChild<TBitBtn *>(button)->click();

    QCOMPARE(m_changes, changes);
    // The list constructor makes as many entries of 100 as there are expected events, so a missing
    // or extra pause fails as well.
    QCOMPARE(m_window.pauses(), QList<int>(changes.size(), 100));
    QCOMPARE(m_window.errors(), QStringList());
    QCOMPARE(iso(m_form->Calendar1->gridDate()), changes.isEmpty() ? iso(before) : changes.last());
    if (changes.isEmpty())
        QCOMPARE(m_form->caption(), captionBefore);
    else
        checkDisplays();
}

void TestCommands::rangeEnds_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<TDateValue>("before");
    // Each row steps just outside the range: to year 10000, to January 10000 and to December of
    // year 0. Year back from year 1 is missing because it raises no error.
    QTest::newRow("year on from 9999") << u"NewYearBtn"_s << date(9999, 7, 14);
    QTest::newRow("month on from December 9999") << u"NmonthBtn"_s << date(9999, 12, 31);
    QTest::newRow("month back from January of the year 1") << u"LmonthBtn"_s << date(1, 1, 20);
}

// At the ends of the years 1 to 9999 the command ends in the error box; the
// grid, its displays and the clock button's caption stay as they were.
void TestCommands::rangeEnds()
{
    QFETCH(QString, button);
    QFETCH(TDateValue, before);
    startOn(before);
    const QString caption = m_form->caption();
    // Opening the clock first gives the button its other caption; otherwise a caption wrongly
    // reset by the failed command would go unnoticed.
    m_form->Form2Btn->click();
    QCOMPARE(m_form->Form2Btn->caption(), u"Calendario"_s);

    m_form->findChild<TBitBtn *>(button)->click();

    QCOMPARE(m_window.errors(), QStringList{u"Invalid argument to date encode."_s});
    QCOMPARE(m_changes, QStringList());
    QCOMPARE(m_form->Calendar1->gridDate(), before);
    QCOMPARE(m_form->caption(), caption);
    QCOMPARE(m_form->Form2Btn->caption(), u"Calendario"_s);
    // Year on closes the clock before it steps; the month steps leave it.
    QCOMPARE(ClockForm->isVisible(), button != u"NewYearBtn"_s);
}

// The clock button's caption follows the clock window only through the
// commands; a click on the clock window hides it and leaves the caption.
void TestCommands::clockButtonCaption()
{
    // One action and the state expected after it. The action is a button's object name, or "clock"
    // for a click on the clock window.
    struct Step
    {
        const char *action;
        bool shown;
        const char *caption;
    };
    // The steps build on one another, so their order matters. After "clock" the window is hidden
    // under the caption "Calendario", and the next Form2Btn shows it again: the button goes by the
    // window's visibility, not by its caption.
    const Step steps[] = {
        {"Form2Btn", true, "Calendario"},   {"Form2Btn", false, "&Orologio"},  {"Form2Btn", true, "Calendario"},
        {"LyearBtn", false, "&Orologio"},   {"Form2Btn", true, "Calendario"},  {"NewYearBtn", false, "&Orologio"},
        {"Form2Btn", true, "Calendario"},   {"LmonthBtn", true, "Calendario"}, {"NmonthBtn", true, "Calendario"},
        {"TDayBtn", true, "Calendario"},    {"clock", false, "Calendario"},    {"Form2Btn", true, "Calendario"},
        {"clock", false, "Calendario"},     {"LyearBtn", false, "&Orologio"},  {"LyearBtn", false, "&Orologio"},
    };
    QVERIFY(!ClockForm->isVisible());
    QCOMPARE(m_form->Form2Btn->caption(), u"&Orologio"_s);
    for (const Step &step : steps) {
        if (QLatin1StringView(step.action) == "clock"_L1)
            ClockForm->FormClick(ClockForm);
        else
            m_form->findChild<TBitBtn *>(QLatin1StringView(step.action))->click();
        QVERIFY2(ClockForm->isVisible() == step.shown, step.action);
        QCOMPARE(m_form->Form2Btn->caption(), QString::fromUtf8(step.caption));
    }
    m_form->Form2Btn->click();
    QVERIFY(ClockForm->isVisible());
    // The box is modal and click() below returns only once it is closed. The timer is therefore
    // set beforehand and fires inside the box's own event loop.
    QTimer::singleShot(0, this, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    m_form->InfoBtn->click();
    QVERIFY(!ClockForm->isVisible());
    QCOMPARE(m_form->Form2Btn->caption(), u"&Orologio"_s);
}

// The information text, its eleven lines kept apart by carriage returns and
// shown as eleven lines in a modal information box that Escape closes.
void TestCommands::informationBox()
{
    const QStringList lines = TMainForm::InfoText().split(u'\r');
    QCOMPARE(lines.size(), 11);
    // Line feeds are ruled out in the source text because the box is expected to show them in
    // place of the carriage returns, as compared below.
    QVERIFY(!TMainForm::InfoText().contains(u'\n'));
    QCOMPARE(lines[0], u"CALENDARIO PERPETUO"_s);
    QCOMPARE(lines[1], QString());
    QCOMPARE(lines[2], QString());
    QCOMPARE(lines[3], u"Alla partenza il programma si setta sulla data corrente"_s);
    QCOMPARE(lines[4], u"calcola la RICORRENZA DELLA S.PASQUA, se l'anno è"_s);
    QCOMPARE(lines[5], u"BISESTILE e la FASE LUNARE; con i pulsanti in alto si"_s);
    QCOMPARE(lines[6], u"avanza o si arretra negli anni, con quelli in basso nei mesi."_s);
    // The space at the end belongs to the text and is compared with it.
    QCOMPARE(lines[7], u"Questo programma va bene ed è stato testato su più "_s);
    QCOMPARE(lines[8], u"computers, comunque l'autore non risponde di eventuali"_s);
    QCOMPARE(lines[9], u"danni o disservizi."_s);
    // Only the form of the last line is checked, so its content can change without touching the
    // test.
    QVERIFY(QRegularExpression(u"^Autore: [^@\\s]+@[^@\\s]+$"_s).match(lines[10]).hasMatch());

    // Set from inside the timer's function, where a failed check returns from that function alone.
    // Capturing locals by reference works because click() doesn't return while the box is open.
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen = true;
        QCOMPARE(box->windowTitle(), u"Information"_s);
        QCOMPARE(box->icon(), QMessageBox::Information);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
        QCOMPARE(box->text().split(u'\n'), lines);
        QVERIFY(box->isModal());
        // Ends the box's event loop, which lets click() return.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    m_form->InfoBtn->click();
    // Stays false if the timer found no message box, so a command that shows nothing can't pass.
    QVERIFY(seen);
    QVERIFY(!QApplication::activeModalWidget());
}

int main(int argc, char *argv[])
{
    // The application must exist before any widget. Declared first, it also outlives the test
    // object and the fixture inside it.
    TApplication application(argc, argv);
    TestCommands test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commands.moc"
