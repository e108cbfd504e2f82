// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordfinderpage.h"

#include "core/dictionary.h"
#include "core/displaysettings.h"
#include "core/soundgroups.h"
#include "core/texts.h"
#include "core/wordfinder.h"
#include "core/wording.h"
#include "core/wordlibrary.h"
#include "core/wordquery.h"
#include "ui/formfont.h"
#include "ui/messages.h"
#include "ui/mnemonics.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// The most words the buttons take without ticks: all words shown, as a wisselrijtje in its order.
constexpr int UntickedMost = 1000;

// The units (kernen) in force: the teacher's order, a line of groups a unit ("kern 1: m r v"), or
// the one most schools use.
QList<QStringList> unitsOf(const QString &order)
{
    // The setting keeps the units on one line with '|' between them, so "kern 1: m r v|kern 2: s
    // p" gives two units. A part in which no groups are found is left out, and the units after it
    // move up one number.
    QList<QStringList> units;
    for (QString line : order.split(u'|', Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(u':');
        // The text up to the first colon is a name for the reader and plays no part; a line
        // without a colon counts as groups from its start.
        if (colon >= 0)
            line = line.mid(colon + 1);
        const QStringList groups = WordQuery::groupsIn(line);
        if (!groups.isEmpty())
            units.append(groups);
    }
    // An empty setting, or one without a single group, gives the default units. The setting is
    // kept empty on purpose when the usual order is in use.
    return units.isEmpty() ? WordQuery::defaultUnits() : units;
}

} // namespace

// The words found: a place in the dictionary for every row, the word of a wisselrijtje first, each
// with a tick.
class FoundWordsModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // Dictionary, lead word and places change together inside one reset, since a place means
    // something only in the dictionary it came from. The ticks are row numbers and would point at
    // other words afterwards, so they go too. A reset sends no dataChanged: the caller has to
    // refresh the count itself.
    void show(std::shared_ptr<const Dictionary> dictionary, const QString &lead, const QList<quint32> &words)
    {
        beginResetModel();
        m_dictionary = std::move(dictionary);
        m_lead = lead;
        m_words = words;
        m_ticked.clear();
        endResetModel();
    }
    // A flat list, so a valid parent has no rows. With a lead word and 3 found words there are 4
    // rows.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_words.size()) + (m_lead.isEmpty() ? 0 : 1);
    }
    // The row must be below rowCount(). With a lead word the rows are one ahead of the list: row 0
    // is the lead, row 3 is m_words.at(2). The text is looked up at each call; no row keeps a copy
    // of its own.
    QString word(int row) const
    {
        if (!m_lead.isEmpty()) {
            if (row == 0)
                return m_lead;
            --row;
        }
        return m_dictionary ? m_dictionary->text(m_words.at(row)) : QString();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return word(index.row());
        if (role == Qt::CheckStateRole)
            return m_ticked.contains(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    // Only the tick can change. The dataChanged signal is also what makes the page count again and
    // switch its two buttons, so it has to follow the change to m_ticked.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::CheckStateRole)
            return false;
        if (value.toInt() == Qt::Checked)
            m_ticked.insert(index.row());
        else
            m_ticked.remove(index.row());
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
    // Without this flag the view would draw a tick but not let the mouse or the space bar change
    // it.
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
    }
    // The ticked words in the order shown; all of them when none is ticked and they are few.
    QStringList chosen() const
    {
        // Going by rows gives the order shown, which the set of ticks does not have: ticks on 5
        // and 2 give row 2 first. Without ticks 1000 rows are all taken and 1001 give an empty
        // list. The lead word counts as a row here.
        QStringList words;
        const int rows = rowCount();
        if (m_ticked.isEmpty() && rows > UntickedMost)
            return words;
        for (int row = 0; row < rows; ++row) {
            if (m_ticked.isEmpty() || m_ticked.contains(row))
                words.append(word(row));
        }
        return words;
    }
    qsizetype tickedCount() const { return m_ticked.size(); }

private:
    // Shared, so the words on show stay readable while this model holds them; null before the
    // first result and after a failed reading.
    std::shared_ptr<const Dictionary> m_dictionary;
    QString m_lead;
    QList<quint32> m_words;
    // Row numbers as the view counts them, the lead word included; not places in m_dictionary.
    QSet<int> m_ticked;
};

// The order matters: the controls are made and laid out, then filled from the settings, and only
// then connected. Filling them after connecting would write the settings back and let the saved
// unit replace the groups the teacher typed. The level's own groups come after the connections, so
// that they do reach the settings and the search.
WordFinderPage::WordFinderPage(const Texts &texts, DisplaySettings &settings, WordLibrary &library,
                               WordFinder &finder, QWidget *parent)
    : QWidget(parent), m_texts(texts), m_settings(settings), m_library(library), m_finder(finder),
      m_model(new FoundWordsModel(this))
{
    setFont(formFont(13, false));
    auto label = [this] {
        auto *label = new QLabel(this);
        label->setFont(formFont(13, true));
        return label;
    };
    auto named = [](QWidget *widget, const char *name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    m_taughtLabel = label();
    m_taughtEdit = new QLineEdit(this);
    named(m_taughtEdit, "finderTaughtEdit");
    m_gridButton = new QToolButton(this);
    named(m_gridButton, "finderGridButton");
    m_gridButton->setPopupMode(QToolButton::InstantPopup);
    m_gridMenu = new QMenu(m_gridButton);
    m_gridButton->setMenu(m_gridMenu);
    // The grid is built anew at each opening, so its ticks follow the text typed since and its
    // groups follow the dictionary now read.
    connect(m_gridMenu, &QMenu::aboutToShow, this, &WordFinderPage::fillGrid);
    m_keepButton = new QPushButton(this);
    named(m_keepButton, "finderKeepOnLevelButton");
    m_orderButton = new QPushButton(this);
    named(m_orderButton, "finderUnitOrderButton");
    m_unitLabel = label();
    m_unitSpin = new QSpinBox(this);
    named(m_unitSpin, "finderUnitSpin");
    m_requiredLabel = label();
    m_requiredEdit = new QLineEdit(this);
    named(m_requiredEdit, "finderRequiredEdit");
    m_requiredEdit->setMaximumWidth(110);
    m_structureLabel = label();
    m_structureEdit = new QLineEdit(this);
    named(m_structureEdit, "finderStructureEdit");
    m_syllablesLabel = label();
    m_syllablesSpin = new QSpinBox(this);
    named(m_syllablesSpin, "finderSyllablesSpin");
    // Zero stands for no limit here and in the longest length: a spin box shows its special text
    // at its minimum, and retranslate() sets that text.
    m_syllablesSpin->setRange(0, 9);
    m_longestLabel = label();
    m_longestSpin = new QSpinBox(this);
    named(m_longestSpin, "finderLongestSpin");
    m_longestSpin->setRange(0, Dictionary::LongestWord);
    m_namesBox = new QCheckBox(this);
    named(m_namesBox, "finderNamesBox");
    m_signsBox = new QCheckBox(this);
    named(m_signsBox, "finderSignsBox");
    m_otherFileButton = new QPushButton(this);
    named(m_otherFileButton, "finderOtherFileButton");
    m_changesLabel = label();
    m_changesEdit = new QLineEdit(this);
    named(m_changesEdit, "finderChangesEdit");
    m_taughtOnlyBox = new QCheckBox(this);
    named(m_taughtOnlyBox, "finderTaughtOnlyBox");
    m_status = new QLabel(this);
    named(m_status, "finderStatus");
    m_status->setWordWrap(true);
    // Lets the teacher copy the file path or the problem that is shown here.
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_progress = new QProgressBar(this);
    named(m_progress, "finderProgress");
    m_progress->setRange(0, 100);
    m_progress->hide();
    m_words = new QListView(this);
    named(m_words, "finderWords");
    m_words->setModel(m_model);
    // The view may then measure one row for all, which matters with a long list of results.
    m_words->setUniformItemSizes(true);
    // No text editing in the rows; ticking goes through the check state and still works.
    m_words->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_words->setMinimumHeight(80);
    m_newListButton = new QPushButton(this);
    named(m_newListButton, "finderNewListButton");
    m_addButton = new QPushButton(this);
    named(m_addButton, "finderAddButton");

    m_taughtLabel->setBuddy(m_taughtEdit);
    m_unitLabel->setBuddy(m_unitSpin);
    m_requiredLabel->setBuddy(m_requiredEdit);
    m_structureLabel->setBuddy(m_structureEdit);
    m_syllablesLabel->setBuddy(m_syllablesSpin);
    m_longestLabel->setBuddy(m_longestSpin);
    m_changesLabel->setBuddy(m_changesEdit);

    // A few fields a row and the buttons beside the words, so the page fits beside the level and
    // list boxes on a small screen.
    auto *grid = new QGridLayout;
    // Lays one line of the form: the label in the first column, the widgets side by side in the
    // second. When no widget asks for stretch, an empty stretch at the end keeps the small fields
    // to the left instead of spreading them.
    auto row = [grid](int place, QLabel *label, std::initializer_list<std::pair<QWidget *, int>> widgets) {
        auto *line = new QHBoxLayout;
        bool stretched = false;
        for (const auto &[widget, stretch] : widgets) {
            line->addWidget(widget, stretch);
            stretched = stretched || stretch > 0;
        }
        if (!stretched)
            line->addStretch(1);
        grid->addWidget(label, place, 0);
        grid->addLayout(line, place, 1);
    };
    row(0, m_taughtLabel, {{m_taughtEdit, 1}, {m_gridButton, 0}});
    row(1, m_unitLabel, {{m_unitSpin, 0}, {m_orderButton, 0}, {m_keepButton, 0}});
    row(2, m_requiredLabel, {{m_requiredEdit, 0}});
    row(3, m_structureLabel, {{m_structureEdit, 1}});
    row(4, m_syllablesLabel, {{m_syllablesSpin, 0}, {m_longestLabel, 0}, {m_longestSpin, 0}});
    row(5, m_changesLabel, {{m_changesEdit, 1}, {m_taughtOnlyBox, 0}});
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(m_namesBox);
    boxes->addWidget(m_signsBox, 1);
    grid->addLayout(boxes, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto *status = new QHBoxLayout;
    status->addWidget(m_status, 1);
    status->addWidget(m_otherFileButton, 0, Qt::AlignTop);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_newListButton);
    buttons->addWidget(m_addButton);
    buttons->addStretch(1);
    auto *found = new QHBoxLayout;
    found->addWidget(m_words, 1);
    found->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(status);
    layout->addWidget(m_progress);
    layout->addLayout(found, 1);

    // The fields as the settings keep them.
    m_taughtEdit->setText(m_settings.value(Setting::TaughtGroups).toString());
    // The range comes before the value, because setValue() clamps to the range in force: a saved
    // unit 12 with 8 units becomes 8.
    m_unitSpin->setRange(0, int(unitsOf(m_settings.value(Setting::UnitOrder).toString()).size()));
    m_unitSpin->setValue(m_settings.value(Setting::TaughtUnit).toInt());

    for (QLineEdit *edit : {m_taughtEdit, m_requiredEdit, m_structureEdit, m_changesEdit})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            // Of these four fields only the taught groups are kept in the settings; the others
            // start empty with each new page.
            keepFields();
            search();
        });
    for (QSpinBox *spin : {m_syllablesSpin, m_longestSpin})
        connect(spin, &QSpinBox::valueChanged, this, &WordFinderPage::search);
    for (QCheckBox *box : {m_namesBox, m_signsBox, m_taughtOnlyBox})
        connect(box, &QCheckBox::toggled, this, &WordFinderPage::search);
    // A chosen unit reaches the search by way of the taught field: takeUnit() writes the groups
    // there, and the change of text stores them and searches.
    connect(m_unitSpin, &QSpinBox::valueChanged, this, &WordFinderPage::takeUnit);
    // A level that keeps its own taught groups brings them back when it is chosen.
    connect(m_keepButton, &QPushButton::clicked, this,
            [this] { Messages::tell(this, m_library.setLevelTaughtGroups(m_taughtEdit->text()), m_texts); });
    // A level without groups of its own leaves the field as it is. The comparison ignores extra
    // spaces in the field, so a text that differs only in those is not rewritten. Setting the text
    // stores it and searches.
    const auto takeLevelTaughtGroups = [this] {
        const QString kept = m_library.levelTaughtGroups();
        if (!kept.isEmpty() && kept != m_taughtEdit->text().simplified())
            m_taughtEdit->setText(kept);
    };
    connect(&m_library, &WordLibrary::listLoaded, this, takeLevelTaughtGroups);
    // The page is made when first shown, after the start-up chose a level: that level's own.
    takeLevelTaughtGroups();
    // The settings file is read after the window is made, and read again.
    connect(&m_settings, &DisplaySettings::valueChanged, this, [this](Setting setting) {
        // The comparison ends the round trip: typing stores the text, the store reports the change
        // here, and the equal text is left alone. Setting it again would move the cursor while the
        // teacher types.
        if (setting == Setting::TaughtGroups &&
            m_taughtEdit->text() != m_settings.value(setting).toString()) {
            m_taughtEdit->setText(m_settings.value(setting).toString());
        } else if (setting == Setting::TaughtUnit || setting == Setting::UnitOrder) {
            // Without the blocker a new range or value would call takeUnit(), which would replace
            // the typed groups with those of the unit.
            const QSignalBlocker blocker(m_unitSpin);
            m_unitSpin->setRange(0, int(unitsOf(m_settings.value(Setting::UnitOrder).toString()).size()));
            m_unitSpin->setValue(m_settings.value(Setting::TaughtUnit).toInt());
        }
    });
    connect(m_otherFileButton, &QPushButton::clicked, this, &WordFinderPage::onOtherFileClicked);
    connect(m_orderButton, &QPushButton::clicked, this, &WordFinderPage::onOrderClicked);
    connect(&m_finder, &WordFinder::stateChanged, this, &WordFinderPage::showState);
    connect(&m_finder, &WordFinder::readingProgressed, m_progress, &QProgressBar::setValue);
    connect(&m_finder, &WordFinder::found, this, &WordFinderPage::showFound);
    // Comes from ticking only; for new results showFound() counts, as a model reset does not send
    // this signal.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &WordFinderPage::showCount);
    connect(m_newListButton, &QPushButton::clicked, this, [this] {
        // The words are collected at the moment of the click, so the ticks as they are then
        // decide.
        const QStringList words = tickedWords();
        if (!words.isEmpty())
            emit newListRequested(m_texts.text(Text::FinderListName), words);
    });
    connect(m_addButton, &QPushButton::clicked, this, [this] {
        const QStringList words = tickedWords();
        if (!words.isEmpty())
            emit addRequested(words);
    });
    retranslate();
    showState();
}

WordFinderPage::~WordFinderPage() = default;

void WordFinderPage::retranslate()
{
    Mnemonics::setTexts({
        {m_taughtLabel, m_texts.text(Text::FinderTaught)},
        {m_unitLabel, m_texts.text(Text::FinderUnit)},
        {m_requiredLabel, m_texts.text(Text::FinderRequired)},
        {m_structureLabel, m_texts.text(Text::FinderStructure)},
        {m_syllablesLabel, m_texts.text(Text::FinderSyllables)},
        {m_longestLabel, m_texts.text(Text::FinderLongest)},
        {m_changesLabel, m_texts.text(Text::FinderChangesOf)},
        {m_namesBox, m_texts.text(Text::FinderNames)},
        {m_signsBox, m_texts.text(Text::FinderSigns)},
        {m_taughtOnlyBox, m_texts.text(Text::FinderTaughtOnly)},
        {m_otherFileButton, m_texts.text(Text::FinderOtherFile)},
        {m_gridButton, m_texts.text(Text::FinderChooseGroups)},
        {m_keepButton, m_texts.text(Text::FinderKeepOnLevel)},
        {m_orderButton, m_texts.text(Text::FinderUnitOrder)},
        {m_newListButton, m_texts.text(Text::FinderNewList)},
        {m_addButton, m_texts.text(Text::FinderAddToList)},
    });
    for (QSpinBox *spin : {m_syllablesSpin, m_longestSpin})
        spin->setSpecialValueText(m_texts.text(Text::FinderAny));
    // Shown at 0, the spin box's minimum.
    m_unitSpin->setSpecialValueText(QStringLiteral("–")); // no unit chosen: the groups as typed
    m_taughtEdit->setAccessibleName(Mnemonics::controlName(m_texts.text(Text::FinderTaught)));
    m_unitSpin->setAccessibleName(Mnemonics::controlName(m_texts.text(Text::FinderUnit)));
    m_requiredEdit->setAccessibleName(Mnemonics::controlName(m_texts.text(Text::FinderRequired)));
    m_structureEdit->setAccessibleName(Mnemonics::controlName(m_texts.text(Text::FinderStructure)));
    m_syllablesSpin->setAccessibleName(Mnemonics::controlName(m_texts.text(Text::FinderSyllables)));
    m_longestSpin->setAccessibleName(Mnemonics::controlName(m_texts.text(Text::FinderLongest)));
    m_changesEdit->setAccessibleName(Mnemonics::controlName(m_texts.text(Text::FinderChangesOf)));
    m_words->setAccessibleName(m_texts.text(Text::FinderTab));
    m_structureEdit->setPlaceholderText(m_texts.text(Text::FinderStructureHint));
    m_requiredEdit->setPlaceholderText(m_texts.text(Text::FinderRequiredHint));
    // The status line is put together from the texts and the finder's state, so it has to be
    // written again in the new language. With a dictionary ready this also searches again.
    showState();
}

// Reads the word list the first time only: in any state but Unread this does nothing, so a list
// that failed is not tried again here, and the teacher picks a file with the other file button. An
// empty setting means the Dutch word list.
void WordFinderPage::activate()
{
    if (m_finder.state() == WordFinder::State::Unread) {
        const QString own = m_settings.value(Setting::FinderWordList).toString();
        m_finder.open(own.isEmpty() ? Dictionary::dutchWordList() : own);
    }
}

// Gathers the fields into one query. The changes word and its taught only box are not part of it;
// search() hands them over separately.
WordQuery WordFinderPage::query() const
{
    WordQuery query;
    query.taught = WordQuery::groupsIn(m_taughtEdit->text());
    query.required = m_requiredEdit->text().trimmed();
    // Spaces, commas and semicolons all separate patterns, in any number: "a, b;c" gives three,
    // and an empty field gives none.
    query.patterns =
        m_structureEdit->text().split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
    query.syllables = m_syllablesSpin->value();
    query.longest = m_longestSpin->value();
    query.withNames = m_namesBox->isChecked();
    query.withSigns = m_signsBox->isChecked();
    return query;
}

// Runs at each change of a field. Before the dictionary is ready it does nothing, and nothing is
// lost by that: showState() searches with the fields as they are once it is.
void WordFinderPage::search()
{
    if (m_finder.state() != WordFinder::State::Ready)
        return;
    const QString word = m_changesEdit->text().trimmed();
    // An empty changes field, or one with spaces only, means an ordinary search by the fields; any
    // other text asks for the changes of that word.
    if (word.isEmpty())
        m_finder.find(query());
    else
        m_finder.findChanges(word, query(), m_taughtOnlyBox->isChecked());
}

void WordFinderPage::showFound(const QList<quint32> &words)
{
    // Trimmed as in search(), so a field with spaces only adds no lead row.
    m_model->show(m_finder.dictionary(), m_changesEdit->text().trimmed(), words);
    showCount();
}

// Runs after new results and after each tick. While the list is being read or has failed it
// returns at once, which leaves the progress or problem text standing.
void WordFinderPage::showCount()
{
    if (m_finder.state() != WordFinder::State::Ready)
        return;
    m_status->setText(Wording(Text::FinderCount, {QString::number(m_model->rowCount())}).toString(m_texts));
    // The same rule as chosen(): 1200 rows without ticks leave the buttons off, one tick switches
    // them on, and an empty result keeps them off. The limits must stay equal, or a button would
    // be on and do nothing.
    const bool any =
        m_model->tickedCount() > 0 || (m_model->rowCount() > 0 && m_model->rowCount() <= UntickedMost);
    m_newListButton->setEnabled(any);
    m_addButton->setEnabled(any);
}

// Brings the page in line with the finder. The buttons go off first in every state, and only
// showCount() switches them on again. While another file is read the old words stay in view but
// disabled.
void WordFinderPage::showState()
{
    const WordFinder::State state = m_finder.state();
    m_progress->setVisible(state == WordFinder::State::Reading);
    const bool ready = state == WordFinder::State::Ready;
    m_words->setEnabled(ready);
    m_newListButton->setEnabled(false);
    m_addButton->setEnabled(false);
    if (state == WordFinder::State::Reading) {
        // Clears what an earlier reading left on the bar.
        m_progress->setValue(0);
        m_status->setText(
            Wording(Text::FinderReading, {QDir::toNativeSeparators(m_finder.path())}).toString(m_texts));
    } else if (state == WordFinder::State::Failed) {
        m_status->setText(m_finder.problem().toString(m_texts));
        // Empties the rows, so no words of an earlier file stand under the problem, and lets go of
        // the model's hold on its dictionary.
        m_model->show(nullptr, QString(), {});
    } else if (ready) {
        // Counts the rows the model has now; the search then brings its own through showFound().
        showCount();
        search();
    } else {
        m_status->clear();
    }
}

// Units add up: with "m r v" and "s p" as the first two, unit 2 gives "m r v s p". Unit 0 is only
// stored and leaves the groups as typed. A number beyond the last unit takes them all.
void WordFinderPage::takeUnit(int unit)
{
    m_settings.setValue(Setting::TaughtUnit, unit);
    if (unit <= 0)
        return;
    const QList<QStringList> units = unitsOf(m_settings.value(Setting::UnitOrder).toString());
    QStringList groups;
    for (int i = 0; i < unit && i < units.size(); ++i)
        groups += units.at(i);
    m_taughtEdit->setText(groups.join(u' '));
}

void WordFinderPage::fillGrid()
{
    // Every sound group, in the order the units teach them, then the others: a tick for each.
    QStringList groups;
    for (const QStringList &unit : unitsOf(m_settings.value(Setting::UnitOrder).toString()))
        groups += unit;
    const std::shared_ptr<const Dictionary> dictionary = m_finder.dictionary();
    QStringList known = dictionary ? dictionary->groupNames() : SoundGroupTable::builtIn().groups();
    // Before a dictionary is read the groups come from the built-in table, with the letters a to z
    // added so that single sounds can be ticked too.
    if (!dictionary) {
        for (char16_t c = u'a'; c <= u'z'; ++c)
            known.append(QString(QChar(c)));
    }
    for (const QString &group : std::as_const(known)) {
        // Skips groups the units already gave. Of the single characters only a to z get a tick;
        // longer groups all do.
        if (!groups.contains(group) && (group.size() > 1 || (group.at(0) >= u'a' && group.at(0) <= u'z')))
            groups.append(group);
    }
    const QStringList taught = WordQuery::groupsIn(m_taughtEdit->text());
    // The menu owns the action of the last opening, so this deletes it together with its grid and
    // the connections of its ticks.
    m_gridMenu->clear();
    auto *grid = new QWidget(m_gridMenu);
    grid->setObjectName(QStringLiteral("finderGroupGrid"));
    auto *layout = new QGridLayout(grid);
    layout->setSpacing(2);
    constexpr int Columns = 10;
    for (int i = 0; i < groups.size(); ++i) {
        auto *tick = new QToolButton(grid);
        tick->setText(groups.at(i));
        tick->setCheckable(true);
        tick->setChecked(taught.contains(groups.at(i)));
        tick->setMinimumSize(40, 30);
        tick->setFont(formFont(15, true));
        // Ten to a row: the group with index 23 lands in row 2, column 3, both counted from 0.
        layout->addWidget(tick, i / Columns, i % Columns);
        // Connected after setChecked(), so building the grid does not rewrite the field. The group
        // is captured by value, as the list is gone when the tick is pressed.
        connect(tick, &QToolButton::toggled, this, [this, group = groups.at(i)](bool on) {
            // Reads the field afresh, so several ticks in one opening add up: "m r" with v ticked
            // becomes "m r v", and r unticked then leaves "m v". A new group goes to the end, not
            // to its place in the units.
            QStringList now = WordQuery::groupsIn(m_taughtEdit->text());
            if (on && !now.contains(group))
                now.append(group);
            else if (!on)
                now.removeAll(group);
            m_taughtEdit->setText(now.join(u' '));
        });
    }
    auto *action = new QWidgetAction(m_gridMenu);
    action->setDefaultWidget(grid);
    m_gridMenu->addAction(action);
}

// The settings report the change back to the page, which finds the same text and stops there.
void WordFinderPage::keepFields()
{
    m_settings.setValue(Setting::TaughtGroups, m_taughtEdit->text());
}

QStringList WordFinderPage::tickedWords() const
{
    return m_model->chosen();
}

void WordFinderPage::onOrderClicked()
{
    QStringList lines;
    const QList<QStringList> units = unitsOf(m_settings.value(Setting::UnitOrder).toString());
    // The numbers are written for the reader: unitsOf() drops everything up to the colon, so lines
    // can be moved or renamed freely, and their order alone decides the unit.
    for (int i = 0; i < units.size(); ++i)
        lines.append(QStringLiteral("kern %1: ").arg(i + 1) + units.at(i).join(u' '));
    // Tells cancelling from an emptied text. Cancelling changes nothing; an emptied text is
    // accepted and brings the default units back.
    bool ok = false;
    const QString order =
        QInputDialog::getMultiLineText(this, QString(m_texts.text(Text::FinderUnitOrder)).remove(u'…'),
                                       m_texts.text(Text::FinderUnitOrderHint), lines.join(u'\n'), &ok);
    if (!ok)
        return;
    // Lines become parts joined by '|', the form unitsOf() reads; a '|' typed inside a line
    // therefore also starts a new unit.
    const QStringList kept = order.split(u'\n', Qt::SkipEmptyParts);
    // The order most schools use is kept as none, so that it follows the program's.
    const bool usual = unitsOf(kept.join(u'|')) == WordQuery::defaultUnits();
    m_settings.setValue(Setting::UnitOrder, usual ? QString() : kept.join(u'|'));
    // The spin box gets its new range with its signals blocked, so the groups have to be taken
    // here. Going from 8 units to 5 with unit 8 chosen, the box falls to 5, and this stores 5 and
    // fills in the groups of all five.
    takeUnit(m_unitSpin->value());
}

void WordFinderPage::onOtherFileClicked()
{
    const QString current = m_finder.path();
    const QString path = QFileDialog::getOpenFileName(this, m_texts.text(Text::FinderOtherFile),
                                                      QFileInfo(current).absolutePath());
    if (path.isEmpty())
        return;
    // The Dutch list is stored as an empty setting, which activate() turns into its path again.
    m_settings.setValue(Setting::FinderWordList, path == Dictionary::dutchWordList() ? QString() : path);
    // Opened whatever the state, so this is also the way on after a failed reading; the page
    // follows through showState().
    m_finder.open(path);
}
