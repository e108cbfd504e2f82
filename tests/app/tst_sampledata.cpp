// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the word lists and interface texts that ship beside the program, so a slip made while
// editing them (a word in the wrong list, a text missing in one language, a lost line break)
// is caught before a teacher sees it.

#include "core/texts.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// The directory comes from a macro set at build time. Nothing here checks that the file exists; a
// wrong name shows up in load() as "cannot open".
QString dataFile(const char *name)
{
    return QString::fromUtf8(ZORBELIN_DATA_DIR) + QLatin1Char('/') + QString::fromUtf8(name);
}

// Every failure returns a null document after a warning that names the path, so callers have to
// test isNull() before using the result.
QDomDocument load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot open %s", qPrintable(path));
        return {};
    }
    const QByteArray bytes = file.readAll();
    // The check is on the raw bytes because the exact declaration is no longer visible once the
    // text is parsed. It is strict: a byte order mark, a blank line or single quotes before or in
    // the declaration make it fail.
    if (!bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) {
        qWarning("%s does not start with the UTF-8 XML declaration", qPrintable(path));
        return {};
    }
    QDomDocument document;
    QString message;
    int line = 0;
    if (!document.setContent(bytes, &message, &line)) {
        qWarning("%s:%d: %s", qPrintable(path), line, qPrintable(message));
        return {};
    }
    return document;
}

// Looks at direct children only and keeps document order. A null parent gives an empty list, so a
// caller may pass the result of firstChildElement() unchecked and test the list instead.
QList<QDomElement> elementsIn(const QDomElement &parent, const QString &tag)
{
    QList<QDomElement> found;
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
        found << e;
    return found;
}

// A list's kind spells its words letter by letter: m for a consonant, k for a vowel letter.
// "ij" counts as two vowel letters, as children learn it together with "ei".
QString kindOf(const QString &word)
{
    QString kind;
    for (int i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        // In "tijd" the j follows an i and counts as a vowel, which gives mkkm; in "jas" it has
        // nothing before it and gives mkm. The comparison is case-sensitive, so a capital or
        // accented vowel comes out as m.
        const bool vowel = QStringLiteral("aeiou").contains(c) ||
                           (c == QLatin1Char('j') && i > 0 && word.at(i - 1) == QLatin1Char('i'));
        kind += vowel ? QLatin1Char('k') : QLatin1Char('m');
    }
    return kind;
}

// Tells a kind that can be checked against kindOf(), such as "mkm", from one that is free text. An
// empty kind gives false, so a list without the attribute skips the spelling check in wordList().
bool isLetterKind(const QString &kind)
{
    if (kind.isEmpty())
        return false;
    for (const QChar c : kind) {
        if (c != QLatin1Char('m') && c != QLatin1Char('k'))
            return false;
    }
    return true;
}

const char *const ResourcesFile = "zorbelin Resources.xml";

} // namespace

// Qt Test runs initTestCase() first; it fills the members that the other tests only read. A slot
// ending in _data supplies the rows for the test of the same name, which then runs once per row.
class TestSampleData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void wordFileHasLevelsWithUniqueNames();
    void wordList_data();
    void wordList();
    void kindHelperSpellsKnownWords_data();
    void kindHelperSpellsKnownWords();

    void textsAreCompleteInEveryLanguage();
    void everyTextOfTheProgramShipsInEveryLanguage();
    void textsKeepTheLayoutOfTheFirstLanguage_data();
    void textsKeepTheLayoutOfTheFirstLanguage();

private:
    QDomDocument m_words;
    QDomDocument m_texts;
    // Ids in file order, without duplicates. The first one is the reference that the layout test
    // compares the other languages with.
    QStringList m_languages;
    // text name -> language id -> value, in file order of the names
    QStringList m_names;
    QHash<QString, QHash<QString, QString>> m_values;
};

// When a check fails here, Qt Test runs none of the other tests, so they can rely on two parsed
// documents and at least one language.
void TestSampleData::initTestCase()
{
    m_words = load(dataFile("zorbelin.xml"));
    QVERIFY(!m_words.isNull());
    QCOMPARE(m_words.documentElement().tagName(), QStringLiteral("zorbelin"));

    m_texts = load(dataFile(ResourcesFile));
    QVERIFY(!m_texts.isNull());
    const QDomElement root = m_texts.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("resources"));

    // The languages have to be collected before the texts, since the next loop checks the id of
    // each text against this list. If the "languages" element is absent the loop does nothing and
    // the check after it fails.
    for (const QDomElement &language :
         elementsIn(root.firstChildElement(QStringLiteral("languages")), QStringLiteral("language"))) {
        const QString id = language.attribute(QStringLiteral("id"));
        QVERIFY2(!id.isEmpty() && !m_languages.contains(id), qPrintable(id));
        QVERIFY2(!language.text().trimmed().isEmpty(), qPrintable(id));
        m_languages << id;
    }
    QVERIFY(!m_languages.isEmpty());

    for (const QDomElement &data : elementsIn(root, QStringLiteral("data"))) {
        const QString name = data.attribute(QStringLiteral("name"));
        const QString id = data.attribute(QStringLiteral("id"));
        QVERIFY2(!name.isEmpty(), "a text without a name");
        QVERIFY2(m_languages.contains(id), qPrintable(name + QLatin1Char('/') + id));
        // For a name not met before, value() returns an empty hash without inserting one, so the
        // first text of a name passes. A second text with the same name and language would
        // otherwise overwrite the first unnoticed.
        QVERIFY2(!m_values.value(name).contains(id), qPrintable(name + QLatin1Char('/') + id + " twice"));
        const QList<QDomElement> values = elementsIn(data, QStringLiteral("value"));
        // Exactly one value is required, which also makes the call to first() below valid.
        QCOMPARE(values.size(), 1);
        // A name comes back once for each language it is translated into, but is listed once, at
        // its first appearance. The size of m_names is therefore the number of distinct texts.
        if (!m_names.contains(name))
            m_names << name;
        m_values[name][id] = values.first().text();
    }
}

void TestSampleData::wordFileHasLevelsWithUniqueNames()
{
    const QList<QDomElement> levels = elementsIn(m_words.documentElement(), QStringLiteral("niveau"));
    QVERIFY(!levels.isEmpty());
    QSet<QString> levelNames;
    for (const QDomElement &level : levels) {
        const QString name = level.attribute(QStringLiteral("naam"));
        QVERIFY2(!name.trimmed().isEmpty(), "a level without a name");
        QVERIFY2(!levelNames.contains(name), qPrintable(name));
        levelNames << name;

        const QList<QDomElement> lists = elementsIn(level, QStringLiteral("lijst"));
        QVERIFY2(!lists.isEmpty(), qPrintable(name));
        // The set starts empty for each level, so two levels may hold lists of the same name.
        // Within one level the names must differ, which also keeps the "level/list" row names of
        // wordList() distinct.
        QSet<QString> listNames;
        for (const QDomElement &list : lists) {
            const QString listName = list.attribute(QStringLiteral("naam"));
            QVERIFY2(!listName.trimmed().isEmpty(), qPrintable(name));
            QVERIFY2(!listNames.contains(listName), qPrintable(name + QLatin1Char('/') + listName));
            listNames << listName;
        }
    }
}

void TestSampleData::wordList_data()
{
    // A QDomElement is a handle on a node in the tree of m_words, not a copy of it, so the rows
    // are cheap even for long lists.
    QTest::addColumn<QDomElement>("list");
    for (const QDomElement &level : elementsIn(m_words.documentElement(), QStringLiteral("niveau"))) {
        for (const QDomElement &list : elementsIn(level, QStringLiteral("lijst"))) {
            const QString tag = level.attribute(QStringLiteral("naam")) + QLatin1Char('/') +
                                list.attribute(QStringLiteral("naam"));
            QTest::newRow(qPrintable(tag)) << list;
        }
    }
}

void TestSampleData::wordList()
{
    QFETCH(QDomElement, list);

    // Only words inside a list; anything else would be silently dropped by the program.
    for (QDomElement e = list.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        QCOMPARE(e.tagName(), QStringLiteral("woord"));

    // attribute() returns an empty string both for an absent attribute and for an empty one.
    // Leaving "soort" out is allowed, leaving it blank is not, so presence is asked for
    // separately.
    const bool hasKind = list.hasAttribute(QStringLiteral("soort"));
    const QString kind = list.attribute(QStringLiteral("soort"));
    if (hasKind)
        QVERIFY2(!kind.trimmed().isEmpty(), "soort is present but empty");

    const QList<QDomElement> words = elementsIn(list, QStringLiteral("woord"));
    QVERIFY(!words.isEmpty());
    QSet<QString> seen;
    for (const QDomElement &element : words) {
        const QString word = element.text();
        QVERIFY2(!word.isEmpty(), "empty word");
        // simplified() trims the ends and turns inner runs of white space into one space: "de kat"
        // passes, "kat " and "de  kat" do not. The quotes in the message make a stray space at
        // either end visible.
        QVERIFY2(word == word.simplified(), qPrintable(QLatin1Char('"') + word + QLatin1Char('"')));
        QVERIFY2(!seen.contains(word), qPrintable(word + " twice"));
        seen << word;
        // A list of kind "mkm" accepts "kam" but not "slak", which spells mmkm. Kinds with any
        // other letter in them are not compared.
        if (isLetterKind(kind))
            QVERIFY2(kindOf(word) == kind, qPrintable(word + " is " + kindOf(word) + ", not " + kind));
    }
}

void TestSampleData::kindHelperSpellsKnownWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("kind");

    // Expected values are written out by hand, so an error in kindOf() shows here and not as a
    // puzzling failure in a word list. The rows cover consonant clusters, double vowels, "ij", a
    // leading j and a leading vowel.
    QTest::newRow("kam") << QStringLiteral("kam") << QStringLiteral("mkm");
    QTest::newRow("slak") << QStringLiteral("slak") << QStringLiteral("mmkm");
    QTest::newRow("hond") << QStringLiteral("hond") << QStringLiteral("mkmm");
    QTest::newRow("maan") << QStringLiteral("maan") << QStringLiteral("mkkm");
    QTest::newRow("stoep") << QStringLiteral("stoep") << QStringLiteral("mmkkm");
    QTest::newRow("tijd") << QStringLiteral("tijd") << QStringLiteral("mkkm");
    QTest::newRow("jas, j at the start") << QStringLiteral("jas") << QStringLiteral("mkm");
    QTest::newRow("arm") << QStringLiteral("arm") << QStringLiteral("kmm");
}

void TestSampleData::kindHelperSpellsKnownWords()
{
    QFETCH(QString, word);
    QFETCH(QString, kind);
    QCOMPARE(kindOf(word), kind);
}

void TestSampleData::textsAreCompleteInEveryLanguage()
{
    QVERIFY(!m_names.isEmpty());
    for (const QString &name : std::as_const(m_names)) {
        for (const QString &id : std::as_const(m_languages)) {
            // Presence is checked before content, because value() would give an empty string for a
            // missing text too and the message would then be misleading.
            QVERIFY2(m_values.value(name).contains(id), qPrintable(name + " has no " + id + " text"));
            QVERIFY2(!m_values.value(name).value(id).trimmed().isEmpty(),
                     qPrintable(name + QLatin1Char('/') + id + " is empty"));
        }
    }
}

void TestSampleData::everyTextOfTheProgramShipsInEveryLanguage()
{
    // Every text the program shows follows the language: the file has each one, and the Dutch
    // text it ships is the program's own.
    const QString dutch = QStringLiteral("nl");
    QVERIFY(m_languages.contains(dutch));
    for (const TextTable::Field &field : TextTable::fields()) {
        const QString name = QString::fromUtf16(field.name);
        QVERIFY2(m_names.contains(name), qPrintable(name + " is missing"));
        // The comparison is exact, with spaces and '#' marks included, so a default changed in the
        // program has to be changed in the resource file as well.
        QCOMPARE(m_values.value(name).value(dutch), QString::fromUtf16(field.defaultText));
    }
    // The loop has found every field's name in the file. With field names that are all different,
    // equal counts then mean the file holds no text the program does not know.
    QCOMPARE(m_names.size(), TextTable::FieldCount);
}

void TestSampleData::textsKeepTheLayoutOfTheFirstLanguage_data()
{
    QTest::addColumn<QString>("language");
    // The first language is left out, as it would only be compared with itself.
    for (const QString &id : std::as_const(m_languages).mid(1))
        QTest::newRow(qPrintable(id)) << id;
}

void TestSampleData::textsKeepTheLayoutOfTheFirstLanguage()
{
    QFETCH(QString, language);
    const QString first = m_languages.first();

    for (const QString &name : std::as_const(m_names)) {
        const QString original = m_values.value(name).value(first);
        const QString translated = m_values.value(name).value(language);

        // '#' breaks a text into lines; blank lines are part of the layout too.
        const QStringList originalLines = original.split(QLatin1Char('#'));
        const QStringList translatedLines = translated.split(QLatin1Char('#'));
        // split() keeps empty parts, so "a##b" gives three lines with the middle one blank. The
        // counts must be equal before the loop below, which uses one index for both lists.
        QVERIFY2(originalLines.size() == translatedLines.size(),
                 qPrintable(name + " changes the line count"));
        for (int i = 0; i < originalLines.size(); ++i) {
            QVERIFY2(originalLines.at(i).isEmpty() == translatedLines.at(i).isEmpty(),
                     qPrintable(name + QStringLiteral(" line %1").arg(i + 1)));
        }

        // Key captions are shown as they are on the keyboard, in every language.
        for (const QString &key :
             {QStringLiteral("[-]"), QStringLiteral("[+]"), QStringLiteral("[<-]"), QStringLiteral("[->]")}) {
            // Works in one direction: a caption in the first language must also be in the
            // translation, but an extra one in the translation is not reported.
            if (original.contains(key))
                QVERIFY2(translated.contains(key), qPrintable(name + " lost " + key));
        }
        // A message quotes the same values in every language.
        static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
        // Collects the markers %1 to %9 in sorted order, so a translation may move them: "%1 van
        // %2" matches "%2 of %1". Repeats count, so using %1 twice differs from using it once.
        const auto placeholders = [](const QString &text) {
            QStringList found;
            for (const QRegularExpressionMatch &match : placeholder.globalMatch(text)) {
                found.append(match.captured());
            }
            found.sort();
            return found;
        };
        QVERIFY2(placeholders(original) == placeholders(translated),
                 qPrintable(name + " quotes other values"));
        // A label that ends in a colon stays a label.
        if (original.endsWith(QLatin1Char(':')))
            QVERIFY2(translated.endsWith(QLatin1Char(':')), qPrintable(name));
    }
}

// Runs without a GUI application object, so no display is needed. The moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSampleData)
#include "tst_sampledata.moc"
