#include <gtest/gtest.h>

#include "driver/scripts.h"
#include "driver/test_driver.h"

namespace kelvora::testing {
namespace {

using enum ControlName;

// Round phase 1 with "L" in slot 0 (Left 4200) and "S" in slot 1 (4680).
Driver boardAwaitingAPick() {
    Driver d;
    d.start();
    d.script(roundDraw(1, LongStick::L, ShortStick::S, 0, 1));
    d.advance(2000);
    return d;
}

TEST(Routing, OnlyTheUncoveredTopOfAStickTakesTheClick) {
    struct Case {
        int y;
        bool raises;
    };
    // The stick stands at Top 4680; the bar's top edge is at 5640.
    for (Case c : {Case{4680, true}, Case{5000, true}, Case{5639, true}, Case{5640, false}, Case{6000, false},
                   Case{6300, false}, Case{8000, false}, Case{9700, false}}) {
        Driver d = boardAwaitingAPick();
        EXPECT_EQ(d.clickAt(4200 + 187, c.y), c.raises) << "y=" << c.y;
        EXPECT_EQ(d.timer(TimerName::Rise).enabled, c.raises) << "y=" << c.y;
    }
}

TEST(Routing, TheCoveringControlIsTheUppermostShownOne) {
    Driver d = boardAwaitingAPick();
    const ScreenModel& screen = d.game().screen();
    EXPECT_EQ(screen.controlAt(4300, 5700), (ControlRef{kAskingBar}));
    EXPECT_EQ(screen.controlAt(4300, 6300), (ControlRef{PrizeTableHeading, 0}));
    EXPECT_EQ(screen.controlAt(4300, 6730), (ControlRef{prizeTable(1)})) << "the table covers the heading's foot";
    EXPECT_EQ(screen.controlAt(4300, 5000), (ControlRef{stick(L1)}));
    EXPECT_EQ(screen.controlAt(900, 6300), (ControlRef{panelCaption(PanelRow::RoundScore)}));
    EXPECT_EQ(screen.controlAt(2885, 100), (ControlRef{BoardLine, 1}));
    EXPECT_FALSE(screen.controlAt(5000, 2000).has_value());
}

TEST(Routing, HiddenAndDisabledControlsTakeNoClick) {
    Driver d = boardAwaitingAPick();
    // Stick 17 is hidden, and hidden NextDrawButton lies where the bar is.
    EXPECT_FALSE(d.click(stick(Xs2)));
    EXPECT_FALSE(d.click(NextDrawButton));
    EXPECT_FALSE(d.accessKey('C'));
    EXPECT_FALSE(d.clickAt(3200, 5800)) << "the bar raises nothing";
    // During the rise every stick is shown but disabled.
    ASSERT_TRUE(d.click(stick(M1)));
    EXPECT_FALSE(d.click(stick(M2)));
    EXPECT_FALSE(d.clickAt(4680 + 100, 4700));
    EXPECT_EQ(d.state().pickedStick, 9);
    // Labels and the background raise nothing.
    EXPECT_FALSE(d.clickAt(900, 6300));
    EXPECT_FALSE(d.clickAt(5000, 2000));
}

TEST(Routing, AccessKeyReachesTheShownButtonOnly) {
    Driver d = boardAwaitingAPick();
    d.pick(6);
    ASSERT_TRUE(d.shown(NextDrawButton));
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    EXPECT_FALSE(d.accessKey('X'));
    EXPECT_TRUE(d.accessKey('c'));
    EXPECT_FALSE(d.shown(NextDrawButton));
    EXPECT_EQ(d.state().draw, 2);
}

}  // namespace
}  // namespace kelvora::testing
