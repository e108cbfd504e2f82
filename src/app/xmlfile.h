#pragma once

#include <QDomDocument>
#include <QString>

// Reading and writing the program's XML files. Every failure comes back as a Failure whose text
// names the file and the reason (for a parse error also the line and the column).
namespace XmlFile {

// The bytes of the file at path. Fails when the file is missing or cannot be read.
QByteArray readBytes(const QString &path);

// Loads path into a document. Fails when the file is missing, cannot be read or is not
// well-formed XML.
QDomDocument read(const QString &path);

// Parses text that was read from path (path only names the source in messages).
QDomDocument parse(const QByteArray &data, const QString &path);

// Replaces the file at path whole with bytes through a QSaveFile, creating its folder when it is
// missing: when anything fails the file is left as it was, and no temporary file stays behind.
// Every file the program writes goes through here. Fails with the path and the reason.
void save(const QByteArray &bytes, const QString &path);

// The text of a failed write, shared by every writer of the program.
QString cannotWrite(const QString &path, const QString &reason);

} // namespace XmlFile

// The attribute name of node as text; empty when the node is null, not an element, or has no such
// attribute.
QString getAttribute(const QDomNode &node, const QString &name);
