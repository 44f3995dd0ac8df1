// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// The left mouse button as the toolkit's own controls take it: a stick or a
// button is clicked by a press and a release over the same shown, enabled,
// uncovered control, and a held button shows pressed while the pointer is
// over it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "driver/scripts.h"
#include "driver/test_driver.h"

namespace kelvora::testing {
namespace {

using enum ControlName;

// The first draw's L1 picked and scored: its Continue shows.
Driver continueShown() {
    // pick() carries the rise through to the scoring, while click() on a stick just starts it.
    // Continue appears with the result, so pick() is needed here.
    Driver d = awaitingAPick();
    d.pick(L1);
    EXPECT_TRUE(d.shown(NextDrawButton));
    return d;
}

// The point depends on what is shown and uncovered at the moment of the call, so ask for it while
// the control can be reached. If it cannot, the test is marked as failed and gets a point off the
// board instead of reading an empty optional.
Point pointOn(const Driver& d, ControlRef ref) {
    const auto at = d.game().screen().pointOn(ref);
    EXPECT_TRUE(at) << nameOf(ref.name) << " cannot be reached";
    return at.value_or(Point{-1, -1});
}

// Points of the board that take no click while a pick is awaited.
constexpr Point kBackground{5000, 2000};
// The row of sticks starts at x = 4200, so at 3200 the bar has no stick behind it.
constexpr Point kOnTheBar{3200, 5800};
constexpr Point kPanelCaption{900, 6300};

TEST(PressAndRelease, AStickIsPickedOnlyByAPressAndAReleaseOverIt) {
    struct Case {
        const char* what;
        std::optional<ControlRef> pressOn;  // else at `pressAt`
        Point pressAt;
        std::optional<ControlRef> releaseOn;
        Point releaseAt;
        // Whether the release completes a click, which shows as the Rise timer running.
        bool rises;
    };
    const Case cases[] = {
        {"press and release on a stick", stick(L1), {}, stick(L1), {}, true},
        {"press on one stick, release on another", stick(L1), {}, stick(S1), {}, false},
        {"press on a stick, release on the bar that covers its foot", stick(L1), {}, std::nullopt, kOnTheBar, false},
        {"press on a stick, release on the background", stick(L1), {}, std::nullopt, kBackground, false},
        {"press on a label, release on a stick", std::nullopt, kPanelCaption, stick(L1), {}, false},
        {"press on the background, release on a stick", std::nullopt, kBackground, stick(L1), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Driver d = awaitingAPick();
        // The dump stands for the whole board, so one comparison catches a change in any control
        // or state it writes out.
        const std::string before = d.dump();
        const Point down = c.pressOn ? pointOn(d, *c.pressOn) : c.pressAt;
        const Point up = c.releaseOn ? pointOn(d, *c.releaseOn) : c.releaseAt;
        EXPECT_EQ(d.pressAt(down.x, down.y), c.pressOn.has_value()) << "a press takes hold of a stick only";
        EXPECT_EQ(d.dump(), before) << "the press alone changes nothing";
        EXPECT_FALSE(d.timer(TimerName::Rise).enabled);
        EXPECT_EQ(d.releaseAt(up.x, up.y), c.rises);
        EXPECT_EQ(d.timer(TimerName::Rise).enabled, c.rises);
        // Without a click the release must leave the board as it was, and the checks of the picked
        // stick below do not apply.
        if (!c.rises) {
            EXPECT_EQ(d.dump(), before);
            continue;
        }
        EXPECT_EQ(d.state().pickedStick, L1);
        const std::int64_t due = d.timer(TimerName::Rise).due;
        // The press is spent: a second release without a press, or one
        // more click on the now disabled stick, starts nothing.
        EXPECT_FALSE(d.releaseAt(up.x, up.y));
        // A different stick is tried here: the pick disables the whole row, not just the stick
        // that rises.
        EXPECT_FALSE(d.click(stick(S1)));
        EXPECT_EQ(d.state().pickedStick, L1);
        EXPECT_EQ(d.timer(TimerName::Rise).due, due) << "the rise started once";
    }
}

TEST(PressAndRelease, AHeldPressOnContinueLeavesTheBoardAsItIsAndAReleaseElsewhereDoesNothing) {
    struct Case {
        const char* where;
        std::optional<ControlRef> releaseOn;
        Point releaseAt;
    };
    const Case cases[] = {
        {"the background", std::nullopt, kBackground},
        {"a panel caption", std::nullopt, kPanelCaption},
        {"the result text", ControlRef{ResultText, 0}, {}},
        {"the risen stick", stick(L1), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Driver d = continueShown();
        const std::string before = d.dump();
        const int draw = d.state().draw;
        ASSERT_TRUE(d.press(NextDrawButton));
        // Ten seconds is far longer than a wait or a rise, which takes 36 ticks of 15 ms, or 540
        // ms. Anything the press had set going on such a timer would show in the dump.
        d.advance(10'000);
        EXPECT_EQ(d.dump(), before) << "held for ten seconds, Continue has done nothing";
        const Point up = c.releaseOn ? pointOn(d, *c.releaseOn) : c.releaseAt;
        // The release ends the hold although it clicks nothing, which is why no button shows
        // pressed afterwards and the full click below starts afresh.
        EXPECT_FALSE(d.releaseAt(up.x, up.y));
        EXPECT_EQ(d.dump(), before);
        EXPECT_EQ(d.state().draw, draw);
        EXPECT_FALSE(d.pressedButton());
        // The same Continue still answers a whole click.
        d.script(roundDraw(1, LongStick::L, ShortStick::S));
        // Continue lays out the next draw at once, without a wait, so its rolls have to be
        // scripted before this click.
        EXPECT_TRUE(d.click(NextDrawButton));
        EXPECT_EQ(d.state().draw, draw + 1);
    }
}

TEST(PressAndRelease, AHeldButtonShowsPressedWhileThePointerIsOverItAndClicksWhenReleasedThere) {
    Driver d = continueShown();
    EXPECT_FALSE(d.pressedButton());
    ASSERT_TRUE(d.press(NextDrawButton));
    EXPECT_EQ(d.pressedButton(), (ControlRef{NextDrawButton, 0}));
    // Moving away changes how the button looks but keeps the hold; that is why the later return
    // shows it pressed again without a new press.
    d.moveTo(kBackground.x, kBackground.y);
    EXPECT_FALSE(d.pressedButton()) << "up again when the pointer leaves";
    d.moveTo(stick(M1));
    EXPECT_FALSE(d.pressedButton()) << "another control under the pointer";
    d.moveTo(NextDrawButton);
    EXPECT_EQ(d.pressedButton(), (ControlRef{NextDrawButton, 0})) << "pressed again when the pointer returns";
    d.script(roundDraw(1, LongStick::L, ShortStick::S));
    EXPECT_TRUE(d.release(NextDrawButton)) << "back over the button, the release clicks it";
    // The click has laid out the next draw, where a pick is awaited, so Continue is gone and the
    // sticks can be pressed again below.
    EXPECT_FALSE(d.shown(NextDrawButton));
    EXPECT_FALSE(d.pressedButton());

    // A held stick never shows as a pressed button.
    ASSERT_TRUE(d.press(stick(L1)));
    EXPECT_FALSE(d.pressedButton());
}

TEST(PressAndRelease, AControlHiddenOrLaidBetweenThePressAndTheReleaseTakesNoClick) {
    // Each way the board can change under a held press, and then the
    // release at the point of the press.
    enum class Between { StopAndStartAgain, AltCAndTheNextPhasesWait, TheWaitLaysAStickUnderThePointer };
    struct Case {
        const char* what;
        Between between;
    };
    for (const Case& c :
         {Case{"a held stick hidden by Stop, laid again by F2 and the wait's tick", Between::StopAndStartAgain},
          Case{"a held Continue pressed by Alt+C; the next phase's wait ends", Between::AltCAndTheNextPhasesWait},
          Case{"a press on the empty board in the wait; its tick lays a stick there",
               Between::TheWaitLaysAStickUnderThePointer}}) {
        SCOPED_TRACE(c.what);
        Driver d;
        // Each case below fills in this point before it changes the board, and the release after
        // the switch uses it unchanged.
        Point at;
        switch (c.between) {
        case Between::StopAndStartAgain:
            d = awaitingAPick();
            // The point is taken while L1 still stands there, because Stop is about to hide the
            // stick.
            at = pointOn(d, stick(L1));
            ASSERT_TRUE(d.pressAt(at.x, at.y));
            ASSERT_TRUE(d.stop());
            ASSERT_FALSE(d.shown(stick(L1)));
            ASSERT_TRUE(d.start());
            // The layout puts L1 back under the pointer, shown and enabled. The release then looks
            // like the end of a valid click, and the lost hold is the one thing that prevents it.
            d.script(roundDraw(1, LongStick::L, ShortStick::S, 0, 1));
            d.advance(kPhaseWaitMs);
            break;
        case Between::AltCAndTheNextPhasesWait:
            d.start();
            d.script(roundDraw(1, LongStick::L, ShortStick::S, 0, 1));
            d.advance(kPhaseWaitMs);
            // The loop plays all draws but the last: with ten regular draws it runs nine times,
            // for draws 1 to 9. The last is picked after it, because Continue then opens the next
            // phase instead of another draw.
            for (int draw = 1; draw < kRegularDraws; ++draw) {
                d.pick(M1);
                d.script(roundDraw(1, LongStick::L, ShortStick::S, 0, 1));
                // Alt+C uses the rolls at once, so each pass scripts the next draw before pressing
                // it.
                ASSERT_TRUE(d.accessKey('C'));
            }
            d.pick(L1);
            at = pointOn(d, {NextDrawButton, 0});
            ASSERT_TRUE(d.pressAt(at.x, at.y));
            // The key does the button's work while the mouse still holds it. The later release
            // must not count as a second Continue or as a click on whatever has come under the
            // pointer.
            ASSERT_TRUE(d.accessKey('C')) << "Continue after the tenth draw";
            ASSERT_TRUE(d.timer(phaseWaitTimer(2)).enabled) << "round phase 2's wait";
            d.script(roundDraw(2, LongStick::L, ShortStick::S, 0, 1));
            d.advance(kPhaseWaitMs);
            break;
        case Between::TheWaitLaysAStickUnderThePointer: {
            d.start();
            d.script(roundDraw(1, LongStick::L, ShortStick::S, 0, 1));
            // Where L1 will stand once the wait is over.
            Driver later = awaitingAPick();
            // The game under test shows no sticks during its wait, so a second game that is
            // already past its wait tells where L1 will be.
            at = pointOn(later, stick(L1));
            // The press lands on the empty board and takes hold of nothing, so the stick laid
            // there afterwards has had no press of its own.
            EXPECT_FALSE(d.pressAt(at.x, at.y));
            d.advance(kPhaseWaitMs);
            break;
        }
        }
        // With a pick awaited the board does accept clicks on sticks, so the refusal below comes
        // from the hold and not from a board that ignores the mouse.
        ASSERT_TRUE(d.shown(kAskingBar)) << "a pick is awaited";
        // The dump is taken after the board has changed, so the comparison covers the release
        // alone.
        const std::string before = d.dump();
        EXPECT_FALSE(d.releaseAt(at.x, at.y));
        EXPECT_FALSE(d.timer(TimerName::Rise).enabled);
        EXPECT_EQ(d.dump(), before);
    }
}

}  // namespace
}  // namespace kelvora::testing
