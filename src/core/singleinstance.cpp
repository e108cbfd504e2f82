// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "singleinstance.h"

#include "core/apppaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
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

// The socket's address for path; false when the path is too long for one.
bool socketAddress(const QString &path, sockaddr_un *address)
{
    const QByteArray name = QFile::encodeName(path);
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof address->sun_path) {
        return false;
    }
    std::memcpy(address->sun_path, name.constData(), size_t(name.size()));
    return true;
}

// Waits until fd is ready for events, at most waitMs; false when it is not.
bool waitFor(int fd, short events, int waitMs)
{
    pollfd ready{fd, events, 0};
    int result = 0;
    do {
        result = ::poll(&ready, 1, waitMs);
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

// Closes fd when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    int take() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

} // namespace

// A later start that has reached this copy: what it sent so far, until its line is whole.
struct SingleInstance::Caller
{
    int fd = -1;
    QSocketNotifier *notifier = nullptr;
    QByteArray received;
};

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

SingleInstance::~SingleInstance()
{
    release();
}

SingleInstance::Role SingleInstance::claim(const QString &activationToken)
{
    // While the lock is held no other start claims the name, so a socket that nobody answers can be
    // removed without taking away the socket another start has just begun to listen on.
    const ClaimLock lock(m_name + QStringLiteral(".lock"));
    if (askRunningCopy(activationToken)) {
        return Role::Second;
    }
    if (lock.locked()) {
        QFile::remove(m_name);
    }
    const QString reason = listen();
    if (!reason.isEmpty()) {
        // Without the lock a simultaneous start may have taken the name just now: it is the first.
        if (askRunningCopy(activationToken)) {
            return Role::Second;
        }
        m_problem = QDir::toNativeSeparators(m_name) + QStringLiteral(": ") + reason;
        return Role::First;
    }
    return Role::First;
}

QString SingleInstance::listen()
{
    sockaddr_un address;
    if (!socketAddress(m_name, &address)) {
        return qt_error_string(ENAMETOOLONG);
    }
    Descriptor server(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // The socket is made in its place, so a name that is taken refuses it.
    if (server.get() < 0 ||
        ::bind(server.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        return qt_error_string(errno);
    }
    if (::listen(server.get(), 16) != 0) {
        const QString reason = qt_error_string(errno);
        QFile::remove(m_name);
        return reason;
    }
    // For the user alone, also where the folder is not the user's own runtime folder.
    QFile::setPermissions(m_name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_serverFd = server.take();
    m_server = new QSocketNotifier(m_serverFd, QSocketNotifier::Read, this);
    connect(m_server, &QSocketNotifier::activated, this, &SingleInstance::acceptCallers);
    return QString();
}

void SingleInstance::release()
{
    for (Caller &caller : m_callers) {
        delete caller.notifier;
        ::close(caller.fd);
    }
    m_callers.clear();
    if (m_serverFd < 0) {
        return;
    }
    delete m_server;
    m_server = nullptr;
    ::close(std::exchange(m_serverFd, -1));
    QFile::remove(m_name);
}

bool SingleInstance::askRunningCopy(const QString &activationToken) const
{
    sockaddr_un address;
    if (!socketAddress(m_name, &address)) {
        return false;
    }
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0) {
        return false;
    }
    if (::connect(socket.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        // A copy whose queue of callers is full answers in a moment; no socket, or one that
        // nobody listens on, is no running copy.
        if (errno != EAGAIN || !waitFor(socket.get(), POLLOUT, ConnectWaitMs)) {
            return false;
        }
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
            return false;
        }
    }
    // A copy listens: it is the running one, whether or not it takes the request in time.
    QByteArray line = Request;
    if (!activationToken.isEmpty()) {
        line += ' ' + activationToken.toUtf8().toBase64();
    }
    line += '\n';
    qsizetype sent = 0;
    while (sent < line.size()) {
        const ssize_t written =
            ::send(socket.get(), line.constData() + sent, size_t(line.size() - sent), MSG_NOSIGNAL);
        if (written > 0) {
            sent += written;
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && errno == EAGAIN && waitFor(socket.get(), POLLOUT, ConnectWaitMs)) {
            continue;
        } else {
            break;
        }
    }
    return true;
}

void SingleInstance::acceptCallers()
{
    for (;;) {
        const int fd = ::accept4(m_serverFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR) {
                continue;
            }
            return; // none waiting, or the system is out of descriptors for now
        }
        Caller caller;
        caller.fd = fd;
        caller.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(caller.notifier, &QSocketNotifier::activated, this, [this, fd] { readRequest(fd); });
        m_callers.append(caller);
        readRequest(fd);
    }
}

void SingleInstance::readRequest(int fd)
{
    const auto found = std::find_if(m_callers.begin(), m_callers.end(),
                                    [fd](const Caller &caller) { return caller.fd == fd; });
    if (found == m_callers.end()) {
        return;
    }
    bool ended = false;
    char buffer[512];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            found->received.append(buffer, got);
            if (found->received.size() > MaxRequestBytes) {
                break;
            }
            continue;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        ended = got == 0 || errno != EAGAIN;
        break;
    }
    // One request a connection: a whole line, or what came before the caller went. Nothing but a
    // request comes here; what grows beyond one is not listened to.
    const qsizetype end = found->received.indexOf('\n');
    const bool tooLong = found->received.size() > MaxRequestBytes && (end < 0 || end > MaxRequestBytes);
    if (end < 0 && !ended && !tooLong) {
        return;
    }
    const QByteArray line =
        tooLong ? QByteArray() : found->received.left(end < 0 ? found->received.size() : end).trimmed();
    delete found->notifier;
    ::close(found->fd);
    m_callers.erase(found);
    const QList<QByteArray> parts = line.split(' ');
    if (parts.value(0) != Request) {
        return;
    }
    emit activationRequested(QString::fromUtf8(QByteArray::fromBase64(parts.value(1))));
}
