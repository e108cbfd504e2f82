#pragma once

#include "core/trainingengine.h"
#include "core/trainingview.h"
#include "core/tresources.h"

#include <QWidget>

class DisplaySettings;
class PictureBox;
class QFrame;
class QLabel;
class QPushButton;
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
// (btStartStop) and the key help (Panel2). Centring, motions and the resize rule of the picture and
// the button are the program's behaviour and stay exact.
class WordWindow : public QWidget, private TrainingView
{
    Q_OBJECT
public:
    WordWindow(TrainingEngine &engine, DisplaySettings &settings, const TInstellingen &current,
               const RewardPictures &pictures, QWidget *parent);

    // Sets every text the window shows.
    void retranslate(const TResources &texts);
    // Puts a picture into the picture control (the logo from the info button).
    void setPicture(const QPixmap &picture);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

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
    void showProgress();
    void showKeyHelp();
    void placeByResizeRule();
    void setAreaColour(const QColor &colour);
    // Draws word `index` of the list ahead of time, while the word area is blank.
    void prepareWord(int index);
    static void setLabelText(QLabel *label, const QString &text);

    TrainingEngine &m_engine;
    DisplaySettings &m_settings;
    const TInstellingen &m_current;
    const RewardPictures &m_pictures;
    TResources m_texts;
    // The speed in seconds a word and words a minute, made when the speed or the texts change, so
    // that a tick only joins it into the progress line.
    QString m_paceText;

    QFrame *m_wordArea;
    PictureBox *m_picture;
    WordLabel *m_word;
    QLabel *m_stepCounter;
    QLabel *m_progress;
    QPushButton *m_startButton;
    QLabel *m_keyHelp;
};
