#pragma once

#include "core/trainingview.h"

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class PictureBox;
class TForm1;
class WordLabel;

// The word window: the words of a training are flashed here, and a reward picture ends the list.
// It is the training engine's view. Created hidden with the main window and kept for the whole
// run: closing it stops the training and only hides it.
class TfmWoorden : public QWidget, public TrainingView
{
    Q_OBJECT
public:
    explicit TfmWoorden(TForm1 *form1);

    // Puts a picture into the picture control (the logo from the info button).
    void setPicture(const QPixmap &picture);

    void FormShow();
    void FormResize();
    // The keys of the word window, by the key released; modifiers play no part. Plus and minus
    // change the speed on the keypad and on the main keyboard.
    void FormKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void btStartStopClick();
    void centerWord(int xpos, int ypos);

    // The background colour of the word area; repaints only when it changes.
    void setAreaColour(const QColor &colour);
    // Sets a label's text and fits the label to it; nothing happens when the text is unchanged.
    static void setLabelText(QLabel *label, const QString &text);

    // TrainingView
    QString wordText() const override;
    void setWordText(const QString &text) override;
    void hideWord() override;
    void repaintWordNow() override;
    QSize wordSize() const override;
    QSize outerSize() const override;
    QSize clientSize() const override;
    bool isWordWindowShown() const override;
    void showWordWindow() override;
    void toonWoord(int x, int y, int step) override;
    void toonPlaatje() override;
    int motion() const override;
    void stopTraining() override;

    // The controls from back to front, as they are drawn.
    QFrame *Panel1 = nullptr;
    PictureBox *plaatje = nullptr;
    WordLabel *lWord = nullptr;
    QLabel *Label2 = nullptr; // step counter
    QLabel *Label1 = nullptr; // progress line
    QPushButton *btStartStop = nullptr;
    QLabel *Panel2 = nullptr; // key help

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    TForm1 *Form1;
};
