// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <array>

class ListEditorPage;

class ListBox;
class PictureBox;
class SplitColumn;
class ColourSwatch;
class WordLabel;

// The control named `name` in `window` (not in another window that belongs to it); the test stops
// with a message when there is none.
QWidget *namedControl(const QWidget *window, const char *name);

template<typename T> T *control(const QWidget *window, const char *name)
{
    return static_cast<T *>(namedControl(window, name));
}

// Picks an entry of a drop-down list as the user does: the list's handler runs.
void userPicks(QComboBox *box, int index);

// The controls of the three windows, found by the names they carry, as a test uses them.
struct MainWindowControls
{
    explicit MainWindowControls(const QWidget *mainWindow);

    // The frame: title panel, level and list boxes, pages.
    QLabel *Panel1;
    QPushButton *btInfo;
    QPushButton *btWeb;
    QComboBox *cbLanguages;
    ListBox *lbLevels;
    ListBox *lbLijst;
    QSplitter *Splitter1;
    QTabWidget *PageControl1;
    QWidget *TabSheet1;
    QWidget *TabSheet2;
    QWidget *TabSheet3;

    // The practice page.
    QLabel *Label1;
    QScrollBar *sbSnelheid;
    QLabel *Label2;
    QLabel *Label3;
    QScrollBar *sbGrootte;
    QLabel *Label4;
    QLabel *Label9;
    QComboBox *cbFonts;
    QLabel *Label10;
    QComboBox *cbTonen;
    QLabel *Label11;
    QLabel *Image1;
    QPushButton *Button2;
    QLabel *Label12;
    QLabel *Image2;
    QPushButton *Button3;
    QLabel *pWord;
    QPushButton *btStartStop;
    QLabel *Label8;
    QLabel *paceLabel;
    QCheckBox *wordTimeBox;
    QDoubleSpinBox *wordTimeSpin;
    QCheckBox *teacherPaceBox;
    QCheckBox *fitWordBox;
    QCheckBox *randomOrderBox;
    QLabel *learnerLabel;
    QComboBox *learnerBox;
    QCheckBox *boldBox;

    // The list editor, in its tab TabSheet2.
    ListEditorPage *listEditor;
    QFrame *Panel2;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QLineEdit *eLijst;
    QLineEdit *eSoort;
    QPushButton *btSave;
    QPushButton *newListButton;
    QPushButton *btImport;
    QPushButton *btExport;
    QPlainTextEdit *mWords;
    SplitColumn *splitColumn;
    QLabel *splitLabel;
    QLineEdit *splitEdit;
    QPushButton *computedSplitButton;
    QLabel *pronunciationLabel;
    QLineEdit *pronunciationEdit;
    QToolButton *speakWordButton;
    QLabel *splitMessage;
    QLabel *readingProblems;

    // The translation page.
    QLabel *Label13;
    QLabel *Label14;
    QLabel *Label15;
    QLabel *Label16;
    QLabel *Label17;
    QLabel *Label18;
    ListBox *lbLanguages;
    QPushButton *btSaveResources;
    QTreeWidget *LV;
    QLineEdit *eSource;
    QLineEdit *eTarget;
};

// The results page of the main window.
struct ResultsPageControls
{
    explicit ResultsPageControls(const QWidget *mainWindow);

    QWidget *resultsPage;
    QLabel *resultsLearnerLabel;
    QComboBox *resultsLearnerBox;
    QLabel *resultsMessage;
    QLabel *resultsTableLabel;
    QTreeWidget *resultsTable;
    QLabel *mostMissedLabel;
    QTreeWidget *mostMissedList;
    QPushButton *practiseMostMissedButton;
};

// A label's or button's text as the user reads it: without the "&" that marks its Alt shortcut.
QString shownText(const QString &text);

struct WordWindowControls
{
    explicit WordWindowControls(const QWidget *wordWindow);

    QFrame *Panel1;
    PictureBox *plaatje;
    WordLabel *lWord;
    QLabel *Label2; // step counter
    QLabel *Label1; // progress line
    QPushButton *btStartStop;
    QLabel *Panel2; // key help
    QToolButton *fullScreenButton;
    QToolButton *previousButton;
    QToolButton *nextButton;
    QToolButton *markReadButton;
    QToolButton *markMissedButton;
    QToolButton *speakButton; // says the word
    QLabel *markSign;
    QLabel *markWord;
    QFrame *summaryPanel;
    QLabel *summaryText;
    QPushButton *practiseMissedButton;
    QPushButton *saveMissedButton;
};

struct ColourPickerControls
{
    explicit ColourPickerControls(const QWidget *colourPicker);

    QLabel *Label1;
    QLineEdit *Edit1;
    QSlider *tbRed;
    QLabel *Label2;
    QLineEdit *Edit2;
    QSlider *tbGreen;
    QLabel *Label3;
    QLineEdit *Edit3;
    QSlider *tbBlue;
    QLabel *im;
    QLabel *Label4;
    std::array<ColourSwatch *, 16> Shapes; // Shape1 to Shape16
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
};
