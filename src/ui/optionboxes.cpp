// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "optionboxes.h"

#include "core/displaysettings.h"

#include <QCheckBox>

// Makes the option check boxes and ties them to the settings both ways: a toggled box sets its
// option, and a changed option updates its box. The second connection has `parent` as its context
// and holds its own copy of the box list, so it lasts as long as the parent does.
OptionBoxes::OptionBoxes(DisplaySettings &settings, QWidget *parent)
{
    for (const SettingRow &row : SettingsTable::rows()) {
        if (!row.isOption()) {
            continue;
        }
        auto *box = new QCheckBox(parent);
        box->setObjectName(QLatin1String(row.control));
        // Set before connecting, so that the starting value is not written back to the settings.
        box->setChecked(settings.isOn(row.setting));
        QObject::connect(box, &QCheckBox::toggled, &settings,
                         [&settings, setting = row.setting](bool on) { settings.setOn(setting, on); });
        m_boxes.append({row.setting, box});
    }
    QObject::connect(&settings, &DisplaySettings::valueChanged, parent,
                     [boxes = m_boxes, &settings](Setting setting) {
                         for (const auto &[option, box] : boxes) {
                             if (option == setting) {
                                 // Without the blocker, updating the box would emit toggled and
                                 // call setOn() again from within the settings' own signal.
                                 const QSignalBlocker block(box);
                                 box->setChecked(settings.isOn(setting));
                             }
                         }
                     });
}

QCheckBox *OptionBoxes::box(Setting setting) const
{
    for (const auto &[option, box] : m_boxes) {
        if (option == setting) {
            return box;
        }
    }
    return nullptr;
}

QList<std::pair<Setting, QCheckBox *>> OptionBoxes::allBut(const QList<QCheckBox *> &placed) const
{
    QList<std::pair<Setting, QCheckBox *>> result;
    for (const auto &option : m_boxes) {
        if (!placed.contains(option.second)) {
            result.append(option);
        }
    }
    return result;
}
