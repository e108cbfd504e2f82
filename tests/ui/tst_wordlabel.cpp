// The flashed word's label: sized by its text and font like any label, read by screen readers
// like any label, and drawn once per change however often it moves.

#include "ui/wordlabel.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

// Each test builds its own area and labels, so no state passes between them. The counts
// renderCount() and preparedCount() belong to one label and run on, which is why the tests compare
// totals or differences.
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
};

namespace {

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
    // The area is declared before its label in each of these tests. Locals are destroyed in
    // reverse order, so the label leaves its parent first; the other way round the parent would
    // delete a label that lives on the stack.
    QWidget area;
    WordLabel label(QStringLiteral("lWord"), &area);
    // No event loop or layout runs between a call and its check, so the label must resize itself
    // inside the constructor and the setters.
    QCOMPARE(label.size(), label.sizeHint());

    label.setWordLook(bigBold(24), Qt::black);
    label.setWordText(QStringLiteral("kam"));
    const QSize small = label.size();
    QCOMPARE(small, label.sizeHint());
    label.setWordText(QStringLiteral("kamerplant"));
    QVERIFY(label.width() > small.width());
    QCOMPARE(label.height(), small.height());
    label.setWordLook(bigBold(120), Qt::black);
    // From 24 to 120 points is a factor of 5; asking for more than 3 leaves room for rounding in
    // the font's metrics.
    QVERIFY(label.height() > 3 * small.height());
    QCOMPARE(label.size(), label.sizeHint());

    // An empty label keeps the height of a line.
    label.setWordText(QString());
    QVERIFY(label.height() > 0);
}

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
    // Showing the window may already have drawn the label, so later checks count from here instead
    // of from zero.
    const int before = label.renderCount();
    QVERIFY(before > 0);
    // repaint() paints at once, so these 50 positions (x from 0 to 196) give 50 separate paints.
    // Since update() could merge them, it would prove less.
    for (int x = 0; x < 50; ++x) {
        label.move(x * 4, 10);
        label.repaint();
    }
    QCOMPARE(label.renderCount() - before, 0);

    label.setWordText(QStringLiteral("pan"));
    label.repaint();
    // The second repaint has nothing new to draw, so one change of text still adds just one to the
    // count.
    label.repaint();
    QCOMPARE(label.renderCount() - before, 1);
    // Only the colour changes here and only the size at the next call; each must count as a change
    // by itself.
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
    // An invalid QColor() means no background, and the label must then leave WA_OpaquePaintEvent
    // off so that the area's grey shows through around the letters.
    word.setWordLook(bigBold(60), QColor(0, 0, 0x80), opaque ? QColor(0xC0, 0xC0, 0xC0) : QColor());
    QCOMPARE(word.testAttribute(Qt::WA_OpaquePaintEvent), opaque);
    word.setWordText(QStringLiteral("boom"));
    QLabel plain(QStringLiteral("boom"), &area);
    plain.setAlignment(Qt::AlignCenter);
    plain.setFont(word.font());
    plain.setPalette(word.palette());
    plain.resize(word.size());
    word.move(0, 0);
    plain.move(0, 150);

    const QImage shot = area.grab().toImage();
    const QImage fromWord = shot.copy(QRect(QPoint(0, 0), word.size()));
    const QImage fromPlain = shot.copy(QRect(QPoint(0, 150), word.size()));
    QCOMPARE(fromWord, fromPlain);
    // Two blank pictures would be equal too, so some ink must be found. Two points are tried
    // because one of them may fall in a gap between or inside the letters.
    QVERIFY(fromWord.pixelColor(fromWord.width() / 2, fromWord.height() / 2) != QColor(0xC0, 0xC0, 0xC0) ||
            fromWord.pixelColor(fromWord.width() / 3, fromWord.height() / 2) != QColor(0xC0, 0xC0, 0xC0));
}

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
    // The area was exposed while this label was still empty, so 0 also shows that an empty text
    // counts as no drawing.
    QCOMPARE(ahead.renderCount(), 0);
    onTheSpot.setWordText(QStringLiteral("roos"));
    onTheSpot.repaint();
    QCOMPARE(onTheSpot.renderCount(), 1);
    QCOMPARE(ahead.size(), onTheSpot.size());
    const QImage shot = area.grab().toImage();
    QCOMPARE(shot.copy(QRect(QPoint(0, 0), ahead.size())), shot.copy(QRect(QPoint(0, 250), ahead.size())));

    // Another word, or the same word in another look, is drawn when it shows.
    ahead.prepare(QStringLiteral("vis"), ahead.font(), QColor(0x80, 0, 0));
    ahead.setWordText(QStringLiteral("maan"));
    ahead.repaint();
    QCOMPARE(ahead.preparedCount(), 1);
    QCOMPARE(ahead.renderCount(), 1);
    // Blue differs from the dark red the label still has, so this picture does not fit when "zon"
    // shows: preparedCount() stays 1 and renderCount() goes from 1 to 2.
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
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("kam"));
    // The interface fetched before the change is asked again, so it must read the label's present
    // text and not a copy made when it was created.
    label.setWordText(QStringLiteral("pan"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("pan"));
}

QTEST_MAIN(TestWordLabel)
#include "tst_wordlabel.moc"
