// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application/TApplication.h"

#include "accessible/AccessibleFactory.h"
#include "kernel/Guard.h"

#include <QList>
#include <QPointer>
#include <QProxyStyle>
#include <QToolTip>

#include <functional>

namespace {

struct State
{
    QString title = QStringLiteral("Orvenda");
    QPointer<QWidget> mainForm;
    QList<QPointer<QWidget>> forms;   // made by createForm, in the order made
    TColor hintColor = clInfoBk;
};

State &state()
{
    static State s;
    return s;
}

// Qt takes the pause before a tool-tip from the style; everything else is
// left to the style underneath.
class HintTimingStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return TApplication::kHintShowPause;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Qt keeps a tool-tip up for a time that grows with its text unless the
// widget names one; every hint of ours stays up for the same time.
void fixHintDuration(QObject *receiver)
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (widget && widget->toolTipDuration() < 0)
        widget->setToolTipDuration(TApplication::kHintHidePause);
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setStyle(new HintTimingStyle(style()->name()));
    setHintColor(clInfoBk);
    AccessibleFactory::install();
}

TApplication::~TApplication()
{
    while (!state().forms.isEmpty())
        delete state().forms.takeLast();
}

QString TApplication::title()
{
    return state().title;
}

void TApplication::setTitle(const QString &title)
{
    state().title = title;
    Guard::setBoxTitle(title);
}

QWidget *TApplication::mainForm()
{
    return state().mainForm;
}

void TApplication::setMainForm(QWidget *form)
{
    state().mainForm = form;
    Guard::setBoxOwner(form);
}

void TApplication::adoptForm(QWidget *form)
{
    state().forms.append(form);
    if (!state().mainForm)
        setMainForm(form);
}

TColor TApplication::hintColor()
{
    return state().hintColor;
}

void TApplication::setHintColor(TColor color)
{
    state().hintColor = color;
    // QToolTip hands a new palette on to a hint that is showing.
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, toQColor(color));
    QToolTip::setPalette(palette);
}

void TApplication::setIcon(const QIcon &icon)
{
    setWindowIcon(icon);
}

// The last net: handlers are guarded where they are called, so a failure that
// gets this far comes from Qt's own dispatch of one of our events.
bool TApplication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        fixHintDuration(receiver);
    bool handled = false;
    const auto deliver = [&] { handled = QApplication::notify(receiver, event); };
    // By reference: a std::function keeps that in its own room, where the
    // three captures would cost an allocation for every event.
    Guard::run(std::cref(deliver));
    return handled;
}
