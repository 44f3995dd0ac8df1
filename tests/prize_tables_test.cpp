// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// Each number and text a prize table shows has one home: the awards and
// prizes the game pays (round_awards.h, bonus_prizes.h). These tests hold
// the lines of the prize-table pictures (prize_table_pictures.h, which the
// picture generator draws) and the texts of the awards and prizes to those
// rows, so that a change in one place and not the other fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/bonus_prizes.h"
#include "rules/phases.h"
#include "rules/prize_table_pictures.h"
#include "rules/round_awards.h"
#include "rules/round_layout.h"

namespace kelvora {
namespace {

// The two sides of "XL : +50 points" or of "XL-stick: +50 points".
struct Split {
    // Both are views into the text given to split, so that text must outlive the Split.
    std::string_view head, words;
};
// Cuts at the first separator, which goes to neither side: "XL : +50 points" cut at " : " gives
// "XL" and "+50 points". Without the separator there is no result, and the callers assert on that
// before they read a side.
std::optional<Split> split(std::string_view text, std::string_view separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    return Split{text.substr(0, at), text.substr(at + separator.size())};
}

// Words compared as the player reads them: case aside, and a leading "+".
std::string plainWords(std::string_view words) {
    // One plus goes, but a minus stays, so "-10 points" never equals "10 points".
    if (!words.empty() && words.front() == '+') words.remove_prefix(1);
    std::string out(words);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// An amount as the texts write it, with a blank between thousands
// ("20 000"), and the words after it.
struct Amount {
    int value;
    std::string_view rest;
};
// Reads "20 000 points" as 2, then 20, passes the blank because a digit follows, and ends at 20000
// with " points" left over. It reads no sign: a text that starts with "+" or "-" gives no amount,
// so readAward strips the sign first.
std::optional<Amount> leadingAmount(std::string_view text) {
    int value = 0;
    std::size_t i = 0;
    bool digits = false;
    while (i < text.size()) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            value = 10 * value + (text[i] - '0');
            digits = true;
            ++i;
        } else if (text[i] == ' ' && digits && i + 1 < text.size() &&
                   std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            ++i;
        } else {
            break;
        }
    }
    // A text with no number at its start, such as "Free game - stick", is told apart here from one
    // that says 0.
    if (!digits) return std::nullopt;
    return Amount{value, text.substr(i)};
}

// The round-phase prize tables: a line per size, the sizes in this order.
// The "XXL" line stands for the three kinds of "XXL" stick together.
struct SizeLine {
    std::string_view size;
    Award PhaseAwards::*award;  // none for the "XXL" line
};
// Line i of a picture is checked against entry i, so the order here must be the order drawn.
constexpr SizeLine kSizeLines[] = {
    {"XXL", nullptr},          {"XL", &PhaseAwards::xl}, {"L", &PhaseAwards::l},
    {"M", &PhaseAwards::m},    {"S", &PhaseAwards::s},   {"XS", &PhaseAwards::xs},
};

TEST(PrizeTablePictures, EachRoundPhaseLineNamesWhatThatPhasePaysForTheSize) {
    for (int phase = 1; phase <= kRoundPhaseCount; ++phase) {
        SCOPED_TRACE(::testing::Message() << "round phase " << phase);
        const auto lines = kPrizeTablePictures[phase - 1].lines();
        const PhaseAwards& awards = kRoundPhaseAwards[phase - 1];
        ASSERT_EQ(lines.size(), std::size(kSizeLines));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const SizeLine& row = kSizeLines[i];
            const auto line = split(lines[i], " : ");
            ASSERT_TRUE(line) << lines[i];
            EXPECT_EQ(line->head, row.size) << lines[i];
            // The "XXL" line has no single award to compare, and the null member pointer must not
            // be applied below, so the loop moves on after checking the opening words.
            if (!row.award) {
                EXPECT_TRUE(line->words.starts_with("Special bonus")) << lines[i];
                continue;
            }
            const std::string_view text = (awards.*row.award).text;
            const auto award = split(text, "-stick: ");
            ASSERT_TRUE(award) << text;
            EXPECT_EQ(award->head, row.size) << text;
            // Both sides go through plainWords, so "+50 Points" on the picture and "+50 points" in
            // the award agree, while a different number or word does not.
            EXPECT_EQ(plainWords(line->words), plainWords(award->words)) << lines[i] << " | " << text;
        }
    }
}

TEST(PrizeTablePictures, TheBonusPhase1LinesAreItsAmountsHighestFirst) {
    std::vector<BonusAmount> rows(kBonusPhase1Amounts.begin(), kBonusPhase1Amounts.end());
    std::sort(rows.begin(), rows.end(), [](const BonusAmount& a, const BonusAmount& b) { return a.amount > b.amount; });
    std::vector<std::string_view> texts;
    for (const BonusAmount& row : rows) texts.push_back(row.text);
    const auto lines = kPrizeTablePictures[kBonusPhase1 - 1].lines();
    EXPECT_EQ(std::vector<std::string_view>(lines.begin(), lines.end()), texts);
}

TEST(PrizeTablePictures, TheBonusPhase2LinesAreItsSevenPrizesInAnOrderOfTheirOwn) {
    std::vector<std::string_view> texts;
    for (const BonusPhase2Prize& row : kBonusPhase2Prizes) texts.push_back(row.text);
    const auto lines = kPrizeTablePictures[kBonusPhase2 - 1].lines();
    std::vector<std::string_view> shown(lines.begin(), lines.end());
    // With both sides sorted the order no longer counts, but the number of times a text appears
    // still does.
    std::sort(texts.begin(), texts.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, texts);
    // Equal texts are neighbours after the sort. This catches a prize doubled in both places,
    // which the comparison above would let through.
    EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end()) << "a prize listed twice";
}

TEST(PrizeTablePictures, TheBonusPhase3LinesAreItsPrizesInOrder) {
    std::vector<std::string_view> texts;
    for (const BonusPhase3Prize& row : kBonusPhase3Prizes) texts.push_back(row.text);
    const auto lines = kPrizeTablePictures[kBonusPhase3 - 1].lines();
    EXPECT_EQ(std::vector<std::string_view>(lines.begin(), lines.end()), texts);
}

// What an award's text says it pays: points, a multiple of the round score
// and an extra draw, joined by " + ".
struct Written {
    int points = 0;
    int roundScoreMultiple = 1;  // the round score x m, 1 when not named
    bool extraDraw = false;
};

// Takes the text apart term by term, in any order. "Round score x 2 + 40 points" gives multiple 2
// and 40 points; "No points" leaves the defaults; a term it does not know gives no result, so new
// wording fails the test instead of being passed over.
std::optional<Written> readAward(std::string_view words) {
    Written w;
    while (!words.empty()) {
        const auto plus = words.find(" + ");
        // For the last term find returns npos, and substr(0, npos) then takes all that is left;
        // the line below empties words, which ends the loop.
        const std::string_view term = words.substr(0, plus);
        words = plus == std::string_view::npos ? std::string_view{} : words.substr(plus + 3);
        const std::string plain = plainWords(term);
        if (plain == "no points") continue;
        if (plain == "1 extra draw") {
            w.extraDraw = true;
            continue;
        }
        if (plain.starts_with("round score x ")) {
            // "round score x " is 14 characters long. The amount's rest is a view into plain, so
            // it must be used before this pass of the loop ends.
            const auto m = leadingAmount(std::string_view(plain).substr(14));
            if (!m || !m->rest.empty()) return std::nullopt;
            w.roundScoreMultiple = m->value;
            continue;
        }
        const bool negative = plain.starts_with('-');
        const auto a = leadingAmount(std::string_view(plain).substr(negative ? 1 : 0));
        if (!a || (a->rest != " points" && a->rest != " point")) return std::nullopt;
        w.points = negative ? -a->value : a->value;
    }
    return w;
}

TEST(AwardTexts, EveryRoundPhaseAwardPaysWhatItsTextSays) {
    struct Field {
        const char* name;
        Award PhaseAwards::*award;
        std::string_view size;
        bool extraDraw;
    };
    // Three fields share the size "XXL" because their texts start alike; what sets the third apart
    // is that its text must name an extra draw.
    const Field fields[] = {
        {"plain XXL", &PhaseAwards::plainXxl, "XXL", false},
        {"round-score XXL", &PhaseAwards::roundScoreXxl, "XXL", false},
        {"extra-draw XXL", &PhaseAwards::extraDrawXxl, "XXL", true},
        {"XL", &PhaseAwards::xl, "XL", false},
        {"L", &PhaseAwards::l, "L", false},
        {"M", &PhaseAwards::m, "M", false},
        {"S", &PhaseAwards::s, "S", false},
        {"XS", &PhaseAwards::xs, "XS", false},
    };
    for (int phase = 1; phase <= kRoundPhaseCount; ++phase) {
        for (const Field& f : fields) {
            const Award& award = kRoundPhaseAwards[phase - 1].*f.award;
            SCOPED_TRACE(::testing::Message() << "round phase " << phase << ", " << f.name << ": " << award.text);
            const auto text = split(award.text, "-stick: ");
            ASSERT_TRUE(text);
            EXPECT_EQ(text->head, f.size);
            const auto written = readAward(text->words);
            ASSERT_TRUE(written) << "a text this test cannot read";
            // (R + a) * m is paid as (m - 1) * R + m * a.
            EXPECT_EQ(award.roundScoreTimes, written->roundScoreMultiple - 1);
            // With m = 2 and a = 40 the row must hold roundScoreTimes 1 and points 80: a round
            // score of 188 gains 188 + 80 and becomes 456. With m = 1 the points are the written
            // ones.
            EXPECT_EQ(award.points, written->roundScoreMultiple * written->points);
            EXPECT_EQ(written->extraDraw, f.extraDraw);
        }
    }
}

TEST(PrizeTexts, EveryBonusAmountWrittenInATextIsTheAmountOfItsRow) {
    for (const BonusAmount& row : kBonusPhase1Amounts) {
        const auto a = leadingAmount(row.text);
        ASSERT_TRUE(a) << row.text;
        EXPECT_EQ(a->value, row.amount) << row.text;
        EXPECT_EQ(a->rest, " points") << row.text;
    }
    for (const BonusPhase2Prize& row : kBonusPhase2Prizes) {
        const auto a = leadingAmount(row.text);
        EXPECT_EQ(row.extraBonus, a ? a->value : 0) << row.text;
        if (a) {
            EXPECT_EQ(a->rest, " extra points") << row.text;
        }
    }
    for (const BonusPhase3Prize& row : kBonusPhase3Prizes) {
        const auto a = leadingAmount(row.text);
        EXPECT_EQ(row.extraBonus, a ? a->value : 0) << row.text;
        if (a) {
            EXPECT_EQ(a->rest, " extra points") << row.text;
        }
        EXPECT_EQ(row.freeGameStick, row.text == "Free game - stick") << row.text;
        // The two flags must differ, so a row with neither a stick nor points fails as well.
        EXPECT_NE(row.freeGameStick, row.extraBonus > 0) << row.text << ": a stick or points, never both";
    }
}

TEST(PrizeTexts, InBonusPhase1TheLongerTheStickTheHigherTheAmount) {
    // Rows with equal amounts are not compared, and two different amounts may share a stick size;
    // what fails is a higher amount on a smaller stick.
    for (const BonusAmount& a : kBonusPhase1Amounts)
        for (const BonusAmount& b : kBonusPhase1Amounts)
            if (a.amount > b.amount) {
                EXPECT_GE(stickSize(a.stick), stickSize(b.stick)) << a.text << " | " << b.text;
            }
}

TEST(PhaseTitles, EachRoundPhaseTitleCountsTheSticksItsLayoutLaysAndTheBonusPhasesFollow) {
    // Round phase 5 is titled for what it pays ("Double") instead.
    for (int phase = 1; phase <= kRoundPhaseCount; ++phase) {
        const std::string_view title = phaseTitle(phase);
        SCOPED_TRACE(title);
        ASSERT_TRUE(title.starts_with("Round phase " + std::to_string(phase) + " : "));
        // Skips the three characters of " : ", which the assertion above has shown to be there.
        // "Round phase 2 : 4 sticks" yields 4 and " sticks".
        const auto sticks = leadingAmount(title.substr(title.find(" : ") + 3));
        if (!sticks) {
            EXPECT_EQ(title.substr(title.find(" : ") + 3), "Double");
            continue;
        }
        EXPECT_EQ(sticks->rest, " sticks");
        EXPECT_EQ(sticks->value, kRoundPhaseSlots[phase - 1]);
    }
    // k is the number in the title and kRoundPhaseCount + k the phase: the first phase after the
    // round phases is "Bonus phase 1".
    for (int k = 1; k <= kPhaseCount - kRoundPhaseCount; ++k)
        EXPECT_TRUE(phaseTitle(kRoundPhaseCount + k).starts_with("Bonus phase " + std::to_string(k) + " : "))
            << phaseTitle(kRoundPhaseCount + k);
}

}  // namespace
}  // namespace kelvora
