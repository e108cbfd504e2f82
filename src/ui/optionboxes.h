// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/settingstable.h"

#include <QList>

#include <utility>

class DisplaySettings;
class QCheckBox;
class QWidget;

// The check boxes of the display options: one for every option row of the settings table, named
// by its row, showing the value in force and setting it when the user clicks it. The boxes belong
// to their parent, and keep following the settings when this object is gone.
class OptionBoxes
{
public:
    OptionBoxes(DisplaySettings &settings, QWidget *parent);

    // The box of an option row; none for another row.
    QCheckBox *box(Setting setting) const;
    // The boxes, in the table's order, but those in `placed`.
    QList<std::pair<Setting, QCheckBox *>> allBut(const QList<QCheckBox *> &placed) const;

private:
    QList<std::pair<Setting, QCheckBox *>> m_boxes;
};
