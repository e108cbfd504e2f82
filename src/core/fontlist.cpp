// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontlist.h"

#include <QFontDatabase>

#include <algorithm>

namespace FontList {

const QStringList &beginnersFonts()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList list = {
        QStringLiteral("Andika"),           QStringLiteral("OpenDyslexic"),
        QStringLiteral("OpenDyslexicAlta"), QStringLiteral("OpenDyslexicMono"),
        QStringLiteral("Lexend"),           QStringLiteral("Comic Neue"),
    };
    return list;
}

QString firstRunFont(const QStringList &installed)
{
    // Relies on Andika standing first in the list above.
    const QString andika = beginnersFonts().first();
    return installed.contains(andika) ? andika : QString();
}

QStringList ordered(QStringList families)
{
    const QStringList &beginners = beginnersFonts();
    // A beginners' font ranks by its place in that list, before every other family.
    const auto rank = [&beginners](const QString &family) {
        const qsizetype at = beginners.indexOf(family);
        // Every other family shares the rank one past the last, 6 for a list of six, so names
        // decide among them.
        return at < 0 ? beginners.size() : at;
    };
    std::stable_sort(families.begin(), families.end(), [&rank](const QString &a, const QString &b) {
        const qsizetype rankA = rank(a);
        const qsizetype rankB = rank(b);
        if (rankA != rankB) {
            return rankA < rankB;
        }
        const int order = a.compare(b, Qt::CaseInsensitive);
        // Names that differ only in case still need a fixed order: "Arial" comes before "arial",
        // as capitals have lower codes.
        return order != 0 ? order < 0 : a < b;
    });
    return families;
}

int beginnersCount(const QStringList &ordered)
{
    int count = 0;
    // Stops at the first other family, so a list that did not go through ordered() may give too
    // few.
    while (count < ordered.size() && beginnersFonts().contains(ordered.at(count))) {
        ++count;
    }
    return count;
}

QString withoutFoundry(const QString &name)
{
    const qsizetype open = name.lastIndexOf(QStringLiteral(" ["));
    // With open at 0 the name stays whole, since cutting there would leave it empty.
    return open > 0 && name.endsWith(QLatin1Char(']')) ? name.left(open) : name;
}

QStringList families()
{
    QStringList result;
    for (const QString &name : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(name)) {
            continue;
        }
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(name);
        if (!systems.contains(QFontDatabase::Latin) || systems.contains(QFontDatabase::Symbol)) {
            continue;
        }
        // Stripped before the duplicate check and before ordered(), which both compare exact
        // names: "Lexend [x]" would not rank as Lexend.
        const QString family = withoutFoundry(name);
        if (!result.contains(family)) {
            result.append(family);
        }
    }
    return ordered(result);
}

} // namespace FontList
