#include "wordwindow.h"

#include "core/displaysettings.h"
#include "core/rewardpictures.h"
#include "core/tinstellingen.h"
#include "core/wordfit.h"
#include "ui/controlnames.h"
#include "ui/drawnicon.h"
#include "ui/formfont.h"
#include "ui/messages.h"
#include "ui/picturebox.h"
#include "ui/wordlabel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyleHints>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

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

QToolButton *iconButton(const QIcon &icon, int side, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(icon);
    button->setIconSize(QSize(side, side) * 3 / 4);
    button->setFixedSize(side, side);
    button->setAutoRaise(false);
    // Keys belong to the training; the buttons are for the mouse and the finger.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The side of the previous and next buttons, large enough for a finger on a whiteboard.
constexpr int WordButtonSide = 64;

// The room between the reward picture and the summary below it.
constexpr int SummaryGap = 8;

} // namespace

WordWindow::WordWindow(TrainingEngine &engine, DisplaySettings &settings, const TInstellingen &current,
                       const RewardPictures &pictures, QWidget *parent)
    : QWidget(parent, Qt::Window), m_engine(engine), m_settings(settings), m_current(current),
      m_pictures(pictures)
{
    TextTable::setDefaults(m_texts);
    makeProgressTail();
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(formFont(11, false));
    setFocusPolicy(Qt::StrongFocus);
    resize(661, 317);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_wordArea = new QFrame(this);
    m_wordArea->setFrameShape(QFrame::NoFrame);
    m_wordArea->setAutoFillBackground(true);
    layout->addWidget(m_wordArea);

    // Made from back to front: the moving word passes under the two labels, and the button and
    // the key help are drawn over everything.
    m_picture = new PictureBox(m_wordArea);
    m_picture->setGeometry(215, 50, 241, 211);
    m_word = new WordLabel(QStringLiteral("lWord"), m_wordArea);
    m_word->move(160, 87);
    m_stepCounter = new QLabel(m_wordArea);
    m_stepCounter->move(8, 20);
    m_stepCounter->setTextFormat(Qt::PlainText);
    m_progress = new QLabel(m_wordArea);
    m_progress->move(8, 4);
    m_progress->setTextFormat(Qt::PlainText);
    m_startButton = new QPushButton(m_wordArea);
    m_startButton->setGeometry(540, 8, 113, 41);
    m_startButton->setFont(formFont(19, true));
    QPalette buttonPalette = m_startButton->palette();
    buttonPalette.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
    m_startButton->setPalette(buttonPalette);
    m_keyHelp = new QLabel(m_wordArea);
    // Every key is told; a line too long for the window wraps to a second rather than being cut off.
    m_keyHelp->setMinimumHeight(21);
    m_keyHelp->setWordWrap(true);
    m_keyHelp->setAlignment(Qt::AlignCenter);
    m_keyHelp->setFrameShape(QFrame::Panel);
    m_keyHelp->setFrameShadow(QFrame::Sunken);
    m_keyHelp->setAutoFillBackground(true);
    // The key help keeps the window's own face colour whatever the word area's colour is.
    QPalette helpPalette = m_keyHelp->palette();
    helpPalette.setColor(QPalette::Window, helpPalette.color(QPalette::Window));
    m_keyHelp->setPalette(helpPalette);
    m_fullScreenButton = iconButton(DrawnIcon::fullScreen(), 41, m_wordArea);
    m_previousButton = iconButton(DrawnIcon::previous(), WordButtonSide, m_wordArea);
    m_nextButton = iconButton(DrawnIcon::next(), WordButtonSide, m_wordArea);
    m_markReadButton = iconButton(DrawnIcon::tick(), WordButtonSide, m_wordArea);
    m_markMissedButton = iconButton(DrawnIcon::cross(), WordButtonSide, m_wordArea);
    for (QWidget *button : {m_previousButton, m_nextButton, m_markReadButton, m_markMissedButton}) {
        button->hide();
    }
    // The sign stands at the edge, clear of the word's middle; the child sees the word.
    m_markSign = new QLabel(m_wordArea);
    m_markSign->setTextFormat(Qt::PlainText);
    m_markSign->setAlignment(Qt::AlignCenter);
    m_markSign->setFixedSize(36, 36);
    m_markSign->setFont(formFont(24, true));
    m_markSign->hide();
    // The word the mark went to, so the adult sees it landed on the word meant.
    m_markWord = new QLabel(m_wordArea);
    m_markWord->setTextFormat(Qt::PlainText);
    m_markWord->setFont(formFont(15, true));
    m_markWord->hide();
    // The summary of the marks, below the reward picture.
    m_summary = new QFrame(m_wordArea);
    m_summary->setFrameShape(QFrame::StyledPanel);
    m_summary->setAutoFillBackground(true);
    m_summaryText = new QLabel(m_summary);
    m_summaryText->setTextFormat(Qt::PlainText);
    m_summaryText->setWordWrap(true);
    m_practiseMissedButton = new QPushButton(m_summary);
    m_saveMissedButton = new QPushButton(m_summary);
    auto *summaryLayout = new QHBoxLayout(m_summary);
    summaryLayout->addWidget(m_summaryText, 1);
    summaryLayout->addWidget(m_practiseMissedButton);
    summaryLayout->addWidget(m_saveMissedButton);
    m_summary->hide();
    // The word area has no layout: the word changes its size at every phase, and a layout would
    // measure the wrapped key line again each time. placeLines() places the two lines at its foot.

    nameControls({
        {m_wordArea, "Panel1"},
        {m_picture, "plaatje"},
        {m_word, "lWord"},
        {m_stepCounter, "Label2"},
        {m_progress, "Label1"},
        {m_startButton, "btStartStop"},
        {m_keyHelp, "Panel2"},
        {m_fullScreenButton, "fullScreenButton"},
        {m_previousButton, "previousButton"},
        {m_nextButton, "nextButton"},
        {m_markReadButton, "markReadButton"},
        {m_markMissedButton, "markMissedButton"},
        {m_markSign, "markSign"},
        {m_markWord, "markWord"},
        {m_summary, "summaryPanel"},
        {m_summaryText, "summaryText"},
        {m_practiseMissedButton, "practiseMissedButton"},
        {m_saveMissedButton, "saveMissedButton"},
    });

    // In full screen the controls come back for a while when the mouse moves over any part of the
    // window, also over the word or a label.
    m_controlsTimer = new QTimer(this);
    m_controlsTimer->setSingleShot(true);
    m_controlsTimer->setInterval(ControlsShowTime);
    connect(m_controlsTimer, &QTimer::timeout, this, &WordWindow::showControls);
    m_clickTimer = new QTimer(this);
    m_clickTimer->setSingleShot(true);
    connect(m_clickTimer, &QTimer::timeout, this, [this] {
        if (m_settings.teacherPace() && m_engine.isRunning()) {
            m_engine.next();
        }
    });
    setMouseTracking(true);
    for (QWidget *child : findChildren<QWidget *>()) {
        child->setMouseTracking(true);
    }

    connect(m_startButton, &QPushButton::clicked, &m_engine, &TrainingEngine::startOrStop);
    // Space pauses and resumes, also while the button has the focus: the window's shortcut comes
    // before the button's own use of the key.
    auto *pauseKey = new QShortcut(QKeySequence(Qt::Key_Space), this);
    pauseKey->setAutoRepeat(false);
    connect(pauseKey, &QShortcut::activated, &m_engine, &TrainingEngine::pauseOrNext);
    auto *fullScreenKey = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreenKey, &QShortcut::activated, this, &WordWindow::toggleFullScreen);
    auto *escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escapeKey, &QShortcut::activated, this, &WordWindow::leaveFullScreenOrStop);
    connect(m_fullScreenButton, &QToolButton::clicked, this, &WordWindow::toggleFullScreen);
    connect(m_previousButton, &QToolButton::clicked, &m_engine, &TrainingEngine::previous);
    connect(m_nextButton, &QToolButton::clicked, &m_engine, &TrainingEngine::next);
    connect(m_markReadButton, &QToolButton::clicked, &m_engine, &TrainingEngine::markRead);
    connect(m_markMissedButton, &QToolButton::clicked, &m_engine, &TrainingEngine::markMissed);
    connect(&m_engine, &TrainingEngine::marked, this, &WordWindow::onMarked);
    connect(m_practiseMissedButton, &QPushButton::clicked, this,
            [this] { emit practiseMissedRequested(m_engine.summary().missedWords); });
    connect(m_saveMissedButton, &QPushButton::clicked, this,
            [this] { emit saveMissedRequested(m_engine.summary().missedWords); });
    connect(&m_engine, &TrainingEngine::pausedChanged, this, [this] {
        showKeyHelp();
        showControls();
    });
    connect(&m_engine, &TrainingEngine::stateChanged, this, &WordWindow::onStateChanged);
    connect(&m_engine, &TrainingEngine::blankBegan, this, &WordWindow::onBlankBegan);
    connect(&m_engine, &TrainingEngine::wordBegan, this, &WordWindow::onWordBegan);
    connect(&m_engine, &TrainingEngine::drawn, this, &WordWindow::onDrawn);
    connect(&m_engine, &TrainingEngine::frontWanted, this, &WordWindow::onFrontWanted);
    connect(&m_engine, &TrainingEngine::listEnded, this, &WordWindow::onListEnded);
    // A change of speed, pace or learner shows at once in the progress line of a window on screen.
    const auto progressChanged = [this] {
        makeProgressTail();
        if (isVisible()) {
            showProgress();
        }
    };
    connect(&m_settings, &DisplaySettings::paceChanged, this, progressChanged);
    connect(&m_settings, &DisplaySettings::learnerChanged, this, progressChanged);
    connect(&m_settings, &DisplaySettings::teacherPaceChanged, this, [this, progressChanged] {
        showKeyHelp();
        progressChanged();
    });
    connect(&m_settings, &DisplaySettings::fitWordChanged, this, &WordWindow::refit);
    connect(&m_settings, &DisplaySettings::wordLookChanged, this, &WordWindow::refit);
    m_engine.setView(this);
}

void WordWindow::retranslate(const TResources &texts)
{
    m_texts = texts;
    makeProgressTail();
    setWindowTitle(texts.sWordFormCaption);
    m_startButton->setText(m_engine.isRunning() ? texts.sStart2 : texts.sStart1);
    const std::pair<QToolButton *, QString> hints[] = {
        {m_fullScreenButton, texts.sFullScreen}, {m_previousButton, texts.sPreviousWord},
        {m_nextButton, texts.sNextWord},         {m_markReadButton, texts.sMarkRead},
        {m_markMissedButton, texts.sMarkMissed},
    };
    for (const auto &[button, hint] : hints) {
        button->setToolTip(hint);
        button->setAccessibleName(hint);
    }
    m_practiseMissedButton->setText(texts.sPractiseMissed);
    m_saveMissedButton->setText(texts.sSaveMissed);
    if (m_summary->isVisible()) {
        showSummary();
    }
    showKeyHelp();
    if (isVisible()) {
        showProgress();
    }
}

void WordWindow::showKeyHelp()
{
    // The keys, or while the training is paused, how it goes on. The word never covers this line.
    const QString separator = QStringLiteral(", ");
    m_keyHelp->setText(m_engine.isPaused() ? m_texts.sPaused
                       : m_settings.teacherPace()
                           ? m_texts.sTeacherKeys + separator + m_texts.sTeacherMoreKeys
                           : m_texts.sMessage2 + separator + m_texts.sMoreKeys);
    placeLines();
}

void WordWindow::refit()
{
    m_fittedPoints = m_settings.fitsWord()
                         ? WordFit::pointSize(m_settings.wordLook(m_word->font()).font, m_fittedWords,
                                              m_texts.sExample, m_wordArea->size(), m_word)
                         : 0;
}

WordLook WordWindow::look() const
{
    return m_settings.wordLook(m_word->font(), m_fittedPoints);
}

void WordWindow::toggleFullScreen()
{
    if (isFullScreen()) {
        showNormal();
    } else {
        showFullScreen();
    }
}

void WordWindow::leaveFullScreenOrStop()
{
    if (isFullScreen()) {
        showNormal();
    } else {
        m_engine.stop();
    }
}

void WordWindow::showControls()
{
    const bool full = isFullScreen();
    const bool shown = !full || m_controlsTimer->isActive();
    QWidget *const lines[] = {m_progress, m_stepCounter, m_startButton, m_fullScreenButton};
    for (QWidget *control : lines) {
        control->setVisible(shown);
    }
    // Lines that come back in full screen say what is on screen now, also after the training ended.
    if (shown && (full || m_engine.isRunning())) {
        showProgress();
    }
    if (shown && m_engine.isRunning()) {
        setLabelText(m_stepCounter, QString::number(m_engine.step()));
    }
    m_keyHelp->setVisible(shown || m_engine.isPaused());
    // The summary at the end of a list has buttons of its own in their place.
    const bool wordButtons = (full ? m_controlsTimer->isActive() : m_mouseInside) && m_summary->isHidden();
    m_previousButton->setVisible(wordButtons);
    m_nextButton->setVisible(wordButtons);
    m_markReadButton->setVisible(wordButtons && m_engine.isRunning());
    m_markMissedButton->setVisible(wordButtons && m_engine.isRunning());
    // In full screen the pointer goes with the controls, so nothing but the word is seen.
    if (shown) {
        unsetCursor();
    } else {
        setCursor(Qt::BlankCursor);
    }
}

void WordWindow::placeWordButtons()
{
    // In the lower corners, above the key line where it shows.
    const int bottom = m_wordArea->height() - m_keyHelp->height() - 10;
    m_previousButton->move(10, bottom - m_previousButton->height());
    m_nextButton->move(m_wordArea->width() - m_nextButton->width() - 10, bottom - m_nextButton->height());
    // The mark buttons side by side in the middle of the lower edge.
    const int middle = m_wordArea->width() / 2;
    m_markReadButton->move(middle - m_markReadButton->width() - 10, bottom - m_markReadButton->height());
    m_markMissedButton->move(middle + 10, bottom - m_markMissedButton->height());
    // The mark's sign at the right edge, below the Start button, and its word under it.
    m_markSign->move(m_wordArea->width() - m_markSign->width() - 8,
                     m_startButton->y() + m_startButton->height() + 8);
    m_markWord->move(m_wordArea->width() - m_markWord->width() - 8, m_markSign->geometry().bottom() + 1);
    m_fullScreenButton->move(m_startButton->x() - m_fullScreenButton->width() - 8, m_startButton->y());
}

void WordWindow::sizeSummary()
{
    // A 28th of the height, as far as the width allows (a 50th of it); never below 13 pixels.
    const int pixels = std::max(13, std::min(height() / 28, width() / 50));
    if (m_summary->font().pixelSize() != pixels) {
        m_summary->setFont(formFont(pixels));
        placeLines();
    }
}

void WordWindow::leavePictureRoom()
{
    QRect room;
    if (m_summary->isVisible()) {
        const int top = m_summary->y() - m_picture->y() - SummaryGap;
        room = QRect(0, 0, m_picture->width(), std::clamp(top, 1, m_picture->height()));
    }
    m_picture->setFreeArea(room);
}

void WordWindow::placeLines()
{
    // The key line along the foot over the whole width, as many lines high as its text needs; the
    // summary above the key line's place, which stays taken when the line hides in full screen, so
    // the summary's buttons stand still as the mouse brings the line back.
    const int width = m_wordArea->width();
    const int keyHeight = std::max(21, m_keyHelp->heightForWidth(width));
    const int keyTop = m_wordArea->height() - keyHeight;
    m_keyHelp->setGeometry(0, keyTop, width, keyHeight);
    const int summaryHeight =
        m_summary->hasHeightForWidth() ? m_summary->heightForWidth(width) : m_summary->sizeHint().height();
    m_summary->setGeometry(0, keyTop - SummaryGap - summaryHeight, width, summaryHeight);
    // The word buttons above the key line, and the picture clear of the summary.
    placeWordButtons();
    leavePictureRoom();
}

void WordWindow::setPicture(const QPixmap &picture)
{
    m_picture->setPicture(picture.toImage());
}

void WordWindow::onStateChanged(TrainingEngine::State state)
{
    const bool running = state == TrainingEngine::State::Running;
    m_startButton->setText(running ? m_texts.sStart2 : m_texts.sStart1);
    if (running) {
        // A picture still being read for the list before never shows over this training.
        m_picture->dropReading();
        // A new training has no marks yet.
        hideSummary();
        m_markSign->hide();
        m_markWord->hide();
        // A fitted word is sized for the words of this training (missed words, a list saved since,
        // words of many lists), whichever list was loaded last.
        m_fittedWords = m_engine.trainingWords();
        refit();
        // Word 1 is drawn ahead before the first tick comes.
        prepareWord(1);
    }
    // The mark buttons are there while a training runs.
    const bool markButtons = m_previousButton->isVisible() && running;
    m_markReadButton->setVisible(markButtons);
    m_markMissedButton->setVisible(markButtons);
}

void WordWindow::onBlankBegan()
{
    m_word->setWordText(QString());
    m_word->repaint(); // at once, not at the next paint
}

void WordWindow::onWordBegan(const QString &word)
{
    // A word shown again shows the mark it has.
    showMarkSign(m_engine.shownPosition());
    // The label stays hidden until the draw that follows shows it in its new place.
    m_word->hide();
    m_word->setWordText(word);
    m_word->repaint();
}

void WordWindow::onDrawn(int x, int y, int step)
{
    // Lines hidden in full screen are written when they show again.
    if (!m_progress->isHidden()) {
        showProgress();
        setLabelText(m_stepCounter, QString::number(step));
    }
    m_picture->hide();
    // Every widget is drawn through a back buffer, so the moving word does not flicker.
    const WordLook look = this->look();
    setAreaColour(look.background);
    m_word->setWordText(m_engine.shownWord());
    m_word->setWordLook(look.font, look.colour, look.background);
    m_word->show();
    m_word->move(x, y);
    if (m_engine.shownWord().isEmpty()) {
        prepareWord(m_current.hw + 1);
    }
}

void WordWindow::onFrontWanted()
{
    if (!isVisible()) {
        // Full screen as it was when last on screen, which the showing itself may not keep.
        const bool fullScreen = m_settings.wordWindowFullScreen();
        placeAsRemembered();
        show();
        if (fullScreen != isFullScreen()) {
            toggleFullScreen();
        }
    }
    raise();
    activateWindow(); // so the arrow and speed keys work without a click first
}

void WordWindow::onListEnded()
{
    // Whatever goes wrong here is passed over: the word is gone, and the picture shown before stays.
    // The picture is read on a worker and shows when it is read, however long that takes.
    try {
        m_word->setWordText(QString());
        m_picture->show();
        m_word->hide();
        m_picture->showFile(m_pictures.pick());
    } catch (...) {
    }
    // What the adult marked comes with the picture; a training without marks ends as always.
    m_markSign->hide();
    m_markWord->hide();
    showProgress();
    if (m_engine.hasMarks()) {
        showSummary();
    }
}

void WordWindow::onMarked(int position, TrainingEngine::Mark)
{
    showMarkSign(position);
}

void WordWindow::showMarkSign(int position)
{
    const TrainingEngine::Mark mark = m_engine.markOf(position);
    if (mark == TrainingEngine::Mark::None) {
        m_markSign->hide();
        m_markWord->hide();
        return;
    }
    const bool read = mark == TrainingEngine::Mark::Read;
    m_markSign->setText(read ? QStringLiteral("✓") : QStringLiteral("✗"));
    QPalette palette = m_markSign->palette();
    palette.setColor(QPalette::WindowText, read ? QColor(0x00, 0x80, 0x00) : QColor(0xC0, 0x00, 0x00));
    m_markSign->setPalette(palette);
    m_markWord->setPalette(palette);
    m_markWord->setText(m_engine.wordAt(position));
    m_markWord->adjustSize();
    m_markWord->move(m_wordArea->width() - m_markWord->width() - 8, m_markSign->geometry().bottom() + 1);
    m_markSign->show();
    m_markSign->raise();
    m_markWord->show();
    m_markWord->raise();
}

void WordWindow::showSummary()
{
    const TrainingEngine::Summary summary = m_engine.summary();
    QString text =
        Wording(&TResources::sSummary, {QString::number(summary.read), QString::number(summary.missed),
                                        QString::number(summary.unmarked)})
            .toString(m_texts);
    // The words by name, so the adult sees each mark went to the word meant.
    if (!summary.readWords.isEmpty()) {
        text += QLatin1Char('\n') +
                Wording(&TResources::sReadWords, {summary.readWords.join(QStringLiteral(", "))})
                    .toString(m_texts);
    }
    if (!summary.missedWords.isEmpty()) {
        text += QLatin1Char('\n') +
                Wording(&TResources::sMissedWords, {summary.missedWords.join(QStringLiteral(", "))})
                    .toString(m_texts);
    }
    m_summaryText->setText(text);
    m_practiseMissedButton->setEnabled(!summary.missedWords.isEmpty());
    m_summary->show();
    placeLines();
    showControls();
}

void WordWindow::hideSummary()
{
    m_summary->hide();
    leavePictureRoom();
    showControls();
}

void WordWindow::showProgress()
{
    // The word on screen by its place in the training, and the training's length.
    setLabelText(m_progress, QString::number(m_engine.shownPosition()) + QLatin1Char('-') +
                                 QString::number(m_engine.wordCount()) + m_progressTail);
}

void WordWindow::makeProgressTail()
{
    m_progressTail = QStringLiteral("   ") + m_texts.sSpeed + QLatin1Char(' ') +
                     QString::number(m_settings.speed()) + QStringLiteral("   ") +
                     (m_settings.teacherPace() ? m_texts.sTeacherPace : m_settings.paceText(m_texts.sPace));
    // The learner the marks are logged under, so the adult sees it before the next child starts.
    if (!m_settings.learner().isEmpty()) {
        m_progressTail +=
            QStringLiteral("   ") + m_texts.sLearner + QStringLiteral(": ") + m_settings.learner();
    }
}

void WordWindow::prepareWord(int index)
{
    // While the word area is blank, the word that comes next is drawn ahead of time, so the tick
    // that shows it does no drawing. Keys or a change of look may still bring another word; that
    // one is drawn when it shows.
    if (index >= 1 && index <= m_engine.wordCount()) {
        const WordLook look = this->look();
        m_word->prepare(m_engine.wordAt(index), look.font, look.colour, look.background);
    }
}

void WordWindow::placeByResizeRule()
{
    // Of the whole client area, the key help included.
    const int cw = width();
    const int ch = height();
    m_picture->setGeometry(roundHalfEven(qint64(cw) * 1, 10), roundHalfEven(qint64(ch) * 1, 10),
                           roundHalfEven(qint64(cw) * 8, 10), roundHalfEven(qint64(ch) * 8, 10));
    m_startButton->move(cw - m_startButton->width() - 10, m_startButton->y());
}

void WordWindow::setAreaColour(const QColor &colour)
{
    if (m_wordArea->palette().color(QPalette::Window) != colour) {
        QPalette p = m_wordArea->palette();
        p.setColor(QPalette::Window, colour);
        m_wordArea->setPalette(p);
    }
}

void WordWindow::setLabelText(QLabel *label, const QString &text)
{
    if (label->text() != text) {
        label->setText(text);
        label->adjustSize();
    }
}

QSize WordWindow::wordSize() const
{
    return m_word->size();
}

QSize WordWindow::outerSize() const
{
    return frameGeometry().size();
}

QSize WordWindow::clientSize() const
{
    return size();
}

bool WordWindow::isWordWindowShown() const
{
    return isVisible();
}

void WordWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only when the program shows the window, not when the window system restores it: the tick
    // that showed it writes the lines again.
    if (!event->spontaneous()) {
        m_startButton->setText(m_engine.isRunning() ? m_texts.sStart2 : m_texts.sStart1);
        setLabelText(m_progress, QString());
        setLabelText(m_stepCounter, QString());
        showKeyHelp();
    }
    // On a screen of another resolution a point has another size: a fitted word is fitted again.
    if (!m_followsScreen && windowHandle()) {
        m_followsScreen = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &WordWindow::refit);
        connect(windowHandle(), &QWindow::screenChanged, this, &WordWindow::rememberPlace);
    }
    // Where it shows is remembered even when it is never moved: once the window system has placed
    // it, which it may do without a move to tell of it.
    QTimer::singleShot(0, this, &WordWindow::rememberPlace);
}

void WordWindow::placeAsRemembered()
{
    // Once a run; after that the window keeps its own place and size between trainings.
    if (m_placed) {
        return;
    }
    m_placed = true;
    const QSize size = m_settings.wordWindowSize();
    if (!size.isValid()) {
        return;
    }
    QScreen *remembered = nullptr;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == m_settings.wordWindowScreen()) {
            remembered = screen;
        }
    }
    QScreen *const on = remembered ? remembered : QGuiApplication::primaryScreen();
    resize(on ? size.boundedTo(on->availableGeometry().size()) : size);
    // A place on a screen that is gone, or that it no longer reaches, is left to the window system.
    // The place is that of the inside, which the frame's size, known only once the window system
    // has framed it, does not move.
    const std::optional<QPoint> place = m_settings.wordWindowPlace();
    if (remembered && place && remembered->availableGeometry().intersects(QRect(*place, this->size()))) {
        setScreen(remembered);
        setGeometry(QRect(*place, this->size()));
    }
}

void WordWindow::rememberPlace()
{
    if (!isVisible()) {
        return;
    }
    if (windowState() == Qt::WindowNoState) {
        m_settings.setWordWindowPlace(geometry().topLeft());
        m_settings.setWordWindowSize(size());
    }
    m_settings.setWordWindowFullScreen(isFullScreen());
    if (const QScreen *on = screen()) {
        m_settings.setWordWindowScreen(on->name());
    }
}

void WordWindow::closeEvent(QCloseEvent *event)
{
    m_engine.stop();
    event->accept(); // the window is hidden and kept
}

void WordWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeByResizeRule();
    sizeSummary();
    placeLines();
    refit();
    rememberPlace();
}

void WordWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    rememberPlace();
}

void WordWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        m_controlsTimer->stop();
        showControls();
        rememberPlace();
    }
}

void WordWindow::mousePressEvent(QMouseEvent *event)
{
    // A click or a tap on the word area goes on in the teacher's pace, once the time for a second
    // click has passed: a double-click only goes to full screen and back.
    if (event->button() == Qt::LeftButton && m_settings.teacherPace() && m_engine.isRunning() &&
        !m_clickTimer->isActive()) {
        m_clickTimer->start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    }
    QWidget::mousePressEvent(event);
}

void WordWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (isFullScreen()) {
        m_controlsTimer->start();
        showControls();
    }
    QWidget::mouseMoveEvent(event);
}

void WordWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_clickTimer->stop();
        toggleFullScreen();
    }
    QWidget::mouseDoubleClickEvent(event);
}

void WordWindow::enterEvent(QEnterEvent *event)
{
    m_mouseInside = true;
    showControls();
    QWidget::enterEvent(event);
}

void WordWindow::leaveEvent(QEvent *event)
{
    m_mouseInside = false;
    showControls();
    QWidget::leaveEvent(event);
}

void WordWindow::keyReleaseEvent(QKeyEvent *event)
{
    // Keys reach the window also while its button has the focus: the button takes none of these
    // keys and passes them on. A held key counts once, when it is let go; modifiers play no part.
    if (!event->isAutoRepeat()) {
        int speedStep = 0;
        switch (event->key()) {
        case Qt::Key_Left:
            m_engine.previous();
            break;
        case Qt::Key_Right:
            m_engine.next();
            break;
        case Qt::Key_Up:
        case Qt::Key_G:
            m_engine.markRead();
            break;
        case Qt::Key_Down:
        case Qt::Key_F:
            m_engine.markMissed();
            break;
        // In the teacher's pace Enter goes on as Space and the arrow do.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_settings.teacherPace() && m_engine.isRunning()) {
                m_engine.next();
            }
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
            // At either end of the range the speed stays; the progress line is written again all
            // the same.
            m_settings.stepPace(speedStep);
            showProgress();
        }
    }
    QWidget::keyReleaseEvent(event);
}
