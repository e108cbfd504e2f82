// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class WordsEdit;

// The column beside the list editor's memo that shows, on the height of each line, its word split
// as a child reads it: a dash between the syllables ("ka-mer"), each sound group in a colour of its
// own (two colours in turn, a small gap between them), and a pencil after a teacher's own split.
// The line of the memo's cursor is highlighted: its split is the one the field under the memo
// edits. The column shows what it is given and works no split out itself; it scrolls with the
// memo and is as wide as its widest split needs, up to half of the memo.
class SplitColumn : public QWidget
{
    Q_OBJECT
public:
    struct Split
    {
        QList<QStringList> syllables; // each syllable as its sound groups; none for a line without a word
        bool own = false;             // a teacher's split, not the computed one
    };
    // The split of a line of the memo, by its text.
    using SplitOf = std::function<Split(const QString &line)>;

    SplitColumn(WordsEdit *memo, SplitOf splitOf);

    // The memo's lines changed: the column takes the width its splits need and is drawn again.
    void linesChanged();
    // A split changed for a reason of its own (a teacher's split, the files read): as above, every
    // split measured again.
    void splitsChanged();

    // A split as text, as a teacher writes it ("k|a-m|e|r", "d|e k|a|t"), with the pencil after a
    // teacher's own.
    static QString text(const Split &split);
    // The split shown beside line `line` of the memo, as text().
    QString textOfLine(int line) const;

signals:
    // The column was clicked beside line `line` of the memo.
    void lineClicked(int line);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // What a split shows, in order: its sound groups, a dash between syllables, a gap between the
    // words of a phrase, and the pencil after a teacher's own split.
    struct Piece
    {
        enum Kind
        {
            Group,
            SyllableMark,
            WordGap,
            OwnMark
        } kind;
        QString text;
    };
    static QList<Piece> pieces(const Split &split);
    // Where each piece begins, from the split's start; *width, when given, gets the width of them all.
    QList<int> placesOf(const QList<Piece> &pieces, int *width) const;
    int widthOf(const Split &split) const;

    WordsEdit *m_memo;
    SplitOf m_splitOf;
    // The width each line's split takes, by the line's text.
    mutable QHash<QString, int> m_widths;
    bool m_widthDue = true; // the width is worked out when the column is next on screen
};
