#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QFrame;
class TForm1;

// The word window: the words of a training are flashed here, and a reward picture ends the list.
class TfmWoorden : public QWidget
{
    Q_OBJECT
public:
    explicit TfmWoorden(TForm1 *form1);

    // Puts a picture into the picture control (the logo from the info button, or a reward picture).
    void setPicture(const QPixmap &picture);

    QFrame *Panel1 = nullptr;
    QLabel *plaatje = nullptr;
    QLabel *lWord = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *btStartStop = nullptr;
    QLabel *Panel2 = nullptr;

private:
    TForm1 *Form1;
};
