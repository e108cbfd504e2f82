// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A save that cannot be written: into a read-only file, a read-only folder, or onto a full disk.
// For each of the three files the program writes, the previous file stays whole, no other file is
// left behind, and the user is told the file's path and the reason.
//
// Root writes past permission bits, so as root the read-only rows run in a copy of this program
// started as the user "nobody". The full disk is a small tmpfs, mounted in a mount namespace of its
// own (as an unprivileged user, in a user namespace too) by a copy of this program started through
// unshare.

#include "controls.h"
#include "core/wordlibrary.h"
#include "testsupport.h"
#include "ui/mainwindow.h"
#include "ui/program.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>
#include <unistd.h>

namespace {

const QString WordName = QStringLiteral("zorbelin.xml");
const QString SettingsName = QStringLiteral("appdata/zorbelin.xml");
const QString ResourceName = QStringLiteral("zorbelin Resources.xml");
const QString ChildOption = QStringLiteral("--failed-save-child");

const QByteArray GoodWords("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<woorden>\n"
                           "  <niveau naam=\"Niveau 1\">\n"
                           "    <lijst naam=\"Week 1\" soort=\"mkm\">\n"
                           "      <woord>kam</woord>\n"
                           "    </lijst>\n"
                           "  </niveau>\n"
                           "</woorden>\n");
const QByteArray GoodSettings("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                              "<zorbelin>\n"
                              "  <snelheid>33</snelheid>\n"
                              "  <taal>en</taal>\n"
                              "</zorbelin>\n");
const QByteArray GoodResources("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<resources>\n"
                               "  <languages>\n"
                               "    <language id=\"nl\">Nederlands</language>\n"
                               "    <language id=\"en\">English</language>\n"
                               "  </languages>\n"
                               "  <data name=\"sInfo\" id=\"nl\"><value>Info</value></data>\n"
                               "  <data name=\"sInfo\" id=\"en\"><value>About</value></data>\n"
                               "</resources>\n");

// Every file below dir with a digest of its bytes.
QMap<QString, QByteArray> snapshot(const QString &dir)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QByteArray digest = "unreadable";
        if (file.open(QIODevice::ReadOnly)) {
            digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
        }
        files.insert(QDir(dir).relativeFilePath(path), digest);
    }
    return files;
}

// What stands in a save's way.
class Blocker
{
public:
    // folder: where the file lies; file: the file the save replaces.
    Blocker(const QString &how, const QString &folder, const QString &file)
        : m_how(how), m_folder(folder), m_file(file)
    {
    }
    ~Blocker() { undo(); }
    Blocker(const Blocker &) = delete;
    Blocker &operator=(const Blocker &) = delete;

    // Empty when the way is blocked; otherwise why it could not be.
    QString apply()
    {
        if (m_how == QLatin1String("read-only file")) {
            return QFile::setPermissions(m_file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther)
                       ? QString()
                       : QStringLiteral("chmod failed");
        }
        if (m_how == QLatin1String("read-only folder")) {
            return QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner)
                       ? QString()
                       : QStringLiteral("chmod failed");
        }
        // A full disk: fill what the file system has left.
        QFile filler(m_folder + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly)) {
            return filler.errorString();
        }
        const QByteArray block(4096, 'f');
        int written = 0;
        while (filler.write(block) == block.size() && filler.flush()) {
            if (++written > 64 * 1024) {
                return QStringLiteral("the file system is not full after 256 MB");
            }
        }
        m_filler = filler.fileName();
        return QString();
    }

    void undo()
    {
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!m_filler.isEmpty()) {
            QFile::remove(m_filler);
            m_filler.clear();
        }
    }

private:
    QString m_how;
    QString m_folder;
    QString m_file;
    QString m_filler;
};

// The files that differ between two snapshots, by name.
QString changes(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QStringList changed;
    QStringList names = before.keys() + after.keys();
    names.removeDuplicates();
    for (const QString &name : std::as_const(names)) {
        if (before.value(name) != after.value(name)) {
            changed.append(name);
        }
    }
    return changed.join(QStringLiteral(", "));
}

// The messages shown, for a failure's report.
QString shown(const MessageLog &messages)
{
    QStringList texts;
    for (const auto &entry : messages.entries) {
        texts.append(entry.second);
    }
    return QStringLiteral("[") + texts.join(QStringLiteral("] [")) + QStringLiteral("]");
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Saves the given file with the way blocked as how says. Returns what went against the promise,
// empty when it was kept; "skip: reason" when the way could not be blocked.
QString blockedSave(const QString &kind, const QString &how)
{
    ProgramFixture fixture;
    fixture.writeWordFile(GoodWords);
    fixture.writeFile(SettingsName, GoodSettings);
    fixture.writeFile(ResourceName, GoodResources);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    if (!fixture.messages.entries.isEmpty()) {
        return QStringLiteral("the start-up said: ") + fixture.messages.entries.first().second;
    }

    QString file;
    if (kind == QLatin1String("word data file")) {
        file = program.library().path();
        ui.eLijst->setText(QStringLiteral("Week 1"));
        ui.mWords->setPlainText(QStringLiteral("kam\nnieuw"));
    } else if (kind == QLatin1String("settings file")) {
        file = fixture.paths().settingsFile;
        ui.sbSnelheid->setValue(50);
    } else {
        file = program.texts().path();
        // The tab page exists only for a shown window.
        form.show();
        QTest::mouseDClick(ui.Panel1, Qt::LeftButton);
        ui.PageControl1->setCurrentIndex(2);
        if (ui.LV->topLevelItemCount() == 0) {
            return QStringLiteral("the translation page shows no rows");
        }
        ui.LV->topLevelItem(0)->setText(1, QStringLiteral("Over"));
    }
    const QByteArray before = readAll(file);

    Blocker blocker(how, QFileInfo(file).absolutePath(), file);
    if (const QString problem = blocker.apply(); !problem.isEmpty()) {
        return QStringLiteral("skip: ") + how + QStringLiteral(" could not be made: ") + problem;
    }
    const QMap<QString, QByteArray> files = snapshot(fixture.dir());

    if (kind == QLatin1String("word data file")) {
        ui.btSave->click();
    } else if (kind == QLatin1String("settings file")) {
        fixture.close();
    } else {
        ui.btSaveResources->click();
    }
    const QMap<QString, QByteArray> filesAfter = snapshot(fixture.dir());
    blocker.undo();

    QStringList problems;
    const QStringList errors = fixture.messages.texts(Messages::Kind::Error);
    const QString prefix =
        QStringLiteral("Het bestand %1 kan niet worden opgeslagen:\n").arg(QDir::toNativeSeparators(file));
    if (fixture.messages.entries.size() != 1 || errors.size() != 1) {
        problems.append(QStringLiteral("expected one error message, got: ") + shown(fixture.messages));
    } else if (!errors.first().startsWith(prefix) || errors.first().size() <= prefix.size() + 1) {
        problems.append(QStringLiteral("the message names no path or no reason: ") + errors.first());
    }
    if (readAll(file) != before) {
        problems.append(QStringLiteral("the file changed"));
    }
    if (const QString changed = changes(files, filesAfter); !changed.isEmpty()) {
        problems.append(QStringLiteral("other files changed: ") + changed);
    }
    return problems.join(QStringLiteral("; "));
}

// A settings file that cannot be read, on a full disk: no copy of it can be kept, so the start-up
// says so and the file stays as it is, also at closing.
QString unreadableSettingsOnFullDisk()
{
    ProgramFixture fixture;
    fixture.writeWordFile(GoodWords);
    const QByteArray broken("<zorbelin><snelheid>33</snel");
    fixture.writeFile(SettingsName, broken);
    const QString file = fixture.paths().settingsFile;
    Blocker blocker(QStringLiteral("full disk"), QFileInfo(file).absolutePath(), file);
    if (const QString problem = blocker.apply(); !problem.isEmpty()) {
        return QStringLiteral("skip: the disk could not be filled: ") + problem;
    }
    const QMap<QString, QByteArray> files = snapshot(fixture.dir());

    fixture.start();
    QStringList problems;
    const QStringList warnings = fixture.messages.texts(Messages::Kind::Warning);
    if (fixture.messages.entries.size() != 1 || warnings.size() != 1) {
        problems.append(QStringLiteral("expected one warning at start-up, got: ") + shown(fixture.messages));
    } else if (!warnings.first().contains(
                   QStringLiteral("Er kon geen kopie van het bestand worden bewaard"))) {
        problems.append(QStringLiteral("the warning claims a copy: ") + warnings.first());
    }
    fixture.messages.clear();
    fixture.close();
    const QStringList errors = fixture.messages.texts(Messages::Kind::Error);
    if (fixture.messages.entries.size() != 1 || errors.size() != 1 ||
        !errors.first().contains(QDir::toNativeSeparators(file))) {
        problems.append(QStringLiteral("expected one error naming the file at closing, got: ") +
                        shown(fixture.messages));
    }
    if (const QString changed = changes(files, snapshot(fixture.dir())); !changed.isEmpty()) {
        problems.append(QStringLiteral("files changed: ") + changed);
    }
    return problems.join(QStringLiteral("; "));
}

QString runRow(const QString &kind, const QString &how)
{
    return kind == QLatin1String("unreadable settings file") ? unreadableSettingsOnFullDisk()
                                                             : blockedSave(kind, how);
}

// The copy of this program that runs one row where the way can be blocked.
int runChild(const QString &kind, const QString &how)
{
    QTemporaryDir mountPoint;
    bool mounted = false;
    if (how == QLatin1String("full disk")) {
        // Everything the fixture writes lands on a disk of 32 pages.
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=128k"), QStringLiteral("tmpfs"), mountPoint.path()});
        if (!mount.waitForFinished() || mount.exitCode() != 0) {
            std::printf("RESULT: skip: no tmpfs can be mounted here (%s)\n",
                        qPrintable(QString::fromLocal8Bit(mount.readAllStandardError()).trimmed()));
            return 0;
        }
        mounted = true;
        qputenv("TMPDIR", QFile::encodeName(mountPoint.path()));
    }
    const QString problem = runRow(kind, how);
    if (mounted) {
        QProcess::execute(QStringLiteral("umount"), {mountPoint.path()});
    }
    if (problem.startsWith(QLatin1String("skip: "))) {
        std::printf("RESULT: %s\n", qPrintable(problem));
    } else if (problem.isEmpty()) {
        std::printf("RESULT: ok\n");
    } else {
        std::printf("RESULT: fail: %s\n", qPrintable(problem));
    }
    return 0;
}

// Whether the command runs here at all; its error output when it does not.
QString cannotRun(const QString &program, const QStringList &arguments)
{
    QProcess probe;
    probe.start(program, arguments);
    if (!probe.waitForFinished(30000)) {
        return program + QStringLiteral(" cannot be started: ") + probe.errorString();
    }
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        return QString::fromLocal8Bit(probe.readAllStandardError()).trimmed();
    }
    return QString();
}

} // namespace

class TestFailedSaves : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void failedSave_data();
    void failedSave();
};

void TestFailedSaves::failedSave_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("how");
    for (const char *kind : {"word data file", "settings file", "resource file"}) {
        for (const char *how : {"read-only file", "read-only folder", "full disk"}) {
            QTest::addRow("%s, %s", kind, how) << QString::fromLatin1(kind) << QString::fromLatin1(how);
        }
    }
    // Here the save is the start-up's copy of the unreadable file.
    QTest::addRow("unreadable settings file, full disk") << "unreadable settings file"
                                                         << "full disk";
}

void TestFailedSaves::failedSave()
{
    QFETCH(QString, kind);
    QFETCH(QString, how);

    QString wrapper;
    QStringList wrapperArguments;
    if (how == QLatin1String("full disk")) {
        // A user namespace maps this user to root inside it, which may mount a tmpfs; root itself
        // may also do without one.
        wrapper = QStringLiteral("unshare");
        wrapperArguments = {QStringLiteral("-rm"), QStringLiteral("--")};
        QString problem = cannotRun(wrapper, {QStringLiteral("-rm"), QStringLiteral("true")});
        if (!problem.isEmpty() && geteuid() == 0) {
            wrapperArguments = {QStringLiteral("-m"), QStringLiteral("--")};
            problem = cannotRun(wrapper, {QStringLiteral("-m"), QStringLiteral("true")});
        }
        if (!problem.isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("no mount namespace can be made here: ") + problem));
        }
    } else if (geteuid() == 0) {
        wrapper = QStringLiteral("runuser");
        wrapperArguments = {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")};
        // The user must also reach this program through its folders.
        if (const QString problem = cannotRun(
                wrapper, wrapperArguments + QStringList{QStringLiteral("test"), QStringLiteral("-x"),
                                                        QCoreApplication::applicationFilePath()});
            !problem.isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("root cannot run this program as the user nobody: ") + problem));
        }
    }

    if (wrapper.isEmpty()) {
        const QString problem = runRow(kind, how);
        if (problem.startsWith(QLatin1String("skip: "))) {
            QSKIP(qPrintable(problem.mid(6)));
        }
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        return;
    }

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(wrapper, wrapperArguments + QStringList{QCoreApplication::applicationFilePath(),
                                                        QStringLiteral("-platform"),
                                                        QStringLiteral("offscreen"), ChildOption, kind, how});
    QVERIFY2(child.waitForFinished(120000), qPrintable(child.errorString()));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // The child's own exit code also carries a leak or another sanitizer report.
    QCOMPARE(child.exitCode(), 0);
    const qsizetype at = output.lastIndexOf(QLatin1String("RESULT: "));
    QVERIFY2(at >= 0, qPrintable(QStringLiteral("the child reported nothing: ") + output));
    const QString result = output.mid(at + 8).trimmed();
    if (result.startsWith(QLatin1String("skip: "))) {
        QSKIP(qPrintable(result.mid(6)));
    }
    QCOMPARE(result, QStringLiteral("ok"));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const QStringList arguments = QCoreApplication::arguments();
    if (const qsizetype at = arguments.indexOf(ChildOption); at >= 0 && at + 2 < arguments.size()) {
        return runChild(arguments.at(at + 1), arguments.at(at + 2));
    }
    TestFailedSaves test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_failedsaves.moc"
