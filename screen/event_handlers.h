// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window's events are delivered to: the game's handlers. Each
// runs to its end before the next event is delivered.

#include <cstdint>

#include "screen/controls.h"
#include "screen/screen_model.h"

namespace kelvora {

class EventHandlers {
public:
    virtual ~EventHandlers() = default;

    virtual ScreenModel& screen() = 0;
    // True once the program has been told to end: nothing more is handled.
    virtual bool ended() const = 0;

    // `count` ticks of the idle timer at once.
    virtual void idleTicks(std::uint64_t count) = 0;
    // A tick of any other timer.
    virtual void timerTick(TimerName timer) = 0;
    virtual void stickClicked(int stick) = 0;
    virtual void buttonClicked(ControlName button) = 0;
    virtual void menuChosen(MenuName entry) = 0;
    virtual void windowClosed() = 0;
};

}  // namespace kelvora
