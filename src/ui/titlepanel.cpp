// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "titlepanel.h"

#include "ui/formfont.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor MoneyGreen(0xC0, 0xDC, 0xC0);
const QColor Green(0x00, 0x80, 0x00);

} // namespace

TitlePanel::TitlePanel(QWidget *parent) : QLabel(parent)
{
    setFixedHeight(49);
    setAlignment(Qt::AlignCenter);
    setFont(formFont(24, true));
    setAutoFillBackground(true);
    QPalette titlePalette = palette();
    titlePalette.setColor(QPalette::Window, MoneyGreen);
    titlePalette.setColor(QPalette::WindowText, Green);
    setPalette(titlePalette);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);

    // The controls take the palette of the window, with green captions.
    QPalette buttonPalette = parent ? parent->palette() : QPalette();
    buttonPalette.setColor(QPalette::ButtonText, Green);
    const auto button = [this, &buttonPalette](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(formFont(11, false));
        b->setPalette(buttonPalette);
        b->setMinimumWidth(75);
        b->setFixedHeight(21);
        return b;
    };
    m_infoButton = button("btInfo");
    m_websiteButton = button("btWeb");

    m_languageBox = new QComboBox(this);
    m_languageBox->setObjectName(QStringLiteral("cbLanguages"));
    m_languageBox->setFixedHeight(24);
    m_languageBox->setMinimumWidth(145);
    m_languageBox->setFont(formFont(13, true));
    m_languageBox->setPalette(buttonPalette);
    m_languageBox->hide(); // until the resource file offers a choice

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(1);
    buttons->addWidget(m_infoButton);
    buttons->addWidget(m_websiteButton);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 3, 4, 3);
    layout->addLayout(buttons);
    layout->addStretch(1);
    layout->addWidget(m_languageBox, 0, Qt::AlignVCenter);
}

void TitlePanel::offerLanguages(const QStringList &items, int index)
{
    // The box takes the width of its languages when it first shows (the box's first size, which
    // costs the start nothing); a language offered later widens it as it comes.
    if (m_languageBox->isVisible() && items.size() > m_languageBox->count()) {
        m_languageBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    for (qsizetype i = m_languageBox->count(); i < items.size(); ++i) {
        m_languageBox->addItem(items.at(i));
    }
    m_languageBox->setVisible(items.size() >= 2);
    m_languageBox->setCurrentIndex(index);
}

void TitlePanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    Q_EMIT doubleClicked();
}
