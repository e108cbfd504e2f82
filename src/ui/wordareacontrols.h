// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class QWidget;
class TrainingEngine;
class Texts;

// The controls over the word area for the mouse and the finger, and their showing: the full screen
// button, ◀ and ▶ in the lower corners, ✓ and ✗ (read well, missed) between them, and the sign of
// the shown word's mark with that word under it at the right edge. In a window the lines and the
// full screen button are always there and the word buttons while the mouse is over it; in full
// screen all of them and the pointer hide, and come back for ShowTime after the mouse moved. They
// take the window to full screen and back.
class WordAreaControls : public QObject
{
    Q_OBJECT
public:
    // The window's own lines and button, which show and hide with these controls, and the summary,
    // which has buttons of its own in the place of the word buttons.
    struct Lines
    {
        QLabel *progress;
        QLabel *stepCounter;
        QPushButton *startButton;
        QLabel *keyHelp;
        const QWidget *summary;
    };

    // How long the controls stay after the mouse moved in full screen, in milliseconds.
    static constexpr int ShowTime = 2000;

    // Makes the controls on top of what the word area holds; `window` is the word window, whose
    // pointer they hide and whose mouse they follow.
    WordAreaControls(TrainingEngine &engine, QWidget *window, QFrame *wordArea, const Lines &lines);

    // Sets the buttons' hints and accessible names.
    void retranslate(const Texts &texts);
    // Shows or hides the lines and buttons around the word: all of them in a window, in full screen
    // only for a while after the mouse moved (and the key line while paused).
    void showControls();
    // Full screen or back: the controls follow at once.
    void windowStateChanged();
    // The mark buttons are there while a training runs.
    void trainingStateChanged(bool running);
    // The speaker button is there, with the word buttons, while speaking is on.
    void setSpeaking(bool on);
    // In the lower corners and along the right edge, above the key line where it shows.
    void place();
    // The sign of the mark of the word at position, at the edge of the word area; none for a word
    // without a mark.
    void showMarkSign(int position);
    void hideMarkSign();
    // Full screen on the screen the window is on, and back.
    void toggleFullScreen();
    void leaveFullScreenOrStop();

signals:
    // The speaker button was pressed: the voice says the word.
    void sayRequested();
    // The lines showed or stay: the window writes what they say now.
    void linesShown(bool fullScreen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TrainingEngine &m_engine;
    QWidget *m_window;
    QFrame *m_wordArea;
    Lines m_lines;
    bool m_mouseInside = false;
    QTimer *m_timer;

    QToolButton *m_fullScreenButton;
    QToolButton *m_previousButton;
    QToolButton *m_nextButton;
    QToolButton *m_markReadButton;
    QToolButton *m_markMissedButton;
    QToolButton *m_speakButton;
    bool m_speaking = false;
    QLabel *m_markSign;
    QLabel *m_markWord; // the text of the word the sign is for, small, under it
};
