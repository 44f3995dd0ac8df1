// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardsticks for the game's start-up: a bare Qt main window whose empty
// central widget has the size of the game's board, and with "--menu" the
// same window with the game's menu bar ("&File" with "&Start" on F2,
// "S&top" and "&Exit"). Quits as soon as its first frame is painted (see
// probe_common.h).

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "bench/probe_common.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bare window"));

    QMainWindow window;
    auto* central = new QWidget(&window);
    // The board's size: 11010 x 10200 twips at 15 twips to the pixel.
    central->setMinimumSize(734, 680);
    window.setCentralWidget(central);
    if (kelvora::bench::hasFlag(argc, argv, "--menu")) {
        QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("&Start"))->setShortcut(QKeySequence(Qt::Key_F2));
        file->addAction(QStringLiteral("S&top"))->setEnabled(false);
        file->addAction(QStringLiteral("&Exit"));
    }
    window.resize(window.sizeHint());
    window.setWindowTitle(QStringLiteral("Bare window"));

    kelvora::bench::FirstPaint firstPaint;
    if (!kelvora::bench::stayOpen(argc, argv)) central->installEventFilter(&firstPaint);
    window.show();
    return QApplication::exec();
}
