// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsfile.h"

#include "core/failure.h"
#include "core/settingstable.h"
#include "core/texts.h"
#include "core/xmlfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace SettingsFile {
namespace {

using Node = XmlTree::Node;

// The text of element when it holds nothing but text (or is empty); false when it holds an element,
// a comment or anything else.
bool elementText(const Node &element, QString *text)
{
    QString result;
    for (const Node &child : element.children) {
        if (child.kind != Node::Text && child.kind != Node::CData) {
            return false;
        }
        result += child.value;
    }
    *text = result;
    return true;
}

void setElementText(Node &element, const QString &text)
{
    element.children.clear();
    if (!text.isEmpty()) {
        element.children.push_back(Node{Node::Text, QString(), text, {}, {}});
    }
}

// The stored values' elements under root that do not hold a plain text, by name.
QStringList unreadableElements(Node &root)
{
    QStringList result;
    QString text;
    for (const Node &child : root.children) {
        if (child.isElement() && names().contains(child.name) && !elementText(child, &text) &&
            !result.contains(child.name)) {
            result.append(child.name);
        }
    }
    return result;
}

Wording unreadableElementsProblem(const QStringList &elements)
{
    QStringList quoted;
    for (const QString &name : elements) {
        quoted.append(QLatin1Char('<') + name + QLatin1Char('>'));
    }
    return Wording(Text::NotOnlyAValue, {quoted.join(QStringLiteral(", "))});
}

struct Loaded
{
    QByteArray content;
    XmlTree tree;
    Wording problem; // empty when the whole file was read
    bool opened = false;
    bool parsed = false;
};

// The largest settings file read. A file the program writes holds a few hundred bytes; a larger
// one would cost its size many times over in the tree, and again at every closing.
constexpr qsizetype MaxSettingsSize = 1024 * 1024;

// Parses loaded.content, which was read whole.
void parseContent(Loaded &loaded)
{
    loaded.problem = XmlFile::refusal(loaded.content, MaxSettingsSize);
    if (!loaded.problem.isEmpty()) {
        return;
    }
    loaded.parsed = loaded.tree.parse(loaded.content, &loaded.problem);
    if (loaded.parsed && !loaded.tree.root()) {
        loaded.parsed = false;
        loaded.problem = Wording(Text::NoRootElement);
    }
    if (loaded.parsed) {
        const QStringList bad = unreadableElements(*loaded.tree.root());
        if (!bad.isEmpty()) {
            loaded.problem = unreadableElementsProblem(bad);
        }
    }
}

// Reads the file at path, which exists. Fails only when it cannot be opened.
Loaded load(const QString &path)
{
    Loaded loaded;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.problem = file.errorString();
        return loaded;
    }
    loaded.content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        loaded.problem = file.errorString();
        loaded.content.clear();
        return loaded;
    }
    loaded.opened = true;
    parseContent(loaded);
    return loaded;
}

// What the reading of a loaded file gives.
ReadResult fromLoaded(Loaded loaded)
{
    ReadResult result;
    result.problem = loaded.problem;
    if (!loaded.problem.isEmpty() && loaded.opened) {
        result.content = loaded.content;
        result.contentRead = true;
    }
    if (!loaded.parsed) {
        return result;
    }
    QString text;
    for (const Node &child : loaded.tree.root()->children) {
        if (child.isElement() && names().contains(child.name) && elementText(child, &text)) {
            result.settings.append({child.name, text});
        }
    }
    return result;
}

bool isDecimalDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int hexDigit(QChar c)
{
    if (isDecimalDigit(c)) {
        return c.unicode() - '0';
    }
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f')) {
        return c.unicode() - 'a' + 10;
    }
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F')) {
        return c.unicode() - 'A' + 10;
    }
    return -1;
}

} // namespace

const QStringList &names()
{
    static const QStringList list = [] {
        QStringList result;
        for (const SettingRow &row : SettingsTable::rows()) {
            result.append(row.elementName());
        }
        return result;
    }();
    return list;
}

QByteArray defaultDocument()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<zorbelin version=\"1.0\" creator=\"Het Zorbelin-team - https://zorbelin.org/\"/>\n");
}

qint32 StringToInt(const QString &s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && s[i] == QLatin1Char(' ')) {
        ++i;
    }
    bool negative = false;
    if (i < n && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) {
        negative = s[i] == QLatin1Char('-');
        ++i;
    }

    bool hex = false;
    if (i < n && (s[i] == QLatin1Char('$') || s[i] == QLatin1Char('x') || s[i] == QLatin1Char('X'))) {
        hex = true;
        ++i;
    } else if (i + 1 < n && s[i] == QLatin1Char('0') &&
               (s[i + 1] == QLatin1Char('x') || s[i + 1] == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    }
    if (i == n) {
        return 0; // no digits at all
    }

    if (hex) {
        quint64 value = 0;
        for (; i < n; ++i) {
            const int digit = hexDigit(s[i]);
            if (digit < 0) {
                return 0;
            }
            value = value * 16 + quint64(digit);
            if (value > 0xFFFFFFFFu) {
                return 0;
            }
        }
        const quint32 bits = negative ? quint32(0u - quint32(value)) : quint32(value);
        return qint32(bits);
    }

    qint64 value = 0;
    for (; i < n; ++i) {
        if (!isDecimalDigit(s[i])) {
            return 0;
        }
        value = value * 10 + (s[i].unicode() - '0');
        if (value > qint64(2147483648)) {
            return 0;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > 2147483647) {
        return 0;
    }
    return qint32(value);
}

void writeValue(XmlTree::Node *cNode, const QString &nName, const QString &nValue)
{
    if (!cNode) {
        return;
    }
    Node *element = XmlTree::firstChildElement(*cNode, nName);
    if (!element) {
        element = &XmlTree::appendElement(*cNode, Node{Node::Element, nName, QString(), {}, {}});
    }
    setElementText(*element, nValue);
}

ReadResult read(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        return ReadResult();
    }
    return fromLoaded(load(path));
}

ReadResult readContent(const QByteArray &content)
{
    Loaded loaded;
    loaded.content = content;
    loaded.opened = true;
    parseContent(loaded);
    return fromLoaded(std::move(loaded));
}

QString keepCopy(const QString &path, const QByteArray &content, Wording *error)
{
    const QString base = path + QStringLiteral(".unreadable");
    for (int number = 1; number <= 100; ++number) {
        const QString candidate = number == 1 ? base : base + QStringLiteral("-%1").arg(number);
        QFile existing(candidate);
        if (existing.exists()) {
            if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content) {
                return candidate;
            }
            continue;
        }
        QSaveFile copy(candidate);
        // commit() does not see a failure of the buffered bytes' last write (a full disk) and puts
        // the short file in place; flushing first makes that failure count.
        if (!copy.open(QIODevice::WriteOnly) || copy.write(content) != content.size() || !copy.flush() ||
            !copy.commit()) {
            *error = QDir::toNativeSeparators(candidate) + QStringLiteral(": ") + copy.errorString();
            return QString();
        }
        return candidate;
    }
    *error = Wording(Text::TooManyCopies);
    return QString();
}

Outcome save(const QString &path, const QList<Setting> &values, const std::optional<QByteArray> &mayReplace)
{
    XmlTree tree;
    bool repairElements = false;
    if (!QFileInfo::exists(path)) {
        tree.parse(defaultDocument(), nullptr);
    } else {
        Loaded loaded = load(path);
        if (!loaded.problem.isEmpty()) {
            if (!loaded.opened || !mayReplace || loaded.content != *mayReplace) {
                return Outcome::failure(
                    Wording(Text::SettingsNotSaved, {QDir::toNativeSeparators(path), loaded.problem}));
            }
            repairElements = loaded.parsed;
        }
        if (loaded.parsed) {
            tree = std::move(loaded.tree);
        } else {
            tree.parse(defaultDocument(), nullptr);
        }
    }

    if (Node *root = tree.root()) {
        for (const Setting &value : values) {
            writeValue(root, value.name, value.text);
        }
        if (repairElements) {
            // A later element of the same name that could not be read takes the value too, so the
            // file reads cleanly from now on; a copy of the old file has been kept.
            for (Node &child : root->children) {
                QString text;
                if (child.isElement() && !elementText(child, &text)) {
                    for (const Setting &value : values) {
                        if (value.name == child.name) {
                            setElementText(child, value.text);
                        }
                    }
                }
            }
        }
    }

    Wording problem;
    const QByteArray bytes = tree.toByteArray(&problem);
    if (!problem.isEmpty()) {
        return Outcome::failure(XmlFile::cannotWrite(path, problem));
    }
    return XmlFile::save(bytes, path);
}

} // namespace SettingsFile
