// Kelvora: the game in its window.

#include <QApplication>
#include <QElapsedTimer>

#include "game/event_source.h"
#include "game/frmosk.h"
#include "game/random_source.h"
#include "qt/game_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kelvora"));
    // The program ends when the game says so, not when its last window goes.
    QApplication::setQuitOnLastWindowClosed(false);

    // The game's time starts with the game.
    QElapsedTimer clock;
    clock.start();
    kelvora::LcgSource chance;
    kelvora::Frmosk window(chance);
    kelvora::EventSource events(window);

    kelvora::gui::GameWindow gameWindow(window.screen(), events, [&clock] { return clock.elapsed(); });
    QObject::connect(&gameWindow, &kelvora::gui::GameWindow::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    gameWindow.centreOnScreen();
    gameWindow.show();
    return QApplication::exec();
}
