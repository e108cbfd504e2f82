// The display options on the practice page: speed, size, font, motion, colours and the preview.

#include "app/mainunit.h"

#include "app/messages.h"
#include "display/fontlist.h"
#include "display/kleurunit.h"
#include "display/settingsfile.h"
#include "training/woordenunit.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <functional>

namespace {

// Shows a function every event of one widget, before the widget itself handles it.
class EventWatcher : public QObject
{
public:
    EventWatcher(QObject *watched, std::function<void(QEvent *)> onEvent)
        : QObject(watched), m_onEvent(std::move(onEvent))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_onEvent(event);
        return false;
    }

private:
    std::function<void(QEvent *)> m_onEvent;
};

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
    bar->setFocusPolicy(Qt::StrongFocus); // the bars are in the keyboard order; the arrow keys move them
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
    pWord->setFocusPolicy(Qt::NoFocus);

    // The preview keeps a margin of 16 pixels on both sides of the page. It follows the page's own
    // size changes: when the main window resizes, the page has not been laid out yet.
    new EventWatcher(page, [this](QEvent *event) {
        if (event->type() == QEvent::Resize) {
            pWord->resize(TabSheet1->width() - 2 * pWord->x(), pWord->height());
        } else if (event->type() == QEvent::Show && btStartStop) {
            // The start button is made after this page's controls, so its place in the keyboard
            // order, right after the speed, is settled once the page shows.
            setTabOrder(sbSnelheid, btStartStop);
            setTabOrder(btStartStop, sbGrootte);
        }
    });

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

void TForm1::cbFontsChange()
{
    updateExample();
}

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

quint32 TForm1::vraagKleur(quint32 kleur)
{
    if (!fmKleur) {
        return kleur;
    }
    // The picker keeps no colour of its own: each showing starts on the colour being changed.
    fmKleur->tbRed->setValue(int(kleur & 0xFF));
    fmKleur->tbGreen->setValue(int((kleur >> 8) & 0xFF));
    fmKleur->tbBlue->setValue(int((kleur >> 16) & 0xFF));
    if (fmKleur->exec() == 1) {
        return fmKleur->kleur();
    }
    return kleur;
}

void TForm1::setFont(const QString &sFont)
{
    // A name stored with its foundry, as the list once showed some, selects its family.
    for (const QString &name : {sFont, FontList::withoutFoundry(sFont)}) {
        for (int i = cbFonts->count() - 1; i >= 0; --i) {
            if (cbFonts->itemText(i) == name) {
                cbFonts->setCurrentIndex(i);
                return;
            }
        }
    }
}

void TForm1::fillFontList()
{
    cbFonts->clear();
    cbFonts->addItems(FontList::families());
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

void TForm1::readSettings()
{
    const SettingsFile::ReadResult result = SettingsFile::read(Store.sFile);
    for (const SettingsFile::Setting &setting : result.settings) {
        const QString &name = setting.name;
        if (name == QLatin1String("snelheid")) {
            sbSnelheid->setValue(SettingsFile::StringToInt(setting.text));
        } else if (name == QLatin1String("grootte")) {
            sbGrootte->setValue(SettingsFile::StringToInt(setting.text));
        } else if (name == QLatin1String("font")) {
            setFont(setting.text);
        } else if (name == QLatin1String("tonen")) {
            Store.iMove = SettingsFile::StringToInt(setting.text);
        } else if (name == QLatin1String("wKleur")) {
            Store.cVoor = quint32(SettingsFile::StringToInt(setting.text));
        } else if (name == QLatin1String("aKleur")) {
            Store.cAchter = quint32(SettingsFile::StringToInt(setting.text));
        } else if (name == QLatin1String("taal")) {
            Store.sLanguage = setting.text;
        }
    }
    if (result.problem.isEmpty()) {
        return;
    }

    // The start-up goes on with the defaults for what could not be read. The file itself is never
    // lost: either a copy is kept and the file is written anew at closing, or it stays untouched.
    // The warning is shown once the texts are read, in the language the settings chose.
    Wording copyError(&TResources::sContentsUnreadable);
    const QString copy =
        result.contentRead ? SettingsFile::keepCopy(Store.sFile, result.content, &copyError) : QString();
    Wording what;
    if (!copy.isEmpty()) {
        SettingsUnreadable = result.content;
        SettingsUnreadableCopied = true;
        what = Wording(&TResources::sSettingsCopyKept, {QDir::toNativeSeparators(copy)});
    } else {
        what = Wording(&TResources::sSettingsNoCopy, {copyError});
    }
    m_settingsWarning = Wording(&TResources::sSettingsUnreadable,
                                {QDir::toNativeSeparators(Store.sFile), result.problem, what});
}

void TForm1::saveSettings()
{
    // Colours are written as signed 32-bit numbers, the form they are read back in.
    const QList<SettingsFile::Setting> values = {
        {QStringLiteral("snelheid"), QString::number(sbSnelheid->value())},
        {QStringLiteral("grootte"), QString::number(sbGrootte->value())},
        {QStringLiteral("font"), cbFonts->currentIndex() < 0 ? QString() : cbFonts->currentText()},
        {QStringLiteral("tonen"), QString::number(cbTonen->currentIndex())},
        {QStringLiteral("wKleur"), QString::number(qint32(Store.cVoor))},
        {QStringLiteral("aKleur"), QString::number(qint32(Store.cAchter))},
        {QStringLiteral("taal"), Store.sLanguage},
    };
    SettingsFile::save(Store.sFile, values,
                       SettingsUnreadableCopied ? std::optional<QByteArray>(SettingsUnreadable)
                                                : std::nullopt);
}
