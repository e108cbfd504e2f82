#pragma once

#include <QPlainTextEdit>
#include <QStringList>

#include <functional>

// The list editor's memo, one word a line. When one line of several words is pasted into it
// ("kam, pot, de kat", a row copied from a spreadsheet), it asks whether to put them one a line;
// a drop is taken as it is.
class WordsEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    // Asked with the words of such a paste: true puts them one a line, false pastes the text as it is.
    using SplitOffer = std::function<bool(const QStringList &words)>;

    explicit WordsEdit(QWidget *parent = nullptr);

    void setSplitOffer(SplitOffer offer) { m_splitOffer = std::move(offer); }

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Replaces the selection with words, one a line, each on a line of its own also when the
    // cursor stood inside a line: one step to undo.
    void insertLines(const QStringList &words);

    SplitOffer m_splitOffer;
    bool m_dropping = false;
};
