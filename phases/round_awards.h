#pragma once

// The awards of the five round phases as rules, twelve per phase, in the
// order in which the scoring tries them. Each amount is k * R + c, with R the
// round's points before the draw.

#include <array>
#include <string_view>

namespace kelvora {

struct Award {
    std::string_view text;
    int k;
    int c;
};

struct AwardRule {
    int phase;
    int stick;
    int xxlkind;        // required kind of the "XXL" stick, or -1
    int extradraws;     // required extradraws, or -1
    int setExtradraws;  // extradraws after the award, or -1 to leave it
    Award award;
};

namespace detail {

struct PhaseAwards {
    Award plainXxl, roundScoreXxl, extraDrawXxl, xl, l, m, s, xs;
};

inline constexpr std::array<PhaseAwards, 5> kPhaseAwards{{
    {{"XXL-stick: +100 points", 0, 100},
     {"XXL-stick: 50 points + round score x 2", 1, 100},
     {"XXL-stick: +50 points + 1 extra draw", 0, 50},
     {"XL-stick: +50 points", 0, 50},
     {"L-stick: +10 points", 0, 10},
     {"M-stick: No points", 0, 0},
     {"S-stick: -1 point", 0, -1},
     {"XS-stick: -10 points", 0, -10}},
    {{"XXL-stick: +100 points", 0, 100},
     {"XXL-stick: +50 points + round score x 2", 1, 100},
     {"XXL-stick: +48 points + 1 extra draw", 0, 48},
     {"XL-stick: +48 points", 0, 48},
     {"L-stick: +8 points", 0, 8},
     {"M-stick: No points", 0, 0},
     {"S-stick: -2 points", 0, -2},
     {"XS-stick: -10 points", 0, -10}},
    {{"XXL-stick: +100 points", 0, 100},
     {"XXL-stick: +50 points + round score x 2", 1, 100},
     {"XXL-stick: +46 points + 1 extra draw", 0, 46},
     {"XL-stick: +46 points", 0, 46},
     {"L-stick: +6 points", 0, 6},
     {"M-stick: No points", 0, 0},
     {"S-stick: -3 points", 0, -3},
     {"XS-stick: -10 points", 0, -10}},
    {{"XXL-stick: +100 points", 0, 100},
     {"XXL-stick: +50 points + round score x 2", 1, 100},
     {"XXL-stick: +44 points + 1 extra draw", 0, 44},
     {"XL-stick: +44 points", 0, 44},
     {"L-stick: +4 points", 0, 4},
     {"M-stick: No points", 0, 0},
     {"S-stick: -4 points", 0, -4},
     {"XS-stick: -10 points", 0, -10}},
    // Multipliers add the named points first: (R + a) * m is stored as
    // (m - 1) * R + m * a, the part that the Continue adds to R.
    {{"XXL-stick: +100 points + round score x 2", 1, 200},
     {"XXL-stick: +50 points + round score x 3", 2, 150},
     {"XXL-stick: Round score x 2 + 1 extra draw", 1, 0},
     {"XL-stick: +40 points + round score x 2", 1, 80},
     {"L-stick: Round score x 2", 1, 0},
     {"M-stick: No points", 0, 0},
     {"S-stick: -10 points", 0, -10},
     {"XS-stick: -40 points", 0, -40}},
}};

}  // namespace detail

// Extra-draw "XXL" rules test extradraws 2, then 1, then 0, so that one
// pick raises it by one at most.
inline constexpr std::array<AwardRule, 60> kRoundAwardRules = [] {
    std::array<AwardRule, 60> rules{};
    std::size_t n = 0;
    for (int phase = 1; phase <= 5; ++phase) {
        const detail::PhaseAwards& a = detail::kPhaseAwards[phase - 1];
        rules[n++] = {phase, 0, 0, -1, -1, a.plainXxl};
        rules[n++] = {phase, 0, 1, -1, -1, a.roundScoreXxl};
        rules[n++] = {phase, 0, 2, 2, -1, a.plainXxl};
        rules[n++] = {phase, 0, 2, 1, 2, a.extraDrawXxl};
        rules[n++] = {phase, 0, 2, 0, 1, a.extraDrawXxl};
        rules[n++] = {phase, 3, -1, -1, -1, a.xl};
        rules[n++] = {phase, 6, -1, -1, -1, a.l};
        rules[n++] = {phase, 9, -1, -1, -1, a.m};
        rules[n++] = {phase, 10, -1, -1, -1, a.m};
        rules[n++] = {phase, 11, -1, -1, -1, a.m};
        rules[n++] = {phase, 13, -1, -1, -1, a.s};
        rules[n++] = {phase, 16, -1, -1, -1, a.xs};
    }
    return rules;
}();

}  // namespace kelvora
