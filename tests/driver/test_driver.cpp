#include "driver/test_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace kelvora::testing {

int ScriptedSource::rollbelow(int n) {
    if (script_.empty()) {
        ADD_FAILURE() << "the game asked for rollbelow(" << n << ") after the script ran out (" << used_
                      << " rolls used)";
        throw ScriptExhausted("roll script exhausted");
    }
    const Roll roll = script_.front();
    if (roll.n != n) {
        ADD_FAILURE() << "roll " << used_ + 1 << ": the game asked for rollbelow(" << n
                      << ") where the script has rollbelow(" << roll.n << ")";
        throw ScriptExhausted("roll script out of step");
    }
    script_.pop_front();
    ++used_;
    return roll.k;
}

double ScriptedSource::next() {
    ADD_FAILURE() << "the game drew a bare number instead of a rollbelow";
    throw ScriptExhausted("bare draw from a scripted source");
}

Driver::Driver() {
    auto scripted = std::make_unique<ScriptedSource>();
    scripted_ = scripted.get();
    chance_ = std::move(scripted);
    window_ = std::make_unique<Frmosk>(*chance_);
    events_ = std::make_unique<EventSource>(*window_);
}

Driver::Driver(std::unique_ptr<RandomSource> chance) : chance_(std::move(chance)) {
    window_ = std::make_unique<Frmosk>(*chance_);
    events_ = std::make_unique<EventSource>(*window_);
}

std::vector<int> Driver::shownSticks() const {
    std::vector<int> sticks;
    for (int i = 0; i < kStickCount; ++i)
        if (shown(ControlName::Picstick, i)) sticks.push_back(i);
    std::sort(sticks.begin(), sticks.end(), [&](int a, int b) {
        return control(ControlName::Picstick, a).left() < control(ControlName::Picstick, b).left();
    });
    return sticks;
}

void Driver::pick(int stick) {
    ASSERT_TRUE(click(ControlName::Picstick, stick)) << "stick " << stick << " could not be clicked";
    advance(36 * 15);
}

const char* controlName(ControlName name) {
    static constexpr const char* kNames[] = {
        "Cmdgameover",  "Cmdcontinue5",   "Cmdcontinue4", "Cmdcontinue3", "Cmdcontinue2", "Cmdcontinue",
        "Pichidebar",   "Picots",         "Picvesk",      "Piccopyr",     "Picwritten",   "Picnuro",
        "Picchance",    "Picchanceots",   "Picstick",     "Pictikku",     "Lblvaihe",     "Lblbonustulos1",
        "Lblfinal2",    "Lblfinal1",      "Lblgameover",  "Lbldraw",      "Line1",        "Lbltilanne",
        "Lbltulos",     "Lbltikkutyyppi", "Lblphase"};
    return kNames[static_cast<int>(name)];
}

std::string Driver::dump() const {
    std::ostringstream out;
    for (const Control& c : window_->screen().controls()) {
        if (!c.visible()) continue;
        out << controlName(c.ref.name);
        if (ScreenModel::arraySize(c.ref.name) > 1) out << '(' << c.ref.index << ')';
        out << ' ' << c.left() << ',' << c.top();
        if (c.kind == ControlKind::Label) {
            out << " \"" << c.caption() << '"';
            if (c.foreColor() == kCyan) out << " cyan";
            if (c.foreColor() == kYellow) out << " yellow";
        }
        if (c.kind == ControlKind::Picture && !c.enabled()) out << " disabled";
        out << '\n';
    }
    return out.str();
}

}  // namespace kelvora::testing
