// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file's reading on arbitrary bytes, each value taken up as readSettings does.

#include "core/settingsfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SettingsFile::ReadResult result = SettingsFile::readContent(bytes);
    // A file that could not be read whole is kept as it was read, for its copy.
    if (!result.problem.isEmpty() && (!result.contentRead || result.content != bytes)) {
        std::abort();
    }
    for (const SettingsFile::Setting &setting : result.settings) {
        if (!SettingsFile::names().contains(setting.name)) {
            std::abort();
        }
        (void)SettingsFile::StringToInt(setting.text);
    }
    return 0;
}
