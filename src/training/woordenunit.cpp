/*
 * Builds the word window as a top-level window that has TForm1 as its parent. A layout without
 * margins makes one frame fill the window, while the labels and the button on that frame are
 * placed by hand and do not move when it is resized.
 */
#include "woordenunit.h"

#include "app/mainunit.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfmWoorden::TfmWoorden(TForm1 *form1) : QWidget(form1, Qt::Window), Form1(form1)
{
    // Qt leaves this window out when it decides whether closing the last window ends the
    // application.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(661, 317);
    Panel1 = new QFrame(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);
    plaatje = new QLabel(Panel1);
    plaatje->setGeometry(215, 50, 241, 211);
    lWord = new QLabel(QStringLiteral("lWord"), Panel1);
    lWord->move(160, 87);
    Label2 = new QLabel(Panel1);
    Label2->move(8, 20);
    Label1 = new QLabel(Panel1);
    Label1->move(8, 4);
    btStartStop = new QPushButton(Panel1);
    btStartStop->setGeometry(540, 8, 113, 41);
    Panel2 = new QLabel(Panel1);
}

void TfmWoorden::setPicture(const QPixmap &picture) { plaatje->setPixmap(picture); }
