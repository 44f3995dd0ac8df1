// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lines of the eight prize-table pictures, one picture per phase, top to
// bottom, and the pitch between them in pixels. The picture generator draws
// the pictures from this table, and a test holds its lines to the awards and
// prizes the game pays.

#include <array>
#include <span>
#include <string_view>

#include "rules/phases.h"

namespace kelvora {

struct PrizeTablePicture {
    int linePitch;  // pixels from one line's letters to the next
    std::array<std::string_view, 10> line;
    int lineCount;
    std::span<const std::string_view> lines() const { return {line.data(), static_cast<std::size_t>(lineCount)}; }
};

inline constexpr std::array<PrizeTablePicture, kPhaseCount> kPrizeTablePictures{{
    {32, {"XXL : Special bonus", "XL : +50 points", "L : +10 points", "M : No points", "S : -1 point", "XS : -10 points"}, 6},
    {32, {"XXL : Special bonus", "XL : +48 points", "L : +8 points", "M : No points", "S : -2 points", "XS : -10 points"}, 6},
    {32, {"XXL : Special bonus", "XL : +46 points", "L : +6 points", "M : No points", "S : -3 points", "XS : -10 points"}, 6},
    {32, {"XXL : Special bonus", "XL : +44 points", "L : +4 points", "M : No points", "S : -4 points", "XS : -10 points"}, 6},
    {32,
     {"XXL : Special bonus + R.score x 2", "XL : 40 points + Round score x 2", "L : Round score x 2", "M : No points",
      "S : -10 points", "XS : -40 points"},
     6},
    {22,
     {"20 000 points", "19 000 points", "18 000 points", "17 000 points", "16 000 points", "15 000 points",
      "14 000 points", "13 000 points", "12 000 points", "11 000 points"},
     10},
    {24,
     {"Double bonus", "Normal bonus", "Half bonus", "Free game - stick", "Round score x 2", "20 000 extra points",
      "Extra bonus round"},
     7},
    {24, {"Free game - stick", "20 000 extra points", "15 000 extra points", "10 000 extra points", "5 000 extra points"}, 5},
}};

}  // namespace kelvora
