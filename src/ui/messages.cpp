#include "messages.h"

#include "core/tresources.h"

#include <QMessageBox>

namespace Messages {
namespace {

Recorder &recorder()
{
    static Recorder instance;
    return instance;
}

void show(QWidget *parent, Kind kind, const QString &text)
{
    if (recorder()) {
        recorder()(kind, text);
        return;
    }
    // Texts may carry carriage returns as their line breaks; the message box wants line feeds.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QString title = QStringLiteral("Zorbelin");
    switch (kind) {
    case Kind::Information:
        QMessageBox::information(parent, title, shown);
        break;
    case Kind::Warning:
        QMessageBox::warning(parent, title, shown);
        break;
    case Kind::Error:
        QMessageBox::critical(parent, title, shown);
        break;
    }
}

} // namespace

void information(QWidget *parent, const QString &text)
{
    show(parent, Kind::Information, text);
}
void warning(QWidget *parent, const QString &text)
{
    show(parent, Kind::Warning, text);
}
void error(QWidget *parent, const QString &text)
{
    show(parent, Kind::Error, text);
}

void setRecorder(Recorder r)
{
    recorder() = std::move(r);
}

void reportException(QWidget *parent, const TResources &texts)
{
    try {
        throw;
    } catch (const Failure &failure) {
        error(parent, failure.text(texts));
    } catch (const std::bad_alloc &) {
        error(parent, texts.sOutOfMemory);
    } catch (const std::exception &e) {
        error(parent, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        error(parent, texts.sUnknownFailure);
    }
}

} // namespace Messages
