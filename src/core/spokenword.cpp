// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokenword.h"

#include "speaker.h"
#include "trainingengine.h"

// Turns what the engine reports into calls on the voice. In AfterWord mode a blank or the end of
// the list says the word at the shown position, while a new word, a pause or a change of state
// silences it. Both those automatic words and request() pass through say(), which applies the
// pronunciation and sets m_speaking; silence() and onFailed() clear it.
SpokenWord::SpokenWord(const TrainingEngine &engine, Speaker *speaker, QObject *parent)
    : QObject(parent), m_engine(engine)
{
    setSpeaker(speaker);
    connect(&engine, &TrainingEngine::blankBegan, this, &SpokenWord::onBlankBegan);
    // The list's last word has no blank after it: the list ends with it, and it is said then.
    connect(&engine, &TrainingEngine::listEnded, this, &SpokenWord::onListEnded);
    // The next word cuts off the one before it; a stop or a pause silences the voice.
    connect(&engine, &TrainingEngine::wordBegan, this, &SpokenWord::silence);
    connect(&engine, &TrainingEngine::pausedChanged, this, [this](bool paused) {
        if (paused) {
            silence();
        }
    });
    // The engine's stop() emits this before tick() emits listEnded, so at the end of a list the
    // silence comes first and the last word is still heard.
    connect(&engine, &TrainingEngine::stateChanged, this, [this](TrainingEngine::State state) {
        silence();
        if (state == TrainingEngine::State::Running) {
            m_problemTold = false;
        }
    });
}

void SpokenWord::setSpeaker(Speaker *speaker)
{
    if (m_speaker == speaker) {
        return;
    }
    // The old voice is silenced while m_speaker still points to it; afterwards nothing here could
    // reach it.
    if (m_speaker) {
        silence();
        disconnect(m_speaker, nullptr, this, nullptr);
    }
    m_speaker = speaker;
    if (m_speaker) {
        connect(m_speaker, &Speaker::failed, this, &SpokenWord::onFailed);
    }
}

void SpokenWord::setMode(Mode mode)
{
    if (mode == Mode::Off) {
        silence();
    }
    m_mode = mode;
}

void SpokenWord::setPronunciation(std::function<QString(const QString &)> pronunciation)
{
    m_pronunciation = std::move(pronunciation);
}

bool SpokenWord::canSay() const
{
    if (m_mode == Mode::Off || !m_speaker || !m_speaker->isAvailable()) {
        return false;
    }
    // shownWord() is empty during a blank, so the word at the shown position counts too.
    return !m_engine.shownWord().isEmpty() || !m_engine.wordAt(m_engine.shownPosition()).isEmpty();
}

void SpokenWord::request()
{
    if (!canSay()) {
        return;
    }
    const QString onScreen = m_engine.shownWord();
    say(onScreen.isEmpty() ? m_engine.wordAt(m_engine.shownPosition()) : onScreen);
}

void SpokenWord::silence()
{
    // m_speaking means that a text was handed over since the last silence or failure, not that it
    // still sounds.
    if (m_speaker && m_speaking) {
        m_speaker->silence();
    }
    m_speaking = false;
}

void SpokenWord::say(const QString &word)
{
    if (word.isEmpty() || !m_speaker || !m_speaker->isAvailable()) {
        return;
    }
    QString text = m_pronunciation ? m_pronunciation(word) : QString();
    if (text.trimmed().isEmpty()) {
        text = word;
    }
    m_speaking = true;
    m_speaker->say(text);
}

// Unlike onBlankBegan(), this doesn't ask isRunning(): the engine has already stopped when it
// emits listEnded.
void SpokenWord::onListEnded()
{
    if (m_mode != Mode::AfterWord || m_engine.isTeacherPace()) {
        return;
    }
    say(m_engine.wordAt(m_engine.shownPosition()));
}

void SpokenWord::onBlankBegan()
{
    if (m_mode != Mode::AfterWord || m_engine.isTeacherPace() || !m_engine.isRunning()) {
        return;
    }
    say(m_engine.wordAt(m_engine.shownPosition()));
}

void SpokenWord::onFailed(const Wording &reason)
{
    m_speaking = false;
    if (m_problemTold) {
        return;
    }
    m_problemTold = true;
    emit problem(reason);
}
