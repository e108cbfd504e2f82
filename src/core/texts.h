// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

// The id of an interface text. The ids and their Dutch texts are the rows of texts.def.
enum class Text
{
#define ZORBELIN_TEXT(id, dutch) id,
#include "core/texts.def"
#undef ZORBELIN_TEXT
};

// The interface texts of one language: a window asks for the text it shows by its id, where it shows
// it (`texts.text(Text::Speed)`). The texts in force are InterfaceTexts'; every window reads them
// when they change.
class Texts
{
public:
    static constexpr int Count = 0
#define ZORBELIN_TEXT(id, dutch) +1
#include "core/texts.def"
#undef ZORBELIN_TEXT
        ;

    // The built-in Dutch texts, "#" left as written.
    Texts();

    const QString &text(Text id) const
    {
        return m_texts[std::size_t(id)];
    }
    void setText(Text id, const QString &text)
    {
        m_texts[std::size_t(id)] = text;
    }

private:
    std::array<QString, Count> m_texts;
};

// The table of the texts: their names in the resource file, in the order the translation page shows
// them, and their built-in Dutch texts.
namespace TextTable {

inline constexpr int FieldCount = Texts::Count;

// The program's version, shown after the main caption in the main window's caption.
inline const QString Version = QStringLiteral("1.3");

// The line break that "#" in the about text turns into: a carriage return alone.
inline constexpr QChar LineBreak = QChar(13);

struct Field
{
    const char16_t *name; // the id in the resource file: "s" and the text's id
    Text id;
    const char16_t *defaultText;
};

// The texts in table order.
const std::array<Field, FieldCount> &fields();

// The name of text id in the resource file.
QString name(Text id);

// Puts the built-in Dutch text into every text, undoing any translation.
void setDefaults(Texts &texts);

// The built-in Dutch texts, with the about text's line breaks in place.
const Texts &defaults();

// Replaces the text called name in the resource file (exact, case-sensitive). Returns false,
// changing nothing, when no text has that name.
bool assign(Texts &texts, const QString &name, const QString &value);

// Whether name is the name of a text.
bool isFieldName(const QString &name);

// Turns every "#" of the about text into LineBreak. No other text is touched.
void applyLineBreaks(Texts &texts);

} // namespace TextTable
