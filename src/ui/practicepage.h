// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/settingstable.h"
#include "core/texts.h"
#include "core/trainingengine.h"
#include "core/wording.h"
#include "core/wordsplit.h"

#include <QHash>

#include <QWidget>

#include <functional>
#include <utility>

class ColourPicker;
class DecimalSpinBox;
class DisplaySettings;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QMenu;
class QScrollBar;
class QToolButton;

// The practice page: speed, letter size, font, motion, word and background colour with their
// preview, the word count of the loaded list and the Start/Stop button. It shows the display
// settings and changes them; it holds none of its own.
//
// Its controls, by the names they carry: Label1, sbSnelheid and Label2 (speed), Label3, sbGrootte
// and Label4 (size), Label9 and cbFonts (font), Label10 and cbTonen (motion), Label11, Image1 and
// Button2 (word colour), Label12, Image2 and Button3 (background colour), pWord (the preview),
// Label8 (the word count) and btStartStop. Beside the speed: wordTimeBox and wordTimeSpin (a word time
// instead of the speed) and teacherPaceBox; beside the size: fitWordBox; beside the font: boldBox; at
// the top: learnerLabel and learnerBox (the learner's name, typed or one of the names used before).
// Every display option of the settings table has a check box named by its row (these four among
// them); an option without a place of its own stands under fitWordBox. Above the preview, the
// reading in parts: soundGroupsButton, syllablesButton and inPartsButton, each with a menu of its
// choices (the marks and their colour, the share of the time in parts), and readingProblem, the
// line that tells what kept the words from being split.
class PracticePage : public QWidget
{
    Q_OBJECT
public:
    // picker gives the colour picker the two Change buttons ask; it is asked for at the first click.
    PracticePage(const Texts &texts, DisplaySettings &settings, TrainingEngine &engine,
                 std::function<ColourPicker &()> picker, QWidget *parent = nullptr);

    // Sets every text the page shows.
    void retranslate();
    // The installed fonts the font list offers, in FontList's order: the beginners' fonts among them
    // are set apart from the others by a separator.
    void setFonts(const QStringList &families);
    // The count label shows the number of words of the list loaded last.
    void showWordCount(int count);
    // The words of the list loaded last, which the preview of a fitted word is sized for.
    void setListWords(const QStringList &words);
    // The names the learner box offers: those used before. The name in force stays as it is.
    void setLearners(const QStringList &names);
    // What splits the preview's words into their syllables and sound groups: asked once for a list.
    using Splitter = std::function<QHash<QString, WordSplit>(const QStringList &words)>;
    void setSplitter(Splitter splitter) { m_splitter = std::move(splitter); }
    // Tells in a line on the page what kept the program from splitting the words (its table of
    // sound groups, the syllable patterns); the words still show.
    void tellReadingProblems(const QList<Wording> &problems);
    // Why the voice cannot speak (none while it can, or while it is not yet asked): the choices
    // that speak are greyed, and the same line tells what to install.
    void tellSpeechProblem(const Wording &problem);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSpeed();
    // The speed bar, or the word time in its place, with the pace under them.
    void showPace();
    void showSize();
    void showFont();
    void showMotion();
    void showRunning();
    // Redraws both swatches and the preview from the settings in force.
    void showPreview();
    void showWordCountText();
    void showLearner();
    // The reading in parts: the choices its menus show and the buttons' state.
    void makeReadingControls();
    void showReading();
    void showSpeaking();
    void chooseReadingColour(Setting setting);

    const Texts &m_texts;
    DisplaySettings &m_settings;
    TrainingEngine &m_engine;
    std::function<ColourPicker &()> m_picker;
    int m_wordCount = -1;
    QStringList m_listWords;
    QSize m_previewArea; // the preview's inside, at the last fitting
    Splitter m_splitter;
    // The splits of the list's words and the example, worked out once for a list.
    QHash<QString, WordSplit> m_previewSplits;
    bool m_previewSplitDone = false;
    QList<Wording> m_readingProblems;

    QLabel *m_speedLabel;
    QScrollBar *m_speedBar;
    QLabel *m_speedValue;
    QLabel *m_paceLabel;
    QCheckBox *m_wordTimeBox;
    DecimalSpinBox *m_wordTimeSpin;
    QCheckBox *m_teacherPaceBox;
    QCheckBox *m_fitWordBox;
    QCheckBox *m_randomOrderBox;
    QLabel *m_sizeLabel;
    QScrollBar *m_sizeBar;
    QLabel *m_sizeValue;
    QLabel *m_fontLabel;
    QComboBox *m_fontBox;
    QCheckBox *m_boldBox;
    // The display options without a place of their own, in the table's order.
    QList<std::pair<Setting, QCheckBox *>> m_moreOptions;
    QLabel *m_motionLabel;
    QComboBox *m_motionBox;
    QLabel *m_wordColourLabel;
    QLabel *m_wordColourSwatch;
    QPushButton *m_wordColourButton;
    QLabel *m_backgroundLabel;
    QLabel *m_backgroundSwatch;
    QPushButton *m_backgroundButton;
    QLabel *m_learnerLabel;
    QComboBox *m_learnerBox;
    QLabel *m_wordCountLabel;
    QPushButton *m_startButton;
    QLabel *m_preview;
    QToolButton *m_soundGroupsButton;
    QToolButton *m_syllablesButton;
    QToolButton *m_inPartsButton;
    QToolButton *m_speakButton;
    Wording m_speechProblem;
    QLabel *m_readingProblem;
};
