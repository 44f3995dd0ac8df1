// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen/event_source.h"

#include <algorithm>

namespace kelvora {

namespace {

// Timers in the order ticks due at the same moment are delivered.
constexpr TimerName kPlayTimers[] = {TimerName::PhaseWait1, TimerName::PhaseWait2, TimerName::PhaseWait3,
                                     TimerName::PhaseWait4, TimerName::PhaseWait5, TimerName::PhaseWait6,
                                     TimerName::PhaseWait7, TimerName::PhaseWait8, TimerName::Rise};

}  // namespace

// The clock never runs backwards: a tick whose due time lies before the current time is handled at
// the current time.
void EventSource::setClock(std::int64_t t) {
    ScreenModel& screen = game_.screen();
    screen.setNow(std::max(screen.now(), t));
}

// Works out how many idle ticks have fallen due by t and hands them over in one call. With the
// next tick due at 100, an interval of 50 and t at 220, (220 - 100) / 50 + 1 gives 3 ticks, those
// of 100, 150 and 200, and the next falls due at 250.
void EventSource::deliverIdleTicksUpTo(std::int64_t t) {
    ScreenModel& screen = game_.screen();
    const Timer& idle = screen.timer(TimerName::Idle);
    // Past this check t is at or after the due time, so the count below is at least 1.
    if (!idle.enabled || idle.due > t) return;
    const std::int64_t ticks = (t - idle.due) / idle.interval + 1;
    screen.timerTicked(TimerName::Idle, ticks);
    game_.idleTicks(static_cast<std::uint64_t>(ticks));
}

// Idle ticks go first, so the random source has moved on by the right amount before the event's
// handler can roll from it.
void EventSource::beginEvent(std::int64_t t) {
    deliverIdleTicksUpTo(t);
    setClock(t);
}

std::optional<std::int64_t> EventSource::nextDue() const {
    std::optional<std::int64_t> next;
    for (TimerName name : kPlayTimers) {
        const Timer& t = game_.screen().timer(name);
        if (t.enabled && (!next || t.due < *next)) next = t.due;
    }
    return next;
}

bool EventSource::deliverNextDue(std::int64_t t) {
    if (ended()) return false;
    ScreenModel& screen = game_.screen();
    std::optional<TimerName> first;
    for (TimerName name : kPlayTimers) {
        const Timer& timer = screen.timer(name);
        // The strict comparison leaves a tie with the timer listed earlier in kPlayTimers.
        if (timer.enabled && timer.due <= t && (!first || timer.due < screen.timer(*first).due)) first = name;
    }
    if (!first) return false;
    // The clock goes to the tick's own due time rather than to t, so a timer started by the
    // handler counts from that moment.
    beginEvent(screen.timer(*first).due);
    // The due time moves on before the handler runs. If the handler restarts this same timer, its
    // new due time stands instead of being pushed one interval further.
    screen.timerTicked(*first);
    game_.timerTick(*first);
    dropHoldOnGoneControl();
    return true;
}

// Each pass picks the earliest tick afresh, because a handler may start or stop timers; a timer
// started on the way also ticks here if it falls due by t.
bool EventSource::advanceTo(std::int64_t t) {
    bool handled = false;
    while (deliverNextDue(t)) handled = true;
    if (!ended()) setClock(t);
    return handled;
}

bool EventSource::press(int x, int y) {
    ScreenModel& screen = game_.screen();
    // The old hold goes first, so a press that hits nothing still ends it.
    screen.setHold(std::nullopt);
    if (ended()) return false;
    const Point at{x, y};
    const auto hit = screen.clickableAt(at);
    if (hit) screen.setHold(Hold{*hit, at});
    return hit.has_value();
}

void EventSource::movePointer(int x, int y) {
    ScreenModel& screen = game_.screen();
    if (auto hold = screen.hold()) {
        hold->pointer = {x, y};
        screen.setHold(hold);
    }
}

bool EventSource::release(int x, int y) {
    ScreenModel& screen = game_.screen();
    // This has to be a copy, since the next line empties the model's own hold.
    const std::optional<Hold> hold = screen.hold();
    screen.setHold(std::nullopt);
    // An empty hit differs from every control, so a release over nothing fails here too.
    if (ended() || !hold || screen.clickableAt({x, y}) != hold->control) return false;
    beginEvent(now());
    const ControlRef hit = hold->control;
    if (hit.name == ControlName::Stick)
        game_.stickClicked(hit.index);
    else
        game_.buttonClicked(hit.name);
    return true;
}

bool EventSource::click(int x, int y) {
    press(x, y);
    return release(x, y);
}

bool EventSource::clickControl(ControlRef ref) {
    const auto at = game_.screen().pointOn(ref);
    return at && click(at->x, at->y);
}

void EventSource::dropHoldOnGoneControl() {
    ScreenModel& screen = game_.screen();
    const auto& hold = screen.hold();
    if (!hold) return;
    const Control& held = screen(hold->control);
    if (!held.visible() || !held.enabled()) screen.setHold(std::nullopt);
}

bool EventSource::chooseMenu(MenuName entry) {
    // A refused command returns before beginEvent, so it leaves the clock and the random source as
    // they were.
    if (ended() || !game_.screen().menu(entry).enabled) return false;
    beginEvent(now());
    game_.menuChosen(entry);
    dropHoldOnGoneControl();
    return true;
}

bool EventSource::pressF2() { return chooseMenu(MenuName::Start); }

bool EventSource::pressAccessKey(char letter) {
    if (ended()) return false;
    const char key = static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
    // The uppermost shown button whose caption marks that letter.
    for (ControlRef ref : ScreenModel::picturesTopDown()) {
        const Control& c = game_.screen()(ref);
        if (c.kind == ControlKind::Button && c.visible() && c.accessKey() == key) {
            beginEvent(now());
            game_.buttonClicked(ref.name);
            dropHoldOnGoneControl();
            return true;
        }
    }
    return false;
}

void EventSource::closeWindow() {
    if (ended()) return;
    game_.windowClosed();
}

}  // namespace kelvora
