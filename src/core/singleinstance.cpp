// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "singleinstance.h"

#include "core/apppaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// What a later start sends: the word, and after a blank the activation token in base64 (a token is
// the compositor's and may hold any character). One line.
const QByteArray Request = QByteArrayLiteral("activate");
constexpr qint64 MaxRequestBytes = 4096;

// How long a start waits for the running copy to take its request, and for the lock that a
// simultaneous start holds while it claims: both take milliseconds, the waits cover a busy machine.
constexpr int ConnectWaitMs = 2000;
constexpr int LockWaitMs = 5000;
constexpr int LockRetryMs = 5;

// The lock that starts take turns with while they claim the name: an advisory lock on a file beside
// the socket, which the system lets go of when its process ends in any way, so a killed start never
// leaves it taken. The file itself stays.
class ClaimLock
{
public:
    explicit ClaimLock(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_fd < 0) {
            return;
        }
        for (int waited = 0; waited <= LockWaitMs; waited += LockRetryMs) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
                m_locked = true;
                return;
            }
            if (errno != EWOULDBLOCK) {
                return;
            }
            QThread::msleep(LockRetryMs);
        }
    }
    ~ClaimLock()
    {
        if (m_fd >= 0) {
            ::close(m_fd); // which lets go of the lock
        }
    }
    ClaimLock(const ClaimLock &) = delete;
    ClaimLock &operator=(const ClaimLock &) = delete;

    bool locked() const { return m_locked; }

private:
    int m_fd;
    bool m_locked = false;
};

} // namespace

QString SingleInstance::serverName(const AppPaths &paths, uint userId, const QString &runtimeDir)
{
    // The folder of the word lists stands for the files beside them (texts, pictures, sound
    // groups); the practice log follows the user, whom the runtime folder and the id give.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(userId));
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(QDir::cleanPath(paths.dataDir).toUtf8());
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(QDir::cleanPath(paths.settingsFile).toUtf8());
    // 128 bits in hex keep the path far below the 107 bytes a socket's path may hold.
    const QString name = QStringLiteral("zorbelin-") + QString::fromLatin1(hash.result().left(16).toHex());
    return QDir(runtimeDir).filePath(name);
}

QString SingleInstance::serverNameForThisUser(const AppPaths &paths)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool usable = !runtime.isEmpty() && QFileInfo(runtime).isDir();
    return serverName(paths, ::getuid(), usable ? runtime : QDir::tempPath());
}

SingleInstance::SingleInstance(const QString &serverName, QObject *parent)
    : QObject(parent), m_name(serverName)
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::claim(const QString &activationToken)
{
    // While the lock is held no other start claims the name, so a socket that nobody answers can be
    // removed without taking away the socket another start has just begun to listen on.
    const ClaimLock lock(m_name + QStringLiteral(".lock"));
    if (askRunningCopy(activationToken)) {
        return Role::Second;
    }
    if (lock.locked()) {
        QLocalServer::removeServer(m_name);
    }
    // Without socket options the socket is made in its place, so a name that is taken refuses it
    // (with an option Qt makes it elsewhere and moves it over whatever is there).
    auto *server = new QLocalServer(this);
    if (!server->listen(m_name)) {
        // Without the lock a simultaneous start may have taken the name just now: it is the first.
        if (askRunningCopy(activationToken)) {
            delete server;
            return Role::Second;
        }
        m_problem = QDir::toNativeSeparators(m_name) + QStringLiteral(": ") + server->errorString();
        delete server;
        return Role::First;
    }
    // For the user alone, also where the folder is not the user's own runtime folder.
    QFile::setPermissions(m_name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
            connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
                readRequest(socket);
                socket->deleteLater();
            });
            readRequest(socket);
        }
    });
    return Role::First;
}

void SingleInstance::release()
{
    delete m_server; // which removes the socket
    m_server = nullptr;
}

bool SingleInstance::askRunningCopy(const QString &activationToken) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(ConnectWaitMs)) {
        return false;
    }
    // A copy listens: it is the running one, whether or not it takes the request in time.
    QByteArray line = Request;
    if (!activationToken.isEmpty()) {
        line += ' ' + activationToken.toUtf8().toBase64();
    }
    socket.write(line + '\n');
    socket.waitForBytesWritten(ConnectWaitMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(ConnectWaitMs);
    }
    return true;
}

void SingleInstance::readRequest(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        // Nothing but a request comes here; what grows beyond one is not listened to.
        if (socket->bytesAvailable() > MaxRequestBytes) {
            socket->disconnect(this);
            socket->abort();
            socket->deleteLater();
        }
        return;
    }
    const QByteArray line = socket->readLine(MaxRequestBytes).trimmed();
    // One request a connection.
    socket->disconnect(this);
    socket->disconnectFromServer();
    socket->deleteLater();
    const QList<QByteArray> parts = line.split(' ');
    if (parts.value(0) != Request) {
        return;
    }
    emit activationRequested(QString::fromUtf8(QByteArray::fromBase64(parts.value(1))));
}
