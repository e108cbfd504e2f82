// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "userfiles.h"

#include "core/failure.h"
#include "core/xmlfile.h"

#include <QFileInfo>

namespace UserFiles {
namespace {

// Copies a shared file to the user's path by way of memory: the bytes are read whole, then saved,
// and a failure of either step comes back as a wording, not as an exception.
Wording placeIfMissing(const QString &shared, const QString &own)
{
    // No shared file is no failure: the empty wording also means that there was nothing to copy.
    if (shared.isEmpty() || QFileInfo::exists(own) || !QFileInfo(shared).isFile()) {
        return Wording();
    }
    QByteArray bytes;
    try {
        bytes = XmlFile::readBytes(shared);
    } catch (const Failure &failure) {
        return failure.wording();
    }
    return XmlFile::save(bytes, own).message();
}

} // namespace

Wording placeMissing(const AppPaths &paths)
{
    if (!paths.installed) {
        return Wording();
    }
    const Wording words = placeIfMissing(paths.sharedWordFile(), paths.wordFile);
    const Wording texts = placeIfMissing(paths.sharedResourceFile(), paths.resourceFile);
    return words.isEmpty() ? texts : words;
}

} // namespace UserFiles
