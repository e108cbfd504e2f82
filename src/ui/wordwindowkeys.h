// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/texts.h"

#include <optional>

#include <QObject>
#include <QString>

#include <vector>

class DisplaySettings;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QTimer;
class QWidget;
class TrainingEngine;

// The keys of the word window and the key line (Panel2) that tells them. One table says what each
// key does, when it acts, and which text of the key line names it; the handling of the keys and the
// key line are both made from it, so a key added to the table is handled and, with a text that
// names it, told. The click on the word area that goes on in the teacher's pace, which the key line
// tells with the keys, is handled here too.
class WordWindowKeys : public QObject
{
    Q_OBJECT
public:
    enum class Action
    {
        Previous,              // the word before
        Next,                  // the word after
        GoOn,                  // the word after, in the teacher's pace while a training runs
        Slower,                // a step of the speed or the word time
        Faster,                // the same, the other way
        PauseOrNext,           // pause and resume; in the teacher's pace the word after
        MarkRead,              // the word on screen was read well
        MarkMissed,            // the word on screen was missed
        ToggleFullScreen,      // full screen and back
        LeaveFullScreenOrStop, // back from full screen, else stop the training; silences the voice
        Say,                   // says the word on screen, or the one just shown, while speaking is on
    };

    enum class Trigger
    {
        // When the key is let go, once however long it was held; modifiers play no part.
        Released,
        // When it is pressed, as a shortcut of the window: it comes before the focused button's own
        // use of the key. Held down, it acts again as the key repeats.
        Pressed,
        // The same, once however long it is held.
        PressedOnce,
    };

    struct Key
    {
        int key; // a Qt::Key
        Action action;
        Trigger trigger;
        // The text of the key line that names the key, in the timed pace and in the teacher's
        // pace; none where the key changes nothing the window shows in that pace.
        std::optional<Text> timedText;
        std::optional<Text> teacherText;
    };

    // Every key of the word window, in the order of the texts of the key line.
    static const std::vector<Key> &table();
    // The key line: the texts that name the table's keys in that pace, each once, in the table's
    // order; the key that says the word only while speaking is on.
    static QString keyLine(const Texts &texts, bool teacherPace, bool speaking = false);

    // Gives `window` a shortcut for every key that acts when pressed, and makes the key line in
    // `wordArea`, on top of what it holds.
    WordWindowKeys(TrainingEngine &engine, DisplaySettings &settings, QWidget *window, QWidget *wordArea);

    QLabel *line() const { return m_line; }
    // Writes the key line: the keys, or while the training is paused, how it goes on.
    void writeLine(const Texts &texts);

    // A key let go in the window.
    void keyReleased(const QKeyEvent &event);
    // A press and a double-click of a mouse button on the window. A click or a tap goes on in the
    // teacher's pace, once the time for a second click has passed: a double-click only goes to
    // full screen and back.
    void mousePressed(const QMouseEvent &event);
    void mouseDoubleClicked(const QMouseEvent &event);

signals:
    void toggleFullScreenRequested();
    void leaveFullScreenOrStopRequested();
    // The speed or word time was stepped (also where it stays, at either end of its range).
    void paceStepped();
    // The key that says the word was let go, and Esc was pressed: the voice says the word, and is
    // silenced.
    void sayRequested();
    void silenceRequested();

private:
    void act(Action action);

    TrainingEngine &m_engine;
    DisplaySettings &m_settings;
    QLabel *m_line;
    QTimer *m_clickTimer;
};
