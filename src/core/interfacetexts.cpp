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

    // Its reading is silent; whatever it found before a failure stays. The user's texts come over
    // the shared file's; the user's file, where there is one, gives the languages and entries.
    bool languagesFound = false;
    Readings readings;
    if (m_readAhead.valid()) {
        readings = m_readAhead.get();
    }
    // Read again when there was no reading ahead, or when a file came or went since (the user's
    // own files are placed on a first start).
    if (readings.path != m_path || readings.sharedPath != m_sharedPath ||
        readings.own != QFileInfo(m_path).isFile() ||
        readings.sharedThere != QFileInfo(m_sharedPath).isFile()) {
        readings = readFiles(m_path, m_sharedPath);
    }
    ResourceReading reading;
    if (readings.shared) {
        reading = readings.sharedReading;
        ResourceFile::applyTexts(reading, id, m_current);
    }
    if (readings.own) {
        reading = readings.ownReading;
        ResourceFile::applyTexts(reading, id, m_current);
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

void InterfaceTexts::readAhead()
{
    m_readAhead = std::async(std::launch::async, &InterfaceTexts::readFiles, m_path, m_sharedPath);
}

InterfaceTexts::Readings InterfaceTexts::readFiles(const QString &path, const QString &sharedPath)
{
    // Read without a language: the texts of one are taken from the entries (applyTexts).
    Readings readings;
    Texts untouched;
    readings.path = path;
    readings.sharedPath = sharedPath;
    readings.own = QFileInfo(path).isFile();
    readings.sharedThere = QFileInfo(sharedPath).isFile();
    readings.shared = !sharedPath.isEmpty() && sharedPath != path && readings.sharedThere;
    if (readings.shared) {
        readings.sharedReading = ResourceFile::read(sharedPath, QString(), untouched);
    }
    if (readings.own) {
        readings.ownReading = ResourceFile::read(path, QString(), untouched);
    }
    return readings;
}

bool InterfaceTexts::canSave() const
{
    return QFileInfo(m_path).isFile();
}

Outcome InterfaceTexts::saveTranslation(const QStringList &columnIds, const QList<TranslationRow> &rows) const
{
    return TranslationTable::save(m_path, columnIds, rows);
}
