/*
 * Loads XML in two passes over the same bytes and replaces files whole. read hands the bytes to
 * parse, which first lets refusal stream through them without building a tree, and only then
 * builds the document. refusal returns a reason rather than throwing, and parse turns it into a
 * Failure with the path. save writes to a temporary file that takes the target's place at commit.
 */
#include "xmlfile.h"

#include "failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace XmlFile {

QString cannotWrite(const QString &path, const QString &reason)
{
    // One arg() call fills both places, so a "%2" inside the path is not taken for the place of
    // the reason.
    return QStringLiteral("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(path), reason);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Failure(QStringLiteral("Cannot read file %1:\n%2.")
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    return file.readAll();
}

QDomDocument read(const QString &path)
{
    return parse(readBytes(path), path);
}

QString refusal(const QByteArray &data, qsizetype maxSize)
{
    // Exactly maxSize bytes still pass. With a limit of 1048576, 1572864 bytes give "it holds 1.5
    // MB, more than the 1 MB the program reads".
    if (data.size() > maxSize) {
        const double megabyte = 1024 * 1024;
        return QStringLiteral("it holds %1 MB, more than the %2 MB the program reads")
            .arg(double(data.size()) / megabyte, 0, 'f', 1)
            .arg(double(maxSize) / megabyte);
    }
    QXmlStreamReader scan(data);
    // setContent in parse reads without namespaces too; with them on, an undeclared prefix would
    // end this scan as Invalid and leave the rest unmeasured.
    scan.setNamespaceProcessing(false);
    int depth = 0;
    while (!scan.atEnd()) {
        switch (scan.readNext()) {
        case QXmlStreamReader::DTD:
            // entityDeclarations() lists only unparsed entities, so the declaration's text is
            // searched for the ordinary ones.
            if (!scan.entityDeclarations().isEmpty() || scan.text().contains(QLatin1String("<!ENTITY"))) {
                return QStringLiteral("its document type declaration declares entities");
            }
            break;
        case QXmlStreamReader::StartElement:
            // The document element counts as 1, so exactly MaxDepth levels pass.
            if (++depth > MaxDepth) {
                return QStringLiteral("its elements are nested more than %1 deep").arg(MaxDepth);
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Invalid:
            return QString(); // reported by the parser, with the place
        default:
            break;
        }
    }
    return QString();
}

QDomDocument parse(const QByteArray &data, const QString &path)
{
    if (const QString reason = refusal(data); !reason.isEmpty()) {
        throw Failure(
            QStringLiteral("The file %1 is not read: %2.").arg(QDir::toNativeSeparators(path), reason));
    }
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(data, &message, &line, &column)) {
        throw Failure(QStringLiteral("The file %1 is not a valid XML document:\nline %2, column %3: %4.")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(line)
                          .arg(column)
                          .arg(message));
    }
    return doc;
}

void save(const QByteArray &bytes, const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        throw Failure(cannotWrite(
            path,
            QStringLiteral("The folder %1 could not be created").arg(QDir::toNativeSeparators(folder))));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw Failure(cannotWrite(path, file.errorString()));
    }
    // flush() first: on a full disk QSaveFile's commit() misses a failed last write of its buffer
    // and would put the empty file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        // Taken before cancelWriting(), which sets an error text of its own.
        const QString reason = file.errorString();
        file.cancelWriting();
        throw Failure(cannotWrite(path, reason));
    }
}

} // namespace XmlFile

QString getAttribute(const QDomNode &node, const QString &name)
{
    // An absent attribute and one written with an empty value both give a text for which isEmpty()
    // holds.
    if (node.isNull() || !node.isElement()) {
        return QString();
    }
    return node.toElement().attribute(name);
}
