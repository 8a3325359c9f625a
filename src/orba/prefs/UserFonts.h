#pragma once

// The rules of the fonts dialog and of the quiz window's fonts: the four
// rows, their defaults, the style texts, the alignment readings and what the
// dialog stores, in the order it stores it. Pure: no Qt here.

#include "settings/Keys.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace userfonts {

// The rows, indexed as the dialog's control arrays are.
enum Row : int { QuestionRow = 0, HelpCommentRow = 1, ChoicesRow = 2, EssayRow = 3 };
inline constexpr int RowCount = 4;

// Text alignment codes, as stored: 0 left, 1 right, 2 centred.
inline constexpr int AlignLeft = 0;
inline constexpr int AlignRight = 1;
inline constexpr int AlignCentre = 2;

// What one row of the dialog shows: its three boxes and, except for the
// answer check boxes, the selected alignment.
struct FontRow {
    std::string name;
    std::string style; // "Regular", "Bold", "Italic" or "Bold Italic"
    std::string size;  // points, as decimal text
    std::optional<int> alignment;

    friend bool operator==(const FontRow&, const FontRow&) = default;
};
using FontRows = std::array<FontRow, RowCount>;

// The keys of each row as the dialog reads them (its own defaults), and the
// alignment key of the rows that have one.
const keys::FontKeys& dialogFontKeys(int row);
std::optional<Setting<int>> dialogAlignKey(int row);

// The sample texts of the rows.
std::string_view sampleText(int row);

// What a "default" button sets.
FontRow defaultRow(int row);

struct StyleFlags {
    bool bold = false;
    bool italic = false;
};
std::string styleText(bool bold, bool italic);
// The flags of one of the four style texts; nothing for any other text.
std::optional<StyleFlags> styleFlags(std::string_view style);

// A stored alignment as the dialog reads it: "1" and "2" as they are,
// anything else left.
int dialogAlignment(std::string_view stored);
// A stored alignment as the quiz window reads it: outside 0..2 gives
// `outOfRange` (left for the question and essay boxes, centred for help).
int quizAlignment(int stored, int outOfRange);
int quizQuestionAlignment(int stored);
int quizHelpAlignment(int stored);
int quizEssayAlignment(int stored);

// The stored text of an alignment option: "0", "1", anything else "2".
std::string savedAlignment(int selected);

// Every key the dialog stores and its value, in the order it stores them.
std::vector<std::pair<std::string_view, std::string>> savedEntries(const FontRows& rows);

} // namespace userfonts
