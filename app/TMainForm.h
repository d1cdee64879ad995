// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "application/TForm.h"
#include "rules/Places.h"

class QObject;
class TBitBtn;
class TCalendar;
class TLabel;
class TMemo;
class TMoon;
class TPanel;

// The main window: the month grid, the year, month and today buttons around
// it, the long date under it, the Easter and leap-year boxes and the moon
// picture beside it, and the clock, information, e-mail and close buttons
// along the bottom. Every control is built, in the order below, from the
// window's description (see the constructor) and owned by the window; then
// FormCreate runs, before the window is first shown.
//
// The grid's tool-tip and each day's accessible description are the day's
// notes (DayNotes) at the window's place, worked out only when one is asked
// for: a start-up pays for none of them.
class TMainForm : public TForm
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    TCalendar *Calendar1{nullptr};
    TBitBtn *Form2Btn{nullptr};
    TBitBtn *LyearBtn{nullptr};
    TBitBtn *NewYearBtn{nullptr};
    TBitBtn *LmonthBtn{nullptr};
    TBitBtn *NmonthBtn{nullptr};
    TBitBtn *TDayBtn{nullptr};
    TBitBtn *InfoBtn{nullptr};
    TPanel *Panel1{nullptr};
    TBitBtn *CloseBtn{nullptr};
    TMemo *Memo1{nullptr};
    TMemo *Memo2{nullptr};
    TPanel *Panel2{nullptr};
    TMoon *Moon1{nullptr};
    TLabel *Label1{nullptr};
    TBitBtn *BitBtn1{nullptr};

    // The handlers the description binds; each takes the control (or, for
    // FormCreate, the window) as sender and does not read it.
    void Form2BtnClick(QObject *sender);
    void CloseBtnClick(QObject *sender);
    void LyearBtnClick(QObject *sender);
    void NewYearBtnClick(QObject *sender);
    void LmonthBtnClick(QObject *sender);
    void NmonthBtnClick(QObject *sender);
    void TDayBtnClick(QObject *sender);
    void InfoBtnClick(QObject *sender);
    void FormCreate(QObject *sender);
    void Calendar1Change(QObject *sender);
    void BitBtn1Click(QObject *sender);

    // The place the grid's notes on a day are for: the user's saved place
    // (PlaceSetting), read once as the window is made; Rome when none is
    // saved or the saved text names no place.
    const Place &place() const { return m_place; }

    // The information box's text: eleven lines kept apart by carriage returns,
    // the last naming the author's address.
    static QString InfoText();

private:
    void loadDescription();
    void describeForScreenReaders();

    Place m_place;
};

// The one main window, made at start-up before any other.
extern TMainForm *MainForm;
