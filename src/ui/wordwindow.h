#pragma once

#include "core/displaysettings.h"
#include "core/texts.h"
#include "core/trainingengine.h"
#include "core/trainingview.h"

#include <QWidget>

class PictureBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class RewardPictures;
class WordLabel;
struct TInstellingen;

// The word window: the words of a training are flashed here, and a reward picture ends the list.
// It follows the training engine's signals and draws them in the look the display settings give;
// its keys and its Start/Stop button act on the engine and the speed. Made hidden with the main
// window and kept for the whole run: closing it stops the training and only hides it.
//
// Its controls from back to front: the word area (Panel1) holding the picture (plaatje), the word
// (lWord), the step counter (Label2), the progress line (Label1), the Start/Stop button
// (btStartStop) and the key help (Panel2), then the full screen button and the previous and next
// buttons in the lower corners, the two mark buttons between them, the sign of the shown word's
// mark at the right edge, and the summary of the marks that comes with the reward picture. Centring, motions
// and the resize rule of the picture and the button are the program's behaviour and stay exact.
class WordWindow : public QWidget, private TrainingView
{
    Q_OBJECT
public:
    WordWindow(const Texts &texts, TrainingEngine &engine, DisplaySettings &settings,
               const TInstellingen &current, const RewardPictures &pictures, QWidget *parent);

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

signals:
    // The summary's button that saves the missed words as a list was pressed.
    void saveMissedRequested(const QStringList &words);
    // The summary's button that trains the missed words was pressed.
    void practiseMissedRequested(const QStringList &words);

public:
    // How long the controls stay after the mouse moved in full screen, in milliseconds.
    static constexpr int ControlsShowTime = 2000;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // TrainingView
    QSize wordSize() const override;
    QSize outerSize() const override;
    QSize clientSize() const override;
    bool isWordWindowShown() const override;

    void onStateChanged(TrainingEngine::State state);
    void onBlankBegan();
    void onWordBegan(const QString &word);
    void onDrawn(int x, int y, int step);
    void onFrontWanted();
    void onListEnded();
    void onMarked(int position, TrainingEngine::Mark mark);
    // The sign of the mark of the word at position, at the edge of the word area.
    void showMarkSign(int position);
    void showSummary();
    void showProgress();
    void makeProgressTail();
    void showKeyHelp();
    void placeByResizeRule();
    void placeWordButtons();
    // The summary's letters follow the window's size, so it reads from the back of a classroom.
    void sizeSummary();
    // Places the key line and the summary at the foot of the word area.
    void placeLines();
    // The picture draws in the part of its control that the summary leaves free.
    void leavePictureRoom();
    // Shows or hides the lines and buttons around the word: all of them in a window, in full screen
    // only for a while after the mouse moved (and the pause line while paused).
    void showControls();
    void leaveFullScreenOrStop();
    // Before the window shows: the place, size and full screen it had when it was last on screen,
    // on the screen it was on when that screen is still there (else the window system places it).
    void placeAsRemembered();
    // Keeps the place, size, full screen and screen in the display settings while it is on screen.
    void rememberPlace();
    // Works out the fitted size again, for the list, the font and the word area as they are now.
    void refit();
    WordLook look() const;
    void setAreaColour(const QColor &colour);
    // Draws word `index` of the list ahead of time, while the word area is blank.
    void prepareWord(int index);
    static void setLabelText(QLabel *label, const QString &text);

    const Texts &m_texts;
    TrainingEngine &m_engine;
    DisplaySettings &m_settings;
    const TInstellingen &m_current;
    const RewardPictures &m_pictures;
    // What follows the word counter in the progress line (the speed, the pace and the learner),
    // made when one of them or the texts change, so that a tick only joins it to the counter.
    QString m_progressTail;
    // The words a fitted word is sized for: those of the training that runs or ran last.
    QStringList m_fittedWords;
    int m_fittedPoints = 0;
    bool m_mouseInside = false;
    bool m_followsScreen = false;
    bool m_placed = false; // the place remembered was taken up once this run
    QTimer *m_controlsTimer;
    // A click in the teacher's pace goes on once no second click has made it a double-click.
    QTimer *m_clickTimer;

    QFrame *m_wordArea;
    PictureBox *m_picture;
    WordLabel *m_word;
    QLabel *m_stepCounter;
    QLabel *m_progress;
    QPushButton *m_startButton;
    QLabel *m_keyHelp;
    QToolButton *m_fullScreenButton;
    QToolButton *m_previousButton;
    QToolButton *m_nextButton;
    QToolButton *m_markReadButton;
    QToolButton *m_markMissedButton;
    QLabel *m_markSign;
    QLabel *m_markWord; // the text of the word the sign is for, small, under it
    QFrame *m_summary;
    QLabel *m_summaryText;
    QPushButton *m_practiseMissedButton;
    QPushButton *m_saveMissedButton;
};
