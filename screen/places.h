// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the title tiles and the credit pictures stand: in a row across the
// title screen, and down the left strip and in the right column on the
// game's board. The tiles come in three groups of 11, 4 and 2, which spell
// the title's three words: 480 twips apart within a group and 960 between
// groups.

#include <array>

#include "screen/controls.h"

namespace kelvora {

inline constexpr int kTitleTiles = 17;
inline constexpr std::array<int, 3> kTileGroups{11, 4, 2};

// Place i along a row or column of tiles that starts at `first`.
constexpr int tilePlace(int first, int i) {
    int at = first, tile = 0;
    for (int group : kTileGroups) {
        for (int k = 0; k < group; ++k, ++tile) {
            if (tile == i) return at;
            at += 480;
        }
        at += 480;
    }
    return at;
}

inline constexpr int kTitleRowTop = 2740;
constexpr int titleTileLeft(int i) { return tilePlace(900, i); }
inline constexpr int kBoardTileLeft = 120;
constexpr int boardTileTop(int i) { return tilePlace(360, i); }

static_assert(titleTileLeft(10) == 5700 && titleTileLeft(11) == 6660 && titleTileLeft(16) == 9540);
static_assert(boardTileTop(10) == 5160 && boardTileTop(11) == 6120 && boardTileTop(16) == 9000);

struct CreditPlaces {
    ControlName credit;
    int titleLeft, titleTop;
    int boardLeft, boardTop;
};

inline constexpr std::array<CreditPlaces, 4> kCreditPlaces{{
    {ControlName::CopyrightCredit, 4460, 5200, 8400, 6480},
    {ControlName::NameCredit, 4460, 5700, 8400, 6960},
    {ControlName::AuthorsCredit, 3960, 6800, 7920, 8160},
    {ControlName::MottoCredit, 3960, 7300, 7920, 8640},
}};

}  // namespace kelvora
