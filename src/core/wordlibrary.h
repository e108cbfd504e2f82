// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/currentlist.h"
#include "core/outcome.h"
#include "core/worddata.h"
#include "core/wording.h"
#include "core/xmldocumentwriter.h"

#include <QDomDocument>
#include <QHash>
#include <QObject>
#include <QStringList>

// The word library: the word data file, open for the whole run, its levels and lists, the level and
// list in force with the words of the list, and the saving of a list from the list editor. The
// windows show it and choose through it; they hold none of it.
//
// A chosen level or list is found by its entry's place, never by reading its name back, so names
// with brackets or blanks, and names given twice, each reach their own element. Every operation
// that changes the level, the list or its words tells first (aboutToChange), so that a training
// running over them stops.
class WordLibrary : public QObject
{
    Q_OBJECT
public:
    explicit WordLibrary(QObject *parent = nullptr);

    // Loads the file at path, shows its levels, and chooses the first level and its first list.
    // Fails, leaving the library without a file, when the file is missing, cannot be read, is
    // refused or is not well-formed; may warn as chooseLevel does.
    Outcome open(const QString &path);
    bool isOpen() const { return m_open; }
    // The file: where the document was read from and where a save writes it.
    const QString &path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }

    // The entries of the level and list boxes, in the file's order: each level's name, each list's
    // name with its kind in brackets when it has one.
    QStringList levelEntries() const;
    QStringList listEntries() const;
    // Whether the level in force has a list of that name.
    bool hasList(const QString &name) const;
    // The entries in force, -1 for none.
    int levelRow() const { return m_levelRow; }
    int listRow() const;

    // The level and list in force and the words of the list (at most CurrentList::MaxWords): the
    // library alone changes them.
    const CurrentList &current() const { return m_current; }

    // Chooses the level of entry `row` and loads its first list. The level in force again loads
    // nothing. Fails when no file is open, or when a word of the list holds more than text (the
    // words before it stay loaded); warns of a list longer than a training uses.
    Outcome chooseLevel(int row);
    // Loads the list of entry `row` of the level in force; the list in force again loads nothing.
    // The count of its words is told either way, unless a word of the list cannot be read (which
    // fails as chooseLevel does).
    Outcome chooseList(int row);
    // Chooses again the level and list a teacher chose last (a start that comes back where the last
    // run left): each is the entry at its row when that entry still has its name, else the first
    // entry of that name, else the first entry. Fails and warns as chooseLevel does.
    Outcome chooseAgain(int levelRow, const QString &level, int listRow, const QString &list);

    // A list of the level in force that stays itself when a save changes the entries before it:
    // the list box's choice, kept while the list editor's edits are settled (and maybe saved).
    class ListKey
    {
        friend class WordLibrary;
        QDomElement m_list;
    };
    ListKey listKey(int row) const;
    // Loads the list of key as chooseList does, when it is still a list of the level in force;
    // else only tells that the list may change.
    Outcome chooseList(const ListKey &key);

    // Saves the list editor's fields as a list of the level in force and writes the whole file:
    // into the list loaded when the name is its name, else into the first list of that name, else
    // as a new list; a list without words is removed. The saved list stays loaded. When it was
    // removed, the level's first list is loaded instead, or with none left nothing is. Either way
    // listLoaded tells what is in force after the save (empty for nothing), so that the editor
    // shows it. Fails when no level is chosen, and when the file cannot be written: the document
    // keeps the change then (hasUnwrittenChanges), and the next save that succeeds writes it too.
    // Warns of a list longer than a training uses. `splitChanges` holds the teacher's splits of the
    // words whose split the teacher changed, by the word, an empty one for the computed split; the
    // other words keep theirs (ListSaver::save). `pronunciationChanges` holds in the same way how
    // the words whose pronunciation the teacher changed are to be said, an empty one for the word
    // itself. The list in force then holds the splits and pronunciations its words carry
    // (CurrentList::writtenSplits, CurrentList::pronunciations).
    Outcome save(const QString &name, const QString &kind, const QStringList &lines,
                 const QHash<QString, QString> &splitChanges = {},
                 const QHash<QString, QString> &pronunciationChanges = {});
    // Saves the fields as a new list of the level in force, as save() does. Refused, changing
    // nothing, when the name as saved (ListSaver::cleaned) is empty, since such a list is never
    // shown, or is the name of a list of the level: a new list never replaces another.
    Outcome saveNew(const QString &name, const QString &kind, const QStringList &lines,
                    const QHash<QString, QString> &splitChanges = {},
                    const QHash<QString, QString> &pronunciationChanges = {});
    // Whether the document holds changes that a save could not write into the file.
    bool hasUnwrittenChanges() const { return m_unwritten; }

    // Keeps of the file's document model only the level in force, when it still holds every level
    // (as after open()). The other levels are read again from the file's text when one is chosen
    // or a save writes the whole file.
    void releaseOtherLevels();

    // The sound groups taught at the level in force, as the word finder keeps them on its element
    // (the attribute `geleerd`, which older programs pass by); empty when it keeps none.
    QString levelTaughtGroups() const;
    // Keeps `groups` (trimmed; empty removes the attribute) on the level in force and writes the
    // file as a save does. Fails when no level is chosen or the file cannot be written.
    Outcome setLevelTaughtGroups(const QString &groups);

    // The name a save gives `base` (ListSaver::cleaned), followed by " (2)", " (3)", ... while the
    // level in force has a list of that name.
    QString freeListName(const QString &base) const;

signals:
    // Something the training runs over is about to change.
    void aboutToChange();
    void levelsChanged();
    void listsChanged();
    // A list was loaded: its name, its kind and its words, every one of them, for the editor.
    void listLoaded(const QString &name, const QString &kind, const QStringList &words);
    // The number of words of the list loaded last, to show beside Start.
    void wordCountShown(int count);

private:
    // Makes the document hold the level of entry row (the document is read again from the text
    // when it holds another one). Fails when the text cannot be read again.
    Outcome holdLevel(int row);
    // Keeps of the document only the content of level.
    void keepOnly(const QDomElement &level);
    // The whole document as the text holds it, read again; the level held in force replaces its
    // element there while it is written, and goes back after.
    Outcome writeDocument();
    void showLevel(const QDomElement &level);
    Outcome loadList(const QDomElement &list);
    Outcome loadListAt(int row);
    Outcome saveInto(const QDomElement &loaded, const QString &name, const QString &kind,
                     const QStringList &lines, const QHash<QString, QString> &splitChanges,
                     const QHash<QString, QString> &pronunciationChanges);

    QString m_path;
    // The file's text: as it was read, or as the last save wrote it (also when the file could not
    // be written). The document model holds every level only right after reading it; else only the
    // level held (m_held), each other level as its element without content.
    QByteArray m_source;
    QDomDocument m_document;
    QDomElement m_held; // null while the document holds every level
    bool m_open = false;
    XmlDocumentWriter m_writer; // writes a document parsed from m_source with the file's attribute order
    // The writer's notes of the held level, from the text it was parsed from.
    XmlDocumentWriter::Notes m_heldNotes;
    // Where the content of each element child of the document element lies in m_source, in bytes,
    // in their order: a level is read by reading the text with the others' content blanked out.
    // Empty when the text is not in UTF-8 without a byte order mark; then the whole text is read.
    QList<std::pair<qsizetype, qsizetype>> m_contents;
    CurrentList m_current;
    QList<WordData::Entry> m_levels;
    QList<WordData::Entry> m_lists;
    int m_levelRow = -1;
    bool m_unwritten = false;
    QStringList m_longListsTold; // lists over CurrentList::MaxWords words the user was told of
};
