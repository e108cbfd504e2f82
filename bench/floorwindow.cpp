// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// floorwindow: what any window like the program's main window costs before it holds anything of the
// program's own, which bench/startup measures beside the minimal window. It loads the Qt modules the
// program links (Widgets, Xml, Svg; Qt TextToSpeech, which the program links too, moved this window's
// start by no measurable amount, so it is left out) and shows one window at the main window's size
// (777 x 665) whose layout holds one line of text in the main window's font (Tahoma, bold, 16 pixels).
// Like the main window, it needs the font database and that font before it maps, since a layout works
// out its sizes from the text first, and it draws into a back buffer of the main window's size.

#include <QApplication>
#include <QDomDocument>
#include <QFont>
#include <QLabel>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The two modules are loaded as the program loads them; neither is asked to do anything.
    const QDomDocument document;
    const QSvgRenderer renderer;
    QWidget window;
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    font.setBold(true);
    window.setFont(font);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("woorden oefenen")), 0, Qt::AlignCenter);
    window.resize(777, 665);
    window.show();
    return app.exec();
}
