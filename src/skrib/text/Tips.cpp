/*
 * Turns tip lines into Tips, with line breaks from quizfile and a title taken from a leading
 * "|title|", or else DefaultTipTitle.
 */
#include "skrib/text/Tips.h"

namespace skrib {

namespace {

// "|title|text" carries its own title.
Tip titled(std::string whole)
{
    if (!whole.empty() && whole.front() == '|') {
        const std::size_t close = whole.find('|', 1);
        if (close != std::string::npos)
            return {whole.substr(1, close - 1), whole.substr(close + 1)};
        return {std::string(DefaultTipTitle), whole.substr(1)};
    }
    return {std::string(DefaultTipTitle), std::move(whole)};
}

} // namespace

Tip parseTip(std::string_view line)
{
    return titled(quizfile::tipWithLineBreaks(line));
}

std::vector<Tip> parseTips(std::string_view bytes)
{
    std::vector<Tip> tips;
    for (std::string& line : quizfile::tipLines(bytes))
        tips.push_back(titled(std::move(line)));
    return tips;
}

} // namespace skrib
