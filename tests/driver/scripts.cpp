// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver/scripts.h"

#include <gtest/gtest.h>

#include "rules/phases.h"
#include "rules/round_layout.h"
#include "screen/window_definition.h"

namespace kelvora::testing {

namespace {

// Two equal rollBelow(15) lay an "XXL" and a roll for its kind; two that
// differ, and a rollBelow(5), lay an "XL" for 0 and an "L" otherwise.
std::vector<Roll> longStickRolls(LongStick s) {
    // The two first values need only be equal, since equality is what lays the "XXL"; the third
    // roll is asked in the range of the kinds and takes the enumerator's number as its result.
    auto xxl = [](XxlKind kind) {
        return std::vector<Roll>{{15, 7}, {15, 7}, {kXxlKindCount, static_cast<int>(kind)}};
    };
    switch (s) {
    case LongStick::XxlPlain: return xxl(XxlKind::Plain);
    case LongStick::XxlRoundScore: return xxl(XxlKind::RoundScore);
    case LongStick::XxlExtraDraw: return xxl(XxlKind::ExtraDraw);
    case LongStick::XL: return {{15, 2}, {15, 9}, {5, 0}};
    case LongStick::L: return {{15, 2}, {15, 9}, {5, 3}};
    }
    // Each enumerator returns above, so this serves only a value cast from outside the enum.
    return {};
}

// In round phases with fillers every other slot holds an "M", so an "S" draw
// has one to pick; in the two-stick phases the short stick must be made "M".
bool hasFillers(int phase) { return kRoundPhaseSlots[phase - 1] > 2; }

}  // namespace

// The pieces stand in the order in which the game rolls, because ScriptedSource checks the range
// of each roll as it is asked for. Phase 1 with "L", "S" and the default slots gives seven rolls:
// {5,0} {5,1} for the slots, {15,2} {15,9} {5,3} for the long stick, {20,4} {20,5} for the short
// one. A two-stick phase adds the size roll at the end, for an "XS" too. ShortStick::M in a phase
// with fillers gives the same rolls as ShortStick::S.
std::vector<Roll> roundDraw(int phase, LongStick longStick, ShortStick shortStick, int longSlot, int shortSlot) {
    const int n = kRoundPhaseSlots[phase - 1];
    std::vector<Roll> rolls{{n, longSlot}, {n, shortSlot}};
    rolls = rolls + longStickRolls(longStick);
    // Two equal rollBelow(20) lay an "XS", two that differ an "S".
    if (shortStick == ShortStick::XS)
        rolls = rolls + std::vector<Roll>{{20, 11}, {20, 11}};
    else
        rolls = rolls + std::vector<Roll>{{20, 4}, {20, 5}};
    // The two-stick phases' size roll: anything but 0 makes the "S" an "M".
    if (!hasFillers(phase)) rolls.push_back({5, shortStick == ShortStick::M ? 2 : 0});
    return rolls;
}

// The three "XXL" kinds differ only in their kind roll, so they share one stick.
int stickOf(LongStick s) {
    switch (s) {
    case LongStick::XL: return Xl1;
    case LongStick::L: return L1;
    default: return Xxl1;
    }
}

int stickOf(ShortStick s) {
    switch (s) {
    case ShortStick::XS: return Xs1;
    case ShortStick::S: return S1;
    case ShortStick::M: return M1;
    }
    return -1;
}

// GoogleTest prints a Laid through this when a comparison fails, for example as L1@4200.
std::ostream& operator<<(std::ostream& o, const Laid& l) { return o << stickName(l.stick) << '@' << l.left; }

// The order comes from shownSticks. A stick at the wrong height fails the test but is still
// listed, so the caller's comparison runs as well.
std::vector<Laid> laid(const Driver& d) {
    std::vector<Laid> out;
    for (int s : d.shownSticks()) {
        EXPECT_EQ(d.control(stick(s)).top(), kLayTop) << stickName(s);
        out.push_back({s, d.control(stick(s)).left()});
    }
    return out;
}

void expectListsAtRoundStart(const Driver& d) {
    for (int phase = 1; phase <= kPhaseCount; ++phase) {
        EXPECT_EQ(d.shown(phaseEntry(phase)), phase != kBonusPhase3) << "phase " << phase;
        // The colour is checked on hidden entries too: bonus phase 3 and the extra draws must be
        // back in the plain colour, not merely out of sight.
        EXPECT_EQ(d.control(phaseEntry(phase)).foreColor(), phase == 1 ? kCurrentPhaseText : kButtonText)
            << "phase " << phase;
    }
    for (int draw = 1; draw <= kMaxDraws; ++draw) {
        EXPECT_EQ(d.shown(drawEntry(draw)), draw <= kRegularDraws) << "draw " << draw;
        EXPECT_EQ(d.control(drawEntry(draw)).foreColor(), draw == 1 ? kCurrentDrawText : kButtonText)
            << "draw " << draw;
    }
}

// The order {2, 0, 1} becomes {3,2} {3,0} {3,1}. It must hold each number from 0 to its size less
// one exactly once; this is not checked here.
std::vector<Roll> bonusOrder(const std::vector<int>& order) {
    std::vector<Roll> rolls;
    for (int v : order) rolls.push_back({static_cast<int>(order.size()), v});
    return rolls;
}

std::vector<Roll> operator+(std::vector<Roll> a, const std::vector<Roll>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The rolls are scripted before the time moves on, because the draw is laid, and its rolls taken,
// as the wait runs out.
Driver awaitingAPick(LongStick longStick, ShortStick shortStick) {
    Driver d;
    d.start();
    d.script(roundDraw(1, longStick, shortStick, 0, 1));
    d.advance(kPhaseWaitMs);
    return d;
}

// Needs the game to be in this phase's wait with an empty script, and leaves it in the next
// phase's wait. A failed ASSERT returns from this function only, so a caller that plays several
// phases goes on to its next step with the test already failed.
void playRoundPhase(Driver& d, int phase, const std::vector<PlannedDraw>& plan) {
    auto quiet = [&] {
        return roundDraw(phase, LongStick::L, hasFillers(phase) ? ShortStick::S : ShortStick::M, 0, 1);
    };
    ASSERT_TRUE(d.timer(phaseWaitTimer(phase)).enabled) << "round phase " << phase << " is not waiting";
    // Scripts the draw and gives the stick to pick in it.
    auto scriptDraw = [&](int draw) {
        // The first entry for a draw wins, and an entry for a draw that is never reached, such as
        // 11 when no extra draw is earned, has no effect.
        for (const PlannedDraw& p : plan) {
            if (p.draw != draw) continue;
            d.script(roundDraw(phase, p.longStick, p.shortStick, 0, 1));
            return p.pickLong ? stickOf(p.longStick) : stickOf(p.shortStick);
        }
        d.script(quiet());
        return static_cast<int>(M1);
    };
    int stick = scriptDraw(1);
    d.advance(kPhaseWaitMs);
    for (int draw = 1; draw <= kMaxDraws; ++draw) {
        ASSERT_EQ(d.state().draw, draw);
        d.pick(stick);
        ASSERT_TRUE(d.shown(ControlName::NextDrawButton));
        // Read after the pick, since that pick may itself earn an extra draw. With one earned,
        // draw 10 leads to 11 and 11 ends the phase; with two, 11 leads to 12, which ends it.
        const int extra = d.state().extraDraws;
        const bool another = draw < kRegularDraws || (draw == kRegularDraws && extra >= 1) ||
                             (draw == kRegularDraws + 1 && extra == 2);
        // The script must be filled before the click, because Continue lays the next draw at once.
        if (another) stick = scriptDraw(draw + 1);
        d.click(ControlName::NextDrawButton);
        if (!another) break;
    }
    // Draw 0 means that the next phase is waiting; an empty script shows that the game took every
    // roll it was given.
    ASSERT_EQ(d.state().draw, 0) << "round phase " << phase << " did not end";
    ASSERT_EQ(d.rolls().remaining(), 0u);
}

std::vector<PlannedDraw> repeatDraws(int count, LongStick longStick) {
    std::vector<PlannedDraw> plan;
    for (int draw = 1; draw <= count; ++draw) plan.push_back({draw, longStick, ShortStick::S, true});
    return plan;
}

std::vector<PlannedDraw> repeatShortDraws(int count, ShortStick shortStick) {
    std::vector<PlannedDraw> plan;
    for (int draw = 1; draw <= count; ++draw) plan.push_back({draw, LongStick::L, shortStick, false});
    return plan;
}

// Starts from round phase 1's wait. A phase whose plan stays empty is played with "M" picks that
// leave the score alone, so 0 needs no plan at all. 8000 is 2000 doubled twice; 6000, 12000 and
// 24000 are 3000 doubled once, twice and three times.
void playRoundTo(Driver& d, int roundScore) {
    // 100 points per plain "XXL" in round phases 2 to 4 make 3000 or 2000,
    // doubled by "L" picks in round phase 5.
    std::vector<PlannedDraw> plans[kRoundPhaseCount];
    const auto tens = repeatDraws(10, LongStick::XxlPlain);
    switch (roundScore) {
    case 0: break;
    case -20:
        plans[0] = repeatShortDraws(10, ShortStick::S);
        plans[1] = repeatShortDraws(5, ShortStick::S);
        break;
    case 8000:
        plans[1] = plans[2] = tens;
        plans[4] = repeatDraws(2, LongStick::L);
        break;
    case 15000:
        plans[0] = repeatDraws(7, LongStick::XxlPlain);
        plans[0].push_back({8, LongStick::XL, ShortStick::S, true});
        // Round phase 1 brings 7 * 100 + 50 = 750 here; the shared plans add 3000, and two
        // doublings make 3750 * 4 = 15000.
        [[fallthrough]];
    case 6000:
    case 12000:
    case 24000:
        plans[1] = plans[2] = plans[3] = tens;
        plans[4] = repeatDraws(roundScore == 6000 ? 1 : roundScore == 24000 ? 3 : 2, LongStick::L);
        break;
    default: FAIL() << "no plan for a round score of " << roundScore;
    }
    for (int phase = 1; phase <= kRoundPhaseCount; ++phase) playRoundPhase(d, phase, plans[phase - 1]);
    ASSERT_EQ(d.state().roundScore, roundScore);
}

int bonusPhase1StickOf(int amount) {
    for (const BonusAmount& row : kBonusPhase1Amounts)
        if (row.amount == amount) return row.stick;
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded and a
    // valid stick returned.
    ADD_FAILURE() << "no bonus phase 1 amount of " << amount;
    return Xxl1;
}

void playBonusPhase1(Driver& d, int amount) {
    d.script(bonusOrder({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    d.advance(kPhaseWaitMs);
    d.pick(bonusPhase1StickOf(amount));
    ASSERT_EQ(d.state().bonusResult, amount);
}

// The layout is scripted after the click, unlike a round draw, because this Continue only opens a
// wait and the rolls are taken when it ends.
void openBonusPhase2(Driver& d, std::vector<int> order) {
    if (order.empty()) order = {0, 1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(d.click(ControlName::NextBonusPhaseButton));
    d.script(bonusOrder(order));
    d.advance(kPhaseWaitMs);
    ASSERT_EQ(d.state().phase, kBonusPhase2);
}

void playToBonusPhase2(Driver& d, int roundScore, int amount, std::vector<int> order) {
    playRoundTo(d, roundScore);
    playBonusPhase1(d, amount);
    openBonusPhase2(d, std::move(order));
}

// Only shown sticks are searched, so a prize noted for a hidden stick is not found. The fallback 0
// is a valid index, and the test has failed by then.
int stickWithPrize(const Driver& d, BonusPrize prize) {
    for (int s : d.shownSticks())
        if (d.state().stickPrize[s] == prize) return s;
    ADD_FAILURE() << "no stick carries \"" << bonusPhase2Prize(prize).text << '"';
    return 0;
}

}  // namespace kelvora::testing
