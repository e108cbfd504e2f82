// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordwindow.h"

#include "core/displaysettings.h"
#include "core/drawnword.h"
#include "core/rewardpictures.h"
#include "core/wordfit.h"
#include "ui/controlnames.h"
#include "ui/formfont.h"
#include "ui/picturebox.h"
#include "ui/summarypanel.h"
#include "ui/windowplace.h"
#include "ui/wordareacontrols.h"
#include "ui/wordlabel.h"
#include "ui/wordwindowkeys.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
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

} // namespace

WordWindow::WordWindow(const Texts &texts, TrainingEngine &engine, DisplaySettings &settings,
                       const RewardPictures &pictures, QWidget *parent)
    : QWidget(parent, Qt::Window), m_texts(texts), m_engine(engine), m_settings(settings),
      m_pictures(pictures)
{
    makeProgressTail();
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(formFont(11, false));
    setFocusPolicy(Qt::StrongFocus);
    resize(661, 317);
    m_place = new WindowPlace(m_settings, this);
    makeControls();
    follow();
    m_engine.setView(this);
}

void WordWindow::makeControls()
{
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
    m_keys = new WordWindowKeys(m_engine, m_settings, this, m_wordArea);
    m_keyHelp = m_keys->line();
    // Over them the controls for the mouse and the finger, and in front of all the summary.
    m_summary = new SummaryPanel(m_texts, m_wordArea);
    m_controls = new WordAreaControls(m_engine, this, m_wordArea,
                                      {m_progress, m_stepCounter, m_startButton, m_keyHelp, m_summary});
    m_summary->raise();
    // The word area has no layout: the word changes its size at every phase, and a layout would
    // measure the wrapped key line again each time. placeLines() places the two lines at its foot.

    nameControls({
        {m_wordArea, "Panel1"},
        {m_picture, "plaatje"},
        {m_word, "lWord"},
        {m_stepCounter, "Label2"},
        {m_progress, "Label1"},
        {m_startButton, "btStartStop"},
    });

    // In full screen the controls come back when the mouse moves over any part of the window.
    setMouseTracking(true);
    for (QWidget *child : findChildren<QWidget *>()) {
        child->setMouseTracking(true);
    }
    connect(m_startButton, &QPushButton::clicked, &m_engine, &TrainingEngine::startOrStop);
    connect(m_controls, &WordAreaControls::linesShown, this, &WordWindow::writeLines);
    connect(m_summary, &SummaryPanel::practiseMissedRequested, this, &WordWindow::practiseMissedRequested);
    connect(m_summary, &SummaryPanel::saveMissedRequested, this, &WordWindow::saveMissedRequested);
    connect(m_keys, &WordWindowKeys::toggleFullScreenRequested, m_controls,
            &WordAreaControls::toggleFullScreen);
    connect(m_keys, &WordWindowKeys::leaveFullScreenOrStopRequested, m_controls,
            &WordAreaControls::leaveFullScreenOrStop);
    // At either end of the range the speed stays; the progress line is written again all the same.
    connect(m_keys, &WordWindowKeys::paceStepped, this, &WordWindow::showProgress);
    connect(m_keys, &WordWindowKeys::sayRequested, this, &WordWindow::sayRequested);
    connect(m_keys, &WordWindowKeys::silenceRequested, this, &WordWindow::silenceRequested);
    connect(m_controls, &WordAreaControls::sayRequested, this, &WordWindow::sayRequested);
    m_controls->setSpeaking(m_settings.value(Setting::Speaking).toInt() != 0);
}

void WordWindow::follow()
{
    connect(&m_engine, &TrainingEngine::pausedChanged, this, [this] {
        showKeyHelp();
        m_controls->showControls();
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
    // A word shown first in its parts is fitted in its parts too.
    connect(&m_settings, &DisplaySettings::valueChanged, this, [this](Setting setting) {
        if (setting == Setting::InParts || setting == Setting::InPartsShare) {
            refit();
        } else if (setting == Setting::Speaking) {
            m_controls->setSpeaking(m_settings.value(Setting::Speaking).toInt() != 0);
            showKeyHelp();
        }
    });
}

void WordWindow::tellSpeechProblem(const Wording &problem)
{
    m_speechProblem = problem;
    makeProgressTail();
    if (isVisible()) {
        showProgress();
    }
}

void WordWindow::retranslate()
{
    makeProgressTail();
    setWindowTitle(m_texts.text(Text::WordFormCaption));
    m_startButton->setText(m_engine.isRunning() ? m_texts.text(Text::Start2) : m_texts.text(Text::Start1));
    m_controls->retranslate(m_texts);
    m_summary->retranslate();
    if (m_summary->isVisible()) {
        // Its height may differ in the new language.
        placeLines();
        m_controls->showControls();
    }
    showKeyHelp();
    if (isVisible()) {
        showProgress();
    }
}

void WordWindow::showKeyHelp()
{
    // The word never covers the key line.
    m_keys->writeLine(m_texts);
    placeLines();
}

void WordWindow::splitWords()
{
    if (!m_splitter || !m_settings.showsWordParts() || (m_splitDone && m_splitWords == m_fittedWords)) {
        return;
    }
    m_splits = m_splitter(m_fittedWords);
    m_splitWords = m_fittedWords;
    m_splitDone = true;
}

WordLabel::Parts WordWindow::partsOf(const QString &word, const WordLook &look, bool inParts) const
{
    return {m_splits.value(word), look.reading, inParts ? DrawnWord::Form::Parts : DrawnWord::Form::Whole};
}

void WordWindow::refit()
{
    splitWords();
    if (!m_settings.fitsWord()) {
        m_fittedPoints = 0;
        return;
    }
    const WordLook look = m_settings.wordLook(m_word->font());
    // A split word is as wide as it is drawn, and a word first shown in its parts as its parts.
    const bool inParts = m_settings.inPartsShare() > 0;
    const auto drawnWidth = [&](const QFont &font, const QString &word) {
        const WordSplit split = m_splits.value(word);
        qreal width =
            DrawnWord(word, split, font, look.colour, look.reading, DrawnWord::Form::Whole, m_word).width();
        if (inParts) {
            width = std::max(
                width, DrawnWord(word, split, font, look.colour, look.reading, DrawnWord::Form::Parts, m_word)
                           .width());
        }
        return width;
    };
    m_fittedPoints =
        WordFit::pointSize(look.font, m_fittedWords, m_texts.text(Text::Example), m_wordArea->size(), m_word,
                           m_settings.showsWordParts() ? drawnWidth : WordFit::WidthOf());
}

WordLook WordWindow::look() const
{
    return m_settings.wordLook(m_word->font(), m_fittedPoints);
}

void WordWindow::writeLines(bool fullScreen)
{
    // Lines that come back in full screen say what is on screen now, also after the training ended.
    if (fullScreen || m_engine.isRunning()) {
        showProgress();
    }
    if (m_engine.isRunning()) {
        setLabelText(m_stepCounter, QString::number(m_engine.step()));
    }
}

void WordWindow::toggleFullScreen()
{
    m_controls->toggleFullScreen();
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
    m_summary->placeAbove(keyTop, width);
    // The word buttons above the key line, and the picture clear of the summary.
    m_controls->place();
    m_picture->setFreeArea(m_summary->pictureRoom(m_picture->geometry()));
}

void WordWindow::setPicture(const QPixmap &picture)
{
    m_picture->setPicture(picture.toImage());
}

void WordWindow::onStateChanged(TrainingEngine::State state)
{
    const bool running = state == TrainingEngine::State::Running;
    m_startButton->setText(running ? m_texts.text(Text::Start2) : m_texts.text(Text::Start1));
    if (running) {
        // A picture still being read for the list before never shows over this training.
        m_picture->dropReading();
        // A new training has no marks yet, nor a failure of the voice.
        hideSummary();
        if (!m_speechProblem.isEmpty()) {
            tellSpeechProblem(Wording());
        }
        m_controls->hideMarkSign();
        // A fitted word is sized for the words of this training (missed words, a list saved since,
        // words of many lists), whichever list was loaded last.
        m_fittedWords = m_engine.trainingWords();
        // Split again at every start: a teacher's split may have changed since.
        m_splitDone = false;
        refit();
        // Word 1 is drawn ahead before the first tick comes.
        prepareWord(1);
    }
    m_controls->trainingStateChanged(running);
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
    m_word->setWordParts(partsOf(word, look(), m_engine.showsPartsAt(m_engine.step())));
    m_word->repaint();
}

void WordWindow::onDrawn(int step)
{
    const WordLook look = this->look();
    // The parts give way to the whole word at a tick of the phase, as its text changes at a phase
    // change: before the place is worked out from the label's size.
    const bool inParts = m_engine.showsPartsAt(step);
    m_word->setWordParts(partsOf(m_engine.shownWord(), look, inParts));
    // The place by the sizes as they are now: after the phase change gave the label its text, before
    // this tick applies the look.
    const QPoint place =
        m_motion.moveTo(m_settings.motion(), step, {frameGeometry().size(), size(), m_word->size()});
    // Lines hidden in full screen are written when they show again.
    if (!m_progress->isHidden()) {
        showProgress();
        setLabelText(m_stepCounter, QString::number(step));
    }
    m_picture->hide();
    // Every widget is drawn through a back buffer, so the moving word does not flicker.
    setAreaColour(look.background);
    m_word->setWordText(m_engine.shownWord());
    m_word->setWordLook(look.font, look.colour, look.background);
    m_word->show();
    m_word->move(place);
    if (m_engine.shownWord().isEmpty()) {
        prepareWord(m_engine.wordCounter() + 1);
    } else if (inParts) {
        // The whole word is drawn ahead while its parts show.
        m_word->prepare(m_engine.shownWord(), look.font, look.colour, look.background,
                        partsOf(m_engine.shownWord(), look, false));
    }
}

void WordWindow::onFrontWanted()
{
    if (!isVisible()) {
        // Full screen as it was when last on screen, which the showing itself may not keep.
        const bool fullScreen = m_settings.wordWindowFullScreen();
        m_place->restore();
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
    // Nothing here fails but for want of memory, which the program cannot go on from; a picture
    // that cannot be read leaves the one shown before. The picture is read on a worker and shows
    // when it is read, however long that takes.
    m_word->setWordText(QString());
    m_picture->show();
    m_word->hide();
    m_picture->showFile(m_pictures.pick());
    // What the adult marked comes with the picture; a training without marks ends as always.
    m_controls->hideMarkSign();
    showProgress();
    if (m_engine.hasMarks()) {
        showSummary();
    }
}

void WordWindow::showMarkSign(int position)
{
    m_controls->showMarkSign(position);
}

void WordWindow::showSummary()
{
    m_summary->showSummary(m_engine.summary());
    placeLines();
    m_controls->showControls();
}

void WordWindow::hideSummary()
{
    m_summary->hide();
    m_picture->setFreeArea(m_summary->pictureRoom(m_picture->geometry()));
    m_controls->showControls();
}

void WordWindow::showProgress()
{
    // The word on screen by its place in the training, and the training's length.
    setLabelText(m_progress, QString::number(m_engine.shownPosition()) + QLatin1Char('-') +
                                 QString::number(m_engine.wordCount()) + m_progressTail);
}

void WordWindow::makeProgressTail()
{
    m_progressTail = QStringLiteral("   ") + m_texts.text(Text::Speed) + QLatin1Char(' ') +
                     QString::number(m_settings.speed()) + QStringLiteral("   ") +
                     (m_settings.teacherPace() ? m_texts.text(Text::TeacherPace)
                                               : m_settings.paceText(m_texts.text(Text::Pace)));
    // The learner the marks are logged under, so the adult sees it before the next child starts.
    if (!m_settings.learner().isEmpty()) {
        m_progressTail +=
            QStringLiteral("   ") + m_texts.text(Text::Learner) + QStringLiteral(": ") + m_settings.learner();
    }
    if (!m_speechProblem.isEmpty()) {
        m_progressTail += QStringLiteral("   ") + m_speechProblem.toString(m_texts);
    }
}

void WordWindow::prepareWord(int index)
{
    // While the word area is blank, the word that comes next is drawn ahead of time, so the tick
    // that shows it does no drawing. Keys or a change of look may still bring another word; that
    // one is drawn when it shows.
    if (index >= 1 && index <= m_engine.wordCount()) {
        const WordLook look = this->look();
        const QString word = m_engine.wordAt(index);
        // A word begins in its parts when they are to show first.
        m_word->prepare(word, look.font, look.colour, look.background,
                        partsOf(word, look, m_engine.partsShare() > 0));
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

bool WordWindow::holdsText() const
{
    return !m_word->text().isEmpty();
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
        m_startButton->setText(m_engine.isRunning() ? m_texts.text(Text::Start2)
                                                    : m_texts.text(Text::Start1));
        setLabelText(m_progress, QString());
        setLabelText(m_stepCounter, QString());
        showKeyHelp();
    }
    // On a screen of another resolution a point has another size: a fitted word is fitted again.
    if (!m_followsScreen && windowHandle()) {
        m_followsScreen = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &WordWindow::refit);
        connect(windowHandle(), &QWindow::screenChanged, m_place, &WindowPlace::remember);
    }
    // Where it shows is remembered even when it is never moved: once the window system has placed
    // it, which it may do without a move to tell of it.
    QTimer::singleShot(0, m_place, &WindowPlace::remember);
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
    m_summary->fitTo(size());
    placeLines();
    refit();
    m_place->remember();
}

void WordWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    m_place->remember();
}

void WordWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        m_controls->windowStateChanged();
        m_place->remember();
    }
}

void WordWindow::mousePressEvent(QMouseEvent *event)
{
    m_keys->mousePressed(*event);
    QWidget::mousePressEvent(event);
}

void WordWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_keys->mouseDoubleClicked(*event);
    QWidget::mouseDoubleClickEvent(event);
}

void WordWindow::keyReleaseEvent(QKeyEvent *event)
{
    // Keys reach the window also while its button has the focus: the button takes none of these
    // keys and passes them on.
    m_keys->keyReleased(*event);
    QWidget::keyReleaseEvent(event);
}
