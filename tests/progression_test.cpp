/*
 * Plays scripted games through whole phases and checks how Continue moves from draw to draw and
 * from phase to phase. yellowDraw and cyanPhase find the current entry by its text colour, so the
 * checks rest on what the lists show as well as on the game state. playPhase1WithExtraDrawsAt
 * hands over the script of a draw before the wait or click that lays it, and notes the lists after
 * each Continue for the tests to compare. Each game has a Driver of its own, so no score carries
 * over from one to the next.
 */
#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"

namespace kelvora::testing {
namespace {

using enum ControlName;

// Returns the index of the yellow entry, or -1 when there is none. The search goes on after a hit
// so that a second yellow entry is reported.
int yellowDraw(const Driver& d) {
    int found = -1;
    for (int i = 0; i <= 11; ++i)
        if (d.control(DrawList, i).foreColor() == kCurrentDrawText) {
            EXPECT_EQ(found, -1) << "two draw entries are yellow";
            found = i;
        }
    return found;
}

int cyanPhase(const Driver& d) {
    int found = -1;
    for (int i = 0; i <= 8; ++i)
        if (d.control(PhaseList, i).foreColor() == kCurrentPhaseText) {
            EXPECT_EQ(found, -1) << "two phase entries are cyan";
            found = i;
        }
    return found;
}

// Plays round phase 1 with extra-draw "XXL" picks at the given draws and
// records, after each Continue, the yellow entry and whether the extra
// entries show.
struct Step {
    int yellow;
    bool extraShown;
    bool secondExtraShown;
};

std::vector<Step> playPhase1WithExtraDrawsAt(Driver& d, std::vector<int> extraAt) {
    std::vector<PlannedDraw> plan;
    for (int draw : extraAt) plan.push_back({draw, LongStick::XxlExtraDraw, ShortStick::S, true});
    std::vector<Step> steps;
    auto draws = [&](int draw) {
        for (int e : extraAt)
            if (e == draw) return true;
        return false;
    };
    d.start();
    // The script is given during the title wait, before its 2000 ms are up and draw 1 is laid.
    d.script(roundDraw(1, draws(1) ? LongStick::XxlExtraDraw : LongStick::L, ShortStick::S));
    d.advance(2000);
    for (int draw = 1; draw <= 12; ++draw) {
        d.pick(draws(draw) ? 0 : 9);
        const int extra = d.state().extraDraws;
        // Draw 11 needs one extra draw and draw 12 needs two. With a pick at 10 alone, extra is 1
        // at draw 10, so draw 11 follows; it is still 1 at draw 11, so the phase ends there.
        const bool another = draw < 10 || (draw == 10 && extra >= 1) || (draw == 11 && extra == 2);
        if (another) d.script(roundDraw(1, draws(draw + 1) ? LongStick::XxlExtraDraw : LongStick::L, ShortStick::S));
        d.click(NextDrawButton);
        // Noted before the loop can end, so the last Continue has a Step too and the number of
        // steps is the number of draws.
        steps.push_back({yellowDraw(d), d.shown(drawEntry(11)), d.shown(drawEntry(12))});
        if (!another) break;
    }
    return steps;
}

TEST(Progression, APhaseOfTenElevenOrTwelveDraws) {
    struct Case {
        std::vector<int> extraAt;
        std::size_t draws;
        int firstExtraShownAfter;  // draw whose Continue shows "Extra draw", 0 if never
    };
    // In the last case the third extra-draw pick adds no draw: the phase still ends at twelve.
    for (const Case& c : {Case{{}, 10, 0}, Case{{3}, 11, 3}, Case{{10}, 11, 10}, Case{{2, 7}, 12, 2},
                          Case{{10, 11}, 12, 10}, Case{{1, 2, 5}, 12, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.draws << " draws");
        Driver d;
        const auto steps = playPhase1WithExtraDrawsAt(d, c.extraAt);
        ASSERT_EQ(steps.size(), c.draws);
        for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
            // Entry 0 stands for draw 1, so after the Continue of draw n the yellow index is n.
            EXPECT_EQ(steps[i].yellow, static_cast<int>(i) + 1) << "after draw " << i + 1;
            const bool extraEarned = c.firstExtraShownAfter > 0 && static_cast<int>(i) + 1 >= c.firstExtraShownAfter;
            EXPECT_EQ(steps[i].extraShown, extraEarned) << "after draw " << i + 1;
        }
        // The phase's last Continue: the lists are back at the start and the
        // next phase waits.
        EXPECT_EQ(steps.back().yellow, 0);
        EXPECT_FALSE(steps.back().extraShown);
        EXPECT_FALSE(steps.back().secondExtraShown);
        EXPECT_EQ(cyanPhase(d), 2);
        EXPECT_EQ(d.state().draw, 0);
        EXPECT_EQ(d.state().extraDraws, 0);
        EXPECT_FALSE(d.shown(ResultText));
        EXPECT_TRUE(d.shownSticks().empty());
        EXPECT_EQ(d.caption(PhaseTitle), "Round phase 2 : 4 sticks");
        EXPECT_TRUE(d.shown(prizeTable(2)));
        EXPECT_FALSE(d.shown(prizeTable(1)));
        EXPECT_TRUE(d.timer(TimerName::PhaseWait2).enabled);
    }
}

TEST(Progression, TwoExtraDrawsShowBothEntriesAndTheTwelfthDrawEndsThePhase) {
    Driver d;
    const auto steps = playPhase1WithExtraDrawsAt(d, {2, 7});
    EXPECT_FALSE(steps[5].secondExtraShown) << "after draw 6";
    EXPECT_TRUE(steps[6].secondExtraShown) << "after draw 7";
    EXPECT_EQ(steps[9].yellow, 10) << "after draw 10: Extra draw";
    EXPECT_EQ(steps[10].yellow, 11) << "after draw 11: 2nd extra draw";
    EXPECT_EQ(d.state().roundScore, 100);
}

TEST(Progression, ContinueAddsTheDrawToTheRoundAndShowsNegativeScores) {
    Driver d;
    d.start();
    d.script(roundDraw(1, LongStick::L, ShortStick::XS));
    d.advance(2000);
    d.pick(16);
    // The pick alone leaves the round score as it was; Continue adds the -10. A score that is not
    // negative has a blank where the minus would be.
    EXPECT_EQ(d.caption(panelValue(PanelRow::RoundScore)), " 0");
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    d.click(NextDrawButton);
    EXPECT_EQ(d.state().roundScore, -10);
    EXPECT_EQ(d.caption(panelValue(PanelRow::RoundScore)), "-10");
    EXPECT_FALSE(d.shown(ResultText));
    EXPECT_EQ(d.shownSticks().size(), 5u) << "the next draw is laid at once";
    EXPECT_FALSE(d.shown(PhaseTitle)) << "with no title";
    EXPECT_FALSE(d.events().nextDue().has_value()) << "and no wait";
}

TEST(Progression, TheWholeRoundFromStartToTheBonusPhase1Wait) {
    Driver d;
    d.start();
    std::vector<int> cyan;
    for (int phase = 1; phase <= 5; ++phase) {
        cyan.push_back(cyanPhase(d));
        EXPECT_EQ(d.caption(PhaseTitle).substr(0, 13), "Round phase " + std::to_string(phase));
        for (int i = 0; i < 8; ++i) EXPECT_EQ(d.shown(PrizeTable, i), i == phase - 1);
        // Leaves the game in the title wait of the next phase, which the next pass checks from its
        // top without moving the clock.
        playRoundPhase(d, phase, {{1, LongStick::XL, ShortStick::S, true}});
    }
    EXPECT_EQ(cyan, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(cyanPhase(d), 6);
    EXPECT_EQ(d.caption(PhaseTitle), "Bonus phase 1 : Score");
    EXPECT_TRUE(d.shown(prizeTable(6)));
    EXPECT_TRUE(d.timer(TimerName::PhaseWait6).enabled);
    for (int i = 0; i <= 11; ++i) EXPECT_FALSE(d.shown(DrawList, i)) << i;
    EXPECT_EQ(yellowDraw(d), 0) << "ready for the next round";
    // 50 + 48 + 46 + 44, then round phase 5's "XL": 188 * 2 + 80.
    EXPECT_EQ(d.state().roundScore, 456);
    EXPECT_EQ(d.caption(panelValue(PanelRow::RoundScore)), " 456");
}

}  // namespace
}  // namespace kelvora::testing
