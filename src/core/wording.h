// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>
#include <vector>

class Texts;
enum class Text;

// A text of the program with the values it quotes, put into words only when it is shown, so that it
// reads in the language in force at that moment, even when it was made deep in the file code, which
// knows no language. A quoted value is a text shown as it stands (a path, a number, a reason the
// system gave) or a wording of its own.
class Wording
{
public:
    Wording() = default;
    // The text `text`, its %1, %2, ... replaced by the arguments in order and its
    // "#" by line breaks.
    Wording(Text text, std::vector<Wording> arguments = {});
    // A text shown as it stands, in any language.
    Wording(const QString &verbatim); // implicit: a value to quote reads as what it is

    QString toString(const Texts &texts) const;
    bool isEmpty() const { return !m_text && m_verbatim.isEmpty(); }

private:
    std::optional<Text> m_text;
    QString m_verbatim;
    std::vector<Wording> m_arguments;
};
