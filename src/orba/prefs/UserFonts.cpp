/*
 * Maps each of the four font rows to its settings keys, default values and sample text, and
 * converts between the style and alignment texts of the dialog and what the store holds.
 * savedEntries walks the rows through dialogFontKeys, dialogAlignKey and savedAlignment to list
 * key and value pairs in storing order. The quiz-side alignment readers replace numbers outside
 * 0..2 with each box's fallback, while the dialog reader takes any unknown text as left.
 */
#include "orba/prefs/UserFonts.h"

namespace userfonts {

namespace {

constexpr std::array<std::string_view, RowCount> kSamples{
    "Sample question window text", "Sample help comment text", "A) Sample multiple choice text",
    "Sample essay question text"};

// Guards sampleText against indexing outside the four samples; a negative row or one of 4 and
// above gives empty text.
bool validRow(int row) { return row >= 0 && row < RowCount; }

} // namespace

const keys::FontKeys& dialogFontKeys(int row)
{
    // Any row outside the three named cases, out-of-range numbers included, gets the question
    // row's keys.
    switch (row) {
    case HelpCommentRow: return keys::fontsDialog::HelpComment;
    case ChoicesRow: return keys::fontsDialog::chk;
    case EssayRow: return keys::fontsDialog::Essay;
    default: return keys::fontsDialog::Question;
    }
}

std::optional<Setting<int>> dialogAlignKey(int row)
{
    // The choices row has no alignment key, so it and any unknown row give none.
    switch (row) {
    case QuestionRow: return keys::fontsDialog::QuestionAlign;
    case HelpCommentRow: return keys::fontsDialog::HelpAlign;
    case EssayRow: return keys::fontsDialog::EssayAlign;
    default: return std::nullopt;
    }
}

std::string_view sampleText(int row) { return validRow(row) ? kSamples[static_cast<std::size_t>(row)] : ""; }

FontRow defaultRow(int row)
{
    switch (row) {
    case QuestionRow: return {"Tahoma", "Regular", "14", AlignLeft};
    case HelpCommentRow: return {"Courier New", "Bold", "12", AlignCentre};
    // The choices default carries no alignment, in step with its missing alignment key.
    case ChoicesRow: return {"Tahoma", "Bold", "8", std::nullopt};
    case EssayRow: return {"Courier New", "Bold", "12", AlignLeft};
    // An unknown row gives an empty name, style and size and no alignment.
    default: return {};
    }
}

std::string styleText(bool bold, bool italic)
{
    if (bold && italic)
        return "Bold Italic";
    if (bold)
        return "Bold";
    return italic ? "Italic" : "Regular";
}

// Matches are exact and case-sensitive: "bold" gives nothing.
std::optional<StyleFlags> styleFlags(std::string_view style)
{
    if (style == "Regular")
        return StyleFlags{false, false};
    if (style == "Bold")
        return StyleFlags{true, false};
    if (style == "Italic")
        return StyleFlags{false, true};
    if (style == "Bold Italic")
        return StyleFlags{true, true};
    return std::nullopt;
}

int dialogAlignment(std::string_view stored)
{
    // Any other text, such as "0", "" or "3", reads as left.
    if (stored == "1")
        return AlignRight;
    if (stored == "2")
        return AlignCentre;
    return AlignLeft;
}

// Stored 5 for help gives centred (2), stored -1 for the question gives left (0); values 0..2 pass
// through unchanged.
int quizAlignment(int stored, int outOfRange) { return stored < AlignLeft || stored > AlignCentre ? outOfRange : stored; }
int quizQuestionAlignment(int stored) { return quizAlignment(stored, AlignLeft); }
int quizHelpAlignment(int stored) { return quizAlignment(stored, AlignCentre); }
int quizEssayAlignment(int stored) { return quizAlignment(stored, AlignLeft); }

std::string savedAlignment(int selected)
{
    if (selected == AlignLeft)
        return "0";
    // Any value other than left or right, unknown ones included, saves as centred.
    return selected == AlignRight ? "1" : "2";
}

std::vector<std::pair<std::string_view, std::string>> savedEntries(const FontRows& rows)
{
    std::vector<std::pair<std::string_view, std::string>> out;
    // The question, help and essay rows come first, each with its alignment;
    // the answer check boxes last.
    for (int row : {QuestionRow, HelpCommentRow, EssayRow, ChoicesRow}) {
        const FontRow& r = rows[static_cast<std::size_t>(row)];
        if (const auto align = dialogAlignKey(row))
            out.emplace_back(align->key, savedAlignment(r.alignment.value_or(AlignCentre)));
        const keys::FontKeys& k = dialogFontKeys(row);
        out.emplace_back(k.name.key, r.name);
        out.emplace_back(k.size.key, r.size);
        // Bold is any style starting with "Bold" and italic any containing "Italic", so "Bold
        // Italic" stores "-1" for both; with four rows the list holds 19 entries, five per aligned
        // row and four for the choices.
        out.emplace_back(k.bold.key, r.style.starts_with("Bold") ? "-1" : "0");
        out.emplace_back(k.italic.key, r.style.find("Italic") != std::string::npos ? "-1" : "0");
    }
    return out;
}

} // namespace userfonts
