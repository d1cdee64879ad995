// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/ICalendar.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class TestICalendar : public QObject
{
    Q_OBJECT

private slots:
    void escapeText_data();
    void escapeText();
    void fold_data();
    void fold();
    void sameEveryRun();
};

// RFC 5545, 3.3.11: backslash, semicolon, comma and line end escaped;
// colon and double quote left alone.
void TestICalendar::escapeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << u"Natale"_s << u"Natale"_s;
    QTest::newRow("apostrophe and accent") << u"Lunedì dell'Angelo"_s << u"Lunedì dell'Angelo"_s;
    QTest::newRow("comma") << u"a, b"_s << u"a\\, b"_s;
    QTest::newRow("semicolon") << u"a;b"_s << u"a\\;b"_s;
    QTest::newRow("backslash first") << u"a\\,b"_s << u"a\\\\\\,b"_s;
    QTest::newRow("line end") << u"a\nb"_s << u"a\\nb"_s;
    QTest::newRow("CRLF") << u"a\r\nb"_s << u"a\\nb"_s;
    QTest::newRow("colon and quote") << u"a:\"b\""_s << u"a:\"b\""_s;
}

void TestICalendar::escapeText()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(ICalendar::escapeText(text), escaped);
}

// RFC 5545, 3.1: pieces of at most 75 octets, a continuation starting with
// one blank; unfolding (removing each CRLF and the blank after it) gives the
// line back; no piece starts or ends inside a UTF-8 sequence.
void TestICalendar::fold_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("short") << QByteArray("SUMMARY:Natale");
    QTest::newRow("exactly 75") << QByteArray(75, 'a');
    QTest::newRow("76") << QByteArray(76, 'a');
    QTest::newRow("three pieces") << QByteArray(200, 'b');
    QTest::newRow("two-octet characters across the edge") << (QByteArray(74, 'x') + u"èèèèè"_s.toUtf8());
    QTest::newRow("three-octet characters") << u"SUMMARY:%1"_s.arg(QString(60, u'€')).toUtf8();
    QTest::newRow("four-octet characters") << (QByteArray("X:") + u"🌕🌕🌕🌕🌕🌕🌕🌕🌕🌕🌕🌕🌕🌕🌕🌕🌕🌕🌕🌕🌕🌕🌕🌕🌕"_s.toUtf8());
}

void TestICalendar::fold()
{
    QFETCH(QByteArray, line);
    const QByteArray folded = ICalendar::fold(line);
    const QList<QByteArray> pieces = folded.split('\n');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QByteArray piece = pieces[i];
        if (i + 1 < pieces.size()) {
            QVERIFY(piece.endsWith('\r'));
            piece.chop(1);
        }
        QVERIFY2(piece.size() <= 75, piece.constData());
        if (i > 0)
            QVERIFY(piece.startsWith(' '));
        QVERIFY(QString::fromUtf8(piece).toUtf8() == piece);   // whole characters only
        QVERIFY(!piece.isEmpty());
    }
    QCOMPARE(QByteArray(folded).replace("\r\n ", ""), line);
    QCOMPARE(pieces.size() == 1, line.size() <= 75);
}

void TestICalendar::sameEveryRun()
{
    const QTimeZone rome("Europe/Rome");
    QCOMPARE(ICalendar::yearCalendar(2026, rome), ICalendar::yearCalendar(2026, rome));
    QVERIFY(ICalendar::yearCalendar(2026, rome).contains("DTSTART:20261224T012800Z\r\n"));   // 02:28 in Rome
}

QTEST_GUILESS_MAIN(TestICalendar)
#include "tst_icalendar.moc"
