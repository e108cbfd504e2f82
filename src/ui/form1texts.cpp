// The interface texts: the text table applied to the three windows, the resource file with its
// languages, and the translation page.

#include "ui/mainunit.h"

#include "ui/listeditorpage.h"

#include "core/displaysettings.h"
#include "core/resourcefile.h"
#include "core/translationeditor.h"
#include "ui/colourpicker.h"
#include "ui/listbox.h"
#include "ui/practicepage.h"
#include "ui/titlepanel.h"
#include "ui/wordwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Keeps the right edge of some controls at a fixed distance from the right edge of their page.
class RightEdgeFollower : public QObject
{
public:
    RightEdgeFollower(QWidget *page, QList<QWidget *> controls, int margin)
        : QObject(page), m_controls(std::move(controls)), m_margin(margin)
    {
        page->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const int right = static_cast<QWidget *>(watched)->width() - m_margin;
            for (QWidget *control : m_controls) {
                control->resize(std::max(0, right - control->x()), control->height());
            }
        }
        return false;
    }

private:
    QList<QWidget *> m_controls;
    int m_margin;
};

// Restores the application's normal cursor however the busy stretch ends.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

void AddColumn(QTreeWidget *thisLV, const QString &sName, int iWidth)
{
    const int column = thisLV->columnCount();
    thisLV->setColumnCount(column + 1);
    thisLV->headerItem()->setText(column, sName);
    thisLV->setColumnWidth(column, iWidth);
}

// The language ids the list view's columns stand for (its captions after "Name").
QStringList columnIds(const QTreeWidget *lv)
{
    QStringList ids;
    for (int column = 1; column < lv->columnCount(); ++column) {
        ids.append(lv->headerItem()->text(column));
    }
    return ids;
}

QTreeWidgetItem *selectedRowOf(const QTreeWidget *lv)
{
    const QList<QTreeWidgetItem *> selected = lv->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

} // namespace

void TForm1::setUpTranslation()
{
    QWidget *page = TabSheet3;
    const auto label = [page](const char *text, int left, int top) {
        auto *l = new QLabel(QString::fromUtf8(text), page);
        l->move(left, top);
        return l;
    };
    Label18 = label("The strings on this tab are not translated", 3, 3);
    Label13 = label("Languages:", 3, 40);
    lbLanguages = new ListBox(page);
    lbLanguages->setGeometry(88, 40, 209, 121);
    Label17 = label("<- Select the language you want to modify", 303, 40);
    btSaveResources = new QPushButton(QStringLiteral("Save Changes"), page);
    btSaveResources->setGeometry(303, 136, 114, 25);
    Label14 = label("Resource strings:", 3, 173);
    LV = new QTreeWidget(page);
    LV->setGeometry(3, 192, 479, 150);
    LV->setRootIsDecorated(false);
    LV->setUniformRowHeights(true);
    LV->setSelectionMode(QAbstractItemView::SingleSelection);
    LV->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV->setColumnCount(0);
    Label15 = label("Source language:", 3, 360);
    eSource = new QLineEdit(page);
    eSource->setGeometry(3, 379, 479, 24);
    Label16 = label("Translation:", 3, 416);
    eTarget = new QLineEdit(page);
    eTarget->setGeometry(3, 435, 479, 24);

    // The selected row stays marked while the translator types in the edit fields below.
    QPalette lvPalette = LV->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        lvPalette.setColor(QPalette::Inactive, role, lvPalette.color(QPalette::Active, role));
    }
    LV->setPalette(lvPalette);
    LV->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid #d8d8d8; "
                                     "border-bottom: 1px solid #d8d8d8; }"
                                     "QTreeView::item:selected { background: palette(highlight); "
                                     "color: palette(highlighted-text); }"));
    new RightEdgeFollower(page, {LV, eSource, eTarget}, 6);

    connect(cbLanguages, &QComboBox::activated, this, [this] { handle([this] { cbLanguagesChange(); }); });
    connect(lbLanguages, &ListBox::userSelected, this, [this] { handle([this] { lbLanguagesClick(); }); });
    connect(LV->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &deselected) {
                handle([&] {
                    const auto rowsOf = [this](const QItemSelection &selection) {
                        QList<QTreeWidgetItem *> items;
                        for (const QModelIndex &index : selection.indexes()) {
                            QTreeWidgetItem *item = LV->topLevelItem(index.row());
                            if (item && !index.parent().isValid() && !items.contains(item)) {
                                items.append(item);
                            }
                        }
                        return items;
                    };
                    // A row that stops being selected fills the fields too, but what that puts into
                    // eTarget is no edit of the row now selected.
                    {
                        const QSignalBlocker blocker(eTarget);
                        for (QTreeWidgetItem *item : rowsOf(deselected)) {
                            LVSelectItem(item);
                        }
                    }
                    for (QTreeWidgetItem *item : rowsOf(selected)) {
                        LVSelectItem(item);
                    }
                });
            });
    connect(eTarget, &QLineEdit::textChanged, this, [this] { handle([this] { eTargetChange(); }); });
    connect(btSaveResources, &QPushButton::clicked, this,
            [this] { handle([this] { btSaveResourcesClick(); }); });
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { handle([this] { PageControl1Change(); }); });
}

void TForm1::ReadResources(const QString &sId)
{
    TextTable::setDefaults(Texts);

    // The resource file: its languages, its entries and the texts of language sId. Its reading is
    // silent; whatever it found before a failure stays.
    if (QFileInfo(ResourceFile).isFile()) {
        const ResourceReading reading = Resources::read(ResourceFile, sId, Texts);
        if (reading.languagesRead) {
            lbLanguages->clear();
            LanguageIds = reading.languageIds;
            QStringList known;
            for (int i = 0; i < cbLanguages->count(); ++i) {
                known.append(cbLanguages->itemText(i));
            }
            for (const QString &item : reading.languageItems) {
                if (!Resources::holdsItem(known, item)) {
                    cbLanguages->addItem(item);
                    known.append(item);
                }
                lbLanguages->addItem(item);
            }
            // The translator starts on the language in use: the chosen one, or the source language
            // while the built-in texts are in force.
            const qsizetype inUse = LanguageIds.indexOf(m_settings->language());
            lbLanguages->selectRow(inUse >= 0 ? int(inUse) : 0);
            lbLanguagesClick();
        }
        if (reading.entriesRead) {
            ResourceTable = reading.entries;
        }
    }

    // The title panel's language list: only worth showing with a choice to make. Selecting from
    // code loads nothing; the activated signal is the user's alone.
    {
        QStringList items;
        for (int i = 0; i < cbLanguages->count(); ++i) {
            items.append(cbLanguages->itemText(i));
        }
        cbLanguages->setVisible(items.size() >= 2);
        cbLanguages->setCurrentIndex(Resources::itemToSelect(items, m_settings->language()));
        placeLanguageList();
    }

    // The editor's columns follow the languages just read. Rows built for other languages cannot be
    // read against the new columns (nor saved under them), so they go; rows for the same languages
    // stay, unsaved changes included. Laying out the columns anew leaves no row selected, so with
    // the fields emptied nothing typed next can land in a row the translator no longer sees chosen.
    if (columnIds(LV) != LanguageIds) {
        const QSignalBlocker blocker(LV->selectionModel());
        LV->clear();
    }
    LV->setColumnCount(0);
    AddColumn(LV, QStringLiteral("Name"), 100);
    for (const QString &id : std::as_const(LanguageIds)) {
        AddColumn(LV, id, 300);
    }
    eSource->clear();
    {
        // Emptying the field is no edit of any row.
        const QSignalBlocker blocker(eTarget);
        eTarget->clear();
    }

    TextTable::applyLineBreaks(Texts);
    applyTexts();
}

void TForm1::applyTexts()
{
    btInfo->setText(Texts.sInfo);
    btWeb->setText(Texts.sWebsite);
    lbLevels->setToolTip(Texts.sLevelHint);
    lbLijst->setToolTip(Texts.sListHint);
    Panel1->setText(Texts.sTitle);
    PageControl1->setTabText(0, Texts.sTab1);
    PageControl1->setTabText(1, Texts.sTab2);
    PageControl1->setTabText(2, Texts.sTab3);
    m_practice->retranslate(Texts);

    setWindowTitle(Texts.sMainCaption + QLatin1Char(' ') + TextTable::Version);
    m_colourPicker->retranslate(Texts);
    m_wordWindow->retranslate(Texts);
    m_listEditor->retranslate(Texts);
}

void TForm1::cbLanguagesChange()
{
    // A training goes on in the new language; everything the user set stays as it is.
    const QString s = cbLanguages->currentText();
    if (s.isEmpty()) {
        return;
    }
    m_settings->setLanguage(Resources::idFromItem(s));
    ReadResources(m_settings->language());
}

void TForm1::PageControl1Change()
{
    if (PageControl1->currentIndex() == 2) {
        // The translation page takes nearly the whole width.
        setListWidths(4, 4);
        LoadResources();
    } else {
        setListWidths(listBoxWidth(lbLevels, 97), listBoxWidth(lbLijst, 184));
    }
}

void TForm1::LoadResources()
{
    // Rebuilding throws away changes that were not saved.
    const QSignalBlocker blocker(LV->selectionModel());
    LV->clear();
    QList<QTreeWidgetItem *> items;
    for (const EditorRow &row : TranslationEditor::buildRows(ResourceTable, LanguageIds)) {
        items.append(new QTreeWidgetItem(QStringList{row.sName} + row.cells));
    }
    LV->addTopLevelItems(items);
}

void TForm1::lbLanguagesClick()
{
    const int k = lbLanguages->selectedRow();
    Label16->setText(k == -1 ? QStringLiteral("Translation:")
                             : QStringLiteral("Translation - ") + lbLanguages->item(k)->text() +
                                   QLatin1Char(':'));
    Label16->adjustSize();
    // The fields show the selected row in the language now chosen, so that what is typed next
    // starts from that language's own text.
    if (QTreeWidgetItem *row = selectedRowOf(LV)) {
        LVSelectItem(row);
    }
}

void TForm1::LVSelectItem(QTreeWidgetItem *item)
{
    const int k = lbLanguages->selectedRow();
    if (k != -1 && item) {
        eSource->setText(item->text(1));
        eTarget->setText(item->text(k + 1));
    }
}

void TForm1::eTargetChange()
{
    const int k = lbLanguages->selectedRow();
    QTreeWidgetItem *row = selectedRowOf(LV);
    if (k == -1 || !row || k >= LanguageIds.size()) {
        return;
    }
    // Every column of the chosen language's id holds the same text, so that a save, which
    // stores an id once, stores what was typed.
    const QString &id = LanguageIds.at(k);
    for (int column = 0; column < LanguageIds.size(); ++column) {
        if (LanguageIds.at(column) == id) {
            row->setText(column + 1, eTarget->text());
        }
    }
}

void TForm1::btSaveResourcesClick()
{
    if (!QFileInfo(ResourceFile).isFile()) {
        return;
    }
    {
        const BusyCursor busy;
        QList<EditorRow> rows;
        for (int r = 0; r < LV->topLevelItemCount(); ++r) {
            const QTreeWidgetItem *item = LV->topLevelItem(r);
            EditorRow row{item->text(0), QStringList()};
            for (int column = 1; column < item->columnCount(); ++column) {
                row.cells.append(item->text(column));
            }
            rows.append(row);
        }
        // A failure ends the handler here with an error naming the file and the reason; the rows
        // keep every change, so the translator can save again.
        TranslationEditor::save(ResourceFile, columnIds(LV), rows);
    }
    Messages::information(this, QStringLiteral("The changes have been saved."));
    cbLanguagesChange();
}
