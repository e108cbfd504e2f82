// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "wording.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class Speaker;
class TrainingEngine;

// Decides which word is said and when, for a training: after the word (the word is said as its
// blank begins, so the child reads first and hears after), or on request (a key or a button says
// the word on screen, or the one just shown). The pace never waits for speech: saying hands the
// word over and returns. A word still being said when the next one comes is cut off, and so is
// speech at a stop or a pause. In the teacher's pace the adult decides when a word goes, so only
// a request says a word there, in either mode.
class SpokenWord : public QObject
{
    Q_OBJECT
public:
    enum class Mode
    {
        Off,
        AfterWord,
        OnRequest
    };
    Q_ENUM(Mode)

    // Follows `engine`; says through `speaker` (which may be none: then nothing is said). Both
    // must outlive it.
    SpokenWord(const TrainingEngine &engine, Speaker *speaker, QObject *parent = nullptr);

    void setSpeaker(Speaker *speaker);
    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    // How a word is to be said, when the teacher wrote it down ("uitspraak"); by default the word
    // itself.
    void setPronunciation(std::function<QString(const QString &word)> pronunciation);

    // Whether a request would say something now: speaking is on, the voice can speak, and there is
    // a word on screen or one just shown.
    bool canSay() const;

public slots:
    // The S key or the speaker button: says the word on screen, else the one shown last.
    void request();
    // Esc and whatever else ends what is to be heard.
    void silence();

signals:
    // The voice failed during a training: told once a training, wherever the word window tells it.
    void problem(const Wording &problem);

private:
    void say(const QString &word);
    void onBlankBegan();
    void onListEnded();
    void onFailed(const Wording &reason);

    const TrainingEngine &m_engine;
    QPointer<Speaker> m_speaker;
    Mode m_mode = Mode::Off;
    std::function<QString(const QString &)> m_pronunciation;
    bool m_speaking = false;
    bool m_problemTold = false;
};
