// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The icons the desktop shows for the program are the program's own mark: the
// PNG files the build writes for the icon theme, and the scalable drawing,
// read here as plain XML and laid on a grid of whole pixels.
//
// ORVENDA_ICON_DIR names the folder of the written PNG files and
// ORVENDA_SVG the scalable drawing.

#include "app/Artwork.h"

#include <QFile>
#include <QPainter>
#include <QXmlStreamReader>
#include <QtTest>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QRgb kUnpainted = 0xFFFF00FF;

// The first pixel where the two images differ, or an empty text.
QString firstDifference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return u"size %1 x %2, expected %3 x %4"_s.arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y) | 0xFF000000u;
            const QRgb e = expected.pixel(x, y) | 0xFF000000u;
            if (a != e)
                return u"(%1, %2) is %3, expected %4"_s.arg(x).arg(y).arg(QColor(a).name(), QColor(e).name());
        }
    }
    return {};
}

// An attribute that must be a whole number; 0 when it is left out.
std::optional<int> whole(const QXmlStreamAttributes &attributes, const QString &name)
{
    if (!attributes.hasAttribute(name))
        return 0;
    bool ok = false;
    const int value = attributes.value(name).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The drawing painted at scale pixels per unit of its view box, which must be
// "0 0 16 16"; every shape must be a rectangle of whole units with a plain
// fill. Pixels no rectangle covers stay magenta. A null image and a message
// for anything else.
QImage paintSquares(const QString &path, int scale, QString *message)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *message = u"cannot read "_s + path;
        return {};
    }
    QImage image(16 * scale, 16 * scale, QImage::Format_RGB32);
    image.fill(kUnpainted);
    QPainter painter(&image);
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == "svg"_L1) {
            if (attributes.value("viewBox"_L1) != "0 0 16 16"_L1) {
                *message = u"the view box is not 0 0 16 16"_s;
                return {};
            }
            continue;
        }
        const std::optional<int> x = whole(attributes, u"x"_s);
        const std::optional<int> y = whole(attributes, u"y"_s);
        const std::optional<int> width = whole(attributes, u"width"_s);
        const std::optional<int> height = whole(attributes, u"height"_s);
        const QColor fill = QColor::fromString(attributes.value("fill"_L1));
        if (xml.name() != "rect"_L1 || !x || !y || !width || !height || !fill.isValid()) {
            *message = u"line %1: not a rectangle of whole units with a plain fill"_s.arg(xml.lineNumber());
            return {};
        }
        painter.fillRect(QRect(*x * scale, *y * scale, *width * scale, *height * scale), fill);
    }
    if (xml.hasError()) {
        *message = xml.errorString();
        return {};
    }
    return image;
}

} // namespace

class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void themeFiles_data();
    void themeFiles();
    void scalableDrawing_data();
    void scalableDrawing();
};

void TestIcons::themeFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QImage>("expected");

    QTest::newRow("16 x 16") << u"orvenda-16.png"_s << Artwork::icon16();
    QTest::newRow("32 x 32") << u"orvenda-32.png"_s << Artwork::icon32();
}

void TestIcons::themeFiles()
{
    QFETCH(QString, file);
    QFETCH(QImage, expected);

    const QString path = qEnvironmentVariable("ORVENDA_ICON_DIR") + u'/' + file;
    const QImage written(path);
    QVERIFY2(!written.isNull(), qPrintable(path + u" is missing or no image; build the target icons"_s));
    const QString difference = firstDifference(written, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestIcons::scalableDrawing_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QImage>("expected");

    QTest::newRow("one pixel per unit: the 16 x 16 icon") << 1 << Artwork::icon16();
    QTest::newRow("two pixels per unit: the 32 x 32 icon") << 2 << Artwork::icon32();
}

// Every pixel of the icon, in its colour, and nothing left unpainted.
void TestIcons::scalableDrawing()
{
    QFETCH(int, scale);
    QFETCH(QImage, expected);

    QString message;
    const QImage drawn = paintSquares(qEnvironmentVariable("ORVENDA_SVG"), scale, &message);
    QVERIFY2(!drawn.isNull(), qPrintable(message));
    const QString difference = firstDifference(drawn, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_GUILESS_MAIN(TestIcons)

#include "tst_icons.moc"
