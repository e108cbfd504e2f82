// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"

#include "core/texts.h"

// m_wording has to be declared before m_utf8, because text() reads it here.
Failure::Failure(const Wording &text) : m_wording(text), m_utf8(this->text().toUtf8()) {}

QString Failure::text() const
{
    return m_wording.toString(TextTable::defaults());
}
