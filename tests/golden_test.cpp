// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// Golden files pin what the program's own generator lays out: a Driver on
// LcgSource from its fixed start state, as the program plays, with F2
// pressed after a given idle spell. Each file holds the driver's dump() of
// a screen and a few game values as readable text, so that a change to
// chance, to a layout or to the flow of a game shows as a diff of these
// files.
//
// After a deliberate change, rewrite them with
//
//     KELVORA_UPDATE_GOLDEN=1 build/tests/kelvora_core_tests --gtest_filter='RealGenerator.*'
//
// (or KELVORA_UPDATE_GOLDEN=1 ctest -R RealGenerator in the build tree).
// The run rewrites every file under tests/golden/ and fails, naming the
// files it rewrote, so that an update is never silent. Run the tests again
// without the variable, read the diff (git diff tests/golden) and commit the
// files with the change.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/test_driver.h"
#include "rules/number_text.h"
#include "rules/phases.h"

namespace kelvora::testing {
namespace {

using enum ControlName;

// The idle spells before F2 that the files pin, in milliseconds.
constexpr int kIdleSpells[] = {0, 1234};

bool updating() {
    const char* update = std::getenv("KELVORA_UPDATE_GOLDEN");
    return update && *update && std::string(update) != "0";
}

// Compares a text with its golden file, or rewrites the file when asked to.
void expectGolden(const std::string& name, const std::string& actual) {
    const std::string path = std::string(KELVORA_GOLDEN_DIR) + "/" + name;
    std::string expected;
    bool found = false;
    if (std::ifstream in{path, std::ios::binary}) {
        std::ostringstream text;
        text << in.rdbuf();
        expected = text.str();
        found = true;
    }
    if (updating()) {
        std::ofstream out{path, std::ios::binary | std::ios::trunc};
        out << actual;
        ASSERT_TRUE(out.good()) << "could not write " << path;
        ADD_FAILURE() << "rewrote " << path << (found && expected == actual ? " (unchanged)" : " (changed)")
                      << "; run again without KELVORA_UPDATE_GOLDEN";
        return;
    }
    ASSERT_TRUE(found) << path << " is missing; write it with KELVORA_UPDATE_GOLDEN=1 (see golden_test.cpp)";
    if (actual == expected) return;
    // The first line that differs, and the whole text beside the file for a
    // diff.
    std::istringstream want(expected), got(actual);
    std::string wantLine, gotLine;
    int line = 1;
    while (true) {
        const bool moreWanted = static_cast<bool>(std::getline(want, wantLine));
        const bool moreGot = static_cast<bool>(std::getline(got, gotLine));
        if (!moreWanted) wantLine = "(end of file)";
        if (!moreGot) gotLine = "(end of text)";
        if (wantLine != gotLine || (!moreWanted && !moreGot)) break;
        ++line;
    }
    const std::filesystem::path actualPath = std::filesystem::temp_directory_path() / ("kelvora-" + name);
    std::ofstream{actualPath, std::ios::binary | std::ios::trunc} << actual;
    ADD_FAILURE() << path << " differs from line " << line << " on:\n"
                  << "  golden: " << wantLine << "\n"
                  << "  now:    " << gotLine << "\n"
                  << "The whole text is in " << actualPath.string() << "; see all of it with\n"
                  << "  diff -u " << path << ' ' << actualPath.string() << "\n"
                  << "If the change is meant, rewrite the files with KELVORA_UPDATE_GOLDEN=1 (see golden_test.cpp).";
}

// The program's generator from its start state, F2 after the idle spell.
Driver startedAfter(int idleMs) {
    Driver d(std::make_unique<LcgSource>());
    d.advance(idleMs);
    EXPECT_TRUE(d.pressF2());
    return d;
}

const char* nameOfKind(XxlKind kind) {
    switch (kind) {
    case XxlKind::Plain: return "plain";
    case XxlKind::RoundScore: return "round score";
    case XxlKind::ExtraDraw: return "extra draw";
    }
    return "?";
}

// "round phase 3" or "bonus phase 2", as the phase list names them.
std::string phaseName(int phase) {
    if (isRoundPhase(phase)) return "round phase " + std::to_string(phase);
    return "bonus phase " + std::to_string(phase - kRoundPhaseCount);
}

std::string gameValues(const Driver& d) {
    const GameState& s = d.state();
    std::ostringstream out;
    out << "time " << d.now() << " ms\n"
        << "round " << s.roundNumber << ", " << phaseName(s.phase) << ", draw " << s.draw << ", extra draws "
        << s.extraDraws << ", XXL kind " << nameOfKind(s.xxlKind) << '\n'
        << "round score" << numberText(s.roundScore) << ", earlier points" << numberText(s.earlierPoints)
        << ", bonus result" << numberText(s.bonusResult) << ", extra bonus" << numberText(s.extraBonus)
        << ", free-game sticks" << numberText(s.freeGameSticks) << ", hi-score" << numberText(s.hiScore) << '\n';
    return out.str();
}

TEST(RealGenerator, TheFirstLayoutAfterF2IsPinned) {
    for (int idleMs : kIdleSpells) {
        SCOPED_TRACE(::testing::Message() << "F2 after " << idleMs << " ms");
        Driver d = startedAfter(idleMs);
        d.advance(kPhaseWaitMs);
        std::ostringstream text;
        text << "# The first layout: F2 after " << idleMs << " ms of idle time, then the round phase 1 wait.\n"
             << "# Written by tests/golden_test.cpp with KELVORA_UPDATE_GOLDEN=1.\n"
             << gameValues(d) << '\n'
             << d.dump();
        expectGolden("first-layout-after-" + std::to_string(idleMs) + "ms.txt", text.str());
    }
}

// The buttons the player presses to go on, as they show.
constexpr ControlName kWaysOn[] = {NextDrawButton, NextBonusPhaseButton, ExtraBonusRoundButton,
                                   NextRoundForStickButton, NextRoundButton};

TEST(RealGenerator, AGamePlayedByAFixedPolicyEndsAsPinned) {
    // The policy: pick the rightmost shown stick that can be picked, press
    // the Continue button that shows, wait out each phase's timer; until
    // "GAME OVER!" shows. The player looks at each result until kLookMs
    // after the pick, so the idle numbers used up before the next layout do
    // not hang on the rise's length, which the rise's own tests pin.
    constexpr int kMostSteps = 20000;
    constexpr std::int64_t kLookMs = 2500;
    for (int idleMs : kIdleSpells) {
        SCOPED_TRACE(::testing::Message() << "F2 after " << idleMs << " ms");
        Driver d = startedAfter(idleMs);
        std::ostringstream log;
        int steps = 0;
        for (; !d.shown(GameOverLabel); ++steps) {
            ASSERT_LT(steps, kMostSteps) << "the game never ended\n" << gameValues(d) << d.dump();
            bool pressed = false;
            for (ControlName button : kWaysOn) {
                if (!d.shown(button)) continue;
                if (button != NextDrawButton) log << "  " << nameOf(button) << '\n';
                ASSERT_TRUE(d.click(button));
                pressed = true;
                break;
            }
            if (pressed) continue;
            std::vector<int> pickable;
            for (int s : d.shownSticks())
                if (d.control(stick(s)).enabled()) pickable.push_back(s);
            if (!pickable.empty()) {
                const GameState& s = d.state();
                log << "round " << s.roundNumber << ", " << phaseName(s.phase);
                if (isRoundPhase(s.phase)) log << ", draw " << s.draw;
                log << ": " << stickName(pickable.back()) << " of";
                for (int laid : d.shownSticks()) log << ' ' << stickName(laid);
                const std::int64_t picked = d.now();
                d.pick(pickable.back());
                log << " -> " << d.caption(ResultText) << '\n';
                ASSERT_LE(d.now(), picked + kLookMs) << "the rise outlasts the player's look";
                d.advance(picked + kLookMs - d.now());
                continue;
            }
            const auto due = d.events().nextDue();
            ASSERT_TRUE(due) << "no way on\n" << d.dump();
            d.advance(*due - d.now());
        }
        std::ostringstream text;
        text << "# A game played by a fixed policy: F2 after " << idleMs << " ms of idle time, then always\n"
             << "# the rightmost stick that can be picked, looked at until " << kLookMs << " ms after the pick,\n"
             << "# the Continue that shows and each phase's wait, until GAME OVER! shows.\n"
             << "# Written by tests/golden_test.cpp with KELVORA_UPDATE_GOLDEN=1.\n"
             << "\n" << log.str() << "\n"
             << "GAME OVER! after " << steps << " steps\n"
             << gameValues(d) << '\n'
             << d.dump();
        ASSERT_TRUE(d.click(GameOverButton));
        text << "\nafter its Continue: final score \"" << d.caption(FinalScore) << "\", hi-score"
             << numberText(d.state().hiScore) << '\n';
        expectGolden("game-after-" + std::to_string(idleMs) + "ms.txt", text.str());
    }
}

}  // namespace
}  // namespace kelvora::testing
