#include "wordfilewriter.h"

#include <QByteArray>

namespace WordFileWriter {

XmlDocumentWriter forSource(const QByteArray &source)
{
    return XmlDocumentWriter(source, {QStringLiteral("naam"), QStringLiteral("soort")});
}

} // namespace WordFileWriter
