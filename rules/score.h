#pragma once

namespace kelvora {

// Scores are doubles holding whole values: every sum, doubling, tripling and
// halving of play is exact and none overflows.
using Score = double;

}  // namespace kelvora
