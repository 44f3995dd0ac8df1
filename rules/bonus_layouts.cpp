// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/bonus_layouts.h"

#include "rules/bonus_placement.h"
#include "rules/bonus_shuffle.h"

namespace kelvora {

namespace {

// A row of outcomes that each lie under a fixed stick, in shuffled order.
template <std::size_t N, typename Row>
Layout fixedSticksLayout(const std::array<Row, N>& outcomes, int firstLeft, RandomSource& chance) {
    const BonusOrder order = bonusShuffle(static_cast<int>(N), chance);
    Layout layout;
    // An outcome's number is its row in the table, so order[s] indexes it directly. In bonus phase
    // 1, order[1] = 9 lays Xxl1 at 3000 + 480 = 3480.
    for (std::size_t s = 0; s < N; ++s)
        layout.sticks.push_back({outcomes[order[s]].stick, firstLeft + kSlotPitch * static_cast<int>(s)});
    return layout;
}

}  // namespace

Layout bonusPhase1Layout(RandomSource& chance) {
    return fixedSticksLayout(kBonusPhase1Amounts, kBonusPhase1FirstLeft, chance);
}

// All the chance is used by the shuffle; placement draws none, so the scores and shown sticks
// never change how many numbers are consumed.
Layout bonusPhase2Layout(RandomSource& chance, Score roundScore, Score bonusResult, const ShownSticks& shown) {
    const BonusOrder shuffled = bonusShuffle(kBonusPhase2Outcomes, chance);
    std::array<BonusPrize, kBonusPhase2Outcomes> order{};
    // Only the first seven of the ten cells hold outcomes, and their values 0 to 6 are the
    // BonusPrize codes.
    for (int s = 0; s < kBonusPhase2Outcomes; ++s) order[s] = static_cast<BonusPrize>(shuffled[s]);
    const auto sticks = placeBonusPrizes(order, roundScore, bonusResult, shown);
    Layout layout;
    // A slot with no stick is skipped but keeps its width: with slot 2 empty, slot 3 still stands
    // at 3720 + 3 * 480 = 5160.
    for (int s = 0; s < kBonusPhase2Outcomes; ++s)
        if (sticks[s] >= 0) layout.sticks.push_back({sticks[s], kBonusPhase2FirstLeft + kSlotPitch * s, order[s]});
    return layout;
}

Layout bonusPhase3Layout(RandomSource& chance) {
    return fixedSticksLayout(kBonusPhase3Prizes, kBonusPhase3FirstLeft, chance);
}

}  // namespace kelvora
