#include "kernel/Accessibility.h"
#include "dates/DateForms.h"
#include "dates/DateValue.h"
#include "dates/SystemClock.h"
#include "application/TApplication.h"
#include "controls/TBitBtn.h"
#include "controls/TCalendar.h"
#include "TClockForm.h"
#include "controls/TLabel.h"
#include "TMainForm.h"
#include "controls/TMemo.h"
#include "TMoon.h"
#include "controls/TPanel.h"

#include <QAccessible>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

const QLocale kItalian(QLocale::Italian, QLocale::Italy);

// A control of the main window by its name, the window itself or the clock
// window.
QWidget *control(TMainForm &form, const QString &name)
{
    if (name == u"MainForm"_s)
        return &form;
    if (name == u"ClockForm"_s)
        return ClockForm;
    return form.findChild<QWidget *>(name);
}

// What the controls announced.
struct Heard
{
    QAccessible::Event type;
    QObject *object;
    int child;
    int modelChange;   // for TableModelChanged, else -1

    bool operator==(const Heard &) const = default;
};

std::vector<Heard> g_heard;

QString describe(const std::vector<Heard> &events)
{
    QStringList parts;
    for (const Heard &h : events)
        parts << u"(event 0x%1, child %2, change %3)"_s.arg(int(h.type), 0, 16).arg(h.child).arg(h.modelChange);
    return parts.join(u' ');
}

void hear(QAccessibleEvent &event)
{
    const int change = event.type() == QAccessible::TableModelChanged
        ? int(static_cast<QAccessibleTableModelChangeEvent &>(event).modelChangeType())
        : -1;
    g_heard.push_back({event.type(), event.object(), event.child(), change});
}

// The day an independent reckoning puts in a body cell of a Monday-first
// grid, or 0 for a blank cell.
int dayInCell(QDate first, int row, int column)
{
    const int day = (row - 1) * 7 + column - (first.dayOfWeek() - 1) + 1;
    return day >= 1 && day <= first.daysInMonth() ? day : 0;
}

} // namespace

// The main window and the clock window as a screen reader reads them through
// Qt's accessibility interfaces, on 2 April 2005 in the Italian locale.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void controls_data();
    void controls();
    void everyControlIsNamedAndDescribed();
    void buttonNameFollowsCaption();
    void gridIsATable_data();
    void gridIsATable();
    void selectedCell();
    void gridAnnouncesMoves_data();
    void gridAnnouncesMoves();
    void longDateFollowsTheGrid();
    void moonSaysItsPhase_data();
    void moonSaysItsPhase();

private:
    QAccessibleInterface *face(const QString &name) const;
    QAccessibleTableInterface *grid() const;

    std::unique_ptr<TMainForm> m_form;
};

void TestAccessibility::initTestCase()
{
    DateForms::setCurrent(kItalian);
    SystemClock::setNowSource([] { return combineDateTime(encodeDate(2005, 4, 2), encodeTime(15, 20, 49, 0)); });
    SystemClock::setPauseSink([](int) {});
    ClockForm = new TClockForm();
    Accessibility::setListener(hear);
}

void TestAccessibility::init()
{
    m_form = std::make_unique<TMainForm>();
    MainForm = m_form.get();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    g_heard.clear();
}

void TestAccessibility::cleanup()
{
    MainForm = nullptr;
    m_form.reset();
    ClockForm->hide();
    TApplication::setMainForm(nullptr);
}

void TestAccessibility::cleanupTestCase()
{
    Accessibility::setListener({});
    delete ClockForm;
    ClockForm = nullptr;
    SystemClock::setNowSource({});
    SystemClock::setPauseSink({});
}

QAccessibleInterface *TestAccessibility::face(const QString &name) const
{
    QWidget *widget = control(*m_form, name);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

QAccessibleTableInterface *TestAccessibility::grid() const
{
    QAccessibleInterface *table = face(u"Calendar1"_s);
    return table ? table->tableInterface() : nullptr;
}

void TestAccessibility::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");

    const auto row = [](const char *name, QAccessible::Role role, const QString &accessibleName,
                        const QString &description) {
        QTest::newRow(name) << QString::fromLatin1(name) << int(role) << accessibleName << description;
    };
    // The buttons: the caption without its "&", the hint.
    row("Form2Btn", QAccessible::Button, u"Orologio"_s, u"Mostra e chiude l'orologio"_s);
    row("LyearBtn", QAccessible::Button, u"Anno"_s, u"Indietro un anno"_s);
    row("NewYearBtn", QAccessible::Button, u"Anno"_s, u"Avanti di un anno"_s);
    row("LmonthBtn", QAccessible::Button, u"Mese"_s, u"Indietro di un mese"_s);
    row("NmonthBtn", QAccessible::Button, u"Mese"_s, u"Avanti di un mese"_s);
    row("TDayBtn", QAccessible::Button, u"Oggi"_s, u"Riporta alla data odierna"_s);
    row("InfoBtn", QAccessible::Button, u"Info"_s, u"Informazioni importanti"_s);
    row("CloseBtn", QAccessible::Button, u"Chiudi"_s, u"Chiude il programma"_s);
    row("BitBtn1", QAccessible::Button, u"E-Mail"_s, u"Per inviarmi una E-Mail"_s);
    // The rest.
    row("MainForm", QAccessible::Window, u"Settimana Nr:.. 13 dell'anno 2005"_s, u"Calendario perpetuo"_s);
    row("Calendar1", QAccessible::Table, u"Calendario"_s,
        u"I giorni del mese della data scelta; le frecce spostano la data"_s);
    row("Panel1", QAccessible::StaticText, u"sabato 2 aprile 2005"_s, u"Data estesa del 'Calendario'"_s);
    row("Memo1", QAccessible::EditableText, u"Pasqua"_s, u"Il giorno della S.Pasqua nell'anno della data scelta"_s);
    row("Memo2", QAccessible::EditableText, u"Anno bisestile"_s,
        u"Se l'anno della data scelta è bisestile; in rosso quando lo è"_s);
    row("Panel2", QAccessible::Grouping, u"Fase lunare"_s, u"La luna a mezzanotte della data scelta"_s);
    row("Moon1", QAccessible::Graphic, u"Ultimo quarto"_s, u"Fase lunare a mezzanotte della data scelta"_s);
    row("Label1", QAccessible::StaticText, u"Fase lunare"_s, u"Didascalia della figura della luna"_s);
    row("ClockForm", QAccessible::Window, u"Orologio"_s, u"Cliccare qui  per chiudere"_s);
}

void TestAccessibility::controls()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);

    QAccessibleInterface *iface = face(name);
    QVERIFY(iface);
    QVERIFY(iface->isValid());
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), accessibleName);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

// Whatever the rows above miss: nothing on the window is left unnamed or
// undescribed.
void TestAccessibility::everyControlIsNamedAndDescribed()
{
    const QList<QWidget *> widgets = m_form->findChildren<QWidget *>();
    int controls = 0;
    for (QWidget *widget : widgets) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"_s))
            continue;   // Qt's own parts of a control, such as a text box's viewport
        ++controls;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(iface, qPrintable(widget->objectName()));
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        QVERIFY2(!iface->text(QAccessible::Description).isEmpty(), qPrintable(widget->objectName()));
    }
    QCOMPARE(controls, 16);
}

// The name is read from the caption each time, so the clock button's second
// caption is heard too.
void TestAccessibility::buttonNameFollowsCaption()
{
    m_form->Form2Btn->click();
    QCOMPARE(m_form->Form2Btn->caption(), u"Calendario"_s);
    QCOMPARE(face(u"Form2Btn"_s)->text(QAccessible::Name), u"Calendario"_s);
    m_form->Form2Btn->click();
    QCOMPARE(face(u"Form2Btn"_s)->text(QAccessible::Name), u"Orologio"_s);
}

void TestAccessibility::gridIsATable_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("April 2005, from a Friday") << QDate(2005, 4, 2);
    QTest::newRow("May 2005, day 31 in row 6") << QDate(2005, 5, 31);
    QTest::newRow("February 2010, rows 5 and 6 blank") << QDate(2010, 2, 14);
    QTest::newRow("January of the year 1") << QDate(1, 1, 1);
}

void TestAccessibility::gridIsATable()
{
    QFETCH(QDate, date);

    m_form->Calendar1->setGridDate(encodeDate(date.year(), date.month(), date.day()));
    QAccessibleInterface *table = face(u"Calendar1"_s);
    QAccessibleTableInterface *cells = grid();
    QVERIFY(cells);
    QCOMPARE(cells->rowCount(), 7);
    QCOMPARE(cells->columnCount(), 7);
    QCOMPARE(table->childCount(), 49);

    const QStringList weekdays{u"lunedì"_s, u"martedì"_s, u"mercoledì"_s, u"giovedì"_s,
                               u"venerdì"_s, u"sabato"_s, u"domenica"_s};
    const QDate first(date.year(), date.month(), 1);
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            const QString where = u"row %1, column %2"_s.arg(r).arg(c);
            QAccessibleInterface *cell = cells->cellAt(r, c);
            QVERIFY2(cell && cell->isValid(), qPrintable(where));
            QCOMPARE(table->child(r * 7 + c), cell);
            QCOMPARE(table->indexOfChild(cell), r * 7 + c);
            QCOMPARE(cell->parent(), table);
            QAccessibleTableCellInterface *place = cell->tableCellInterface();
            QVERIFY(place);
            QCOMPARE(place->rowIndex(), r);
            QCOMPARE(place->columnIndex(), c);
            QCOMPARE(place->table(), table);

            if (r == 0) {
                QCOMPARE(int(cell->role()), int(QAccessible::ColumnHeader));
                QCOMPARE(cell->text(QAccessible::Name), weekdays[c]);
                QCOMPARE(cells->columnDescription(c), weekdays[c]);
                continue;
            }
            QCOMPARE(int(cell->role()), int(QAccessible::Cell));
            QCOMPARE(place->columnHeaderCells(), QList<QAccessibleInterface *>{cells->cellAt(0, c)});
            const int day = dayInCell(first, r, c);
            const QString expected = day ? kItalian.toString(QDate(date.year(), date.month(), day),
                                                             QLocale::LongFormat)
                                         : QString();
            QVERIFY2(cell->text(QAccessible::Name) == expected,
                     qPrintable(where + u": "_s + cell->text(QAccessible::Name) + u" != "_s + expected));
            QCOMPARE(bool(cell->state().selectable), day != 0);
            QCOMPARE(bool(cell->state().selected), day == date.day());
        }
    }
}

// The date's cell is the one selected cell; it is the focused one while the
// grid has the focus, and only then.
void TestAccessibility::selectedCell()
{
    QAccessibleInterface *table = face(u"Calendar1"_s);
    QAccessibleTableInterface *cells = grid();
    // 2 April 2005 is a Saturday in the first week: row 1, column 5.
    QAccessibleInterface *second = cells->cellAt(1, 5);
    QCOMPARE(second->text(QAccessible::Name), u"sabato 2 aprile 2005"_s);

    QVERIFY(m_form->Calendar1->hasFocus());
    QCOMPARE(cells->selectedCellCount(), 1);
    QCOMPARE(cells->selectedCells(), QList<QAccessibleInterface *>{second});
    QVERIFY(second->tableCellInterface()->isSelected());
    QVERIFY(second->state().selected);
    QVERIFY(second->state().focused);
    QCOMPARE(table->focusChild(), second);
    QVERIFY(!cells->cellAt(1, 4)->state().focused);

    m_form->TDayBtn->setFocus();
    QVERIFY(!m_form->Calendar1->hasFocus());
    QVERIFY(second->state().selected);
    QVERIFY(!second->state().focused);
    QVERIFY(table->focusChild() != second);
}

void TestAccessibility::gridAnnouncesMoves_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("cell");        // the child index of the new date's cell
    QTest::addColumn<bool>("newMonth");
    QTest::addColumn<bool>("focused");

    // From Saturday 2 April 2005 (row 1, column 5); April starts on a Friday.
    QTest::newRow("day write, same month") << 0 << (4 * 7 + 2) << false << true;   // 20 April
    QTest::newRow("month step") << 1 << (2 * 7 + 0) << true << true;              // 2 May, a Monday
    QTest::newRow("arrow key") << 2 << (1 * 7 + 6) << false << true;              // 3 April
    QTest::newRow("year step without the focus") << 3 << (1 * 7 + 6) << true << false;   // 2 April 2006, a Sunday
}

// Each move is heard as the selection of the new cell, and as its focus while
// the grid has the focus; a new month first resets the table.
void TestAccessibility::gridAnnouncesMoves()
{
    QFETCH(int, action);
    QFETCH(int, cell);
    QFETCH(bool, newMonth);
    QFETCH(bool, focused);

    TCalendar *calendar = m_form->Calendar1;
    if (!focused)
        m_form->TDayBtn->setFocus();
    g_heard.clear();
    switch (action) {
    case 0: calendar->setDay(20); break;
    case 1: calendar->StepMonth(+1); break;
    case 2: QTest::keyClick(calendar, Qt::Key_Right); break;
    case 3: calendar->StepYear(+1); break;
    }

    std::vector<Heard> expected;
    if (newMonth)
        expected.push_back({QAccessible::TableModelChanged, calendar, -1, QAccessibleTableModelChangeEvent::ModelReset});
    expected.push_back({QAccessible::Selection, calendar, cell, -1});
    if (focused)
        expected.push_back({QAccessible::Focus, calendar, cell, -1});

    std::vector<Heard> fromGrid;
    for (const Heard &h : g_heard) {
        if (h.object == calendar)
            fromGrid.push_back(h);
    }
    QVERIFY2(fromGrid == expected, qPrintable(describe(fromGrid) + u" != "_s + describe(expected)));
    QVERIFY(grid()->cellAt(cell / 7, cell % 7)->state().selected);
}

// Panel1 is named by the long date it shows, and says so when it changes.
void TestAccessibility::longDateFollowsTheGrid()
{
    m_form->Calendar1->setDay(25);
    QCOMPARE(face(u"Panel1"_s)->text(QAccessible::Name), u"lunedì 25 aprile 2005"_s);
    const Heard renamed{QAccessible::NameChanged, m_form->Panel1, -1, -1};
    QVERIFY(std::find(g_heard.begin(), g_heard.end(), renamed) != g_heard.end());
}

void TestAccessibility::moonSaysItsPhase_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("words");

    // Phases at midnight from the model's worked values, in eighths of pi / 4.
    QTest::newRow("1 January 1990, 1.016") << QDate(1990, 1, 1) << u"Luna crescente"_s;
    QTest::newRow("29 February 2004, 1.878") << QDate(2004, 2, 29) << u"Primo quarto"_s;
    QTest::newRow("1 January 1999, 2.926") << QDate(1999, 1, 1) << u"Luna piena"_s;
    QTest::newRow("2 April 2005, 4.709") << QDate(2005, 4, 2) << u"Ultimo quarto"_s;
    QTest::newRow("1 January 2000, 5.232") << QDate(2000, 1, 1) << u"Luna calante"_s;
}

// The moon's name is the phase it has just painted (QWidget announces a new
// name itself).
void TestAccessibility::moonSaysItsPhase()
{
    QFETCH(QDate, date);
    QFETCH(QString, words);

    m_form->Calendar1->setGridDate(encodeDate(date.year(), date.month(), date.day()));
    QCOMPARE(face(u"Moon1"_s)->text(QAccessible::Name), words);
}

// The application object is what teaches Qt how our controls look to a
// screen reader.
int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    TestAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
