/*
 * Creates the dialog's child widgets with the dialog as parent, so Qt deletes them with it;
 * TForm1::applyTexts later gives the labels and buttons their texts.
 */
#include "kleurunit.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

TfmKleur::TfmKleur(QWidget *parent) : QDialog(parent)
{
    resize(367, 252);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label3 = new QLabel(this);
    Label4 = new QLabel(this);
    tbRed = new QSlider(Qt::Horizontal, this);
    tbGreen = new QSlider(Qt::Horizontal, this);
    tbBlue = new QSlider(Qt::Horizontal, this);
    BitBtn1 = new QPushButton(this);
    BitBtn2 = new QPushButton(this);
}
