// SPDX-FileCopyrightText: 2026 The Orvenda developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application/TApplication.h"
#include "application/TForm.h"
#include "base/PlatformError.h"
#include "controls/TBitBtn.h"
#include "controls/TLabel.h"
#include "controls/TMemo.h"
#include "controls/TPanel.h"
#include "kernel/Fonts.h"
#include "kernel/Guard.h"
#include "painting/ButtonFace.h"
#include "painting/GlyphStrip.h"
#include "shared/FixedSettings.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHelpEvent>
#include <QMessageBox>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Fully opaque, because QImage::pixel() reports alpha 255 for a Format_RGB32 image. The tests can
// therefore compare a pixel with this value directly, without masking the alpha.
constexpr QRgb kOlive = 0xFF808000;
constexpr QRgb kMagenta = 0xFFFF00FF;

// The smallest rectangle holding every pixel of the image that passes the test.
template <class Test>
QRect pixelsWhere(const QImage &image, Test test)
{
    // Starts as the null rectangle, and uniting a null rectangle with another gives the other, so
    // the first match sets the box. Without a match it stays null, which callers see through
    // isEmpty(). Coordinates are those of the image passed in: a caller that passes a cut-out must
    // translate the result back.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Exact on purpose: a red edge blended with its background does not count, so the box of these
// pixels has the picture's true size. Alpha is ignored.
bool isPureRed(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

// The second condition is needed because red counts as dark: qGray weighs red by 11/32, so pure
// red gives 255 * 11 / 32 = 87, below the limit of 100. Without it the red test picture would be
// taken for part of the caption.
bool isDarkText(QRgb pixel)
{
    return qGray(pixel) < 100 && !isPureRed(pixel);
}

// A 16 x 16 picture: a solid red square whose bottom-left pixel is olive, so
// that the transparent colour is olive and the rest is opaque red.
QImage redSquareStrip()
{
    // Wide enough for two images, as the test sets the number of glyphs to 2. The single olive
    // pixel is in the first one, and the second is plain red.
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(qRgb(255, 0, 0));
    strip.setPixel(0, 15, kOlive);
    return strip;
}

// A window of test buttons, shown and active, so that access keys and Enter
// reach it as they would from the keyboard.
class ButtonWindow
{
public:
    ButtonWindow()
    {
        form.setClientSize(300, 200);
        // A plain widget that can take the focus but does nothing with keys. Key events it ignores
        // travel on to the form, which is where access keys and Enter have to be handled.
        neutral = new QWidget(&form);
        neutral->setFocusPolicy(Qt::StrongFocus);
        neutral->setGeometry(0, 0, 10, 10);
        for (const QString &caption : {u"&Orologio"_s, u"&Oggi"_s, u"&Info"_s}) {
            auto *button = new TBitBtn(&form);
            button->setCaption(caption);
            // The count before the push gives the place: the buttons start at x = 20, 110 and 200,
            // each 80 wide, so the last one ends at 280 in a form of 300.
            button->setGeometry(20 + 90 * int(buttons.size()), 20, 80, 30);
            const int index = int(buttons.size());
            // The index is copied into the handler while the counters are reached through this, so
            // the object must stay where it was built for as long as its buttons can be clicked.
            button->setOnClick([this, index](QObject *) { ++clicks[index]; });
            buttons.push_back(button);
        }
        memo = new TMemo(&form);
        memo->setGeometry(20, 60, 200, 80);
    }

    // Call this before setting the focus or sending keys, since a widget gets the application's
    // focus only in an active window. Gives false if the window does not become active within Qt
    // Test's time limit, so the result has to be checked.
    bool showActive()
    {
        form.show();
        return QTest::qWaitForWindowActive(&form);
    }

    // The Qt parent of the widgets behind the raw pointers below, which it deletes with itself.
    TForm form;
    QWidget *neutral = nullptr;
    std::vector<TBitBtn *> buttons;
    TMemo *memo = nullptr;
    // Clicks received by each button, at the same index as in buttons.
    int clicks[3] = {0, 0, 0};
};

} // namespace

// Checks buttons, panels, labels, memos, hints and fonts through their public calls, their painted
// pixels and simulated keys. Qt Test runs the private slots in the order declared; a slot whose
// name ends in _data supplies the rows for the slot it is named after, and init() and cleanup()
// run around each row. Hint colour, tooltip and error sink are shared by the whole process, so a
// test that changes them relies on this pair to keep the next one independent. The class uses
// Q_OBJECT in a .cpp file, hence the moc include at the end.
class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buttonFace_data();
    void buttonFace();
    void glyphStripTransparency();
    void disabledImage();
    void pictureFollowsStateAndKind();
    void buttonPaintsPictureWhereArranged_data();
    void buttonPaintsPictureWhereArranged();
    void accessKeyFirstInOrder_data();
    void accessKeyFirstInOrder();
    void enterKey_data();
    void enterKey();
    void clickFailureReported_data();
    void clickFailureReported();
    void errorBox_data();
    void errorBox();
    void hintsFollowShowHint();
    void hintTiming();
    void hintColour();
    void panelBevels_data();
    void panelBevels();
    void panelCaptionCentred();
    void memoLines();
    void memoWrapsAndTakesKeys();
    void memoFontColour();
    void labelAlignment_data();
    void labelAlignment();
    void labelAutoSize();
    void fontsSubstituted_data();
    void fontsSubstituted();
    void fontsSubstitutedAfterDatabaseRebuilt();

private:
    // Optional so that init() and cleanup() decide its lifetime: it exists just while a test row
    // runs. Its errors() list is what the click tests read.
    std::optional<FixedSettings> m_settings;
};

void TestControls::init()
{
    // A new object for each row, so errors reported in one row are not counted in the next.
    m_settings.emplace();
}

// Runs after a failed row too. A failing QCOMPARE or QVERIFY returns from the test at once, so
// restoring shared state at the end of a test would be skipped.
void TestControls::cleanup()
{
    m_settings.reset();
    // hintColour() leaves the colour at clAqua and also starts by expecting clInfoBk, so the
    // default has to be put back here.
    TApplication::setHintColor(clInfoBk);
    QToolTip::hideText();
}

void TestControls::buttonFace_data()
{
    // The names and types must match the QFETCH lines of the test exactly, or the fetch fails at
    // run time. The layout travels as an int and is cast back there, so the enum needs no
    // registration with Qt's meta-type system.
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("glyph");
    QTest::addColumn<QSize>("text");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QRect>("glyphRect");
    QTest::addColumn<QRect>("textRect");

    // 16 + 4 + 60 = 80 wide in 100: 10 each side; (35 - 16) / 2 = 9 from the top.
    QTest::newRow("picture left") << QSize(100, 35) << QSize(16, 16) << QSize(60, 16) << int(blGlyphLeft)
                                  << QRect(10, 9, 16, 16) << QRect(30, 9, 60, 16);
    // The pair starts at 10 as above, now with the caption first: 10 + 60 + 4 = 74 for the
    // picture.
    QTest::newRow("picture right") << QSize(100, 35) << QSize(16, 16) << QSize(60, 16) << int(blGlyphRight)
                                   << QRect(74, 9, 16, 16) << QRect(10, 9, 60, 16);
    // 61 in 90 leaves 29: 14 left, 15 right; heights 16 and 15 in 25.
    QTest::newRow("odd remainder") << QSize(90, 25) << QSize(16, 16) << QSize(41, 15) << int(blGlyphLeft)
                                   << QRect(14, 4, 16, 16) << QRect(34, 5, 41, 15);
    // An empty caption size drops the gap as well: (100 - 16) / 2 = 42. With the four pixels still
    // counted, the picture would land at 40.
    QTest::newRow("no caption, no gap") << QSize(100, 35) << QSize(16, 16) << QSize() << int(blGlyphRight)
                                        << QRect(42, 9, 16, 16) << QRect();
    // The same for a missing picture: (100 - 60) / 2 = 20 for the caption, and the picture's
    // rectangle stays null.
    QTest::newRow("no picture, no gap") << QSize(100, 35) << QSize() << QSize(60, 16) << int(blGlyphLeft)
                                        << QRect() << QRect(20, 9, 60, 16);
    // 80 in 50: 15 over each edge.
    QTest::newRow("wider than the button") << QSize(50, 20) << QSize(16, 16) << QSize(60, 16) << int(blGlyphLeft)
                                           << QRect(-15, 2, 16, 16) << QRect(5, 2, 60, 16);
}

void TestControls::buttonFace()
{
    QFETCH(QSize, client);
    QFETCH(QSize, glyph);
    QFETCH(QSize, text);
    QFETCH(int, layout);
    QFETCH(QRect, glyphRect);
    QFETCH(QRect, textRect);

    const ButtonFace face = ButtonFace::arrange(client, glyph, text, TButtonLayout(layout));
    QCOMPARE(face.glyph, glyphRect);
    QCOMPARE(face.text, textRect);
}

// The transparent colour is whatever the strip's bottom-left pixel holds
// (magenta here, so olive stays opaque), and every pixel of that colour, and
// only those, turns transparent.
void TestControls::glyphStripTransparency()
{
    QImage source(32, 16, QImage::Format_RGB32);
    source.fill(kMagenta);
    for (int i = 0; i < 16; ++i) {
        source.setPixel(i, i, qRgb(0, 0, 255));           // normal image: a blue diagonal
        // At i = 0 this paints (16, 15), the bottom-left pixel of the second image itself. Were
        // the transparent colour taken from each image separately, it would be green here; the
        // loop below expects magenta in both.
        source.setPixel(16 + i, 15 - i, qRgb(0, 128, 0)); // disabled image: a green one
    }
    // Off the diagonal, so it replaces a magenta pixel. It must come out opaque, which shows that
    // olive has no special standing.
    source.setPixel(5, 9, kOlive);

    const GlyphStrip strip(source, 2);
    QCOMPARE(strip.count(), 2);
    QCOMPARE(strip.imageSize(), QSize(16, 16));
    // The alpha bits are forced on before comparing, so the check concerns red, green and blue
    // alone.
    QCOMPARE(strip.transparentColor() | 0xFF000000u, kMagenta);
    // Valid indexes run from 0 to count() - 1. Outside them the strip answers with a null image,
    // on either side.
    QVERIFY(strip.image(2).isNull());
    QVERIFY(strip.image(-1).isNull());

    for (int index = 0; index < 2; ++index) {
        const QImage image = strip.image(index);
        QCOMPARE(image.size(), QSize(16, 16));
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Image number index starts at column 16 * index of the strip, so (2, 5) of the
                // second image is (18, 5) of the source.
                const QRgb original = source.pixel(16 * index + x, y);
                const QRgb shown = image.pixel(x, y);
                if (original == kMagenta) {
                    QCOMPARE(qAlpha(shown), 0);
                } else {
                    QCOMPARE(qAlpha(shown), 255);
                    QCOMPARE(shown, original);
                }
            }
        }
    }
    QCOMPARE(strip.image(0).pixel(5, 9), kOlive);

    // With a count of 1 the whole width is one image, 32 x 16, even though the same source also
    // divides into two.
    const GlyphStrip single(source, 1);
    QCOMPARE(single.imageSize(), QSize(32, 16));
    QVERIFY(single.image(1).isNull());
}

// The disabled image is built from the dark pixels alone: each turns grey and casts a white edge
// one pixel right and down, with grey winning where both fall. So (3, 3) gives grey there and
// white at (4, 4), and (3, 4) gives white at (4, 5). The edge of (15, 15) would be at (16, 16),
// outside the image.
void TestControls::disabledImage()
{
    QImage normal(16, 16, QImage::Format_RGB32);
    normal.fill(kOlive);
    normal.setPixel(3, 3, qRgb(0, 0, 0));        // dark
    normal.setPixel(3, 4, qRgb(255, 0, 0));      // dark: red counts as dark
    normal.setPixel(9, 9, qRgb(255, 255, 255));  // light: left out
    normal.setPixel(15, 15, qRgb(0, 0, 128));    // dark, its edge would fall outside

    const QImage strip = GlyphStrip::withDisabledImage(normal);
    QCOMPARE(strip.size(), QSize(32, 16));
    // Comparing two QImage objects also compares their formats, so both sides must be
    // Format_RGB32. The first half has to be the normal picture, unchanged.
    QCOMPARE(strip.copy(0, 0, 16, 16), normal.convertToFormat(QImage::Format_RGB32));

    const QImage disabled = strip.copy(16, 0, 16, 16);
    const QRgb grey = qRgb(128, 128, 128);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Whatever is not listed below must keep the background colour. That includes (9, 9),
            // where the white source pixel leaves no trace.
            QRgb expected = kOlive;
            const QPoint p(x, y);
            if (p == QPoint(3, 3) || p == QPoint(3, 4) || p == QPoint(15, 15))
                expected = grey;
            else if (p == QPoint(4, 4) || p == QPoint(4, 5))
                expected = white;
            QVERIFY2(disabled.pixel(x, y) == expected, qPrintable(u"pixel %1,%2"_s.arg(x).arg(y)));
        }
    }
}

void TestControls::pictureFollowsStateAndKind()
{
    QImage source(32, 16, QImage::Format_RGB32);
    source.fill(kOlive);
    source.setPixel(2, 2, qRgb(0, 0, 255));
    // Column 18 is column 2 of the second image, so pixel (2, 2) tells the two states apart: blue
    // when enabled, green when disabled.
    source.setPixel(18, 2, qRgb(0, 128, 0));

    TBitBtn button;
    button.setCaption(u"&Oggi"_s);
    button.setGlyph(source);
    button.setNumGlyphs(2);
    QCOMPARE(button.picture().pixel(2, 2), qRgb(0, 0, 255));
    QCOMPARE(qAlpha(button.picture().pixel(0, 0)), 0);

    button.setEnabled(false);
    QCOMPARE(button.picture().pixel(2, 2), qRgb(0, 128, 0));
    button.setEnabled(true);

    // A stock kind brings its own picture; caption and glyph stay as stored.
    button.setKind(bkOK);
    const QImage tick = button.picture();
    QCOMPARE(tick.size(), QSize(16, 16));
    QVERIFY(tick.pixel(2, 2) != qRgb(0, 0, 255));
    // Looks for an opaque pixel whose green is more than twice its red. Black does not pass, since
    // 0 > 0 is false, so a dark outline alone cannot satisfy the check.
    QVERIFY(!pixelsWhere(tick, [](QRgb p) { return qAlpha(p) == 255 && qGreen(p) > 2 * qRed(p); }).isEmpty());
    QCOMPARE(button.caption(), u"&Oggi"_s);
    QCOMPARE(button.glyph(), source);
    QVERIFY(button.isDefault());

    button.setKind(bkHelp);
    // The default state follows the kind: bkOK switched it on, and moving to another kind has to
    // switch it off again.
    QVERIFY(!button.isDefault());
    QVERIFY(button.picture() != tick);
    button.setEnabled(false);
    QVERIFY(button.picture() != tick);
    button.setEnabled(true);

    button.setKind(bkCustom);
    // The custom kind shows the stored glyph again without a new setGlyph(), so the stock kinds
    // must not have overwritten it.
    QCOMPARE(button.picture().pixel(2, 2), qRgb(0, 0, 255));
}

void TestControls::buttonPaintsPictureWhereArranged_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("layout");

    QTest::newRow("picture only") << QString() << int(blGlyphLeft);
    QTest::newRow("picture left") << u"Anno"_s << int(blGlyphLeft);
    QTest::newRow("picture right") << u"Anno"_s << int(blGlyphRight);
}

// The painted picture and caption, found in the button's pixels: the pair is
// centred and the picture on its side, four pixels from the caption's box.
void TestControls::buttonPaintsPictureWhereArranged()
{
    QFETCH(QString, caption);
    QFETCH(int, layout);

    TBitBtn button;
    button.resize(120, 35);
    button.setFont(makeFont(u"Arial"_s, 13, fsBold));
    button.setCaption(caption);
    button.setGlyph(redSquareStrip());
    button.setNumGlyphs(2);
    button.setGlyphLayout(TButtonLayout(layout));
    const QImage shot = button.grab().toImage();

    const QRect red = pixelsWhere(shot, isPureRed);
    // The box is still 16 by 16 although one corner is missing, because the other pixels of the
    // left column and of the bottom row are red. From the top, (35 - 16) / 2 = 9.
    QCOMPARE(red.height(), 16);
    QCOMPARE(red.width(), 16);
    QCOMPARE(red.top(), 9);
    // The olive corner is not drawn: the bevel shows through.
    QVERIFY(shot.pixel(red.left(), red.bottom()) != kOlive);
    QVERIFY(!isPureRed(shot.pixel(red.left(), red.bottom())));

    if (caption.isEmpty()) {
        QCOMPARE(red.left(), (120 - 16) / 2);
        return;
    }
    // TextShowMnemonic leaves an access key's ampersand out of the width. With a caption 34 wide,
    // the pair takes 16 + 4 + 34 = 54 and starts at (120 - 54) / 2 = 33. The picture is then at 33
    // with the caption from 53, or, on the right, at 33 + 34 + 4 = 71.
    const int textWidth = button.fontMetrics().size(Qt::TextShowMnemonic, caption).width();
    const int pairLeft = (120 - (16 + 4 + textWidth)) / 2;
    // Four pixels are cut from each edge so that the dark lines of the bevel are not taken for
    // text. The box found in the cut-out is then moved back to the button's coordinates.
    const QRect text = pixelsWhere(shot.copy(4, 4, 112, 27), isDarkText).translated(4, 4);
    if (layout == blGlyphLeft) {
        QCOMPARE(red.left(), pairLeft);
        // QRect::right() is the last column inside the rectangle, hence the + 1. An inequality,
        // because the first letter may leave some empty space at the start of its box.
        QVERIFY(text.left() >= red.right() + 1 + 4);
    } else {
        QCOMPARE(red.left(), pairLeft + textWidth + 4);
        // With the picture at 71 the caption's box ends at column 66, and the test accepts dark
        // pixels up to 67, one column of tolerance.
        QVERIFY(text.right() < red.left() - 4 + 1);
    }
}

void TestControls::accessKeyFirstInOrder_data()
{
    QTest::addColumn<QString>("firstCaption");
    QTest::addColumn<bool>("firstEnabled");
    QTest::addColumn<bool>("firstVisible");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("clicks");

    // The expected clicks are those after one key press, by button position. Only the first button
    // changes from row to row; the other two stay "&Oggi" and "&Info", so O belongs to the second
    // whenever the first cannot take it.
    const int alt = Qt::AltModifier;
    QTest::newRow("shared key: the first in order") << u"&Orologio"_s << true << true << int(Qt::Key_O) << alt
                                                    << QList<int>{1, 0, 0};
    QTest::newRow("first has no key") << u"Calendario"_s << true << true << int(Qt::Key_O) << alt
                                      << QList<int>{0, 1, 0};
    QTest::newRow("first disabled") << u"&Orologio"_s << false << true << int(Qt::Key_O) << alt
                                    << QList<int>{0, 1, 0};
    QTest::newRow("first hidden") << u"&Orologio"_s << true << false << int(Qt::Key_O) << alt
                                  << QList<int>{0, 1, 0};
    QTest::newRow("key of its own") << u"&Orologio"_s << true << true << int(Qt::Key_I) << alt
                                    << QList<int>{0, 0, 1};
    QTest::newRow("first takes the key back") << u"&Calendario"_s << true << true << int(Qt::Key_C) << alt
                                              << QList<int>{1, 0, 0};
    QTest::newRow("no button has it") << u"&Orologio"_s << true << true << int(Qt::Key_X) << alt
                                      << QList<int>{0, 0, 0};
    QTest::newRow("the letter alone") << u"&Orologio"_s << true << true << int(Qt::Key_O) << int(Qt::NoModifier)
                                      << QList<int>{1, 0, 0};
    QTest::newRow("the letter with Shift") << u"Calendario"_s << true << true << int(Qt::Key_O)
                                           << int(Qt::ShiftModifier) << QList<int>{0, 1, 0};
    QTest::newRow("the letter with Ctrl: not a key") << u"&Orologio"_s << true << true << int(Qt::Key_O)
                                                     << int(Qt::ControlModifier) << QList<int>{0, 0, 0};
}

void TestControls::accessKeyFirstInOrder()
{
    QFETCH(QString, firstCaption);
    QFETCH(bool, firstEnabled);
    QFETCH(bool, firstVisible);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, clicks);

    ButtonWindow window;
    QVERIFY(window.showActive());
    // Changed after the window is shown, so the search for the access key must use captions and
    // states as they are at the key press, not as they were when the window opened.
    window.buttons[0]->setCaption(firstCaption);
    window.buttons[0]->setEnabled(firstEnabled);
    window.buttons[0]->setVisible(firstVisible);
    // Done after the first button is changed, because disabling or hiding a widget that has the
    // focus makes Qt move the focus elsewhere.
    window.neutral->setFocus();

    QTest::keyClick(window.neutral, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The extra parentheses keep the commas inside the braces from being read as separators
    // between macro arguments.
    QCOMPARE((QList<int>{window.clicks[0], window.clicks[1], window.clicks[2]}), clicks);

    // Pressed again, the same button takes it: no cycling among the sharers.
    QTest::keyClick(window.neutral, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The counters are not reset, so the expected totals double: {1, 0, 0} becomes {2, 0, 0}.
    // Cycling between the two buttons that share O would give {1, 1, 0}.
    for (int &count : clicks)
        count *= 2;
    QCOMPARE((QList<int>{window.clicks[0], window.clicks[1], window.clicks[2]}), clicks);
}

void TestControls::enterKey_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("memoLines");

    // Button 1 ("&Oggi") is the default button.
    QTest::newRow("control that leaves Enter alone") << u"neutral"_s << int(Qt::Key_Return) << QList<int>{0, 1, 0}
                                                     << 1;
    QTest::newRow("keypad Enter") << u"neutral"_s << int(Qt::Key_Enter) << QList<int>{0, 1, 0} << 1;
    // A focused button takes Enter for itself, ahead of the default button.
    QTest::newRow("another button has the focus") << u"button 2"_s << int(Qt::Key_Return) << QList<int>{0, 0, 1}
                                                  << 1;
    QTest::newRow("the default button itself") << u"button 1"_s << int(Qt::Key_Return) << QList<int>{0, 1, 0} << 1;
    // The memo starts with one line, so a count of 2 shows that Enter went into the text, and no
    // button may be clicked as well.
    QTest::newRow("text box: a new line") << u"memo"_s << int(Qt::Key_Return) << QList<int>{0, 0, 0} << 2;
}

void TestControls::enterKey()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QList<int>, clicks);
    QFETCH(int, memoLines);

    ButtonWindow window;
    // The kind alone makes this the default button; there is no separate call for it.
    window.buttons[1]->setKind(bkOK);
    window.memo->setLines({u"Memo1"_s});
    QVERIFY(window.showActive());

    // For a button the last character of the name is its index: "button 2" gives buttons[2]. The
    // cast gives both sides of the conditional one common pointer type.
    QWidget *target = focus == u"neutral"_s ? window.neutral
                      : focus == u"memo"_s  ? static_cast<QWidget *>(window.memo)
                                             : window.buttons[focus.back().digitValue()];
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    // Key_Enter is the key on the numeric keypad, and a real press of it carries the keypad
    // modifier, so the simulated one does too.
    QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE((QList<int>{window.clicks[0], window.clicks[1], window.clicks[2]}), clicks);
    QCOMPARE(window.memo->lines().size(), memoLines);

    // Without an enabled default button Enter does nothing at all.
    window.buttons[1]->setEnabled(false);
    // In the row where the default button had the focus, disabling it has just taken the focus
    // away, so the target is set anew.
    window.neutral->setFocus();
    QTest::keyClick(window.neutral, Qt::Key_Return);
    QCOMPARE((QList<int>{window.clicks[0], window.clicks[1], window.clicks[2]}), clicks);
}

void TestControls::clickFailureReported_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reported");

    QTest::newRow("full stop added") << QString::fromLatin1(kInvalidDateEncode)
                                     << u"Invalid argument to date encode."_s;
    // The accented letter also checks the encoding: toStdString() writes UTF-8, and the report
    // must read it back as UTF-8 to match.
    QTest::newRow("full stop kept") << u"Già fatto."_s << u"Già fatto."_s;
}

// A failure ends the handler and reaches the report; the next click runs the
// handler again.
void TestControls::clickFailureReported()
{
    QFETCH(QString, message);
    QFETCH(QString, reported);

    TBitBtn button;
    int started = 0;
    int finished = 0;
    button.setOnClick([&](QObject *sender) {
        // A failure here returns from the handler only, though Qt Test still marks the test as
        // failed.
        QCOMPARE(sender, &button);
        ++started;
        // Only the first run throws, so the second can show that the button still works. Because
        // the throw comes before the second counter, finished stays at 0 after the first click.
        if (started == 1)
            throw PlatformError(message.toStdString());
        ++finished;
    });

    // The exception has to be caught inside click(); otherwise it would leave the test function
    // and the checks below would not run.
    button.click();
    QCOMPARE(m_settings->errors(), QStringList{reported});
    QCOMPARE(finished, 0);

    button.click();
    QCOMPARE(started, 2);
    QCOMPARE(finished, 1);
    // Still the one report from the first click: a handler that ends normally adds none.
    QCOMPARE(m_settings->errors().size(), 1);
}

void TestControls::errorBox_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");

    QTest::newRow("full stop added") << u"Invalid argument to date encode"_s << u"Invalid argument to date encode."_s;
    QTest::newRow("own full stop kept") << u"'x' is not a valid date and time."_s
                                        << u"'x' is not a valid date and time."_s;
}

// The box itself, with no sink in its way: the program's title, the failure's
// message with one full stop, the error icon and one OK button. It is modal,
// so a timer reads it from inside its own loop and presses OK.
void TestControls::errorBox()
{
    QFETCH(QString, message);
    QFETCH(QString, text);

    // With the sink empty the failure opens a real message box, and click() does not return until
    // that box is closed.
    Guard::setErrorSink({});
    TBitBtn button;
    button.setOnClick([&](QObject *) { throw PlatformError(message.toStdString()); });

    // What was seen is copied while the box is open, for the checks after it has closed. The
    // button pointers must not be followed by then, so those checks use just their number.
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QAbstractButton *> buttons;
        QMessageBox::StandardButton ok = QMessageBox::NoButton;
    };
    std::optional<Seen> seen;
    // Repeats every 10 ms, since the box may not be there at the first tick. It must be started
    // before the click, because the click blocks and the box's own event loop is what delivers the
    // ticks.
    QTimer reader;
    reader.setInterval(10);
    connect(&reader, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        reader.stop();
        seen = Seen{box->windowTitle(), box->text(), box->icon(), box->buttons(), QMessageBox::NoButton};
        if (seen->buttons.size() == 1) {
            // Read before the button is clicked, because the click closes the box.
            seen->ok = box->standardButton(seen->buttons.front());
            seen->buttons.front()->click();
        } else {
            // Closes a box that has an unexpected number of buttons. Without this click() would
            // not return and the test would hang, where now it fails at the check on the number.
            box->reject();
        }
    });
    reader.start();
    button.click();   // returns once the box has closed

    QVERIFY2(seen, "no error box opened");
    QCOMPARE(seen->title, u"Orvenda"_s);
    QCOMPARE(seen->text, text);
    QCOMPARE(seen->icon, QMessageBox::Critical);
    QCOMPARE(seen->buttons.size(), 1);
    QCOMPARE(seen->ok, QMessageBox::Ok);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestControls::hintsFollowShowHint()
{
    TBitBtn button;
    button.setHint(u"Avanti di un anno"_s);
    QCOMPARE(button.toolTip(), QString());
    button.setShowHint(true);
    QCOMPARE(button.toolTip(), u"Avanti di un anno"_s);
    button.setHint(u"Indietro"_s);
    QCOMPARE(button.toolTip(), u"Indietro"_s);
    button.setShowHint(false);
    QCOMPARE(button.toolTip(), QString());

    TPanel panel;
    // The panel is switched on before it has a hint, the reverse of the button above, so both
    // orders of the two calls must lead to the same tooltip.
    panel.setShowHint(true);
    panel.setHint(u"Data estesa del 'Calendario'"_s);
    QCOMPARE(panel.toolTip(), u"Data estesa del 'Calendario'"_s);
    panel.setShowHint(false);
    QCOMPARE(panel.toolTip(), QString());
}

// Shown after the pointer has rested 500 ms (Qt asks the style), and up for
// 2500 ms however long the text is.
void TestControls::hintTiming()
{
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);

    TForm form;
    auto *button = new TBitBtn(&form);
    button->setGeometry(10, 10, 100, 30);
    button->setHint(u"Un suggerimento piuttosto lungo, che Qt terrebbe più a lungo"_s);
    button->setShowHint(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QPoint at(20, 20);
    // Sent straight to the button, so the test does not have to wait for the wake-up delay. The
    // event needs the point twice: relative to the button and on the screen.
    QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
    QApplication::sendEvent(button, &help);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), button->hint());
    // A widget's default duration is -1, which lets Qt work out the time from the length of the
    // text. A fixed value is what keeps a long hint from staying longer.
    QCOMPARE(button->toolTipDuration(), 2500);
}

void TestControls::hintColour()
{
    QCOMPARE(TApplication::hintColor(), clInfoBk);
    // Before a colour is chosen, tooltips use the same base colour as the rest of the application.
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QApplication::palette().color(QPalette::ToolTipBase));

    QWidget anchor;
    anchor.resize(50, 50);
    anchor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anchor));
    QToolTip::showText(anchor.mapToGlobal(QPoint(10, 10)), u"Fase lunare"_s, &anchor);
    QVERIFY(QToolTip::isVisible());
    QWidget *tip = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Qt's tooltip window is a private class, so it cannot be named in a cast and is found by
        // its class name among the top-level widgets.
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = w;
    }
    QVERIFY(tip);

    // Set while a tooltip is on the screen: the new colour must reach that open window as well as
    // the palette used for later ones.
    TApplication::setHintColor(clAqua);
    QCOMPARE(TApplication::hintColor(), clAqua);
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0, 255, 255));
    QCOMPARE(tip->palette().color(QPalette::ToolTipBase), QColor(0, 255, 255));
    const QImage shot = tip->grab().toImage();
    // Reads the painted window, so a palette that was changed but not used for the background
    // would still fail.
    QCOMPARE(shot.pixel(shot.width() / 2, 2), qRgb(0, 255, 255));
}

void TestControls::panelBevels_data()
{
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QPoint>>("dark");
    QTest::addColumn<QList<QPoint>>("light");
    QTest::addColumn<QList<QPoint>>("face");
    QTest::addColumn<int>("inset");

    // A 40 x 30 panel: x 0..39, y 0..29. The bottom-right colour owns the
    // top-right and bottom-left corners.
    QTest::newRow("lowered outer, 3") << int(bvLowered) << int(bvNone) << 3
                                      << QList<QPoint>{{0, 0}, {2, 2}, {0, 28}, {38, 0}, {20, 2}, {2, 15}}
                                      << QList<QPoint>{{39, 29}, {37, 27}, {39, 0}, {0, 29}, {20, 27}, {37, 15}}
                                      << QList<QPoint>{{3, 3}, {36, 26}, {20, 15}} << 3;
    QTest::newRow("raised outer, 1") << int(bvRaised) << int(bvNone) << 1
                                     << QList<QPoint>{{39, 29}, {39, 0}, {20, 29}}
                                     << QList<QPoint>{{0, 0}, {20, 0}, {0, 15}}
                                     << QList<QPoint>{{1, 1}, {38, 28}, {20, 15}} << 1;
    // The inner bevel starts where the outer one ends: the outer covers 0 to 2, the inner 3 to 5,
    // and the face begins at 6. From the far corner, 39 - 3 = 36 and 29 - 3 = 26 give the inner
    // bevel's first light pixel. The inset is 3 + 3 = 6.
    QTest::newRow("both lowered, 3") << int(bvLowered) << int(bvLowered) << 3
                                     << QList<QPoint>{{0, 0}, {3, 3}, {5, 5}, {5, 20}}
                                     << QList<QPoint>{{39, 29}, {36, 26}, {34, 24}, {34, 10}}
                                     << QList<QPoint>{{6, 6}, {33, 23}, {20, 15}} << 6;
    // Raised and lowered swap the two colours, so going in from the top left gives two light
    // pixels, then two dark ones, and the reverse from the bottom right.
    QTest::newRow("outer raised, inner lowered, 2") << int(bvRaised) << int(bvLowered) << 2
                                                    << QList<QPoint>{{39, 29}, {38, 28}, {2, 2}, {3, 3}}
                                                    << QList<QPoint>{{0, 0}, {1, 1}, {37, 27}, {36, 26}}
                                                    << QList<QPoint>{{4, 4}, {35, 25}} << 4;
    // The width of 3 must have no effect when neither bevel is drawn, so the face reaches the
    // corners and the inset is 0.
    QTest::newRow("no bevel") << int(bvNone) << int(bvNone) << 3 << QList<QPoint>{} << QList<QPoint>{}
                              << QList<QPoint>{{0, 0}, {39, 29}, {39, 0}} << 0;
}

void TestControls::panelBevels()
{
    QFETCH(int, outer);
    QFETCH(int, inner);
    QFETCH(int, width);
    QFETCH(QList<QPoint>, dark);
    QFETCH(QList<QPoint>, light);
    QFETCH(QList<QPoint>, face);
    QFETCH(int, inset);

    TPanel panel;
    panel.resize(40, 30);
    panel.setColor(clYellow);
    panel.setBevelOuter(TPanelBevel(outer));
    panel.setBevelInner(TPanelBevel(inner));
    panel.setBevelWidth(width);
    // The caption gets what the bevels leave: an inset of 3 gives 40 - 6 = 34 by 30 - 6 = 24,
    // starting at (3, 3).
    QCOMPARE(panel.captionRect(), QRect(inset, inset, 40 - 2 * inset, 30 - 2 * inset));
    QCOMPARE(panel.focusPolicy(), Qt::NoFocus);

    const QImage shot = panel.grab().toImage();
    // Taken from the panel's own palette, so the points test which colour goes where without
    // fixing its value. The face alone has a fixed colour, the yellow set above.
    const QRgb darkColour = panel.palette().color(QPalette::Dark).rgb();
    const QRgb lightColour = panel.palette().color(QPalette::Light).rgb();
    for (const QPoint &p : dark)
        QVERIFY2(shot.pixel(p) == darkColour, qPrintable(u"dark at %1,%2"_s.arg(p.x()).arg(p.y())));
    for (const QPoint &p : light)
        QVERIFY2(shot.pixel(p) == lightColour, qPrintable(u"light at %1,%2"_s.arg(p.x()).arg(p.y())));
    for (const QPoint &p : face)
        QVERIFY2(shot.pixel(p) == qRgb(255, 255, 0), qPrintable(u"face at %1,%2"_s.arg(p.x()).arg(p.y())));
}

void TestControls::panelCaptionCentred()
{
    TPanel panel;
    panel.resize(270, 27);
    panel.setColor(clWhite);
    panel.setBevelOuter(bvLowered);
    panel.setBevelWidth(3);
    panel.setFont(makeFont(u"MS Sans Serif"_s, 16, fsBold));
    panel.setCaption(u"sabato 2 aprile 2005"_s);

    const QImage shot = panel.grab().toImage();
    // Only the caption's rectangle is searched, which keeps the dark bevel out, and the result is
    // moved back to the panel's coordinates.
    const QRect text = pixelsWhere(shot.copy(panel.captionRect()), isDarkText).translated(panel.captionRect().topLeft());
    QVERIFY(!text.isEmpty());
    // The last column of a panel 270 wide is 269, so 269 - right is the margin on the right. Text
    // from 40 to 229 would have 40 on both sides.
    QVERIFY(qAbs(text.left() - (269 - text.right())) <= 2);
    // Vertically the box of the glyphs sits about the middle; descenders and
    // accents are not symmetric, so the test allows a few pixels.
    QVERIFY(qAbs(text.top() - (26 - text.bottom())) <= 4);
}

void TestControls::memoLines()
{
    TMemo memo;
    // A Qt text document holds one empty block even when it has no text, so an empty memo must be
    // reported as no lines, not as one empty line.
    QCOMPARE(memo.lines(), QStringList());
    memo.setLines({u"Calcolo per l'anno "_s, u"bisestile:"_s});
    QCOMPARE(memo.lines(), (QStringList{u"Calcolo per l'anno "_s, u"bisestile:"_s}));

    memo.clearLines();
    QCOMPARE(memo.lines(), QStringList());
    memo.addLine(u"  La S.Pasqua del 2005"_s);
    // The first line added to an empty memo has to take the place of that empty block; appended
    // after it, it would leave an empty line at the top. The leading spaces must survive.
    QCOMPARE(memo.lines(), QStringList{u"  La S.Pasqua del 2005"_s});
    // An empty string is a line like any other once the memo has text, so the next one added is
    // the third.
    memo.addLine(QString());
    memo.addLine(u"x"_s);
    QCOMPARE(memo.lines(), (QStringList{u"  La S.Pasqua del 2005"_s, QString(), u"x"_s}));
}

void TestControls::memoWrapsAndTakesKeys()
{
    TForm form;
    auto *memo = new TMemo(&form);
    memo->setGeometry(10, 10, 137, 65);
    memo->setFont(makeFont(u"MS Sans Serif"_s, 11, fsBold));
    auto *next = new TBitBtn(&form);
    next->setGeometry(10, 100, 80, 25);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    const QString easter = u"  La S.Pasqua del 2005 ricorre il giorno .... 27/03/2005"_s;
    memo->setLines({easter});
    // Wrapping is a matter of display: lines() gives back one string however many rows it fills.
    // The rows themselves are counted below, in the layout of the first text block.
    QCOMPARE(memo->lines(), QStringList{easter});
    const QTextLayout *layout = memo->document()->firstBlock().layout();
    QVERIFY(layout->lineCount() > 1);
    for (int i = 0; i < layout->lineCount(); ++i)
        QVERIFY(layout->lineAt(i).naturalTextWidth() <= memo->viewport()->width());

    // The user types; Enter starts a new line; Tab moves on.
    memo->setFocus();
    // Control is needed because the text is wrapped: End alone would stop at the end of the
    // current row, not of the text.
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, u"ok"_s);
    QCOMPARE(memo->lines(), (QStringList{easter, u"ok"_s}));
    // Tab must not be typed into the text. It moves to the button, which was created after the
    // memo and so follows it in the tab order, and the lines stay as they were.
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
    QCOMPARE(memo->lines(), (QStringList{easter, u"ok"_s}));
}

// The colour applies to every line of the box.
void TestControls::memoFontColour()
{
    TMemo memo;
    memo.resize(137, 73);
    memo.setFont(makeFont(u"MS Sans Serif"_s, 11, fsBold));
    memo.setLines({u" Calcolo dell'"_s, u"Il 2004"_s});
    // Set after the text, so lines already in the memo must be recoloured, not just those added
    // later.
    memo.setFontColor(clRed);
    QCOMPARE(memo.fontColor(), clRed);

    const QImage shot = memo.grab().toImage();
    const auto reddish = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90; };
    const auto blackish = [](QRgb p) { return qGray(p) < 60; };
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        // The cursor at the start of a block gives the top and height of its row. These are
        // relative to the viewport, while the picture includes the frame around it, so the strip
        // is moved by the viewport's position before it is cut out.
        const QRect start = memo.cursorRect(QTextCursor(block));
        const QRect line = QRect(0, start.top(), memo.viewport()->width(), start.height())
                               .translated(memo.viewport()->pos());
        QVERIFY(!pixelsWhere(shot.copy(line), reddish).isEmpty());
        QVERIFY(pixelsWhere(shot.copy(line), blackish).isEmpty());
    }

    memo.setFontColor(clBlack);
    const QImage black = memo.grab().toImage();
    // The outer three pixels are left out so that the frame is not examined, only the inside of
    // the memo.
    QVERIFY(pixelsWhere(black.copy(black.rect().adjusted(3, 3, -3, -3)), reddish).isEmpty());
}

void TestControls::labelAlignment_data()
{
    QTest::addColumn<int>("alignment");

    QTest::newRow("left") << int(taLeftJustify);
    QTest::newRow("right") << int(taRightJustify);
    QTest::newRow("centre") << int(taCenter);
}

void TestControls::labelAlignment()
{
    QFETCH(int, alignment);

    QWidget face;
    face.setAutoFillBackground(true);
    QPalette palette = face.palette();
    // On white the dark text can be told from the face by its pixels, and a background painted by
    // the label itself would show up as another colour.
    palette.setColor(QPalette::Window, Qt::white);
    face.setPalette(palette);
    face.resize(121, 113);
    auto *label = new TLabel(&face);
    label->setGeometry(16, 88, 81, 13);
    label->setAlignment(TAlignment(alignment));
    // Must come before the caption and the font: with automatic sizing on, either would resize the
    // label and the box of 81 x 13 would be lost.
    label->setAutoSize(false);
    label->setCaption(u"Fase lunare"_s);
    label->setFont(makeFont(u"MS Sans Serif"_s, 11, fsBold));
    QCOMPARE(label->size(), QSize(81, 13));
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);

    // Drawn on its parent's face: no background of its own.
    const QImage shot = face.grab().toImage().copy(label->geometry());
    QCOMPARE(shot.pixel(0, 12), qRgb(255, 255, 255));
    const QRect text = pixelsWhere(shot, isDarkText);
    QVERIFY(!text.isEmpty());
    QVERIFY(text.top() <= 2);
    const int left = text.left();
    // Columns run from 0 to 80 in a label 81 wide, so this is the empty space on the right. The
    // limits leave a pixel or two for the shape of the letters.
    const int right = 80 - text.right();
    if (alignment == taLeftJustify)
        QVERIFY(left <= 1);
    else if (alignment == taRightJustify)
        QVERIFY(right <= 1);
    else
        QVERIFY(qAbs(left - right) <= 2);
}

void TestControls::labelAutoSize()
{
    TLabel label;
    label.setFont(makeFont(u"Arial"_s, 13, fsBold));
    label.setCaption(u"Fase lunare"_s);
    const QFontMetrics metrics(label.font());
    // Automatic sizing is on without being asked for, and the label takes exactly the advance
    // width of its caption and the height of its font.
    QCOMPARE(label.size(), QSize(metrics.horizontalAdvance(u"Fase lunare"_s), metrics.height()));

    // A new font alone must resize the label, with no new caption to trigger it.
    label.setFont(makeFont(u"Arial"_s, 20));
    QCOMPARE(label.height(), QFontMetrics(label.font()).height());

    label.setAutoSize(false);
    label.resize(81, 13);
    // With automatic sizing off the size belongs to the caller, even when the caption no longer
    // fits.
    label.setCaption(u"Una didascalia molto più lunga"_s);
    QCOMPARE(label.size(), QSize(81, 13));
}

void TestControls::fontsSubstituted_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");

    QTest::newRow("Arial 13 bold") << u"Arial"_s << 13 << true;
    QTest::newRow("MS Sans Serif 11") << u"MS Sans Serif"_s << 11 << false;
    QTest::newRow("MS Sans Serif 11 bold") << u"MS Sans Serif"_s << 11 << true;
    QTest::newRow("MS Sans Serif 16 bold") << u"MS Sans Serif"_s << 16 << true;
}

void TestControls::fontsSubstituted()
{
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);

    const QFont font = makeFont(family, pixels, bold ? fsBold : fsRegular);
    // The font keeps the family it was asked for, and the substitution shows only in QFontInfo,
    // which describes the face Qt really uses. Code that reads family() therefore sees the
    // requested name.
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);

    const QFontInfo resolved(font);
    QCOMPARE(resolved.family(), u"Liberation Sans"_s);
    QCOMPARE(resolved.pixelSize(), pixels);
    QCOMPARE(resolved.bold(), bold);
}

// Removing an application font rebuilds Qt's font database from scratch; the
// window's families still come out as the free face afterwards, at sizes
// asked for the first time.
void TestControls::fontsSubstitutedAfterDatabaseRebuilt()
{
    makeFont(u"Arial"_s, 13);
    // Gives -1 if the file cannot be loaded. The font is added for no other reason than to be
    // removed again, as the removal is what rebuilds the database.
    const int id = QFontDatabase::addApplicationFont(u"/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"_s);
    QVERIFY2(id >= 0, "fonts-liberation is missing");
    QVERIFY(QFontDatabase::removeApplicationFont(id));

    // Sizes 17 and 19 are used in no other test here, so the answer cannot come from a font Qt
    // resolved before the rebuild.
    QCOMPARE(QFontInfo(makeFont(u"MS Sans Serif"_s, 17)).family(), u"Liberation Sans"_s);
    QCOMPARE(QFontInfo(makeFont(u"Arial"_s, 19, fsBold)).family(), u"Liberation Sans"_s);
}

int main(int argc, char *argv[])
{
    // Must exist before the tests run, as Qt widgets cannot be created without an application
    // object.
    TApplication application(argc, argv);
    TestControls test;
    // The exit code is the number of failed tests, so 0 means that all passed. Qt Test reads its
    // own options, such as the name of a single test to run, from the same arguments.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_controls.moc"
