/*
 * Width scales with character count and font size only: with the defaults, a 9 point font gives 3
 * units a character, so "Name" is 12 wide, and 3.6 a line.
 */
#include "orba/print/TextMeasurer.h"

namespace print {

FixedWidthMeasurer::FixedWidthMeasurer(double charWidthPerPoint, double lineHeightPerPoint)
    : charWidthPerPoint_(charWidthPerPoint), lineHeightPerPoint_(lineHeightPerPoint)
{
}

double FixedWidthMeasurer::width(std::string_view text, const PrintFont &font) const
{
    return static_cast<double>(text.size()) * charWidthPerPoint_ * font.size;
}

double FixedWidthMeasurer::lineHeight(const PrintFont &font) const
{
    return lineHeightPerPoint_ * font.size;
}

} // namespace print
