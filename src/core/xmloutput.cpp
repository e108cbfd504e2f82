// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xmloutput.h"

#include "core/texts.h"
#include "core/xmlfile.h"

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

QByteArray XmlOutput::finish(Wording *problem)
{
    m_writer.writeEndDocument();
    if (!m_bytes.endsWith('\n')) {
        m_bytes.append('\n');
    }
    const auto refuse = [problem](const Wording &reason) {
        if (problem) {
            *problem = reason;
        }
        return QByteArray();
    };
    // The writer refuses text that no XML file can hold; written anyway, the file could not be
    // read back, so the whole file would be lost rather than one character.
    if (m_writer.hasError()) {
        return refuse(Wording(Text::BadCharacter));
    }
    // What the writer does not check (a name or a comment that XML does not allow) shows when the
    // text is read again, as the program reads its files: names kept as written.
    QXmlStreamReader reader(m_bytes);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        reader.readNext();
    }
    if (reader.hasError()) {
        return refuse(Wording(
            Text::NoReadBack,
            {XmlFile::atLineAndColumn(reader.lineNumber(), reader.columnNumber(), reader.errorString())}));
    }
    return m_bytes;
}
