// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultspage.h"

#include "core/displaysettings.h"
#include "core/trainingengine.h"
#include "ui/controlnames.h"
#include "ui/formfont.h"
#include "ui/mnemonics.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

namespace {

enum Column
{
    WhenColumn,
    LevelColumn,
    ListColumn,
    PaceColumn,
    ShownColumn,
    ReadColumn,
    MissedColumn,
    MissedWordsColumn,
    ColumnCount
};

// The word a most-missed entry stands for; its text adds how often.
constexpr int WordRole = Qt::UserRole;

} // namespace

ResultsPage::ResultsPage(const Texts &texts, const DisplaySettings &settings, const TrainingEngine &engine,
                         QWidget *parent)
    : QWidget(parent), m_texts(texts), m_settings(settings), m_engine(engine)
{
    setFont(formFont(13, false));
    m_learnerLabel = new QLabel(this);
    m_learnerLabel->setFont(formFont(13, true));
    m_learnerBox = new QComboBox(this);
    m_learnerBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_learnerBox->setMinimumWidth(160);
    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->hide();
    m_tableLabel = new QLabel(this);
    m_tableLabel->setFont(formFont(13, true));
    m_table = new QTreeWidget(this);
    m_table->setColumnCount(ColumnCount);
    m_table->setRootIsDecorated(false);
    m_table->setUniformRowHeights(true);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setMinimumHeight(80);
    m_table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->header()->setStretchLastSection(true);
    m_table->header()->setSectionsMovable(false);
    m_mostMissedLabel = new QLabel(this);
    m_mostMissedLabel->setFont(formFont(13, true));
    m_mostMissedList = new QListWidget(this);
    m_mostMissedList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_mostMissedList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_mostMissedList->setMinimumSize(150, 80);
    m_mostMissedList->setMaximumWidth(220); // the trainings take the rest
    m_practiseButton = new QPushButton(this);
    m_practiseButton->setMinimumHeight(30);

    m_learnerLabel->setBuddy(m_learnerBox);
    m_tableLabel->setBuddy(m_table);
    m_mostMissedLabel->setBuddy(m_mostMissedList);

    nameControls({
        {m_learnerLabel, "resultsLearnerLabel"},
        {m_learnerBox, "resultsLearnerBox"},
        {m_message, "resultsMessage"},
        {m_tableLabel, "resultsTableLabel"},
        {m_table, "resultsTable"},
        {m_mostMissedLabel, "mostMissedLabel"},
        {m_mostMissedList, "mostMissedList"},
        {m_practiseButton, "practiseMostMissedButton"},
    });

    // The learner at the top, then what is to be said of the log, the trainings below it taking
    // what room there is, and the most-missed words beside them with their button.
    auto *learnerRow = new QHBoxLayout;
    learnerRow->setSpacing(8);
    learnerRow->addWidget(m_learnerLabel);
    learnerRow->addWidget(m_learnerBox);
    learnerRow->addStretch(1);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->addLayout(learnerRow, 0, 0, 1, 2);
    grid->addWidget(m_message, 1, 0, 1, 2);
    grid->addWidget(m_tableLabel, 2, 0);
    grid->addWidget(m_mostMissedLabel, 2, 1);
    grid->addWidget(m_table, 3, 0);
    grid->addWidget(m_mostMissedList, 3, 1);
    grid->addWidget(m_practiseButton, 4, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(3, 1);
    setTabOrder(m_learnerBox, m_table);
    setTabOrder(m_table, m_mostMissedList);
    setTabOrder(m_mostMissedList, m_practiseButton);

    connect(m_learnerBox, &QComboBox::currentIndexChanged, this, &ResultsPage::showLearner);
    connect(m_practiseButton, &QPushButton::clicked, this, [this] {
        const QStringList words = wordsToPractise();
        if (!words.isEmpty()) {
            emit practiseRequested(words);
        }
    });
    connect(&m_engine, &TrainingEngine::stateChanged, this, &ResultsPage::showButtonState);

    retranslate();
}

void ResultsPage::retranslate()
{
    Mnemonics::setTexts({
        {m_learnerLabel, m_texts.text(Text::Learner) + QLatin1Char(':')},
        {m_tableLabel, m_texts.text(Text::Trainings)},
        {m_mostMissedLabel, m_texts.text(Text::MostMissed)},
        {m_practiseButton, m_texts.text(Text::PractiseMostMissed)},
    });
    m_learnerBox->setAccessibleName(Mnemonics::controlName(m_texts.text(Text::Learner)));
    m_table->setAccessibleName(Mnemonics::controlName(m_texts.text(Text::Trainings)));
    m_mostMissedList->setAccessibleName(Mnemonics::controlName(m_texts.text(Text::MostMissed)));
    m_practiseButton->setAccessibleName(m_texts.text(Text::PractiseMostMissed));
    m_table->setHeaderLabels({m_texts.text(Text::WhenColumn), m_texts.text(Text::LevelColumn),
                              m_texts.text(Text::ListColumn), m_texts.text(Text::PaceColumn),
                              m_texts.text(Text::ShownColumn), m_texts.text(Text::ReadColumn),
                              m_texts.text(Text::MissedColumn), m_texts.text(Text::MissedWordsColumn)});
    for (int i = 0; i < m_learnerBox->count(); ++i) {
        if (learnerName(i).isEmpty()) {
            m_learnerBox->setItemText(i, m_texts.text(Text::NoLearnerName));
        }
    }
    showMessage();
    // The seconds with the decimal separator of the new language.
    showLearner();
}

void ResultsPage::showLog()
{
    Result<QList<PracticeRecord>> log = PracticeLog::read(m_logPath);
    m_problem = log.outcome().message();
    m_records = std::move(log).value();
    fillLearners();
    showMessage();
    showLearner();
}

QString ResultsPage::learnerName(int index) const
{
    return m_learnerBox->itemData(index).toString();
}

void ResultsPage::fillLearners()
{
    // The practice page's learner when it changed since the log was last shown (or at the first
    // showing); else the learner chosen here; else the first.
    QStringList wanted;
    const QString settingsLearner = m_settings.learner().trimmed();
    if (!m_shownBefore || settingsLearner != m_settingsLearner) {
        wanted.append(settingsLearner);
    }
    if (m_learnerBox->currentIndex() >= 0) {
        wanted.append(learnerName(m_learnerBox->currentIndex()));
    }
    m_shownBefore = true;
    m_settingsLearner = settingsLearner;

    const QSignalBlocker blocker(m_learnerBox);
    m_learnerBox->clear();
    for (const QString &name : PracticeLog::learners(m_records)) {
        m_learnerBox->addItem(name, name);
    }
    const bool unnamed = std::any_of(m_records.cbegin(), m_records.cend(), [](const PracticeRecord &record) {
        return record.learner.trimmed().isEmpty();
    });
    if (unnamed) {
        m_learnerBox->addItem(m_texts.text(Text::NoLearnerName), QString());
    }
    int chosen = m_learnerBox->count() > 0 ? 0 : -1;
    for (auto name = wanted.crbegin(); name != wanted.crend(); ++name) {
        for (int i = 0; i < m_learnerBox->count(); ++i) {
            if (learnerName(i).compare(*name, Qt::CaseInsensitive) == 0) {
                chosen = i;
            }
        }
    }
    m_learnerBox->setCurrentIndex(chosen);
    m_learnerBox->setEnabled(m_learnerBox->count() > 1);
}

void ResultsPage::showLearner()
{
    m_table->clear();
    m_mostMissedList->clear();
    const int index = m_learnerBox->currentIndex();
    if (index >= 0) {
        const QList<PracticeRecord> records = PracticeLog::ofLearner(m_records, learnerName(index));
        const QLocale locale(m_settings.language().isEmpty() ? QStringLiteral("nl") : m_settings.language());
        QList<QTreeWidgetItem *> rows;
        rows.reserve(records.size());
        for (const PracticeRecord &record : records) {
            auto *row = new QTreeWidgetItem;
            row->setText(WhenColumn, record.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
            row->setText(LevelColumn, record.level);
            // The words a learner missed most often (and the missed words of such a training, which
            // have no level either: a list always has one) are named in the language in force,
            // whatever language the log was written in.
            const bool mostMissed = record.kind != PracticeRecord::Kind::List && record.level.isEmpty();
            row->setText(ListColumn, mostMissed ? m_texts.text(Text::MostMissedList) : record.list);
            // Empty for a training in the teacher's pace.
            if (record.secondsPerWord > 0) {
                row->setText(PaceColumn, locale.toString(record.secondsPerWord, 'f', 1));
            }
            row->setText(ShownColumn, locale.toString(record.shown));
            row->setText(ReadColumn, locale.toString(record.read));
            row->setText(MissedColumn, locale.toString(record.missed));
            row->setText(MissedWordsColumn, record.missedWords.join(QStringLiteral(", ")));
            for (const int column : {PaceColumn, ShownColumn, ReadColumn, MissedColumn}) {
                row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
            }
            rows.append(row);
        }
        m_table->addTopLevelItems(rows);
        for (const auto &[word, count] : PracticeLog::mostMissed(records)) {
            auto *item = new QListWidgetItem(QStringLiteral("%1  %2×").arg(word, locale.toString(count)));
            item->setData(WordRole, word);
            m_mostMissedList->addItem(item);
        }
    }
    showButtonState();
}

void ResultsPage::showMessage()
{
    // Why the log cannot be read; else, while it holds no training, how trainings come into it.
    QString text;
    if (!m_problem.isEmpty()) {
        text = m_problem.toString(m_texts);
    } else if (m_records.isEmpty()) {
        text = m_texts.text(Text::NoResults);
    }
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

void ResultsPage::showButtonState()
{
    m_practiseButton->setEnabled(m_mostMissedList->count() > 0 && !m_engine.isRunning());
}

QStringList ResultsPage::wordsToPractise() const
{
    QStringList selected;
    QStringList top;
    for (int row = 0; row < m_mostMissedList->count(); ++row) {
        const QListWidgetItem *item = m_mostMissedList->item(row);
        const QString word = item->data(WordRole).toString();
        if (item->isSelected()) {
            selected.append(word);
        }
        if (row < MostMissedTrained) {
            top.append(word);
        }
    }
    return selected.isEmpty() ? top : selected;
}
