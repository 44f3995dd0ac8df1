#include "driver/scripts.h"

#include <gtest/gtest.h>

namespace kelvora::testing {

namespace {
constexpr int kSlots[] = {5, 4, 3, 2, 2};
}

std::vector<Roll> roundDraw(int phase, LongStick longStick, ShortStick shortStick, int longSlot, int shortSlot) {
    const int n = kSlots[phase - 1];
    std::vector<Roll> rolls{{n, longSlot}, {n, shortSlot}};
    switch (longStick) {
    case LongStick::XxlPlain: rolls.insert(rolls.end(), {{15, 7}, {15, 7}, {3, 0}}); break;
    case LongStick::XxlRoundScore: rolls.insert(rolls.end(), {{15, 7}, {15, 7}, {3, 1}}); break;
    case LongStick::XxlExtraDraw: rolls.insert(rolls.end(), {{15, 7}, {15, 7}, {3, 2}}); break;
    case LongStick::XL: rolls.insert(rolls.end(), {{15, 2}, {15, 9}, {5, 0}}); break;
    case LongStick::L: rolls.insert(rolls.end(), {{15, 2}, {15, 9}, {5, 3}}); break;
    }
    if (shortStick == ShortStick::XS)
        rolls.insert(rolls.end(), {{20, 11}, {20, 11}});
    else
        rolls.insert(rolls.end(), {{20, 4}, {20, 5}});
    if (phase >= 4) rolls.push_back({5, shortStick == ShortStick::M ? 2 : 0});
    return rolls;
}

int stickOf(LongStick s) {
    switch (s) {
    case LongStick::XL: return 3;
    case LongStick::L: return 6;
    default: return 0;
    }
}

int stickOf(ShortStick s) {
    switch (s) {
    case ShortStick::XS: return 16;
    case ShortStick::S: return 13;
    case ShortStick::M: return 9;
    }
    return -1;
}

std::vector<Roll> bonusOrder(const std::vector<int>& order) {
    std::vector<Roll> rolls;
    for (int v : order) rolls.push_back({static_cast<int>(order.size()), v});
    return rolls;
}

std::vector<Roll> operator+(std::vector<Roll> a, const std::vector<Roll>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void playRoundPhase(Driver& d, int phase, const std::vector<PlannedDraw>& plan) {
    // A pick of an "M" stick pays nothing: in round phases 1 to 3 a filler,
    // in 4 and 5 the short stick made "M".
    auto quiet = [&] {
        return phase <= 3 ? roundDraw(phase, LongStick::L, ShortStick::S, 0, 1)
                          : roundDraw(phase, LongStick::L, ShortStick::M, 0, 1);
    };
    ASSERT_TRUE(d.timer(static_cast<TimerName>(phase - 1)).enabled) << "phase " << phase << " is not waiting";
    auto scriptDraw = [&](int draw) {
        for (const PlannedDraw& p : plan) {
            if (p.draw != draw) continue;
            d.script(roundDraw(phase, p.longStick, p.shortStick, 0, 1));
            return p.pickLong ? stickOf(p.longStick) : stickOf(p.shortStick);
        }
        d.script(quiet());
        return 9;
    };
    int stick = scriptDraw(1);
    d.advance(2000);
    for (int draw = 1; draw <= 12; ++draw) {
        ASSERT_EQ(d.state().drawnumber, draw);
        d.pick(stick);
        ASSERT_TRUE(d.shown(ControlName::Cmdcontinue));
        const int extra = d.state().extradraws;
        const bool another = draw < 10 || (draw == 10 && extra >= 1) || (draw == 11 && extra == 2);
        if (another) stick = scriptDraw(draw + 1);
        d.click(ControlName::Cmdcontinue);
        if (!another) break;
    }
    ASSERT_EQ(d.state().drawnumber, 0) << "round phase " << phase << " did not end";
    ASSERT_EQ(d.rolls().remaining(), 0u);
}

void playQuietRoundPhases(Driver& d) {
    for (int phase = 1; phase <= 5; ++phase) playRoundPhase(d, phase);
}

}  // namespace kelvora::testing
