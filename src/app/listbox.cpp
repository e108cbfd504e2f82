/*
 * Reports a selection only when the user makes it: clicks come through itemClicked, keyboard moves
 * show as a changed row, and code selects with the box's signals blocked.
 */
#include "listbox.h"

#include <QKeyEvent>

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, &ListBox::userSelected);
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

void ListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // Down on the last row leaves the row unchanged, so it emits nothing.
    if (currentRow() != before && selectedRow() >= 0) {
        Q_EMIT userSelected();
    }
}
