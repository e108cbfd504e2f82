// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordfinder.h"

#include "dictionary.h"
#include "soundgroups.h"
#include "syllablesplitter.h"

#include <QFileInfo>
#include <QMetaObject>

// Runs readings and searches in the background and hands their results to the finder's own thread
// through queued calls, which need an event loop there. open() starts a reader thread for a word
// list. find() and findChanges() wrap a search as a job and leave it, with the dictionary in
// force, in a single slot that the one search thread empties. The mutex guards that slot and the
// quit flag; the state, the path and the dictionary have no lock and belong to the finder's
// thread.
WordFinder::WordFinder(const QStringList &soundGroupFiles, const QString &patternFile, QObject *parent)
    : QObject(parent), m_soundGroupFiles(soundGroupFiles),
      m_patternFile(patternFile.isEmpty() ? SyllableSplitter::dutchPatternFile() : patternFile)
{
    m_searcher = std::thread([this] { searchLoop(); });
}

WordFinder::~WordFinder()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
        // Makes the ticket of a search under way out of date, so that it can stop early. A reading
        // has no such signal, and its join waits until it is done.
        ++m_latest;
    }
    m_wake.notify_all();
    m_searcher.join();
    if (m_reader.joinable())
        m_reader.join();
}

void WordFinder::open(const QString &path)
{
    if (m_state == State::Reading) {
        // Only the last path is kept: when B and then C are asked for while A is read, A's result
        // is dropped and C is read next.
        m_nextPath = path;
        return;
    }
    startReading(path);
}

void WordFinder::startReading(const QString &path)
{
    if (m_reader.joinable())
        m_reader.join(); // it has finished: its result came back
    m_path = path;
    m_state = State::Reading;
    emit stateChanged(m_state);
    const QStringList tables = m_soundGroupFiles;
    const QString patterns = m_patternFile;
    m_reader = std::thread([this, path, tables, patterns] {
        SoundGroupTable table = SoundGroupTable::builtIn();
        for (const QString &file : tables) {
            if (!file.isEmpty() && QFileInfo::exists(file)) {
                table = SoundGroupTable::fromFile(file);
                break;
            }
        }
        auto progress = [this](int percent) {
            QMetaObject::invokeMethod(
                this, [this, percent] { emit readingProgressed(percent); }, Qt::QueuedConnection);
        };
        auto result = Dictionary::read(path, table, patterns, progress);
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result)] {
                if (!m_nextPath.isEmpty()) {
                    startReading(std::exchange(m_nextPath, QString()));
                    return;
                }
                if (result.failed()) {
                    m_problem = result.outcome().message();
                    m_dictionary.reset();
                    m_state = State::Failed;
                } else {
                    m_problem = Wording();
                    m_dictionary = result.value();
                    m_state = State::Ready;
                }
                emit stateChanged(m_state);
            },
            Qt::QueuedConnection);
    });
}

void WordFinder::find(const WordQuery &query)
{
    start([query](const Dictionary &dictionary, const WordSearch::Cancelled &cancelled) {
        return WordSearch::find(dictionary, query, cancelled);
    });
}

void WordFinder::findChanges(const QString &word, const WordQuery &query, bool taughtOnly)
{
    start([word, query, taughtOnly](const Dictionary &dictionary, const WordSearch::Cancelled &cancelled) {
        return WordSearch::changes(dictionary, word, query, taughtOnly, cancelled);
    });
}

void WordFinder::start(Job job)
{
    // A search asked for before a list is ready is dropped, not kept for later, and brings no
    // found().
    if (!m_dictionary)
        return;
    {
        const std::lock_guard lock(m_mutex);
        ++m_latest;
        m_pending = std::move(job);
        // The job holds its own reference, so a dictionary replaced or dropped meanwhile lives
        // until the search ends.
        m_pendingDictionary = m_dictionary;
    }
    m_wake.notify_all();
}

void WordFinder::searchLoop()
{
    for (;;) {
        Job job;
        std::shared_ptr<const Dictionary> dictionary;
        quint64 ticket = 0;
        {
            std::unique_lock lock(m_mutex);
            // An empty Job counts as false, so the thread sleeps again once the slot is emptied. A
            // job replaced before it is taken never runs.
            m_wake.wait(lock, [this] { return m_quit || m_pending; });
            if (m_quit)
                return;
            job = std::exchange(m_pending, Job());
            dictionary = std::exchange(m_pendingDictionary, nullptr);
            // Taken under the same lock in which start() raises the count, so the ticket belongs
            // to this very job.
            ticket = m_latest;
        }
        const auto cancelled = [this, ticket] { return m_latest.load() != ticket; };
        QList<quint32> words = job(*dictionary, cancelled);
        if (cancelled())
            continue;
        QMetaObject::invokeMethod(
            this,
            [this, ticket, words = std::move(words)] {
                // Checked again here, as a newer search may have started while this call waited in
                // the event queue.
                if (m_latest.load() == ticket)
                    emit found(words);
            },
            Qt::QueuedConnection);
    }
}
