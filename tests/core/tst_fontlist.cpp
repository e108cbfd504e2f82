// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The order of the font list, with the fonts made for beginning readers first, and the font a
// settings file chooses, on a first run too. The installed fonts are given, so the cases hold
// whatever fonts the machine has.

#include "core/displaysettings.h"
#include "core/fontlist.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestFontList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ordered_data();
    void ordered();
    void fontFromTheSettingsFile_data();
    void fontFromTheSettingsFile();
};

void TestFontList::ordered_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("beginners");

    QTest::addRow("none installed") << QStringList() << QStringList() << 0;
    QTest::addRow("no beginners' font") << QStringList{"Noto Sans", "arial", "DejaVu Sans"}
                                        << QStringList{"arial", "DejaVu Sans", "Noto Sans"} << 0;
    QTest::addRow("Andika before names that sort earlier")
        << QStringList{"DejaVu Sans", "Andika", "Cantarell", "Abyssinica SIL"}
        << QStringList{"Andika", "Abyssinica SIL", "Cantarell", "DejaVu Sans"} << 1;
    // Debian's fonts-sil-andika and fonts-opendyslexic, as fontconfig names their families.
    QTest::addRow("Debian's packages") << QStringList{"OpenDyslexicMono", "Nimbus Sans",      "OpenDyslexic",
                                                      "Andika",           "OpenDyslexicAlta", "Ubuntu"}
                                       << QStringList{"Andika",           "OpenDyslexic", "OpenDyslexicAlta",
                                                      "OpenDyslexicMono", "Nimbus Sans",  "Ubuntu"}
                                       << 4;
    QTest::addRow("the whole set, in its own order")
        << QStringList{"Comic Neue",       "Lexend",       "OpenDyslexicMono",
                       "OpenDyslexicAlta", "OpenDyslexic", "Andika"}
        << QStringList{"Andika",           "OpenDyslexic", "OpenDyslexicAlta",
                       "OpenDyslexicMono", "Lexend",       "Comic Neue"}
        << 6;
    QTest::addRow("without Andika") << QStringList{"Lexend", "Liberation Sans", "OpenDyslexic"}
                                    << QStringList{"OpenDyslexic", "Lexend", "Liberation Sans"} << 2;
    // Only the names as fontconfig spells them count; the rest sort with the others.
    QTest::addRow("names that only look alike")
        << QStringList{"Comic Neue Angular", "andika", "Arial", "Open Dyslexic"}
        << QStringList{"andika", "Arial", "Comic Neue Angular", "Open Dyslexic"} << 0;
    QTest::addRow("letter case decides between equal names")
        << QStringList{"b", "Andika", "B", "a"} << QStringList{"Andika", "a", "B", "b"} << 1;
}

void TestFontList::ordered()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, shown);
    const QStringList result = FontList::ordered(installed);
    QCOMPARE(result, shown);
    QTEST(FontList::beginnersCount(result), "beginners");
}

void TestFontList::fontFromTheSettingsFile_data()
{
    QTest::addColumn<QByteArray>("file"); // null: there is no settings file
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("nextRun");

    const QStringList withAndika{"Andika", "DejaVu Sans", "OpenDyslexic"};
    const QStringList withoutAndika{"DejaVu Sans", "OpenDyslexic"};
    QTest::addRow("first run, Andika installed") << QByteArray() << withAndika << "Andika"
                                                 << "Andika";
    QTest::addRow("first run, Andika not installed") << QByteArray() << withoutAndika << ""
                                                     << "";
    QTest::addRow("first run, no fonts at all") << QByteArray() << QStringList() << ""
                                                << "";
    QTest::addRow("no font element") << QByteArray("<zorbelin><snelheid>20</snelheid></zorbelin>")
                                     << withAndika << "Andika"
                                     << "Andika";
    // What a program that had no font chosen saved.
    QTest::addRow("an empty font element")
        << QByteArray("<zorbelin><font/><taal>nl</taal></zorbelin>") << withAndika << "Andika"
        << "Andika";
    QTest::addRow("spaces only") << QByteArray("<zorbelin><font>  </font></zorbelin>") << withAndika
                                 << "Andika"
                                 << "Andika";
    QTest::addRow("an empty font element, Andika not installed")
        << QByteArray("<zorbelin><font/></zorbelin>") << withoutAndika << ""
        << "";
    QTest::addRow("a stored font is kept")
        << QByteArray("<zorbelin><font>DejaVu Sans</font></zorbelin>") << withAndika << "DejaVu Sans"
        << "DejaVu Sans";
    QTest::addRow("a stored beginners' font")
        << QByteArray("<zorbelin><font>OpenDyslexic</font></zorbelin>") << withAndika << "OpenDyslexic"
        << "OpenDyslexic";
    QTest::addRow("a stored font, then an empty one")
        << QByteArray("<zorbelin><font>DejaVu Sans</font><font/></zorbelin>") << withAndika << "DejaVu Sans"
        << "DejaVu Sans";
    // A stored font that is not installed chooses none, as it always did: the user chose a font. None
    // in force is saved as none, so the next run starts in Andika.
    QTest::addRow("a stored font that is not installed")
        << QByteArray("<zorbelin><font>Comic Sans MS</font></zorbelin>") << withAndika << ""
        << "Andika";
    QTest::addRow("Andika stored, no longer installed")
        << QByteArray("<zorbelin><font>Andika</font></zorbelin>") << withoutAndika << ""
        << "";
    // The part of a damaged file that could be read holds no font.
    QTest::addRow("an unreadable file")
        << QByteArray("<zorbelin><snelheid>20</snelheid><grootte>") << withAndika << "Andika"
        << "Andika";
}

void TestFontList::fontFromTheSettingsFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, installed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("zorbelin.xml"));
    if (!file.isNull()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(file), file.size());
    }
    DisplaySettings settings;
    QSignalSpy changes(&settings, &DisplaySettings::fontChanged);
    settings.read(path, installed);
    QTEST(settings.font(), "font");
    QCOMPARE(changes.isEmpty(), settings.font().isEmpty());

    // Saved and read again: a font in force is stored and kept. None in force stores none, so the
    // next run chooses as a first run does.
    QVERIFY(settings.save(path).isEmpty());
    DisplaySettings again;
    again.read(path, installed);
    QTEST(again.font(), "nextRun");
}

QTEST_MAIN(TestFontList)
#include "tst_fontlist.moc"
