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

inline constexpr Rgb kBackground{0, 176, 255};
inline constexpr Rgb kBoardGreen{0, 255, 0};
inline constexpr Rgb kOrangeFace{255, 128, 0};
inline constexpr Rgb kGreenFace{0, 192, 0};
inline constexpr Rgb kRedFace{255, 0, 0};

inline constexpr TextColour kButtonText{{0, 0, 0}, true};
inline constexpr TextColour kCyan{{0, 255, 255}, false};
inline constexpr TextColour kYellow{{255, 255, 0}, false};
inline constexpr TextColour kRedText{{255, 0, 0}, false};

}  // namespace kelvora
