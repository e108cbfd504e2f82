// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>

// A list box in which the highlighted entry is always the current one, the one its handler loads:
// a box with entries always has one, and no click (with Ctrl, with the right button, dragged to
// another entry) or key takes the highlight from it.
//
// userSelected() runs the box's handler for the user only: whenever the user makes another entry
// current (mouse, either button, or keyboard), and on a click on the entry that is current already.
// Selecting from code runs nothing.
class ListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    // Selects row from code, without running the selection handler. Row 0 of an empty box leaves it
    // without a selection.
    void selectRow(int row);
    // The selected row, or -1.
    int selectedRow() const;

Q_SIGNALS:
    void userSelected();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void highlightCurrent();
};
