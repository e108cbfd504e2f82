// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts.h"

// Fills a set of texts from the table that texts.def expands into, and finds a text's row by its
// name. Lookups by name compare row by row, while lookups by id index the table directly.
Texts::Texts()
{
    for (const TextTable::Field &field : TextTable::fields()) {
        setText(field.id, QString::fromUtf16(field.defaultText));
    }
}

namespace TextTable {

const std::array<Field, FieldCount> &fields()
{
    // The rows expand from the same texts.def as the Text enum, so a row's index equals its id;
    // name() relies on that.
    static const std::array<Field, FieldCount> table{{
#define ZORBELIN_TEXT(id, dutch) {u"s" #id, Text::id, dutch},
#include "core/texts.def"
#undef ZORBELIN_TEXT
    }};
    return table;
}

QString name(Text id)
{
    return QString::fromUtf16(fields()[std::size_t(id)].name);
}

void setDefaults(Texts &texts)
{
    texts = Texts();
}

const Texts &defaults()
{
    static const Texts texts = [] {
        Texts t;
        applyLineBreaks(t);
        return t;
    }();
    return texts;
}

bool assign(Texts &texts, const QString &name, const QString &value)
{
    for (const Field &field : fields()) {
        if (name == QStringView(field.name)) {
            texts.setText(field.id, value);
            return true;
        }
    }
    return false;
}

bool isFieldName(const QString &name)
{
    for (const Field &field : fields()) {
        if (name == QStringView(field.name)) {
            return true;
        }
    }
    return false;
}

void applyLineBreaks(Texts &texts)
{
    // A copy, since text() gives a const reference and replace() changes the string it's called
    // on.
    QString about = texts.text(Text::Message3);
    texts.setText(Text::Message3, about.replace(QLatin1Char('#'), LineBreak));
}

} // namespace TextTable
