// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// Kelvora: the game in its window.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "qt/game_program.h"

namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Without any of these, Qt finds no display and aborts with a message
// about reinstalling; say plainly what is missing instead.
bool displayNamed() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM"); }

}  // namespace

int main(int argc, char* argv[]) {
    if (!displayNamed()) {
        std::fputs("kelvora: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kelvora.kelvora"));
    // The program ends when the game says so, not when its last window goes.
    QApplication::setQuitOnLastWindowClosed(false);

    kelvora::gui::GameProgram program;
    kelvora::gui::GameWindow& window = program.window();
    QObject::connect(&window, &kelvora::gui::GameWindow::finished, &app, &QApplication::quit, Qt::QueuedConnection);
    window.centreOnScreen();
    window.show();
    return QApplication::exec();
}
