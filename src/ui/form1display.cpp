// The display options on the practice page: speed, size, font, motion, colours and the preview.

#include "ui/mainunit.h"

#include "core/fontlist.h"
#include "core/settingsfile.h"
#include "ui/kleurunit.h"
#include "ui/messages.h"
#include "ui/woordenunit.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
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

QScrollBar *pageBar(QWidget *page, int width, int height, int minimum, int maximum, int initial)
{
    auto *bar = new QScrollBar(Qt::Horizontal, page);
    bar->setFocusPolicy(Qt::StrongFocus); // the bars are in the keyboard order; the arrow keys move them
    bar->setFixedSize(width, height);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(initial);
    return bar;
}

QLabel *swatch(QWidget *page, int width, int height)
{
    auto *image = new QLabel(page);
    image->setFixedSize(width, height);
    return image;
}

} // namespace

void TForm1::setUpPracticePage()
{
    // A grid: the labels in the first column as wide as the longest of them in the language in
    // force, the controls beside them, and the preview across the page with a margin of 16 pixels
    // on both sides. Rows 6 (the word count and Start) are filled by the word library and the
    // training.
    QWidget *page = TabSheet1;
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(16, 8, 16, 8);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    const auto label = [page] { return new QLabel(page); };
    Label1 = label();
    sbSnelheid = pageBar(page, 121, 22, 1, 80, 1);
    Label2 = label();
    Label3 = label();
    sbGrootte = pageBar(page, 121, 23, 10, 120, 14);
    Label4 = label();
    Label9 = label();
    cbFonts = new QComboBox(page);
    cbFonts->setFixedHeight(27);
    cbFonts->setMinimumWidth(258);
    cbFonts->setEditable(false);
    Label10 = label();
    cbTonen = new QComboBox(page);
    cbTonen->setFixedHeight(27);
    cbTonen->setMinimumWidth(258);
    Label11 = label();
    Image1 = swatch(page, 72, 31);
    Button2 = new QPushButton(page);
    Button2->setMinimumSize(115, 31);
    Label12 = label();
    Image2 = swatch(page, 73, 33);
    Button3 = new QPushButton(page);
    Button3->setMinimumSize(115, 33);
    pWord = new QLabel(page);
    pWord->setFixedHeight(200);
    pWord->setAlignment(Qt::AlignCenter);
    pWord->setFrameShape(QFrame::Panel);
    pWord->setFrameShadow(QFrame::Sunken);
    pWord->setAutoFillBackground(true);
    pWord->setFocusPolicy(Qt::NoFocus);
    // The preview's word may be wider than the page; it is cut at the panel's edges.
    pWord->setMinimumWidth(1);
    pWord->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    grid->addWidget(Label1, 0, 0, left);
    grid->addWidget(sbSnelheid, 0, 1, left);
    grid->addWidget(Label2, 0, 2, left);
    grid->addWidget(Label3, 1, 0, left);
    grid->addWidget(sbGrootte, 1, 1, left);
    grid->addWidget(Label4, 1, 2, left);
    grid->addWidget(Label9, 2, 0, left);
    grid->addWidget(cbFonts, 2, 1, 1, 2, left);
    grid->addWidget(Label10, 3, 0, left);
    grid->addWidget(cbTonen, 3, 1, 1, 2, left);
    grid->addWidget(Label11, 4, 0, left);
    grid->addWidget(Image1, 4, 1, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(Button2, 4, 2, left);
    grid->addWidget(Label12, 5, 0, left);
    grid->addWidget(Image2, 5, 1, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(Button3, 5, 2, left);
    grid->addWidget(pWord, 7, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(8, 1);

    new EventWatcher(page, [this](QEvent *event) {
        if (event->type() == QEvent::Show && btStartStop) {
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
