// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The reward pictures: every file of the picture folders, read once at start-up. A list ends with a
// picture drawn from them at random.
class RewardPictures
{
public:
    // Reads the folders (paths ending in a separator), in their order, up to
    // PictureFolder::MaxPictures in all. A folder that is missing or cannot be read adds no
    // pictures, without a message.
    void scan(const QStringList &folders);

    const QStringList &paths() const { return m_paths; }
    int count() const { return int(m_paths.size()); }
    // A picture drawn at random; empty when there are none.
    QString pick() const;

private:
    QStringList m_paths;
};
