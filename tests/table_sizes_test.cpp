// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// Tables and the enums and counts they go with, where no static_assert
// beside them holds them together: a row forgotten or an entry added to an
// enum without its row shows here.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "rules/bonus_prizes.h"
#include "rules/bonus_shuffle.h"
#include "rules/phases.h"
#include "rules/prize_table_pictures.h"
#include "rules/sticks.h"
#include "screen/places.h"
#include "screen/screen_model.h"
#include "screen/window_definition.h"

namespace kelvora {
namespace {

using enum ControlName;

// Checks the stick names and stickSize() against each other in both directions: each listed stick
// must report its row's size, and a scan over every stick must find as many of that size as the
// row lists. A stick put under the wrong size breaks the first check, one left out of its row the
// second.
TEST(TableSizes, EachStickNameIsOfItsSizeAndEachSizeHasItsCount) {
    struct Case {
        StickSize size;
        std::vector<int> sticks;
    };
    const Case cases[] = {
        {StickSize::XXL, {Xxl1, Xxl2, Xxl3}}, {StickSize::XL, {Xl1, Xl2, Xl3}},     {StickSize::L, {L1, L2, L3}},
        {StickSize::M, {M1, M2, M3, M4}},     {StickSize::S, {S1, S2, S3}},        {StickSize::XS, {Xs1, Xs2}},
    };
    int named = 0;
    for (const Case& c : cases) {
        for (int s : c.sticks) EXPECT_EQ(stickSize(s), c.size) << "stick " << s;
        int ofSize = 0;
        // The comparison counts as 0 or 1, so the sum is the number of sticks of this size; for M
        // it must come to 4.
        for (int s = 0; s < kStickCount; ++s) ofSize += stickSize(s) == c.size;
        EXPECT_EQ(ofSize, static_cast<int>(c.sticks.size())) << "size " << static_cast<int>(c.size);
        named += static_cast<int>(c.sticks.size());
    }
    // The rows hold 3 + 3 + 3 + 4 + 3 + 2 = 18 names. A stick whose size has no row would pass
    // every check in the loop and shows up only here, as a total below kStickCount.
    EXPECT_EQ(named, kStickCount);
}

TEST(TableSizes, TheCountsOfKindsAndPrizesMatchTheirEnums) {
    // The code of the last entry plus one is the count only while the codes run from 0 without
    // gaps. These two lines name the entry that stands last, so they must change when another one
    // takes that place.
    EXPECT_EQ(static_cast<int>(XxlKind::ExtraDraw) + 1, kXxlKindCount);
    EXPECT_EQ(static_cast<int>(BonusPrize::DoubleRoundScore) + 1, kBonusPhase2Outcomes);
    // bonusPhase2Prize finds a prize's row by its code.
    for (int p = 0; p < kBonusPhase2Outcomes; ++p)
        EXPECT_EQ(static_cast<int>(kBonusPhase2Prizes[p].prize), p) << kBonusPhase2Prizes[p].text;
    for (int n : {kBonusPhase1Outcomes, kBonusPhase2Outcomes, kBonusPhase3Outcomes})
        EXPECT_LE(n, kMaxBonusOutcomes) << "the shuffle holds at most kMaxBonusOutcomes";
}

TEST(TableSizes, EveryPhaseHasATitleAndAPrizeTablePictureWithAllItsLines) {
    for (int phase = 1; phase <= kPhaseCount; ++phase) {
        SCOPED_TRACE(::testing::Message() << "phase " << phase);
        EXPECT_FALSE(phaseTitle(phase).empty());
        const PrizeTablePicture& picture = kPrizeTablePictures[phase - 1];
        ASSERT_GT(picture.lineCount, 0);
        ASSERT_LE(picture.lineCount, static_cast<int>(picture.line.size()));
        for (int i = 0; i < static_cast<int>(picture.line.size()); ++i)
            EXPECT_EQ(picture.line[i].empty(), i >= picture.lineCount) << "line " << i << ": lineCount disagrees";
    }
}

TEST(TableSizes, TheWindowHasOneControlPerStickPhaseDrawAndRow) {
    EXPECT_EQ(arraySizeOf(Stick), kStickCount);
    EXPECT_EQ(arraySizeOf(PrizeTable), kPhaseCount);
    EXPECT_EQ(arraySizeOf(PhaseList), kPhaseCount + 1) << "a heading and one entry per phase";
    EXPECT_EQ(arraySizeOf(DrawList), kMaxDraws);
    // Each panel row takes two controls, one for its caption and one for its value.
    EXPECT_EQ(arraySizeOf(ScorePanel), 2 * kPanelRows);
    EXPECT_EQ(arraySizeOf(BonusLabel), 2 * kBonusRows);
    EXPECT_EQ(arraySizeOf(TitleTile), kTitleTiles);
    // Here the code of XXL is itself the number of legend sticks, without the plus one used for
    // the enums above.
    EXPECT_EQ(arraySizeOf(LegendStick), static_cast<int>(StickSize::XXL));
    EXPECT_EQ(arraySizeOf(LegendLabel), arraySizeOf(LegendStick));
    EXPECT_EQ(kTimerCount, kPhaseWaitTimers + 2) << "the waits, the rise and the idle timer";
    for (int phase = 1; phase <= kPhaseCount; ++phase) EXPECT_EQ(phaseOf(phaseWaitTimer(phase)), phase);
    // The round trip above would also hold if both functions were shifted by the same amount; this
    // ties the last phase to a named timer.
    EXPECT_EQ(phaseWaitTimer(kPhaseCount), TimerName::PhaseWait8);
}

TEST(TableSizes, ThePhaseListRepeatsEachPhasesTitle) {
    // A newly built ScreenModel already carries its captions and pictures, so these tests need no
    // driver and no running game.
    const ScreenModel screen;
    for (int phase = 1; phase <= kPhaseCount; ++phase)
        EXPECT_EQ(screen(phaseEntry(phase)).caption(), " " + std::string(phaseTitle(phase)));
}

TEST(TableSizes, TheDrawListNumbersTheRegularDrawsThenNamesTheExtraOnes) {
    const ScreenModel screen;
    for (int draw = 1; draw <= kRegularDraws; ++draw) {
        const std::string& caption = screen(drawEntry(draw)).caption();
        // std::stoi reads the leading digits and stops at the first other character, so the
        // ordinal ending after the number does not matter. A caption without a leading number
        // makes it throw, which fails the test too.
        EXPECT_EQ(std::stoi(caption), draw) << caption;
        EXPECT_TRUE(caption.ends_with(" draw")) << caption;
    }
    EXPECT_EQ(screen(drawEntry(kRegularDraws + 1)).caption(), "Extra draw");
    EXPECT_EQ(screen(drawEntry(kMaxDraws)).caption(), "2nd extra draw");
}

TEST(TableSizes, EachLegendLabelNamesTheSizeOfTheStickBelowIt) {
    const ScreenModel screen;
    for (int k = 0; k < arraySizeOf(LegendStick); ++k) {
        std::string size = screen(LegendLabel, k).caption();
        // Picture names are in lower case, so a label "XL" must go with "stick-xl". The cast to
        // unsigned char is needed because std::tolower is undefined for negative values other than
        // EOF.
        for (char& ch : size) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(screen(LegendStick, k).picture, "stick-" + size);
    }
}

TEST(TableSizes, EachPhasesPrizeTableControlShowsThePictureDrawnFromItsLines) {
    // The picture generator writes kPrizeTablePictures[i] as "prize-table-i".
    const ScreenModel screen;
    // Phases count from 1 and pictures from 0, so phase 1 must show "prize-table-0".
    for (int phase = 1; phase <= kPhaseCount; ++phase)
        EXPECT_EQ(screen(prizeTable(phase)).picture, "prize-table-" + std::to_string(phase - 1));
}

}  // namespace
}  // namespace kelvora
