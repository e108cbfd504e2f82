#include "wordlibrary.h"

#include <algorithm>

#include "core/failure.h"
#include "core/listsaver.h"
#include "core/texts.h"
#include "core/wordfilewriter.h"
#include "core/xmlfile.h"

#include <QDir>
#include <QXmlStreamReader>

WordLibrary::WordLibrary(QObject *parent) : QObject(parent) {}

Wording WordLibrary::open(const QString &path)
{
    m_path = path;
    // The writer learns the attribute order from the very bytes the document is parsed from, in
    // the pass that checks them before parsing: a large file is read twice instead of three times.
    const QByteArray source = XmlFile::readBytes(path);
    XmlDocumentWriter writer = WordFileWriter::toNote();
    m_document =
        XmlFile::parse(source, path, [&writer](const QXmlStreamReader &reader) { writer.note(reader); });
    m_open = true;
    m_unwritten = false;
    m_writer = std::move(writer);
    m_levels = WordData::levels(m_document.documentElement());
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
        if (m_lists.at(row).element == m_current.xLijst) {
            return row;
        }
    }
    return -1;
}

Wording WordLibrary::chooseLevel(int row)
{
    emit aboutToChange();
    if (row < 0) {
        return Wording();
    }
    if (!m_open) {
        throw Failure(Wording(Text::NoWordFile, {QDir::toNativeSeparators(m_path)}));
    }
    // The entry's place says which level it is, whatever its name.
    if (row < m_levels.size() && m_levels.at(row).element != m_current.xNivo) {
        m_levelRow = row;
        const QDomElement level = m_levels.at(row).element;
        m_current.xNivo = level;
        m_current.nNaam = m_levels.at(row).text;
        m_current.xLijst = QDomElement();
        m_current.lNaam.clear();
        m_current.lSoort.clear();
        m_current.iw = 0;
        m_current.hw = 0;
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

Wording WordLibrary::chooseAgain(int levelRow, const QString &level, int listRow, const QString &list)
{
    if (!m_open || m_levels.isEmpty()) {
        return Wording();
    }
    Wording warning = chooseLevel(rowNamed(m_levels, levelRow, level, levelName));
    if (!m_lists.isEmpty()) {
        const int row = rowNamed(m_lists, listRow, list, listName);
        if (row != this->listRow()) {
            warning = chooseList(row);
        }
    }
    return warning;
}

Wording WordLibrary::chooseList(int row)
{
    emit aboutToChange();
    if (row < 0) {
        return Wording();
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

Wording WordLibrary::chooseList(const ListKey &key)
{
    for (int row = 0; row < m_lists.size(); ++row) {
        if (!key.m_list.isNull() && m_lists.at(row).element == key.m_list) {
            return chooseList(row);
        }
    }
    return chooseList(-1);
}

Wording WordLibrary::loadListAt(int row)
{
    // The entry's place says which list it is, whatever its name and kind hold.
    Wording warning;
    if (row >= 0 && row < m_lists.size() && m_lists.at(row).element != m_current.xLijst) {
        warning = loadList(m_lists.at(row).element);
    }
    if (row >= 0 && row < m_lists.size()) {
        emit wordCountShown(m_current.iw);
    }
    return warning;
}

void WordLibrary::showLevel(const QDomElement &level)
{
    m_lists = WordData::lists(level);
    emit listsChanged();
}

Wording WordLibrary::loadList(const QDomElement &list)
{
    // The editor gets every word of the list, so that saving it loses none; a training uses the
    // first MaxWords of them.
    m_current.xLijst = list;
    m_current.lNaam = getAttribute(list, WordData::Naam);
    m_current.lSoort = getAttribute(list, WordData::Soort);
    m_current.iw = 0;
    m_current.hw = 1;
    QStringList words;
    int skipped = 0;
    // A word that cannot be read ends the loading; the words before it stay loaded and shown.
    struct Shown
    {
        WordLibrary &library;
        QStringList &words;
        ~Shown() { emit library.listLoaded(library.m_current.lNaam, library.m_current.lSoort, words); }
    } shown{*this, words};
    for (QDomElement woord = list.firstChildElement(WordData::Woord); !woord.isNull();
         woord = woord.nextSiblingElement(WordData::Woord)) {
        const QString word = WordData::wordText(woord);
        if (m_current.iw < TInstellingen::MaxWords) {
            ++m_current.iw;
            m_current.woorden[std::size_t(m_current.iw)] = word;
        } else {
            ++skipped;
        }
        words.append(word);
    }
    // Told once per list.
    const QString key = m_current.nNaam + QLatin1Char('\n') + m_current.lNaam;
    if (skipped == 0 || m_longListsTold.contains(key)) {
        return Wording();
    }
    m_longListsTold.append(key);
    return Wording(Text::ListTooLong, {m_current.lNaam, QString::number(m_current.iw + skipped),
                                       QString::number(TInstellingen::MaxWords), QString::number(skipped)});
}

Wording WordLibrary::save(const QString &name, const QString &kind, const QStringList &lines)
{
    return saveInto(m_current.xLijst, name, kind, lines);
}

Wording WordLibrary::saveNew(const QString &name, const QString &kind, const QStringList &lines)
{
    if (!m_current.xNivo.isNull()) {
        const QString saved = ListSaver::cleaned(name);
        if (saved.isEmpty()) {
            throw Failure(Wording(Text::ListNeedsName));
        }
        if (hasList(saved)) {
            throw Failure(Wording(Text::ListExists, {saved}));
        }
    }
    return saveInto(QDomElement(), name, kind, lines);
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

Wording WordLibrary::saveInto(const QDomElement &loaded, const QString &name, const QString &kind,
                              const QStringList &lines)
{
    emit aboutToChange();
    if (m_current.xNivo.isNull()) {
        throw Failure(Wording(Text::Message1));
    }
    const ListSaver::SavedList saved = ListSaver::save(m_current.xNivo, loaded, name, kind, lines);
    m_current.xLijst = saved.list;
    m_current.lNaam = saved.name;
    m_current.lSoort = saved.kind;
    m_current.iw = 0;
    m_current.hw = 1;
    // Every kept line is in the file; a training uses the first MaxWords of them.
    for (const QString &word : saved.words) {
        if (m_current.iw == TInstellingen::MaxWords) {
            break;
        }
        ++m_current.iw;
        m_current.woorden[std::size_t(m_current.iw)] = word;
    }

    // The list box and the editor show the document as it is now, also when it could not be
    // written.
    const auto showSaved = [this, &saved] {
        showLevel(m_current.xNivo);
        if (listRow() >= 0) {
            emit listLoaded(m_current.lNaam, m_current.lSoort, saved.words);
            emit wordCountShown(m_current.iw);
            return;
        }
        // The list is gone from the level (or has no name to show): nothing of it stays loaded.
        m_current.xLijst = QDomElement();
        m_current.lNaam.clear();
        m_current.lSoort.clear();
        m_current.iw = 0;
        m_current.hw = 0;
        if (m_lists.isEmpty()) {
            emit listLoaded(QString(), QString(), QStringList());
            emit wordCountShown(m_current.iw);
        } else {
            loadListAt(0);
        }
    };
    try {
        m_writer.write(m_document, m_path);
    } catch (...) {
        m_unwritten = true;
        showSaved();
        throw;
    }
    m_unwritten = false;
    showSaved();

    const qsizetype total = saved.words.size();
    if (total <= TInstellingen::MaxWords) {
        return Wording();
    }
    // Told once here; loading the list afterwards does not tell it again.
    const QString key = m_current.nNaam + QLatin1Char('\n') + m_current.lNaam;
    if (!m_longListsTold.contains(key)) {
        m_longListsTold.append(key);
    }
    return Wording(Text::ListSavedTooLong,
                   {saved.name, QString::number(total), QString::number(TInstellingen::MaxWords)});
}
