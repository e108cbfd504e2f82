// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/outcome.h"
#include "core/wording.h"

#include <QDomDocument>
#include <QString>

#include <functional>

class QXmlStreamReader;

// Reading and writing the program's XML files. Every failure names the file and the reason (for a
// parse error also the line and the column): a reading throws it as a Failure, for the function
// that read the file to give back as an Outcome; a save returns it.
namespace XmlFile {

// The bytes of the file at path. Fails when the file is missing or cannot be read.
QByteArray readBytes(const QString &path);

// Loads path into a document. Fails when the file is missing, cannot be read or is not
// well-formed XML.
QDomDocument read(const QString &path);

// Called at every token that refusal() reads, with the reader on it, so that a caller that needs
// to read the text for something else as well does so in the same pass. When a well-formed
// document is not refused, every one of its tokens has been shown, in order.
using TokenObserver = std::function<void(const QXmlStreamReader &reader)>;

// Parses text that was read from path (path only names the source in messages). Fails, before
// parsing, for a document that refusal() refuses; observe sees the tokens of that check.
QDomDocument parse(const QByteArray &data, const QString &path, const TokenObserver &observe = {});

// As parse(), but once the check has passed, `partly` may give a text to parse instead (a part of
// data with every line and column of that part where data has it); *parsedPartly tells whether the
// document came from it. When that text is empty or does not parse, data is parsed, so that a
// failure says where data is not well-formed.
QDomDocument parse(const QByteArray &data, const QString &path, const TokenObserver &observe,
                   const std::function<QByteArray()> &partly, bool *parsedPartly);

// The deepest nesting of elements a file may have. The program's files nest a few levels; a
// document nested a hundred thousand deep takes the document model minutes to parse, and every
// recursive walk over such a tree (writing, copying, freeing it) can run out of stack.
constexpr int MaxDepth = 1000;

// The largest file the program reads, a thousand times its sample word list. The document model
// takes up to 25 times a file's size in memory, and its time grows with it: a 50 MB file held the
// start-up for half a minute and took more than a gigabyte.
constexpr qsizetype MaxSize = 16 * 1024 * 1024;

// Why the document in data is not to be parsed at all, as a phrase ("its document type declaration
// declares entities"); empty when it may be parsed. Refused are documents larger than maxSize,
// entity declarations (entities can pull in other files, or expand a small file into gigabytes of
// text) and elements nested deeper than MaxDepth. A document that is not well-formed is left to
// the parser, which says where.
Wording refusal(const QByteArray &data, qsizetype maxSize = MaxSize, const TokenObserver &observe = {});

// Replaces the file at path whole with bytes through a QSaveFile, creating its folder when it is
// missing: when anything fails the file is left as it was, and no temporary file stays behind.
// Every file the program writes goes through here. Fails with the path and the reason.
Outcome save(const QByteArray &bytes, const QString &path);

// The text of a failed write, shared by every writer of the program.
Wording cannotWrite(const QString &path, const Wording &reason);

// The reason a file of size bytes is not read, when the program reads no more than maxSize: "it
// holds 50.0 MB, more than the 16 MB the program reads".
Wording tooLarge(qint64 size, qint64 maxSize);

// "line 3, column 7: <message>", the place of a parse error.
Wording atLineAndColumn(qint64 line, qint64 column, const QString &message);

} // namespace XmlFile

// The attribute name of node as text; empty when the node is null, not an element, or has no such
// attribute.
QString getAttribute(const QDomNode &node, const QString &name);
