#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A failure inside an event handler: the handler ends and the text is shown to the user by
// Messages::guarded, after which the program carries on.
class Failure : public std::exception
{
public:
    explicit Failure(const QString &text) : m_text(text), m_utf8(text.toUtf8()) {}
    const QString &text() const noexcept { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};
