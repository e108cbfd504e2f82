#include "xmloutput.h"

#include <QXmlStreamReader>

XmlOutput::XmlOutput(const QString &version, std::optional<bool> standalone)
{
    if (version.isEmpty()) {
        return;
    }
    if (standalone) {
        m_writer.writeStartDocument(version, *standalone);
    } else {
        m_writer.writeStartDocument(version);
    }
    m_atStart = false;
}

void XmlOutput::startTopLevelNode()
{
    if (!m_atStart) {
        m_writer.writeCharacters(QStringLiteral("\n"));
    }
    m_atStart = false;
}

QByteArray XmlOutput::finish(QString *problem)
{
    m_writer.writeEndDocument();
    if (!m_bytes.endsWith('\n')) {
        m_bytes.append('\n');
    }
    const auto refuse = [problem](const QString &reason) {
        if (problem) {
            *problem = reason;
        }
        return QByteArray();
    };
    // The writer refuses text that no XML file can hold; written anyway, the file could not be
    // read back, so the whole file would be lost rather than one character.
    if (m_writer.hasError()) {
        return refuse(QStringLiteral("A text holds a character that an XML file cannot hold"));
    }
    // What the writer does not check (a name or a comment that XML does not allow) shows when the
    // text is read again, as the program reads its files: names kept as written.
    QXmlStreamReader reader(m_bytes);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        reader.readNext();
    }
    if (reader.hasError()) {
        QString reason = reader.errorString();
        while (reason.endsWith(QLatin1Char('.'))) {
            reason.chop(1); // the sentence quoting it ends with its own full stop
        }
        return refuse(QStringLiteral("The text would not read back as XML (line %1, column %2: %3)")
                          .arg(reader.lineNumber())
                          .arg(reader.columnNumber())
                          .arg(reason));
    }
    return m_bytes;
}
