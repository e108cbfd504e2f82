// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The fonts a word can be flashed in: every installed family that writes Latin text, each once.
namespace FontList {

// The families made for beginning readers, in the order the font list shows them first: Andika,
// whose letters are those children learn to write, then OpenDyslexic with its variants as
// fontconfig names them, Lexend and Comic Neue.
const QStringList &beginnersFonts();

// The font a word is flashed in while none was ever chosen: Andika where it is installed, else
// none (an empty name: the word keeps the font it has).
QString firstRunFont(const QStringList &installed);

// The families in the order the font list shows them: the beginners' fonts among them first, in
// their own order, then the others sorted without regard to letter case (letter case decides only
// between names that are otherwise equal). Only names as given count: no foundry is taken off here.
QStringList ordered(QStringList families);

// How many entries at the start of an ordered list are beginners' fonts.
int beginnersCount(const QStringList &ordered);

// The installed families, ordered. A family installed by several foundries ("Nimbus Sans [urw]",
// "Nimbus Sans [UKWN]") is listed once under its own name; symbol and dingbat fonts, whose letters
// are pictures, and the platform's private fonts are left out.
QStringList families();

// The family in a name that may carry its foundry: "Nimbus Sans [urw]" gives "Nimbus Sans".
QString withoutFoundry(const QString &name);

} // namespace FontList
