/*
 * Mixes a colour from three sliders or takes one from sixteen swatches, and shows it as numbers
 * and as a filled square. Slider moves and swatch clicks both end in ToonKleur, which reads the
 * slider positions afresh, so no second copy of the colour has to be kept in step. Closing does
 * not put the sliders back, not even on Cancel, so only the dialog's result tells a caller whether
 * the colour in kleur was accepted.
 */
#include "kleurunit.h"

#include "ui/formfont.h"
#include "ui/tshape.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

namespace {

QSlider *trackBar(QWidget *parent, int top)
{
    auto *bar = new QSlider(Qt::Horizontal, parent);
    bar->setGeometry(98, top, 150, 40); // 40 apart: the bars touch, none covers the next
    bar->setRange(0, 255);
    bar->setSingleStep(1);
    bar->setPageStep(8);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setTickInterval(8);
    return bar;
}

// The edit boxes show the values; what is typed into them is never read.
QLineEdit *valueBox(QWidget *parent, int top)
{
    auto *edit = new QLineEdit(parent);
    edit->setGeometry(48, top, 49, 21);
    return edit;
}

QLabel *label(QWidget *parent, int left, int top)
{
    auto *l = new QLabel(parent);
    l->move(left, top);
    return l;
}

} // namespace

// Red sits in the lowest byte, the reverse of the usual RGB order: 16711680 is 255 * 65536 and so
// blue, while 255 is red.
const std::array<quint32, 16> TfmKleur::StandardColours = {
    0,        128, 32768, 32896, 8388608,  8388736,  8421376,  8421504,
    12632256, 255, 65280, 65535, 16711680, 16711935, 16776960, 16777215,
};

TfmKleur::TfmKleur(QWidget *parent) : QDialog(parent)
{
    setFont(formFont(11));
    resize(367, 252);

    Label1 = label(this, 8, 8);
    Edit1 = valueBox(this, 8);
    tbRed = trackBar(this, 8);
    Label2 = label(this, 8, 48);
    Edit2 = valueBox(this, 48);
    tbGreen = trackBar(this, 48);
    Label3 = label(this, 8, 88);
    Edit3 = valueBox(this, 88);
    tbBlue = trackBar(this, 88);
    im = new QLabel(this);
    im->setGeometry(254, 8, 105, 105);
    Label4 = label(this, 8, 133);

    for (int n = 0; n < 16; ++n) {
        TShape *shape = new TShape(this);
        // Two rows of eight, 26 pixels apart: n = 9 gives column 1 of the second row, so left 34
        // and top 178.
        shape->setGeometry(8 + 26 * (n % 8), n < 8 ? 152 : 178, 20, 20);
        shape->setColour(StandardColours[std::size_t(n)]);
        connect(shape, &TShape::mouseUp, this, [this, shape] { standaardKleur(shape->colour()); });
        Shapes[std::size_t(n)] = shape;
    }

    // Enter presses the button that has the focus, Cancel too; anywhere else it presses OK.
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    BitBtn2->setGeometry(148, 219, 100, 25);
    BitBtn2->setAutoDefault(true);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    BitBtn1->setGeometry(254, 219, 105, 25);
    BitBtn1->setDefault(true);

    const std::pair<QObject *, const char *> controls[] = {
        {Label1, "Label1"},   {Edit1, "Edit1"},     {tbRed, "tbRed"},   {Label2, "Label2"},
        {Edit2, "Edit2"},     {tbGreen, "tbGreen"}, {Label3, "Label3"}, {Edit3, "Edit3"},
        {tbBlue, "tbBlue"},   {im, "im"},           {Label4, "Label4"}, {BitBtn2, "BitBtn2"},
        {BitBtn1, "BitBtn1"},
    };
    for (const auto &[control, name] : controls) {
        control->setObjectName(QString::fromLatin1(name));
    }
    for (std::size_t n = 0; n < Shapes.size(); ++n) {
        Shapes[n]->setObjectName(QStringLiteral("Shape%1").arg(n + 1));
    }

    // Connected only after the edit boxes and the square exist, because ToonKleur uses them all.
    connect(tbRed, &QSlider::valueChanged, this, &TfmKleur::tbRedChange);
    connect(tbGreen, &QSlider::valueChanged, this, &TfmKleur::tbGreenChange);
    connect(tbBlue, &QSlider::valueChanged, this, &TfmKleur::tbBlueChange);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(1); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(2); });

    // Each call puts its second widget right after its first, so the calls must stay in this order
    // to form one chain.
    setTabOrder(tbRed, tbGreen);
    setTabOrder(tbGreen, tbBlue);
    setTabOrder(tbBlue, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
}

quint32 TfmKleur::kleur() const
{
    // With each slider held to 0 to 255 the parts cannot overlap; red 255, green 128 and blue 0
    // give 33023.
    return quint32(tbBlue->value()) * 65536 + quint32(tbGreen->value()) * 256 + quint32(tbRed->value());
}

void TfmKleur::standaardKleur(quint32 kleur)
{
    // Each setValue that changes a position runs ToonKleur at once, so the display may pass
    // through mixes of the old and new colour before the last call settles it.
    tbRed->setValue(int(kleur & 0xFF));
    tbGreen->setValue(int((kleur >> 8) & 0xFF));
    tbBlue->setValue(int((kleur >> 16) & 0xFF));
    ToonKleur();
}

void TfmKleur::ToonKleur()
{
    const int red = tbRed->value();
    const int green = tbGreen->value();
    const int blue = tbBlue->value();
    Edit1->setText(QString::number(red));
    Edit2->setText(QString::number(green));
    Edit3->setText(QString::number(blue));
    // The square has a fixed size, so one pixmap is made on first use and refilled after that.
    if (m_picture.isNull()) {
        m_picture = QPixmap(im->size());
    }
    m_picture.fill(QColor(red, green, blue));
    im->setPixmap(m_picture);
}

void TfmKleur::tbRedChange()
{
    ToonKleur();
}
void TfmKleur::tbGreenChange()
{
    ToonKleur();
}
void TfmKleur::tbBlueChange()
{
    ToonKleur();
}

void TfmKleur::reject()
{
    // QDialog's own reject would close with result 0, which would make Esc differ from the Cancel
    // button.
    done(2);
}

void TfmKleur::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The first focus goes to the first slider, as the tab order begins there.
    tbRed->setFocus();
    // Sliders still at their initial 0 have sent no change signal, so without this call the boxes
    // and the square could open empty.
    ToonKleur();
}
