// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver/test_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>

namespace kelvora::testing {

// Both checks come before the roll is taken, so a mismatch leaves the script and the count as they
// were. The message counts from 1: a first request for rollBelow(15) against a scripted {5, 0} is
// reported as roll 1.
int ScriptedSource::rollBelow(int n) {
    if (script_.empty()) {
        ADD_FAILURE() << "the game asked for rollBelow(" << n << ") after the script ran out (" << used_
                      << " rolls used)";
        throw OffScript("roll script ran out");
    }
    // Copied, because pop_front destroys the element before its result is returned.
    const Roll roll = script_.front();
    if (roll.n != n) {
        ADD_FAILURE() << "roll " << used_ + 1 << ": the game asked for rollBelow(" << n
                      << ") where the script has rollBelow(" << roll.n << ")";
        throw OffScript("roll script out of step");
    }
    script_.pop_front();
    ++used_;
    return roll.k;
}

double ScriptedSource::next() {
    ADD_FAILURE() << "the game drew a bare number instead of a rollBelow";
    throw OffScript("bare number from a scripted source");
}

std::string_view stickName(int stick) {
    // Indexed by stick number, so the names must follow the order of the stick enumerators. The
    // assert pins only the last name and the count.
    static constexpr std::array<std::string_view, kStickCount> kNames{
        "Xxl1", "Xxl2", "Xxl3", "Xl1", "Xl2", "Xl3", "L1", "L2", "L3",
        "M1",   "M2",   "M3",   "M4",  "S1",  "S2",  "S3", "Xs1", "Xs2"};
    static_assert(kNames.back() == "Xs2" && Xs2 + 1 == kStickCount, "one name per table stick");
    return stick >= 0 && stick < kStickCount ? kNames[stick] : "no stick";
}

Driver::Driver() {
    auto scripted = std::make_unique<ScriptedSource>();
    // The plain pointer is taken before the move, which leaves the local owner empty. The chance
    // must exist before the game, and the game before its event source.
    scripted_ = scripted.get();
    chance_ = std::move(scripted);
    game_ = std::make_unique<Game>(*chance_);
    events_ = std::make_unique<EventSource>(*game_);
}

// No scripted source exists here, so scripted_ stays null and rolls() and script() must not be
// called.
Driver::Driver(std::unique_ptr<RandomSource> chance) : chance_(std::move(chance)) {
    game_ = std::make_unique<Game>(*chance_);
    events_ = std::make_unique<EventSource>(*game_);
}

// When the control cannot be reached, the failure is recorded and the caller still goes on, with
// the point (-1, -1).
Point Driver::reach(ControlRef ref) const {
    const std::optional<Point> at = game_->screen().pointOn(ref);
    if (!at) ADD_FAILURE() << nameOf(ref.name) << "(" << ref.index << ") shows nowhere the pointer can reach";
    return at.value_or(Point{-1, -1});
}

bool Driver::press(ControlRef ref) {
    const Point at = reach(ref);
    return pressAt(at.x, at.y);
}

bool Driver::release(ControlRef ref) {
    // The place is looked up anew, so a control that has moved since the press is released where
    // it stands now.
    const Point at = reach(ref);
    return releaseAt(at.x, at.y);
}

void Driver::moveTo(ControlRef ref) {
    const Point at = reach(ref);
    moveTo(at.x, at.y);
}

std::vector<int> Driver::shownSticks() const {
    std::vector<int> sticks;
    for (int i = 0; i < kStickCount; ++i)
        if (shown(stick(i))) sticks.push_back(i);
    // The sticks were gathered by index; tests need them by place on the table.
    std::sort(sticks.begin(), sticks.end(),
              [&](int a, int b) { return control(stick(a)).left() < control(stick(b)).left(); });
    return sticks;
}

void Driver::pick(int index) {
    ASSERT_TRUE(click(stick(index))) << "stick " << stickName(index) << " could not be clicked";
    // A rise moves its stick at least one twip a tick, so it cannot take
    // more ticks than this, whatever its step.
    constexpr int kLongestRise = kLayTop - kRisenTop + 1;
    // Each turn advances exactly to the timer's next due time, so no more time passes than the
    // rise needs. The loop ends when the game switches the timer off, and the bound turns an
    // endless rise into a failure instead of a hang.
    for (int tick = 0; timer(TimerName::Rise).enabled; ++tick) {
        ASSERT_LT(tick, kLongestRise) << "the rise of " << stickName(index) << " never ends";
        advance(timer(TimerName::Rise).due - now());
    }
}

std::string Driver::dump() const {
    std::ostringstream out;
    for (const Control& c : game_->screen().controls()) {
        if (!c.visible()) continue;
        out << nameOf(c.ref.name);
        if (c.ref.name == ControlName::Stick)
            out << '(' << stickName(c.ref.index) << ')';
        else if (ScreenModel::arraySize(c.ref.name) > 1)
            out << '(' << c.ref.index << ')';
        out << ' ' << c.left() << ',' << c.top();
        if (c.kind == ControlKind::Label) {
            out << " \"" << c.caption() << '"';
            // Judged by the colour on screen and not by the game state, so a highlight on the
            // wrong entry shows up in the dump.
            if (c.foreColor() == kCurrentPhaseText) out << " cyan";
            if (c.foreColor() == kCurrentDrawText) out << " yellow";
        }
        if (c.kind == ControlKind::Picture && !c.enabled()) out << " disabled";
        out << '\n';
    }
    return out.str();
}

}  // namespace kelvora::testing
