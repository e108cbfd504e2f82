// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

#include "core/displaysettings.h"
#include "core/resourcefile.h"
#include "core/trainingengine.h"
#include "core/wordlibrary.h"
#include "ui/formfont.h"
#include "ui/listbox.h"
#include "ui/listeditorpage.h"
#include "ui/messages.h"
#include "ui/practicepage.h"
#include "ui/resultspage.h"
#include "ui/titlepanel.h"
#include "ui/translationpage.h"
#include "ui/wordfinderpage.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The window's size at a start, when the screen has room for it.
constexpr int DefaultWidth = 777;
constexpr int DefaultHeight = 665;
// The level and list boxes' widths at a start.
constexpr int LevelBoxWidth = 97;
constexpr int ListBoxWidth = 184;
// The pixel size of the tabs' captions and of the button beside them.
constexpr int TabFontSize = 13;
// How long the start-up waits for the window's first paint once it has been shown.
constexpr int UnpaintedStartUpMs = 100;

enum Page
{
    PracticeTab,
    ListEditorTab,
    TranslationTab,
    ResultsTab
};

// The translation and results pages take nearly the whole width: the level and list boxes narrow.
bool isWidePage(int page)
{
    return page == TranslationTab || page == ResultsTab;
}

const QString WebAddress = QStringLiteral("https://zorbelin.org/");

} // namespace

// A tab whose page is made when it first comes into view, or when the window asks for it: the
// teacher's pages cost a start nothing.
class PageOnDemand : public QWidget
{
public:
    explicit PageOnDemand(std::function<QWidget *(QWidget *parent)> make) : m_make(std::move(make))
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }

    QWidget *page()
    {
        if (!m_page) {
            m_page = m_make(this);
            layout()->addWidget(m_page);
            m_page->show();
        }
        return m_page;
    }
    bool isMade() const { return m_page != nullptr; }

protected:
    void showEvent(QShowEvent *event) override
    {
        page();
        QWidget::showEvent(event);
    }

private:
    std::function<QWidget *(QWidget *parent)> m_make;
    QWidget *m_page = nullptr;
};

MainWindow::MainWindow(InterfaceTexts &texts, WordLibrary &library, DisplaySettings &settings,
                       TrainingEngine &engine, WordFinder &finder,
                       std::function<ColourPicker &()> colourPicker, QWidget *parent)
    : QWidget(parent), m_texts(texts), m_library(library), m_settings(settings), m_engine(engine),
      m_finder(finder)
{
    QWidget::setFont(formFont(16, true));
    setUpTitlePanel();
    setUpPages(std::move(colourPicker));
    connectWordLibrary();

    // The start-up's files are read as soon as the window is on screen: the timer is started at
    // its first paint, with nothing to wait for, so that the first frame comes first. Started when
    // the window shows, it waits a moment for that paint: a window shown without one (minimised)
    // starts up all the same.
    m_startUpTimer = new QTimer(this);
    m_startUpTimer->setObjectName(QStringLiteral("OneShot"));
    m_startUpTimer->setSingleShot(true);
    connect(m_startUpTimer, &QTimer::timeout, this, [this] {
        // Runs once, whatever happens further on.
        startUpBegun();
        emit startUpDue();
    });

    // Ctrl+E shows or hides the editing tabs, as a double-click on the title panel does.
    auto *editingKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this);
    connect(editingKey, &QShortcut::activated, this, &MainWindow::toggleEditingTabs);

    // The desktop's usual quit key closes the program as the close box does.
    auto *quit = new QShortcut(QKeySequence::Quit, this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);

    connect(&m_texts, &InterfaceTexts::changed, this, [this] {
        retranslate();
        showLanguageChoice();
    });

    // The default size on a screen with room for it; on a smaller screen (or at a larger scale
    // factor) as much of that as the screen holds. The window's layout makes it no smaller than its
    // pages need once it shows, in the texts it shows.
    QSize size(DefaultWidth, DefaultHeight);
    if (const QScreen *screen = this->screen()) {
        // Room for the window's frame and title bar.
        size = size.boundedTo(screen->availableSize() - QSize(16, 48));
    }
    resize(size);
}

MainWindow::~MainWindow() = default;

void MainWindow::setUpTitlePanel()
{
    m_titlePanel = new TitlePanel(this);
    m_titlePanel->setObjectName(QStringLiteral("Panel1"));
    connect(m_titlePanel, &TitlePanel::doubleClicked, this, &MainWindow::toggleEditingTabs);
    connect(m_titlePanel->infoButton(), &QPushButton::clicked, this, &MainWindow::onInfoClicked);
    connect(m_titlePanel->websiteButton(), &QPushButton::clicked, this, &MainWindow::onWebsiteClicked);
    connect(m_titlePanel->languageBox(), &QComboBox::activated, this, &MainWindow::onLanguagePicked);
}

void MainWindow::setUpPages(std::function<ColourPicker &()> colourPicker)
{
    m_levelBox = new ListBox(this);
    m_levelBox->setObjectName(QStringLiteral("lbLevels"));
    m_levelBox->setFixedWidth(LevelBoxWidth);
    // What the box holds until the word data file is read.
    for (int level = 1; level <= 4; ++level) {
        m_levelBox->addItem(Wording(Text::LevelNumber, {QString::number(level)}).toString(m_texts.current()));
    }

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    m_splitter->setChildrenCollapsible(false);
    m_listBox = new ListBox(m_splitter);
    m_listBox->setObjectName(QStringLiteral("lbLijst"));
    m_listBox->setMinimumWidth(4);
    for (ListBox *box : {m_levelBox, m_listBox}) {
        QPalette p = box->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        box->setPalette(p);
    }

    m_pages = new QTabWidget(m_splitter);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setFont(formFont(16, true));
    // The captions smaller than the pages' texts: the four tabs fit a small screen (at a scale
    // factor of 2, in French too) beside the level and list boxes.
    m_pages->tabBar()->setFont(formFont(TabFontSize, true));
    // Every tab shows its whole caption: a longer translation widens the window instead.
    m_pages->setUsesScrollButtons(false);
    m_pages->setElideMode(Qt::ElideNone);
    // A button beside the tabs shows or hides the editing tabs, as Ctrl+E and a double-click on the
    // title panel do; it stays pressed while they show.
    m_editButton = new QToolButton(m_pages);
    m_editButton->setObjectName(QStringLiteral("editButton"));
    m_editButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_editButton->setFont(formFont(TabFontSize, false));
    m_editButton->setCheckable(true);
    m_editButton->setAutoRaise(true);
    m_pages->setCornerWidget(m_editButton, Qt::TopRightCorner);
    connect(m_editButton, &QToolButton::clicked, this, &MainWindow::toggleEditingTabs);
    // The pages are made in the tab widget's page stack, where a tab puts them: a page made
    // elsewhere and moved there would have every control in it take the tabs' font anew.
    QWidget *pageStack = m_pages->findChild<QStackedWidget *>(QStringLiteral("qt_tabwidget_stackedwidget"),
                                                              Qt::FindDirectChildrenOnly);
    if (!pageStack) {
        pageStack = m_pages;
    }
    m_practicePage =
        new PracticePage(m_texts.current(), m_settings, m_engine, std::move(colourPicker), pageStack);
    m_practicePage->setObjectName(QStringLiteral("TabSheet1"));
    // The list editor, the word finder, the translation page and the results page are made when
    // first shown.
    m_listEditorTab = new PageOnDemand([this](QWidget *parent) {
        auto *page = new ListEditorPage(m_texts.current(), m_library, m_settings, parent);
        page->setObjectName(QStringLiteral("listEditor"));
        page->setFinder([this] { return finderPage(); });
        // Beside the editor the finder takes the room of the level and list boxes, as the wide
        // pages do.
        connect(page, &ListEditorPage::finderShown, this, [this](bool shown) {
            if (shown) {
                finderPage()->activate();
            }
            onPageChanged();
        });
        connect(page, &ListEditorPage::sayRequested, this, &MainWindow::listWordSayRequested);
        if (m_readingAids) {
            page->setReadingAids(m_readingAids);
        }
        return page;
    });
    m_listEditorTab->setObjectName(QStringLiteral("TabSheet2"));
    m_translationTab = new PageOnDemand([this](QWidget *parent) {
        auto *page = new TranslationPage(m_texts, parent);
        // A saved translation is read again, so that the program shows it at once.
        connect(page, &TranslationPage::saved, this, [this] { onLanguagePicked(); });
        return page;
    });
    m_translationTab->setObjectName(QStringLiteral("TabSheet3"));
    m_resultsTab = new PageOnDemand([this](QWidget *parent) {
        auto *page = new ResultsPage(m_texts.current(), m_settings, m_engine, parent);
        page->setLogPath(m_practiceLog);
        connect(page, &ResultsPage::practiseRequested, this, &MainWindow::practiseMostMissedRequested);
        return page;
    });
    m_resultsTab->setObjectName(QStringLiteral("resultsPage"));
    m_pages->addTab(m_practicePage, QString());
    m_pages->addTab(m_listEditorTab, QString());
    m_pages->addTab(m_translationTab, QString());
    m_pages->addTab(m_resultsTab, QString());
    connect(m_pages, &QTabWidget::currentChanged, this, &MainWindow::onPageChanged);

    m_splitter->addWidget(m_listBox);
    m_splitter->addWidget(m_pages);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({ListBoxWidth, DefaultWidth - LevelBoxWidth - ListBoxWidth});

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(m_levelBox);
    body->addWidget(m_splitter, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titlePanel);
    layout->addLayout(body, 1);
}

WordFinderPage *MainWindow::finderPage()
{
    if (!m_finderPage) {
        m_finderPage = new WordFinderPage(m_texts.current(), m_settings, m_library, m_finder);
        m_finderPage->setObjectName(QStringLiteral("finderPage"));
        // The found words go into the list editor, whose save writes them.
        connect(m_finderPage, &WordFinderPage::newListRequested, this,
                [this](const QString &name, const QStringList &words) {
                    if (listEditorPage()->showWordsAsNewList(name, words)) {
                        m_pages->setCurrentIndex(ListEditorTab);
                    }
                });
        connect(m_finderPage, &WordFinderPage::addRequested, this, [this](const QStringList &words) {
            if (listEditorPage()->addWords(words)) {
                m_pages->setCurrentIndex(ListEditorTab);
            }
        });
    }
    return m_finderPage;
}

TranslationPage *MainWindow::translationPage() const
{
    return static_cast<TranslationPage *>(m_translationTab->page());
}

ResultsPage *MainWindow::resultsPage() const
{
    return static_cast<ResultsPage *>(m_resultsTab->page());
}

void MainWindow::makeEveryPage()
{
    translationPage();
    resultsPage();
    listEditorPage()->finder();
}

void MainWindow::connectWordLibrary()
{
    // The level and list boxes show the library's levels and lists and choose through it.
    connect(m_levelBox, &ListBox::userSelected, this, &MainWindow::onLevelPicked);
    connect(m_listBox, &ListBox::userSelected, this, &MainWindow::onListPicked);

    connect(&m_library, &WordLibrary::levelsChanged, this, [this] {
        m_levelBox->clear();
        m_levelBox->addItems(m_library.levelEntries());
        fitListBoxes();
    });
    connect(&m_library, &WordLibrary::listsChanged, this, [this] {
        m_levelBox->selectRow(m_library.levelRow());
        m_listBox->clear();
        m_listBox->addItems(m_library.listEntries());
        m_listBox->selectRow(m_library.listRow());
        fitListBoxes();
    });
    connect(&m_library, &WordLibrary::listLoaded, this,
            [this] { m_listBox->selectRow(m_library.listRow()); });
    connect(&m_library, &WordLibrary::wordCountShown, m_practicePage, &PracticePage::showWordCount);
    connect(&m_library, &WordLibrary::listLoaded, m_practicePage,
            [this](const QString &, const QString &, const QStringList &words) {
                m_practicePage->setListWords(words);
            });
}

void MainWindow::showFirstState(const QStringList &fonts)
{
    m_levelBox->selectRow(0);
    m_listBox->selectRow(0);
    setWindowTitle(m_texts.current().text(Text::MainCaption) + QLatin1Char(' ') + TextTable::Version);
    if (ListEditorPage *editor = madeListEditor()) {
        editor->clear();
    }
    {
        const QSignalBlocker blocker(m_pages);
        m_pages->setTabVisible(ListEditorTab, false);
        m_pages->setTabVisible(TranslationTab, false);
        m_pages->setTabVisible(ResultsTab, false);
        m_pages->setCurrentIndex(PracticeTab);
        m_editButton->setChecked(false);
        showEditButtonText();
    }
    m_practicePage->setFonts(fonts);
}

void MainWindow::showWarning(const Wording &warning)
{
    if (!warning.isEmpty()) {
        Messages::warning(this, warning.toString(m_texts.current()));
    }
}

void MainWindow::startUpBegun()
{
    m_startUpTimer->stop();
    m_startedUp = true;
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_startedUp && !m_startUpTimer->isActive()) {
        m_startUpTimer->start(UnpaintedStartUpMs);
    }
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The first frame is being drawn: the start-up follows once it is on screen.
    if (!m_startedUp && m_startUpTimer->isActive() && m_startUpTimer->interval() != 0) {
        m_startUpTimer->start(0);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Unwritten changes of the word file are asked about in the editor, made for it.
    if ((madeListEditor() || m_library.hasUnwrittenChanges()) &&
        !listEditorPage()->settleEditsBeforeClosing(this)) {
        event->ignore();
        return;
    }
    emit closing();
    event->accept();
}

bool MainWindow::settleListEdits(QWidget *parent)
{
    ListEditorPage *editor = madeListEditor();
    return !editor || editor->settleEdits(parent ? parent : this);
}

void MainWindow::setReadingAids(ReadingAids &aids)
{
    m_readingAids = &aids;
    if (ListEditorPage *editor = madeListEditor()) {
        editor->setReadingAids(&aids);
    }
}

ListEditorPage *MainWindow::listEditorPage() const
{
    return static_cast<ListEditorPage *>(m_listEditorTab->page());
}

ListEditorPage *MainWindow::madeListEditor() const
{
    return m_listEditorTab->isMade() ? listEditorPage() : nullptr;
}

void MainWindow::onLevelPicked()
{
    // The level in force again loads nothing, and loses no edit. Levels keep their places when a
    // list is saved.
    const int row = m_levelBox->selectedRow();
    if (row != m_library.levelRow() && !settleListEdits(this)) {
        m_levelBox->selectRow(m_library.levelRow());
        return;
    }
    Messages::tell(this, m_library.chooseLevel(row), m_texts.current());
}

void MainWindow::onListPicked()
{
    // The list in force again loads nothing and loses no edit; it only brings the list editor back
    // from a new list to it. A save while the edits are settled may change the entries: the key
    // still finds the list chosen.
    const int row = m_listBox->selectedRow();
    const WordLibrary::ListKey chosen = m_library.listKey(row);
    const bool inForce = row == m_library.listRow();
    ListEditorPage *editor = madeListEditor();
    const bool newList = editor && editor->showsNewList();
    if ((!inForce || newList) && !settleListEdits(this)) {
        m_listBox->selectRow(m_library.listRow());
        return;
    }
    if (inForce && newList) {
        editor->showLoadedList();
    }
    Messages::tell(this, m_library.chooseList(chosen), m_texts.current());
}

void MainWindow::retranslate()
{
    const Texts &texts = m_texts.current();
    m_titlePanel->infoButton()->setText(texts.text(Text::Info));
    m_titlePanel->websiteButton()->setText(texts.text(Text::Website));
    m_levelBox->setToolTip(texts.text(Text::LevelHint));
    m_listBox->setToolTip(texts.text(Text::ListHint));
    m_levelBox->setAccessibleName(texts.text(Text::LevelHint));
    showEditButtonText();
    m_editButton->setToolTip(texts.text(Text::EditTabs));
    m_editButton->setAccessibleName(texts.text(Text::EditTabs));
    m_listBox->setAccessibleName(texts.text(Text::ListHint));
    m_titlePanel->setText(texts.text(Text::Title));
    m_pages->setTabText(PracticeTab, texts.text(Text::Tab1));
    m_pages->setTabText(ListEditorTab, texts.text(Text::Tab2));
    m_pages->setTabText(TranslationTab, texts.text(Text::Tab3));
    m_pages->setTabText(ResultsTab, texts.text(Text::Results));
    setWindowTitle(texts.text(Text::MainCaption) + QLatin1Char(' ') + TextTable::Version);
    m_practicePage->retranslate();
    if (ListEditorPage *editor = madeListEditor()) {
        editor->retranslate();
    }
    if (m_finderPage) {
        m_finderPage->retranslate();
    }
    if (m_resultsTab->isMade()) {
        resultsPage()->retranslate();
    }
}

void MainWindow::showLanguageChoice()
{
    // Every language the resource file offered since the start.
    const QStringList &items = m_texts.offeredItems();
    m_titlePanel->offerLanguages(items, ResourceFile::itemToSelect(items, m_settings.language()));
}

void MainWindow::toggleEditingTabs()
{
    // Hiding the page in view makes another page current without running the page-change handler.
    const QSignalBlocker blocker(m_pages);
    const bool wasWide = isWide(m_pages->currentIndex());
    const bool show = !m_pages->isTabVisible(ListEditorTab);
    // The results page first, so that hiding the page in view never makes it current on the way.
    m_pages->setTabVisible(ResultsTab, show);
    m_pages->setTabVisible(ListEditorTab, show);
    m_pages->setTabVisible(TranslationTab, show);
    m_editButton->setChecked(show);
    showEditButtonText();
    // Leaving the translation or results page this way gives the level and list boxes their room back.
    if (wasWide && !isWide(m_pages->currentIndex())) {
        onPageChanged();
    }
}

void MainWindow::showEditButtonText()
{
    // A pencil and a word while the editing tabs are hidden, so that a teacher finds them; the
    // pencil alone while they show, so that the four tabs and the button fit a small screen.
    const QString pencil(QChar(0x270E));
    m_editButton->setText(m_editButton->isChecked()
                              ? pencil
                              : pencil + QLatin1Char(' ') + m_texts.current().text(Text::EditButton));
}

void MainWindow::setLearners(const QStringList &names)
{
    m_practicePage->setLearners(names);
}

void MainWindow::setWordListFolder(const QString &folder)
{
    m_wordListFolder = folder;
}

void MainWindow::openWordListFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_wordListFolder));
}

void MainWindow::setPracticeLog(const QString &path)
{
    m_practiceLog = path;
    if (m_resultsTab->isMade()) {
        resultsPage()->setLogPath(path);
    }
}

void MainWindow::practiceLogChanged()
{
    // A page out of view reads the log when it comes into view.
    if (m_pages->currentIndex() == ResultsTab) {
        resultsPage()->showLog();
    }
}

void MainWindow::onInfoClicked()
{
    emit infoRequested();
    const Texts &texts = m_texts.current();
    if (m_wordListFolder.isEmpty()) {
        Messages::information(this, texts.text(Text::Message3));
        return;
    }
    const QString where =
        Wording(Text::WordListsAt, {QDir::toNativeSeparators(m_wordListFolder)}).toString(texts);
    if (Messages::informationWithChoice(this, texts.text(Text::Message3) + QStringLiteral("\n\n") + where,
                                        texts.text(Text::OpenFolder))) {
        openWordListFolder();
    }
}

void MainWindow::onWebsiteClicked()
{
    QDesktopServices::openUrl(QUrl(WebAddress));
}

void MainWindow::onLanguagePicked()
{
    // A training goes on in the new language; everything the user set stays as it is.
    const QString item = m_titlePanel->languageBox()->currentText();
    if (item.isEmpty()) {
        return;
    }
    m_settings.setLanguage(ResourceFile::idFromItem(item));
    m_texts.read(m_settings.language());
}

bool MainWindow::isWide(int page) const
{
    return isWidePage(page) || (page == ListEditorTab && madeListEditor() && madeListEditor()->showsFinder());
}

void MainWindow::onPageChanged()
{
    const int page = m_pages->currentIndex();
    if (isWide(page)) {
        setListWidths(4, 4);
    } else {
        setListWidths(listBoxWidth(m_levelBox, LevelBoxWidth), listBoxWidth(m_listBox, ListBoxWidth));
    }
    if (page == TranslationTab) {
        translationPage()->loadRows();
    } else if (page == ResultsTab) {
        resultsPage()->showLog();
    }
}

int MainWindow::listBoxWidth(const ListBox *box, int firstWidth) const
{
    // Wide enough for its longest entry (and the scroll bar when the entries need one), never
    // narrower than its width at creation and never wider than a third of the window's first size.
    int content = box->sizeHintForColumn(0) + 2 * box->frameWidth() + 16;
    if (box->count() > 0 && box->count() * box->sizeHintForRow(0) > box->viewport()->height()) {
        content += box->verticalScrollBar()->sizeHint().width();
    }
    return std::clamp(content, firstWidth, DefaultWidth / 3);
}

void MainWindow::setListWidths(int levels, int lists)
{
    m_levelBox->setFixedWidth(levels);
    // The list box keeps this width when the tabs need more room: the window grows instead.
    m_listBox->setMinimumWidth(lists);
    const QList<int> sizes = m_splitter->sizes();
    int total = 0;
    for (const int size : sizes) {
        total += size;
    }
    m_splitter->setSizes({lists, std::max(0, total - lists)});
}

void MainWindow::fitListBoxes()
{
    // Never narrower than the user made them, and not on the translation and results pages, which
    // have the room.
    if (isWide(m_pages->currentIndex())) {
        return;
    }
    const int levels = std::max(m_levelBox->width(), listBoxWidth(m_levelBox, LevelBoxWidth));
    const int lists = std::max(m_splitter->sizes().value(0), listBoxWidth(m_listBox, ListBoxWidth));
    setListWidths(levels, lists);
}
