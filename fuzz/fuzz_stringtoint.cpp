// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// StringToInt on arbitrary text, checked against a plain reading of its rules: leading spaces, an
// optional sign, then decimal digits in the signed 32-bit range, or hexadecimal digits (at most
// FFFFFFFF, taken as a 32-bit pattern) after "$", "x", "X", "0x" or "0X"; 0 for anything else.

#include "core/settingsfile.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

qint32 expected(const QString &s)
{
    // Anchored at the very end: "$" alone would also match before a final line break.
    static const QRegularExpression decimal(
        QRegularExpression::anchoredPattern(QStringLiteral(" *([+-]?)([0-9]+)")));
    static const QRegularExpression hex(
        QRegularExpression::anchoredPattern(QStringLiteral(" *([+-]?)(?:\\$|x|X|0x|0X)([0-9a-fA-F]+)")));
    const auto significant = [](QString digits) {
        while (digits.size() > 1 && digits.front() == QLatin1Char('0')) {
            digits.remove(0, 1);
        }
        return digits;
    };
    if (const QRegularExpressionMatch m = hex.match(s); m.hasMatch()) {
        const QString digits = significant(m.captured(2));
        if (digits.size() > 8) {
            return 0;
        }
        const quint32 bits = digits.toUInt(nullptr, 16);
        return qint32(m.captured(1) == QLatin1String("-") ? 0u - bits : bits);
    }
    if (const QRegularExpressionMatch m = decimal.match(s); m.hasMatch()) {
        const QString digits = significant(m.captured(2));
        if (digits.size() > 10) {
            return 0;
        }
        qint64 value = digits.toLongLong();
        if (m.captured(1) == QLatin1String("-")) {
            value = -value;
        }
        return value < INT32_MIN || value > INT32_MAX ? 0 : qint32(value);
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qint32 got = SettingsFile::StringToInt(text);
    const qint32 want = expected(text);
    if (got != want) {
        std::fprintf(stderr, "StringToInt(\"%s\") = %d, expected %d\n", qPrintable(text), got, want);
        std::abort();
    }
    // What the program writes reads back as the same number.
    if (size >= 4) {
        qint32 n = 0;
        std::memcpy(&n, data, 4);
        if (SettingsFile::StringToInt(QString::number(n)) != n) {
            std::abort();
        }
    }
    return 0;
}
