/*
 * Applies Insert, Trim and Split Lines to a script. Insert and Trim split the script into lines,
 * let targetLines pick ascending indexes inside the selected line range by the chosen pattern,
 * change those lines and join them again; Split Lines works on the raw text or on split lines. Bad
 * input yields only a message.
 */
#include "skrib/text/commands/LineTools.h"

#include "quizfile/Numbers.h"

#include <algorithm>

namespace skrib {

std::vector<int> targetLines(const std::vector<std::string>& lines, LineRange range, const ToolChoices& choices)
{
    std::vector<int> targets;
    // The range is clamped to existing lines first; a range left inverted, as with no lines,
    // yields no targets.
    range.first = std::max(range.first, 0);
    range.last = std::min(range.last, lastLine(lines));
    if (range.first > range.last)
        return targets;
    switch (choices.pattern) {
    case LinePattern::Every: {
        // The step is held to 1 through 9; with range 2 to 7 and every 3 the targets are 2 and 5.
        const int every = std::clamp(choices.every, 1, 9);
        for (int i = range.first; i <= range.last; i += every)
            targets.push_back(i);
        break;
    }
    case LinePattern::BeforeBlank:
        // Starting at 1 keeps i - 1 from going negative; a blank line at range.first targets the
        // line just above the range.
        for (int i = std::max(range.first, 1); i <= range.last; ++i)
            if (lines[i].empty())
                targets.push_back(i - 1);
        break;
    case LinePattern::AfterBlank:
        // A targeted line no longer counts as empty, so a run of empty lines
        // gives its second line and the line after the next empty one.
        for (int i = range.first; i < range.last; ++i) {
            const bool targeted = !targets.empty() && targets.back() == i;
            if (lines[i].empty() && !targeted)
                targets.push_back(i + 1);
        }
        break;
    case LinePattern::Marked:
        for (int i = range.first; i <= range.last; ++i)
            if (!lines[i].empty() && lines[i].front() == '^')
                targets.push_back(i);
        break;
    }
    return targets;
}

namespace {

struct Targeted {
    std::vector<std::string> lines;
    std::vector<int> targets;
};

Targeted chooseTargets(const CommandInput& input)
{
    Targeted t;
    t.lines = SplitScript(input.script);
    t.targets =
        targetLines(t.lines, SelectedLineRange(input.script, input.selStart, input.selLength), input.choices);
    return t;
}

} // namespace

CommandResult insertIntoLines(const CommandInput& input)
{
    const std::string text = input.answer.value_or(std::string());
    const LinePlace place = input.choices.place;
    // With Unique an empty answer is allowed, and it inserts blank lines.
    if (text.empty() && place != LinePlace::Unique)
        return tellOnly(std::string(kNothingToInsertMessage));

    Targeted t = chooseTargets(input);
    if (place != LinePlace::Unique) {
        for (const int i : t.targets)
            t.lines[i] = place == LinePlace::Start ? text + t.lines[i] : t.lines[i] + text;
        return newScript(JoinScript(t.lines));
    }
    // Unique puts the text as a new line above each target, walking the ascending targets in step
    // with the lines: targets 0 and 2 over three lines give text, L0, L1, text, L2.
    std::vector<std::string> out;
    out.reserve(t.lines.size() + t.targets.size());
    auto next = t.targets.begin();
    for (int i = 0; i <= lastLine(t.lines); ++i) {
        if (next != t.targets.end() && *next == i) {
            out.push_back(text);
            ++next;
        }
        out.push_back(std::move(t.lines[i]));
    }
    return newScript(JoinScript(out));
}

CommandResult trimLines(const CommandInput& input)
{
    const double value = quizfile::leadingNumber(input.answer.value_or(std::string()));
    if (value < 0)
        return tellOnly(std::string(kNegativeTrimMessage));
    // Halves round to even, so 2.5 trims 2 characters and 0.4 rounds to 0 and gets the count
    // message.
    const long long count = quizfile::roundHalfEven(value);
    if (count <= 0)
        return tellOnly(std::string(kTrimCountMessage));
    const auto n = static_cast<std::size_t>(count);

    Targeted t = chooseTargets(input);
    for (const int i : t.targets) {
        std::string& line = t.lines[i];
        // From "abcdef" with n 2, Start leaves "cdef" and End leaves "abcd"; a line of n or fewer
        // characters becomes empty.
        if (line.size() <= n)
            line.clear();
        else if (input.choices.place == LinePlace::Start)
            line.erase(0, n);
        else
            line.erase(line.size() - n);
    }
    return newScript(JoinScript(t.lines));
}

CommandResult splitLines(const CommandInput& input)
{
    const std::string separator = input.answer.value_or(std::string());
    if (separator.empty())
        return tellOnly(std::string(kEmptySeparatorMessage));
    const std::string_view script = input.script;
    std::string out;
    out.reserve(script.size() + script.size() / 8);

    // Left then right replaces every separator in the whole script with CR LF, so "a|b|c" split at
    // "|" gives three lines.
    if (!input.choices.rightThenLeft) {
        std::size_t from = 0;
        for (std::size_t at = script.find(separator); at != std::string_view::npos;
             at = script.find(separator, from)) {
            out.append(script.substr(from, at - from));
            out.append("\r\n");
            from = at + separator.size();
        }
        out.append(script.substr(from));
        return newScript(std::move(out));
    }

    // Right then left splits each line at its first separator only and writes the part after it
    // first: "a|b|c" gives "b|c" above "a".
    std::vector<std::string> lines = SplitScript(script);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out.append("\r\n");
        const std::string& line = lines[i];
        const std::size_t at = line.find(separator);
        if (at == std::string::npos) {
            out.append(line);
            continue;
        }
        out.append(line, at + separator.size());
        out.append("\r\n");
        out.append(line, 0, at);
    }
    return newScript(std::move(out));
}

} // namespace skrib
