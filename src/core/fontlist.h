#pragma once

#include <QStringList>

// The fonts a word can be flashed in: every installed family that writes Latin text, each once.
namespace FontList {

// The families, sorted without regard to letter case. A family installed by several foundries
// ("Nimbus Sans [urw]", "Nimbus Sans [UKWN]") is listed once under its own name; symbol and dingbat
// fonts, whose letters are pictures, and the platform's private fonts are left out.
QStringList families();

// The family in a name that may carry its foundry: "Nimbus Sans [urw]" gives "Nimbus Sans".
QString withoutFoundry(const QString &name);

} // namespace FontList
