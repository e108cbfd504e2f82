// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDomElement>
#include <QHash>
#include <QString>
#include <QStringList>

// The level and list in force and the words of the list, as the word library chose and loaded
// them. The library owns the program's one and is the only one that changes it; the windows and
// the training engine read it. A null element means none: no level chosen, or no list loaded.
class CurrentList
{
public:
    // A training takes at most this many words of a list; the library loads no more.
    static constexpr int MaxWords = 1000;

    // The level, found by its place in the document, never by its name, and its name.
    const QDomElement &level() const { return m_level; }
    const QString &levelName() const { return m_levelName; }
    // The list in the same way, its name and its kind ("soort"), each empty when it has none.
    const QDomElement &list() const { return m_list; }
    const QString &listName() const { return m_listName; }
    const QString &kind() const { return m_kind; }
    // The words a training takes, in the list's order, each as the file holds it: at most MaxWords.
    const QStringList &words() const { return m_words; }
    int wordCount() const { return int(m_words.size()); }
    // Every word of the list, also past MaxWords, as the list editor shows them.
    const QStringList &allWords() const { return m_allWords; }
    // The splits a teacher wrote for words of the list ("splitsing"), by the word's text, for every
    // word of the list (also past MaxWords); a word without one is not in it.
    const QHash<QString, QString> &writtenSplits() const { return m_writtenSplits; }
    // How a teacher wrote words of the list are to be said ("uitspraak"), by the word's text.
    const QHash<QString, QString> &pronunciations() const { return m_pronunciations; }
    // How the voice says `word`: as the teacher wrote it, else the word itself.
    QString pronunciation(const QString &word) const { return m_pronunciations.value(word, word); }

    // Chooses a level, with no list loaded yet.
    void setLevel(const QDomElement &level, const QString &name);
    // Loads a list of the level: its first MaxWords words are kept.
    void setList(const QDomElement &list, const QString &name, const QString &kind, const QStringList &words);
    // Takes the words of the list (the list itself stays), the first MaxWords of them.
    void setWords(const QStringList &words);
    // Takes the teacher's splits of the list's words.
    void setWrittenSplits(const QHash<QString, QString> &splits) { m_writtenSplits = splits; }
    void setPronunciations(const QHash<QString, QString> &pronunciations)
    {
        m_pronunciations = pronunciations;
    }
    // No list is loaded; the level stays.
    void clearList();

private:
    QDomElement m_level;
    QString m_levelName;
    QDomElement m_list;
    QString m_listName;
    QString m_kind;
    QStringList m_words;
    QStringList m_allWords;
    QHash<QString, QString> m_writtenSplits;
    QHash<QString, QString> m_pronunciations;
};
