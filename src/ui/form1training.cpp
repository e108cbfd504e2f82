// The training: Start and Stop, the timer tick, previous and next, the word window's drawing and
// progress line, and the reward pictures.

#include "ui/mainunit.h"

#include "core/picturefolder.h"
#include "ui/picturebox.h"
#include "ui/woordenunit.h"
#include "ui/wordlabel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>

namespace {

QColor toQColor(quint32 colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// The look of the flashed word from the current display options: the chosen font (an empty choice
// keeps the font the word had), the chosen size in points, bold and nothing else.
QFont wordFont(const TForm1 &form)
{
    QFont font = form.wordWindow()->lWord->font();
    if (!form.cbFonts->currentText().isEmpty()) {
        font.setFamily(form.cbFonts->currentText());
    }
    font.setPointSize(form.sbGrootte->value());
    font.setBold(true);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// While the word area is blank, the word that comes next is drawn ahead of time, so the tick
// that shows it does no drawing. Keys or a change of look may still bring another word; that one
// is drawn when it shows.
void prepareWord(TForm1 &form, int index)
{
    if (index >= 1 && index <= form.Current.iw && index <= TInstellingen::MaxWords) {
        form.wordWindow()->lWord->prepare(form.Current.woorden[std::size_t(index)], wordFont(form),
                                          toQColor(form.Store.cVoor));
    }
}

} // namespace

void TForm1::setUpTraining()
{
    Engine = std::make_unique<TrainingEngine>(Current, Texts);
    btStartStop = new QPushButton(TabSheet1);
    btStartStop->setMinimumSize(115, 31);
    static_cast<QGridLayout *>(TabSheet1->layout())
        ->addWidget(btStartStop, 6, 2, Qt::AlignLeft | Qt::AlignVCenter);
    connect(btStartStop, &QPushButton::clicked, this, [this] { handle([this] { btStartStopClick(); }); });
    connect(Trainer, &PaceTimer::timeout, this,
            [this](int ticks) { handle([this, ticks] { TrainerTimer(ticks); }); });
}

void TForm1::btStartStopClick()
{
    const TrainingEngine::StartStop next = Engine->startStop(btStartStop->text());
    btStartStop->setText(next.caption);
    if (next.running) {
        // The first word is drawn ahead before the ticks' grid starts, so the first tick is on time.
        if (fmWoorden) {
            prepareWord(*this, 1);
        }
        Trainer->start();
    } else {
        Trainer->stop();
    }
    if (fmWoorden) {
        fmWoorden->btStartStop->setText(btStartStop->text());
    }
}

void TForm1::TrainerTimer(int ticks)
{
    Engine->tick(ticks);
}

void TForm1::volgendeWoord()
{
    Engine->volgendeWoord();
}

void TForm1::vorigeWoord()
{
    Engine->vorigeWoord();
}

void TForm1::ToonWoord(int xp, int yp, int stp)
{
    DisplayProgress();
    TfmWoorden::setLabelText(fmWoorden->Label2, QString::number(stp));
    fmWoorden->plaatje->hide();
    // Every widget is drawn through a back buffer, so the moving word does not flicker.
    fmWoorden->setAreaColour(toQColor(Store.cAchter));

    fmWoorden->lWord->setWordText(Engine->shownWord());
    fmWoorden->lWord->setWordLook(wordFont(*this), toQColor(Store.cVoor));
    fmWoorden->lWord->show();
    fmWoorden->centerWord(xp, yp);
    if (Engine->shownWord().isEmpty()) {
        prepareWord(*this, Current.hw + 1);
    }
}

void TForm1::DisplayProgress()
{
    TfmWoorden::setLabelText(fmWoorden->Label1, QString::number(Current.hw) + QLatin1Char('-') +
                                                    QString::number(Current.iw) + QStringLiteral("   ") +
                                                    Texts.sSpeed + QLatin1Char(' ') + Label2->text());
}

void TForm1::toonPlaatje()
{
    // Every failure here is ignored: the word is gone, and the picture shown before stays.
    try {
        const int k = PictureCount > 0 ? int(QRandomGenerator::global()->bounded(quint32(PictureCount))) : 0;
        fmWoorden->lWord->setWordText(QString());
        fmWoorden->plaatje->show();
        fmWoorden->lWord->hide();
        fmWoorden->plaatje->showFile(k < Pictures.size() ? Pictures.at(k) : QString());
    } catch (...) {
    }
}

void TForm1::scanPictures()
{
    // A missing or unreadable folder leaves no pictures, without a message.
    try {
        Pictures = PictureFolder::scan(PictureDir, PictureDir);
    } catch (...) {
        Pictures.clear();
    }
    PictureCount = int(Pictures.size());
}
