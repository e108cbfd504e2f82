#include "wordfilewriter.h"

#include "core/wordlibrary.h"

#include <QByteArray>

namespace WordFileWriter {

XmlDocumentWriter forSource(const QByteArray &source)
{
    return XmlDocumentWriter(source, {WordLibrary::Naam, WordLibrary::Soort});
}

} // namespace WordFileWriter
