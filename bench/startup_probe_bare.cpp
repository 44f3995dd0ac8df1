// The yardstick for the game's start-up: a bare Qt main window whose empty
// central widget has the size of the game's board. Quits as soon as its
// first frame is painted (see probe_common.h).

#include <QApplication>
#include <QMainWindow>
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
    window.resize(window.sizeHint());
    window.setWindowTitle(QStringLiteral("Bare window"));

    kelvora::bench::FirstPaint firstPaint;
    if (!kelvora::bench::stayOpen(argc, argv)) central->installEventFilter(&firstPaint);
    window.show();
    return QApplication::exec();
}
