// Bonus phase 2: the seven prizes in shuffled slots, each on a stick chosen
// by the placement rules.

#include "game/frmosk.h"
#include "phases/bonus2_placement.h"

namespace kelvora {

void Frmosk::bonusphase2arv() {
    state_.phasenumber = 7;
    bonusshuffle(kPrizeCount);
    std::array<Prizecode, kPrizeCount> order{};
    for (int s = 0; s < kPrizeCount; ++s) order[s] = static_cast<Prizecode>(state_.bonusorder[s]);
    std::array<bool, kStickCount> shown{};
    for (int k = 0; k < kStickCount; ++k) shown[k] = c(ControlName::Picstick, k).visible();
    const auto sticks = placeBonusPrizes(order, state_.roundscore, state_.bonusresult, shown);
    for (int s = 0; s < kPrizeCount; ++s) {
        if (sticks[s] < 0) continue;
        layStick(sticks[s], 3720 + 480 * s);
        state_.stickprize[sticks[s]] = order[s];
    }
    c(ControlName::Pichidebar, 1).show();
    c(ControlName::Pichidebar, 0).hide();
}

}  // namespace kelvora
