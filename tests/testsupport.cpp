// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport.h"

#include "ui/mainwindow.h"
#include "ui/program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

// Runs the program in a temporary folder for tests, with its message boxes recorded, and can put a
// window manager on the X display. A test writes its files through ProgramFixture first; start
// then creates the Program from paths() and runs its start-up. The recorder and the answers are
// set on Messages itself and not per log, so a second log takes over from the first, and the end
// of either stops the recording.
MessageLog::MessageLog()
{
    Messages::setRecorder([this](Messages::Kind kind, const QString &text) { entries.append({kind, text}); });
    Messages::setRecordedAnswer(false);
    Messages::setRecordedSaveAnswer(Messages::SaveAnswer::Cancel);
}

// The recorder holds a pointer to this log, so it must be removed before entries is gone; the
// answers go back too, so that the next test does not inherit them.
MessageLog::~MessageLog()
{
    Messages::setRecorder({});
    Messages::setRecordedAnswer(false);
    Messages::setRecordedSaveAnswer(Messages::SaveAnswer::Cancel);
}

QStringList MessageLog::texts(Messages::Kind kind) const
{
    QStringList result;
    for (const auto &entry : entries) {
        if (entry.first == kind) {
            result.append(entry.second);
        }
    }
    return result;
}

ProgramFixture::ProgramFixture()
{
    QStandardPaths::setTestModeEnabled(true);
    QDir(m_dir.path()).mkpath(QStringLiteral("appdata"));
}

// Defaulted here because the header only declares Program, and unique_ptr needs the whole type to
// delete it. Members go in reverse order: the program first, while its folder and the message log
// still exist.
ProgramFixture::~ProgramFixture() = default;

// Worked out anew on each call; start() reads it once, so makeInstalled has to come before that.
AppPaths ProgramFixture::paths() const
{
    if (m_installed) {
        return AppPaths::forInstalledProgram(
            m_dir.filePath(QStringLiteral("bin/zorbelin")), m_dir.filePath(QStringLiteral("home/data")),
            m_dir.filePath(QStringLiteral("share/zorbelin")), m_dir.filePath(QStringLiteral("appdata")),
            m_dir.filePath(QStringLiteral("config")));
    }
    return AppPaths::forProgram(m_dir.filePath(QStringLiteral("zorbelin")),
                                m_dir.filePath(QStringLiteral("appdata")),
                                m_dir.filePath(QStringLiteral("config")));
}

void ProgramFixture::writeFile(const QString &relativePath, const QByteArray &content) const
{
    const QString path = m_dir.filePath(relativePath);
    // QFile makes no folders, so a path such as share/zorbelin/a.xml needs them made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
    file.write(content);
}

QByteArray ProgramFixture::readFile(const QString &relativePath) const
{
    QFile file(m_dir.filePath(relativePath));
    // A missing file and an empty one give the same result.
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return file.readAll();
}

void ProgramFixture::writeWordFile(const QByteArray &xml) const
{
    writeFile(QStringLiteral("zorbelin.xml"), xml);
}

QByteArray ProgramFixture::shippedResources()
{
    QFile file(QStringLiteral(ZORBELIN_DATA_DIR "/zorbelin Resources.xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ProgramFixture::writeShippedResources() const
{
    const QByteArray resources = shippedResources();
    QVERIFY(!resources.isEmpty());
    writeFile(QStringLiteral("zorbelin Resources.xml"), resources);
}

Program &ProgramFixture::start()
{
    // On a second start the new program is built before the old one is destroyed.
    m_program = std::make_unique<Program>(paths());
    // As a start and the start-up timer run it: a failure ends the start-up with a message.
    m_program->startUp();
    return *m_program;
}

void ProgramFixture::close()
{
    // Does nothing before start(). The Program object stays, so program() remains valid
    // afterwards.
    if (m_program) {
        m_program->mainWindow()->close();
    }
}

WindowManager::WindowManager()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        m_problem = QStringLiteral("a window manager needs the xcb platform");
        return;
    }
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (program.isEmpty()) {
        m_problem = QStringLiteral("openbox is not installed");
        return;
    }
    m_process.start(program, {QStringLiteral("--sm-disable")});
    if (!m_process.waitForStarted()) {
        m_problem = m_process.errorString();
        return;
    }
    // A window the manager has taken on gets a frame. Windows shown before it started do not tell
    // (Qt misses their new frame), so each try shows a new one.
    for (int i = 0; i < 100; ++i) {
        QWidget probe;
        probe.resize(50, 50);
        probe.show();
        if (QTest::qWaitForWindowExposed(&probe, 1000)) {
            QTest::qWait(50);
            // Without a manager both rectangles are equal; a frame makes the outer one larger.
            // Returning here leaves m_problem empty, which means success.
            if (probe.frameGeometry() != probe.geometry()) {
                return;
            }
        }
        // If no probe is ever exposed, the tries take about 100 times 1050 ms, or 105 seconds.
        QTest::qWait(50);
    }
    m_problem = QStringLiteral("openbox gave no window a frame");
}

WindowManager::~WindowManager()
{
    // Not running when the constructor gave up before starting openbox, or when it has already
    // ended.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}
