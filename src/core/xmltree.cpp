// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xmltree.h"

#include "core/xmlfile.h"
#include "core/xmloutput.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The reader's messages end with a full stop, which a sentence quoting them adds itself.
bool isLayout(const XmlTree::Node &node)
{
    return node.kind == XmlTree::Node::Text && node.isWhitespace();
}

void writeNode(QXmlStreamWriter &writer, const XmlTree::Node &node)
{
    using Node = XmlTree::Node;
    switch (node.kind) {
    case Node::Element:
        writer.writeStartElement(node.name);
        writer.writeAttributes(node.attributes);
        for (const Node &child : node.children) {
            writeNode(writer, child);
        }
        writer.writeEndElement();
        break;
    case Node::Text:
        writer.writeCharacters(node.value);
        break;
    case Node::CData:
        writer.writeCDATA(node.value);
        break;
    case Node::Comment:
        writer.writeComment(node.value);
        break;
    case Node::ProcessingInstruction:
        writer.writeProcessingInstruction(node.name, node.value);
        break;
    case Node::EntityReference:
        writer.writeEntityReference(node.name);
        break;
    case Node::DocumentType:
        writer.writeDTD(node.value);
        break;
    }
}

} // namespace

bool XmlTree::Node::isWhitespace() const
{
    if (kind != Text) {
        return false;
    }
    for (const QChar c : value) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r')) {
            return false;
        }
    }
    return true;
}

bool XmlTree::parse(const QByteArray &data, Wording *error)
{
    m_nodes.clear();
    m_hasDeclaration = false;
    m_version.clear();
    m_standalone = false;

    // Entities and deep nesting are refused as for every file the program reads; the tree's own
    // copying, writing and freeing recurse once per level.
    if (const Wording reason = XmlFile::refusal(data); !reason.isEmpty()) {
        if (error) {
            *error = reason;
        }
        return false;
    }

    QXmlStreamReader reader(data);
    // Names and namespace declarations are kept exactly as written; nothing here needs namespaces.
    reader.setNamespaceProcessing(false);

    // The open elements. Only the innermost one gains children, so the pointers stay valid.
    std::vector<Node *> open;
    const auto add = [&](Node node) -> Node & {
        std::vector<Node> &siblings = open.empty() ? m_nodes : open.back()->children;
        siblings.push_back(std::move(node));
        return siblings.back();
    };

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            m_version = reader.documentVersion().toString();
            m_hasDeclaration = !m_version.isEmpty();
            m_standalone = reader.isStandaloneDocument();
            break;
        case QXmlStreamReader::DTD:
            add({Node::DocumentType, QString(), reader.text().toString(), {}, {}});
            break;
        case QXmlStreamReader::StartElement:
            open.push_back(
                &add({Node::Element, reader.qualifiedName().toString(), QString(), reader.attributes(), {}}));
            break;
        case QXmlStreamReader::EndElement:
            if (!open.empty()) {
                open.pop_back();
            }
            break;
        case QXmlStreamReader::Characters:
            if (open.empty()) {
                break; // only white space can stand outside the document element
            }
            if (reader.isCDATA()) {
                add({Node::CData, QString(), reader.text().toString(), {}, {}});
            } else if (!open.back()->children.empty() && open.back()->children.back().kind == Node::Text) {
                // The reader may hand one text over in pieces; the document holds it as one.
                open.back()->children.back().value += reader.text();
            } else {
                add({Node::Text, QString(), reader.text().toString(), {}, {}});
            }
            break;
        case QXmlStreamReader::Comment:
            add({Node::Comment, QString(), reader.text().toString(), {}, {}});
            break;
        case QXmlStreamReader::ProcessingInstruction:
            add({Node::ProcessingInstruction,
                 reader.processingInstructionTarget().toString(),
                 reader.processingInstructionData().toString(),
                 {},
                 {}});
            break;
        case QXmlStreamReader::EntityReference:
            add({Node::EntityReference, reader.name().toString(), QString(), {}, {}});
            break;
        case QXmlStreamReader::NoToken:
        case QXmlStreamReader::Invalid:
        case QXmlStreamReader::EndDocument:
            break;
        }
    }
    if (reader.hasError()) {
        if (error) {
            *error =
                XmlFile::atLineAndColumn(reader.lineNumber(), reader.columnNumber(), reader.errorString());
        }
        m_nodes.clear();
        return false;
    }
    return true;
}

QByteArray XmlTree::toByteArray(Wording *problem) const
{
    // A declaration of standalone="no" says no more than none, so only "yes" is written.
    XmlOutput output(m_hasDeclaration ? m_version : QString(),
                     m_standalone ? std::optional<bool>(true) : std::nullopt);
    for (const Node &node : m_nodes) {
        output.startTopLevelNode();
        writeNode(output.writer(), node);
    }
    return output.finish(problem);
}

XmlTree::Node *XmlTree::root()
{
    for (Node &node : m_nodes) {
        if (node.isElement()) {
            return &node;
        }
    }
    return nullptr;
}

XmlTree::Node *XmlTree::firstChildElement(Node &parent, const QString &name)
{
    for (Node &child : parent.children) {
        if (child.isElement() && child.name == name) {
            return &child;
        }
    }
    return nullptr;
}

XmlTree::Node &XmlTree::appendElement(Node &parent, Node child)
{
    std::vector<Node> &children = parent.children;
    const auto layout = [](const QString &text) { return Node{Node::Text, QString(), text, {}, {}}; };

    if (children.empty()) {
        children.push_back(layout(QStringLiteral("\n  ")));
        children.push_back(std::move(child));
        children.push_back(layout(QStringLiteral("\n")));
        return children[1];
    }

    // The indentation in use is the white space before the last element; a file without white
    // space between its elements gets none.
    QString indent = QStringLiteral("\n  ");
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].isElement()) {
            indent = i > 0 && isLayout(children[i - 1]) ? children[i - 1].value : QString();
        }
    }

    auto at = children.end();
    if (isLayout(children.back())) {
        --at; // the closing tag keeps its own line
    }
    if (!indent.isEmpty()) {
        at = children.insert(at, layout(indent)) + 1;
    }
    return *children.insert(at, std::move(child));
}
