// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One running copy for each user and set of files: the socket's name, the first start and a later
// one, a socket or lock left behind by a copy that was killed, and starts at the same moment.

#include "core/apppaths.h"
#include "core/singleinstance.h"

#include <QDir>
#include <QFileInfo>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <vector>

// Drives SingleInstance the way several starts of the program would: serverName() turns a set of
// paths, a user number and a runtime folder into a socket path, and claim() on that path makes an
// object First or Second. A Second hands its token to the First, which emits activationRequested
// once its event loop runs; release() gives the name up. Tests that claim use a temporary runtime
// folder, so their sockets meet no real program. The metatype lets the rows of names_data() carry
// AppPaths values.
Q_DECLARE_METATYPE(AppPaths)

namespace {

AppPaths portableCopy(const QString &folder, const QString &appData)
{
    return AppPaths::forProgram(folder + QStringLiteral("/zorbelin"), appData,
                                QStringLiteral("/home/u/.config"),
                                QStringLiteral("/home/u/.local/share/zorbelin"));
}

// Leaves at path what a copy killed with SIGKILL leaves: a socket file that nobody listens on.
bool leaveStaleSocket(const QString &path)
{
    // A plain socket is used because closing a QLocalServer would remove its file, and here the
    // file has to stay.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The name needs room for its closing zero: where sun_path has 108 bytes, as on Linux, 107
    // characters still fit and 108 are refused.
    if (name.size() >= int(sizeof(address.sun_path))) {
        ::close(fd);
        return false;
    }
    qstrcpy(address.sun_path, name.constData());
    // bind() creates the file, and as listen() is not called, a later connection to it is refused.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void names_data();
    void names();
    void aLaterStartReachesTheFirst_data();
    void aLaterStartReachesTheFirst();
    void aKilledCopyDoesNotStopTheNextStart_data();
    void aKilledCopyDoesNotStopTheNextStart();
    void startsAtTheSameMomentHaveOneFirst();
    void aFolderWithoutRoomForTheSocketStillStarts();
};

void TestSingleInstance::names_data()
{
    QTest::addColumn<AppPaths>("other");
    QTest::addColumn<uint>("otherUser");
    QTest::addColumn<bool>("same");

    const AppPaths school = portableCopy(QStringLiteral("/opt/zorbelin"), QStringLiteral("/home/u/appdata"));
    QTest::addRow("the same files and user") << school << 1000u << true;
    // The program path becomes /opt/x/../zorbelin//zorbelin, so the names match only if paths are
    // tidied before the name is made from them.
    QTest::addRow("the same folders written otherwise")
        << portableCopy(QStringLiteral("/opt/x/../zorbelin/"), QStringLiteral("/home/u/appdata/")) << 1000u
        << true;
    QTest::addRow("another user") << school << 1001u << false;
    QTest::addRow("a copy with its own files on a USB stick")
        << portableCopy(QStringLiteral("/media/u/STICK/zorbelin"), QStringLiteral("/home/u/appdata")) << 1000u
        << false;
    QTest::addRow("another settings file")
        << portableCopy(QStringLiteral("/opt/zorbelin"), QStringLiteral("/tmp/test/appdata")) << 1000u
        << false;
    QTest::addRow("an installed program: the user's data folder")
        << AppPaths::forInstalledProgram(QStringLiteral("/usr/bin/zorbelin"),
                                         QStringLiteral("/home/u/.local/share/zorbelin"),
                                         QStringLiteral("/usr/share/zorbelin"),
                                         QStringLiteral("/home/u/appdata"), QStringLiteral("/home/u/.config"))
        << 1000u << false;
    // Both would write the same word lists and settings, whichever log they keep.
    AppPaths otherLog = school;
    otherLog.practiceLog = QStringLiteral("/tmp/home/.local/share/zorbelin/oefenlog.csv");
    QTest::addRow("only the practice log differs") << otherLog << 1000u << true;
}

void TestSingleInstance::names()
{
    QFETCH(AppPaths, other);
    QFETCH(uint, otherUser);
    QFETCH(bool, same);

    const QString runtime = QStringLiteral("/run/user/1000");
    const AppPaths school = portableCopy(QStringLiteral("/opt/zorbelin"), QStringLiteral("/home/u/appdata"));
    const QString name = SingleInstance::serverName(school, 1000, runtime);
    // One comparison covers both kinds of row: equal names fail where same is false, and different
    // names fail where it is true.
    QCOMPARE(name == SingleInstance::serverName(other, otherUser, runtime), same);
    // In the runtime folder, and short enough for a socket's path wherever that folder is.
    QCOMPARE(QFileInfo(name).absolutePath(), runtime);
    // With 108 bytes for a path, 48 characters plus the slash and the closing zero leave 58 for
    // the folder.
    QVERIFY2(QFileInfo(name).fileName().size() <= 48, qPrintable(name));
}

void TestSingleInstance::aLaterStartReachesTheFirst_data()
{
    QTest::addColumn<QString>("token");
    QTest::addRow("without a token") << QString();
    QTest::addRow("with a token") << QStringLiteral("kwin-1234_TIME5678");
    // The token must arrive unchanged, so blanks, a line break or a letter outside ASCII may not
    // end or alter the message.
    QTest::addRow("a token with blanks and a line break") << QStringLiteral("a b\nc ë");
}

void TestSingleInstance::aLaterStartReachesTheFirst()
{
    QFETCH(QString, token);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString name = SingleInstance::serverName(
        portableCopy(runtime.path(), runtime.path() + QStringLiteral("/appdata")), 1000, runtime.path());

    SingleInstance first(name);
    QSignalSpy asked(&first, &SingleInstance::activationRequested);
    QCOMPARE(first.claim(), SingleInstance::Role::First);
    QCOMPARE(first.problem(), QString());
    QVERIFY(QFileInfo::exists(name));

    SingleInstance second(name);
    // Both objects live in this thread, so the request waits in the socket until asked.wait() runs
    // the event loop. wait() looks for a signal emitted after it is called; one emitted during
    // claim() would make it time out.
    QCOMPARE(second.claim(token), SingleInstance::Role::Second);
    QVERIFY(asked.wait());
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().first().toString(), token);

    // And every start after it.
    SingleInstance third(name);
    QCOMPARE(third.claim(), SingleInstance::Role::Second);
    QTRY_COMPARE(asked.count(), 2);
    QCOMPARE(asked.last().first().toString(), QString());

    // Once the first has ended its run, the next start is the first again.
    first.release();
    // The object first still exists here, so it is release() and not the destructor that has to
    // remove the socket.
    QVERIFY(!QFileInfo::exists(name));
    SingleInstance next(name);
    QCOMPARE(next.claim(), SingleInstance::Role::First);
    QCOMPARE(next.problem(), QString());
}

void TestSingleInstance::aKilledCopyDoesNotStopTheNextStart_data()
{
    QTest::addColumn<bool>("killedCopy");
    QTest::addRow("the socket it left") << false;
    QTest::addRow("a copy killed as it ran") << true;
}

void TestSingleInstance::aKilledCopyDoesNotStopTheNextStart()
{
    QFETCH(bool, killedCopy);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString name = SingleInstance::serverName(
        portableCopy(runtime.path(), runtime.path() + QStringLiteral("/appdata")), 1000, runtime.path());

    if (killedCopy) {
        // A process that becomes the first and is killed: its socket and lock file stay.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            SingleInstance first(name);
            // SIGKILL cannot be caught, so no destructor runs and nothing is tidied up. A child
            // that failed to become the first falls through to the exit below, which the parent
            // tells apart by the status.
            if (first.claim() == SingleInstance::Role::First && first.problem().isEmpty()) {
                ::raise(SIGKILL);
            }
            // Leaves without unwinding the stack: returning would carry the child on through the
            // parent's tests and delete the temporary folder.
            std::quick_exit(1);
        }
        int status = 0;
        // Reaping the child matters: until then its process number still exists, and a check for a
        // living owner of the lock could find it.
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        QVERIFY(QFileInfo::exists(name + QStringLiteral(".lock")));
    } else {
        QVERIFY(leaveStaleSocket(name));
    }
    QVERIFY(QFileInfo::exists(name));

    SingleInstance next(name);
    QSignalSpy asked(&next, &SingleInstance::activationRequested);
    QCOMPARE(next.claim(), SingleInstance::Role::First);
    QCOMPARE(next.problem(), QString());
    // It listens in the old one's place.
    SingleInstance later(name);
    // Being told Second shows that next really listens, and the signal shows that the request
    // reached it and not the dead socket.
    QCOMPARE(later.claim(), SingleInstance::Role::Second);
    QVERIFY(asked.wait());
}

// Six threads race for one name in each of ten rounds, and five of the rounds, the odd ones, begin
// with a dead socket.
void TestSingleInstance::startsAtTheSameMomentHaveOneFirst()
{
    constexpr int Starts = 6;
    constexpr int Rounds = 10;
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    for (int round = 0; round < Rounds; ++round) {
        const QString name = SingleInstance::serverName(
            portableCopy(runtime.path() + QStringLiteral("/copy") + QString::number(round),
                         runtime.path() + QStringLiteral("/appdata")),
            1000, runtime.path());
        // Every other round a killed copy left its socket, which the starts find together.
        if (round % 2 == 1) {
            QVERIFY(leaveStaleSocket(name));
        }
        QSemaphore go;
        QSemaphore claimed;
        QSemaphore end;
        std::atomic<int> firsts{0};
        std::atomic<int> seconds{0};
        std::vector<std::unique_ptr<QThread>> threads;
        for (int start = 0; start < Starts; ++start) {
            // The thread borrows name, the semaphores and the counters by reference, so the wait()
            // below must come before the round ends.
            threads.emplace_back(QThread::create([&] {
                // Made inside the thread, because a QObject belongs to the thread that creates it.
                SingleInstance instance(name);
                go.acquire();
                const SingleInstance::Role role = instance.claim();
                (role == SingleInstance::Role::First ? firsts : seconds)++;
                claimed.release();
                // The first keeps listening until every start has claimed.
                end.acquire();
            }));
            threads.back()->start();
        }
        go.release(Starts);
        // Letting go before six claims are in could end the First early, and a slow start would
        // then rightly become a second First.
        claimed.acquire(Starts);
        end.release(Starts);
        for (const auto &thread : threads) {
            QVERIFY(thread->wait(10000));
        }
        QCOMPARE(firsts.load(), 1);
        QCOMPARE(seconds.load(), Starts - 1);
    }
}

void TestSingleInstance::aFolderWithoutRoomForTheSocketStillStarts()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString missing = runtime.path() + QStringLiteral("/gone");
    const QString name = SingleInstance::serverName(
        portableCopy(runtime.path(), runtime.path() + QStringLiteral("/appdata")), 1000, missing);

    SingleInstance alone(name);
    // Starting alone counts as First, and problem() then carries the reason, where the other tests
    // find it empty.
    QCOMPARE(alone.claim(), SingleInstance::Role::First);
    // The reason names the socket.
    QVERIFY2(alone.problem().contains(QDir::toNativeSeparators(name)), qPrintable(alone.problem()));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
