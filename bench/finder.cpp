// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// finder: how long the word finder takes to read and split a whole word list, how much memory the
// read list holds, and how long its searches take.
//
//   finder [--file PATH] [--runs N] [--reads N]
//
//   --file   the word list (default Debian's Dutch one, /usr/share/dict/dutch, from wdutch)
//   --runs   how often each search runs (default 201)
//   --reads  how often the list is read (default 3); the first read gives the memory
//
// Table 1, reading: for every read, the time of Dictionary::read in ms (the file read, decoded,
// every word once, each split into sound groups and syllables on several threads), the resident
// memory (VmRSS) before and after it in MiB and what it added, and the bytes the dictionary holds by
// its own count. Each read after the first frees the one before it first, so its memory column
// shows what a reading leaves behind once it has been read before.
//
// Table 2, searches over the whole list with the groups of kern 1 to 3 taught (m r v i s aa p e t
// ee n b oo d oe k ij z), for each structure and "any": the words found, and the median and the
// 99th percentile of the search's time in ms over the runs. Then the same with this week's group
// required ("k"), up to 6 letters, and a wisselrijtje with and without the taught groups.
//
// The machine's load average is printed at the start and the end.

#include "benchsupport.h"
#include "core/dictionary.h"
#include "core/soundgroups.h"
#include "core/syllablesplitter.h"
#include "core/wordquery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

struct Timing
{
    double median = 0;
    double p99 = 0;
};

Timing timed(int runs, const std::function<void()> &run)
{
    std::vector<double> times;
    times.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) {
        return times[std::min(times.size() - 1, size_t(share * double(times.size() - 1) + 0.5))];
    };
    return {at(0.5), at(0.99)};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QString path = Dictionary::dutchWordList();
    int runs = 201;
    int reads = 3;
    const QStringList arguments = app.arguments();
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == u"--file")
            path = arguments.at(i + 1);
        else if (arguments.at(i) == u"--runs")
            runs = std::max(1, arguments.at(i + 1).toInt());
        else if (arguments.at(i) == u"--reads")
            reads = std::max(1, arguments.at(i + 1).toInt());
    }

    std::printf("finder: %s, load average %.2f\n", qPrintable(path), Bench::loadAverage());
    const SoundGroupTable table = SoundGroupTable::builtIn();
    const QString patterns = SyllableSplitter::dutchPatternFile();

    std::printf("\n%4s %8s %9s %9s %9s %9s %8s %6s\n", "read", "time ms", "rss MiB", "rss MiB", "added",
                "held", "words", "twice");
    std::printf("%4s %8s %9s %9s %9s %9s %8s %6s\n", "", "", "before", "after", "MiB", "MiB", "", "");
    std::shared_ptr<const Dictionary> dictionary;
    for (int read = 1; read <= reads; ++read) {
        dictionary.reset();
        const double before = residentMiB();
        QElapsedTimer timer;
        timer.start();
        auto result = Dictionary::read(path, table, patterns);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (result.failed()) {
            std::fprintf(stderr, "finder: %s cannot be read\n", qPrintable(path));
            return 1;
        }
        dictionary = result.value();
        const double after = residentMiB();
        std::printf("%4d %8.1f %9.1f %9.1f %9.1f %9.1f %8lld %6lld\n", read, ms, before, after,
                    after - before, double(dictionary->memoryUsed()) / (1024.0 * 1024.0),
                    qlonglong(dictionary->size()), qlonglong(dictionary->duplicates()));
    }

    const QStringList kern13 =
        WordQuery::groupsIn(QStringLiteral("m r v i s aa p e t ee n b oo d oe k ij z"));
    struct Row
    {
        QString name;
        WordQuery query;
    };
    std::vector<Row> rows;
    for (const char *pattern : {"mk", "km", "mkm", "mmkm", "mkmm", "mmkmm"}) {
        WordQuery query;
        query.taught = kern13;
        query.patterns = {QString::fromLatin1(pattern)};
        rows.push_back({QString::fromLatin1(pattern), query});
    }
    WordQuery any;
    any.taught = kern13;
    rows.push_back({QStringLiteral("any"), any});
    WordQuery required = any;
    required.required = QStringLiteral("k");
    rows.push_back({QStringLiteral("any, k in it"), required});
    WordQuery shortWords = required;
    shortWords.longest = 6;
    shortWords.syllables = 2;
    rows.push_back({QStringLiteral("2 syll, <= 6, k"), shortWords});
    WordQuery everything;
    rows.push_back({QStringLiteral("nothing taught"), everything});

    std::printf("\nsearches, kern 1-3 taught, %d runs each\n", runs);
    std::printf("%-16s %8s %8s %8s\n", "structure", "found", "p50 ms", "p99 ms");
    for (const Row &row : rows) {
        qsizetype found = 0;
        const Timing timing = timed(runs, [&] { found = WordSearch::find(*dictionary, row.query).size(); });
        std::printf("%-16s %8lld %8.2f %8.2f\n", qPrintable(row.name), qlonglong(found), timing.median,
                    timing.p99);
    }
    for (const bool taughtOnly : {false, true}) {
        qsizetype found = 0;
        const Timing timing = timed(runs, [&] {
            found = WordSearch::changes(*dictionary, QStringLiteral("kam"), any, taughtOnly).size();
        });
        std::printf("%-16s %8lld %8.2f %8.2f\n", taughtOnly ? "wissel kam, kern" : "wissel kam",
                    qlonglong(found), timing.median, timing.p99);
    }
    std::printf("\nload average at the end %.2f\n", Bench::loadAverage());
    return 0;
}
