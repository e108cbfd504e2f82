#include "wordfilewriter.h"

#include "core/worddata.h"

#include <QByteArray>

namespace WordFileWriter {

XmlDocumentWriter forSource(const QByteArray &source)
{
    return XmlDocumentWriter(source, {WordData::Naam, WordData::Soort});
}

} // namespace WordFileWriter
