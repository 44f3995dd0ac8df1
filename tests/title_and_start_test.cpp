// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start on the title screen, and "&Start" laying out the
// game's board.

#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"
#include "rules/phases.h"
#include "screen/places.h"

namespace kelvora::testing {
namespace {

using enum ControlName;

// Where the title tiles stand, written out once: three words of 11, 4 and 2
// tiles, in a row on the title screen and down the left strip on the board.
constexpr int kTitleLefts[kTitleTiles] = {900,  1380, 1860, 2340, 2820, 3300, 3780, 4260, 4740,
                                          5220, 5700, 6660, 7140, 7620, 8100, 9060, 9540};
// In both tables tiles stand 480 apart within a word and 960 apart across the gap between words.
// Here the first word ends at 360 + 10 * 480 = 5160 and the second begins at 6120. Each top is the
// matching left minus 540, so a change to the spacing must be made in both tables.
constexpr int kBoardTops[kTitleTiles] = {360,  840,  1320, 1800, 2280, 2760, 3240, 3720, 4200,
                                         4680, 5160, 6120, 6600, 7080, 7560, 8520, 9000};

// Compares the whole dump as one text, so a control shown by mistake fails the test just as a
// missing or misplaced one does. The order of the lines counts too.
TEST(TitleScreen, TheProgramOpensOnTheTitleWithNothingElseShown) {
    Driver d;
    // The lambda is called on the spot so that the expected text can be built in a loop and still
    // be const. All title tiles share the top 2740 and differ only in their left.
    const std::string expected = [] {
        std::string s;
        for (int i = 0; i < kTitleTiles; ++i)
            s += "TitleTile(" + std::to_string(i) + ") " + std::to_string(kTitleLefts[i]) + ",2740\n";
        return s + "NameCredit 4460,5700\nCopyrightCredit 4460,5200\nAuthorsCredit 3960,6800\nMottoCredit 3960,7300\n";
    }();
    EXPECT_EQ(d.dump(), expected);
    EXPECT_TRUE(d.menuItem(MenuName::Start).enabled);
    EXPECT_FALSE(d.menuItem(MenuName::Stop).enabled);
    EXPECT_TRUE(d.menuItem(MenuName::Exit).enabled);
    EXPECT_EQ(d.state().hiScore, 10000);
    // The hi-score's caption is already filled in here, although the dump above lists no panel
    // control. Panel values carry a leading space.
    EXPECT_EQ(d.caption(panelValue(PanelRow::HiScore)), " 10000");
    EXPECT_TRUE(d.timer(TimerName::Idle).enabled);
    // nextDue() is empty while the idle timer is enabled, so it leaves that timer out.
    EXPECT_FALSE(d.events().nextDue().has_value()) << "only the idle timer runs on the title screen";
}

// stop() reports whether the command went through. The final score heading belongs to the end of a
// game, so it must stay hidden when there was none to stop.
TEST(TitleScreen, StopCannotBeChosenBeforeTheFirstStart) {
    Driver d;
    EXPECT_FALSE(d.stop());
    EXPECT_FALSE(d.shown(FinalScoreHeading));
}

// Goes through the board group by group after a single start(), then the timer and the game state
// behind it. No time is advanced, so everything checked here is the work of the start itself.
TEST(Start, LaysOutTheBoardAndOpensTheRoundPhase1Wait) {
    Driver d;
    d.start();
    EXPECT_FALSE(d.menuItem(MenuName::Start).enabled);
    EXPECT_TRUE(d.menuItem(MenuName::Stop).enabled);
    for (int i = 0; i < kTitleTiles; ++i) {
        // On the board the tiles form one column, so they share the left 120 and only the tops
        // differ.
        EXPECT_EQ(d.control(TitleTile, i).left(), 120);
        EXPECT_EQ(d.control(TitleTile, i).top(), kBoardTops[i]);
        EXPECT_TRUE(d.shown(TitleTile, i));
    }
    struct Place {
        ControlName name;
        int left, top;
    };
    // The credits stay visible but move: NameCredit, for one, goes from 4460,5700 on the title
    // screen to 8400,6960.
    for (Place p : {Place{CopyrightCredit, 8400, 6480}, Place{NameCredit, 8400, 6960}, Place{AuthorsCredit, 7920, 8160},
                    Place{MottoCredit, 7920, 8640}}) {
        EXPECT_EQ(d.control(p.name).left(), p.left);
        EXPECT_EQ(d.control(p.name).top(), p.top);
        EXPECT_TRUE(d.shown(p.name));
    }
    for (int i = 0; i < arraySizeOf(BoardLine); ++i) EXPECT_TRUE(d.shown(BoardLine, i));
    for (int i = 0; i < arraySizeOf(LegendStick); ++i) EXPECT_TRUE(d.shown(LegendLabel, i) && d.shown(LegendStick, i));
    EXPECT_TRUE(d.shown(kPlainBar));
    EXPECT_FALSE(d.shown(kAskingBar));
    EXPECT_TRUE(d.shown(kPhaseListHeading));
    expectListsAtRoundStart(d);
    struct PanelLine {
        PanelRow row;
        const char* caption;
        const char* value;
    };
    for (PanelLine p : {PanelLine{PanelRow::RoundScore, "Points from this round :", " 0"},
                        PanelLine{PanelRow::EarlierPoints, "Points from earlier rounds :", " 0"},
                        PanelLine{PanelRow::RoundNumber, "Round number :", " 1"},
                        PanelLine{PanelRow::FreeGameSticks, "Free game - sticks :", " 0"},
                        PanelLine{PanelRow::HiScore, "Hi-score :", " 10000"}}) {
        EXPECT_TRUE(d.shown(panelCaption(p.row)) && d.shown(panelValue(p.row))) << p.caption;
        EXPECT_EQ(d.caption(panelCaption(p.row)), p.caption);
        EXPECT_EQ(d.caption(panelValue(p.row)), p.value) << p.caption;
    }
    EXPECT_TRUE(d.shown(PrizeTableHeading));
    EXPECT_TRUE(d.shownSticks().empty());

    // The round phase 1 wait.
    EXPECT_TRUE(d.shown(PhaseTitle));
    EXPECT_EQ(d.caption(PhaseTitle), "Round phase 1 : 5 sticks");
    // Comparing with phase == 1 checks both sides at once: the first prize table is shown and all
    // the others are hidden.
    for (int phase = 1; phase <= kPhaseCount; ++phase) EXPECT_EQ(d.shown(prizeTable(phase)), phase == 1) << phase;
    EXPECT_TRUE(d.timer(phaseWaitTimer(1)).enabled);
    // due is a point in time on the driver's clock and not a remaining span, hence the sum with
    // now().
    EXPECT_EQ(d.timer(phaseWaitTimer(1)).due, d.now() + kPhaseWaitMs);

    const GameState& s = d.state();
    EXPECT_EQ(s.roundNumber, 1);
    // The draw number is still 0 while the first wait runs, although the round number is already
    // 1.
    EXPECT_EQ(s.draw, 0);
    EXPECT_EQ(s.extraDraws, 0);
    EXPECT_EQ(s.roundScore, 0);
    EXPECT_EQ(s.earlierPoints, 0);
    EXPECT_EQ(s.drawPoints, 0);
    EXPECT_EQ(s.bonusResult, 0);
    EXPECT_EQ(s.extraBonus, 0);
    EXPECT_EQ(s.freeGameSticks, 0);
}

// The first F2 starts the game and returns true; after that both the key and the menu command must
// be refused and leave the dump as it was.
TEST(Start, StartAndF2DoNothingWhileAGameRuns) {
    Driver d;
    EXPECT_TRUE(d.pressF2());
    const std::string board = d.dump();
    EXPECT_FALSE(d.pressF2());
    EXPECT_FALSE(d.start());
    EXPECT_EQ(d.dump(), board);
    // Timers do not appear in the dump, so the wait is checked separately. A new driver's clock
    // begins at 0, which makes the due time equal to kPhaseWaitMs itself.
    EXPECT_EQ(d.timer(phaseWaitTimer(1)).due, kPhaseWaitMs) << "the wait was not started again";
}

}  // namespace
}  // namespace kelvora::testing
