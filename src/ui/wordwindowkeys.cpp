// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordwindowkeys.h"

#include "core/displaysettings.h"
#include "core/trainingengine.h"
#include "ui/controlnames.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>
#include <QStringList>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

#include <algorithm>

const std::vector<WordWindowKeys::Key> &WordWindowKeys::table()
{
    using A = Action;
    using T = Trigger;
    // clang-format off
    static const std::vector<Key> keys{
        {Qt::Key_Left,   A::Previous,              T::Released,    Text::Message2, Text::TeacherKeys},
        {Qt::Key_Right,  A::Next,                  T::Released,    Text::Message2, Text::TeacherKeys},
        // Plus and minus of the keypad and of the main keyboard alike; "=" is the plus key
        // unshifted on many keyboards, and is what is released when Shift is let go first. The
        // texts of the teacher's pace leave them out: there they step the speed or word time that
        // the timed pace goes on with.
        {Qt::Key_Minus,  A::Slower,                T::Released,    Text::Message2, std::nullopt},
        {Qt::Key_Plus,   A::Faster,                T::Released,    Text::Message2, std::nullopt},
        {Qt::Key_Equal,  A::Faster,                T::Released,    Text::Message2, std::nullopt},
        {Qt::Key_Space,  A::PauseOrNext,           T::PressedOnce, Text::MoreKeys, Text::TeacherKeys},
        // In the teacher's pace Enter goes on as Space and the arrow do.
        {Qt::Key_Return, A::GoOn,                  T::Released,    std::nullopt,                Text::TeacherKeys},
        {Qt::Key_Enter,  A::GoOn,                  T::Released,    std::nullopt,                Text::TeacherKeys},
        {Qt::Key_Up,     A::MarkRead,              T::Released,    Text::MoreKeys, Text::TeacherMoreKeys},
        {Qt::Key_G,      A::MarkRead,              T::Released,    Text::MoreKeys, Text::TeacherMoreKeys},
        {Qt::Key_Down,   A::MarkMissed,            T::Released,    Text::MoreKeys, Text::TeacherMoreKeys},
        {Qt::Key_F,      A::MarkMissed,            T::Released,    Text::MoreKeys, Text::TeacherMoreKeys},
        {Qt::Key_F11,    A::ToggleFullScreen,      T::Pressed,     Text::MoreKeys, Text::TeacherMoreKeys},
        {Qt::Key_Escape, A::LeaveFullScreenOrStop, T::Pressed,     Text::MoreKeys, Text::TeacherKeys},
        // In both paces: in the teacher's pace it is the only way a word is said.
        {Qt::Key_S,      A::Say,                   T::Released,    Text::SpeakKey, Text::SpeakKey},
    };
    // clang-format on
    return keys;
}

QString WordWindowKeys::keyLine(const Texts &texts, bool teacherPace, bool speaking)
{
    std::vector<Text> told;
    for (const Key &entry : table()) {
        if (entry.action == Action::Say && !speaking) {
            continue;
        }
        const std::optional<Text> text = teacherPace ? entry.teacherText : entry.timedText;
        if (text && std::find(told.begin(), told.end(), *text) == told.end()) {
            told.push_back(*text);
        }
    }
    QStringList line;
    for (Text text : told) {
        line.append(texts.text(text));
    }
    return line.join(QStringLiteral(", "));
}

WordWindowKeys::WordWindowKeys(TrainingEngine &engine, DisplaySettings &settings, QWidget *window,
                               QWidget *wordArea)
    : QObject(window), m_engine(engine), m_settings(settings)
{
    m_line = new QLabel(wordArea);
    // Every key is told; a line too long for the window wraps to a second rather than being cut off.
    m_line->setMinimumHeight(21);
    m_line->setWordWrap(true);
    m_line->setAlignment(Qt::AlignCenter);
    m_line->setFrameShape(QFrame::Panel);
    m_line->setFrameShadow(QFrame::Sunken);
    m_line->setAutoFillBackground(true);
    // The key line keeps the window's own face colour whatever the word area's colour is.
    QPalette linePalette = m_line->palette();
    linePalette.setColor(QPalette::Window, linePalette.color(QPalette::Window));
    m_line->setPalette(linePalette);
    nameControls({{m_line, "Panel2"}});

    for (const Key &entry : table()) {
        if (entry.trigger != Trigger::Released) {
            auto *shortcut = new QShortcut(QKeySequence(entry.key), window);
            shortcut->setAutoRepeat(entry.trigger == Trigger::Pressed);
            connect(shortcut, &QShortcut::activated, this, [this, action = entry.action] { act(action); });
        }
    }
    m_clickTimer = new QTimer(this);
    m_clickTimer->setSingleShot(true);
    connect(m_clickTimer, &QTimer::timeout, this, [this] { act(Action::GoOn); });
}

void WordWindowKeys::writeLine(const Texts &texts)
{
    m_line->setText(m_engine.isPaused() ? texts.text(Text::Paused)
                                        : keyLine(texts, m_settings.teacherPace(),
                                                  m_settings.value(Setting::Speaking).toInt() != 0));
}

void WordWindowKeys::keyReleased(const QKeyEvent &event)
{
    if (event.isAutoRepeat()) {
        return;
    }
    const std::vector<Key> &keys = table();
    const auto found = std::find_if(keys.begin(), keys.end(), [&event](const Key &entry) {
        return entry.key == event.key() && entry.trigger == Trigger::Released;
    });
    if (found != keys.end()) {
        act(found->action);
    }
}

void WordWindowKeys::mousePressed(const QMouseEvent &event)
{
    if (event.button() == Qt::LeftButton && m_settings.teacherPace() && m_engine.isRunning() &&
        !m_clickTimer->isActive()) {
        m_clickTimer->start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    }
}

void WordWindowKeys::mouseDoubleClicked(const QMouseEvent &event)
{
    if (event.button() == Qt::LeftButton) {
        m_clickTimer->stop();
        emit toggleFullScreenRequested();
    }
}

void WordWindowKeys::act(Action action)
{
    switch (action) {
    case Action::Previous:
        m_engine.previous();
        break;
    case Action::Next:
        m_engine.next();
        break;
    case Action::GoOn:
        if (m_settings.teacherPace() && m_engine.isRunning()) {
            m_engine.next();
        }
        break;
    case Action::Slower:
    case Action::Faster:
        // At either end of the range the pace stays.
        m_settings.stepPace(action == Action::Faster ? 1 : -1);
        emit paceStepped();
        break;
    case Action::PauseOrNext:
        m_engine.pauseOrNext();
        break;
    case Action::MarkRead:
        m_engine.markRead();
        break;
    case Action::MarkMissed:
        m_engine.markMissed();
        break;
    case Action::ToggleFullScreen:
        emit toggleFullScreenRequested();
        break;
    case Action::LeaveFullScreenOrStop:
        emit silenceRequested();
        emit leaveFullScreenOrStopRequested();
        break;
    case Action::Say:
        emit sayRequested();
        break;
    }
}
