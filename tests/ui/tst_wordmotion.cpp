// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the word stands in the word area: the motions by their sizes and steps, and the word
// window's use of them at every drawn tick.

#include "controls.h"
#include "core/trainingengine.h"
#include "testsupport.h"
#include "ui/program.h"
#include "ui/wordlabel.h"
#include "ui/wordmotion.h"
#include "ui/wordwindow.h"

#include <QLabel>
#include <QTest>

class TestWordMotion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void positions_data();
    void positions();
    void positionUsesTheNewWordsSize();
};

void TestWordMotion::positions_data()
{
    QTest::addColumn<int>("motion");
    QTest::addColumn<QList<int>>("xs"); // at Step 100, 98, 50 and 2
    QTest::addColumn<QList<int>>("ys");

    // Outer window 677 x 356, client area 661 x 317, label 120 x 40.
    QTest::addRow("fixed") << 0 << QList<int>{270, 270, 270, 270} << QList<int>{138, 138, 138, 138};
    QTest::addRow("nothing_selected")
        << -1 << QList<int>{270, 270, 270, 270} << QList<int>{138, 138, 138, 138};
    QTest::addRow("bottom_to_top") << 1 << QList<int>{270, 270, 270, 270} << QList<int>{356, 348, 158, -33};
    QTest::addRow("top_to_bottom") << 2 << QList<int>{270, 270, 270, 270} << QList<int>{-40, -33, 158, 348};
    QTest::addRow("right_to_left") << 3 << QList<int>{797, 778, 338, -102} << QList<int>{138, 138, 138, 138};
    QTest::addRow("left_to_right") << 4 << QList<int>{-120, -102, 338, 778} << QList<int>{138, 138, 138, 138};
}

void TestWordMotion::positions()
{
    QFETCH(int, motion);
    QFETCH(QList<int>, xs);
    QFETCH(QList<int>, ys);

    const WordMotion::Sizes sizes{QSize(677, 356), QSize(661, 317), QSize(120, 40)};
    WordMotion kept;
    QList<int> seenX;
    QList<int> seenY;
    for (const int step : {100, 98, 50, 2}) {
        const QPoint place = WordMotion::placeAt(motion, step, sizes);
        QCOMPARE(kept.moveTo(motion, step, sizes), place);
        QCOMPARE(kept.place(), place);
        seenX.append(place.x());
        seenY.append(place.y());
    }
    QCOMPARE(seenX, xs);
    QCOMPARE(seenY, ys);
}

void TestWordMotion::positionUsesTheNewWordsSize()
{
    // The first tick of a word centres it by the size the label took for the new word, not by the
    // size it had for the blank or the word before.
    ProgramFixture fixture;
    fixture.writeWordFile("<zorbelin><niveau naam=\"Niveau 1\"><lijst naam=\"Week 1\">"
                          "<woord>kamerplant</woord><woord>pan</woord></lijst></niveau></zorbelin>");
    Program &program = fixture.start();
    TrainingEngine &engine = program.engine();
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    engine.start();
    QList<int> widths;
    for (const QString &word : {QStringLiteral("kamerplant"), QStringLiteral("pan")}) {
        for (int i = 0; i < 200 && engine.shownWord() != word; ++i) {
            engine.tick();
        }
        QCOMPARE(engine.shownWord(), word);
        QCOMPARE(engine.step(), TrainingEngine::WordStep - TrainingEngine::StepPerTick);
        const QSize label = wordUi.lWord->size();
        QCOMPARE(label, wordUi.lWord->sizeHint());
        QCOMPARE(wordUi.lWord->pos(),
                 QPoint(window->width() / 2 - label.width() / 2, window->height() / 2 - label.height() / 2));
        QCOMPARE(window->motion().place(), wordUi.lWord->pos());
        widths.append(label.width());
    }
    QVERIFY2(widths.at(0) > widths.at(1), "the two words take labels of different widths");
}

QTEST_MAIN(TestWordMotion)
#include "tst_wordmotion.moc"
