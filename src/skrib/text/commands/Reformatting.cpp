#include "skrib/text/commands/Reformatting.h"

#include "quizfile/Lines.h"
#include "quizfile/Numbers.h"
#include "skrib/text/ScriptText.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace skrib {

namespace {

constexpr std::string_view kCrLf = "\r\n";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool isAnswerLetter(char c)
{
    const char up = upperAscii(c);
    return up >= 'A' && up <= 'H';
}

bool isBlank(std::string_view line) { return quizfile::trimSpaces(line).empty(); }

bool startsWithNoCase(std::string_view line, std::string_view prefix)
{
    return line.size() >= prefix.size() && quizfile::equalsNoCase(line.substr(0, prefix.size()), prefix);
}

bool isAnswerLine(std::string_view line) { return startsWithNoCase(line, "ANSWER:"); }

std::size_t outputSize(const std::vector<std::string>& lines, std::size_t perLineExtra)
{
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 2 + perLineExtra;
    return size;
}

// Rebuilds the text line by line: each line's output, then CR LF except after
// the last line read. `before` and `after` say what goes around a line; they
// are told whether it is the last one.
template <typename Before, typename After>
CommandResult rebuild(std::string_view script, std::size_t perLineExtra, Before before, After after)
{
    const std::vector<std::string> lines = SplitScript(script);
    if (lines.empty())
        return unchanged();
    std::string out;
    out.reserve(outputSize(lines, perLineExtra));
    const std::size_t last = lines.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        out.append(before(lines[i], i == last));
        out.append(lines[i]);
        out.append(after(lines[i], i == last));
        if (i != last)
            out.append(kCrLf);
    }
    return newScript(std::move(out));
}

// A numbered line starts with a digit, and its first style character after
// that first one stands second, third or fourth ("1. ", "12) ", "123 ").
bool isNumberedLine(std::string_view line, char style)
{
    if (line.empty() || !isDigit(line[0]))
        return false;
    const std::size_t at = line.find(style, 1);
    return at != std::string_view::npos && at <= 3;
}

CommandResult blankBeforeNumbered(const CommandInput& input, char style)
{
    return rebuild(
        input.script, 2,
        [style](std::string_view line, bool) { return isNumberedLine(line, style) ? kCrLf : std::string_view{}; },
        [](std::string_view, bool) { return std::string_view{}; });
}

// The number in front of a question: the first 3, 2 or 1 characters read as a
// number and are followed by the separator ("12. What" -> "What").
CommandResult removeNumbers(const CommandInput& input, std::string_view separator)
{
    std::vector<std::string> lines = SplitScript(input.script);
    if (lines.empty())
        return unchanged();
    for (auto& line : lines) {
        if (line.size() < 4)
            continue;
        const std::string_view view(line);
        for (std::size_t n = 3; n >= 1; --n) {
            if (quizfile::isNumericText(view.substr(0, n)) && view.substr(n).starts_with(separator)) {
                line.erase(0, n + separator.size());
                break;
            }
        }
    }
    return newScript(JoinScript(lines));
}

// The letter in front of an answer ("b) Rome" -> "Rome"); a "*" in front of the
// letter stays in front of the answer ("*C)Paris" -> "*Paris").
CommandResult removeLetters(const CommandInput& input, char style)
{
    std::vector<std::string> lines = SplitScript(input.script);
    if (lines.empty())
        return unchanged();
    for (auto& line : lines) {
        if (line.size() < 4)
            continue;
        const std::size_t star = line[0] == '*' ? 1 : 0;
        if (!isAnswerLetter(line[star]) || line[star + 1] != style)
            continue;
        // A star needs a fourth character to judge; the line has at least four.
        const std::size_t cut = star + 2 + (line[star + 2] == ' ' ? 1 : 0);
        line.erase(star, cut - star);
    }
    return newScript(JoinScript(lines));
}

// The text of an answer line once its words, commas and spaces are gone:
// "Answer: b, d" -> "BD".
std::string answerLetters(std::string_view line)
{
    std::string rest = quizfile::toUpperAnsi(quizfile::trimSpaces(line));
    for (std::string_view drop : {std::string_view("ANSWER:"), std::string_view("ANS:"), std::string_view(","),
                                  std::string_view(" ")})
        rest = quizfile::replaceAll(rest, drop, "");
    return rest;
}

// One numbered item inside a line: " k. " with its two spaces.
struct NumberedItem {
    unsigned long long value;
    std::size_t lead;  // the space in front of the number
    std::size_t trail; // the space after the "."
};

// Every " k. " in the text with 1 <= k <= high (k written without leading
// zeros), in text order.
std::vector<NumberedItem> findNumberedItems(std::string_view text, unsigned long long high)
{
    std::vector<NumberedItem> items;
    const std::size_t n = text.size();
    for (std::size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at + 1)) {
        std::size_t end = at + 1;
        while (end < n && isDigit(text[end]))
            ++end;
        const std::size_t digits = end - at - 1;
        if (digits == 0 || digits > 19 || text[at + 1] == '0' || end + 1 >= n || text[end] != '.' ||
            text[end + 1] != ' ')
            continue;
        unsigned long long value = 0;
        for (std::size_t i = at + 1; i < end; ++i)
            value = value * 10 + static_cast<unsigned long long>(text[i] - '0');
        if (value <= high)
            items.push_back({value, at, end + 1});
    }
    return items;
}

} // namespace

CommandResult blankBeforeNumberedDot(const CommandInput& input) { return blankBeforeNumbered(input, '.'); }
CommandResult blankBeforeNumberedParen(const CommandInput& input) { return blankBeforeNumbered(input, ')'); }
CommandResult blankBeforeNumberedSpace(const CommandInput& input) { return blankBeforeNumbered(input, ' '); }

CommandResult blankBeforeQLines(const CommandInput& input)
{
    return rebuild(
        input.script, 2,
        [](std::string_view line, bool) {
            return (!line.empty() && upperAscii(line[0]) == 'Q') ? kCrLf : std::string_view{};
        },
        [](std::string_view, bool) { return std::string_view{}; });
}

CommandResult blankAfterHelpLines(const CommandInput& input)
{
    return rebuild(
        input.script, 2, [](std::string_view, bool) { return std::string_view{}; },
        [](std::string_view line, bool) { return (!line.empty() && line[0] == '?') ? kCrLf : std::string_view{}; });
}

// Each pass k = 1..N of "replace every ' k. ' by CR LF 'k. '" only turns a
// leading space into CR LF, so no pass makes a new item; an item is lost when
// a smaller number already took its trailing space, or when an item of the
// same number just before it shared that space (the search goes on after the
// trailing space). Taking the items by (number, position) gives the same text
// in one pass over it, however large N is.
CommandResult splitNumberedWithinLines(const CommandInput& input)
{
    if (!input.answer)
        return askFirst(Question::InputBox, "High end of search?");
    const std::string& answer = *input.answer;
    if (answer.empty())
        return unchanged();
    if (!quizfile::isNumericText(answer))
        return tellOnly("Please type a whole number, such as 50.");
    const long long high = quizfile::roundHalfEven(quizfile::leadingNumber(answer));
    if (high < 1 || input.script.empty())
        return unchanged();

    const std::string_view text = input.script;
    std::vector<NumberedItem> items = findNumberedItems(text, static_cast<unsigned long long>(high));
    std::stable_sort(items.begin(), items.end(),
                     [](const NumberedItem& a, const NumberedItem& b) { return a.value < b.value; });

    std::vector<bool> broken(text.size(), false);
    std::vector<std::size_t> breaks;
    for (std::size_t i = 0; i < items.size();) {
        const unsigned long long value = items[i].value;
        std::size_t resume = 0;
        for (; i < items.size() && items[i].value == value; ++i) {
            const NumberedItem& item = items[i];
            if (item.lead < resume || broken[item.trail])
                continue;
            broken[item.lead] = true;
            breaks.push_back(item.lead);
            resume = item.trail + 1;
        }
    }
    std::sort(breaks.begin(), breaks.end());

    std::string out;
    out.reserve(text.size() + breaks.size());
    std::size_t from = 0;
    for (const std::size_t at : breaks) {
        out.append(text.substr(from, at - from));
        out.append(kCrLf);
        from = at + 1;
    }
    out.append(text.substr(from));
    return newScript(std::move(out));
}

CommandResult removeNumbersDot(const CommandInput& input) { return removeNumbers(input, ". "); }
CommandResult removeNumbersParen(const CommandInput& input) { return removeNumbers(input, ") "); }
CommandResult removeNumbersSpace(const CommandInput& input) { return removeNumbers(input, " "); }

CommandResult removeLettersDot(const CommandInput& input) { return removeLetters(input, '.'); }
CommandResult removeLettersParen(const CommandInput& input) { return removeLetters(input, ')'); }

CommandResult helpLineBeforeEmptyLines(const CommandInput& input)
{
    // The last line is left alone: a text ending in CR LF keeps its final
    // empty line without a "?".
    return rebuild(
        input.script, 3,
        [](std::string_view line, bool last) {
            return (line.empty() && !last) ? std::string_view("?\r\n") : std::string_view{};
        },
        [](std::string_view, bool) { return std::string_view{}; });
}

CommandResult helpAfterAnswerLines(const CommandInput& input)
{
    std::vector<std::string> lines = SplitScript(input.script);
    if (lines.empty())
        return unchanged();
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (isAnswerLine(lines[i - 1]) && !isBlank(lines[i]))
            lines[i].insert(0, 1, '?');
    return newScript(JoinScript(lines));
}

CommandResult convertAnswerStyle(const CommandInput& input)
{
    std::vector<std::string> lines = SplitScript(input.script);
    if (lines.empty())
        return unchanged();
    const FirstQuestion first = FindFirstQuestion(lines);
    if (first.aborted)
        return tellOnly(std::string(kUnclosedPoolMessage));

    // k: the line's place in its block, 1 for the question line, 0 on a blank line.
    int k = 0;
    for (std::size_t i = static_cast<std::size_t>(std::max(first.line, 0)); i < lines.size(); ++i) {
        if (isBlank(lines[i])) {
            k = 0;
            continue;
        }
        ++k;
        if (!isAnswerLine(lines[i]) && !startsWithNoCase(lines[i], "ANS:"))
            continue;
        const std::string letters = answerLetters(lines[i]);
        for (const char c : letters) {
            if (c < 'A' || c > 'H')
                continue;
            // "A" marks the block's second line, "B" its third, ...; only
            // lines between the question and this answer line can take it.
            const int place = c - 'A' + 2;
            if (place >= k)
                continue;
            lines[i - static_cast<std::size_t>(k - place)].insert(0, 1, '*');
        }
        lines[i] = "^" + letters;
        // An answer line ends its question: the line after it starts the
        // next one even without a blank line between, so that pasted
        // questions with no gaps get their marks in their own block.
        k = 0;
    }
    return newScript(JoinScript(lines));
}

} // namespace skrib
