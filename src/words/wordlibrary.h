#pragma once

#include <QDomElement>
#include <QString>
#include <QStringList>

// The rules of the word data file: levels ("niveau"), lists ("lijst") and words ("woord"). Plain
// functions over the document; the main window calls them and keeps the list boxes.
namespace WordLibrary {

// The names of the file's elements and attributes.
inline const QString Niveau = QStringLiteral("niveau");
inline const QString Lijst = QStringLiteral("lijst");
inline const QString Woord = QStringLiteral("woord");
inline const QString Naam = QStringLiteral("naam");
inline const QString Soort = QStringLiteral("soort");

// Removes every character with a code of 32 or less from both ends (blanks and control characters;
// a no-break space stays).
QString trim(const QString &text);

// The names of the shown levels: every "niveau" child of root with a non-empty "naam", in order.
QStringList levelNames(const QDomElement &root);

// The first child of root, whatever its element name, whose "naam" equals name; null when none.
QDomElement findLevel(const QDomElement &root, const QString &name);

// The text of a list's entry: "naam (soort)", or the name alone when the kind is empty.
QString listEntryText(const QString &naam, const QString &soort);

// The entry texts of the shown lists of a level: every "lijst" child with a non-empty "naam".
QStringList listEntries(const QDomElement &level);

// The list name read back from an entry: the part before the first "(", trimmed; or the whole
// text, untrimmed, when it holds no "(".
QString listNameFromEntry(const QString &entry);

// The first "lijst" child of level whose "naam" equals name; null when none.
QDomElement findList(const QDomElement &level, const QString &name);

// The text of a "woord" element: empty without content, the text of a single text or CDATA node,
// and a Failure (naming the element's line) for anything else.
QString wordText(const QDomElement &woord);

} // namespace WordLibrary
