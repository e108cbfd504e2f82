/*
 * Lists a folder entry by entry, so that reading stops at the limit.
 */
#include "picturefolder.h"

#include <QDirIterator>
#include <QFileInfo>

QStringList PictureFolder::scan(const QString &folder, const QString &prefix, int limit)
{
    QStringList pictures;
    if (folder.isEmpty()) {
        return pictures;
    }
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (pictures.size() < limit && it.hasNext()) {
        it.next();
        // isDir() follows links, so a link to a folder is skipped too.
        if (it.fileInfo().isDir()) {
            continue;
        }
        pictures.append(prefix + it.fileName());
    }
    return pictures;
}
