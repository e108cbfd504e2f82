// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <utility>

class QWidget;

// Alt shortcuts for the labels and buttons of one page, in any language: the texts come from the
// resource file without a marked letter, so each gets one here. In the order given, a text takes
// the first letter of a word that no text before it took, else any letter of it not taken yet, else
// none. An "&" of the text itself stays a character. Labels go to the control they name (their
// buddy), buttons are pressed.
namespace Mnemonics {

// The text with an "&" before its chosen letter; `taken` holds the letters chosen before, in lower
// case, and gets this one.
QString mark(const QString &text, QString *taken);

// A label's text as the name of the control it names, for a screen reader: without a trailing colon.
QString controlName(const QString &labelText);

// Sets the texts of labels and buttons, each marked so.
void setTexts(const QList<std::pair<QWidget *, QString>> &controls);

} // namespace Mnemonics
