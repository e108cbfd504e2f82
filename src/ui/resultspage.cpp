// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultspage.h"

#include "core/displaysettings.h"
#include "core/trainingengine.h"
#include "ui/controlnames.h"
#include "ui/formfont.h"
#include "ui/messages.h"
#include "ui/mnemonics.h"
#include "ui/overviewsheet.h"
#include "ui/progresschart.h"
#include "ui/resultsmodule.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPageLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The columns of the words missed.
enum WordColumn
{
    // The order of these values is the order of the headings in retranslate() and of the cells in
    // showSelection(); a column added here needs its text at the same place in both.
    WordColumn,
    RecentColumn,
    TriedColumn,
    ReadColumn,
    MissedColumn,
    // Comes last, so it equals the number of columns before it, now 5.
    WordColumnCount
};

// The word a row of the words missed stands for, and whether it is still missed.
constexpr int WordRole = Qt::UserRole;
// Set by showSelection() and read by wordsToPractise(), so that the greying of a row and the
// choice of words to train rest on the same answer.
constexpr int StillMissedRole = Qt::UserRole + 1;

// The settings the two tables share. Columns and selection mode are left to the caller, and the
// headings come with the language.
QTreeWidget *makeTable(QWidget *parent)
{
    auto *table = new QTreeWidget(parent);
    table->setRootIsDecorated(false);
    // Qt then measures one row and uses its height for the others, so no row may be made taller
    // than the rest.
    table->setUniformRowHeights(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setMinimumHeight(80);
    table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->header()->setStretchLastSection(true);
    table->header()->setSectionsMovable(false);
    return table;
}

// The display format is not set here: it depends on the language, and retranslate() sets it.
QDateEdit *makeDateEdit(QWidget *parent)
{
    auto *edit = new QDateEdit(parent);
    edit->setCalendarPopup(true);
    return edit;
}

// A file name without the characters a file system refuses.
QString fileName(const QString &base, const QString &extension)
{
    // For example, "a/b: c" with ".pdf" becomes "a_b_ c.pdf". Blanks go from the ends of the base
    // only, and the extension is added as given.
    QString name = base.trimmed();
    for (QChar &c : name) {
        // Below 0x20 are the control characters, such as tab and line break; they are replaced
        // like the listed signs.
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c)) {
            c = QLatin1Char('_');
        }
    }
    return name + extension;
}

} // namespace

// Builds the page without any text and without a log: retranslate() at the end gives the words,
// and showLog() later brings the records. The page keeps references to the texts, settings and
// engine, so these must outlive it.
ResultsPage::ResultsPage(const Texts &texts, const DisplaySettings &settings, const TrainingEngine &engine,
                         QWidget *parent)
    : QWidget(parent), m_texts(texts), m_settings(settings), m_engine(engine)
{
    // The child widgets inherit this font; the bold labels and the hint set their own.
    setFont(formFont(13, false));
    auto boldLabel = [this] {
        auto *label = new QLabel(this);
        label->setFont(formFont(13, true));
        return label;
    };
    m_learnerLabel = boldLabel();
    m_learnerBox = new QComboBox(this);
    m_learnerBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_learnerBox->setMinimumWidth(140);
    m_listLabel = boldLabel();
    m_listBox = new QComboBox(this);
    m_listBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_listBox->setMinimumWidth(120);
    m_fromLabel = boldLabel();
    m_fromEdit = makeDateEdit(this);
    m_toLabel = boldLabel();
    m_toEdit = makeDateEdit(this);
    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    // Lets the user copy the message, for instance the reason why the log could not be read.
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->hide();
    m_tableLabel = boldLabel();
    m_table = makeTable(this);
    // Must match the number of headings and cells that OverviewSheet gives for a training.
    m_table->setColumnCount(8);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_mostMissedLabel = boldLabel();
    m_mostMissedList = makeTable(this);
    m_mostMissedList->setColumnCount(WordColumnCount);
    // Several words can be picked here, and wordsToPractise() then takes the picked ones in place
    // of its own choice.
    m_mostMissedList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_mostMissedList->setMinimumWidth(220);
    m_mostMissedHint = new QLabel(this);
    m_mostMissedHint->setWordWrap(true);
    m_mostMissedHint->setFont(formFont(11, false));
    m_practiseButton = new QPushButton(this);
    m_practiseButton->setMinimumHeight(30);
    // The overview on paper and the export: one button with its three choices, so the page fits a
    // small screen.
    m_paperButton = new QToolButton(this);
    // The button has no action of its own, so a press opens the menu at once.
    m_paperButton->setPopupMode(QToolButton::InstantPopup);
    m_paperButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_paperButton->setMinimumHeight(26);
    auto *paperMenu = new QMenu(m_paperButton);
    // The actions start without text; retranslate() fills it in, as it must again after a change
    // of language.
    m_printAction = paperMenu->addAction(QString(), this, &ResultsPage::onPrintClicked);
    m_pdfAction = paperMenu->addAction(QString(), this, &ResultsPage::onSavePdfClicked);
    m_csvAction = paperMenu->addAction(QString(), this, &ResultsPage::onExportCsvClicked);
    m_printAction->setObjectName(QStringLiteral("printAction"));
    m_pdfAction->setObjectName(QStringLiteral("savePdfAction"));
    m_csvAction->setObjectName(QStringLiteral("exportCsvAction"));
    m_paperButton->setMenu(paperMenu);
    // The chart comes into its place when a learner is first shown.
    auto *chartPlace = new QWidget(this);
    chartPlace->setMinimumHeight(100);
    m_chartPlace = new QVBoxLayout(chartPlace);
    m_chartPlace->setContentsMargins(0, 0, 0, 0);

    // The access letter in a label's text moves the focus to its buddy, since the boxes, date
    // fields and tables have no text to carry one.
    m_learnerLabel->setBuddy(m_learnerBox);
    m_listLabel->setBuddy(m_listBox);
    m_fromLabel->setBuddy(m_fromEdit);
    m_toLabel->setBuddy(m_toEdit);
    m_tableLabel->setBuddy(m_table);
    m_mostMissedLabel->setBuddy(m_mostMissedList);

    nameControls({
        {m_learnerLabel, "resultsLearnerLabel"},
        {m_learnerBox, "resultsLearnerBox"},
        {m_listLabel, "resultsListLabel"},
        {m_listBox, "resultsListBox"},
        {m_fromLabel, "periodFromLabel"},
        {m_fromEdit, "periodFromEdit"},
        {m_toLabel, "periodToLabel"},
        {m_toEdit, "periodToEdit"},
        {m_message, "resultsMessage"},
        {chartPlace, "progressChartPlace"},
        {m_tableLabel, "resultsTableLabel"},
        {m_table, "resultsTable"},
        {m_mostMissedLabel, "mostMissedLabel"},
        {m_mostMissedList, "mostMissedList"},
        {m_mostMissedHint, "mostMissedHint"},
        {m_practiseButton, "practiseMostMissedButton"},
        {m_paperButton, "paperButton"},
    });

    // At the top what is shown: the learner and the list, the period with the button for paper; then
    // what is to be said of the log. Below, the chart over the trainings, and beside them the words
    // missed with their button.
    auto *choiceRow = new QHBoxLayout;
    choiceRow->setSpacing(8);
    choiceRow->addWidget(m_learnerLabel);
    choiceRow->addWidget(m_learnerBox);
    choiceRow->addSpacing(8);
    choiceRow->addWidget(m_listLabel);
    choiceRow->addWidget(m_listBox);
    choiceRow->addStretch(1);
    auto *periodRow = new QHBoxLayout;
    periodRow->setSpacing(8);
    periodRow->addWidget(m_fromLabel);
    periodRow->addWidget(m_fromEdit);
    periodRow->addWidget(m_toLabel);
    periodRow->addWidget(m_toEdit);
    periodRow->addStretch(1);
    periodRow->addWidget(m_paperButton);
    auto *left = new QVBoxLayout;
    left->setSpacing(6);
    // The stretch factors share the height of this column about 3 to 2 between chart and table, as
    // long as their minimum heights are met.
    left->addWidget(chartPlace, 3);
    left->addWidget(m_tableLabel);
    left->addWidget(m_table, 2);
    auto *right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(m_mostMissedLabel);
    right->addWidget(m_mostMissedList, 1);
    right->addWidget(m_mostMissedHint);
    right->addWidget(m_practiseButton);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(10);
    columns->addLayout(left, 5);
    columns->addLayout(right, 2);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->setSpacing(6);
    page->addLayout(choiceRow);
    page->addLayout(periodRow);
    page->addLayout(periodRow);
    page->addWidget(m_message);
    // The only stretch among the rows, so height gained by enlarging the window goes to the chart
    // and tables.
    page->addLayout(columns, 1);

    // Each call puts its second control right after its first, so the calls must form a chain in
    // this order. Without them Tab would follow the order of creation and reach the paper button
    // after the practise button.
    setTabOrder(m_learnerBox, m_listBox);
    setTabOrder(m_listBox, m_fromEdit);
    setTabOrder(m_fromEdit, m_toEdit);
    setTabOrder(m_toEdit, m_paperButton);
    setTabOrder(m_paperButton, m_table);
    setTabOrder(m_table, m_mostMissedList);
    setTabOrder(m_mostMissedList, m_practiseButton);

    // A new learner changes the records themselves, so it takes the longer path through
    // showLearner(); a new list or date only filters the records already held and goes to
    // showSelection().
    connect(m_learnerBox, &QComboBox::currentIndexChanged, this, &ResultsPage::showLearner);
    connect(m_listBox, &QComboBox::currentIndexChanged, this, &ResultsPage::showSelection);
    connect(m_fromEdit, &QDateEdit::dateChanged, this, &ResultsPage::showSelection);
    connect(m_toEdit, &QDateEdit::dateChanged, this, &ResultsPage::showSelection);
    connect(m_practiseButton, &QPushButton::clicked, this, [this] {
        // The words are worked out at the click, from the rows and the selection as they are then,
        // and an empty list is not passed on.
        const QStringList words = wordsToPractise();
        if (!words.isEmpty()) {
            emit practiseRequested(words);
        }
    });
    // Trainings start and end outside this page, so the practise button has to follow the engine.
    connect(&m_engine, &TrainingEngine::stateChanged, this, &ResultsPage::showButtonState);

    // Comes last because it writes to nearly every control made above and ends by filling the
    // tables, which are still empty at this point.
    retranslate();
}

ResultsPage::~ResultsPage() = default;

// Hides QWidget::locale(), so that numbers and dates follow the language of the program and not
// that of the system. With no language set it falls back to Dutch.
QLocale ResultsPage::locale() const
{
    return QLocale(m_settings.language().isEmpty() ? QStringLiteral("nl") : m_settings.language());
}

// Puts the page in the language in force; to be called again whenever that changes. It keeps the
// learner, list and period chosen, but rebuilds the table rows, so a selection of words is lost.
void ResultsPage::retranslate()
{
    Mnemonics::setTexts({
        {m_learnerLabel, m_texts.text(Text::Learner) + QLatin1Char(':')},
        {m_listLabel, m_texts.text(Text::List)},
        {m_fromLabel, m_texts.text(Text::PeriodFrom)},
        {m_toLabel, m_texts.text(Text::PeriodTo)},
        {m_tableLabel, m_texts.text(Text::Trainings)},
        {m_paperButton, m_texts.text(Text::PaperButton)},
        {m_mostMissedLabel, m_texts.text(Text::MostMissed)},
        {m_practiseButton, m_texts.text(Text::PractiseMostMissed)},
    });
    m_learnerBox->setAccessibleName(Mnemonics::controlName(m_texts.text(Text::Learner)));
    m_listBox->setAccessibleName(Mnemonics::controlName(m_texts.text(Text::List)));
    m_fromEdit->setAccessibleName(Mnemonics::controlName(m_texts.text(Text::PeriodFrom)));
    m_toEdit->setAccessibleName(Mnemonics::controlName(m_texts.text(Text::PeriodTo)));
    m_table->setAccessibleName(Mnemonics::controlName(m_texts.text(Text::Trainings)));
    m_mostMissedList->setAccessibleName(Mnemonics::controlName(m_texts.text(Text::MostMissed)));
    // Read back from the button, so this has to come after setTexts() has given it the new text.
    m_practiseButton->setAccessibleName(Mnemonics::controlName(m_practiseButton->text()));
    m_paperButton->setAccessibleName(Mnemonics::controlName(m_paperButton->text()));
    // The choices of the menu, each with a letter of its own.
    QString taken;
    m_printAction->setText(Mnemonics::mark(m_texts.text(Text::PrintButton), &taken));
    m_pdfAction->setText(Mnemonics::mark(m_texts.text(Text::SavePdfButton), &taken));
    m_csvAction->setText(Mnemonics::mark(m_texts.text(Text::ExportCsvButton), &taken));
    const QString dateFormat = locale().dateFormat(QLocale::ShortFormat);
    // A short format without "yyyy" is replaced, as a year of two digits leaves the century open.
    // With "d/M/yy" 5 March 2026 is therefore shown as 05-03-2026, while "dd/MM/yyyy" is kept and
    // gives 05/03/2026.
    for (QDateEdit *edit : {m_fromEdit, m_toEdit}) {
        edit->setLocale(locale());
        edit->setDisplayFormat(dateFormat.contains(QStringLiteral("yyyy")) ? dateFormat
                                                                           : QStringLiteral("dd-MM-yyyy"));
    }
    m_table->setHeaderLabels(OverviewSheet::trainingHeadings(m_texts));
    m_mostMissedList->setHeaderLabels({m_texts.text(Text::WordColumn), m_texts.text(Text::RecentColumn),
                                       m_texts.text(Text::TriedColumn), m_texts.text(Text::ReadColumn),
                                       m_texts.text(Text::MissedColumn)});
    // The numbers come from the constants of PracticeOverview, so the explanation changes along
    // with them.
    const QString hint = Wording(Text::MostMissedHint, {QString::number(PracticeOverview::RecentTries),
                                                        QString::number(PracticeOverview::LearnedInARow)})
                             .toString(m_texts);
    m_mostMissedHint->setText(hint);
    m_mostMissedList->setToolTip(hint);
    // The entry for trainings without a name is recognised by its empty data, and its label is the
    // one to translate. Changing the text leaves the current index alone, so no other learner gets
    // chosen.
    for (int i = 0; i < m_learnerBox->count(); ++i) {
        if (learnerName(i).isEmpty()) {
            m_learnerBox->setItemText(i, m_texts.text(Text::NoLearnerName));
        }
    }
    // Entry 0 stands for all lists once showLearner() has filled the box; before that the box is
    // empty and there is nothing to rename.
    if (m_listBox->count() > 0) {
        m_listBox->setItemText(0, m_texts.text(Text::AllLists));
    }
    showMessage();
    // The seconds with the decimal separator of the new language, the chart in its words.
    showSelection();
}

// Reads the log afresh and brings the whole page up to date, keeping the user's choices where they
// still apply. The steps build on each other: records, then the learners found in them, then the
// learner chosen.
void ResultsPage::showLog()
{
    Result<QList<PracticeRecord>> log = PracticeLog::read(m_logPath);
    // Taken before the next line moves the value out of the result. The message stays in m_problem
    // as a Wording, so showMessage() can put it in another language later.
    m_problem = log.outcome().message();
    m_records = std::move(log).value();
    fillLearners();
    showMessage();
    // Called by hand because fillLearners() blocks the signal that would otherwise lead here, and
    // needed even when the same learner stays chosen, as the records may be new.
    showLearner();
}

// Gives the name stored with the entry, not the text shown. It is empty for the entry without a
// name, but also for an index of -1, so callers that must tell these apart check the index first.
QString ResultsPage::learnerName(int index) const
{
    return m_learnerBox->itemData(index).toString();
}

// An empty result means no filter: either the first entry, all lists, is chosen or the box is
// still empty.
QString ResultsPage::chosenList() const
{
    return m_listBox->currentIndex() > 0 ? m_listBox->currentData().toString() : QString();
}

// Fills the learner box from m_records and chooses an entry without telling anyone; the caller has
// to follow with showLearner().
void ResultsPage::fillLearners()
{
    // The practice page's learner when it changed since the log was last shown (or at the first
    // showing); else the learner chosen here; else the first.
    QStringList wanted;
    const QString settingsLearner = m_settings.learner().trimmed();
    // Comparing with the name seen last time lets a choice made on this page stand until the
    // practice page's learner changes again.
    if (!m_shownBefore || settingsLearner != m_settingsLearner) {
        wanted.append(settingsLearner);
    }
    if (m_learnerBox->currentIndex() >= 0) {
        wanted.append(learnerName(m_learnerBox->currentIndex()));
    }
    m_shownBefore = true;
    m_settingsLearner = settingsLearner;

    // clear() and the first addItem() change the current index, which would run showLearner() on a
    // box that is half filled.
    const QSignalBlocker blocker(m_learnerBox);
    m_learnerBox->clear();
    for (const QString &name : PracticeLog::learners(m_records)) {
        m_learnerBox->addItem(name, name);
    }
    // A name of blanks counts as no name. Such records share one entry at the end, with empty
    // data.
    const bool unnamed = std::any_of(m_records.cbegin(), m_records.cend(), [](const PracticeRecord &record) {
        return record.learner.trimmed().isEmpty();
    });
    if (unnamed) {
        m_learnerBox->addItem(m_texts.text(Text::NoLearnerName), QString());
    }
    int chosen = m_learnerBox->count() > 0 ? 0 : -1;
    // Goes from the least wanted name to the most wanted, so a later match overrides an earlier
    // one. With "Learner 1" in the settings and "Learner 2" chosen here, entry 2 is picked first
    // and then replaced by entry 1; if "Learner 1" is not in the box, "Learner 2" stays. An empty
    // name in the settings matches the entry without a name.
    for (auto name = wanted.crbegin(); name != wanted.crend(); ++name) {
        for (int i = 0; i < m_learnerBox->count(); ++i) {
            if (learnerName(i).compare(*name, Qt::CaseInsensitive) == 0) {
                chosen = i;
            }
        }
    }
    // This is -1 when the log gave no learner at all, and showLearner() then shows an empty page.
    m_learnerBox->setCurrentIndex(chosen);
    m_learnerBox->setEnabled(m_learnerBox->count() > 1);
}

// Takes the chosen learner's records out of the log and sets up the list and period to go with
// them, then shows the result. It runs both when the user picks a learner and after the log was
// read again.
void ResultsPage::showLearner()
{
    const int index = m_learnerBox->currentIndex();
    const QString learner = index >= 0 ? learnerName(index) : QString();
    m_learnerRecords = index >= 0 ? PracticeLog::ofLearner(m_records, learner) : QList<PracticeRecord>();
    const auto [first, last] = PracticeOverview::span(m_learnerRecords);
    // m_learnerShown is needed beside the name, since m_shownLearner is empty both for the learner
    // without a name and when nobody has been shown.
    const bool sameLearner =
        m_learnerShown && index >= 0 && learner.compare(m_shownLearner, Qt::CaseInsensitive) == 0;
    {
        // The same learner again (a training was added) keeps the list and the period chosen; a
        // period up to the last training day goes on to the new last day.
        const QSignalBlocker listBlocker(m_listBox);
        // Without the blockers, setting the first date would already filter and redraw the page
        // with the new start and the old end.
        const QSignalBlocker fromBlocker(m_fromEdit);
        const QSignalBlocker toBlocker(m_toEdit);
        // Has to be read before the box is cleared. For another learner it is empty, which leads
        // back to all lists.
        const QString list = sameLearner ? chosenList() : QString();
        m_listBox->clear();
        m_listBox->addItem(m_texts.text(Text::AllLists), QString());
        for (const QString &name : PracticeOverview::lists(m_learnerRecords)) {
            m_listBox->addItem(name, name);
        }
        // findData() gives -1 when the list kept no longer occurs in the records; std::max turns
        // that into entry 0, all lists.
        m_listBox->setCurrentIndex(std::max(0, m_listBox->findData(list)));
        if (!sameLearner) {
            m_fromEdit->setDate(first.isValid() ? first : QDate::currentDate());
        }
        // Say the last training shown was on 10 March and a new one follows on 12 March. An end
        // date of 10 March moves on to 12 March, while one of 3 March was chosen to look back and
        // stays.
        if (!sameLearner || m_toEdit->date() >= m_shownLast) {
            m_toEdit->setDate(last.isValid() ? last : QDate::currentDate());
        }
    }
    m_shownLearner = index >= 0 ? learner : QString();
    m_learnerShown = index >= 0;
    // Kept for the comparison above at the next call, so it may change only after the dates have
    // been set.
    m_shownLast = last;
    const bool any = !m_learnerRecords.isEmpty();
    for (QWidget *control : std::initializer_list<QWidget *>{m_listBox, m_fromEdit, m_toEdit}) {
        control->setEnabled(any);
    }
    // The blocked signals have not redrawn anything, so this one call does it with list and dates
    // complete.
    showSelection();
}

// The records that match the learner, period and list chosen. Tables, chart, paper and export all
// start from this, so they agree on what is included.
QList<PracticeRecord> ResultsPage::selection() const
{
    QList<PracticeRecord> records =
        PracticeOverview::inPeriod(m_learnerRecords, m_fromEdit->date(), m_toEdit->date());
    const QString list = chosenList();
    if (!list.isEmpty()) {
        // remove_if keeps the order of the records that stay, which exportCsv() depends on. List
        // names are compared exactly, upper and lower case included.
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [&](const PracticeRecord &record) { return record.list != list; }),
                      records.end());
    }
    return records;
}

// Builds the tables and chart anew from selection(). Clearing the tables deletes their rows and
// with them the selection, so pointers to rows must not be kept across a call.
void ResultsPage::showSelection()
{
    m_table->clear();
    m_mostMissedList->clear();
    const QList<PracticeRecord> records = selection();
    // The this-> is needed: within its own initialiser the name locale already means the new
    // variable, not the method.
    const QLocale locale = this->locale();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(records.size());
    for (const PracticeRecord &record : records) {
        auto *row = new QTreeWidgetItem(OverviewSheet::trainingCells(record, m_texts, locale));
        // These positions follow the cell order of OverviewSheet::trainingCells(); a change of
        // order there has to be carried over here.
        for (const int column : {4, 5}) {
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
        rows.append(row);
    }
    // Added in one go, which spares the view an update per row; the table owns the rows from here
    // on.
    m_table->addTopLevelItems(rows);

    QList<QTreeWidgetItem *> words;
    const QColor learned = palette().color(QPalette::Disabled, QPalette::Text);
    for (const PracticeOverview::WordResult &result : PracticeOverview::wordResults(records)) {
        auto *item = new QTreeWidgetItem({result.word, OverviewSheet::recentMarks(result),
                                          locale.toString(result.tried), locale.toString(result.read),
                                          locale.toString(result.missed)});
        // The plain word is kept as data, so wordsToPractise() does not depend on how the cell
        // shows it.
        item->setData(WordColumn, WordRole, result.word);
        // Both conditions count: a word that is learned is greyed even with recent misses, and so
        // is one that is not yet learned but has a recentMisses() of 0.
        const bool stillMissed = !result.learned() && result.recentMisses() > 0;
        item->setData(WordColumn, StillMissedRole, stillMissed);
        for (const int column : {TriedColumn, ReadColumn, MissedColumn}) {
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
        if (!stillMissed) {
            for (int column = 0; column < WordColumnCount; ++column) {
                item->setForeground(column, learned);
            }
        }
        words.append(item);
    }
    m_mostMissedList->addTopLevelItems(words);

    // The chart module, with Qt Charts, is loaded by the first learner shown, never by the start.
    if (!m_chart && !m_learnerRecords.isEmpty()) {
        // Made without a parent; adding it to the layout places it under the chart's widget, which
        // then owns and deletes it.
        m_chart = new ProgressChart(m_texts);
        m_chart->setObjectName(QStringLiteral("progressChart"));
        m_chartPlace->addWidget(m_chart);
    }
    if (m_chart) {
        // The points come from the filtered records, but whether the chart is visible depends on
        // the learner having any at all. A period without trainings thus gives an empty chart and
        // does not make the page jump.
        m_chart->showDays(PracticeOverview::days(records), locale);
        m_chart->setVisible(!m_learnerRecords.isEmpty());
    }
    showButtonState();
}

// A problem with the log goes before the remark that it is empty, because a log that failed to
// load may leave no records either. With nothing to say the label is hidden and takes no room.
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

// Called after the tables are refilled and when the engine changes state. Practising needs words
// and an engine at rest; the paper button needs a learner with records, whatever the period
// chosen.
void ResultsPage::showButtonState()
{
    m_practiseButton->setEnabled(!wordsToPractise().isEmpty() && !m_engine.isRunning());
    const bool any = !m_learnerRecords.isEmpty();
    m_paperButton->setEnabled(any);
}

// Picks the words for a new training. Selected rows win, without a limit on their number and with
// greyed words included. With none selected it takes the first MostMissedTrained words still
// missed, in the order of the table.
QStringList ResultsPage::wordsToPractise() const
{
    QStringList selected;
    QStringList top;
    for (int row = 0; row < m_mostMissedList->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = m_mostMissedList->topLevelItem(row);
        const QString word = item->data(WordColumn, WordRole).toString();
        if (item->isSelected()) {
            selected.append(word);
        }
        // The limit is checked first, but the loop runs on, as a selected row may still come
        // further down.
        if (top.size() < MostMissedTrained && item->data(WordColumn, StillMissedRole).toBool()) {
            top.append(word);
        }
    }
    return selected.isEmpty() ? top : selected;
}

// Gathers what the page shows into a sheet that stands on its own, for print and PDF.
OverviewSheet ResultsPage::overview() const
{
    OverviewSheet sheet;
    const int index = m_learnerBox->currentIndex();
    // The text and not the stored name, so a learner without a name appears under the translated
    // label; the list below likewise reads as all lists when none is chosen.
    sheet.learner = index >= 0 ? m_learnerBox->itemText(index) : QString();
    sheet.from = m_fromEdit->date();
    sheet.to = m_toEdit->date();
    sheet.list = m_listBox->currentText();
    sheet.trainings = selection();
    // Worked out from the trainings just stored in the sheet, so words, days and trainings cover
    // the same records.
    sheet.words = PracticeOverview::wordResults(sheet.trainings);
    sheet.days = PracticeOverview::days(sheet.trainings);
    return sheet;
}

Outcome ResultsPage::savePdf(const QString &path) const
{
    return overview().writePdf(path, m_texts, locale());
}

// Writes the trainings now selected, not the whole log. The records are held newest first, so the
// reverse iterators turn them round: 12 March, 10 March is written as 10 March, 12 March.
Outcome ResultsPage::exportCsv(const QString &path) const
{
    // In the log's order, oldest first, as a spreadsheet sorts them by date.
    const QList<PracticeRecord> records = selection();
    return PracticeLog::exportTo(path, QList<PracticeRecord>(records.crbegin(), records.crend()));
}

// Proposes a place and name for the save dialog, using the home folder when there is no documents
// folder.
QString ResultsPage::suggestedPath(const QString &extension) const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    // Learner and end date tell the files apart. ISO dates, such as 2026-03-12, sort by name in
    // order of time and hold no character that fileName() would replace.
    const QString name = Wording(Text::OverviewTitle, {m_learnerBox->currentText()}).toString(m_texts) +
                         QLatin1Char(' ') + m_toEdit->date().toString(Qt::ISODate);
    // The name is cleaned before it is joined to the folder, since a slash in a learner's name
    // would otherwise point into a subfolder.
    return QDir(folder).filePath(fileName(name, extension));
}

void ResultsPage::onPrintClicked()
{
    ResultsModule *module = ResultsModuleLoader::module();
    if (!module) {
        Messages::warning(this,
                          Wording(Text::PrintMissing, {ResultsModuleLoader::problem()}).toString(m_texts));
        return;
    }
    // Taken before the dialog opens, so what is printed is what the page showed at the click.
    const OverviewSheet sheet = overview();
    // The drawing function refers to the local sheet, so it may be called only until print()
    // returns and must not be kept by the module.
    module->print(this, Wording(Text::OverviewTitle, {sheet.learner}).toString(m_texts),
                  OverviewSheet::pageLayout(),
                  [&](QPagedPaintDevice *printer) { sheet.print(printer, m_texts, locale()); });
}

void ResultsPage::onSavePdfClicked()
{
    const QString filter = m_texts.text(Text::PdfFiles) + QStringLiteral(" (*.pdf);;") +
                           m_texts.text(Text::AllFiles) + QStringLiteral(" (*)");
    // The dialog gives an empty path when the user cancels.
    const QString path =
        QFileDialog::getSaveFileName(this, Mnemonics::controlName(m_texts.text(Text::SavePdfButton)),
                                     suggestedPath(QStringLiteral(".pdf")), filter);
    // The order matters: the PDF is written while the arguments of tell() are worked out, so the
    // path is tested first and a cancelled dialog writes nothing. The message of success follows
    // only when tell() returns true.
    if (!path.isEmpty() && Messages::tell(this, savePdf(path), m_texts)) {
        Messages::information(
            this, Wording(Text::OverviewSaved, {QDir::toNativeSeparators(path)}).toString(m_texts));
    }
}

void ResultsPage::onExportCsvClicked()
{
    const QString filter = m_texts.text(Text::CsvFiles) + QStringLiteral(" (*.csv);;") +
                           m_texts.text(Text::AllFiles) + QStringLiteral(" (*)");
    const QString path =
        QFileDialog::getSaveFileName(this, Mnemonics::controlName(m_texts.text(Text::ExportCsvButton)),
                                     suggestedPath(QStringLiteral(".csv")), filter);
    // As with the PDF, the empty path is ruled out before exportCsv() runs.
    if (!path.isEmpty() && Messages::tell(this, exportCsv(path), m_texts)) {
        Messages::information(
            this, Wording(Text::OverviewSaved, {QDir::toNativeSeparators(path)}).toString(m_texts));
    }
}
