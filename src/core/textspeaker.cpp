// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textspeaker.h"

#include "texts.h"

#include <QLocale>
#include <QMetaObject>
#include <QTextToSpeech>
#include <QThread>

#include <algorithm>
#include <memory>

// The engine on its own thread: every call from the window's thread comes as a queued call, and
// what the engine does goes back as signals.
class SpeechWorker : public QObject
{
    Q_OBJECT
public:
    enum EngineStatus
    {
        Started,
        NoEngine,
        NoService
    };

    // Runs on the worker's thread and emits started() once on every path. m_speech stays null
    // unless the engine was made without an error, and then say() and stop() do nothing.
    void start()
    {
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd"))) {
            emit started(NoEngine, {});
            return;
        }
        // Made here rather than in a constructor, because the worker is constructed on the
        // window's thread and the engine must belong to the thread that uses it.
        m_speech = std::make_unique<QTextToSpeech>(QStringLiteral("speechd"));
        if (m_speech->state() == QTextToSpeech::Error) {
            m_speech.reset();
            emit started(NoService, {});
            return;
        }
        // Locales of one language count once: nl_NL and nl_BE both give "nl".
        QStringList languages;
        for (const QLocale &locale : m_speech->availableLocales()) {
            const QString language = QLocale::languageToCode(locale.language());
            if (!languages.contains(language)) {
                languages.append(language);
            }
        }
        connect(m_speech.get(), &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            emit speakingChanged(state == QTextToSpeech::Speaking);
        });
        connect(m_speech.get(), &QTextToSpeech::errorOccurred, this,
                [this](QTextToSpeech::ErrorReason, const QString &reason) { emit failed(reason); });
        emit started(Started, languages);
    }

    void say(const QString &text, const QString &language, double rate)
    {
        if (!m_speech) {
            return;
        }
        const QLocale locale(language);
        // Only the language is compared, so an engine already set to another country's variant of
        // it keeps that locale.
        if (m_speech->locale().language() != locale.language()) {
            m_speech->setLocale(locale);
        }
        if (m_speech->rate() != rate) {
            m_speech->setRate(rate);
        }
        m_speech->stop();
        m_speech->say(text);
    }

    void stop()
    {
        if (m_speech) {
            m_speech->stop();
        }
    }

signals:
    void started(int status, const QStringList &languages);
    void speakingChanged(bool speaking);
    void failed(const QString &reason);

private:
    std::unique_ptr<QTextToSpeech> m_speech;
};

// The worker gets no parent, since an object with a parent can't be moved to another thread. The
// signals are connected before the thread starts, and start() is queued so that it runs in the
// worker's thread and not in this one.
TextSpeaker::TextSpeaker(const QString &language, QObject *parent)
    : Speaker(parent), m_thread(new QThread(this)), m_worker(new SpeechWorker), m_language(language)
{
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SpeechWorker::started, this, &TextSpeaker::onStarted);
    connect(m_worker, &SpeechWorker::speakingChanged, this, &TextSpeaker::speakingChanged);
    connect(m_worker, &SpeechWorker::failed, this,
            [this](const QString &reason) { emit failed(Wording(Text::SpeechFailed, {reason})); });
    m_thread->start();
    QMetaObject::invokeMethod(m_worker, &SpeechWorker::start, Qt::QueuedConnection);
}

TextSpeaker::~TextSpeaker()
{
    // The engine goes with its worker, on the thread it was made on, when the thread ends.
    m_thread->quit();
    if (m_started) {
        m_thread->wait();
        return;
    }
    // An engine still being made (speech-dispatcher slow to answer, or not at all) is not waited
    // for: the thread ends by itself once it is made, and then goes.
    m_thread->setParent(nullptr);
    // Without its parent the thread outlives this object; as a child it would be destroyed while
    // still running, which ends the program.
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
}

// The signal crosses threads and so arrives queued on this object's own thread: the members set
// here need no lock.
void TextSpeaker::onStarted(int status, const QStringList &languages)
{
    m_started = true;
    m_engineStatus = status;
    m_languages = languages;
    updateStatus();
}

// Works the status out afresh from the engine's answer and the language, so onStarted() and
// setLanguage() can both call it. Until the engine has answered it stays Starting, whatever the
// language. m_status is set before the signals, so listeners already read the new value.
void TextSpeaker::updateStatus()
{
    Status status = Status::Starting;
    if (m_started) {
        switch (m_engineStatus) {
        case SpeechWorker::NoEngine:
            status = Status::NoEngine;
            break;
        case SpeechWorker::NoService:
            status = Status::NoService;
            break;
        default:
            // Both sides are language codes without a country: "nl_BE" is looked up as "nl". With
            // voices for "nl" and "en", "de" gives NoVoice.
            status = m_languages.contains(QLocale::languageToCode(QLocale(m_language).language()))
                         ? Status::Ready
                         : Status::NoVoice;
        }
    }
    if (status != m_status) {
        m_status = status;
        emit statusChanged(status);
        emit availabilityChanged();
    }
}

Wording TextSpeaker::problem() const
{
    switch (m_status) {
    case Status::Starting:
        return Wording(Text::SpeechStarting);
    case Status::Ready:
        return Wording();
    case Status::NoEngine:
        return Wording(Text::SpeechMissing, {QString::fromLatin1(PluginPackage)});
    case Status::NoService:
        return Wording(Text::SpeechMissing, {QString::fromLatin1(VoicePackage)});
    case Status::NoVoice:
        return Wording(Text::SpeechNoVoice,
                       {QLocale(m_language).nativeLanguageName(), QString::fromLatin1(VoicePackage)});
    }
    return Wording();
}

// The engine isn't made again: the new language is checked against the languages it reported, and
// reaches the worker with the next say().
void TextSpeaker::setLanguage(const QString &language)
{
    m_language = language;
    updateStatus();
}

void TextSpeaker::setRate(double rate)
{
    // A rate of 1.5 becomes 1. It's sent along with the next text, so one already being said keeps
    // its rate.
    m_rate = std::clamp(rate, -1.0, 1.0);
}

void TextSpeaker::say(const QString &text)
{
    if (!isAvailable()) {
        return;
    }
    // The text, language and rate are copied into the call, so later changes here don't touch it
    // and the worker's thread never reads this object's members.
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, text, language = m_language, rate = m_rate] {
        worker->say(text, language, rate);
    });
}

void TextSpeaker::silence()
{
    // Queued behind any say() posted earlier, so the two reach the engine in the order they were
    // called. It needs no isAvailable() check, as the worker ignores a stop without an engine.
    QMetaObject::invokeMethod(m_worker, &SpeechWorker::stop, Qt::QueuedConnection);
}

#include "textspeaker.moc"
