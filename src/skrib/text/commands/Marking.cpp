#include "skrib/text/commands/Marking.h"

#include "skrib/text/ScriptText.h"

#include "quizfile/Lines.h"

#include <string>
#include <string_view>
#include <vector>

namespace skrib {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kMarkPrompt = "Mark all lines with specified text:";

bool isMarked(std::string_view line) { return !line.empty() && line[0] == '^'; }
bool isDoubleMarked(std::string_view line) { return line.size() >= 2 && line[0] == '^' && line[1] == '^'; }
bool isBlank(std::string_view line) { return quizfile::trimSpaces(line).empty(); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAnswerLetter(char c) { return (c >= 'A' && c <= 'H') || (c >= 'a' && c <= 'h'); }

// Every line again, with "^" in front of those `marks` picks, CR LF between
// lines. `marks` sees the lines in order, so it may carry state.
template <typename MarkRule>
std::string withMarks(const std::vector<std::string>& lines, std::string_view mark, std::size_t textSize,
                      MarkRule&& marks)
{
    std::string out;
    out.reserve(textSize + lines.size() * mark.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += kCrLf;
        if (marks(lines[i]))
            out += mark;
        out += lines[i];
    }
    return out;
}

// The deleting commands write each kept line with CR LF after it, except the
// line that was the last one read; so a dropped last line leaves the text
// ending in CR LF. `keep` returns how much of the line's front to cut, or
// npos to drop the line.
template <typename KeepRule>
std::string keptLines(const std::vector<std::string>& lines, std::size_t textSize, int& dropped, KeepRule&& keep)
{
    std::string out;
    out.reserve(textSize);
    dropped = 0;
    const std::size_t last = lines.size() - 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t cut = keep(lines[i]);
        if (cut == std::string::npos) {
            ++dropped;
            continue;
        }
        out.append(lines[i], cut);
        if (i != last)
            out += kCrLf;
    }
    return out;
}

constexpr std::size_t kDrop = std::string::npos;

CommandResult markWithText(const CommandInput& input, std::string_view mark, std::string_view double_)
{
    if (input.script.empty())
        return unchanged();
    if (!input.answer)
        return askFirst(Question::InputBox, std::string(kMarkPrompt));
    const std::string& wanted = *input.answer;
    if (wanted.empty())
        return unchanged();
    int marked = 0;
    std::string out = withMarks(SplitScript(input.script), mark, input.script.size(), [&](const std::string& line) {
        const bool hit = line.find(wanted) != std::string::npos;
        marked += hit ? 1 : 0;
        return hit;
    });
    std::string message = std::to_string(marked) + " lines ";
    message.append(double_).append("marked.");
    return newScript(std::move(out), std::move(message));
}

std::string deletedMessage(int dropped) { return std::to_string(dropped) + " lines deleted."; }

} // namespace

CommandResult markLinesWithText(const CommandInput& input) { return markWithText(input, "^", ""); }

CommandResult doubleMarkLinesWithText(const CommandInput& input) { return markWithText(input, "^^", "double "); }

CommandResult deleteMarkedStretches(const CommandInput& input)
{
    if (input.script.empty())
        return unchanged();
    bool inStretch = false;
    int dropped = 0;
    std::string out = keptLines(SplitScript(input.script), input.script.size(), dropped, [&](const std::string& line) {
        // A "^^" line met outside a stretch opens one, like any marked line.
        if (!inStretch && isMarked(line)) {
            inStretch = true;
            return kDrop;
        }
        if (isDoubleMarked(line)) {
            inStretch = false;
            return kDrop;
        }
        return inStretch ? kDrop : std::size_t{0};
    });
    return newScript(std::move(out));
}

CommandResult deleteMarkedLines(const CommandInput& input)
{
    if (input.script.empty())
        return unchanged();
    int dropped = 0;
    std::string out = keptLines(SplitScript(input.script), input.script.size(), dropped,
                                [](const std::string& line) { return isMarked(line) ? kDrop : std::size_t{0}; });
    return newScript(std::move(out), deletedMessage(dropped));
}

CommandResult deleteUnmarkedLines(const CommandInput& input)
{
    if (input.script.empty())
        return unchanged();
    int dropped = 0;
    // A kept line loses one mark, so "^^" lines stay marked once.
    std::string out = keptLines(SplitScript(input.script), input.script.size(), dropped,
                                [](const std::string& line) { return isMarked(line) ? std::size_t{1} : kDrop; });
    return newScript(std::move(out), deletedMessage(dropped));
}

CommandResult deleteAllBlankLines(const CommandInput& input)
{
    if (input.script.empty())
        return unchanged();
    int dropped = 0;
    std::string out = keptLines(SplitScript(input.script), input.script.size(), dropped,
                                [](const std::string& line) { return isBlank(line) ? kDrop : std::size_t{0}; });
    return newScript(std::move(out));
}

CommandResult markNumberedLetteredHelp(const CommandInput& input)
{
    if (input.script.empty())
        return unchanged();
    std::string out = withMarks(SplitScript(input.script), "^", input.script.size(), [](const std::string& line) {
        // A help line is marked whatever follows its "?", also when a ". "
        // stands third or fourth ("? A. Lincoln").
        if (!line.empty() && line[0] == '?')
            return true;
        // Position of the first ". ", counting from 1; 0 when there is none.
        const std::size_t found = line.find(". ");
        const std::size_t p = found == std::string::npos ? 0 : found + 1;
        if (p == 2)
            return isAnswerLetter(line[0]) || isDigit(line[0]);
        if (p == 3 || p == 4) {
            for (std::size_t i = 0; i + 1 < p; ++i)
                if (!isDigit(line[i]))
                    return false;
            return true;
        }
        return false;
    });
    return newScript(std::move(out));
}

CommandResult markArticleLines(const CommandInput& input)
{
    if (input.script.empty())
        return unchanged();
    std::string out = withMarks(SplitScript(input.script), "^", input.script.size(), [](const std::string& line) {
        const std::string start = quizfile::toLowerAscii(std::string_view(line).substr(0, 4));
        return start == "the " || start.starts_with("a ") || start.starts_with("an ");
    });
    return newScript(std::move(out));
}

CommandResult markLinesAfterBlank(const CommandInput& input)
{
    if (input.script.empty())
        return unchanged();
    bool afterBlank = false;
    std::string out = withMarks(SplitScript(input.script), "^", input.script.size(), [&](const std::string& line) {
        const bool mark = afterBlank;
        // A line that got the mark is no longer blank, so a run of blank
        // lines marks every second one and the text line after an even run
        // stays unmarked.
        afterBlank = !mark && isBlank(line);
        return mark;
    });
    return newScript(std::move(out));
}

} // namespace skrib
