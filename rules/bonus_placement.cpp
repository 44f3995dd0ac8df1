// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/bonus_placement.h"

namespace kelvora {

// Fills slots left to right, so earlier slots get first choice. The marks made in shown stay in
// this copy, not the caller's.
std::array<int, kBonusPhase2Outcomes> placeBonusPrizes(const std::array<BonusPrize, kBonusPhase2Outcomes>& order,
                                                       Score r, Score a, std::array<bool, kStickCount> shown) {
    std::array<int, kBonusPhase2Outcomes> sticks{};
    for (int s = 0; s < kBonusPhase2Outcomes; ++s) {
        sticks[s] = -1;
        // With R = 12000 and A = 10000, NormalBonus, ExtraBonusRound and DoubleRoundScore all want
        // Xl1; the leftmost gets it, the next Xl2.
        for (const PlacementRule& rule : kPlacementRules) {
            if (rule.prize != order[s] || !holds(rule.when, r, a) || shown[rule.stick]) continue;
            sticks[s] = rule.stick;
            shown[rule.stick] = true;
            break;
        }
    }
    return sticks;
}

}  // namespace kelvora
