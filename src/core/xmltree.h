// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/wording.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>

#include <vector>

// An XML document held as a plain tree that writes back what it read: attributes in their order,
// comments, processing instructions, CDATA sections, a document type declaration and the white
// space between elements. A file edited through it changes only where the program changed it.
//
// Written files are always UTF-8 with a matching declaration, whatever encoding the file was read
// in, so the declaration never contradicts the bytes.
class XmlTree
{
public:
    struct Node
    {
        enum Kind
        {
            Element,
            Text,
            CData,
            Comment,
            ProcessingInstruction,
            EntityReference,
            DocumentType
        };

        Kind kind = Element;
        QString name;  // element name as written (prefix included), PI target or entity name
        QString value; // text, comment, PI data or the whole document type declaration
        QXmlStreamAttributes attributes;
        std::vector<Node> children;

        bool isElement() const { return kind == Element; }
        bool isWhitespace() const;
    };

    // Replaces the tree by the document in data. Returns false when data is not well-formed XML,
    // with "line L, column C: reason" in *error, or when XmlFile::refusal() refuses it, with that
    // reason; the tree is then empty.
    bool parse(const QByteArray &data, Wording *error);

    // The document's text. Empty, with the reason in *problem (when given), when the tree holds a
    // character that no XML file can hold or would not read back as XML.
    QByteArray toByteArray(Wording *problem = nullptr) const;

    // The document element; null when the document has none.
    Node *root();

    // The first child element of parent named name (compared exactly); null when there is none.
    static Node *firstChildElement(Node &parent, const QString &name);

    // Appends child as the last element of parent, following the indentation parent's children
    // already use (a file written on one line stays on one line).
    static Node &appendElement(Node &parent, Node child);

private:
    std::vector<Node> m_nodes; // the top level: the document element with comments and the like
    bool m_hasDeclaration = false;
    QString m_version;
    bool m_standalone = false;
};
