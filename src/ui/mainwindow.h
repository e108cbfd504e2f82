// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/interfacetexts.h"
#include "core/wording.h"

#include <QWidget>

#include <functional>

class ColourPicker;
class DisplaySettings;
class ListBox;
class ListEditorPage;
class PageOnDemand;
class PracticePage;
class ReadingAids;
class ResultsPage;
class QSplitter;
class QTabWidget;
class QTimer;
class QToolButton;
class TitlePanel;
class TrainingEngine;
class TranslationPage;
class WordFinder;
class WordFinderPage;
class WordLibrary;

// The main window: the title panel with the info and website buttons and the language list, the
// level and list boxes, and the four pages (practice, list editor, translation, results). It shows the
// state of the word library, the settings and the texts, and hands the user's choices to them.
//
// Its controls, by the names they carry: Panel1 (the title panel, whose double-click, like Ctrl+E,
// shows or hides the editing tabs), btInfo, btWeb, cbLanguages, lbLevels, lbLijst, Splitter1 (between the
// list box and the pages), PageControl1 (the pages) with TabSheet1, TabSheet2, TabSheet3 and resultsPage
// (the last three are the teacher's, shown and hidden together), and OneShot (the timer that starts
// the start-up's files once the window's first frame is drawn).
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    // colourPicker gives the colour picker of the practice page, a dialog of this window; it is asked
    // for when the user first wants to choose a colour.
    MainWindow(InterfaceTexts &texts, WordLibrary &library, DisplaySettings &settings, TrainingEngine &engine,
               WordFinder &finder, std::function<ColourPicker &()> colourPicker, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Sets the window up as a start shows it, before any file is read: the first entries selected,
    // the list editor empty, the editing tabs hidden, and the installed fonts to choose from.
    void showFirstState(const QStringList &fonts);
    // The start-up's files are being read: a showing from now on starts no start-up.
    void startUpBegun();
    // The practice page, with the display options and the preview.
    PracticePage *practicePage() const { return m_practicePage; }
    // Made at the first call, as when its tab is first shown.
    ListEditorPage *listEditorPage() const;
    // Shows the warning, if there is one, in the language in force.
    void showWarning(const Wording &warning);
    // The folder of the word lists, which the info box names and can open.
    void setWordListFolder(const QString &folder);
    // Opens the folder of the word lists in the desktop's file manager.
    void openWordListFolder();
    // The names of the learners who practised before, which the practice page offers.
    void setLearners(const QStringList &names);
    // The practice log the results page shows.
    void setPracticeLog(const QString &path);
    // The practice log changed: the results page, when in view, shows it again.
    void practiceLogChanged();
    // Settles the list editor's unsaved edits before something acts on the list in force (a
    // training starts, missed words are saved as a list), asking over parent, or over this window
    // when parent is null: whether to go on (ListEditorPage::settleEdits).
    bool settleListEdits(QWidget *parent = nullptr);
    // The splitter of words the list editor shows the words' splits with.
    void setReadingAids(ReadingAids &aids);
    // Makes now the pages that are made when first shown (the translation and results pages and
    // the word finder), for a tool or test that looks at every page.
    void makeEveryPage();

signals:
    // The window's first frame is on screen (or, shown without a paint, a moment after it was first
    // shown): the start-up's files are to be read.
    void startUpDue();
    // The info button was pressed; the information follows.
    void infoRequested();
    // The window is closing.
    void closing();
    // The results page asks for a training of exactly these words, the ones missed most often.
    void practiseMostMissedRequested(const QStringList &words);
    // The list editor's speaker button asks for text to be said (ListEditorPage::sayRequested).
    void listWordSayRequested(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The list editor when it has been made, else null: a page not made holds no edits.
    ListEditorPage *madeListEditor() const;
    void setUpTitlePanel();
    void setUpPages(std::function<ColourPicker &()> colourPicker);
    void connectWordLibrary();
    // The pages made when first asked for.
    WordFinderPage *finderPage();
    TranslationPage *translationPage() const;
    ResultsPage *resultsPage() const;
    void retranslate();
    void showLanguageChoice();

    void toggleEditingTabs();
    void showEditButtonText();
    void onInfoClicked();
    void onWebsiteClicked();
    void onLanguagePicked();
    void onLevelPicked();
    void onListPicked();
    void onPageChanged();
    // Whether the page takes nearly the whole width: the level and list boxes narrow.
    bool isWide(int page) const;

    // The widths of the level and list boxes.
    int listBoxWidth(const ListBox *box, int firstWidth) const;
    void setListWidths(int levels, int lists);
    void fitListBoxes(); // wide enough for their entries

    InterfaceTexts &m_texts;
    QString m_wordListFolder;
    WordLibrary &m_library;
    DisplaySettings &m_settings;
    TrainingEngine &m_engine;
    WordFinder &m_finder;
    bool m_startedUp = false;

    TitlePanel *m_titlePanel;
    ListBox *m_levelBox;
    ListBox *m_listBox;
    QSplitter *m_splitter;
    QTabWidget *m_pages;
    QToolButton *m_editButton;
    PracticePage *m_practicePage;
    PageOnDemand *m_listEditorTab;
    ReadingAids *m_readingAids = nullptr;
    WordFinderPage *m_finderPage = nullptr;
    // The tabs of the translation and results pages, which make them when they come into view.
    PageOnDemand *m_translationTab;
    PageOnDemand *m_resultsTab;
    QString m_practiceLog;
    QTimer *m_startUpTimer;
};
