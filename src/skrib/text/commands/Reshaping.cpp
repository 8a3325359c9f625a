#include "skrib/text/commands/Reshaping.h"

#include "quizfile/Lines.h"
#include "skrib/text/ScriptText.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace skrib {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr char kMark = '^';
constexpr std::string_view kBlank = "_______";

bool isBlank(std::string_view line) { return quizfile::trimSpaces(line).empty(); }

bool isMarked(std::string_view line) { return !line.empty() && line.front() == kMark; }

bool isAnswerLetter(char c) { return (c >= 'A' && c <= 'H') || (c >= 'a' && c <= 'h'); }

// Builds the joined script one output line at a time. Lone CRs never reach
// the output, but the joining rules look at the lines as they were pasted,
// so the last character as written is kept apart from what was kept.
class OutputLines {
public:
    explicit OutputLines(std::size_t capacity) { text_.reserve(capacity); }

    void startLine(std::string_view content)
    {
        if (started_)
            text_.append(kCrLf);
        started_ = true;
        lastRaw_ = '\0';
        append(content);
    }
    void append(std::string_view content)
    {
        for (const char c : content) {
            if (c != '\r')
                text_.push_back(c);
        }
        if (!content.empty())
            lastRaw_ = content.back();
    }
    bool endsWithSpace() const { return lastRaw_ == ' '; }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
    bool started_ = false;
    char lastRaw_ = '\0';
};

// One walk for both unify commands; they differ only in how a line joins the
// line before it.
std::string unifyWalk(const std::vector<std::string>& lines, std::size_t capacity, bool crPerLine)
{
    OutputLines out(capacity);
    bool run = false;
    bool openedWithLetter = false;
    for (const std::string& line : lines) {
        if (isBlank(line)) {
            out.startLine({});
            run = false;
        } else if (isMarked(line)) {
            const std::string_view rest = std::string_view(line).substr(1);
            out.startLine(rest);
            openedWithLetter = !rest.empty() && isAnswerLetter(rest.front());
            run = true;
        } else if (!run) {
            out.startLine(line);
        } else if (crPerLine) {
            // "B. part one" + "part two": an answer line keeps running on.
            if (!openedWithLetter)
                out.append("[CR]");
            out.append(line);
        } else {
            if (!out.endsWithSpace() && line.front() != ' ')
                out.append(" ");
            out.append(line);
        }
    }
    return out.take();
}

CommandResult unify(const CommandInput& input, bool crPerLine)
{
    const std::vector<std::string> lines = SplitScript(input.script);
    if (lines.empty())
        return unchanged();
    return newScript(unifyWalk(lines, input.script.size() + (crPerLine ? input.script.size() / 2 : 0), crPerLine));
}

// The selection as [start, end) offsets into the script, clamped to it. An
// end that falls between CR and LF moves back to the end of its line, so
// that neither a blank nor a join ever splits a line break.
struct Span {
    std::size_t start = 0;
    std::size_t end = 0;
};

Span selectedSpan(const CommandInput& input)
{
    const std::string_view text = input.script;
    const auto insideLineBreak = [text](std::size_t at) {
        return at > 0 && at < text.size() && text[at - 1] == '\r' && text[at] == '\n';
    };
    Span span;
    span.start = std::min(input.selStart, text.size());
    span.end = span.start + std::min(input.selLength, text.size() - span.start);
    if (insideLineBreak(span.start))
        --span.start;
    if (insideLineBreak(span.end))
        --span.end;
    span.end = std::max(span.end, span.start);
    return span;
}

} // namespace

CommandResult unifyAtMarks(const CommandInput& input) { return unify(input, false); }

CommandResult unifyAtMarksWithCr(const CommandInput& input) { return unify(input, true); }

CommandResult flipFlop(const CommandInput& input)
{
    const std::vector<std::string> lines = SplitScript(input.script);
    if (lines.empty())
        return tellOnly("There's nothing to Flip Flop.");
    if (FindFirstQuestion(lines).aborted)
        return tellOnly(std::string(kUnclosedPoolMessage));

    LineRange range = SelectedLineRange(input.script, input.selStart, input.selLength);
    if (range.last >= range.first && lines[static_cast<std::size_t>(range.last)].empty())
        --range.last;

    const std::size_t count = lines.size();
    const auto exists = [count](std::size_t at) { return at < count; };
    std::string result;
    result.reserve(input.script.size() + 2);
    bool broken = false;
    const auto emit = [&result](const std::string& line) { result.append(line).append(kCrLf); };

    for (auto i = static_cast<std::size_t>(std::max(range.first, 0));
         range.last >= 0 && i <= static_cast<std::size_t>(range.last); i += 3) {
        if (lines[i].empty())
            broken = true;
        if (!exists(i + 1)) {
            // A question with no answer after it: keep it in the result and
            // say the pattern did not hold, rather than drop it unannounced.
            emit(lines[i]);
            broken = true;
            break;
        }
        emit(lines[i + 1]);
        emit(lines[i]);
        if (lines[i + 1].empty())
            broken = true;
        if (!exists(i + 2))
            continue;
        if (!lines[i + 2].empty() && lines[i + 2].front() == '?') {
            emit(lines[i + 2]);
            ++i;
            // A help line may be the last line of the script.
            if (!exists(i + 2))
                break;
        }
        emit(lines[i + 2]);
        if (!lines[i + 2].empty())
            broken = true;
    }

    CommandResult r;
    if (broken) {
        r.message = "The selected text did not follow the specific,\r\n"
                    "repeating three-line pattern of QUESTION | ANSWER | BLANK LINE\r\n"
                    "that this command was built for.  Press OK to see the results anyway.";
    }
    r.resultCaption = "Flip Flop Selected Questions and Answers.";
    r.resultText = std::move(result);
    return r;
}

CommandResult fillInTheBlank(const CommandInput& input)
{
    const std::string_view text = input.script;
    if (text.empty())
        return unchanged();
    const Span span = selectedSpan(input);
    const std::string_view selected = text.substr(span.start, span.end - span.start);
    const std::string_view after = text.substr(span.end);
    // The selected text goes on its own line below the line of the blank.
    const std::size_t lineEnd = std::min(after.find(kCrLf), after.size());

    std::string out;
    out.reserve(text.size() + kBlank.size() + kCrLf.size());
    out.append(text.substr(0, span.start))
        .append(kBlank)
        .append(after.substr(0, lineEnd))
        .append(kCrLf)
        .append(selected)
        .append(after.substr(lineEnd));
    CommandResult r = newScript(std::move(out));
    r.caret = span.start;
    return r;
}

CommandResult unifySelectedText(const CommandInput& input)
{
    const std::string_view text = input.script;
    if (text.empty())
        return unchanged();
    const Span span = selectedSpan(input);
    std::string joined = quizfile::replaceAll(text.substr(span.start, span.end - span.start), " \r\n", kCrLf);
    joined = quizfile::replaceAll(joined, "\r\n\r\n", "[CR][CR]");
    joined = quizfile::replaceAll(joined, kCrLf, " ");

    std::string out;
    out.reserve(text.size() + joined.size() + kCrLf.size());
    out.append(text.substr(0, span.start)).append(joined).append(kCrLf).append(text.substr(span.end));
    CommandResult r = newScript(std::move(out));
    r.caret = span.start;
    return r;
}

} // namespace skrib
