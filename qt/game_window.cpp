// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/game_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <limits>
#include <vector>

#include "qt/board_widget.h"
#include "qt/fonts.h"

namespace kelvora::gui {

namespace {

// Joins the game's event source to a Qt window: mouse, menu, access-key and timer input goes in,
// and the screen model's changes come back as menu states and repaints. Menu choices, access keys,
// presses and releases first bring the events up to the present with catchUp, then act, then pass
// through afterEvent, which refreshes the view, re-arms the timer and closes the window once the
// game has ended. One single-shot timer serves the next due tick, so it must be armed again after
// anything that may change the schedule.
QString qText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

// Centres the frame in the area, but an oversized one starts at the area's top left: 800 wide in
// 1920 gives an offset of 560, while 2000 would give -40 and is held at 0.
QPoint framePlacement(const QRect& area, const QSize& frame) {
    return {area.x() + std::max(0, (area.width() - frame.width()) / 2),
            area.y() + std::max(0, (area.height() - frame.height()) / 2)};
}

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
    connect(board_, &BoardWidget::moved, this, &GameWindow::movePointer);
    connect(board_, &BoardWidget::released, this, &GameWindow::release);
    buildMenu();
    buildAccessKeys();
    // Key events reach an open menu, not the window.
    qApp->installEventFilter(this);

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

void GameWindow::buildAccessKeys() {
    const QKeySequence menuKey = QKeySequence::mnemonic(qText(screen_.menu(MenuName::File).caption));
    std::vector<char> letters;
    for (const Control& c : screen_.controls()) {
        const char letter = c.kind == ControlKind::Button ? c.accessKey() : 0;
        // One shortcut per letter, even if several buttons share it: Qt treats two enabled
        // shortcuts on the same key as ambiguous and does not emit activated for them. The File
        // menu's key is left to the menu for the same reason.
        if (letter == 0 || std::find(letters.begin(), letters.end(), letter) != letters.end()) continue;
        const QKeySequence key = QKeySequence::mnemonic(qText(c.caption()));
        if (key.isEmpty() || key == menuKey) continue;
        letters.push_back(letter);
        auto* shortcut = new QShortcut(key, this);
        // A held key presses the button once, as a push button's mnemonic.
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, [this, letter] { pressAccessKey(letter); });
    }
}

void GameWindow::centreOnScreen() {
    // A top-level widget's position is that of its frame.
    move(framePlacement(screen()->availableGeometry(), frameGeometry().size()));
    // Equal frame and client rectangles are taken to mean that the window has no frame yet;
    // moveEvent then centres again once they differ.
    centreWhenFramed_ = frameGeometry() == geometry();
}

void GameWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (centreWhenFramed_ && frameGeometry() != geometry()) centreOnScreen();
}

bool GameWindow::catchUp() { return events_.advanceTo(now_()); }

void GameWindow::chooseMenu(MenuName entry) {
    bool changed = catchUp();
    // The |= evaluates its right side even when catchUp already reported a change.
    changed |= events_.chooseMenu(entry);
    afterEvent(changed);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        followAltChord(*static_cast<const QKeyEvent*>(event));
    return QMainWindow::eventFilter(watched, event);
}

// A chord begins when Alt goes down and ends when it comes up; one whose
// key goes down while a menu is open is the menu's. A key event without
// Alt among its modifiers means Alt came up unseen (outside the window).
// An event is seen at each object it passes on its way (the window, then
// the widget or menu it goes to), so each sets the state, never toggles it.
void GameWindow::followAltChord(const QKeyEvent& key) {
    const bool down = key.type() == QEvent::KeyPress;
    const bool menuOpen = QApplication::activePopupWidget() != nullptr;
    if (key.key() == Qt::Key_Alt) {
        if (!key.isAutoRepeat()) altChordInMenu_ = down && menuOpen;
    } else if (!key.modifiers().testFlag(Qt::AltModifier)) {
        altChordInMenu_ = false;
    } else if (down && menuOpen) {
        altChordInMenu_ = true;
    }
}

void GameWindow::pressAccessKey(char letter) {
    if (altChordInMenu_) return;
    bool changed = catchUp();
    changed |= events_.pressAccessKey(letter);
    afterEvent(changed);
}

// A press and a release reach the game's clock first, so they meet the
// board as it stands; a move does not need to. Each repaints the board
// when a held button goes down or comes up.
void GameWindow::press(QPoint twips) {
    const auto look = screen_.pressedButton();
    const bool changed = catchUp();
    events_.press(twips.x(), twips.y());
    afterEvent(changed || screen_.pressedButton() != look);
}

void GameWindow::movePointer(QPoint twips) {
    const auto look = screen_.pressedButton();
    events_.movePointer(twips.x(), twips.y());
    if (screen_.pressedButton() != look) board_->update();
}

void GameWindow::release(QPoint twips) {
    const auto look = screen_.pressedButton();
    bool changed = catchUp();
    changed |= events_.release(twips.x(), twips.y());
    afterEvent(changed || screen_.pressedButton() != look);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // Closing the window ends the game as "&Exit" does; either way the
    // program is told once.
    if (!events_.ended()) {
        // Ticks due before the close still take effect.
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
    // Read once, so that ticks falling due while the loop paints wait for the next timer run.
    const std::int64_t t = now_();
    while (!events_.ended() && events_.deliverNextDue(t)) {
        syncMenu();
        // Paints at once, where update() would merge several overdue ticks into one picture.
        board_->repaint();
    }
    afterEvent(false);
}

void GameWindow::afterEvent(bool changed) {
    syncMenu();
    if (changed) board_->update();
    armTickTimer();
    // Leads to closeEvent, which finds the game ended and so skips closeWindow.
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
    // An overdue tick gives a wait of 0, and a very distant one is cut to what the timer's int can
    // hold; firing early does no harm because deliverDueTicks arms it again.
    const std::int64_t wait = std::clamp<std::int64_t>(*due - now_(), 0, std::numeric_limits<int>::max());
    tickTimer_.start(static_cast<int>(wait));
}

}  // namespace kelvora::gui
