/*
 * Gives the fixed tables from which the window is set up: control array sizes, timers, menu
 * entries and two stacking lists, all computed at compile time, beside the function that builds
 * the controls. The size of each control array is repeated in kArraySizes, in the builder's loops
 * and in the stacking lists, so a change to one must be made in all three.
 */
#pragma once

// The window's definition: every control with its design values, the timers,
// the menu and the stacking order of the controls.

#include <array>
#include <string_view>
#include <vector>

#include "game/screen_model.h"

namespace kelvora {

std::vector<Control> buildWindowDefinition();

inline constexpr std::array<int, kControlNameCount> kArraySizes = [] {
    std::array<int, kControlNameCount> sizes{};
    // Every name counts as a single control unless it is set to an array size below.
    sizes.fill(1);
    auto set = [&](ControlName n, int count) { sizes[static_cast<int>(n)] = count; };
    set(ControlName::Pichidebar, 2);
    set(ControlName::Picots, 17);
    set(ControlName::Picchance, 8);
    set(ControlName::Picstick, 18);
    set(ControlName::Pictikku, 6);
    set(ControlName::Lblbonustulos1, 6);
    set(ControlName::Lbldraw, 12);
    set(ControlName::Line1, 5);
    set(ControlName::Lbltilanne, 10);
    set(ControlName::Lbltikkutyyppi, 6);
    set(ControlName::Lblphase, 9);
    return sizes;
}();

struct TimerDefinition {
    TimerName name;
    int interval;
    bool runningAtStart;
};

// Only Tmr1 runs from the start; the phase waits and Tmr2 have to be started during play.
inline constexpr std::array<TimerDefinition, kTimerCount> kTimerDefinitions{{
    {TimerName::Tmrvaihe1, 2000, false}, {TimerName::Tmrvaihe2, 2000, false},
    {TimerName::Tmrvaihe3, 2000, false}, {TimerName::Tmrvaihe4, 2000, false},
    {TimerName::Tmrvaihe5, 2000, false}, {TimerName::Tmrvaihe6, 2000, false},
    {TimerName::Tmrvaihe7, 2000, false}, {TimerName::Tmrvaihe8, 2000, false},
    {TimerName::Tmr2, 15, false},
    {TimerName::Tmr1, 2, true},
}};

struct MenuDefinition {
    MenuName name;
    std::string_view caption;
    std::string_view shortcut;
};

// The ampersand marks the access key: Start takes S, so Stop uses T.
inline constexpr std::array<MenuDefinition, kMenuCount> kMenuDefinitions{{
    {MenuName::mnufile, "&File", ""},
    {MenuName::mnustart, "&Start", "F2"},
    {MenuName::mnustop, "S&top", ""},
    {MenuName::mnuexit, "&Exit", ""},
}};

namespace detail {

// N must equal the number of entries added. One too many fails to compile in these constant
// expressions, but one too few leaves a default entry at the end.
template <std::size_t N>
struct RefList {
    std::array<ControlRef, N> refs{};
    std::size_t size = 0;
    constexpr void add(ControlName n, int index = 0) { refs[size++] = {n, index}; }
    // Both ends are included: 16 down to 0 adds 17 entries.
    constexpr void addDown(ControlName n, int from, int to) {
        for (int i = from; i >= to; --i) add(n, i);
    }
};

}  // namespace detail

// Picture boxes and buttons, uppermost first.
inline constexpr std::array<ControlRef, 62> kPicturesTopDown = [] {
    using enum ControlName;
    detail::RefList<62> l;
    l.add(Cmdgameover);
    l.add(Cmdcontinue5);
    l.add(Cmdcontinue4);
    l.add(Cmdcontinue3);
    // Lies above Cmdcontinue2 and Cmdcontinue and would cover them, so it has to be hidden before
    // either can be used; Picstick_Click does that.
    l.add(Pichidebar, 1);
    l.add(Cmdcontinue2);
    l.addDown(Picots, 16, 0);
    l.add(Picvesk);
    l.add(Piccopyr);
    l.add(Picwritten);
    l.add(Picnuro);
    l.addDown(Picchance, 7, 0);
    l.add(Picchanceots);
    l.add(Cmdcontinue);
    l.add(Pichidebar, 0);
    // Sticks lie beneath the bars so that their length stays hidden. Laid at 4680, even the
    // shortest, 1095 high, reaches 5775, past the bar's top edge at 5640.
    l.addDown(Picstick, 17, 0);
    l.addDown(Pictikku, 5, 0);
    return l.refs;
}();

// Labels and lines, uppermost first.
inline constexpr std::array<ControlRef, 53> kLabelsTopDown = [] {
    using enum ControlName;
    detail::RefList<53> l;
    l.add(Lblvaihe);
    // Entry 0 is missing here because it stacks lower, below Lblgameover.
    l.addDown(Lblbonustulos1, 5, 1);
    l.add(Lblfinal2);
    l.add(Lblfinal1);
    l.add(Lblgameover);
    l.add(Lblbonustulos1, 0);
    l.addDown(Lbldraw, 11, 0);
    l.add(Line1, 4);
    l.add(Line1, 3);
    l.addDown(Lbltilanne, 9, 0);
    l.add(Lbltulos);
    l.addDown(Lbltikkutyyppi, 5, 0);
    l.addDown(Lblphase, 8, 0);
    l.addDown(Line1, 2, 0);
    return l.refs;
}();

}  // namespace kelvora
