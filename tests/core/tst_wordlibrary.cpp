// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word library on its own, as the windows use it: what it tells, in which order, and what a
// save leaves in the file. No window is made; the program's core runs without them.

#include "core/texts.h"
#include "core/wordlibrary.h"
#include "failureof.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The tests pick levels and lists by row, so the order here counts: row 0 of the first level is
// "Week 1", row 1 is "Dieren". The fixture holds a list with a kind and lists without one, a word
// with a blank inside it, and a second level with a single list, so that removing that list leaves
// its level empty.
const QByteArray Library = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<woorden>
  <niveau naam="Eerste">
    <lijst naam="Week 1" soort="mkm"><woord>kam</woord><woord>pot</woord><woord>de kat</woord></lijst>
    <lijst naam="Dieren"><woord>hond</woord><woord>vis</woord></lijst>
  </niveau>
  <niveau naam="Tweede"><lijst naam="Les"><woord>een</woord></lijst></niveau>
</woorden>
)xml";

// Every signal of a library, in the order it came, with what the library held when it came.
struct SignalLog
{
    // Only what comes after the log is made is recorded, so a test makes it after the steps it
    // does not want to see. The connections have no context object and last as long as the
    // library, while the lambdas point at this log: the library must not signal once the log is
    // gone, and a copy of the log would stay empty of new entries.
    explicit SignalLog(WordLibrary &library)
    {
        // Each connection below takes its own copy of this lambda, because the local one ends with
        // the constructor. The name is read at the moment of the signal; with no list in force the
        // entry ends in a blank, as in "levelsChanged ".
        const auto record = [this, &library](const QString &what) {
            entries.append(what + QLatin1Char(' ') + library.current().listName());
        };
        QObject::connect(&library, &WordLibrary::aboutToChange,
                         [record] { record(QStringLiteral("aboutToChange")); });
        QObject::connect(&library, &WordLibrary::levelsChanged,
                         [record] { record(QStringLiteral("levelsChanged")); });
        QObject::connect(&library, &WordLibrary::listsChanged,
                         [record] { record(QStringLiteral("listsChanged")); });
        // Logs what the signal carries, not what the library holds. The parts stand between
        // slashes, so an empty kind shows as "Les//een" and an empty list without a name as "//".
        QObject::connect(&library, &WordLibrary::listLoaded,
                         [this](const QString &name, const QString &kind, const QStringList &words) {
                             entries.append(
                                 QStringLiteral("listLoaded %1/%2/%3").arg(name, kind, words.join(u',')));
                         });
        QObject::connect(&library, &WordLibrary::wordCountShown, [this](int count) {
            entries.append(QStringLiteral("wordCountShown %1").arg(count));
        });
    }
    QStringList entries;
};

// Messages are compared as text, so both the expected and the told message are made from this same
// table of defaults.
Texts builtInTexts()
{
    Texts texts;
    TextTable::setDefaults(texts);
    return texts;
}

} // namespace

// Qt Test runs the private slots; a slot ending in _data fills the table of rows for the slot of
// the same name, which then runs once for each row. The tests share no library, only the path of
// the file, and init() puts that file back before each run, so no test depends on what another
// saved.
class TestWordLibrary : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void openChoosesFirstLevelAndList();
    void everyChangeIsToldBeforeItHappens_data();
    void everyChangeIsToldBeforeItHappens();
    void saveWritesTheFileAndKeepsTheList();
    void failures_data();
    void failures();
    void saveTellsAListThatCannotBeLoadedAfterIt();
    void newListNeverReplacesAnother_data();
    void newListNeverReplacesAnother();
    void freeListName_data();
    void freeListName();
    void splitsAndPronunciationsThroughASaveAndAReload_data();
    void splitsAndPronunciationsThroughASaveAndAReload();

private:
    // One folder serves the whole run and goes away with the test object.
    QTemporaryDir m_dir;
    QString m_path;
};

// Runs before each test function and again before each data row. If a check fails here, the test
// itself is not run.
void TestWordLibrary::init()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("zorbelin.xml"));
    QFile file(m_path);
    // Opened without the Text flag, so the bytes on disk are those of Library on every platform;
    // newListNeverReplacesAnother() compares them exactly.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The local QFile closes when the function ends, which flushes the content before a library
    // opens the path.
    file.write(Library);
}

void TestWordLibrary::openChoosesFirstLevelAndList()
{
    WordLibrary library;
    // Connected before open(), so that the signals of opening itself are logged.
    SignalLog log(library);
    QVERIFY(library.open(m_path).isEmpty());

    QVERIFY(library.isOpen());
    QCOMPARE(library.levelEntries(), (QStringList{"Eerste", "Tweede"}));
    // An entry shows the kind in parentheses only when the list has one.
    QCOMPARE(library.listEntries(), (QStringList{"Week 1 (mkm)", "Dieren"}));
    QCOMPARE(library.levelRow(), 0);
    QCOMPARE(library.listRow(), 0);
    QCOMPARE(library.current().wordCount(), 3);
    // A blank inside a word does not divide it: "de kat" is one word, which is why the count is 3
    // and not 4.
    QCOMPARE(library.current().words().at(2), QStringLiteral("de kat"));
    // The boxes are filled before the list is loaded; the count comes last.
    QCOMPARE(log.entries, (QStringList{"levelsChanged ", "aboutToChange ", "listsChanged ",
                                       "listLoaded Week 1/mkm/kam,pot,de kat", "wordCountShown 3"}));
}

void TestWordLibrary::everyChangeIsToldBeforeItHappens_data()
{
    // The number selects a case of the switch in the test function; the two must be kept in step.
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("expected");
    // A training over the loaded list learns of a change while the list is still the one it trains.
    QTest::newRow("other level") << 0
                                 << QStringList{"aboutToChange Week 1", "listsChanged ",
                                                "listLoaded Les//een", "wordCountShown 1"};
    QTest::newRow("other list") << 1
                                << QStringList{"aboutToChange Week 1", "listLoaded Dieren//hond,vis",
                                               "wordCountShown 2"};
    // Choosing the row already loaded sends no listLoaded, so an editor is not filled again, but
    // aboutToChange still comes first.
    QTest::newRow("same list again: only the count")
        << 2 << QStringList{"aboutToChange Week 1", "wordCountShown 3"};
    // After a save the editor shows what the library holds in force: the list as saved, or nothing.
    QTest::newRow("save") << 3
                          << QStringList{"aboutToChange Week 1", "listsChanged Week 1",
                                         "listLoaded Week 1/mkm/kam,pot", "wordCountShown 2"};
    // "Les" is the only list of the second level. With it gone there is nothing to load in its
    // place, so listLoaded carries an empty name, kind and word list, and the count told is 0.
    QTest::newRow("save removing the level's only list")
        << 4 << QStringList{"aboutToChange Les", "listsChanged Les", "listLoaded //", "wordCountShown 0"};
}

void TestWordLibrary::everyChangeIsToldBeforeItHappens()
{
    QFETCH(int, action);
    QFETCH(QStringList, expected);
    WordLibrary library;
    QVERIFY(library.open(m_path).isEmpty());
    // Only this row starts from the second level. The switch is made before the log exists, so its
    // signals do not show among the expected ones.
    if (action == 4) {
        QVERIFY(library.chooseLevel(1).isEmpty());
    }
    SignalLog log(library);
    switch (action) {
    case 0:
        QVERIFY(library.chooseLevel(1).isEmpty());
        break;
    case 1:
        QVERIFY(library.chooseList(1).isEmpty());
        break;
    case 2:
        QVERIFY(library.chooseList(0).isEmpty());
        break;
    case 3:
        // The words given replace the old ones: " kam" and "pot " are trimmed, the empty line is
        // dropped and "de kat" is not among them, which leaves "kam,pot" and a count of 2.
        QVERIFY(
            library.save(QStringLiteral("Week 1"), QStringLiteral("mkm"), {" kam", "pot ", ""}).isEmpty());
        break;
    case 4:
        // Saving a list with no words removes it from its level.
        QVERIFY(library.save(QStringLiteral("Les"), QString(), {}).isEmpty());
        break;
    }
    QCOMPARE(log.entries, expected);
}

void TestWordLibrary::saveWritesTheFileAndKeepsTheList()
{
    WordLibrary library;
    QVERIFY(library.open(m_path).isEmpty());
    QVERIFY(library.chooseList(1).isEmpty());
    // The list loaded takes the new kind and words, and stays loaded.
    QVERIFY(library.save(QStringLiteral("Dieren"), QStringLiteral("zoo"), {"hond", "vis", "kip"}).isEmpty());
    QCOMPARE(library.listEntries(), (QStringList{"Week 1 (mkm)", "Dieren (zoo)"}));
    // The row is still 1: the saved list keeps its place among the lists of the level.
    QCOMPARE(library.listRow(), 1);
    QCOMPARE(library.current().wordCount(), 3);

    // Another library reads what the first one wrote.
    WordLibrary again;
    // The second library shares nothing with the first but the file, so what it shows must have
    // been written to disk.
    QVERIFY(again.open(m_path).isEmpty());
    QVERIFY(again.chooseList(1).isEmpty());
    QCOMPARE(again.current().listName(), QStringLiteral("Dieren"));
    QCOMPARE(again.current().kind(), QStringLiteral("zoo"));
    QCOMPARE(again.current().wordCount(), 3);
    QCOMPARE(again.current().words().at(2), QStringLiteral("kip"));

    // Saved without words, the list is gone and the level's first list is loaded.
    SignalLog log(again);
    QVERIFY(again.save(QStringLiteral("Dieren"), QStringLiteral("zoo"), {}).isEmpty());
    QCOMPARE(again.listEntries(), QStringList{"Week 1 (mkm)"});
    QCOMPARE(again.listRow(), 0);
    // The 3 is the count of "Week 1" (kam, pot, de kat), the list loaded in place of the removed
    // one.
    QCOMPARE(log.entries.last(), QStringLiteral("wordCountShown 3"));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY(!written.contains("Dieren"));
    // The list that was not saved is still in the file with its words.
    QVERIFY(written.contains("<woord>de kat</woord>"));
}

void TestWordLibrary::failures_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("message");
    const Texts texts = builtInTexts();
    // The message names the path as it was set, so the file name here has to match the one given
    // to setPath() in failures().
    QTest::newRow("choose a level without a file")
        << 0 << texts.text(Text::NoWordFile).arg(QStringLiteral("geen.xml"));
    QTest::newRow("save without a level") << 1 << texts.text(Text::Message1);
}

void TestWordLibrary::failures()
{
    QFETCH(int, action);
    QFETCH(QString, message);
    WordLibrary library;
    // Only the path is set and open() is not called, so the library has no levels when it is asked
    // to choose one or to save.
    library.setPath(QStringLiteral("geen.xml"));
    bool told = false;
    // Notes only that the signal came. It must come even though the action fails, unlike a refused
    // saveNew(), which sends no signal at all.
    connect(&library, &WordLibrary::aboutToChange, this, [&told] { told = true; });
    const Outcome outcome =
        action == 0 ? library.chooseLevel(0) : library.save(QStringLiteral("Nieuw"), QString(), {"een"});
    QVERIFY2(outcome.failed(), "no failure");
    QCOMPARE(outcome.message().toString(builtInTexts()), message);
    // A training stops all the same.
    QVERIFY(told);
    QVERIFY(!library.isOpen());
}

void TestWordLibrary::saveTellsAListThatCannotBeLoadedAfterIt()
{
    // Saving the first list empty removes it; the level's next list, loaded in its place, holds a
    // word that is not text.
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<woorden><niveau naam=\"Eerste\">\n"
               "<lijst naam=\"Weg\"><woord>kam</woord></lijst>\n"
               "<lijst naam=\"Fout\"><woord>goed</woord><woord>een <b>vet</b> woord</woord></lijst>\n"
               "</niveau></woorden>\n");
    // Closing flushes the content before the library reads it, and lets the same QFile be opened
    // again further down.
    file.close();
    WordLibrary library;
    // Opening succeeds although the second list is bad, because only the first list is loaded; the
    // bad word is met when its own list is loaded.
    QVERIFY(library.open(m_path).isEmpty());
    SignalLog log(library);

    const Outcome saved = library.save(QStringLiteral("Weg"), QString(), {});
    QVERIFY(saved.failed());
    QCOMPARE(saved.message().toString(builtInTexts()),
             builtInTexts().text(Text::WordNotText).arg(QStringLiteral("woord"), QStringLiteral("3")));
    // The save was written; the words before the bad one are shown, and no count is told.
    QVERIFY(!library.hasUnwrittenChanges());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("Weg"));
    // Loading stops at the bad word: "goed" came before it and is passed on, and the log ends
    // without wordCountShown.
    QCOMPARE(log.entries, (QStringList{"aboutToChange Weg", "listsChanged Weg", "listLoaded Fout//goed"}));
}

void TestWordLibrary::newListNeverReplacesAnother_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal"); // empty: saved
    const Texts texts = builtInTexts();
    const QString exists = texts.text(Text::ListExists);
    // replace() changes the string it is called on, so each row works on a copy of the constant
    // text.
    QTest::newRow("a name of the level")
        << "Dieren" << QString(exists).replace(QStringLiteral("%1"), "Dieren");
    // The refusal names "Dieren" without the blanks: the name is trimmed before it is compared and
    // before it is told.
    QTest::newRow("the same name with blanks around it")
        << " Dieren\t" << QString(exists).replace(QStringLiteral("%1"), "Dieren");
    // A name of blanks only is empty once trimmed, and is refused as no name.
    QTest::newRow("no name") << "  " << texts.text(Text::ListNeedsName);
    // "Les" stands in the second level while the first is the chosen one; a name has to be unique
    // only within its level.
    QTest::newRow("a name of another level only") << "Les" << QString();
    QTest::newRow("a name of its own") << "Vogels " << QString();
}

void TestWordLibrary::newListNeverReplacesAnother()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    WordLibrary library;
    QVERIFY(library.open(m_path).isEmpty());
    SignalLog log(library);
    const Outcome outcome = library.saveNew(name, QStringLiteral("dier"), {"mus", "uil"});
    // Both ways round are caught: a failure where a save was expected differs from the empty
    // refusal, and a save where a refusal was expected stops at the check in the other branch.
    if (outcome.failed()) {
        QCOMPARE(outcome.message().toString(builtInTexts()), refusal);
    } else {
        QVERIFY(outcome.isEmpty());
        QVERIFY2(refusal.isEmpty(), "saved");
    }
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    if (!refusal.isEmpty()) {
        // Nothing changed, not even the list in force.
        QCOMPARE(file.readAll(), Library);
        // Not even aboutToChange is sent, so a refused name does not stop a training that is
        // running.
        QCOMPARE(log.entries, QStringList());
        QCOMPARE(library.current().listName(), QStringLiteral("Week 1"));
        return;
    }
    // Added after the level's lists, and loaded; the others are as they were.
    const QString saved = name.trimmed();
    QCOMPARE(library.listEntries(), (QStringList{"Week 1 (mkm)", "Dieren", saved + " (dier)"}));
    QCOMPARE(library.current().listName(), saved);
    // The last entry is the word count, so listLoaded is the one before it.
    QCOMPARE(log.entries.at(log.entries.size() - 2), QStringLiteral("listLoaded %1/dier/mus,uil").arg(saved));
    const QByteArray written = file.readAll();
    QVERIFY(written.contains("<woord>hond</woord>"));
    QVERIFY(written.contains("<lijst naam=\"Les\">"));
}

void TestWordLibrary::freeListName_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("name");
    QTest::newRow("free") << "Vogels"
                          << "Vogels";
    QTest::newRow("taken") << "Dieren"
                           << "Dieren (2)";
    // Compared as a save writes the name: trimmed, without what a file cannot hold.
    QTest::newRow("taken once trimmed") << " Dieren  "
                                        << "Dieren (2)";
    // The control character is left out before comparing, which makes the name "Dieren", and that
    // is taken.
    QTest::newRow("taken without a control character") << QStringLiteral("Die\u0001ren") << "Dieren (2)";
    // Both "Week 1" and "Week 1 (2)" are taken, the second by the save in the test function, so
    // the count goes on to 3.
    QTest::newRow("the first number taken too") << "Week 1"
                                                << "Week 1 (3)";
}

void TestWordLibrary::freeListName()
{
    QFETCH(QString, base);
    WordLibrary library;
    QVERIFY(library.open(m_path).isEmpty());
    // Done for every row, though only the row with "Week 1" as its base needs it.
    QVERIFY(library.saveNew(QStringLiteral("Week 1 (2)"), QString(), {"x"}).isEmpty());
    QTEST(library.freeListName(base), "name");
}

// A list whose words carry a teacher's split and what a later version stores beside it.
const QByteArray SplitsBefore = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<woorden>
  <niveau naam="Eerste">
    <lijst naam="Week 1" soort="">
      <woord uitspraak="kaamer" splitsing="kam-er" klank="2">kamer</woord>
      <woord splitsing="m|a|a|n">maan</woord>
      <woord>boom</woord>
    </lijst>
  </niveau>
</woorden>
)xml";

// Splits or pronunciations by the word.
using Splits = QHash<QString, QString>;

void TestWordLibrary::splitsAndPronunciationsThroughASaveAndAReload_data()
{
    QTest::addColumn<QStringList>("lines");
    // Keyed by word. A word not named here keeps its split, a value is trimmed before it is
    // stored, and an empty value removes the attribute.
    QTest::addColumn<Splits>("changes");
    QTest::addColumn<Splits>("sayChanges"); // the pronunciations changed
    QTest::addColumn<QByteArray>("words");  // the list's words as the file holds them after the save
    QTest::addColumn<Splits>("splits");     // the splits the list holds, after the save and read again
    QTest::addColumn<Splits>("said");       // its pronunciations, likewise

    const QStringList same{"kamer", "maan", "boom"};
    // The attribute "klank" is in none of the changes below; it stands for data that a save must
    // carry along as it found it.
    const QByteArray kamer = R"(<woord uitspraak="kaamer" splitsing="kam-er" klank="2">kamer</woord>)";
    const QByteArray maan = R"(<woord splitsing="m|a|a|n">maan</woord>)";
    const Splits before{{"kamer", "kam-er"}, {"maan", "m|a|a|n"}};
    const Splits saidBefore{{"kamer", "kaamer"}};
    QTest::newRow("untouched: every attribute stays, in its order")
        << same << Splits() << Splits() << kamer + maan + "<woord>boom</woord>" << before << saidBefore;
    QTest::newRow("a split given") << same << Splits{{"boom", " b|o|o|m "}} << Splits()
                                   << kamer + maan + R"(<woord splitsing="b|o|o|m">boom</woord>)"
                                   << Splits{{"kamer", "kam-er"}, {"maan", "m|a|a|n"}, {"boom", "b|o|o|m"}}
                                   << saidBefore;
    QTest::newRow("a split changed: in its place among the others")
        << same << Splits{{"kamer", "ka-m|er"}} << Splits()
        << QByteArray(R"(<woord uitspraak="kaamer" splitsing="ka-m|er" klank="2">kamer</woord>)") + maan +
               "<woord>boom</woord>"
        << Splits{{"kamer", "ka-m|er"}, {"maan", "m|a|a|n"}} << saidBefore;
    // With the split removed, "maan" has no attribute left and is written as a plain element,
    // while "kamer" keeps its other two.
    QTest::newRow("back to the computed split")
        << same << Splits{{"maan", ""}, {"kamer", ""}} << Splits()
        << QByteArray(
               R"(<woord uitspraak="kaamer" klank="2">kamer</woord><woord>maan</woord><woord>boom</woord>)")
        << Splits() << saidBefore;
    QTest::newRow("a pronunciation given") << same << Splits() << Splits{{"boom", " bohm "}}
                                           << kamer + maan + R"(<woord uitspraak="bohm">boom</woord>)"
                                           << before << Splits{{"kamer", "kaamer"}, {"boom", "bohm"}};
    QTest::newRow("a pronunciation changed: in its place among the others")
        << same << Splits() << Splits{{"kamer", "kahmer"}}
        << QByteArray(R"(<woord uitspraak="kahmer" splitsing="kam-er" klank="2">kamer</woord>)") + maan +
               "<woord>boom</woord>"
        << before << Splits{{"kamer", "kahmer"}};
    // "boom" has no pronunciation to remove, and the empty value must not leave an empty attribute
    // behind.
    QTest::newRow("a pronunciation removed")
        << same << Splits() << Splits{{"kamer", ""}, {"boom", ""}}
        << QByteArray(R"(<woord splitsing="kam-er" klank="2">kamer</woord>)") + maan + "<woord>boom</woord>"
        << before << Splits();
    // "maan" already has a split, which is changed in its place; the new pronunciation goes behind
    // it, although "kamer" has the two the other way round.
    QTest::newRow("a split and a pronunciation of one word: after the attributes it had")
        << same << Splits{{"maan", "m|aa|n"}} << Splits{{"maan", "mahn"}}
        << kamer + R"(<woord splitsing="m|aa|n" uitspraak="mahn">maan</woord><woord>boom</woord>)"
        << Splits{{"kamer", "kam-er"}, {"maan", "m|aa|n"}} << Splits{{"kamer", "kaamer"}, {"maan", "mahn"}};
    // Attributes follow the text of the word and not its position, and the blanks around " maan "
    // do not keep it from being matched.
    QTest::newRow("the words in another order, blanks around one")
        << QStringList{"boom", " maan ", "kamer"} << Splits() << Splits()
        << "<woord>boom</woord>" + maan + kamer << before << saidBefore;
    // No line holds "kamer" any more, so the changes given for it are passed by, and its old
    // attributes do not move to "kamers".
    QTest::newRow("a word changed: a new word without them")
        << QStringList{"kamers", "maan", "boom"} << Splits{{"kamer", "ka-mer"}} << Splits{{"kamer", "kahmer"}}
        << "<woord>kamers</woord>" + maan + "<woord>boom</woord>" << Splits{{"maan", "m|a|a|n"}} << Splits();
    // The first "maan" takes the stored attributes; they are not given out a second time.
    QTest::newRow("a word twice: the second is a new word")
        << QStringList{"maan", "maan"} << Splits() << Splits() << maan + "<woord>maan</woord>"
        << Splits{{"maan", "m|a|a|n"}} << Splits();
}

void TestWordLibrary::splitsAndPronunciationsThroughASaveAndAReload()
{
    QFETCH(QStringList, lines);
    QFETCH(Splits, changes);
    QFETCH(Splits, sayChanges);
    QFETCH(QByteArray, words);
    QFETCH(Splits, splits);
    QFETCH(Splits, said);
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(SplitsBefore);
    file.close();
    WordLibrary library;
    QVERIFY(library.open(m_path).isEmpty());
    QCOMPARE(library.current().writtenSplits(), (Splits{{"kamer", "kam-er"}, {"maan", "m|a|a|n"}}));

    QVERIFY(library.save(QStringLiteral("Week 1"), QString(), lines, changes, sayChanges).isEmpty());
    // Checked on the library that saved and, further down, on one that reads the file afresh, so a
    // difference between memory and disk shows.
    QCOMPARE(library.current().writtenSplits(), splits);
    QCOMPARE(library.current().pronunciations(), said);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QByteArray expected = SplitsBefore;
    // The blank in the search text keeps "<woorden>" from matching, so this finds the first word
    // that has attributes, which is "kamer".
    const qsizetype begin = expected.indexOf("<woord ");
    // The 8 is the length of "</woord>", so the range takes in the last closing tag. "</woorden>"
    // does not match the search text.
    const qsizetype end = expected.lastIndexOf("</woord>") + 8;
    QByteArray indented = words;
    // The rows give the words without space between them. Each word after the first gets a line of
    // its own with six blanks, the indent used in SplitsBefore.
    indented.replace("><woord", ">\n      <woord");
    expected.replace(begin, end - begin, indented);
    // Compared as lists of lines, so that a failure points at the first line that differs.
    QCOMPARE(QString::fromUtf8(written).split(u'\n'), QString::fromUtf8(expected).split(u'\n'));

    WordLibrary again;
    QVERIFY(again.open(m_path).isEmpty());
    QCOMPARE(again.current().writtenSplits(), splits);
    QCOMPARE(again.current().pronunciations(), said);
    // Saved again untouched, the file stays as it is.
    QVERIFY(again.save(QStringLiteral("Week 1"), QString(), again.current().words()).isEmpty());
    // Opened anew so that reading starts at the beginning of what the second save left. That save
    // was given no changes, and the equal bytes show that this keeps splits and pronunciations and
    // does not clear them.
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written);
}

// Makes a main() with a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestWordLibrary)
#include "tst_wordlibrary.moc"
