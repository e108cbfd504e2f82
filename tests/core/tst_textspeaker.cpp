// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The voice through the real speech engine: speech-dispatcher started by the test with its sound
// sent nowhere (no sound card is needed), and Qt TextToSpeech speaking to it on its own thread.

#include "core/texts.h"
#include "core/textspeaker.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>
#include <QThread>

class TestTextSpeaker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void saysADutchWord();
    void noVoiceForTheLanguageNamesThePackage();
    void goneWhileTheEngineStarts();

private:
    QTemporaryDir m_dir;
    QProcess m_dispatcher;
};

void TestTextSpeaker::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString dispatcher = QStandardPaths::findExecutable(u"speech-dispatcher"_qs);
    if (dispatcher.isEmpty())
        QSKIP("speech-dispatcher is not installed (package speech-dispatcher-espeak-ng)");
    if (!QTextToSpeech::availableEngines().contains(u"speechd"_qs))
        QSKIP("Qt's speech-dispatcher plugin is not installed (package qt6-speech-speechd-plugin)");
    if (!QFile::exists(u"/etc/speech-dispatcher/speechd.conf"_qs))
        QSKIP("speech-dispatcher has no configuration in /etc/speech-dispatcher");

    // A configuration of its own whose sound goes to ALSA's null device, and a runtime folder of
    // its own, so the test meets no other speech-dispatcher and needs no sound card.
    const QString config = m_dir.filePath(u"conf"_qs);
    QProcess copy;
    copy.start(u"cp"_qs, {u"-r"_qs, u"/etc/speech-dispatcher"_qs, config});
    QVERIFY(copy.waitForFinished() && copy.exitCode() == 0);
    QFile conf(config + u"/speechd.conf"_qs);
    QVERIFY(conf.open(QIODevice::Append));
    conf.write("\nAudioOutputMethod \"alsa\"\nAudioALSADevice \"null\"\n");
    conf.close();
    const QString runtime = m_dir.filePath(u"run"_qs);
    QVERIFY(QDir().mkpath(runtime) && QDir().mkpath(m_dir.filePath(u"log"_qs)));
    QVERIFY(QFile::setPermissions(runtime,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());

    m_dispatcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_dispatcher.start(dispatcher, {u"-s"_qs, u"-t"_qs, u"0"_qs, u"-l"_qs, u"1"_qs, u"-C"_qs, config,
                                    u"-L"_qs, m_dir.filePath(u"log"_qs)});
    if (!m_dispatcher.waitForStarted())
        QSKIP("speech-dispatcher could not be started");
    // Its socket appears once it listens.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime + u"/speech-dispatcher/speechd.sock"_qs), 10000);
}

void TestTextSpeaker::cleanupTestCase()
{
    if (m_dispatcher.state() != QProcess::NotRunning) {
        m_dispatcher.terminate();
        if (!m_dispatcher.waitForFinished(3000))
            m_dispatcher.kill();
        m_dispatcher.waitForFinished(3000);
    }
}

void TestTextSpeaker::saysADutchWord()
{
    TextSpeaker speaker(u"nl"_qs);
    // The engine starts on its own thread: the constructor returned before it was ready.
    QCOMPARE(speaker.status(), TextSpeaker::Status::Starting);
    QVERIFY(!speaker.isAvailable());
    QCOMPARE(speaker.problem().toString(TextTable::defaults()),
             TextTable::defaults().text(Text::SpeechStarting));
    QTRY_COMPARE_WITH_TIMEOUT(speaker.status(), TextSpeaker::Status::Ready, 15000);
    QVERIFY(speaker.problem().isEmpty());

    QSignalSpy speaking(&speaker, &TextSpeaker::speakingChanged);
    QSignalSpy failed(&speaker, &Speaker::failed);
    speaker.setRate(-0.3);
    speaker.say(u"maan"_qs);
    // From speaking back to ready within a few seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!speaking.isEmpty() && speaking.first().at(0).toBool(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!speaking.last().at(0).toBool(), 5000);
    QVERIFY(failed.isEmpty());
}

void TestTextSpeaker::noVoiceForTheLanguageNamesThePackage()
{
    TextSpeaker speaker(u"nl"_qs);
    QTRY_COMPARE_WITH_TIMEOUT(speaker.status(), TextSpeaker::Status::Ready, 15000);
    // A language no voice of espeak-ng speaks.
    speaker.setLanguage(u"xh"_qs);
    QCOMPARE(speaker.status(), TextSpeaker::Status::NoVoice);
    QVERIFY(!speaker.isAvailable());
    const QString told = speaker.problem().toString(TextTable::defaults());
    QVERIFY2(told.contains(QString::fromLatin1(TextSpeaker::VoicePackage)), qPrintable(told));
    speaker.setLanguage(u"de"_qs);
    QCOMPARE(speaker.status(), TextSpeaker::Status::Ready);
}

void TestTextSpeaker::goneWhileTheEngineStarts()
{
    // Closing the program while the engine is still being made neither waits for it nor leaves
    // its thread to call back into what is gone.
    QPointer<QThread> thread;
    {
        TextSpeaker speaker(u"nl"_qs);
        QCOMPARE(speaker.status(), TextSpeaker::Status::Starting);
        thread = speaker.findChild<QThread *>();
        QVERIFY(thread);
    }
    QVERIFY(thread);
    QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 15000);
}

QTEST_GUILESS_MAIN(TestTextSpeaker)
#include "tst_textspeaker.moc"
