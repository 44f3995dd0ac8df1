// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// Kelvora: the game in its window.

#include <QApplication>

#include "qt/game_program.h"
#include "qt/window_system.h"

int main(int argc, char* argv[]) {
    const auto app = kelvora::gui::openWindowSystem(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kelvora.kelvora"));
    // The program ends when the game says so, not when its last window goes.
    QApplication::setQuitOnLastWindowClosed(false);

    kelvora::gui::GameProgram program;
    kelvora::gui::GameWindow& window = program.window();
    QObject::connect(&window, &kelvora::gui::GameWindow::finished, app.get(), &QApplication::quit,
                     Qt::QueuedConnection);
    window.centreOnScreen();
    window.show();
    return QApplication::exec();
}
