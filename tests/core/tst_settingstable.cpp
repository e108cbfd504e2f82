// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings table without a window: every row read from a file and written back byte for byte,
// the element names and their order, the ranges the values are brought into, and the change
// signals.

#include "core/displaysettings.h"
#include "core/settingsfile.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened gives an empty array, just like an empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Passed to read in place of the fonts of the machine, so that the font named in the test data
// counts as installed wherever the test runs.
const QStringList InstalledFonts = {QStringLiteral("Lesletters")};

} // namespace

// The tests check the table at three levels: the rows themselves, whole files read and saved
// through DisplaySettings, and single values passed to setValue. Each test makes its own
// DisplaySettings, so no value carries over; only the temporary folder is shared.
class TestSettingsTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowsInTheFileOrder();
    void everyRowReadAndSaved();
    void defaultFileAsBefore();
    void valuesBroughtIntoRange_data();
    void valuesBroughtIntoRange();

private:
    QTemporaryDir m_dir;
};

void TestSettingsTable::rowsInTheFileOrder()
{
    // The element names are the files' and never change; a new one comes after all others.
    const QStringList elements = {"snelheid",
                                  "grootte",
                                  "font",
                                  "tonen",
                                  "wKleur",
                                  "aKleur",
                                  "taal",
                                  "woordtijd",
                                  "tempoLeerkracht",
                                  "passend",
                                  "willekeurig",
                                  "leerling",
                                  "vet",
                                  "niveauNummer",
                                  "niveau",
                                  "lijstNummer",
                                  "lijst",
                                  "lijstenMap",
                                  "woordvensterPlaats",
                                  "woordvensterGrootte",
                                  "woordvensterVolScherm",
                                  "woordvensterScherm",
                                  "klankgroepen",
                                  "klankgroepKleur",
                                  "lettergrepen",
                                  "lettergreepKleur",
                                  "eerstInDelen",
                                  "eerstInDelenProcent"};
    // Only the first 28 names are compared, so a setting added at the end passes, while one
    // inserted, renamed or moved among these fails.
    QCOMPARE(SettingsFile::names().mid(0, elements.size()), elements);
    QStringList controls;
    for (int n = 0; n < int(SettingsTable::rows().size()); ++n) {
        const SettingRow &row = SettingsTable::rows()[std::size_t(n)];
        // Each row stands at the place of its setting, and is found by its element.
        QCOMPARE(int(row.setting), n);
        // The addresses are compared, so rowOf has to return the row in the table and not a copy.
        // If two rows shared an element name, the later one would fail here.
        QCOMPARE(SettingsTable::rowOf(row.elementName()), &row);
        QCOMPARE(SettingsFile::names().at(n), row.elementName());
        // A display option is an on/off value with a text and a check box of its own name.
        if (row.label || row.control) {
            // Having either a label or a control is enough to make a row count as an option, and
            // it must then be of the on/off type. The list of controls seen so far catches a check
            // box name used twice.
            QVERIFY2(row.isOption() && row.type == SettingType::OnOff, row.element);
            QVERIFY2(!controls.contains(QLatin1String(row.control)), row.control);
            controls.append(QLatin1String(row.control));
        }
    }
    QCOMPARE(SettingsFile::names().size(), int(SettingsTable::rows().size()));
    // The lookup is case-sensitive and gives a null pointer for an unknown name.
    QCOMPARE(SettingsTable::rowOf(QStringLiteral("Snelheid")), nullptr);
}

void TestSettingsTable::everyRowReadAndSaved()
{
    // QFINDTESTDATA gives an empty string when the file is not found; the check below stops the
    // test there instead of letting it go on with no data.
    const QString source = QFINDTESTDATA("data/every-setting.xml");
    QVERIFY(!source.isEmpty());
    const QByteArray bytes = readAll(source);
    DisplaySettings settings;
    QVERIFY(settings.read(source, InstalledFonts).isEmpty());

    QCOMPARE(settings.speed(), 33);
    QCOMPARE(settings.size(), 57);
    QCOMPARE(settings.font(), QStringLiteral("Lesletters"));
    QCOMPARE(settings.motion(), 3);
    QCOMPARE(settings.wordColour(), QColor(255, 0, 0));
    // A colour keeps all 32 bits of its number; the program sees the colour of the low 24.
    QCOMPARE(settings.value(Setting::BackgroundColour).toUInt(), 0xFFFFFFFFu);
    QCOMPARE(settings.backgroundColour(), QColor(255, 255, 255));
    QCOMPARE(settings.language(), QStringLiteral("de"));
    QCOMPARE(settings.chosenWordTime(), 2500);
    QVERIFY(settings.teacherPace());
    QVERIFY(settings.fitsWord());
    QVERIFY(settings.randomOrder());
    QCOMPARE(settings.learner(), QStringLiteral("Noor & Sam"));
    QVERIFY(!settings.bold());
    const DisplaySettings::ListChoice last = settings.lastList();
    QCOMPARE(last.levelRow, 1);
    QCOMPARE(last.level, QStringLiteral("Tweede"));
    QCOMPARE(last.listRow, 4);
    QCOMPARE(last.list, QStringLiteral("ei en ij (groep 3)"));
    QCOMPARE(settings.listFolder(), QStringLiteral("/home/juf/lijsten"));
    // The optional separates "no place saved" from a real point. Negative coordinates are valid,
    // for instance on a screen above or to the left of the main one, so no number could stand for
    // "none".
    QCOMPARE(settings.wordWindowPlace(), std::optional<QPoint>(QPoint(120, -40)));
    QCOMPARE(settings.wordWindowSize(), QSize(800, 500));
    QVERIFY(settings.wordWindowFullScreen());
    QCOMPARE(settings.wordWindowScreen(), QStringLiteral("HDMI-1"));
    const ReadingLook reading = settings.wordLook(QFont()).reading;
    QCOMPARE(reading.groups, ReadingLook::Groups::Alternating);
    QCOMPARE(reading.groupColour, QColor(0, 255, 0));
    QCOMPARE(reading.syllables, ReadingLook::Syllables::Alternating);
    QCOMPARE(reading.syllableColour, QColor(0, 0, 255));
    QCOMPARE(settings.inPartsShare(), 30);

    // Written into a copy of the file and into a new one alike, every value comes back as it was.
    const QString copy = m_dir.filePath(QStringLiteral("copy.xml"));
    QVERIFY(QFile::copy(source, copy));
    QVERIFY(settings.save(copy).isEmpty());
    // In the copy every element already exists and is rewritten in place, so this shows that the
    // values become the same text again.
    QCOMPARE(readAll(copy), bytes);
    const QString fresh = m_dir.filePath(QStringLiteral("fresh.xml"));
    QVERIFY(settings.save(fresh).isEmpty());
    // Here there is no old file to keep anything from, so the header, order and indentation all
    // come from the program. The test data must therefore have exactly the form of a newly written
    // file.
    QCOMPARE(readAll(fresh), bytes);
}

void TestSettingsTable::defaultFileAsBefore()
{
    // Nothing read, no font installed: the values a program starts with.
    const QString path = m_dir.filePath(QStringLiteral("default.xml"));
    DisplaySettings settings;
    // The file does not exist yet, which is no problem for read. The empty list stands for a
    // machine without fonts, so the saved font does not depend on where the test runs.
    QVERIFY(settings.read(path, {}).isEmpty());
    QVERIFY(settings.save(path).isEmpty());
    QCOMPARE(readAll(path), readAll(QFINDTESTDATA("data/default-settings.xml")));
}

// Each value kept must differ from the one a new DisplaySettings starts with, because the test
// expects exactly one signal. Numbers mostly move to the nearest limit, as speed 81 to 80.
void TestSettingsTable::valuesBroughtIntoRange_data()
{
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QVariant>("given");
    QTest::addColumn<QVariant>("kept");

    QTest::addRow("speed below") << Setting::Speed << QVariant(0) << QVariant(1);
    QTest::addRow("speed above") << Setting::Speed << QVariant(81) << QVariant(80);
    QTest::addRow("size below") << Setting::Size << QVariant(5) << QVariant(10);
    QTest::addRow("size above") << Setting::Size << QVariant(500) << QVariant(120);
    // Motion is not held at the nearest limit: a number beyond the list, such as 5, falls back to
    // -1, as does -3.
    QTest::addRow("motion beyond the list") << Setting::Motion << QVariant(5) << QVariant(-1);
    QTest::addRow("motion below") << Setting::Motion << QVariant(-3) << QVariant(-1);
    QTest::addRow("word time too short") << Setting::ChosenWordTime << QVariant(50) << QVariant(200);
    QTest::addRow("word time too long") << Setting::ChosenWordTime << QVariant(99999) << QVariant(10000);
    QTest::addRow("learner trimmed") << Setting::Learner << QVariant(" Noor ") << QVariant("Noor");
    // Text that is too long is shortened, not refused: 70 letters become the first 60.
    QTest::addRow("learner cut") << Setting::Learner << QVariant(QString(70, QLatin1Char('a')))
                                 << QVariant(QString(60, QLatin1Char('a')));
    // Red is in the lowest byte, then green, then blue: 1 + 2 * 256 + 3 * 65536 = 0x030201. This
    // is the reverse of the usual RRGGBB order.
    QTest::addRow("colour") << Setting::WordColour << QVariant(QColor(1, 2, 3)) << QVariant(0x030201u);
    QTest::addRow("place far off") << Setting::WordWindowPlace << QVariant(QPoint(200000, -200000))
                                   << QVariant(QPoint(100000, -100000));
    // Width and height are limited separately: 10 is raised to 200 while 99999 is lowered to
    // 16384.
    QTest::addRow("size too small and too large")
        << Setting::WordWindowSize << QVariant(QSize(10, 99999)) << QVariant(QSize(200, 16384));
    QTest::addRow("option on") << Setting::RandomOrder << QVariant(true) << QVariant(true);
    QTest::addRow("sound groups beyond the modes") << Setting::SoundGroups << QVariant(7) << QVariant(2);
    QTest::addRow("syllables beyond the modes") << Setting::Syllables << QVariant(4) << QVariant(3);
    QTest::addRow("share in parts too small") << Setting::InPartsShare << QVariant(0) << QVariant(10);
    QTest::addRow("share in parts too large") << Setting::InPartsShare << QVariant(100) << QVariant(90);
    QTest::addRow("speaking beyond the modes") << Setting::Speaking << QVariant(3) << QVariant(2);
    QTest::addRow("words' language trimmed") << Setting::WordLanguage << QVariant(" de ") << QVariant("de");
    QTest::addRow("speech rate too slow") << Setting::SpeechRate << QVariant(-30) << QVariant(-10);
    QTest::addRow("speech rate too fast") << Setting::SpeechRate << QVariant(11) << QVariant(10);
}

void TestSettingsTable::valuesBroughtIntoRange()
{
    QFETCH(Setting, setting);
    QFETCH(QVariant, given);
    QFETCH(QVariant, kept);
    DisplaySettings settings;
    // The spies have to be connected before setValue, since they record only what is emitted from
    // then on.
    QSignalSpy values(&settings, &DisplaySettings::valueChanged);
    QSignalSpy changes(&settings, &DisplaySettings::changed);
    QSignalSpy looks(&settings, &DisplaySettings::wordLookChanged);
    settings.setValue(setting, given);
    QCOMPARE(settings.value(setting), kept);
    QCOMPARE(values.size(), 1);
    QCOMPARE(values.at(0).at(0).value<Setting>(), setting);
    QCOMPARE(changes.size(), 1);
    // Only a value that shapes the word changes its look.
    QCOMPARE(looks.size(), SettingsTable::row(setting).shaping ? 1 : 0);

    // The same value again changes nothing.
    settings.setValue(setting, given);
    // The given value is brought into range before it is compared with the present one. Speed 81
    // is kept as 80; given again it becomes 80 once more and nothing is emitted, whereas comparing
    // the raw 81 with 80 would signal a change.
    QCOMPARE(values.size(), 1);
    QCOMPARE(changes.size(), 1);
}

// No event loop has to run for the spies, because signals within one thread reach them directly
// during setValue.
QTEST_GUILESS_MAIN(TestSettingsTable)
#include "tst_settingstable.moc"
