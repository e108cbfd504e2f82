// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colourpicker.h"

#include "ui/colourswatch.h"
#include "ui/controlnames.h"
#include "ui/formfont.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

namespace {

// Builds and runs a dialog that mixes a colour from three sliders. The slider positions are the
// only state: number boxes and colour square are redrawn from them by showColour, and colour()
// reads them back. A moved slider reaches showColour through its valueChanged signal, while a
// clicked swatch goes through setColour, which moves the sliders. ask() loads the starting colour,
// runs the dialog modally and turns its result code into a colour or an invalid one. The
// constructor gives labels and buttons no text, so retranslate has to run before the dialog is
// shown.
QSlider *trackBar(QWidget *parent)
{
    auto *bar = new QSlider(Qt::Horizontal, parent);
    bar->setMinimumSize(150, 40); // 40 high: the bars touch, none covers the next
    bar->setRange(0, 255);
    bar->setSingleStep(1);
    // The page step equals the tick interval, so paging from 0 moves one mark at a time. As 255 is
    // no multiple of 8, the last page goes from 248 to 255 only.
    bar->setPageStep(8);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setTickInterval(8);
    return bar;
}

QLineEdit *valueBox(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setFixedSize(49, 21);
    return edit;
}

} // namespace

// The index ties colour, name and place together: entry 9, pure red, becomes Shape10 and stands in
// the second row, second column (9 / 8 = 1, 9 % 8 = 1). Reordering the entries moves the colours
// on screen.
const std::array<QColor, 16> ColourPicker::StandardColours = {
    QColor(0, 0, 0),       QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(128, 128, 0),
    QColor(0, 0, 128),     QColor(128, 0, 128), QColor(0, 128, 128), QColor(128, 128, 128),
    QColor(192, 192, 192), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 0),
    QColor(0, 0, 255),     QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255),
};

ColourPicker::ColourPicker(QWidget *parent) : QDialog(parent)
{
    setFont(formFont(11));

    m_redLabel = new QLabel(this);
    m_redValue = valueBox(this);
    m_red = trackBar(this);
    m_greenLabel = new QLabel(this);
    m_greenValue = valueBox(this);
    m_green = trackBar(this);
    m_blueLabel = new QLabel(this);
    m_blueValue = valueBox(this);
    m_blue = trackBar(this);
    m_square = new QLabel(this);
    m_square->setFixedSize(105, 105);
    m_standardLabel = new QLabel(this);

    for (int n = 0; n < 16; ++n) {
        auto *swatch = new ColourSwatch(this);
        swatch->setFixedSize(20, 20);
        swatch->setColour(StandardColours[std::size_t(n)]);
        swatch->setObjectName(QStringLiteral("Shape%1").arg(n + 1));
        // The pointer is captured by value, as the loop variable is gone by the time of a click;
        // the dialog owns the swatch. The colour is read at the click, not here.
        connect(swatch, &ColourSwatch::mouseUp, this, [this, swatch] { setColour(swatch->colour()); });
        m_swatches[std::size_t(n)] = swatch;
    }

    m_cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    m_cancel->setMinimumSize(100, 25);
    m_cancel->setAutoDefault(true);
    m_ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    m_ok->setMinimumSize(105, 25);
    m_ok->setDefault(true);

    // The three colour rows, each a label, its value and its slider, with the colour square beside
    // them; the standard colours below in two rows of eight; OK and Cancel at the lower right.
    auto *sliders = new QGridLayout;
    sliders->setHorizontalSpacing(1);
    sliders->setVerticalSpacing(0);
    sliders->setColumnMinimumWidth(0, 39);
    const std::array<std::tuple<QLabel *, QLineEdit *, QSlider *>, 3> rows = {{
        {m_redLabel, m_redValue, m_red},
        {m_greenLabel, m_greenValue, m_green},
        {m_blueLabel, m_blueValue, m_blue},
    }};
    for (int row = 0; row < 3; ++row) {
        const auto &[label, value, slider] = rows[std::size_t(row)];
        sliders->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignTop);
        sliders->addWidget(value, row, 1, Qt::AlignTop);
        sliders->addWidget(slider, row, 2);
    }
    auto *top = new QHBoxLayout;
    top->setSpacing(6);
    top->addLayout(sliders);
    top->addWidget(m_square, 0, Qt::AlignTop);
    top->addStretch(1);

    auto *swatches = new QGridLayout;
    swatches->setSpacing(6);
    // Columns 0 to 7 hold the swatches; the empty ninth takes all spare width, so the swatches
    // stay together at the left when the dialog is widened.
    swatches->setColumnStretch(8, 1);
    for (int n = 0; n < 16; ++n) {
        swatches->addWidget(m_swatches[std::size_t(n)], n / 8, n % 8);
    }
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addSpacing(5);
    // The swatches start 19 pixels below the top of their label.
    m_standardLabel->setMinimumHeight(19);
    m_standardLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_standardLabel);
    layout->addLayout(swatches);
    layout->addSpacing(21);
    layout->addLayout(buttons);
    layout->addStretch(1);
    resize(367, 252);

    // The swatches are not in this list because the loop that made them has already named them.
    nameControls({
        {m_redLabel, "Label1"},
        {m_redValue, "Edit1"},
        {m_red, "tbRed"},
        {m_greenLabel, "Label2"},
        {m_greenValue, "Edit2"},
        {m_green, "tbGreen"},
        {m_blueLabel, "Label3"},
        {m_blueValue, "Edit3"},
        {m_blue, "tbBlue"},
        {m_square, "im"},
        {m_standardLabel, "Label4"},
        {m_cancel, "BitBtn2"},
        {m_ok, "BitBtn1"},
    });

    for (QSlider *slider : {m_red, m_green, m_blue}) {
        connect(slider, &QSlider::valueChanged, this, &ColourPicker::showColour);
    }
    // The results are plain numbers that ask() tests: 1 confirms, and anything else counts as not
    // confirmed. 2 is neither QDialog::Accepted (1) nor QDialog::Rejected (0), so cancelling does
    // not emit rejected().
    connect(m_ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(2); });

    // The keyboard goes through the sliders first, then OK and Cancel, and reaches the number
    // boxes last, since they only display.
    setTabOrder(m_red, m_green);
    setTabOrder(m_green, m_blue);
    setTabOrder(m_blue, m_ok);
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_redValue);
    setTabOrder(m_redValue, m_greenValue);
    setTabOrder(m_greenValue, m_blueValue);
}

QColor ColourPicker::ask(const QColor &colour)
{
    // Each asking starts on the colour being changed.
    m_red->setValue(colour.red());
    m_green->setValue(colour.green());
    m_blue->setValue(colour.blue());
    // Here `colour` is the parameter, the starting colour, so the chosen one needs this->. After a
    // cancel the sliders keep their last positions, which does no harm because the next call sets
    // all three again.
    return exec() == 1 ? this->colour() : QColor();
}

QColor ColourPicker::colour() const
{
    // The slider range of 0 to 255 keeps each part valid, and without an alpha argument the colour
    // is fully opaque.
    return QColor(m_red->value(), m_green->value(), m_blue->value());
}

void ColourPicker::setColour(const QColor &colour)
{
    m_red->setValue(colour.red());
    m_green->setValue(colour.green());
    m_blue->setValue(colour.blue());
    // A slider emits valueChanged only when its value really changes, so setting the colour
    // already shown would otherwise refresh nothing.
    showColour();
}

void ColourPicker::retranslate(const Texts &texts)
{
    setWindowTitle(texts.text(Text::ColorFormCaption));
    // The pointers refer to strings inside `texts` and are used only within this call, so nothing
    // here outlives a change of language.
    const std::pair<QLabel *, const QString *> labels[] = {
        {m_redLabel, &texts.text(Text::Red)},
        {m_greenLabel, &texts.text(Text::Green)},
        {m_blueLabel, &texts.text(Text::Blue)},
        {m_standardLabel, &texts.text(Text::StandardColor)},
    };
    for (const auto &[control, text] : labels) {
        control->setText(*text);
    }
    m_ok->setText(texts.text(Text::OK));
    m_cancel->setText(texts.text(Text::Cancel));
}

void ColourPicker::showColour()
{
    const int red = m_red->value();
    const int green = m_green->value();
    const int blue = m_blue->value();
    m_redValue->setText(QString::number(red));
    m_greenValue->setText(QString::number(green));
    m_blueValue->setText(QString::number(blue));
    // Made once and then refilled; the square has a fixed size, so the picture never needs another
    // one.
    if (m_picture.isNull()) {
        m_picture = QPixmap(m_square->size());
    }
    m_picture.fill(colour());
    // The label keeps its own copy of the pixmap, so filling m_picture alone would leave the old
    // colour on screen.
    m_square->setPixmap(m_picture);
}

// The base class would close with 0; this gives Esc and the close box the same result as the
// Cancel button.
void ColourPicker::reject()
{
    done(2);
}

void ColourPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The first focus goes to the first slider, as the keyboard order begins there.
    m_red->setFocus();
    // Needed when ask() moved no slider: asked for black the first time, all three already stand
    // at 0, no signal comes, and the square and number boxes would stay empty.
    showColour();
}
