#pragma once

#include <QLabel>

// The green title bar across the top of the main window. A double-click on it shows or hides the
// two editing tabs.
class TitlePanel : public QLabel
{
    Q_OBJECT
public:
    explicit TitlePanel(QWidget *parent = nullptr) : QLabel(parent) {}

Q_SIGNALS:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        QLabel::mouseDoubleClickEvent(event);
        Q_EMIT doubleClicked();
    }
};
