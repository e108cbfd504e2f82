// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rewardpictures.h"

#include "core/picturefolder.h"

#include <QRandomGenerator>

void RewardPictures::scan(const QStringList &folders)
{
    m_paths.clear();
    // A folder that cannot be read adds nothing; the others still count.
    for (const QString &folder : folders) {
        m_paths += PictureFolder::scan(folder, folder, PictureFolder::MaxPictures - count());
    }
}

QString RewardPictures::pick() const
{
    if (m_paths.isEmpty()) {
        return QString();
    }
    return m_paths.at(qsizetype(QRandomGenerator::global()->bounded(quint32(m_paths.size()))));
}
