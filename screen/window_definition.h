// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's definition: every control with its design values, the timers,
// the menu and the stacking order of the controls.

#include <array>
#include <string_view>
#include <vector>

#include "screen/screen_model.h"

namespace kelvora {

std::vector<Control> buildWindowDefinition();

inline constexpr std::array<int, kControlNameCount> kArraySizes = [] {
    using enum ControlName;
    std::array<int, kControlNameCount> sizes{};
    sizes.fill(1);
    auto set = [&](ControlName n, int count) { sizes[static_cast<int>(n)] = count; };
    set(HideBar, 2);
    set(TitleTile, 17);
    set(PrizeTable, 8);
    set(Stick, 18);
    set(LegendStick, 6);
    set(BonusLabel, 6);
    set(DrawList, 12);
    set(BoardLine, 5);
    set(ScorePanel, 10);
    set(LegendLabel, 6);
    set(PhaseList, 9);
    return sizes;
}();

constexpr int arraySizeOf(ControlName name) { return kArraySizes[static_cast<int>(name)]; }

// True when row i of a table of definitions is the one of name i.
template <typename Table>
constexpr bool inEnumOrder(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (static_cast<std::size_t>(table[i].name) != i) return false;
    return true;
}

struct TimerDefinition {
    TimerName name;
    int interval;  // milliseconds
    bool runningAtStart;
};

// A phase's title shows for one wait; a rise takes one step a tick; the
// idle timer keeps using up random numbers from program start.
inline constexpr int kPhaseWaitMs = 2000;
inline constexpr int kRiseTickMs = 15;
inline constexpr int kIdleTickMs = 2;

inline constexpr std::array<TimerDefinition, kTimerCount> kTimerDefinitions{{
    {TimerName::PhaseWait1, kPhaseWaitMs, false}, {TimerName::PhaseWait2, kPhaseWaitMs, false},
    {TimerName::PhaseWait3, kPhaseWaitMs, false}, {TimerName::PhaseWait4, kPhaseWaitMs, false},
    {TimerName::PhaseWait5, kPhaseWaitMs, false}, {TimerName::PhaseWait6, kPhaseWaitMs, false},
    {TimerName::PhaseWait7, kPhaseWaitMs, false}, {TimerName::PhaseWait8, kPhaseWaitMs, false},
    {TimerName::Rise, kRiseTickMs, false},
    {TimerName::Idle, kIdleTickMs, true},
}};
static_assert(inEnumOrder(kTimerDefinitions), "one definition per timer, in the enum's order");

struct MenuDefinition {
    MenuName name;
    std::string_view caption;
    std::string_view shortcut;
};

inline constexpr std::array<MenuDefinition, kMenuCount> kMenuDefinitions{{
    {MenuName::File, "&File", ""},
    {MenuName::Start, "&Start", "F2"},
    {MenuName::Stop, "S&top", ""},
    {MenuName::Exit, "&Exit", ""},
}};
static_assert(inEnumOrder(kMenuDefinitions), "one definition per menu entry, in the enum's order");

namespace detail {

template <std::size_t N>
struct RefList {
    std::array<ControlRef, N> refs{};
    std::size_t size = 0;
    constexpr void add(ControlName n, int index = 0) { refs[size++] = {n, index}; }
    constexpr void addDown(ControlName n) {
        for (int i = arraySizeOf(n) - 1; i >= 0; --i) add(n, i);
    }
};

}  // namespace detail

// Picture boxes and buttons, uppermost first.
inline constexpr std::array<ControlRef, 62> kPicturesTopDown = [] {
    using enum ControlName;
    detail::RefList<62> l;
    l.add(GameOverButton);
    l.add(NextRoundButton);
    l.add(NextRoundForStickButton);
    l.add(ExtraBonusRoundButton);
    l.add(kAskingBar.name, kAskingBar.index);
    l.add(NextBonusPhaseButton);
    l.addDown(TitleTile);
    l.add(NameCredit);
    l.add(CopyrightCredit);
    l.add(AuthorsCredit);
    l.add(MottoCredit);
    l.addDown(PrizeTable);
    l.add(PrizeTableHeading);
    l.add(NextDrawButton);
    l.add(kPlainBar.name, kPlainBar.index);
    l.addDown(Stick);
    l.addDown(LegendStick);
    if (l.size != l.refs.size()) throw "every picture and button has its place";
    return l.refs;
}();

// Labels and lines, uppermost first.
inline constexpr std::array<ControlRef, 53> kLabelsTopDown = [] {
    using enum ControlName;
    detail::RefList<53> l;
    l.add(PhaseTitle);
    for (int i = 5; i >= 1; --i) l.add(BonusLabel, i);
    l.add(FinalScore);
    l.add(FinalScoreHeading);
    l.add(GameOverLabel);
    l.add(BonusLabel, 0);
    l.addDown(DrawList);
    l.add(BoardLine, 4);
    l.add(BoardLine, 3);
    l.addDown(ScorePanel);
    l.add(ResultText);
    l.addDown(LegendLabel);
    l.addDown(PhaseList);
    for (int i = 2; i >= 0; --i) l.add(BoardLine, i);
    if (l.size != l.refs.size()) throw "every label and line has its place";
    return l.refs;
}();

}  // namespace kelvora
