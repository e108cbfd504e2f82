// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The resource file's reading on arbitrary bytes. The first byte chooses the language asked for:
// none, "nl" or "en"; the rest is the file.
//
// What a reading must keep to: every language has its item; entries are read whatever language is
// asked for (the translation page shows them before any is chosen), but texts are taken only from
// entries of the language asked for, with a value, the last such entry of a name winning; a reading
// without a language leaves the built-in texts in force; a reading that ran to its end read the
// languages and the entries.

#include "core/resourcefile.h"
#include "core/texts.h"

#include <QHash>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    static const QString ids[] = {QString(), QStringLiteral("nl"), QStringLiteral("en")};
    const QString &languageId = ids[data[0] % 3];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    Texts texts;
    TextTable::setDefaults(texts);
    const ResourceReading reading = ResourceFile::readContent(bytes, languageId, texts);
    if (reading.languageIds.size() != reading.languageItems.size()) {
        std::abort();
    }
    if (reading.complete && (!reading.languagesRead || !reading.entriesRead)) {
        std::abort();
    }
    if (!reading.entriesRead && !reading.entries.isEmpty()) {
        std::abort();
    }
    // The text each field must hold now: the built-in one, or the last entry of the language asked
    // for that names it and has a value.
    QHash<QString, QString> taken;
    for (const ResourceEntry &entry : reading.entries) {
        if (entry.name.isEmpty() || entry.languageId.isEmpty()) {
            std::abort();
        }
        if (!languageId.isEmpty() && entry.languageId == languageId && !entry.text.isEmpty()) {
            taken.insert(entry.name, entry.text);
        }
    }
    for (const TextTable::Field &field : TextTable::fields()) {
        const auto found = taken.constFind(QString::fromUtf16(field.name));
        const QString expected = found != taken.cend() ? *found : QString::fromUtf16(field.defaultText);
        if (texts.text(field.id) != expected) {
            std::abort();
        }
    }
    for (const QString &item : reading.languageItems) {
        (void)ResourceFile::idFromItem(item);
    }
    (void)ResourceFile::itemToSelect(reading.languageItems, languageId);
    return 0;
}
