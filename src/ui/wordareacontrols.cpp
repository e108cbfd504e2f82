// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordareacontrols.h"

#include "core/texts.h"
#include "core/trainingengine.h"
#include "ui/controlnames.h"
#include "ui/drawnicon.h"
#include "ui/formfont.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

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

} // namespace

WordAreaControls::WordAreaControls(TrainingEngine &engine, QWidget *window, QFrame *wordArea,
                                   const Lines &lines)
    : QObject(window), m_engine(engine), m_window(window), m_wordArea(wordArea), m_lines(lines)
{
    m_fullScreenButton = iconButton(DrawnIcon::fullScreen(), 41, wordArea);
    m_previousButton = iconButton(DrawnIcon::previous(), WordButtonSide, wordArea);
    m_nextButton = iconButton(DrawnIcon::next(), WordButtonSide, wordArea);
    m_markReadButton = iconButton(DrawnIcon::tick(), WordButtonSide, wordArea);
    m_markMissedButton = iconButton(DrawnIcon::cross(), WordButtonSide, wordArea);
    m_speakButton = iconButton(DrawnIcon::speaker(), WordButtonSide, wordArea);
    for (QWidget *button :
         {m_previousButton, m_nextButton, m_markReadButton, m_markMissedButton, m_speakButton}) {
        button->hide();
    }
    // The sign stands at the edge, clear of the word's middle; the child sees the word.
    m_markSign = new QLabel(wordArea);
    m_markSign->setTextFormat(Qt::PlainText);
    m_markSign->setAlignment(Qt::AlignCenter);
    m_markSign->setFixedSize(36, 36);
    m_markSign->setFont(formFont(24, true));
    m_markSign->hide();
    // The word the mark went to, so the adult sees it landed on the word meant.
    m_markWord = new QLabel(wordArea);
    m_markWord->setTextFormat(Qt::PlainText);
    m_markWord->setFont(formFont(15, true));
    m_markWord->hide();
    nameControls({
        {m_fullScreenButton, "fullScreenButton"},
        {m_previousButton, "previousButton"},
        {m_nextButton, "nextButton"},
        {m_markReadButton, "markReadButton"},
        {m_markMissedButton, "markMissedButton"},
        {m_speakButton, "speakButton"},
        {m_markSign, "markSign"},
        {m_markWord, "markWord"},
    });

    // In full screen the controls come back for a while when the mouse moves.
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(ShowTime);
    connect(m_timer, &QTimer::timeout, this, &WordAreaControls::showControls);

    connect(m_fullScreenButton, &QToolButton::clicked, this, &WordAreaControls::toggleFullScreen);
    connect(m_previousButton, &QToolButton::clicked, &m_engine, &TrainingEngine::previous);
    connect(m_nextButton, &QToolButton::clicked, &m_engine, &TrainingEngine::next);
    connect(m_markReadButton, &QToolButton::clicked, &m_engine, &TrainingEngine::markRead);
    connect(m_markMissedButton, &QToolButton::clicked, &m_engine, &TrainingEngine::markMissed);
    connect(m_speakButton, &QToolButton::clicked, this, &WordAreaControls::sayRequested);
    connect(&m_engine, &TrainingEngine::marked, this, &WordAreaControls::showMarkSign);
    window->installEventFilter(this);
}

void WordAreaControls::retranslate(const Texts &texts)
{
    const std::pair<QToolButton *, QString> hints[] = {
        {m_fullScreenButton, texts.text(Text::FullScreen)},
        {m_previousButton, texts.text(Text::PreviousWord)},
        {m_nextButton, texts.text(Text::NextWord)},
        {m_markReadButton, texts.text(Text::MarkRead)},
        {m_markMissedButton, texts.text(Text::MarkMissed)},
        {m_speakButton, texts.text(Text::SayWord)},
    };
    for (const auto &[button, hint] : hints) {
        button->setToolTip(hint);
        button->setAccessibleName(hint);
    }
}

void WordAreaControls::showControls()
{
    const bool full = m_window->isFullScreen();
    const bool shown = !full || m_timer->isActive();
    QWidget *const lines[] = {m_lines.progress, m_lines.stepCounter, m_lines.startButton, m_fullScreenButton};
    for (QWidget *control : lines) {
        control->setVisible(shown);
    }
    if (shown) {
        emit linesShown(full);
    }
    m_lines.keyHelp->setVisible(shown || m_engine.isPaused());
    // The summary at the end of a list has buttons of its own in their place.
    const bool wordButtons = (full ? m_timer->isActive() : m_mouseInside) && m_lines.summary->isHidden();
    m_previousButton->setVisible(wordButtons);
    m_nextButton->setVisible(wordButtons);
    m_markReadButton->setVisible(wordButtons && m_engine.isRunning());
    m_markMissedButton->setVisible(wordButtons && m_engine.isRunning());
    m_speakButton->setVisible(wordButtons && m_speaking);
    // In full screen the pointer goes with the controls, so nothing but the word is seen.
    if (shown) {
        m_window->unsetCursor();
    } else {
        m_window->setCursor(Qt::BlankCursor);
    }
}

bool WordAreaControls::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
            m_mouseInside = event->type() == QEvent::Enter;
            showControls();
            break;
        case QEvent::MouseMove:
            // Over any part of the window, also over the word or a label.
            if (m_window->isFullScreen()) {
                m_timer->start();
                showControls();
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WordAreaControls::windowStateChanged()
{
    m_timer->stop();
    showControls();
}

void WordAreaControls::trainingStateChanged(bool running)
{
    const bool markButtons = m_previousButton->isVisible() && running;
    m_markReadButton->setVisible(markButtons);
    m_markMissedButton->setVisible(markButtons);
}

void WordAreaControls::setSpeaking(bool on)
{
    m_speaking = on;
    showControls();
}

void WordAreaControls::place()
{
    const int bottom = m_wordArea->height() - m_lines.keyHelp->height() - 10;
    m_previousButton->move(10, bottom - m_previousButton->height());
    m_nextButton->move(m_wordArea->width() - m_nextButton->width() - 10, bottom - m_nextButton->height());
    // The mark buttons side by side in the middle of the lower edge.
    const int middle = m_wordArea->width() / 2;
    m_markReadButton->move(middle - m_markReadButton->width() - 10, bottom - m_markReadButton->height());
    m_markMissedButton->move(middle + 10, bottom - m_markMissedButton->height());
    // The speaker beside them, clear of a finger on the cross.
    m_speakButton->move(m_markMissedButton->x() + m_markMissedButton->width() + 30,
                        bottom - m_speakButton->height());
    // The mark's sign at the right edge, below the Start button, and its word under it.
    const QPushButton *start = m_lines.startButton;
    m_markSign->move(m_wordArea->width() - m_markSign->width() - 8, start->y() + start->height() + 8);
    m_markWord->move(m_wordArea->width() - m_markWord->width() - 8, m_markSign->geometry().bottom() + 1);
    m_fullScreenButton->move(start->x() - m_fullScreenButton->width() - 8, start->y());
}

void WordAreaControls::showMarkSign(int position)
{
    const TrainingEngine::Mark mark = m_engine.markOf(position);
    if (mark == TrainingEngine::Mark::None) {
        hideMarkSign();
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

void WordAreaControls::hideMarkSign()
{
    m_markSign->hide();
    m_markWord->hide();
}

void WordAreaControls::toggleFullScreen()
{
    if (m_window->isFullScreen()) {
        m_window->showNormal();
    } else {
        m_window->showFullScreen();
    }
}

void WordAreaControls::leaveFullScreenOrStop()
{
    if (m_window->isFullScreen()) {
        m_window->showNormal();
    } else {
        m_engine.stop();
    }
}
