#include "woordenunit.h"

#include "ui/formfont.h"
#include "ui/mainunit.h"
#include "ui/picturebox.h"
#include "ui/wordlabel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// numerator / denominator rounded to the nearest integer, halves to the even neighbour; both
// operands are zero or positive.
int roundHalfEven(qint64 numerator, qint64 denominator)
{
    qint64 quotient = numerator / denominator;
    const qint64 twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 != 0)) {
        ++quotient;
    }
    return int(quotient);
}

} // namespace

TfmWoorden::TfmWoorden(TForm1 *form1) : QWidget(form1, Qt::Window), Form1(form1)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(formFont(11, false));
    setFocusPolicy(Qt::StrongFocus);
    resize(661, 317);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setAutoFillBackground(true);
    layout->addWidget(Panel1);

    // Created from back to front: the moving word passes under the two labels, and the button
    // and the key help are drawn over everything.
    plaatje = new PictureBox(Panel1);
    plaatje->setGeometry(215, 50, 241, 211);
    lWord = new WordLabel(QStringLiteral("lWord"), Panel1);
    lWord->move(160, 87);
    Label2 = new QLabel(Panel1);
    Label2->move(8, 20);
    Label1 = new QLabel(Panel1);
    Label1->move(8, 4);
    btStartStop = new QPushButton(Panel1);
    btStartStop->setGeometry(540, 8, 113, 41);
    btStartStop->setFont(formFont(19, true));
    QPalette buttonPalette = btStartStop->palette();
    buttonPalette.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
    btStartStop->setPalette(buttonPalette);
    Panel2 = new QLabel(Panel1);
    Panel2->setFixedHeight(21);
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Sunken);
    Panel2->setAutoFillBackground(true);
    // The key help keeps the window's own face colour whatever the word area's colour is.
    QPalette helpPalette = Panel2->palette();
    helpPalette.setColor(QPalette::Window, helpPalette.color(QPalette::Window));
    Panel2->setPalette(helpPalette);
    auto *area = new QVBoxLayout(Panel1);
    area->setContentsMargins(0, 0, 0, 0);
    area->addStretch(1);
    area->addWidget(Panel2);

    const std::pair<QObject *, const char *> controls[] = {
        {Panel1, "Panel1"}, {plaatje, "plaatje"},         {lWord, "lWord"},   {Label2, "Label2"},
        {Label1, "Label1"}, {btStartStop, "btStartStop"}, {Panel2, "Panel2"},
    };
    for (const auto &[control, name] : controls) {
        control->setObjectName(QString::fromLatin1(name));
    }

    connect(btStartStop, &QPushButton::clicked, this,
            [this] { Messages::guarded(this, Form1->Texts, [this] { btStartStopClick(); }); });

    Form1->Engine->setView(this);
}

void TfmWoorden::setPicture(const QPixmap &picture)
{
    plaatje->setPicture(picture.toImage());
}

void TfmWoorden::FormShow()
{
    btStartStop->setText(Form1->btStartStop->text());
    setLabelText(Label1, QString());
    setLabelText(Label2, QString());
    Panel2->setText(Form1->Texts.sMessage2);
}

void TfmWoorden::FormResize()
{
    // Of the whole client area, the key help included.
    const int cw = width();
    const int ch = height();
    plaatje->setGeometry(roundHalfEven(qint64(cw) * 1, 10), roundHalfEven(qint64(ch) * 1, 10),
                         roundHalfEven(qint64(cw) * 8, 10), roundHalfEven(qint64(ch) * 8, 10));
    btStartStop->move(cw - btStartStop->width() - 10, btStartStop->y());
}

void TfmWoorden::FormKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(modifiers);
    int speedStep = 0;
    switch (key) {
    case Qt::Key_Left:
        Form1->vorigeWoord();
        break;
    case Qt::Key_Right:
        Form1->volgendeWoord();
        break;
    // Plus and minus of the keypad and of the main keyboard alike; "=" is the plus key unshifted
    // on many keyboards, and is what is released when Shift is let go first.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        speedStep = 1;
        break;
    case Qt::Key_Minus:
        speedStep = -1;
        break;
    default:
        break;
    }
    if (speedStep != 0) {
        // At either end of the range the bar does not move, and this call is the only run.
        Form1->sbSnelheid->setValue(Form1->sbSnelheid->value() + speedStep);
        Form1->sbSnelheidChange();
    }
}

void TfmWoorden::btStartStopClick()
{
    Form1->btStartStop->click();
}

void TfmWoorden::centerWord(int xpos, int ypos)
{
    lWord->move(xpos, ypos);
}

void TfmWoorden::setAreaColour(const QColor &colour)
{
    if (Panel1->palette().color(QPalette::Window) != colour) {
        QPalette p = Panel1->palette();
        p.setColor(QPalette::Window, colour);
        Panel1->setPalette(p);
    }
}

void TfmWoorden::setLabelText(QLabel *label, const QString &text)
{
    if (label->text() != text) {
        label->setText(text);
        label->adjustSize();
    }
}

QString TfmWoorden::wordText() const
{
    return lWord->text();
}

void TfmWoorden::setWordText(const QString &text)
{
    lWord->setWordText(text);
}

void TfmWoorden::hideWord()
{
    lWord->hide();
}

void TfmWoorden::repaintWordNow()
{
    lWord->repaint();
}

QSize TfmWoorden::wordSize() const
{
    return lWord->size();
}

QSize TfmWoorden::outerSize() const
{
    return frameGeometry().size();
}

QSize TfmWoorden::clientSize() const
{
    return size();
}

bool TfmWoorden::isWordWindowShown() const
{
    return isVisible();
}

void TfmWoorden::showWordWindow()
{
    show();
    raise();
    activateWindow(); // so the arrow and speed keys work without a click first
}

void TfmWoorden::toonWoord(int x, int y, int step)
{
    Form1->ToonWoord(x, y, step);
}

void TfmWoorden::toonPlaatje()
{
    Form1->toonPlaatje();
}

int TfmWoorden::motion() const
{
    return Form1->cbTonen->currentIndex();
}

void TfmWoorden::stopTraining()
{
    Form1->stopTraining();
}

void TfmWoorden::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only when the program shows the window, not when the window system restores it.
    if (!event->spontaneous()) {
        Messages::guarded(this, Form1->Texts, [this] { FormShow(); });
    }
}

void TfmWoorden::closeEvent(QCloseEvent *event)
{
    Messages::guarded(this, Form1->Texts, [this] { Form1->stopTraining(); });
    event->accept(); // the window is hidden and kept
}

void TfmWoorden::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TfmWoorden::keyReleaseEvent(QKeyEvent *event)
{
    // Keys reach the window also while its button has the focus: the button takes none of these
    // keys and passes them on. A held key counts once, when it is let go.
    if (!event->isAutoRepeat()) {
        Messages::guarded(this, Form1->Texts, [this, event] { FormKeyUp(event->key(), event->modifiers()); });
    }
    QWidget::keyReleaseEvent(event);
}
