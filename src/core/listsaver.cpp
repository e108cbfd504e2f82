// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listsaver.h"

#include "core/worddata.h"

#include <QDomDocument>

namespace ListSaver {
namespace {

using WordData::Lijst;
using WordData::Naam;
using WordData::Soort;
using WordData::Splitsing;
using WordData::Uitspraak;
using WordData::Woord;

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// The text without the characters that XML 1.0 cannot hold.
QString xmlSafe(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        // A character outside the basic plane takes two units, which are kept together, and ++i
        // steps over the second. A half without its partner falls through to the test below and is
        // dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result.append(c);
            result.append(text.at(++i));
            continue;
        }
        const bool allowed = (u >= 0x20 || u == u'\t' || u == u'\n' || u == u'\r') && !c.isSurrogate() &&
                             u != 0xFFFE && u != 0xFFFF;
        if (allowed) {
            result.append(c);
        }
    }
    return result;
}

// The "woord" children of list by their text as a save writes it, each text's in order. A word that
// holds more than text cannot be shown in the editor, and keeps nothing.
QHash<QString, QList<QDomElement>> wordElements(const QDomElement &list)
{
    QHash<QString, QList<QDomElement>> elements;
    for (QDomElement woord = list.firstChildElement(Woord); !woord.isNull();
         woord = woord.nextSiblingElement(Woord)) {
        const QDomNodeList children = woord.childNodes();
        if (children.isEmpty() ||
            (children.size() == 1 && (children.at(0).isText() || children.at(0).isCDATASection()))) {
            elements[cleaned(woord.text())].append(woord);
        }
    }
    return elements;
}

// Sets the attribute of woord to what `changes` holds for word, cleaned; an empty value removes it.
// A word that `changes` does not hold keeps what it had.
void setChanged(QDomElement &woord, const QString &attribute, const QHash<QString, QString> &changes,
                const QString &word)
{
    const auto change = changes.constFind(word);
    if (change == changes.cend()) {
        return;
    }
    if (const QString value = cleaned(*change); value.isEmpty()) {
        woord.removeAttribute(attribute);
    } else {
        woord.setAttribute(attribute, value);
    }
}

} // namespace

QString cleaned(const QString &text)
{
    // The forbidden characters go first, so that trim sees the ends as they will be stored.
    return WordData::trim(xmlSafe(text));
}

QStringList keptWords(const QStringList &lines)
{
    QStringList words;
    for (const QString &line : lines) {
        QString word = cleaned(line);
        if (!word.isEmpty()) {
            words.append(std::move(word));
        }
    }
    return words;
}

QStringList lines(const QString &text)
{
    QStringList result;
    if (text.isEmpty()) {
        return result;
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineBreak(text.at(i))) {
            result.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    // A break at the very end closes the last line and starts no new one: "a", break, break, "b",
    // break gives "a", an empty line and "b".
    if (start < text.size()) {
        result.append(text.mid(start));
    }
    return result;
}

SavedList save(QDomElement level, const QDomElement &loaded, const QString &name, const QString &kind,
               const QStringList &lines, const QHash<QString, QString> &splitChanges,
               const QHash<QString, QString> &pronunciationChanges)
{
    SavedList saved;
    saved.name = cleaned(name);
    saved.kind = cleaned(kind);

    QDomDocument doc = level.ownerDocument();
    QDomElement list = WordData::findList(level, saved.name);
    if (!loaded.isNull() && loaded.parentNode() == level && loaded.tagName() == Lijst &&
        loaded.attribute(Naam) == saved.name) {
        list = loaded;
    }
    QHash<QString, QList<QDomElement>> before;
    if (list.isNull()) {
        list = doc.createElement(Lijst);
        level.appendChild(list);
    } else {
        // Everything inside the list goes, comments and unknown elements too: the memo is its
        // whole new content. The words it keeps come back with their elements.
        before = wordElements(list);
        while (list.hasChildNodes()) {
            list.removeChild(list.firstChild());
        }
    }
    list.setAttribute(Naam, saved.name);
    list.setAttribute(Soort, saved.kind);

    saved.words = keptWords(lines);
    for (const QString &word : std::as_const(saved.words)) {
        QDomElement woord;
        if (const auto same = before.find(word); same != before.end() && !same->isEmpty()) {
            woord = same->takeFirst();
            while (woord.hasChildNodes()) {
                woord.removeChild(woord.firstChild());
            }
        } else {
            woord = doc.createElement(Woord);
        }
        woord.appendChild(doc.createTextNode(word));
        setChanged(woord, Splitsing, splitChanges, word);
        setChanged(woord, Uitspraak, pronunciationChanges, word);
        if (const QString split = woord.attribute(Splitsing); !split.isEmpty()) {
            saved.splits.insert(word, split);
        }
        if (const QString said = WordData::trim(woord.attribute(Uitspraak)); !said.isEmpty()) {
            saved.pronunciations.insert(word, said);
        }
        list.appendChild(woord);
    }
    if (saved.words.isEmpty()) {
        level.removeChild(list);
    }
    saved.list = list;
    return saved;
}

} // namespace ListSaver
