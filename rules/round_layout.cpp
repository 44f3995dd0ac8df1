// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/round_layout.h"

namespace kelvora {

Layout roundLayout(int phase, RandomSource& chance, const ShownSticks& shown) {
    const int n = kRoundPhaseSlots[phase - 1];
    const bool twoSticks = phase >= 4;
    Layout layout;

    int longSlot = 0, shortSlot = 0;
    do {
        longSlot = chance.rollBelow(n);
        shortSlot = chance.rollBelow(n);
    } while (longSlot == shortSlot);

    int longStick = L1;
    const int first15 = chance.rollBelow(15);
    const int second15 = chance.rollBelow(15);
    if (first15 == second15) {
        longStick = Xxl1;
        layout.xxlKind = static_cast<XxlKind>(chance.rollBelow(kXxlKindCount));
    } else {
        longStick = chance.rollBelow(5) == 0 ? Xl1 : L1;
    }

    const int first20 = chance.rollBelow(20);
    const int second20 = chance.rollBelow(20);
    int shortStick = first20 == second20 ? Xs1 : S1;

    if (twoSticks) {
        // This roll turns an "S" into an "M" four times in five. An "XS" keeps
        // its place: both phases pay for it and list it in their prize tables.
        const int sizeRoll = chance.rollBelow(5);
        if (shortStick == S1 && sizeRoll != 0) shortStick = M1;
    }

    ShownSticks onTable = shown;
    auto lay = [&](int stick, int left) {
        layout.sticks.push_back({stick, left});
        onTable[stick] = true;
    };
    for (int slot = 0; slot < n; ++slot) {
        const int left = roundSlotLeft(slot, n);
        if (slot == longSlot) {
            lay(longStick, left);
        } else if (slot == shortSlot) {
            lay(shortStick, left);
        } else {
            for (int filler : kFillers) {
                if (!onTable[filler]) {
                    lay(filler, left);
                    break;
                }
            }
        }
    }
    return layout;
}

}  // namespace kelvora
