// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game as the program runs it: its fixed random source, the window's
// logic, the event source on real time and the Qt window that shows it.
// The program and its benchmark probes build it the same way.

#include <QElapsedTimer>

#include "screen/event_source.h"
#include "flow/game.h"
#include "rules/random_source.h"
#include "qt/game_window.h"

namespace kelvora::gui {

class GameProgram {
public:
    GameProgram() : window_(game_.screen(), events_, [this] { return clock_.elapsed(); }) {}

    Game& game() { return game_; }
    GameWindow& window() { return window_; }

private:
    static QElapsedTimer started() {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }

    // The game's time starts with the game.
    QElapsedTimer clock_ = started();
    LcgSource chance_;
    Game game_{chance_};
    EventSource events_{game_};
    GameWindow window_;
};

}  // namespace kelvora::gui
