/*
 * Implements Find Next, Find after Replace, the window's messages, exact Replace All and the [CR]
 * append on the CR LF text. findNext and findAfterReplace both go through run. run picks the
 * outcome for an empty find text or a caret at the text's edge; otherwise it calls search, which
 * dispatches to searchDown or searchUp. Case-insensitive searches first fold both the text and the
 * find text with toUpperAnsi. The request's foundBefore flag decides whether a miss reports
 * NoMoreMatches or NotFound, and where a downward search starts.
 */
#include "skrib/text/FindReplace.h"

#include "quizfile/Lines.h"

#include <algorithm>
#include <array>

namespace skrib {

namespace {

std::string folded(std::string_view text) { return quizfile::toUpperAnsi(text); }

// The first occurrence at or after `from`.
std::size_t searchDown(std::string_view text, std::string_view what, std::size_t from, bool caseSensitive)
{
    if (from > text.size())
        return std::string_view::npos;
    if (caseSensitive)
        return text.find(what, from);
    // Only the part from `from` on is folded, and the hit's offset in that copy is shifted back by
    // `from`; a `from` past the end was already turned away above.
    const std::string hay = folded(text.substr(from));
    const std::size_t at = std::string_view(hay).find(folded(what));
    return at == std::string_view::npos ? at : from + at;
}

// The last occurrence that ends at or before `end`.
std::size_t searchUp(std::string_view text, std::string_view what, std::size_t end, bool caseSensitive)
{
    // Cutting the text at `end` means any match rfind finds ends at or before end; substr clamps
    // an end that lies past the text.
    const std::string_view before = text.substr(0, end);
    if (what.size() > before.size())
        return std::string_view::npos;
    if (caseSensitive)
        return before.rfind(what);
    return std::string_view(folded(before)).rfind(folded(what));
}

FindResult search(std::string_view text, std::string_view what, std::size_t from, SearchDirection direction,
                  bool caseSensitive, FindOutcome none)
{
    const std::size_t at = direction == SearchDirection::Down ? searchDown(text, what, from, caseSensitive)
                                                              : searchUp(text, what, from, caseSensitive);
    if (at == std::string_view::npos)
        return {none, 0, 0};
    return {FindOutcome::Match, at, what.size()};
}

// downFrom: where a downward search starts once a match was found.
FindResult run(const FindRequest& r, std::size_t downFrom)
{
    // An emptied find box ends the search however far it went.
    if (r.what.empty())
        return {FindOutcome::EmptyFindText, 0, 0};
    const std::size_t caret = std::min(r.caret, r.text.size());
    if (r.foundBefore) {
        // Searching upward from the very start after a match reports NoMoreMatches rather than
        // NothingAbove.
        if (r.direction == SearchDirection::Up && caret == 0)
            return {FindOutcome::NoMoreMatches, 0, 0};
        const std::size_t from = r.direction == SearchDirection::Down ? downFrom : caret;
        return search(r.text, r.what, from, r.direction, r.caseSensitive, FindOutcome::NoMoreMatches);
    }
    if (r.direction == SearchDirection::Up && caret == 0)
        return {FindOutcome::NothingAbove, 0, 0};
    if (r.direction == SearchDirection::Down && caret == r.text.size())
        return {FindOutcome::NothingBelow, 0, 0};
    return search(r.text, r.what, caret, r.direction, r.caseSensitive, FindOutcome::NotFound);
}

} // namespace

FindResult findNext(const FindRequest& request)
{
    // Once a match was found the caret sits on it, so downward the next one starts further on.
    return run(request, std::min(request.caret, request.text.size()) + 1);
}

// Downward with caret 10 and a 3-byte replacement, the search starts at 13, and downFrom is that
// same 13, not 14, so a match right after the replacement is still found.
FindResult findAfterReplace(FindRequest request, std::size_t replacementLength)
{
    if (request.direction == SearchDirection::Up)
        return findNext(request);
    request.caret = std::min(request.caret, request.text.size());
    request.caret = std::min(request.caret + replacementLength, request.text.size());
    return run(request, request.caret);
}

std::string findMessage(FindOutcome outcome, SearchDirection direction)
{
    const std::string word = direction == SearchDirection::Up ? "above" : "below";
    switch (outcome) {
    case FindOutcome::NoMoreMatches:
        return "No more matches " + word + " your cursor.";
    case FindOutcome::NothingAbove:
        return "There is nothing above your cursor!";
    case FindOutcome::NothingBelow:
        return "There is nothing below your cursor!";
    case FindOutcome::NotFound:
        return "Search string not found " + word + " your cursor.";
    case FindOutcome::Match:
    case FindOutcome::EmptyFindText:
        break;
    }
    return {};
}

std::string replaceAllExact(std::string_view text, std::string_view what, std::string_view with)
{
    // An empty what would match at every offset without advancing, so the loop below would never
    // end.
    if (what.empty())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    // Resuming at at + what.size() keeps matches from overlapping: in "aaa", replacing "aa" with
    // "b" gives "ba".
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, from)) {
        out.append(text, from, at - from);
        out.append(with);
        from = at + what.size();
    }
    out.append(text, from);
    return out;
}

std::string withLineBreak(std::string_view replaceText)
{
    std::string out(replaceText);
    out += "\r\n";
    return out;
}

} // namespace skrib
