/*
 * A paste and a drop both arrive in insertFromMimeData(); dropEvent() holds m_dropping true around
 * the base call, so only a paste can raise the offer, and accepted words go through insertLines()
 * instead of the base insertion.
 */
#include "wordsedit.h"

#include "core/wordtextfile.h"

#include <QMimeData>
#include <QTextCursor>

WordsEdit::WordsEdit(QWidget *parent) : QPlainTextEdit(parent) {}

void WordsEdit::insertFromMimeData(const QMimeData *source)
{
    // No question in the middle of a drag and drop: the program it came from waits for the drop.
    if (m_splitOffer && !m_dropping && source->hasText()) {
        const QString text = source->text();
        if (WordTextFile::isOneLineOfWords(text)) {
            const QStringList words = WordTextFile::split(text);
            if (m_splitOffer(words)) {
                insertLines(words);
                return;
            }
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void WordsEdit::dropEvent(QDropEvent *event)
{
    m_dropping = true;
    QPlainTextEdit::dropEvent(event);
    m_dropping = false;
}

void WordsEdit::insertLines(const QStringList &words)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    QString text = words.join(QLatin1Char('\n'));
    // Tested after the selection is gone, so against the text that remains: "de", "kat" put in the
    // middle of "kampot" becomes "\nde\nkat\n", giving kam, de, kat, pot; on an empty line neither
    // break is added.
    if (!cursor.atBlockStart()) {
        text.prepend(QLatin1Char('\n'));
    }
    if (!cursor.atBlockEnd()) {
        text.append(QLatin1Char('\n'));
    }
    cursor.insertText(text);
    cursor.endEditBlock();
    // textCursor() returned a copy, so the editor's own cursor moves only when this one is set.
    setTextCursor(cursor);
    ensureCursorVisible();
}
