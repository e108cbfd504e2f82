// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listbox.h"

#include <QMouseEvent>

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Signals are blocked while code selects, so this is the user's move.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) {
            return;
        }
        // Some moves make an entry current without highlighting it (the view's first focus).
        if (!item(row)->isSelected()) {
            const QSignalBlocker blocker(this);
            setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        }
        Q_EMIT userSelected();
    });
}

void ListBox::selectRow(int row)
{
    const QSignalBlocker blocker(this);
    if (row < 0 || row >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

int ListBox::selectedRow() const
{
    const QList<QListWidgetItem *> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.constFirst());
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index,
                                                              const QEvent *event) const
{
    Q_UNUSED(event);
    // Whatever the modifier or the button: the entry made current is the one highlighted, and a
    // press beside the entries changes nothing.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    const int before = currentRow();
    QListWidget::mousePressEvent(event);
    highlightCurrent();
    // A press that moved to another entry has run the handler already.
    const QListWidgetItem *pressed = itemAt(event->position().toPoint());
    if (pressed && row(pressed) == before && currentRow() == before) {
        Q_EMIT userSelected();
    }
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    QListWidget::keyPressEvent(event);
    highlightCurrent();
}

void ListBox::highlightCurrent()
{
    // The view highlights the entry a press or key chose after the handler ran; when the handler
    // kept the entry before (the user cancelled), that entry keeps the highlight.
    if (currentRow() >= 0 && selectedRow() != currentRow()) {
        const QSignalBlocker blocker(this);
        setCurrentRow(currentRow(), QItemSelectionModel::ClearAndSelect);
    }
}
