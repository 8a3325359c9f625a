#pragma once

// How the page layout measures text: widths and line heights in page units
// (the printable area is 200 wide and 280 high). The printer's own font
// metrics measure for real; FixedWidthMeasurer gives every character the same
// width, so layouts can be checked by hand.

#include <string_view>

#include "orba/print/PrintOptions.h"

namespace print {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Printed width of a Windows-1252 text in the font.
    virtual double width(std::string_view text, const PrintFont &font) const = 0;
    // Height of one line of the font (the height of "X").
    virtual double lineHeight(const PrintFont &font) const = 0;
};

class FixedWidthMeasurer final : public TextMeasurer {
public:
    // Every character is charWidthPerPoint x size wide; a line is
    // lineHeightPerPoint x size high. The defaults are close to a 9 point
    // monospaced font on a letter page: 3 units a character, 3.6 a line.
    explicit FixedWidthMeasurer(double charWidthPerPoint = 1.0 / 3, double lineHeightPerPoint = 0.4);

    double width(std::string_view text, const PrintFont &font) const override;
    double lineHeight(const PrintFont &font) const override;

private:
    double charWidthPerPoint_;
    double lineHeightPerPoint_;
};

} // namespace print
