// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interfacetexts.h"

#include <QFileInfo>

InterfaceTexts::InterfaceTexts(QObject *parent) : QObject(parent)
{
    TextTable::setDefaults(m_current);
}

void InterfaceTexts::read(const QString &id)
{
    m_language = id;
    TextTable::setDefaults(m_current);

    // Its reading is silent; whatever it found before a failure stays.
    bool languagesFound = false;
    const bool own = QFileInfo(m_path).isFile();
    const bool shared = !m_sharedPath.isEmpty() && m_sharedPath != m_path && QFileInfo(m_sharedPath).isFile();
    ResourceReading reading;
    if (shared) {
        reading = ResourceFile::read(m_sharedPath, id, m_current);
    }
    if (own) {
        reading = ResourceFile::read(m_path, id, m_current);
    }
    if (reading.languagesRead) {
        languagesFound = true;
        m_languageIds = reading.languageIds;
        m_languageItems = reading.languageItems;
        for (const QString &item : reading.languageItems) {
            if (!ResourceFile::holdsItem(m_offeredItems, item)) {
                m_offeredItems.append(item);
            }
        }
    }
    if (reading.entriesRead) {
        m_entries = reading.entries;
    }
    TextTable::applyLineBreaks(m_current);
    if (languagesFound) {
        emit languagesRead();
    }
    emit changed(m_current);
}

bool InterfaceTexts::canSave() const
{
    return QFileInfo(m_path).isFile();
}

Outcome InterfaceTexts::saveTranslation(const QStringList &columnIds, const QList<TranslationRow> &rows) const
{
    return TranslationTable::save(m_path, columnIds, rows);
}
