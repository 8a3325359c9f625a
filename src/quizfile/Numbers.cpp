/*
 * Parses numbers out of quiz text and formats numbers for display and storage. leadingNumber
 * copies the accepted characters into a string and hands that string to strtod. isNumericText
 * checks the shape of a whole text without converting it. The rounding helpers turn non-finite
 * values into 0. percentText rounds halves away from zero.
 */
#include "quizfile/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quizfile {

double leadingNumber(std::string_view text)
{
    std::size_t i = 0;
    // Leading tabs are skipped here, while isNumericText accepts only spaces.
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number += text[i++];
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        number += text[i++], digits = true;
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            number += text[i++], digits = true;
    }
    // A sign or point with no digit, such as "-." or "+", gives 0.
    if (!digits)
        return 0.0;
    // An exponent counts only when digits follow it ("2e" is 2).
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponent += text[j++];
        bool expDigits = false;
        // The exponent string, with its "e" and any sign, stops at 7 characters; further digits
        // are left unread.
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && exponent.size() < 8)
            exponent += text[j++], expDigits = true;
        if (expDigits)
            number += exponent;
    }
    const double v = std::strtod(number.c_str(), nullptr);
    // An overflowing exponent such as "1e999" gives infinity from strtod, which becomes 0 here.
    return std::isfinite(v) ? v : 0.0;
}

bool isNumericText(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < n; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
    }
    while (i < n && text[i] == ' ')
        ++i;
    return digits && i == n;
}

long long roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Values beyond ±9e18 are clamped so that the cast stays within the range of long long.
    if (value > 9e18)
        return 9'000'000'000'000'000'000LL;
    if (value < -9e18)
        return -9'000'000'000'000'000'000LL;
    // nearbyint rounds in the current floating-point mode, which by default sends halves to the
    // even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<long long>(std::nearbyint(value));
}

long long roundHalfAway(double value)
{
    if (!std::isfinite(value))
        return 0;
    // std::round sends halves away from zero: -2.5 gives -3.
    return static_cast<long long>(std::round(value));
}

std::string percentText(long long part, long long total)
{
    // 5 of 8 gives 62.5, which rounds to 63 and reads "63%".
    return std::to_string(roundHalfAway(100.0 * static_cast<double>(part) / static_cast<double>(total))) + "%";
}

std::string zeroPadded(long long value, int digits)
{
    std::string body = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(body.size()) < digits)
        body.insert(0, static_cast<std::size_t>(digits) - body.size(), '0');
    // The magnitude is padded before the sign goes in front: -5 with 3 digits gives "-005".
    return value < 0 ? "-" + body : body;
}

std::string shortNumberText(double value)
{
    char buf[64];
    // The value is narrowed to float, and to_chars writes the shortest text that reads back to
    // that float: 120.0 gives "120".
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value));
    return std::string(buf, res.ptr);
}

} // namespace quizfile
