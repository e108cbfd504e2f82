// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The candidate reward pictures of a folder.
namespace PictureFolder {

// The most pictures the program keeps; a fuller folder is only read this far.
constexpr int MaxPictures = 10000;

// Every entry of `folder` that is not a folder, hidden and system files included, without a filter
// on the name, in the order the listing returns them; at most `limit`. Each is `prefix` followed by
// the entry's name. A folder that is missing or cannot be read gives an empty list.
QStringList scan(const QString &folder, const QString &prefix, int limit = MaxPictures);

} // namespace PictureFolder
