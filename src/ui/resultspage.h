// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/outcome.h"
#include "core/practicelog.h"
#include "core/practiceoverview.h"
#include "core/texts.h"
#include "core/wording.h"

#include <QStringList>
#include <QWidget>

class DisplaySettings;
class OverviewSheet;
class ProgressChart;
class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLocale;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;
class TrainingEngine;

// The results page, for the teacher: the practice log of one learner over a period, optionally of
// one list: a chart of the training days (the share read well and the pace), the trainings, newest
// first, each with its score, and the words the learner missed with their last results, those still
// missed first, ranked by their recent misses; a training of those words; and the overview on
// paper (printed, or a PDF file) and the learner's lines as a CSV file. It reads the log when asked
// to (showLog) and shows what it read; it changes nothing in it.
//
// Its controls, by the names they carry: resultsLearnerLabel and resultsLearnerBox (the learner),
// resultsListLabel and resultsListBox (all lists, or one), periodFromLabel/periodFromEdit and
// periodToLabel/periodToEdit (the period), resultsMessage (why the log cannot be read, or a hint
// while it holds no training), progressChart (the chart, made when a learner is first shown, so Qt
// Charts costs the start nothing), resultsTableLabel and resultsTable (the trainings),
// mostMissedLabel and mostMissedList (the words missed), mostMissedHint (how they are ranked),
// practiseMostMissedButton, and paperButton with its menu's printAction, savePdfAction and
// exportCsvAction.
class ResultsPage : public QWidget
{
    Q_OBJECT
public:
    // The most-missed words a training takes when none are selected.
    static constexpr int MostMissedTrained = 20;

    ResultsPage(const Texts &texts, const DisplaySettings &settings, const TrainingEngine &engine,
                QWidget *parent = nullptr);
    ~ResultsPage() override;

    // Sets every text the page shows.
    void retranslate();
    // The practice log the page shows.
    void setLogPath(const QString &path) { m_logPath = path; }
    // Reads the log again and shows it, choosing the learner of the practice page when that learner
    // has trainings in it. A log that cannot be read leaves the page empty but for why.
    void showLog();

    // The words the button trains: those selected, else the first MostMissedTrained of the words
    // still missed, in their order.
    QStringList wordsToPractise() const;

    // The overview of what the page shows: the learner, the period and list chosen.
    OverviewSheet overview() const;
    // Writes the overview as a PDF file, and the learner's lines of the period and list as a CSV file.
    Outcome savePdf(const QString &path) const;
    Outcome exportCsv(const QString &path) const;

signals:
    // The button asks for a training of exactly these words, in this order.
    void practiseRequested(const QStringList &words);

private:
    void fillLearners();
    // A learner chosen: the lists and the period of that learner's trainings, then what they show.
    void showLearner();
    // The trainings of the learner, period and list chosen.
    void showSelection();
    void showMessage();
    void showButtonState();
    QString learnerName(int index) const;
    QString chosenList() const;
    QLocale locale() const;
    // The learner's records in the period and list chosen, newest first.
    QList<PracticeRecord> selection() const;
    void onPrintClicked();
    void onSavePdfClicked();
    void onExportCsvClicked();
    QString suggestedPath(const QString &extension) const;

    const Texts &m_texts;
    const DisplaySettings &m_settings;
    const TrainingEngine &m_engine;
    QString m_logPath;
    QList<PracticeRecord> m_records;
    QList<PracticeRecord> m_learnerRecords; // of the learner chosen, newest first
    QString m_shownLearner;                 // whose lists and period the boxes hold
    QDate m_shownLast;                      // that learner's last training day when it was shown
    bool m_learnerShown = false;
    // Why the log could not be read; empty when it was.
    Wording m_problem;
    // The practice page's learner when the log was last shown: while it stays, the page keeps the
    // learner the teacher chose here.
    QString m_settingsLearner;
    bool m_shownBefore = false;

    QLabel *m_learnerLabel;
    QComboBox *m_learnerBox;
    QLabel *m_listLabel;
    QComboBox *m_listBox;
    QLabel *m_fromLabel;
    QDateEdit *m_fromEdit;
    QLabel *m_toLabel;
    QDateEdit *m_toEdit;
    QLabel *m_message;
    QVBoxLayout *m_chartPlace;
    ProgressChart *m_chart = nullptr;
    QLabel *m_tableLabel;
    QTreeWidget *m_table;
    QLabel *m_mostMissedLabel;
    QTreeWidget *m_mostMissedList;
    QLabel *m_mostMissedHint;
    QPushButton *m_practiseButton;
    QToolButton *m_paperButton;
    QAction *m_printAction;
    QAction *m_pdfAction;
    QAction *m_csvAction;
};
