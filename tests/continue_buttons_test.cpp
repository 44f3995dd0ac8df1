// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The Continue buttons of the round phases: from draw to draw, through the
// extra draws a phase earns, and from a phase's last draw to the next
// phase's wait.

#include <gtest/gtest.h>

#include <algorithm>

#include "driver/scripts.h"
#include "driver/test_driver.h"
#include "rules/phases.h"

namespace kelvora::testing {
namespace {

using enum ControlName;

// The draw shown in the current draw's colour, 0 for none.
int currentDraw(const Driver& d) {
    int found = 0;
    for (int draw = 1; draw <= kMaxDraws; ++draw)
        if (d.control(drawEntry(draw)).foreColor() == kCurrentDrawText) {
            EXPECT_EQ(found, 0) << "draws " << found << " and " << draw << " are both current";
            found = draw;
        }
    return found;
}

// The phase shown in the current phase's colour, 0 for none.
int currentPhase(const Driver& d) {
    int found = 0;
    for (int phase = 1; phase <= kPhaseCount; ++phase)
        if (d.control(phaseEntry(phase)).foreColor() == kCurrentPhaseText) {
            EXPECT_EQ(found, 0) << "phases " << found << " and " << phase << " are both current";
            found = phase;
        }
    return found;
}

// What the draw list shows after one Continue.
struct AfterContinue {
    int currentDraw;
    bool extraDrawShown;
    bool secondExtraDrawShown;
};

// Plays round phase 1, picking an extra-draw "XXL" in the given draws and an
// "M" in all others, and records the draw list after each Continue.
std::vector<AfterContinue> playPhase1WithExtraDrawsEarnedIn(Driver& d, const std::vector<int>& earnedIn) {
    auto earns = [&](int draw) { return std::find(earnedIn.begin(), earnedIn.end(), draw) != earnedIn.end(); };
    auto scriptDraw = [&](int draw) {
        d.script(roundDraw(1, earns(draw) ? LongStick::XxlExtraDraw : LongStick::L, ShortStick::S));
    };
    std::vector<AfterContinue> steps;
    d.start();
    scriptDraw(1);
    d.advance(kPhaseWaitMs);
    for (int draw = 1; draw <= kMaxDraws; ++draw) {
        d.pick(earns(draw) ? Xxl1 : M1);
        const int extra = d.state().extraDraws;
        const bool another = draw < kRegularDraws || (draw == kRegularDraws && extra >= 1) ||
                             (draw == kRegularDraws + 1 && extra == 2);
        if (another) scriptDraw(draw + 1);
        d.click(NextDrawButton);
        steps.push_back(
            {currentDraw(d), d.shown(drawEntry(kRegularDraws + 1)), d.shown(drawEntry(kRegularDraws + 2))});
        if (!another) break;
    }
    return steps;
}

TEST(ContinueButtons, ARoundPhaseRunsTenElevenOrTwelveDrawsByTheExtraDrawsItEarns) {
    struct Case {
        std::vector<int> earnedIn;
        std::size_t draws;
        int extraDrawShownFrom;  // the draw whose Continue first shows "Extra draw", 0 if none
    };
    for (const Case& c : {Case{{}, 10, 0}, Case{{3}, 11, 3}, Case{{10}, 11, 10}, Case{{2, 7}, 12, 2},
                          Case{{10, 11}, 12, 10}, Case{{1, 2, 5}, 12, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.draws << " draws");
        Driver d;
        const auto steps = playPhase1WithExtraDrawsEarnedIn(d, c.earnedIn);
        ASSERT_EQ(steps.size(), c.draws);
        for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
            const int draw = static_cast<int>(i) + 1;
            EXPECT_EQ(steps[i].currentDraw, draw + 1) << "after draw " << draw;
            const bool extraEarned = c.extraDrawShownFrom > 0 && draw >= c.extraDrawShownFrom;
            EXPECT_EQ(steps[i].extraDrawShown, extraEarned) << "after draw " << draw;
        }
        // The phase's last Continue: the draw list is back at its start and
        // round phase 2 waits.
        EXPECT_EQ(steps.back().currentDraw, 1);
        EXPECT_FALSE(steps.back().extraDrawShown);
        EXPECT_FALSE(steps.back().secondExtraDrawShown);
        EXPECT_EQ(currentPhase(d), 2);
        EXPECT_EQ(d.state().draw, 0);
        EXPECT_EQ(d.state().extraDraws, 0);
        EXPECT_FALSE(d.shown(ResultText));
        EXPECT_TRUE(d.shownSticks().empty());
        EXPECT_EQ(d.caption(PhaseTitle), "Round phase 2 : 4 sticks");
        EXPECT_TRUE(d.shown(prizeTable(2)));
        EXPECT_FALSE(d.shown(prizeTable(1)));
        EXPECT_TRUE(d.timer(phaseWaitTimer(2)).enabled);
    }
}

TEST(ContinueButtons, TwoExtraDrawsShowBothEntriesAndTheTwelfthDrawEndsThePhase) {
    Driver d;
    const auto steps = playPhase1WithExtraDrawsEarnedIn(d, {2, 7});
    EXPECT_FALSE(steps[5].secondExtraDrawShown) << "after draw 6";
    EXPECT_TRUE(steps[6].secondExtraDrawShown) << "after draw 7";
    EXPECT_EQ(steps[9].currentDraw, kRegularDraws + 1) << "after draw 10: Extra draw";
    EXPECT_EQ(steps[10].currentDraw, kRegularDraws + 2) << "after draw 11: 2nd extra draw";
    EXPECT_EQ(d.state().roundScore, 100);
}

TEST(ContinueButtons, ContinueAddsTheDrawToTheRoundAndLaysTheNextDrawAtOnce) {
    Driver d;
    d.start();
    d.script(roundDraw(1, LongStick::L, ShortStick::XS));
    d.advance(kPhaseWaitMs);
    d.pick(Xs1);
    EXPECT_EQ(d.caption(panelValue(PanelRow::RoundScore)), " 0");
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    d.click(NextDrawButton);
    EXPECT_EQ(d.state().roundScore, -10);
    EXPECT_EQ(d.caption(panelValue(PanelRow::RoundScore)), "-10") << "a negative score shows its sign";
    EXPECT_FALSE(d.shown(ResultText));
    EXPECT_EQ(d.shownSticks().size(), 5u) << "the next draw is laid at once";
    EXPECT_FALSE(d.shown(PhaseTitle)) << "with no title";
    EXPECT_FALSE(d.events().nextDue().has_value()) << "and no wait";
}

TEST(ContinueButtons, ContinueAfterTheTenthDrawOpensTheNextPhasesWaitUpToBonusPhase1) {
    Driver d;
    d.start();
    std::vector<int> current;
    for (int phase = 1; phase <= kRoundPhaseCount; ++phase) {
        current.push_back(currentPhase(d));
        EXPECT_EQ(d.caption(PhaseTitle).substr(0, 13), "Round phase " + std::to_string(phase));
        for (int p = 1; p <= kPhaseCount; ++p) EXPECT_EQ(d.shown(prizeTable(p)), p == phase);
        playRoundPhase(d, phase, {{1, LongStick::XL, ShortStick::S, true}});
    }
    EXPECT_EQ(current, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(currentPhase(d), kBonusPhase1);
    EXPECT_EQ(d.caption(PhaseTitle), "Bonus phase 1 : Score");
    EXPECT_TRUE(d.shown(prizeTable(kBonusPhase1)));
    EXPECT_TRUE(d.timer(phaseWaitTimer(kBonusPhase1)).enabled);
    for (int draw = 1; draw <= kMaxDraws; ++draw) EXPECT_FALSE(d.shown(drawEntry(draw))) << "draw " << draw;
    EXPECT_EQ(currentDraw(d), 1) << "ready for the next round";
    // 50 + 48 + 46 + 44, then round phase 5's "XL": 188 * 2 + 80.
    EXPECT_EQ(d.state().roundScore, 456);
    EXPECT_EQ(d.caption(panelValue(PanelRow::RoundScore)), " 456");
}

TEST(ContinueButtons, AnEarnedExtraDrawIsLaidAsTheEleventhDraw) {
    Driver d;
    d.start();
    // Draw 2 earns an extra draw; draws 1 to 10 are played by hand so that
    // the eleventh stays on the table.
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    d.advance(kPhaseWaitMs);
    for (int draw = 1; draw <= kRegularDraws; ++draw) {
        d.pick(draw == 2 ? Xxl1 : M1);
        d.script(roundDraw(1, draw == 1 ? LongStick::XxlExtraDraw : LongStick::L, ShortStick::S));
        d.click(NextDrawButton);
    }
    EXPECT_EQ(d.state().extraDraws, 1);
    EXPECT_EQ(d.state().draw, kRegularDraws + 1);
    EXPECT_EQ(d.shownSticks().size(), 5u);
    EXPECT_EQ(currentDraw(d), kRegularDraws + 1);
    EXPECT_EQ(d.rolls().remaining(), 0u);
}

}  // namespace
}  // namespace kelvora::testing
