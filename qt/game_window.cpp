#include "qt/game_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>
#include <algorithm>
#include <limits>

#include "qt/board_widget.h"
#include "qt/fonts.h"

namespace kelvora::gui {

namespace {

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The letter or digit of an Alt + key press, 0 for any other key.
char accessLetter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers others = Qt::ControlModifier | Qt::MetaModifier;
    if (!(event.modifiers() & Qt::AltModifier) || (event.modifiers() & others)) return 0;
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<char>('0' + (key - Qt::Key_0));
    return 0;
}

}  // namespace

GameWindow::GameWindow(const ScreenModel& screen, EventSource& events, Clock now, QWidget* parent)
    : QMainWindow(parent), screen_(screen), events_(events), now_(std::move(now)) {
    initResources();
    setWindowTitle(QStringLiteral("Kelvora"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/icon-32"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/pictures/icon-16"), QSize(16, 16));
    setWindowIcon(icon);

    board_ = new BoardWidget(screen_, this);
    setCentralWidget(board_);
    connect(board_, &BoardWidget::pressed, this, &GameWindow::press);
    buildMenu();

    tickTimer_.setSingleShot(true);
    tickTimer_.setTimerType(Qt::PreciseTimer);
    connect(&tickTimer_, &QTimer::timeout, this, &GameWindow::deliverDueTicks);

    // The menu bar above a client area of the design's size.
    resize(sizeHint());
    syncMenu();
    armTickTimer();
}

void GameWindow::buildMenu() {
    QMenu* file = menuBar()->addMenu(qText(screen_.menu(MenuName::File).caption));
    actions_[static_cast<int>(MenuName::File)] = file->menuAction();
    for (MenuName entry : {MenuName::Start, MenuName::Stop, MenuName::Exit}) {
        const MenuItem& item = screen_.menu(entry);
        QAction* action = file->addAction(qText(item.caption));
        if (!item.shortcut.empty()) action->setShortcut(QKeySequence(qText(item.shortcut)));
        connect(action, &QAction::triggered, this, [this, entry] { chooseMenu(entry); });
        actions_[static_cast<int>(entry)] = action;
    }
}

void GameWindow::centreOnScreen() {
    const QRect free = screen()->availableGeometry();
    const QSize outer = frameGeometry().size();
    // A top-level widget's position is that of its frame.
    move(free.x() + (free.width() - outer.width()) / 2, free.y() + (free.height() - outer.height()) / 2);
    centreWhenFramed_ = frameGeometry() == geometry();
}

void GameWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (centreWhenFramed_ && frameGeometry() != geometry()) centreOnScreen();
}

bool GameWindow::catchUp() { return events_.advanceTo(now_()); }

void GameWindow::chooseMenu(MenuName entry) {
    bool changed = catchUp();
    changed |= events_.chooseMenu(entry);
    afterEvent(changed);
}

void GameWindow::press(QPoint twips) {
    bool changed = catchUp();
    changed |= events_.click(twips.x(), twips.y());
    afterEvent(changed);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    const char letter = accessLetter(*event);
    if (letter == 0) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    bool changed = catchUp();
    changed |= events_.pressAccessKey(letter);
    afterEvent(changed);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // Closing the window ends the game as "&Exit" does; either way the
    // program is told once.
    if (!events_.ended()) {
        catchUp();
        events_.closeWindow();
    }
    event->accept();
    syncMenu();
    armTickTimer();
    if (!finishReported_) {
        finishReported_ = true;
        emit finished();
    }
}

void GameWindow::deliverDueTicks() {
    const std::int64_t t = now_();
    while (!events_.ended() && events_.deliverNextDue(t)) {
        syncMenu();
        board_->repaint();
    }
    afterEvent(false);
}

void GameWindow::afterEvent(bool changed) {
    syncMenu();
    if (changed) board_->update();
    armTickTimer();
    if (events_.ended()) close();
}

void GameWindow::syncMenu() {
    for (int i = 0; i < kMenuCount; ++i) actions_[i]->setEnabled(screen_.menu(static_cast<MenuName>(i)).enabled);
}

void GameWindow::armTickTimer() {
    const auto due = events_.ended() ? std::nullopt : events_.nextDue();
    if (!due) {
        tickTimer_.stop();
        return;
    }
    const std::int64_t wait = std::clamp<std::int64_t>(*due - now_(), 0, std::numeric_limits<int>::max());
    tickTimer_.start(static_cast<int>(wait));
}

}  // namespace kelvora::gui
