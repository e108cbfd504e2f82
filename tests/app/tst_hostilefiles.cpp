// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three XML files the program reads come from outside: a colleague's file, a download, a disk
// that filled up half-way. Whatever they hold, the start-up finishes, keeps each file's promise and
// touches no other file:
// - word data file: one error message naming the file and the reason; the program goes on;
// - settings file: one warning naming the file, the defaults for what could not be read, and a
//   copy of the file kept as "zorbelin.xml.unreadable";
// - resource file: silence, the built-in texts for what could not be read.

#include "controls.h"
#include "core/settingsfile.h"
#include "core/wordlibrary.h"
#include "testsupport.h"
#include "ui/listbox.h"
#include "ui/mainwindow.h"
#include "ui/program.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>

namespace {

enum class FileKind
{
    Word,
    Settings,
    Resource
};

// What the start-up is to make of a row's file.
enum class Verdict
{
    Reads,  // read as any good file: no message
    Refused // the file's failure promise
};

const QString WordName = QStringLiteral("zorbelin.xml");
const QString SettingsName = QStringLiteral("appdata/zorbelin.xml");
const QString UnreadableName = QStringLiteral("appdata/zorbelin.xml.unreadable");
const QString ResourceName = QStringLiteral("zorbelin Resources.xml");

// Good files of each kind. The bulky rows add their bulk where "<!--bulk-->" stands, so that the
// file's own values stay readable when the reader copes with the bulk.
const QByteArray GoodWords("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<woorden>\n"
                           "  <niveau naam=\"Niveau 1\">\n"
                           "    <lijst naam=\"Week 1\" soort=\"mkm\">\n"
                           "      <woord>kam</woord>\n"
                           "      <woord>\xc3\xa9\xc3\xa9n</woord>\n"
                           "    </lijst>\n"
                           "  </niveau>\n"
                           "<!--bulk-->"
                           "</woorden>\n");
const QByteArray GoodSettings("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                              "<zorbelin>\n"
                              "  <snelheid>33</snelheid>\n"
                              "  <grootte>50</grootte>\n"
                              "<!--bulk-->"
                              "</zorbelin>\n");
const QByteArray GoodResources("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<resources>\n"
                               "  <languages>\n"
                               "    <language id=\"nl\">Nederlands</language>\n"
                               "    <language id=\"en\">English</language>\n"
                               "  </languages>\n"
                               "  <data name=\"sInfo\" id=\"en\"><value>About</value></data>\n"
                               "<!--bulk-->"
                               "</resources>\n");
// Beside a resource file, the settings choose its second language, so that its entries are read.
const QByteArray EnglishSettings("<zorbelin><taal>en</taal></zorbelin>\n");

const QByteArray Bulk("<!--bulk-->");

QByteArray goodFile(FileKind kind)
{
    switch (kind) {
    case FileKind::Word:
        return GoodWords;
    case FileKind::Settings:
        return GoodSettings;
    case FileKind::Resource:
        return GoodResources;
    }
    return QByteArray();
}

QByteArray withBulk(FileKind kind, const QByteArray &bulk)
{
    QByteArray file = goodFile(kind);
    return file.replace(Bulk, bulk);
}

// count small elements of the kind's own sort: the shape that costs a reader the most for its size.
QByteArray manyElements(FileKind kind, qsizetype count)
{
    QByteArray bulk;
    switch (kind) {
    case FileKind::Word:
        bulk = "  <niveau naam=\"Veel\">\n";
        for (qsizetype i = 0; i < count; ++i) {
            bulk += "    <lijst naam=\"L" + QByteArray::number(i) + "\"><woord>w</woord></lijst>\n";
        }
        bulk += "  </niveau>\n";
        break;
    case FileKind::Settings:
        for (qsizetype i = 0; i < count; ++i) {
            bulk += "  <snelheid>" + QByteArray::number(1 + i % 80) + "</snelheid>\n";
        }
        break;
    case FileKind::Resource:
        for (qsizetype i = 0; i < count; ++i) {
            bulk += "  <data name=\"e" + QByteArray::number(i) + "\" id=\"xx\"><value>v</value></data>\n";
        }
        break;
    }
    return bulk;
}

QByteArray fiftyMegabytes(FileKind kind)
{
    const qsizetype target = 50 * 1024 * 1024;
    QByteArray bulk;
    bulk.reserve(target + 200);
    switch (kind) {
    case FileKind::Word:
        bulk += "  <niveau naam=\"Groot\">\n    <lijst naam=\"Alles\">\n";
        while (bulk.size() < target) {
            bulk += "      <woord>woordenschat</woord>\n";
        }
        bulk += "    </lijst>\n  </niveau>\n";
        break;
    case FileKind::Settings:
        while (bulk.size() < target) {
            bulk += "  <opmerking>niet gelezen</opmerking>\n";
        }
        break;
    case FileKind::Resource:
        while (bulk.size() < target) {
            bulk += "  <data name=\"sTitle\" id=\"xx\"><value>titel</value></data>\n";
        }
        break;
    }
    return withBulk(kind, bulk);
}

QByteArray deeplyNested(FileKind kind, int depth)
{
    // Short names keep the file under every size limit, so that the depth is what it tests.
    QByteArray bulk;
    bulk.reserve(qsizetype(depth) * 7);
    for (int i = 0; i < depth; ++i) {
        bulk += "<d>";
    }
    for (int i = 0; i < depth; ++i) {
        bulk += "</d>";
    }
    return withBulk(kind, bulk);
}

QByteArray longAttribute(FileKind kind)
{
    const QByteArray value(10 * 1024 * 1024, 'a');
    switch (kind) {
    case FileKind::Word:
        return withBulk(kind, "  <niveau naam=\"" + value + "\"/>\n");
    case FileKind::Settings:
        return withBulk(kind, "  <font lang=\"" + value + "\">Arial</font>\n");
    case FileKind::Resource:
        return withBulk(kind,
                        "  <data name=\"sTitle\" id=\"en\" note=\"" + value + "\"><value>T</value></data>\n");
    }
    return QByteArray();
}

QByteArray utf16(FileKind kind)
{
    QString text = QString::fromUtf8(goodFile(kind));
    text.replace(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"UTF-16\""));
    QByteArray bytes("\xff\xfe", 2);
    for (const QChar c : std::as_const(text)) {
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

QByteArray badUtf8(FileKind kind)
{
    QByteArray file = goodFile(kind);
    // A lone lead byte and a byte that never occurs in UTF-8, inside an element's text.
    return file.replace(Bulk, "<x>a\xc3(b\xff</x>");
}

QByteArray garbage()
{
    QRandomGenerator random(20240501);
    QByteArray bytes(64 * 1024, Qt::Uninitialized);
    for (char &byte : bytes) {
        byte = char(random.bounded(256));
    }
    return bytes;
}

// A document type declaration in front of the kind's root, and the root's text using its entity.
QByteArray withEntities(FileKind kind, const QByteArray &declarations, const QByteArray &use)
{
    QByteArray file = goodFile(kind);
    const qsizetype rootStart = file.indexOf('<', file.indexOf("?>"));
    const qsizetype nameEnd = file.indexOf('>', rootStart);
    const QByteArray root = file.mid(rootStart + 1, nameEnd - rootStart - 1).split(' ').first();
    file.insert(rootStart, "<!DOCTYPE " + root + " [" + declarations + "]>\n");
    return file.replace(Bulk, "<x>" + use + "</x>");
}

QByteArray billionLaughs(FileKind kind)
{
    QByteArray declarations = "<!ENTITY lol \"lol\">";
    QByteArray previous = "lol";
    for (int level = 1; level <= 9; ++level) {
        const QByteArray name = "lol" + QByteArray::number(level);
        declarations += "<!ENTITY " + name + " \"" + QByteArray("&" + previous + ";").repeated(10) + "\">";
        previous = name;
    }
    return withEntities(kind, declarations, "&" + previous + ";");
}

QByteArray quadraticBlowUp(FileKind kind)
{
    return withEntities(kind, "<!ENTITY big \"" + QByteArray(4000, 'x') + "\">",
                        QByteArray("&big;").repeated(50000));
}

void addRows(FileKind kind)
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Verdict>("outcome");
    // For a refused file: a piece of the reason its message gives (word and settings files).
    QTest::addColumn<QString>("reason");

    const QByteArray good = goodFile(kind);
    const QString notWellFormed =
        kind == FileKind::Word ? QStringLiteral("geen geldig XML-document") : QStringLiteral("regel ");
    QTest::addRow("empty") << QByteArray() << Verdict::Refused << notWellFormed;
    QTest::addRow("truncated") << good.left(good.size() / 2) << Verdict::Refused << notWellFormed;
    QTest::addRow("binary garbage") << garbage() << Verdict::Refused << notWellFormed;
    // The parser's reason in the interface's language, through Qt's own translations, where the file
    // is read after the language was chosen (the settings file is read before).
    QTest::addRow("bad UTF-8") << badUtf8(kind) << Verdict::Refused
                               << (kind == FileKind::Settings ? QStringLiteral("encoded")
                                                              : QStringLiteral("gecodeerd"));
    QTest::addRow("UTF-16 with byte-order mark") << utf16(kind) << Verdict::Reads << QString();
    // The document model takes up to 25 times a file's size, and the time to match: files above
    // 16 MB (a settings file above 1 MB) are refused before they are parsed.
    QTest::addRow("50 MB") << fiftyMegabytes(kind) << Verdict::Refused << QStringLiteral("50.0 MB");
    QTest::addRow("nested 100000 deep")
        << deeplyNested(kind, 100000) << Verdict::Refused << QStringLiteral("diep genest");
    QTest::addRow("10 MB attribute") << longAttribute(kind)
                                     << (kind == FileKind::Settings ? Verdict::Refused : Verdict::Reads)
                                     << QStringLiteral("MB");
    // Some 5 MB: a word data or resource file that size is read; a settings file is not.
    QTest::addRow("100000 elements") << withBulk(kind, manyElements(kind, 100000))
                                     << (kind == FileKind::Settings ? Verdict::Refused : Verdict::Reads)
                                     << QStringLiteral("MB");
    QTest::addRow("internal entity") << withEntities(kind, "<!ENTITY e \"x\">", "&e;") << Verdict::Refused
                                     << QStringLiteral("entiteiten");
    QTest::addRow("external entity") << withEntities(kind, "<!ENTITY e SYSTEM \"file:///etc/passwd\">", "&e;")
                                     << Verdict::Refused << QStringLiteral("entiteiten");
    QTest::addRow("billion laughs") << billionLaughs(kind) << Verdict::Refused
                                    << QStringLiteral("entiteiten");
    QTest::addRow("4000 characters used 50000 times")
        << quadraticBlowUp(kind) << Verdict::Refused << QStringLiteral("entiteiten");
}

// Every file below dir with a digest of its bytes.
QMap<QString, QByteArray> snapshot(const QString &dir)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QByteArray digest = "unreadable";
        if (file.open(QIODevice::ReadOnly)) {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            hash.addData(&file);
            digest = hash.result();
        }
        files.insert(QDir(dir).relativeFilePath(path), digest);
    }
    return files;
}

QByteArray digest(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

// The messages shown, for a failure's report.
QString shown(const MessageLog &messages)
{
    QStringList texts;
    for (const auto &entry : messages.entries) {
        texts.append(entry.second.left(300));
    }
    return texts.join(QStringLiteral("\n---\n"));
}

QStringList items(const QListWidget *box)
{
    QStringList result;
    for (int i = 0; i < box->count(); ++i) {
        result.append(box->item(i)->text());
    }
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Verdict)

class TestHostileFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wordFile_data() { addRows(FileKind::Word); }
    void wordFile();
    void settingsFile_data() { addRows(FileKind::Settings); }
    void settingsFile();
    void resourceFile_data() { addRows(FileKind::Resource); }
    void resourceFile();
};

void TestHostileFiles::wordFile()
{
    QFETCH(QByteArray, content);
    QFETCH(Verdict, outcome);
    QFETCH(QString, reason);

    ProgramFixture fixture;
    fixture.writeWordFile(content);
    content.clear();
    const QMap<QString, QByteArray> before = snapshot(fixture.dir());
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QCOMPARE(snapshot(fixture.dir()), before);

    const QString path = QDir::toNativeSeparators(program.library().path());
    if (outcome == Verdict::Reads) {
        QVERIFY2(fixture.messages.entries.isEmpty(), qPrintable(shown(fixture.messages)));
        QCOMPARE(ui.lbLevels->item(0)->text(), QStringLiteral("Niveau 1"));
        QCOMPARE(items(ui.lbLijst), QStringList{QStringLiteral("Week 1 (mkm)")});
        QCOMPARE(program.library().current().wordCount(), 2);
        QCOMPARE(program.library().current().words().at(1), QStringLiteral("\u00e9\u00e9n"));

        // The bulk of the bulky rows is a level of its own, which the user may choose.
        const int last = ui.lbLevels->count() - 1;
        ui.lbLevels->selectRow(last);
        emit ui.lbLevels->userSelected();
        QVERIFY2(fixture.messages.entries.isEmpty(), qPrintable(shown(fixture.messages)));
        QCOMPARE(program.library().current().levelName(), ui.lbLevels->item(last)->text());
    } else {
        QCOMPARE(fixture.messages.entries.size(), 1);
        const auto &[kind, text] = fixture.messages.entries.first();
        QCOMPARE(kind, Messages::Kind::Error);
        QVERIFY2(text.contains(path) && text.contains(reason), qPrintable(text.left(500)));
        QVERIFY(!program.library().isOpen());

        // The program goes on: choosing a level says again that no word file is loaded.
        fixture.messages.clear();
        emit ui.lbLevels->userSelected();
        QCOMPARE(fixture.messages.texts(Messages::Kind::Error).size(), 1);
    }

    // Closing writes the settings file and nothing else.
    fixture.close();
    QMap<QString, QByteArray> after = snapshot(fixture.dir());
    QVERIFY(after.remove(SettingsName) == 1);
    QCOMPARE(after, before);
}

void TestHostileFiles::settingsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(Verdict, outcome);
    QFETCH(QString, reason);

    ProgramFixture fixture;
    fixture.writeWordFile(GoodWords);
    fixture.writeFile(SettingsName, content);
    const QByteArray contentDigest = digest(content);
    content.clear();
    QMap<QString, QByteArray> expected = snapshot(fixture.dir());
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    const QString path = QDir::toNativeSeparators(program.paths().settingsFile);
    if (outcome == Verdict::Reads) {
        QVERIFY2(fixture.messages.entries.isEmpty(), qPrintable(shown(fixture.messages)));
        QCOMPARE(snapshot(fixture.dir()), expected);
        QCOMPARE(ui.sbSnelheid->value(), 33);
        QCOMPARE(ui.sbGrootte->value(), 50);
    } else {
        QCOMPARE(fixture.messages.entries.size(), 1);
        const auto &[kind, text] = fixture.messages.entries.first();
        QCOMPARE(kind, Messages::Kind::Warning);
        QVERIFY2(text.contains(path) && text.contains(reason), qPrintable(text.left(500)));
        QVERIFY2(text.contains(QDir::toNativeSeparators(fixture.dir() + QLatin1Char('/') + UnreadableName)),
                 qPrintable(text.left(500)));
        // The defaults, and the unreadable file kept whole beside a copy of it.
        QCOMPARE(ui.sbSnelheid->value(), 10);
        QCOMPARE(ui.sbGrootte->value(), 24);
        expected.insert(UnreadableName, contentDigest);
        QCOMPARE(snapshot(fixture.dir()), expected);
    }

    // Closing writes a settings file that reads cleanly; the copy stays.
    fixture.close();
    QCOMPARE(fixture.messages.entries.size(), outcome == Verdict::Reads ? 0 : 1);
    const SettingsFile::ReadResult reread = SettingsFile::read(program.paths().settingsFile);
    QVERIFY(reread.problem.isEmpty());
    QMap<QString, QByteArray> after = snapshot(fixture.dir());
    QVERIFY(after.remove(SettingsName) == 1);
    expected.remove(SettingsName);
    QCOMPARE(after, expected);
}

void TestHostileFiles::resourceFile()
{
    QFETCH(QByteArray, content);
    QFETCH(Verdict, outcome);

    ProgramFixture fixture;
    fixture.writeWordFile(GoodWords);
    fixture.writeFile(SettingsName, EnglishSettings);
    fixture.writeFile(ResourceName, content);
    content.clear();
    const QMap<QString, QByteArray> before = snapshot(fixture.dir());
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    QVERIFY2(fixture.messages.entries.isEmpty(), qPrintable(shown(fixture.messages)));
    QCOMPARE(snapshot(fixture.dir()), before);
    if (outcome == Verdict::Reads) {
        QCOMPARE(ui.cbLanguages->count(), 2);
        QCOMPARE(program.texts().current().text(Text::Info), QStringLiteral("About"));
    } else {
        QCOMPARE(ui.cbLanguages->count(), 0);
        QCOMPARE(program.texts().current().text(Text::Info), QStringLiteral("Info"));
    }
    // The start-up ran to its end.
    QCOMPARE(program.library().current().wordCount(), 2);

    fixture.close();
    QVERIFY2(fixture.messages.entries.isEmpty(), qPrintable(shown(fixture.messages)));
    QMap<QString, QByteArray> after = snapshot(fixture.dir());
    QCOMPARE(after.value(ResourceName), before.value(ResourceName));
    QCOMPARE(after.keys(), before.keys());
}

QTEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
