#pragma once

#include "core/failure.h"

#include <QString>

#include <functional>

class QWidget;
struct TResources;

// Every message box of the program goes through here: modal, one OK button, titled with the
// program's name. Tests install a recorder so that nothing blocks on a modal box.
namespace Messages {

enum class Kind
{
    Information,
    Warning,
    Error
};

using Recorder = std::function<void(Kind kind, const QString &text)>;

void information(QWidget *parent, const QString &text);
void warning(QWidget *parent, const QString &text);
void error(QWidget *parent, const QString &text);
// An information message with a second button, captioned choice, beside OK: true when that button
// was pressed. A recorder gets the text as an information message, and the answer is OK.
bool informationWithChoice(QWidget *parent, const QString &text, const QString &choice);

// While a recorder is set, messages go to it instead of to the screen. Pass {} to show them again.
void setRecorder(Recorder recorder);

// Shows the failure being handled as an error message, in the language of texts.
void reportException(QWidget *parent, const TResources &texts);

// Runs one event handler. A failure inside it ends the handler and is shown as an error message in
// the language of texts (as they are when it is shown); the program goes on with the next event.
template<typename Handler> void guarded(QWidget *parent, const TResources &texts, Handler &&handler)
{
    try {
        handler();
    } catch (...) {
        reportException(parent, texts);
    }
}

} // namespace Messages
