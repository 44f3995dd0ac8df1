#pragma once

// Roll scripts for common draws, so a test can say what a layout lays
// instead of spelling out every rollBelow, and plays of whole stretches of
// a game.

#include <vector>

#include "driver/test_driver.h"

namespace kelvora::testing {

enum class LongStick { XxlPlain, XxlRoundScore, XxlExtraDraw, XL, L };
enum class ShortStick { XS, S, M };  // "M" only in round phases 4 and 5

// The rolls of one round-phase draw with the long stick in longSlot and the
// short stick in shortSlot (which must differ).
std::vector<Roll> roundDraw(int phase, LongStick longStick, ShortStick shortStick, int longSlot = 0,
                            int shortSlot = 1);

// The stick index that roundDraw lays for each role.
int stickOf(LongStick s);
int stickOf(ShortStick s);

// A bonus shuffle whose fill is already the given order: n rolls, no redraw.
std::vector<Roll> bonusOrder(const std::vector<int>& order);

// Concatenation, for scripts built from pieces.
std::vector<Roll> operator+(std::vector<Roll> a, const std::vector<Roll>& b);

// Plays a whole round phase of ten draws in which every pick is an "M"
// stick (no points) except those the plan names, from its wait to its last
// Continue. The plan maps draw number (1-based) to the draw to lay and the
// stick to pick.
struct PlannedDraw {
    int draw;
    LongStick longStick;
    ShortStick shortStick;
    bool pickLong;  // else the short stick
};
void playRoundPhase(Driver& d, int phase, const std::vector<PlannedDraw>& plan = {});

// Draws 1 to count of a round phase, each picking the long or short stick.
std::vector<PlannedDraw> repeatDraws(int count, LongStick longStick);
std::vector<PlannedDraw> repeatShortDraws(int count, ShortStick shortStick);

// Plays round phases 1 to 5 with nothing but plain draws; the round score
// stays as it was. Ends with the bonus phase 1 wait running.
void playQuietRoundPhases(Driver& d);

// Plays round phases 1 to 5 so that the round ends with one of a few
// chosen scores: 0, -20, 6000, 8000, 12000, 15000 or 24000.
void playRoundTo(Driver& d, int roundScore);

// From the bonus phase 1 wait: lays the ten amounts in rising order from the
// left and picks the stick of the given amount.
void playBonusPhase1(Driver& d, int amount);
// From the bonus phase 1 result: Continue, then the bonus phase 2 layout of
// the given prize order (identity when empty).
void openBonusPhase2(Driver& d, std::vector<int> order = {});
// Plays the round phases to the given score, bonus phase 1 to the given
// amount, and opens bonus phase 2 with the given prize order.
void playToBonusPhase2(Driver& d, int roundScore, int amount, std::vector<int> order = {});
// The stick that carries a prize in the current bonus phase 2 layout.
int stickWithPrize(const Driver& d, BonusPrize prize);

}  // namespace kelvora::testing
