// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/wording.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include <optional>

// The text of an XML file as the program writes it, whichever tree it comes from: UTF-8 under a
// declaration that says so (when the file has a declaration), each node outside the document
// element on a line of its own, and a line break at the end. The text is handed out only when it
// reads back as XML: a character that no XML file can hold is refused, never written.
class XmlOutput
{
public:
    // A text that starts with a declaration of this version and, when given, of standalone; an
    // empty version makes a text without a declaration.
    XmlOutput(const QString &version, std::optional<bool> standalone);
    XmlOutput(const XmlOutput &) = delete;
    XmlOutput &operator=(const XmlOutput &) = delete;

    // The nodes are written through this writer, without auto-formatting: every line break in the
    // text is one its caller wrote.
    QXmlStreamWriter &writer() { return m_writer; }

    // Starts a node outside the document element: on a line of its own.
    void startTopLevelNode();

    // The finished text. When it holds a character that no XML file can hold, or would not read
    // back as XML, the result is empty and *problem (when given) says why, as a sentence without
    // its final full stop.
    QByteArray finish(Wording *problem);

private:
    QByteArray m_bytes;
    QXmlStreamWriter m_writer{&m_bytes};
    bool m_atStart = true;
};
