// Kelvora: the game in its window.

#include <QApplication>

#include "qt/game_program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kelvora"));
    // The program ends when the game says so, not when its last window goes.
    QApplication::setQuitOnLastWindowClosed(false);

    kelvora::gui::GameProgram program;
    kelvora::gui::GameWindow& window = program.window();
    QObject::connect(&window, &kelvora::gui::GameWindow::finished, &app, &QApplication::quit, Qt::QueuedConnection);
    window.centreOnScreen();
    window.show();
    return QApplication::exec();
}
