// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/displaysettings.h"
#include "core/texts.h"
#include "core/trainingengine.h"
#include "core/trainingview.h"
#include "core/wording.h"
#include "ui/wordmotion.h"

#include "core/wordsplit.h"
#include "ui/wordlabel.h"

#include <QHash>
#include <QWidget>

#include <functional>

class PictureBox;
class QFrame;
class QLabel;
class QPushButton;
class RewardPictures;
class SummaryPanel;
class WindowPlace;
class WordAreaControls;
class WordWindowKeys;

// The word window: the words of a training are flashed here, and a reward picture ends the list.
// It follows the training engine's signals and draws them in the look the display settings give;
// its keys and its Start/Stop button act on the engine and the speed. Made hidden with the main
// window and kept for the whole run: closing it stops the training and only hides it.
//
// Its controls from back to front: the word area (Panel1) holding the picture (plaatje), the word
// (lWord), the step counter (Label2), the progress line (Label1), the Start/Stop button
// (btStartStop) and the key line (Panel2, made by WordWindowKeys, which handles the keys it tells),
// then the controls for the mouse and the finger (WordAreaControls) and the summary of the marks
// that comes with the reward picture (SummaryPanel). WindowPlace keeps where the window stands.
// Centring, motions and the resize rule of the picture and the button are the program's behaviour
// and stay exact.
class WordWindow : public QWidget, private TrainingView
{
    Q_OBJECT
public:
    WordWindow(const Texts &texts, TrainingEngine &engine, DisplaySettings &settings,
               const RewardPictures &pictures, QWidget *parent);

    // Sets every text the window shows.
    void retranslate();
    // Puts a picture into the picture control (the logo from the info button).
    void setPicture(const QPixmap &picture);
    // Takes the summary of the marks away.
    void hideSummary();
    // Full screen on the screen the window is on, and back.
    void toggleFullScreen();
    // The letter size of a word fitted to the word area, in points; 0 while the size bar rules.
    int fittedPointSize() const { return m_fittedPoints; }
    // Where the word stood at the last drawn tick.
    const WordMotion &motion() const { return m_motion; }
    // What splits words into their syllables and sound groups: asked once for the words of a
    // training when it starts (and when the marks or the parts are first chosen during one), never
    // at a tick.
    using Splitter = std::function<QHash<QString, WordSplit>(const QStringList &words)>;
    void setSplitter(Splitter splitter) { m_splitter = std::move(splitter); }
    // The voice failed during the training: told in the progress line until the next training.
    void tellSpeechProblem(const Wording &problem);

signals:
    // The summary's button that saves the missed words as a list was pressed.
    void saveMissedRequested(const QStringList &words);
    // The summary's button that trains the missed words was pressed.
    void practiseMissedRequested(const QStringList &words);
    // The key S or the speaker button asks the voice to say the word; Esc silences it.
    void sayRequested();
    void silenceRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // TrainingView
    bool holdsText() const override;
    bool isWordWindowShown() const override;

    void onStateChanged(TrainingEngine::State state);
    void onBlankBegan();
    void onWordBegan(const QString &word);
    void onDrawn(int step);
    void onFrontWanted();
    void onListEnded();
    // The sign of the mark of the word at position, at the edge of the word area.
    void showMarkSign(int position);
    void showSummary();
    void showProgress();
    void makeProgressTail();
    void showKeyHelp();
    void placeByResizeRule();
    // Places the key line and the summary at the foot of the word area, and the picture in the part
    // of its control that the summary leaves free.
    void placeLines();
    // The lines came back into view: they say what is on screen now.
    void writeLines(bool fullScreen);
    // The parts of the constructor: the controls with their keys, and following the engine and the
    // display settings.
    void makeControls();
    void follow();
    // Works out the fitted size again, for the list, the font and the word area as they are now.
    void refit();
    WordLook look() const;
    // The splits of the training's words, worked out when a mark or the parts are chosen and not
    // yet worked out for these words.
    void splitWords();
    // How `word` is drawn: its split and marks, whole or in its parts.
    WordLabel::Parts partsOf(const QString &word, const WordLook &look, bool inParts) const;
    void setAreaColour(const QColor &colour);
    // Draws word `index` of the list ahead of time, while the word area is blank.
    void prepareWord(int index);
    static void setLabelText(QLabel *label, const QString &text);

    const Texts &m_texts;
    TrainingEngine &m_engine;
    DisplaySettings &m_settings;
    const RewardPictures &m_pictures;
    WordMotion m_motion;
    // What follows the word counter in the progress line (the speed, the pace and the learner),
    // made when one of them or the texts change, so that a tick only joins it to the counter.
    QString m_progressTail;
    Wording m_speechProblem;
    // The words a fitted word is sized for: those of the training that runs or ran last.
    QStringList m_fittedWords;
    Splitter m_splitter;
    QHash<QString, WordSplit> m_splits;
    QStringList m_splitWords;
    bool m_splitDone = false;
    int m_fittedPoints = 0;
    bool m_followsScreen = false;

    QFrame *m_wordArea;
    PictureBox *m_picture;
    WordLabel *m_word;
    QLabel *m_stepCounter;
    QLabel *m_progress;
    QPushButton *m_startButton;
    QLabel *m_keyHelp;
    WordAreaControls *m_controls;
    WordWindowKeys *m_keys;
    WindowPlace *m_place;
    SummaryPanel *m_summary;
};
