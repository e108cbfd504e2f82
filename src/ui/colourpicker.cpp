#include "colourpicker.h"

#include "ui/colourswatch.h"
#include "ui/formfont.h"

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

const std::array<quint32, 16> ColourPicker::StandardColours = {
    0,        128, 32768, 32896, 8388608,  8388736,  8421376,  8421504,
    12632256, 255, 65280, 65535, 16711680, 16711935, 16776960, 16777215,
};

ColourPicker::ColourPicker(QWidget *parent) : QDialog(parent)
{
    setFont(formFont(11));
    resize(367, 252);

    m_redLabel = label(this, 8, 8);
    m_redValue = valueBox(this, 8);
    m_red = trackBar(this, 8);
    m_greenLabel = label(this, 8, 48);
    m_greenValue = valueBox(this, 48);
    m_green = trackBar(this, 48);
    m_blueLabel = label(this, 8, 88);
    m_blueValue = valueBox(this, 88);
    m_blue = trackBar(this, 88);
    m_square = new QLabel(this);
    m_square->setGeometry(254, 8, 105, 105);
    m_standardLabel = label(this, 8, 133);

    for (int n = 0; n < 16; ++n) {
        auto *swatch = new ColourSwatch(this);
        swatch->setGeometry(8 + 26 * (n % 8), n < 8 ? 152 : 178, 20, 20);
        swatch->setColour(StandardColours[std::size_t(n)]);
        swatch->setObjectName(QStringLiteral("Shape%1").arg(n + 1));
        connect(swatch, &ColourSwatch::mouseUp, this, [this, swatch] { setColour(swatch->colour()); });
        m_swatches[std::size_t(n)] = swatch;
    }

    m_cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    m_cancel->setGeometry(148, 219, 100, 25);
    m_cancel->setAutoDefault(true);
    m_ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    m_ok->setGeometry(254, 219, 105, 25);
    m_ok->setDefault(true);

    const std::pair<QObject *, const char *> controls[] = {
        {m_redLabel, "Label1"},   {m_redValue, "Edit1"},       {m_red, "tbRed"},
        {m_greenLabel, "Label2"}, {m_greenValue, "Edit2"},     {m_green, "tbGreen"},
        {m_blueLabel, "Label3"},  {m_blueValue, "Edit3"},      {m_blue, "tbBlue"},
        {m_square, "im"},         {m_standardLabel, "Label4"}, {m_cancel, "BitBtn2"},
        {m_ok, "BitBtn1"},
    };
    for (const auto &[control, name] : controls) {
        control->setObjectName(QString::fromLatin1(name));
    }

    for (QSlider *slider : {m_red, m_green, m_blue}) {
        connect(slider, &QSlider::valueChanged, this, &ColourPicker::showColour);
    }
    connect(m_ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(2); });

    setTabOrder(m_red, m_green);
    setTabOrder(m_green, m_blue);
    setTabOrder(m_blue, m_ok);
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_redValue);
    setTabOrder(m_redValue, m_greenValue);
    setTabOrder(m_greenValue, m_blueValue);
}

quint32 ColourPicker::ask(quint32 colour)
{
    // Each asking starts on the colour being changed.
    m_red->setValue(int(colour & 0xFF));
    m_green->setValue(int((colour >> 8) & 0xFF));
    m_blue->setValue(int((colour >> 16) & 0xFF));
    return exec() == 1 ? this->colour() : colour;
}

quint32 ColourPicker::colour() const
{
    return quint32(m_blue->value()) * 65536 + quint32(m_green->value()) * 256 + quint32(m_red->value());
}

void ColourPicker::setColour(quint32 colour)
{
    m_red->setValue(int(colour & 0xFF));
    m_green->setValue(int((colour >> 8) & 0xFF));
    m_blue->setValue(int((colour >> 16) & 0xFF));
    showColour();
}

void ColourPicker::retranslate(const TResources &texts)
{
    setWindowTitle(texts.sColorFormCaption);
    const std::pair<QLabel *, const QString *> labels[] = {
        {m_redLabel, &texts.sRed},
        {m_greenLabel, &texts.sGreen},
        {m_blueLabel, &texts.sBlue},
        {m_standardLabel, &texts.sStandardColor},
    };
    for (const auto &[control, text] : labels) {
        control->setText(*text);
        control->adjustSize();
    }
    m_ok->setText(texts.sOK);
    m_cancel->setText(texts.sCancel);
}

void ColourPicker::showColour()
{
    const int red = m_red->value();
    const int green = m_green->value();
    const int blue = m_blue->value();
    m_redValue->setText(QString::number(red));
    m_greenValue->setText(QString::number(green));
    m_blueValue->setText(QString::number(blue));
    if (m_picture.isNull()) {
        m_picture = QPixmap(m_square->size());
    }
    m_picture.fill(QColor(red, green, blue));
    m_square->setPixmap(m_picture);
}

void ColourPicker::reject()
{
    done(2);
}

void ColourPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The first focus goes to the first slider, as the keyboard order begins there.
    m_red->setFocus();
    showColour();
}
