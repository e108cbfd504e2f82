#include "trainingengine.h"

#include "texts/tresources.h"
#include "training/trainingview.h"
#include "words/tinstellingen.h"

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
        return {m_texts.sStart2, true};
    }
    return {m_texts.sStart1, false};
}

void TrainingEngine::tick()
{
    if (!m_view) {
        return;
    }
    if (m_step <= 0) {
        // Words are only ever taken from slots 1 to iw, and never beyond the slots that exist.
        if (m_current.hw >= m_current.iw || m_current.hw < 0 || m_current.hw >= TInstellingen::MaxWords) {
            m_view->toonPlaatje();
            m_view->stopTraining();
            m_current.hw = 1;
            return;
        }
        if (!m_view->wordText().isEmpty()) {
            m_step = BlankStep;
            m_shownWord.clear();
            m_view->setWordText(QString());
            m_view->repaintWordNow();
        } else {
            // The label stays hidden until toonWoord shows it in its new place.
            m_step = WordStep;
            ++m_current.hw;
            m_shownWord = m_current.woorden[std::size_t(m_current.hw)];
            m_view->hideWord();
            m_view->setWordText(m_shownWord);
            m_view->repaintWordNow();
        }
    }
    computePosition();
    m_view->toonWoord(m_wordX, m_wordY, m_step);
    if (!m_view->isWordWindowShown()) {
        m_view->showWordWindow();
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

void TrainingEngine::volgendeWoord()
{
    if (m_current.hw < m_current.iw) {
        ++m_current.hw;
    }
    m_step = 0;
}

void TrainingEngine::vorigeWoord()
{
    if (m_current.hw > 0) {
        --m_current.hw;
    }
    m_step = 0;
}
