// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kernel/Guard.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace {

struct State
{
    QString title = QStringLiteral("Orvenda");
    QPointer<QWidget> owner;
    std::function<void(const QString &)> errorSink;
    QSet<QString> pendingBoxes;   // messages queued or showing, each shown once at a time
};

State &state()
{
    static State s;
    return s;
}

void showBox(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, state().title, text, QMessageBox::Ok, state().owner);
    box.exec();
}

void reportText(const QString &text, bool deferred)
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

void runGuarded(const std::function<void()> &work, bool deferred) noexcept
{
    try {
        work();
    } catch (const std::exception &failure) {
        if (deferred) {
            try {
                reportText(Guard::errorText(failure), true);
            } catch (...) {
                qCritical("%s", failure.what());
            }
        } else {
            Guard::report(failure);
        }
    } catch (...) {
        qCritical("unknown failure");
    }
}

} // namespace

namespace Guard {

void run(const std::function<void()> &work) noexcept
{
    runGuarded(work, false);
}

void runPaint(const std::function<void()> &work) noexcept
{
    runGuarded(work, true);
}

QString errorText(const std::exception &failure)
{
    QString text = QString::fromUtf8(failure.what());
    if (!text.endsWith(u'.'))
        text += u'.';
    return text;
}

void report(const std::exception &failure) noexcept
{
    try {
        reportText(errorText(failure), false);
    } catch (...) {
        qCritical("%s", failure.what());
    }
}

void setErrorSink(std::function<void(const QString &)> sink)
{
    state().errorSink = std::move(sink);
}

void setBoxTitle(const QString &title)
{
    state().title = title;
}

void setBoxOwner(QWidget *owner)
{
    state().owner = owner;
}

} // namespace Guard
