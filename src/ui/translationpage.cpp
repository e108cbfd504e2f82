// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translationpage.h"

#include "core/interfacetexts.h"
#include "ui/controlnames.h"
#include "ui/formfont.h"
#include "ui/listbox.h"
#include "ui/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Restores the application's normal cursor however the busy stretch ends.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

void addColumn(QTreeWidget *table, const QString &caption, int width)
{
    const int column = table->columnCount();
    table->setColumnCount(column + 1);
    table->headerItem()->setText(column, caption);
    table->setColumnWidth(column, width);
}

} // namespace

TranslationPage::TranslationPage(InterfaceTexts &texts, QWidget *parent) : QWidget(parent), m_texts(texts)
{
    setFont(formFont(13, false));
    m_noticeLabel = new QLabel(QStringLiteral("The strings on this tab are not translated"), this);
    m_languagesLabel = new QLabel(QStringLiteral("Languages:"), this);
    m_languageList = new ListBox(this);
    // On a small screen the two lists give up height first, so that the window fits.
    m_languageList->setFixedWidth(209);
    m_languageList->setMinimumHeight(72);
    m_languageList->setMaximumHeight(121);
    m_hintLabel = new QLabel(QStringLiteral("<- Select the language you want to modify"), this);
    m_hintLabel->setWordWrap(true); // on a narrow page it takes two lines
    m_saveButton = new QPushButton(QStringLiteral("Save Changes"), this);
    m_saveButton->setMinimumSize(114, 25);
    m_entriesLabel = new QLabel(QStringLiteral("Resource strings:"), this);
    m_entries = new QTreeWidget(this);
    m_entries->setMinimumHeight(80);
    m_entries->setRootIsDecorated(false);
    m_entries->setUniformRowHeights(true);
    m_entries->setSelectionMode(QAbstractItemView::SingleSelection);
    m_entries->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_entries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_entries->setColumnCount(0);
    m_sourceLabel = new QLabel(QStringLiteral("Source language:"), this);
    m_sourceEdit = new QLineEdit(this);
    m_translationLabel = new QLabel(QStringLiteral("Translation:"), this);
    m_translationEdit = new QLineEdit(this);

    nameControls({
        {m_noticeLabel, "Label18"},
        {m_languagesLabel, "Label13"},
        {m_languageList, "lbLanguages"},
        {m_hintLabel, "Label17"},
        {m_saveButton, "btSaveResources"},
        {m_entriesLabel, "Label14"},
        {m_entries, "LV"},
        {m_sourceLabel, "Label15"},
        {m_sourceEdit, "eSource"},
        {m_translationLabel, "Label16"},
        {m_translationEdit, "eTarget"},
    });

    // The notice; the languages with the hint and the save button beside them; then the entries,
    // which take the room there is, and the two fields, all as wide as the page.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 6, 6);
    layout->setSpacing(3);
    layout->addWidget(m_noticeLabel);
    layout->addSpacing(20);
    auto *languages = new QGridLayout;
    languages->setHorizontalSpacing(6);
    languages->addWidget(m_languagesLabel, 0, 0, Qt::AlignTop);
    languages->addWidget(m_languageList, 0, 1, 2, 1);
    languages->addWidget(m_hintLabel, 0, 2, Qt::AlignTop);
    languages->addWidget(m_saveButton, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    languages->setColumnStretch(2, 1);
    layout->addLayout(languages);
    layout->addSpacing(9);
    layout->addWidget(m_entriesLabel);
    layout->addWidget(m_entries, 1);
    layout->addSpacing(12);
    layout->addWidget(m_sourceLabel);
    layout->addWidget(m_sourceEdit);
    layout->addSpacing(9);
    layout->addWidget(m_translationLabel);
    layout->addWidget(m_translationEdit);

    // The selected row stays marked while the translator types in the edit fields below.
    QPalette palette = m_entries->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    }
    m_entries->setPalette(palette);
    m_entries->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid #d8d8d8; "
                                            "border-bottom: 1px solid #d8d8d8; }"
                                            "QTreeView::item:selected { background: palette(highlight); "
                                            "color: palette(highlighted-text); }"));

    connect(&m_texts, &InterfaceTexts::languagesRead, this, &TranslationPage::showLanguages);
    connect(&m_texts, &InterfaceTexts::changed, this, &TranslationPage::showColumns);
    connect(m_languageList, &ListBox::userSelected, this, &TranslationPage::onLanguageClicked);
    connect(m_entries->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TranslationPage::onSelectionChanged);
    connect(m_translationEdit, &QLineEdit::textChanged, this, &TranslationPage::onTranslationEdited);
    connect(m_saveButton, &QPushButton::clicked, this, &TranslationPage::onSaveClicked);
    // Made when first shown: the languages and columns of the texts read before.
    showLanguages();
    showColumns();
}

void TranslationPage::onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    const auto rowsOf = [this](const QItemSelection &selection) {
        QList<QTreeWidgetItem *> items;
        for (const QModelIndex &index : selection.indexes()) {
            QTreeWidgetItem *item = m_entries->topLevelItem(index.row());
            if (item && !index.parent().isValid() && !items.contains(item)) {
                items.append(item);
            }
        }
        return items;
    };
    // A row that stops being selected fills the fields too, but what that puts into the translation
    // is no edit of the row now selected.
    {
        const QSignalBlocker blocker(m_translationEdit);
        for (QTreeWidgetItem *item : rowsOf(deselected)) {
            showRow(item);
        }
    }
    for (QTreeWidgetItem *item : rowsOf(selected)) {
        showRow(item);
    }
}

void TranslationPage::showLanguages()
{
    m_languageList->clear();
    m_languageList->addItems(m_texts.languageItems());
    // The translator starts on the language in use: the chosen one, or the source language while
    // the built-in texts are in force.
    const qsizetype inUse = m_texts.languageIds().indexOf(m_texts.language());
    m_languageList->selectRow(inUse >= 0 ? int(inUse) : 0);
    onLanguageClicked();
}

void TranslationPage::showColumns()
{
    // The columns follow the languages just read. Rows built for other languages cannot be read
    // against the new columns (nor saved under them), so they go; rows for the same languages stay,
    // unsaved changes included. Laying out the columns anew leaves no row selected, so with the
    // fields emptied nothing typed next can land in a row the translator no longer sees chosen.
    const QStringList &ids = m_texts.languageIds();
    if (columnIds() != ids) {
        const QSignalBlocker blocker(m_entries->selectionModel());
        m_entries->clear();
    }
    m_entries->setColumnCount(0);
    addColumn(m_entries, QStringLiteral("Name"), 100);
    for (const QString &id : ids) {
        addColumn(m_entries, id, 300);
    }
    m_sourceEdit->clear();
    // Emptying the field is no edit of any row.
    const QSignalBlocker blocker(m_translationEdit);
    m_translationEdit->clear();
}

void TranslationPage::loadRows()
{
    const QSignalBlocker blocker(m_entries->selectionModel());
    m_entries->clear();
    QList<QTreeWidgetItem *> items;
    for (const TranslationRow &row : TranslationTable::buildRows(m_texts.entries(), m_texts.languageIds())) {
        items.append(new QTreeWidgetItem(QStringList{row.name} + row.cells));
    }
    m_entries->addTopLevelItems(items);
}

void TranslationPage::onLanguageClicked()
{
    const int k = m_languageList->selectedRow();
    m_translationLabel->setText(k == -1 ? QStringLiteral("Translation:")
                                        : QStringLiteral("Translation - ") + m_languageList->item(k)->text() +
                                              QLatin1Char(':'));
    // The fields show the selected row in the language now chosen, so that what is typed next
    // starts from that language's own text.
    if (const QTreeWidgetItem *row = selectedRow()) {
        showRow(row);
    }
}

void TranslationPage::showRow(const QTreeWidgetItem *row)
{
    const int k = m_languageList->selectedRow();
    if (k != -1 && row) {
        m_sourceEdit->setText(row->text(1));
        m_translationEdit->setText(row->text(k + 1));
    }
}

void TranslationPage::onTranslationEdited()
{
    const int k = m_languageList->selectedRow();
    QTreeWidgetItem *row = selectedRow();
    const QStringList &ids = m_texts.languageIds();
    if (k == -1 || !row || k >= ids.size()) {
        return;
    }
    // Every column of the chosen language's id holds the same text, so that a save, which stores an
    // id once, stores what was typed.
    const QString &id = ids.at(k);
    for (int column = 0; column < ids.size(); ++column) {
        if (ids.at(column) == id) {
            row->setText(column + 1, m_translationEdit->text());
        }
    }
}

void TranslationPage::onSaveClicked()
{
    if (!m_texts.canSave()) {
        return;
    }
    Outcome outcome;
    {
        const BusyCursor busy;
        QList<TranslationRow> rows;
        for (int r = 0; r < m_entries->topLevelItemCount(); ++r) {
            const QTreeWidgetItem *item = m_entries->topLevelItem(r);
            TranslationRow row{item->text(0), QStringList()};
            for (int column = 1; column < item->columnCount(); ++column) {
                row.cells.append(item->text(column));
            }
            rows.append(row);
        }
        outcome = m_texts.saveTranslation(columnIds(), rows);
    }
    // A failure is told with the file and the reason; the rows keep every change, so the translator
    // can save again.
    if (!Messages::tell(this, outcome, m_texts.current())) {
        return;
    }
    Messages::information(this, QStringLiteral("The changes have been saved."));
    emit saved();
}

QStringList TranslationPage::columnIds() const
{
    // The language ids the columns stand for: their captions after "Name".
    QStringList ids;
    for (int column = 1; column < m_entries->columnCount(); ++column) {
        ids.append(m_entries->headerItem()->text(column));
    }
    return ids;
}

QTreeWidgetItem *TranslationPage::selectedRow() const
{
    const QList<QTreeWidgetItem *> selected = m_entries->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}
