#include "skrib/text/commands/Checking.h"

#include "quizfile/Lines.h"
#include "skrib/text/ScriptText.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace skrib {

namespace {

constexpr std::string_view kEmptyScriptForChecker =
    "You must have a quiz script to work with before running the Script Checker.";
constexpr std::string_view kCheckerConfirmation =
    "The Script Checker will perform automated processes on your\r\n"
    "Quiz Script, removing potential problems with the format of your script.\r\n\r\n"
    "Would you like to continue?";
constexpr std::string_view kLinesRemoved = "Extraneous lines removed.\r\n\r\n";
constexpr std::string_view kDuplicatesCaption = "List Duplicate Questions.";

// The number of lines the line view holds for `text`: none for an empty text,
// otherwise one more than its CR LF pairs (a final CR LF adds an empty line).
// Counted in place, so the checker need not split a 2 MB result again.
long long countLines(std::string_view text)
{
    if (text.empty())
        return 0;
    long long lines = 1;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        ++lines;
    return lines;
}

std::string withoutExtraBlankLines(const std::vector<std::string>& lines)
{
    std::string out;
    std::size_t total = 0;
    for (const auto& line : lines)
        total += line.size() + 2;
    out.reserve(total);

    const std::size_t last = lines.size() - 1;
    bool textSeen = false;
    int blanksSinceText = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only spaces are trimmed: a line holding a tab is text.
        const std::string_view trimmed = quizfile::trimSpaces(lines[i]);
        if (!trimmed.empty()) {
            out.append(trimmed);
            blanksSinceText = 0;
            textSeen = true;
        } else if (textSeen && ++blanksSinceText == 1) {
            // The first blank after text stays, as an empty line.
        } else {
            continue;
        }
        // Only the last line read goes without a line break; when it was
        // dropped, the line before keeps its CR LF.
        if (i != last)
            out.append("\r\n");
    }
    return out;
}

// Windows-1252 upper case of every byte, looked up rather than computed so
// that sorting 50,000 questions stays cheap.
const std::array<unsigned char, 256>& upperTable()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(quizfile::toUpperAnsi(static_cast<char>(b)));
        return t;
    }();
    return table;
}

// Case-insensitive order with ties broken byte for byte, so that lines equal
// byte for byte always end up next to each other ("Abc", "abc", "Abc" would
// otherwise keep the two "Abc" apart).
bool questionBefore(std::string_view a, std::string_view b)
{
    const auto& up = upperTable();
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ua = up[static_cast<unsigned char>(a[i])];
        const unsigned char ub = up[static_cast<unsigned char>(b[i])];
        if (ua != ub)
            return ua < ub;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

} // namespace

std::string lineCountSentence(long long lines)
{
    if (lines <= 0)
        return "There are no lines of text.";
    if (lines == 1)
        return "There is 1 line of text.";
    return "There are " + std::to_string(lines) + " lines of text.";
}

CommandResult deleteExtraBlankLines(const CommandInput& input)
{
    if (input.script.empty())
        return unchanged();
    return newScript(withoutExtraBlankLines(SplitScript(input.script)));
}

CommandResult checkScript(const CommandInput& input)
{
    if (input.script.empty())
        return tellOnly(std::string(kEmptyScriptForChecker));
    if (!input.answer)
        return askFirst(Question::OkCancel, std::string(kCheckerConfirmation));
    if (*input.answer != "OK")
        return unchanged();
    std::string repaired = withoutExtraBlankLines(SplitScript(input.script));
    std::string message(kLinesRemoved);
    message += lineCountSentence(countLines(repaired));
    return newScript(std::move(repaired), std::move(message));
}

CommandResult lineCount(const CommandInput& input) { return tellOnly(lineCountSentence(countLines(input.script))); }

CommandResult listDuplicateQuestions(const CommandInput& input)
{
    if (input.script.empty())
        return tellOnly("No questions, no duplicates.");
    const std::vector<std::string> lines = SplitScript(input.script);
    const FirstQuestion first = FindFirstQuestion(lines);
    if (first.aborted)
        return tellOnly(std::string(kUnclosedPoolMessage));

    // The first question line, then every line that follows an empty one;
    // answers and help comments follow text and are never compared.
    std::vector<std::string_view> questions;
    for (std::size_t i = static_cast<std::size_t>(first.line); i < lines.size(); ++i)
        if (i == static_cast<std::size_t>(first.line) || lines[i - 1].empty())
            questions.emplace_back(lines[i]);
    std::sort(questions.begin(), questions.end(), questionBefore);

    std::string duplicates;
    for (std::size_t i = 1; i < questions.size(); ++i) {
        if (questions[i] == questions[i - 1])
            duplicates.append(questions[i]).append("\r\n");
    }
    if (duplicates.empty())
        return tellOnly("No duplicate questions found.");
    CommandResult result;
    result.resultCaption = kDuplicatesCaption;
    result.resultText = std::move(duplicates);
    return result;
}

} // namespace skrib
