#include "skrib/text/LineEdits.h"

namespace skrib {

namespace {

// Where each line starts, and one more entry: the length of the text.
std::vector<std::size_t> lineStarts(std::u16string_view text)
{
    std::vector<std::size_t> starts;
    starts.reserve(text.size() / 32 + 2);
    starts.push_back(0);
    for (std::size_t at = text.find(u'\n'); at != std::u16string_view::npos; at = text.find(u'\n', at + 1))
        if (at + 1 < text.size())
            starts.push_back(at + 1);
    if (text.empty())
        starts.clear();
    starts.push_back(text.size());
    return starts;
}

// How far ahead the walk looks for the two texts to agree again: the
// commands drop, add or change a line or two at a time.
constexpr std::size_t kLookAhead = 4;

} // namespace

std::vector<LineEdit> lineEdits(std::u16string_view before, std::u16string_view after)
{
    const std::vector<std::size_t> olds = lineStarts(before);
    const std::vector<std::size_t> news = lineStarts(after);
    const std::size_t oldCount = olds.size() - 1;
    const std::size_t newCount = news.size() - 1;
    auto oldLine = [&](std::size_t i) { return before.substr(olds[i], olds[i + 1] - olds[i]); };
    auto newLine = [&](std::size_t j) { return after.substr(news[j], news[j + 1] - news[j]); };

    std::vector<LineEdit> edits;
    auto add = [&](std::size_t i0, std::size_t i1, std::size_t j0, std::size_t j1) {
        if (i0 == i1 && j0 == j1)
            return;
        // Neighbouring changes make one edit.
        if (!edits.empty() && edits.back().oldTo == olds[i0] && edits.back().newTo == news[j0]) {
            edits.back().oldTo = olds[i1];
            edits.back().newTo = news[j1];
            return;
        }
        edits.push_back({olds[i0], olds[i1], news[j0], news[j1]});
    };

    std::size_t i = 0;
    std::size_t j = 0;
    while (i < oldCount && j < newCount) {
        if (oldLine(i) == newLine(j)) {
            ++i;
            ++j;
            continue;
        }
        // The nearest pair of lines, a ahead in the old text and b in the
        // new, that agree again; none near: this line was rewritten.
        std::size_t skipOld = 1;
        std::size_t skipNew = 1;
        bool found = false;
        for (std::size_t distance = 1; distance <= 2 * kLookAhead && !found; ++distance)
            for (std::size_t a = 0; a <= distance && !found; ++a) {
                const std::size_t b = distance - a;
                if (a > kLookAhead || b > kLookAhead || i + a >= oldCount || j + b >= newCount)
                    continue;
                if (oldLine(i + a) == newLine(j + b)) {
                    skipOld = a;
                    skipNew = b;
                    found = true;
                }
            }
        add(i, i + skipOld, j, j + skipNew);
        i += skipOld;
        j += skipNew;
    }
    add(i, oldCount, j, newCount);
    return edits;
}

} // namespace skrib
