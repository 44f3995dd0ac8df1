// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kelvora {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// A text colour is either a fixed RGB value or the system's button-text
// colour, which only the renderer can resolve.
struct TextColour {
    Rgb rgb;
    bool systemButtonText = false;
    friend constexpr bool operator==(TextColour, TextColour) = default;
};

// The board.
inline constexpr Rgb kBackground{0, 176, 255};
inline constexpr Rgb kBarAndLineGreen{0, 255, 0};  // the hide bars and the board's lines

// Button faces: the Continue buttons of the phases, the two that lead to
// the next round, and the one under "GAME OVER!".
inline constexpr Rgb kPhaseButtonFace{255, 128, 0};
inline constexpr Rgb kNextRoundButtonFace{0, 192, 0};
inline constexpr Rgb kGameOverButtonFace{255, 0, 0};

// Text.
inline constexpr TextColour kButtonText{{0, 0, 0}, true};
inline constexpr TextColour kCurrentPhaseText{{0, 255, 255}, false};  // in the phase list
inline constexpr TextColour kCurrentDrawText{{255, 255, 0}, false};   // in the draw list
inline constexpr TextColour kPanelText{{255, 0, 0}, false};           // the score panel

}  // namespace kelvora
