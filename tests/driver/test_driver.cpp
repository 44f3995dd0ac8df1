#include "driver/test_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace kelvora::testing {

int ScriptedSource::rollBelow(int n) {
    if (script_.empty()) {
        ADD_FAILURE() << "the game asked for rollBelow(" << n << ") after the script ran out (" << used_
                      << " rolls used)";
        throw ScriptExhausted("roll script exhausted");
    }
    const Roll roll = script_.front();
    if (roll.n != n) {
        ADD_FAILURE() << "roll " << used_ + 1 << ": the game asked for rollBelow(" << n
                      << ") where the script has rollBelow(" << roll.n << ")";
        throw ScriptExhausted("roll script out of step");
    }
    script_.pop_front();
    ++used_;
    return roll.k;
}

double ScriptedSource::next() {
    ADD_FAILURE() << "the game drew a bare number instead of a rollBelow";
    throw ScriptExhausted("bare draw from a scripted source");
}

Driver::Driver() {
    auto scripted = std::make_unique<ScriptedSource>();
    scripted_ = scripted.get();
    chance_ = std::move(scripted);
    game_ = std::make_unique<Game>(*chance_);
    events_ = std::make_unique<EventSource>(*game_);
}

Driver::Driver(std::unique_ptr<RandomSource> chance) : chance_(std::move(chance)) {
    game_ = std::make_unique<Game>(*chance_);
    events_ = std::make_unique<EventSource>(*game_);
}

std::vector<int> Driver::shownSticks() const {
    std::vector<int> sticks;
    for (int i = 0; i < kStickCount; ++i)
        if (shown(stick(i))) sticks.push_back(i);
    std::sort(sticks.begin(), sticks.end(),
              [&](int a, int b) { return control(stick(a)).left() < control(stick(b)).left(); });
    return sticks;
}

void Driver::pick(int index) {
    ASSERT_TRUE(click(stick(index))) << "stick " << index << " could not be clicked";
    // However long a rise takes, it ends with the pick scored.
    while (timer(TimerName::Rise).enabled) advance(timer(TimerName::Rise).due - now());
}

std::string Driver::dump() const {
    std::ostringstream out;
    for (const Control& c : game_->screen().controls()) {
        if (!c.visible()) continue;
        out << nameOf(c.ref.name);
        if (ScreenModel::arraySize(c.ref.name) > 1) out << '(' << c.ref.index << ')';
        out << ' ' << c.left() << ',' << c.top();
        if (c.kind == ControlKind::Label) {
            out << " \"" << c.caption() << '"';
            if (c.foreColor() == kCurrentPhaseText) out << " cyan";
            if (c.foreColor() == kCurrentDrawText) out << " yellow";
        }
        if (c.kind == ControlKind::Picture && !c.enabled()) out << " disabled";
        out << '\n';
    }
    return out.str();
}

}  // namespace kelvora::testing
