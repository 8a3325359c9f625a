/*
 * Reads a tips file into tip strings and tracks stepping through them. tipLines converts UTF-8
 * when needed, splits on LF, drops a CR before it, skips blank lines and turns "~" into CR LF.
 * TipNavigator keeps 1-based current and last-viewed numbers. The number to store is the tip after
 * the last one viewed, wrapping to 1 after the last tip.
 */
#include "quizfile/TipList.h"

#include "quizfile/Ansi.h"

#include <algorithm>

namespace quizfile {

std::string tipWithLineBreaks(std::string_view line)
{
    std::string whole;
    whole.reserve(line.size());
    for (char c : line) {
        if (c == '~')
            whole += "\r\n";
        else
            whole += c;
    }
    return whole;
}

std::vector<std::string> tipLines(std::string_view bytes)
{
    // Owns converted text, because bytes is then a view into it for the rest of the loop.
    std::string converted;
    if (auto fromUtf8 = convertedFromUtf8(bytes)) {
        converted = std::move(*fromUtf8);
        bytes = converted;
    }
    std::vector<std::string> tips;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A line of only spaces and tabs, or an empty one, is skipped rather than kept as a tip.
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        tips.push_back(tipWithLineBreaks(line));
    }
    return tips;
}

TipNavigator::TipNavigator(int tipCount, int storedTipNum)
    : count_(std::max(tipCount, 0)),
      current_(count_ == 0 ? 0 : (storedTipNum >= 1 && storedTipNum <= count_ ? storedTipNum : 1)),
      lastViewed_(current_)
{
}

bool TipNavigator::next()
{
    if (!canGoNext())
        return false;
    ++current_;
    return true;
}

bool TipNavigator::previous()
{
    if (!canGoPrevious())
        return false;
    --current_;
    return true;
}

int TipNavigator::markAsLastViewed()
{
    lastViewed_ = current_;
    return numberToStore();
}

int TipNavigator::numberToStore() const
{
    // With 5 tips, a last view of 2 stores 3 and a last view of 5 stores 1. With no tips,
    // lastViewed is 0, which is not below count_, so 1 is stored.
    return lastViewed_ >= count_ ? 1 : lastViewed_ + 1;
}

} // namespace quizfile
