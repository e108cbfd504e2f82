// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

// The rules of the word data file: levels ("niveau"), lists ("lijst") and words ("woord"). Plain
// functions over the document; the word library calls them.
namespace WordData {

// The names of the file's elements and attributes.
inline const QString Niveau = QStringLiteral("niveau");
inline const QString Lijst = QStringLiteral("lijst");
inline const QString Woord = QStringLiteral("woord");
inline const QString Naam = QStringLiteral("naam");
inline const QString Soort = QStringLiteral("soort");
// A teacher's split of a word, on its "woord" element ("ka-mer", "m|aa|n"): it wins over the
// computed one. A program that does not know it passes it by.
inline const QString Splitsing = QStringLiteral("splitsing");
// How a teacher wrote the word is to be said, on its "woord" element: the voice says that in its
// place. A program that does not know it passes it by.
inline const QString Uitspraak = QStringLiteral("uitspraak");

// Removes every character with a code of 32 or less from both ends (blanks and control characters;
// a no-break space stays).
QString trim(const QString &text);

// A level or list as its list box shows it: the entry's text and the element it stands for. The
// program finds a chosen level or list by its entry's place, never by reading the text back, so
// names holding brackets or blanks, and names given twice, each reach their own element.
struct Entry
{
    QString text;
    QDomElement element;
};

// The shown levels: every "niveau" element child of root with a non-empty "naam", in order; the
// entry's text is the name.
QList<Entry> levels(const QDomElement &root);

// The text of a list's entry: "naam (soort)", or the name alone when the kind is empty.
QString listEntryText(const QString &naam, const QString &soort);

// The shown lists of a level: every "lijst" element child with a non-empty "naam", in order.
QList<Entry> lists(const QDomElement &level);

// The first "lijst" element child of level whose "naam" equals name; null when none.
QDomElement findList(const QDomElement &level, const QString &name);

// The text of a "woord" element (a word is a "woord" element child of its list: a processing
// instruction of that name is none): empty without content, the text of a single text or CDATA node,
// and a Failure (naming the element's line) for anything else.
QString wordText(const QDomElement &woord);
// The same, naming `line` as the element's line in a Failure.
QString wordText(const QDomElement &woord, qint64 line);

} // namespace WordData
