// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Word lists in text files: reading them in any encoding and with any separators, refusing what is
// no word list, and writing one.

#include "core/failure.h"
#include "core/texts.h"
#include "core/wordtextfile.h"
#include "failureof.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The words of the file at path, or else the text of its failure as the one entry, so that an
// unexpected refusal shows in the comparison.
QStringList wordsOrFailure(const QString &path)
{
    const Result<QStringList> words = WordTextFile::read(path);
    // failureOf is asked for a text only once the read has failed. The prefix keeps that entry
    // from passing for a word of the list.
    if (words.failed()) {
        return {QStringLiteral("failure: ") + failureOf(words)};
    }
    return words.value();
}

// The bytes of text in the named encoding. The names are the ones listed in
// encodingsAndSeparators_data, where they also title the rows, so a new one needs a branch here. A
// name without a branch ends at the assertion and, in a build without assertions, comes out as
// Latin-1.
QByteArray encoded(const QString &text, const QString &encoding)
{
    const auto utf16 = [&](QStringConverter::Encoding e) {
        // Without the WriteBom flag the encoder writes no byte-order mark, so the branches that
        // want one put it in front themselves.
        QStringEncoder encoder(e, QStringEncoder::Flag::Stateless);
        // encode() hands back a lazy object that refers to the encoder. Making the QByteArray here
        // does the work while the encoder still exists.
        return QByteArray(encoder.encode(text));
    };
    if (encoding == QLatin1String("UTF-8")) {
        return text.toUtf8();
    }
    if (encoding == QLatin1String("UTF-8 with BOM")) {
        return "\xEF\xBB\xBF" + text.toUtf8();
    }
    if (encoding == QLatin1String("UTF-16LE with BOM")) {
        // "kam" becomes FF FE 6B 00 61 00 6D 00. In the big-endian branch below, both the mark and
        // each pair of bytes are the other way round.
        return "\xFF\xFE" + utf16(QStringConverter::Utf16LE);
    }
    if (encoding == QLatin1String("UTF-16BE with BOM")) {
        return "\xFE\xFF" + utf16(QStringConverter::Utf16BE);
    }
    if (encoding == QLatin1String("UTF-16LE without BOM")) {
        return utf16(QStringConverter::Utf16LE);
    }
    if (encoding == QLatin1String("UTF-16BE without BOM")) {
        return utf16(QStringConverter::Utf16BE);
    }
    Q_ASSERT(encoding == QLatin1String("Latin-1"));
    // é and ë each have a single Latin-1 byte, E9 and EB. A character outside Latin-1 would be
    // lost here, so the layouts must keep to that range.
    return text.toLatin1();
}

// Returns void because the check macros leave a function with a plain return. By default such a
// failure ends only this helper: the row is recorded as failed, but the calling test runs on. The
// file is closed when the function ends, so its bytes are there for the read that follows.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Opened without the Text flag, so line ends are compared as they stand on the disk. A file that
// can't be opened gives empty bytes, which no comparison in these tests expects.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The four words every layout of the encodings table holds, two of them with letters outside ASCII.
const QStringList Words = {QStringLiteral("kam"), QStringLiteral("café"), QStringLiteral("de kat"),
                           QStringLiteral("ideeën")};

} // namespace

// Qt Test runs the private slots, and a slot ending in _data fills the table for the slot of the
// same name. The tests that read put bytes into a fresh temporary folder, so no row sees the files
// of another, and compare either the words or the Dutch text of the failure. The export tests go
// the other way and also look at what is left in the folder.
class TestWordTextFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void encodingsAndSeparators_data();
    void encodingsAndSeparators();
    void wordsOfTheText_data();
    void wordsOfTheText();
    void tablesGiveTheirColumnOfWords_data();
    void tablesGiveTheirColumnOfWords();
    void refused_data();
    void refused();
    void largestFileAndLongestLineAreRead();
    void oneLineOfWords_data();
    void oneLineOfWords();
    void exportReadsBack();
    void failedExport_data();
    void failedExport();
};

void TestWordTextFile::encodingsAndSeparators_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Eight spellings of the same four words. The blank in "de kat" shows that a space parts no
    // words, while the blanks around a separator and the empty cells must vanish.
    const QList<std::pair<const char *, QString>> layouts = {
        {"lines", QStringLiteral("kam\ncafé\nde kat\nideeën\n")},
        {"commas", QStringLiteral("kam, café ,de kat,ideeën")},
        {"semicolons", QStringLiteral("kam;café; de kat ;ideeën\n")},
        {"tabs", QStringLiteral("kam\tcafé\tde kat\tideeën")},
        {"mixed", QStringLiteral("kam, café\nde kat;\tideeën\n")},
        {"CRLF and blank lines", QStringLiteral("\r\nkam\r\n\r\ncafé\r\n  \r\nde kat\r\nideeën\r\n\r\n")},
        {"carriage returns alone", QStringLiteral("kam\rcafé\rde kat\rideeën\r")},
        {"empty cells", QStringLiteral("kam,,café;; ;de kat\t\tideeën,\n,,\n")},
    };
    // Seven encodings by eight layouts make 56 rows. The two without a mark hold UTF-16 that the
    // reader has to recognise from the bytes alone.
    for (const char *encoding : {"UTF-8", "UTF-8 with BOM", "UTF-16LE with BOM", "UTF-16BE with BOM",
                                 "UTF-16LE without BOM", "UTF-16BE without BOM", "Latin-1"}) {
        for (const auto &[layout, text] : layouts) {
            QTest::addRow("%s, %s", encoding, layout) << encoded(text, QString::fromLatin1(encoding));
        }
    }
}

void TestWordTextFile::encodingsAndSeparators()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("woorden.txt"));
    writeFile(path, bytes);
    // The table has no column for the answer, since each encoding and layout has to end in the
    // same list.
    QCOMPARE(wordsOrFailure(path), Words);
}

void TestWordTextFile::wordsOfTheText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");

    // 93, 94, 80 and 96 can't start a character in UTF-8, and in Latin-1 they are control
    // characters. The expected words show them read as Windows-1252: 93 and 94 the curly quotes,
    // 80 the euro sign, 96 the dash.
    QTest::addRow("Windows-1252 quotes, dash and euro sign")
        << QByteArray("\x93kam\x94;\x80 5;a\x96z\n")
        << QStringList{QStringLiteral("“kam”"), QStringLiteral("€ 5"), QStringLiteral("a–z")};
    // Between double quotes a doubled quote stands for one, so "zeg ""hoi""" gives zeg "hoi". The
    // empty cell "" gives no word, and the blanks inside " pot " are trimmed as they are outside
    // quotes.
    QTest::addRow("cells in double quotes, a quote doubled inside")
        << QByteArray(R"("kam","de kat" , "zeg ""hoi""",""," pot ")")
        << QStringList{"kam", "de kat", "zeg \"hoi\"", "pot"};
    QTest::addRow("a quote that does not close a cell stays")
        << QByteArray("'s middags, \"hoi\n") << QStringList{"'s middags", "\"hoi"};
    // The literal is cut in two after \x80 because a hexadecimal escape takes in as many
    // hexadecimal digits as follow: the d and e of "de" would become part of it. The cut before
    // "aap" in the next row has the same reason.
    QTest::addRow("no-break and wide spaces around a word are trimmed, inside it they stay")
        << QByteArray("\xC2\xA0kam\xC2\xA0,\xE3\x80\x80"
                      "de\xC2\xA0kat\t")
        << QStringList{"kam", QStringLiteral("de\u00a0kat")};
    // E2 80 A8 is U+2028, C2 85 is U+0085 and E2 80 A9 is U+2029. Each ends a line here just as \n
    // does.
    QTest::addRow("line and paragraph separators, next line")
        << QByteArray("kam\xE2\x80\xA8pot\xC2\x85vis\xE2\x80\xA9"
                      "aap")
        << QStringList{"kam", "pot", "vis", "aap"};
    QTest::addRow("end-of-file marks of an old editor")
        << QByteArray("kam\r\npot\r\n\x1A\x1A") << QStringList{"kam", "pot"};
    // EF BB BF in the middle is U+FEFF. Left in, it would be an unseen first character of "pot",
    // and the word would equal no other "pot".
    QTest::addRow("a byte-order mark inside, where files were joined")
        << QByteArray("kam\n\xEF\xBB\xBFpot\n") << QStringList{"kam", "pot"};
    // The thirty words dilute the control character: it is one of 124 bytes, and the file is still
    // read. In refused_data five among twelve bytes make the file binary, so shortening this text
    // could turn the row into a refusal.
    QStringList many{"kam"};
    QByteArray text("ka\x07m");
    for (int i = 0; i < 30; ++i) {
        text += ",pot";
        many.append(QStringLiteral("pot"));
    }
    QTest::addRow("a stray control character is dropped") << text << many;
}

void TestWordTextFile::wordsOfTheText()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    // With the name .csv, several lines of equally many cells would count as a table and give one
    // column. The rows of this test therefore hold either a single line or a single cell on each
    // line.
    const QString path = dir.filePath(QStringLiteral("woorden.csv"));
    writeFile(path, bytes);
    QTEST(wordsOrFailure(path), "words");
}

void TestWordTextFile::tablesGiveTheirColumnOfWords_data()
{
    // The file name is part of the row because its extension takes part in the choice between a
    // table and a word list.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    const QString csv = QStringLiteral("lijst.csv");
    const QString txt = QStringLiteral("lijst.txt");

    // The header picks the second column and is itself no word, so Nr, Klank and the cells below
    // them are left out.
    QTest::addRow("a header with woord, semicolons and CRLF")
        << csv << QByteArray("Nr;Woord;Klank\r\n1;kam;k-a-m\r\n2;pot;p-o-t\r\n") << QStringList{"kam", "pot"};
    QTest::addRow("a header with word in capitals, commas")
        << csv << QByteArray("Sound,WORD\nk,cat\nd,dog\n") << QStringList{"cat", "dog"};
    QTest::addRow("a German header, tabs")
        << csv << QByteArray("W\xC3\xB6rter\tBild\nBaum\tbaum.png\nHaus\thaus.png")
        << QStringList{"Baum", "Haus"};
    // The comma in "om je haar, netjes" belongs to its cell. Split there, that line would have
    // four cells against three in the others, and lines of different cells are no table.
    QTest::addRow("quoted cells, a separator inside one")
        << csv
        << QByteArray("\"nr\",\"woorden\",\"uitleg\"\n\"1\",\"kam\",\"om je haar, netjes\"\n\"2\",\"de "
                      "kat\",\"miauw\"\n")
        << QStringList{"kam", "de kat"};
    // The line ;; has three cells where the others have two, yet the table stands, because a line
    // without words has no say in it. In ;2 just the cell of the word column is empty, and 2 isn't
    // taken in its place.
    QTest::addRow("empty cells of the column and lines without words left out")
        << csv << QByteArray("woord;x\n\nkam;1\n;2\n;;\npot;3\n") << QStringList{"kam", "pot"};
    QTest::addRow("no known header: the first column, from the first line")
        << csv << QByteArray("kam;1\npot;2\nvis;3\n") << QStringList{"kam", "pot", "vis"};
    QTest::addRow("one column whose first word is woord: a word list")
        << csv << QByteArray("woord\nkam\npot\n") << QStringList{"woord", "kam", "pot"};
    QTest::addRow("one line of words beginning with woord: a word list")
        << csv << QByteArray("woord, kam, pot\n") << QStringList{"woord", "kam", "pot"};
    // The lines have two, one and three cells, so the first word "woord" is no header here but a
    // word like the rest.
    QTest::addRow("lines of different cells: every cell a word")
        << csv << QByteArray("woord, kam\npot\nvis;uil;aap\n")
        << QStringList{"woord", "kam", "pot", "vis", "uil", "aap"};
    // A text file is a table only by its header: lines of words separated by commas, as a teacher
    // types them, stay words; a spreadsheet's file without a header gives its first column.
    QTest::addRow("lines of words in a text file: every word")
        << txt << QByteArray("kam, pan, dak\nvis, mus, uil\n")
        << QStringList{"kam", "pan", "dak", "vis", "mus", "uil"};
    QTest::addRow("the same lines in a spreadsheet's file: the first column")
        << csv << QByteArray("kam, pan, dak\nvis, mus, uil\n") << QStringList{"kam", "vis"};
    QTest::addRow("a header in a text file: its column")
        << txt << QByteArray("nr\twoord\n1\tkam\n2\tpot\n") << QStringList{"kam", "pot"};
}

void TestWordTextFile::tablesGiveTheirColumnOfWords()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    writeFile(path, bytes);
    QTEST(wordsOrFailure(path), "words");
}

void TestWordTextFile::refused_data()
{
    QTest::addColumn<QString>("how"); // "bytes": a file holding them; else how the path is made
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // null: the system's reason for an unreadable file

    const QString binary = QStringLiteral("het bevat binaire gegevens en geen tekst");
    const QString noWords = QStringLiteral("er staan geen woorden in");
    // The message holds the limit as written text. If WordTextFile::MaxSize changes, the "1 MB"
    // here has to change with it, and so does 20000 in tooLong when MaxLineLength changes.
    const auto tooLarge = [](const char *megabytes) {
        return QStringLiteral("het is %1 MB groot, meer dan de 1 MB die het programma leest").arg(megabytes);
    };
    const auto tooLong = [](int line) {
        return QStringLiteral("regel %1 is langer dan 20000 tekens").arg(line);
    };

    // The length is given because the bytes hold nulls. Without it QByteArray would stop at the
    // first one, after the eight bytes of the signature.
    QTest::addRow("a picture") << "bytes" << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20)
                               << binary;
    QTest::addRow("a null character in UTF-16") << "bytes" << QByteArray("\xFF\xFEk\0\0\0m\0", 8) << binary;
    // Three characters of four bytes, without a mark. Taken as UTF-16LE they would be k, a and m
    // with a null after each, which is why the row expects a refusal and not a word.
    QTest::addRow("UTF-32, not misread as UTF-16")
        << "bytes" << QByteArray("k\0\0\0a\0\0\0m\0\0\0", 12) << binary;
    QTest::addRow("control characters without a null")
        << "bytes" << QByteArray("kam\x01\x02\x03\x04\x05pot\n") << binary;
    QTest::addRow("50 MB, by its size") << "sparse" << QByteArray() << tooLarge("50.0");
    // The size is shown with one decimal, so a single byte too many still reads as 1.0.
    QTest::addRow("one byte over the limit")
        << "bytes" << QByteArray(WordTextFile::MaxSize + 1, 'a') << tooLarge("1.0");
    // The reader has to stop by itself once past the limit, as the end never comes. The zeros
    // would also count as binary, so the expected reason fixes the order: size first, then
    // content.
    QTest::addRow("a device without end") << "endless" << QByteArray() << tooLarge("1.0");
    QTest::addRow("a line of 100,000 characters")
        << "bytes"
        << "kam\n" + QByteArray(100000, 'a') + "\npot" << tooLong(2);
    QTest::addRow("one character over the longest line, after CRLF lines")
        << "bytes"
        << "kam\r\n\r\n" + QByteArray(WordTextFile::MaxLineLength + 1, 'a') << tooLong(3);
    QTest::addRow("an empty file") << "bytes" << QByteArray("") << noWords;
    QTest::addRow("separators and blanks only") << "bytes" << QByteArray(" ,; \r\n\t\n,") << noWords;
    QTest::addRow("a byte-order mark only") << "bytes" << QByteArray("\xEF\xBB\xBF") << noWords;
    QTest::addRow("empty quoted cells") << "bytes" << QByteArray("\"\",\"  \"\n") << noWords;
    QTest::addRow("a missing file") << "missing" << QByteArray() << QString();
    QTest::addRow("a folder") << "folder" << QByteArray() << QString();
}

// Makes what the row asks for at path, reads it and compares the failure. For "missing" no branch
// applies, so nothing is made and path leads nowhere.
void TestWordTextFile::refused()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("woorden.txt"));
    if (how == QLatin1String("bytes")) {
        writeFile(path, bytes);
    } else if (how == QLatin1String("sparse")) {
        // Takes no room on the disk, and a read of it whole would take 50 MB of memory.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(50 * 1024 * 1024));
    } else if (how == QLatin1String("endless")) {
        path = QStringLiteral("/dev/zero");
        if (!QFile::exists(path)) {
            QSKIP("No /dev/zero here.");
        }
    } else if (how == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("woorden.txt")));
    }

    const QString text = failureOf(WordTextFile::read(path));
    // A null reason differs from an empty one and means that the wording comes from the system.
    // Just the opening is compared then, plus at least two characters after it, so that a bare
    // full stop doesn't pass for a reason.
    if (reason.isNull()) {
        const QString prefix = QStringLiteral("Het bestand %1 kan niet worden gelezen:\n").arg(path);
        QVERIFY2(text.startsWith(prefix) && text.size() > prefix.size() + 1, qPrintable(text));
    } else {
        // A file that was read but turned down says "geïmporteerd", one that couldn't be read says
        // "gelezen". Passing both values in a single arg() keeps a percent sign in the path from
        // being taken for a place marker.
        QCOMPARE(text, QStringLiteral("Het bestand %1 kan niet worden geïmporteerd:\n%2.").arg(path, reason));
    }
}

void TestWordTextFile::largestFileAndLongestLineAreRead()
{
    // A file of exactly the largest size, its second line exactly the longest.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("woorden.txt"));
    const QByteArray longest(WordTextFile::MaxLineLength, 'a');
    QByteArray bytes = "kam\r\n" + longest + "\r\n";
    qsizetype pots = 0;
    // Each round adds four bytes, so the loop ends with at most three bytes to spare. The line
    // breaks added after it fill those as blank lines, which give no word.
    while (bytes.size() + 4 <= WordTextFile::MaxSize) {
        bytes += "pot\n";
        ++pots;
    }
    bytes += QByteArray(WordTextFile::MaxSize - bytes.size(), '\n');
    QCOMPARE(bytes.size(), WordTextFile::MaxSize);
    writeFile(path, bytes);

    const QStringList words = wordsOrFailure(path);
    // The two extra words are "kam" and the longest line. Its CRLF doesn't count towards its
    // length, or the line would be refused.
    QCOMPARE(words.size(), pots + 2);
    QCOMPARE(words.mid(0, 3), (QStringList{"kam", QString::fromLatin1(longest), "pot"}));
}

void TestWordTextFile::oneLineOfWords_data()
{
    QTest::addColumn<QString>("text");
    // True for a single line with at least two words parted by a comma, semicolon or tab. A line
    // break at the end doesn't make a second line, and a separator without a second word isn't
    // enough.
    QTest::addColumn<bool>("offered");

    QTest::addRow("commas") << "kam, pot, de kat" << true;
    QTest::addRow("semicolons, with a final line break") << "kam;pot\n" << true;
    QTest::addRow("a spreadsheet row: tabs and CRLF") << "kam\tpot\tvis\r\n" << true;
    QTest::addRow("one word, a comma after it") << "kam,\n" << false;
    QTest::addRow("blanks only between the words") << "kam pot" << false;
    QTest::addRow("separators only") << " , ;" << false;
    QTest::addRow("two lines") << "kam, pot\nvis" << false;
    QTest::addRow("one word a line already") << "kam\npot\n" << false;
}

void TestWordTextFile::oneLineOfWords()
{
    QFETCH(QString, text);
    QTEST(WordTextFile::isOneLineOfWords(text), "offered");
}

void TestWordTextFile::exportReadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lijsten/Week 1.txt"));
    // A longer file there before is replaced whole.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lijsten")));
    writeFile(path, QByteArray(500, 'x'));

    // Six entries become four lines: the null and the blank one are dropped and "  kam " is
    // trimmed, while the no-break space inside "de kat" stays.
    const QStringList memo = {QStringLiteral("  kam "),      QString(),
                              QStringLiteral("café"),        QStringLiteral(" \t"),
                              QStringLiteral("de\u00a0kat"), QStringLiteral("zeg \"hoi\"")};
    QVERIFY(WordTextFile::write(memo, path).isEmpty());
    // UTF-8 without a byte-order mark, with \n after each word, the last included. The quotes in
    // zeg "hoi" are neither doubled nor enclosed, and as they don't open the cell the reader
    // leaves them as they are.
    QCOMPARE(readFile(path), QByteArray("kam\ncaf\xC3\xA9\nde\xC2\xA0kat\nzeg \"hoi\"\n"));
    QCOMPARE(wordsOrFailure(path),
             (QStringList{"kam", QStringLiteral("café"), QStringLiteral("de\u00a0kat"), "zeg \"hoi\""}));
    // Hidden files are listed too, so a temporary file left by the export would show up here.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("lijsten"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Week 1.txt"});
}

void TestWordTextFile::failedExport_data()
{
    QTest::addColumn<QString>("blocker"); // what stands where the export goes
    QTest::addColumn<QString>("target");  // the path exported to, in the temporary folder
    QTest::addColumn<QString>("reason");  // null: the system's reason

    QTest::addRow("its folder is a file") << "bestand"
                                          << "bestand/lijst.txt"
                                          << "De map %1/bestand kon niet worden gemaakt";
    QTest::addRow("it is a folder") << "map/"
                                    << "map" << QString();
}

void TestWordTextFile::failedExport()
{
    QFETCH(QString, blocker);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // A slash at the end of blocker asks for a folder, anything else for a file holding "oud".
    if (blocker.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir(dir.path()).mkdir(blocker));
    } else {
        writeFile(dir.filePath(blocker), "oud\n");
    }
    // Taken after the blocker is made and before the export, so that the comparison at the end
    // shows just what the export added or removed.
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QString path = dir.filePath(target);

    const QString text = failureOf(WordTextFile::write({QStringLiteral("kam")}, path));
    const QString prefix = QStringLiteral("Het bestand %1 kan niet worden opgeslagen:\n").arg(path);
    if (reason.isNull()) {
        QVERIFY2(text.startsWith(prefix) && text.size() > prefix.size() + 1, qPrintable(text));
    } else {
        // The %1 in the reason stands for the temporary folder, whose name isn't known when the
        // table is filled.
        QCOMPARE(text, prefix + reason.arg(dir.path()) + QLatin1Char('.'));
    }
    // Nothing written, and no temporary file left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    if (!blocker.endsWith(QLatin1Char('/'))) {
        QCOMPARE(readFile(dir.filePath(blocker)), QByteArray("oud\n"));
    }
}

// The test class with its Q_OBJECT stands in this source file and not in a header, so the moc
// output has to be included below it for the slots to be found.
QTEST_MAIN(TestWordTextFile)
#include "tst_wordtextfile.moc"
