// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <QString>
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

    // A line of the memo in view, in the viewport's coordinates.
    struct LineInView
    {
        int number = 0;
        QString text;
        int top = 0;
        int height = 0;
        int baseline = 0; // of its text
    };
    QList<LineInView> linesInView() const;
    // The number of the line at height y of the viewport, -1 for none.
    int lineAt(int y) const;
    // Makes room beside the text, at its right, for `column`, `width` pixels wide (at most half of
    // the memo) and as high as the text's area, which it then keeps at the memo's every size.
    void setSideColumn(QWidget *column, int width);
    // The background of the cursor's line.
    static QColor cursorLineColour(const QPalette &palette);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Replaces the selection with words, one a line, each on a line of its own also when the
    // cursor stood inside a line: one step to undo.
    void insertLines(const QStringList &words);

    void placeSideColumn();
    void highlightCursorLine();

    SplitOffer m_splitOffer;
    bool m_dropping = false;
    QWidget *m_sideColumn = nullptr;
    int m_sideWidth = 0;
};
