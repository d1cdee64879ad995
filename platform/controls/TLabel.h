// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <cstdint>

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

// A line of text drawn on its parent's face, aligned across its width and at
// its top. With autoSize the label takes the size of its caption on every
// caption or font write; without it, it keeps the size it was given.
class TLabel : public QWidget
{
    Q_OBJECT

public:
    explicit TLabel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    TAlignment alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);

    // The Qt alignment flags the caption is drawn with.
    Qt::Alignment textAlignment() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void adjustToCaption();

    QString m_caption;
    TAlignment m_alignment = taLeftJustify;
    bool m_autoSize = true;
};
