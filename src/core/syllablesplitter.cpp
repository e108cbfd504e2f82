// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "syllablesplitter.h"

#include "texts.h"

#include <QDir>
#include <QFile>

#include <hyphen.h>

#include <cstdlib>

QString SyllableSplitter::dutchPatternFile()
{
    return QStringLiteral("/usr/share/hyphen/hyph_nl_NL.dic");
}

void SyllableSplitter::Free::operator()(_HyphenDict *dictionary) const
{
    hnj_hyphen_free(dictionary);
}

SyllableSplitter::SyllableSplitter(const QString &patternFile)
{
    const QString shown = QDir::toNativeSeparators(patternFile);
    const QString package = QStringLiteral("hyphen-nl");
    // The first line names the encoding of the patterns; libhyphen reads it too.
    QFile file(patternFile);
    if (!file.open(QIODevice::ReadOnly)) {
        m_problem = Wording(Text::SyllablePatternsMissing, {shown, package});
        return;
    }
    const QByteArray encoding = file.readLine().trimmed().toUpper();
    file.close();
    m_utf8 = encoding == "UTF-8" || encoding == "UTF8";
    if (!m_utf8 && encoding != "ISO8859-1" && encoding != "ISO-8859-1" && encoding != "LATIN1") {
        m_problem = Wording(Text::SyllablePatternsUnusable, {shown, QString::fromLatin1(encoding)});
        return;
    }
    m_dictionary.reset(hnj_hyphen_load(QFile::encodeName(patternFile).constData()));
    if (!m_dictionary)
        m_problem = Wording(Text::SyllablePatternsMissing, {shown, package});
}

SyllableSplitter::~SyllableSplitter() = default;

QList<qsizetype> SyllableSplitter::breaks(const QString &letters) const
{
    // The patterns are written in lower case. Lowering a letter keeps it one character, so a
    // place in the lowered word is the same place in the word.
    QString lower = letters;
    for (QChar &c : lower)
        c = c.toLower();

    // Patterns in UTF-8 mark their breaks by character (code point), patterns in ISO 8859-1 by
    // byte, which is a character there too: `ends` holds, for each of them, the place after it.
    QByteArray bytes;
    QList<qsizetype> ends;
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const QChar c = lower.at(i);
        if (m_utf8) {
            const qsizetype size = c.isHighSurrogate() && i + 1 < lower.size() ? 2 : 1;
            bytes += lower.mid(i, size).toUtf8();
            i += size - 1;
        } else {
            if (c.unicode() > 0xff)
                return {}; // a letter the patterns cannot spell: the run stays whole
            bytes += char(c.unicode());
        }
        ends.append(i + 1);
    }

    QByteArray hyphens(bytes.size() + 5, '\0');
    char **replacements = nullptr;
    int *positions = nullptr;
    int *cuts = nullptr;
    const int failed =
        hnj_hyphen_hyphenate3(m_dictionary.get(), bytes.constData(), int(bytes.size()), hyphens.data(),
                              nullptr, &replacements, &positions, &cuts, 1, 1, 1, 1);
    if (replacements) {
        for (qsizetype i = 0; i < bytes.size(); ++i)
            std::free(replacements[i]);
        std::free(replacements);
        std::free(positions);
        std::free(cuts);
    }
    QList<qsizetype> result;
    if (failed)
        return result;
    for (qsizetype character = 0; character + 1 < ends.size(); ++character) {
        if (hyphens.at(character) & 1)
            result.append(ends.at(character));
    }
    return result;
}

QStringList SyllableSplitter::split(const QString &word) const
{
    if (!m_dictionary || word.isEmpty())
        return word.isEmpty() ? QStringList() : QStringList{word};

    QList<qsizetype> ends; // where a syllable ends, as places after a character
    for (qsizetype i = 0; i < word.size();) {
        if (!word.at(i).isLetter()) {
            if (word.at(i) == u'-' || word.at(i).isSpace())
                ends.append(i + 1);
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < word.size() && (word.at(end).isLetter() || word.at(end).isMark()))
            ++end;
        for (const qsizetype place : breaks(word.mid(i, end - i)))
            ends.append(i + place);
        i = end;
    }

    QStringList parts;
    qsizetype start = 0;
    for (const qsizetype end : std::as_const(ends)) {
        if (end > start && end < word.size()) {
            parts.append(word.mid(start, end - start));
            start = end;
        }
    }
    parts.append(word.mid(start));
    return parts;
}
