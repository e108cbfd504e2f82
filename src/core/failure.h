// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/wording.h"

#include <QByteArray>
#include <QString>

#include <exception>

class Texts;

// A problem found deep inside the code that reads a file (XmlFile::readBytes and parse, a word
// of the word data file that is not text), carried up to the function of the core that the user's
// action called, which gives it back as an Outcome. None leaves the core.
class Failure : public std::exception
{
public:
    explicit Failure(const Wording &text);

    const Wording &wording() const noexcept { return m_wording; }
    // The text in the language of texts.
    QString text(const Texts &texts) const { return m_wording.toString(texts); }
    // The text in the built-in language.
    QString text() const;
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    Wording m_wording;
    QByteArray m_utf8;
};
