// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages.h"

#include "core/failure.h"
#include "core/texts.h"

#include <QMessageBox>
#include <QPushButton>

namespace Messages {
namespace {

// Shows modal message boxes, or hands their kind and text to a recorder while one is set.
// information(), warning() and error() go through show(); the functions that need an answer test
// the recorder themselves and build their own box. tell() and reportException() turn an outcome or
// exception into text and end in error() or warning(). The recorder and the two preset answers are
// function-local statics, shared by every caller and made at first use.
Recorder &recorder()
{
    static Recorder instance;
    return instance;
}

// Kept apart from the recorder: setting or clearing a recorder leaves this answer as it was, so it
// carries over until setRecordedAnswer() changes it.
bool &recordedAnswer()
{
    static bool answer = false;
    return answer;
}

SaveAnswer &recordedSaveAnswer()
{
    static SaveAnswer answer = SaveAnswer::Cancel;
    return answer;
}

const QString Title = QStringLiteral("Zorbelin");

// Texts may carry carriage returns as their line breaks; the message box wants line feeds.
QString withLineFeeds(const QString &text)
{
    QString shown = text;
    // The pair must go first: "a\r\nb" becomes "a\nb", while replacing the single returns first
    // would give "a\n\nb".
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void show(QWidget *parent, Kind kind, const QString &text)
{
    // An empty std::function tests false, which means no recorder. The recorder gets the text as
    // it came, with its carriage returns.
    if (recorder()) {
        recorder()(kind, text);
        return;
    }
    const QString shown = withLineFeeds(text);
    switch (kind) {
    case Kind::Information:
        QMessageBox::information(parent, Title, shown);
        break;
    case Kind::Warning:
        QMessageBox::warning(parent, Title, shown);
        break;
    case Kind::Error:
        QMessageBox::critical(parent, Title, shown);
        break;
    case Kind::Question: // asked by question() and askToSave() alone, with the buttons they are given
    case Kind::SaveQuestion:
        break;
    }
}

} // namespace

void information(QWidget *parent, const QString &text)
{
    show(parent, Kind::Information, text);
}
bool informationWithChoice(QWidget *parent, const QString &text, const QString &choice)
{
    if (recorder()) {
        recorder()(Kind::Information, text);
        return false;
    }
    QMessageBox box(QMessageBox::Information, Title, withLineFeeds(text), QMessageBox::Ok, parent);
    const QPushButton *chosen = box.addButton(choice, QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    // Esc closes it as OK does; with a second button the box finds no escape of its own.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    // A button added by caption has no standard code for exec() to return, so the clicked button
    // itself is compared. Esc counts as a click on OK and gives false.
    return box.clickedButton() == chosen;
}
bool question(QWidget *parent, const QString &text, const QString &yes, const QString &no)
{
    if (recorder()) {
        recorder()(Kind::Question, text);
        return recordedAnswer();
    }
    QMessageBox box(QMessageBox::Question, Title, withLineFeeds(text), QMessageBox::NoButton, parent);
    QPushButton *yesButton = box.addButton(yes, QMessageBox::YesRole);
    QPushButton *noButton = box.addButton(no, QMessageBox::NoRole);
    box.setDefaultButton(yesButton);
    box.setEscapeButton(noButton);
    box.exec();
    return box.clickedButton() == yesButton;
}
SaveAnswer askToSave(QWidget *parent, const QString &text, const QString &save, const QString &discard,
                     const QString &cancel)
{
    if (recorder()) {
        recorder()(Kind::SaveQuestion, text);
        return recordedSaveAnswer();
    }
    // The standard buttons, so that they stand in the order and with the roles of the desktop.
    QMessageBox box(QMessageBox::Warning, Title, withLineFeeds(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Only the caption changes; the button keeps its standard code, which the switch below relies
    // on.
    box.button(QMessageBox::Save)->setText(save);
    box.button(QMessageBox::Discard)->setText(discard);
    box.button(QMessageBox::Cancel)->setText(cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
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
    // Passing {} stores an empty function, and the tests for a recorder then fail again.
    recorder() = std::move(r);
}

void setRecordedAnswer(bool yes)
{
    recordedAnswer() = yes;
}

void setRecordedSaveAnswer(SaveAnswer answer)
{
    recordedSaveAnswer() = answer;
}

bool tell(QWidget *parent, const Outcome &outcome, const Texts &texts)
{
    // A failure is told first and is the one case that returns false; an outcome with just a
    // message is shown as a warning and still counts as done.
    if (outcome.failed()) {
        error(parent, outcome.message().toString(texts));
        return false;
    }
    if (!outcome.message().isEmpty()) {
        warning(parent, outcome.message().toString(texts));
    }
    return true;
}

void reportException(QWidget *parent, const Texts &texts)
{
    try {
        // Throws the exception in hand again to sort it by type, so this must be called from
        // within a catch block: with no exception being handled, the program would terminate. The
        // first matching handler wins, so std::bad_alloc has to stand before std::exception, its
        // base.
        throw;
    } catch (const Failure &failure) {
        error(parent, failure.text(texts));
    } catch (const std::bad_alloc &) {
        error(parent, texts.text(Text::OutOfMemory));
    } catch (const std::exception &e) {
        error(parent, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        error(parent, texts.text(Text::UnknownFailure));
    }
}

} // namespace Messages
