// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trainingengine.h"

#include "core/currentlist.h"
#include "core/pacetimer.h"
#include "core/trainingview.h"

#include <QRandomGenerator>

#include <algorithm>

TrainingEngine::TrainingEngine(const CurrentList &current, QObject *parent)
    : QObject(parent), m_current(current), m_timer(new PaceTimer(this))
{
    connect(m_timer, &PaceTimer::timeout, this, &TrainingEngine::tick);
}

TrainingEngine::~TrainingEngine() = default;

void TrainingEngine::setInterval(int msec)
{
    m_timer->setInterval(msec);
}

void TrainingEngine::setIntervalNs(qint64 nsec)
{
    m_timer->setIntervalNs(nsec);
}

int TrainingEngine::interval() const
{
    return m_timer->interval();
}

bool TrainingEngine::mayStart()
{
    // The check may ask the user, and another start may come while it waits.
    return !isRunning() && (!m_startCheck || m_startCheck()) && !isRunning();
}

void TrainingEngine::start()
{
    if (!mayStart()) {
        return;
    }
    // The words as the list holds them now: a list that changes later (it stops the training)
    // never changes the training's.
    begin(m_current.words().mid(0, listWordCount()));
}

void TrainingEngine::startWith(const QStringList &words)
{
    if (!mayStart()) {
        return;
    }
    begin(words.mid(0, CurrentList::MaxWords));
}

void TrainingEngine::begin(QStringList words)
{
    if (m_randomOrder) {
        // Fisher-Yates: every order equally likely.
        QRandomGenerator *random = QRandomGenerator::global();
        for (qsizetype i = words.size() - 1; i > 0; --i) {
            words.swapItemsAt(i, qsizetype(random->bounded(quint32(i + 1))));
        }
    }
    m_words = std::move(words);
    m_wordsTaken = true;
    m_marks = QList<Mark>(m_words.size(), Mark::None);
    m_shown = QList<bool>(m_words.size(), false);
    m_lastShown = 0;

    // A training always begins again at the first word; the first tick changes phase.
    m_step = 0;
    m_counter = 0;
    m_keyPending = false;
    m_areaAsked = false;
    m_wordPhase = false;
    m_bringToFront = true;
    m_state = State::Running;
    emit stateChanged(m_state);
    // Whatever the listeners do for the start (drawing the first word ahead), the ticks' grid
    // starts after it, so the first tick is on time.
    if (isRunning()) {
        m_timer->start();
    }
}

void TrainingEngine::stop()
{
    if (!isRunning()) {
        return;
    }
    if (m_paused) {
        m_paused = false;
        emit pausedChanged(false);
    }
    m_timer->stop();
    m_state = State::Stopped;
    emit stateChanged(m_state);
}

void TrainingEngine::startOrStop()
{
    if (isRunning()) {
        stop();
    } else {
        start();
    }
}

void TrainingEngine::pause()
{
    if (!isRunning() || m_paused) {
        return;
    }
    m_timer->stop();
    m_paused = true;
    emit pausedChanged(true);
}

void TrainingEngine::resume()
{
    if (!isRunning() || !m_paused) {
        return;
    }
    m_paused = false;
    emit pausedChanged(false);
    // The phase counter kept what was left of the word or blank; the ticks go on from now.
    m_timer->start();
}

void TrainingEngine::pauseOrResume()
{
    if (m_paused) {
        resume();
    } else {
        pause();
    }
}

void TrainingEngine::pauseOrNext()
{
    if (m_teacherPace && !m_paused) {
        next();
    } else {
        pauseOrResume();
    }
}

void TrainingEngine::tick(int ticks)
{
    if (!m_view || !isRunning() || m_paused) {
        return;
    }
    if (!m_areaAsked) {
        m_areaHoldsText = m_view->holdsText();
        m_areaAsked = true;
    }
    // The phases move on by every tick; what is drawn follows the phase the last one ends in.
    enum class Change
    {
        None,
        ToBlank,
        ToWord
    } change = Change::None;
    for (int i = 0; i < std::max(ticks, 1); ++i) {
        if (i > 0) {
            m_step -= StepPerTick;
        }
        if (m_step > 0) {
            continue;
        }
        // In the teacher's pace the word shown stays until a key chooses the next one.
        if (m_teacherPace && m_wordPhase && !m_keyPending) {
            m_step = WordStep;
            m_firstRun = false;
            continue;
        }
        // Words are only ever taken from places 1 to wordCount().
        if (m_counter >= wordCount() || m_counter < 0) {
            if (m_bringToFront && m_view->isWordWindowShown()) {
                emit frontWanted();
            }
            m_bringToFront = false;
            m_areaHoldsText = false;
            stop();
            m_counter = 1;
            emit listEnded();
            return;
        }
        if (m_areaHoldsText) {
            m_step = blankTicks() * StepPerTick;
            m_shownWord.clear();
            m_areaHoldsText = false;
            m_wordPhase = false;
            m_firstRun = false;
            change = Change::ToBlank;
        } else {
            m_step = WordStep;
            ++m_counter;
            m_keyPending = false;
            m_shownWord = wordAt(m_counter);
            m_lastShown = m_counter;
            m_shown[m_lastShown - 1] = true;
            m_areaHoldsText = !m_shownWord.isEmpty();
            m_wordPhase = m_areaHoldsText;
            m_firstRun = true;
            change = Change::ToWord;
        }
    }
    if (change == Change::ToBlank) {
        emit blankBegan();
    } else if (change == Change::ToWord) {
        emit wordBegan(m_shownWord);
    }
    emit drawn(m_step);
    if (m_bringToFront || !m_view->isWordWindowShown()) {
        emit frontWanted();
        m_bringToFront = false;
    }
    m_step -= StepPerTick;
}

int TrainingEngine::partsTicks() const
{
    constexpr int wordTicks = WordStep / StepPerTick;
    return m_partsShare <= 0 ? 0 : std::clamp((wordTicks * m_partsShare + 50) / 100, 1, wordTicks - 1);
}

bool TrainingEngine::showsPartsAt(int step) const
{
    // The ticks of the phase that have gone before the one drawn at `step`.
    return isRunning() && m_wordPhase && m_firstRun && (WordStep - step) / StepPerTick < partsTicks();
}

int TrainingEngine::blankTicks() const
{
    if (!m_teacherPace) {
        return BlankStep / StepPerTick;
    }
    const qint64 interval = m_timer->intervalNs();
    constexpr qint64 blank = qint64(TeacherBlankMs) * 1000000;
    return interval <= 0 ? 1 : int(std::max<qint64>(1, (blank + interval / 2) / interval));
}

int TrainingEngine::keyedWord() const
{
    return m_keyPending ? m_counter + 1 : m_counter;
}

void TrainingEngine::chooseWord(int word)
{
    // The word phase raises the counter itself, after a blank when a word is on screen.
    m_counter = word - 1;
    m_keyPending = true;
    m_step = 0;
}

void TrainingEngine::next()
{
    // Past the last word lies the end of the list.
    chooseWord(std::min(keyedWord() + 1, wordCount() + 1));
}

void TrainingEngine::previous()
{
    chooseWord(std::max(keyedWord() - 1, 1));
}

int TrainingEngine::listWordCount() const
{
    return std::clamp(m_current.wordCount(), 0, CurrentList::MaxWords);
}

int TrainingEngine::wordCount() const
{
    return m_wordsTaken ? int(m_words.size()) : listWordCount();
}

QString TrainingEngine::wordAt(int position) const
{
    if (position < 1 || position > wordCount()) {
        return QString();
    }
    return m_wordsTaken ? m_words.at(position - 1) : m_current.words().at(position - 1);
}

int TrainingEngine::markableWord() const
{
    return isRunning() ? m_lastShown : 0;
}

void TrainingEngine::mark(Mark mark)
{
    const int position = markableWord();
    if (position < 1 || m_marks.at(position - 1) == mark) {
        return;
    }
    m_marks[position - 1] = mark;
    emit marked(position, mark);
}

TrainingEngine::Mark TrainingEngine::markOf(int position) const
{
    return position >= 1 && position <= m_marks.size() ? m_marks.at(position - 1) : Mark::None;
}

bool TrainingEngine::hasMarks() const
{
    return std::any_of(m_marks.cbegin(), m_marks.cend(), [](Mark mark) { return mark != Mark::None; });
}

TrainingEngine::Summary TrainingEngine::summary() const
{
    Summary summary;
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        summary.shown += m_shown.at(i) ? 1 : 0;
        switch (m_marks.at(i)) {
        case Mark::Read:
            ++summary.read;
            if (!summary.readWords.contains(m_words.at(i))) {
                summary.readWords.append(m_words.at(i));
            }
            break;
        case Mark::Missed:
            ++summary.missed;
            if (!summary.missedWords.contains(m_words.at(i))) {
                summary.missedWords.append(m_words.at(i));
            }
            break;
        case Mark::None:
            ++summary.unmarked;
            break;
        }
    }
    return summary;
}
