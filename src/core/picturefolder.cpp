// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picturefolder.h"

#include <QDirIterator>
#include <QFileInfo>

// Walks the folder lazily, one entry at a time, without descending into subfolders.
QStringList PictureFolder::scan(const QString &folder, const QString &prefix, int limit)
{
    QStringList pictures;
    // Qt would take an empty path for the current directory.
    if (folder.isEmpty()) {
        return pictures;
    }
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (pictures.size() < limit && it.hasNext()) {
        it.next();
        // Follows links, so a link to a folder is skipped too; skipped entries don't count towards
        // `limit`.
        if (it.fileInfo().isDir()) {
            continue;
        }
        pictures.append(prefix + it.fileName());
    }
    return pictures;
}
