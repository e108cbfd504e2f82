// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/outcome.h"

#include <QString>

#include <functional>

class QWidget;
class Texts;

// Every message box of the program goes through here: modal, one OK button, titled with the
// program's name. Tests install a recorder so that nothing blocks on a modal box.
namespace Messages {

enum class Kind
{
    Information,
    Warning,
    Error,
    Question,
    SaveQuestion
};

// The answers to askToSave().
enum class SaveAnswer
{
    Save,
    Discard,
    Cancel
};

using Recorder = std::function<void(Kind kind, const QString &text)>;

void information(QWidget *parent, const QString &text);
void warning(QWidget *parent, const QString &text);
void error(QWidget *parent, const QString &text);
// An information message with a second button, captioned choice, beside OK: true when that button
// was pressed. A recorder gets the text as an information message, and the answer is OK.
bool informationWithChoice(QWidget *parent, const QString &text, const QString &choice);

// A question with two buttons, captioned yes and no: true when the first was pressed; Esc and
// closing the box answer no. A recorder gets the text as a question, and the answer is the one
// set by setRecordedAnswer.
bool question(QWidget *parent, const QString &text, const QString &yes, const QString &no);

// Whether to save changes before going on, as desktop programs ask it: a warning with three
// buttons captioned save, discard and cancel, save the default; Esc and closing the box cancel. A
// recorder gets the text as a SaveQuestion, and the answer is the one set by
// setRecordedSaveAnswer.
SaveAnswer askToSave(QWidget *parent, const QString &text, const QString &save, const QString &discard,
                     const QString &cancel);

// While a recorder is set, messages go to it instead of to the screen. Pass {} to show them again.
void setRecorder(Recorder recorder);
// The answer a question gets while a recorder is set: no, until it is set otherwise.
void setRecordedAnswer(bool yes);
// The answer askToSave gets while a recorder is set: cancel, until it is set otherwise.
void setRecordedSaveAnswer(SaveAnswer answer);

// Tells what came of something the user did, over parent, in the language of texts: a failure as
// an error message, a warning as a warning, and nothing when it was done with nothing to tell.
// Returns whether it was done.
bool tell(QWidget *parent, const Outcome &outcome, const Texts &texts);

// Shows the exception being handled as an error message, in the language of texts: for the
// program's last guard (Application), which sees only what nothing was meant to throw.
void reportException(QWidget *parent, const Texts &texts);

} // namespace Messages
