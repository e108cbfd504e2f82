#pragma once

#include <QListWidget>

// A list box whose selection handler runs only for the user: a click on an entry (also on the one
// already selected) or a move of the selection by the keyboard. Selecting from code runs nothing.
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
    void keyPressEvent(QKeyEvent *event) override;
};
