// Reading the word data file: levels, lists, words and the two list boxes.

#include "app/listbox.h"
#include "app/mainunit.h"
#include "testsupport.h"
#include "words/wordlibrary.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Takes the row texts from top to bottom, so comparing the result with a QStringList checks the
// count, the order and the exact blanks of the entries at once.
QStringList entries(const ListBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) {
        texts.append(box->item(i)->text());
    }
    return texts;
}

// Selects a row as the user does: the selection changes and the box's handler runs.
void userSelects(ListBox *box, int row)
{
    // The row is set before the signal goes out, so the handler finds the new row selected. The
    // tests check the form directly after this call, which relies on the handler having finished
    // when the emit returns.
    box->selectRow(row);
    Q_EMIT box->userSelected();
}

// The rows and words picked by number in the tests below depend on the order here: a new level or
// list belongs at the end, or those numbers must change with it. The XML declaration has to follow
// the opening parenthesis directly, because nothing may stand before it in a document. The first
// level holds nine lists, of which seven have a usable name.
const QByteArray Library = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<woordenboek>
  <niveau naam="Niveau 1">
    <lijst naam="Week 1" soort="mkm"><woord>kam</woord><woord>pot</woord><woord>de kat</woord></lijst>
    <lijst naam="Dieren"><woord>hond</woord><woord>  vis </woord><woord/></lijst>
    <lijst naam="Les"><woord>eerste</woord></lijst>
    <lijst naam="Les"><woord>tweede</woord><woord>les</woord></lijst>
    <lijst naam="Les (1)"><woord>haakje</woord></lijst>
    <lijst naam="Spatie " soort="x"><woord>a</woord></lijst>
    <lijst naam="Spatie2 "><woord>b</woord></lijst>
    <lijst naam=""><woord>verborgen</woord></lijst>
    <lijst soort="y"><woord>verborgen</woord></lijst>
  </niveau>
  <niveau naam="Leeg"/>
  <niveau naam="niveau 1"><lijst naam="klein"><woord>x</woord></lijst></niveau>
  <niveau naam="Niveau 1"><lijst naam="tweede niveau"><woord>y</woord></lijst></niveau>
  <niveau naam="Gemengd">
    <lijst naam="Fout"><woord>goed</woord><woord>een <b>vet</b> woord</woord><woord>na</woord></lijst>
    <lijst naam="Cdata"><woord><![CDATA[a<b]]></woord></lijst>
  </niveau>
</woordenboek>
)xml";

} // namespace

// QtTest runs each slot as a test and takes the rows for a slot from the one with the same name
// plus _data. The tests that need a form build their own ProgramFixture and write the word file
// before start(), because starting already reads the file and loads the first list.
class TestWordLevels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void trim_data();
    void trim();
    void listNames_data();
    void listNames();
    void levelsShownAndFirstListLoaded();
    void listEntries();
    void sameListOrLevelAgainLoadsNothing();
    void duplicateNames();
    void bracketsAndBlanksInNames();
    void levelWithoutLists();
    void levelLookupTakesAnyElement();
    void caseSensitiveNames();
    void mixedContentStopsAtTheBadWord();
    void noLevels();
    void missingFile_data();
    void missingFile();
    void moreThanThousandWords();
};

void TestWordLevels::trim_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::addRow("blanks") << "  Week 1 "
                            << "Week 1";
    // The characters U+0001 and U+001F go as well, which QString::trimmed() would leave in place.
    QTest::addRow("control characters") << QStringLiteral("\t\r\n kam\x01\x1f") << "kam";
    // QString::trimmed() counts the no-break space as white space and would remove it, so it can't
    // stand in for WordLibrary::trim().
    QTest::addRow("no-break space stays")
        << QStringLiteral("\u00a0kam\u00a0") << QStringLiteral("\u00a0kam\u00a0");
    QTest::addRow("inner blanks stay") << " de  kat "
                                       << "de  kat";
    QTest::addRow("only blanks") << " \t "
                                 << "";
    QTest::addRow("empty") << ""
                           << "";
}

void TestWordLevels::trim()
{
    QFETCH(QString, text);
    QTEST(WordLibrary::trim(text), "trimmed");
}

void TestWordLevels::listNames_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::addRow("with kind") << "Week 1 (mkm)"
                               << "Week 1";
    QTest::addRow("without kind") << "Dieren"
                                  << "Dieren";
    // The entry is cut at the bracket and the rest is trimmed, whether the bracket holds a kind or
    // belongs to the name itself. That makes "Les (1)" and "Les" the same name.
    QTest::addRow("bracket in the name") << "Les (1)"
                                         << "Les";
    QTest::addRow("no bracket: not trimmed") << "Les "
                                             << "Les ";
    // Cutting at the last bracket would give "a (b)" here.
    QTest::addRow("first bracket counts") << "a (b) (c)"
                                          << "a";
}

void TestWordLevels::listNames()
{
    QFETCH(QString, entry);
    QTEST(WordLibrary::listNameFromEntry(entry), "name");
}

void TestWordLevels::levelsShownAndFirstListLoaded()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    TForm1 &form = fixture.start();

    // The broken list in "Gemengd" gives no message yet: its words are read when that list is
    // loaded, not at the start.
    QCOMPARE(fixture.messages.entries.size(), 0);
    QCOMPARE(entries(form.lbLevels), QStringList({"Niveau 1", "Leeg", "niveau 1", "Niveau 1", "Gemengd"}));
    QCOMPARE(form.lbLevels->selectedRow(), 0);
    QCOMPARE(form.lbLijst->selectedRow(), 0);
    QCOMPARE(form.Current.nNaam, QStringLiteral("Niveau 1"));
    QCOMPARE(form.Current.lNaam, QStringLiteral("Week 1"));
    QCOMPARE(form.Current.lSoort, QStringLiteral("mkm"));
    QCOMPARE(form.Current.iw, 3);
    QCOMPARE(form.Current.hw, 1);
    // Words are stored from index 1, so the three words of "Week 1" are at 1 to 3.
    QCOMPARE(form.Current.woorden[1], QStringLiteral("kam"));
    QCOMPARE(form.Current.woorden[3], QStringLiteral("de kat"));
    QCOMPARE(form.Label8->text(), QStringLiteral("Aantal: 3"));
    QCOMPARE(form.eLijst->text(), QStringLiteral("Week 1"));
    QCOMPARE(form.eSoort->text(), QStringLiteral("mkm"));
    QCOMPARE(form.mWords->toPlainText(), QStringLiteral("kam\npot\nde kat"));
}

void TestWordLevels::listEntries()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    TForm1 &form = fixture.start();

    // Lists without a name are not shown; a kind shows in brackets.
    QCOMPARE(entries(form.lbLijst),
             QStringList({"Week 1 (mkm)", "Dieren", "Les", "Les", "Les (1)", "Spatie  (x)", "Spatie2 "}));
    // Words are read as they stand: not trimmed, an empty word counts.
    userSelects(form.lbLijst, 1);
    QCOMPARE(form.Current.iw, 3);
    QCOMPARE(form.Current.woorden[2], QStringLiteral("  vis "));
    // The third word is the empty <woord/>. QString() compares equal to an empty string, so this
    // holds for a null and for an empty word.
    QCOMPARE(form.Current.woorden[3], QString());
    QCOMPARE(form.Label8->text(), QStringLiteral("Aantal: 3"));
    // "Dieren" has no kind, so the "mkm" shown for "Week 1" must be gone.
    QCOMPARE(form.eSoort->text(), QString());
}

void TestWordLevels::sameListOrLevelAgainLoadsNothing()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    TForm1 &form = fixture.start();

    // Words changed behind the program's back show whether the list was read again.
    form.Current.woorden[1] = QStringLiteral("veranderd");
    // The label already reads "Aantal: 3" after the start. Only with another text in it can the
    // check below show that the selection writes it again.
    form.Label8->setText(QStringLiteral("x"));
    form.btStartStopClick();
    // Makes sure the training is running; otherwise the later check for sStart1 would prove
    // nothing.
    QCOMPARE(form.btStartStop->text(), form.Texts.sStart2);

    userSelects(form.lbLijst, 0);
    QCOMPARE(form.Current.woorden[1], QStringLiteral("veranderd"));
    QCOMPARE(form.Label8->text(), QStringLiteral("Aantal: 3"));
    QCOMPARE(form.btStartStop->text(), form.Texts.sStart1); // the training was stopped

    form.Label8->setText(QStringLiteral("x"));
    userSelects(form.lbLevels, 0);
    QCOMPARE(form.Current.woorden[1], QStringLiteral("veranderd"));
    QCOMPARE(form.Label8->text(), QStringLiteral("Aantal: 3"));
}

void TestWordLevels::duplicateNames()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    TForm1 &form = fixture.start();

    // Either "Les" entry loads the first list of that name.
    userSelects(form.lbLijst, 3);
    QCOMPARE(form.Current.iw, 1);
    QCOMPARE(form.Current.woorden[1], QStringLiteral("eerste"));
    userSelects(form.lbLijst, 2);
    QCOMPARE(form.Current.woorden[1], QStringLiteral("eerste"));

    // The second level named "Niveau 1" shows the lists of the first.
    userSelects(form.lbLevels, 1);
    // The detour over "Leeg" is needed: coming straight from row 0 the name "Niveau 1" would still
    // be the current one, and nothing would be loaded.
    userSelects(form.lbLevels, 3);
    QCOMPARE(form.Current.nNaam, QStringLiteral("Niveau 1"));
    QCOMPARE(entries(form.lbLijst).first(), QStringLiteral("Week 1 (mkm)"));
}

void TestWordLevels::bracketsAndBlanksInNames()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    TForm1 &form = fixture.start();
    userSelects(form.lbLijst, 1); // Dieren: 3 words

    // "Les (1)" reads back as "Les" and loads the list named "Les".
    userSelects(form.lbLijst, 4);
    QCOMPARE(form.Current.lNaam, QStringLiteral("Les"));
    QCOMPARE(form.Current.woorden[1], QStringLiteral("eerste"));

    // "Spatie " with a kind reads back as "Spatie" and loads nothing: the count stays.
    userSelects(form.lbLijst, 5);
    QCOMPARE(form.Current.lNaam, QStringLiteral("Les"));
    QCOMPARE(form.Label8->text(), QStringLiteral("Aantal: 1"));

    // Without a kind the trailing blank stays and the list loads.
    userSelects(form.lbLijst, 6);
    QCOMPARE(form.Current.lNaam, QStringLiteral("Spatie2 "));
    QCOMPARE(form.Current.woorden[1], QStringLiteral("b"));
}

void TestWordLevels::levelWithoutLists()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    TForm1 &form = fixture.start();

    userSelects(form.lbLevels, 1);
    QCOMPARE(form.lbLijst->count(), 0);
    // No list takes the place of "Week 1", and it doesn't stay behind as the current list either.
    QVERIFY(form.Current.xLijst.isNull());
    QCOMPARE(form.Current.iw, 0);
    // The count and the editor keep what the list loaded before showed.
    QCOMPARE(form.Label8->text(), QStringLiteral("Aantal: 3"));
    QCOMPARE(form.eLijst->text(), QStringLiteral("Week 1"));
}

// The level box shows niveau elements only, but the lookup by name accepts another element too.
// Here the lijst named "A" stands before the niveau with that name and is taken as the level, so
// its inner list "binnen" appears instead of "echt".
void TestWordLevels::levelLookupTakesAnyElement()
{
    ProgramFixture fixture;
    fixture.writeWordFile(R"(<w><lijst naam="A"><lijst naam="binnen"><woord>x</woord></lijst></lijst>
        <niveau naam="A"><lijst naam="echt"><woord>y</woord></lijst></niveau></w>)");
    TForm1 &form = fixture.start();
    QCOMPARE(entries(form.lbLevels), QStringList({"A"}));
    QCOMPARE(form.Current.xNivo.nodeName(), QStringLiteral("lijst"));
    QCOMPARE(entries(form.lbLijst), QStringList({"binnen"}));
}

void TestWordLevels::caseSensitiveNames()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    TForm1 &form = fixture.start();
    // A lookup that ignored case would stop at "Niveau 1" and show its seven lists.
    userSelects(form.lbLevels, 2);
    QCOMPARE(form.Current.nNaam, QStringLiteral("niveau 1"));
    QCOMPARE(entries(form.lbLijst), QStringList({"klein"}));
}

void TestWordLevels::mixedContentStopsAtTheBadWord()
{
    ProgramFixture fixture;
    fixture.writeWordFile(Library);
    TForm1 &form = fixture.start();

    // Choosing the level loads its first list, "Fout", at once, so the error comes without a
    // choice in the second box.
    userSelects(form.lbLevels, 4);
    QCOMPARE(fixture.messages.texts(Messages::Kind::Error).size(), 1);
    const QString error = fixture.messages.texts(Messages::Kind::Error).constFirst();
    QVERIFY2(error.contains(QStringLiteral("line 18")), qPrintable(error));
    QCOMPARE(form.Current.lNaam, QStringLiteral("Fout"));
    // Reading ends at the second word, which has an element inside it: "goed" before it is kept
    // and "na" after it isn't read.
    QCOMPARE(form.Current.iw, 1);
    QCOMPARE(form.mWords->toPlainText(), QStringLiteral("goed"));
    QCOMPARE(form.Label8->text(), QStringLiteral("Aantal: 3")); // keeps its previous text

    // A CDATA section is a word like any other.
    userSelects(form.lbLijst, 1);
    QCOMPARE(form.Current.woorden[1], QStringLiteral("a<b"));
}

void TestWordLevels::noLevels()
{
    ProgramFixture fixture;
    // A list directly under the root doesn't make a level, so there is nothing to select and no
    // list to count.
    fixture.writeWordFile("<w><lijst naam='los'/></w>");
    TForm1 &form = fixture.start();
    QCOMPARE(form.lbLevels->count(), 0);
    QCOMPARE(form.lbLijst->count(), 0);
    QVERIFY(form.Current.xNivo.isNull());
    QCOMPARE(form.Label8->text(), QStringLiteral("Aantal:"));
}

void TestWordLevels::missingFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::addRow("missing") << QByteArray() << "No such file";
    QTest::addRow("not well-formed") << QByteArray("<w>\n  <niveau naam='a'>\n</w>\n") << "line 3, column";
}

void TestWordLevels::missingFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    ProgramFixture fixture;
    // A null array means that no file is written. An empty but non-null one would still write a
    // file, so isNull() can't be replaced by isEmpty().
    if (!content.isNull()) {
        fixture.writeWordFile(content);
    }
    TForm1 &form = fixture.start();

    const QStringList errors = fixture.messages.texts(Messages::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.constFirst().contains(fixture.paths().wordFile), qPrintable(errors.constFirst()));
    QVERIFY2(errors.constFirst().contains(reason), qPrintable(errors.constFirst()));
    // These four names don't come from the word file, which couldn't be read in either case.
    QCOMPARE(entries(form.lbLevels), QStringList({"Niveau 1", "Niveau 2", "Niveau 3", "Niveau 4"}));
    QCOMPARE(form.lbLijst->count(), 0);
    QVERIFY(form.Current.xNivo.isNull());

    // Choosing one of the initial levels fails with a message and changes nothing.
    userSelects(form.lbLevels, 1);
    QCOMPARE(fixture.messages.texts(Messages::Kind::Error).size(), 2);
    QVERIFY(form.Current.xNivo.isNull());
    QCOMPARE(form.lbLijst->count(), 0);
}

void TestWordLevels::moreThanThousandWords()
{
    QByteArray xml = "<w><niveau naam='n'><lijst naam='groot'>";
    for (int i = 1; i <= 1003; ++i) {
        xml += "<woord>w" + QByteArray::number(i) + "</woord>";
    }
    // The second list gives the test somewhere to go: choosing "groot" while it is current
    // wouldn't load it again.
    xml += "</lijst><lijst naam='klein'><woord>k</woord></lijst></niveau></w>";
    ProgramFixture fixture;
    fixture.writeWordFile(xml);
    TForm1 &form = fixture.start();

    QCOMPARE(form.Current.iw, 1000);
    // With indexes from 1, the thousandth word is the last one loaded; w1001 to w1003 are left out
    // of the exercise but not out of the editor.
    QCOMPARE(form.Current.woorden[1000], QStringLiteral("w1000"));
    QCOMPARE(form.Label8->text(), QStringLiteral("Aantal: 1000"));
    // The editor keeps every word, so saving the list loses none.
    QCOMPARE(form.mWords->toPlainText().split(QLatin1Char('\n')).size(), 1003);
    const QStringList warnings = fixture.messages.texts(Messages::Kind::Warning);
    QCOMPARE(warnings.size(), 1);
    // The warning gives the full number of words in the list, not the 1000 that were loaded.
    QVERIFY2(warnings.constFirst().contains(QStringLiteral("groot")) &&
                 warnings.constFirst().contains(QStringLiteral("1003")),
             qPrintable(warnings.constFirst()));

    // Loading it again later tells the user nothing new.
    userSelects(form.lbLijst, 1);
    userSelects(form.lbLijst, 0);
    QCOMPARE(fixture.messages.texts(Messages::Kind::Warning).size(), 1);
    QCOMPARE(form.Current.iw, 1000);
}

// The tests use widgets, so the main function made here must create a QApplication. The moc
// include below has to stay after the class, because a Q_OBJECT class declared in a .cpp file gets
// its meta-object code that way.
QTEST_MAIN(TestWordLevels)
#include "tst_wordlevels.moc"
