// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Roll scripts for common draws, so a test can say what a layout lays
// instead of spelling out every rollBelow, and plays of whole stretches of
// a game.

#include <ostream>
#include <vector>

#include "driver/test_driver.h"
#include "rules/bonus_prizes.h"
#include "rules/phases.h"

namespace kelvora::testing {

// The long stick of a round-phase draw, with the kind of an "XXL" one.
enum class LongStick { XxlPlain, XxlRoundScore, XxlExtraDraw, XL, L };
// The short stick; "M" only in round phases 4 and 5, where a size roll can
// make the "S" an "M".
enum class ShortStick { XS, S, M };

// The rolls of one round-phase draw with the long stick in longSlot and the
// short stick in shortSlot (which must differ).
std::vector<Roll> roundDraw(int phase, LongStick longStick, ShortStick shortStick, int longSlot = 0,
                            int shortSlot = 1);

// The stick that roundDraw lays for each role: Xxl1, Xl1 or L1 for the
// long stick, Xs1, S1 or M1 for the short one.
int stickOf(LongStick s);
int stickOf(ShortStick s);

// A stick on the table and its Left.
struct Laid {
    int stick;
    int left;
    friend bool operator==(const Laid&, const Laid&) = default;
};
std::ostream& operator<<(std::ostream& o, const Laid& l);

// The shown sticks left to right, each checked to stand at kLayTop.
std::vector<Laid> laid(const Driver& d);

// The phase and draw lists as every round begins: round phase 1 and the
// first draw highlighted, every phase but bonus phase 3 and the ten
// regular draws shown.
void expectListsAtRoundStart(const Driver& d);

// A bonus shuffle whose fill is already the given order: n rolls, no redraw.
std::vector<Roll> bonusOrder(const std::vector<int>& order);

// Concatenation, for scripts built from pieces.
std::vector<Roll> operator+(std::vector<Roll> a, const std::vector<Roll>& b);

// A new game's first draw of round phase 1, laid and awaiting a pick: the
// long stick in slot 0 (Left 4200), the short stick in slot 1 (4680), the
// fillers M1, M2 and M3 in slots 2 to 4.
Driver awaitingAPick(LongStick longStick = LongStick::L, ShortStick shortStick = ShortStick::S);

// Plays a whole round phase from its wait to its last Continue. Every pick
// is of an "M" stick, which pays nothing, except in the draws the plan
// names: there the plan gives the draw to lay and which stick to pick.
struct PlannedDraw {
    int draw;  // 1 to 10, then 11 and 12 for extra draws
    LongStick longStick;
    ShortStick shortStick;
    bool pickLong;  // else the short stick
};
void playRoundPhase(Driver& d, int phase, const std::vector<PlannedDraw>& plan = {});

// Draws 1 to count of a round phase, each picking the long or short stick.
std::vector<PlannedDraw> repeatDraws(int count, LongStick longStick);
std::vector<PlannedDraw> repeatShortDraws(int count, ShortStick shortStick);

// Plays round phases 1 to 5 so that the round ends with one of a few
// chosen scores: 0, -20, 6000, 8000, 12000, 15000 or 24000.
void playRoundTo(Driver& d, int roundScore);

// The bonus phase 1 stick that carries an amount (11000 to 20000).
int bonusPhase1StickOf(int amount);

// From the bonus phase 1 wait: lays the ten amounts in rising order from the
// left and picks the stick of the given amount.
void playBonusPhase1(Driver& d, int amount);
// From the bonus phase 1 result: Continue, then the bonus phase 2 layout of
// the given prize order (in the order of BonusPrize when empty).
void openBonusPhase2(Driver& d, std::vector<int> order = {});
// Plays the round phases to the given score, bonus phase 1 to the given
// amount, and opens bonus phase 2 with the given prize order.
void playToBonusPhase2(Driver& d, int roundScore, int amount, std::vector<int> order = {});
// The stick that carries a prize in the current bonus phase 2 layout.
int stickWithPrize(const Driver& d, BonusPrize prize);

}  // namespace kelvora::testing
