// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file without a window: the number conversion, reading, and writing that keeps
// everything else a file holds.

#include "core/settingsfile.h"
#include "core/texts.h"
#include "failureof.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using SettingsFile::Setting;

namespace {

// A file that cannot be opened gives the same empty array as an empty one, so a comparison with
// expected bytes fails instead of crashing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Old content is truncated, so rows of a data-driven test can reuse one file name. The QFile
// closes at the end of the scope, which puts the bytes on disk before the caller goes on to read
// or save. A failing QVERIFY returns from this helper only: the test is recorded as failed, but
// the caller's next lines still run.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The values a program with its start-up defaults would save.
QList<Setting> defaults()
{
    // The order matters: the expected files below list their elements in this same order. The
    // empty values of font and taal are written as self-closing elements and read back as empty
    // strings.
    return {{"snelheid", "10"}, {"grootte", "24"},      {"font", ""}, {"tonen", "0"},
            {"wKleur", "0"},    {"aKleur", "12632256"}, {"taal", ""}};
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and pairs each slot ending in
// _data with the one of the same name without it. Most tests put known bytes on disk, call read or
// save, and compare the whole file afterwards, so a change in indentation or in a line end counts
// as a failure too.
class TestSettingsFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stringToInt_data();
    void stringToInt();
    void newFileInMissingFolder();
    void readTakesKnownElementsInOrder();
    void saveKeepsEverythingElse();
    void saveAppendsMissingInOrder_data();
    void saveAppendsMissingInOrder();
    void unreadableFile_data();
    void unreadableFile();
    void unreadableFileReplacedOnlyWhenCopied();
    void badElementRepairedWhenCopied();
    void keepCopy();
    void failedWriteLeavesOldFile();
    void writeValueWithoutNode();

private:
    // One folder serves all tests and is removed together with this object. Tests must therefore
    // use different file names, or one would find what another left behind.
    QTemporaryDir m_dir;
};

// The accepted form is optional spaces, at most one sign, then either decimal digits or a hex
// prefix ($, x, X, 0x, 0X) with hex digits, up to the very end of the text. Anything else gives 0,
// so the result alone does not tell a faulty text from a real "0".
void TestSettingsFile::stringToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("value");

    QTest::addRow("decimal") << "12632256" << 12632256;
    QTest::addRow("zero") << "0" << 0;
    QTest::addRow("leading zeros") << "007" << 7;
    QTest::addRow("leading spaces") << "   42" << 42;
    QTest::addRow("plus sign") << "+5" << 5;
    QTest::addRow("minus sign") << "-5" << -5;
    QTest::addRow("spaces then sign") << "  -17" << -17;
    QTest::addRow("largest") << "2147483647" << 2147483647;
    // The literal 2147483648 does not fit a 32-bit int, so the smallest value is built as
    // -2147483647 - 1. The cast keeps the type equal to that of the column, which Qt Test checks.
    QTest::addRow("smallest") << "-2147483648" << qint32(-2147483647 - 1);
    // A decimal number out of range becomes 0; it is neither held at the limit nor wrapped around
    // to a negative number.
    QTest::addRow("one above largest") << "2147483648" << 0;
    QTest::addRow("one below smallest") << "-2147483649" << 0;
    QTest::addRow("far too large") << "99999999999999999999" << 0;
    QTest::addRow("empty") << "" << 0;
    QTest::addRow("only spaces") << "   " << 0;
    QTest::addRow("only a sign") << "-" << 0;
    QTest::addRow("trailing space") << "10 " << 0;
    QTest::addRow("space after sign") << "- 5" << 0;
    QTest::addRow("letters") << "abc" << 0;
    QTest::addRow("digits then letters") << "12abc" << 0;
    QTest::addRow("decimal point") << "1.5" << 0;
    QTest::addRow("leading tab") << "\t5" << 0;
    QTest::addRow("two signs") << "+-5" << 0;
    // U+0663 is a digit to Unicode-aware checks such as QChar::isDigit, yet it must give 0: only
    // the digits 0 to 9 count.
    QTest::addRow("arabic-indic digit") << QString(QChar(0x0663)) << 0;
    // C0 is 192, so this is 192 * 65536 + 192 * 256 + 192 = 12632256, the same number as in the
    // first row.
    QTest::addRow("dollar hex") << "$C0C0C0" << 12632256;
    QTest::addRow("x hex") << "xff" << 255;
    QTest::addRow("X hex") << "XFF" << 255;
    QTest::addRow("0x hex") << "0x10" << 16;
    QTest::addRow("0X hex") << "0X1a" << 26;
    QTest::addRow("hex after spaces and sign") << "  -$10" << -16;
    // Hex digits fill a 32-bit pattern that is then taken as signed: $FFFFFFFF is -1 and $80000000
    // the smallest value, while 2147483648 in decimal gives 0. A ninth significant digit, as in
    // $100000000, no longer fits and gives 0.
    QTest::addRow("hex fills 32 bits") << "$FFFFFFFF" << -1;
    QTest::addRow("hex sign bit") << "$80000000" << qint32(-2147483647 - 1);
    QTest::addRow("hex beyond 32 bits") << "$100000000" << 0;
    QTest::addRow("hex without digits") << "$" << 0;
    QTest::addRow("0x without digits") << "0x" << 0;
    QTest::addRow("bad hex digit") << "$FG" << 0;
    QTest::addRow("hex with trailing space") << "$FF " << 0;
    // The prefix has to follow the spaces and sign directly. After the first 0 comes another 0
    // here, so the text counts as decimal and the x spoils it.
    QTest::addRow("0x after a zero") << "00x1F" << 0;
}

void TestSettingsFile::stringToInt()
{
    QFETCH(QString, text);
    QTEST(SettingsFile::StringToInt(text), "value");
}

void TestSettingsFile::newFileInMissingFolder()
{
    const QString path = m_dir.filePath("new/folder/zorbelin.xml");
    // A missing file is no problem but simply has no settings, unlike a file that exists and is
    // empty, which unreadableFile_data lists as a problem.
    QVERIFY(SettingsFile::read(path).problem.isEmpty());
    QVERIFY(SettingsFile::read(path).settings.isEmpty());

    // Neither "new" nor "folder" exists yet; save has to create both before it can write the file.
    QVERIFY(SettingsFile::save(path, defaults()).isEmpty());
    QCOMPARE(readAll(path),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                        "<zorbelin version=\"1.0\" creator=\"Het Zorbelin-team - https://zorbelin.org/\">\n"
                        "  <snelheid>10</snelheid>\n"
                        "  <grootte>24</grootte>\n"
                        "  <font/>\n"
                        "  <tonen>0</tonen>\n"
                        "  <wKleur>0</wKleur>\n"
                        "  <aKleur>12632256</aKleur>\n"
                        "  <taal/>\n"
                        "</zorbelin>\n"));
    // What was written reads back as it was given.
    const SettingsFile::ReadResult back = SettingsFile::read(path);
    QVERIFY(back.problem.isEmpty());
    // The lists are compared element by element, so names, values and order all have to survive
    // the round trip.
    QCOMPARE(back.settings, defaults());
}

// Only direct children of the root whose names match exactly are taken. The name of the root does
// not matter, and a repeated element is returned each time it occurs, in the order of the file.
void TestSettingsFile::readTakesKnownElementsInOrder()
{
    const QString path = m_dir.filePath("order.xml");
    writeAll(path, "<instellingen>\n"
                   "  <!-- snelheid in a comment is no setting -->\n"
                   "  <taal>en</taal>\n"
                   "  <Snelheid>5</Snelheid>\n"
                   "  <snelheid extra=\"1\">20</snelheid>\n"
                   "  <onbekend><snelheid>70</snelheid></onbekend>\n"
                   "  <font>Deja &amp; Vu</font>\n"
                   "  <snelheid><![CDATA[30]]></snelheid>\n"
                   "  <grootte/>\n"
                   "</instellingen>\n");
    const SettingsFile::ReadResult result = SettingsFile::read(path);
    QVERIFY(result.problem.isEmpty());
    // Snelheid drops out for its capital and the 70 for being nested in onbekend. The extra
    // attribute does no harm, &amp; is decoded to &, and CDATA counts as ordinary text, which
    // gives the 30.
    const QList<Setting> expected = {
        {"taal", "en"}, {"snelheid", "20"}, {"font", "Deja & Vu"}, {"snelheid", "30"}, {"grootte", ""}};
    QCOMPARE(result.settings, expected);
}

void TestSettingsFile::saveKeepsEverythingElse()
{
    const QString path = m_dir.filePath("keep.xml");
    // The attributes stand out of alphabetical order and the indentation is four spaces where a
    // new file gets two, so a save that sorted or reformatted anything would show in the
    // comparison.
    const QByteArray before = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<!-- made by hand -->\n"
                              "<eigen b=\"2\" a=\"1\" z=\"3\">\n"
                              "    <taal lang=\"x\">nl</taal>\n"
                              "    <!-- a note -->\n"
                              "    <Snelheid>5</Snelheid>\n"
                              "    <extra q=\"1\" p=\"2\">tekst &lt;met&gt; <b>opmaak</b></extra>\n"
                              "    <snelheid>20</snelheid>\n"
                              "    <snelheid>30</snelheid>\n"
                              "    <?pi data?>\n"
                              "</eigen>\n";
    writeAll(path, before);

    // Two of these seven names, snelheid and taal, are already in the file and change in place;
    // the other five are appended. Snelheid with a capital is a different element and keeps its 5.
    QVERIFY(SettingsFile::save(path, {{"snelheid", "11"},
                                      {"grootte", "50"},
                                      {"font", "Ubuntu"},
                                      {"tonen", "-1"},
                                      {"wKleur", "255"},
                                      {"aKleur", "-1"},
                                      {"taal", "fr"}})
                .isEmpty());

    // Known elements keep their places (only the first of two is written); the missing ones follow
    // the last child in their own order, with the file's own indentation.
    QCOMPARE(readAll(path), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<!-- made by hand -->\n"
                                       "<eigen b=\"2\" a=\"1\" z=\"3\">\n"
                                       "    <taal lang=\"x\">fr</taal>\n"
                                       "    <!-- a note -->\n"
                                       "    <Snelheid>5</Snelheid>\n"
                                       "    <extra q=\"1\" p=\"2\">tekst &lt;met&gt; <b>opmaak</b></extra>\n"
                                       "    <snelheid>11</snelheid>\n"
                                       "    <snelheid>30</snelheid>\n"
                                       "    <?pi data?>\n"
                                       "    <grootte>50</grootte>\n"
                                       "    <font>Ubuntu</font>\n"
                                       "    <tonen>-1</tonen>\n"
                                       "    <wKleur>255</wKleur>\n"
                                       "    <aKleur>-1</aKleur>\n"
                                       "</eigen>\n"));
}

void TestSettingsFile::saveAppendsMissingInOrder_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // An element that is present is not moved: grootte stays first, although snelheid comes before
    // it in the defaults.
    QTest::addRow("only grootte") << QByteArray("<zorbelin>\n  <grootte>99</grootte>\n</zorbelin>\n")
                                  << QByteArray(
                                         "<zorbelin>\n  <grootte>24</grootte>\n  <snelheid>10</snelheid>\n"
                                         "  <font/>\n  <tonen>0</tonen>\n  <wKleur>0</wKleur>\n"
                                         "  <aKleur>12632256</aKleur>\n  <taal/>\n</zorbelin>\n");
    // Without whitespace between the children none is added, so the new elements follow directly
    // on the same line. Only a line end after the root is new.
    QTest::addRow("one line stays one line")
        << QByteArray("<r><taal>x</taal><grootte>1</grootte></r>")
        << QByteArray("<r><taal/><grootte>24</grootte><snelheid>10</snelheid><font/><tonen>0</tonen>"
                      "<wKleur>0</wKleur><aKleur>12632256</aKleur></r>\n");
    // An empty root has no indentation to copy, so its children get the two spaces of a new file.
    QTest::addRow("empty root") << QByteArray("<r/>")
                                << QByteArray("<r>\n  <snelheid>10</snelheid>\n  <grootte>24</grootte>\n"
                                              "  <font/>\n  <tonen>0</tonen>\n  <wKleur>0</wKleur>\n"
                                              "  <aKleur>12632256</aKleur>\n  <taal/>\n</r>\n");
}

void TestSettingsFile::saveAppendsMissingInOrder()
{
    QFETCH(QByteArray, before);
    const QString path = m_dir.filePath("append.xml");
    writeAll(path, before);
    QVERIFY(SettingsFile::save(path, defaults()).isEmpty());
    QTEST(readAll(path), "after");
}

// Two kinds of problem are covered. A file that is not well-formed yields no settings at all and
// the message gives a position; a known element with anything but text in it is left out and
// named, while the other settings are still read.
void TestSettingsFile::unreadableFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QList<Setting>>("readable");

    QTest::addRow("not well-formed") << QByteArray(
                                            "<zorbelin>\n  <snelheid>20</snelheid>\n  <grootte>\n</zorbelin>")
                                     << "regel 4, kolom 11" << QList<Setting>();
    QTest::addRow("empty file") << QByteArray() << "regel 1" << QList<Setting>();
    QTest::addRow("two roots") << QByteArray("<a/><b/>") << "regel 1" << QList<Setting>();
    QTest::addRow("known element holds an element")
        << QByteArray("<zorbelin><snelheid>20</snelheid><grootte><x/>30</grootte><taal>en</taal></zorbelin>")
        << "<grootte>" << QList<Setting>{{"snelheid", "20"}, {"taal", "en"}};
    // Even a comment inside a known element makes it unreadable, although CDATA in the same place
    // is accepted.
    QTest::addRow("known element holds a comment")
        << QByteArray("<zorbelin><font>Arial<!-- x --></font></zorbelin>") << "<font>" << QList<Setting>();
}

void TestSettingsFile::unreadableFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    const QString path = m_dir.filePath("unreadable.xml");
    writeAll(path, content);

    const SettingsFile::ReadResult result = SettingsFile::read(path);
    // The problem is kept as a wording and becomes text only with a table of texts. The fragments
    // in the data are Dutch because the default table is used here.
    const QString text = result.problem.toString(TextTable::defaults());
    QVERIFY2(text.contains(problem), qPrintable(text));
    QTEST(result.settings, "readable");
    QVERIFY(result.contentRead);
    // The raw bytes come back even when parsing failed. They are what a caller can pass on to
    // keepCopy, and then to save as leave to replace the file.
    QCOMPARE(result.content, content);

    // Without leave to replace it, saving fails and names the file; the file stays as it was.
    const QString failure = failureOf(SettingsFile::save(path, defaults()));
    QVERIFY2(!failure.isEmpty(), "saving over an unreadable file succeeded");
    QVERIFY2(failure.contains(QDir::toNativeSeparators(path)), qPrintable(failure));
    QCOMPARE(readAll(path), content);
}

// The third argument of save holds the bytes the caller has a copy of. An unreadable file is
// replaced only when it still holds exactly those bytes, so content that changed in the meantime
// is not lost.
void TestSettingsFile::unreadableFileReplacedOnlyWhenCopied()
{
    const QString path = m_dir.filePath("replace.xml");
    const QByteArray broken = "<zorbelin><snelheid>20</snel";
    writeAll(path, broken);

    // Leave given for other bytes than the file holds now: still left alone.
    QVERIFY(SettingsFile::save(path, defaults(), QByteArray("<other/>")).failed());
    QCOMPARE(readAll(path), broken);

    QVERIFY(SettingsFile::save(path, defaults(), broken).isEmpty());
    const SettingsFile::ReadResult back = SettingsFile::read(path);
    QVERIFY(back.problem.isEmpty());
    QCOMPARE(back.settings, defaults());
    // The broken file had no version attribute, so finding one shows that a wholly new file was
    // written.
    QVERIFY(readAll(path).contains("<zorbelin version=\"1.0\" creator="));
}

// A file that is well-formed but has a bad known element is mended in place instead of being
// replaced: the root r and the unknown element keep both survive.
void TestSettingsFile::badElementRepairedWhenCopied()
{
    const QString path = m_dir.filePath("repair.xml");
    const QByteArray bad = "<r><keep>1</keep><grootte>1</grootte><grootte><x/></grootte></r>";
    writeAll(path, bad);
    QVERIFY(SettingsFile::save(path, defaults(), bad).isEmpty());

    const SettingsFile::ReadResult back = SettingsFile::read(path);
    QVERIFY(back.problem.isEmpty());
    // The first grootte gets the value as in any save. The second is bad and would leave the file
    // unreadable, so it is rewritten as well; in saveKeepsEverythingElse the second snelheid is
    // sound and keeps its old value.
    QVERIFY(readAll(path).startsWith("<r><keep>1</keep><grootte>24</grootte><grootte>24</grootte>"));
}

void TestSettingsFile::keepCopy()
{
    const QString path = m_dir.filePath("copy.xml");
    Wording error;
    // The file copy.xml itself does not exist here: the copy is made from the bytes passed in, and
    // the path only supplies the name.
    const QString first = SettingsFile::keepCopy(path, "<broken", &error);
    QCOMPARE(first, path + ".unreadable");
    QCOMPARE(readAll(first), QByteArray("<broken"));

    // The same bytes again reuse the copy; other bytes never overwrite it.
    QCOMPARE(SettingsFile::keepCopy(path, "<broken", &error), first);
    const QString second = SettingsFile::keepCopy(path, "<other", &error);
    QCOMPARE(second, path + ".unreadable-2");
    QCOMPARE(readAll(first), QByteArray("<broken"));
    QCOMPARE(readAll(second), QByteArray("<other"));

    // A copy that cannot be made says why.
    writeAll(m_dir.filePath("plainfile"), "x");
    // The parent of this path is a plain file, so no copy can be created beside it. An empty name
    // as result means failure, and the reason is in error.
    QCOMPARE(SettingsFile::keepCopy(m_dir.filePath("plainfile/copy.xml"), "<broken", &error), QString());
    QVERIFY(!error.isEmpty());
}

void TestSettingsFile::failedWriteLeavesOldFile()
{
    // A folder that is a plain file cannot hold the settings file.
    writeAll(m_dir.filePath("notafolder"), "keep me");
    const QString path = m_dir.filePath("notafolder/zorbelin.xml");
    const QString failure = failureOf(SettingsFile::save(path, defaults()));
    QVERIFY2(!failure.isEmpty(), "saving into a file as folder succeeded");
    // The message opens with the path in the platform's own notation, and the reason follows after
    // the line end. Only the fixed part is compared, since the reason differs between systems.
    QVERIFY2(failure.startsWith("Het bestand " + QDir::toNativeSeparators(path) +
                                " kan niet worden opgeslagen:\n"),
             qPrintable(failure));
    QCOMPARE(readAll(m_dir.filePath("notafolder")), QByteArray("keep me"));

    // The file itself is a folder: the write fails and the folder is untouched.
    const QString folder = m_dir.filePath("folder.xml");
    // The subfolder makes the folder non-empty, so its survival shows that save did not remove or
    // replace the folder to make room for the file.
    QVERIFY(QDir().mkpath(folder + "/inside"));
    QVERIFY(SettingsFile::save(folder, defaults()).failed());
    QVERIFY(QDir(folder + "/inside").exists());

    // A value holding a character that no XML file can hold: written, the file would not read back.
    const QString kept = m_dir.filePath("kept.xml");
    const QByteArray before = "<zorbelin>\n  <font>Ubuntu</font>\n</zorbelin>\n";
    writeAll(kept, before);
    const QString refused = failureOf(SettingsFile::save(kept, {{"font", QStringLiteral("Deja\u0001Vu")}}));
    QVERIFY2(!refused.isEmpty(), "a value no XML file can hold was saved");
    QVERIFY2(refused.startsWith("Het bestand " + QDir::toNativeSeparators(kept) +
                                " kan niet worden opgeslagen:\n") &&
                 refused.contains("niet kan bevatten"),
             qPrintable(refused));
    QCOMPARE(readAll(kept), before);
}

void TestSettingsFile::writeValueWithoutNode()
{
    SettingsFile::writeValue(nullptr, "snelheid", "1"); // must not crash

    XmlTree tree;
    QVERIFY(tree.parse("<r><snelheid>1<!-- c --><b/></snelheid></r>", nullptr));
    // Setting a value replaces the entire content of the element, so the old text, the comment and
    // the nested b all go. The next call finds no grootte and appends one, self-closing because
    // its value is empty.
    SettingsFile::writeValue(tree.root(), "snelheid", "2");
    SettingsFile::writeValue(tree.root(), "grootte", "");
    QCOMPARE(tree.toByteArray(), QByteArray("<r><snelheid>2</snelheid><grootte/></r>\n"));
}

// The generated main creates a QCoreApplication, so the test needs no display. The moc file is
// included below because the class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
