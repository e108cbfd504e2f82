// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speaker.h"

#include <QString>

class QThread;
class SpeechWorker;

// The program's voice: Qt TextToSpeech through speech-dispatcher. The engine takes a second or
// more to start (it asks speech-dispatcher for every voice), so it is made and spoken to on a
// thread of its own: nothing here ever waits for it, and until it is ready isAvailable() is
// false. Without the engine, speech-dispatcher or a voice for the language, problem() names the
// package to install.
class TextSpeaker : public Speaker
{
    Q_OBJECT
public:
    // The Debian packages the voice comes from, named in the problems.
    static constexpr const char *PluginPackage = "qt6-speech-speechd-plugin";
    static constexpr const char *VoicePackage = "speech-dispatcher-espeak-ng";

    enum class Status
    {
        Starting,  // the engine is being made
        Ready,     // it speaks the language
        NoEngine,  // Qt's speech-dispatcher plugin is not installed
        NoService, // speech-dispatcher did not answer
        NoVoice    // no voice speaks the language
    };
    Q_ENUM(Status)

    // Starts making the engine at once, on its thread; `language` is the words' language ("nl").
    explicit TextSpeaker(const QString &language, QObject *parent = nullptr);
    ~TextSpeaker() override;

    Status status() const { return m_status; }
    bool isAvailable() const override { return m_status == Status::Ready; }
    bool isStarting() const override { return m_status == Status::Starting; }
    Wording problem() const override;

    // The words' language, a language id ("nl", "de"): the voice follows it.
    void setLanguage(const QString &language);
    // The rate, from -1 (slow) to 1 (fast); 0 is the voice's own.
    void setRate(double rate);

    void say(const QString &text) override;
    void silence() override;

signals:
    void statusChanged(TextSpeaker::Status status);
    // The voice began to say a text, and finished it (or was silenced).
    void speakingChanged(bool speaking);

private:
    void onStarted(int status, const QStringList &languages);
    void updateStatus();

    QThread *m_thread;
    SpeechWorker *m_worker; // lives on m_thread
    QString m_language;
    double m_rate = 0;
    QStringList m_languages; // those the voices speak, once started
    bool m_started = false;
    int m_engineStatus = 0;
    Status m_status = Status::Starting;
};
