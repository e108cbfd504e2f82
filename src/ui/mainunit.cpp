#include "mainunit.h"

#include "core/displaysettings.h"
#include "core/fontlist.h"
#include "core/wordlibrary.h"
#include "ui/colourpicker.h"
#include "ui/formfont.h"
#include "ui/listbox.h"
#include "ui/listeditorpage.h"
#include "ui/logo.h"
#include "ui/practicepage.h"
#include "ui/titlepanel.h"
#include "ui/translationpage.h"
#include "ui/wordwindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QColor MoneyGreen(0xC0, 0xDC, 0xC0);
const QColor Green(0x00, 0x80, 0x00);

} // namespace

TForm1::TForm1(const AppPaths &paths, QWidget *parent)
    : QWidget(parent), Paths(paths), m_texts(new InterfaceTexts(this)), m_library(new WordLibrary(this)),
      m_settings(new DisplaySettings(this)), m_engine(new TrainingEngine(m_library->current(), this))
{
    QWidget::setFont(formFont(16, true));
    resize(777, 665);
    WebAddress = QStringLiteral("https://zorbelin.org/");
    m_texts->setPath(Paths.resourceFile);

    // The engine ticks at the speed's interval and moves the word as the motion says.
    m_engine->setInterval(m_settings->interval());
    m_engine->setMotion(m_settings->motion());
    connect(m_settings, &DisplaySettings::speedChanged, m_engine,
            [this] { m_engine->setInterval(m_settings->interval()); });
    connect(m_settings, &DisplaySettings::motionChanged, m_engine, &TrainingEngine::setMotion);

    m_colourPicker = new ColourPicker(this);
    setUpFrame();
    setUpWordLibrary();
    nameControls();
    m_wordWindow = new WordWindow(*m_engine, *m_settings, m_library->current(), m_pictures, this);

    // The start-up timer waits for the first showing.
    OneShot->stop();
    cbLanguages->clear();
    cbLanguages->hide();

    connect(m_texts, &InterfaceTexts::changed, this, [this](const TResources &texts) {
        applyTexts(texts);
        showLanguageChoice();
    });
    connect(cbLanguages, &QComboBox::activated, this, [this] { handle([this] { cbLanguagesChange(); }); });
    connect(m_translation, &TranslationPage::saved, this, [this] { cbLanguagesChange(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { handle([this] { onPageChanged(); }); });
}

TForm1::~TForm1() = default;

void TForm1::setUpFrame()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Panel1 = new TitlePanel(this);
    Panel1->setFixedHeight(49);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFont(formFont(24, true));
    Panel1->setAutoFillBackground(true);
    QPalette titlePalette = Panel1->palette();
    titlePalette.setColor(QPalette::Window, MoneyGreen);
    titlePalette.setColor(QPalette::WindowText, Green);
    Panel1->setPalette(titlePalette);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    connect(Panel1, &TitlePanel::doubleClicked, this, [this] { handle([this] { Panel1DblClick(); }); });
    outer->addWidget(Panel1);

    QPalette buttonPalette = palette();
    buttonPalette.setColor(QPalette::ButtonText, Green);
    btInfo = new QPushButton(Panel1);
    btInfo->setGeometry(8, 3, 75, 21);
    btInfo->setFont(formFont(11, false));
    btInfo->setPalette(buttonPalette);
    connect(btInfo, &QPushButton::clicked, this, [this] { handle([this] { btInfoClick(); }); });
    btWeb = new QPushButton(Panel1);
    btWeb->setGeometry(8, 25, 75, 21);
    btWeb->setFont(formFont(11, false));
    btWeb->setPalette(buttonPalette);
    connect(btWeb, &QPushButton::clicked, this, [this] { handle([this] { btWebClick(); }); });

    cbLanguages = new QComboBox(Panel1);
    cbLanguages->setGeometry(628, 10, 145, 24);
    cbLanguages->setMinimumWidth(145);
    cbLanguages->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cbLanguages->setFont(formFont(13, true));
    cbLanguages->setPalette(buttonPalette);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    outer->addLayout(body, 1);

    lbLevels = new ListBox(this);
    lbLevels->setFixedWidth(97);
    lbLevels->addItems({QStringLiteral("Niveau 1"), QStringLiteral("Niveau 2"), QStringLiteral("Niveau 3"),
                        QStringLiteral("Niveau 4")});
    body->addWidget(lbLevels);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setChildrenCollapsible(false);
    lbLijst = new ListBox(Splitter1);
    lbLijst->setMinimumWidth(4);
    PageControl1 = new QTabWidget(Splitter1);
    PageControl1->setFont(formFont(16, true));
    // Every tab shows its whole caption: a longer translation widens the window instead.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideNone);
    m_practice = new PracticePage(*m_settings, *m_engine, *m_colourPicker);
    TabSheet1 = m_practice;
    m_listEditor = new ListEditorPage(*m_library);
    TabSheet2 = m_listEditor;
    m_translation = new TranslationPage(*m_texts);
    TabSheet3 = m_translation;
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());
    PageControl1->addTab(TabSheet3, QString());
    Splitter1->addWidget(lbLijst);
    Splitter1->addWidget(PageControl1);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({184, 777 - 97 - 184});
    body->addWidget(Splitter1, 1);

    for (ListBox *box : {lbLevels, lbLijst}) {
        QPalette p = box->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        box->setPalette(p);
    }

    logoImage = new QLabel(this);
    logoImage->setPixmap(makeLogo());
    logoImage->setGeometry(0, 0, 144, 64);
    logoImage->hide();

    OneShot = new QTimer(this);
    OneShot->setSingleShot(false);
    OneShot->setInterval(100);
    connect(OneShot, &QTimer::timeout, this, [this] { handle([this] { OneShotTimer(); }); });

    // The desktop's usual quit key closes the program as the close box does.
    auto *quit = new QShortcut(QKeySequence::Quit, this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
}

void TForm1::placeLanguageList()
{
    // Against the right edge of the title panel, as wide as its longest language.
    cbLanguages->adjustSize();
    cbLanguages->move(width() - 4 - cbLanguages->width(), 10);
}

int TForm1::listBoxWidth(const ListBox *box, int firstWidth) const
{
    // Wide enough for its longest entry (and the scroll bar when the entries need one), never
    // narrower than its width at creation and never wider than a third of the window's first size.
    int content = box->sizeHintForColumn(0) + 2 * box->frameWidth() + 16;
    if (box->count() > 0 && box->count() * box->sizeHintForRow(0) > box->viewport()->height()) {
        content += box->verticalScrollBar()->sizeHint().width();
    }
    return std::clamp(content, firstWidth, 777 / 3);
}

void TForm1::setListWidths(int levels, int lists)
{
    lbLevels->setFixedWidth(levels);
    // The list box keeps this width when the tabs need more room: the window grows instead.
    lbLijst->setMinimumWidth(lists);
    const QList<int> sizes = Splitter1->sizes();
    int total = 0;
    for (const int size : sizes) {
        total += size;
    }
    Splitter1->setSizes({lists, std::max(0, total - lists)});
}

void TForm1::fitListBoxes()
{
    // Never narrower than the user made them, and not on the translation page, which has the room.
    if (PageControl1->currentIndex() == 2) {
        return;
    }
    const int levels = std::max(lbLevels->width(), listBoxWidth(lbLevels, 97));
    const int lists = std::max(Splitter1->sizes().value(0), listBoxWidth(lbLijst, 184));
    setListWidths(levels, lists);
}

void TForm1::nameControls()
{
    // Every control carries its name, by which the tests and DESIGN.md find it.
    const std::pair<QObject *, const char *> controls[] = {
        {Panel1, "Panel1"},       {btInfo, "btInfo"},
        {btWeb, "btWeb"},         {cbLanguages, "cbLanguages"},
        {lbLevels, "lbLevels"},   {lbLijst, "lbLijst"},
        {Splitter1, "Splitter1"}, {PageControl1, "PageControl1"},
        {TabSheet1, "TabSheet1"}, {TabSheet2, "TabSheet2"},
        {TabSheet3, "TabSheet3"}, {logoImage, "logoImage"},
        {OneShot, "OneShot"},
    };
    for (const auto &[control, name] : controls) {
        control->setObjectName(QString::fromLatin1(name));
    }
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_startedUp) {
        OneShot->start();
    }
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeLanguageList();
}

void TForm1::OneShotTimer()
{
    // Runs once, whatever happens further on.
    OneShot->stop();
    m_startedUp = true;

    // The first entries selected, the caption with the version.
    lbLevels->selectRow(0);
    lbLijst->selectRow(0);
    setWindowTitle(QStringLiteral("Zorbelin - versie ") + TextTable::Version);

    // An empty list editor, the editing tabs hidden.
    m_listEditor->clear();
    {
        const QSignalBlocker blocker(PageControl1);
        PageControl1->setTabVisible(1, false);
        PageControl1->setTabVisible(2, false);
        PageControl1->setCurrentIndex(0);
    }

    // The fonts, and a first paint before the slower reading.
    const QStringList fonts = FontList::families();
    m_practice->setFonts(fonts);
    QCoreApplication::processEvents();

    // The settings and texts, on the defaults for what they do not hold. Why the settings could not
    // be read is told once the texts of the language they chose are read.
    const Wording settingsProblem = m_settings->read(Paths.settingsFile, fonts);
    m_texts->read(m_settings->language());
    if (!settingsProblem.isEmpty()) {
        Messages::warning(this, settingsProblem.toString(m_texts->current()));
    }

    // A word data file that cannot be opened ends the start-up here.
    showWarning(m_library->open(Paths.wordFile));

    // The reward pictures.
    m_pictures.scan(Paths.pictureDir);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    stopTraining();
    // A settings file that cannot be written is reported, and the program closes all the same.
    handle([this] { m_settings->save(Paths.settingsFile); });
    m_wordWindow->hide();
    event->accept();
}

void TForm1::Panel1DblClick()
{
    // Hiding the page in view makes another page current without running the page-change handler.
    const QSignalBlocker blocker(PageControl1);
    const bool wasTranslating = PageControl1->currentIndex() == 2;
    const bool show = !PageControl1->isTabVisible(1);
    PageControl1->setTabVisible(1, show);
    PageControl1->setTabVisible(2, PageControl1->isTabVisible(1));
    // Leaving the translation page this way gives the level and list boxes their room back.
    if (wasTranslating && PageControl1->currentIndex() != 2) {
        onPageChanged();
    }
}

void TForm1::btInfoClick()
{
    m_wordWindow->setPicture(logoImage->pixmap());
    Messages::information(this, m_texts->current().sMessage3);
}

void TForm1::btWebClick()
{
    QDesktopServices::openUrl(QUrl(WebAddress));
}

void TForm1::stopTraining()
{
    m_engine->stop();
}

void TForm1::applyTexts(const TResources &texts)
{
    btInfo->setText(texts.sInfo);
    btWeb->setText(texts.sWebsite);
    lbLevels->setToolTip(texts.sLevelHint);
    lbLijst->setToolTip(texts.sListHint);
    Panel1->setText(texts.sTitle);
    PageControl1->setTabText(0, texts.sTab1);
    PageControl1->setTabText(1, texts.sTab2);
    PageControl1->setTabText(2, texts.sTab3);
    setWindowTitle(texts.sMainCaption + QLatin1Char(' ') + TextTable::Version);
    m_practice->retranslate(texts);
    m_listEditor->retranslate(texts);
    m_colourPicker->retranslate(texts);
    m_wordWindow->retranslate(texts);
}

void TForm1::showLanguageChoice()
{
    // Every language the resource file offered since the start, shown only with a choice to make.
    // Selecting from code loads nothing; the activated signal is the user's alone.
    const QStringList &items = m_texts->offeredItems();
    for (qsizetype i = cbLanguages->count(); i < items.size(); ++i) {
        cbLanguages->addItem(items.at(i));
    }
    cbLanguages->setVisible(items.size() >= 2);
    cbLanguages->setCurrentIndex(Resources::itemToSelect(items, m_settings->language()));
    placeLanguageList();
}

void TForm1::cbLanguagesChange()
{
    // A training goes on in the new language; everything the user set stays as it is.
    const QString item = cbLanguages->currentText();
    if (item.isEmpty()) {
        return;
    }
    m_settings->setLanguage(Resources::idFromItem(item));
    m_texts->read(m_settings->language());
}

void TForm1::onPageChanged()
{
    if (PageControl1->currentIndex() == 2) {
        // The translation page takes nearly the whole width.
        setListWidths(4, 4);
        m_translation->loadRows();
    } else {
        setListWidths(listBoxWidth(lbLevels, 97), listBoxWidth(lbLijst, 184));
    }
}
