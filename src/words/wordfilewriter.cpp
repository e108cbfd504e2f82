/*
 * Builds an XmlDocumentWriter that puts new attributes in the order "naam", "soort".
 */
#include "wordfilewriter.h"

#include "words/wordlibrary.h"

#include <QByteArray>

namespace WordFileWriter {

XmlDocumentWriter forSource(const QByteArray &source)
{
    return XmlDocumentWriter(source, {WordLibrary::Naam, WordLibrary::Soort});
}

} // namespace WordFileWriter
