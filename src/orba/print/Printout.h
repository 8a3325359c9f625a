#pragma once

// A laid-out printout: pages of positioned texts in page units, ready for a
// painter. Nothing here knows about printers.

#include <string>
#include <vector>

#include "orba/print/PrintOptions.h"

namespace print {

inline constexpr double PageWidth = 200;
inline constexpr double PageHeight = 280;
inline constexpr double TopOfText = 15;
inline constexpr double BlockLimit = 265; // blocks start only where they fit above this
inline constexpr double FooterY = 270;    // the page number line

// One text drawn with its top-left corner at (x, y) in the font.
struct TextOp {
    double x = 0;
    double y = 0;
    std::string text;
    PrintFont font;
};

enum class Section { Test, AnswerKey };

struct Page {
    Section section = Section::Test;
    int copy = 1; // 1-based copy the page belongs to
    std::vector<TextOp> ops;
};

struct Printout {
    std::vector<Page> pages;
};

} // namespace print
