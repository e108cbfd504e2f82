// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/texts.h"
#include "core/trainingengine.h"

#include <QFrame>

class QLabel;
class QPushButton;

// The summary of the adult's marks that comes with the reward picture at the end of a list: how
// many words were read well, missed and not marked, the words by name, and two buttons, one to
// train the missed words and one to save them as a list. It stands across the word area above the
// key line, its letters grow with the window, and the picture draws in the room above it.
class SummaryPanel : public QFrame
{
    Q_OBJECT
public:
    SummaryPanel(const Texts &texts, QWidget *parent);

    // Sets every text the panel shows; a summary on screen is written again in the new language.
    void retranslate();
    // Writes the summary and shows the panel; the button for the missed words is there only when
    // some were missed.
    void showSummary(const TrainingEngine::Summary &summary);
    // Letters a 28th of the window's height, as far as its width allows (a 50th of it), never below
    // 13 pixels, so the summary reads from the back of a classroom. The panel needs placing again
    // after it.
    void fitTo(const QSize &windowSize);
    // Over the whole width, as high as its text needs at that width, a small gap above `bottom`.
    void placeAbove(int bottom, int width);
    // The part of a picture at `picture` (in the panel's parent) that stays clear of the panel, in
    // the picture's own coordinates; an empty rectangle, the whole picture, while the panel is not
    // on screen.
    QRect pictureRoom(const QRect &picture) const;

signals:
    // The button that trains the missed words was pressed.
    void practiseMissedRequested(const QStringList &words);
    // The button that saves the missed words as a list was pressed.
    void saveMissedRequested(const QStringList &words);

private:
    void writeSummary();

    const Texts &m_texts;
    TrainingEngine::Summary m_summary;
    QLabel *m_text;
    QPushButton *m_practiseMissedButton;
    QPushButton *m_saveMissedButton;
};
