#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSlider;

// The colour picker: three sliders for red, green and blue, and sixteen standard colours.
class TfmKleur : public QDialog
{
    Q_OBJECT
public:
    explicit TfmKleur(QWidget *parent);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QSlider *tbRed = nullptr;
    QSlider *tbGreen = nullptr;
    QSlider *tbBlue = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
};
