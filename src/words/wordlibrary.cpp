/*
 * Reads the word document by walking the direct children of the element it is given, so nothing
 * nested deeper is found. The functions keep no state and change nothing: each call walks the
 * document again. List entries go both ways, as listEntryText joins name and kind and
 * listNameFromEntry cuts the name out again for a lookup with findList.
 */
#include "wordlibrary.h"

#include "app/failure.h"
#include "app/xmlfile.h"

namespace WordLibrary {

QString trim(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32) {
        ++begin;
    }
    // For text of blanks only, begin has already reached end, so this loop does not run and the
    // result is empty.
    while (end > begin && text.at(end - 1).unicode() <= 32) {
        --end;
    }
    return text.mid(begin, end - begin);
}

QStringList levelNames(const QDomElement &root)
{
    QStringList names;
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.nodeName() == Niveau) {
            const QString naam = getAttribute(n, Naam);
            // A level left out here still counts among root's children, so an index into the
            // result is not a child position.
            if (!naam.isEmpty()) {
                names.append(naam);
            }
        }
    }
    return names;
}

QDomElement findLevel(const QDomElement &root, const QString &name)
{
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement() && getAttribute(n, Naam) == name) {
            return n.toElement();
        }
    }
    return QDomElement();
}

QString listEntryText(const QString &naam, const QString &soort)
{
    return soort.isEmpty() ? naam : naam + QStringLiteral(" (") + soort + QLatin1Char(')');
}

QStringList listEntries(const QDomElement &level)
{
    QStringList entries;
    for (QDomNode n = level.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.nodeName() == Lijst) {
            const QString naam = getAttribute(n, Naam);
            if (!naam.isEmpty()) {
                entries.append(listEntryText(naam, getAttribute(n, Soort)));
            }
        }
    }
    return entries;
}

QString listNameFromEntry(const QString &entry)
{
    const qsizetype bracket = entry.indexOf(QLatin1Char('('));
    // For "Week 1 (mkm)" the bracket is at 7; the seven characters before it end in a blank, which
    // trim removes.
    return bracket < 0 ? entry : trim(entry.left(bracket));
}

QDomElement findList(const QDomElement &level, const QString &name)
{
    for (QDomNode n = level.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.nodeName() == Lijst && getAttribute(n, Naam) == name) {
            return n.toElement();
        }
    }
    return QDomElement();
}

QString wordText(const QDomElement &woord)
{
    const QDomNodeList children = woord.childNodes();
    if (children.isEmpty()) {
        return QString();
    }
    // A comment inside the word splits its text into several children, which ends in the Failure
    // below.
    if (children.size() == 1 && (children.at(0).isText() || children.at(0).isCDATASection())) {
        return children.at(0).nodeValue();
    }
    throw Failure(QStringLiteral("The element \"%1\" on line %2 does not contain a single text node.")
                      .arg(woord.nodeName())
                      .arg(woord.lineNumber()));
}

} // namespace WordLibrary
