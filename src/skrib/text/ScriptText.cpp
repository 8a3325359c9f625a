/*
 * Converts between the CR LF script text and its lines, finds where the first question begins,
 * maps selections and widget positions onto lines and offsets, and collapses CR runs before
 * saving. findCrLf, a memchr scan for LF checked for a preceding CR, underlies both splitting and
 * line counting. Offsets throughout treat each line as its length plus two bytes for its CR LF,
 * with none after the last line, as textLength computes.
 */
#include "skrib/text/ScriptText.h"

#include "quizfile/Grammar.h"
#include "quizfile/Lines.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace skrib {

namespace {

// Index of the CR of the next CR LF pair at or after `from`, or npos.
// memchr over LF keeps 2 MB scripts fast.
std::size_t findCrLf(std::string_view text, std::size_t from)
{
    const char* const base = text.data();
    const std::size_t n = text.size();
    // Starting the LF search one past `from` lets a CR at `from` itself pair, and keeps base[lf -
    // 1] from reading before the text when from is 0.
    std::size_t at = from + 1;
    while (at < n) {
        const void* hit = std::memchr(base + at, '\n', n - at);
        if (hit == nullptr)
            return std::string_view::npos;
        const auto lf = static_cast<std::size_t>(static_cast<const char*>(hit) - base);
        if (base[lf - 1] == '\r')
            return lf - 1;
        at = lf + 1;
    }
    return std::string_view::npos;
}

// CR LF pairs lying wholly within the first `end` characters.
int countCrLfWithin(std::string_view text, std::size_t end)
{
    int count = 0;
    // A pair counts only when its LF, at at + 1, also lies before end.
    for (std::size_t at = findCrLf(text, 0); at != std::string_view::npos && at + 2 <= end; at = findCrLf(text, at + 2))
        ++count;
    return count;
}

bool isPoolLine(std::string_view line, bool end, int pool)
{
    return quizfile::equalsNoCase(quizfile::trimSpaces(line),
                                  end ? quizfile::poolEndLine(pool) : quizfile::poolStartLine(pool));
}

// The editor creates and walks ten pools, A to J.
constexpr int kEditorPools = 10;

bool isFirstQuestionTag(std::string_view line)
{
    using namespace quizfile;
    const std::string up = toUpperAscii(trimSpaces(line));
    static constexpr std::array<std::string_view, 6> tags = {kFlashCard,      kBlank,  kDragDrop, kWrittenOrder,
                                                             kMultipleChoice, kEssay};
    if (std::find(tags.begin(), tags.end(), up) != tags.end())
        return true;
    const int pool = poolNumberOfKind(up);
    return pool >= 1 && pool <= kEditorPools;
}

std::size_t textLength(const std::vector<std::string>& lines)
{
    std::size_t total = 0;
    for (const auto& line : lines)
        total += line.size() + 2;
    // Two bytes for every line but the last: lines "ab" and "cd" give 6.
    return lines.empty() ? 0 : total - 2;
}

} // namespace

std::vector<std::string> SplitScript(std::string_view text)
{
    std::vector<std::string> lines;
    if (text.empty())
        return lines;
    lines.reserve(static_cast<std::size_t>(countCrLfWithin(text, text.size())) + 1);
    std::size_t start = 0;
    for (std::size_t at = findCrLf(text, 0); at != std::string_view::npos; at = findCrLf(text, at + 2)) {
        lines.emplace_back(text.substr(start, at - start));
        start = at + 2;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

std::string JoinScript(const std::vector<std::string>& lines) { return quizfile::joinCrLf(lines); }

bool isHeaderLine(std::string_view line) { return !quizfile::headerKeyOf(line).empty(); }

FirstQuestion FindFirstQuestion(const std::vector<std::string>& lines)
{
    FirstQuestion result;
    const std::size_t n = lines.size();
    std::size_t at = 0;
    while (at < n && isHeaderLine(lines[at]))
        ++at;

    // Pools are walked only when the first line after the header is pool A's start. Each pool is
    // counted, then scanned to its end line, and the walk stops after ten pools or when the next
    // line does not open the next pool.
    if (at < n && isPoolLine(lines[at], false, 0)) {
        for (int pool = 0; pool < kEditorPools; ++pool) {
            ++result.poolCount;
            while (at < n && !isPoolLine(lines[at], true, pool))
                ++at;
            // A pool without an end line stops everything: the result is aborted, with line and
            // offset left at zero.
            if (at == n) {
                result.aborted = true;
                return result;
            }
            ++at;
            if (at == n || pool + 1 == kEditorPools || !isPoolLine(lines[at], false, pool + 1))
                break;
        }
    }
    result.lineAfterPools = static_cast<int>(at);

    // A chapter line is stepped over as well, together with a question tag line if one follows it.
    if (at < n && !lines[at].empty() && lines[at].front() == quizfile::kChapterMark) {
        ++at;
        if (at < n && isFirstQuestionTag(lines[at]))
            ++at;
    }

    result.line = static_cast<int>(at);
    if (at == n) {
        result.offset = textLength(lines);
    } else {
        for (std::size_t i = 0; i < at; ++i)
            result.offset += lines[i].size() + 2;
    }
    return result;
}

LineRange SelectedLineRange(std::string_view text, std::size_t selStart, std::size_t selLength)
{
    LineRange range;
    selStart = std::min(selStart, text.size());
    selLength = std::min(selLength, text.size() - selStart);
    // The pairs wholly before selStart number the lines above it, so this is the line of selStart;
    // for "ab\r\ncd" with selStart 4, first is 1.
    range.first = countCrLfWithin(text, selStart);
    if (text.empty() || selLength == 0) {
        // With nothing selected the range runs to the last line, whose index is the total count of
        // pairs; an empty text gives first 0 and last -1.
        range.last = text.empty() ? -1 : countCrLfWithin(text, text.size());
        return range;
    }
    // The line of the selection's last character, so that a selection ending
    // at the very start of a line ends on the line before. A selection inside
    // line 0 is line 0 alone, not the whole script.
    range.last = countCrLfWithin(text, selStart + selLength - 1);
    return range;
}

std::string collapseDoubleCr(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t cr = text.find('\r', from);
        if (cr == std::string_view::npos) {
            out.append(text.substr(from));
            break;
        }
        out.append(text.substr(from, cr + 1 - from));
        // Every CR after the one kept is skipped; a text ending in CRs keeps just one.
        from = text.find_first_not_of('\r', cr);
        if (from == std::string_view::npos)
            break;
    }
    return out;
}

std::size_t textOffsetFromWidget(const std::vector<std::string>& lines, int line, int column)
{
    if (lines.empty() || line < 0)
        return 0;
    const auto target = static_cast<std::size_t>(line);
    // A line past the end maps to the end of the whole text; a column past the line's end clamps
    // to that end.
    if (target >= lines.size())
        return textLength(lines);
    std::size_t offset = 0;
    for (std::size_t i = 0; i < target; ++i)
        offset += lines[i].size() + 2;
    const std::size_t col = column < 0 ? 0 : static_cast<std::size_t>(column);
    return offset + std::min(col, lines[target].size());
}

std::pair<int, int> widgetPositionFromText(const std::vector<std::string>& lines, std::size_t offset)
{
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t length = lines[i].size();
        // Both the end of the line and the middle of its CR LF are its end.
        if (offset < lineStart + length + 2 || i + 1 == lines.size())
            return {static_cast<int>(i), static_cast<int>(std::min(offset - lineStart, length))};
        lineStart += length + 2;
    }
    // Reached only when there are no lines.
    return {0, 0};
}

} // namespace skrib
