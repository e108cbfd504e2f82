// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDoubleSpinBox>

// A spin box of a number with decimals as a teacher types it: a comma and a point are both the
// decimal separator, in any language (no group separators are written or taken), and a typed number
// is taken when the typing is done, on Enter or when the box loses the focus, so the box never
// rewrites itself after the first digit. The arrow keys and the arrows still step at once.
class DecimalSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit DecimalSpinBox(QWidget *parent = nullptr);

    // Shows the number in the conventions of locale, less its group separators.
    void setNumberLocale(const QLocale &locale);

    QValidator::State validate(QString &text, int &position) const override;
    double valueFromText(const QString &text) const override;
    void fixup(QString &text) const override;

private:
    // text with every comma and point made the locale's decimal separator.
    QString withDecimalSeparator(const QString &text) const;
};
