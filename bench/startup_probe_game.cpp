// Start-up of the game's own window, built as qt/main.cpp builds it; quits
// as soon as the first frame of the board is painted (see probe_common.h).

#include <QApplication>
#include <QElapsedTimer>

#include "bench/probe_common.h"
#include "game/event_source.h"
#include "game/frmosk.h"
#include "game/random_source.h"
#include "qt/board_widget.h"
#include "qt/game_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kelvora"));
    QApplication::setQuitOnLastWindowClosed(false);

    QElapsedTimer clock;
    clock.start();
    kelvora::LcgSource chance;
    kelvora::Frmosk window(chance);
    kelvora::EventSource events(window);

    kelvora::gui::GameWindow gameWindow(window.screen(), events, [&clock] { return clock.elapsed(); });
    QObject::connect(&gameWindow, &kelvora::gui::GameWindow::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    kelvora::bench::FirstPaint firstPaint;
    if (!kelvora::bench::stayOpen(argc, argv)) gameWindow.centralWidget()->installEventFilter(&firstPaint);
    gameWindow.centreOnScreen();
    gameWindow.show();
    return QApplication::exec();
}
