// The resource file's reading on arbitrary bytes. The first byte chooses the language asked for:
// none, "nl" or "en"; the rest is the file.

#include "core/resourcefile.h"
#include "core/tresources.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    static const QString ids[] = {QString(), QStringLiteral("nl"), QStringLiteral("en")};
    const QString &sId = ids[data[0] % 3];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    TResources texts;
    TextTable::setDefaults(texts);
    const ResourceReading reading = Resources::readContent(bytes, sId, texts);
    if (reading.languageIds.size() != reading.languageItems.size() ||
        (!reading.entries.isEmpty() && sId.isEmpty())) {
        std::abort();
    }
    for (const QString &item : reading.languageItems) {
        (void)Resources::idFromItem(item);
    }
    (void)Resources::itemToSelect(reading.languageItems, sId);
    return 0;
}
