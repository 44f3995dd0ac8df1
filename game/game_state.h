#pragma once

#include <array>
#include <cstdint>

#include "game/sticks.h"

namespace kelvora {

// Codes of the "XXL" stick in a round-phase draw.
enum class Xxlkind : std::int16_t { xxlplain = 0, xxlroundscore = 1, xxlextradraw = 2 };

// The seven prizes of bonus phase 2, as stored in stickprize.
enum class Prizecode : std::int16_t {
    prizeextrapoints = 0,
    prizedoublebonus = 1,
    prizehalfbonus = 2,
    prizenormalbonus = 3,
    prizefreegame = 4,
    prizeextraround = 5,
    prizedoublescore = 6,
};
inline constexpr int kPrizeCount = 7;

// Scores are doubles holding whole values: every sum, doubling, tripling and
// halving of play is exact and none overflows.
using Score = double;

struct GameState {
    std::int16_t pickedstick = 0;
    std::int16_t phasenumber = 0;
    std::int16_t drawnumber = 0;
    std::int16_t extradraws = 0;
    Xxlkind xxlkind = Xxlkind::xxlplain;
    Score drawpoints = 0;
    Score roundscore = 0;
    Score earlierpoints = 0;
    Score bonusresult = 0;
    std::int32_t extrabonus = 0;
    // Held sticks stop counting at the 16-bit limit rather than wrap.
    std::int16_t freegamesticks = 0;
    // A round count wide enough that no game can reach its limit.
    std::int64_t roundnumber = 0;
    // A final score is a score number, so the hi-score is one too: it can
    // take any final score exactly, however large.
    Score hiscore = 0;
    int idleroll = 0;

    std::array<Prizecode, kStickCount> stickprize{};
    std::array<std::int32_t, 11> bonusorder{};
};

}  // namespace kelvora
