// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/outcome.h"
#include "core/xmltree.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The settings file: an XML document whose root holds one element per stored value, the value as
// the element's text. Reading and writing look only at the root's child elements, whatever the
// root is called; everything else a file holds is kept as it is when the file is written again.
namespace SettingsFile {

struct Setting
{
    QString name;
    QString text;
    bool operator==(const Setting &other) const { return name == other.name && text == other.text; }
};

// The stored values' element names, in the order a new file holds them: the settings table's.
const QStringList &names();

// The document a new settings file starts from: the declaration and an empty root `zorbelin`.
QByteArray defaultDocument();

// The integer s stands for, or 0 when s is not one: leading spaces, an optional sign, then decimal
// digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X", up to the end of s. A decimal
// value must fit a signed 32-bit integer; a hexadecimal one is a 32-bit pattern (at most FFFFFFFF),
// so "$FFFFFFFF" is -1. A minus sign before a hexadecimal value negates it in 32 bits.
qint32 StringToInt(const QString &s);

// Sets the text of cNode's first child element named nName, appending that child after all others
// when there is none. Whatever the element held before is replaced. A null cNode is left alone.
void writeValue(XmlTree::Node *cNode, const QString &nName, const QString &nValue);

struct ReadResult
{
    // Every stored value found, in the file's order; a name found twice comes twice.
    QList<Setting> settings;
    // Why the file, or part of it, could not be read; empty when all of it was read. A missing file
    // is no problem: it reads as the default document.
    Wording problem;
    // The bytes of a file that could not be read (whole or in part), to keep a copy of; only when
    // contentRead (a file that cannot even be opened has none).
    QByteArray content;
    bool contentRead = false;
};

ReadResult read(const QString &path);

// The same reading, of the bytes of a file that exists and was read whole.
ReadResult readContent(const QByteArray &content);

// Keeps a copy of content beside path, as "<path>.unreadable" or, when a different copy already
// has that name, "<path>.unreadable-2" and so on. An identical earlier copy is reused. Returns the
// copy's path, or an empty string with the reason in *error.
QString keepCopy(const QString &path, const QByteArray &content, Wording *error);

// Writes values into the settings file at path, each through writeValue, and replaces the file
// whole through QSaveFile, creating its folder when needed; a failed write leaves the old file as
// it was. A missing file starts from the default document. A file that cannot be read whole is
// only replaced when its bytes equal mayReplace (a copy of them has been kept); otherwise it is
// left alone. Fails, naming the file and the reason, when nothing was written.
Outcome save(const QString &path, const QList<Setting> &values,
             const std::optional<QByteArray> &mayReplace = std::nullopt);

} // namespace SettingsFile
