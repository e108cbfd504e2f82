// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xmlfile.h"

#include "core/texts.h"
#include "failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace XmlFile {

namespace {

// A reason ends with its sentence's full stop, which the text quoting it adds.
QString withoutFinalStop(QString reason)
{
    // A reason ending in several stops, such as "...", loses them all; an empty one ends the loop
    // at once.
    while (reason.endsWith(QLatin1Char('.'))) {
        reason.chop(1);
    }
    return reason;
}

} // namespace

Wording cannotWrite(const QString &path, const Wording &reason)
{
    return Wording(Text::CannotWrite, {QDir::toNativeSeparators(path), reason});
}

Wording tooLarge(qint64 size, qint64 maxSize)
{
    // A double keeps the division from dropping the fraction: 52428800 bytes give "50.0", while
    // the limit, printed without fixed decimals, gives "16".
    const double megabyte = 1024 * 1024;
    return Wording(Text::TooLarge, {QString::number(double(size) / megabyte, 'f', 1),
                                    QString::number(double(maxSize) / megabyte)});
}

Wording atLineAndColumn(qint64 line, qint64 column, const QString &message)
{
    return Wording(Text::LineColumn,
                   {QString::number(line), QString::number(column), withoutFinalStop(message)});
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Failure(Wording(Text::CannotRead, {QDir::toNativeSeparators(path), file.errorString()}));
    }
    return file.readAll();
}

QDomDocument read(const QString &path)
{
    return parse(readBytes(path), path);
}

Wording refusal(const QByteArray &data, qsizetype maxSize, const TokenObserver &observe)
{
    // Checked before the reader exists, so a document that is too large costs no scan and shows
    // its observer no token.
    if (data.size() > maxSize) {
        return tooLarge(data.size(), maxSize);
    }
    QXmlStreamReader scan(data);
    // Prefixed names stay as written and an undeclared prefix is no error, which matches how
    // setContent() in parse() reads the same bytes.
    scan.setNamespaceProcessing(false);
    int depth = 0;
    while (!scan.atEnd()) {
        const QXmlStreamReader::TokenType token = scan.readNext();
        // Runs before the switch, so the observer also sees the token that leads to a refusal or
        // ends the scan as invalid.
        if (observe) {
            observe(scan);
        }
        switch (token) {
        case QXmlStreamReader::DTD:
            // Either sign is enough. The search covers the raw declaration text, so "<!ENTITY"
            // inside a comment there is refused too.
            if (!scan.entityDeclarations().isEmpty() || scan.text().contains(QLatin1String("<!ENTITY"))) {
                return Wording(Text::DeclaresEntities);
            }
            break;
        case QXmlStreamReader::StartElement:
            // The document element counts as depth 1, so with MaxDepth at 1000 the 1000th level
            // passes and the 1001st is refused before anything deeper is read.
            if (++depth > MaxDepth) {
                return Wording(Text::NestedTooDeep, {QString::number(MaxDepth)});
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Invalid:
            return Wording(); // reported by the parser, with the place
        default:
            break;
        }
    }
    return Wording();
}

QDomDocument parse(const QByteArray &data, const QString &path, const TokenObserver &observe)
{
    return parse(data, path, observe, {}, nullptr);
}

QDomDocument parse(const QByteArray &data, const QString &path, const TokenObserver &observe,
                   const std::function<QByteArray()> &partly, bool *parsedPartly)
{
    // The whole of data is checked, even when partly() then supplies a shorter text, and the
    // document model gets nothing until this has passed.
    if (const Wording reason = refusal(data, MaxSize, observe); !reason.isEmpty()) {
        throw Failure(Wording(Text::FileRefused, {QDir::toNativeSeparators(path), reason}));
    }
    // Cleared up front so that it stays false when partly is missing or its text is empty or fails
    // to parse. A refusal throws earlier and leaves it unset.
    if (parsedPartly) {
        *parsedPartly = false;
    }
    if (partly) {
        QDomDocument part;
        if (const QByteArray text = partly(); !text.isEmpty() && part.setContent(text)) {
            if (parsedPartly) {
                *parsedPartly = true;
            }
            return part;
        }
    }
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    // A failed part ends up here as well, so the line and column reported always refer to data.
    if (!doc.setContent(data, &message, &line, &column)) {
        throw Failure(
            Wording(Text::NotXml, {QDir::toNativeSeparators(path), atLineAndColumn(line, column, message)}));
    }
    return doc;
}

Outcome save(const QByteArray &bytes, const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        return Outcome::failure(
            cannotWrite(path, Wording(Text::FolderNotCreated, {QDir::toNativeSeparators(folder)})));
    }
    // The bytes go to a temporary file, which takes the place of path only at commit().
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Outcome::failure(cannotWrite(path, file.errorString()));
    }
    // flush() first: on a full disk QSaveFile's commit() misses a failed last write of its buffer
    // and would put the empty file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        // Taken before cancelWriting(), which sets an error of its own and would hide the real
        // reason.
        const QString reason = file.errorString();
        file.cancelWriting();
        return Outcome::failure(cannotWrite(path, reason));
    }
    return Outcome();
}

} // namespace XmlFile

QString getAttribute(const QDomNode &node, const QString &name)
{
    // Callers get the same empty text for a wrong kind of node as for an absent or empty
    // attribute.
    if (node.isNull() || !node.isElement()) {
        return QString();
    }
    return node.toElement().attribute(name);
}
