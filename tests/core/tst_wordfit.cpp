// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The letter size that fits a list's words to the word area.

#include "core/wordfit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

namespace {

bool fitsAt(const QFont &base, int points, const QStringList &words, QSize area)
{
    QFont font = base;
    font.setPointSize(points);
    const QFontMetrics fm(font);
    if (fm.height() * 100 > area.height() * WordFit::HeightPercent) {
        return false;
    }
    for (const QString &word : words) {
        if (fm.size(Qt::TextSingleLine, word).width() * 100 > area.width() * WordFit::WidthPercent) {
            return false;
        }
    }
    return true;
}

QFont wordFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    return font;
}

} // namespace

class TestWordFit : public QObject
{
    Q_OBJECT
private slots:
    void largestSizeThatFits_data();
    void largestSizeThatFits();
    void theLongestWordRules();
};

void TestWordFit::largestSizeThatFits_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<bool>("heightRules");

    // Short words are held by the height, long ones by the width.
    QTest::addRow("short words, window") << QStringList{"ik", "en"} << QSize(661, 317) << true;
    QTest::addRow("short words, full screen") << QStringList{"ik", "en"} << QSize(1280, 1024) << true;
    QTest::addRow("long word, window") << QStringList{"ik", "aardbeienjam"} << QSize(661, 317) << false;
    QTest::addRow("long word, full screen")
        << QStringList{"kam", "aardbeienjam"} << QSize(1280, 1024) << false;
    QTest::addRow("long word, full HD") << QStringList{"boomhutbouwer"} << QSize(1920, 1080) << false;
    QTest::addRow("portrait screen") << QStringList{"vis", "kikker"} << QSize(768, 1366) << false;
    QTest::addRow("wide, low window") << QStringList{"vis"} << QSize(1500, 120) << true;
    QTest::addRow("a word of blanks and capitals") << QStringList{"WWW WWW"} << QSize(800, 600) << false;
}

void TestWordFit::largestSizeThatFits()
{
    QFETCH(QStringList, words);
    QFETCH(QSize, area);
    QFETCH(bool, heightRules);
    const QFont font = wordFont();
    const int points = WordFit::pointSize(font, words, QStringLiteral("Voorbeeld"), area, nullptr);
    QVERIFY(points > WordFit::MinPoints);
    QVERIFY(points < WordFit::MaxPoints);
    // Every word fits at the size, and one point more does not.
    QVERIFY2(fitsAt(font, points, words, area), qPrintable(QString::number(points)));
    QVERIFY2(!fitsAt(font, points + 1, words, area), qPrintable(QString::number(points)));

    // What holds the size: the line's height, or the longest word's width.
    QFont next = font;
    next.setPointSize(points + 1);
    QCOMPARE(QFontMetrics(next).height() * 100 > area.height() * WordFit::HeightPercent, heightRules);
}

void TestWordFit::theLongestWordRules()
{
    const QFont font = wordFont();
    const QSize area(1280, 1024);
    const QString sample = QStringLiteral("Voorbeeld");
    const int shortList = WordFit::pointSize(font, {"kam", "pan"}, sample, area, nullptr);
    const int longList = WordFit::pointSize(font, {"kam", "pan", "schoenveter"}, sample, area, nullptr);
    QVERIFY(longList < shortList);
    // The same list in a larger area never gets a smaller size.
    QVERIFY(WordFit::pointSize(font, {"kam", "schoenveter"}, sample, QSize(1920, 1080), nullptr) >= longList);
    // A list without words is sized by the sample.
    QCOMPARE(WordFit::pointSize(font, {}, sample, area, nullptr),
             WordFit::pointSize(font, {sample}, sample, area, nullptr));
    // An area that holds nothing gets the least size; one too small for it too.
    QCOMPARE(WordFit::pointSize(font, {"kam"}, sample, QSize(0, 0), nullptr), WordFit::MinPoints);
    QCOMPARE(WordFit::pointSize(font, {"kam"}, sample, QSize(8, 8), nullptr), WordFit::MinPoints);
}

QTEST_MAIN(TestWordFit)
#include "tst_wordfit.moc"
