// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a pick pays in each round phase. An award pays
// roundScoreTimes * R + points, R being the round's points before the draw;
// the Continue that follows adds it to the round.

#include <array>
#include <optional>
#include <string_view>

#include "rules/phases.h"
#include "rules/sticks.h"

namespace kelvora {

struct Award {
    std::string_view text;
    int roundScoreTimes = 0;
    int points = 0;
};

// One round phase's awards, one per kind of stick.
struct PhaseAwards {
    Award plainXxl, roundScoreXxl, extraDrawXxl, xl, l, m, s, xs;
};

// Awards that name a multiplier of the round score add their points first:
// (R + a) * m is paid as (m - 1) * R + m * a, the part the Continue adds.
inline constexpr std::array<PhaseAwards, kRoundPhaseCount> kRoundPhaseAwards{{
    {.plainXxl = {"XXL-stick: +100 points", 0, 100},
     .roundScoreXxl = {"XXL-stick: 50 points + round score x 2", 1, 100},
     .extraDrawXxl = {"XXL-stick: +50 points + 1 extra draw", 0, 50},
     .xl = {"XL-stick: +50 points", 0, 50},
     .l = {"L-stick: +10 points", 0, 10},
     .m = {"M-stick: No points", 0, 0},
     .s = {"S-stick: -1 point", 0, -1},
     .xs = {"XS-stick: -10 points", 0, -10}},
    {.plainXxl = {"XXL-stick: +100 points", 0, 100},
     .roundScoreXxl = {"XXL-stick: +50 points + round score x 2", 1, 100},
     .extraDrawXxl = {"XXL-stick: +48 points + 1 extra draw", 0, 48},
     .xl = {"XL-stick: +48 points", 0, 48},
     .l = {"L-stick: +8 points", 0, 8},
     .m = {"M-stick: No points", 0, 0},
     .s = {"S-stick: -2 points", 0, -2},
     .xs = {"XS-stick: -10 points", 0, -10}},
    {.plainXxl = {"XXL-stick: +100 points", 0, 100},
     .roundScoreXxl = {"XXL-stick: +50 points + round score x 2", 1, 100},
     .extraDrawXxl = {"XXL-stick: +46 points + 1 extra draw", 0, 46},
     .xl = {"XL-stick: +46 points", 0, 46},
     .l = {"L-stick: +6 points", 0, 6},
     .m = {"M-stick: No points", 0, 0},
     .s = {"S-stick: -3 points", 0, -3},
     .xs = {"XS-stick: -10 points", 0, -10}},
    {.plainXxl = {"XXL-stick: +100 points", 0, 100},
     .roundScoreXxl = {"XXL-stick: +50 points + round score x 2", 1, 100},
     .extraDrawXxl = {"XXL-stick: +44 points + 1 extra draw", 0, 44},
     .xl = {"XL-stick: +44 points", 0, 44},
     .l = {"L-stick: +4 points", 0, 4},
     .m = {"M-stick: No points", 0, 0},
     .s = {"S-stick: -4 points", 0, -4},
     .xs = {"XS-stick: -10 points", 0, -10}},
    {.plainXxl = {"XXL-stick: +100 points + round score x 2", 1, 200},
     .roundScoreXxl = {"XXL-stick: +50 points + round score x 3", 2, 150},
     .extraDrawXxl = {"XXL-stick: Round score x 2 + 1 extra draw", 1, 0},
     .xl = {"XL-stick: +40 points + round score x 2", 1, 80},
     .l = {"L-stick: Round score x 2", 1, 0},
     .m = {"M-stick: No points", 0, 0},
     .s = {"S-stick: -10 points", 0, -10},
     .xs = {"XS-stick: -40 points", 0, -40}},
}};

// A rule pays its award when the pick is of its phase and stick and, where
// the rule names them, the draw's XXL kind and the extra draws so far; an
// extra-draw rule then sets the extra draws to extraDrawsAfter.
struct AwardRule {
    int phase = 0;
    int stick = 0;
    std::optional<XxlKind> xxlKind{};
    std::optional<int> extraDraws{};
    std::optional<int> extraDrawsAfter{};
    Award award{};
};

inline constexpr int kRulesPerRoundPhase = 12;

// Each rule is tested in this order and sees what the rules before it
// changed. The extra-draw "XXL" rules test the extra draws for 2, then 1,
// then 0, so that one pick raises them by one at most and a third such
// stick in a phase pays the plain award.
inline constexpr std::array<AwardRule, kRoundPhaseCount * kRulesPerRoundPhase> kRoundAwardRules = [] {
    using enum XxlKind;
    std::array<AwardRule, kRoundPhaseCount * kRulesPerRoundPhase> rules{};
    std::size_t n = 0;
    for (int phase = 1; phase <= kRoundPhaseCount; ++phase) {
        const PhaseAwards& a = kRoundPhaseAwards[phase - 1];
        rules[n++] = {.phase = phase, .stick = Xxl1, .xxlKind = Plain, .award = a.plainXxl};
        rules[n++] = {.phase = phase, .stick = Xxl1, .xxlKind = RoundScore, .award = a.roundScoreXxl};
        rules[n++] = {.phase = phase, .stick = Xxl1, .xxlKind = ExtraDraw, .extraDraws = 2, .award = a.plainXxl};
        rules[n++] = {.phase = phase, .stick = Xxl1, .xxlKind = ExtraDraw, .extraDraws = 1, .extraDrawsAfter = 2,
                      .award = a.extraDrawXxl};
        rules[n++] = {.phase = phase, .stick = Xxl1, .xxlKind = ExtraDraw, .extraDraws = 0, .extraDrawsAfter = 1,
                      .award = a.extraDrawXxl};
        rules[n++] = {.phase = phase, .stick = Xl1, .award = a.xl};
        rules[n++] = {.phase = phase, .stick = L1, .award = a.l};
        rules[n++] = {.phase = phase, .stick = M1, .award = a.m};
        rules[n++] = {.phase = phase, .stick = M2, .award = a.m};
        rules[n++] = {.phase = phase, .stick = M3, .award = a.m};
        rules[n++] = {.phase = phase, .stick = S1, .award = a.s};
        rules[n++] = {.phase = phase, .stick = Xs1, .award = a.xs};
    }
    return rules;
}();
static_assert(kRoundAwardRules.back().phase == kRoundPhaseCount, "every round phase has its twelve rules");

}  // namespace kelvora
