// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

class QComboBox;
class QPushButton;

// The green title bar across the top of the main window: the title across the whole panel, the info
// and website buttons one above the other at its left, and the language list at its right edge, as
// wide as its longest language and shown only with a choice to make. A double-click on it shows or
// hides the two editing tabs. The main window sets its texts and acts on its controls.
//
// Its controls, by the names they carry: btInfo, btWeb and cbLanguages.
class TitlePanel : public QLabel
{
    Q_OBJECT
public:
    explicit TitlePanel(QWidget *parent = nullptr);

    QPushButton *infoButton() const { return m_infoButton; }
    QPushButton *websiteButton() const { return m_websiteButton; }
    QComboBox *languageBox() const { return m_languageBox; }

    // Offers every item of items the list does not hold yet, after the ones it holds, and selects
    // the item at index; the list shows only with two or more. Selecting from code loads nothing:
    // the list's activated signal is the user's alone.
    void offerLanguages(const QStringList &items, int index);

Q_SIGNALS:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QPushButton *m_infoButton;
    QPushButton *m_websiteButton;
    QComboBox *m_languageBox;
};
