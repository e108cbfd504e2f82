// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/xmldocumentwriter.h"

class QByteArray;

// The word data file is written back in the form it was read, by the program's document writer:
// each element's attributes in the order the file had them, as indented UTF-8.
namespace WordFileWriter {

// The writer for a document parsed from source. On an element that did not have them in source
// (a new list, or a list that gains its kind), a list's name "naam" and kind "soort" lead, in that
// order.
XmlDocumentWriter forSource(const QByteArray &source);

// The same writer before it has learnt its source: XmlDocumentWriter::note() teaches it token by
// token, as the check before parsing reads them (XmlFile::parse).
XmlDocumentWriter toNote();

} // namespace WordFileWriter
