// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the program's XML files, and replacing a file whole.

#include "core/failure.h"
#include "core/xmlfile.h"
#include "failureof.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks that XmlFile::parse refuses entity declarations and places a syntax error by line, and
// that XmlFile::save replaces a file whole. A failed parse throws and a failed save returns its
// failure; failureOf turns either into a text, empty on success. Qt Test calls a _data slot first,
// then runs the slot of the same name once per row.
class TestXmlFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void documentTypes_data();
    void documentTypes();
    void parseErrorNamesLineAndColumn();
    void saveReplacesWholeFile_data();
    void saveReplacesWholeFile();
    void failedWriteKeepsTheOldFile();
};

void TestXmlFile::documentTypes_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("refused");
    QTest::addRow("no declaration") << QByteArray("<w><a/></w>") << false;
    QTest::addRow("declaration without entities")
        << QByteArray("<!DOCTYPE w [<!ELEMENT w ANY>]><w/>") << false;
    QTest::addRow("internal entity") << QByteArray("<!DOCTYPE w [<!ENTITY e \"x\">]><w>&e;</w>") << true;
    QTest::addRow("external entity")
        << QByteArray("<!DOCTYPE w [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><w>&e;</w>") << true;
    // Nothing uses this entity, so its declaration alone must be enough for a refusal.
    QTest::addRow("parameter entity") << QByteArray("<!DOCTYPE w [<!ENTITY % p \"x\">]><w/>") << true;
    // Expanded, b is 4 times 10 letters and the text holds it 6 times: 240 letters.
    QTest::addRow("entity bomb")
        << QByteArray("<!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                      "<w>&b;&b;&b;&b;&b;&b;</w>")
        << true;
}

void TestXmlFile::documentTypes()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, refused);
    const QString text = failureOf([&] { XmlFile::parse(xml, QStringLiteral("/x/woorden.xml")); });
    // An empty text means that parse threw no Failure, so one comparison covers both kinds of row.
    QCOMPARE(!text.isEmpty(), refused);
    if (refused) {
        QVERIFY2(text.contains(QStringLiteral("/x/woorden.xml")) &&
                     text.contains(QStringLiteral("entiteiten")),
                 qPrintable(text));
    }
}

void TestXmlFile::parseErrorNamesLineAndColumn()
{
    const QString text = failureOf([] { XmlFile::parse("<w>\n<a>\n</w>", QStringLiteral("/x/y.xml")); });
    QVERIFY2(text.contains(QStringLiteral("/x/y.xml")) && text.contains(QStringLiteral("regel 3, kolom")),
             qPrintable(text));
}

void TestXmlFile::saveReplacesWholeFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("before");
    // The old file has 16 bytes and the new one 5: writing over it without truncating would leave
    // 11 old bytes at the end.
    QTest::addRow("a longer file is replaced, not written over")
        << "a.xml" << QByteArray("<w>\n  <a/>\n</w>\n");
    // Empty bytes mean that no old file is made, so save has to create x/y itself.
    QTest::addRow("a new file in missing folders") << "x/y/a.xml" << QByteArray();
}

void TestXmlFile::saveReplacesWholeFile()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, before);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    if (!before.isEmpty()) {
        // This block ends before the save, so the destructor has flushed and closed the old file
        // by then.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(before);
    }
    QVERIFY(XmlFile::save("<w/>\n", path).isEmpty());
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("<w/>\n"));
    // No temporary file stays beside it.
    QCOMPARE(QFileInfo(path).dir().entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

void TestXmlFile::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    // The folder the file should go into is a regular file: no write can succeed, even as root.
    const QString blocker = dir.filePath(QStringLiteral("notafolder"));
    QFile block(blocker);
    QVERIFY(block.open(QIODevice::WriteOnly));
    block.close();
    const QString path = blocker + QStringLiteral("/a.xml");
    const QString text = failureOf(XmlFile::save("<w/>\n", path));
    // Only the start is compared; the reason that may follow is left free.
    QVERIFY2(text.startsWith(QStringLiteral("Het bestand ") + QDir::toNativeSeparators(path) +
                             QStringLiteral(" kan niet worden opgeslagen")),
             qPrintable(text));
    QCOMPARE(QFileInfo(blocker).size(), 0);
}

QTEST_GUILESS_MAIN(TestXmlFile)
#include "tst_xmlfile.moc"
