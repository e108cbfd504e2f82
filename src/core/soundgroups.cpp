// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundgroups.h"

#include "texts.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// The same groups as the table file shipped beside the word lists.
const char16_t *const builtInGroups[] = {
    u"aa", u"ee",  u"oo",  u"uu",  u"ie",   u"oe",   u"eu", u"ui", u"ei", u"ij", u"ou",  u"au",
    u"éé", u"aai", u"ooi", u"oei", u"eeuw", u"ieuw", u"uw", u"ch", u"ng", u"nk", u"sch",
};

// A letter as the table spells it: lower case, an accent composed with its letter.
QString tableForm(const QString &text)
{
    // Table and word must both pass through here: an "E" with a separate acute accent then equals
    // the single letter "é".
    return text.normalized(QString::NormalizationForm_C).toLower();
}

// The characters of `word` as one reads them: each with the combining marks that follow it (an
// "e" followed by a combining diaeresis is one "ë"), and a surrogate pair as one.
QStringList characters(const QString &word)
{
    QStringList result;
    for (qsizetype i = 0; i < word.size();) {
        qsizetype end = i + ((word.at(i).isHighSurrogate() && i + 1 < word.size()) ? 2 : 1);
        while (end < word.size() && word.at(end).isMark())
            ++end;
        result.append(word.mid(i, end - i));
        i = end;
    }
    return result;
}

} // namespace

SoundGroupTable::SoundGroupTable(const QStringList &groups)
{
    for (const QString &group : groups)
        add(group);
}

SoundGroupTable SoundGroupTable::builtIn()
{
    SoundGroupTable table;
    for (const char16_t *group : builtInGroups)
        table.add(QString::fromUtf16(group));
    return table;
}

SoundGroupTable SoundGroupTable::fromFile(const QString &path, Wording *problem)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (problem)
            *problem = Wording(Text::SoundGroupsUnread, {shown, file.errorString()});
        return builtIn();
    }
    // Starts empty, so the groups of a file replace the built-in ones and do not add to them.
    SoundGroupTable table;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QString line;
    while (in.readLineInto(&line)) {
        line = line.trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            table.add(line);
    }
    // A read error drops even the groups read before it. A file with only single letters counts as
    // empty too, since add passes those by.
    if (file.error() != QFileDevice::NoError || table.m_groups.isEmpty()) {
        if (problem) {
            const Wording reason = file.error() != QFileDevice::NoError ? Wording(file.errorString())
                                                                        : Wording(Text::SoundGroupsEmpty);
            *problem = Wording(Text::SoundGroupsUnread, {shown, reason});
        }
        return builtIn();
    }
    if (problem)
        *problem = Wording();
    return table;
}

void SoundGroupTable::add(const QString &group)
{
    const QStringList letters = characters(tableForm(group));
    if (letters.size() < 2)
        return; // a single letter is a group without being listed
    m_groups.insert(letters.join(QString()));
    // Counted in characters as split counts them, not in UTF-16 units; too low a number would keep
    // split from trying the longest groups.
    m_longest = std::max(m_longest, letters.size());
}

QStringList SoundGroupTable::groups() const
{
    QStringList result(m_groups.cbegin(), m_groups.cend());
    result.sort();
    return result;
}

bool SoundGroupTable::isVowel(const QString &group)
{
    static const QString vowels = QStringLiteral("aeiouy");
    const QString plain = group.normalized(QString::NormalizationForm_D).toLower();
    bool any = false;
    for (const QChar c : plain) {
        if (c.isMark())
            continue;
        if (!vowels.contains(c) && !(any && c == u'w') && !(any && c == u'j'))
            return false; // "uw", "eeuw" and "ij" end in a letter that is no vowel alone
        any = true;
    }
    return any;
}

bool SoundGroupTable::contains(const QString &group) const
{
    const QString form = tableForm(group);
    // One character is a group even when it is no letter; an empty text is not.
    return characters(form).size() == 1 || m_groups.contains(form);
}

QStringList SoundGroupTable::split(const QString &word) const
{
    const QStringList original = characters(word);
    QStringList forms;
    forms.reserve(original.size());
    for (const QString &character : original)
        forms.append(tableForm(character));

    QStringList parts;
    for (qsizetype i = 0; i < original.size();) {
        qsizetype length = 1;
        if (forms.at(i).at(0).isLetter()) {
            // Longest first: in "leeuw" the "l" matches nothing and stands alone, then the four
            // characters "eeuw" match before "ee" is tried. A run with a character that is no
            // letter is refused, so no group reaches across an apostrophe.
            for (qsizetype n = std::min(m_longest, original.size() - i); n > 1; --n) {
                QString candidate;
                bool letters = true;
                for (qsizetype k = i; k < i + n && letters; ++k) {
                    letters = forms.at(k).at(0).isLetter();
                    candidate += forms.at(k);
                }
                if (letters && m_groups.contains(candidate)) {
                    length = n;
                    break;
                }
            }
        }
        // Joined from the word's own characters, not the lowered forms, so "Aap" gives "Aa" and
        // "p".
        QString part;
        for (qsizetype k = i; k < i + length; ++k)
            part += original.at(k);
        parts.append(part);
        i += length;
    }
    return parts;
}
