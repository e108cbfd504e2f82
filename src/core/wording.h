#pragma once

#include <QString>

#include <vector>

struct TResources;

// A text of the program with the values it quotes, put into words only when it is shown, so that it
// reads in the language in force at that moment, even when it was made deep in the file code, which
// knows no language. A quoted value is a text shown as it stands (a path, a number, a reason the
// system gave) or a wording of its own.
class Wording
{
public:
    Wording() = default;
    // The field `text` of the text table, its %1, %2, ... replaced by the arguments in order and its
    // "#" by line breaks.
    Wording(QString TResources::*text, std::vector<Wording> arguments = {});
    // A text shown as it stands, in any language.
    Wording(const QString &verbatim); // implicit: a value to quote reads as what it is

    QString toString(const TResources &texts) const;
    bool isEmpty() const { return !m_text && m_verbatim.isEmpty(); }

private:
    QString TResources::*m_text = nullptr;
    QString m_verbatim;
    std::vector<Wording> m_arguments;
};
