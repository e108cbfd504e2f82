// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "summarypanel.h"

#include "core/wording.h"
#include "ui/controlnames.h"
#include "ui/formfont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The room between the reward picture and the summary below it.
constexpr int SummaryGap = 8;

} // namespace

// Fills one label and two buttons from a stored copy of the last summary. The copy lets the text
// be written again in another language and supplies the words both buttons send. Font and text
// decide the panel's height, so placeAbove comes after fitTo and showSummary, and pictureRoom
// after placeAbove, since it reads the panel's position.
SummaryPanel::SummaryPanel(const Texts &texts, QWidget *parent) : QFrame(parent), m_texts(texts)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    m_text = new QLabel(this);
    // Words containing characters such as "<" appear literally instead of being read as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_practiseMissedButton = new QPushButton(this);
    m_saveMissedButton = new QPushButton(this);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_practiseMissedButton);
    layout->addWidget(m_saveMissedButton);
    hide();
    nameControls({
        {this, "summaryPanel"},
        {m_text, "summaryText"},
        {m_practiseMissedButton, "practiseMissedButton"},
        {m_saveMissedButton, "saveMissedButton"},
    });
    // The words are read at the click, so they belong to the latest summary shown.
    connect(m_practiseMissedButton, &QPushButton::clicked, this,
            [this] { emit practiseMissedRequested(m_summary.missedWords); });
    connect(m_saveMissedButton, &QPushButton::clicked, this,
            [this] { emit saveMissedRequested(m_summary.missedWords); });
}

void SummaryPanel::retranslate()
{
    m_practiseMissedButton->setText(m_texts.text(Text::PractiseMissed));
    m_saveMissedButton->setText(m_texts.text(Text::SaveMissed));
    // A hidden panel can wait, because showSummary writes the text afresh before showing it.
    if (isVisible()) {
        writeSummary();
    }
}

void SummaryPanel::showSummary(const TrainingEngine::Summary &summary)
{
    m_summary = summary;
    writeSummary();
    m_practiseMissedButton->setEnabled(!summary.missedWords.isEmpty());
    show();
}

void SummaryPanel::writeSummary()
{
    QString text = Wording(Text::Summary, {QString::number(m_summary.read), QString::number(m_summary.missed),
                                           QString::number(m_summary.unmarked)})
                       .toString(m_texts);
    // The words by name, so the adult sees each mark went to the word meant.
    if (!m_summary.readWords.isEmpty()) {
        text += QLatin1Char('\n') +
                Wording(Text::ReadWords, {m_summary.readWords.join(QStringLiteral(", "))}).toString(m_texts);
    }
    if (!m_summary.missedWords.isEmpty()) {
        text +=
            QLatin1Char('\n') +
            Wording(Text::MissedWords, {m_summary.missedWords.join(QStringLiteral(", "))}).toString(m_texts);
    }
    m_text->setText(text);
}

void SummaryPanel::fitTo(const QSize &windowSize)
{
    // A 1000 by 700 window gives min(25, 20) = 20 pixels; 640 by 480 gives min(17, 12) = 12,
    // raised to 13.
    const int pixels = std::max(13, std::min(windowSize.height() / 28, windowSize.width() / 50));
    if (font().pixelSize() != pixels) {
        setFont(formFont(pixels));
    }
}

void SummaryPanel::placeAbove(int bottom, int width)
{
    // The wrapped label needs more lines on a narrower panel, so the height is asked for at this
    // width.
    const int height = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    setGeometry(0, bottom - SummaryGap - height, width, height);
}

QRect SummaryPanel::pictureRoom(const QRect &picture) const
{
    if (!isVisible()) {
        return QRect();
    }
    // Converts from the parent's coordinates: a panel at y 512 and a picture at y 60 leave 512 -
    // 60 - 8 = 444 pixels.
    const int top = y() - picture.y() - SummaryGap;
    // At least 1, because an empty rectangle would mean the whole picture; std::clamp therefore
    // needs a picture at least 1 pixel high.
    return QRect(0, 0, picture.width(), std::clamp(top, 1, picture.height()));
}
