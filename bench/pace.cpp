// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// pace: the speed the child sees. Runs real trainings in the real word window and prints, for
// each speed and letter size, the tick interval asked and measured, how long a word stays on
// screen compared with 50 intervals, and how long a tick's own work takes.
//
//   pace [--words N] [--speeds 1,10,70-80] [--word-times 200,10000] [--sizes 24,120] [--motion 0-4]
//        [--full-screen] [--reading] [--speaking]
//
//   --word-times  word times in milliseconds (a word and the blank after it together), each measured
//                 as a row like a speed, with the word time chosen instead of the speed. Given
//                 without --speeds, only the word times run. A word time of 10 s takes 10 s a word
//                 (6.7 s the word, 3.3 s the blank), so measure long ones with few words: --words 3.
//   --full-screen puts the word window in full screen before the trainings and fits the word to
//                 the screen, so the rows measure the tick at the fitted letter size (the size
//                 column then changes nothing). It needs a window manager; under Xvfb:
//                   xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'openbox & sleep 1;
//                     ./pace --full-screen --speeds 10,40,75,80 --words 10'
//
//   --reading     marks the sound groups (the long ones in colour) and the syllables (with a middle
//                 dot) and shows every word first in its parts for half its time, so the rows measure
//                 the tick with the words split as a reading lesson shows them.
//
//   --speaking    says every word after its flash through the real voice (Qt TextToSpeech and
//                 speech-dispatcher, "na het woord"), so the rows measure the tick while the words
//                 are said: a tick never waits for the voice. The bench waits up to 10 s for the
//                 voice to start and prints whether it could speak and how many words it said; a
//                 speech-dispatcher whose sound goes nowhere does for a machine without a sound card
//                 (see tests/core/tst_textspeaker.cpp).
//
// Run it under a real X server (xvfb-run -a ./pace) and under the offscreen platform
// (./pace -platform offscreen). Every training begins with a blank, as one does after a training
// that was stopped during a word. The columns:
//
//   speed      the speed, or the chosen word time in seconds ("0.2s")
//   interval   the tick interval the speed or the word time asks for; a word time's is a 75th of it
//              and need not be a whole number of milliseconds
//   tick       time from the start of one timer tick to the start of the next (median, 99th
//              percentile); a late timer tick moves the training on by every tick that fell due
//   word       how long words stayed on screen (the tick that draws a word to the tick that draws
//              the blank after it), divided by 50 intervals: the mean over the words and the one
//              farthest from 1
//   blank      the same for the blanks between words, divided by 25 intervals
//   first      the blank that opens the training, from the first tick after Start to word 1,
//              divided by 25 intervals
//   late       timer ticks that brought more than one tick
//   work       the tick handler plus the drawing of the word window's controls that it causes:
//              processor time of the GUI thread (cpu), which other programs on the machine do
//              not inflate, and the wall-clock time it took (99th percentile)
//   flush      the rest of those repaints: preparing the window's back buffer and handing the
//              picture to the window system (under X, the X server's share shows up here)
//
// The machine's load average is printed with the table: on a busy machine other programs delay
// the ticks.

#include "benchsupport.h"
#include "core/apppaths.h"
#include "core/displaysettings.h"
#include "core/pacetimer.h"
#include "core/spokenword.h"
#include "core/texts.h"
#include "core/textspeaker.h"
#include "core/trainingengine.h"
#include "core/wordlibrary.h"
#include "ui/mainwindow.h"
#include "ui/messages.h"
#include "ui/program.h"
#include "ui/wordwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// The voice the program speaks through, and how many words it was asked to say.
class CountingSpeaker : public Speaker
{
public:
    CountingSpeaker(Speaker &voice, QObject *parent) : Speaker(parent), m_voice(voice)
    {
        connect(&voice, &Speaker::availabilityChanged, this, &Speaker::availabilityChanged);
        connect(&voice, &Speaker::failed, this, &Speaker::failed);
    }
    bool isAvailable() const override { return m_voice.isAvailable(); }
    Wording problem() const override { return m_voice.problem(); }
    bool isStarting() const override { return m_voice.isStarting(); }
    void say(const QString &text) override
    {
        ++said;
        m_voice.say(text);
    }
    void silence() override { m_voice.silence(); }

    int said = 0;

private:
    Speaker &m_voice;
};

// Processor time of this thread: what a piece of work costs itself, whatever else the machine runs.
qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Times the repaints of the word window: each is one UpdateRequest event to the window, inside
// which every control that needs it gets a Paint event.
class BenchApplication : public QApplication
{
public:
    using QApplication::QApplication;

    QObject *watched = nullptr;
    qint64 repaintNs = 0; // whole repaints of the watched window
    qint64 drawingNs = 0; // the Paint events inside them
    qint64 drawingCpuNs = 0;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (receiver == watched && event->type() == QEvent::UpdateRequest) {
            const qint64 start = PaceTimer::now();
            m_inRepaint = true;
            const bool result = QApplication::notify(receiver, event);
            m_inRepaint = false;
            repaintNs += PaceTimer::now() - start;
            return result;
        }
        if (m_inRepaint && event->type() == QEvent::Paint) {
            const qint64 start = PaceTimer::now();
            const qint64 cpuStart = threadCpuNs();
            m_inRepaint = false; // a Paint event may hold nested ones; count the outer one only
            const bool result = QApplication::notify(receiver, event);
            m_inRepaint = true;
            drawingCpuNs += threadCpuNs() - cpuStart;
            drawingNs += PaceTimer::now() - start;
            return result;
        }
        return QApplication::notify(receiver, event);
    }

private:
    bool m_inRepaint = false;
};

struct Tick
{
    qint64 start = 0;
    qint64 handlerNs = 0;
    qint64 handlerCpuNs = 0;
    qint64 drawingNs = 0; // repaints after this tick, before the next one
    qint64 drawingCpuNs = 0;
    qint64 flushNs = 0;
    int ticks = 1; // the ticks this timer tick moved the training on by
    bool wordBegins = false;
    bool blankBegins = false;
};

// Ratios of phase lengths to their length in intervals: the mean and the one farthest from 1.
struct Ratios
{
    double mean = 0;
    double worst = 1;
};

Ratios summarise(const std::vector<double> &ratios)
{
    Ratios result;
    for (const double ratio : ratios) {
        result.mean += ratio;
        if (std::abs(ratio - 1) > std::abs(result.worst - 1)) {
            result.worst = ratio;
        }
    }
    result.mean = ratios.empty() ? 0 : result.mean / double(ratios.size());
    return result;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const double rank = p * double(values.size() - 1);
    const auto low = std::size_t(rank);
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (rank - double(low));
}

// "1,10,70-80": single values and ranges.
QList<int> intList(const QString &text)
{
    QList<int> values;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(QLatin1Char('-'));
        const int first = ends.value(0).toInt();
        const int last = ends.size() == 2 ? ends.value(1).toInt() : first;
        for (int value = first; value <= last; ++value) {
            values.append(value);
        }
    }
    return values;
}

// "200,10000": whole numbers above zero, without ranges; false when a value is none.
bool positiveList(const QString &text, QList<int> &values)
{
    values.clear();
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        if (!ok || value <= 0) {
            return false;
        }
        values.append(value);
    }
    return !values.isEmpty();
}

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A row's pace: a speed, or a word time in milliseconds chosen instead of it.
struct Pace
{
    int speed = 0;
    int wordTime = 0;
};

// The window covers the whole of its screen in full screen.
bool fillsScreen(const QWidget *window)
{
    return window->isFullScreen() && window->screen() && window->geometry() == window->screen()->geometry();
}

} // namespace

int main(int argc, char **argv)
{
    BenchApplication app(argc, argv);
    int words = 20;
    QList<int> speeds{1, 10, 40, 60, 70, 75, 80};
    bool speedsGiven = false;
    QList<int> wordTimes;
    QList<int> sizes{24, 120};
    int motion = 3;
    bool fullScreen = false;
    bool reading = false;
    bool speaking = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--full-screen")) {
            fullScreen = true;
        } else if (arg == QLatin1String("--reading")) {
            reading = true;
        } else if (arg == QLatin1String("--speaking")) {
            speaking = true;
        } else if (i + 1 == args.size()) {
            break;
        } else if (arg == QLatin1String("--words")) {
            words = std::clamp(args.at(++i).toInt(), 1, 1000);
        } else if (arg == QLatin1String("--speeds")) {
            speeds = intList(args.at(++i));
            speedsGiven = true;
        } else if (arg == QLatin1String("--word-times")) {
            if (!positiveList(args.at(++i), wordTimes)) {
                std::fprintf(stderr, "pace: --word-times takes milliseconds above zero, as 200,10000\n");
                return 1;
            }
        } else if (arg == QLatin1String("--sizes")) {
            sizes = intList(args.at(++i));
        } else if (arg == QLatin1String("--motion")) {
            motion = std::clamp(args.at(++i).toInt(), 0, 4);
        }
    }
    // The speeds, then the word times; the default speeds only when no word time is asked for.
    QList<Pace> paces;
    if (speedsGiven || wordTimes.isEmpty()) {
        for (const int speed : std::as_const(speeds)) {
            paces.append(Pace{speed, 0});
        }
    }
    for (const int wordTime : std::as_const(wordTimes)) {
        paces.append(Pace{0, wordTime});
    }

    // The program installed in a temporary folder, with one list of `words` words.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "pace: cannot make a temporary folder\n");
        return 1;
    }
    QDir(dir.path()).mkpath(QStringLiteral("appdata"));
    {
        static const char *const sample[] = {"kam", "pan",  "dak",   "tas",  "bal",  "zak", "man",
                                             "kat", "jas",  "pad",   "boom", "roos", "vis", "maan",
                                             "zon", "boot", "fiets", "huis", "deur", "raam"};
        QByteArray xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zorbelin>\n<niveau naam=\"Niveau 1\">\n"
            "<lijst naam=\"pace\" soort=\"\">\n";
        for (int i = 0; i < words; ++i) {
            xml += "<woord>" + QByteArray(sample[i % 20]) + "</woord>\n";
        }
        xml += "</lijst>\n</niveau>\n</zorbelin>\n";
        QFile file(dir.filePath(QStringLiteral("zorbelin.xml")));
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size()) {
            std::fprintf(stderr, "pace: cannot write the word file\n");
            return 1;
        }
    }
    QStringList messages;
    Messages::setRecorder([&](Messages::Kind, const QString &text) { messages.append(text); });

    const AppPaths paths =
        AppPaths::forProgram(dir.filePath(QStringLiteral("zorbelin")),
                             dir.filePath(QStringLiteral("appdata")), dir.filePath(QStringLiteral("config")));
    Program program(paths);
    program.startUp();
    program.mainWindow()->show();
    if (program.library().current().wordCount() != words) {
        std::fprintf(stderr, "pace: the list holds %d words instead of %d\n",
                     program.library().current().wordCount(), words);
        for (const QString &message : std::as_const(messages)) {
            std::fprintf(stderr, "  %s\n", qPrintable(message));
        }
        return 1;
    }
    WordWindow *window = program.wordWindow();
    TrainingEngine &engine = program.engine();
    DisplaySettings &settings = program.settings();
    app.watched = window;
    settings.setMotion(motion);
    if (reading) {
        settings.setValue(Setting::SoundGroups, int(ReadingLook::Groups::LongInColour));
        settings.setValue(Setting::Syllables, int(ReadingLook::Syllables::Dot));
        settings.setOn(Setting::InParts, true);
        settings.setValue(Setting::InPartsShare, 50);
    }

    // The real voice, counted: every word is said as its blank begins.
    TextSpeaker *voice = nullptr;
    CountingSpeaker *counted = nullptr;
    if (speaking) {
        voice = new TextSpeaker(settings.value(Setting::WordLanguage).toString(), &program);
        counted = new CountingSpeaker(*voice, &program);
        program.setSpeaker(counted);
        settings.setValue(Setting::Speaking, int(SpokenWord::Mode::AfterWord));
        QElapsedTimer waited;
        waited.start();
        while (voice->isStarting() && waited.elapsed() < 10000) {
            runEventsFor(20);
        }
    }

    // The bench takes the place of the program's own connection to the timer, to time the tick.
    std::vector<Tick> ticks;
    QEventLoop *running = nullptr;
    const auto closeLastTick = [&] {
        if (!ticks.empty()) {
            ticks.back().drawingNs = app.drawingNs;
            ticks.back().drawingCpuNs = app.drawingCpuNs;
            ticks.back().flushNs = app.repaintNs - app.drawingNs;
        }
        app.repaintNs = 0;
        app.drawingNs = 0;
        app.drawingCpuNs = 0;
    };
    QObject::disconnect(&engine.timer(), &PaceTimer::timeout, &engine, nullptr);
    QObject::connect(&engine.timer(), &PaceTimer::timeout, &engine, [&](int due) {
        closeLastTick();
        const int counterBefore = engine.wordCounter();
        const bool wordBefore = !engine.shownWord().isEmpty();
        Tick tick;
        tick.ticks = due;
        tick.start = PaceTimer::now();
        const qint64 cpuStart = threadCpuNs();
        engine.tick(due);
        tick.handlerCpuNs = threadCpuNs() - cpuStart;
        tick.handlerNs = PaceTimer::now() - tick.start;
        tick.wordBegins = engine.wordCounter() == counterBefore + 1;
        tick.blankBegins = wordBefore && engine.shownWord().isEmpty();
        ticks.push_back(tick);
        if (!engine.isRunning() && running) {
            running->quit();
        }
    });

    // The word window is on screen from an earlier training, as it is from the second one on.
    window->show();
    runEventsFor(300);

    // Full screen as the classroom uses it: the window covers its screen and the word is fitted
    // to it. The window manager places the window some time after it is asked to.
    int fittedPoints = 0;
    if (fullScreen) {
        constexpr int TimeoutMs = 5000;
        window->toggleFullScreen();
        QElapsedTimer waited;
        waited.start();
        while (!fillsScreen(window) && waited.elapsed() < TimeoutMs) {
            runEventsFor(20);
        }
        if (!fillsScreen(window)) {
            const QRect screen = window->screen() ? window->screen()->geometry() : QRect();
            std::fprintf(
                stderr,
                "pace: the word window did not cover its screen within %d ms (full screen %s, window "
                "%dx%d at %d,%d, screen %dx%d at %d,%d); under Xvfb full screen needs a window "
                "manager, such as openbox\n",
                TimeoutMs, window->isFullScreen() ? "asked" : "not asked", window->width(), window->height(),
                window->x(), window->y(), screen.width(), screen.height(), screen.x(), screen.y());
            return 1;
        }
        settings.setFitWord(true);
        runEventsFor(300); // the repaint at the new size
        fittedPoints = window->fittedPointSize();
        if (fittedPoints <= 0) {
            std::fprintf(stderr, "pace: the word window fitted no letter size in full screen\n");
            return 1;
        }
    }

    const Texts &names = TextTable::defaults();
    const QString motionName = QStringList{names.text(Text::DisplayItem1), names.text(Text::DisplayItem2),
                                           names.text(Text::DisplayItem3), names.text(Text::DisplayItem4),
                                           names.text(Text::DisplayItem5)}
                                   .value(motion);
    std::printf("pace: %d words, motion \"%s\", platform %s, %s, load average %.2f\n", words,
                qPrintable(motionName), qPrintable(QGuiApplication::platformName()),
                reading ? "sound groups, syllables and parts shown" : "words plain", Bench::loadAverage());
    if (speaking) {
        std::printf("speaking: each word after its flash, voice %s\n",
                    voice->isAvailable() ? "ready"
                                         : qPrintable(QStringLiteral("not ready: ") +
                                                      voice->problem().toString(TextTable::defaults())));
    }
    if (fullScreen) {
        std::printf("full screen: window %dx%d, word fitted at %d pt (the size column changes nothing)\n",
                    window->width(), window->height(), fittedPoints);
    }
    std::printf("%5s %4s %8s %7s %7s %6s %6s %6s %6s %6s %5s %7s %7s %7s %7s %7s\n", "speed", "size",
                "interval", "tick", "tick", "word", "word", "blank", "blank", "first", "late", "work", "work",
                "work", "flush", "flush");
    std::printf("%5s %4s %8s %7s %7s %6s %6s %6s %6s %6s %5s %7s %7s %7s %7s %7s\n", "", "pt", "ms", "p50 ms",
                "p99 ms", "mean", "worst", "mean", "worst", "blank", "ticks", "cpu p50", "cpu p99", "p99 ms",
                "p50 ms", "p99 ms");
    for (const int size : std::as_const(sizes)) {
        for (const Pace &pace : std::as_const(paces)) {
            settings.setSize(size);
            settings.setChosenWordTime(pace.wordTime);
            if (pace.wordTime == 0) {
                settings.setSpeed(pace.speed);
            }
            // The interval in nanoseconds: a word time's need not be whole milliseconds.
            const qint64 interval = settings.tickInterval();
            if (engine.timer().intervalNs() != interval) {
                std::fprintf(stderr, "pace: the timer ticks every %lld ns instead of %lld ns\n",
                             static_cast<long long>(engine.timer().intervalNs()),
                             static_cast<long long>(interval));
                return 1;
            }
            const QString paceName =
                pace.wordTime > 0 ? QString::number(settings.chosenWordTime() / 1000.0) + QLatin1Char('s')
                                  : QString::number(pace.speed);
            const QString intervalMs = pace.wordTime > 0 ? QString::number(double(interval) / 1e6, 'f', 3)
                                                         : QString::number(interval / 1000000);

            // A training stopped during its first word leaves that word in the label, so the
            // training measured next opens with a blank.
            {
                QEventLoop loop;
                running = &loop;
                QTimer poll;
                QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                    if (engine.wordCounter() >= 1 && !engine.shownWord().isEmpty()) {
                        loop.quit();
                    }
                });
                poll.start(0);
                engine.start();
                loop.exec();
                running = nullptr;
                engine.stop();
            }
            ticks.clear();
            ticks.reserve(std::size_t(words) * 80);

            QEventLoop loop;
            running = &loop;
            engine.start();
            loop.exec();
            running = nullptr;
            runEventsFor(50); // the repaint after the last tick
            closeLastTick();

            std::vector<double> intervals;
            std::vector<double> work;
            std::vector<double> workWall;
            std::vector<double> flush;
            std::vector<double> wordRatios;
            std::vector<double> blankRatios;
            double firstBlank = 0;
            int late = 0;
            qint64 wordStart = -1;
            qint64 blankStart = -1;
            bool firstWord = true;
            for (std::size_t i = 0; i < ticks.size(); ++i) {
                const Tick &tick = ticks[i];
                if (i > 0) {
                    intervals.push_back(double(tick.start - ticks[i - 1].start) / 1e6);
                }
                late += tick.ticks > 1 ? 1 : 0;
                work.push_back(double(tick.handlerCpuNs + tick.drawingCpuNs) / 1e6);
                workWall.push_back(double(tick.handlerNs + tick.drawingNs) / 1e6);
                flush.push_back(double(tick.flushNs) / 1e6);
                const bool ends = i + 1 == ticks.size(); // the picture
                if ((tick.blankBegins || ends) && wordStart >= 0) {
                    wordRatios.push_back(double(tick.start - wordStart) / (50.0 * double(interval)));
                    wordStart = -1;
                }
                if (tick.wordBegins) {
                    if (blankStart >= 0) {
                        const double ratio = double(tick.start - blankStart) / (25.0 * double(interval));
                        if (firstWord) {
                            firstBlank = ratio;
                        } else {
                            blankRatios.push_back(ratio);
                        }
                    }
                    firstWord = false;
                    blankStart = -1;
                    wordStart = tick.start;
                }
                if (tick.blankBegins || (i == 0 && !tick.wordBegins)) {
                    blankStart = tick.start;
                }
            }
            const Ratios word = summarise(wordRatios);
            const Ratios blank = summarise(blankRatios);
            std::printf(
                "%5s %4d %8s %7.3f %7.3f %6.3f %6.3f %6.3f %6.3f %6.3f %5d %7.3f %7.3f %7.3f %7.3f %7.3f\n",
                qPrintable(paceName), size, qPrintable(intervalMs), percentile(intervals, 0.5),
                percentile(intervals, 0.99), word.mean, word.worst, blank.mean, blank.worst, firstBlank, late,
                percentile(work, 0.5), percentile(work, 0.99), percentile(workWall, 0.99),
                percentile(flush, 0.5), percentile(flush, 0.99));
            std::fflush(stdout);
            if (fullScreen && (!fillsScreen(window) || window->fittedPointSize() != fittedPoints)) {
                std::fprintf(stderr,
                             "pace: the word window left full screen or its fitted size during the row above "
                             "(window %dx%d, fitted %d pt)\n",
                             window->width(), window->height(), window->fittedPointSize());
                return 1;
            }
        }
    }
    if (counted) {
        std::printf("words said: %d\n", counted->said);
    }
    std::printf("load average at the end %.2f\n", Bench::loadAverage());
    program.mainWindow()->close();
    return 0;
}
