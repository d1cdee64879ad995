// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Artwork.h"
#include "app/TMainForm.h"
#include "application/TApplication.h"
#include "base/PlatformError.h"
#include "clock/TClockForm.h"
#include "controls/TBitBtn.h"
#include "controls/TCalendar.h"
#include "controls/TLabel.h"
#include "controls/TMemo.h"
#include "controls/TPanel.h"
#include "dates/DateValue.h"
#include "dates/SystemClock.h"
#include "day/PlaceSetting.h"
#include "moon/TMoon.h"
#include "shared/MainWindowFixture.h"

#include <QFontInfo>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QRgb kOlive = 0xFF808000;

const QStringList kButtons{u"Form2Btn"_s, u"LyearBtn"_s, u"NewYearBtn"_s, u"LmonthBtn"_s, u"NmonthBtn"_s,
                           u"TDayBtn"_s,  u"InfoBtn"_s,  u"CloseBtn"_s,   u"BitBtn1"_s};

QWidget *control(const TMainForm &form, const QString &name)
{
    const std::map<QString, QWidget *> fields{
        {u"Calendar1"_s, form.Calendar1}, {u"Form2Btn"_s, form.Form2Btn}, {u"LyearBtn"_s, form.LyearBtn},
        {u"NewYearBtn"_s, form.NewYearBtn}, {u"LmonthBtn"_s, form.LmonthBtn}, {u"NmonthBtn"_s, form.NmonthBtn},
        {u"TDayBtn"_s, form.TDayBtn},       {u"InfoBtn"_s, form.InfoBtn},     {u"Panel1"_s, form.Panel1},
        {u"CloseBtn"_s, form.CloseBtn},     {u"Memo1"_s, form.Memo1},         {u"Memo2"_s, form.Memo2},
        {u"Panel2"_s, form.Panel2},         {u"Moon1"_s, form.Moon1},         {u"Label1"_s, form.Label1},
        {u"BitBtn1"_s, form.BitBtn1}};
    const auto found = fields.find(name);
    return found == fields.end() ? nullptr : found->second;
}

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList result;
    for (const QWidget *w : widgets)
        result << w->objectName();
    return result;
}

QList<QWidget *> childWidgets(const QObject *parent)
{
    QList<QWidget *> result;
    for (QObject *child : parent->children()) {
        if (auto *w = qobject_cast<QWidget *>(child))
            result << w;
    }
    return result;
}

// Counts the clicks of every button of the window in place of its handler,
// so that a key can be traced to the button it pressed without running the
// command itself.
class ClickCounter
{
public:
    explicit ClickCounter(TMainForm &form)
    {
        for (const QString &name : kButtons)
            static_cast<TBitBtn *>(control(form, name))->setOnClick([this, name](QObject *) { ++m_clicks[name]; });
    }

    // The buttons clicked so far, each as often as it was clicked.
    QStringList clicked() const
    {
        QStringList result;
        for (const QString &name : kButtons) {
            for (int i = 0; i < m_clicks.value(name); ++i)
                result << name;
        }
        return result;
    }

private:
    QHash<QString, int> m_clicks;
};

QSet<QRgb> coloursOf(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) | 0xFF000000u);
    }
    return colours;
}

} // namespace

class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsInDescriptionOrder();
    void controls_data();
    void controls();
    void buttons_data();
    void buttons();
    void otherControls_data();
    void otherControls();
    void onlyButtonsAndLongDateShowHints();
    void windowSettings();
    void tabOrder();
    void startsOnTodayWithTheGridFocused();
    void enterKey_data();
    void enterKey();
    void accessKeys_data();
    void accessKeys();
    void failureInHandlerReported();
    void closeButtonClosesWindow();
    void artwork_data();
    void artwork();
    void icon();
    void closingMainWindowEndsTheLoop();
    void place_data();
    void place();
    void placeLeavesTheDrawingAlone();

private:
    TMainForm *shownForm();

    MainWindowFixture m_window;
    TMainForm *m_form = nullptr;
};

void TestMainForm::init()
{
    m_window.clearErrors();
    m_form = m_window.openMainForm();
}

void TestMainForm::cleanup()
{
    m_window.closeMainForm();
    m_form = nullptr;
}

// The window on the screen and active, as the keyboard needs it.
TMainForm *TestMainForm::shownForm()
{
    m_form->show();
    return QTest::qWaitForWindowActive(m_form) ? m_form : nullptr;
}

// The window's control order decides which button takes a shared access key.
void TestMainForm::controlsInDescriptionOrder()
{
    QCOMPARE(names(childWidgets(m_form)),
             (QStringList{u"Calendar1"_s, u"Form2Btn"_s, u"LyearBtn"_s, u"NewYearBtn"_s, u"LmonthBtn"_s,
                          u"NmonthBtn"_s, u"TDayBtn"_s, u"InfoBtn"_s, u"Panel1"_s, u"CloseBtn"_s, u"Memo1"_s,
                          u"Memo2"_s, u"Panel2"_s, u"BitBtn1"_s}));
    QCOMPARE(names(childWidgets(m_form->Panel2)), (QStringList{u"Moon1"_s, u"Label1"_s}));
}

void TestMainForm::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("bounds");

    const auto row = [](const char *name, const char *kind, const char *parent, QRect bounds) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << QString::fromLatin1(parent)
                            << bounds;
    };
    row("Calendar1", "TCalendar", "MainForm", {4, 26, 269, 223});
    row("Form2Btn", "TBitBtn", "MainForm", {4, 304, 100, 35});
    row("LyearBtn", "TBitBtn", "MainForm", {4, 2, 134, 25});
    row("NewYearBtn", "TBitBtn", "MainForm", {138, 2, 134, 25});
    row("LmonthBtn", "TBitBtn", "MainForm", {4, 250, 90, 25});
    row("NmonthBtn", "TBitBtn", "MainForm", {184, 250, 90, 25});
    row("TDayBtn", "TBitBtn", "MainForm", {94, 250, 90, 25});
    row("InfoBtn", "TBitBtn", "MainForm", {108, 304, 100, 35});
    row("Panel1", "TPanel", "MainForm", {4, 276, 270, 27});
    row("CloseBtn", "TBitBtn", "MainForm", {317, 304, 100, 35});
    row("Memo1", "TMemo", "MainForm", {280, 136, 137, 65});
    row("Memo2", "TMemo", "MainForm", {280, 216, 137, 73});
    row("Panel2", "TPanel", "MainForm", {288, 8, 121, 113});
    row("Moon1", "TMoon", "Panel2", {16, 8, 81, 73});
    row("Label1", "TLabel", "Panel2", {16, 88, 81, 13});
    row("BitBtn1", "TBitBtn", "MainForm", {212, 304, 100, 35});
}

void TestMainForm::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, bounds);

    QWidget *widget = control(*m_form, name);
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), name);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), bounds);
    // Every control lies inside the client area; nothing is anchored.
    QVERIFY(QRect(QPoint(), m_form->size()).contains(widget->mapTo(m_form, QPoint())));
    QVERIFY(QRect(QPoint(), m_form->size()).contains(widget->mapTo(m_form, widget->rect().bottomRight())));
}

void TestMainForm::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QImage>("glyph");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");

    const QString arial = u"Arial"_s;
    QTest::newRow("Form2Btn") << u"Form2Btn"_s << u"&Orologio"_s << u"Mostra e chiude l'orologio"_s
                              << Artwork::clockFace() << int(blGlyphLeft) << int(bkCustom) << arial << 13;
    QTest::newRow("LyearBtn") << u"LyearBtn"_s << u"Anno"_s << u"Indietro un anno"_s << Artwork::arrowLeft()
                              << int(blGlyphLeft) << int(bkCustom) << arial << 13;
    QTest::newRow("NewYearBtn") << u"NewYearBtn"_s << u"Anno"_s << u"Avanti di un anno"_s << Artwork::arrowRight()
                                << int(blGlyphRight) << int(bkCustom) << arial << 13;
    QTest::newRow("LmonthBtn") << u"LmonthBtn"_s << u"Mese"_s << u"Indietro di un mese"_s << Artwork::arrowLeft()
                               << int(blGlyphLeft) << int(bkCustom) << arial << 13;
    QTest::newRow("NmonthBtn") << u"NmonthBtn"_s << u"Mese"_s << u"Avanti di un mese"_s << Artwork::arrowRight()
                               << int(blGlyphRight) << int(bkCustom) << arial << 13;
    QTest::newRow("TDayBtn") << u"TDayBtn"_s << u"&Oggi"_s << u"Riporta alla data odierna"_s << QImage()
                             << int(blGlyphLeft) << int(bkOK) << arial << 13;
    QTest::newRow("InfoBtn") << u"InfoBtn"_s << u"&Info"_s << u"Informazioni importanti"_s << QImage()
                             << int(blGlyphLeft) << int(bkHelp) << arial << 13;
    QTest::newRow("CloseBtn") << u"CloseBtn"_s << u"&Chiudi"_s << u"Chiude il programma"_s << Artwork::door()
                              << int(blGlyphRight) << int(bkCustom) << arial << 13;
    QTest::newRow("BitBtn1") << u"BitBtn1"_s << u"&E-Mail"_s << u"Per inviarmi una E-Mail"_s << Artwork::envelope()
                             << int(blGlyphRight) << int(bkCustom) << u"MS Sans Serif"_s << 11;
}

void TestMainForm::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QImage, glyph);
    QFETCH(int, layout);
    QFETCH(int, kind);
    QFETCH(QString, family);
    QFETCH(int, pixels);

    auto *button = qobject_cast<TBitBtn *>(control(*m_form, name));
    QVERIFY(button);
    QCOMPARE(button->caption(), caption);
    QCOMPARE(button->hint(), hint);
    QVERIFY(button->showHint());
    QCOMPARE(button->toolTip(), hint);
    QCOMPARE(button->glyph(), glyph);
    QCOMPARE(button->numGlyphs(), 2);
    QCOMPARE(int(button->glyphLayout()), layout);
    QCOMPARE(int(button->kind()), kind);
    QCOMPARE(button->isDefault(), kind == bkOK);
    QVERIFY(bool(button->onClick()));
    QVERIFY(button->focusPolicy() & Qt::TabFocus);

    QCOMPARE(button->font().family(), family);
    QCOMPARE(button->font().pixelSize(), pixels);
    QVERIFY(button->font().bold());
    QCOMPARE(QFontInfo(button->font()).family(), u"Liberation Sans"_s);

    const QImage picture = button->picture();
    QCOMPARE(picture.size(), QSize(16, 16));
    QCOMPARE(qAlpha(picture.pixel(0, 15)), 0);
}

void TestMainForm::otherControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");

    QTest::newRow("Calendar1") << u"Calendar1"_s << u"Arial"_s << 13 << true;
    QTest::newRow("Panel1") << u"Panel1"_s << u"MS Sans Serif"_s << 16 << true;
    QTest::newRow("Memo1") << u"Memo1"_s << u"MS Sans Serif"_s << 11 << true;
    QTest::newRow("Memo2") << u"Memo2"_s << u"MS Sans Serif"_s << 11 << true;
    QTest::newRow("Panel2: the window's font") << u"Panel2"_s << u"MS Sans Serif"_s << 11 << false;
    QTest::newRow("Label1") << u"Label1"_s << u"MS Sans Serif"_s << 11 << true;
}

void TestMainForm::otherControls()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);

    const QFont font = control(*m_form, name)->font();
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(QFontInfo(font).family(), u"Liberation Sans"_s);

    QCOMPARE(m_form->Calendar1->gridLineWidth(), 2);
    QCOMPARE(m_form->Calendar1->startOfWeek(), 1);

    QCOMPARE(m_form->Panel1->bevelOuter(), bvLowered);
    QCOMPARE(m_form->Panel1->bevelInner(), bvNone);
    QCOMPARE(m_form->Panel1->bevelWidth(), 3);
    QCOMPARE(m_form->Panel1->color(), clBtnFace);
    QCOMPARE(m_form->Panel2->bevelOuter(), bvLowered);
    QCOMPARE(m_form->Panel2->bevelInner(), bvLowered);
    QCOMPARE(m_form->Panel2->bevelWidth(), 3);
    QCOMPARE(m_form->Panel2->caption(), u"Panel2"_s);

    QCOMPARE(m_form->Label1->caption(), u"Fase lunare"_s);
    QCOMPARE(m_form->Label1->alignment(), taCenter);
    QVERIFY(!m_form->Label1->autoSize());

    QCOMPARE(m_form->Moon1->BackgroundColor(), clBlack);
    QCOMPARE(m_form->Moon1->MoonColor(), clWhite);
    QCOMPARE(m_form->Moon1->BorderSize(), 2);
    QCOMPARE(m_form->Moon1->Hemisphere(), heNorthern);
}

// Every widget of the window, however deep, against the rule.
void TestMainForm::onlyButtonsAndLongDateShowHints()
{
    const QSet<QString> hinted{u"Form2Btn"_s, u"LyearBtn"_s, u"NewYearBtn"_s, u"LmonthBtn"_s, u"NmonthBtn"_s,
                               u"TDayBtn"_s,  u"InfoBtn"_s,  u"CloseBtn"_s,   u"BitBtn1"_s,   u"Panel1"_s};
    QVERIFY(m_form->toolTip().isEmpty());
    const QList<QWidget *> all = m_form->findChildren<QWidget *>();
    QVERIFY(all.size() > 16);
    for (const QWidget *w : all)
        QVERIFY2(w->toolTip().isEmpty() != hinted.contains(w->objectName()), qPrintable(w->objectName()));
    QCOMPARE(m_form->Panel1->toolTip(), u"Data estesa del 'Calendario'"_s);
}

void TestMainForm::windowSettings()
{
    QCOMPARE(m_form->size(), QSize(423, 345));
    QCOMPARE(m_form->color(), clBtnFace);
    QVERIFY(!(m_form->windowFlags() & Qt::FramelessWindowHint));
    QCOMPARE(m_form->font().family(), u"MS Sans Serif"_s);
    QCOMPARE(m_form->font().pixelSize(), 11);
    QVERIFY(!m_form->font().bold());
    QVERIFY(m_form->windowIcon().availableSizes().contains(QSize(16, 16)));
    QVERIFY(m_form->windowIcon().availableSizes().contains(QSize(32, 32)));
    QVERIFY(!m_form->isVisible());
}

void TestMainForm::tabOrder()
{
    const QStringList expected{u"Calendar1"_s, u"Form2Btn"_s, u"LyearBtn"_s, u"NewYearBtn"_s,
                               u"LmonthBtn"_s, u"NmonthBtn"_s, u"TDayBtn"_s, u"InfoBtn"_s,
                               u"CloseBtn"_s,  u"Memo1"_s,     u"Memo2"_s,   u"BitBtn1"_s};
    QVERIFY(!(m_form->Panel1->focusPolicy() & Qt::TabFocus));
    QVERIFY(!(m_form->Panel2->focusPolicy() & Qt::TabFocus));

    TMainForm *form = shownForm();
    QVERIFY(form);
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected + QStringList{u"Calendar1"_s});
}

void TestMainForm::startsOnTodayWithTheGridFocused()
{
    QCOMPARE(m_form->Calendar1->gridDate(), encodeDate(2005, 4, 2));
    TMainForm *form = shownForm();
    QVERIFY(form);
    QCOMPARE(QApplication::focusWidget(), form->Calendar1);
}

void TestMainForm::enterKey_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<int>("memoLines");

    QTest::newRow("grid: the default button") << u"Calendar1"_s << QStringList{u"TDayBtn"_s} << 1;
    QTest::newRow("another button: that button") << u"LyearBtn"_s << QStringList{u"LyearBtn"_s} << 1;
    QTest::newRow("the clock button") << u"Form2Btn"_s << QStringList{u"Form2Btn"_s} << 1;
    QTest::newRow("text box: a new line") << u"Memo1"_s << QStringList{} << 2;
}

void TestMainForm::enterKey()
{
    QFETCH(QString, focus);
    QFETCH(QStringList, clicked);
    QFETCH(int, memoLines);

    TMainForm *form = shownForm();
    QVERIFY(form);
    ClickCounter counter(*form);
    form->Memo1->setLines({u"Memo1"_s});
    QWidget *target = control(*form, focus);
    target->setFocus();
    const TDateValue before = form->Calendar1->gridDate();

    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(counter.clicked(), clicked);
    QCOMPARE(form->Memo1->lines().size(), memoLines);
    QCOMPARE(form->Calendar1->gridDate(), before);
    QCOMPARE(QApplication::focusWidget(), target);
}

void TestMainForm::accessKeys_data()
{
    QTest::addColumn<QString>("clockCaption");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("clicked");

    const int alt = Qt::AltModifier;
    const int none = Qt::NoModifier;
    QTest::newRow("Alt+O with the stored captions: the clock button")
        << u"&Orologio"_s << u"Calendar1"_s << int(Qt::Key_O) << alt << QStringList{u"Form2Btn"_s};
    QTest::newRow("Alt+O while the clock button shows Calendario: today")
        << u"Calendario"_s << u"Calendar1"_s << int(Qt::Key_O) << alt << QStringList{u"TDayBtn"_s};
    QTest::newRow("Alt+O from a text box") << u"&Orologio"_s << u"Memo2"_s << int(Qt::Key_O) << alt
                                           << QStringList{u"Form2Btn"_s};
    QTest::newRow("Alt+I") << u"&Orologio"_s << u"Calendar1"_s << int(Qt::Key_I) << alt << QStringList{u"InfoBtn"_s};
    QTest::newRow("Alt+C") << u"&Orologio"_s << u"Calendar1"_s << int(Qt::Key_C) << alt
                           << QStringList{u"CloseBtn"_s};
    QTest::newRow("Alt+E") << u"&Orologio"_s << u"Calendar1"_s << int(Qt::Key_E) << alt << QStringList{u"BitBtn1"_s};
    QTest::newRow("Alt+A: no caption marks it") << u"&Orologio"_s << u"Calendar1"_s << int(Qt::Key_A) << alt
                                                << QStringList{};
    QTest::newRow("O alone on the grid") << u"&Orologio"_s << u"Calendar1"_s << int(Qt::Key_O) << none
                                         << QStringList{u"Form2Btn"_s};
    QTest::newRow("O alone on a button, clock button plain")
        << u"Calendario"_s << u"LyearBtn"_s << int(Qt::Key_O) << none << QStringList{u"TDayBtn"_s};
    QTest::newRow("O typed into a text box") << u"&Orologio"_s << u"Memo1"_s << int(Qt::Key_O) << none
                                             << QStringList{};
}

void TestMainForm::accessKeys()
{
    QFETCH(QString, clockCaption);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, clicked);

    TMainForm *form = shownForm();
    QVERIFY(form);
    ClickCounter counter(*form);
    form->Form2Btn->setCaption(clockCaption);
    form->Memo1->setLines({u"Memo1"_s});
    QWidget *target = control(*form, focus);
    target->setFocus();

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(counter.clicked(), clicked);
    // The key presses without taking the focus; a text box keeps what it takes.
    QCOMPARE(QApplication::focusWidget(), target);
    const bool typed = focus == u"Memo1"_s && modifiers == Qt::NoModifier;
    QCOMPARE(form->Memo1->lines(), typed ? QStringList{u"Memo1o"_s} : QStringList{u"Memo1"_s});
}

void TestMainForm::failureInHandlerReported()
{
    TMainForm *form = shownForm();
    QVERIFY(form);
    int runs = 0;
    form->TDayBtn->setOnClick([&](QObject *) {
        ++runs;
        throw PlatformError(kInvalidDateEncode);
    });

    QTest::keyClick(form->Calendar1, Qt::Key_Return);
    QCOMPARE(m_window.errors(), QStringList{u"Invalid argument to date encode."_s});

    // The program goes on: the next key reaches the handler again.
    QTest::keyClick(form->Calendar1, Qt::Key_Return);
    QCOMPARE(runs, 2);
    QCOMPARE(m_window.errors().size(), 2);
    QVERIFY(form->isVisible());
    QCOMPARE(QApplication::focusWidget(), form->Calendar1);
}

void TestMainForm::closeButtonClosesWindow()
{
    TMainForm *form = shownForm();
    QVERIFY(form);
    form->CloseBtn->click();
    QVERIFY(!form->isVisible());
    QVERIFY(m_window.errors().isEmpty());
}

void TestMainForm::artwork_data()
{
    QTest::addColumn<QImage>("strip");
    QTest::addColumn<QList<QRgb>>("colours");

    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), red = qRgb(255, 0, 0);
    QTest::newRow("arrow left") << Artwork::arrowLeft() << QList<QRgb>{red, black};
    QTest::newRow("arrow right") << Artwork::arrowRight() << QList<QRgb>{red, black};
    QTest::newRow("clock face") << Artwork::clockFace() << QList<QRgb>{white, red, qRgb(0, 0, 255), black};
    QTest::newRow("door") << Artwork::door()
                          << QList<QRgb>{qRgb(128, 0, 0), qRgb(0, 255, 255), qRgb(255, 255, 0)};
    QTest::newRow("envelope") << Artwork::envelope() << QList<QRgb>{white, black, red, qRgb(0, 128, 0)};
}

// Each picture: a 32 x 16 strip on olive, its colours as described, and a
// disabled image drawn only in grey and white.
void TestMainForm::artwork()
{
    QFETCH(QImage, strip);
    QFETCH(QList<QRgb>, colours);

    QCOMPARE(strip.size(), QSize(32, 16));
    QCOMPARE(strip.pixel(0, 15), kOlive);
    const QImage normal = strip.copy(0, 0, 16, 16);
    const QImage disabled = strip.copy(16, 0, 16, 16);

    const QSet<QRgb> used = coloursOf(normal);
    QVERIFY(used.contains(kOlive));
    QVERIFY(used.size() <= 16);
    for (QRgb colour : colours)
        QVERIFY2(used.contains(colour), qPrintable(QString::number(colour, 16)));

    const QSet<QRgb> greyed = coloursOf(disabled);
    QVERIFY(greyed.contains(qRgb(128, 128, 128)));
    QVERIFY((greyed - QSet<QRgb>{kOlive, qRgb(128, 128, 128), qRgb(255, 255, 255)}).isEmpty());
}

void TestMainForm::icon()
{
    const QImage small = Artwork::icon16();
    const QImage large = Artwork::icon32();
    QCOMPARE(small.size(), QSize(16, 16));
    QCOMPARE(large.size(), QSize(32, 32));
    QVERIFY(coloursOf(small).size() <= 16);

    int yellow = 0;
    int dark = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb p = small.pixel(x, y);
            yellow += p == qRgb(255, 255, 0);
            dark += qGray(p) < 64;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx)
                    QCOMPARE(large.pixel(2 * x + dx, 2 * y + dy), p);
            }
        }
    }
    QVERIFY(yellow > 16 * 16 / 2);
    QVERIFY(dark > 10);
    QCOMPARE(dark + yellow, 16 * 16);

    // The arrows are one picture, mirrored.
    QCOMPARE(Artwork::arrowRight().copy(0, 0, 16, 16), Artwork::arrowLeft().copy(0, 0, 16, 16).mirrored(true, false));
}

// Closing the main window ends the message loop with exit code 0, though the
// clock window is still on the screen.
void TestMainForm::closingMainWindowEndsTheLoop()
{
    TMainForm *form = shownForm();
    QVERIFY(form);
    TApplication::setMainForm(form);
    ClockForm->show();
    QTimer::singleShot(0, form, [form] { form->close(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form->isVisible());
}

void TestMainForm::place_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("warning");

    QTest::newRow("nothing saved") << QByteArray() << u"Roma"_s << QString();
    QTest::newRow("no key") << "[altro]\nluogo=Milano\n"_ba << u"Roma"_s << QString();
    QTest::newRow("a name") << "luogo=Milano\n"_ba << u"Milano"_s << QString();
    QTest::newRow("a province code") << "luogo=BZ\n"_ba << u"Bolzano/Bozen"_s << QString();
    QTest::newRow("coordinates") << "luogo=69.65,18.96\n"_ba << u"69.65,18.96"_s << QString();
    QTest::newRow("a near miss") << "luogo=Milan\n"_ba << u"Roma"_s
                                 << u"luogo sconosciuto 'Milan': forse Milano? Si usa Roma."_s;
    QTest::newRow("an ambiguous code") << "luogo=BT\n"_ba << u"Roma"_s
                                       << u"luogo ambiguo 'BT': forse Andria, Barletta o Trani? Si usa Roma."_s;
    QTest::newRow("nothing close") << "luogo=Qwxzqwxz\n"_ba << u"Roma"_s
                                   << u"luogo sconosciuto 'Qwxzqwxz'. Si usa Roma."_s;
    QTest::newRow("a control character stays on the line")
        << "luogo=Qw\x1b[2Jxz\n"_ba << u"Roma"_s << u"luogo sconosciuto 'Qw?[2Jxz'. Si usa Roma."_s;
    // Unicode's line and paragraph separators end a line in a log reader.
    QTest::newRow("a line separator stays on the line")
        << "luogo=Mi\xe2\x80\xa8lan\n"_ba << u"Roma"_s << u"luogo sconosciuto 'Mi?lan': forse Milano? Si usa Roma."_s;
    QTest::newRow("a paragraph separator stays on the line")
        << "luogo=Qw\xe2\x80\xa9xz\n"_ba << u"Roma"_s << u"luogo sconosciuto 'Qw?xz'. Si usa Roma."_s;
}

// The window is for the place both programs save, read as it is made. A
// saved text that names no place leaves it on Rome and is told once, on the
// error output with the file's path, never in a box.
void TestMainForm::place()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, place);
    QFETCH(QString, warning);

    m_window.writeSettings(settings);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(PlaceSetting::path() + u": "_s + warning));
    QTest::failOnWarning(QRegularExpression(u"."_s));
    m_form = m_window.openMainForm();
    QCOMPARE(m_form->place().name, place);
    QVERIFY(m_window.errors().isEmpty());
    m_window.writeSettings({});
}

// The place changes what the notes say, never what the window draws: on
// Milan's patron's day the window for Milan is the window for Rome, pixel
// for pixel.
void TestMainForm::placeLeavesTheDrawingAlone()
{
    m_window.setNow(encodeDate(2026, 12, 7));
    m_form = m_window.openMainForm();
    const QImage rome = shownForm()->grab().toImage();
    m_window.writeSettings("luogo=Milano\n");
    m_form = m_window.openMainForm();
    QCOMPARE(m_form->place().name, u"Milano"_s);
    const QImage milan = shownForm()->grab().toImage();
    QCOMPARE(milan, rome);
    m_window.writeSettings({});
}

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    TestMainForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainform.moc"
