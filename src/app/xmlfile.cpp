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

namespace {

// A document type declaration that declares entities is refused before the document is parsed:
// entities could pull in other files, or expand a small file into gigabytes of text.
void refuseEntityDeclarations(const QByteArray &data, const QString &path)
{
    QXmlStreamReader scan(data);
    while (!scan.atEnd()) {
        const QXmlStreamReader::TokenType token = scan.readNext();
        if (token == QXmlStreamReader::DTD) {
            if (scan.entityDeclarations().isEmpty() && !scan.text().contains(QLatin1String("<!ENTITY"))) {
                return;
            }
            throw Failure(QStringLiteral("The file %1 declares entities in its document type declaration; "
                                         "such files are not read.")
                              .arg(QDir::toNativeSeparators(path)));
        }
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::Invalid) {
            return; // no declaration before the root; a broken file is reported by the parser
        }
    }
}

} // namespace

QDomDocument parse(const QByteArray &data, const QString &path)
{
    refuseEntityDeclarations(data, path);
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
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw Failure(cannotWrite(path, reason));
    }
}

} // namespace XmlFile

QString getAttribute(const QDomNode &node, const QString &name)
{
    if (node.isNull() || !node.isElement()) {
        return QString();
    }
    return node.toElement().attribute(name);
}
