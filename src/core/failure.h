#pragma once

#include "core/wording.h"

#include <QByteArray>
#include <QString>

#include <exception>

class Texts;

// A failure inside an event handler: the handler ends and the text is shown to the user by
// Messages::guarded, in the language in force then, after which the program carries on.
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
