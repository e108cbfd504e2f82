// The training engine tick by tick, against a fake word window.

#include "texts/tresources.h"
#include "training/trainingengine.h"
#include "training/trainingview.h"
#include "words/tinstellingen.h"

#include <QTest>

namespace {

// A word window that records what the engine makes it do. The label's size follows its text at
// once (10 pixels a letter, one line of 40), unless a fixed size is set.
class FakeView : public TrainingView
{
public:
    FakeView(TrainingEngine &engine, const TResources &texts) : m_engine(engine), m_texts(texts) {}

    struct Draw
    {
        QString word;
        int x;
        int y;
        int step;
    };

    QString label = QStringLiteral("lWord"); // the text a new word window's label is created with
    bool wordVisible = true;
    bool wordPhase = false; // whether the label got its text in a word phase (after being hidden)
    bool hiddenBeforeText = false;
    QSize fixedWordSize;
    QSize outer{677, 356};
    QSize client{661, 317};
    bool windowShown = false;
    int shows = 0;
    int pictures = 0;
    int motionIndex = 0;
    QList<Draw> draws;

    QString caption;
    bool timerRunning = false;

    // What a click on the main window's Start/Stop button does.
    void click()
    {
        const TrainingEngine::StartStop next = m_engine.startStop(caption);
        caption = next.caption;
        timerRunning = next.running;
    }

    QString wordText() const override { return label; }
    void setWordText(const QString &text) override
    {
        label = text;
        wordPhase = hiddenBeforeText;
        hiddenBeforeText = false;
    }
    void hideWord() override
    {
        wordVisible = false;
        hiddenBeforeText = true;
    }
    void repaintWordNow() override {}
    QSize wordSize() const override
    {
        return fixedWordSize.isValid() ? fixedWordSize : QSize(10 * int(label.size()), 40);
    }
    QSize outerSize() const override { return outer; }
    QSize clientSize() const override { return client; }
    bool isWordWindowShown() const override { return windowShown; }
    void showWordWindow() override
    {
        windowShown = true;
        ++shows;
    }
    void toonWoord(int x, int y, int step) override
    {
        // As the word window does: the label takes the shown word and becomes visible.
        label = m_engine.shownWord();
        wordVisible = true;
        draws.append({m_engine.shownWord(), x, y, step});
    }
    void toonPlaatje() override
    {
        label.clear();
        wordVisible = false;
        ++pictures;
    }
    int motion() const override { return motionIndex; }
    void stopTraining() override
    {
        if (caption == m_texts.sStart2) {
            click();
        }
    }

private:
    TrainingEngine &m_engine;
    const TResources &m_texts;
};

struct Rig
{
    explicit Rig(const QStringList &words)
    {
        TextTable::setDefaults(texts);
        current.iw = int(words.size());
        for (int i = 0; i < words.size(); ++i) {
            current.woorden[std::size_t(i + 1)] = words.at(i);
        }
        engine.setView(&view);
        view.caption = texts.sStart1;
    }

    // Ticks while the timer runs (at most `limit` ticks) and describes what the word area showed
    // at each tick, run-length encoded: "-25" is a blank of 25 ticks, "kam50" the word "kam" for 50
    // ticks, "''50" an empty word for 50 ticks, "P" the reward picture that ends the list.
    QString run(int limit = 100000)
    {
        QStringList runs;
        QString last;
        int count = 0;
        const auto flush = [&] {
            if (count > 0) {
                runs.append(last + QString::number(count));
            }
        };
        for (int i = 0; i < limit && view.timerRunning; ++i) {
            const int pictures = view.pictures;
            engine.tick();
            if (view.pictures != pictures) {
                flush();
                count = 0;
                runs.append(QStringLiteral("P"));
                continue;
            }
            QString token = QStringLiteral("-");
            if (view.wordPhase) {
                token = engine.shownWord().isEmpty() ? QStringLiteral("''") : engine.shownWord();
            }
            if (token != last || count == 0) {
                flush();
                last = token;
                count = 0;
            }
            ++count;
        }
        flush();
        return runs.join(QLatin1Char(' '));
    }

    TResources texts;
    TInstellingen current;
    TrainingEngine engine{current, texts};
    FakeView view{engine, texts};
};

} // namespace

class TestTrainingEngine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void threeWordsFirstTrainingAndAgain();
    void stopDuringWordAndStartAgain();
    void trainings_data();
    void trainings();
    void nextAndPrevious_data();
    void nextAndPrevious();
    void keysWhileStopped();
    void positions_data();
    void positions();
    void positionUsesTheNewWordsSize();
    void emptyListKeepsHiddenWindowHidden();
    void endOfListInAVisibleWindow();
    void windowShownOnceAfterFirstDraw();
    void intervalRule();
};

void TestTrainingEngine::threeWordsFirstTrainingAndAgain()
{
    Rig rig({"kam", "pan", "dak"});
    rig.view.click();
    QCOMPARE(rig.view.caption, QStringLiteral("Stop"));
    QVERIFY(rig.view.timerRunning);
    QCOMPARE(rig.current.hw, 0);

    // Ticks 1-25 blank (the label still holds the text it was created with), 26-75 word 1, and so
    // on; tick 226 shows the picture and stops.
    QCOMPARE(rig.run(), QStringLiteral("-25 kam50 -25 pan50 -25 dak50 P"));
    QCOMPARE(rig.view.caption, QStringLiteral("Start"));
    QVERIFY(!rig.view.timerRunning);
    QCOMPARE(rig.current.hw, 1);
    QCOMPARE(rig.view.draws.size(), 225);
    QCOMPARE(rig.view.draws.first().step, 50);
    QCOMPARE(rig.view.draws.at(25).step, 100);
    QCOMPARE(rig.view.draws.at(74).step, 2);

    // The picture emptied the label: the next training shows word 1 from its first tick.
    rig.view.click();
    QCOMPARE(rig.current.hw, 0);
    QCOMPARE(rig.run(), QStringLiteral("kam50 -25 pan50 -25 dak50 P"));
}

void TestTrainingEngine::stopDuringWordAndStartAgain()
{
    Rig rig({"kam", "pan", "dak"});
    rig.view.click();
    rig.run(110); // into the word phase of word 2
    QCOMPARE(rig.engine.shownWord(), QStringLiteral("pan"));
    rig.view.click();
    QCOMPARE(rig.view.caption, QStringLiteral("Start"));
    QVERIFY(!rig.view.timerRunning);
    QCOMPARE(rig.current.hw, 2); // kept while stopped

    // The label still holds word 2, so the new training opens with a blank.
    rig.view.click();
    QCOMPARE(rig.run(), QStringLiteral("-25 kam50 -25 pan50 -25 dak50 P"));
}

void TestTrainingEngine::trainings_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("labelBefore");
    QTest::addColumn<QString>("expected");

    QTest::addRow("one_word_after_a_finished_list") << QStringList{"kam"} << QString() << "kam50 P";
    QTest::addRow("stopped_during_a_blank") << QStringList{"kam", "pan"} << QString() << "kam50 -25 pan50 P";
    // An empty word leaves the label empty, so no blank follows it.
    QTest::addRow("empty_word") << QStringList{"kam", "", "dak"} << QString() << "kam50 -25 ''50 dak50 P";
    QTest::addRow("empty_word_first") << QStringList{"", "pan"} << QString() << "''50 pan50 P";
    QTest::addRow("empty_list") << QStringList{} << QStringLiteral("lWord") << "P";
}

void TestTrainingEngine::trainings()
{
    QFETCH(QStringList, words);
    QFETCH(QString, labelBefore);
    QFETCH(QString, expected);

    Rig rig(words);
    rig.view.label = labelBefore;
    rig.view.click();
    QCOMPARE(rig.run(), expected);
    QCOMPARE(rig.view.caption, QStringLiteral("Start"));
    QCOMPARE(rig.current.hw, 1);
}

void TestTrainingEngine::nextAndPrevious_data()
{
    QTest::addColumn<int>("ticksBefore");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");

    // Five words a..e, started with an empty label: word k shows at ticks 75(k-1)+1 to 75(k-1)+50,
    // the blank after it at 75(k-1)+51 to 75k.
    QTest::addRow("next_in_word_2") << 85 << "n"
                                    << "-25 d50 -25 e50 P";
    QTest::addRow("next_in_blank_after_2") << 135 << "n"
                                           << "d50 -25 e50 P";
    QTest::addRow("next_in_word_4") << 235 << "n"
                                    << "P";
    QTest::addRow("next_in_blank_after_4") << 285 << "n"
                                           << "P";
    QTest::addRow("next_in_word_5") << 310 << "n"
                                    << "P";
    QTest::addRow("previous_in_word_2") << 85 << "p"
                                        << "-25 b50 -25 c50 -25 d50 -25 e50 P";
    QTest::addRow("previous_in_blank_after_2") << 135 << "p"
                                               << "b50 -25 c50 -25 d50 -25 e50 P";
    QTest::addRow("previous_twice_in_word_2") << 85 << "pp"
                                              << "-25 a50 -25 b50 -25 c50 -25 d50 -25 e50 P";
    QTest::addRow("previous_before_first_tick") << 0 << "p"
                                                << "a50 -25 b50 -25 c50 -25 d50 -25 e50 P";
    QTest::addRow("next_before_first_tick") << 0 << "n"
                                            << "b50 -25 c50 -25 d50 -25 e50 P";
}

void TestTrainingEngine::nextAndPrevious()
{
    QFETCH(int, ticksBefore);
    QFETCH(QString, keys);
    QFETCH(QString, expected);

    Rig rig({"a", "b", "c", "d", "e"});
    rig.view.label.clear();
    rig.view.click();
    rig.run(ticksBefore);
    for (const QChar key : keys) {
        if (key == QLatin1Char('n')) {
            rig.engine.volgendeWoord();
        } else {
            rig.engine.vorigeWoord();
        }
        QCOMPARE(rig.engine.step(), 0);
    }
    QCOMPARE(rig.run(), expected);
}

void TestTrainingEngine::keysWhileStopped()
{
    Rig rig({"a", "b", "c"});
    rig.engine.vorigeWoord();
    QCOMPARE(rig.current.hw, 0); // never below the first word
    rig.engine.volgendeWoord();
    rig.engine.volgendeWoord();
    rig.engine.volgendeWoord();
    rig.engine.volgendeWoord();
    QCOMPARE(rig.current.hw, 3); // never beyond the last word
    QVERIFY(rig.view.draws.isEmpty());

    // Start begins at the first word whatever the keys did.
    rig.view.label.clear();
    rig.view.click();
    QCOMPARE(rig.current.hw, 0);
    QCOMPARE(rig.run(), QStringLiteral("a50 -25 b50 -25 c50 P"));
}

void TestTrainingEngine::positions_data()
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

void TestTrainingEngine::positions()
{
    QFETCH(int, motion);
    QFETCH(QList<int>, xs);
    QFETCH(QList<int>, ys);

    Rig rig({"kam"});
    rig.view.label.clear();
    rig.view.fixedWordSize = QSize(120, 40);
    rig.view.motionIndex = motion;
    rig.view.click();
    rig.run(50);
    QCOMPARE(rig.view.draws.size(), 50);
    QList<int> seenX;
    QList<int> seenY;
    for (const FakeView::Draw &draw : std::as_const(rig.view.draws)) {
        if (draw.step == 100 || draw.step == 98 || draw.step == 50 || draw.step == 2) {
            seenX.append(draw.x);
            seenY.append(draw.y);
        }
    }
    QCOMPARE(seenX, xs);
    QCOMPARE(seenY, ys);
}

void TestTrainingEngine::positionUsesTheNewWordsSize()
{
    // The first tick of a word centres it by the size the label took for the new word.
    Rig rig({"kamer", "pan"});
    rig.view.label.clear();
    rig.view.click();
    rig.engine.tick();
    QCOMPARE(rig.view.draws.last().x, 661 / 2 - 50 / 2);
    QCOMPARE(rig.engine.wordX(), rig.view.draws.last().x);
    QCOMPARE(rig.engine.wordY(), 317 / 2 - 40 / 2);
    rig.run(75);
    QCOMPARE(rig.engine.shownWord(), QStringLiteral("pan"));
    QCOMPARE(rig.view.draws.last().x, 661 / 2 - 30 / 2);
}

void TestTrainingEngine::emptyListKeepsHiddenWindowHidden()
{
    Rig rig({});
    rig.current.hw = 4; // left from an earlier list
    rig.view.click();
    QCOMPARE(rig.current.hw, 0);
    rig.engine.tick();
    QCOMPARE(rig.view.pictures, 1);
    QCOMPARE(rig.view.caption, QStringLiteral("Start"));
    QVERIFY(!rig.view.timerRunning);
    QCOMPARE(rig.current.hw, 1);
    QVERIFY(!rig.view.windowShown);
    QVERIFY(rig.view.draws.isEmpty());
}

void TestTrainingEngine::endOfListInAVisibleWindow()
{
    // The end of the list changes neither the step nor the window; the picture shows in it.
    Rig rig({"kam"});
    rig.view.label.clear();
    rig.view.click();
    rig.run(50);
    QCOMPARE(rig.engine.step(), 0);
    rig.engine.tick();
    QCOMPARE(rig.view.pictures, 1);
    QCOMPARE(rig.engine.step(), 0);
    QCOMPARE(rig.view.shows, 1);
    QVERIFY(rig.view.windowShown);
    QVERIFY(!rig.view.timerRunning);
}

void TestTrainingEngine::windowShownOnceAfterFirstDraw()
{
    Rig rig({"kam", "pan"});
    rig.view.click();
    QVERIFY(!rig.view.windowShown); // Start alone shows nothing
    rig.engine.tick();
    QCOMPARE(rig.view.shows, 1);
    QCOMPARE(rig.view.draws.size(), 1);
    rig.run();
    QCOMPARE(rig.view.shows, 1);
}

void TestTrainingEngine::intervalRule()
{
    QCOMPARE(TrainingEngine::intervalFor(1, 80), 80);
    QCOMPARE(TrainingEngine::intervalFor(10, 80), 71);
    QCOMPARE(TrainingEngine::intervalFor(80, 80), 1);
}

QTEST_GUILESS_MAIN(TestTrainingEngine)
#include "tst_trainingengine.moc"
