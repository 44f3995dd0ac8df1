#include "rules/bonus_layouts.h"

#include "rules/bonus_placement.h"
#include "rules/bonus_shuffle.h"

namespace kelvora {

Layout bonusPhase1Layout(RandomSource& chance) {
    const BonusOrder order = bonusShuffle(kBonusPhase1Outcomes, chance);
    Layout layout;
    for (int s = 0; s < kBonusPhase1Outcomes; ++s)
        layout.sticks.push_back({kBonusPhase1Amounts[order[s]].stick, kBonusPhase1FirstLeft + kSlotPitch * s});
    return layout;
}

Layout bonusPhase2Layout(RandomSource& chance, Score roundScore, Score bonusResult, const ShownSticks& shown) {
    const BonusOrder shuffled = bonusShuffle(kBonusPhase2Outcomes, chance);
    std::array<BonusPrize, kBonusPhase2Outcomes> order{};
    for (int s = 0; s < kBonusPhase2Outcomes; ++s) order[s] = static_cast<BonusPrize>(shuffled[s]);
    const auto sticks = placeBonusPrizes(order, roundScore, bonusResult, shown);
    Layout layout;
    for (int s = 0; s < kBonusPhase2Outcomes; ++s)
        if (sticks[s] >= 0) layout.sticks.push_back({sticks[s], kBonusPhase2FirstLeft + kSlotPitch * s, order[s]});
    return layout;
}

Layout bonusPhase3Layout(RandomSource& chance) {
    const BonusOrder order = bonusShuffle(kBonusPhase3Outcomes, chance);
    Layout layout;
    for (int s = 0; s < kBonusPhase3Outcomes; ++s)
        layout.sticks.push_back({kBonusPhase3Prizes[order[s]].stick, kBonusPhase3FirstLeft + kSlotPitch * s});
    return layout;
}

}  // namespace kelvora
