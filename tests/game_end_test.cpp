// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The two ends of a game: "GAME OVER!" and its Continue, and "S&top" at
// any moment; both leave the final score on the title screen and keep the
// hi-score.

#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"
#include "rules/number_text.h"
#include "screen/places.h"

namespace kelvora::testing {
namespace {

using enum ControlName;
using enum BonusPrize;

// The title screen that both closes of a game return to.
void expectTitleScreenWithFinalScore(const Driver& d, double finalScore) {
    std::string expected;
    for (int i = 0; i < kTitleTiles; ++i) {
        // The lefts in the expected text are read from the controls themselves, so the comparison
        // checks which tiles show and the height of their row, but not where each stands along it.
        EXPECT_EQ(d.control(TitleTile, i).top(), kTitleRowTop);
        expected += "TitleTile(" + std::to_string(i) + ") " + std::to_string(d.control(TitleTile, i).left()) + ",2740\n";
    }
    expected += "NameCredit 4460,5700\nCopyrightCredit 4460,5200\nAuthorsCredit 3960,6800\nMottoCredit 3960,7300\n";
    expected += "FinalScore 3240,3840 \"" + numberText(finalScore) + "\"\nFinalScoreHeading 3240,3480 \"Final score\"\n";
    // The whole dump is compared, so a control left over from the closed game fails the test just
    // as a missing one does.
    EXPECT_EQ(d.dump(), expected);
    EXPECT_TRUE(d.menuItem(MenuName::Start).enabled);
    EXPECT_FALSE(d.menuItem(MenuName::Stop).enabled);
    // Closing the game moves everything won into the earlier points, which then hold the final
    // score itself.
    EXPECT_EQ(d.state().earlierPoints, finalScore);
    EXPECT_FALSE(d.events().nextDue().has_value()) << "only the idle timer runs";
}

// States of play in which "S&top" may come, each reached from "&Start".
enum class At {
    Wait,
    PickAwaited,
    Rise,
    RoundResult,
    NextDraw,
    BonusPhase1Result,
    ExtraBonusRoundResult,
    BonusPhase3Wait,
    NextRoundShown,
    GameOver,
};

struct StopCase {
    const char* name;
    At at;
    double finalScore;
};

// Round phase 1: 120 points in draws 1 to 4 ("XL", "XL", "L", "L"), then a
// draw of 50 ("XL") whose result shows, and its Continue if asked for.
void playRoundPhase1To120AndA50(Driver& d, bool clickContinue) {
    // XL gives 50 and L gives 10, so the running score goes 50, 100, 110, 120 and, with the fifth
    // pick, 170.
    const LongStick picks[] = {LongStick::XL, LongStick::XL, LongStick::L, LongStick::L, LongStick::XL};
    for (int i = 0; i < 5; ++i) {
        d.script(roundDraw(1, picks[i], ShortStick::S));
        // The phase timer lays out the first draw and Continue each later one. Either way the
        // rolls are queued first, because the layout takes them at once.
        if (i == 0)
            d.advance(kPhaseWaitMs);
        else
            d.click(NextDrawButton);
        d.pick(stickOf(picks[i]));
    }
    if (clickContinue) {
        // The sixth draw is laid out but not picked, so the score stays at 170.
        d.script(roundDraw(1, LongStick::L, ShortStick::S));
        d.click(NextDrawButton);
    }
}

// Takes a driver on its title screen to the given state and leaves it there. The scores that the
// stop cases expect follow from the points played here, so a change to one needs a change to the
// other.
void reach(Driver& d, At at) {
    d.start();
    switch (at) {
    case At::Wait: d.advance(kPhaseWaitMs / 2); break;
    case At::PickAwaited:
        d.script(roundDraw(1, LongStick::L, ShortStick::S));
        d.advance(kPhaseWaitMs);
        break;
    case At::Rise:
        d.script(roundDraw(1, LongStick::L, ShortStick::S));
        d.advance(kPhaseWaitMs);
        d.click(stick(L1));
        d.advance(kRiseTickMs * (kRiseSteps / 2));  // half way up
        break;
    case At::RoundResult: playRoundPhase1To120AndA50(d, false); break;
    case At::NextDraw: playRoundPhase1To120AndA50(d, true); break;
    case At::BonusPhase1Result:
        playRoundTo(d, 8000);
        playBonusPhase1(d, 17000);
        break;
    case At::ExtraBonusRoundResult:
    case At::BonusPhase3Wait:
        playToBonusPhase2(d, 8000, 17000);
        // The layout decides which stick carries a prize, so the stick is looked up by its prize
        // instead of being named.
        d.pick(stickWithPrize(d, ExtraBonusRound));
        if (at == At::BonusPhase3Wait) d.click(ExtraBonusRoundButton);
        break;
    case At::NextRoundShown:
        // The same round score and prize as for GameOver below; only the bonus result differs.
        // With 15000 the game goes on to a next round, with 17000 it ends.
        playToBonusPhase2(d, 8000, 15000);
        d.pick(stickWithPrize(d, ExtraPoints));
        d.advance(100);
        break;
    case At::GameOver:
        playToBonusPhase2(d, 8000, 17000);
        d.pick(stickWithPrize(d, ExtraPoints));
        break;
    }
}

TEST(Stop, EndsTheGameFromEveryStateOfPlayWithTheFinalScore) {
    const StopCase cases[] = {
        {"round phase 1 wait", At::Wait, 0},
        {"sticks awaiting a pick", At::PickAwaited, 0},
        {"a stick rising", At::Rise, 0},
        {"a round result with Continue shown", At::RoundResult, 170},
        {"the next draw after that Continue", At::NextDraw, 170},
        {"the bonus phase 1 result", At::BonusPhase1Result, 8000 + 17000},
        {"the extra bonus round prize", At::ExtraBonusRoundResult, 8000 + 17000},
        {"the bonus phase 3 wait", At::BonusPhase3Wait, 8000 + 17000},
        {"a next-round button", At::NextRoundShown, 8000 + 15000 + 20000},
        {"GAME OVER!", At::GameOver, 8000 + 17000 + 20000},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Driver d;
        reach(d, c.at);
        // These two values are noted before the stop because closing a game must leave them as
        // they are, while the round score, bonus result and extra bonus go back to zero.
        const std::int16_t freeBefore = d.state().freeGameSticks;
        const std::int64_t roundBefore = d.state().roundNumber;
        ASSERT_TRUE(d.stop());
        expectTitleScreenWithFinalScore(d, c.finalScore);
        EXPECT_EQ(d.state().roundScore, 0);
        EXPECT_EQ(d.state().bonusResult, 0);
        EXPECT_EQ(d.state().extraBonus, 0);
        EXPECT_EQ(d.state().freeGameSticks, freeBefore);
        EXPECT_EQ(d.state().roundNumber, roundBefore);
        // Nothing of the closed game arrives afterwards.
        const std::string after = d.dump();
        // Long enough for a phase wait or a rise left running to show itself as a change in the
        // dump.
        d.advance(5 * kPhaseWaitMs);
        EXPECT_EQ(d.dump(), after);
        // The hi-score starts at 10000. A stop at 170 leaves it there, while one at 25000 replaces
        // it.
        EXPECT_EQ(d.state().hiScore, c.finalScore > 10000 ? c.finalScore : 10000);
    }
}

TEST(Stop, DuringTheRiseDropsTheDrawUnscored) {
    Driver d;
    reach(d, At::Rise);
    const int top = d.control(stick(L1)).top();
    // Top shrinks as the stick rises. Both bounds are strict, so the stick is truly under way and
    // the check after the stop can't pass on a stick at rest at either end.
    ASSERT_LT(top, kLayTop);
    ASSERT_GT(top, kRisenTop);
    d.stop();
    EXPECT_EQ(d.control(stick(L1)).top(), top) << "the stick keeps the Top it had reached";
    EXPECT_FALSE(d.shown(ResultText));
    EXPECT_EQ(d.caption(ResultText), "");
    // The next game starts clean: every stick hidden and enabled, laid at kLayTop.
    d.start();
    // The rise had disabled the sticks and was cut off before its end, so the start of the next
    // game has to enable them again. The click at the end shows that the new layout takes a pick.
    for (int i = 0; i < kStickCount; ++i) EXPECT_TRUE(d.control(stick(i)).enabled()) << stickName(i);
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    d.advance(kPhaseWaitMs);
    EXPECT_EQ(d.control(stick(L1)).top(), kLayTop);
    EXPECT_TRUE(d.click(stick(L1)));
}

TEST(Stop, AfterExtraDrawsTheNextGameStillStartsWithTenDraws) {
    Driver d;
    d.start();
    d.script(roundDraw(1, LongStick::XxlExtraDraw, ShortStick::S));
    d.advance(kPhaseWaitMs);
    d.pick(Xxl1);
    d.script(roundDraw(1, LongStick::XxlExtraDraw, ShortStick::S));
    d.click(NextDrawButton);
    d.pick(Xxl1);
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    d.click(NextDrawButton);
    // Two extra draws on top of the ten regular ones bring up the twelfth entry, so there is
    // something for the next start to take away.
    ASSERT_TRUE(d.shown(drawEntry(kRegularDraws + 2)));
    d.stop();
    // The two picks give 100 points between them; the third draw was laid out but not picked and
    // adds nothing.
    EXPECT_EQ(d.state().earlierPoints, 100);
    d.start();
    EXPECT_EQ(d.state().extraDraws, 0);
    EXPECT_FALSE(d.shown(drawEntry(kRegularDraws + 1)));
    EXPECT_FALSE(d.shown(drawEntry(kRegularDraws + 2)));
    playRoundPhase(d, 1);  // ten draws and the phase ends
    // The phase number stays at 1 until the wait for phase 2 has run out, so the running timer is
    // what shows that ten draws were enough.
    EXPECT_EQ(d.state().phase, 1);
    EXPECT_TRUE(d.timer(phaseWaitTimer(2)).enabled);
}

TEST(HiScore, ALowerOrNegativeFinalScoreNeverReplacesIt) {
    struct Case {
        LongStick longStick;
        ShortStick shortStick;
        int pick;
        int finalScore;
    };
    // Stopped with the first round result showing.
    for (Case c : {Case{LongStick::L, ShortStick::XS, Xs1, -10}, Case{LongStick::XxlPlain, ShortStick::S, Xxl1, 100}}) {
        SCOPED_TRACE(c.finalScore);
        Driver d;
        d.start();
        d.script(roundDraw(1, c.longStick, c.shortStick));
        d.advance(kPhaseWaitMs);
        // Both sticks of the draw are on the table. The first case takes the short one for -10,
        // the second the long one for 100.
        d.pick(c.pick);
        d.stop();
        EXPECT_EQ(d.caption(FinalScore), numberText(c.finalScore));
        EXPECT_EQ(d.state().hiScore, 10000);
        EXPECT_EQ(d.caption(panelValue(PanelRow::HiScore)), " 10000");
    }
}

TEST(HiScore, AnEqualFinalScoreKeepsItAndOnePointMoreReplacesIt) {
    Driver d;
    d.start();
    // No round points and a bonus result of 11000 give a final score of 11000, which beats the
    // initial 10000 and sets the mark for both games below.
    playRoundTo(d, 0);
    playBonusPhase1(d, 11000);
    d.stop();
    ASSERT_EQ(d.state().hiScore, 11000);
    ASSERT_EQ(d.caption(panelValue(PanelRow::HiScore)), " 11000");
    // Round points 0, then 1 ("L" for 10, nine "S" for -1 each).
    std::vector<PlannedDraw> onePoint{{1, LongStick::L, ShortStick::S, true}};
    // The last field says whether the long stick is picked: true takes the L for 10, false the S
    // for -1, so the phase ends at 10 - 9 = 1.
    for (int draw = 2; draw <= 10; ++draw) onePoint.push_back({draw, LongStick::L, ShortStick::S, false});
    // Both games run on the same driver, and their order matters: the equal score has to come
    // first, while the mark is still 11000. Swapped, the second game would meet a hi-score of
    // 11001.
    for (auto [plan, expected] : {std::pair{std::vector<PlannedDraw>{}, 11000.0}, std::pair{onePoint, 11001.0}}) {
        d.start();
        EXPECT_EQ(d.caption(panelValue(PanelRow::HiScore)), " 11000") << "the panel shows the hi-score the last close left";
        playRoundPhase(d, 1, plan);
        // The phases without a plan of their own add nothing to the round score, so the two games
        // differ by exactly the one point from phase 1.
        for (int phase = 2; phase <= kRoundPhaseCount; ++phase) playRoundPhase(d, phase);
        playBonusPhase1(d, 11000);
        d.stop();
        EXPECT_EQ(d.state().hiScore, expected);
        EXPECT_EQ(d.caption(panelValue(PanelRow::HiScore)), numberText(expected));
    }
    // Started only to see that the panel of a new game shows the mark set by the last close.
    d.start();
    EXPECT_TRUE(d.shown(panelValue(PanelRow::HiScore)));
    EXPECT_EQ(d.caption(panelValue(PanelRow::HiScore)), " 11001");
}

TEST(GameOver, ItsContinueBanksTheLastRoundAndShowsTheFinalScoreAsStopWould) {
    Driver d;
    reach(d, At::GameOver);
    EXPECT_TRUE(d.shown(GameOverLabel));
    EXPECT_TRUE(d.shown(ResultText)) << "the deciding result stays beside GAME OVER!";
    EXPECT_TRUE(d.menuItem(MenuName::Stop).enabled);
    // The sticks still show but can't be picked, so play can't go on from here.
    for (int s : d.shownSticks()) EXPECT_FALSE(d.control(Stick, s).enabled());
    ASSERT_TRUE(d.click(GameOverButton));
    expectTitleScreenWithFinalScore(d, 8000 + 17000 + 20000);
    EXPECT_EQ(d.state().hiScore, 45000);
    // Stop at the same moment gives the same result.
    Driver e;
    // The second driver takes the same scripted path, so both games stand at the same point and
    // their dumps can be compared whole.
    reach(e, At::GameOver);
    e.stop();
    EXPECT_EQ(e.dump(), d.dump());
    EXPECT_EQ(e.state().hiScore, d.state().hiScore);
}

}  // namespace
}  // namespace kelvora::testing
