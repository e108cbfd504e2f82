// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "outcome.h"
#include "wordquery.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class Dictionary;

// The word finder of the program: reads its word list on a thread of its own the first time it is
// asked to, and searches it on another, so the window never waits. Only the newest search counts: a
// newer one cancels one under way, and only its words come back, on the thread the finder lives in.
class WordFinder : public QObject
{
    Q_OBJECT

public:
    enum class State
    {
        Unread,
        Reading,
        Ready,
        Failed
    };

    // `soundGroupFiles` in the order they are tried, as ReadingAids takes them; `patternFile` the
    // syllable patterns (empty: Debian's Dutch ones).
    explicit WordFinder(const QStringList &soundGroupFiles, const QString &patternFile = QString(),
                        QObject *parent = nullptr);
    ~WordFinder() override;

    // Reads the word list `path` (a reading under way finishes first, then this one starts); the
    // list read before serves the searches until the new one is ready, or is dropped when it fails.
    void open(const QString &path);
    State state() const { return m_state; }
    QString path() const { return m_path; }
    // Why the word list could not be read, when the state is Failed.
    const Wording &problem() const { return m_problem; }
    std::shared_ptr<const Dictionary> dictionary() const { return m_dictionary; }

    // Starts a search of the words that match `query`; found() brings them.
    void find(const WordQuery &query);
    // Starts a search of a wisselrijtje of `word` (WordSearch::changes); found() brings it.
    void findChanges(const QString &word, const WordQuery &query, bool taughtOnly);

signals:
    void readingProgressed(int percent);
    void stateChanged(WordFinder::State state);
    // The words of the newest search, as places in dictionary().
    void found(const QList<quint32> &words);

private:
    using Job = std::function<QList<quint32>(const Dictionary &, const WordSearch::Cancelled &)>;
    void start(Job job);
    void startReading(const QString &path);
    void searchLoop();

    QStringList m_soundGroupFiles;
    QString m_patternFile;
    State m_state = State::Unread;
    QString m_path;
    QString m_nextPath; // asked for while another was read
    Wording m_problem;
    std::shared_ptr<const Dictionary> m_dictionary;
    std::thread m_reader;

    std::mutex m_mutex; // guards the three below
    std::condition_variable m_wake;
    Job m_pending;
    std::shared_ptr<const Dictionary> m_pendingDictionary;
    bool m_quit = false;
    std::atomic<quint64> m_latest{0}; // the newest search; an older one stops when it sees it
    std::thread m_searcher;
};
