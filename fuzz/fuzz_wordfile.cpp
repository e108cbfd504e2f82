// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word data file's reading on arbitrary bytes: the parse with its refusals, then the walk the
// main window makes over levels, lists and words, without a window.

#include "core/failure.h"
#include "core/worddata.h"
#include "core/xmlfile.h"

#include <QDomDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QDomDocument doc;
    try {
        doc = XmlFile::parse(bytes, QStringLiteral("fuzz.xml"));
    } catch (const Failure &) {
        return 0; // refused or not well-formed: the window shows the message
    }
    const QDomElement root = doc.documentElement();
    for (const WordData::Entry &level : WordData::levels(root)) {
        // Every shown level and list is an element of its kind with the name shown.
        if (level.element.tagName() != WordData::Niveau ||
            level.element.attribute(WordData::Naam) != level.text) {
            std::abort();
        }
        for (const WordData::Entry &list : WordData::lists(level.element)) {
            if (list.element.parentNode() != level.element || list.element.tagName() != WordData::Lijst) {
                std::abort();
            }
            try {
                for (QDomElement woord = list.element.firstChildElement(WordData::Woord); !woord.isNull();
                     woord = woord.nextSiblingElement(WordData::Woord)) {
                    (void)WordData::trim(WordData::wordText(woord));
                }
            } catch (const Failure &) {
                // a word that is not a single text ends the list's loading
            }
        }
    }
    return 0;
}
