// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordfilewriter.h"

#include "core/worddata.h"

#include <QByteArray>

namespace WordFileWriter {

// Sets up the document writer for word data with one attribute order, name before kind, whether
// the source is given at once or noted later.
XmlDocumentWriter forSource(const QByteArray &source)
{
    return XmlDocumentWriter(source, {WordData::Naam, WordData::Soort});
}

XmlDocumentWriter toNote()
{
    return XmlDocumentWriter({WordData::Naam, WordData::Soort}, XmlDocumentWriter::Layout::Indented);
}

} // namespace WordFileWriter
