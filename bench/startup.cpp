// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// startup: how long the program takes to show its main window, how much memory it holds once it
// has started, and how long a large word file keeps the level box waiting. Measured against the
// smallest Qt Widgets program that shows a window (minimalwindow, built beside it), and against
// what any window like the main window costs (floorwindow, built beside it too).
//
//   startup [--runs N] [--program PATH] [--against PATH] [--also PATH]... [--skip-window] [--skip-words]
//
//   --program   the program to install and launch instead of the zorbelin beside the bench; its
//               folder must hold the sample content (an older build, to compare with)
//   --against   the program to measure against instead of the minimalwindow beside the bench
//   --also      one more program for table 1, launched in the same turns as the others and shown as
//               a row of its own (also1, also2, ...) with its ratios: an older build run from a
//               folder that holds the sample content, to see a change under the same load
//   --skip-window, --skip-words  leave out table 1, or tables 2 and 3
//
// Run it from the build folder in an X server without a window manager:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/startup
//
// With a window manager the windows are reparented into frames before they map, so the bench
// refuses to run when one is present.
//
// What it sets up. The built program is installed in a temporary folder: a copy of `zorbelin`
// (found beside this bench) with the sample content beside it (zorbelin.xml,
// "zorbelin Resources.xml", plaatjes/). A second folder holds the same with a large word file in
// place of the sample's: 10 levels of 20 lists of 1000 words, 200 lists and 200,000 words of 4 to 9
// letters, about 4.3 MiB in the sample file's format. Every launch gets new empty HOME, APPDATA and
// XDG folders, so that no settings carry over. Launches take turns (program, minimal, floor, then
// the next round starts one further on), N rounds (default 5); the tables give medians.
//
// Table 1, the main window, for the program, the minimal window and the floor:
//   mapped  time from just before the process is forked to the X server's MapNotify for its first
//           top-level window (a child of the root window, not override-redirect, whose _NET_WM_PID
//           is the process's): median, min and max in ms. The bench watches the root window's
//           SubstructureNotify with xcb; nothing in the program is hooked.
//   cpu     the processor time all the process's threads had used when the bench saw the window
//           mapped (/proc/<pid>/task/*/schedstat), median in ms: what the start-up costs itself,
//           which other programs on the machine inflate far less than the mapped time.
//   rss     VmRSS of /proc/<pid>/status once the start-up has settled: the process used no
//           processor time for 300 ms, at least 500 ms after its window mapped. Median, min, max
//           in MiB.
//   peak    VmHWM at the same moment: the most it held at any time until then.
//   Then the ratios of the medians: the program to the minimal window, the floor to the minimal
//   window (what no window like the main window gets under), and the program to the floor (what the
//   program's own windows and state cost; the goal is x1.3 for mapped and rss).
//
// Table 2, the word file: the bench starts itself again in a child process that runs the program's
// start-up as src/app/main.cpp does (a QApplication, a Program, Program::showMainWindow: its
// settings and texts read, its main window shown, and the word data file read at once when it is
// small, else after the window's first paint), installed in the sample folder or in the large
// file's folder. The child reports its times from the same moment as table 1 (just before the fork,
// on the monotonic clock):
//   filled  the level box has been painted with the file's levels: the end of its first paint
//           after it received them (median, min, max). The paint comes when the start-up has
//           returned, so this is when the user sees the levels.
//   and the medians of the steps on the way: app (the QApplication is made), shown
//   (showMainWindow() returned, with the word file read if it reads it at once), due (the start-up
//   timer fired, after the window's first paint, for a larger file; "-" where it never fired),
//   texts (settings and interface texts read, the windows retranslated: before shown), levels (the
//   word file read and parsed, the level box holds its levels), list (the first level's lists in
//   the list box, the first list loaded into the practice page), then filled; rss is VmRSS when
//   filled. With table 1
//   the last line gives the sample's filled time against the floor window's mapped time (the goal is
//   x1.5) and the large file's filled time and memory (the goals are 400 ms and 80 MiB).
//
// Table 3, where a word file's time goes, measured in this process (median of N repetitions), in
// ms: reading the bytes (read); the check that refuses entities and deep nesting, alone
// (XmlFile::refusal: check) and while it teaches the writer the attribute order as WordLibrary::open
// has it do (+order); the document model's parse (QDomDocument::setContent: parse); the writer's
// scan of the attribute order as a pass of its own (WordFileWriter::forSource: order, which open
// no longer makes); the level entries, the first level's list entries, the first list's words
// (WordData::wordText); WordLibrary::open as a whole; then, with that library, keeping only the level
// in force (WordLibrary::releaseOtherLevels: release), choosing the last level (level), and saving
// its first list unchanged into a copy of the file (save).
//
// The machine's load average is printed at the start and the end: other programs on a shared
// machine delay launches; repeat a run whose load was high.

#include "benchsupport.h"
#include "core/apppaths.h"
#include "core/interfacetexts.h"
#include "core/wordfilewriter.h"
#include "core/wordlibrary.h"
#include "core/xmlfile.h"
#include "ui/mainwindow.h"
#include "ui/messages.h"
#include "ui/program.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

qint64 nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// A value of /proc/<pid>/status in kB ("VmRSS:"), -1 when it cannot be read.
qint64 statusKb(pid_t pid, const char *field)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

// The processor time the process has used, in clock ticks (user and system, /proc/<pid>/stat).
qint64 cpuTicks(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray stat = file.readAll();
    // The fields after the command name, which is in brackets and may hold blanks.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the whole line, 12 and 13 from the state on.
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// The processor time all threads of the process have used, in ns (/proc/<pid>/task/*/schedstat).
qint64 cpuNs(pid_t pid)
{
    qint64 total = 0;
    QDirIterator tasks(QStringLiteral("/proc/%1/task").arg(pid), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        QFile file(tasks.next() + QStringLiteral("/schedstat"));
        if (file.open(QIODevice::ReadOnly)) {
            total += file.readAll().split(' ').value(0).toLongLong();
        }
    }
    return total;
}

struct Spread
{
    double median = 0;
    double min = 0;
    double max = 0;
};

Spread spread(std::vector<double> values)
{
    Spread result;
    if (values.empty()) {
        return result;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    result.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    result.min = values.front();
    result.max = values.back();
    return result;
}

void sleepMs(int ms)
{
    timespec ts{ms / 1000, long(ms % 1000) * 1000000};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to)) {
        return false;
    }
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (!QFile::copy(it.filePath(), QDir(to).filePath(it.fileName()))) {
            return false;
        }
    }
    return true;
}

// The program with its sample content, copied from programFile's folder into folder.
bool install(const QString &programFile, const QString &folder, QString *problem)
{
    const QDir source = QFileInfo(programFile).absoluteDir();
    const QDir target(folder);
    const QString exe = target.filePath(QStringLiteral("zorbelin"));
    if (!QDir().mkpath(folder) || !QFile::copy(programFile, exe)) {
        *problem = QStringLiteral("cannot copy %1 into %2").arg(programFile, folder);
        return false;
    }
    QFile::setPermissions(exe, QFile::permissions(programFile));
    for (const QString &name : {QStringLiteral("zorbelin.xml"), QStringLiteral("zorbelin Resources.xml")}) {
        if (!QFile::copy(source.filePath(name), target.filePath(name))) {
            *problem = QStringLiteral("cannot copy %1 from beside the program").arg(name);
            return false;
        }
    }
    if (!copyFolder(source.filePath(QStringLiteral("plaatjes")),
                    target.filePath(QStringLiteral("plaatjes")))) {
        *problem = QStringLiteral("cannot copy plaatjes/ from beside the program");
        return false;
    }
    return true;
}

// 10 levels of 20 lists of 1000 words, in the format of the sample word file.
QByteArray largeWordFile()
{
    static const char consonants[] = "bdfghjklmnprstvwz";
    static const char vowels[] = "aeiou";
    quint32 state = 12345;
    const auto next = [&state](quint32 bound) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % bound;
    };
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zorbelin>\n";
    xml.reserve(5 * 1024 * 1024);
    for (int level = 1; level <= 10; ++level) {
        xml += "  <niveau naam=\"Niveau " + QByteArray::number(level) + "\">\n";
        for (int list = 1; list <= 20; ++list) {
            xml += "    <lijst naam=\"lijst " + QByteArray::number((level - 1) * 20 + list) +
                   "\" soort=\"groot\">\n";
            for (int word = 0; word < 1000; ++word) {
                xml += "<woord>";
                const int length = 4 + int(next(6));
                bool vowel = next(2) == 0;
                for (int i = 0; i < length; ++i) {
                    xml += vowel ? vowels[next(5)] : consonants[next(17)];
                    vowel = !vowel;
                }
                xml += "</woord>\n";
            }
            xml += "    </lijst>\n";
        }
        xml += "  </niveau>\n";
    }
    xml += "</zorbelin>\n";
    return xml;
}

// A child process with a new empty home: HOME, APPDATA, the XDG folders and the working folder are
// its own, and gone when it ends.
class Launch
{
public:
    Launch(const QString &program, const QStringList &arguments, bool captureOutput)
    {
        const QString root = m_home.path();
        const QStringList folders = {QStringLiteral("home"),   QStringLiteral("config"),
                                     QStringLiteral("data"),   QStringLiteral("cache"),
                                     QStringLiteral("state"),  QStringLiteral("runtime"),
                                     QStringLiteral("appdata")};
        for (const QString &folder : folders) {
            QDir(root).mkpath(folder);
        }
        QFile::setPermissions(root + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const std::pair<const char *, const char *> own[] = {{"HOME", "home"},
                                                             {"XDG_CONFIG_HOME", "config"},
                                                             {"XDG_DATA_HOME", "data"},
                                                             {"XDG_CACHE_HOME", "cache"},
                                                             {"XDG_STATE_HOME", "state"},
                                                             {"XDG_RUNTIME_DIR", "runtime"},
                                                             {"APPDATA", "appdata"}};
        for (char **variable = environ; *variable; ++variable) {
            const std::string entry(*variable);
            const std::string name = entry.substr(0, entry.find('='));
            if (std::none_of(std::begin(own), std::end(own),
                             [&](const auto &o) { return name == o.first; })) {
                m_environment.push_back(entry);
            }
        }
        for (const auto &[name, folder] : own) {
            m_environment.push_back(std::string(name) + '=' +
                                    (root + QLatin1Char('/') + QLatin1String(folder)).toStdString());
        }
        m_arguments.push_back(program.toStdString());
        for (const QString &argument : arguments) {
            m_arguments.push_back(argument.toStdString());
        }
        m_workingFolder = (root + QStringLiteral("/home")).toStdString();
        m_errorFile = (root + QStringLiteral("/stderr.txt")).toStdString();
        m_capture = captureOutput;
    }

    ~Launch() { stop(); }
    Launch(const Launch &) = delete;
    Launch &operator=(const Launch &) = delete;

    // Forks and executes the program; false when it cannot. started() is the moment just before
    // the fork.
    bool start()
    {
        std::vector<char *> argv;
        for (std::string &argument : m_arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (std::string &entry : m_environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        int out[2] = {-1, -1};
        if (m_capture && pipe(out) != 0) {
            return false;
        }
        m_started = nowNs();
        m_pid = fork();
        if (m_pid < 0) {
            return false;
        }
        if (m_pid == 0) {
            if (chdir(m_workingFolder.c_str()) != 0) {
                _exit(126);
            }
            if (m_capture) {
                dup2(out[1], STDOUT_FILENO);
                close(out[0]);
                close(out[1]);
            }
            const int errors = ::open(m_errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (errors >= 0) {
                dup2(errors, STDERR_FILENO);
                close(errors);
            }
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        if (m_capture) {
            close(out[1]);
            m_output = out[0];
        }
        return true;
    }

    pid_t pid() const { return m_pid; }
    qint64 started() const { return m_started; }
    bool running()
    {
        if (m_pid <= 0) {
            return false;
        }
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return false;
        }
        return true;
    }

    // What the program wrote to its standard output until it closed it, or until timeoutMs passed.
    QByteArray readOutput(int timeoutMs)
    {
        QByteArray output;
        const qint64 end = nowNs() + qint64(timeoutMs) * 1000000;
        while (m_output >= 0) {
            const qint64 left = (end - nowNs()) / 1000000;
            if (left <= 0) {
                break;
            }
            pollfd fd{m_output, POLLIN, 0};
            if (poll(&fd, 1, int(left)) <= 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = read(m_output, buffer, sizeof buffer);
            if (n <= 0) {
                close(m_output);
                m_output = -1;
                break;
            }
            output.append(buffer, n);
        }
        return output;
    }

    // The program's error output, to tell why a launch failed.
    QByteArray errors() const
    {
        QFile file(QString::fromStdString(m_errorFile));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void stop()
    {
        if (m_output >= 0) {
            close(m_output);
            m_output = -1;
        }
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int status = 0;
            for (int i = 0; i < 200 && waitpid(m_pid, &status, WNOHANG) == 0; ++i) {
                sleepMs(10);
            }
            if (waitpid(m_pid, &status, WNOHANG) == 0) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
            }
            m_pid = -1;
        }
    }

private:
    QTemporaryDir m_home;
    std::vector<std::string> m_environment;
    std::vector<std::string> m_arguments;
    std::string m_workingFolder;
    std::string m_errorFile;
    bool m_capture = false;
    pid_t m_pid = -1;
    int m_output = -1;
    qint64 m_started = 0;
};

// Watches the X server for top-level windows being mapped.
class MapWatcher
{
public:
    ~MapWatcher()
    {
        if (m_connection) {
            xcb_disconnect(m_connection);
        }
    }

    // Empty when it watches; otherwise why not.
    QString connect()
    {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection)) {
            return QStringLiteral("cannot connect to the X server (DISPLAY=%1)")
                .arg(qEnvironmentVariable("DISPLAY"));
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber; ++i) {
            xcb_screen_next(&screens);
        }
        m_root = screens.data->root;
        m_pidAtom = atom("_NET_WM_PID");
        if (windowManagerRuns()) {
            return QStringLiteral("a window manager runs on this display; run the bench in an X server "
                                  "without one (xvfb-run -a)");
        }
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_void_cookie_t cookie =
            xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        if (xcb_generic_error_t *error = xcb_request_check(m_connection, cookie)) {
            free(error);
            return QStringLiteral("cannot watch the root window");
        }
        return QString();
    }

    // The moment the first top-level window of process pid mapped, or nothing when none did within
    // timeoutMs or the process ended.
    std::optional<qint64> waitForMap(Launch &launch, int timeoutMs)
    {
        const qint64 end = nowNs() + qint64(timeoutMs) * 1000000;
        const int fd = xcb_get_file_descriptor(m_connection);
        while (nowNs() < end) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const qint64 at = nowNs();
                const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                const bool ours = mapped && map->event == m_root && !map->override_redirect &&
                                  windowPid(map->window) == launch.pid();
                free(event);
                if (ours) {
                    return at;
                }
            }
            if (xcb_connection_has_error(m_connection) || !launch.running()) {
                return std::nullopt;
            }
            pollfd poller{fd, POLLIN, 0};
            poll(&poller, 1, 20);
        }
        return std::nullopt;
    }

    // Drops the events of earlier launches.
    void drain()
    {
        xcb_flush(m_connection);
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            free(event);
        }
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return result;
    }

    // The window a window manager names on the root window, when it still exists.
    bool windowManagerRuns()
    {
        const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, m_root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        bool runs = false;
        if (reply && xcb_get_property_value_length(reply) == 4) {
            const xcb_window_t window = *static_cast<xcb_window_t *>(xcb_get_property_value(reply));
            xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
            runs = attributes != nullptr;
            free(attributes);
        }
        free(reply);
        // Another client holding the redirection of the root window's children is a window manager too.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_get_window_attributes_reply_t *root = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, m_root), nullptr);
        if (root && (root->all_event_masks & mask) != 0) {
            runs = true;
        }
        free(root);
        return runs;
    }

    qint64 windowPid(xcb_window_t window)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr);
        qint64 pid = -1;
        if (reply && xcb_get_property_value_length(reply) == 4) {
            pid = *static_cast<uint32_t *>(xcb_get_property_value(reply));
        }
        free(reply);
        return pid;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
};

// One launch of a program until its window mapped and its start-up settled.
struct WindowRun
{
    double mappedMs = 0;
    double cpuMs = 0;
    double rssMb = 0;
    double peakMb = 0;
};

std::optional<WindowRun> measureWindow(MapWatcher &watcher, const QString &program, QString *problem)
{
    watcher.drain();
    Launch launch(program, {}, false);
    if (!launch.start()) {
        *problem = QStringLiteral("cannot start %1").arg(program);
        return std::nullopt;
    }
    const std::optional<qint64> mapped = watcher.waitForMap(launch, 20000);
    if (!mapped) {
        *problem = QStringLiteral("%1 mapped no window within 20 s; its error output:\n%2")
                       .arg(program, QString::fromLocal8Bit(launch.errors()));
        return std::nullopt;
    }
    WindowRun run;
    run.cpuMs = double(cpuNs(launch.pid())) / 1e6;
    run.mappedMs = double(*mapped - launch.started()) / 1e6;
    // Settled: no processor time for 300 ms, at least 500 ms after the window mapped (at most 10 s).
    const qint64 earliest = *mapped + 500 * 1000000LL;
    const qint64 latest = *mapped + 10000 * 1000000LL;
    qint64 ticks = cpuTicks(launch.pid());
    qint64 quietSince = nowNs();
    while (nowNs() < latest) {
        sleepMs(50);
        const qint64 now = nowNs();
        const qint64 current = cpuTicks(launch.pid());
        if (current != ticks) {
            ticks = current;
            quietSince = now;
        } else if (now >= earliest && now - quietSince >= 300 * 1000000LL) {
            break;
        }
    }
    run.rssMb = double(statusKb(launch.pid(), "VmRSS:")) / 1024;
    run.peakMb = double(statusKb(launch.pid(), "VmHWM:")) / 1024;
    if (!launch.running()) {
        *problem = QStringLiteral("%1 ended during its start-up; its error output:\n%2")
                       .arg(program, QString::fromLocal8Bit(launch.errors()));
        return std::nullopt;
    }
    launch.stop();
    return run;
}

// The steps of a child's start-up, in ns from just before its fork (see fillChild()).
struct FillRun
{
    std::vector<double> stepsMs; // app, shown, due, texts, levels, list, filled
    double rssMb = 0;
    int levels = 0;
};

const char *const FillSteps[] = {"app", "shown", "due", "texts", "levels", "list", "filled"};
constexpr int FillStepCount = 7;

std::optional<FillRun> measureFill(const QString &self, const QString &folder, QString *problem)
{
    Launch launch(self, {QStringLiteral("--fill-child"), folder}, true);
    if (!launch.start()) {
        *problem = QStringLiteral("cannot start %1").arg(self);
        return std::nullopt;
    }
    // The child prints the monotonic clock at each step; the moment before the fork is subtracted.
    const QByteArray output = launch.readOutput(60000);
    const QList<QByteArray> fields = output.trimmed().split(' ');
    if (fields.size() != FillStepCount + 2) {
        *problem = QStringLiteral("the start-up in %1 reported \"%2\"; its error output:\n%3")
                       .arg(folder, QString::fromLocal8Bit(output.trimmed()),
                            QString::fromLocal8Bit(launch.errors()));
        return std::nullopt;
    }
    FillRun run;
    for (int i = 0; i < FillStepCount; ++i) {
        // A step the child never reached (the start-up timer of a file read at once) is 0.
        const qint64 at = fields.at(i).toLongLong();
        run.stepsMs.push_back(at == 0 ? -1 : double(at - launch.started()) / 1e6);
    }
    run.rssMb = double(fields.at(FillStepCount).toLongLong()) / 1024;
    run.levels = fields.at(FillStepCount + 1).toInt();
    launch.stop();
    return run;
}

// Paints are watched here: the end of the level box's first paint after it received the levels.
class FillApplication : public QApplication
{
public:
    using QApplication::QApplication;

    QObject *watched = nullptr;
    bool levelsIn = false;
    qint64 filledAt = 0;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (receiver == watched && levelsIn && filledAt == 0 && event->type() == QEvent::Paint) {
            const bool result = QApplication::notify(receiver, event);
            filledAt = nowNs();
            QTimer::singleShot(0, this, &QCoreApplication::quit);
            return result;
        }
        return QApplication::notify(receiver, event);
    }
};

// Notes when the start-up timer fires, before the start-up it starts.
class TimerWatch : public QObject
{
public:
    qint64 firedAt = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && firedAt == 0) {
            firedAt = nowNs();
        }
        return QObject::eventFilter(watched, event);
    }
};

// The child: the program's start-up as main() runs it, installed in folder. Prints the monotonic
// clock at each step, VmRSS in kB and the number of levels in the level box, on one line.
int fillChild(int argc, char **argv, const QString &folder)
{
    FillApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorbelin"));
    const qint64 appMade = nowNs();
    QStringList messages;
    Messages::setRecorder([&](Messages::Kind, const QString &text) { messages.append(text); });

    Program program(AppPaths::forProgram(
        QDir(folder).filePath(QStringLiteral("zorbelin")), qEnvironmentVariable("APPDATA"),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
    auto *levelBox = program.mainWindow()->findChild<QAbstractItemView *>(QStringLiteral("lbLevels"));
    auto *startUpTimer = program.mainWindow()->findChild<QTimer *>(QStringLiteral("OneShot"));
    if (!levelBox || !startUpTimer) {
        std::fprintf(stderr, "the main window has no lbLevels or OneShot\n");
        return 1;
    }
    TimerWatch due;
    startUpTimer->installEventFilter(&due);
    qint64 textsAt = 0;
    qint64 levelsAt = 0;
    qint64 listAt = 0;
    QObject::connect(&program.texts(), &InterfaceTexts::changed, &app, [&] {
        if (textsAt == 0) {
            textsAt = nowNs();
        }
    });
    QObject::connect(&program.library(), &WordLibrary::levelsChanged, &app, [&] {
        levelsAt = nowNs();
        app.levelsIn = true;
    });
    QObject::connect(&program.library(), &WordLibrary::listLoaded, &app, [&] {
        if (listAt == 0) {
            listAt = nowNs();
        }
    });
    app.watched = levelBox->viewport();

    program.showMainWindow();
    const qint64 shown = nowNs();
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    app.exec();
    if (app.filledAt == 0 || !messages.isEmpty()) {
        // A message box would hold the start-up up in a real run: the measurement does not count.
        std::fprintf(stderr, "%s; the program's messages: %s\n",
                     app.filledAt == 0 ? "the level box was never filled" : "the start-up told something",
                     qPrintable(messages.join(QStringLiteral(" | "))));
        return 1;
    }
    const int levels =
        program.mainWindow()->findChild<QAbstractItemView *>(QStringLiteral("lbLevels"))->model()->rowCount();
    std::printf("%lld %lld %lld %lld %lld %lld %lld %lld %d\n", static_cast<long long>(appMade),
                static_cast<long long>(shown), static_cast<long long>(due.firedAt),
                static_cast<long long>(textsAt), static_cast<long long>(levelsAt),
                static_cast<long long>(listAt), static_cast<long long>(app.filledAt),
                static_cast<long long>(statusKb(getpid(), "VmRSS:")), levels);
    std::fflush(stdout);
    return 0;
}

// The phases of reading a word file, each timed alone (median of runs), in ms.
void printWordFilePhases(const QList<std::pair<QString, QString>> &files, int runs)
{
    std::printf("\nword file phases in this process (median of %d, ms)\n", runs);
    std::printf("%-8s %6s %7s %7s %7s %7s %7s %7s %7s %7s %7s %7s %7s %7s\n", "file", "MiB", "read", "check",
                "+order", "parse", "order", "levels", "lists", "words", "open", "release", "level", "save");
    for (const auto &[name, path] : files) {
        std::vector<double> reading, check, checkNoting, parse, order, levels, lists, words, opening,
            releasing, choosing, saving;
        double size = 0;
        for (int run = 0; run < runs; ++run) {
            qint64 t = nowNs();
            const auto lap = [&t](std::vector<double> &into) {
                const qint64 now = nowNs();
                into.push_back(double(now - t) / 1e6);
                t = now;
            };
            const QByteArray bytes = XmlFile::readBytes(path);
            lap(reading);
            size = double(bytes.size()) / (1024 * 1024);
            if (!XmlFile::refusal(bytes).isEmpty()) {
                std::fprintf(stderr, "startup: %s is refused\n", qPrintable(path));
                return;
            }
            lap(check);
            XmlDocumentWriter noted = WordFileWriter::toNote();
            XmlFile::refusal(bytes, XmlFile::MaxSize,
                             [&noted](const QXmlStreamReader &reader) { noted.note(reader); });
            lap(checkNoting);
            QDomDocument doc;
            if (!doc.setContent(bytes)) {
                std::fprintf(stderr, "startup: %s is not well-formed\n", qPrintable(path));
                return;
            }
            lap(parse);
            const XmlDocumentWriter writer = WordFileWriter::forSource(bytes);
            lap(order);
            const QList<WordData::Entry> levelEntries = WordData::levels(doc.documentElement());
            lap(levels);
            const QList<WordData::Entry> listEntries = levelEntries.isEmpty()
                                                           ? QList<WordData::Entry>()
                                                           : WordData::lists(levelEntries.first().element);
            lap(lists);
            QStringList listWords;
            if (!listEntries.isEmpty()) {
                const QDomElement list = listEntries.first().element;
                for (QDomElement woord = list.firstChildElement(WordData::Woord); !woord.isNull();
                     woord = woord.nextSiblingElement(WordData::Woord)) {
                    listWords.append(WordData::wordText(woord));
                }
            }
            lap(words);
            {
                WordLibrary library;
                t = nowNs();
                if (library.open(path).failed()) {
                    std::fprintf(stderr, "startup: %s cannot be opened\n", qPrintable(path));
                    return;
                }
                lap(opening);
                library.releaseOtherLevels();
                lap(releasing);
                if (library.chooseLevel(int(library.levelEntries().size()) - 1).failed()) {
                    std::fprintf(stderr, "startup: the last level of %s cannot be chosen\n",
                                 qPrintable(path));
                    return;
                }
                lap(choosing);
                // The list in force saved as it is, into a copy of the file.
                QTemporaryDir dir;
                library.setPath(dir.filePath(QStringLiteral("zorbelin.xml")));
                t = nowNs();
                const CurrentList &current = library.current();
                if (library.save(current.listName(), current.kind(), current.allWords()).failed()) {
                    std::fprintf(stderr, "startup: %s cannot be saved\n", qPrintable(path));
                    return;
                }
                lap(saving);
            }
        }
        std::printf("%-8s %6.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f\n",
                    qPrintable(name), size, spread(reading).median, spread(check).median,
                    spread(checkNoting).median, spread(parse).median, spread(order).median,
                    spread(levels).median, spread(lists).median, spread(words).median, spread(opening).median,
                    spread(releasing).median, spread(choosing).median, spread(saving).median);
    }
}

void printRow(const char *name, const Spread &mapped, const Spread &cpu, const Spread &rss,
              const Spread &peak)
{
    std::printf("%-16s %7.1f %7.1f %7.1f %7.1f   %6.1f %6.1f %6.1f   %6.1f\n", name, mapped.median,
                mapped.min, mapped.max, cpu.median, rss.median, rss.min, rss.max, peak.median);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--fill-child") == 0) {
        return fillChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    int runs = 5;
    const QDir here(QCoreApplication::applicationDirPath());
    QString program = here.filePath(QStringLiteral("zorbelin"));
    QString minimal = here.filePath(QStringLiteral("minimalwindow"));
    QString floor = here.filePath(QStringLiteral("floorwindow"));
    QStringList also;
    bool windows = true;
    bool words = true;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--runs") && i + 1 < args.size()) {
            runs = std::clamp(args.at(++i).toInt(), 1, 100);
        } else if (arg == QLatin1String("--program") && i + 1 < args.size()) {
            program = QFileInfo(args.at(++i)).absoluteFilePath();
        } else if (arg == QLatin1String("--against") && i + 1 < args.size()) {
            minimal = QFileInfo(args.at(++i)).absoluteFilePath();
        } else if (arg == QLatin1String("--also") && i + 1 < args.size()) {
            also.append(QFileInfo(args.at(++i)).absoluteFilePath());
        } else if (arg == QLatin1String("--skip-window")) {
            windows = false;
        } else if (arg == QLatin1String("--skip-words")) {
            words = false;
        } else {
            std::fprintf(stderr, "usage: startup [--runs N] [--program PATH] [--against PATH] [--also "
                                 "PATH]... [--skip-window] "
                                 "[--skip-words]\n");
            return 2;
        }
    }
    const QString self = QCoreApplication::applicationFilePath();

    QTemporaryDir folder;
    const QString sampleFolder = folder.filePath(QStringLiteral("sample"));
    const QString largeFolder = folder.filePath(QStringLiteral("large"));
    QString problem;
    if (!folder.isValid() || !install(program, sampleFolder, &problem) ||
        !install(program, largeFolder, &problem)) {
        std::fprintf(stderr, "startup: %s\n",
                     qPrintable(problem.isEmpty() ? QStringLiteral("no temporary folder") : problem));
        return 1;
    }
    const QString largeFile = QDir(largeFolder).filePath(QStringLiteral("zorbelin.xml"));
    {
        QFile file(largeFile);
        const QByteArray xml = largeWordFile();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(xml) != xml.size()) {
            std::fprintf(stderr, "startup: cannot write %s\n", qPrintable(largeFile));
            return 1;
        }
    }
    MapWatcher watcher;
    if (const QString why = watcher.connect(); !why.isEmpty()) {
        std::fprintf(stderr, "startup: %s\n", qPrintable(why));
        return 1;
    }

    std::printf("startup: %d launches of each, alternating; load average %.2f\n", runs, Bench::loadAverage());
    std::printf("program %s\nagainst %s\n", qPrintable(program), qPrintable(minimal));
    for (qsizetype i = 0; i < also.size(); ++i) {
        std::printf("also%lld   %s\n", static_cast<long long>(i + 1), qPrintable(also.at(i)));
    }
    std::fflush(stdout);

    // The floor window's mapped time, for the goal of the filled level box.
    double floorMappedMs = 0;
    if (windows) {
        // The program, the minimal window, and the floor: the same launch for each, in turn.
        struct Row
        {
            QByteArray name;
            QString file;
            std::vector<double> mapped, cpu, rss, peak;
        };
        std::vector<Row> rows = {
            {"zorbelin", QDir(sampleFolder).filePath(QStringLiteral("zorbelin")), {}, {}, {}, {}},
            {"minimal", minimal, {}, {}, {}, {}}};
        const bool hasFloor = QFileInfo(floor).isExecutable();
        if (hasFloor) {
            rows.push_back({"floor", floor, {}, {}, {}, {}});
        }
        for (qsizetype i = 0; i < also.size(); ++i) {
            rows.push_back({"also" + QByteArray::number(i + 1), also.at(i), {}, {}, {}, {}});
        }
        const int count = int(rows.size());
        for (int round = 0; round < runs; ++round) {
            for (int k = 0; k < count; ++k) {
                Row &row = rows[std::size_t((round + k) % count)];
                const std::optional<WindowRun> run = measureWindow(watcher, row.file, &problem);
                if (!run) {
                    std::fprintf(stderr, "startup: %s\n", qPrintable(problem));
                    return 1;
                }
                row.mapped.push_back(run->mappedMs);
                row.cpu.push_back(run->cpuMs);
                row.rss.push_back(run->rssMb);
                row.peak.push_back(run->peakMb);
            }
        }
        std::printf("\nmain window mapped (ms from fork) and memory once settled (MiB)\n");
        std::printf("%-16s %7s %7s %7s %7s   %6s %6s %6s   %6s\n", "program", "mapped", "min", "max", "cpu",
                    "rss", "min", "max", "peak");
        for (const Row &row : rows) {
            printRow(row.name.constData(), spread(row.mapped), spread(row.cpu), spread(row.rss),
                     spread(row.peak));
        }
        const auto ratio = [](const Row &a, const Row &b) {
            std::printf(
                "%-16s   x%.2f %15s   x%.2f   x%.2f %13s   x%.2f\n", (a.name + '/' + b.name).constData(),
                spread(a.mapped).median / spread(b.mapped).median, "",
                spread(a.cpu).median / spread(b.cpu).median, spread(a.rss).median / spread(b.rss).median, "",
                spread(a.peak).median / spread(b.peak).median);
        };
        ratio(rows[0], rows[1]);
        if (hasFloor) {
            ratio(rows[2], rows[1]);
            ratio(rows[0], rows[2]);
        }
        for (std::size_t i = hasFloor ? 3 : 2; i < rows.size(); ++i) {
            ratio(rows[i], rows[1]);
            ratio(rows[0], rows[i]);
        }
        if (hasFloor) {
            floorMappedMs = spread(rows[2].mapped).median;
            std::printf("goal: zorbelin/floor x1.30 or less for mapped and rss\n");
        }
        std::fflush(stdout);
    }

    if (words) {
        const QString folders[2] = {sampleFolder, largeFolder};
        std::vector<FillRun> fills[2];
        for (int round = 0; round < runs; ++round) {
            for (int k = 0; k < 2; ++k) {
                const int which = (round + k) % 2;
                const std::optional<FillRun> run = measureFill(self, folders[which], &problem);
                if (!run) {
                    std::fprintf(stderr, "startup: %s\n", qPrintable(problem));
                    return 1;
                }
                fills[which].push_back(*run);
            }
        }
        std::printf("\nlevel box filled (ms from fork; the steps are medians)\n");
        std::printf("%-7s %6s %7s %7s %7s   ", "file", "levels", "filled", "min", "max");
        for (int step = 0; step < FillStepCount - 1; ++step) {
            std::printf("%7s ", FillSteps[step]);
        }
        std::printf("%7s\n", "rss MiB");
        const char *names[2] = {"sample", "large"};
        double filledMedians[2] = {};
        double rssMedians[2] = {};
        for (int which = 0; which < 2; ++which) {
            std::vector<double> steps[FillStepCount];
            std::vector<double> rssValues;
            for (const FillRun &run : fills[which]) {
                for (int step = 0; step < FillStepCount; ++step) {
                    steps[step].push_back(run.stepsMs[std::size_t(step)]);
                }
                rssValues.push_back(run.rssMb);
            }
            const Spread filled = spread(steps[FillStepCount - 1]);
            filledMedians[which] = filled.median;
            rssMedians[which] = spread(rssValues).median;
            std::printf("%-7s %6d %7.1f %7.1f %7.1f   ", names[which], fills[which].front().levels,
                        filled.median, filled.min, filled.max);
            for (int step = 0; step < FillStepCount - 1; ++step) {
                const double median = spread(steps[step]).median;
                if (median < 0) {
                    std::printf("%7s ", "-");
                } else {
                    std::printf("%7.1f ", median);
                }
            }
            std::printf("%7.1f\n", spread(rssValues).median);
        }
        if (floorMappedMs > 0) {
            std::printf(
                "sample filled / floor mapped: x%.2f (goal x1.50 or less); large: %.0f ms (goal under "
                "400), %.0f MiB (goal under 80)\n",
                filledMedians[0] / floorMappedMs, filledMedians[1], rssMedians[1]);
        }
        std::fflush(stdout);

        printWordFilePhases(
            {{QStringLiteral("sample"), QDir(sampleFolder).filePath(QStringLiteral("zorbelin.xml"))},
             {QStringLiteral("large"), largeFile}},
            runs);
    }
    std::printf("load average at the end %.2f\n", Bench::loadAverage());
    return 0;
}
