#include "trainingengine.h"

#include "core/tinstellingen.h"
#include "core/trainingview.h"
#include "core/tresources.h"

#include <algorithm>

TrainingEngine::TrainingEngine(TInstellingen &current, const TResources &texts)
    : m_current(current), m_texts(texts)
{
}

TrainingEngine::StartStop TrainingEngine::startStop(const QString &caption)
{
    if (caption == m_texts.sStart1) {
        // A training always begins again at the first word; the first tick changes phase.
        m_step = 0;
        m_current.hw = 0;
        m_keyPending = false;
        m_bringToFront = true;
        return {m_texts.sStart2, true};
    }
    return {m_texts.sStart1, false};
}

void TrainingEngine::tick(int ticks)
{
    if (!m_view) {
        return;
    }
    // The phases move on by every tick; the label follows the phase the last one ends in.
    enum class Change
    {
        None,
        ToBlank,
        ToWord
    } change = Change::None;
    bool labelEmpty = m_view->wordText().isEmpty();
    for (int i = 0; i < std::max(ticks, 1); ++i) {
        if (i > 0) {
            m_step -= StepPerTick;
        }
        if (m_step > 0) {
            continue;
        }
        // Words are only ever taken from slots 1 to iw, and never beyond the slots that exist.
        if (m_current.hw >= m_current.iw || m_current.hw < 0 || m_current.hw >= TInstellingen::MaxWords) {
            if (m_bringToFront && m_view->isWordWindowShown()) {
                m_view->showWordWindow();
            }
            m_bringToFront = false;
            m_view->toonPlaatje();
            m_view->stopTraining();
            m_current.hw = 1;
            return;
        }
        if (!labelEmpty) {
            m_step = BlankStep;
            m_shownWord.clear();
            labelEmpty = true;
            change = Change::ToBlank;
        } else {
            m_step = WordStep;
            ++m_current.hw;
            m_keyPending = false;
            m_shownWord = m_current.woorden[std::size_t(m_current.hw)];
            labelEmpty = m_shownWord.isEmpty();
            change = Change::ToWord;
        }
    }
    if (change == Change::ToBlank) {
        m_view->setWordText(QString());
        m_view->repaintWordNow();
    } else if (change == Change::ToWord) {
        // The label stays hidden until toonWoord shows it in its new place.
        m_view->hideWord();
        m_view->setWordText(m_shownWord);
        m_view->repaintWordNow();
    }
    computePosition();
    m_view->toonWoord(m_wordX, m_wordY, m_step);
    if (m_bringToFront || !m_view->isWordWindowShown()) {
        m_view->showWordWindow();
        m_bringToFront = false;
    }
    m_step -= StepPerTick;
}

void TrainingEngine::computePosition()
{
    // The sizes as they are now: after a phase change, before this tick applies the font. The
    // glides run over the outer size of the window, the centring uses the client area.
    const QSize outer = m_view->outerSize();
    const QSize client = m_view->clientSize();
    const QSize word = m_view->wordSize();
    const int centredX = client.width() / 2 - word.width() / 2;
    const int centredY = client.height() / 2 - word.height() / 2;
    switch (m_view->motion()) {
    case 1: // bottom to top
        m_wordX = centredX;
        m_wordY = (outer.height() + word.height()) * m_step / WordStep - word.height();
        break;
    case 2: // top to bottom
        m_wordX = centredX;
        m_wordY = (outer.height() + word.height()) * (WordStep - m_step) / WordStep - word.height();
        break;
    case 3: // right to left
        m_wordX = (outer.width() + 2 * word.width()) * m_step / WordStep - word.width();
        m_wordY = centredY;
        break;
    case 4: // left to right
        m_wordX = (outer.width() + 2 * word.width()) * (WordStep - m_step) / WordStep - word.width();
        m_wordY = centredY;
        break;
    default: // fixed in the middle, also when no motion is selected
        m_wordX = centredX;
        m_wordY = centredY;
        break;
    }
}

int TrainingEngine::keyedWord() const
{
    return m_keyPending ? m_current.hw + 1 : m_current.hw;
}

void TrainingEngine::chooseWord(int word)
{
    // The word phase raises hw itself, after a blank when a word is on screen.
    m_current.hw = word - 1;
    m_keyPending = true;
    m_step = 0;
}

void TrainingEngine::volgendeWoord()
{
    // Past the last word lies the end of the list.
    chooseWord(std::min(keyedWord() + 1, std::max(m_current.iw, 0) + 1));
}

void TrainingEngine::vorigeWoord()
{
    chooseWord(std::max(keyedWord() - 1, 1));
}
