// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The eight phases of a round, numbered as the player meets them: round
// phases 1 to 5, then bonus phases 1 to 3 as phases 6 to 8.

#include <array>
#include <string_view>

namespace kelvora {

inline constexpr int kRoundPhaseCount = 5;
inline constexpr int kPhaseCount = 8;
inline constexpr int kBonusPhase1 = kRoundPhaseCount + 1;
inline constexpr int kBonusPhase2 = kRoundPhaseCount + 2;
inline constexpr int kBonusPhase3 = kRoundPhaseCount + 3;
static_assert(kBonusPhase3 == kPhaseCount);

constexpr bool isRoundPhase(int phase) { return phase >= 1 && phase <= kRoundPhaseCount; }

// The title each phase opens with.
inline constexpr std::array<std::string_view, kPhaseCount> kPhaseTitles{
    "Round phase 1 : 5 sticks", "Round phase 2 : 4 sticks", "Round phase 3 : 3 sticks",
    "Round phase 4 : 2 sticks", "Round phase 5 : Double",   "Bonus phase 1 : Score",
    "Bonus phase 2 : Special",  "Bonus phase 3 : Extra"};

constexpr std::string_view phaseTitle(int phase) { return kPhaseTitles[phase - 1]; }

// A round phase has ten draws, and up to two extra draws that it earns.
inline constexpr int kRegularDraws = 10;
inline constexpr int kMaxExtraDraws = 2;
inline constexpr int kMaxDraws = kRegularDraws + kMaxExtraDraws;

}  // namespace kelvora
