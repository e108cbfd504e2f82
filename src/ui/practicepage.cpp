// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practicepage.h"

#include "core/displaysettings.h"
#include "core/drawnword.h"
#include "core/fontlist.h"
#include "core/spokenword.h"
#include "core/wordfit.h"
#include "ui/colourpicker.h"
#include "ui/controlnames.h"
#include "ui/decimalspinbox.h"
#include "ui/drawnicon.h"
#include "ui/formfont.h"
#include "ui/mnemonics.h"
#include "ui/optionboxes.h"
#include "ui/wordlabel.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace {

QScrollBar *pageBar(QWidget *page, int width, int height, int minimum, int maximum)
{
    auto *bar = new QScrollBar(Qt::Horizontal, page);
    bar->setFocusPolicy(Qt::StrongFocus); // the bars are in the keyboard order; the arrow keys move them
    bar->setFixedSize(width, height);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    return bar;
}

QLabel *swatch(QWidget *page, int width, int height)
{
    auto *image = new QLabel(page);
    image->setFixedSize(width, height);
    return image;
}

void setLabel(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace

PracticePage::PracticePage(const Texts &texts, DisplaySettings &settings, TrainingEngine &engine,
                           std::function<ColourPicker &()> picker, QWidget *parent)
    : QWidget(parent), m_texts(texts), m_settings(settings), m_engine(engine), m_picker(std::move(picker))
{
    const auto label = [this] { return new QLabel(this); };
    // The learner: a name typed, or one of those used before. Made first, to be first in the keyboard
    // order.
    m_learnerLabel = label();
    m_learnerBox = new QComboBox(this);
    m_learnerBox->setEditable(true);
    m_learnerBox->setInsertPolicy(QComboBox::NoInsert);
    m_learnerBox->setFixedHeight(27);
    m_learnerBox->setMinimumWidth(258);
    m_learnerBox->setMaxVisibleItems(20);
    m_learnerBox->lineEdit()->setMaxLength(DisplaySettings::MaxLearnerLength);
    m_speedLabel = label();
    m_speedBar = pageBar(this, 121, 22, DisplaySettings::MinSpeed, DisplaySettings::MaxSpeed);
    m_speedValue = label();
    // The speed as seconds a word and words a minute, in a smaller type under the bar.
    m_paceLabel = label();
    m_paceLabel->setFont(formFont(13, false));
    m_wordTimeBox = new QCheckBox(this);
    m_wordTimeSpin = new DecimalSpinBox(this);
    m_wordTimeSpin->setRange(DisplaySettings::MinWordTime / 1000.0, DisplaySettings::MaxWordTime / 1000.0);
    m_wordTimeSpin->setSingleStep(DisplaySettings::WordTimeStep / 1000.0);
    m_wordTimeSpin->setDecimals(1);
    m_wordTimeSpin->setSuffix(QStringLiteral(" s"));
    m_wordTimeSpin->setAccelerated(true);
    // The display options' boxes. Those that belong to another control stand beside it; the others
    // under the fitting of the word.
    const OptionBoxes options(m_settings, this);
    m_teacherPaceBox = options.box(Setting::TeacherPace);
    m_fitWordBox = options.box(Setting::FitWord);
    m_randomOrderBox = options.box(Setting::RandomOrder);
    m_boldBox = options.box(Setting::Bold);
    m_moreOptions = options.allBut({m_teacherPaceBox, m_fitWordBox, m_randomOrderBox, m_boldBox});
    m_sizeLabel = label();
    m_sizeBar = pageBar(this, 121, 23, DisplaySettings::MinSize, DisplaySettings::MaxSize);
    m_sizeValue = label();
    m_fontLabel = label();
    m_fontBox = new QComboBox(this);
    m_fontBox->setFixedHeight(27);
    m_fontBox->setMinimumWidth(258);
    m_fontBox->setEditable(false);
    m_motionLabel = label();
    m_motionBox = new QComboBox(this);
    m_motionBox->setFixedHeight(27);
    m_motionBox->setMinimumWidth(258);
    m_wordColourLabel = label();
    m_wordColourSwatch = swatch(this, 72, 31);
    m_wordColourButton = new QPushButton(this);
    m_wordColourButton->setMinimumSize(115, 31);
    m_backgroundLabel = label();
    m_backgroundSwatch = swatch(this, 73, 33);
    m_backgroundButton = new QPushButton(this);
    m_backgroundButton->setMinimumSize(115, 33);
    m_wordCountLabel = label();
    m_startButton = new QPushButton(this);
    m_startButton->setMinimumSize(115, 31);
    m_preview = new QLabel(this);
    // 200 pixels high where the window has the room; less on a small screen, so that the window fits.
    m_preview->setMinimumHeight(54);
    m_preview->setMaximumHeight(200);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::Panel);
    m_preview->setFrameShadow(QFrame::Sunken);
    m_preview->setAutoFillBackground(true);
    m_preview->setFocusPolicy(Qt::NoFocus);
    // The preview's word may be wider than the page; it is cut at the panel's edges.
    m_preview->setMinimumWidth(1);
    m_preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    makeReadingControls();

    // A label's Alt shortcut goes to the control it names.
    m_speedLabel->setBuddy(m_speedBar);
    m_sizeLabel->setBuddy(m_sizeBar);
    m_fontLabel->setBuddy(m_fontBox);
    m_motionLabel->setBuddy(m_motionBox);
    m_wordColourLabel->setBuddy(m_wordColourButton);
    m_backgroundLabel->setBuddy(m_backgroundButton);
    m_learnerLabel->setBuddy(m_learnerBox);

    nameControls({
        {m_speedLabel, "Label1"},
        {m_speedBar, "sbSnelheid"},
        {m_speedValue, "Label2"},
        {m_paceLabel, "paceLabel"},
        {m_sizeLabel, "Label3"},
        {m_sizeBar, "sbGrootte"},
        {m_sizeValue, "Label4"},
        {m_fontLabel, "Label9"},
        {m_fontBox, "cbFonts"},
        {m_motionLabel, "Label10"},
        {m_motionBox, "cbTonen"},
        {m_wordColourLabel, "Label11"},
        {m_wordColourSwatch, "Image1"},
        {m_wordColourButton, "Button2"},
        {m_backgroundLabel, "Label12"},
        {m_backgroundSwatch, "Image2"},
        {m_backgroundButton, "Button3"},
        {m_wordCountLabel, "Label8"},
        {m_startButton, "btStartStop"},
        {m_preview, "pWord"},
        {m_wordTimeBox, "wordTimeBox"},
        {m_wordTimeSpin, "wordTimeSpin"},
        // The display options' boxes have the names of their rows.
        {m_learnerLabel, "learnerLabel"},
        {m_learnerBox, "learnerBox"},
        {m_soundGroupsButton, "soundGroupsButton"},
        {m_syllablesButton, "syllablesButton"},
        {m_inPartsButton, "inPartsButton"},
        {m_speakButton, "speakButton"},
        {m_readingProblem, "readingProblem"},
    });

    // A grid: the labels in the first column as wide as the longest of them in the language in
    // force, the controls beside them, and the preview across the page with a margin of 16 pixels
    // on both sides.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, 2, 16, 2);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Who practises, first: the name goes with each marked training.
    grid->addWidget(m_learnerLabel, 0, 0, left);
    grid->addWidget(m_learnerBox, 0, 1, 1, 2, left);
    grid->addWidget(m_speedLabel, 1, 0, left);
    grid->addWidget(m_speedBar, 1, 1, left);
    grid->addWidget(m_speedValue, 1, 2, left);
    grid->addWidget(m_paceLabel, 2, 1, 1, 3, Qt::AlignLeft | Qt::AlignTop);
    // The choices that change what the speed bar does, under it: a word time in its place, and the
    // teacher's pace, in which it sets the blanks only.
    auto *pace = new QHBoxLayout;
    pace->setSpacing(6);
    pace->addWidget(m_wordTimeBox);
    pace->addWidget(m_wordTimeSpin);
    pace->addSpacing(12);
    pace->addWidget(m_teacherPaceBox);
    pace->addStretch(1);
    grid->addLayout(pace, 3, 0, 1, 4);
    grid->addWidget(m_sizeLabel, 4, 0, left);
    grid->addWidget(m_sizeBar, 4, 1, left);
    grid->addWidget(m_sizeValue, 4, 2, left);
    // One under the other: beside each other they would widen the page past a 1920 x 1080 screen at a
    // scale factor of 2.
    auto *fitting = new QVBoxLayout;
    fitting->setSpacing(3);
    fitting->addWidget(m_fitWordBox, 0, left);
    for (const auto &option : m_moreOptions) {
        fitting->addWidget(option.second, 0, left);
    }
    grid->addLayout(fitting, 5, 1, 1, 3);
    grid->addWidget(m_fontLabel, 6, 0, left);
    // Bold right beside the font list, which it belongs to. In a column of its own it would widen the
    // page by its width in every language: the German page would no longer fit a 1920 x 1080 screen at
    // a scale factor of 2.
    auto *font = new QHBoxLayout;
    font->setSpacing(12);
    font->addWidget(m_fontBox);
    font->addWidget(m_boldBox);
    font->addStretch(1);
    grid->addLayout(font, 6, 1, 1, 3);
    grid->addWidget(m_motionLabel, 7, 0, left);
    grid->addWidget(m_motionBox, 7, 1, 1, 2, left);
    grid->addWidget(m_wordColourLabel, 8, 0, left);
    grid->addWidget(m_wordColourSwatch, 8, 1, right);
    grid->addWidget(m_wordColourButton, 8, 2, left);
    grid->addWidget(m_backgroundLabel, 9, 0, left);
    grid->addWidget(m_backgroundSwatch, 9, 1, right);
    grid->addWidget(m_backgroundButton, 9, 2, left);
    grid->addWidget(m_wordCountLabel, 10, 0, left);
    // The order of the words beside the count, just before Start.
    grid->addWidget(m_randomOrderBox, 10, 1, left);
    grid->addWidget(m_startButton, 10, 2, left);
    // The reading in parts in one line above the preview, which shows what they do; each button's
    // menu holds its choices, so the page still fits a 1920 x 1080 screen at a scale factor of 2.
    auto *reading = new QHBoxLayout;
    reading->setSpacing(6);
    reading->addWidget(m_soundGroupsButton);
    reading->addWidget(m_syllablesButton);
    reading->addWidget(m_inPartsButton);
    reading->addWidget(m_speakButton);
    reading->addStretch(1);
    grid->addLayout(reading, 11, 0, 1, 4);
    grid->addWidget(m_readingProblem, 12, 0, 1, 4);
    grid->addWidget(m_preview, 13, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    // The preview takes the room below the controls, up to its full height; the rest stays empty.
    grid->setRowStretch(13, 100);
    grid->setRowStretch(14, 1);
    // The keyboard order: the learner, speed with the word time and the teacher's pace, the order of the
    // words, Start/Stop, size with the fitting, font with bold, motion, the two colours.
    setTabOrder(m_speedBar, m_wordTimeBox);
    setTabOrder(m_wordTimeBox, m_wordTimeSpin);
    setTabOrder(m_wordTimeSpin, m_teacherPaceBox);
    setTabOrder(m_teacherPaceBox, m_randomOrderBox);
    setTabOrder(m_randomOrderBox, m_startButton);
    setTabOrder(m_startButton, m_sizeBar);
    setTabOrder(m_sizeBar, m_fitWordBox);
    QWidget *previous = m_fitWordBox;
    for (const auto &option : m_moreOptions) {
        setTabOrder(previous, option.second);
        previous = option.second;
    }
    setTabOrder(previous, m_fontBox);
    setTabOrder(m_fontBox, m_boldBox);
    setTabOrder(m_boldBox, m_motionBox);
    setTabOrder(m_motionBox, m_wordColourButton);
    setTabOrder(m_wordColourButton, m_backgroundButton);
    setTabOrder(m_backgroundButton, m_soundGroupsButton);
    setTabOrder(m_soundGroupsButton, m_syllablesButton);
    setTabOrder(m_syllablesButton, m_inPartsButton);
    setTabOrder(m_inPartsButton, m_speakButton);

    // The user's choices go into the settings; the settings are what the page shows.
    connect(m_speedBar, &QScrollBar::valueChanged, &m_settings, &DisplaySettings::setSpeed);
    connect(m_sizeBar, &QScrollBar::valueChanged, &m_settings, &DisplaySettings::setSize);
    // Choosing a word time starts from the time a word takes at the speed, so the pace stays as it
    // was until the time is changed.
    connect(m_wordTimeBox, &QCheckBox::toggled, this,
            [this](bool on) { m_settings.setChosenWordTime(on ? m_settings.wordTime() : 0); });
    connect(m_wordTimeSpin, &QDoubleSpinBox::valueChanged, this, [this](double seconds) {
        if (m_wordTimeBox->isChecked()) {
            m_settings.setChosenWordTime(qRound(seconds * 1000));
        }
    });
    connect(m_fontBox, &QComboBox::activated, this, [this] { m_settings.setFont(m_fontBox->currentText()); });
    connect(m_motionBox, &QComboBox::activated, &m_settings, &DisplaySettings::setMotion);
    // A colour not confirmed leaves the one in force as it was; the preview is drawn again either way.
    connect(m_wordColourButton, &QPushButton::clicked, this, [this] {
        if (const QColor chosen = m_picker().ask(m_settings.wordColour()); chosen.isValid()) {
            m_settings.setWordColour(chosen);
        }
        showPreview();
    });
    connect(m_backgroundButton, &QPushButton::clicked, this, [this] {
        if (const QColor chosen = m_picker().ask(m_settings.backgroundColour()); chosen.isValid()) {
            m_settings.setBackgroundColour(chosen);
        }
        showPreview();
    });
    connect(m_startButton, &QPushButton::clicked, &m_engine, &TrainingEngine::startOrStop);
    // The name as typed, without the spaces around it; a name picked from the list alike.
    connect(m_learnerBox, &QComboBox::editTextChanged, this,
            [this](const QString &name) { m_settings.setLearner(name.trimmed()); });
    connect(&m_settings, &DisplaySettings::learnerChanged, this, &PracticePage::showLearner);

    connect(&m_settings, &DisplaySettings::speedChanged, this, &PracticePage::showSpeed);
    connect(&m_settings, &DisplaySettings::paceChanged, this, &PracticePage::showPace);
    connect(&m_settings, &DisplaySettings::teacherPaceChanged, this, &PracticePage::showPace);
    connect(&m_settings, &DisplaySettings::fitWordChanged, this, &PracticePage::showSize);
    m_preview->installEventFilter(this);
    connect(&m_settings, &DisplaySettings::sizeChanged, this, &PracticePage::showSize);
    connect(&m_settings, &DisplaySettings::fontChanged, this, &PracticePage::showFont);
    connect(&m_settings, &DisplaySettings::motionChanged, this, &PracticePage::showMotion);
    connect(&m_settings, &DisplaySettings::wordLookChanged, this, &PracticePage::showPreview);
    connect(&m_engine, &TrainingEngine::stateChanged, this, &PracticePage::showRunning);
    connect(&m_settings, &DisplaySettings::valueChanged, this, [this](Setting setting) {
        if (setting == Setting::InParts || setting == Setting::InPartsShare) {
            showReading();
            showPreview();
        } else if (setting >= Setting::SoundGroups && setting < Setting::Speaking) {
            showReading();
        } else if (setting == Setting::Speaking) {
            showSpeaking();
        }
    });

    retranslate();
    showSpeed();
    showSize();
    showFont();
    showLearner();
}

bool PracticePage::eventFilter(QObject *watched, QEvent *event)
{
    // A fitted word is fitted to the preview's size as it is now.
    if (watched == m_preview && event->type() == QEvent::Resize && m_settings.fitsWord() &&
        m_preview->contentsRect().size() != m_previewArea) {
        showPreview();
    }
    return QWidget::eventFilter(watched, event);
}

void PracticePage::setListWords(const QStringList &words)
{
    m_listWords = words;
    m_previewSplitDone = false;
    if (m_settings.fitsWord()) {
        showPreview();
    }
}

void PracticePage::makeReadingControls()
{
    // Each button opens its menu; the menu is filled from the settings in force when it opens.
    const auto button = [this] {
        auto *tool = new QToolButton(this);
        tool->setPopupMode(QToolButton::InstantPopup);
        tool->setIconSize(QSize(12, 12));
        tool->setCheckable(true);
        tool->setFocusPolicy(Qt::StrongFocus);
        // As high as a check box's line: the page has no room for more at a scale factor of 2.
        tool->setFixedHeight(22);
        tool->setMenu(new QMenu(tool));
        return tool;
    };
    m_soundGroupsButton = button();
    m_syllablesButton = button();
    m_inPartsButton = button();
    m_speakButton = button();
    m_speakButton->setIcon(DrawnIcon::speaker());
    m_speakButton->setIconSize(QSize(16, 16));
    m_speakButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_readingProblem = new QLabel(this);
    m_readingProblem->setWordWrap(true);
    m_readingProblem->setFont(formFont(13, false));
    m_readingProblem->setTextFormat(Qt::PlainText);
    m_readingProblem->hide();

    // A menu of choices of one setting, one of them checked.
    const auto choices = [this](QMenu *menu, Setting setting, const QList<std::pair<int, QString>> &entries) {
        auto *group = new QActionGroup(menu);
        for (const auto &[value, text] : entries) {
            QAction *action = menu->addAction(text);
            action->setCheckable(true);
            action->setChecked(m_settings.value(setting).toInt() == value);
            group->addAction(action);
            connect(action, &QAction::triggered, this,
                    [this, setting, value = value] { m_settings.setValue(setting, value); });
        }
    };
    const auto colourEntry = [this](QMenu *menu, Setting setting) {
        QPixmap swatch(16, 16);
        swatch.fill(SettingsTable::colourOf(m_settings.value(setting)));
        connect(menu->addAction(QIcon(swatch), m_texts.text(Text::ChooseColour)), &QAction::triggered, this,
                [this, setting] { chooseReadingColour(setting); });
    };
    QMenu *groups = m_soundGroupsButton->menu();
    connect(groups, &QMenu::aboutToShow, this, [this, groups, choices, colourEntry] {
        groups->clear();
        choices(groups, Setting::SoundGroups,
                {{int(ReadingLook::Groups::Off), m_texts.text(Text::AidOff)},
                 {int(ReadingLook::Groups::LongInColour), m_texts.text(Text::LongGroupsInColour)},
                 {int(ReadingLook::Groups::Alternating), m_texts.text(Text::AlternatingColours)}});
        groups->addSeparator();
        colourEntry(groups, Setting::SoundGroupColour);
    });
    QMenu *syllables = m_syllablesButton->menu();
    connect(syllables, &QMenu::aboutToShow, this, [this, syllables, choices, colourEntry] {
        syllables->clear();
        choices(syllables, Setting::Syllables,
                {{int(ReadingLook::Syllables::Off), m_texts.text(Text::AidOff)},
                 {int(ReadingLook::Syllables::Gap), m_texts.text(Text::SyllableGap)},
                 {int(ReadingLook::Syllables::Dot), m_texts.text(Text::SyllableDot)},
                 {int(ReadingLook::Syllables::Alternating), m_texts.text(Text::AlternatingColours)}});
        syllables->addSeparator();
        colourEntry(syllables, Setting::SyllableColour);
    });
    QMenu *parts = m_inPartsButton->menu();
    connect(parts, &QMenu::aboutToShow, this, [this, parts, choices] {
        parts->clear();
        QAction *on = parts->addAction(m_texts.text(Text::InPartsOn));
        on->setCheckable(true);
        on->setChecked(m_settings.isOn(Setting::InParts));
        connect(on, &QAction::toggled, this,
                [this](bool checked) { m_settings.setOn(Setting::InParts, checked); });
        parts->addSeparator();
        QList<std::pair<int, QString>> shares;
        for (int share = SettingsTable::MinInPartsShare; share <= SettingsTable::MaxInPartsShare;
             share += 10) {
            shares.append({share, m_texts.text(Text::InPartsShare).arg(share)});
        }
        choices(parts, Setting::InPartsShare, shares);
    });
    // The spoken word: its modes (those that speak greyed while the voice cannot), the words'
    // language in its own name, and the voice's rate.
    QMenu *speaking = m_speakButton->menu();
    connect(speaking, &QMenu::aboutToShow, this, [this, speaking, choices] {
        speaking->clear();
        choices(speaking, Setting::Speaking,
                {{int(SpokenWord::Mode::Off), m_texts.text(Text::AidOff)},
                 {int(SpokenWord::Mode::AfterWord), m_texts.text(Text::SpeakAfterWord)},
                 {int(SpokenWord::Mode::OnRequest), m_texts.text(Text::SpeakOnRequest)}});
        const QList<QAction *> modes = speaking->actions();
        for (qsizetype n = 1; n < modes.size(); ++n) {
            modes.at(n)->setEnabled(m_speechProblem.isEmpty());
        }
        speaking->addSection(m_texts.text(Text::WordsLanguage));
        const QString language = m_settings.value(Setting::WordLanguage).toString();
        auto *languages = new QActionGroup(speaking);
        for (const auto &[id, name] : {std::pair{"nl", u"Nederlands"}, std::pair{"en", u"English"},
                                       std::pair{"de", u"Deutsch"}, std::pair{"fr", u"Français"}}) {
            QAction *action = speaking->addAction(QString::fromUtf16(name));
            action->setCheckable(true);
            action->setChecked(language == QLatin1String(id));
            languages->addAction(action);
            connect(action, &QAction::triggered, this,
                    [this, id = QString::fromLatin1(id)] { m_settings.setValue(Setting::WordLanguage, id); });
        }
        speaking->addSection(m_texts.text(Text::SpeechRate));
        choices(speaking, Setting::SpeechRate,
                {{-6, m_texts.text(Text::SpeechSlow)},
                 {-3, m_texts.text(Text::SpeechSlower)},
                 {0, m_texts.text(Text::SpeechNormal)},
                 {4, m_texts.text(Text::SpeechFast)}});
    });
    // A click opens the menu and changes nothing by itself: the buttons show the settings.
    for (QToolButton *tool : {m_soundGroupsButton, m_syllablesButton, m_inPartsButton}) {
        connect(tool->menu(), &QMenu::aboutToHide, this, &PracticePage::showReading, Qt::QueuedConnection);
    }
    connect(speaking, &QMenu::aboutToHide, this, &PracticePage::showSpeaking, Qt::QueuedConnection);
}

void PracticePage::showReading()
{
    // A button is down while what it chooses is on, and then shows it: the colour of the marks, a
    // check for the parts.
    const ReadingLook reading = m_settings.wordLook(QFont()).reading;
    const auto swatch = [](const QColor &colour) {
        QPixmap pixmap(12, 12);
        pixmap.fill(colour);
        return QIcon(pixmap);
    };
    const std::pair<QToolButton *, QIcon> states[] = {
        {m_soundGroupsButton,
         reading.groups != ReadingLook::Groups::Off ? swatch(reading.groupColour) : QIcon()},
        {m_syllablesButton,
         reading.syllables != ReadingLook::Syllables::Off ? swatch(reading.syllableColour) : QIcon()},
        {m_inPartsButton,
         m_settings.inPartsShare() > 0 ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon()},
    };
    for (const auto &[button, icon] : states) {
        button->setChecked(!icon.isNull());
        button->setIcon(icon);
        button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    }
}

void PracticePage::showSpeaking()
{
    // Down while the word is spoken; a voice that cannot speak keeps it up, whatever is chosen. The
    // loudspeaker stands for its name, which its hint and a screen reader give: the line has no
    // room for a fourth name at a scale factor of 2.
    const bool on = m_settings.value(Setting::Speaking).toInt() != 0 && m_speechProblem.isEmpty();
    m_speakButton->setChecked(on);
}

void PracticePage::tellSpeechProblem(const Wording &problem)
{
    m_speechProblem = problem;
    tellReadingProblems(m_readingProblems);
    showSpeaking();
}

void PracticePage::chooseReadingColour(Setting setting)
{
    const QColor colour = SettingsTable::colourOf(m_settings.value(setting));
    if (const QColor chosen = m_picker().ask(colour); chosen.isValid()) {
        m_settings.setValue(setting, chosen);
    }
}

void PracticePage::tellReadingProblems(const QList<Wording> &problems)
{
    m_readingProblems = problems;
    QStringList lines;
    for (const Wording &problem : problems) {
        lines.append(problem.toString(m_texts));
    }
    if (!m_speechProblem.isEmpty()) {
        lines.append(m_speechProblem.toString(m_texts));
    }
    m_readingProblem->setText(lines.join(QLatin1Char(' ')));
    m_readingProblem->setVisible(!lines.isEmpty());
}

void PracticePage::retranslate()
{
    // Each with an Alt shortcut, in the order of the page.
    QList<std::pair<QWidget *, QString>> marked = {
        {m_speedLabel, m_texts.text(Text::Speed)},
        {m_wordTimeBox, m_texts.text(Text::WordTime)},
        {m_teacherPaceBox, m_texts.text(Text::TeacherPace)},
        {m_sizeLabel, m_texts.text(Text::Size)},
        {m_fitWordBox, m_texts.text(Text::FitWord)},
        {m_randomOrderBox, m_texts.text(Text::RandomOrder)},
        {m_fontLabel, m_texts.text(Text::Font)},
        {m_motionLabel, m_texts.text(Text::Display)},
        {m_wordColourLabel, m_texts.text(Text::WordColor)},
        {m_backgroundLabel, m_texts.text(Text::WordBackground)},
        // Added later, with letters the others leave: a letter the user knows stays.
        {m_boldBox, m_texts.text(Text::Bold)},
        {m_learnerLabel, m_texts.text(Text::Learner) + QLatin1Char(':')},
        {m_soundGroupsButton, m_texts.text(Text::SoundGroups)},
        {m_syllablesButton, m_texts.text(Text::Syllables)},
        {m_inPartsButton, m_texts.text(Text::InParts)},
        {m_speakButton, m_texts.text(Text::Speak)},
    };
    for (const auto &[setting, box] : m_moreOptions) {
        marked.append({box, m_texts.text(*SettingsTable::row(setting).label)});
    }
    Mnemonics::setTexts(marked);
    m_learnerBox->setAccessibleName(m_texts.text(Text::Learner));
    m_wordTimeSpin->setAccessibleName(m_texts.text(Text::WordTime));
    // Seconds with the decimal separator of the interface language, as the pace line writes them.
    m_wordTimeSpin->setNumberLocale(
        QLocale(m_settings.language().isEmpty() ? QStringLiteral("nl") : m_settings.language()));
    showPace();
    showWordCountText();
    showRunning();
    m_wordColourButton->setText(m_texts.text(Text::Change));
    m_backgroundButton->setText(m_texts.text(Text::Change));
    m_preview->setText(m_texts.text(Text::Example));
    // What a screen reader says of each control: its label without the colon, and for the two
    // Change buttons also the colour they change.
    const std::pair<QWidget *, QString> names[] = {
        {m_speedBar, Mnemonics::controlName(m_texts.text(Text::Speed))},
        {m_sizeBar, Mnemonics::controlName(m_texts.text(Text::Size))},
        {m_fontBox, Mnemonics::controlName(m_texts.text(Text::Font))},
        {m_motionBox, Mnemonics::controlName(m_texts.text(Text::Display))},
        {m_wordColourButton, Mnemonics::controlName(m_texts.text(Text::WordColor)) + QStringLiteral(": ") +
                                 m_texts.text(Text::Change)},
        {m_backgroundButton, Mnemonics::controlName(m_texts.text(Text::WordBackground)) +
                                 QStringLiteral(": ") + m_texts.text(Text::Change)},
        {m_preview, Mnemonics::controlName(m_texts.text(Text::Example))},
        {m_soundGroupsButton, m_texts.text(Text::SoundGroups)},
        {m_syllablesButton, m_texts.text(Text::Syllables)},
        {m_inPartsButton, m_texts.text(Text::InParts)},
        {m_speakButton, m_texts.text(Text::Speak)},
    };
    m_speakButton->setToolTip(m_texts.text(Text::Speak));
    for (const auto &[control, name] : names) {
        control->setAccessibleName(name);
    }
    m_motionBox->clear();
    m_motionBox->addItems({m_texts.text(Text::DisplayItem1), m_texts.text(Text::DisplayItem2),
                           m_texts.text(Text::DisplayItem3), m_texts.text(Text::DisplayItem4),
                           m_texts.text(Text::DisplayItem5)});
    showMotion();
    tellReadingProblems(m_readingProblems);
    showReading();
    showSpeaking();
    // The example is another word in another language.
    m_previewSplitDone = false;
    showPreview();
}

void PracticePage::setFonts(const QStringList &families)
{
    m_fontBox->clear();
    m_fontBox->addItems(families);
    // A separator is an empty item that cannot be chosen; the arrow keys pass over it.
    const int beginners = FontList::beginnersCount(families);
    if (beginners > 0 && beginners < families.size()) {
        m_fontBox->insertSeparator(beginners);
    }
    showFont();
}

void PracticePage::setLearners(const QStringList &names)
{
    const QSignalBlocker block(m_learnerBox);
    const QString name = m_learnerBox->currentText();
    m_learnerBox->clear();
    m_learnerBox->addItems(names);
    m_learnerBox->setEditText(name);
}

void PracticePage::showLearner()
{
    // Only a name that differs from the one typed: typing goes on where the cursor is.
    if (m_learnerBox->currentText().trimmed() != m_settings.learner()) {
        const QSignalBlocker block(m_learnerBox);
        m_learnerBox->setEditText(m_settings.learner());
    }
}

void PracticePage::showWordCount(int count)
{
    m_wordCount = count;
    showWordCountText();
}

void PracticePage::showWordCountText()
{
    // The number of words of the list loaded last; the text alone before any list was loaded.
    setLabel(m_wordCountLabel,
             m_wordCount < 0 ? m_texts.text(Text::Number)
                             : m_texts.text(Text::Number) + QLatin1Char(' ') + QString::number(m_wordCount));
}

void PracticePage::showSpeed()
{
    m_speedBar->setValue(m_settings.speed());
    setLabel(m_speedValue, QString::number(m_settings.speed()));
    showPreview();
}

void PracticePage::showPace()
{
    const bool chosen = m_settings.chosenWordTime() > 0;
    {
        const QSignalBlocker blockBox(m_wordTimeBox);
        const QSignalBlocker blockSpin(m_wordTimeSpin);
        m_wordTimeBox->setChecked(chosen);
        m_wordTimeSpin->setValue(m_settings.wordTime() / 1000.0);
    }
    // A chosen word time rules instead of the speed bar; in the teacher's pace neither decides how
    // long a word stays, and the hint says so.
    const bool teacher = m_settings.teacherPace();
    m_wordTimeBox->setEnabled(!teacher);
    m_wordTimeSpin->setEnabled(chosen && !teacher);
    m_speedBar->setEnabled(!chosen && !teacher);
    m_speedValue->setEnabled(!chosen && !teacher);
    const QString hint = teacher ? m_texts.text(Text::TeacherPaceHint) : QString();
    for (QWidget *overruled :
         {static_cast<QWidget *>(m_speedBar), static_cast<QWidget *>(m_speedValue),
          static_cast<QWidget *>(m_wordTimeBox), static_cast<QWidget *>(m_wordTimeSpin)}) {
        overruled->setToolTip(hint);
    }
    setLabel(m_paceLabel,
             teacher ? m_texts.text(Text::TeacherPace) : m_settings.paceText(m_texts.text(Text::Pace)));
}

void PracticePage::showSize()
{
    m_sizeBar->setValue(m_settings.size());
    setLabel(m_sizeValue, QString::number(m_settings.size()));
    // A word fitted to the screen takes no size from the bar.
    m_sizeBar->setEnabled(!m_settings.fitsWord());
    m_sizeValue->setEnabled(!m_settings.fitsWord());
    showPreview();
}

void PracticePage::showFont()
{
    // No font chosen selects nothing, never the separator's empty text.
    const QString &font = m_settings.font();
    m_fontBox->setCurrentIndex(
        font.isEmpty() ? -1 : m_fontBox->findText(font, Qt::MatchExactly | Qt::MatchCaseSensitive));
    showPreview();
}

void PracticePage::showMotion()
{
    m_motionBox->setCurrentIndex(m_settings.motion());
}

void PracticePage::showRunning()
{
    m_startButton->setText(m_engine.isRunning() ? m_texts.text(Text::Start2) : m_texts.text(Text::Start1));
}

void PracticePage::showPreview()
{
    const WordLook look = m_settings.wordLook(m_preview->font());
    QPixmap word(m_wordColourSwatch->size());
    word.fill(look.colour);
    m_wordColourSwatch->setPixmap(word);
    QPixmap background(m_backgroundSwatch->size());
    background.fill(look.background);
    m_backgroundSwatch->setPixmap(background);

    QPalette p = m_preview->palette();
    p.setColor(QPalette::Window, look.background);
    p.setColor(QPalette::WindowText, look.colour);
    m_preview->setPalette(p);
    // A fitted word has the size the list's longest word fits the preview with, as the word window
    // fits it to its word area.
    m_previewArea = m_preview->contentsRect().size();
    // The preview's words are split once for the list, as the word window splits a training's.
    const QString example = m_texts.text(Text::Example);
    const bool split = m_settings.showsWordParts() && m_splitter;
    if (split && !m_previewSplitDone) {
        m_previewSplits = m_splitter(m_listWords + QStringList{example});
        m_previewSplitDone = true;
    }
    const bool inParts = m_settings.inPartsShare() > 0;
    const auto drawnWidth = [&](const QFont &font, const QString &word) {
        const WordSplit parts = m_previewSplits.value(word);
        qreal width =
            DrawnWord(word, parts, font, look.colour, look.reading, DrawnWord::Form::Whole, m_preview)
                .width();
        if (inParts) {
            width = std::max(width, DrawnWord(word, parts, font, look.colour, look.reading,
                                              DrawnWord::Form::Parts, m_preview)
                                        .width());
        }
        return width;
    };
    const int fitted = m_settings.fitsWord()
                           ? WordFit::pointSize(look.font, m_listWords, example, m_previewArea, m_preview,
                                                split ? drawnWidth : WordFit::WidthOf())
                           : 0;
    const QFont font = m_settings.wordLook(m_preview->font(), fitted).font;
    m_preview->setFont(font);
    // The example as the word window draws its whole word: with the marks of its sound groups and
    // syllables, in the same layout.
    const WordLabel::Parts parts{m_previewSplits.value(example), look.reading, DrawnWord::Form::Whole};
    if (split && !look.reading.isOff()) {
        m_preview->setPixmap(QPixmap::fromImage(
            WordLabel::picture(example, font, look.colour, look.background, parts, m_preview)));
    } else if (m_preview->text() != example) {
        m_preview->setText(example);
    }
}
