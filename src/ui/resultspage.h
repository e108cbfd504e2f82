// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/practicelog.h"
#include "core/texts.h"
#include "core/wording.h"

#include <QStringList>
#include <QWidget>

class DisplaySettings;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class TrainingEngine;

// The results page, for the teacher: the practice log of one learner, newest first, with the words
// that learner missed most often across the trainings, and a training of those words. It reads the
// log when asked to (showLog) and shows what it read; it changes nothing in it.
//
// Its controls, by the names they carry: resultsLearnerLabel and resultsLearnerBox (the learner),
// resultsMessage (why the log cannot be read, or a hint while it holds no training),
// resultsTableLabel and resultsTable (the trainings), mostMissedLabel and mostMissedList (the words
// with how often they were missed), practiseMostMissedButton.
class ResultsPage : public QWidget
{
    Q_OBJECT
public:
    // The most-missed words a training takes when none are selected.
    static constexpr int MostMissedTrained = 20;

    ResultsPage(const Texts &texts, const DisplaySettings &settings, const TrainingEngine &engine,
                QWidget *parent = nullptr);

    // Sets every text the page shows.
    void retranslate();
    // The practice log the page shows.
    void setLogPath(const QString &path) { m_logPath = path; }
    // Reads the log again and shows it, choosing the learner of the practice page when that learner
    // has trainings in it. A log that cannot be read leaves the page empty but for why.
    void showLog();

    // The words the button trains: those selected, else the first MostMissedTrained, most missed
    // first.
    QStringList wordsToPractise() const;

signals:
    // The button asks for a training of exactly these words, in this order.
    void practiseRequested(const QStringList &words);

private:
    void fillLearners();
    void showLearner();
    void showMessage();
    void showButtonState();
    QString learnerName(int index) const;

    const Texts &m_texts;
    const DisplaySettings &m_settings;
    const TrainingEngine &m_engine;
    QString m_logPath;
    QList<PracticeRecord> m_records;
    // Why the log could not be read; empty when it was.
    Wording m_problem;
    // The practice page's learner when the log was last shown: while it stays, the page keeps the
    // learner the teacher chose here.
    QString m_settingsLearner;
    bool m_shownBefore = false;

    QLabel *m_learnerLabel;
    QComboBox *m_learnerBox;
    QLabel *m_message;
    QLabel *m_tableLabel;
    QTreeWidget *m_table;
    QLabel *m_mostMissedLabel;
    QListWidget *m_mostMissedList;
    QPushButton *m_practiseButton;
};
