// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Splitting a word into the parts a child reads it by: sound groups, syllables, and a teacher's
// own split that wins over the computed one.
#include "core/readingaids.h"
#include "core/soundgroups.h"
#include "core/syllablesplitter.h"
#include "core/texts.h"
#include "core/wordsplit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString written(const WordSplit &split)
{
    return split.written();
}

void writeAll(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

class TestWordSplit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readingWords_data();
    void readingWords();
    void writtenSplit_data();
    void writtenSplit();
    void writtenSplitOfOtherLetters();
    void decomposedAccents();
    void groupTableFile_data();
    void groupTableFile();
    void shippedTableIsTheBuiltInOne();
    void patternsInUtf8();
    void withoutPatterns_data();
    void withoutPatterns();
    void programTable_data();
    void programTable();
    void programProblemsToldOnce();
    void teachersOwnSplit_data();
    void teachersOwnSplit();

private:
    QTemporaryDir m_dir;
    const SoundGroupTable m_groups = SoundGroupTable::builtIn();
};

void TestWordSplit::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (!QFile::exists(SyllableSplitter::dutchPatternFile()))
        QFAIL("the Dutch hyphenation patterns are not installed (package hyphen-nl)");
}

// Words a child meets in groep 3, split as a reading teacher writes them. A row with a teacher's
// split is one where the computed split differs from what the teacher reads, and shows the
// teacher's split winning.
void TestWordSplit::readingWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("teacher");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char16_t *word, const char16_t *expected, const char16_t *teacher = u"") {
        QTest::newRow(QString::fromUtf16(word).toUtf8().constData())
            << QString::fromUtf16(word) << QString::fromUtf16(teacher) << QString::fromUtf16(expected);
    };
    // Short vowels: mkm, mmkm, mkmm, mmkmm.
    row(u"vis", u"v|i|s");
    row(u"kam", u"k|a|m");
    row(u"pet", u"p|e|t");
    row(u"bus", u"b|u|s");
    row(u"pop", u"p|o|p");
    row(u"slak", u"s|l|a|k");
    row(u"kast", u"k|a|s|t");
    row(u"sterk", u"s|t|e|r|k");
    // Long vowels and the two-letter vowel groups.
    row(u"maan", u"m|aa|n");
    row(u"been", u"b|ee|n");
    row(u"boom", u"b|oo|m");
    row(u"muur", u"m|uu|r");
    row(u"ijs", u"ij|s");
    row(u"fiets", u"f|ie|t|s");
    row(u"poes", u"p|oe|s");
    row(u"neus", u"n|eu|s");
    row(u"huis", u"h|ui|s");
    row(u"geit", u"g|ei|t");
    row(u"zout", u"z|ou|t");
    row(u"saus", u"s|au|s");
    // The longer vowel groups.
    row(u"haai", u"h|aai");
    row(u"kooi", u"k|ooi");
    row(u"boei", u"b|oei");
    row(u"leeuw", u"l|eeuw");
    row(u"nieuw", u"n|ieuw");
    row(u"duw", u"d|uw");
    // The consonant groups.
    row(u"bang", u"b|a|ng");
    row(u"bank", u"b|a|nk");
    row(u"ring", u"r|i|ng");
    row(u"lach", u"l|a|ch");
    row(u"schaap", u"sch|aa|p");
    row(u"schoen", u"sch|oe|n");
    // A method that reads "sch" as s and ch: the teacher writes it so.
    row(u"school", u"s|ch|oo|l", u"s|ch|oo|l");
    // Two syllables: open ones ("o-ma"), doubled consonants ("bak-ker"), ng and nk.
    row(u"kamer", u"k|a-m|e|r");
    row(u"oma", u"o-m|a");
    row(u"apen", u"a-p|e|n");
    row(u"eten", u"e-t|e|n");
    row(u"boeken", u"b|oe-k|e|n");
    row(u"tafel", u"t|a-f|e|l");
    row(u"lopen", u"l|o-p|e|n");
    row(u"regen", u"r|e-g|e|n");
    row(u"water", u"w|a-t|e|r");
    row(u"vogel", u"v|o-g|e|l");
    row(u"meisje", u"m|ei|s-j|e");
    row(u"ijsje", u"ij|s-j|e");
    row(u"appel", u"a|p-p|e|l");
    row(u"bakker", u"b|a|k-k|e|r");
    row(u"sokken", u"s|o|k-k|e|n");
    row(u"pinda", u"p|i|n-d|a");
    row(u"konijn", u"k|o-n|ij|n");
    row(u"banaan", u"b|a-n|aa|n");
    row(u"koning", u"k|o-n|i|ng");
    row(u"zingen", u"z|i|n-g|e|n");
    row(u"mooie", u"m|ooi-e");
    row(u"uien", u"ui-e|n");
    row(u"echo", u"e-ch|o");
    // The patterns put the k of "nk" with the next syllable: the teacher keeps "nk" together.
    row(u"koninkje", u"k|o-n|i|nk-j|e", u"ko-nink-je");
    // Three syllables.
    row(u"olifant", u"o-l|i-f|a|n|t");
    row(u"boterham", u"b|o-t|e|r-h|a|m");
    row(u"kinderen", u"k|i|n-d|e-r|e|n");
    row(u"radio", u"r|a-d|i-o");
    // The ending -ig.
    row(u"aardig", u"aa|r-d|i|g");
    row(u"zonnig", u"z|o|n-n|i|g");
    row(u"gezellig", u"g|e-z|e|l-l|i|g");
    // A letter with a diaeresis starts a new sound and a new syllable.
    row(u"ideeën", u"i-d|ee-ë|n");
    row(u"zeeën", u"z|ee-ë|n");
    row(u"knieën", u"k|n|ie-ë|n");
    row(u"ruïne", u"r|u-ï-n|e");
    // Other accented letters are letters like the rest.
    row(u"café", u"c|a-f|é");
    row(u"één", u"éé|n");
    row(u"müsli", u"m|ü|s-l|i");
    // Compounds.
    row(u"slaapkamer", u"s|l|aa|p-k|a-m|e|r");
    row(u"voetbal", u"v|oe|t-b|a|l");
    row(u"huisdeur", u"h|ui|s-d|eu|r");
    row(u"brandweer", u"b|r|a|n|d-w|ee|r");
    row(u"tandarts", u"t|a|n|d-a|r|t|s");
    row(u"aangeven", u"aa|n-g|e-v|e|n");
    row(u"lieveheersbeestje", u"l|ie-v|e-h|ee|r|s-b|ee|s|t-j|e");
    // Capitals keep their letters; the apostrophe is no sound of its own.
    row(u"Kim", u"K|i|m");
    row(u"Oma", u"O-m|a");
    row(u"SCHOOL", u"SCH|OO|L");
    row(u"Kamer", u"K|a-m|e|r");
    row(u"BOTERHAM", u"B|O-T|E|R-H|A|M");
    row(u"IJsbeer", u"IJ|s-b|ee|r");
    row(u"auto's", u"au-t|o|'|s");
}

void TestWordSplit::readingWords()
{
    QFETCH(QString, word);
    QFETCH(QString, teacher);
    QFETCH(QString, expected);
    const SyllableSplitter syllables;
    QVERIFY(syllables.isReady());
    const WordSplitter splitter(m_groups, syllables);
    const WordSplit split = splitter.split(word, teacher);
    QCOMPARE(written(split), expected);
    QCOMPARE(split.soundGroups().join(QString()), word);
    QCOMPARE(split.syllableTexts().join(QString()), word);
    // Written down, the split reads back as the same split.
    QCOMPARE(splitter.split(word, split.written()), split);
    if (!teacher.isEmpty())
        QVERIFY2(written(splitter.split(word)) != expected, "the computed split needs no teacher here");
}

void TestWordSplit::writtenSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<qsizetype>>("syllableEnds");
    QTest::addColumn<QList<qsizetype>>("groupEnds");
    using Places = QList<qsizetype>;
    QTest::newRow("syllables") << "ka-mer" << true << "kamer" << Places{2} << Places{2};
    QTest::newRow("groups") << "m|aa|n" << true << "maan" << Places{} << Places{1, 3};
    QTest::newRow("both") << " k|a-m|e|r " << true << "kamer" << Places{2} << Places{1, 2, 3, 4};
    QTest::newRow("no marks") << "kamer" << false << "" << Places{} << Places{};
    QTest::newRow("empty") << "" << false << "" << Places{} << Places{};
    QTest::newRow("mark first") << "-kamer" << false << "" << Places{} << Places{};
    QTest::newRow("mark last") << "kamer|" << false << "" << Places{} << Places{};
    QTest::newRow("two marks") << "ka-|mer" << false << "" << Places{} << Places{};
    QTest::newRow("marks only") << "-" << false << "" << Places{} << Places{};
}

void TestWordSplit::writtenSplit()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<WrittenSplit> split = WrittenSplit::parse(text);
    QCOMPARE(split.has_value(), valid);
    if (!split)
        return;
    QTEST(split->word, "word");
    QTEST(split->syllableEnds, "syllableEnds");
    QTEST(split->groupEnds, "groupEnds");
    QCOMPARE(split->hasSyllables, !split->syllableEnds.isEmpty());
}

void TestWordSplit::writtenSplitOfOtherLetters()
{
    const SyllableSplitter syllables;
    const WordSplitter splitter(m_groups, syllables);
    // A split of another word (the word was changed after the split was written) is passed by.
    QCOMPARE(written(splitter.split(u"kamer"_qs, u"ko-mer"_qs)), u"k|a-m|e|r"_qs);
    QCOMPARE(written(splitter.split(u"kamer"_qs, u"kamer"_qs)), u"k|a-m|e|r"_qs);
    // Written in other capitals, it is the same word; the word keeps its own capitals. Groups and
    // syllables both written: both are the teacher's.
    QCOMPARE(written(splitter.split(u"Kamer"_qs, u"k|am-er"_qs)), u"K|am-er"_qs);
    // The teacher's groups alone: a computed syllable end inside one of them goes.
    QCOMPARE(written(splitter.split(u"zingen"_qs, u"z|i|ng|e|n"_qs)), u"z|i|ng|e|n"_qs);
    // No word, no parts.
    QVERIFY(splitter.split(QString()).syllables.isEmpty());
    QVERIFY(syllables.split(QString()).isEmpty());
}

void TestWordSplit::decomposedAccents()
{
    // An "ë" written as "e" and a combining diaeresis is one letter, and the parts keep it so.
    const QString decomposed = QStringLiteral("idee") + QChar(u'e') + QChar(0x0308) + QStringLiteral("n");
    const QStringList groups = m_groups.split(decomposed);
    QCOMPARE(groups.size(), 5);
    QCOMPARE(groups.at(3), QStringLiteral("e") + QChar(0x0308));
    QCOMPARE(groups.join(QString()), decomposed);
    QVERIFY(m_groups.split(QString()).isEmpty());
}

void TestWordSplit::groupTableFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("school");
    QTest::addColumn<QString>("problem");
    QTest::newRow("own table") << QByteArray("# without sch\n\n  aa\noo\nCH\n") << "s|ch|oo|l"
                               << "";
    QTest::newRow("only comments") << QByteArray("# nothing yet\n\n") << "sch|oo|l"
                                   << TextTable::defaults().text(Text::SoundGroupsEmpty);
    QTest::newRow("missing") << QByteArray() << "sch|oo|l"
                             << "klankgroepen-missing.txt";
}

void TestWordSplit::groupTableFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    QString path = m_dir.filePath(QStringLiteral("klankgroepen-%1.txt").arg(QTest::currentDataTag()));
    if (content.isEmpty())
        path = m_dir.filePath(QStringLiteral("klankgroepen-missing.txt"));
    else
        writeAll(path, content);

    Wording told(u"not told"_qs);
    const SoundGroupTable table = SoundGroupTable::fromFile(path, &told);
    QTEST(table.split(u"school"_qs).join(u'|'), "school");
    const QString text = told.toString(TextTable::defaults());
    if (problem.isEmpty()) {
        QVERIFY2(told.isEmpty(), qPrintable(text));
    } else {
        QVERIFY2(text.contains(problem), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("klankgroepen")), qPrintable(text));
    }
}

void TestWordSplit::shippedTableIsTheBuiltInOne()
{
    const QString path = QFINDTESTDATA("../../data/klankgroepen.txt");
    QVERIFY(!path.isEmpty());
    Wording told;
    const SoundGroupTable shipped = SoundGroupTable::fromFile(path, &told);
    QVERIFY(told.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int groups = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        ++groups;
        QVERIFY2(m_groups.contains(line), qPrintable(line));
        QCOMPARE(shipped.split(line), QStringList{line});
    }
    QVERIFY(groups > 0);
    for (const QString &word : {u"eeuw"_qs, u"schaap"_qs, u"mooi"_qs, u"ideeën"_qs})
        QCOMPARE(shipped.split(word), m_groups.split(word));
}

void TestWordSplit::patternsInUtf8()
{
    // Patterns in UTF-8, where "ë" takes two bytes: a break before it and one after it.
    const QString path = m_dir.filePath(u"utf8.dic"_qs);
    writeAll(path, QStringLiteral("UTF-8\ne1ë\në1n\n").toUtf8());
    const SyllableSplitter syllables(path);
    QVERIFY(syllables.isReady());
    QCOMPARE(syllables.split(u"zeeën"_qs), (QStringList{u"zee"_qs, u"ë"_qs, u"n"_qs}));
    QCOMPARE(syllables.split(u"ZEEËN"_qs), (QStringList{u"ZEE"_qs, u"Ë"_qs, u"N"_qs}));
    QCOMPARE(syllables.split(u"zeeën's"_qs), (QStringList{u"zee"_qs, u"ë"_qs, u"n's"_qs}));
}

void TestWordSplit::withoutPatterns_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");
    const Texts &texts = TextTable::defaults();
    QTest::newRow("missing")
        << QByteArray()
        << texts.text(Text::SyllablePatternsMissing).arg(m_dir.filePath(u"missing"_qs), u"hyphen-nl"_qs);
    QTest::newRow("unknown encoding") << QByteArray("KOI8-R\n.a4\n")
                                      << texts.text(Text::SyllablePatternsUnusable)
                                             .arg(m_dir.filePath(u"unknown encoding"_qs), u"KOI8-R"_qs);
}

void TestWordSplit::withoutPatterns()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    if (!content.isEmpty())
        writeAll(path, content);

    const SyllableSplitter syllables(path);
    QVERIFY(!syllables.isReady());
    QCOMPARE(syllables.problem().toString(TextTable::defaults()), problem);
    // The words stay whole, still in their sound groups; a teacher's split still wins.
    QCOMPARE(syllables.split(u"kamer"_qs), QStringList{u"kamer"_qs});
    const WordSplitter splitter(m_groups, syllables);
    QCOMPARE(written(splitter.split(u"olifant"_qs)), u"o|l|i|f|a|n|t"_qs);
    QCOMPARE(written(splitter.split(u"oma"_qs)), u"o|m|a"_qs);
    QCOMPARE(written(splitter.split(u"kamer"_qs, u"ka-mer"_qs)), u"k|a-m|e|r"_qs);
    QVERIFY(splitter.split(QString()).syllables.isEmpty());
}

// The program reads the table beside the word lists, else the shared one, else uses the built-in
// groups; with the teacher's splits by word.
void TestWordSplit::programTable_data()
{
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("shared");
    QTest::addColumn<QString>("school");
    QTest::newRow("own before shared") << true << true << "s|ch|oo|l-t|j|e";
    QTest::newRow("shared") << false << true << "sch|oo|l-tj|e";
    QTest::newRow("built-in") << false << false << "sch|oo|l-t|j|e";
}

void TestWordSplit::programTable()
{
    QFETCH(bool, own);
    QFETCH(bool, shared);
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder + u"/data"_qs) && QDir().mkpath(folder + u"/shared"_qs));
    const QString ownFile = folder + u"/data/klankgroepen.txt"_qs;
    const QString sharedFile = folder + u"/shared/klankgroepen.txt"_qs;
    if (own)
        writeAll(ownFile, "ch\noo\n");
    if (shared)
        writeAll(sharedFile, "sch\noo\ntj\n");
    ReadingAids aids({ownFile, sharedFile});
    QTEST(written(aids.split(u"schooltje"_qs)), "school");
    QVERIFY(aids.takeProblems().isEmpty());
    const QList<WordSplit> splits = aids.splits({u"kamer"_qs, u"maan"_qs}, {{u"maan"_qs, u"m|a|a|n"_qs}});
    QCOMPARE(splits.size(), 2);
    QCOMPARE(written(splits.at(0)), u"k|a-m|e|r"_qs);
    QCOMPARE(written(splits.at(1)), u"m|a|a|n"_qs);
}

void TestWordSplit::programProblemsToldOnce()
{
    const QString table = m_dir.filePath(u"empty-table.txt"_qs);
    writeAll(table, "# nothing\n");
    ReadingAids aids({table}, m_dir.filePath(u"no-patterns.dic"_qs));
    QCOMPARE(written(aids.split(u"maan"_qs)), u"m|aa|n"_qs);
    const QList<Wording> problems = aids.takeProblems();
    QCOMPARE(problems.size(), 2);
    QVERIFY(problems.at(0).toString(TextTable::defaults()).contains(u"empty-table.txt"_qs));
    QVERIFY(problems.at(1).toString(TextTable::defaults()).contains(u"hyphen-nl"_qs));
    aids.split(u"boom"_qs);
    QVERIFY(aids.takeProblems().isEmpty());
}

// What a split a teacher writes keeps on the word: the teacher's own, nothing when it is the
// computed one, or a refusal when it is no split of the word.
void TestWordSplit::teachersOwnSplit_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("kept"); // empty: the computed split stands
    const auto row = [](const char *name, const char *word, const char *written, bool taken,
                        const char *kept = "") {
        QTest::newRow(name) << QString::fromUtf8(word) << QString::fromUtf8(written) << taken
                            << QString::fromUtf8(kept);
    };
    row("syllables of one's own", "kamer", "kam-er", true, "kam-er");
    row("sound groups of one's own", "school", "s|ch|oo|l", true, "s|ch|oo|l");
    row("spaces around it", "maan", "  m|a|a|n ", true, "m|a|a|n");
    row("the letters in another case", "Kamer", "kam-er", true, "kam-er");
    row("the computed syllables", "kamer", "ka-mer", true);
    row("the computed split written out", "kamer", "k|a-m|e|r", true);
    row("empty: back to the computed split", "kamer", " ", true);
    row("other letters", "kamer", "ka-mers", false);
    row("a letter left out", "kamer", "ka-mr", false);
    row("no marks", "kamer", "kamer", false);
    row("a mark at the end", "kamer", "ka-mer-", false);
    row("two marks in a row", "kamer", "ka-|mer", false);
}

void TestWordSplit::teachersOwnSplit()
{
    QFETCH(QString, word);
    QFETCH(QString, written);
    QFETCH(bool, taken);
    ReadingAids aids({m_dir.filePath(u"no-table.txt"_qs)});
    const std::optional<QString> kept = aids.ownSplit(word, written);
    QCOMPARE(kept.has_value(), taken);
    if (kept) {
        QTEST(*kept, "kept");
    }
}

QTEST_GUILESS_MAIN(TestWordSplit)
#include "tst_wordsplit.moc"
