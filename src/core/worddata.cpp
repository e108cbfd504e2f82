// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worddata.h"

#include "core/failure.h"
#include "core/texts.h"
#include "core/xmlfile.h"

namespace WordData {

// Reads levels, lists and words out of a parsed word data document and leaves that document
// unchanged. levels() and lists() pair each named element with its shown text, while an element
// without a name is passed over. findList() compares the bare name, so the kind that
// listEntryText() adds to the shown text plays no part in it. Of these functions only wordText()
// throws, so its callers need a handler for Failure.
QString trim(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32) {
        ++begin;
    }
    // begin is fixed by now, so a text of blanks alone stops with end equal to begin and gives an
    // empty string.
    while (end > begin && text.at(end - 1).unicode() <= 32) {
        --end;
    }
    return text.mid(begin, end - begin);
}

QList<Entry> levels(const QDomElement &root)
{
    QList<Entry> entries;
    for (QDomElement level = root.firstChildElement(Niveau); !level.isNull();
         level = level.nextSiblingElement(Niveau)) {
        const QString naam = level.attribute(Naam);
        if (!naam.isEmpty()) {
            entries.append({naam, level});
        }
    }
    return entries;
}

QString listEntryText(const QString &naam, const QString &soort)
{
    return soort.isEmpty() ? naam : naam + QStringLiteral(" (") + soort + QLatin1Char(')');
}

QList<Entry> lists(const QDomElement &level)
{
    QList<Entry> entries;
    for (QDomElement list = level.firstChildElement(Lijst); !list.isNull();
         list = list.nextSiblingElement(Lijst)) {
        const QString naam = list.attribute(Naam);
        if (!naam.isEmpty()) {
            entries.append({listEntryText(naam, list.attribute(Soort)), list});
        }
    }
    return entries;
}

QDomElement findList(const QDomElement &level, const QString &name)
{
    for (QDomElement list = level.firstChildElement(Lijst); !list.isNull();
         list = list.nextSiblingElement(Lijst)) {
        if (list.attribute(Naam) == name) {
            return list;
        }
    }
    return QDomElement();
}

QString wordText(const QDomElement &woord)
{
    return wordText(woord, woord.lineNumber());
}

QString wordText(const QDomElement &woord, qint64 line)
{
    const QDomNodeList children = woord.childNodes();
    if (children.isEmpty()) {
        return QString();
    }
    // Text with a comment or an element beside it has more than one child and is refused, rather
    // than read in part.
    if (children.size() == 1 && (children.at(0).isText() || children.at(0).isCDATASection())) {
        return children.at(0).nodeValue();
    }
    throw Failure(Wording(Text::WordNotText, {woord.nodeName(), QString::number(line)}));
}

} // namespace WordData
