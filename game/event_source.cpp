/*
 * Turns passing time, clicks, menu choices and access keys into handler calls on the window, one
 * at a time. advanceTo runs the play timers that have come due, earliest first, while input is
 * handled at the current now_. Both pass through beginEvent, which hands over the waiting idle
 * ticks in one batch and sets the clock before the handler runs. Once the window has ended, no
 * further event is delivered.
 */
#include "game/event_source.h"

#include <algorithm>

namespace kelvora {

namespace {

// Timers in the order ticks due at the same moment are delivered.
constexpr TimerName kPlayTimers[] = {TimerName::Tmrvaihe1, TimerName::Tmrvaihe2, TimerName::Tmrvaihe3,
                                     TimerName::Tmrvaihe4, TimerName::Tmrvaihe5, TimerName::Tmrvaihe6,
                                     TimerName::Tmrvaihe7, TimerName::Tmrvaihe8, TimerName::Tmr2};

}  // namespace

void EventSource::deliverIdleTicksUpTo(std::int64_t t) {
    ScreenModel& screen = window_.screen();
    const Timer& idle = screen.timer(TimerName::Tmr1);
    if (!idle.enabled || idle.due > t) return;
    // The tick at idle.due counts too: due at 100 with an interval of 10, a time of 135 gives 35 /
    // 10 + 1 = 4 ticks, at 100, 110, 120 and 130.
    const std::int64_t ticks = (t - idle.due) / idle.interval + 1;
    screen.timerTicked(TimerName::Tmr1, ticks);
    window_.Tmr1_Timer(static_cast<std::uint64_t>(ticks));
}

void EventSource::beginEvent(std::int64_t t) {
    deliverIdleTicksUpTo(t);
    // The clock never runs backwards, even when t lies before now_.
    now_ = std::max(now_, t);
    window_.screen().setNow(now_);
}

// Leaves out the idle timer, which is not in kPlayTimers; empty when no play timer is enabled.
std::optional<std::int64_t> EventSource::nextDue() const {
    std::optional<std::int64_t> next;
    for (TimerName name : kPlayTimers) {
        const Timer& t = window_.screen().timer(name);
        if (t.enabled && (!next || t.due < *next)) next = t.due;
    }
    return next;
}

bool EventSource::deliverNextDue(std::int64_t t) {
    if (ended()) return false;
    const ScreenModel& screen = window_.screen();
    std::optional<TimerName> first;
    for (TimerName name : kPlayTimers) {
        const Timer& timer = screen.timer(name);
        // The strict comparison keeps the earlier entry of kPlayTimers on a tie: with Tmrvaihe1
        // and Tmr2 both due at 500, Tmrvaihe1 goes first.
        if (timer.enabled && timer.due <= t && (!first || timer.due < screen.timer(*first).due)) first = name;
    }
    if (!first) return false;
    // The event begins at the tick's own due time, not at t, so a late call still replays the
    // ticks at their proper moments.
    beginEvent(screen.timer(*first).due);
    // Recorded before the handler runs, so a handler that stops or restarts this timer has the
    // last word.
    window_.screen().timerTicked(*first);
    window_.timerTick(*first);
    return true;
}

// Timers are searched afresh after each tick, so one that a handler starts also runs here if due
// by t. Idle ticks after the last event wait for the next beginEvent, and the result does not
// count them.
bool EventSource::advanceTo(std::int64_t t) {
    bool handled = false;
    while (deliverNextDue(t)) handled = true;
    if (!ended()) {
        now_ = std::max(now_, t);
        window_.screen().setNow(now_);
    }
    return handled;
}

bool EventSource::click(int x, int y) {
    if (ended()) return false;
    beginEvent(now_);
    const auto hit = window_.screen().controlAt(x, y);
    if (!hit) return false;
    const Control& c = window_.screen()(*hit);
    if (hit->name == ControlName::Picstick) {
        // A disabled stick still takes the click; nothing beneath it is tried.
        if (!c.enabled()) return false;
        window_.Picstick_Click(hit->index);
        return true;
    }
    if (c.kind != ControlKind::Button) return false;
    window_.buttonClick(hit->name);
    return true;
}

bool EventSource::clickControl(ControlRef ref) {
    // The player clicks where the control shows: the first point, down its
    // middle column, that the control itself takes.
    const Control& c = window_.screen()(ref);
    if (!c.visible() || c.kind == ControlKind::Line) return false;
    const int x = c.left() + c.width / 2;
    for (int y = c.top(); y < c.top() + c.height; y += ScreenModel::kTwipsPerPixel)
        if (window_.screen().controlAt(x, y) == ref) return click(x, y);
    // Reached when other controls cover the whole middle column, even if the sides still show.
    return false;
}

bool EventSource::chooseMenu(MenuName entry) {
    if (ended() || !window_.screen().menu(entry).enabled) return false;
    beginEvent(now_);
    window_.menuClick(entry);
    return true;
}

bool EventSource::pressF2() { return chooseMenu(MenuName::mnustart); }

bool EventSource::pressAccessKey(char letter) {
    if (ended()) return false;
    // Folds a to z into capitals, so 'c' is compared as 'C'; other characters stay as they are.
    const char key = static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
    // The uppermost shown button whose caption marks that letter.
    for (ControlRef ref : ScreenModel::picturesTopDown()) {
        const Control& c = window_.screen()(ref);
        if (c.kind == ControlKind::Button && c.visible() && c.accessKey() == key) {
            beginEvent(now_);
            window_.buttonClick(ref.name);
            return true;
        }
    }
    // Unlike a click that hits nothing, an unmatched key delivers no idle ticks.
    return false;
}

void EventSource::closeWindow() {
    if (ended()) return;
    window_.closeWindow();
}

}  // namespace kelvora
