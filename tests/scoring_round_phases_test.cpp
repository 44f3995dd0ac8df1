// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// Scoring a round-phase pick: every award of every round phase, with the
// round score before the draw and the extra draws earned so far.

#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"
#include "rules/number_text.h"

namespace kelvora::testing {
namespace {

using enum ControlName;

// The pick of one draw: each kind of "XXL", or a stick of another size.
// The "M" sticks are the three fillers, which round phases 4 and 5 do not
// lay; there the short stick made "M" stands for M1.
enum class Pick { XxlPlain, XxlRoundScore, XxlExtraDraw, XL, L, M1, M2, M3, S, XS };

// Indexed by the enumerator's value, so the names must stand in the order of Pick. A new
// enumerator without a name here would shift the later names or read past the end.
const char* nameOf(Pick p) {
    constexpr const char* kNames[] = {"plain XXL", "round-score XXL", "extra-draw XXL", "XL", "L",
                                      "M1",        "M2",              "M3",             "S",  "XS"};
    return kNames[static_cast<int>(p)];
}

// A draw ready to be played: the rolls go into the script before the layout, and the stick is
// picked after it.
struct DrawOf {
    std::vector<Roll> rolls;
    int stick;
};

// Pairs each pick with rolls that put its stick on the table. A long pick needs some short stick
// beside it and a short pick gets an L beside it.
DrawOf drawOf(int phase, Pick pick) {
    const ShortStick filler = phase <= 3 ? ShortStick::S : ShortStick::M;
    switch (pick) {
    case Pick::XxlPlain: return {roundDraw(phase, LongStick::XxlPlain, filler), Xxl1};
    case Pick::XxlRoundScore: return {roundDraw(phase, LongStick::XxlRoundScore, filler), Xxl1};
    case Pick::XxlExtraDraw: return {roundDraw(phase, LongStick::XxlExtraDraw, filler), Xxl1};
    case Pick::XL: return {roundDraw(phase, LongStick::XL, filler), Xl1};
    case Pick::L: return {roundDraw(phase, LongStick::L, filler), L1};
    // In round phases 1 to 3 M1 is there whatever the filler is. In phases 4 and 5 it comes from
    // the filler, which is M from phase 4 on.
    case Pick::M1: return {roundDraw(phase, LongStick::L, filler), M1};
    // M2 and M3 are laid in round phases 1 to 3 alone, so a case that uses them must stay within
    // those phases.
    case Pick::M2: return {roundDraw(phase, LongStick::L, ShortStick::S), M2};
    case Pick::M3: return {roundDraw(phase, LongStick::L, ShortStick::S), M3};
    case Pick::S: return {roundDraw(phase, LongStick::L, ShortStick::S), S1};
    case Pick::XS: return {roundDraw(phase, LongStick::L, ShortStick::XS), Xs1};
    }
    // Each enumerator returns above; this covers a value outside the enum.
    return {};
}

// Plays the draws one after another in the current round phase; the first
// is laid by the phase's wait, the others by Continue. Leaves the last
// result on the table.
void playDraws(Driver& d, int phase, const std::vector<Pick>& picks) {
    // Each Continue also adds the points of the draw before it, so after the loop every draw but
    // the last has been counted in the round score.
    for (std::size_t i = 0; i < picks.size(); ++i) {
        const DrawOf draw = drawOf(phase, picks[i]);
        // Must come before the wait or the click below, since either of them lays the draw from
        // the script.
        d.script(draw.rolls);
        if (i == 0)
            d.advance(kPhaseWaitMs);
        else
            d.click(NextDrawButton);
        d.pick(draw.stick);
    }
}

// Picks that leave the round at a given score after round phase 1.
std::vector<Pick> roundScoreOf(int r) {
    // Two XL and two L of round phase 1 make 50 + 50 + 10 + 10 = 120, and seven S make 7 x -1 =
    // -7. For another score the list is empty and the round stays at 0, so a new value of r needs
    // its own line here.
    if (r == 120) return {Pick::XL, Pick::XL, Pick::L, Pick::L};
    if (r == -7) return std::vector<Pick>(7, Pick::S);
    return {};
}

// The draws in before also pay their points, so the round score at the scored pick can be higher
// than r.
struct ScoringCase {
    int phase;
    int r;                     // the round's points before the case's own draws
    std::vector<Pick> before;  // draws of the same phase before the scored one, which earn extra draws
    Pick pick;
    const char* text;
    // The whole gain of the draw, not the number in its text. With a factor it is (R + points) x
    // factor - R: from 120, "50 points + round score x 2" gives 170 x 2 - 120 = 220.
    double points;
    // Stops at 2. A third extra-draw XXL earns no further draw and pays as the plain one does:
    // +100 in round phase 1.
    int extraDrawsAfter;
};

// Checks each award in two steps. After the pick the points stand in drawPoints while the round
// score is unchanged; after the next Continue they have been added to it.
TEST(RoundPhaseScoring, EachAwardShowsItsTextAndTheNextContinueAddsItsPoints) {
    const std::vector<Pick> none;
    const std::vector<Pick> oneExtra{Pick::XxlExtraDraw};
    const std::vector<Pick> twoExtra{Pick::XxlExtraDraw, Pick::XxlExtraDraw};
    using enum Pick;
    // The phase 5 rows with earlier extra draws build on each other. From 120 the first doubling
    // makes 240, so the second gains 240 and leaves 480. With both extra draws used, the third
    // pick gains (480 + 100) x 2 - 480 = 680.
    const ScoringCase cases[] = {
        {1, 0, none, XxlPlain, "XXL-stick: +100 points", 100, 0},
        {1, 0, none, XxlRoundScore, "XXL-stick: 50 points + round score x 2", 100, 0},
        {1, 120, none, XxlRoundScore, "XXL-stick: 50 points + round score x 2", 220, 0},
        {1, 0, none, XxlExtraDraw, "XXL-stick: +50 points + 1 extra draw", 50, 1},
        {1, 0, oneExtra, XxlExtraDraw, "XXL-stick: +50 points + 1 extra draw", 50, 2},
        {1, 0, twoExtra, XxlExtraDraw, "XXL-stick: +100 points", 100, 2},
        {1, 0, oneExtra, XxlRoundScore, "XXL-stick: 50 points + round score x 2", 150, 1},
        {1, 0, none, XL, "XL-stick: +50 points", 50, 0},
        {1, 0, none, L, "L-stick: +10 points", 10, 0},
        {1, 0, none, M1, "M-stick: No points", 0, 0},
        {1, 0, none, M2, "M-stick: No points", 0, 0},
        {1, 0, none, M3, "M-stick: No points", 0, 0},
        {1, 0, none, S, "S-stick: -1 point", -1, 0},
        {1, 0, none, XS, "XS-stick: -10 points", -10, 0},
        {2, 0, none, XxlPlain, "XXL-stick: +100 points", 100, 0},
        {2, 120, none, XxlRoundScore, "XXL-stick: +50 points + round score x 2", 220, 0},
        {2, 0, none, XxlExtraDraw, "XXL-stick: +48 points + 1 extra draw", 48, 1},
        {2, 0, none, XL, "XL-stick: +48 points", 48, 0},
        {2, 0, none, L, "L-stick: +8 points", 8, 0},
        {2, 0, none, S, "S-stick: -2 points", -2, 0},
        {2, 0, none, XS, "XS-stick: -10 points", -10, 0},
        {3, 0, none, XxlRoundScore, "XXL-stick: +50 points + round score x 2", 100, 0},
        {3, 0, none, XxlExtraDraw, "XXL-stick: +46 points + 1 extra draw", 46, 1},
        {3, 0, none, XL, "XL-stick: +46 points", 46, 0},
        {3, 0, none, L, "L-stick: +6 points", 6, 0},
        {3, 0, none, M1, "M-stick: No points", 0, 0},
        {3, 0, none, S, "S-stick: -3 points", -3, 0},
        {4, 0, none, XxlPlain, "XXL-stick: +100 points", 100, 0},
        {4, -7, none, XxlRoundScore, "XXL-stick: +50 points + round score x 2", 93, 0},
        {4, 0, none, XxlExtraDraw, "XXL-stick: +44 points + 1 extra draw", 44, 1},
        {4, 0, twoExtra, XxlExtraDraw, "XXL-stick: +100 points", 100, 2},
        {4, 0, none, XL, "XL-stick: +44 points", 44, 0},
        {4, 0, none, L, "L-stick: +4 points", 4, 0},
        {4, 0, none, M1, "M-stick: No points", 0, 0},
        {4, 0, none, S, "S-stick: -4 points", -4, 0},
        {4, 0, none, XS, "XS-stick: -10 points", -10, 0},
        {5, 0, none, XxlPlain, "XXL-stick: +100 points + round score x 2", 200, 0},
        {5, 0, none, XxlRoundScore, "XXL-stick: +50 points + round score x 3", 150, 0},
        {5, 0, none, XL, "XL-stick: +40 points + round score x 2", 80, 0},
        {5, 0, none, L, "L-stick: Round score x 2", 0, 0},
        {5, 0, none, XxlExtraDraw, "XXL-stick: Round score x 2 + 1 extra draw", 0, 1},
        {5, -7, none, L, "L-stick: Round score x 2", -7, 0},
        {5, -7, none, XxlRoundScore, "XXL-stick: +50 points + round score x 3", 136, 0},
        {5, -7, none, XxlPlain, "XXL-stick: +100 points + round score x 2", 193, 0},
        {5, -7, none, XL, "XL-stick: +40 points + round score x 2", 73, 0},
        {5, 120, oneExtra, XxlExtraDraw, "XXL-stick: Round score x 2 + 1 extra draw", 240, 2},
        {5, 120, twoExtra, XxlExtraDraw, "XXL-stick: +100 points + round score x 2", 680, 2},
        {5, 0, none, M1, "M-stick: No points", 0, 0},
        {5, 0, none, S, "S-stick: -10 points", -10, 0},
        {5, 0, none, XS, "XS-stick: -40 points", -40, 0},
    };
    for (const ScoringCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "round phase " << c.phase << ", R " << c.r << ", " << nameOf(c.pick)
                                          << " after " << c.before.size() << " extra-draw picks");
        Driver d;
        d.start();
        std::vector<Pick> picks = c.before;
        picks.push_back(c.pick);
        // In round phase 1 the draws that set up the score and the case's own draws belong to the
        // same phase, so they are joined into one list and played behind a single wait.
        if (c.phase == 1) {
            std::vector<Pick> all = roundScoreOf(c.r);
            all.insert(all.end(), picks.begin(), picks.end());
            playDraws(d, 1, all);
        } else {
            // For a later phase the score is made in round phase 1 through a plan, and the case's
            // own draws are played once its phase has been reached.
            std::vector<PlannedDraw> plan;
            for (Pick p : roundScoreOf(c.r)) {
                // Draws are numbered from 1, so the first entry gets 0 + 1.
                const int draw = static_cast<int>(plan.size()) + 1;
                // An S pick and an L pick use the same two sticks, and the last field tells them
                // apart: false takes the short one. Only XL, L and S come from roundScoreOf;
                // another pick would be planned as an L.
                if (p == S)
                    plan.push_back({draw, LongStick::L, ShortStick::S, false});
                else
                    plan.push_back({draw, p == XL ? LongStick::XL : LongStick::L, ShortStick::S, true});
            }
            playRoundPhase(d, 1, plan);
            // The phases in between must leave the score as it was. The phase 4 case that starts
            // at -7 needs R still at -7 to gain (-7 + 50) x 2 + 7 = 93.
            for (int p = 2; p < c.phase; ++p) playRoundPhase(d, p);
            playDraws(d, c.phase, picks);
        }
        // Read after the pick and before Continue, so it is the base to which the points have yet
        // to be added.
        const Score r = d.state().roundScore;
        EXPECT_EQ(d.caption(ResultText), c.text);
        EXPECT_TRUE(d.shown(ResultText));
        EXPECT_TRUE(d.shown(NextDrawButton));
        EXPECT_EQ(d.state().drawPoints, c.points);
        EXPECT_EQ(d.state().extraDraws, c.extraDrawsAfter);
        EXPECT_EQ(d.caption(panelValue(PanelRow::RoundScore)), numberText(r)) << "the scoring adds nothing itself";
        // Continue lays a new draw and needs rolls for it. M1 is chosen just for its rolls; no
        // stick of this draw is picked, so the score shows the last award alone.
        d.script(drawOf(c.phase, M1).rolls);
        d.click(NextDrawButton);
        EXPECT_EQ(d.state().roundScore, r + c.points);
        EXPECT_EQ(d.state().drawPoints, c.points) << "Continue leaves the draw's points as they were";
    }
}

}  // namespace
}  // namespace kelvora::testing
