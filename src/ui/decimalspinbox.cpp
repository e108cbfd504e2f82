// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decimalspinbox.h"

DecimalSpinBox::DecimalSpinBox(QWidget *parent) : QDoubleSpinBox(parent)
{
    setKeyboardTracking(false);
    setNumberLocale(locale());
}

// Group separators have to go because withDecimalSeparator() cannot tell them from decimal ones:
// with a decimal comma, a written 1.234,5 would become 1,234,5.
void DecimalSpinBox::setNumberLocale(const QLocale &locale)
{
    QLocale numbers = locale;
    numbers.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    setLocale(numbers);
}

QString DecimalSpinBox::withDecimalSeparator(const QString &text) const
{
    const QString separator = locale().decimalPoint();
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (result.at(i) == QLatin1Char(',') || result.at(i) == QLatin1Char('.')) {
            result.replace(i, 1, separator);
            // Steps over the rest of a longer separator, so its own characters are not replaced
            // again; a separator of one character adds 0.
            i += separator.size() - 1;
        }
    }
    return result;
}

QValidator::State DecimalSpinBox::validate(QString &text, int &position) const
{
    // The text typed is shown with the separator of the language at once.
    text = withDecimalSeparator(text);
    return QDoubleSpinBox::validate(text, position);
}

double DecimalSpinBox::valueFromText(const QString &text) const
{
    return QDoubleSpinBox::valueFromText(withDecimalSeparator(text));
}

void DecimalSpinBox::fixup(QString &text) const
{
    text = withDecimalSeparator(text);
    QDoubleSpinBox::fixup(text);
}
