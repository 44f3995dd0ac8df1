// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <functional>

#include "screen/event_source.h"
#include "screen/screen_model.h"

class QAction;
class QKeyEvent;

namespace kelvora::gui {

class BoardWidget;

// Milliseconds since the game began: real time in the program, any clock a
// test likes.
using Clock = std::function<std::int64_t()>;

// Where a window's frame goes in a screen's free area: centred, but never
// with its top-left corner outside the area, so that a window larger than
// the area starts at the area's top-left and its title bar and menu bar
// stay in reach.
QPoint framePlacement(const QRect& area, const QSize& frame);

// The game's one window. It shows the screen model in a BoardWidget, turns
// menu commands, the left mouse button and access keys into calls of the
// event source, and wakes up only when a timer tick of the game falls due.
//
// Access keys: one QShortcut for Alt + each letter that a button's caption
// marks, so Qt's shortcut map matches it as it matches the menu bar's own
// mnemonics, under any keyboard layout while a Latin one is among the
// keyboard's layouts (on X11 a key whose symbol is not Latin also matches
// the Latin symbol of the same key in another layout; with no Latin layout
// there is none to match).
// Which shown button owns the letter is the game's to say. A letter that a
// menu of the menu bar marks stays the menu's: two shortcuts on one key
// would be ambiguous, and Qt would run neither.
//
// An open menu owns the keyboard. An Alt chord that begins while a menu is
// open stays the menu's to its end, though its Alt press closes the menu
// (the style's Alt navigation) before the letter comes: that letter then
// finds no menu open, and its access key must not press a button.
class GameWindow : public QMainWindow {
    Q_OBJECT

public:
    // The window reads `screen` and drives the game through `events`, both
    // of which must outlive it. `now` tells the time.
    GameWindow(const ScreenModel& screen, EventSource& events, Clock now, QWidget* parent = nullptr);

    BoardWidget* board() const { return board_; }
    QAction* menuAction(MenuName entry) const { return actions_[static_cast<int>(entry)]; }
    // The one timer that wakes the window for the game's next tick. It runs
    // only while a tick is due, never for the idle timer's ticks.
    const QTimer& tickTimer() const { return tickTimer_; }
    bool ended() const { return events_.ended(); }

    // Places the window, frame and all, in its screen's free area by
    // framePlacement. Called before the window manager has framed the
    // window, it places it once more when the frame is known.
    void centreOnScreen();

public slots:
    // Delivers every tick due by now, one at a time, painting the board
    // after each so every step of a rise is seen.
    void deliverDueTicks();

signals:
    // The game is over for good: "&Exit" was chosen or the window closed.
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // Watches the application's key events for Alt chords begun in a menu.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildAccessKeys();
    void chooseMenu(MenuName entry);
    void pressAccessKey(char letter);
    void followAltChord(const QKeyEvent& key);
    // The left mouse button on the board, at points in twips.
    void press(QPoint twips);
    void movePointer(QPoint twips);
    void release(QPoint twips);
    // Brings the game's clock up to now; true when the board changed.
    bool catchUp();
    // What follows every event: menu states, the board, the next wake-up.
    void afterEvent(bool changed);
    void syncMenu();
    void armTickTimer();

    const ScreenModel& screen_;
    EventSource& events_;
    Clock now_;
    BoardWidget* board_ = nullptr;
    std::array<QAction*, kMenuCount> actions_{};
    QTimer tickTimer_;
    // The Alt held down began its chord while a menu was open.
    bool altChordInMenu_ = false;
    bool finishReported_ = false;
    bool centreWhenFramed_ = false;
};

}  // namespace kelvora::gui
