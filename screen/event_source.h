// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Delivers the window's events to its handlers one at a time, each to its
// end: timer ticks in time order, clicks routed by the stacking order, menu
// commands and access keys. Time is whatever clock drives it: virtual time
// in tests, real elapsed time in the program.
//
// The idle timer's ticks change nothing but the random source, so they are
// not delivered one by one: all that have fallen due are handed over as one
// batch just before the next other event. The program can then sleep while
// the player thinks.

#include <cstdint>
#include <optional>

#include "screen/event_handlers.h"

namespace kelvora {

class EventSource {
public:
    explicit EventSource(EventHandlers& game) : game_(game) {}

    // The time of the last event, kept by the screen model.
    std::int64_t now() const { return game_.screen().now(); }

    // Delivers every tick due up to time t (milliseconds since program
    // start), then sets the clock to t. Returns true when any handler other
    // than the idle timer's ran.
    bool advanceTo(std::int64_t t);
    // Delivers the next tick of a timer other than the idle one when it is
    // due by t; returns false when none is. The clock stays at that tick.
    bool deliverNextDue(std::int64_t t);
    // The time of the next tick of a timer other than the idle one.
    std::optional<std::int64_t> nextDue() const;

    // Input, delivered at the current time. Each returns true when a handler
    // ran.
    //
    // The left mouse button, at points of the client area in twips. A press
    // takes hold of the shown, enabled stick or button uppermost under it
    // and runs no handler. The release clicks that control when it comes
    // over the same control, still shown, enabled and uncovered; anywhere
    // else the press comes to nothing. A held control that is hidden or
    // disabled before the release lets the press go, as does a new press.
    // Moves while the button is held tell the held button whether it shows
    // pressed (ScreenModel::pressedButton).
    bool press(int x, int y);    // true when the press took hold of a control
    void movePointer(int x, int y);
    bool release(int x, int y);
    bool click(int x, int y);          // a press and a release at one point
    bool clickControl(ControlRef ref); // a click on the control where the player can reach it
    bool chooseMenu(MenuName entry);
    bool pressF2();
    bool pressAccessKey(char letter);  // Alt + letter
    void closeWindow();

    bool ended() const { return game_.ended(); }

private:
    void deliverIdleTicksUpTo(std::int64_t t);
    void beginEvent(std::int64_t t);
    void setClock(std::int64_t t);
    // After each handler: a held control that is gone lets go of the press.
    void dropHoldOnGoneControl();

    EventHandlers& game_;
};

}  // namespace kelvora
