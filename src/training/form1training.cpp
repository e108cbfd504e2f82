// The training: Start and Stop, the timer tick, previous and next, and the reward pictures.

#include "app/mainunit.h"

#include "training/woordenunit.h"

#include <QPushButton>
#include <QTimer>

// TabSheet1 and Trainer must exist before this call, since the button is placed on the one and the
// other's timeout is connected here.
void TForm1::setUpTraining()
{
    btStartStop = new QPushButton(TabSheet1);
    btStartStop->setGeometry(311, 221, 115, 31);
    connect(btStartStop, &QPushButton::clicked, this, [this] { handle([this] { btStartStopClick(); }); });
    connect(Trainer, &QTimer::timeout, this, [this] { handle([this] { TrainerTimer(); }); });
}

void TForm1::btStartStopClick()
{
    // The caption is the running state. Texts.sStart1 and Texts.sStart2 must therefore differ, or
    // each click would start the timer again and none would stop it.
    if (btStartStop->text() == Texts.sStart1) {
        btStartStop->setText(Texts.sStart2);
        Trainer->start();
        // Resetting after start() is in time, because a timeout is delivered only once control is
        // back in the event loop.
        Current.hw = 0;
    } else {
        btStartStop->setText(Texts.sStart1);
        Trainer->stop();
    }
}

void TForm1::TrainerTimer() {}

void TForm1::volgendeWoord() {}

void TForm1::vorigeWoord() {}

void TForm1::ToonWoord(int xp, int yp, int stp)
{
    Q_UNUSED(xp);
    Q_UNUSED(yp);
    Q_UNUSED(stp);
}

void TForm1::DisplayProgress() {}

void TForm1::toonPlaatje() {}

void TForm1::scanPictures() {}
