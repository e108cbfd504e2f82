// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlibrary.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/failure.h"
#include "core/listsaver.h"
#include "core/texts.h"
#include "core/wordfilewriter.h"
#include "core/xmlfile.h"

#include <QDir>
#include <QDomDocument>
#include <QXmlStreamReader>

namespace {

// Notes, token by token, where the content of each element child of the document element begins
// and ends, in characters of the text as the reader counts them (UTF-16 units).
class ContentPlaces
{
public:
    void note(const QXmlStreamReader &reader)
    {
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartDocument: {
            const QStringView encoding = reader.documentEncoding();
            m_utf8 = encoding.isEmpty() || encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
            break;
        }
        case QXmlStreamReader::StartElement:
            // The reader stands just after the start tag.
            if (++m_depth == 2) {
                m_start = reader.characterOffset();
                if (m_firstLevel < 0 && reader.name() == WordData::Niveau &&
                    !reader.attributes().value(WordData::Naam).isEmpty()) {
                    m_firstLevel = m_places.size();
                }
            }
            break;
        case QXmlStreamReader::Invalid:
            m_invalid = true;
            break;
        case QXmlStreamReader::EndElement:
            // The reader stands just after the end tag, which begins at the last '<' before it; an
            // empty element's start and end tag are one.
            if (m_depth-- == 2) {
                m_places.append({m_start, reader.characterOffset()});
            }
            break;
        default:
            break;
        }
    }

    // The places in bytes of text: each from the first byte of the content to the '<' of the end
    // tag, an empty element's empty. Empty when text is not in UTF-8 without a byte order mark.
    QList<std::pair<qsizetype, qsizetype>> inBytes(const QByteArray &text) const
    {
        const auto startsWith = [&text](const char *bytes, qsizetype size) {
            return text.size() >= size && text.startsWith(QByteArrayView(bytes, size));
        };
        if (!m_utf8 || startsWith("\xEF\xBB\xBF", 3) || startsWith("\xFE\xFF", 2) ||
            startsWith("\xFF\xFE", 2) || text.left(4).contains('\0')) {
            return {};
        }
        QList<std::pair<qsizetype, qsizetype>> places;
        qsizetype byte = 0;
        qint64 character = 0;
        // The byte at which character `at` begins.
        const auto advanceTo = [&](qint64 at) {
            while (character < at && byte < text.size()) {
                const auto lead = static_cast<unsigned char>(text.at(byte));
                const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
                character += length == 4 ? 2 : 1; // beyond the BMP a surrogate pair
                byte += length;
            }
            return byte;
        };
        for (const auto &[start, end] : m_places) {
            const qsizetype from = advanceTo(start);
            const qsizetype after = advanceTo(end);
            qsizetype to = after;
            if (end > start) {
                to = text.lastIndexOf('<', after - 1);
            }
            // Each place lies between the '>' of a start tag and the "</" of an end tag; text whose
            // characters the reader counted otherwise is read whole.
            const bool between =
                from > 0 && text.at(from - 1) == '>' &&
                (to == from || (to >= from && to + 1 < text.size() && text.at(to + 1) == '/'));
            if (!between) {
                return {};
            }
            places.append({from, to});
        }
        return places;
    }

    // The place of the first level that the level box shows; -1 for none.
    qsizetype firstLevel() const { return m_firstLevel; }
    // Whether the reader found the text not well-formed.
    bool invalid() const { return m_invalid; }

private:
    QList<std::pair<qint64, qint64>> m_places;
    qsizetype m_firstLevel = -1;
    bool m_invalid = false;
    qint64 m_start = 0;
    int m_depth = 0;
    bool m_utf8 = false;
};

// text with the bytes in `places` but the one at `kept` blanked out, so that each place holds
// white space alone: every character becomes a blank and line breaks stay, so every line and
// column outside the places, and in the one kept, is where it was.
QByteArray blankedOut(const QByteArray &text, const QList<std::pair<qsizetype, qsizetype>> &places,
                      qsizetype kept)
{
    QByteArray result;
    result.reserve(text.size());
    qsizetype copied = 0;
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (i == kept) {
            continue;
        }
        const auto [from, to] = places.at(i);
        result.append(text.constData() + copied, from - copied);
        for (qsizetype byte = from; byte < to; ++byte) {
            const char c = text.at(byte);
            const auto u = static_cast<unsigned char>(c);
            if (c == '\n' || c == '\r') {
                result.append(c);
            } else if (u < 0x80 || (u >= 0xC0 && u < 0xF0)) {
                result.append(' ');
            } else if (u >= 0xF0) {
                result.append("  ", 2); // a surrogate pair
            }                           // else a continuation byte
        }
        copied = to;
    }
    result.append(text.constData() + copied, text.size() - copied);
    return result;
}

} // namespace

WordLibrary::WordLibrary(QObject *parent) : QObject(parent) {}

Outcome WordLibrary::open(const QString &path)
{
    m_path = path;
    // The writer learns the attribute order from the very bytes the document is parsed from, in
    // the pass that checks them before parsing: a large file is read twice instead of three times.
    // The document model holds only the first level's content, parsed from the text with the
    // other content blanked out, after the check has found the whole text well-formed.
    XmlDocumentWriter writer = WordFileWriter::toNote();
    ContentPlaces places;
    QList<std::pair<qsizetype, qsizetype>> contents;
    bool partly = false;
    try {
        QByteArray source = XmlFile::readBytes(path);
        m_document = XmlFile::parse(
            source, path,
            [&writer, &places](const QXmlStreamReader &reader) {
                writer.note(reader);
                places.note(reader);
            },
            [&]() -> QByteArray {
                contents = places.inBytes(source);
                const qsizetype first = places.firstLevel();
                if (places.invalid() || first < 0 || first >= contents.size()) {
                    return {};
                }
                return blankedOut(source, contents, first);
            },
            &partly);
        m_source = std::move(source);
    } catch (const Failure &failure) {
        return Outcome::failure(failure.wording());
    }
    m_contents = std::move(contents);
    m_open = true;
    m_unwritten = false;
    m_writer = std::move(writer);
    m_levels = WordData::levels(m_document.documentElement());
    // Else the document holds every level until the start-up has chosen one (releaseOtherLevels).
    m_held = partly && !m_levels.isEmpty() ? m_levels.first().element : QDomElement();
    m_heldNotes = m_held.isNull() ? XmlDocumentWriter::Notes() : m_writer.notesWithin(m_held);
#ifdef __GLIBC__
    // What the check and the parse read, blanks included, was many blocks, which glibc keeps for the
    // process unless asked to give them back.
    malloc_trim(0);
#endif
    m_levelRow = -1;
    emit levelsChanged();
    return chooseLevel(0);
}

QStringList WordLibrary::levelEntries() const
{
    QStringList entries;
    for (const WordData::Entry &level : m_levels) {
        entries.append(level.text);
    }
    return entries;
}

QStringList WordLibrary::listEntries() const
{
    QStringList entries;
    for (const WordData::Entry &list : m_lists) {
        entries.append(list.text);
    }
    return entries;
}

bool WordLibrary::hasList(const QString &name) const
{
    return std::any_of(m_lists.cbegin(), m_lists.cend(), [&name](const WordData::Entry &list) {
        return getAttribute(list.element, QStringLiteral("naam")) == name;
    });
}

int WordLibrary::listRow() const
{
    for (int row = 0; row < m_lists.size(); ++row) {
        if (m_lists.at(row).element == m_current.list()) {
            return row;
        }
    }
    return -1;
}

Outcome WordLibrary::chooseLevel(int row)
{
    emit aboutToChange();
    if (row < 0) {
        return Outcome();
    }
    if (!m_open) {
        return Outcome::failure(Wording(Text::NoWordFile, {QDir::toNativeSeparators(m_path)}));
    }
    // The entry's place says which level it is, whatever its name.
    if (row < m_levels.size() && (row != m_levelRow || m_current.level().isNull())) {
        if (const Outcome held = holdLevel(row); held.failed()) {
            return held;
        }
        m_levelRow = row;
        const QDomElement level = m_levels.at(row).element;
        m_current.setLevel(level, m_levels.at(row).text);
        showLevel(level);
        return loadListAt(0);
    }
    // The level in force again: nothing is loaded, the count is told again.
    return chooseList(listRow());
}

namespace {

// The row of `name` among entries: `row` when its entry has that name, else the first of that name,
// else 0.
int rowNamed(const QList<WordData::Entry> &entries, int row, const QString &name,
             QString (*nameOf)(const WordData::Entry &))
{
    if (row >= 0 && row < entries.size() && nameOf(entries.at(row)) == name) {
        return row;
    }
    for (int i = 0; i < entries.size(); ++i) {
        if (nameOf(entries.at(i)) == name) {
            return i;
        }
    }
    return 0;
}

QString levelName(const WordData::Entry &level)
{
    return level.text;
}

QString listName(const WordData::Entry &list)
{
    return getAttribute(list.element, WordData::Naam);
}

} // namespace

Outcome WordLibrary::chooseAgain(int levelRow, const QString &level, int listRow, const QString &list)
{
    if (!m_open || m_levels.isEmpty()) {
        return Outcome();
    }
    Outcome outcome = chooseLevel(rowNamed(m_levels, levelRow, level, levelName));
    if (!outcome.failed() && !m_lists.isEmpty()) {
        const int row = rowNamed(m_lists, listRow, list, listName);
        if (row != this->listRow()) {
            outcome = chooseList(row);
        }
    }
    return outcome;
}

Outcome WordLibrary::chooseList(int row)
{
    emit aboutToChange();
    if (row < 0) {
        return Outcome();
    }
    return loadListAt(row);
}

WordLibrary::ListKey WordLibrary::listKey(int row) const
{
    ListKey key;
    if (row >= 0 && row < m_lists.size()) {
        key.m_list = m_lists.at(row).element;
    }
    return key;
}

Outcome WordLibrary::chooseList(const ListKey &key)
{
    for (int row = 0; row < m_lists.size(); ++row) {
        if (!key.m_list.isNull() && m_lists.at(row).element == key.m_list) {
            return chooseList(row);
        }
    }
    return chooseList(-1);
}

Outcome WordLibrary::loadListAt(int row)
{
    // The entry's place says which list it is, whatever its name and kind hold.
    Outcome outcome;
    if (row >= 0 && row < m_lists.size() && m_lists.at(row).element != m_current.list()) {
        outcome = loadList(m_lists.at(row).element);
    }
    if (row >= 0 && row < m_lists.size() && !outcome.failed()) {
        emit wordCountShown(m_current.wordCount());
    }
    return outcome;
}

Outcome WordLibrary::holdLevel(int row)
{
    const QDomElement level = m_levels.at(row).element;
    if (m_held.isNull() || level == m_held) {
        // Every level is in the document, or this one is.
        return Outcome();
    }
    // The level's place among the element children of the document element.
    qsizetype place = 0;
    for (QDomElement element = m_document.documentElement().firstChildElement(); element != level;
         element = element.nextSiblingElement()) {
        ++place;
    }
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    const bool inParts = place < m_contents.size();
    if (!document.setContent(inParts ? blankedOut(m_source, m_contents, place) : m_source, &message, &line,
                             &column)) {
        return Outcome::failure(Wording(Text::NotXml, {QDir::toNativeSeparators(m_path),
                                                       XmlFile::atLineAndColumn(line, column, message)}));
    }
    m_current.setLevel(QDomElement(), QString());
    m_document = document;
    m_levels = WordData::levels(m_document.documentElement());
    keepOnly(m_levels.at(row).element);
    return Outcome();
}

void WordLibrary::keepOnly(const QDomElement &level)
{
    for (QDomNode node = m_document.documentElement().firstChild(); !node.isNull();
         node = node.nextSibling()) {
        if (node != level && node.isElement()) {
            while (node.hasChildNodes()) {
                node.removeChild(node.firstChild());
            }
        }
    }
    m_held = level;
    m_heldNotes = m_writer.notesWithin(m_held);
#ifdef __GLIBC__
    // The other levels' nodes were many small blocks, which glibc keeps for the process unless
    // asked to give them back.
    malloc_trim(0);
#endif
}

void WordLibrary::releaseOtherLevels()
{
    if (m_open && m_held.isNull() && !m_current.level().isNull()) {
        keepOnly(m_current.level());
    }
}

Outcome WordLibrary::writeDocument()
{
    releaseOtherLevels();
    // The level in force takes the place of its element in the whole document while that is
    // written, found by its place among the document element's children.
    QDomElement root = m_document.documentElement();
    int place = 0;
    for (QDomNode node = root.firstChild(); !node.isNull() && node != m_held; node = node.nextSibling()) {
        ++place;
    }
    QDomDocument whole;
    QString message;
    int line = 0;
    int column = 0;
    if (!whole.setContent(m_source, &message, &line, &column)) {
        return Outcome::failure(XmlFile::cannotWrite(
            m_path, Wording(Text::NotXml, {QDir::toNativeSeparators(m_path),
                                           XmlFile::atLineAndColumn(line, column, message)})));
    }
    QDomElement wholeRoot = whole.documentElement();
    const QDomNode old = wholeRoot.childNodes().at(place);
    if (!old.isElement() || old.nodeName() != m_held.nodeName()) {
        return Outcome::failure(XmlFile::cannotWrite(
            m_path, Wording(Text::NotXml, {QDir::toNativeSeparators(m_path), QString()})));
    }
    const QDomNode next = m_held.nextSibling();
    wholeRoot.replaceChild(m_held, old);
    XmlDocumentWriter::Carried carried;
    Result<QByteArray> text = m_writer.toXml(whole, m_held, m_heldNotes, &carried);
    if (next.isNull()) {
        root.appendChild(m_held);
    } else {
        root.insertBefore(m_held, next);
    }
    whole = QDomDocument();
    if (text.failed()) {
        return Outcome::failure(XmlFile::cannotWrite(m_path, text.outcome().message()));
    }
    m_source = std::move(text).value();
    ContentPlaces places;
    m_writer = m_writer.written(m_source, std::move(carried),
                                [&places](const QXmlStreamReader &reader) { places.note(reader); });
    m_contents = places.inBytes(m_source);
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return XmlFile::save(m_source, m_path);
}

void WordLibrary::showLevel(const QDomElement &level)
{
    m_lists = WordData::lists(level);
    emit listsChanged();
}

Outcome WordLibrary::loadList(const QDomElement &list)
{
    // The editor gets every word of the list, so that saving it loses none; a training uses the
    // first MaxWords of them.
    m_current.setList(list, getAttribute(list, WordData::Naam), getAttribute(list, WordData::Soort), {});
    QStringList words;
    QHash<QString, QString> splits;
    QHash<QString, QString> pronunciations;
    for (QDomElement woord = list.firstChildElement(WordData::Woord); !woord.isNull();
         woord = woord.nextSiblingElement(WordData::Woord)) {
        QString word;
        try {
            // A word's line is the one the file had when it was read, also after saves.
            word = WordData::wordText(woord, XmlDocumentWriter::firstLine(woord, m_heldNotes));
        } catch (const Failure &failure) {
            // A word that cannot be read ends the loading; the words before it stay loaded and shown.
            m_current.setWords(words);
            m_current.setWrittenSplits(splits);
            m_current.setPronunciations(pronunciations);
            emit listLoaded(m_current.listName(), m_current.kind(), words);
            return Outcome::failure(failure.wording());
        }
        if (const QString split = woord.attribute(WordData::Splitsing); !split.isEmpty()) {
            splits.insert(word, split);
        }
        if (const QString said = WordData::trim(woord.attribute(WordData::Uitspraak)); !said.isEmpty()) {
            pronunciations.insert(word, said);
        }
        words.append(word);
    }
    m_current.setWords(words);
    m_current.setWrittenSplits(splits);
    m_current.setPronunciations(pronunciations);
    emit listLoaded(m_current.listName(), m_current.kind(), words);
    // Told once per list.
    const qsizetype skipped = std::max<qsizetype>(0, words.size() - CurrentList::MaxWords);
    const QString key = m_current.levelName() + QLatin1Char('\n') + m_current.listName();
    if (skipped == 0 || m_longListsTold.contains(key)) {
        return Outcome();
    }
    m_longListsTold.append(key);
    return Outcome::warning(
        Wording(Text::ListTooLong, {m_current.listName(), QString::number(words.size()),
                                    QString::number(CurrentList::MaxWords), QString::number(skipped)}));
}

Outcome WordLibrary::save(const QString &name, const QString &kind, const QStringList &lines,
                          const QHash<QString, QString> &splitChanges,
                          const QHash<QString, QString> &pronunciationChanges)
{
    return saveInto(m_current.list(), name, kind, lines, splitChanges, pronunciationChanges);
}

Outcome WordLibrary::saveNew(const QString &name, const QString &kind, const QStringList &lines,
                             const QHash<QString, QString> &splitChanges,
                             const QHash<QString, QString> &pronunciationChanges)
{
    if (!m_current.level().isNull()) {
        const QString saved = ListSaver::cleaned(name);
        if (saved.isEmpty()) {
            return Outcome::failure(Wording(Text::ListNeedsName));
        }
        if (hasList(saved)) {
            return Outcome::failure(Wording(Text::ListExists, {saved}));
        }
    }
    return saveInto(QDomElement(), name, kind, lines, splitChanges, pronunciationChanges);
}

namespace {

const QString TaughtAttribute = QStringLiteral("geleerd");

} // namespace

QString WordLibrary::levelTaughtGroups() const
{
    return m_current.level().isNull() ? QString() : m_current.level().attribute(TaughtAttribute);
}

Outcome WordLibrary::setLevelTaughtGroups(const QString &groups)
{
    QDomElement level = m_current.level();
    if (level.isNull()) {
        return Outcome::failure(Wording(Text::Message1));
    }
    // Without the characters an XML file cannot hold (pasted ones among them), as a list's name.
    const QString kept = ListSaver::cleaned(groups).simplified();
    if (kept.isEmpty()) {
        level.removeAttribute(TaughtAttribute);
    } else {
        level.setAttribute(TaughtAttribute, kept);
    }
    const Outcome written = writeDocument();
    m_unwritten = written.failed();
    return written;
}

QString WordLibrary::freeListName(const QString &base) const
{
    const QString saved = ListSaver::cleaned(base);
    QString name = saved;
    for (int number = 2; hasList(name); ++number) {
        name = saved + QStringLiteral(" (%1)").arg(number);
    }
    return name;
}

Outcome WordLibrary::saveInto(const QDomElement &loaded, const QString &name, const QString &kind,
                              const QStringList &lines, const QHash<QString, QString> &splitChanges,
                              const QHash<QString, QString> &pronunciationChanges)
{
    emit aboutToChange();
    if (m_current.level().isNull()) {
        return Outcome::failure(Wording(Text::Message1));
    }
    const ListSaver::SavedList saved =
        ListSaver::save(m_current.level(), loaded, name, kind, lines, splitChanges, pronunciationChanges);
    // Every kept line is in the file; a training uses the first MaxWords of them.
    m_current.setList(saved.list, saved.name, saved.kind, saved.words);
    m_current.setWrittenSplits(saved.splits);
    m_current.setPronunciations(saved.pronunciations);

    // The list box and the editor show the document as it is now, also when it could not be
    // written. The level's first list, loaded when the saved one is gone, may fail to load.
    const auto showSaved = [this, &saved]() -> Outcome {
        showLevel(m_current.level());
        if (listRow() >= 0) {
            emit listLoaded(m_current.listName(), m_current.kind(), saved.words);
            emit wordCountShown(m_current.wordCount());
            return Outcome();
        }
        // The list is gone from the level (or has no name to show): nothing of it stays loaded.
        m_current.clearList();
        if (m_lists.isEmpty()) {
            emit listLoaded(QString(), QString(), QStringList());
            emit wordCountShown(m_current.wordCount());
            return Outcome();
        }
        // A warning of that list is not told: the save is what the user did.
        const Outcome loaded = loadListAt(0);
        return loaded.failed() ? loaded : Outcome();
    };
    if (const Outcome written = writeDocument(); written.failed()) {
        m_unwritten = true;
        const Outcome shown = showSaved();
        return shown.failed() ? shown : written;
    }
    m_unwritten = false;
    if (const Outcome shown = showSaved(); shown.failed()) {
        return shown;
    }

    const qsizetype total = saved.words.size();
    if (total <= CurrentList::MaxWords) {
        return Outcome();
    }
    // Told once here; loading the list afterwards does not tell it again.
    const QString key = m_current.levelName() + QLatin1Char('\n') + m_current.listName();
    if (!m_longListsTold.contains(key)) {
        m_longListsTold.append(key);
    }
    return Outcome::warning(Wording(Text::ListSavedTooLong, {saved.name, QString::number(total),
                                                             QString::number(CurrentList::MaxWords)}));
}
