#include "fontlist.h"

#include <QFontDatabase>

#include <algorithm>

namespace FontList {

QString withoutFoundry(const QString &name)
{
    const qsizetype open = name.lastIndexOf(QStringLiteral(" ["));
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
        const QString family = withoutFoundry(name);
        if (!result.contains(family)) {
            result.append(family);
        }
    }
    std::sort(result.begin(), result.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return result;
}

} // namespace FontList
