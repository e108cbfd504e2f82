// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word finder over a small dictionary: which words match the taught groups, a required group,
// a structure, syllables and length; wisselrijtjes; names, signs and duplicates; a word list in
// Latin-1 and in UTF-8; and the finder that reads and searches off the window's thread.
#include "core/dictionary.h"
#include "core/soundgroups.h"
#include "core/syllablesplitter.h"
#include "core/texts.h"
#include "core/wordfinder.h"
#include "core/wordquery.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// Places are indexes into the dictionary that made them. The words come out in the order of the
// places, so a caller can test the order of a result too.
QStringList texts(const Dictionary &dictionary, const QList<quint32> &places)
{
    QStringList words;
    for (const quint32 place : places)
        words.append(dictionary.text(place));
    return words;
}

// Takes a copy, so the caller's list keeps its order. QString sorts by code unit: digits and
// capitals come before small letters, so "2e" and "Pim" stand before "aap". The expected lists in
// find_data() have to be written in that order.
QStringList sorted(QStringList words)
{
    words.sort();
    return words;
}

} // namespace

// The rows of find() and changes(), and wordsOnce(), share one dictionary that initTestCase()
// reads; it is const, so no test can change it for the next. The tests of encodings, of the
// missing file and of the finder read their own.
class TestWordFinder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void find_data();
    void find();
    void changes_data();
    void changes();
    void wordsOnce();
    void encodings_data();
    void encodings();
    void unreadableFile();
    void newestSearchOnly();

private:
    // Null until initTestCase() has run. The tests dereference it without a check, because Qt Test
    // runs none of them once initTestCase() has skipped or failed.
    std::shared_ptr<const Dictionary> m_dictionary;
};

void TestWordFinder::initTestCase()
{
    // Syllable counts, and groups such as the n and g of "aangeven", depend on these patterns. A
    // skip here skips every test of the class.
    if (!QFile::exists(SyllableSplitter::dutchPatternFile()))
        QSKIP("the Dutch syllable patterns (hyphen-nl) are not installed");
    auto result = Dictionary::read(QFINDTESTDATA("data/woorden.txt"), SoundGroupTable::builtIn(),
                                   SyllableSplitter::dutchPatternFile());
    QVERIFY(!result.failed());
    m_dictionary = result.value();
}

void TestWordFinder::find_data()
{
    // Each row must give its values in this order and with these types. In a row an empty text or
    // a 0 sets no condition: "aangeven", eight letters long, is found with longest 0.
    QTest::addColumn<QString>("taught");
    QTest::addColumn<QString>("required");
    QTest::addColumn<QString>("patterns");
    QTest::addColumn<int>("syllables");
    QTest::addColumn<int>("longest");
    QTest::addColumn<bool>("withNames");
    QTest::addColumn<bool>("withSigns");
    QTest::addColumn<QStringList>("expected");

    const QString kern1 = QStringLiteral("m r v i s aa p e");
    const QString kern12 = kern1 + QStringLiteral(" t ee n b oo");
    // "aa" is a group of its own: "man" needs "a", which kern 1 has not taught.
    QTest::addRow("kern 1") << kern1 << ""
                            << "" << 0 << 0 << false << false
                            << QStringList{"aap", "is", "maar", "mes", "mis", "rem", "sip", "vis"};
    QTest::addRow("kern 1, names too")
        << kern1 << ""
        << "" << 0 << 0 << true << false
        << QStringList{"Pim", "aap", "is", "maar", "mes", "mis", "rem", "sip", "vis"};
    // Taught groups say what a word may contain, the required group what it must contain: "maan"
    // could be read with these groups but has no "oo".
    QTest::addRow("kern 1 and 2, with oo") << kern12 << "oo"
                                           << "" << 0 << 0 << false << false << QStringList{"boom"};
    QTest::addRow("kern 1 and 2, with n")
        << kern12 << "n"
        << "" << 0 << 0 << false << false << QStringList{"baan", "maan", "nee"};
    // "maan" is m-aa-n, and its n is allowed only because it is required. "baan" has an n too but
    // stays out, as b is neither taught nor required.
    QTest::addRow("required group not yet taught counts as taught")
        << kern1 << "n"
        << "" << 0 << 0 << false << false << QStringList{"maan"};
    QTest::addRow("typed with commas and capitals")
        << "M, R,I S"
        << ""
        << "" << 0 << 0 << false << false << QStringList{"is", "mis"};
    // An unknown group has to give an empty result; were it ignored, every ordinary word would be
    // found.
    QTest::addRow("unknown required group") << ""
                                            << "xq"
                                            << "" << 0 << 0 << false << false << QStringList{};
    // The groups of "aangeven" follow its syllables, aan-ge-ven: an n and a g, no "ng".
    QTest::addRow("ng only where it is one sound") << ""
                                                   << "ng"
                                                   << "" << 0 << 0 << false << false << QStringList{"koning"};
    // Split as aa-n-g-e-v-e-n the word needs only these five groups. Read with "ng" as one sound
    // it would need a group that is not taught, and be missing.
    QTest::addRow("n and g across syllables") << "aa n g e v"
                                              << ""
                                              << "" << 0 << 0 << false << false << QStringList{"aangeven"};
    // In a structure m stands for one consonant group and k for one vowel group, however many
    // letters each has: "nee" is n-ee, so mk.
    QTest::addRow("mk") << ""
                        << ""
                        << "mk" << 0 << 0 << false << false << QStringList{"nee", "zo"};
    QTest::addRow("km") << ""
                        << ""
                        << "km" << 0 << 0 << false << false << QStringList{"aap", "ik", "is"};
    // Structure and taught groups must both hold: "dam" and "kat" are mkm as well, but d and t are
    // not among the groups.
    QTest::addRow("mkm") << "k a m i o"
                         << ""
                         << "mkm" << 0 << 0 << false << false << QStringList{"kam", "kim", "kom"};
    QTest::addRow("mmkm") << ""
                          << ""
                          << "mmkm" << 0 << 0 << false << false << QStringList{"slak"};
    // Typed in capitals, so that a structure is matched whatever its case.
    QTest::addRow("mkmm") << ""
                          << ""
                          << "MKMM" << 0 << 0 << false << false << QStringList{"kast"};
    QTest::addRow("mmkmm") << ""
                           << ""
                           << "mmkmm" << 0 << 0 << false << false << QStringList{"sterk"};
    // One structure is enough: "kast" is mkmm and "slak" is mmkm.
    QTest::addRow("two patterns") << ""
                                  << ""
                                  << "mmkm mkmm" << 0 << 0 << false << false << QStringList{"kast", "slak"};
    // A structure with another letter matches nothing. It must not be dropped, as a query without
    // structures finds words of every shape.
    QTest::addRow("a pattern that is none") << ""
                                            << ""
                                            << "mxm" << 0 << 0 << false << false << QStringList{};
    // The number is exact, not a least: "olifant", with three, stays out.
    QTest::addRow("two syllables") << ""
                                   << ""
                                   << "" << 2 << 0 << false << false
                                   << QStringList{"café", "kamer", "koning", "ramen"};
    QTest::addRow("three syllables") << ""
                                     << ""
                                     << "" << 3 << 0 << false << false
                                     << QStringList{"aangeven", "ideeën", "olifant"};
    // Letters count here, not groups: "nee" and "aap" have two groups but three letters, and stay
    // out.
    QTest::addRow("two letters at most") << ""
                                         << ""
                                         << "" << 0 << 2 << false << false << QStringList{"ik", "is", "zo"};
    QTest::addRow("signs, two letters at most")
        << ""
        << ""
        << "" << 0 << 2 << false << true << QStringList{"2e", "ik", "is", "kg", "zo"};
    QTest::addRow("signs with taught groups: the sign is no group")
        << "au t o s"
        << ""
        << "" << 0 << 0 << false << true << QStringList{"auto's"};
    QTest::addRow("names and signs") << "a d h o c"
                                     << ""
                                     << "" << 0 << 0 << true << true << QStringList{"ad hoc"};
}

void TestWordFinder::find()
{
    QFETCH(QString, taught);
    QFETCH(QString, required);
    QFETCH(QString, patterns);
    QFETCH(int, syllables);
    QFETCH(int, longest);
    QFETCH(bool, withNames);
    QFETCH(bool, withSigns);
    QFETCH(QStringList, expected);

    WordQuery query;
    query.taught = WordQuery::groupsIn(taught);
    query.required = required;
    // Without SkipEmptyParts an empty column would give a list holding one empty structure,
    // instead of no structures at all.
    query.patterns = patterns.split(u' ', Qt::SkipEmptyParts);
    query.syllables = syllables;
    query.longest = longest;
    query.withNames = withNames;
    query.withSigns = withSigns;
    // Sorted first, so these rows do not test the order in which find() returns its words.
    QCOMPARE(sorted(texts(*m_dictionary, WordSearch::find(*m_dictionary, query))), expected);
}

void TestWordFinder::changes_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("taught");
    QTest::addColumn<QStringList>("expected");

    // The vowel first, then the groups from left to right.
    QTest::addRow("kam") << "kam"
                         << "" << QStringList{"kim", "kom", "dam", "ram", "kat"};
    // "kom" and "ram" drop out of the row above, since o and r are not taught.
    QTest::addRow("kam, taught only") << "kam"
                                      << "k a m i d t" << QStringList{"kim", "dam", "kat"};
    // "aa" and "a" are groups of their own: maan and man differ in one.
    QTest::addRow("maan") << "maan"
                          << "" << QStringList{"man", "baan", "maar"};
    // A word the dictionary lacks is split by the table.
    QTest::addRow("a word not in the list") << "kum"
                                            << "" << QStringList{"kam", "kim", "kom"};
    QTest::addRow("no row") << "olifant"
                            << "" << QStringList{};
}

void TestWordFinder::changes()
{
    QFETCH(QString, word);
    QFETCH(QString, taught);
    QFETCH(QStringList, expected);

    WordQuery query;
    query.taught = WordQuery::groupsIn(taught);
    // Not sorted: the order belongs to the result. For "kam" the vowel gives kim and kom, the
    // first group dam and ram, the last one kat. The last argument is true only for rows that name
    // taught groups, and keeps the result to those.
    QCOMPARE(texts(*m_dictionary, WordSearch::changes(*m_dictionary, word, query, !taught.isEmpty())),
             expected);
}

void TestWordFinder::wordsOnce()
{
    // "vis" stands twice in the file; names, words with signs and abbreviations without a vowel
    // ("kg") are kept for who asks for them.
    QCOMPARE(m_dictionary->duplicates(), 1);
    QCOMPARE(m_dictionary->size(), 38);
    WordQuery everything;
    everything.withNames = true;
    everything.withSigns = true;
    const QStringList all = texts(*m_dictionary, WordSearch::find(*m_dictionary, everything));
    QCOMPARE(all.count(QStringLiteral("vis")), 1);
    QCOMPARE(all.size(), 38);
    const QStringList plain = texts(*m_dictionary, WordSearch::find(*m_dictionary, WordQuery()));
    for (const char *left : {"Amsterdam", "Pim", "auto's", "ad hoc", "2e", "06-nummer", "kg"})
        QVERIFY2(!plain.contains(QString::fromUtf8(left)), left);
    // The loop shows that these seven are left out, the count that nothing else is: 38 - 7 = 31. A
    // word added to the list changes the totals here.
    QCOMPARE(plain.size(), 38 - 7);
}

void TestWordFinder::encodings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Dictionary::Encoding>("encoding");
    QTest::addRow("utf-8") << "data/woorden.txt" << Dictionary::Encoding::Utf8;
    // The rows give the encoding only to compare it; read() is not told and has to find it from
    // the bytes. A carriage return left on a word would make the exact comparisons below fail.
    QTest::addRow("latin-1, crlf") << "data/woorden-latin1.txt" << Dictionary::Encoding::Windows1252;
}

void TestWordFinder::encodings()
{
    QFETCH(QString, file);
    QFETCH(Dictionary::Encoding, encoding);

    auto result = Dictionary::read(QFINDTESTDATA(file), SoundGroupTable::builtIn(),
                                   SyllableSplitter::dutchPatternFile());
    QVERIFY(!result.failed());
    const Dictionary &dictionary = *result.value();
    QCOMPARE(dictionary.encoding(), encoding);
    QVERIFY(dictionary.indexOf(u"café") >= 0);
    const qsizetype ideeen = dictionary.indexOf(u"ideeën");
    QVERIFY(ideeen >= 0);
    // i-dee-ën: the ë begins a sound of its own.
    QCOMPARE(dictionary.syllableCount(ideeen), 3);
    // The groups are i-d-ee-ë-n, five; the letters i, d, e, e, ë, n, six. Were "eeë" split
    // otherwise, the counts would differ.
    QCOMPARE(dictionary.letterGroupCount(ideeen), 5);
    QCOMPARE(dictionary.letterCount(ideeen), 6);
    WordQuery query;
    query.required = QStringLiteral("é");
    QCOMPARE(texts(dictionary, WordSearch::find(dictionary, query)), QStringList{"café"});
    if (encoding == Dictionary::Encoding::Windows1252) {
        // Byte 0x91 of Windows-1252 is a left quote, a sign: the word is left out unless asked for.
        QVERIFY(dictionary.indexOf(u"\u2018t") >= 0);
        // Compared unsorted, so here the order in which find() returns the words counts as well.
        QCOMPARE(texts(dictionary, WordSearch::find(dictionary, WordQuery())),
                 (QStringList{"kam", "café", "ideeën", "zeeën", "kat"}));
    }
}

void TestWordFinder::unreadableFile()
{
    const QString missing = QStringLiteral("/nonexistent/woorden.txt");
    auto result = Dictionary::read(missing, SoundGroupTable::builtIn(), SyllableSplitter::dutchPatternFile());
    QVERIFY(result.failed());
    // Only the path is looked for, so the wording of the message is free to change.
    const QString message = result.outcome().message().toString(Texts());
    QVERIFY2(message.contains(missing), qPrintable(message));
}

void TestWordFinder::newestSearchOnly()
{
    WordFinder finder({});
    // The spies are connected before open(), so that no signal of the reading is missed.
    QSignalSpy states(&finder, &WordFinder::stateChanged);
    QSignalSpy progress(&finder, &WordFinder::readingProgressed);
    QSignalSpy found(&finder, &WordFinder::found);
    finder.open(QFINDTESTDATA("data/woorden.txt"));
    QCOMPARE(finder.state(), WordFinder::State::Reading);
    // The macro runs the event loop while it waits, which lets the outcome of the reading reach
    // this thread.
    QTRY_COMPARE(finder.state(), WordFinder::State::Ready);
    QCOMPARE(states.last().at(0).value<WordFinder::State>(), WordFinder::State::Ready);
    // Waits on its own, so the test does not depend on progress being reported before the state
    // becomes Ready.
    QTRY_VERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toInt(), 100);

    // The two queries have different answers, mkm words such as "kam" against "slak" alone, so the
    // words found tell which search replied.
    WordQuery older;
    older.patterns = {QStringLiteral("mkm")};
    WordQuery newer;
    newer.patterns = {QStringLiteral("mmkm")};
    finder.find(older);
    // Asked at once, with no event loop between, so the second search replaces the first before
    // any answer can be received.
    finder.find(newer);
    QTRY_COMPARE(found.size(), 1);
    // The wait above ends at the first signal. This pause gives a late answer to the older search
    // time to arrive, which the next line would then count.
    QTest::qWait(50);
    QCOMPARE(found.size(), 1);
    QCOMPARE(texts(*finder.dictionary(), found.at(0).at(0).value<QList<quint32>>()), QStringList{"slak"});

    // Changes are reported by the same signal, hence the second entry of the spy. The five words
    // are those of the "kam" row in changes_data().
    finder.findChanges(QStringLiteral("kam"), WordQuery(), false);
    QTRY_COMPARE(found.size(), 2);
    QCOMPARE(texts(*finder.dictionary(), found.at(1).at(0).value<QList<quint32>>()).size(), 5);

    // Opened after a success, so a failed reading must also replace the Ready state and leave a
    // text saying what went wrong.
    finder.open(QStringLiteral("/nonexistent/woorden.txt"));
    QTRY_COMPARE(finder.state(), WordFinder::State::Failed);
    QVERIFY(!finder.problem().isEmpty());
}

// No window is needed, but the application object is: the waits in newestSearchOnly() run its
// event loop.
QTEST_GUILESS_MAIN(TestWordFinder)
#include "tst_wordfinder.moc"
