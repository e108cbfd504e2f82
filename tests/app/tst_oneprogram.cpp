// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program started twice on the same files, as a teacher double-clicks its icon again while
// it runs: the second start brings the first to the front and ends, and one copy stays. A copy
// killed with SIGKILL does not keep the next start from starting, and copies with files of their
// own run side by side. Before them, in this process, which window the running copy brings to the
// front. Driven through a real X server with a window manager.

#include "controls.h"
#include "core/trainingengine.h"
#include "testsupport.h"
#include "ui/mainwindow.h"
#include "ui/program.h"
#include "ui/wordwindow.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <memory>
#include <vector>

namespace {

const QByteArray WordFile = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<zorbelin>
  <niveau naam="Niveau 1">
    <lijst naam="Week 1" soort="mkm">
      <woord>kam</woord>
      <woord>pot</woord>
    </lijst>
  </niveau>
</zorbelin>
)xml";

// Runs xdotool; returns its standard output, trimmed.
QString xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString activeWindow()
{
    return xdotool({"getactivewindow"});
}

// The main window of the process, once it is on screen.
QString mainWindowOf(qint64 pid)
{
    return xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name",
                    "^Zorbelin - versie"})
        .section(QLatin1Char('\n'), 0, 0);
}

// How many processes run this program file.
int copiesRunning(const QString &program)
{
    const QString target = QFileInfo(program).canonicalFilePath();
    int copies = 0;
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : processes) {
        if (QFileInfo(QStringLiteral("/proc/") + pid + QStringLiteral("/exe")).symLinkTarget() == target) {
            ++copies;
        }
    }
    return copies;
}

// A portable copy of the built program in a folder of its own, with its own settings and home.
class Copy
{
public:
    Copy()
    {
        m_program = m_folder.dir() + QStringLiteral("/zorbelin");
        QFile::copy(QStringLiteral(ZORBELIN_EXE), m_program);
        m_folder.writeWordFile(WordFile);
        m_folder.writeShippedResources();
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("APPDATA"), m_folder.dir() + QStringLiteral("/appdata"));
        m_environment.insert(QStringLiteral("HOME"), m_folder.dir() + QStringLiteral("/home"));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                             m_folder.dir() + QStringLiteral("/home/.config"));
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"),
                             m_folder.dir() + QStringLiteral("/home/.local/share"));
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }

    const QString &program() const { return m_program; }

    // Starts the program; the process is ended with the test.
    QProcess &start()
    {
        auto &process = m_processes.emplace_back(std::make_unique<QProcess>());
        process->setProcessEnvironment(m_environment);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(m_program, {});
        return *process;
    }

    ~Copy()
    {
        for (const auto &process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

private:
    ProgramFixture m_folder;
    QString m_program;
    QProcessEnvironment m_environment;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

// A start while the copy runs: it ends at once and well, and the running one is alone.
void startsAndEnds(Copy &copy)
{
    QProcess &second = copy.start();
    QVERIFY(second.waitForStarted());
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
}

// Closes the program with its quit key, as a teacher does; a sanitized build's report fails it.
void quit(QProcess &process, const QString &window)
{
    xdotool({"windowfocus", "--sync", window});
    xdotool({"key", "ctrl+q"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

} // namespace

class TestOneProgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void theWindowInFrontComesToTheFront_data();
    void theWindowInFrontComesToTheFront();
    void aSecondStartBringsTheFirstToTheFront();
    void aKilledCopyDoesNotStopTheNextStart();
    void copiesWithFilesOfTheirOwnRunSideBySide();
};

void TestOneProgram::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("Starts the program in a real X server; runs in the X11 pass of the tests.");
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        QSKIP("Needs xdotool (installed by scripts/test).");
    }
}

void TestOneProgram::theWindowInFrontComesToTheFront_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<bool>("minimised");
    for (const char *front : {"main window", "word window", "question"}) {
        QTest::addRow("%s, behind another window", front) << QString::fromLatin1(front) << false;
        QTest::addRow("%s, minimised", front) << QString::fromLatin1(front) << true;
    }
}

// What the running copy does when a second start asks it to the front.
void TestOneProgram::theWindowInFrontComesToTheFront()
{
    QFETCH(QString, front);
    QFETCH(bool, minimised);
    WindowManager manager;
    if (!manager.problem().isEmpty()) {
        QSKIP(qPrintable(manager.problem()));
    }
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    MainWindow *main = program.mainWindow();
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));

    QWidget *window = main;
    QDialog question(main);
    if (front == QLatin1String("word window")) {
        MainWindowControls(main).btStartStop->click();
        for (int tick = 0; tick < 10 && !program.wordWindow()->isVisible(); ++tick) {
            program.engine().tick();
        }
        window = program.wordWindow();
    } else if (front == QLatin1String("question")) {
        question.setModal(true);
        question.show();
        window = &question;
    }
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Another program, where the user went: a copy of this one with files of its own.
    Copy other;
    if (minimised) {
        window->showMinimized();
    } else {
        QProcess &process = other.start();
        QVERIFY(process.waitForStarted());
        QString otherWindow;
        QTRY_VERIFY_WITH_TIMEOUT(!(otherWindow = mainWindowOf(process.processId())).isEmpty(), 20000);
        // As a click on it would, whatever the window manager's focus rules make of a new window.
        xdotool({"windowactivate", "--sync", otherWindow});
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), otherWindow, 10000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!window->isActiveWindow(), 5000);
    program.comeToFront();
    QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), 5000);
    // The window system tells the new state after the focus.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isMinimized() && !main->isMinimized(), 5000);
    program.engine().stop();
}

void TestOneProgram::aSecondStartBringsTheFirstToTheFront()
{
    WindowManager manager;
    if (!manager.problem().isEmpty()) {
        QSKIP(qPrintable(manager.problem()));
    }
    Copy copy;
    QProcess &first = copy.start();
    QVERIFY(first.waitForStarted());
    QString main;
    QTRY_VERIFY_WITH_TIMEOUT(!(main = mainWindowOf(first.processId())).isEmpty(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), main, 10000);

    // Behind a window that the user went to.
    QWidget other;
    other.setWindowTitle(QStringLiteral("Another program"));
    other.resize(900, 800);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    xdotool({"windowactivate", "--sync", QString::number(other.winId())});
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), QString::number(other.winId()), 10000);
    startsAndEnds(copy);
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), main, 10000);
    QCOMPARE(copiesRunning(copy.program()), 1);

    // Minimised.
    xdotool({"windowminimize", main});
    QTRY_VERIFY_WITH_TIMEOUT(activeWindow() != main, 10000);
    startsAndEnds(copy);
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), main, 10000);
    QCOMPARE(copiesRunning(copy.program()), 1);
    QCOMPARE(first.state(), QProcess::Running);

    quit(first, main);
}

void TestOneProgram::aKilledCopyDoesNotStopTheNextStart()
{
    Copy copy;
    QProcess &killed = copy.start();
    QVERIFY(killed.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!mainWindowOf(killed.processId()).isEmpty(), 20000);
    ::kill(pid_t(killed.processId()), SIGKILL);
    QVERIFY(killed.waitForFinished(10000));

    // It starts, and is the copy a later start finds.
    QProcess &next = copy.start();
    QVERIFY(next.waitForStarted());
    QString main;
    QTRY_VERIFY_WITH_TIMEOUT(!(main = mainWindowOf(next.processId())).isEmpty(), 20000);
    startsAndEnds(copy);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(copiesRunning(copy.program()), 1);
    quit(next, main);
}

void TestOneProgram::copiesWithFilesOfTheirOwnRunSideBySide()
{
    // Two folders, as a copy on a USB stick beside the one on the computer.
    Copy school;
    Copy stick;
    QProcess &first = school.start();
    QProcess &second = stick.start();
    QVERIFY(first.waitForStarted());
    QVERIFY(second.waitForStarted());
    QString schoolWindow;
    QString stickWindow;
    QTRY_VERIFY_WITH_TIMEOUT(!(schoolWindow = mainWindowOf(first.processId())).isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!(stickWindow = mainWindowOf(second.processId())).isEmpty(), 20000);
    quit(first, schoolWindow);
    if (QTest::currentTestFailed()) {
        return;
    }
    quit(second, stickWindow);
}

QTEST_MAIN(TestOneProgram)
#include "tst_oneprogram.moc"
