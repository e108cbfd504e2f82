// The word data file's reading on arbitrary bytes: the parse with its refusals, then the walk the
// main window makes over levels, lists and words, without a window.

#include "app/failure.h"
#include "app/xmlfile.h"
#include "words/wordlibrary.h"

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
    for (const QString &levelName : WordLibrary::levelNames(root)) {
        // A shown level is always found again by its name.
        const QDomElement level = WordLibrary::findLevel(root, levelName);
        if (level.isNull()) {
            std::abort();
        }
        for (const QString &entry : WordLibrary::listEntries(level)) {
            const QDomElement list = WordLibrary::findList(level, WordLibrary::listNameFromEntry(entry));
            if (list.isNull()) {
                continue; // a name holding "(" is not found again, as in the program
            }
            try {
                for (QDomNode n = list.firstChild(); !n.isNull(); n = n.nextSibling()) {
                    if (n.nodeName() == QLatin1String("woord")) {
                        (void)WordLibrary::trim(WordLibrary::wordText(n.toElement()));
                    }
                }
            } catch (const Failure &) {
                // a word that is not a single text ends the list's loading
            }
        }
    }
    return 0;
}
