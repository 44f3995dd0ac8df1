// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A draw's layout: which sticks stand on the table and where. Every layout
// stands its sticks in one row at kLayTop, 480 twips apart and centred
// under the hide bar.

#include <array>
#include <vector>

#include "rules/bonus_prizes.h"
#include "rules/sticks.h"

namespace kelvora {

inline constexpr int kSlotPitch = 480;  // twips from one stick's left to the next

struct LaidStick {
    int stick;
    int left;  // twips
    // In bonus phase 2, the prize that lies under the stick.
    BonusPrize prize = BonusPrize::ExtraPoints;
};

struct Layout {
    std::vector<LaidStick> sticks;  // left to right
    // The kind of the draw's "XXL" stick; plain where none is laid.
    XxlKind xxlKind = XxlKind::Plain;
};

// Which sticks already stand on the table, by index.
using ShownSticks = std::array<bool, kStickCount>;

}  // namespace kelvora
