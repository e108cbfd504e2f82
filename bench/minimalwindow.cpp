// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// minimalwindow: the smallest Qt Widgets program that shows a window, which bench/startup measures
// the program's start-up against. A QApplication and an empty QMainWindow shown, nothing else.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    return app.exec();
}
