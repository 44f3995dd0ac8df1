// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/bonus_shuffle.h"

namespace kelvora {

BonusOrder bonusShuffle(int n, RandomSource& chance) {
    BonusOrder cells{};
    for (int i = 0; i < n; ++i) cells[i] = chance.rollBelow(n);
    bool redrawn = true;
    // A redrawn value may clash again, so the number of rolls varies and only a full scan without
    // a pair ends the loop.
    while (redrawn) {
        redrawn = false;
        for (int i = 0; i < n && !redrawn; ++i) {
            for (int j = 0; j < n; ++j) {
                // A match has j > i, since a smaller j would have met it as i: 3 1 3 1 0 redraws
                // cell 2.
                if (j != i && cells[i] == cells[j]) {
                    cells[j] = chance.rollBelow(n);
                    redrawn = true;
                    break;
                }
            }
        }
    }
    return cells;
}

}  // namespace kelvora
