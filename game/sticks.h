#pragma once

#include <array>
#include <string_view>

namespace kelvora {

// Stick sizes on one scale: 1 "XS" up to 6 "XXL".
inline constexpr int kStickCount = 18;

inline constexpr std::array<int, kStickCount> kSticktypeOf{
    6, 6, 6, 5, 5, 5, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 1, 1};

constexpr int sticktypeof(int stickindex) { return kSticktypeOf[stickindex]; }

// Control height in twips of a stick of each sticktype (index 0 unused).
inline constexpr std::array<int, 7> kStickHeight{0, 1095, 1815, 2535, 3375, 4215, 5055};
inline constexpr int kStickWidth = 375;

// Bitmap resource of a stick of each sticktype (index 0 unused).
inline constexpr std::array<std::string_view, 7> kStickPicture{
    "", "stick-xs", "stick-s", "stick-m", "stick-l", "stick-xl", "stick-xxl"};

// Every layout stands its sticks here; a risen stick stands at kRisenTop.
inline constexpr int kLayoutTop = 4680;
inline constexpr int kRisenTop = 480;
inline constexpr int kRiseStep = 120;

}  // namespace kelvora
