// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mnemonics.h"

#include <QAbstractButton>
#include <QLabel>

namespace Mnemonics {

// Picks one letter or digit per text in two passes, word starts first and then any position, and
// carries the characters in use from text to text in `taken`. setTexts() starts with none taken,
// so controls whose shortcuts must differ belong in one call, the most important first.
QString mark(const QString &text, QString *taken)
{
    const auto free = [&](qsizetype i) {
        const QChar c = text.at(i);
        return c.isLetterOrNumber() && !taken->contains(c.toLower());
    };
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < text.size() && chosen < 0; ++i) {
        const bool wordStart = i == 0 || !text.at(i - 1).isLetterOrNumber();
        if (wordStart && free(i)) {
            chosen = i;
        }
    }
    for (qsizetype i = 0; i < text.size() && chosen < 0; ++i) {
        if (free(i)) {
            chosen = i;
        }
    }
    // With "s" taken, "Save list" becomes "Save &list"; with nothing taken, "R&D" becomes "&R&&D",
    // the doubled sign showing as one.
    QString marked;
    marked.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == chosen) {
            marked += QLatin1Char('&');
            taken->append(text.at(i).toLower());
        }
        marked += text.at(i);
        if (text.at(i) == QLatin1Char('&')) {
            marked += QLatin1Char('&');
        }
    }
    return marked;
}

void setTexts(const QList<std::pair<QWidget *, QString>> &controls)
{
    QString taken;
    for (const auto &[control, text] : controls) {
        const QString marked = mark(text, &taken);
        if (auto *label = qobject_cast<QLabel *>(control)) {
            label->setText(marked);
            label->adjustSize();
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            button->setText(marked);
        }
    }
}

QString controlName(const QString &labelText)
{
    QString name = labelText.trimmed();
    if (name.endsWith(QLatin1Char(':'))) {
        // Trimmed before and after the chop, so "Level : " gives "Level".
        name.chop(1);
    }
    return name.trimmed();
}

} // namespace Mnemonics
