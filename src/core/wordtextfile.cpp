// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordtextfile.h"

#include "core/texts.h"
#include "core/worddata.h"
#include "core/xmlfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <utility>

namespace WordTextFile {
namespace {

// The characters of Windows-1252 at the bytes 0x80 to 0x9F, where Latin-1 has control characters.
// The five bytes Windows-1252 leaves undefined keep their Latin-1 meaning.
constexpr char16_t Windows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(byte >= 0x80 && byte < 0xA0 ? Windows1252[byte - 0x80] : char16_t(byte));
    }
    return text;
}

// The text of bytes in encoding, a byte-order mark at its start kept as a character; nullopt when
// the bytes are not valid in that encoding.
std::optional<QString> decodeAs(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

// The text of bytes in encoding; what is not valid in it becomes the replacement character.
QString decodeAnyway(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// UTF-16 without a byte-order mark, told by its zero bytes: text in a Latin script has a zero in
// the high byte of nearly every character and in the low byte of almost none, and UTF-8 text has
// no zero byte at all. Binary data seldom has its zeros on one side only, and what gets past this
// is still refused by its control characters.
std::optional<QStringConverter::Encoding> utf16WithoutMark(QByteArrayView bytes)
{
    if (bytes.size() < 2 || bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    qsizetype zerosAtEven = 0;
    qsizetype zerosAtOdd = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == 0) {
            ++(i % 2 == 0 ? zerosAtEven : zerosAtOdd);
        }
    }
    const qsizetype units = bytes.size() / 2;
    const auto oneSided = [units](qsizetype zeros, qsizetype otherZeros) {
        return zeros * 2 >= units && otherZeros * 10 <= zeros;
    };
    if (oneSided(zerosAtOdd, zerosAtEven)) {
        return QStringConverter::Utf16LE;
    }
    if (oneSided(zerosAtEven, zerosAtOdd)) {
        return QStringConverter::Utf16BE;
    }
    return std::nullopt;
}

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

bool isSeparator(QChar c)
{
    return isLineBreak(c) || c == QLatin1Char('\t') || c == QLatin1Char(',') || c == QLatin1Char(';');
}

// A control character that is neither a line break nor a tab, or a character that is no
// character at all.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    if (isLineBreak(c) || u == u'\t') {
        return false;
    }
    return u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0xFFFE || u == 0xFFFF;
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

Outcome refused(const QString &path, const Wording &reason)
{
    return Outcome::failure(Wording(Text::ImportRefused, {nativePath(path), reason}));
}

// The text without its control characters, and without byte-order marks inside it (left there
// when files were joined). Nothing when it holds a null character or more than one control
// character in a hundred: such a file holds binary data. An old editor's end-of-file marks
// (Ctrl+Z) at the end do not count.
std::optional<QString> withoutControls(QString text)
{
    while (text.endsWith(QChar(0x1A))) {
        text.chop(1);
    }
    QString result;
    result.reserve(text.size());
    qsizetype controls = 0;
    for (const QChar c : std::as_const(text)) {
        if (c.isNull()) {
            return std::nullopt;
        }
        if (isControl(c)) {
            ++controls;
        } else if (c.unicode() != 0xFEFF) {
            result.append(c);
        }
    }
    if (controls * 100 > text.size()) {
        return std::nullopt;
    }
    return result;
}

// The number of the first line of text longer than MaxLineLength, counting from 1; 0 when there is
// none. A carriage return and line feed are one line break.
qsizetype firstLongLine(const QString &text)
{
    qsizetype line = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text.at(i))) {
            continue;
        }
        if (i - start > MaxLineLength) {
            return line;
        }
        if (i + 1 < text.size() && text.at(i) == QLatin1Char('\r') && text.at(i + 1) == QLatin1Char('\n')) {
            ++i;
        }
        ++line;
        start = i + 1;
    }
    return 0;
}

// A spreadsheet puts double quotes around a cell, and doubles a quote inside it.
QString withoutQuotes(const QString &word)
{
    if (word.size() < 2 || !word.startsWith(QLatin1Char('"')) || !word.endsWith(QLatin1Char('"'))) {
        return word;
    }
    return word.mid(1, word.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\"")).trimmed();
}

// The cells of a line cut at separator, each trimmed and without its quotes; a separator inside
// double quotes belongs to its cell.
QStringList cells(QStringView line, QChar separator)
{
    QStringList result;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size()) {
            if (line.at(i) == QLatin1Char('"')) {
                quoted = !quoted;
            }
            if (quoted || line.at(i) != separator) {
                continue;
            }
        }
        result.append(withoutQuotes(line.mid(start, i - start).trimmed().toString()));
        start = i + 1;
    }
    return result;
}

// The lines of text that hold a word.
QList<QStringView> linesWithWords(const QString &text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text.at(i))) {
            continue;
        }
        const QStringView line = QStringView(text).mid(start, i - start);
        if (!split(line.toString()).isEmpty()) {
            lines.append(line);
        }
        start = i + 1;
    }
    return lines;
}

} // namespace

QString decode(const QByteArray &bytes)
{
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) {
        return decodeAnyway(QStringConverter::Utf8, view.sliced(3));
    }
    if (view.startsWith("\xFF\xFE")) {
        return decodeAnyway(QStringConverter::Utf16LE, view.sliced(2));
    }
    if (view.startsWith("\xFE\xFF")) {
        return decodeAnyway(QStringConverter::Utf16BE, view.sliced(2));
    }
    if (const auto utf16 = utf16WithoutMark(view)) {
        if (auto text = decodeAs(*utf16, view)) {
            return *text;
        }
    }
    if (auto text = decodeAs(QStringConverter::Utf8, view)) {
        return *text;
    }
    return fromWindows1252(view);
}

QStringList split(const QString &text)
{
    QStringList words;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isSeparator(text.at(i))) {
            continue;
        }
        const QString word = withoutQuotes(text.mid(start, i - start).trimmed());
        if (!word.isEmpty()) {
            words.append(word);
        }
        start = i + 1;
    }
    return words;
}

QStringList words(const QString &text, bool fromSpreadsheet)
{
    const QList<QStringView> lines = linesWithWords(text);
    if (lines.size() < 2) {
        return split(text);
    }
    for (const QChar separator : {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')}) {
        QList<QStringList> rows;
        for (const QStringView line : lines) {
            rows.append(cells(line, separator));
            if (rows.last().size() < 2 || rows.last().size() != rows.first().size()) {
                rows.clear();
                break;
            }
        }
        if (rows.isEmpty()) {
            continue;
        }
        // The column of words, by the name in its header; else the first, without a header.
        qsizetype column = 0;
        qsizetype firstRow = 0;
        for (qsizetype c = 0; c < rows.first().size(); ++c) {
            const QString &name = rows.first().at(c);
            if (std::any_of(ColumnNames.cbegin(), ColumnNames.cend(), [&name](const QString &known) {
                    return name.compare(known, Qt::CaseInsensitive) == 0;
                })) {
                column = c;
                firstRow = 1;
                break;
            }
        }
        if (firstRow == 0 && !fromSpreadsheet) {
            return split(text);
        }
        QStringList result;
        for (qsizetype r = firstRow; r < rows.size(); ++r) {
            if (!rows.at(r).at(column).isEmpty()) {
                result.append(rows.at(r).at(column));
            }
        }
        return result;
    }
    return split(text);
}

bool isOneLineOfWords(const QString &text)
{
    QString line = text;
    if (line.endsWith(QLatin1Char('\n'))) {
        line.chop(1);
    }
    if (line.endsWith(QLatin1Char('\r'))) {
        line.chop(1);
    }
    return std::none_of(line.cbegin(), line.cend(), isLineBreak) && split(line).size() > 1;
}

Result<QStringList> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Outcome::failure(Wording(Text::CannotRead, {nativePath(path), file.errorString()}));
    }
    // By its size first, so that a large file is never read. A device or a pipe tells no size: of
    // that no more than one byte past the limit is read.
    if (file.size() > MaxSize) {
        return refused(path, XmlFile::tooLarge(file.size(), MaxSize));
    }
    const QByteArray bytes = file.read(MaxSize + 1);
    if (file.error() != QFileDevice::NoError) {
        return Outcome::failure(Wording(Text::CannotRead, {nativePath(path), file.errorString()}));
    }
    if (bytes.size() > MaxSize) {
        return refused(path, XmlFile::tooLarge(bytes.size(), MaxSize));
    }

    const std::optional<QString> text = withoutControls(decode(bytes));
    if (!text) {
        return refused(path, Wording(Text::BinaryData));
    }
    if (const qsizetype line = firstLongLine(*text)) {
        return refused(path,
                       Wording(Text::LineTooLong, {QString::number(line), QString::number(MaxLineLength)}));
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    QStringList found = words(*text, suffix == QLatin1String("csv") || suffix == QLatin1String("tsv"));
    if (found.isEmpty()) {
        return refused(path, Wording(Text::NoWordsInFile));
    }
    return found;
}

QByteArray toText(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        const QString word = WordData::trim(line);
        if (!word.isEmpty()) {
            bytes += word.toUtf8();
            bytes += '\n';
        }
    }
    return bytes;
}

Outcome write(const QStringList &lines, const QString &path)
{
    return XmlFile::save(toText(lines), path);
}

} // namespace WordTextFile
