// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readingaids.h"

#include "soundgroups.h"
#include "syllablesplitter.h"

#include <QFileInfo>

#include <utility>

// Answers requests for word splits with one splitter that is built at the first of them. The
// constructor settles only the paths; split(), splits() and ownSplit() reach the files through
// splitter(), which fills the mutable members once and returns the same object from then on.
// Problems met while building gather in m_problems until takeProblems() hands them over.
ReadingAids::ReadingAids(const QStringList &soundGroupFiles, const QString &patternFile)
    : m_soundGroupFiles(soundGroupFiles),
      m_patternFile(patternFile.isEmpty() ? SyllableSplitter::dutchPatternFile() : patternFile)
{
}

ReadingAids::~ReadingAids() = default;

const WordSplitter &ReadingAids::splitter() const
{
    if (m_splitter) {
        return *m_splitter;
    }
    QString tableFile;
    for (const QString &file : m_soundGroupFiles) {
        // The first file that exists settles the choice: if reading it gives a problem, the later
        // ones are still not tried.
        if (!file.isEmpty() && QFileInfo::exists(file)) {
            tableFile = file;
            break;
        }
    }
    if (tableFile.isEmpty()) {
        // No table came with the program: the built-in groups are the same as the shipped ones.
        m_groups = std::make_unique<SoundGroupTable>(SoundGroupTable::builtIn());
    } else {
        Wording problem;
        m_groups = std::make_unique<SoundGroupTable>(SoundGroupTable::fromFile(tableFile, &problem));
        if (!problem.isEmpty()) {
            m_problems.append(problem);
        }
    }
    m_syllables = std::make_unique<SyllableSplitter>(m_patternFile);
    // Missing patterns are noted but do not stop the building; the splitter is made all the same.
    if (!m_syllables->isReady()) {
        m_problems.append(m_syllables->problem());
    }
    // Made last, because a set m_splitter is what tells the next call that everything is loaded.
    m_splitter = std::make_unique<WordSplitter>(*m_groups, *m_syllables);
    return *m_splitter;
}

WordSplit ReadingAids::split(const QString &word, const QString &written) const
{
    return splitter().split(word, written);
}

QList<WordSplit> ReadingAids::splits(const QStringList &words, const QHash<QString, QString> &written) const
{
    const WordSplitter &wordSplitter = splitter();
    QList<WordSplit> result;
    result.reserve(words.size());
    for (const QString &word : words) {
        // A word without an entry gives an empty text, the same as split()'s default.
        result.append(wordSplitter.split(word, written.value(word)));
    }
    return result;
}

std::optional<QString> ReadingAids::ownSplit(const QString &word, const QString &written) const
{
    const QString text = written.trimmed();
    if (text.isEmpty()) {
        return QString();
    }
    const std::optional<WrittenSplit> parsed = WrittenSplit::parse(text);
    // Checked before splitter() is called, so a text that is refused never causes the files to be
    // read.
    if (!parsed || parsed->word.size() != word.size() ||
        parsed->word.compare(word, Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    const WordSplitter &wordSplitter = splitter();
    if (wordSplitter.split(word, text) == wordSplitter.split(word)) {
        return QString();
    }
    return text;
}

QList<Wording> ReadingAids::takeProblems()
{
    // Leaves the list empty, and as the building runs only once, no problem is added a second
    // time.
    return std::exchange(m_problems, {});
}
