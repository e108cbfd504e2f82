// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "currentlist.h"

// Keeps the level, its list and what belongs to that list in step: a new level drops the list, and
// a new list drops the splits and pronunciations of the previous one, so those must be set after
// setList.
void CurrentList::setLevel(const QDomElement &level, const QString &name)
{
    m_level = level;
    m_levelName = name;
    clearList();
}

void CurrentList::setList(const QDomElement &list, const QString &name, const QString &kind,
                          const QStringList &words)
{
    m_list = list;
    m_listName = name;
    m_kind = kind;
    m_writtenSplits.clear();
    m_pronunciations.clear();
    setWords(words);
}

void CurrentList::setWords(const QStringList &words)
{
    m_allWords = words;
    // Of 1200 words the first 1000 stay here, while m_allWords has them all.
    m_words = words.size() > MaxWords ? words.mid(0, MaxWords) : words;
}

void CurrentList::clearList()
{
    m_list = QDomElement();
    m_listName.clear();
    m_kind.clear();
    m_words.clear();
    m_allWords.clear();
    m_writtenSplits.clear();
    m_pronunciations.clear();
}
