// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingstable.h"

#include "core/fontlist.h"
#include "core/settingsfile.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace {

// "x,y": two numbers as the settings file keeps a place or a size, each read as the other values
// are (StringToInt, so what is no number reads as 0); nothing when the text is not two parts.
std::optional<QPoint> numberPair(const QString &text)
{
    // Empty parts are kept by the split: "5," gives (5, 0), while "" and "1,2,3" have one and
    // three parts and give nothing.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2) {
        return std::nullopt;
    }
    // StringToInt skips leading spaces but reads a number with a space after it as 0, so "12 ,40"
    // needs the trimming to give (12, 40).
    return QPoint(SettingsFile::StringToInt(parts.at(0).trimmed()),
                  SettingsFile::StringToInt(parts.at(1).trimmed()));
}

QString numberPairText(int first, int second)
{
    return QString::number(first) + QLatin1Char(',') + QString::number(second);
}

// The range stays 0 to 0 here, so a builder whose type is clamped has to set it afterwards. The
// row keeps the element pointer itself, so the name must outlive the row, as a string literal
// does.
SettingRow plainRow(Setting setting, const char *element, SettingType type, const QVariant &initial)
{
    SettingRow row;
    row.setting = setting;
    row.element = element;
    row.type = type;
    row.initial = initial;
    return row;
}

} // namespace

// Like the four methods after it, this changes a copy and returns it, so that calls can be chained
// in the table's initialiser. The rule is a plain function pointer: a lambda given here cannot
// capture anything.
SettingRow SettingRow::broughtBy(QVariant (*rule)(const QVariant &)) const
{
    SettingRow row = *this;
    row.bringing = rule;
    return row;
}

// The rule replaces only the conversion from text; fromText still passes a valid result through
// brought().
SettingRow SettingRow::readBy(QVariant (*rule)(const QString &, const ReadContext &)) const
{
    SettingRow row = *this;
    row.reading = rule;
    return row;
}

SettingRow SettingRow::whenNotStored(QVariant (*rule)(const ReadContext &)) const
{
    SettingRow row = *this;
    row.unstored = rule;
    return row;
}

SettingRow SettingRow::shapesWord(void (*rule)(WordLook &, const QVariant &)) const
{
    SettingRow row = *this;
    row.shaping = rule;
    return row;
}

SettingRow SettingRow::option(Text text, const char *objectName) const
{
    SettingRow row = *this;
    row.label = text;
    row.control = objectName;
    return row;
}

QVariant SettingRow::brought(const QVariant &value) const
{
    // A row's own rule replaces the whole switch, clamping included, so it must convert and limit
    // the value itself. That lets "woordtijd" keep 0 although its range starts at 200.
    if (bringing) {
        return bringing(value);
    }
    switch (type) {
    case SettingType::Number:
        return std::clamp(value.toInt(), minimum, maximum);
    case SettingType::OnOff:
        return value.toBool();
    case SettingType::Text:
        return value.toString();
    case SettingType::Colour:
        // A QColor is packed into the file's number first, since toUInt() would not give that
        // number; any other value is taken as the number already.
        return value.metaType() == QMetaType::fromType<QColor>()
                   ? SettingsTable::numberOf(value.value<QColor>())
                   : value.toUInt();
    case SettingType::Place:
        return value.toInt();
    case SettingType::Point:
        // toPoint() would turn an invalid value into (0, 0), a real place, so "none" has to be
        // passed on before the clamping.
        if (!value.isValid()) {
            return QVariant();
        }
        return QPoint(std::clamp(value.toPoint().x(), minimum, maximum),
                      std::clamp(value.toPoint().y(), minimum, maximum));
    case SettingType::Size:
        // Width and height are limited separately: 100 x 20000 becomes 200 x 16384.
        return value.toSize()
            .expandedTo(SettingsTable::MinWordWindowSize)
            .boundedTo(SettingsTable::MaxWordWindowSize);
    }
    return value;
}

QVariant SettingRow::fromText(const QString &text, const ReadContext &context) const
{
    if (reading) {
        const QVariant value = reading(text, context);
        // An invalid result means the element is passed by. Through brought() it would become a
        // valid value, for a Text row an empty string.
        return value.isValid() ? brought(value) : QVariant();
    }
    switch (type) {
    case SettingType::Number:
        return brought(SettingsFile::StringToInt(text));
    case SettingType::OnOff:
        return SettingsFile::StringToInt(text) != 0;
    case SettingType::Text:
        return brought(text);
    case SettingType::Colour:
        // The cast keeps all 32 bits: "-1" and "$FFFFFFFF" both give 4294967295, which toText
        // writes as -1 again.
        return quint32(SettingsFile::StringToInt(text));
    case SettingType::Place: {
        // 0, a place before the first, or no number: none.
        const qint32 place = SettingsFile::StringToInt(text);
        return place >= 1 ? place - 1 : -1;
    }
    case SettingType::Point:
        if (const std::optional<QPoint> pair = numberPair(text)) {
            return brought(*pair);
        }
        return QVariant();
    case SettingType::Size:
        // Zero and negative sizes are turned away before brought() could raise them to the
        // minimum: "0,0" gives nothing, but "50,50" gives 200 x 100.
        if (const std::optional<QPoint> pair = numberPair(text); pair && pair->x() > 0 && pair->y() > 0) {
            return brought(QSize(pair->x(), pair->y()));
        }
        return QVariant();
    }
    return QVariant();
}

QString SettingRow::toText(const QVariant &value) const
{
    switch (type) {
    case SettingType::Number:
        return QString::number(value.toInt());
    case SettingType::OnOff:
        return QString::number(int(value.toBool()));
    case SettingType::Text:
        return value.toString();
    case SettingType::Colour:
        // Signed: the form StringToInt reads back (an unsigned 4294967295 would read as 0, black).
        return QString::number(qint32(value.toUInt()));
    case SettingType::Place:
        // The reverse of the step in fromText: row 2 is written as 3, and -1 (none) as 0.
        return QString::number(value.toInt() + 1);
    case SettingType::Point:
        // The empty text has one part when split, so fromText passes it by and "none" survives
        // being written and read.
        return value.isValid() ? numberPairText(value.toPoint().x(), value.toPoint().y()) : QString();
    case SettingType::Size:
        return value.toSize().isValid() ? numberPairText(value.toSize().width(), value.toSize().height())
                                        : QString();
    }
    return QString();
}

namespace SettingsTable {

SettingRow number(Setting setting, const char *element, int initial, int minimum, int maximum)
{
    // The initial value is not clamped, so it may lie outside the range, as the 0 of "woordtijd"
    // does.
    SettingRow row = plainRow(setting, element, SettingType::Number, initial);
    row.minimum = minimum;
    row.maximum = maximum;
    return row;
}

SettingRow onOff(Setting setting, const char *element, bool initial)
{
    return plainRow(setting, element, SettingType::OnOff, initial);
}

SettingRow text(Setting setting, const char *element, const QString &initial)
{
    return plainRow(setting, element, SettingType::Text, initial);
}

SettingRow colour(Setting setting, const char *element, const QColor &initial)
{
    // The initial colour is held as the file's number, the form that colourOf and toText expect of
    // a Colour row's value.
    return plainRow(setting, element, SettingType::Colour, numberOf(initial));
}

SettingRow place(Setting setting, const char *element)
{
    return plainRow(setting, element, SettingType::Place, -1);
}

SettingRow point(Setting setting, const char *element, int minimum, int maximum)
{
    // The initial value is invalid rather than a QPoint(), which would be the real place (0, 0).
    SettingRow row = plainRow(setting, element, SettingType::Point, QVariant());
    row.minimum = minimum;
    row.maximum = maximum;
    return row;
}

SettingRow size(Setting setting, const char *element)
{
    return plainRow(setting, element, SettingType::Size, QSize());
}

QColor colourOf(const QVariant &value)
{
    const quint32 number = value.toUInt();
    // Red sits in the lowest byte, the reverse of QRgb: 1052880 is 0x1010D0, so red 0xD0, green
    // 0x10 and blue 0x10.
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

quint32 numberOf(const QColor &colour)
{
    // Alpha is left out, so a translucent colour comes back from colourOf as opaque.
    return quint32(colour.blue()) * 65536 + quint32(colour.green()) * 256 + quint32(colour.red());
}

QVariant installedFont(const QString &name, const ReadContext &context)
{
    // The full name is tried first, so a family installed under a name with its foundry wins over
    // the bare one. The comparison is case-sensitive.
    for (const QString &family : {name, FontList::withoutFoundry(name)}) {
        if (context.installedFonts.contains(family)) {
            return family;
        }
    }
    return QVariant();
}

QVariant firstRunFont(const ReadContext &context)
{
    const QString font = FontList::firstRunFont(context.installedFonts);
    return font.isEmpty() ? QVariant() : QVariant(font);
}

const SettingRow *rowOf(const QString &element)
{
    // Built at the first call. The pointers stay valid because rows() returns one static table
    // that never changes; the loop must take each row by reference, or they would point at a copy.
    // Of two rows with the same element name, the later would be found.
    static const QHash<QString, const SettingRow *> byName = [] {
        QHash<QString, const SettingRow *> result;
        for (const SettingRow &row : rows()) {
            result.insert(row.elementName(), &row);
        }
        return result;
    }();
    // A name that is not in the hash gives a null pointer, which callers must check for.
    return byName.value(element);
}

} // namespace SettingsTable
