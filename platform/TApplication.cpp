#include "TApplication.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QSet>
#include <QTimer>
#include <QToolTip>

namespace {

struct State
{
    QString title = QStringLiteral("Orvenda");
    QPointer<QWidget> mainForm;
    std::function<void(const QString &)> errorSink;
    QSet<QString> pendingBoxes;   // messages queued or showing, each shown once at a time
    QList<QPointer<QWidget>> forms;   // made by createForm, in the order made
    TColor hintColor = clInfoBk;
};

State &state()
{
    static State s;
    return s;
}

void showBox(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, state().title, text, QMessageBox::Ok, state().mainForm);
    box.exec();
}

void report(const QString &text, bool deferred)
{
    if (state().errorSink) {
        state().errorSink(text);
        return;
    }
    if (!qApp) {
        qCritical("%s", qPrintable(text));
        return;
    }
    if (state().pendingBoxes.contains(text))
        return;
    state().pendingBoxes.insert(text);
    auto show = [text] {
        showBox(text);
        state().pendingBoxes.remove(text);
    };
    if (deferred)
        QTimer::singleShot(0, qApp, show);
    else
        show();
}

void run(const std::function<void()> &work, bool deferred) noexcept
{
    try {
        work();
    } catch (const std::exception &failure) {
        if (deferred) {
            try {
                report(TApplication::errorText(failure), true);
            } catch (...) {
                qCritical("%s", failure.what());
            }
        } else {
            TApplication::showException(failure);
        }
    } catch (...) {
        qCritical("unknown failure");
    }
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
}

TApplication::~TApplication()
{
    while (!state().forms.isEmpty())
        delete state().forms.takeLast();
}

void TApplication::guard(const std::function<void()> &work) noexcept
{
    run(work, false);
}

void TApplication::guardPaint(const std::function<void()> &work) noexcept
{
    run(work, true);
}

QString TApplication::errorText(const std::exception &failure)
{
    QString text = QString::fromUtf8(failure.what());
    if (!text.endsWith(u'.'))
        text += u'.';
    return text;
}

void TApplication::showException(const std::exception &failure) noexcept
{
    try {
        report(errorText(failure), false);
    } catch (...) {
        qCritical("%s", failure.what());
    }
}

void TApplication::setErrorSink(std::function<void(const QString &)> sink)
{
    state().errorSink = std::move(sink);
}

QString TApplication::title()
{
    return state().title;
}

void TApplication::setTitle(const QString &title)
{
    state().title = title;
}

QWidget *TApplication::mainForm()
{
    return state().mainForm;
}

void TApplication::setMainForm(QWidget *form)
{
    state().mainForm = form;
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
    guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
