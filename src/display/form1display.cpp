// The display options on the practice page: speed, size, font, motion, colours and the preview.

#include "app/mainunit.h"

#include "display/kleurunit.h"
#include "training/woordenunit.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

namespace {

QColor toQColor(quint32 colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

QLabel *pageLabel(QWidget *page, int left, int top)
{
    auto *label = new QLabel(page);
    label->move(left, top);
    return label;
}

QScrollBar *pageBar(QWidget *page, int left, int top, int width, int height, int minimum, int maximum,
                    int initial)
{
    auto *bar = new QScrollBar(Qt::Horizontal, page);
    bar->setGeometry(left, top, width, height);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(initial);
    return bar;
}

QLabel *swatch(QWidget *page, int left, int top, int width, int height)
{
    auto *image = new QLabel(page);
    image->setGeometry(left, top, width, height);
    return image;
}

} // namespace

void TForm1::setUpPracticePage()
{
    QWidget *page = TabSheet1;
    Label1 = pageLabel(page, 16, 8);
    sbSnelheid = pageBar(page, 167, 8, 121, 22, 1, 80, 1);
    Label2 = pageLabel(page, 294, 8);
    Label3 = pageLabel(page, 16, 44);
    sbGrootte = pageBar(page, 167, 44, 121, 23, 10, 120, 14);
    Label4 = pageLabel(page, 294, 44);
    Label9 = pageLabel(page, 16, 78);
    cbFonts = new QComboBox(page);
    cbFonts->setGeometry(167, 75, 258, 27);
    cbFonts->setEditable(false);
    Label10 = pageLabel(page, 16, 111);
    cbTonen = new QComboBox(page);
    cbTonen->setGeometry(167, 108, 258, 27);
    Label11 = pageLabel(page, 16, 147);
    Image1 = swatch(page, 233, 147, 72, 31);
    Button2 = new QPushButton(page);
    Button2->setGeometry(311, 147, 115, 31);
    Label12 = pageLabel(page, 16, 184);
    Image2 = swatch(page, 232, 184, 73, 33);
    Button3 = new QPushButton(page);
    Button3->setGeometry(311, 184, 115, 33);
    pWord = new QLabel(page);
    pWord->setGeometry(16, 256, 385, 200);
    pWord->setAlignment(Qt::AlignCenter);
    pWord->setFrameShape(QFrame::Panel);
    pWord->setFrameShadow(QFrame::Sunken);
    pWord->setAutoFillBackground(true);

    connect(sbSnelheid, &QScrollBar::valueChanged, this, [this] { handle([this] { sbSnelheidChange(); }); });
    connect(sbGrootte, &QScrollBar::valueChanged, this, [this] { handle([this] { sbGrootteChange(); }); });
    connect(cbFonts, &QComboBox::activated, this, [this] { handle([this] { cbFontsChange(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { handle([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { handle([this] { Button3Click(); }); });
}

void TForm1::sbSnelheidChange()
{
    Trainer->setInterval(sbSnelheid->maximum() - sbSnelheid->value() + 1);
    Label2->setText(QString::number(sbSnelheid->value()));
    Label2->adjustSize();
    if (fmWoorden && fmWoorden->isVisible()) {
        DisplayProgress();
    }
    updateExample();
}

void TForm1::sbGrootteChange()
{
    Label4->setText(QString::number(sbGrootte->value()));
    Label4->adjustSize();
    updateExample();
}

void TForm1::cbFontsChange() { updateExample(); }

void TForm1::Button2Click()
{
    Store.cVoor = vraagKleur(Store.cVoor);
    updateExample();
}

void TForm1::Button3Click()
{
    Store.cAchter = vraagKleur(Store.cAchter);
    updateExample();
}

quint32 TForm1::vraagKleur(quint32 kleur) { return kleur; }

void TForm1::setFont(const QString &sFont)
{
    for (int i = cbFonts->count() - 1; i >= 0; --i) {
        if (cbFonts->itemText(i) == sFont) {
            cbFonts->setCurrentIndex(i);
            return;
        }
    }
}

void TForm1::fillFontList()
{
    QStringList families = QFontDatabase::families();
    std::sort(families.begin(), families.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    cbFonts->clear();
    cbFonts->addItems(families);
    cbFonts->setCurrentIndex(-1);
}

void TForm1::updateExample()
{
    QPixmap word(Image1->size());
    word.fill(toQColor(Store.cVoor));
    Image1->setPixmap(word);
    QPixmap background(Image2->size());
    background.fill(toQColor(Store.cAchter));
    Image2->setPixmap(background);

    QPalette p = pWord->palette();
    p.setColor(QPalette::Window, toQColor(Store.cAchter));
    p.setColor(QPalette::WindowText, toQColor(Store.cVoor));
    pWord->setPalette(p);
    QFont font = pWord->font();
    if (!cbFonts->currentText().isEmpty()) {
        font.setFamily(cbFonts->currentText());
    }
    font.setPointSize(sbGrootte->value());
    font.setBold(true);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    pWord->setFont(font);
}

void TForm1::readSettings() {}

void TForm1::saveSettings() {}
