// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <memory>

class Dictionary;
class DisplaySettings;
class FoundWordsModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QToolButton;
class QProgressBar;
class QPushButton;
class QSpinBox;
class Texts;
class WordFinder;
class WordLibrary;
struct WordQuery;

// The word finder's page (finderPage), an editing tab beside the list editor: the words of the
// dictionary made only of the sound groups taught so far, with this week's new group, of a structure,
// syllables and length, or a wisselrijtje of a word; the teacher ticks words and makes a new list of
// them or adds them to the loaded list, in the list editor, whose save writes them. The dictionary is
// read when the page is first shown, off the window's thread; every change of a field searches again
// at once, off the window's thread too, a newer search cancelling an older one.
//
// Its controls: finderTaughtEdit, finderGridButton (a grid of every sound group to tick, finderGroupGrid),
// finderKeepOnLevelButton (keeps the taught groups on the level in force, as its attribute
// geleerd, which brings them back when the level is chosen), finderUnitSpin, finderUnitOrderButton
// (the order of the units, which the teacher may write), finderRequiredEdit,
// finderStructureEdit, finderSyllablesSpin, finderLongestSpin, finderNamesBox, finderSignsBox,
// finderOtherFileButton, finderChangesEdit, finderTaughtOnlyBox, finderStatus (reading, a problem, the
// count), finderProgress, finderWords (the words found, each with a tick), finderNewListButton,
// finderAddButton.
class WordFinderPage : public QWidget
{
    Q_OBJECT
public:
    WordFinderPage(const Texts &texts, DisplaySettings &settings, WordLibrary &library, WordFinder &finder,
                   QWidget *parent = nullptr);
    ~WordFinderPage() override;

    void retranslate();
    // Reads the dictionary the first time the page comes into view.
    void activate();

signals:
    // The ticked words, in the order shown, for a new list or for the list loaded.
    void newListRequested(const QString &name, const QStringList &words);
    void addRequested(const QStringList &words);

private:
    WordQuery query() const;
    void search();
    void showState();
    void showFound(const QList<quint32> &words);
    void showCount();
    void takeUnit(int unit);
    void keepFields();
    void fillGrid();
    QStringList tickedWords() const;
    void onOtherFileClicked();
    void onOrderClicked();

    const Texts &m_texts;
    DisplaySettings &m_settings;
    WordLibrary &m_library;
    WordFinder &m_finder;
    FoundWordsModel *m_model;

    QLabel *m_taughtLabel;
    QLineEdit *m_taughtEdit;
    QToolButton *m_gridButton;
    QMenu *m_gridMenu;
    QPushButton *m_keepButton;
    QPushButton *m_orderButton;
    QLabel *m_unitLabel;
    QSpinBox *m_unitSpin;
    QLabel *m_requiredLabel;
    QLineEdit *m_requiredEdit;
    QLabel *m_structureLabel;
    QLineEdit *m_structureEdit;
    QLabel *m_syllablesLabel;
    QSpinBox *m_syllablesSpin;
    QLabel *m_longestLabel;
    QSpinBox *m_longestSpin;
    QCheckBox *m_namesBox;
    QCheckBox *m_signsBox;
    QPushButton *m_otherFileButton;
    QLabel *m_changesLabel;
    QLineEdit *m_changesEdit;
    QCheckBox *m_taughtOnlyBox;
    QLabel *m_status;
    QProgressBar *m_progress;
    QListView *m_words;
    QPushButton *m_newListButton;
    QPushButton *m_addButton;
};
