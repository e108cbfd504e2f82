// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;
struct AppPaths;

// One running copy of the program for each user and set of files. The first start listens on a
// local socket named after the user and the files it writes (the word lists' folder and the
// settings file); a later start with the same files reaches it there, asks it to come to the front
// and ends before it reads or writes anything. A copy with files of its own (a portable copy on a
// USB stick, or another user's) has another name and is a program of its own.
//
// The socket lies in the user's runtime folder ($XDG_RUNTIME_DIR, which only the user can enter),
// else in the temporary folder, with access for the user alone. A socket left behind by a copy that
// ended without removing it (killed, or a crash) answers nobody: the next start removes it and is
// the first. Starts at the same moment take turns through a lock file beside the socket, so one of
// them is the first and the others reach it.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Role
    {
        First,  // the running copy: it listens for later starts
        Second, // another copy runs with the same files, and was asked to come to the front
    };

    // The full path of the socket for these files and this user, in runtimeDir.
    static QString serverName(const AppPaths &paths, uint userId, const QString &runtimeDir);
    // The same for the user running this process, in the runtime folder described above.
    static QString serverNameForThisUser(const AppPaths &paths);

    explicit SingleInstance(const QString &serverName, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Reaches the copy that runs with these files and asks it to come to the front, handing it the
    // activation token this start was given (Wayland's XDG_ACTIVATION_TOKEN, may be empty): then
    // Second. Otherwise this copy starts listening and is the First. A copy that cannot listen
    // (the folder is missing or full) is still the First, unguarded, and problem() says why.
    Role claim(const QString &activationToken = QString());

    // Stops listening, at the end of the run once every file is written: a start from then on is
    // the first, instead of reaching a copy that no longer answers.
    void release();

    const QString &serverName() const { return m_name; }
    // Why a First copy does not listen; empty when it does.
    const QString &problem() const { return m_problem; }

Q_SIGNALS:
    // A later start asked this copy to come to the front, with its activation token (may be empty).
    void activationRequested(const QString &activationToken);

private:
    struct Caller;

    // Connects to the socket and hands over the request; false when no copy listens there.
    bool askRunningCopy(const QString &activationToken) const;
    // Makes the socket and listens on it; why it cannot, else empty.
    QString listen();
    void acceptCallers();
    // Reads what the caller on fd sent; a whole request is taken, and the caller let go.
    void readRequest(int fd);

    QString m_name;
    QString m_problem;
    int m_serverFd = -1;
    QSocketNotifier *m_server = nullptr;
    QList<Caller> m_callers;
};
