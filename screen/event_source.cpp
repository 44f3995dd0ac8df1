#include "screen/event_source.h"

#include <algorithm>

namespace kelvora {

namespace {

// Timers in the order ticks due at the same moment are delivered.
constexpr TimerName kPlayTimers[] = {TimerName::PhaseWait1, TimerName::PhaseWait2, TimerName::PhaseWait3,
                                     TimerName::PhaseWait4, TimerName::PhaseWait5, TimerName::PhaseWait6,
                                     TimerName::PhaseWait7, TimerName::PhaseWait8, TimerName::Rise};

}  // namespace

void EventSource::setClock(std::int64_t t) {
    ScreenModel& screen = game_.screen();
    screen.setNow(std::max(screen.now(), t));
}

void EventSource::deliverIdleTicksUpTo(std::int64_t t) {
    ScreenModel& screen = game_.screen();
    const Timer& idle = screen.timer(TimerName::Idle);
    if (!idle.enabled || idle.due > t) return;
    const std::int64_t ticks = (t - idle.due) / idle.interval + 1;
    screen.timerTicked(TimerName::Idle, ticks);
    game_.idleTicks(static_cast<std::uint64_t>(ticks));
}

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
        if (timer.enabled && timer.due <= t && (!first || timer.due < screen.timer(*first).due)) first = name;
    }
    if (!first) return false;
    beginEvent(screen.timer(*first).due);
    screen.timerTicked(*first);
    game_.timerTick(*first);
    return true;
}

bool EventSource::advanceTo(std::int64_t t) {
    bool handled = false;
    while (deliverNextDue(t)) handled = true;
    if (!ended()) setClock(t);
    return handled;
}

bool EventSource::click(int x, int y) {
    if (ended()) return false;
    beginEvent(now());
    const auto hit = game_.screen().controlAt(x, y);
    if (!hit) return false;
    const Control& c = game_.screen()(*hit);
    if (hit->name == ControlName::Stick) {
        if (!c.enabled()) return false;
        game_.stickClicked(hit->index);
        return true;
    }
    if (c.kind != ControlKind::Button) return false;
    game_.buttonClicked(hit->name);
    return true;
}

bool EventSource::clickControl(ControlRef ref) {
    // The player clicks where the control shows: the first point, down its
    // middle column, that the control itself takes.
    const ScreenModel& screen = game_.screen();
    const Control& c = screen(ref);
    if (!c.visible() || c.kind == ControlKind::Line) return false;
    const int x = c.left() + c.width / 2;
    for (int y = c.top(); y < c.top() + c.height; y += ScreenModel::kTwipsPerPixel)
        if (screen.controlAt(x, y) == ref) return click(x, y);
    return false;
}

bool EventSource::chooseMenu(MenuName entry) {
    if (ended() || !game_.screen().menu(entry).enabled) return false;
    beginEvent(now());
    game_.menuChosen(entry);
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
