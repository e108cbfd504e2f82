#include "xmlfile.h"

#include "failure.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace XmlFile {

QString cannotWrite(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(path), reason);
}

QDomDocument read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Failure(QStringLiteral("Cannot read file %1:\n%2.")
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    return parse(file.readAll(), path);
}

QDomDocument parse(const QByteArray &data, const QString &path)
{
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

void write(const QDomDocument &doc, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw Failure(cannotWrite(path, file.errorString()));
    }
    const QByteArray bytes = doc.toByteArray(2);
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
