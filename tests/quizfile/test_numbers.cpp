/*
 * Checks the text and number helpers from quizfile through input-and-expected-value tables and
 * single assertions: reading a leading number, deciding whether a whole text is numeric, two
 * rounding rules, and percent, zero-padded and short number formatting.
 */
#include "quizfile/Numbers.h"

#include <gtest/gtest.h>

using namespace quizfile;

TEST(Numbers, LeadingNumberTable)
{
    struct Case { const char* text; double value; };
    // leadingNumber reads the longest number at the start after leading spaces: "2e" gives 2
    // because an exponent without digits is not taken, "1:30" stops at the colon, and text with no
    // number gives 0.
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"1.5abc", 1.5}, {"  42", 42}, {"-3", -3}, {"2.70 <SEQQ>", 2.7},
        {".5", 0.5}, {"1e2x", 100}, {"2e", 2}, {"-", 0}, {"1:30", 1}, {"12.", 12},
        {"1e999999", 0}, // would overflow: no number rather than infinity
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
}

TEST(Numbers, NumericTextTable)
{
    struct Case { const char* text; bool numeric; };
    // isNumericText accepts spaces around one optional sign and digits with at most one point, and
    // needs at least one digit, so "." and "+." fail while "1." and ".5" pass.
    const Case cases[] = {
        {"12", true}, {"1.", true}, {".5", true}, {"1.5", true}, {"-3", true}, {"+7", true},
        {" 12 ", true}, {"7 ", true}, {" -.5", true},
        {"", false}, {" ", false}, {".", false}, {"-", false}, {"+.", false}, {"1a", false},
        {"1.2.", false}, {"1 2", false}, {"--1", false}, {"1-", false}, {"a1", false}, {"7 W", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isNumericText(c.text), c.numeric) << '"' << c.text << '"';
}

TEST(Numbers, RoundingRules)
{
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(90.4), 90);
    EXPECT_EQ(roundHalfAway(62.5), 63);
    EXPECT_EQ(roundHalfAway(-62.5), -63);
    // A value far beyond the 64-bit range comes back capped at 9,000,000,000,000,000,000.
    EXPECT_EQ(roundHalfEven(1e300), 9'000'000'000'000'000'000LL);
}

TEST(Numbers, Formatting)
{
    EXPECT_EQ(percentText(3, 4), "75%");
    EXPECT_EQ(percentText(5, 8), "63%"); // 62.5 rounds up
    EXPECT_EQ(percentText(1, 3), "33%");
    EXPECT_EQ(zeroPadded(1, 4), "0001");
    EXPECT_EQ(zeroPadded(9999, 4), "9999");
    EXPECT_EQ(zeroPadded(5, 2), "05");
    // zeroPadded only pads and never cuts a number wider than the width.
    EXPECT_EQ(zeroPadded(123, 2), "123");
    EXPECT_EQ(shortNumberText(2.82), "2.82");
    EXPECT_EQ(shortNumberText(1200), "1200");
    EXPECT_EQ(shortNumberText(1234.5), "1234.5");
}
