// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the game's own window, built as qt/main.cpp builds it; quits
// as soon as the first frame of the board is painted (see probe_common.h).

#include <QApplication>

#include "bench/probe_common.h"
#include "qt/board_widget.h"
#include "qt/game_program.h"
#include "qt/window_system.h"

int main(int argc, char* argv[]) {
    const auto app = kelvora::gui::openWindowSystem(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kelvora.kelvora"));
    QApplication::setQuitOnLastWindowClosed(false);

    kelvora::gui::GameProgram program;
    kelvora::gui::GameWindow& gameWindow = program.window();
    QObject::connect(&gameWindow, &kelvora::gui::GameWindow::finished, app.get(), &QApplication::quit,
                     Qt::QueuedConnection);
    kelvora::bench::FirstPaint firstPaint;
    if (!kelvora::bench::stayOpen(argc, argv)) gameWindow.centralWidget()->installEventFilter(&firstPaint);
    gameWindow.centreOnScreen();
    gameWindow.show();
    return QApplication::exec();
}
