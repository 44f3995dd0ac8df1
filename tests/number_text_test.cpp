// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

// How every label writes a number.

#include <gtest/gtest.h>

#include "rules/number_text.h"

namespace kelvora {
namespace {

TEST(NumberText, WritesEveryWholeValueAsPlainDigitsAfterABlankOrAMinusSign) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, " 0"},
        {-0.0, " 0"},
        {1, " 1"},
        {-1, "-1"},
        {10000, " 10000"},
        {5500, " 5500"},
        {40000, " 40000"},
        {-14, "-14"},
        {9007199254740992.0, " 9007199254740992"},
        {1e20, " 100000000000000000000"},
        {-1e16, "-10000000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace kelvora
