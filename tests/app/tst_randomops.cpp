// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TMainForm.h"
#include "application/TApplication.h"
#include "base/PlatformError.h"
#include "clock/TClockForm.h"
#include "controls/TBitBtn.h"
#include "controls/TCalendar.h"
#include "controls/TMemo.h"
#include "controls/TPanel.h"
#include "dates/DateValue.h"
#include "dates/MonthGrid.h"
#include "moon/TMoon.h"
#include "painting/Colors.h"
#include "shared/MainWindowFixture.h"
#include "WindowModel.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>

using namespace Qt::Literals::StringLiterals;

// Thousands of random operations on the shown main window, from one fixed
// start of the generator, so that any failure comes back on the next run:
// part writes with any value, whole-date assignments, the year, month, today,
// clock and information commands, clicks, double clicks and drags on any
// pixel of the grid, keys, wheel turns and typing into the text boxes. The
// windows open on dates all over the years 1 to 9999, often in the first or
// last months of the range, where the steps run into its ends.
//
// Every outcome is worked out beforehand by a model of the window
// (WindowModel.h) that does its date arithmetic with QDate, apart from the
// program's own date code.
// After every operation the window is checked against it: the grid's date,
// its selected cell (also as drawn), UseCurrentDate, the change events and
// their dates, one pause each, the failures thrown or reported, every display
// of the date, and the clock window with the clock button's caption. A
// failure names the operation's number and shows the last operations.

namespace {

constexpr std::uint32_t kStart = 20050402;   // where the generator starts, fixed, plus the window's number
constexpr int kWindows = 10;
constexpr int kOperationsPerWindow = 1000;
constexpr int kLogLength = 12;

const QLocale kItalian(QLocale::Italian, QLocale::Italy);
const QString kNoFocus = u"the main window did not become active"_s;

} // namespace

class TestRandomOps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void randomOperations_data();
    void randomOperations();
    void everyOutcomeReached();

private:
    std::uint32_t below(std::uint32_t n) { return m_random() % n; }   // the same draws from every library
    bool chance(int percent) { return below(100) < std::uint32_t(percent); }
    QDate randomDate();
    int partValue(Part part);
    double dateValue();
    QPoint gridPoint(bool roam);

    void openWindow(QDate today);
    // The system clock on that day, at 10:08:30.
    void setToday(QDate today);
    void closeWindow();
    // One random operation on the window and the model; each returns the
    // problems found after it, empty when there are none.
    QString operate();
    QString writePart();
    QString assignDate();
    QString command();
    QString gridMouse();
    QString gridKey();
    QString wheel();
    QString typeIntoMemo();
    void pressKey(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text);
    bool focusGrid();
    void click(QWidget *target);
    void mouse(QTest::MouseAction action, QPoint at);
    QString thrownBy(const std::function<void()> &work);

    QStringList check(bool wholeDate, const QString &thrown, bool shouldThrow) const;
    void checkWindow(QStringList &problems) const;
    void checkDisplays(QStringList &problems, QDate day) const;
    QString report(int index, const QStringList &problems) const;

    std::mt19937 m_random{kStart};
    MainWindowFixture m_window;
    TMainForm *m_form = nullptr;
    std::unique_ptr<WindowModel> m_model;
    QDate m_today;
    QDate m_before;
    QList<TDateValue> m_changes;
    QList<TDateValue> m_reportedOn;   // the grid's date at each report
    int m_boxes = 0;
    QTimer m_boxCloser;
    std::deque<QString> m_log;

    struct Totals
    {
        qsizetype events = 0;
        qsizetype thrown = 0;
        qsizetype reports = 0;
        int boxes = 0;
    } m_totals;
};

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform's notes on what it cannot do (raise a window, size
// hints) would bury the test's own output.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(u"This plugin does not support"_s))
        return;
    previousHandler(type, context, message);
}

} // namespace

void TestRandomOps::initTestCase()
{
    previousHandler = qInstallMessageHandler(quietHandler);
    m_window.setErrorHook([this](const QString &) {
        m_reportedOn << (m_form ? m_form->Calendar1->gridDate() : 0.0);
    });

    // The information box opens modal; this closes it from inside its loop.
    m_boxCloser.setSingleShot(true);
    m_boxCloser.setInterval(0);
    connect(&m_boxCloser, &QTimer::timeout, this, [this] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++m_boxes;
            box->accept();
        }
    });
}

void TestRandomOps::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
    closeWindow();
}

// Anywhere in the range, or in its first or last 500 days.
QDate TestRandomOps::randomDate()
{
    switch (below(3)) {
    case 0: return kFirst.addDays(below(std::uint32_t(kFirst.daysTo(kLast)) + 1));
    case 1: return kFirst.addDays(below(500));
    default: return kLast.addDays(-qint64(below(500)));
    }
}

int TestRandomOps::partValue(Part part)
{
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const QDate day = m_model->date;
    if (chance(50)) {
        const QList<int> special = [&]() -> QList<int> {
            switch (part) {
            case Part::Year: return {0, -1, -2005, kMin, kMax, 10000, 10001, 9999, 1, 2, 1900, 2000, 2004};
            case Part::Month: return {0, -1, -12, 13, 14, kMin, kMax, 1, 2, 12};
            case Part::Day: return {0, -1, -31, 32, 33, kMin, kMax, 1, 28, 29, 30, 31, day.daysInMonth() + 1};
            }
            return {};
        }();
        return special[int(below(std::uint32_t(special.size())))];
    }
    const int current = part == Part::Year ? day.year() : part == Part::Month ? day.month() : day.day();
    switch (below(3)) {
    case 0: return current + int(below(5)) - 2;
    case 1: return part == Part::Year ? randomDate().year() : int(below(part == Part::Month ? 12 : 31)) + 1;
    default: return part == Part::Year ? int(below(9999)) + 1 : current;
    }
}

// A value for a whole-date assignment: the range's ends and just beyond,
// values that are not numbers, the date itself, or any day with a time.
double TestRandomOps::dateValue()
{
    const double first = valueOf(kFirst);
    const double last = valueOf(kLast);
    switch (below(12)) {
    case 0: return first;
    case 1: return last;
    case 2: return first - 1;
    case 3: return last + 1;
    case 4: return first - 0.999;   // 1 January of the year 1, late in the day
    case 5: return last + 0.999;
    case 6: {
        const double odd[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), 1e300, -1e300, 3e6, -7e5};
        return odd[below(std::size(odd))];
    }
    case 7: return valueOf(m_model->date);
    default: {
        const double day = valueOf(randomDate());
        const double time = below(1000) / 1000.0;
        // Before 30 December 1899 the time of day counts back.
        return day < 0 ? day - time : day + time;
    }
    }
}

// A point on the grid, its borders, lines and margins more often than their
// share; roaming points may also lie a little outside it.
QPoint TestRandomOps::gridPoint(bool roam)
{
    const auto coordinate = [this, roam](int size, int cell) {
        if (roam && chance(10))
            return int(below(std::uint32_t(size + 20))) - 10;
        if (chance(25)) {
            const int k = int(below(7));
            const int edges[] = {0, 1, kBorder, size - 1, size - 2, size - 3,
                                 kBorder + k * (cell + kLine) + cell, kBorder + k * (cell + kLine) + cell + 1,
                                 kBorder + k * (cell + kLine)};
            return std::min(size - 1, edges[below(std::size(edges))]);
        }
        return int(below(std::uint32_t(size)));
    };
    return {coordinate(m_form->Calendar1->width(), kCellWidth), coordinate(m_form->Calendar1->height(), kCellHeight)};
}

void TestRandomOps::openWindow(QDate today)
{
    closeWindow();
    setToday(today);
    m_window.clearPauses();
    m_window.clearErrors();
    m_reportedOn.clear();
    m_form = m_window.openMainForm(MainWindowFixture::Role::Main);
    m_model = std::make_unique<WindowModel>(today);
    const TNotifyEvent update = m_form->Calendar1->onChange();
    m_form->Calendar1->setOnChange([this, update](QObject *sender) {
        m_changes << m_form->Calendar1->gridDate();
        update(sender);
    });
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QCOMPARE(m_form->Calendar1->cellSize(), QSize(kCellWidth, kCellHeight));
    QCOMPARE(m_window.pauses().size(), qsizetype(1));   // the creation handler's own update
    QCOMPARE(m_window.errors(), QStringList());
}

void TestRandomOps::closeWindow()
{
    if (!m_form)
        return;
    m_window.closeMainForm();
    m_form = nullptr;
}

void TestRandomOps::setToday(QDate today)
{
    m_today = today;
    m_window.setNow(combineDateTime(valueOf(today), encodeTime(10, 8, 30, 0)));
}

// Keys reach the grid as they would from the keyboard: the window active and
// the grid holding the focus (a shown clock window or a closed box may have
// taken either).
bool TestRandomOps::focusGrid()
{
    if (!m_form->isActiveWindow()) {
        m_form->activateWindow();
        if (!QTest::qWaitForWindowActive(m_form))
            return false;
    }
    m_form->Calendar1->setFocus();
    return m_form->Calendar1->hasFocus();
}

// Mouse input goes through the window, as the platform delivers it: Qt finds
// the control under the pointer, gives it the focus, lets the pressed
// control keep the mouse until the release and makes the double clicks.
void TestRandomOps::click(QWidget *target)
{
    QTest::mouseClick(target->window()->windowHandle(), Qt::LeftButton, {},
                      target->mapTo(target->window(), target->rect().center()));
}

// The left button on the grid, at a point in the grid's coordinates.
void TestRandomOps::mouse(QTest::MouseAction action, QPoint at)
{
    TCalendar *grid = m_form->Calendar1;
    QTest::mouseEvent(action, m_form->windowHandle(), Qt::LeftButton, {}, grid->mapTo(m_form, at));
}

QString TestRandomOps::thrownBy(const std::function<void()> &work)
{
    try {
        work();
    } catch (const PlatformError &error) {
        return QString::fromStdString(error.what());
    } catch (const std::exception &error) {
        return u"unexpected exception: "_s + QString::fromStdString(error.what());
    }
    return {};
}

QString TestRandomOps::writePart()
{
    const Part part = Part(below(3));
    const int value = partValue(part);
    TCalendar *grid = m_form->Calendar1;
    const bool fine = m_model->write(part, value);
    const QString thrown = thrownBy([&] {
        switch (part) {
        case Part::Year: grid->setYear(value); break;
        case Part::Month: grid->setMonth(value); break;
        case Part::Day: grid->setDay(value); break;
        }
    });
    m_totals.thrown += !thrown.isEmpty();
    m_log.back() += u"write %1 := %2"_s.arg(QLatin1StringView(partName(part))).arg(value);
    return check(false, thrown, !fine).join(u"; "_s);
}

QString TestRandomOps::assignDate()
{
    const double value = dateValue();
    const bool fine = m_model->assign(value);
    const QString thrown = thrownBy([&] { m_form->Calendar1->setGridDate(value); });
    m_totals.thrown += !thrown.isEmpty();
    m_log.back() += u"assign GridDate := %1"_s.arg(value, 0, 'g', 17);
    return check(true, thrown, !fine).join(u"; "_s);
}

QString TestRandomOps::command()
{
    QString what;
    const std::uint32_t kind = below(14);
    if (kind < 12) {
        // The year and month steps, each three times as often as the others.
        const bool years = kind < 6;
        const int delta = kind % 2 == 0 ? -1 : +1;
        what = u"click %1 %2"_s.arg(years ? u"year"_s : u"month"_s, delta < 0 ? u"back"_s : u"on"_s);
        if (years) {
            m_model->yearCommand(delta);
            click(delta < 0 ? m_form->LyearBtn : m_form->NewYearBtn);
        } else {
            m_model->monthCommand(delta);
            click(delta < 0 ? m_form->LmonthBtn : m_form->NmonthBtn);
        }
    } else if (kind == 12) {
        if (chance(30)) {
            setToday(randomDate());
            what = u"today is %1; "_s.arg(iso(m_today));
        }
        what += u"click today"_s;
        m_model->todayCommand(m_today);
        click(m_form->TDayBtn);
    } else if (m_model->clockShown && chance(30)) {
        what = u"click the clock window"_s;
        m_model->clockShown = false;
        click(ClockForm);
    } else if (chance(20)) {
        what = u"click information"_s;
        m_model->infoCommand();
        m_boxCloser.start();
        click(m_form->InfoBtn);
        m_boxCloser.stop();
    } else {
        what = u"click the clock button"_s;
        m_model->clockCommand();
        click(m_form->Form2Btn);
    }
    m_log.back() += what;
    return check(false, {}, false).join(u"; "_s);
}

QString TestRandomOps::gridMouse()
{
    QList<QPoint> points{gridPoint(false)};
    const std::uint32_t kind = below(10);
    QString what = kind < 7 ? u"click"_s : kind < 8 ? u"double click"_s : u"drag"_s;
    if (const int delta = yearButtonOver(points.first())) {
        // Once for a click, twice for a double click; a drag starts beside.
        if (kind < 8) {
            what += delta < 0 ? u" (on year back)"_s : u" (on year on)"_s;
            for (int i = kind < 7 ? 1 : 2; i > 0; --i)
                m_model->yearCommand(delta);
        } else {
            points.first().ry() += 1;
        }
    }
    const bool onGrid = yearButtonOver(points.first()) == 0;
    if (kind < 7) {
        mouse(QTest::MouseClick, points.first());
    } else if (kind < 8) {
        mouse(QTest::MouseDClick, points.first());
    } else {
        // Moves and the release may go anywhere: the grid keeps the mouse.
        const int moves = int(below(4)) + 1;
        for (int i = 0; i < moves; ++i)
            points << gridPoint(true);
        mouse(QTest::MousePress, points.first());
        for (int i = 1; i < points.size(); ++i)
            mouse(QTest::MouseMove, points[i]);
        mouse(QTest::MouseRelease, points.last());
    }
    if (onGrid)
        m_model->drag(points);
    QStringList at;
    for (const QPoint &p : points)
        at << u"(%1, %2)"_s.arg(p.x()).arg(p.y());
    m_log.back() += what + u" on the grid at "_s + at.join(u" to "_s);
    return check(false, {}, false).join(u"; "_s);
}

QString TestRandomOps::gridKey()
{
    struct KeyChoice
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        GridKey move;
        const char *name;
    };
    static const KeyChoice moves[] = {
        {Qt::Key_Left, Qt::NoModifier, GridKey::Left, "Left"},
        {Qt::Key_Right, Qt::NoModifier, GridKey::Right, "Right"},
        {Qt::Key_Up, Qt::NoModifier, GridKey::Up, "Up"},
        {Qt::Key_Down, Qt::NoModifier, GridKey::Down, "Down"},
        {Qt::Key_PageUp, Qt::NoModifier, GridKey::PageUp, "Page Up"},
        {Qt::Key_PageDown, Qt::NoModifier, GridKey::PageDown, "Page Down"},
        {Qt::Key_Home, Qt::NoModifier, GridKey::Home, "Home"},
        {Qt::Key_End, Qt::NoModifier, GridKey::End, "End"},
        {Qt::Key_Home, Qt::ControlModifier, GridKey::FirstDay, "Ctrl+Home"},
        {Qt::Key_End, Qt::ControlModifier, GridKey::LastDay, "Ctrl+End"},
    };
    if (!focusGrid())
        return kNoFocus;
    TCalendar *grid = m_form->Calendar1;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
    QString what;
    const std::uint32_t kind = below(20);
    if (kind < 14) {
        const KeyChoice &choice = moves[below(std::size(moves))];
        key = choice.key;
        modifiers = choice.modifiers;
        what = QString::fromLatin1(choice.name);
        m_model->moveTo(moveFrom(m_model->date, choice.move));
    } else if (kind < 16) {
        key = chance(50) ? Qt::Key_Return : Qt::Key_Enter;
        text = u"\r"_s;
        what = key == Qt::Key_Return ? u"Return"_s : u"Enter"_s;
        m_model->todayCommand(m_today);
    } else if (kind < 19) {
        // Any letter but those of the close and e-mail buttons; "o" and "i"
        // press the clock (or today) and information buttons.
        static const QString letters = u"abdfghijklmnopqrstuvwxyzooii"_s;
        const QChar c = letters[int(below(std::uint32_t(letters.size())))];
        key = Qt::Key(Qt::Key_A + (c.unicode() - u'a'));
        text = c;
        what = u"letter "_s + c;
        m_model->letter(c, m_today);
    } else {
        static const Qt::Key others[] = {Qt::Key_Space, Qt::Key_Escape, Qt::Key_0, Qt::Key_7, Qt::Key_F1};
        key = others[below(std::size(others))];
        text = key == Qt::Key_Space ? u" "_s : key == Qt::Key_0 ? u"0"_s : key == Qt::Key_7 ? u"7"_s : QString();
        what = u"key 0x%1"_s.arg(int(key), 0, 16);
    }
    if (m_model->boxes > 0)
        m_boxCloser.start();
    pressKey(grid, key, modifiers, text);
    m_boxCloser.stop();
    m_log.back() += u"key "_s + what;
    return check(false, {}, false).join(u"; "_s);
}

// A key as the keyboard sends it, pressed and released; what the target
// leaves goes on to its window.
void TestRandomOps::pressKey(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QWidget *focus = QApplication::focusWidget();
    QCoreApplication::sendEvent(focus ? focus : target, &release);
}

// The user may type into the text boxes; the next change event replaces
// what was typed. Every letter stays in the box, those of the buttons too.
QString TestRandomOps::typeIntoMemo()
{
    const int which = int(below(2));
    TMemo *memo = which == 0 ? m_form->Memo1 : m_form->Memo2;
    if (!focusGrid())
        return kNoFocus;
    memo->setFocus();
    QString typed;
    const int count = int(below(6)) + 1;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t kind = below(8);
        if (kind == 0) {
            pressKey(memo, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
            typed += u"<Return>"_s;
        } else if (kind == 1) {
            pressKey(memo, Qt::Key_Backspace, Qt::NoModifier, u"\b"_s);
            typed += u"<Backspace>"_s;
        } else {
            const QChar c = u"oiceaz "_s[int(below(7))];
            pressKey(memo, c == u' ' ? Qt::Key_Space : Qt::Key(Qt::Key_A + (c.unicode() - u'a')), Qt::NoModifier, c);
            typed += c;
        }
    }
    m_model->typed[which] = true;
    m_log.back() += u"type \"%1\" into Memo%2"_s.arg(typed).arg(which + 1);
    return check(false, {}, false).join(u"; "_s);
}

QString TestRandomOps::wheel()
{
    static const int deltas[] = {120, -120, 240, -240, 360, -360, 40, -40, 60, -60, 15, -90};
    const int delta = deltas[below(std::size(deltas))];
    if (!focusGrid())
        return kNoFocus;
    TCalendar *grid = m_form->Calendar1;
    const QPointF at = grid->rect().center();
    QWheelEvent event(at, grid->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(grid, &event);
    m_model->turnWheel(delta);
    m_log.back() += u"wheel %1"_s.arg(delta);
    return check(false, {}, false).join(u"; "_s);
}

QString TestRandomOps::operate()
{
    m_model->begin();
    m_changes.clear();
    m_window.clearErrors();
    m_reportedOn.clear();
    m_window.clearPauses();
    m_boxes = 0;
    m_before = m_model->date;
    m_log.push_back(u"on %1: "_s.arg(iso(m_before)));
    if (m_log.size() > kLogLength)
        m_log.pop_front();

    const std::uint32_t kind = below(100);
    const QString problems = kind < 24 ? writePart()
                             : kind < 30 ? assignDate()
                             : kind < 58 ? command()
                             : kind < 74 ? gridMouse()
                             : kind < 93 ? gridKey()
                             : kind < 98 ? wheel()
                                         : typeIntoMemo();
    QList<QDate> changes;
    for (const TDateValue value : m_changes)
        changes << dayOf(value);
    m_log.back() += u" -> %1, events %2"_s.arg(iso(dayOf(m_form->Calendar1->gridDate())), isoList(changes));
    if (!m_model->reports.isEmpty())
        m_log.back() += u", error box"_s;
    m_totals.events += m_changes.size();
    m_totals.reports += m_window.errors().size();
    m_totals.boxes += m_boxes;
    return problems;
}

// The operation's outcome against the model's. wholeDate: the operation was
// a whole-date assignment, whose one event may carry the same date.
QStringList TestRandomOps::check(bool wholeDate, const QString &thrown, bool shouldThrow) const
{
    QStringList problems;
    QList<QDate> changes;
    for (const TDateValue value : m_changes)
        changes << dayOf(value);

    // First what holds whatever the model says: every event brings a date of
    // its own, one pause each, and the date changes through events only.
    QDate previous = m_before;
    for (const QDate &day : changes) {
        if (day == previous && !wholeDate)
            problems << u"a change event on the unchanged date %1"_s.arg(iso(day));
        previous = day;
    }
    const TDateValue now = m_form->Calendar1->gridDate();
    if (std::isfinite(now) && std::abs(now) < 1e7 && dayOf(now) != previous)
        problems << u"the date went from %1 to %2 with the events %3"_s.arg(iso(m_before), iso(dayOf(now)),
                                                                           isoList(changes));
    // The error box only where a step can leave the range: from the year
    // 9999 on, from January of the year 1 back.
    for (qsizetype i = 0; i < m_window.errors().size(); ++i) {
        const QDate on = dayOf(m_reportedOn.value(i));
        const bool atAnEnd = on.year() == 9999 || (on.year() == 1 && on.month() == 1);
        if (m_window.errors()[i] != kEncodeError + u'.' || !atAnEnd)
            problems << u"the error box says \"%1\" on %2"_s.arg(m_window.errors()[i], iso(on));
    }
    if (m_window.pauses().size() != changes.size())
        problems << u"%1 pauses for %2 change events"_s.arg(m_window.pauses().size()).arg(changes.size());

    if (changes != m_model->changes)
        problems << u"change events %1, expected %2"_s.arg(isoList(changes), isoList(m_model->changes));
    if (thrown != (shouldThrow ? kEncodeError : QString()))
        problems << u"threw \"%1\", expected %2"_s.arg(thrown, shouldThrow ? u"the encode error"_s : u"nothing"_s);
    if (m_window.errors() != m_model->reports)
        problems << u"error box %1, expected %2"_s.arg(m_window.errors().join(u" | "_s),
                                                       m_model->reports.join(u" | "_s));
    if (m_boxes != m_model->boxes)
        problems << u"%1 information boxes, expected %2"_s.arg(m_boxes).arg(m_model->boxes);
    checkWindow(problems);
    return problems;
}

void TestRandomOps::checkWindow(QStringList &problems) const
{
    const auto expect = [&problems](bool ok, const QString &what) {
        if (!ok)
            problems << what;
    };
    const TCalendar *grid = m_form->Calendar1;
    const TDateValue value = grid->gridDate();
    if (!std::isfinite(value) || value != std::trunc(value) || value < valueOf(kFirst) || value > valueOf(kLast)) {
        problems << u"GridDate %1 is no whole day of the years 1 to 9999"_s.arg(value, 0, 'g', 17);
        return;
    }
    const QDate day = dayOf(value);
    expect(day == m_model->date, u"the date is %1, expected %2"_s.arg(iso(day), iso(m_model->date)));
    expect(grid->year() == day.year() && grid->month() == day.month() && grid->day() == day.day(),
           u"Year, Month, Day read %1-%2-%3 on %4"_s.arg(grid->year()).arg(grid->month()).arg(grid->day()).arg(iso(day)));
    expect(grid->useCurrentDate() == m_model->useCurrentDate,
           u"UseCurrentDate %1"_s.arg(grid->useCurrentDate() ? u"true"_s : u"false"_s));

    const GridCell cell = grid->selectedCell();
    const GridCell wanted = cellOfDay(day);
    expect(cell == wanted, u"selected cell (%1, %2), the day stands in (%3, %4)"_s.arg(cell.column)
                               .arg(cell.row)
                               .arg(wanted.column)
                               .arg(wanted.row));
    // As drawn: the highlight inside the day's cell and no other.
    const QImage image = m_form->Calendar1->grab().toImage();
    const QRgb highlight = toQColor(clHighlight).rgb();
    for (int row = 1; row < MonthGrid::kRows; ++row) {
        for (int column = 0; column < MonthGrid::kColumns; ++column) {
            const QPoint inside = cellOrigin({column, row}) + QPoint(2, 2);
            const bool lit = image.pixel(inside) == highlight;
            expect(lit == (GridCell{column, row} == wanted),
                   u"cell (%1, %2) drawn %3"_s.arg(column).arg(row).arg(lit ? u"selected"_s : u"unselected"_s));
        }
    }

    checkDisplays(problems, day);
    expect(ClockForm->isVisible() == m_model->clockShown,
           u"the clock window is %1"_s.arg(ClockForm->isVisible() ? u"shown"_s : u"hidden"_s));
    expect(m_form->Form2Btn->caption() == m_model->clockCaption,
           u"the clock button reads \"%1\", expected \"%2\""_s.arg(m_form->Form2Btn->caption(), m_model->clockCaption));
}

// Every display against the grid's date, the texts built here from QDate and
// QLocale. Until the first change event the text boxes hold the wording of
// the window's creation.
void TestRandomOps::checkDisplays(QStringList &problems, QDate day) const
{
    const auto same = [&problems](const auto &actual, const auto &expected, const QString &what) {
        if (actual != expected)
            problems << u"%1 reads \"%2\", expected \"%3\""_s.arg(what, QVariant::fromValue(actual).toString(),
                                                                 QVariant::fromValue(expected).toString());
    };
    const int year = day.year();
    const bool leap = QDate::isLeapYear(year);
    same(m_form->caption(), u"Settimana Nr:.. %1 dell'anno %2"_s.arg(weekNumber(day)).arg(year), u"the caption"_s);
    same(m_form->Panel1->caption(), kItalian.toString(day, u"dddd d MMMM yyyy"_s), u"Panel1"_s);
    same(m_form->Moon1->CustomTime(), kItalian.toString(day, u"dd/MM/yyyy"_s), u"Moon1's CustomTime"_s);
    if (m_form->Moon1->MoonDisplayType() != mdtUseCustomTime)
        problems << u"Moon1 is not on its custom time"_s;
    if (!std::isfinite(double(m_form->Moon1->Phase())))
        problems << u"Moon1's phase is no number"_s;

    if (!m_model->typed[0])
        same(m_form->Memo1->lines().join(u'|'),
             u"  La S.Pasqua del %1 ricorre il giorno .... %2"_s.arg(year).arg(
                 kItalian.toString(easterSunday(year), u"dd/MM/yyyy"_s)),
             u"Memo1"_s);
    QString verdict;
    if (m_model->updated)
        verdict = leap ? u"Il %1  è bisestile"_s : u"Il %1 non è bisestile"_s;
    else if (year % 4 != 0)
        verdict = u"Il %1  non è bisetile"_s;
    else
        verdict = leap ? u"Il %1  è bisestile"_s : u"Il %1  non è bisestile"_s;
    if (!m_model->typed[1])
        same(m_form->Memo2->lines().join(u'|'), u" Calcolo dell' anno bisestile :  |"_s + verdict.arg(year),
             u"Memo2"_s);
    same(m_form->Memo2->fontColor(), leap ? clRed : clBlack, u"Memo2's colour"_s);
}

QString TestRandomOps::report(int index, const QStringList &problems) const
{
    QString text = u"operation %1 failed: %2\nthe last operations, the failing one last:"_s.arg(index).arg(
        problems.join(u"; "_s));
    for (const QString &line : m_log)
        text += u"\n    "_s + line;
    return text;
}

// A window each, so that each has the watchdog's time to itself and a
// failing one runs again alone, from its own start of the generator.
void TestRandomOps::randomOperations_data()
{
    QTest::addColumn<int>("window");
    for (int window = 0; window < kWindows; ++window)
        QTest::addRow("window %d", window) << window;
}

void TestRandomOps::randomOperations()
{
    QFETCH(int, window);
    m_random = std::mt19937(kStart + std::uint32_t(window));
    int index = window * kOperationsPerWindow;
    const QDate today = randomDate();
    openWindow(today);
    if (QTest::currentTestFailed())
        return;
    m_log.push_back(u"window %1 opened on %2"_s.arg(window).arg(iso(today)));
    m_before = today;
    QStringList opened;
    checkWindow(opened);
    if (!opened.isEmpty())
        QFAIL(qPrintable(report(index, opened)));
    for (int i = 0; i < kOperationsPerWindow; ++i, ++index) {
        const QString problems = operate();
        if (!problems.isEmpty())
            QFAIL(qPrintable(report(index, {problems})));
    }
}

// The windows together reached what the run is meant to reach.
void TestRandomOps::everyOutcomeReached()
{
    const int operations = kWindows * kOperationsPerWindow;
    qInfo("%d operations: %lld change events, %lld encode errors thrown, %lld in the error box, %d information boxes",
          operations, qlonglong(m_totals.events), qlonglong(m_totals.thrown), qlonglong(m_totals.reports),
          m_totals.boxes);
    QVERIFY(m_totals.events > operations / 2);
    QVERIFY(m_totals.thrown > 100);
    QVERIFY(m_totals.reports > 100);
    QVERIFY(m_totals.boxes > 10);
}

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    TestRandomOps test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_randomops.moc"
