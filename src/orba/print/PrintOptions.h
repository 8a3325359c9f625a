#pragma once

// Everything the print options window hands to the page layout. The member
// initialisers are the window's "Load Default Settings" values, except the
// title text, which the window fills from the quiz (its title, else its name).
// Texts are Windows-1252 bytes; lengths are in page units (a page is 200 wide).

#include <array>
#include <string>

namespace print {

struct PrintFont {
    std::string name;
    double size = 10; // points
};

// Which part of the printout a font belongs to (the index of the window's
// font rows).
enum class FontPart { Title = 0, Subtitle = 1, StudentBlanks = 2, Body = 3 };

enum class StudentBlanksAlign { Left = 0, Right = 1 };

enum class BlankLineForm {
    AfterEach = 0,  // one blank line after the whole question and answer
    BetweenAndTwo = 1, // one between question and answer, two after
};

enum class AnswerKeyForm {
    AnswersOnly = 0,
    QuestionsAndAnswers = 1,
};

// Left and right margin in page units of margin option 0..9 (0 = the
// printer's own).
inline constexpr std::array<int, 10> MarginByIndex{0, 6, 8, 10, 13, 16, 20, 25, 32, 38};

struct PrintOptions {
    // Header lines: 0 title, 1 subtitle, 2..4 the student blanks.
    std::array<bool, 5> lineOn{true, false, true, true, false};
    std::array<std::string, 5> lineText{
        "", // the quiz title, set by the window
        "",
        "Name: _______________________________________",
        "Date: ______________________    Period: _____",
        "",
    };

    // Fonts indexed by FontPart.
    std::array<PrintFont, 4> fonts{
        PrintFont{"Arial", 20},
        PrintFont{"Arial", 14},
        PrintFont{"Courier New", 9},
        PrintFont{"Courier New", 9},
    };

    StudentBlanksAlign blanksAlign = StudentBlanksAlign::Right;

    int marginIndex = 4;
    int margin = 13; // MarginByIndex[marginIndex]

    BlankLineForm blankLines = BlankLineForm::AfterEach;
    bool wrapIndent = true;

    // Fill-in blank length as quarters of a line, 1..4 (list index + 1).
    int fillInQuarters = 1;
    // Lines left for a flash-card or essay answer, 1..8 (list index + 1).
    int essayLines = 1;

    AnswerKeyForm keyForm = AnswerKeyForm::AnswersOnly;

    int copies = 1; // 1..50
    bool onlyOneAnswerKey = true; // used only when printing both

    const PrintFont &font(FontPart part) const { return fonts[static_cast<int>(part)]; }
};

} // namespace print
