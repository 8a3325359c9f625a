#include "skrib/text/commands/Pools.h"

#include "quizfile/Grammar.h"
#include "quizfile/Lines.h"
#include "skrib/text/ScriptText.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace skrib {

namespace {

// The editor writes at most ten pools, A to J.
constexpr int kEditorPools = 10;

// Tag lines that stand between a question and its answers, or before the
// question, and are no answers themselves.
bool isSkippedTag(std::string_view upper)
{
    using namespace quizfile;
    static constexpr std::array<std::string_view, 6> tags = {kFlashCard,      kBlank,  kDragDrop, kWrittenOrder,
                                                             kMultipleChoice, kEssay};
    if (std::find(tags.begin(), tags.end(), upper) != tags.end())
        return true;
    const int pool = poolNumberOfKind(upper);
    return pool >= 1 && pool <= kEditorPools;
}

bool isBlank(std::string_view line) { return quizfile::trimSpaces(line).empty(); }

void collect(std::vector<std::string>& into, std::string_view line)
{
    if (!line.empty() && line.front() == quizfile::kCorrectMark)
        line.remove_prefix(1);
    into.emplace_back(line);
}

// In each block the first counted line is the question and every later line
// an answer; chapter lines are not counted, help lines not collected.
std::vector<std::string> answersOfAllQuestions(const std::vector<std::string>& lines, LineRange range)
{
    std::vector<std::string> answers;
    int countdown = 2;
    for (int i = range.first; i <= range.last; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        if (line.size() == 4 && isSkippedTag(quizfile::toUpperAscii(line)))
            continue;
        if ((line.empty() || line.front() != quizfile::kChapterMark) && countdown > 0)
            --countdown;
        if (isBlank(line)) {
            countdown = 2;
            continue;
        }
        if (countdown == 0 && line.front() != quizfile::kHelpMark)
            collect(answers, line);
    }
    return answers;
}

// Every non-blank line after a line that is the tag, up to the next blank
// line: help and tag lines too.
std::vector<std::string> answersOfTaggedQuestions(const std::vector<std::string>& lines, LineRange range,
                                                  const std::string& tag)
{
    std::vector<std::string> answers;
    bool tagged = false;
    for (int i = range.first; i <= range.last; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        const bool blank = isBlank(line);
        if (tagged && !blank)
            collect(answers, line);
        if (quizfile::toUpperAscii(line) == tag)
            tagged = true;
        else if (blank)
            tagged = false;
    }
    return answers;
}

// Sorted without regard to letter case; equal keys are ordered by their
// bytes so that equal answers stand together and are written once, while
// answers that differ only in case are both kept. A blank answer (a lone
// "*") would be an empty pool entry, so none is kept.
std::vector<std::string> distinctSorted(std::vector<std::string> answers)
{
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(answers.size());
    for (std::string& answer : answers)
        if (!isBlank(answer))
            keyed.emplace_back(quizfile::toUpperAnsi(answer), std::move(answer));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const auto bytes = [](const std::string& s) {
            return std::basic_string_view<unsigned char>(reinterpret_cast<const unsigned char*>(s.data()), s.size());
        };
        if (a.first != b.first)
            return bytes(a.first) < bytes(b.first);
        return bytes(a.second) < bytes(b.second);
    });
    std::vector<std::string> out;
    out.reserve(keyed.size());
    for (auto& [key, answer] : keyed)
        if (out.empty() || out.back() != answer)
            out.push_back(std::move(answer));
    return out;
}

// Where a pool goes in the script as it stands, or the message that stops it.
struct PoolPlace {
    std::string refusal;
    int poolCount = 0;
    int lineAfterPools = 0;
};

PoolPlace placeOfNextPool(const std::vector<std::string>& lines)
{
    PoolPlace place;
    const FirstQuestion first = FindFirstQuestion(lines);
    if (first.aborted)
        place.refusal = kUnclosedPoolMessage;
    else if (first.poolCount >= kEditorPools)
        place.refusal = kPoolsFullMessage;
    place.poolCount = first.poolCount;
    place.lineAfterPools = first.lineAfterPools;
    return place;
}

} // namespace

bool hasLinesToPool(std::string_view script) { return script.find("\r\n") != std::string_view::npos; }

CommandResult poolAnswers(const CommandInput& input)
{
    const std::vector<std::string> lines = SplitScript(input.script);
    if (lines.empty())
        return tellOnly(std::string(kNoAnswersToPoolMessage));
    const PoolPlace place = placeOfNextPool(lines);
    if (!place.refusal.empty())
        return tellOnly(place.refusal);

    const LineRange range = SelectedLineRange(input.script, input.selStart, input.selLength);
    const std::string tag = quizfile::toUpperAscii(input.choices.poolTag);
    const std::vector<std::string> answers = distinctSorted(
        tag.empty() ? answersOfAllQuestions(lines, range) : answersOfTaggedQuestions(lines, range, tag));
    if (answers.empty())
        return tellOnly(std::string(kNoAnswersToPoolMessage));

    std::string pool = quizfile::poolStartLine(place.poolCount) + "\r\n";
    for (const std::string& answer : answers)
        pool.append(answer).append("\r\n");
    pool += quizfile::poolEndLine(place.poolCount);

    CommandResult result;
    result.resultCaption = kPoolCaption;
    result.resultText = std::move(pool);
    return result;
}

CommandResult insertPool(const CommandInput& input)
{
    const std::vector<std::string> lines = SplitScript(input.script);
    const PoolPlace place = placeOfNextPool(lines);
    if (!place.refusal.empty())
        return tellOnly(place.refusal);

    const std::string_view pool = input.answer ? std::string_view(*input.answer) : std::string_view();
    const auto at = static_cast<std::size_t>(place.lineAfterPools);
    std::string script;
    script.reserve(input.script.size() + pool.size() + 2);
    if (at < lines.size()) {
        std::size_t offset = 0;
        for (std::size_t i = 0; i < at; ++i)
            offset += lines[i].size() + 2;
        script.append(input.script.substr(0, offset)).append(pool).append("\r\n").append(input.script.substr(offset));
    } else if (lines.empty()) {
        script.append(pool).append("\r\n");
    } else {
        // The script ends with its header or its last pool: the new pool
        // becomes its last line.
        script.append(input.script).append("\r\n").append(pool);
    }
    return newScript(std::move(script));
}

} // namespace skrib
