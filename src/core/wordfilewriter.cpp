/*
 * Both functions pass the same names in the same order, so attributes new to an element are placed
 * alike whichever writer is used.
 */
#include "wordfilewriter.h"

#include "core/worddata.h"

#include <QByteArray>

namespace WordFileWriter {

XmlDocumentWriter forSource(const QByteArray &source)
{
    return XmlDocumentWriter(source, {WordData::Naam, WordData::Soort});
}

XmlDocumentWriter toNote()
{
    return XmlDocumentWriter({WordData::Naam, WordData::Soort}, XmlDocumentWriter::Layout::Indented);
}

} // namespace WordFileWriter
