// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/apppaths.h"
#include "core/speaker.h"
#include "ui/messages.h"

#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class Program;

// Records every message box the program would show, instead of showing it.
// A voice that writes down what it is told to do ("say kam", "silence"), and can be unavailable.
class FakeSpeaker : public Speaker
{
public:
    bool isAvailable() const override { return available; }
    Wording problem() const override { return available ? Wording() : Wording(QStringLiteral("no voice")); }
    void say(const QString &text) override { log.append(QStringLiteral("say ") + text); }
    void silence() override { log.append(QStringLiteral("silence")); }
    void fail() { emit failed(Wording(QStringLiteral("voice gone"))); }
    void setAvailable(bool on)
    {
        available = on;
        emit availabilityChanged();
    }

    bool available = true;
    QStringList log;
};

class MessageLog
{
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    QList<QPair<Messages::Kind, QString>> entries;
    QStringList texts(Messages::Kind kind) const;
    void clear() { entries.clear(); }
    // The answer every question gets from now on: yes or no (no until set).
    void answerQuestions(bool yes) { Messages::setRecordedAnswer(yes); }
    // The answer every question whether to save changes gets from now on (cancel until set).
    void answerSaveQuestions(Messages::SaveAnswer answer) { Messages::setRecordedSaveAnswer(answer); }
};

// A program installed in a temporary folder: {dir}/zorbelin as the program file, the word data
// file, resource file and pictures beside it, and {dir}/appdata as APPDATA.
class ProgramFixture
{
public:
    ProgramFixture();
    ~ProgramFixture();

    QString dir() const { return m_dir.path(); }
    AppPaths paths() const;
    // From now on the program is an installed one: {dir}/bin/zorbelin, its shared content in
    // {dir}/share/zorbelin and the user's files in {dir}/home/data.
    void makeInstalled() { m_installed = true; }

    // Writes a file into the program's folder (or anywhere below the temporary folder).
    void writeFile(const QString &relativePath, const QByteArray &content) const;
    QByteArray readFile(const QString &relativePath) const;
    void writeWordFile(const QByteArray &xml) const;
    // Places the resource file the program ships beside the program.
    void writeShippedResources() const;
    // The bytes of the resource file the program ships.
    static QByteArray shippedResources();

    // Creates the program with its three windows and runs its start-up, both parts, as a start
    // and the window's first paint would.
    Program &start();
    Program &program() const { return *m_program; }
    // Closes the main window as the user would (writes the settings file).
    void close();

    MessageLog messages;

private:
    QTemporaryDir m_dir;
    bool m_installed = false;
    std::unique_ptr<Program> m_program;
};

// A window manager (openbox) on the test's X display for as long as this lives, so that frames,
// stacking and focus go through it as on a desktop. Only on the xcb platform.
class WindowManager
{
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    // Empty when it manages windows; otherwise why not.
    const QString &problem() const { return m_problem; }

private:
    QProcess m_process;
    QString m_problem;
};
