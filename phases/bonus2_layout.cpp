// Bonus phase 2: the seven prizes in shuffled slots, each on a stick chosen
// by the placement rules.

#include "game/frmosk.h"
#include "phases/bonus2_placement.h"

namespace kelvora {

void Frmosk::bonusphase2arv() {
    state_.phasenumber = 7;
    bonusshuffle(kPrizeCount);
    const Score r = state_.roundscore;
    const Score a = state_.bonusresult;
    for (int s = 0; s < kPrizeCount; ++s) {
        const int left = 3720 + 480 * s;
        const auto prize = static_cast<Prizecode>(state_.bonusorder[s]);
        for (const PlacementRule& rule : kPlacementRules) {
            if (rule.prize != prize || !holds(rule.when, r, a)) continue;
            if (c(ControlName::Picstick, rule.stick).visible()) continue;
            layStick(rule.stick, left);
            state_.stickprize[rule.stick] = prize;
            break;
        }
    }
    c(ControlName::Pichidebar, 1).show();
    c(ControlName::Pichidebar, 0).hide();
}

}  // namespace kelvora
