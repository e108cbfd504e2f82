// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The flashed word's label: sized by its text and font like any label, read by screen readers
// like any label, and drawn once per change however often it moves.

#include "ui/wordlabel.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

// Checks the label through its setters, its counters and its pixels. The size tests read size()
// straight after a setter, with no event loop in between. The drawing tests call repaint(), which
// paints at once, and then compare renderCount(), the words drawn on showing, with
// preparedCount(), the words drawn beforehand and put to use. The pixel tests grab the widgets and
// compare the picture with a plain QLabel, with a second WordLabel, or with the colour expected
// for each letter.
class TestWordLabel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sizeFollowsTextAndFontAtOnce();
    void drawnOncePerChangeNotPerMove();
    void drawsLikeAPlainLabel_data();
    void drawsLikeAPlainLabel();
    void wordDrawnAheadIsUsedWhenItShows();
    void screenReadersReadTheWord();
    void soundGroupsInTheirColour_data();
    void soundGroupsInTheirColour();
};

namespace {

// Sets size and weight and leaves the family to the system. Pixel sizes therefore differ between
// machines, and the tests compare sizes with each other instead of with fixed numbers.
QFont bigBold(int points)
{
    QFont font;
    font.setPointSize(points);
    font.setBold(true);
    return font;
}

} // namespace

void TestWordLabel::sizeFollowsTextAndFontAtOnce()
{
    QWidget area;
    // The label is on the stack and has a parent, so it must be declared after the area: it is
    // then destroyed first and has left the parent before that deletes its children.
    WordLabel label(QStringLiteral("lWord"), &area);
    QCOMPARE(label.size(), label.sizeHint());

    label.setWordLook(bigBold(24), Qt::black);
    label.setWordText(QStringLiteral("kam"));
    const QSize small = label.size();
    QCOMPARE(small, label.sizeHint());
    label.setWordText(QStringLiteral("kamerplant"));
    QVERIFY(label.width() > small.width());
    // The height comes from the font and not from the letters, so a longer word in the same font
    // is wider but no taller.
    QCOMPARE(label.height(), small.height());
    label.setWordLook(bigBold(120), Qt::black);
    // The font goes from 24 to 120 points, five times as large; asking for more than three times
    // leaves room for rounding and font hinting.
    QVERIFY(label.height() > 3 * small.height());
    QCOMPARE(label.size(), label.sizeHint());

    // An empty label keeps the height of a line.
    label.setWordText(QString());
    QVERIFY(label.height() > 0);
}

// Counts draws across 50 moves, which must add none, and then across three changes, of the word,
// the colour and the font size, which must add one each.
void TestWordLabel::drawnOncePerChangeNotPerMove()
{
    QWidget area;
    area.resize(800, 400);
    WordLabel label(QString(), &area);
    label.setWordLook(bigBold(120), Qt::black);
    label.setWordText(QStringLiteral("kam"));
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    label.repaint();
    // Taken after a forced repaint, so draws made while the window was opening are not charged to
    // the moves.
    const int before = label.renderCount();
    QVERIFY(before > 0);
    for (int x = 0; x < 50; ++x) {
        label.move(x * 4, 10);
        label.repaint();
    }
    QCOMPARE(label.renderCount() - before, 0);

    label.setWordText(QStringLiteral("pan"));
    label.repaint();
    // The second repaint changes nothing and must reuse the drawn word: two repaints, one draw.
    label.repaint();
    QCOMPARE(label.renderCount() - before, 1);
    label.setWordLook(bigBold(120), Qt::red);
    label.repaint();
    QCOMPARE(label.renderCount() - before, 2);
    label.setWordLook(bigBold(100), Qt::red);
    label.repaint();
    QCOMPARE(label.renderCount() - before, 3);
}

void TestWordLabel::drawsLikeAPlainLabel_data()
{
    QTest::addColumn<bool>("opaque");
    QTest::addRow("transparent") << false;
    // Drawn on the area's colour, as the word window draws a moving word.
    QTest::addRow("opaque") << true;
}

void TestWordLabel::drawsLikeAPlainLabel()
{
    // The same pixels as a plain label with the same text, font and colours.
    QFETCH(bool, opaque);
    QWidget area;
    area.resize(600, 300);
    QPalette palette = area.palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    area.setPalette(palette);
    area.setAutoFillBackground(true);
    WordLabel word(QString(), &area);
    // An invalid QColor stands for no background, and the label then stays transparent. With the
    // area's grey given, it must announce that it paints all its pixels itself.
    word.setWordLook(bigBold(60), QColor(0, 0, 0x80), opaque ? QColor(0xC0, 0xC0, 0xC0) : QColor());
    QCOMPARE(word.testAttribute(Qt::WA_OpaquePaintEvent), opaque);
    word.setWordText(QStringLiteral("boom"));
    QLabel plain(QStringLiteral("boom"), &area);
    plain.setAlignment(Qt::AlignCenter);
    // Font, palette and size are taken over from the word label, so a difference in the pictures
    // can only come from the drawing.
    plain.setFont(word.font());
    plain.setPalette(word.palette());
    plain.resize(word.size());
    word.move(0, 0);
    plain.move(0, 150);

    const QImage shot = area.grab().toImage();
    const QImage fromWord = shot.copy(QRect(QPoint(0, 0), word.size()));
    const QImage fromPlain = shot.copy(QRect(QPoint(0, 150), word.size()));
    QCOMPARE(fromWord, fromPlain);
    // Two blank pictures would be equal as well, so one of two points has to differ from the grey.
    // Two are tried because the middle of "boom" may fall in the gap between the letters.
    QVERIFY(fromWord.pixelColor(fromWord.width() / 2, fromWord.height() / 2) != QColor(0xC0, 0xC0, 0xC0) ||
            fromWord.pixelColor(fromWord.width() / 3, fromWord.height() / 2) != QColor(0xC0, 0xC0, 0xC0));
}

// A word drawn ahead is used only if its text, font and colour all match what is shown. The second
// label draws the same word on the spot and serves as the picture to compare with.
void TestWordLabel::wordDrawnAheadIsUsedWhenItShows()
{
    QWidget area;
    area.resize(900, 500);
    WordLabel ahead(QString(), &area);
    WordLabel onTheSpot(QString(), &area);
    for (WordLabel *label : {&ahead, &onTheSpot}) {
        label->setWordLook(bigBold(100), QColor(0x80, 0, 0));
    }
    onTheSpot.move(0, 250);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    ahead.prepare(QStringLiteral("roos"), ahead.font(), QColor(0x80, 0, 0));
    ahead.setWordText(QStringLiteral("roos"));
    ahead.repaint();
    QCOMPARE(ahead.preparedCount(), 1);
    // The word is on show, yet nothing was drawn at that moment: the prepared picture was used.
    QCOMPARE(ahead.renderCount(), 0);
    onTheSpot.setWordText(QStringLiteral("roos"));
    onTheSpot.repaint();
    QCOMPARE(onTheSpot.renderCount(), 1);
    QCOMPARE(ahead.size(), onTheSpot.size());
    const QImage shot = area.grab().toImage();
    QCOMPARE(shot.copy(QRect(QPoint(0, 0), ahead.size())), shot.copy(QRect(QPoint(0, 250), ahead.size())));

    // Another word, or the same word in another look, is drawn when it shows.
    ahead.prepare(QStringLiteral("vis"), ahead.font(), QColor(0x80, 0, 0));
    // vis was prepared but maan is shown, so the prepared count stays at 1 and maan is drawn on
    // the spot.
    ahead.setWordText(QStringLiteral("maan"));
    ahead.repaint();
    QCOMPARE(ahead.preparedCount(), 1);
    QCOMPARE(ahead.renderCount(), 1);
    // Here the text matches but the colour does not: the label's look is still dark red, so the
    // blue picture must not be used.
    ahead.prepare(QStringLiteral("zon"), ahead.font(), Qt::blue);
    ahead.setWordText(QStringLiteral("zon"));
    ahead.repaint();
    QCOMPARE(ahead.preparedCount(), 1);
    QCOMPARE(ahead.renderCount(), 2);
}

void TestWordLabel::screenReadersReadTheWord()
{
    QWidget area;
    WordLabel label(QString(), &area);
    label.setWordText(QStringLiteral("kam"));
    // Qt keeps and owns this interface, so it is not deleted here. It is asked again after the
    // word changes, to show that the name follows the label.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("kam"));
    label.setWordText(QStringLiteral("pan"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("pan"));
}

void TestWordLabel::soundGroupsInTheirColour_data()
{
    QTest::addColumn<QString>("written");  // the split, as a teacher writes it
    QTest::addColumn<int>("groups");       // ReadingLook::Groups
    QTest::addColumn<QString>("coloured"); // per letter: "g" in the group colour, "w" in the word colour
    QTest::addRow("maan, long groups") << "m|aa|n" << int(ReadingLook::Groups::LongInColour) << "wggw";
    // A long group is one of more than one letter: sch and oo take the group colour, which makes
    // five letters, and the l keeps the word colour.
    QTest::addRow("school, long groups") << "sch|oo|l" << int(ReadingLook::Groups::LongInColour) << "gggggw";
    // The alternation runs on across the syllable break: k, m and r in the word colour, a and e in
    // the group colour.
    QTest::addRow("kamer, alternating") << "k|a-m|e|r" << int(ReadingLook::Groups::Alternating) << "wgwgw";
    // All groups here are single letters, so none is coloured.
    QTest::addRow("kamer, long groups") << "k|a-m|e|r" << int(ReadingLook::Groups::LongInColour) << "wwwww";
}

void TestWordLabel::soundGroupsInTheirColour()
{
    // The pixels of the drawn word, at the screen's density (twice as many at QT_SCALE_FACTOR=2):
    // every letter's ink is in its colour.
    QFETCH(QString, written);
    QFETCH(int, groups);
    QFETCH(QString, coloured);
    const std::optional<WrittenSplit> parsed = WrittenSplit::parse(written);
    QVERIFY(parsed);
    WordSplit split;
    qsizetype start = 0;
    QStringList syllable;
    // Turns the positions where groups end into syllables of groups. The word's own end is added
    // to close the last group. For "k|a-m|e|r" the ends 1, 2, 3, 4 and 5 give k and a, closed as a
    // syllable at 2, then m, e and r, closed at 5.
    for (qsizetype end : parsed->groupEnds + QList<qsizetype>{parsed->word.size()}) {
        syllable.append(parsed->word.mid(start, end - start));
        if (end == parsed->word.size() || parsed->syllableEnds.contains(end)) {
            split.syllables.append(syllable);
            syllable.clear();
        }
        start = end;
    }
    // Guards the rebuilding above: the groups joined must spell the word again, with no letter
    // lost or doubled.
    QCOMPARE(split.soundGroups().join(QString()), parsed->word);

    const QColor background(Qt::white);
    const QColor word(Qt::black);
    const QColor group(255, 0, 0);
    QWidget area;
    area.resize(900, 300);
    WordLabel label(QString(), &area);
    label.setWordLook(bigBold(72), word, background);
    label.setWordText(parsed->word);
    ReadingLook reading;
    reading.groups = ReadingLook::Groups(groups);
    reading.groupColour = group;
    label.setWordParts({split, reading, DrawnWord::Form::Whole});
    QCOMPARE(label.size(), label.drawnWord().size());
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = label.devicePixelRatioF();
    QCOMPARE(image.width(), qRound(label.width() * ratio));
    // The drawn word is centred in the label, so half the spare width lies to its left. Like the
    // spans, this is in logical units and is multiplied by the ratio to find pixels.
    const qreal left = (label.width() - label.drawnWord().width()) / 2;
    for (qsizetype letter = 0; letter < parsed->word.size(); ++letter) {
        const auto [from, to] = label.drawnWord().span(letter, 1);
        // The middle of the letter's cell: clear of what the letters beside it reach into.
        const int x0 = int((left + from + (to - from) * 0.25) * ratio);
        // Takes the middle half of the cell: a letter from 40 to 80 is sampled from 50 to 70,
        // times the ratio.
        const int x1 = int((left + from + (to - from) * 0.75) * ratio);
        int ink = 0;
        int inColour = 0;
        for (int x = x0; x <= x1; ++x) {
            for (int y = 0; y < image.height(); ++y) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.red() + pixel.green() + pixel.blue() > 3 * 200) {
                    continue; // the background, or the faint edge of a letter
                }
                ++ink;
                // Red blended with white at a letter's edge still has equal green and blue, so the
                // test allows lighter reds but no other hue.
                const bool red = pixel.red() - pixel.green() > 100 && pixel.green() == pixel.blue();
                const bool grey =
                    qAbs(pixel.red() - pixel.green()) < 16 && qAbs(pixel.green() - pixel.blue()) < 16;
                inColour += (coloured.at(letter) == QLatin1Char('g') ? red : grey) ? 1 : 0;
            }
        }
        // The minimum grows with the pixel area: more than 10 at ratio 1, more than 40 at ratio 2.
        // Without it a letter that was not drawn would pass the next check with 0 of 0.
        QVERIFY2(ink > 10 * ratio * ratio, qPrintable(QStringLiteral("letter %1 has no ink").arg(letter)));
        // At least 97 in 100, in whole numbers: 200 pixels of ink need 194 in the right colour,
        // which leaves some room for blended edges.
        QVERIFY2(inColour * 100 >= ink * 97,
                 qPrintable(QStringLiteral("letter %1: %2 of %3 pixels in its colour")
                                .arg(letter)
                                .arg(inColour)
                                .arg(ink)));
    }
}

QTEST_MAIN(TestWordLabel)
#include "tst_wordlabel.moc"
