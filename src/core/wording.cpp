// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wording.h"

#include "core/texts.h"

Wording::Wording(Text text, std::vector<Wording> arguments) : m_text(text), m_arguments(std::move(arguments))
{
}

Wording::Wording(const QString &verbatim) : m_verbatim(verbatim) {}

QString Wording::toString(const Texts &texts) const
{
    if (!m_text) {
        return m_verbatim;
    }
    // In one pass, so that a quoted value holding "%1" or "#" stays as it is. A "#" of the text
    // itself is a line break, as in the about text.
    const QString &pattern = texts.text(*m_text);
    QString result;
    result.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size() && pattern.at(i + 1) >= QLatin1Char('1') &&
            pattern.at(i + 1) <= QLatin1Char('9')) {
            const auto index = std::size_t(pattern.at(i + 1).unicode() - u'1');
            if (index < m_arguments.size()) {
                result += m_arguments[index].toString(texts);
                ++i;
                continue;
            }
        }
        result += c == QLatin1Char('#') ? QChar(QLatin1Char('\n')) : c;
    }
    return result;
}
