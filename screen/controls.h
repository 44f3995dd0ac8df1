// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The names of the window's controls, timers and menu entries, and named
// places in the control arrays whose index means something to the player.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace kelvora {

// In the order of the window's definition.
enum class ControlName : std::uint8_t {
    // Buttons. The Continue of a round-phase draw leads to the next draw, or
    // after the phase's last draw to the next phase's wait.
    GameOverButton,
    NextRoundButton,
    NextRoundForStickButton,  // spends a free-game stick
    ExtraBonusRoundButton,
    NextBonusPhaseButton,
    NextDrawButton,
    // Pictures.
    HideBar,  // the plain bar and the one that asks for a pick
    TitleTile,
    NameCredit,
    CopyrightCredit,
    AuthorsCredit,
    MottoCredit,
    PrizeTable,  // one per phase
    PrizeTableHeading,
    Stick,        // the table sticks
    LegendStick,  // one of each size, at the top right
    // Labels and lines.
    PhaseTitle,
    BonusLabel,
    FinalScore,
    FinalScoreHeading,
    GameOverLabel,
    DrawList,
    BoardLine,
    ScorePanel,
    ResultText,
    LegendLabel,
    PhaseList,
    // Not a control: the number of names above, so that every table by name
    // takes its size from here. Stays last.
    Count,
};
inline constexpr int kControlNameCount = static_cast<int>(ControlName::Count);

// For test output and messages.
inline constexpr std::array<std::string_view, kControlNameCount> kControlNames{
    "GameOverButton", "NextRoundButton", "NextRoundForStickButton", "ExtraBonusRoundButton",
    "NextBonusPhaseButton", "NextDrawButton", "HideBar", "TitleTile", "NameCredit", "CopyrightCredit",
    "AuthorsCredit", "MottoCredit", "PrizeTable", "PrizeTableHeading", "Stick", "LegendStick", "PhaseTitle",
    "BonusLabel", "FinalScore", "FinalScoreHeading", "GameOverLabel", "DrawList", "BoardLine", "ScorePanel",
    "ResultText", "LegendLabel", "PhaseList"};
static_assert(std::ranges::none_of(kControlNames, &std::string_view::empty), "one name per control");
static_assert(kControlNames[static_cast<int>(ControlName::PhaseList)] == "PhaseList", "in the enum's order");

constexpr std::string_view nameOf(ControlName name) { return kControlNames[static_cast<int>(name)]; }

struct ControlRef {
    ControlName name;
    int index = 0;
    friend constexpr bool operator==(ControlRef, ControlRef) = default;
};

// The two hide bars.
inline constexpr ControlRef kPlainBar{ControlName::HideBar, 0};
inline constexpr ControlRef kAskingBar{ControlName::HideBar, 1};

// The score panel: five rows, each a caption above its value.
enum class PanelRow : int { RoundScore, EarlierPoints, RoundNumber, FreeGameSticks, HiScore };
inline constexpr int kPanelRows = 5;
constexpr ControlRef panelCaption(PanelRow row) { return {ControlName::ScorePanel, 2 * static_cast<int>(row)}; }
constexpr ControlRef panelValue(PanelRow row) { return {ControlName::ScorePanel, 2 * static_cast<int>(row) + 1}; }

// The bonus labels: three rows, each a caption above its value.
enum class BonusRow : int { BonusPhase1Result, TotalBonusResult, ExtraBonus };
inline constexpr int kBonusRows = 3;
constexpr ControlRef bonusCaption(BonusRow row) { return {ControlName::BonusLabel, 2 * static_cast<int>(row)}; }
constexpr ControlRef bonusValue(BonusRow row) { return {ControlName::BonusLabel, 2 * static_cast<int>(row) + 1}; }

// The phase list: a heading, then one entry per phase 1 to 8.
inline constexpr ControlRef kPhaseListHeading{ControlName::PhaseList, 0};
constexpr ControlRef phaseEntry(int phase) { return {ControlName::PhaseList, phase}; }
// The draw list: draws 1 to 10, then the two extra draws.
constexpr ControlRef drawEntry(int draw) { return {ControlName::DrawList, draw - 1}; }
// The prize table of each phase 1 to 8.
constexpr ControlRef prizeTable(int phase) { return {ControlName::PrizeTable, phase - 1}; }
constexpr ControlRef stick(int index) { return {ControlName::Stick, index}; }

// The timers: one that ends each phase's wait (phases 1 to 8), the rise of
// a picked stick, and the idle timer that keeps using up random numbers.
enum class TimerName : std::uint8_t {
    PhaseWait1, PhaseWait2, PhaseWait3, PhaseWait4,
    PhaseWait5, PhaseWait6, PhaseWait7, PhaseWait8,
    Rise,
    Idle,
    Count,  // not a timer: the number of timers; stays last
};
inline constexpr int kTimerCount = static_cast<int>(TimerName::Count);
inline constexpr int kPhaseWaitTimers = 8;

constexpr TimerName phaseWaitTimer(int phase) {
    return static_cast<TimerName>(static_cast<int>(TimerName::PhaseWait1) + phase - 1);
}
constexpr int phaseOf(TimerName waitTimer) { return static_cast<int>(waitTimer) - static_cast<int>(TimerName::PhaseWait1) + 1; }

enum class MenuName : std::uint8_t {
    File, Start, Stop, Exit,
    Count,  // not an entry: the number of entries; stays last
};
inline constexpr int kMenuCount = static_cast<int>(MenuName::Count);

}  // namespace kelvora
