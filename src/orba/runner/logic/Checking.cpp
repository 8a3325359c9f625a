/*
 * Holds the answer-checking rules as pure functions that never touch a widget. Each check takes
 * the eight choice slots and the stored answer (ticks, typed text or drop boxes) and returns a
 * struct saying whether the answer is wrong and what to mark or show. Text helpers strip choice
 * comments and trailing picture tags and turn "[CR]" tags into line breaks. Case-insensitive
 * comparisons upper-case both sides with quizfile::toUpperAnsi.
 */
#include "orba/runner/logic/Checking.h"

#include "quizfile/Grammar.h"
#include "quizfile/Lines.h"

#include <algorithm>

namespace {

constexpr std::string_view kCrLf = "\r\n";

bool endsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::string replaceLineBreakTags(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    // Each pass copies the text up to the next tag and adds a newline, then searches again from
    // just past the tag; "a[CR]b" becomes "a\nb".
    for (std::size_t at = text.find(quizfile::kLineBreak); at != std::string_view::npos;
         at = text.find(quizfile::kLineBreak, from)) {
        out.append(text.substr(from, at - from));
        out += '\n';
        from = at + quizfile::kLineBreak.size();
    }
    out.append(text.substr(from));
    return out;
}

// Every line break as CR LF: the text box gives LF, the expected text is
// built with CR LF.
std::string withCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR is added only before a bare LF: "a\nb" becomes "a\r\nb", while "a\r\nb" is copied
        // unchanged.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

std::string withoutTrailingCrLf(std::string text)
{
    // Only one CR LF pair is removed; "a\r\n\r\n" keeps one.
    if (endsWith(text, kCrLf))
        text.resize(text.size() - 2);
    return text;
}

// The row a drag item belongs in, from the digit that leads its slot; a
// slot without a digit belongs in the first row.
int dragTargetRow(const std::string& slot)
{
    // A leading digit 0..7 gives rows 0..7, so "3Paris" belongs in row 3. checkDragDrop then
    // expects that item in box row + 1.
    if (!slot.empty() && slot[0] >= '0' && slot[0] <= '7')
        return slot[0] - '0';
    return 0;
}

} // namespace

QuestionLayout layoutOfKind(std::string_view kind)
{
    if (kind == quizfile::kFlashCard)
        return QuestionLayout::FlashCard;
    // These comparisons are exact, unlike isTypingKind, which upper-cases the kind first.
    if (kind == quizfile::kBlank || kind == quizfile::kBlankCase)
        return QuestionLayout::Blank;
    if (kind == quizfile::kDragDrop)
        return QuestionLayout::DragDrop;
    if (kind == quizfile::kEssay || kind == quizfile::kEssayCase)
        return QuestionLayout::Essay;
    return QuestionLayout::Choices;
}

bool isTypingKind(std::string_view kind)
{
    const std::string u = quizfile::toUpperAnsi(kind);
    return u == quizfile::kBlank || u == quizfile::kEssay;
}

ChoicesCheck checkChoices(const AnswerSlots& choices, const std::array<bool, 8>& ticked)
{
    ChoicesCheck result;
    for (std::size_t j = 0; j < 8; ++j) {
        // A slot is correct only if it starts with the correct mark, so an empty slot is never
        // correct and ticking it makes the answer wrong. Slots that match keep the None mark.
        const bool correct = !choices[j].empty() && choices[j][0] == quizfile::kCorrectMark;
        if (correct && !ticked[j]) {
            result.wrong = true;
            result.marks[j] = ChoiceMark::ShouldBeChecked;
        } else if (!correct && ticked[j]) {
            result.wrong = true;
            result.marks[j] = ChoiceMark::ShouldBeUnchecked;
        }
    }
    return result;
}

bool hasChoiceComment(const std::string& slot)
{
    // For "Paris<?capital?>" this is true; the "<?" may stand anywhere before the closing "?>".
    return endsWith(slot, "?>") && slot.find("<?") != std::string::npos;
}

std::string withoutChoiceComment(const std::string& slot)
{
    // The slot is cut at the first "<?", so any "<?" in the comment itself stays inside the
    // comment.
    return hasChoiceComment(slot) ? slot.substr(0, slot.find("<?")) : slot;
}

std::string choiceComment(const std::string& slot)
{
    if (!hasChoiceComment(slot))
        return {};
    // For "x<?hi?>": "<?" is at 1, so start is 3; end is 7 - 2 = 5, which gives "hi".
    const std::size_t start = slot.find("<?") + 2;
    const std::size_t end = slot.size() - 2;
    // "<?>" opens and closes on the same question mark.
    return end > start ? slot.substr(start, end - start) : std::string();
}

std::string choiceCaption(int j, const std::string& slot)
{
    std::string text = withoutChoiceComment(slot);
    if (!text.empty() && text[0] == quizfile::kCorrectMark)
        text.erase(0, 1);
    // The letter follows the slot index: j = 0 gives "A) ", and j = 7 gives "H) ".
    return std::string(1, static_cast<char>('A' + j)) + ") " + text;
}

BlankCheck checkBlank(std::string_view kind, const AnswerSlots& choices, const std::string& typed)
{
    BlankCheck result;
    const bool exact = kind == quizfile::kBlankCase;
    const std::string typedUpper = quizfile::toUpperAnsi(typed);
    // Any matching accepted slot clears wrong; empty slots are skipped, so an empty typed answer
    // never matches.
    for (std::size_t k = 0; k < 5; ++k) {
        const std::string& accepted = choices[k];
        if (accepted.empty())
            continue;
        if (exact ? accepted == typed : quizfile::toUpperAnsi(accepted) == typedUpper)
            result.wrong = false;
    }
    if (result.wrong) {
        // The listing stops at the first empty slot, so an accepted answer after a gap is still
        // accepted but not shown.
        for (std::size_t k = 0; k < 5 && !choices[k].empty(); ++k)
            result.shownAnswers.push_back(">" + choices[k]);
    }
    return result;
}

int dragItemCount(const AnswerSlots& choices)
{
    // Counting starts at slot 2, so slots 0 and 1 always count. With slots 0..3 filled and slot 4
    // empty, the count is 4.
    for (int k = 2; k < 8; ++k) {
        if (choices[static_cast<std::size_t>(k)].empty())
            return k;
    }
    return 8;
}

DragDropCheck checkDragDrop(const AnswerSlots& choices, const std::array<std::uint8_t, 9>& dropSlot)
{
    DragDropCheck result;
    result.items = dragItemCount(choices);
    // Items are 1-based: item k's text is slot k - 1, and its drop box is dropSlot[k].
    for (int k = 1; k <= result.items; ++k) {
        const auto item = static_cast<std::size_t>(k);
        const std::string& slot = choices[item - 1];
        const int row = dragTargetRow(slot);
        // 0 means the item was never dropped, so it sits in its home box k + 8. Item "2Rome" is
        // right in box 3 and is listed in box 11.
        const int box = dropSlot[item] == 0 ? k + 8 : dropSlot[item];
        result.inLeftColumn[item] = box >= 1 && box <= 8;
        result.listedIn[item] = row + 9;
        // An empty item (a question with one real item) must not blank out
        // the row listed for the real one.
        if (slot.size() > 1)
            result.listed[static_cast<std::size_t>(row + 9)] = slot.substr(1);
        result.itemRight[item] = box == row + 1;
        if (!result.itemRight[item])
            result.wrong = true;
    }
    return result;
}

bool recordDragBox(std::array<std::uint8_t, 9>& dropSlot, int items, int k, int b)
{
    // Valid targets are the left boxes 1..items and the home boxes 9..items+8.
    const bool row = b >= 1 && b <= items;
    const bool home = b >= 9 && b <= items + 8;
    if (items < 1 || items > 8 || k < 1 || k > items || !(row || home))
        return false;
    // The unset items are filled before item k is written, so item k's new box is never replaced
    // by a home box.
    for (int i = 1; i <= items; ++i) {
        auto& slot = dropSlot[static_cast<std::size_t>(i)];
        if (slot == 0)
            slot = static_cast<std::uint8_t>(i + 8);
    }
    dropSlot[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(b);
    return true;
}

EssayCheck checkEssay(std::string_view kind, const AnswerSlots& choices, const std::string& typed)
{
    EssayCheck result;
    // The expected lines stop at the first empty slot, even if later slots hold text.
    for (const std::string& line : choices) {
        if (line.empty())
            break;
        if (!result.expected.empty())
            result.expected += kCrLf;
        result.expected += line;
    }
    result.shown = typed;
    if (endsWith(result.shown, kCrLf))
        result.shown.resize(result.shown.size() - 2);
    else if (endsWith(result.shown, "\n"))
        result.shown.pop_back();

    // For typed "a\nb\n": withCrLf gives "a\r\nb\r\n", and trimming gives "a\r\nb", which equals
    // the slots "a" and "b" joined.
    const std::string given = withoutTrailingCrLf(withCrLf(typed));
    const std::string& wanted = result.expected;
    result.wrong = kind == quizfile::kEssayCase ? given != wanted
                                                : quizfile::toUpperAnsi(given) != quizfile::toUpperAnsi(wanted);
    return result;
}

std::size_t pictureTagPos(std::string_view text)
{
    const std::size_t n = text.size();
    // Needs '>' last and '.' four places before it. For "<pic.bmp>", n is 9, '.' is at 4, and '<'
    // is at 0, so the result is 1.
    if (n < 5 || text[n - 1] != '>' || text[n - 5] != '.')
        return 0;
    // The rightmost "<" among positions 1..n-5 (1-based).
    const std::size_t at = text.substr(0, n - 5).rfind('<');
    return at == std::string_view::npos ? 0 : at + 1;
}

std::string withoutPictureTag(std::string_view text)
{
    const std::size_t p = pictureTagPos(text);
    // p - 1 is the 0-based '<', so everything before the tag is kept.
    return std::string(p == 0 ? text : text.substr(0, p - 1));
}

std::string pictureTagName(std::string_view text)
{
    const std::size_t p = pictureTagPos(text);
    if (p == 0)
        return {};
    // From just past '<' to just before the final '>': "<pic.bmp>" gives "pic.bmp".
    return std::string(text.substr(p, text.size() - p - 1));
}

std::string shownQuestionText(std::string_view question) { return replaceLineBreakTags(withoutPictureTag(question)); }

std::string helpBoxText(const std::string& help, const AnswerSlots& choices, const std::array<bool, 8>& ticked,
                        bool choicesOnScreen)
{
    std::string text;
    if (choicesOnScreen) {
        // Only ticked slots with a comment contribute, in slot order A..H.
        for (std::size_t j = 0; j < 8; ++j) {
            if (!ticked[j] || !hasChoiceComment(choices[j]))
                continue;
            if (!text.empty())
                text += " | ";
            text += "ANSWER ";
            text += static_cast<char>('A' + j);
            text += ": " + choiceComment(choices[j]);
        }
    }
    if (text.empty() && !help.empty()) {
        // Past the "?" that marks a help line, and before its picture tag.
        const std::string body = withoutPictureTag(help);
        // The first character is dropped as the "?"; a help of just "?" leaves an empty text.
        text = replaceLineBreakTags(body.size() > 1 ? std::string_view(body).substr(1) : std::string_view());
    }
    return text;
}

bool hasHelp(const std::string& help, const AnswerSlots& choices, const std::array<bool, 8>& ticked,
             bool choicesOnScreen)
{
    // Any non-empty help counts, even one whose box text comes out empty.
    if (!help.empty())
        return true;
    if (!choicesOnScreen)
        return false;
    for (std::size_t j = 0; j < 8; ++j) {
        if (ticked[j] && hasChoiceComment(choices[j]))
            return true;
    }
    return false;
}

bool pictureNameStaysInFolder(std::string_view name)
{
    if (name.empty() || name.front() == '/')
        return false;
    std::size_t start = 0;
    // Splits on '/' and checks every part, including an empty last one: "a/../b" is rejected, and
    // "a..b" is accepted.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}
